// The block scan and the statistics sheets of the blocks.
#include "statistics/blocks.h"

#include <gtest/gtest.h>

#include "statistics/group_reference.h"

namespace {

using qvref::archiveOf;
using qvref::drawOf;

// Returns one BlockFigures per block, in the order the blocks are given.
std::vector<qv::BlockFigures> scan(const qv::Archive& a, std::vector<qv::CellSet> blocks, int wheel, qv::Span span) {
  return qv::scanBlocks(a, blocks, wheel, span);
}

// Index i of both arrays is the class of at least i + 2 block numbers in one wheel's draw: Bari's
// 1, 12, 30 in draw 4 counts for both two and three, so draws 4 and 9 give outings {2, 1, 0, 0}.
qv::BlockFigures figures(std::array<int, 4> outings, std::array<int, 4> delays) { return {outings, delays}; }

}  // namespace

TEST(Blocks, AWheelReachingAClassCountsOnceAndTheDelayRunsToTheSpanEnd) {
  // Draws 1..10 on Bari: three numbers of 1-30 in draw 4, two in draw 9.
  std::vector<qv::DrawRecord> draws(10, drawOf({{1, {40, 50, 60, 70, 80}}}));
  draws[3] = drawOf({{1, {1, 12, 30, 31, 61}}});
  draws[8] = drawOf({{1, {2, 29, 45, 46, 90}}});
  const auto a = archiveOf(draws);
  // A class last reached at draw d has delay 10 − d (draw 9 gives 1, draw 4 gives 6); a class
  // never reached gets the span end, 10.
  EXPECT_EQ(scan(a, {qv::kFixedBlocks[0]}, 1, {1, 10})[0], figures({2, 1, 0, 0}, {1, 6, 10, 10}));

  // One draw where all five of Venezia lie in 61-90 and two wheels have two of 31-60.
  const auto b = archiveOf({drawOf({{1, {31, 32, 1, 2, 61}}, {8, {59, 60, 3, 4, 5}}, {10, {61, 70, 80, 89, 90}}})});
  const auto three = scan(b, {qv::kFixedBlocks.begin(), qv::kFixedBlocks.end()}, qv::kAllWheels, {1, 1});
  EXPECT_EQ(three[0], figures({2, 1, 0, 0}, {0, 0, 1, 1}));  // Bari 1, 2; Roma 3, 4, 5
  EXPECT_EQ(three[1], figures({2, 0, 0, 0}, {0, 1, 1, 1}));
  // Venezia's five of 61-90 fill every class, while Bari's 61 alone reaches none.
  EXPECT_EQ(three[2], figures({1, 1, 1, 1}, {0, 0, 0, 0}));
}

TEST(Blocks, EmptySpansWheelsNotDrawnAndTheUsersBounds) {
  const auto a = archiveOf({drawOf({{2, {1, 2, 3, 4, 5}}}), drawOf({}), drawOf({{2, {10, 20, 30, 40, 50}}})});
  struct Case {
    qv::CellSet block;
    int wheel;
    qv::Span span;
    qv::BlockFigures expected;
  };
  // Unreached classes take the span end as their delay even for an empty span or one starting
  // after draw 1: {3, 2} and {2, 2} both give 2. On wheel 2, −10..3 keeps 1, 2 and 3 of draw 1,
  // reaching two and three numbers with delay 3 − 1 = 2.
  const Case cases[] = {
      {qv::kFixedBlocks[0], 2, {3, 2}, figures({0, 0, 0, 0}, {2, 2, 2, 2})},    // start above end
      {qv::kFixedBlocks[0], 2, {2, 2}, figures({0, 0, 0, 0}, {2, 2, 2, 2})},    // one draw, not drawn
      {qv::CellSet::between(-10, 0), 1, {1, 3}, figures({0, 0, 0, 0}, {3, 3, 3, 3})},  // 0 is never a hit
      {qv::CellSet::between(-10, 3), 2, {1, 3}, figures({1, 1, 0, 0}, {2, 2, 3, 3})},
      {qv::CellSet::between(20, 10), 2, {1, 3}, figures({0, 0, 0, 0}, {3, 3, 3, 3})},  // lower above upper
      {qv::kFixedBlocks[0], qv::kAllWheels, {1, 3}, figures({2, 2, 1, 1}, {0, 0, 2, 2})},
  };
  for (const Case& c : cases)
    EXPECT_EQ(scan(a, {c.block}, c.wheel, c.span)[0], c.expected) << c.span.first << ".." << c.span.last;
}

TEST(Blocks, MatchTheLiteralAlgorithmOnTieHeavyArchives) {
  // Bounds include negative, overlapping, reversed (9, 8) and over-wide blocks; spans include a
  // single draw and a reversed one.
  const std::vector<std::pair<int, int>> bounds = {{1, 5}, {6, 10}, {3, 12}, {-4, 2}, {0, 100}, {9, 8}, {1, 30}};
  std::vector<qv::CellSet> blocks;
  for (const auto& [lo, hi] : bounds) blocks.push_back(qv::CellSet::between(lo, hi));
  for (const unsigned seed : {4u, 5u}) {
    const auto a = archiveOf(qvref::tieHeavyDraws(150, 12, seed));
    for (int wheel = 0; wheel <= 10; ++wheel) {
      for (const qv::Span span : {qv::Span{1, 150}, qv::Span{33, 34}, qv::Span{60, 60}, qv::Span{80, 70}}) {
        // qvref::blocks is the literal reference; both seeds and wheels 0 to 10 are compared block
        // by block, and ASSERT stops at the first mismatch, reporting its seed, wheel, block and
        // span.
        const auto expected = qvref::blocks(a.draws, bounds, span.first, span.last, wheel);
        const auto got = scan(a, blocks, wheel, span);
        for (size_t b = 0; b < bounds.size(); ++b)
          ASSERT_EQ(got[b], figures(expected[b].counts, expected[b].delays))
              << seed << " wheel " << wheel << " block " << b << " " << span.first << ".." << span.last;
      }
    }
  }
}

TEST(Blocks, TheUsersBlockOneToThirtyGivesTheFiguresOfTheFixedBlock) {
  const auto a = archiveOf(qvref::tieHeavyDraws(200, 40, 6));
  // Block 0 of the fixed blocks gives the same figures as the user block 1..30 on every wheel from
  // 0 to 10.
  for (int wheel = 0; wheel <= 10; ++wheel)
    EXPECT_EQ(scan(a, {qv::CellSet::between(1, 30)}, wheel, {5, 190})[0],
              scan(a, {qv::kFixedBlocks.begin(), qv::kFixedBlocks.end()}, wheel, {5, 190})[0]);
}

TEST(BlockSheets, MeanRatioAndCloverRating) {
  struct Case {
    int count, delay, span;
    std::optional<int> mean;
    std::optional<double> ratio;
    int rating, clovers;
  };
  // Mean is span / count in whole draws (10 / 4 gives 2, 20 / 30 gives 0) and is absent with no
  // outing; the listed ratios equal delay × count / span (2 × 30 / 20 = 3.0) and are absent when
  // that product is zero or the span is 0.
  const Case cases[] = {
      // A span of 1000 and 100 outings: a mean of 10.
      {100, 25, 1000, 10, 2.5, 4, 4},
      {100, 15, 1000, 10, 1.5, 2, 2},
      {100, 10, 1000, 10, 1.0, 0, 0},  // the delay equals the mean
      {100, 5, 1000, 10, 0.5, 0, 0},
      {100, 1, 1000, 10, 0.1, 0, 0},
      {100, 95, 1000, 10, 9.5, 18, 5},
      {100, 0, 1000, 10, std::nullopt, 0, 0},
      {0, 40, 1000, std::nullopt, std::nullopt, 0, 0},  // no outing: no mean either
      {3, 40, 0, 0, std::nullopt, 0, 0},                // a span of 0
      {30, 2, 20, 0, 3.0, 3, 3},                        // more outings than draws
      {100, 35, 1000, 10, 3.5, 6, 5},
      {4, 1, 10, 2, 0.4, 0, 0},                         // gap -1: 0.4 rounds to 0
      {2, 1, 10, 5, 0.2, 0, 0},
  };
  for (const Case& c : cases) {
    const qv::SheetBand band = qv::sheetBand(c.count, c.delay, c.span);
    EXPECT_EQ(band.mean, c.mean) << c.count << " " << c.delay << " " << c.span;
    ASSERT_EQ(band.ratio.has_value(), c.ratio.has_value()) << c.count << " " << c.delay << " " << c.span;
    if (c.ratio) EXPECT_DOUBLE_EQ(*band.ratio, *c.ratio);
    EXPECT_EQ(band.rating, c.rating) << c.count << " " << c.delay << " " << c.span;
    // Clovers are the rating capped at 5: ratings 6 and 18 both give 5.
    EXPECT_EQ(band.clovers(), c.clovers);
  }
}
