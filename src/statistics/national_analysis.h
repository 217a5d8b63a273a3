#pragma once
// What the national wheel's window computes over a span of national draws besides
// the delays and outings of the 90 numbers: the best of its 4,005 pairs and the
// ranking of its nine decades; and the span resolution they share.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive.h"
#include "shared/rich_text.h"
#include "statistics/absolute_rankings.h"

namespace qv {

// A span of draws (national, or main for the fixed-position extract), first and last
// included; empty when last < first.
struct CountedSpan {
  int first = 0;
  int last = 0;
  bool clamped = false;  // the end asked for lay past the last draw
  bool operator==(const CountedSpan&) const = default;
};

// Resolves the span texts against `count` draws: "Prima Estrazione" is 1,
// "Ultima Estrazione" and an end past `count` are `count` (`clamped` tells the
// second). A text that is not a whole number throws ConversionError; a start below
// 1 or above 32767 throws qv::Error with its message.
CountedSpan resolveCountedSpan(std::string_view start, std::string_view end, int count);

// The average gap between outings as the result windows list it: (last - first)
// div outings, 0 without outings.
int averageGap(int first, int last, int outings);

// One pair m < n with its outings (draws of the span that hold both) and its
// current delay (draws of the span after its last outing).
struct PairFigures {
  int first = 0;
  int second = 0;
  int outings = 0;
  int delay = 0;
  bool operator==(const PairFigures&) const = default;
};

// "Frequenti" ranks by outings; anything else the user may choose, "Ritardatari",
// by current delay.
enum class PairRanking { Frequent, Delayed };
inline constexpr std::array<std::string_view, 2> kPairRankingItems = {"Frequenti", "Ritardatari"};
std::optional<PairRanking> pairRankingOfItem(std::string_view text);

// The first `count` places (at most 4,005) of the exchange ranking, from pair
// order (1 2, 1 3 .. 89 90), of the pairs of the national draws of the span. A
// draw holding a number twice is an outing of every pair with that number; a draw
// whose cells read 0 is a draw without outings.
std::vector<PairFigures> nationalPairs(const Archive& archive, int first, int last, PairRanking ranking, int count);

// Line `place` (from 1) of the list of the best pairs of the span first..last:
// "1| Ambo 23 45 | Sortito: 12 Volte | Frequenza: 149 | Ritardo Attuale: 40 | Freq-Rit: 109".
Paragraph pairLine(int place, const PairFigures& pair, int first, int last);
// The widest line of a list of `places` pairs, to size it: a pair of two-digit numbers, figures
// of four digits (an archive of up to 10,000 draws) and a delay far past its frequency.
Paragraph widestPairLine(int places);

// The ten numbers of the first five pairs (the smaller, then the larger of each) for
// the collecting windows; of a number met more than once only the last occurrence stays.
ExportList nationalPairsExport(const std::vector<PairFigures>& pairs);

// The decades: row 1 "90-09" (1 to 9 and 90), row 2 "10-19" .. row 9 "80-89".
struct DecadeFigures {
  int decade = 0;  // 1..9
  int outings = 0;
  int delay = 0;
  int frequency = 0;  // averageGap
  int longestDelay = 0;
  bool operator==(const DecadeFigures&) const = default;
};
std::string decadeLabel(int decade);

// The result classes ("ambo" 2 .. "cinquina" 5) are kClassItems.
std::optional<int> classThresholdOfItem(std::string_view text);

// "ritardo" by current delay, "sortita" by outings (largest first), "frequenza"
// by frequency (smallest first).
enum class DecadeMeasure { Delay, Outings, Frequency };
inline constexpr std::array<std::string_view, 3> kMeasureItems = {"ritardo", "sortita", "frequenza"};
std::optional<DecadeMeasure> decadeMeasureOfItem(std::string_view text);

// The nine decades over the national draws of the span, a draw being an outing of
// a decade when at least `threshold` of its five numbers lie in it, ranked by the
// exchange ranking from decade order.
std::array<DecadeFigures, 9> nationalDecades(const Archive& archive, int first, int last, int threshold,
                                             DecadeMeasure measure);

// The figure of a decade that `measure` ranks and shows: delay, outings or frequency.
int nationalDecadeValue(const DecadeFigures& row, DecadeMeasure measure);
// The decade 1..9 whose label is `label` ("90-09" .. "80-89"), or nullopt.
std::optional<int> nationalDecadeOfLabel(std::string_view label);
// The ten numbers of decade 1..9 as the exports send them, "90" first for "90-09":
// without leading zeros for the system windows, with two digits for the Memorandum.
std::vector<std::string> nationalDecadeTexts(int decade, bool twoDigits);

}  // namespace qv
