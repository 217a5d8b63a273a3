#pragma once
// The digits method: the ninety numbers sorted into nine digit groups; on one draw, each
// wheel's "ambo in cifra" (two of its five numbers in the lowest group that holds exactly
// two of them); the three numbers a pair yields by digit sums and reversal; and the list
// of sixteen saved numbers.
#include <array>
#include <string>
#include <string_view>

#include "archive/archive.h"

namespace qv {

inline constexpr int kDigitGroups = 9;
inline constexpr int kDigitGroupSize = 18;
inline constexpr int kDigitsSavedSlots = 16;

// Group of digit d (1..9) at [d - 1], its eighteen numbers in the method's order: the
// numbers ending in d, then those beginning with d (for 9: 90, then 1 to 8).
using DigitGroups = std::array<std::array<int, kDigitGroupSize>, kDigitGroups>;
const DigitGroups& digitGroups();
// The numbers of group d (1..9) in the group's order, joined by single blanks.
std::string digitGroupText(int digit);

// A wheel's ambo in cifra: digit 0 when it has none (first and second are then 0). The
// first number is the one that comes first in the digit's group.
struct AmboInCifra {
  int digit = 0;
  int first = 0;
  int second = 0;
  bool operator==(const AmboInCifra&) const = default;
};
AmboInCifra findAmboInCifra(const std::array<int, 5>& numbers);
// Every wheel of draw `draw` (1..count), Bari to Venezia; a wheel not drawn has none.
std::array<AmboInCifra, kWheels> searchAmbiInCifra(const Archive& archive, int draw);

// The three numbers of a pair (each 0..90, 0 for a wheel without an ambo in cifra), as
// the window writes them: for real pairs three different numbers 1..90.
struct DigitsNumbers {
  std::string p1, p2, p3;
  bool operator==(const DigitsNumbers&) const = default;
};
DigitsNumbers digitsMethodNumbers(int first, int second);

// The saved list: sixteen texts, empty for a free slot; used slots never move.
using DigitsSavedList = std::array<std::string, kDigitsSavedSlots>;
// Puts the text into the lowest free slot; false when the list is full. An empty text
// is not saved (it would leave a slot that looks taken but holds nothing): true.
bool saveDigitsNumber(DigitsSavedList& list, std::string_view text);
// The numbers of the used slots in slot order, without gaps, then zeros.
std::array<int, kDigitsSavedSlots> gatherDigitsSaved(const DigitsSavedList& list);

}  // namespace qv
