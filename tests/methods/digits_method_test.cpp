// The digits method's core: the digit groups, the ambo in cifra of a wheel, the three
// numbers of a pair, the saved list and its gathering for the export.
#include "methods/digits_method.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

std::string digitsOf(int n) { return std::to_string(n); }

TEST(DigitGroups, EachGroupHoldsTheNumbersWritingItsDigitInTheMethodsOrder) {
  const qv::DigitGroups& g = qv::digitGroups();
  EXPECT_EQ(qv::digitGroupText(1), "1 11 21 31 41 51 61 71 81 10 12 13 14 15 16 17 18 19");
  EXPECT_EQ(qv::digitGroupText(8), "8 18 28 38 48 58 68 78 88 80 81 82 83 84 85 86 87 89");
  EXPECT_EQ(qv::digitGroupText(9), "9 19 29 39 49 59 69 79 89 90 1 2 3 4 5 6 7 8");
  // Membership: a number is in the group of every digit it is written with, and 1..8 also in 9's.
  std::map<int, int> rowsOf;
  for (int d = 1; d <= 9; ++d) {
    const auto& row = g[static_cast<size_t>(d - 1)];
    const std::set<int> members(row.begin(), row.end());
    EXPECT_EQ(members.size(), 18u) << d;
    for (int n = 0; n <= 90; ++n) {
      const bool writes = digitsOf(n).find(char('0' + d)) != std::string::npos && n != 0;
      EXPECT_EQ(members.count(n) == 1, writes || (d == 9 && n >= 1 && n <= 8)) << d << " " << n;
    }
    for (int n : row) ++rowsOf[n];
    // Entries 1 to 9 end in the digit, ascending.
    EXPECT_TRUE(std::is_sorted(row.begin(), row.begin() + 9)) << d;
    for (int k = 0; k < 9; ++k) EXPECT_EQ(row[static_cast<size_t>(k)] % 10, d % 10) << d;
  }
  EXPECT_EQ(rowsOf.size(), 90u);
  int once = 0;
  for (auto [n, rows] : rowsOf) once += rows == 1;
  EXPECT_EQ(once, 18);  // 9, 90, 10..80 and the doubles 11..88
  EXPECT_EQ(g[3][15], 47);
  EXPECT_EQ(g[6][4], 47);
}

TEST(AmboInCifra, TheLowestGroupHoldingExactlyTwoGivesThePairInGroupOrder) {
  const struct {
    std::array<int, 5> numbers;
    qv::AmboInCifra expected;
  } cases[] = {
      {{15, 31, 47, 58, 90}, {1, 31, 15}},  // groups 1 and 5 both hold two: the lower wins
      {{12, 21, 31, 44, 60}, {2, 12, 21}},  // three in group 1 give nothing
      {{10, 11, 12, 13, 14}, {}},           // five in group 1, no other group holds two
      {{3, 7, 25, 48, 61}, {9, 3, 7}},      // 1..8 count for 9 too
      {{63, 64, 11, 22, 90}, {6, 63, 64}},
      {{0, 0, 0, 0, 0}, {}},                // a wheel not drawn
      {{90, 9, 1, 45, 67}, {}},             // three in group 9, every other group at most one
      {{89, 8, 30, 40, 50}, {8, 8, 89}},    // group order, not drawn order: 8 is the group's first
  };
  for (const auto& c : cases) EXPECT_EQ(qv::findAmboInCifra(c.numbers), c.expected) << c.numbers[0];
}

TEST(AmboInCifra, TheSearchReadsEveryWheelOfTheDraw) {
  qv::Archive a;
  a.draws.resize(2);
  const std::array<std::array<int, 5>, 10> wheels = {{{15, 31, 47, 58, 90},
                                                      {12, 21, 31, 44, 60},
                                                      {10, 11, 12, 13, 14},
                                                      {3, 7, 25, 48, 61},
                                                      {63, 64, 11, 22, 90},
                                                      {0, 0, 0, 0, 0},
                                                      {1, 2, 3, 4, 5},
                                                      {20, 30, 40, 50, 60},
                                                      {33, 35, 70, 80, 90},
                                                      {88, 81, 18, 29, 39}}};
  for (size_t w = 0; w < 10; ++w)
    for (size_t e = 0; e < 5; ++e) a.draws[1][5 * w + e] = static_cast<std::uint8_t>(wheels[w][e]);
  const auto found = qv::searchAmbiInCifra(a, 2);
  for (size_t w = 0; w < 10; ++w) EXPECT_EQ(found[w], qv::findAmboInCifra(wheels[w])) << w;
  EXPECT_EQ(found[8], (qv::AmboInCifra{3, 33, 35}));
  EXPECT_EQ(found[9], (qv::AmboInCifra{1, 81, 18}));  // group 8 holds three
  EXPECT_EQ(qv::searchAmbiInCifra(a, 1), decltype(found){});
}

TEST(DigitsNumbers, EveryCaseOfThePairsFigures) {
  const struct {
    int first, second;
    qv::DigitsNumbers expected;
  } cases[] = {
      {31, 35, {"48", "84", "85"}},  // different figures
      {31, 13, {"44", "49", "50"}},  // equal figures: the second ends in 9
      {52, 25, {"77", "79", "80"}},
      {71, 17, {"88", "89", "90"}},
      {79, 89, {"78", "87", "88"}},  // figures summed twice: 16 and 17
      {35, 36, {"89", "8", "9"}},    // second figure 9: 98 comes round
      {9, 4, {"4", "40", "41"}},     // first figure 9: 94 comes round, one digit takes a 0
      {9, 90, {"9", "90", "1"}},     // 90 stays, 91 comes round
      {1, 10, {"11", "19", "20"}},
      {10, 18, {"19", "1", "2"}},
      {9, 1, {"1", "10", "11"}},
      {8, 89, {"88", "89", "90"}},
      {72, 27, {"9", "90", "1"}},
      {0, 0, {"00", "09", "10"}},  // a wheel without an ambo in cifra
  };
  for (const auto& c : cases) EXPECT_EQ(qv::digitsMethodNumbers(c.first, c.second), c.expected) << c.first << " " << c.second;
  // Every real pair gives three different numbers 1..90 without a leading zero.
  for (int a = 1; a <= 90; ++a)
    for (int b = 1; b <= 90; ++b) {
      const qv::DigitsNumbers r = qv::digitsMethodNumbers(a, b);
      std::set<int> values;
      for (const std::string& t : {r.p1, r.p2, r.p3}) {
        const int v = std::stoi(t);
        ASSERT_TRUE(v >= 1 && v <= 90 && std::to_string(v) == t) << a << " " << b << " " << t;
        values.insert(v);
      }
      ASSERT_EQ(values.size(), 3u) << a << " " << b;
    }
}

TEST(DigitsSavedList, FillsTheLowestFreeSlotAndGathersInSlotOrder) {
  qv::DigitsSavedList list;
  for (int k = 0; k < 14; ++k) EXPECT_TRUE(qv::saveDigitsNumber(list, std::to_string(k + 1)));
  list[2].clear();  // a freed slot in the middle is filled first
  EXPECT_TRUE(qv::saveDigitsNumber(list, "48"));
  EXPECT_EQ(list[2], "48");
  EXPECT_TRUE(qv::saveDigitsNumber(list, ""));  // an empty text takes no slot
  EXPECT_TRUE(list[14].empty());
  EXPECT_TRUE(qv::saveDigitsNumber(list, "84"));
  EXPECT_TRUE(qv::saveDigitsNumber(list, "84"));  // the same number twice
  EXPECT_FALSE(qv::saveDigitsNumber(list, "85"));  // full
  EXPECT_EQ(list[14], "84");
  EXPECT_EQ(list[15], "84");

  std::array<int, 16> all{1, 2, 48, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 84, 84};
  EXPECT_EQ(qv::gatherDigitsSaved(list), all);
  qv::DigitsSavedList some;
  some[1] = "48", some[4] = "84", some[8] = "85";
  EXPECT_EQ(qv::gatherDigitsSaved(some), (std::array<int, 16>{48, 84, 85}));
  EXPECT_EQ(qv::gatherDigitsSaved({}), (std::array<int, 16>{}));
  some[0] = "00";  // a zero leaves its entry to the next number
  EXPECT_EQ(qv::gatherDigitsSaved(some), (std::array<int, 16>{48, 84, 85}));
}

}  // namespace
