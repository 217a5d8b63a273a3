/*
 * Computes the national-wheel statistics from the five national cells of each draw in the archive.
 * resolveCountedSpan turns the span texts into draw numbers. nationalPairs counts the outings and
 * current delay of every pair m < n and ranks them, and nationalDecades does the same for the nine
 * decades, with a threshold applied to each draw. The remaining functions map combo texts to enums
 * or thresholds, and turn results into list lines and export lists. Each scan seeds its
 * last-outing array with first - 1, so anything never out over the span gets the whole span length
 * as its delay.
 */
#include "statistics/national_analysis.h"

#include <algorithm>
#include <utility>

#include "platform/errors.h"
#include "statistics/decades.h"
#include "statistics/ranking.h"

namespace qv {

namespace {

constexpr int kNationalFirstCell = kPositions + 1;  // archive positions 51..55

template <std::size_t N>
std::optional<std::size_t> indexOfItem(const std::array<std::string_view, N>& items, std::string_view text) {
  const auto it = std::find(items.begin(), items.end(), text);
  if (it == items.end()) return std::nullopt;
  return static_cast<std::size_t>(it - items.begin());
}

// The five cells of national draw k that hold a number 1..90.
std::vector<int> nationalNumbers(const Archive& archive, int k) {
  std::vector<int> numbers;
  for (int p = kNationalFirstCell; p < kNationalFirstCell + 5; ++p) {
    const int x = archive.cell(p, k);
    // Cells outside 1..90 are dropped, so a draw can yield fewer than five numbers, or none.
    if (x >= 1 && x <= 90) numbers.push_back(x);
  }
  return numbers;
}

// 90 joins 1..9 in decade 1; other numbers give their tens plus one, e.g. 47 gives 4 + 1 = 5 and
// 89 gives 9.
int decadeOf(int n) { return n == 90 ? 1 : n / 10 + 1; }

}  // namespace

CountedSpan resolveCountedSpan(std::string_view start, std::string_view end, int count) {
  CountedSpan span;
  // The end is converted first, so a bad end text throws before the start is checked; an end of
  // 9000 against 8000 draws becomes 8000 with clamped set.
  if (end == "Ultima Estrazione") {
    span.last = count;
  } else {
    span.last = strToInt(end);
    if (span.last > count) {
      span.last = count;
      span.clamped = true;
    }
  }
  span.first = start == "Prima Estrazione" ? 1 : strToInt(start);
  // Only the start is range-checked; a start past the end is accepted and gives an empty span.
  if (span.first < 1 || span.first > 32767) {
    throw Error("Attenzione: l'estrazione di partenza deve essere un numero da 1 a 32767.");
  }
  return span;
}

// Integer division truncates: first 1, last 1000 and 7 outings give 999 / 7 = 142.
int averageGap(int first, int last, int outings) { return outings > 0 ? (last - first) / outings : 0; }

std::optional<PairRanking> pairRankingOfItem(std::string_view text) {
  const auto index = indexOfItem(kPairRankingItems, text);
  // The item's position is the enumerator, so kPairRankingItems must keep the enum's order.
  return index ? std::optional(static_cast<PairRanking>(*index)) : std::nullopt;
}

std::vector<PairFigures> nationalPairs(const Archive& archive, int first, int last, PairRanking ranking, int count) {
  // Pair (m, n), m < n, is the cell [m][n]; a pair's delay is last - its last outing.
  std::vector<std::array<int, 91>> lastOut(91), outings(91, std::array<int, 91>{});
  for (auto& row : lastOut) row.fill(first - 1);
  // Counts a pair at most once per draw; the lastOut check also stops a draw with repeated numbers
  // from counting the same pair twice.
  const auto outing = [&](int a, int b, int k) {
    const auto [m, n] = std::minmax(a, b);
    if (lastOut[m][n] == k) return;  // already out in this draw
    lastOut[m][n] = k;
    ++outings[m][n];
  };
  for (int k = first; k <= last; ++k) {
    const std::vector<int> numbers = nationalNumbers(archive, k);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      for (std::size_t j = i + 1; j < numbers.size(); ++j) {
        if (numbers[i] != numbers[j]) {
          outing(numbers[i], numbers[j], k);
          continue;
        }
        // A repeated number makes every pair holding it an outing: a draw 5 5 12 counts (5, y) for
        // all 89 y other than 5, each once thanks to the per-draw check.
        for (int y = 1; y <= 90; ++y) {
          if (y != numbers[i]) outing(numbers[i], y, k);
        }
      }
    }
  }

  std::vector<PairFigures> pairs;
  pairs.reserve(kPairs);
  for (int m = 1; m <= 90; ++m) {
    for (int n = m + 1; n <= 90; ++n) {
      // Pairs are pushed in pair order 1 2, 1 3 .. 89 90, the order the ranking starts from; an
      // empty span gives delay 0.
      pairs.push_back({m, n, outings[m][n], last < first ? 0 : last - lastOut[m][n]});
    }
  }
  // A negative count lists nothing, and a count above the pair total lists every pair.
  const std::size_t places = static_cast<std::size_t>(std::clamp(count, 0, kPairs));
  // Both kinds rank largest first, by outings for Frequent and by delay otherwise; the vector is
  // then cut to places.
  ordinascambiPlaces(
      pairs.size(), places, Sense::Descending,
      [&pairs, ranking](std::size_t p) { return ranking == PairRanking::Frequent ? pairs[p].outings : pairs[p].delay; },
      [&pairs](std::size_t p, std::size_t q) { std::swap(pairs[p], pairs[q]); });
  pairs.resize(places);
  return pairs;
}

// decade must be 1..9, since kDecadeItems is indexed from 0.
std::string decadeLabel(int decade) { return std::string(kDecadeItems[decade - 1]); }

std::optional<int> classThresholdOfItem(std::string_view text) {
  const auto index = indexOfItem(kClassItems, text);
  // Item positions count from 2: the first class item gives threshold 2 and the fourth gives 5.
  return index ? std::optional(static_cast<int>(*index) + 2) : std::nullopt;
}

std::optional<DecadeMeasure> decadeMeasureOfItem(std::string_view text) {
  const auto index = indexOfItem(kMeasureItems, text);
  return index ? std::optional(static_cast<DecadeMeasure>(*index)) : std::nullopt;
}

std::array<DecadeFigures, 9> nationalDecades(const Archive& archive, int first, int last, int threshold,
                                             DecadeMeasure measure) {
  std::array<int, 10> lastOut;
  // Index 0 of these arrays is unused; decades run 1..9 as decadeOf gives them.
  lastOut.fill(first - 1);
  std::array<int, 10> outings{}, longest{};
  for (int k = first; k <= last; ++k) {
    std::array<int, 10> hits{};
    for (int p = kNationalFirstCell; p < kNationalFirstCell + 5; ++p) {
      const int x = archive.cell(p, k);
      if (x >= 1 && x <= 90) ++hits[decadeOf(x)];
    }
    for (int i = 1; i <= 9; ++i) {
      // With threshold 2, a draw holding 12 and 17 is an outing of decade 2; a draw counts at most
      // once per decade.
      if (hits[i] < threshold) continue;
      // This is the gap closed by the current outing, and the first gap runs from the span start:
      // first 100 and an outing at 130 give 31. The stretch after the last outing is only the
      // current delay and never enters longest.
      longest[i] = std::max(longest[i], k - lastOut[i]);
      lastOut[i] = k;
      ++outings[i];
    }
  }
  std::array<DecadeFigures, 9> rows{};
  for (int i = 1; i <= 9; ++i) {
    rows[i - 1] = {i, outings[i], last < first ? 0 : last - lastOut[i], averageGap(first, last, outings[i]),
                   longest[i]};
  }
  const auto keyOf = [&rows, measure](std::size_t r) { return nationalDecadeValue(rows[r], measure); };
  // Frequency ranks the smallest gap first; delay and outings rank the largest first.
  ordinascambi(rows.size(), measure == DecadeMeasure::Frequency ? Sense::Ascending : Sense::Descending, keyOf,
               [&rows](std::size_t p, std::size_t q) { std::swap(rows[p], rows[q]); });
  return rows;
}

int nationalDecadeValue(const DecadeFigures& row, DecadeMeasure measure) {
  switch (measure) {
    case DecadeMeasure::Delay: return row.delay;
    case DecadeMeasure::Outings: return row.outings;
    case DecadeMeasure::Frequency: return row.frequency;
  }
  // Reached only for a value outside the three enumerators.
  return 0;
}

std::optional<int> nationalDecadeOfLabel(std::string_view label) {
  const std::optional<int> d = decadeOfItem(label);
  // Shifts the item position by one to give the decade 1..9.
  return d ? std::optional(*d + 1) : std::nullopt;
}

std::vector<std::string> nationalDecadeTexts(int decade, bool twoDigits) {
  // Both helpers take the decade counted from 0.
  return twoDigits ? decadeMemoTexts(decade - 1) : decadeSystemTexts(decade - 1);
}

Paragraph pairLine(int place, const PairFigures& pair, int first, int last) {
  // Span 1..1000 with 8 outings gives frequency 124; with a delay of 40 the last piece shows 84.
  const int frequency = averageGap(first, last, pair.outings);
  return {{std::to_string(place), Ink::Black, true},
          wordsPiece("| Ambo "),
          {std::to_string(pair.first) + " " + std::to_string(pair.second), Ink::Blue, true},
          wordsPiece(" | Sortito: "),
          figurePiece(pair.outings),
          wordsPiece(" Volte"),
          wordsPiece(" | Frequenza: "),
          figurePiece(frequency),
          wordsPiece(" | Ritardo Attuale: "),
          figurePiece(pair.delay),
          wordsPiece(" | Freq-Rit: "),
          differencePiece(frequency - pair.delay)};
}

Paragraph widestPairLine(int places) {
  // Over 1..9999 with 9 outings the frequency is 9998 / 9 = 1110, and Freq-Rit is 1110 - 9999 =
  // -8889, the widest difference.
  return pairLine(places, {.first = 88, .second = 89, .outings = 9, .delay = 9999}, 1, 9999);
}

ExportList nationalPairsExport(const std::vector<PairFigures>& pairs) {
  std::array<int, kExportPositions> numbers{};
  // Each pair fills two slots, smaller then larger; when there are fewer than five pairs, the
  // slots of the missing ones stay 0.
  for (std::size_t k = 0; k < 5 && k < pairs.size(); ++k) {
    numbers[2 * k] = pairs[k].first;
    numbers[2 * k + 1] = pairs[k].second;
  }
  return dropRepeats(numbers);
}

}  // namespace qv
