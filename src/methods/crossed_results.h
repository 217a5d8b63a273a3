#pragma once
// The crossed results: six lists of numbers picked by other analyses for one draw and
// one wheel, and the numbers that stand in two or more of them; their marking on a
// shown draw and the text report of a search.
#include <array>
#include <string>
#include <vector>

namespace qv {

// The six lists in crossing order: distance method (3), lamp method (3), best of the
// week among the decades (6) and among all numbers (6), the six most delayed and the
// six most frequent numbers on all wheels. Each pick is a number as its source wrote
// it: an unpadded decimal text, or "0" (or nothing) where the source has no number.
inline constexpr std::array<int, 6> kCrossedListSizes = {3, 3, 6, 6, 6, 6};
inline constexpr int kCrossedPicks = 30;
using CrossedPicks = std::array<std::string, kCrossedPicks>;

// The numbers that stand in at least two of the six lists (twice in one list does not
// count), each once, in the order of their first occurrence among the 30 picks. Picks
// are compared as texts; a pick that is no number from 1 to 90 is never crossed.
std::vector<std::string> crossPicks(const CrossedPicks& picks);

// The crossed numbers on the five cells of the wheel a draw shows: which numbers came
// out (by index into `crossed`) and which cells hold one of them. Exact text compare.
struct CrossedHits {
  std::vector<bool> numbers;
  std::array<bool, 5> cells{};
};
CrossedHits crossedHits(const std::vector<std::string>& crossed, const std::array<std::string, 5>& wheelCells);

// What a search found, as its report prints it.
struct CrossedReport {
  std::string wheel;       // "Su Roma"
  int targetDraw = 0;      // the draw after the one the search ran on
  CrossedPicks picks;
  std::vector<std::string> crossed;
};
// The 25 lines of the printed report; `host` ends the footer.
std::vector<std::string> crossedReportLines(const CrossedReport& report, const std::string& host);

}  // namespace qv
