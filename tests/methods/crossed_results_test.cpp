// The crossed results: the crossing of the six lists of picks (cases, and a literal
// transcription of the pick-by-pick listing on tie-heavy picks), the marking of the
// crossed numbers on a wheel's five cells, and the printed report.
#include "methods/crossed_results.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

using qv::CrossedPicks;
using Texts = std::vector<std::string>;

// Picks "0" everywhere but at the given 1-based pick positions.
CrossedPicks picksWith(const std::map<int, std::string>& at) {
  CrossedPicks picks;
  picks.fill("0");
  for (const auto& [k, text] : at) picks[static_cast<std::size_t>(k - 1)] = text;
  return picks;
}

// The list (1..6) of pick k (1..30): 1-3, 4-6, 7-12, 13-18, 19-24, 25-30.
int listOf(int k) { return k <= 3 ? 1 : k <= 6 ? 2 : k <= 12 ? 3 : k <= 18 ? 4 : k <= 24 ? 5 : 6; }

// The listing as the window does it, pick by pick: pick k (1..24) is a candidate when a
// pick of a later list reads the same; it is listed unless one of the slots 1..k-1 holds
// it. Numbers that are no number (the "0" of a short week list) are left out afterwards.
Texts literalCrossing(const CrossedPicks& picks) {
  std::array<std::string, 25> slots{};
  Texts listed;
  for (int k = 1; k <= 24; ++k) {
    const std::string& caption = picks[k - 1];
    bool candidate = false;
    for (int j = 1; j <= 30; ++j)
      if (listOf(j) > listOf(k) && picks[j - 1] == caption) candidate = true;
    if (!candidate) continue;
    bool dropped = false;
    for (int s = 1; s < k; ++s)
      if (slots[s] == caption) dropped = true;
    if (dropped) continue;
    slots[k] = caption;
    listed.push_back(caption);
  }
  std::erase_if(listed, [](const std::string& t) { return t == "0" || t.empty(); });
  return listed;
}

TEST(CrossedResults, CrossingCases) {
  struct Case {
    const char* what;
    std::map<int, std::string> picks;
    Texts crossed;
  };
  const Case cases[] = {
      {"nothing repeats across lists", {{1, "5"}, {4, "6"}, {7, "7"}, {19, "8"}, {25, "9"}}, {}},
      {"distanze2 with rita3, genio1 with settimana9", {{2, "45"}, {21, "45"}, {4, "12"}, {9, "12"}}, {"45", "12"}},
      {"distanze1 with freque4", {{1, "33"}, {28, "33"}}, {"33"}},
      {"twice in one list only", {{7, "20"}, {8, "20"}, {19, "21"}, {20, "21"}}, {}},
      {"three lists, listed once at its first pick", {{5, "70"}, {14, "70"}, {30, "70"}, {2, "3"}, {25, "3"}},
       {"3", "70"}},
      {"listed at its first pick in pick order", {{9, "11"}, {12, "11"}, {4, "11"}, {20, "40"}, {29, "40"}},
       {"11", "40"}},
      {"the week's 0s and empty picks cross nothing", {{12, ""}, {18, ""}, {24, "90"}, {30, "90"}}, {"90"}},
      {"the exact text is compared", {{1, "7"}, {4, "07"}, {7, "7 "}}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::crossPicks(picksWith(c.picks)), c.crossed) << c.what;
}

TEST(CrossedResults, AllCrossedNumbersAreKeptPastTheSixth) {
  // Fifteen numbers, each in two lists: lists 3 and 4 hold the same six, lists 5 and 6
  // the same six, lists 1 and 2 the same three.
  CrossedPicks picks;
  for (int k = 0; k < 30; ++k) {
    const int list = listOf(k + 1);
    const int index = k - (list == 1 ? 0 : list == 2 ? 3 : list == 3 ? 6 : list == 4 ? 12 : list == 5 ? 18 : 24);
    const int base = list <= 2 ? 10 : list <= 4 ? 20 : 30;
    picks[static_cast<std::size_t>(k)] = std::to_string(base + index);
  }
  EXPECT_EQ(qv::crossPicks(picks), (Texts{"10", "11", "12", "20", "21", "22", "23", "24", "25", "30", "31", "32", "33",
                                          "34", "35"}));
}

TEST(CrossedResults, CrossingFollowsThePickByPickListingOnTieHeavyPicks) {
  std::mt19937 random(11);
  for (int round = 0; round < 400; ++round) {
    CrossedPicks picks;
    for (std::string& pick : picks) {
      const int n = static_cast<int>(random() % 10);  // 0 now and then, nine numbers otherwise
      pick = std::to_string(n);
    }
    EXPECT_EQ(qv::crossPicks(picks), literalCrossing(picks)) << round;
  }
}

TEST(CrossedResults, HitsOnTheWheelsCells) {
  // Roma 45 3 12 80 7 with 12 and 45 crossed: first and third cells, both numbers.
  const qv::CrossedHits roma = qv::crossedHits({"12", "45"}, {"45", "3", "12", "80", "7"});
  EXPECT_EQ(roma.numbers, (std::vector<bool>{true, true}));
  EXPECT_EQ(roma.cells, (std::array<bool, 5>{true, false, true, false, false}));
  // A wheel not drawn matches nothing; nor does a number past the sixth that is absent.
  const qv::CrossedHits undrawn = qv::crossedHits({"1", "2", "3", "4", "5", "6", "7"}, {"0", "0", "0", "0", "0"});
  EXPECT_EQ(undrawn.numbers, std::vector<bool>(7, false));
  EXPECT_EQ(undrawn.cells, (std::array<bool, 5>{}));
  // The seventh crossed number marks its cell too.
  const qv::CrossedHits seventh = qv::crossedHits({"1", "2", "3", "4", "5", "6", "88"}, {"9", "88", "10", "11", "12"});
  EXPECT_EQ(seventh.numbers, (std::vector<bool>{false, false, false, false, false, false, true}));
  EXPECT_EQ(seventh.cells, (std::array<bool, 5>{false, true, false, false, false}));
}

TEST(CrossedResults, ReportLines) {
  qv::CrossedReport report;
  report.wheel = "Su Napoli";
  report.targetDraw = 501;
  for (int k = 0; k < 30; ++k) report.picks[static_cast<std::size_t>(k)] = std::to_string(k + 1);
  report.crossed = {"12", "45"};
  const Texts lines = qv::crossedReportLines(report, "www.example.it");
  ASSERT_EQ(lines.size(), 25u);
  const std::string rule(133, '-');
  const std::string indent(34, ' ');
  EXPECT_EQ(lines[0], rule);
  EXPECT_EQ(lines[1], indent + "Risultati Incrociati Su Napoli");
  EXPECT_EQ(lines[2], indent + "Validi per l' Estrazione Numero 501");
  EXPECT_EQ(lines[3], rule);
  EXPECT_EQ(lines[6], "Metodo delle Distanze: 1 2 3");
  EXPECT_EQ(lines[8], "Metodo del Genio: 4 5 6");
  EXPECT_EQ(lines[10], "Migliori della Settimana: ");
  EXPECT_EQ(lines[11], "Tra le Decine: 7 8 9 10 11 12");
  EXPECT_EQ(lines[12], "Tra Tutti i Numeri: 13 14 15 16 17 18");
  EXPECT_EQ(lines[14], "Ritardatari e Frequenti: ");
  EXPECT_EQ(lines[15], "I 3 Maggiori Ritardatari: 19 20 21");
  EXPECT_EQ(lines[16], "I 3 Maggiori Frequenti: 25 26 27");
  EXPECT_EQ(lines[19], "I Risultati Incrociati:");
  EXPECT_EQ(lines[20], "12 45    ");  // the four empty fields keep their blanks
  EXPECT_EQ(lines[24], "Risultati Incrociati by www.example.it");
  for (int empty : {4, 5, 7, 9, 13, 17, 18, 21, 22, 23}) EXPECT_EQ(lines[static_cast<std::size_t>(empty)], "") << empty;

  report.crossed = {"1", "2", "3", "4", "5", "6", "7", "8"};
  EXPECT_EQ(qv::crossedReportLines(report, "h")[20], "1 2 3 4 5 6 7 8");
}

}  // namespace
