#include <gtest/gtest.h>

#include <random>
#include <set>

#include "play/real_archive.h"
#include "play/slip_checker.h"

namespace {

using qv::Mark;

qv::GridTexts gridOf(const std::vector<std::vector<std::string>>& slips) {
  qv::GridTexts grid;
  for (size_t s = 0; s < slips.size(); ++s)
    for (size_t c = 0; c < slips[s].size(); ++c) grid[s][c] = slips[s][c];
  return grid;
}

qv::SlipGrid read(const qv::GridTexts& texts) { return std::get<qv::SlipGrid>(qv::readSlipGrid(texts)); }

// A draw panel: the ten wheels' numbers, 0 for a wheel not drawn.
qv::DrawCells panel(const std::vector<std::array<int, 5>>& wheels) {
  qv::DrawCells cells{};
  for (size_t w = 0; w < wheels.size(); ++w)
    for (int p = 0; p < 5; ++p) cells[5 * w + p] = wheels[w][p];
  return cells;
}

long long choose(long long k, int r) {
  long long v = 1;
  for (int i = 0; i < r; ++i) v = v * (k - i) / (i + 1);
  return k < r ? 0 : v;
}

bool wheelInScope(int w, int scope) { return scope == 0 || scope == w + 1; }

// The check and the marks computed apart: sets of numbers, the rules of the marks
// taken one by one.
struct Reference {
  std::array<qv::ClassCounts, qv::kSlips> perSlip{};
  qv::ClassCounts totals{};
  std::array<Mark, 50> draw{};
  std::array<std::array<Mark, 6>, qv::kSlips> slips{};
};
Reference reference(const qv::GridTexts& texts, const qv::DrawCells& draw, int scope) {
  Reference ref;
  std::vector<std::set<int>> played(qv::kSlips);
  std::set<int> all;
  for (int s = 0; s < qv::kSlips; ++s)
    for (const auto& t : texts[s])
      if (!t.empty() && std::stoi(t) >= 1) played[s].insert(std::stoi(t)), all.insert(std::stoi(t));
  std::set<int> red;
  for (int i = 0; i < 50; ++i)
    if (wheelInScope(i / 5, scope) && draw[i] != 0 && all.count(draw[i])) ref.draw[i] = Mark::Red, red.insert(draw[i]);
  for (int s = 0; s < qv::kSlips; ++s)
    for (int c = 0; c < 6; ++c)
      for (int v : red)
        if (texts[s][c] == std::to_string(v)) ref.slips[s][c] = Mark::Yellow;
  for (int s = 0; s < qv::kSlips; ++s)
    for (int w = 0; w < 10; ++w) {
      if (!wheelInScope(w, scope)) continue;
      std::set<int> hit;
      for (int p = 0; p < 5; ++p)
        if (draw[5 * w + p] != 0 && played[s].count(draw[5 * w + p])) hit.insert(draw[5 * w + p]);
      const long long k = static_cast<long long>(hit.size());
      for (int c = 0; c < 4; ++c) ref.perSlip[s][c] += choose(k, c + 2);
      if (k < 2) continue;
      for (int p = 0; p < 5; ++p)
        if (hit.count(draw[5 * w + p])) ref.draw[5 * w + p] = Mark::Lime;
      for (int c = 0; c < 6; ++c)
        if (!texts[s][c].empty() && hit.count(std::stoi(texts[s][c]))) ref.slips[s][c] = Mark::Lime;
    }
  for (const auto& counts : ref.perSlip)
    for (int c = 0; c < 4; ++c) ref.totals[c] += counts[c];
  return ref;
}

// Twenty slips of one to six numbers, about half of them taken from the draw, some
// written with a leading zero, some cells left empty.
qv::GridTexts randomSlips(std::mt19937& rng, const qv::DrawCells& draw) {
  qv::GridTexts texts;
  std::uniform_int_distribution<int> size(1, 6), any(1, 90), cell(0, 49), coin(0, 9);
  for (auto& slip : texts)
    for (int c = 0, n = size(rng); c < n; ++c) {
      const int number = coin(rng) < 5 && draw[cell(rng)] != 0 ? draw[cell(rng)] : any(rng);
      const int pick = coin(rng);
      slip[c] = pick == 0 ? "" : (pick == 1 && number < 10 ? "0" + std::to_string(number) : std::to_string(number));
    }
  return texts;
}

}  // namespace

TEST(SlipChecker, RealDrawsGiveTheCountsAndMarksComputedFromTheDraw) {
  const qv::Archive& archive = qvtest::realArchive();
  std::mt19937 rng(12);
  std::uniform_int_distribution<int> scopes(0, 10);
  for (int d = archive.count(); d >= 1; d -= (d > archive.count() - 60 ? 1 : 97)) {
    const qv::DrawCells draw = qv::drawCellsOf(archive, d);
    const qv::GridTexts texts = randomSlips(rng, draw);
    const int scope = scopes(rng);
    const qv::SlipGrid grid = read(texts);
    const qv::SlipCheck check = qv::checkSlips(grid, draw, scope);
    const Reference ref = reference(texts, draw, scope);
    EXPECT_EQ(check.totals, ref.totals) << "draw " << d;
    EXPECT_EQ(check.perSlip, ref.perSlip) << "draw " << d;
    const qv::SlipMarks marks = qv::slipMarks(grid, draw, scope, check);
    EXPECT_EQ(marks.draw, ref.draw) << "draw " << d;
    EXPECT_EQ(marks.slips, ref.slips) << "draw " << d;
  }
}

TEST(SlipChecker, HitsCountDifferentDrawnNumbers) {
  // Bari 7 12 30 44 61, Napoli 3 8 20 33 90, Roma 40 ..., Venezia not drawn.
  std::vector<std::array<int, 5>> wheels(10, {1, 2, 3, 4, 5});
  wheels[0] = {7, 12, 30, 44, 61};
  wheels[5] = {3, 8, 20, 33, 90};
  wheels[7] = {40, 41, 42, 43, 12};
  wheels[9] = {0, 0, 0, 0, 0};
  const qv::DrawCells draw = panel(wheels);
  struct Case { std::vector<std::string> slip; int scope; qv::ClassCounts counts; };
  const Case cases[] = {
      {{"7", "7", "12"}, 0, {1, 0, 0, 0}},                   // 7 twice is one number: an ambo, not a terno
      {{"8", "33"}, 0, {1, 0, 0, 0}},                        // both on Napoli
      {{"7", "12", "30", "44", "61"}, 1, {10, 10, 5, 1}},    // a cinquina on Bari
      {{"7", "50", "51", "52", "30", "61"}, 0, {3, 1, 0, 0}},  // first, fifth and sixth on one wheel
      {{"12", "40", "41"}, 0, {3, 1, 0, 0}},                 // Roma 40 41 12 (a terno), Bari 12 alone
      {{"12", "40", "41"}, 8, {3, 1, 0, 0}},                 // only Roma
      {{"12", "7"}, 8, {0, 0, 0, 0}},                        // Bari out of scope
      {{"0", "00", "-3"}, 10, {0, 0, 0, 0}},                 // no numbers; Venezia's zeros match nothing
      {{"95", "7", "12"}, 1, {1, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const auto check = qv::checkSlips(read(gridOf({c.slip})), draw, c.scope);
    EXPECT_EQ(check.perSlip[0], c.counts) << c.slip[0] << " scope " << c.scope;
    EXPECT_EQ(check.totals, c.counts);
  }
  // A panel cell a user changed: "05" is no 5, and a number shown twice on a wheel counts once.
  qv::DrawCellTexts texts;
  for (int i = 0; i < 50; ++i) texts[i] = std::to_string(draw[i]);
  texts[0] = "05";
  texts[1] = "30";
  const qv::DrawCells edited = qv::drawCellsFromTexts(texts);
  EXPECT_EQ(edited[0], 0);
  const auto check = qv::checkSlips(read(gridOf({{"5", "30", "88"}})), edited, 1);
  EXPECT_EQ(check.hits[0][0], 1);
  EXPECT_TRUE(check.flags[0][0][1] && check.flags[0][0][2]);
}

TEST(SlipChecker, MarksOfTheCells) {
  std::vector<std::array<int, 5>> wheels(10, {81, 82, 83, 84, 85});
  wheels[0] = {12, 30, 5, 66, 67};   // Bari
  wheels[7] = {40, 71, 72, 73, 74};  // Roma
  const qv::DrawCells draw = panel(wheels);
  const auto marksOf = [&](const qv::GridTexts& texts, int scope) {
    const qv::SlipGrid grid = read(texts);
    return qv::slipMarks(grid, draw, scope, qv::checkSlips(grid, draw, scope));
  };
  // 12 on Bari and 40 on Roma: red and yellow, nothing lime.
  auto marks = marksOf(gridOf({{"12", "40"}}), 0);
  EXPECT_EQ(marks.draw[0], Mark::Red);
  EXPECT_EQ(marks.draw[35], Mark::Red);
  EXPECT_EQ(marks.slips[0][0], Mark::Yellow);
  EXPECT_EQ(marks.slips[0][1], Mark::Yellow);
  // 12 and 30 on Bari make an ambo: lime; 40 stays red and yellow; slip 2 plays only 30.
  marks = marksOf(gridOf({{"12", "30", "40"}, {"30"}}), 0);
  EXPECT_EQ(marks.draw[0], Mark::Lime);
  EXPECT_EQ(marks.draw[1], Mark::Lime);
  EXPECT_EQ(marks.draw[35], Mark::Red);
  EXPECT_EQ(marks.slips[0], (std::array<Mark, 6>{Mark::Lime, Mark::Lime, Mark::Yellow, Mark::None, Mark::None, Mark::None}));
  EXPECT_EQ(marks.slips[1][0], Mark::Yellow);
  // "05" is read as 5: the draw cell turns red, the slip cell not yellow, but lime with an ambo.
  marks = marksOf(gridOf({{"05"}}), 0);
  EXPECT_EQ(marks.draw[2], Mark::Red);
  EXPECT_EQ(marks.slips[0][0], Mark::None);
  marks = marksOf(gridOf({{"05", "", "", "", "", "12"}}), 0);  // the sixth cell takes part too
  EXPECT_EQ(marks.slips[0][0], Mark::Lime);
  EXPECT_EQ(marks.slips[0][5], Mark::Lime);
  EXPECT_EQ(marks.draw[0], Mark::Lime);
  // On "Su Bari" a number drawn on Roma marks nothing.
  marks = marksOf(gridOf({{"40"}}), 1);
  EXPECT_EQ(marks.draw, (std::array<Mark, 50>{}));
  EXPECT_EQ(marks.slips[0][0], Mark::None);
}

TEST(SlipChecker, CellsAreEmptyOrWholeNumbers) {
  auto texts = gridOf({{"5", "7"}, {"12", "", "", "", "", "x"}, {"3", "4", "abc"}});
  const auto bad = qv::readSlipGrid(texts);
  ASSERT_TRUE(std::holds_alternative<qv::CellRef>(bad));
  // The first five cells of every slip come before the sixth cells.
  EXPECT_EQ(std::get<qv::CellRef>(bad).slip, 2);
  EXPECT_EQ(std::get<qv::CellRef>(bad).cell, 2);
  EXPECT_EQ(qv::invalidCellMessage("Sch. 3", "abc"),
            "Attenzione: nella Sch. 3 il valore \"abc\" non è un numero, correggi l'errore e riprova.");
  texts[2][2] = " 9";
  const auto sixth = qv::readSlipGrid(texts);
  ASSERT_TRUE(std::holds_alternative<qv::CellRef>(sixth));
  EXPECT_EQ(std::get<qv::CellRef>(sixth).slip, 1);
  EXPECT_EQ(std::get<qv::CellRef>(sixth).cell, 5);
  texts[1][5] = "6";
  const qv::SlipGrid grid = read(texts);
  EXPECT_EQ(grid[2][2].number, 9);
  EXPECT_FALSE(grid[2][2].plain);
  EXPECT_EQ(qv::slipSize(read(gridOf({{"7", "7", "12", "0", "", "90"}}))[0]), 3);
  EXPECT_TRUE(qv::slipFilled({"", "", "", "", "x", ""}));
  EXPECT_FALSE(qv::slipFilled({"", "", "", "", "", "6"}));
}

TEST(SlipChecker, WinningsPriceEachSlipAtItsOwnSize) {
  // One ambo on a slip of 3 numbers and one on a slip of 5, on all wheels with 0,8 on the ambo:
  // 250 x 0,8 = 200 / C(3,2) = 66 / 10 = 6 euro, and 200 / C(5,2) = 20 / 10 = 2 euro.
  const std::vector<qv::ClassCounts> counts = {{1, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}};
  const qv::SlipStakeTexts stakes = {"0,8", "0,2", "0", "0"};
  auto won = qv::slipWinnings(counts, {3, 5, 1}, stakes, true);
  EXPECT_EQ(won.counts, (qv::ClassCounts{2, 0, 0, 0}));
  EXPECT_EQ(won.wins[0], 800);
  EXPECT_EQ(won.total, 800);
  // A terno on 3 numbers on one wheel: 4500 x 0,2 = 900; its three ambi 200 / 3 = 66 each.
  won = qv::slipWinnings({{3, 1, 0, 0}}, {3}, stakes, false);
  EXPECT_EQ(won.wins[0], 19800);
  EXPECT_EQ(won.wins[1], 90000);
  EXPECT_EQ(won.total, 109800);
  // Nothing found: nothing won.
  won = qv::slipWinnings({{0, 0, 0, 0}}, {2}, stakes, true);
  EXPECT_EQ(won.total, 0);
}

TEST(SlipChecker, StakesOfOneSlip) {
  EXPECT_EQ(std::get<qv::Cents>(qv::slipStake({"0,8", "0,2", "0", "0"}, true)), 100);
  EXPECT_EQ(std::get<qv::Cents>(qv::slipStake({"0,5", "0,02", "0", "0"}, true)), 52);
  EXPECT_EQ(std::get<qv::Cents>(qv::slipStake({"0,5", "0,25", "0", "0"}, false)), 75);
  const auto rule = std::get<qv::StakeRefusal>(qv::slipStake({"0,5", "0,25", "0", "0"}, true));
  EXPECT_EQ(rule.message, qv::kCheckerStakeMessage);
  const auto empty = std::get<qv::StakeRefusal>(qv::slipStake({"1", "", "0", "0"}, true));
  EXPECT_EQ(empty.box, 1);
  EXPECT_EQ(empty.message, "Attenzione: la cifra per il Terno non è valida, correggi l'errore e riprova.");
  EXPECT_EQ(std::get<qv::StakeRefusal>(qv::slipStake({"1", "0", "-0,5", "0"}, false)).box, 2);
  EXPECT_EQ(qv::firstSlipStakeWithPoint({"1", "0", "0.5", "1.5"}), 2);
  EXPECT_EQ(qv::pointResetMessage(3),
            "Attenzione, non sono ammessi Punti, utilizzare la Virgola. Il campo con la spesa per la Cinquina è stato "
            "resettato.");
}
