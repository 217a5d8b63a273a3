#pragma once
// The most delayed and the most frequent pairs of one wheel or of all wheels: the
// tables behind the main window's "Mostra i ... Ambi" and the pair window's list,
// result panel and pair query pad.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "statistics/absolute_rankings.h"

namespace qv {

// The tables of one press, kept with the span and wheel they were computed over.
struct WheelPairs {
  RankingMode mode = RankingMode::Delays;  // "r": the most delayed, "f": the most frequent
  int wheel = kAllWheels;
  Span span;
  std::vector<EntryFigures> figures;  // by pairIndex; empty before the first press
  std::vector<int> ranked;            // the pairs of the first places, rank 1 first
};

// The archive position whose cell tells whether a draw counts: the wheel's first;
// with all wheels Bari's for the delays and Venezia's for the outings.
int countingPosition(RankingMode mode, int wheel);

// The pairs over the span, ranked by current delay (delays) or by outings, largest
// first, with the exchange sort from pair order; `ranked` holds the first `places`.
WheelPairs computeWheelPairs(const Archive& archive, RankingMode mode, int wheel, Span span, std::size_t places);

// The two figures of a pair as the window shows them: current delay and longest delay
// (delays), outings and current delay (outings).
int firstPairFigure(RankingMode mode, const EntryFigures& figures);
int secondPairFigure(RankingMode mode, const EntryFigures& figures);
// Draws per outing over end - start, in whole draws; 0 without outings.
int pairFrequency(Span span, int outings);
// "7 45": the pair text of a pairIndex.
std::string pairText(int index);

// The lines of ranks 1..count (at most the ranks held).
std::vector<Paragraph> wheelPairParagraphs(const WheelPairs& pairs, std::size_t count);
// The widest lines a list of `count` ranks can hold, to size it (widestFigures, both modes).
std::vector<Paragraph> widestWheelPairParagraphs(std::size_t count);

// The result panel: title, then three figure lines, each written into its two labels.
// `query`: the pad's panel, whose third line in the outings mode reads "Ritardo: ".
std::array<std::string, 4> pairPanel(RankingMode mode, const std::string& pair, const EntryFigures& figures, Span span,
                                     const std::string& wheel, bool query);
// The pad's memo for a queried pair (`pair` as picked, in the order of the picks).
std::vector<Paragraph> pairQueryMemo(RankingMode mode, const std::string& pair, const EntryFigures& figures,
                                     Span span);

// The figures of the pair of two picks from the tables; a number picked twice is no
// pair and reads all 0.
EntryFigures pickedPair(const WheelPairs& pairs, int first, int second);

}  // namespace qv
