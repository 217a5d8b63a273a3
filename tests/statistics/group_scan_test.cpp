// The group scan on small archives built in the test, and against its literal
// algorithm on tie-heavy archives.
#include "statistics/group_scan.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <tuple>

#include "statistics/group_reference.h"

namespace {

using qvref::archiveOf;
using qvref::drawOf;

// Builds the Group from the slot list and passes the wheel, span and held flag as one options
// value, so each case can be written with plain values.
qv::GroupResult scan(const qv::Archive& a, std::vector<int> slots, int wheel, qv::Span span, bool held) {
  return qv::contagruppo(a, qv::Group(slots), {wheel, span, held});
}

// The figures of the literal algorithm in the engine's form.
qv::GroupResult reference(const qv::Archive& a, const std::vector<int>& slots, int wheel, qv::Span span, bool held) {
  // The reference takes the span ends before the wheel, unlike the engine's options. Its rows are
  // copied field by field into a GroupResult so a whole result compares with one ==.
  const auto rows = qvref::contagruppo(a.draws, slots, span.first, span.last, wheel, held);
  qv::GroupResult r;
  for (int c = 0; c < 4; ++c) r[c] = {rows[c].total, rows[c].exact, rows[c].delay, rows[c].frequency, rows[c].list};
  return r;
}

// Combinations, exact counts and delays of the four classes, ambo first.
using Row = std::array<int, 4>;
// These three rows let one EXPECT_EQ check a figure across all four classes. Index k holds the
// class of k+2 numbers.
Row totals(const qv::GroupResult& r) { return {r[0].combinations, r[1].combinations, r[2].combinations, r[3].combinations}; }
Row exacts(const qv::GroupResult& r) { return {r[0].exact, r[1].exact, r[2].exact, r[3].exact}; }
Row delays(const qv::GroupResult& r) { return {r[0].delay, r[1].delay, r[2].delay, r[3].delay}; }

}  // namespace

// between clamps both ends to 1..90, so -5..3 gives 1..3 and 88..200 gives 88..90. Reversed ends
// give an empty set. The list form keeps 0..90 and drops 91 and -1. values() comes out ascending,
// and wheelNumbers collapses the repeated 9 of the wheel's five cells.
TEST(GroupScan, CellSetsHoldTheValuesOfCells) {
  EXPECT_EQ(qv::CellSet::between(-5, 3).values(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(qv::CellSet::between(88, 200).values(), (std::vector<int>{88, 89, 90}));
  EXPECT_TRUE(qv::CellSet::between(40, 30).empty());
  qv::CellSet s{0, 63, 64, 90, 91, -1};
  EXPECT_EQ(s.values(), (std::vector<int>{0, 63, 64, 90}));
  EXPECT_EQ(s.size(), 4);
  EXPECT_EQ((s & qv::CellSet{63, 64, 65}).values(), (std::vector<int>{63, 64}));
  EXPECT_EQ(qv::wheelNumbers(drawOf({{3, {9, 70, 9, 1, 2}}}), 3).values(), (std::vector<int>{1, 2, 9, 70}));
}

// A slot counts once when its number is in the cells, whatever the other slots hold. So
// {12,12,12,4} against cells with 12 and 4 gives 4, and the empty group gives 0.
TEST(GroupScan, EachSlotCountsOnceOnAWheelHoldingItsNumber) {
  struct Case {
    std::vector<int> slots;
    std::array<int, 5> cells;
    int hits;
  };
  const Case cases[] = {
      {{5, 17}, {5, 17, 1, 2, 3}, 2},
      {{5, 17, 40}, {1, 2, 3, 4, 17}, 1},
      {{12, 12}, {12, 1, 2, 3, 4}, 2},            // one drawn number, two slots: an ambo
      {{12, 12, 12, 4}, {12, 1, 2, 3, 4}, 4},
      {{0}, {0, 0, 0, 0, 0}, 1},                  // a 0 meets a wheel not drawn once
      {{0, 0, 7}, {0, 0, 0, 0, 0}, 2},
      {{0, 7}, {7, 8, 9, 10, 11}, 1},
      {{91, 5, -3, 200}, {5, 90, 1, 2, 3}, 1},  // numbers outside 0..90 never meet a cell
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {12, 1, 90, 6, 7}, 4},
      {{}, {1, 2, 3, 4, 5}, 0},
  };
  for (const Case& c : cases) {
    // The five cells collapse into a set, so an all-zero wheel becomes the single cell 0.
    const qv::CellSet cells{c.cells[0], c.cells[1], c.cells[2], c.cells[3], c.cells[4]};
    EXPECT_EQ(qv::Group(c.slots).hits(cells), c.hits) << ::testing::PrintToString(c.slots);
  }
}

// With h hits on the single drawn wheel, class k adds C(h, k+2) combinations. For example, h=4
// adds 6, 4, 1, 0. Only the class of exactly h numbers counts an exact outing. Over the one-draw
// span, a reached class has delay 0 and the others 1. Draw 1 is listed once in each class reached.
TEST(GroupScan, AWheelDrawAddsTheCombinationsOfItsHits) {
  struct Case {
    std::array<int, 5> cells;  // Bari of the one draw; the group is 1..5
    Row totals, exacts, delays;
    std::array<size_t, 4> listed;
  };
  const Case cases[] = {
      {{1, 40, 41, 42, 43}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}},
      {{1, 2, 41, 42, 43}, {1, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 1, 1}, {1, 0, 0, 0}},
      {{1, 2, 3, 42, 43}, {3, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 1}, {1, 1, 0, 0}},
      {{1, 2, 3, 4, 43}, {6, 4, 1, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {1, 1, 1, 0}},
      {{5, 4, 3, 2, 1}, {10, 10, 5, 1}, {0, 0, 0, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    const auto r = scan(archiveOf({drawOf({{1, c.cells}})}), {1, 2, 3, 4, 5}, 1, {1, 1}, false);
    EXPECT_EQ(totals(r), c.totals);
    EXPECT_EQ(exacts(r), c.exacts);
    EXPECT_EQ(delays(r), c.delays);
    // listed[k] copies of draw 1, so an unreached class lists nothing.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(r[k].draws, std::vector<int>(c.listed[k], 1)) << k;
  }
}

// In draw 2, wheels 1 and 4 each hold both 5 and 17, and wheel 9 only 5. That gives two ambos,
// exact 2, and draw 2 listed twice. The frequency is span length 2 over exact 2, which is 1. No
// terno exists, so its frequency is empty and its delay runs over both draws.
TEST(GroupScan, AllWheelsListADrawOnceForEachWheelThatReachedTheClass) {
  const auto a = archiveOf({drawOf({{1, {8, 9, 10, 11, 12}}}),
                            drawOf({{1, {5, 17, 1, 2, 3}}, {4, {40, 17, 5, 6, 7}}, {9, {5, 70, 71, 72, 73}}})});
  const auto r = scan(a, {5, 17}, qv::kAllWheels, {1, 2}, true);
  EXPECT_EQ(r[0].combinations, 2);
  EXPECT_EQ(r[0].exact, 2);
  EXPECT_EQ(r[0].delay, 0);
  EXPECT_EQ(r[0].draws, (std::vector<int>{2, 2}));
  EXPECT_EQ(r[0].frequency, 1);
  EXPECT_EQ(r[1].frequency, std::nullopt);
  EXPECT_EQ(r[1].delay, 2);
}

// Draws 1..6 of a small archive: Bari not drawn in draw 3, nothing in draw 5; the
// group {5, 17} makes an ambo on Bari in draw 2 and on Roma in draw 4.
TEST(GroupScan, DelaysGrowInTheCountedDrawsAndFrequenciesDivideTheSpan) {
  const auto a = archiveOf({
      drawOf({{1, {1, 2, 3, 4, 5}}, {8, {60, 61, 62, 63, 64}}}),
      drawOf({{1, {5, 17, 3, 4, 6}}, {8, {60, 61, 62, 63, 64}}}),
      drawOf({{8, {60, 61, 62, 63, 64}}}),
      drawOf({{1, {1, 2, 3, 4, 6}}, {8, {17, 61, 5, 63, 64}}}),
      drawOf({}),
      drawOf({{1, {1, 2, 3, 4, 6}}, {8, {60, 61, 62, 63, 64}}}),
  });
  struct Case {
    int wheel;
    qv::Span span;
    bool held;
    int ambo, terno;  // delays
    std::optional<int> frequency;
    std::vector<int> listed;
  };
  const Case cases[] = {
      {qv::kAllWheels, {1, 6}, true, 1, 4, 3, {2, 4}},   // draws 3 and 5 not held
      {qv::kAllWheels, {1, 6}, false, 2, 6, 3, {2, 4}},
      {1, {1, 6}, false, 4, 6, 6, {2}},                 // one wheel: every draw counts
      {1, {3, 3}, false, 1, 1, std::nullopt, {}},       // one draw
      {8, {4, 4}, false, 0, 1, 1, {4}},
      {qv::kAllWheels, {1, 10}, true, 1, 4, 5, {2, 4}},  // past the last draw: nothing held
      {qv::kAllWheels, {1, 10}, false, 6, 10, 5, {2, 4}},
      {qv::kAllWheels, {4, 3}, false, 0, 0, std::nullopt, {}},  // empty span
  };
  for (const Case& c : cases) {
    const auto r = scan(a, {5, 17}, c.wheel, c.span, c.held);
    // std::tie compares the two delays, the ambo frequency and the ambo list in one assertion,
    // with the case printed on failure.
    EXPECT_EQ(std::tie(r[0].delay, r[1].delay, r[0].frequency, r[0].draws),
              std::tie(c.ambo, c.terno, c.frequency, c.listed))
        << c.wheel << " " << c.span.first << ".." << c.span.last << " " << c.held;
    // The cinquina, like the terno, is never reached by a two-number group, so its delay must
    // equal the terno's in every case.
    EXPECT_EQ(r[3].delay, c.terno);
  }
}

// The frequency is the span length (last - first + 1) divided by the exact count, truncated. For
// example, 1000 / 3 = 333, and span 10..11 with the one outing at 10 gives 2 / 1 = 2.
TEST(GroupScan, FrequencyIsTheWholeQuotientOfTheSpanLength) {
  std::vector<qv::DrawRecord> draws(1000);
  // draws[d - 1] is draw d, so only draws 10, 500 and 990 have wheel 2 holding 1 and 2. The rest
  // stay default records.
  for (const int d : {10, 500, 990}) draws[d - 1] = drawOf({{2, {1, 2, 30, 31, 32}}});
  const auto a = archiveOf(draws);
  EXPECT_EQ(scan(a, {1, 2}, 2, {1, 1000}, false)[0].frequency, 333);
  EXPECT_EQ(scan(a, {1, 2}, 2, {10, 11}, false)[0].frequency, 2);
  // A group of two slots never makes an exact terno, so that frequency is empty rather than 0.
  EXPECT_EQ(scan(a, {1, 2}, 2, {1, 1000}, false)[1].frequency, std::nullopt);
  // Exact count above the span length: a 0 held twice hits every wheel not drawn.
  EXPECT_EQ(scan(a, {0, 0}, qv::kAllWheels, {1, 1}, false)[0].frequency, 0);
}

TEST(GroupScan, HandsEveryWheelDrawToTheCallerInScanOrder) {
  const auto a = archiveOf({drawOf({{1, {5, 17, 3, 4, 6}}, {3, {5, 1, 2, 3, 4}}}), drawOf({{2, {17, 5, 1, 2, 3}}})});
  std::vector<std::tuple<int, int, int>> seen;  // (draw, wheel, hits), wheel 0 = the draw itself
  const auto r = qv::contagruppo(
      a, qv::Group(std::vector<int>{5, 17}), {qv::kAllWheels, {1, 2}, true},
      [&](int d, bool counted) { seen.emplace_back(d, 0, counted); },
      [&](int d, int w, int h) { seen.emplace_back(d, w, h); });
  std::vector<std::tuple<int, int, int>> expected;
  for (int d = 1; d <= 2; ++d) {
    expected.emplace_back(d, 0, d == 1);
    // Draw 1 has 5 and 17 on wheel 1 and 5 alone on wheel 3 (the comparison yields 1). Draw 2 has
    // both on wheel 2. Under held, draw 1 is counted and draw 2 is not.
    for (int w = 1; w <= 10; ++w) expected.emplace_back(d, w, d == 1 ? (w == 1 ? 2 : w == 3) : (w == 2 ? 2 : 0));
  }
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(r[0].draws, (std::vector<int>{1, 2}));
  // The ambo of draw 2 is the last outing, so its delay is 0 even though draw 2 is not counted.
  EXPECT_EQ(r[0].delay, 0);
}

// For each seed the engine must equal the reference on every group, wheel 0..10, span and held
// flag. The groups include repeated slots, 0, the out-of-range 91, and random subsets of 1..14 of
// sizes 2 to 12. The spans include an inner one, a single draw, an empty one and one past draw
// 120.
TEST(GroupScan, MatchesTheLiteralAlgorithmOnTieHeavyArchives) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    const auto a = archiveOf(qvref::tieHeavyDraws(120, 14, seed));
    // Seeded like the archive, so each seed's random groups are the same on every run.
    std::mt19937 random(seed);
    std::vector<std::vector<int>> groups = {{1, 2}, {3, 3, 4}, {0, 5, 6}, {0, 0}, {91, 7, 8, 9}, {14, 13, 12, 11, 10}};
    for (int size = 2; size <= 12; ++size) {
      std::vector<int> g(14);
      std::iota(g.begin(), g.end(), 1);
      std::shuffle(g.begin(), g.end(), random);
      groups.emplace_back(g.begin(), g.begin() + size);
    }
    const qv::Span spans[] = {{1, 120}, {7, 93}, {45, 45}, {50, 49}, {100, 140}};
    for (const auto& g : groups)
      for (int wheel = 0; wheel <= 10; ++wheel)
        for (const qv::Span span : spans)
          for (const bool held : {false, true})
            ASSERT_EQ(scan(a, g, wheel, span, held), reference(a, g, wheel, span, held))
                << seed << " " << ::testing::PrintToString(g) << " wheel " << wheel << " " << span.first << ".."
                << span.last << " " << held;
  }
}
