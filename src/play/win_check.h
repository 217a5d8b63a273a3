#pragma once
// What the two win checkers share: the draw panel as numbers, the classes a count of
// hits on one wheel makes, the marks on the cells, and the stakes and winnings of a
// slip priced through the prize calculator.
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "archive/archive.h"
#include "play/prizes.h"

namespace qv {

// The 50 cells of a draw panel, wheel w (1..10) position p (1..5) at 5(w-1)+p-1.
// A cell holds its number when its text is the plain decimal form of 1..90 ("7",
// not "07"); any other text, and the "0" of a wheel not drawn, holds 0 and matches nothing.
inline constexpr int kDrawCells = 50;
using DrawCells = std::array<int, kDrawCells>;
using DrawCellTexts = std::array<std::string, kDrawCells>;
DrawCells drawCellsFromTexts(const DrawCellTexts& texts);
DrawCells drawCellsOf(const Archive& archive, int draw);
// Whether the cell of index i (0..49) lies on a wheel in scope (0 = all wheels, 1..10 one wheel).
inline bool inScope(int cell, int scope) { return scope == 0 || cell / 5 == scope - 1; }

// A set of the numbers 1..90 as bits: the numbers a slip shares with a wheel are one
// AND and a count of bits, so each drawn number counts once however often it is played.
struct NumberSet {
  std::uint64_t low = 0, high = 0;
  void add(int n) {
    if (n >= 1 && n <= 63) low |= std::uint64_t{1} << n;
    else if (n >= 64 && n <= 90) high |= std::uint64_t{1} << (n - 64);
  }
  bool has(int n) const {
    if (n >= 1 && n <= 63) return (low >> n) & 1;
    if (n >= 64 && n <= 90) return (high >> (n - 64)) & 1;
    return false;
  }
  int common(const NumberSet& other) const { return std::popcount(low & other.low) + std::popcount(high & other.high); }
};
// The numbers drawn on wheel w (0-based) of a panel.
NumberSet wheelNumbers(const DrawCells& draw, int wheel);

// Ambi, terni, quaterne and cinquine.
inline constexpr int kWinClasses = 4;
using ClassCounts = std::array<std::int64_t, kWinClasses>;
// What k distinct numbers of one slip drawn on one wheel make: C(k,2) .. C(k,5).
const ClassCounts& countsForHits(int k);
void addCounts(ClassCounts& into, const ClassCounts& counts);

// The marks of a cell: its background colour.
enum class Mark : std::uint8_t { None, Red, Yellow, Lime };

// The whole-number reading of a slip cell: empty reads 0; "0" and other numbers
// below 1 play no number; numbers above 90 play one that never comes out.
struct SlipCell {
  int number = 0;
  bool plain = false;  // the text is the plain decimal form of the number
};
// The cell's reading, or nothing when its text is neither empty nor a whole number.
std::optional<SlipCell> readSlipCell(std::string_view text);
// "Attenzione: nella Sch. 3 il valore "x" non è un numero, correggi l'errore e riprova."
std::string invalidCellMessage(std::string_view slipCaption, std::string_view text);

// The four stakes of one slip, Ambo, Terno, Quaterna and Cinquina, as their boxes hold them.
using SlipStakeTexts = std::array<std::string, kWinClasses>;
struct StakeRefusal {
  std::string message;
  int box = 0;  // 0..3: the stake box to focus
};
// The stake of one slip: the sum of the four, each an amount of at least 0. With
// `stakeRule` the sum must also pass the checkers' multiple-of-0,50 rule.
std::variant<Cents, StakeRefusal> slipStake(const SlipStakeTexts& stakes, bool stakeRule);
// The first stake box (0..3) holding a point, and its message ("... è stato resettato.").
std::optional<int> firstSlipStakeWithPoint(const SlipStakeTexts& stakes);
std::string pointResetMessage(int box);

// The winnings of checked slips: each slip's combinations priced at that slip's own
// count of numbers, a combination being what the prize calculator gives for one of
// its class with the slip's stakes; classes a slip is too small for win nothing.
struct Winnings {
  ClassCounts counts{};
  std::array<Cents, kWinClasses> wins{};
  Cents total = 0;
};
// `sizes[s]` is how many numbers slip s plays, `counts[s]` its combinations. The
// stakes must be valid (slipStake). `calculator` answers a press of the prize
// calculator: the core's own, or the calculator window's, which keeps what it priced.
using Calculator = std::function<CalculatorOutcome(const CalculatorInputs&)>;
Winnings slipWinnings(const std::vector<ClassCounts>& counts, const std::vector<int>& sizes,
                      const SlipStakeTexts& stakes, bool allWheels, const Calculator& calculator = pressCalculator);

}  // namespace qv
