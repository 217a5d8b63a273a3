// Exact money: amounts read from their text into cents and written back in the
// general form; the stake rule of a slip.
#include <gtest/gtest.h>

#include "shared/money.h"

TEST(Money, AmountsAreReadExactlyFromTheirText) {
  struct Case { const char* text; std::optional<qv::Cents> cents; };
  const Case cases[] = {
      {"0,8", 80},   {"13", 1300},  {"19,5", 1950}, {"1,04", 104}, {"0,50", 50},  {"0,500", 50},
      {",5", 50},    {"5,", 500},   {" 2 ", 200},   {"-2", -200},  {"+1,5", 150}, {"0", 0},
      {"0,125", {}}, {"0.8", {}},   {"", {}},       {"-", {}},     {",", {}},     {"abc", {}},
      {"1,2,3", {}}, {"1 000", {}}, {"1e3", {}},    {"1234567890123", {}},
      // 0,1 + 0,2 is 0,3 exactly, as the stake rule needs it.
      {"0,1", 10},   {"0,2", 20},   {"0,3", 30}};
  // Accepted text uses a comma for decimals and may have a sign and surrounding spaces; trailing
  // zeros after two decimals are allowed ("0,500" is 50), but "0,125" is rejected rather than
  // rounded.
  for (const auto& c : cases) EXPECT_EQ(qv::parseAmount(c.text), c.cents) << c.text;
  // parseStake reads like parseAmount but refuses a negative amount.
  EXPECT_EQ(qv::parseStake("1,5"), 150);
  EXPECT_EQ(qv::parseStake("-1"), std::nullopt);
}

TEST(Money, AmountsAreWrittenInTheGeneralForm) {
  struct Case { qv::Cents cents; const char* text; };
  // The general form drops trailing decimal zeros and a bare comma: 1050 is "10,5" and 21000 is
  // "210".
  const Case cases[] = {{100, "1"},   {1050, "10,5"}, {104, "1,04"},  {0, "0"},        {5, "0,05"},
                        {1950, "19,5"}, {-320, "-3,2"}, {-5, "-0,05"}, {21000, "210"}, {4200, "42"}};
  for (const auto& c : cases) {
    EXPECT_EQ(qv::formatAmount(c.cents), c.text) << c.cents;
    // Each written form reads back to the same cents, so the two functions round-trip.
    EXPECT_EQ(qv::parseAmount(c.text), c.cents) << c.text;
  }
}

TEST(Money, StakeOfOneSlipFromOneToTwoHundredEuroInHalves) {
  using qv::SlipStake;
  struct Case { qv::Cents slip; SlipStake outcome; };
  // Accepted stakes run from 100 to 20000 cents in steps of 50; 99 is reported as out of range,
  // not as a broken half, so range wins where both fail.
  const Case cases[] = {{0, SlipStake::OutOfRange},        {50, SlipStake::OutOfRange},
                        {99, SlipStake::OutOfRange},       {100, SlipStake::Accepted},
                        {150, SlipStake::Accepted},        {200, SlipStake::Accepted},
                        {125, SlipStake::NotHalfMultiple}, {104, SlipStake::NotHalfMultiple},
                        {20000, SlipStake::Accepted},      {20050, SlipStake::OutOfRange}};
  for (const auto& c : cases) EXPECT_EQ(qv::checkSlipStake(c.slip), c.outcome) << c.slip;
}

TEST(Money, TwoDecimalsAndRoundedDivisions) {
  struct Shown { qv::Cents cents; const char* text; };
  // Unlike the general form, this always shows two decimals, with the sign before the units.
  const Shown shown[] = {{0, "0,00"}, {100, "1,00"}, {80, "0,80"}, {5, "0,05"}, {249900, "2499,00"}, {-105, "-1,05"}};
  for (const auto& c : shown) EXPECT_EQ(qv::formatTwoDecimals(c.cents), c.text);
  struct Case { std::int64_t n, d, even, away; };
  // Halves split the two rules: 25/2 is 12.5, giving 12 to the even neighbour and 13 away from
  // zero; 27/2 gives 14 both ways.
  const Case cases[] = {{25, 2, 12, 13},  {27, 2, 14, 14}, {-25, 2, -12, -13}, {7, 3, 2, 2},  {8, 3, 3, 3},
                        {45, 10, 4, 5},   {55, 10, 6, 6},  {52, 10, 5, 5},     {0, 7, 0, 0},  {-8, 3, -3, -3}};
  for (const auto& c : cases) {
    EXPECT_EQ(qv::divideHalfEven(c.n, c.d), c.even) << c.n << "/" << c.d;
    EXPECT_EQ(qv::divideHalfAwayFromZero(c.n, c.d), c.away) << c.n << "/" << c.d;
  }
}
