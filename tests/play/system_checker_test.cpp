/*
 * Tests the system checker: how a line becomes six boxes and is read back, the win counts and
 * colour marks of one slip on one draw, and every slip of a large random system on real draws.
 * Each result is compared with the number of ways to choose 2 to 5 hits out of the k numbers a
 * slip shares with a wheel. The last test checks the winnings of lines of two different lengths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "play/real_archive.h"
#include "play/system_checker.h"

namespace {

using qv::Mark;

qv::DrawCells panel(const std::vector<std::pair<int, std::array<int, 5>>>& wheels) {
  qv::DrawCells cells{};
  // Every cell is first filled with 81 to 85, which the slips here avoid; only the listed wheels
  // get real numbers.
  for (int i = 0; i < 50; ++i) cells[i] = 81 + i % 5;
  for (const auto& [w, numbers] : wheels)
    for (int p = 0; p < 5; ++p) cells[5 * (w - 1) + p] = numbers[p];
  return cells;
}

qv::SystemSlip slipOf(const qv::SystemSlipTexts& boxes) { return std::get<qv::SystemSlip>(qv::readSystemSlip(boxes)); }

}  // namespace

TEST(SystemChecker, BoxesOfALine) {
  // The boxes are two digits wide, and unused ones read "0"; on reading back, an empty box counts
  // as 0.
  EXPECT_EQ(qv::lineBoxes({5, 17, 44}), (qv::SystemSlipTexts{"05", "17", "44", "0", "0", "0"}));
  EXPECT_EQ(qv::lineBoxes({1, 2, 3, 4, 5, 90}), (qv::SystemSlipTexts{"01", "02", "03", "04", "05", "90"}));
  EXPECT_EQ(slipOf({"05", "17", "44", "0", "", "0"}), (qv::SystemSlip{5, 17, 44, 0, 0, 0}));
  // An unreadable box gives its index, here 2, instead of a slip.
  EXPECT_EQ(std::get<int>(qv::readSystemSlip({"05", "17", "4x", "0", "0", "0"})), 2);
}

TEST(SystemChecker, OneSlip) {
  const qv::DrawCells draw = panel({{6, {3, 8, 20, 33, 90}}, {1, {7, 12, 30, 44, 61}}, {10, {0, 0, 0, 0, 0}}});
  struct Case { qv::SystemSlipTexts boxes; int scope; qv::ClassCounts counts; };
  const Case cases[] = {
      {{"03", "08", "20", "50", "51", "52"}, 0, {3, 1, 0, 0}},  // three on Napoli
      {{"07", "12", "30", "44", "61", "52"}, 0, {10, 10, 5, 1}},
      {{"07", "12", "30", "44", "61", "52"}, 8, {0, 0, 0, 0}},  // "Su Roma"
      {{"07", "7", "50", "0", "0", "0"}, 0, {0, 0, 0, 0}},       // 07 and 7 are one number: no ambo
      {{"00", "0", "0", "0", "0", "0"}, 10, {0, 0, 0, 0}},       // Venezia not drawn: its zeros match nothing
      {{"05", "17", "44", "0", "0", "0"}, 1, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(qv::checkSystemSlip(slipOf(c.boxes), draw, c.scope), c.counts) << c.boxes[0];
}

TEST(SystemChecker, MarksOfTheShownSlip) {
  const qv::DrawCells draw = panel({{8, {40, 5, 71, 72, 73}}, {1, {40, 2, 3, 4, 6}}});
  // Scope 8 marks only Roma's cells, and the boxes that found a number turn yellow.
  auto marks = qv::systemSlipMarks(slipOf({"40", "05", "0", "0", "0", "0"}), draw, 8);
  EXPECT_EQ(marks.draw[35], Mark::Red);  // Roma 40
  EXPECT_EQ(marks.draw[36], Mark::Red);  // Roma 5, marked by the box "05"
  EXPECT_EQ(marks.draw[0], Mark::None);  // Bari is out of scope
  EXPECT_EQ(marks.boxes, (std::array<Mark, 6>{Mark::Yellow, Mark::Yellow, Mark::None, Mark::None, Mark::None, Mark::None}));
  marks = qv::systemSlipMarks(slipOf({"40", "05", "0", "0", "0", "0"}), draw, 0);
  EXPECT_EQ(marks.draw[0], Mark::Red);
  marks = qv::systemSlipMarks(slipOf({"00", "0", "0", "0", "0", "0"}), panel({{10, {0, 0, 0, 0, 0}}}), 0);
  EXPECT_EQ(marks.draw, (std::array<Mark, 50>{}));
}

TEST(SystemChecker, AllSlipsOnRealDraws) {
  const qv::Archive& archive = qvtest::realArchive();
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> size(3, 6), number(1, 90);
  for (const int d : {1, 3893, 7000, archive.count()}) {
    const qv::DrawCells draw = qv::drawCellsOf(archive, d);
    qv::SystemLines lines;
    for (int s = 0; s < 245; ++s) {
      std::set<int> picked;
      const int n = size(rng);
      while (static_cast<int>(picked.size()) < n) picked.insert(s % 3 == 0 ? draw[number(rng) % 50] : number(rng));
      picked.erase(0);
      lines.emplace_back(picked.begin(), picked.end());
    }
    for (const int scope : {0, 4}) {
      const qv::SystemCheck check = qv::checkSystem(lines, draw, scope);
      ASSERT_EQ(check.perSlip.size(), lines.size());
      qv::ClassCounts totals{};
      std::array<std::vector<int>, 4> lists;
      for (size_t s = 0; s < lines.size(); ++s) {
        qv::ClassCounts counts{};
        for (int w = 1; w <= 10; ++w) {
          if (scope != 0 && scope != w) continue;
          long long k = 0;
          for (int p = 1; p <= 5; ++p)
            k += std::count(lines[s].begin(), lines[s].end(), archive.number(d, w, p)) > 0;
          counts[0] += k * (k - 1) / 2;
          counts[1] += k * (k - 1) * (k - 2) / 6;
          counts[2] += k * (k - 1) * (k - 2) * (k - 3) / 24;
          counts[3] += k * (k - 1) * (k - 2) * (k - 3) * (k - 4) / 120;
        }
        EXPECT_EQ(check.perSlip[s], counts);
        for (int c = 0; c < 4; ++c)
          if (counts[c] != 0) lists[c].push_back(static_cast<int>(s) + 1), totals[c] += counts[c];
      }
      EXPECT_EQ(check.totals, totals) << "draw " << d;
      EXPECT_EQ(check.slipsWith, lists) << "draw " << d;
    }
  }
}

TEST(SystemChecker, WinningsOfLinesOfTwoLengths) {
  // A crossword of 5-number rows and 4-number columns, each line with one ambo on all wheels,
  // stakes 1 on the ambo: 250 / C(5,2) / 10 = 2 euro and 250 / C(4,2) / 10 = 4 euro.
  const auto won = qv::slipWinnings({{1, 0, 0, 0}, {1, 0, 0, 0}}, {5, 4}, {"1", "0", "0", "0"}, true);
  // 600 is the 2 + 4 euro of the two lines, counted in hundredths.
  EXPECT_EQ(won.wins[0], 600);
  EXPECT_EQ(won.total, 600);
}
