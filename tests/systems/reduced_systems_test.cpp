// "Sistemi Ridotti": the systems and their buttons, the slots, the development and
// its lines, the intake from other windows, costs, the values handed to the prize
// calculator and the win checkers, and the print.
#include "systems/reduced_systems.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Fills the slots from the front in the order given; the rest keep the value a default
// ReducedSlotTexts holds.
qv::ReducedSlotTexts slots(std::initializer_list<const char*> texts) {
  qv::ReducedSlotTexts s;
  size_t i = 0;
  for (const char* t : texts) s[i++] = t;
  return s;
}

// Develops catalogue system k on the given slot texts; k must name a catalogue entry, since the
// result of catalogoridotti is dereferenced.
std::vector<std::string> develop(int k, const qv::ReducedSlotTexts& s) {
  return qv::developSystem(*qv::catalogoridotti(k), s);
}

}  // namespace

TEST(ReducedSystems, ButtonsClassesAndDefaultStakes) {
  // Every system maps to a button and back to itself.
  for (int k = 1; k <= qv::kRidotti; ++k) EXPECT_EQ(qv::reducedSystemOfButton(qv::reducedButton(k)), k);
  // Buttons equal systems up to 48; from system 49 on, the button is one higher, so 49 is button
  // 50 and 53 is button 54, and button 49 is left without a system.
  EXPECT_EQ(qv::reducedButton(48), 48);
  EXPECT_EQ(qv::reducedButton(49), 50);
  EXPECT_EQ(qv::reducedButton(53), 54);
  // 0 is the answer for a button with no system: below the range, the gap at 49, and past the end.
  for (int button : {0, 49, 55}) EXPECT_EQ(qv::reducedSystemOfButton(button), 0) << button;

  const struct {
    int k, cls;
    const char* word;
    qv::StakeTexts stakes;
  } cases[] = {{1, 1, "Ambo", {"0,8", "0,2", "0", "0"}},
               {52, 2, "Terno", {"0,8", "0,2", "0", "0"}},
               {11, 3, "Quaterna", {"0,6", "0,3", "0,1", "0"}}};
  for (const auto& c : cases) {
    // The guarantee class comes from the catalogue system and picks both the prize word and the
    // default stakes.
    const int cls = qv::guaranteeClass(*qv::catalogoridotti(c.k));
    EXPECT_EQ(cls, c.cls) << c.k;
    EXPECT_EQ(qv::classWord(cls), c.word);
    EXPECT_EQ(qv::classStakes(cls), c.stakes);
  }
  // System 11 is the only one of class 3; every class's stakes add up to one euro.
  for (int k = 1; k <= qv::kRidotti; ++k) {
    const int cls = qv::guaranteeClass(*qv::catalogoridotti(k));
    EXPECT_EQ(cls == 3, k == 11) << k;
    // slipStake is in cents, so 100 is one euro.
    EXPECT_EQ(qv::slipStake(qv::classStakes(cls)), 100) << k;
  }
}

TEST(ReducedSystems, ExpectedCountFromTheNameOfTheSystem) {
  const std::pair<const char*, int> cases[] = {{"7 numeri in 7 terzine - garanzia Ambo con due estratti", 7},
                                               {"10 numeri in 18 terzine - garanzia Ambo con due estratti", 10},
                                               {"21 numeri in 21 cinquine - garanzia Ambo con due estratti", 21},
                                               {"0", 0},
                                               {"", 0},
                                               {"x", 0}};
  // The count is read as the leading number of the name, 7 from "7 numeri in 7 terzine"; a name
  // with no leading count gives 0.
  for (const auto& [name, count] : cases) EXPECT_EQ(qv::expectedCount(name), count) << name;
}

TEST(ReducedSystems, CountTableAndTheLargestCountOfEachMember) {
  // Every count from 5 to 21 has a system whose numbers field equals it.
  for (int count = 5; count <= 21; ++count) {
    const int k = qv::sistemaperquantita(count);
    ASSERT_NE(k, 0) << count;
    EXPECT_EQ(qv::catalogoridotti(k)->numbers, count);
  }
  const struct {
    int count, largest, k;
  } cases[] = {{4, 21, 0},  {5, 10, 49},  {10, 10, 51}, {11, 10, 0},  {11, 12, 12},
               {12, 12, 14}, {13, 12, 0}, {16, 16, 30}, {21, 21, 48}, {22, 21, 0}, {22, 32, 0}};
  // With a largest count, a count above it gives 0, as 11 with largest 10 shows; counts outside
  // the table give 0 whatever the largest, as 4 and 22 show. Within the limit, 5 with largest 10
  // gives 49 and 11 with largest 12 gives 12.
  for (const auto& c : cases) EXPECT_EQ(qv::sistemaperquantita(c.count, c.largest), c.k) << c.count << "/" << c.largest;
}

TEST(ReducedSystems, LeadingZeroOnlyForOneDigitFromOneToNine) {
  const std::pair<const char*, const char*> cases[] = {{"1", "01"}, {"9", "09"}, {"0", "0"},   {"00", "00"},
                                                       {"01", "01"}, {"10", "10"}, {" 7", " 7"}, {"7 ", "7 "},
                                                       {"", ""}};
  // A zero is prefixed only to a single character from 1 to 9; 0, texts already two wide, padded
  // texts and the empty text come back unchanged.
  for (const auto& [text, written] : cases) EXPECT_EQ(qv::withLeadingZero(text), written) << text;
}

TEST(ReducedSystems, SlotsReadByTheDevelopment) {
  using enum qv::ReducedSlotsReading::Problem;
  // Each case gives the slots, how many are read, the problem expected and the text reported.
  // NotANumber reports the offending text, so 0 and " 7" are refused as well as 91. Repeated
  // reports the second of two equal numbers, 07 after 7, and Empty reports no text.
  const struct {
    qv::ReducedSlotTexts slots;
    int count;
    qv::ReducedSlotsReading::Problem problem;
    std::string text;
  } cases[] = {
      {slots({"5", "12", "23", "34", "45", "56", "67"}), 7, None, ""},
      {slots({"5", "12", "23", "34", "45", "56", "67", "", "x"}), 7, None, ""},  // slots beyond N are not read
      {slots({"", "12", "23", "34", "45"}), 5, Empty, ""},
      {slots({"5", "12", "", "34", "45"}), 5, Empty, ""},
      {slots({"5", "12", "91", "34", "45"}), 5, NotANumber, "91"},
      {slots({"5", "12", "0", "34", "45"}), 5, NotANumber, "0"},
      {slots({"5", "12", " 7", "34", "45"}), 5, NotANumber, " 7"},
      {slots({"7", "12", "07", "34", "45"}), 5, Repeated, "07"},
  };
  for (const auto& c : cases) {
    const auto reading = qv::readReducedSlots(c.slots, c.count);
    EXPECT_EQ(reading.problem, c.problem) << c.slots[2];
    EXPECT_EQ(reading.text, c.text);
  }
  // Numbers come back in slot order.
  EXPECT_EQ(qv::readReducedSlots(slots({"5", "12", "23", "34", "45"}), 5).numbers,
            (std::vector<int>{5, 12, 23, 34, 45}));

  // The slots sent to "Crea il Tuo Sistema Ridotto": e1..e10, empty ones allowed.
  const auto sent = qv::readSlotsToBuildYourOwn(slots({"5", "", "23", "34", "45", "56", "67", "78", "", "", "x"}));
  // Only the first ten slots are read: empty slots become 0 and the eleventh, x, is ignored, but a
  // repeat (5 and 05) or a bad text within the ten is still refused.
  EXPECT_EQ(sent.problem, None);
  EXPECT_EQ(sent.numbers, (std::vector<int>{5, 0, 23, 34, 45, 56, 67, 78, 0, 0}));
  EXPECT_EQ(qv::readSlotsToBuildYourOwn(slots({"5", "", "05"})).problem, Repeated);
  EXPECT_EQ(qv::readSlotsToBuildYourOwn(slots({"5", "", "", "", "", "", "", "", "", "x"})).problem, NotANumber);
}

TEST(ReducedSystems, RandomSlotsHoldDistinctNumbersOfTheSystemOnly) {
  // A fixed seed makes the 200 rounds the same on every run.
  std::mt19937 rng(11);
  std::set<int> seen;
  for (int round = 0; round < 200; ++round) {
    // Counts cycle through 5 to 21.
    const int count = 5 + round % 17;
    const std::vector<std::string> s = qv::randomSlots(count, qv::kReducedSlots, rng);
    const auto reading = qv::readReducedSlots(s, count);
    ASSERT_EQ(reading.problem, qv::ReducedSlotsReading::Problem::None) << round;
    seen.insert(reading.numbers.begin(), reading.numbers.end());
    EXPECT_EQ(qv::filledSlotCount(s), count);
  }
  EXPECT_EQ(seen.size(), 90u) << "every number of 1 to 90 can come out, 90 included";
}

TEST(ReducedSystems, WorkedExampleOfTheDevelopment) {
  qv::ReducedSlotTexts s = slots({"5", "12", "23", "34", "45", "56", "67"});
  // The slots are padded as the window shows them, so the lines read 05, not 5.
  for (auto& t : s) t = qv::withLeadingZero(t);
  const std::vector<std::string> expected = {"05 12 23", "05 34 45", "05 56 67", "12 34 56",
                                             "12 45 67", "23 34 67", "23 45 56"};
  EXPECT_EQ(develop(1, s), expected);
  // The reader accepts exactly what the development writes.
  EXPECT_TRUE(qv::readDevelopedLines(expected, *qv::catalogoridotti(1)));

  qv::ReducedSlotTexts ordered;
  // Slots 01 to 18 make each number equal to its slot, so a developed line reads as the slot order
  // of the system.
  for (int p = 1; p <= 18; ++p) ordered[p - 1] = (p < 10 ? "0" : "") + std::to_string(p);
  EXPECT_EQ(develop(38, ordered)[20], "04 13 18 01") << "system 38 ends its 21st line with e1";
  EXPECT_EQ(develop(3, ordered).front(), "01 02 03 04") << "system 3 keeps its lines of four";
}

TEST(ReducedSystems, DevelopedLinesAreTheLinesOfTheChosenSystem) {
  const qv::CatalogueSystem& one = *qv::catalogoridotti(1);
  const std::vector<std::string> good = {"05 12 23", "05 34 45", "05 56 67", "12 34 56",
                                         "12 45 67", "23 34 67", "23 45 56"};
  ASSERT_EQ(qv::readDevelopedLines(good, one)->front(), (std::vector<int>{5, 12, 23}));
  // A line must have the system's width, two-digit numbers from 01 to 90 split by single spaces,
  // and no repeats. A missing zero, a trailing or double space, 05 twice, 91, 00, a short or long
  // line, commas or an empty last line each refuse the whole list.
  const std::pair<int, std::string> broken[] = {
      {0, "5 12 23"}, {0, "05 12 23 "}, {0, "05  12 23"}, {0, "05 12 05"}, {0, "05 12 91"},
      {0, "00 12 23"}, {0, "05 12"},    {0, "05 12 23 34"}, {0, "05,12,23"}, {6, ""}};
  for (const auto& [line, text] : broken) {
    auto lines = good;
    lines[line] = text;
    EXPECT_FALSE(qv::readDevelopedLines(lines, one)) << text;
  }
  auto fewer = good;
  fewer.pop_back();
  // One line short of the system's seven is refused too, as is an empty list.
  EXPECT_FALSE(qv::readDevelopedLines(fewer, one));
  EXPECT_FALSE(qv::readDevelopedLines(good, *qv::catalogoridotti(50))) << "six lines of three, not seven";
  EXPECT_FALSE(qv::readDevelopedLines({}, one));
}

TEST(ReducedSystems, IntakeFromOtherWindows) {
  using enum qv::ReducedIntake::Problem;
  const std::vector<std::string> ten = {"5", "12", "23", "34", "45", "56", "67", "78", "89", "90"};
  // Each case gives the numbers sent, the largest count allowed, a fixed system or 0 for none, and
  // the wheel, then the problem, reported text and system expected.
  const struct {
    std::vector<std::string> sent;
    int largest, fixed;
    const char* wheel;
    qv::ReducedIntake::Problem problem;
    std::string text;
    int system;
  } cases[] = {
      {ten, 10, 0, "Su Bari", None, "", 51},
      {{"5", "", "0", "12", "23", "34", "45"}, 10, 0, "Su Tutte le Ruote", None, "", 49},
      {{"5", "12", "23", "34"}, 21, 0, "Su Bari", TooFew, "", 0},
      {{"5", "12", "23", "34", "45", "56", "67", "78", "89", "90", "1"}, 10, 0, "Su Bari", TooMany, "", 0},
      {{"5", "12", "23", "34", "45", "56", "67", "78", "89", "90", "1"}, 12, 0, "Su Bari", None, "", 12},
      {{"5", "12", "23", "34", "05"}, 21, 0, "Su Bari", Repeated, "05", 0},
      {{"5", "12", "91", "34", "45"}, 21, 0, "Su Bari", NotANumber, "91", 0},
      {{"5", "12", "23", "34", "45"}, 21, 49, "Su Bari", None, "", 49},
      {{"5", "12", "23", "34", "0"}, 21, 49, "Su Bari", WrongCount, "", 0},
      {ten, 10, 0, "sulla Ruota Nazionale", None, "", 51},
      {ten, 10, 0, "Su Mare", BadWheel, "Su Mare", 0},
  };
  // Empty and 0 entries are dropped before counting, so the seven entries sent in the second case
  // give five numbers and system 49. A fixed system must get exactly its count, and one 0 among
  // five leaves four; Nazionale is accepted here, while Su Mare is refused and reported.
  for (const auto& c : cases) {
    const auto intake = qv::reducedIntake(c.sent, c.largest, c.fixed, c.wheel);
    EXPECT_EQ(intake.problem, c.problem) << c.sent.size() << " " << c.wheel;
    EXPECT_EQ(intake.text, c.text);
    EXPECT_EQ(intake.system, c.system);
  }
  EXPECT_EQ(qv::reducedIntake({"5", "", "0", "12", "23", "34", "45"}, 10, 0, "Su Bari").numbers,
            (std::vector<std::string>{"5", "12", "23", "34", "45"}));

  std::vector<std::string> many;
  // 1 to 22 exceed the largest count of 21; dropping 22 leaves 21 numbers and picks system 48.
  for (int n = 1; n <= 22; ++n) many.push_back(std::to_string(n));
  EXPECT_EQ(qv::reducedIntake(many, 21, 0, "Su Bari").problem, TooMany);
  many.pop_back();
  EXPECT_EQ(qv::reducedIntake(many, 21, 0, "Su Bari").system, 48);
}

TEST(ReducedSystems, CostsOfASlipAndOfTheSystem) {
  using enum qv::CostUpdate::Outcome;
  // Each case gives the four stake texts and the line count, then the outcome, the index of the
  // refused stake (-1 if none), the slip in cents and the total. The slip is the sum of the
  // stakes: 1 and 0,5 make 150, and 4 lines make 600. It must be a multiple of 50 cents in a range
  // that holds 1 and 200 euro but not 0,50 or 200,50. The total is empty with no lines or refused
  // stakes.
  const struct {
    qv::StakeTexts stakes;
    int lines;
    qv::CostUpdate::Outcome outcome;
    int stake;
    qv::Cents slip;
    std::optional<qv::Cents> total;
  } cases[] = {
      {{"0,8", "0,2", "0", "0"}, 7, Accepted, -1, 100, 700},
      {{"0,8", "0,2", "0", "0"}, 67, Accepted, -1, 100, 6700},
      {{"0,8", "0,2", "0", "0"}, 0, Accepted, -1, 100, std::nullopt},
      {{"1", "0", "0", "0"}, 4, Accepted, -1, 100, 400},
      {{"150", "50", "0", "0"}, 4, Accepted, -1, 20000, 80000},
      {{"1", "0,5", "0", "0"}, 4, Accepted, -1, 150, 600},
      {{"0,5", "0", "0", "0"}, 4, OutOfRange, -1, 50, std::nullopt},
      {{"200,5", "0", "0", "0"}, 4, OutOfRange, -1, 20050, std::nullopt},
      {{"1,2", "0", "0", "0"}, 4, NotHalfMultiple, -1, 120, std::nullopt},
      {{"1,04", "0", "0", "0"}, 4, NotHalfMultiple, -1, 104, std::nullopt},
      {{"1", "0,05", "0", "0"}, 4, NotHalfMultiple, -1, 105, std::nullopt},
      {{"1", "0,15", "0", "0"}, 4, NotHalfMultiple, -1, 115, std::nullopt},
      {{"0,8", "0.2", "0.1", "0"}, 4, Point, 1, 0, std::nullopt},
      {{"0,8", "", "0", "0"}, 4, BadStake, 1, 0, std::nullopt},
      {{"2", "-1", "0", "0"}, 4, BadStake, 1, 0, std::nullopt},
      {{"0,8", "0,2", "0", "zero"}, 4, BadStake, 3, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    const qv::CostUpdate u = qv::updateCosts(c.stakes, c.lines);
    EXPECT_EQ(u.outcome, c.outcome) << c.stakes[0] << "+" << c.stakes[1];
    EXPECT_EQ(u.stake, c.stake);
    // After a point or a bad stake no slip is computed, so the slip is checked only for the other
    // outcomes.
    if (c.outcome != Point && c.outcome != BadStake) {
      EXPECT_EQ(u.slip, c.slip);
    }
    EXPECT_EQ(u.total, c.total);
  }
}

TEST(ReducedSystems, WhatCalcolaVincitaHandsToThePrizeCalculator) {
  using enum qv::PricingProblem;
  // k 0 means no system. Quaterna needs the third stake and Cinquina both the third and the
  // fourth; with both of those missing, a single problem names the two.
  const struct {
    int k;
    qv::StakeTexts stakes;
    const char* prizeClass;
    qv::PricingProblem problem;
  } cases[] = {
      {0, {"0,8", "0,2", "0", "0"}, "Ambo", NoSystem},
      {1, {"0,8", "0,2", "0", "0"}, "Quaterna", NoQuaternaStake},
      {1, {"0,8", "0,2", "0,0", "0"}, "Quaterna", None},  // only the text "0" is a missing stake
      {1, {"0,8", "0,2", "0", "0"}, "Cinquina", NoQuaternaCinquinaStakes},
      {1, {"0,8", "0,2", "0,5", "0"}, "Cinquina", NoCinquinaStake},
      {1, {"0,8", "0,2", "0,5", "0,5"}, "Cinquina", None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(qv::linePricingRequest(c.k, c.stakes, "Tutte", c.prizeClass, "Su Tutte le Ruote").problem, c.problem)
        << c.k << " " << c.prizeClass;

  // System 11 is priced with six numbers a line, and the request carries the stakes, scope, class
  // and wheel as given.
  const qv::StakeTexts stakes = {"0,6", "0,3", "0,1", "0"};
  const auto reading = qv::linePricingRequest(11, stakes, "Ruota", "Quaterna", "Su Bari");
  ASSERT_EQ(reading.problem, None);
  EXPECT_EQ(reading.request.numbersPerLine, 6);
  EXPECT_EQ(reading.request.stakes, stakes);
  EXPECT_EQ(reading.request.scope, "Ruota");
  EXPECT_EQ(reading.request.prizeClass, "Quaterna");
  EXPECT_EQ(reading.request.wheel, "Su Bari");
  EXPECT_EQ(reading.request.caller, 67);
  EXPECT_EQ(qv::linePricingRequest(3, stakes, "Tutte", "Ambo", "").request.numbersPerLine, 4)
      << "system 3 is priced in its lines of four";
}

TEST(ReducedSystems, WhatTheWinCheckersReceive) {
  using enum qv::CheckerProblem;
  // Seven lines of three are system 1's development; system 29 on fifteen numbers develops lines
  // of seven numbers, which the checkers refuse.
  const std::vector<std::string> seven = {"05 12 23", "05 34 45", "05 56 67", "12 34 56",
                                          "12 45 67", "23 34 67", "23 45 56"};
  qv::ReducedSlotTexts fifteen;
  for (int p = 1; p <= 15; ++p) fifteen[p - 1] = std::to_string(10 + p);
  const std::vector<std::string> settine = develop(29, fifteen);
  const qv::StakeTexts stakes = {"0,5", "0,5", "1", "0"};
  // The Nazionale wheel is refused even with lines of seven. Lines that are no development of k
  // (an empty list, system 0, or system 50) give NoLines. The draw must be above 0 and not past
  // the last draw passed, 6000, and a stake with a point is refused and quoted.
  const struct {
    int k;
    std::vector<std::string> memo;
    const char* wheel;
    const char* draw;
    qv::StakeTexts stakes;
    qv::CheckerProblem problem;
    std::string text;
  } cases[] = {
      {29, settine, "sulla Ruota Nazionale", "100", stakes, NationalWheel, ""},
      {29, settine, "Su Bari", "100", stakes, SevenNumberLines, ""},
      {1, {}, "Su Bari", "100", stakes, NoLines, ""},
      {0, seven, "Su Bari", "100", stakes, NoLines, ""},
      {50, seven, "Su Bari", "100", stakes, NoLines, ""},  // lines of another system
      {1, seven, "Su Bari", "xx", stakes, BadDraw, "xx"},
      {1, seven, "Su Bari", "0", stakes, BadDraw, "0"},
      {1, seven, "Su Bari", "6001", stakes, BadDraw, "6001"},
      {1, seven, "Su Bari", "100", {"0,5", "0.5", "0", "0"}, BadStake, "0.5"},
      {1, seven, "Su Bari", "100", stakes, None, ""},
  };
  for (const auto& c : cases) {
    const auto reading = qv::readCheckerHandOver(c.k, c.memo, c.stakes, c.wheel, c.draw, "Sistema", 6000);
    EXPECT_EQ(reading.problem, c.problem) << c.k << " " << c.wheel << " " << c.draw;
    EXPECT_EQ(reading.text, c.text);
  }
  const auto ok = qv::readCheckerHandOver(1, seven, stakes, "Su Roma", "5000", "Sistema Selezionato: x", 6000);
  EXPECT_EQ(ok.handOver.lines.size(), 7u);
  EXPECT_EQ(ok.handOver.lines[6], (std::vector<int>{23, 45, 56}));
  EXPECT_EQ(ok.handOver.numbersPerLine, 3);
  EXPECT_EQ(ok.handOver.stakes, stakes) << "all four stakes";
  EXPECT_EQ(ok.handOver.wheel, "Su Roma");
  EXPECT_EQ(ok.handOver.drawLabel, "5000");
  EXPECT_EQ(ok.handOver.title, "Sistema Selezionato: x");
  // The start is the draw after the label, 5001 for 5000, but never past the last draw: a label of
  // 6000 starts at 6000.
  EXPECT_EQ(ok.handOver.startDraw, 5001);
  EXPECT_EQ(qv::readCheckerHandOver(1, seven, stakes, "Su Roma", "6000", "", 6000).handOver.startDraw, 6000);
}

TEST(ReducedSystems, PrintedReport) {
  qv::ReducedReport report;
  report.title = "5 numeri in 4 terzine - garanzia Ambo con due estratti";
  report.guaranteeClass = 1;
  report.slipCost = "1";
  report.totalCost = "4";
  report.stakes = {"0,8", "0,2", "0", "0,0"};
  report.count = 5;
  report.slotTexts = slots({"03", "17", "28", "45", "62"});
  report.lines = {"03 17 28", "03 45 62", "17 28 45", "17 28 62"};
  // The rule is 180 dashes, and the title line is indented by 46 spaces.
  const std::string rule(180, '-');
  // Stake lines follow the class order; the third stake, the text 0, has no line, so the list goes
  // from Terno to Cinquina.
  const std::vector<std::string> expected = {
      rule,
      std::string(46, ' ') + "Sistema " + report.title + "   ~  by www.quadrivento.it",
      rule,
      "Sistema: " + report.title,
      "",
      "Garanzia: Ambo",
      "",
      "Puntata per Bolletta: € 1",
      "Puntata per Ambo: € 0,8",
      "Puntata per Terno: € 0,2",
      "Puntata per Cinquina: € 0,0",  // only the text "0" leaves a line out
      "Spesa Totale: € 4",
      "",
      "Numeri messi in gioco: (5)",
      "03 17 28 45 62     ",
      std::string(10, ' '),
      "",
      "Colonne Sistema Ridotto",
      "03 17 28",
      "03 45 62",
      "17 28 45",
      "17 28 62",
      "",
      "",
      "",
      "Sistemi Ridotti by www.quadrivento.it"};
  EXPECT_EQ(qv::reducedReportLines(report), expected);
  // Only the guarantee line changes with the class.
  report.guaranteeClass = 3;
  EXPECT_EQ(qv::reducedReportLines(report)[5], "Garanzia: Quaterna");
}
