#include <gtest/gtest.h>

#include "shared/money.h"

TEST(Money, AmountsTypedWithTheDecimalComma) {
  struct Case { const char* text; std::optional<qv::Cents> cents; };
  const Case cases[] = {{"1", 100},       {"0,8", 80},      {"0,05", 5},     {",5", 50},       {"3,", 300},
                        {" 2,5 ", 250},   {"1,500", 150},   {"-1", -100},    {"+0,2", 20},     {"100000", 10000000},
                        {"1,505", {}},    {"0.5", {}},      {"", {}},        {",", {}},        {"-", {}},
                        {"1x", {}},       {"1e2", {}},      {"1,2,3", {}},   {"1 000", {}},    {"abc", {}},
                        {"999999999,99", 99999999999},      {"1000000000", {}}};
  for (const auto& c : cases) EXPECT_EQ(qv::parseAmount(c.text), c.cents) << c.text;
}

TEST(Money, ShownWithTwoDecimalsOrInTheShortestForm) {
  struct Case { qv::Cents cents; const char* fixed; const char* general; };
  const Case cases[] = {{0, "0,00", "0"},           {100, "1,00", "1"},       {80, "0,80", "0,8"},
                        {5, "0,05", "0,05"},        {249900, "2499,00", "2499"}, {2450, "24,50", "24,5"},
                        {-105, "-1,05", "-1,05"},   {-50, "-0,50", "-0,5"},   {1225, "12,25", "12,25"}};
  for (const auto& c : cases) {
    EXPECT_EQ(qv::formatTwoDecimals(c.cents), c.fixed);
    EXPECT_EQ(qv::formatGeneral(c.cents), c.general);
  }
}

TEST(Money, RoundedDivisions) {
  struct Case { std::int64_t n, d, even, away; };
  const Case cases[] = {{25, 2, 12, 13},  {27, 2, 14, 14}, {-25, 2, -12, -13}, {7, 3, 2, 2},  {8, 3, 3, 3},
                        {45, 10, 4, 5},   {55, 10, 6, 6},  {52, 10, 5, 5},     {0, 7, 0, 0},  {-8, 3, -3, -3}};
  for (const auto& c : cases) {
    EXPECT_EQ(qv::divideHalfEven(c.n, c.d), c.even) << c.n << "/" << c.d;
    EXPECT_EQ(qv::divideHalfAwayFromZero(c.n, c.d), c.away) << c.n << "/" << c.d;
  }
}
