// The group, block and even and odd scans over the real archive, against the
// literal algorithms and against counts made here from the records.
#include <gtest/gtest.h>

#include "real_archive.h"
#include "statistics/blocks.h"
#include "statistics/even_odd.h"
#include "statistics/group_reference.h"
#include "statistics/group_scan.h"

namespace {

class GroupScansOnRealArchive : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      archive = &qvbench::realArchive();
    } catch (const std::exception& e) {
      // GTEST_SKIP in SetUp skips the test body when the archive cannot be loaded, with the
      // exception's text as the reason.
      GTEST_SKIP() << e.what();
    }
    // last is the archive's draw count, so spans end at its last draw.
    last = archive->count();
  }
  const qv::Archive* archive = nullptr;
  int last = 0;
};

}  // namespace

TEST_F(GroupScansOnRealArchive, TwelveNumbersOnOneWheelAndOnAllWheels) {
  const std::vector<int> numbers = {7, 13, 22, 29, 38, 45, 51, 60, 66, 74, 83, 90};
  struct Case {
    int wheel;
    qv::Span span;
    bool held;
  };
  for (const Case c : {Case{8, {1, last}, false}, Case{qv::kAllWheels, {1, last}, true},
                       Case{3, {2000, 5500}, false}, Case{qv::kAllWheels, {4000, last}, true}}) {
    // held goes to the reference as heldTest, which adds to the delays only on draws whose first
    // number is nonzero.
    const auto r = qv::contagruppo(*archive, qv::Group(numbers), {c.wheel, c.span, c.held});
    const auto ref = qvref::contagruppo(archive->draws, numbers, c.span.first, c.span.last, c.wheel, c.held);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(r[k].combinations, ref[k].total) << c.wheel << " class " << k;
      EXPECT_EQ(r[k].exact, ref[k].exact);
      EXPECT_EQ(r[k].delay, ref[k].delay);
      EXPECT_EQ(r[k].frequency, ref[k].frequency);
      EXPECT_EQ(r[k].draws, ref[k].list);
    }
    // A nonzero ambo total keeps the comparison from passing on empty results.
    EXPECT_GT(r[0].combinations, 0);
  }
}

TEST_F(GroupScansOnRealArchive, ThreeBlocksOnAllWheels) {
  const auto got = qv::scanBlocks(*archive, qv::kFixedBlocks, qv::kAllWheels, {1, last});
  // The reference gets the three blocks 1..30, 31..60 and 61..90 and wheel 0, meaning all wheels.
  const auto ref = qvref::blocks(archive->draws, {{1, 30}, {31, 60}, {61, 90}}, 1, last, 0);
  for (int b = 0; b < 3; ++b) {
    EXPECT_EQ(got[b].outings, ref[b].counts) << b;
    EXPECT_EQ(got[b].delays, ref[b].delays) << b;
  }
  // Every drawn wheel-draw with five numbers spread over three blocks has a block with two of them.
  int drawn = 0;
  for (const auto& record : archive->draws)
    for (int w = 0; w < 10; ++w) drawn += record[5 * w] != 0;
  // Five numbers in three blocks put at least two in one block, so the ambo outings of the three
  // blocks add up to at least the number of drawn wheel-draws (first number nonzero).
  EXPECT_GE(got[0].outings[0] + got[1].outings[0] + got[2].outings[0], drawn);
}

TEST_F(GroupScansOnRealArchive, EvenAndOddOnAllWheels) {
  int drawn = 0;
  for (const auto& record : archive->draws)
    for (int w = 0; w < 10; ++w) drawn += record[5 * w] != 0;
  int total = 0;
  for (int evens = 0; evens <= 5; ++evens) {
    const auto got = qv::scanEvenOdd(*archive, evens, qv::kAllWheels, {1, last});
    const auto ref = qvref::evenOdd(archive->draws, evens, 1, last, 0);
    EXPECT_EQ(got.draws, ref.list) << evens;
    EXPECT_EQ(got.delay, ref.delay) << evens;
    EXPECT_EQ(got.frequency, ref.frequency) << evens;
    EXPECT_EQ(got.next, ref.next) << evens;
    total += got.count;
  }
  // Each drawn wheel-draw has exactly one count of evens from 0 to 5, so the six counts must add
  // up to the drawn wheel-draws.
  EXPECT_EQ(total, drawn) << "every drawn wheel-draw shows exactly one mix";
}
