/*
 * Tests the cyclometry core. cycloFigure takes the last pair of a wheel's numbers exactly 30
 * apart, in position order, and adds a third number. cycloNumbers derives from that figure two
 * ambate, four ambi and six export numbers. cycloFigureOf reads one wheel of one draw. cycloHits
 * lights the eight ambo labels that a wheel holds.
 */
#include "methods/cyclometry.h"

#include <gtest/gtest.h>

namespace {

struct FigureCase {
  const char* what;
  std::array<int, 5> wheel;
  qv::CycloFigure figure;
  qv::CycloNumbers numbers;  // empty when no figure
};

TEST(Cyclometry, FigureAndDerivedNumbers) {
  // In the first case, the pairs (20,50) and (50,80) both pass, and (50,80) comes later. Its third
  // number is (80+29)%90+1 = 20. Ambata 1 is (50+80)/2 = 65, and ambata 2 is its diametral, 20.
  const FigureCase cases[] = {
      {"the last passing pair wins; 60 apart is no pair",
       {20, 50, 80, 7, 33},
       {50, 80, 20},
       {65, 20, {{{65, 50}, {65, 80}, {20, 5}, {20, 35}}}, {65, 20, 50, 80, 5, 35}}},
      {"20 and 80 alone", {20, 1, 80, 2, 3}, {}, {}},
      {"pair at positions 2 and 4",
       {1, 10, 2, 40, 3},
       {10, 40, 70},
       {25, 70, {{{25, 10}, {25, 40}, {70, 55}, {70, 85}}}, {25, 70, 10, 40, 55, 85}}},
      {"larger number first",
       {40, 1, 2, 3, 10},
       {40, 10, 70},
       {25, 70, {{{25, 40}, {25, 10}, {70, 85}, {70, 55}}}, {25, 70, 40, 10, 85, 55}}},
      {"two separate pairs: the later one",
       {5, 35, 12, 42, 1},
       {12, 42, 72},
       {27, 72, {{{27, 12}, {27, 42}, {72, 57}, {72, 87}}}, {27, 72, 12, 42, 57, 87}}},
      {"third number 90", {60, 30, 1, 2, 3}, {60, 30, 90},
       {45, 90, {{{45, 60}, {45, 30}, {90, 15}, {90, 75}}}, {45, 90, 60, 30, 15, 75}}},
      {"third number turns past 90", {61, 31, 2, 3, 4}, {61, 31, 1},
       {46, 1, {{{46, 61}, {46, 31}, {1, 16}, {1, 76}}}, {46, 1, 61, 31, 16, 76}}},
      {"diametrals of 45 and 15",
       {45, 15, 1, 2, 3},
       {45, 15, 75},
       {30, 75, {{{30, 45}, {30, 15}, {75, 90}, {75, 60}}}, {30, 75, 45, 15, 90, 60}}},
      {"a wheel not drawn", {0, 0, 0, 0, 0}, {}, {}},
  };
  for (const FigureCase& c : cases) {
    const qv::CycloFigure figure = qv::cycloFigure(c.wheel);
    EXPECT_EQ(figure, c.figure) << c.what;
    // A figure counts as found exactly when its first number is nonzero.
    EXPECT_EQ(figure.found(), c.figure.first != 0) << c.what;
    EXPECT_EQ(qv::cycloNumbers(figure), c.numbers) << c.what;
  }
}

TEST(Cyclometry, CircleArithmetic) {
  EXPECT_EQ(qv::cycloDiametral(45), 90);
  // Diametrals add 45 on the circle: (46+44)%90+1 = 1.
  EXPECT_EQ(qv::cycloDiametral(46), 1);
  EXPECT_EQ(qv::cycloDiametral(90), 45);
  EXPECT_EQ(qv::cycloThird(50, 80), 20);
  // (31+29)%90+1 = 61.
  EXPECT_EQ(qv::cycloThird(1, 31), 61);
}

TEST(Cyclometry, FigureOfAWheelReadsThatWheel) {
  qv::Archive archive;
  archive.draws.resize(3);
  const std::array<std::uint8_t, 5> roma = {7, 40, 9, 70, 11};  // 40 and 70
  // Offset 35 is the eighth wheel. Row 1 is draw 2, so the third number is (70+29)%90+1 = 10.
  std::copy(roma.begin(), roma.end(), archive.draws[1].begin() + 35);
  archive.draws[1][0] = 1, archive.draws[1][1] = 31;  // a pair on Bari does not count for Roma
  EXPECT_EQ(qv::cycloFigureOf(archive, 2, 8), (qv::CycloFigure{40, 70, 10}));
  EXPECT_EQ(qv::cycloFigureOf(archive, 2, 1), (qv::CycloFigure{1, 31, 61}));
  // Draw 3 holds only zeros, so it has no pair.
  EXPECT_FALSE(qv::cycloFigureOf(archive, 3, 8).found());
}

TEST(Cyclometry, HitsOfThePairLabels) {
  const qv::CycloNumbers numbers = qv::cycloNumbers({20, 50, 80});  // ambi 35-20, 35-50, 80-65, 80-5
  using Hits = std::array<bool, 8>;
  // The ambo labels are 35 20 35 50 80 65 80 5. Each label is lit by its own number, so 80 lights
  // labels 4 and 6, and 5 lights label 7.
  EXPECT_EQ(qv::cycloHits(numbers, {80, 5, 1, 2, 3}), (Hits{false, false, false, false, true, false, true, true}));
  EXPECT_EQ(qv::cycloHits(numbers, {35, 9, 1, 2, 3}), (Hits{true, false, true, false, false, false, false, false}));
  EXPECT_EQ(qv::cycloHits(numbers, {0, 0, 0, 0, 0}), Hits{});
  EXPECT_EQ(qv::cycloHits({}, {0, 0, 0, 0, 0}), Hits{});  // no figure: its "0"s match no undrawn wheel
}

}  // namespace
