#pragma once
// "I migliori della settimana": two picks of six numbers over a span of draws, on one
// wheel or on all ten, and what the window shows of them for a count of 2 to 6.
//
// The decade pick counts, for each of the nine decades 1-9 .. 80-89, how often a
// wheel's five numbers held at least k of its numbers (k from the class, 2 ambo .. 5
// cinquina) and its current delay; the decade of the most outings gives N1..N3 and the
// decade of the longest delay N4..N6 (fixed numbers of each decade).
//
// The pick among all ninety takes the two numbers of longest current delay (P1, P2),
// then the two of largest current delay minus longest delay (P3, P4), then the two
// with most outings (P5, P6), each time passing over the numbers already taken.
//
// Both count every draw of the span, also one where the wheel was not drawn (a delay
// grows, nothing comes out), and so every draw past the archive's last one that the span
// reaches. Rankings follow the exchange sort, ties included.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive.h"
#include "platform/errors.h"

namespace qv {

using BestOfWeekSix = std::array<int, 6>;  // N1..N6 or P1..P6

// The decade pick over draws first..last (nothing when last < first); wheel 0 is all
// wheels, 1..10 one wheel; threshold is the class size 2..5.
BestOfWeekSix bestDecadeNumbers(const Archive& archive, int first, int last, int wheel, int threshold);
// The pick among all ninety over the same kind of span and scope.
BestOfWeekSix bestAmongNinety(const Archive& archive, int first, int last, int wheel);

// What the window shows for a count: the numbers (slots 1..6 of the pick) and the
// lines of the small system, each a list of slots.
struct BestOfWeekLayout {
  std::vector<int> shown;                // "4": 1 2 3 5
  std::vector<std::vector<int>> lines;   // terzine for 4 to 6, ambi for 2 and 3
};

// A computed pick as the window keeps it: the span end and wheel it was computed for,
// the count, the six numbers and what was shown of them.
struct BestOfWeekPick {
  int end = 0;
  std::string wheel;                         // the wheel text, "Su Tutte le Ruote", "Su Bari" ..
  std::string count;                         // "2" .. "6"
  BestOfWeekSix six{};
  std::vector<int> numbers;                  // the shown numbers, in order
  std::array<int, 6> labels{};               // the six result labels, 0 beyond the shown
  std::vector<std::vector<int>> lines;       // the system's lines, as numbers
};
BestOfWeekPick bestOfWeekShown(const BestOfWeekSix& six, const BestOfWeekLayout& layout);

// --- Reading the window's combos ------------------------------------------------------------
// "Su Tutte le Ruote" 0, "Su Bari" .. "Su Venezia" 1..10, any other text refused.
Checked<int> readBestOfWeekWheel(std::string_view text);
// "ambo" 2 .. "cinquina" 5, any other text refused.
Checked<int> readBestOfWeekClass(std::string_view text);
// "2" .. "6", any other text refused.
Checked<BestOfWeekLayout> readBestOfWeekCount(std::string_view text);

// The terzine of a pick to print as slips, one slip each: the lines of a pick of four to
// six numbers; none for two or three (their lines are ambi).
std::vector<std::vector<int>> bestOfWeekSlips(const BestOfWeekPick& pick);

// --- Reports ---------------------------------------------------------------------------------
// The numbers joined by one blank ("10 19 13").
std::string joinNumbers(const std::vector<int>& numbers);
// The report of the decade pick, of the pick among all ninety, or of both (either may be
// absent, not both). `site` is the host named in the header.
std::vector<std::string> bestOfWeekReport(const BestOfWeekPick* decades, const BestOfWeekPick* ninety,
                                          std::string_view site);

}  // namespace qv
