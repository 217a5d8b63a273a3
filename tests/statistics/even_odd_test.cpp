// The even and odd scan and the test of a wheel's mix.
#include "statistics/even_odd.h"

#include <gtest/gtest.h>

#include "statistics/group_reference.h"

namespace {

using qvref::archiveOf;
using qvref::drawOf;

// Builds an expected result in the field order draws, delay, count, frequency, next, so each row
// of the case table below reads as one call.
qv::EvenOddResult result(std::vector<int> draws, int delay, int count, int frequency, int next) {
  return {std::move(draws), delay, count, frequency, next};
}

}  // namespace

TEST(EvenOdd, MixItemsAndTheTestOfAWheel) {
  // Every item text must give back its own number of evens; the lowercase "solo pari" and the
  // empty text give nullopt, so only an exact item is read.
  for (const auto& [text, evens] : qv::kMixItems) EXPECT_EQ(qv::evensOfMix(text), evens);
  EXPECT_EQ(qv::evensOfMix("solo pari"), std::nullopt);
  EXPECT_EQ(qv::evensOfMix(""), std::nullopt);

  EXPECT_TRUE(qv::showsMix({2, 4, 6, 8, 10}, 5));
  // A wheel whose first number is 0 counts as not drawn, so five zeros never show a mix, not even
  // the mix of zero evens.
  EXPECT_FALSE(qv::showsMix({0, 0, 0, 0, 0}, 5)) << "a wheel not drawn: five 0s are not five even numbers";
  EXPECT_FALSE(qv::showsMix({0, 0, 0, 0, 0}, 0));
  EXPECT_TRUE(qv::showsMix({1, 3, 5, 7, 9}, 0));
  // Of 11, 22, 33, 44 and 55 only 22 and 44 are even, so this wheel shows two evens and not three.
  EXPECT_TRUE(qv::showsMix({11, 22, 33, 44, 55}, 2));
  EXPECT_FALSE(qv::showsMix({11, 22, 33, 44, 55}, 3));
}

TEST(EvenOdd, DelayCountFrequencyAndNextOuting) {
  // Bari: "2 Pari - 3 Dispari" in draws 2 and 5; Roma too in draw 5; Bari not drawn in draw 3.
  const auto a = archiveOf({
      drawOf({{1, {1, 3, 5, 7, 9}}, {8, {2, 4, 6, 8, 10}}}),
      drawOf({{1, {1, 3, 5, 2, 4}}, {8, {2, 4, 6, 8, 10}}}),
      drawOf({{8, {1, 3, 5, 7, 9}}}),
      drawOf({}),
      drawOf({{1, {11, 13, 15, 12, 14}}, {8, {1, 2, 3, 4, 5}}}),
      drawOf({{1, {1, 3, 5, 7, 9}}, {8, {1, 3, 5, 7, 9}}}),
  });
  struct Case {
    int evens, wheel;
    qv::Span span;
    qv::EvenOddResult expected;
  };
  // Traced for the first row: on Bari, draw 2 {1,3,5,2,4} and draw 5 {11,13,15,12,14} hold two
  // evens, and draw 3 (Bari zero) and draw 4 (empty) are not drawn. That gives the list {2,5},
  // count 2, and delay 1 for draw 6. The frequency is the span's end over the count, 6/2 = 3, and
  // next is 3 - 1 = 2. With span {2,6} the length 5 would give 1, but the end 6 still gives 6/3 =
  // 2. In the last row draws 7..9 lie past the archive: each adds to the delay (3) and none is a
  // hit, and 9/3 = 3 leaves next 0.
  const Case cases[] = {
      {2, 1, {1, 6}, result({2, 5}, 1, 2, 3, 2)},
      {2, qv::kAllWheels, {1, 6}, result({2, 5, 5}, 1, 3, 2, 1)},  // one draw, two wheels
      {2, qv::kAllWheels, {2, 6}, result({2, 5, 5}, 1, 3, 2, 1)},  // the frequency divides the end
      {0, 1, {1, 6}, result({1, 6}, 0, 2, 3, 3)},
      {0, 8, {1, 6}, result({3, 6}, 0, 2, 3, 3)},
      {5, 1, {1, 6}, result({}, 6, 0, 0, -6)},                     // no outing: every draw of the span
      {5, 8, {1, 6}, result({1, 2}, 4, 2, 3, -1)},
      {2, 1, {5, 5}, result({5}, 0, 1, 5, 5)},                      // one draw
      {2, 1, {4, 4}, result({}, 1, 0, 0, -1)},                      // one draw, nothing drawn
      {2, 1, {6, 5}, result({}, 0, 0, 0, 0)},                       // empty span
      {0, qv::kAllWheels, {3, 9}, result({3, 6, 6}, 3, 3, 3, 0)},   // past the last draw: counted, never drawn
  };
  // The streamed values name the failing case: mix, wheel and span.
  for (const Case& c : cases)
    EXPECT_EQ(qv::scanEvenOdd(a, c.evens, c.wheel, c.span), c.expected)
        << c.evens << " " << c.wheel << " " << c.span.first << ".." << c.span.last;
}

// Checks the engine against the reference loop of qvref::evenOdd over seeded archives whose wheels
// draw from the pool 1..11, so several wheels often hit in one draw.
TEST(EvenOdd, MatchesTheLiteralAlgorithmOnTieHeavyArchives) {
  for (const unsigned seed : {7u, 8u}) {
    const auto a = archiveOf(qvref::tieHeavyDraws(160, 11, seed));
    // Wheel 0 means all wheels to the reference, and the same value goes to the engine. Wheels
    // 1..10 are the single wheels.
    for (int evens = 0; evens <= 5; ++evens)
      for (int wheel = 0; wheel <= 10; ++wheel)
        for (const qv::Span span : {qv::Span{1, 160}, qv::Span{40, 41}, qv::Span{99, 99}, qv::Span{12, 11}, qv::Span{150, 170}}) {
          const auto ref = qvref::evenOdd(a.draws, evens, span.first, span.last, wheel);
          // ASSERT stops at the first mismatch, so one fault does not flood the output over every
          // later combination.
          ASSERT_EQ(qv::scanEvenOdd(a, evens, wheel, span), result(ref.list, ref.delay, ref.count, ref.frequency, ref.next))
              << seed << " " << evens << " " << wheel << " " << span.first << ".." << span.last;
        }
  }
}
