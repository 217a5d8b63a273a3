#pragma once
// The fixed-position extract: how the numbers fared at one position of extraction
// (the first to the fifth extract of a wheel) over a span of draws. One scan
// serves the statistics of one number, the table of the 90 numbers at one
// position and the ranking of all 4,500 cases of position, number and wheel.
//
// The counting rules of every scan: each draw of the span ages every delay by one,
// also a draw in which the wheel was not drawn (its cells hold 0, which match no
// number); at an outing the delay so reached (the outing draw included) may raise
// the longest delay, then the delay restarts from 0 and the outings grow by one.
// The delay still running at the end of the span never enters the longest delay.
// On all wheels a draw ages each delay once and adds one outing per wheel; only
// the first of them can raise the longest delay.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive.h"
#include "shared/rich_text.h"
#include "statistics/absolute_rankings.h"
#include "statistics/ninety_numbers.h"

namespace qv {

inline constexpr int kExtracts = 5;
inline constexpr int kAllCases = kPositions * 90;  // 4,500

// The figures of one number at one position.
struct PositionFigures {
  int delay = 0;         // draws of the span after the last outing
  int outings = 0;       // outings in the span
  int longestDelay = 0;  // the longest delay reached at an outing
  bool operator==(const PositionFigures&) const = default;
};

// "in Prima Posizione" .. "in Quinta Posizione": the position 1..5 of an item text.
inline constexpr std::array<std::string_view, kExtracts> kPositionItems = {
    "in Prima Posizione", "in Seconda Posizione", "in Terza Posizione", "in Quarta Posizione",
    "in Quinta Posizione"};
std::optional<int> positionOfItem(std::string_view text);

// The figures of `number` at each position 1..5 (element k-1) on `wheel` (1..10,
// or 0 for all ten) over the draws first..last (none when last < first). The span
// must start at draw 1 or later; draws past the archive read as not drawn.
std::array<PositionFigures, kExtracts> numberPositionFigures(const Archive& archive, int number, int wheel,
                                                              int first, int last);

// The table of the 90 numbers at one position: row k (element k-1) of the four
// columns describes the number ordine[k-1]; a sort moves whole rows.
struct PositionTable {
  std::array<int, 90> ordine{};
  std::array<int, 90> ritardi{};
  std::array<int, 90> sortite{};
  std::array<int, 90> ritardimassimi{};
};

// The 90 numbers at `position` (1..5) on `wheel` (1..10, or 0 for all), in number order.
PositionTable positionTable(const Archive& archive, int wheel, int position, int first, int last);

// The sorts of the table window: by number (ascending), by delay, by outings, by
// longest delay, or by delay minus longest delay (descending), each an exchange
// ranking of the rows as they stand.
enum class PositionSort { Number, Delay, Outings, LongestDelay, Probability };
void sortPositionTable(PositionTable& table, PositionSort sort);

// One case of the best-cases ranking: number `number` as extract `extract` of `wheel`.
struct BestCase {
  int wheel = 0;    // 1..10
  int extract = 0;  // 1..5
  int number = 0;   // 1..90
  int delay = 0;
  int longestDelay = 0;
  int outings = 0;
  int frequency = 0;  // (last - first) div outings, 0 without outings
  int freqRit() const { return frequency - delay; }
  bool operator==(const BestCase&) const = default;
};

// "Ritardatari" (largest delay first), "Frequenti" (most outings first),
// "Probabili" (smallest frequency minus delay first).
enum class CaseRanking { Delayed, Frequent, Probable };
inline constexpr std::array<std::string_view, 3> kCaseRankingItems = {"Ritardatari", "Frequenti", "Probabili"};
std::optional<CaseRanking> caseRankingOfItem(std::string_view text);

// The first `count` places (at most 4,500) of the ranking of all cases of the
// span, ranked by the exchange ranking from scan order (Bari's first extract,
// numbers 1 to 90, then its second extract, ... to Venezia's fifth), ties included.
std::vector<BestCase> bestCases(const Archive& archive, int first, int last, CaseRanking ranking, int count);

// "3° Pos.  Num. 47 su Napoli".
std::string caseDescription(const BestCase& c);

// Line `place` (from 1) of the list of the best cases: "7- 3° Pos.  Num. 47 su Napoli |
// Ritardo: 205 Estr. | Sortite: 30 | Frequenza: 199 | Max Rit St: 650 | Freq-Rit: -6".
Paragraph caseLine(int place, const BestCase& c);

// The numbers of the first ten cases (fewer when fewer are listed) for the collecting
// windows; of a number met more than once only the last occurrence stays.
ExportList bestCasesExport(const std::vector<BestCase>& cases);

}  // namespace qv
