/*
 * Checks the national pair and decade statistics against literal scans of cells 51..55 of each
 * draw, on archives whose national draws use only thirteen numbers, so counts tie often. The
 * expected rankings come from exchangeSort, so the engine must reproduce that exact order of ties,
 * not any order sorted by the same key. It then checks the decade labels and item parsers, the
 * export texts of a decade, and how the start and end texts of a span resolve or throw.
 */
#include "statistics/national_analysis.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "platform/errors.h"
#include "support/national_fixture.h"

namespace {

// National draws of the numbers 1..12 and 90 only.
qv::Archive tieHeavyNational(int count, unsigned seed) {
  // Only 1..12 and 90 appear, so many pairs and decades end on equal figures and the ranking order
  // of ties is exercised.
  return qvtest::tieHeavyNational(count, seed, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 90});
}

// Swaps rows[i] with any later row that strictly beats it, so equal keys never swap. Because later
// swaps move earlier rows, the result is not a stable sort, and the engine must match this exact
// order.
template <class T>
void exchangeSort(std::vector<T>& rows, const std::function<long(const T&)>& key, bool descending) {
  for (size_t i = 0; i + 1 < rows.size(); ++i)
    for (size_t j = i + 1; j < rows.size(); ++j)
      if (descending ? key(rows[i]) < key(rows[j]) : key(rows[i]) > key(rows[j])) std::swap(rows[i], rows[j]);
}

}  // namespace

TEST(NationalPairs, MatchTheLiteralScanAndRanking) {
  const qv::Archive a = tieHeavyNational(30, 5);
  struct Span { int first, last; };
  // The span 15..14 is empty, and 25..33 runs past the thirty draws.
  for (const Span s : {Span{1, 30}, Span{6, 12}, Span{9, 9}, Span{15, 14}, Span{25, 33}}) {
    // Every pair against the five cells of every draw: out when two cells hold m or n.
    std::vector<qv::PairFigures> listed;
    for (int m = 1; m <= 90; ++m) {
      for (int n = m + 1; n <= 90; ++n) {
        qv::PairFigures p{m, n, 0, 0};
        for (int k = s.first; k <= s.last; ++k) {
          int h = 0;
          // h counts cells, not distinct numbers, and a 0 cell never matches since m is at least
          // 1. Two cells holding m or n make an outing.
          for (int c = 51; c <= 55; ++c) h += a.cell(c, k) == m || a.cell(c, k) == n;
          if (h >= 2) {
            ++p.outings;
            p.delay = 0;
          } else {
            ++p.delay;
          }
        }
        listed.push_back(p);
      }
    }
    for (const auto ranking : {qv::PairRanking::Frequent, qv::PairRanking::Delayed}) {
      std::vector<qv::PairFigures> expected = listed;
      exchangeSort<qv::PairFigures>(
          expected, [ranking](const qv::PairFigures& p) { return ranking == qv::PairRanking::Frequent ? p.outings : p.delay; },
          true);
      // For each count, the engine's rows must be the first count rows of the full ranking.
      for (int count : {5, 100, 4005}) {
        const auto got = qv::nationalPairs(a, s.first, s.last, ranking, count);
        ASSERT_EQ(got.size(), static_cast<size_t>(count));
        EXPECT_TRUE(std::equal(got.begin(), got.end(), expected.begin())) << s.first << " " << count;
      }
    }
  }
  // A count above the 4005 pairs is cut to 4005, and a count of 0 gives no rows.
  EXPECT_EQ(qv::nationalPairs(a, 1, 30, qv::PairRanking::Frequent, 5000).size(), 4005u);
  EXPECT_TRUE(qv::nationalPairs(a, 1, 30, qv::PairRanking::Frequent, 0).empty());
}

// Decade 1 is 90 with 1..9, and decade i above 1 is the tens digit i-1, so 2 is 10..19. A draw is
// an outing when at least threshold nonzero cells fall in the decade, so threshold 0 makes every
// draw an outing.
TEST(NationalDecades, MatchTheLiteralScanAndRanking) {
  const qv::Archive a = tieHeavyNational(40, 9);
  struct Span { int first, last; };
  for (const Span s : {Span{1, 40}, Span{3, 10}, Span{7, 7}, Span{20, 19}}) {
    for (int threshold = 0; threshold <= 5; ++threshold) {
      std::vector<qv::DecadeFigures> rows;
      for (int i = 1; i <= 9; ++i) rows.push_back({i});
      // Indexed by decade 1..9, so slot 0 is unused.
      std::array<int, 10> delay{}, longest{};
      for (int k = s.first; k <= s.last; ++k) {
        for (int i = 1; i <= 9; ++i) {
          ++delay[i];
          int hits = 0;
          for (int c = 51; c <= 55; ++c) {
            const int x = a.cell(c, k);
            hits += x != 0 && (i == 1 ? (x <= 9 || x == 90) : x / 10 == i - 1);
          }
          if (hits >= threshold) {
            // The longest delay is taken only when an outing ends a run, so a run still open at
            // the span end never counts toward it.
            if (delay[i] > longest[i]) longest[i] = delay[i];
            delay[i] = 0;
            ++rows[i - 1].outings;
          }
        }
      }
      for (auto& r : rows) {
        r.delay = delay[r.decade];
        r.longestDelay = longest[r.decade];
        // Unlike the group scan, this divides last - first by the outings. A decade never out gets
        // 0.
        r.frequency = r.outings > 0 ? (s.last - s.first) / r.outings : 0;
      }
      using M = qv::DecadeMeasure;
      const std::tuple<M, std::function<long(const qv::DecadeFigures&)>, bool> measures[] = {
          {M::Delay, [](const qv::DecadeFigures& r) { return r.delay; }, true},
          {M::Outings, [](const qv::DecadeFigures& r) { return r.outings; }, true},
          {M::Frequency, [](const qv::DecadeFigures& r) { return r.frequency; }, false}};
      for (const auto& [measure, key, descending] : measures) {
        std::vector<qv::DecadeFigures> expected = rows;
        exchangeSort(expected, key, descending);
        const auto got = qv::nationalDecades(a, s.first, s.last, threshold, measure);
        EXPECT_TRUE(std::equal(got.begin(), got.end(), expected.begin())) << s.first << " k=" << threshold;
      }
    }
  }
}

TEST(NationalDecades, LabelsAndItems) {
  EXPECT_EQ(qv::decadeLabel(1), "90-09");
  EXPECT_EQ(qv::decadeLabel(9), "80-89");
  // The item parsers accept only the exact lowercase items. A capital letter, a prefix, a digit or
  // the English name gives an empty result.
  EXPECT_EQ(qv::classThresholdOfItem("ambo"), 2);
  EXPECT_EQ(qv::classThresholdOfItem("cinquina"), 5);
  EXPECT_EQ(qv::decadeMeasureOfItem("frequenza"), qv::DecadeMeasure::Frequency);
  EXPECT_EQ(qv::pairRankingOfItem("Ritardatari"), qv::PairRanking::Delayed);
  for (const char* bad : {"", "Ambo", "amb", "0", "Frequent", "frequenti"}) {
    EXPECT_FALSE(qv::classThresholdOfItem(bad)) << bad;
    EXPECT_FALSE(qv::decadeMeasureOfItem(bad)) << bad;
    EXPECT_FALSE(qv::pairRankingOfItem(bad)) << bad;
  }
}

TEST(NationalDecades, ExportTextsFollowTheLabels) {
  struct Case { const char* label; int decade; std::vector<std::string> system, memo; };
  const Case cases[] = {
      {"90-09", 1, {"90", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
       {"90", "01", "02", "03", "04", "05", "06", "07", "08", "09"}},
      {"10-19", 2, {"10", "11", "12", "13", "14", "15", "16", "17", "18", "19"}, {}},
      {"80-89", 9, {"80", "81", "82", "83", "84", "85", "86", "87", "88", "89"}, {}}};
  for (const Case& c : cases) {
    EXPECT_EQ(qv::nationalDecadeOfLabel(c.label), c.decade);
    EXPECT_EQ(qv::decadeLabel(c.decade), c.label);
    EXPECT_EQ(qv::nationalDecadeTexts(c.decade, false), c.system) << c.label;
    // Only decade 1 differs between the two forms: the memo form writes 01..09, the system form
    // 1..9.
    EXPECT_EQ(qv::nationalDecadeTexts(c.decade, true), c.memo.empty() ? c.system : c.memo) << c.label;
  }
  for (const char* bad : {"", "90-9", "00-09", "10-19 "}) EXPECT_FALSE(qv::nationalDecadeOfLabel(bad)) << bad;
}

TEST(CountedSpan, ResolvesAndRefuses) {
  struct Case { const char* start; const char* end; qv::CountedSpan span; };
  // The words stand for 1 and the last draw. An end past 3000 is clamped with the flag set, and
  // reversed ends are kept as given.
  const Case cases[] = {{"Prima Estrazione", "Ultima Estrazione", {1, 3000, false}},
                        {"500", "6500", {500, 3000, true}},
                        {"2000", "1000", {2000, 1000, false}},
                        {"1", "3000", {1, 3000, false}}};
  for (const Case& c : cases) EXPECT_EQ(qv::resolveCountedSpan(c.start, c.end, 3000), c.span) << c.start;
  EXPECT_THROW(qv::resolveCountedSpan("1", "abc", 3000), qv::ConversionError);
  EXPECT_THROW(qv::resolveCountedSpan("x", "10", 3000), qv::ConversionError);
  // Starts of 0, below 0, or above the archive throw; non-numbers throw the conversion error.
  for (const char* start : {"0", "-4", "40000"}) EXPECT_THROW(qv::resolveCountedSpan(start, "10", 3000), qv::Error);
  // This divides last - first by the count: 999 / 200 = 4. A count of 0 gives 0.
  EXPECT_EQ(qv::averageGap(1, 1000, 200), 4);
  EXPECT_EQ(qv::averageGap(1, 1000, 0), 0);
}
