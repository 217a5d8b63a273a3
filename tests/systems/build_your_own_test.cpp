// "Crea il Tuo Sistema Ridotto": pad, development, conditions, costs, intake,
// back-link and the values handed to other windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <set>

#include "systems/build_your_own.h"

namespace {

// Writes the given texts into consecutive slots from the first; slots after the last given text
// keep their default value, so a short list describes a partly filled pad.
qv::SlotTexts slotTexts(std::initializer_list<const char*> texts) {
  qv::SlotTexts s;
  int i = 0;
  for (const char* t : texts) s[i++] = t;
  return s;
}

// Every slot starts at 0, the value the tests use for an empty slot, and the given numbers are
// copied from slot 0 on. The list must not be longer than the slot array, because std::copy does
// not check the bound.
qv::SlotNumbers numbers(std::initializer_list<int> values) {
  qv::SlotNumbers n{};
  std::copy(values.begin(), values.end(), n.begin());
  return n;
}

// Lines are compared through their text so that a failing expectation prints readable "05 12 ..."
// strings.
std::vector<std::string> texts(const std::vector<qv::BetLine>& lines) {
  std::vector<std::string> t;
  for (const auto& line : lines) t.push_back(qv::betLineText(line));
  return t;
}

// Every six of the filled slot positions, found by counting through all subsets of
// the ten positions and sorted lexicographically: the development, built another way.
std::vector<qv::BetLine> referenceDevelopment(const qv::SlotNumbers& slotNumbers) {
  // Each collected vector holds slot positions, not numbers, so the later sort orders lines by
  // position.
  std::vector<std::vector<int>> positions;
  // Walks all 1 << kSystemSlots masks; with ten slots that is 1024 subsets, which is cheap enough
  // for a reference.
  for (int mask = 0; mask < 1 << qv::kSystemSlots; ++mask) {
    std::vector<int> p;
    // Bits are tested from low to high, so each position list comes out already in increasing
    // order.
    for (int i = 0; i < qv::kSystemSlots; ++i)
      if (mask & (1 << i)) p.push_back(i);
    // Only subsets of exactly six positions that all hold a nonzero number survive. An empty slot
    // is therefore skipped, and seven filled slots give 7 subsets.
    if (p.size() == 6 && std::all_of(p.begin(), p.end(), [&](int i) { return slotNumbers[i] != 0; }))
      positions.push_back(p);
  }
  // Mask order is not lexicographic. {1..6} is mask 126 and {0,1,2,3,4,7} is mask 159, so without
  // the sort the second would come after the first although it belongs before it.
  std::sort(positions.begin(), positions.end());
  std::vector<qv::BetLine> lines;
  for (const auto& p : positions) {
    qv::BetLine line;
    // Numbers are copied in slot order and never sorted, which is why a line of kTen reads "45 07
    // 30 ..." unsorted.
    for (int k = 0; k < 6; ++k) line[k] = slotNumbers[p[k]];
    lines.push_back(line);
  }
  return lines;
}

// Seven filled slots, with the last three left at 0. kTen fills all ten slots with unsorted
// numbers, so slot order and numeric order differ.
const qv::SlotNumbers kWorkedExample = numbers({5, 12, 33, 48, 61, 77, 90});
const qv::SlotNumbers kTen = numbers({45, 7, 30, 88, 12, 61, 2, 90, 33, 59});

}  // namespace

// --- The pad ---------------------------------------------------------------------------

TEST(Pad, ChoosingAndRemovingKeepsSlotPositions) {
  qv::SlotTexts s;
  // Each number goes into the first empty slot: 3, 5 and 7 land in slots 0, 1 and 2.
  for (int n : {3, 5, 7}) s[qv::firstEmptySlot(s)] = std::to_string(n);
  // Emptying the slot that holds 5 opens slot 1, so the next choice reuses that hole instead of
  // taking slot 3; the other numbers stay where they were.
  s[qv::slotHolding(s, 5)].clear();
  s[qv::firstEmptySlot(s)] = "9";
  EXPECT_EQ(s, slotTexts({"3", "9", "7"}));
  EXPECT_EQ(qv::filledSlots(s), 3);

  const auto full = slotTexts({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  // A full pad yields -1, so a caller has to check the result before using it as an index.
  EXPECT_EQ(qv::firstEmptySlot(full), -1);
}

TEST(Pad, RemovalFindsThePlainTextFirstThenTheTwoDigitOne) {
  struct Case { qv::SlotTexts slotTexts; int number; int slot; };
  // A match is on the whole slot text, never on a substring: 5 is not found in "15", "25" or "50",
  // and "010" does not count as 10. A miss yields -1.
  const Case cases[] = {
      {slotTexts({"03", "07", "12"}), 7, 1},
      {slotTexts({"15", "25", "50"}), 5, -1},
      {slotTexts({"15", "", "", "", "", "", "", "", "", "05"}), 5, 9},
      {slotTexts({"07", "7"}), 7, 1},        // the plain text is looked for first
      {slotTexts({"44", "44"}), 44, 0},      // one removal empties only the first
      {slotTexts({"010", "10"}), 10, 1},
      {slotTexts({"90"}), 90, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(qv::slotHolding(c.slotTexts, c.number), c.slot) << c.number;
}

TEST(Pad, RandomFillGivesTenDistinctNumbersUniformOverOneToNinety) {
  // The fixed seed makes the counts below the same on every run.
  std::mt19937 rng(2024);
  std::array<int, 91> seen{};
  constexpr int kFills = 9000;
  for (int fill = 0; fill < kFills; ++fill) {
    const auto drawn = qv::randomSlotNumbers(rng);
    // Building a set from the ten draws and checking its size is what proves they are distinct.
    ASSERT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 10u);
    for (int n : drawn) {
      ASSERT_GE(n, 1);
      ASSERT_LE(n, 90);
      ++seen[n];
    }
  }
  // Each number is expected kFills * 10 / 90 = 1000 times.
  for (int n = 1; n <= 90; ++n) {
    // Each count is binomial with n = 9000 and p = 1/9, so its mean is 1000 and its standard
    // deviation is about 29.8. The window from 880 to 1120 is about four deviations on each side.
    EXPECT_GT(seen[n], 880) << n;
    EXPECT_LT(seen[n], 1120) << n;
  }
}

// --- "Calcola" --------------------------------------------------------------------------

TEST(Calcola, SlotsAreCheckedBeforeAnyDevelopment) {
  using P = qv::SlotsReading::Problem;
  struct Case { qv::SlotTexts slotTexts; P problem; const char* text; };
  // Six filled slots are too few, whether adjacent or spread with gaps. "05" reads as 5, but "007"
  // and values outside 1 to 90 are refused, and the reported text is the slot text as typed.
  // Repeats are found by value, so "05" repeats 5 and is the text reported.
  const Case cases[] = {
      {slotTexts({"1", "2", "3", "4", "5", "6"}), P::TooFew, ""},
      {slotTexts({"1", "", "3", "", "5", "6", "7", "", "9"}), P::TooFew, ""},
      {slotTexts({"5", "12", "33", "48", "61", "77", "90"}), P::None, ""},
      {slotTexts({"05", "12", "33", "48", "61", "77", "90", "1", "2", "3"}), P::None, ""},
      {slotTexts({"5", "12", "91", "48", "61", "77", "0"}), P::NotANumber, "91"},
      {slotTexts({"5", "12", "33", "48", "61", "77", "0"}), P::NotANumber, "0"},
      {slotTexts({"5", "abc", "33", "48", "61", "77", "8"}), P::NotANumber, "abc"},
      {slotTexts({"5", "12", "007", "48", "61", "77", "8"}), P::NotANumber, "007"},
      {slotTexts({"5", "12", "33", "48", "05", "77", "90"}), P::Repeated, "05"},
      {slotTexts({"44", "12", "33", "44", "95", "77", "90"}), P::Repeated, "44"},  // the first problem in slot order
  };
  for (const auto& c : cases) {
    const auto reading = qv::readSystemSlots(c.slotTexts);
    EXPECT_EQ(reading.problem, c.problem) << c.slotTexts[0];
    EXPECT_EQ(reading.text, c.text);
  }
  // Empty slots read as 0 and every other slot keeps its position, so slot 2 stays empty in the
  // numbers.
  EXPECT_EQ(qv::readSystemSlots(slotTexts({"5", "", "33", "48", "61", "77", "90", "1"})).numbers,
            numbers({5, 0, 33, 48, 61, 77, 90, 1}));
  // 1 to 9 gain a leading zero ("01"), and 0 turns back into an empty slot.
  EXPECT_EQ(qv::twoDigitSlots(numbers({5, 0, 33, 48, 61, 77, 90, 1})),
            slotTexts({"05", "", "33", "48", "61", "77", "90", "01"}));
}

TEST(Calcola, WorkedExampleGivesItsSevenLinesInOrder) {
  // Each of the seven lines leaves out one number. The first line leaves out 90, the last filled
  // slot, and the last line leaves out 5, the first slot.
  const std::vector<std::string> expected = {"05 12 33 48 61 77", "05 12 33 48 61 90", "05 12 33 48 77 90",
                                             "05 12 33 61 77 90", "05 12 48 61 77 90", "05 33 48 61 77 90",
                                             "12 33 48 61 77 90"};
  EXPECT_EQ(texts(qv::developSystem(kWorkedExample)), expected);
}

TEST(Calcola, LinesFollowTheLexicographicOrderOfSlotPositions) {
  const qv::SlotNumbers gapped = numbers({11, 22, 0, 44, 55, 66, 77, 88, 9, 0});  // slots 3 and 10 empty
  // Four pads are checked against the subset-counting reference: seven numbers, ten, eight with
  // gaps, and nine filled from slot 1.
  for (const auto& slotNumbers : {kWorkedExample, kTen, gapped, numbers({1, 2, 3, 4, 5, 6, 7, 8, 9})}) {
    const auto lines = qv::developSystem(slotNumbers);
    EXPECT_EQ(lines, referenceDevelopment(slotNumbers));
    // Counts the nonzero slots. integralLines(n) is expected to equal the number of six-element
    // subsets, for example C(8,6) = 28 for the gapped pad.
    const int n = static_cast<int>(std::count_if(slotNumbers.begin(), slotNumbers.end(), [](int v) { return v; }));
    EXPECT_EQ(static_cast<int>(lines.size()), qv::integralLines(n));
  }
  const auto ten = qv::developSystem(kTen);
  // C(10,6) = 210.
  ASSERT_EQ(ten.size(), 210u);
  EXPECT_EQ(qv::betLineText(ten.front()), "45 07 30 88 12 61");  // slots 1 to 6, in slot order, unsorted
  EXPECT_EQ(qv::betLineText(ten.back()), "12 61 02 90 33 59");   // slots 5 to 10
  const auto eight = qv::developSystem(gapped);
  ASSERT_EQ(eight.size(), 28u);
  EXPECT_EQ(qv::betLineText(eight.front()), "11 22 44 55 66 77");  // slots 1 2 4 5 6 7
  // Slot 10 is empty, so the final six filled positions are slots 4 to 9; the 9 in slot 9 prints
  // as "09".
  EXPECT_EQ(qv::betLineText(eight.back()), "44 55 66 77 88 09");   // slots 4 5 6 7 8 9
  EXPECT_EQ(qv::integralLines(7), 7);
  EXPECT_EQ(qv::integralLines(9), 84);
  // Five filled slots cannot make a six-number line, so the development is simply empty.
  EXPECT_TRUE(qv::developSystem(numbers({1, 2, 3, 4, 5})).empty());
}

TEST(BetLines, OnlySixDistinctTwoDigitNumbersSeparatedByOneBlank) {
  struct Case { const char* text; bool valid; };
  // A valid line is exactly six two-digit numbers from 01 to 90, all different and joined by
  // single blanks. A one-digit number, a trailing blank, a double blank, 00, 91, a repeat, another
  // separator or a sign each make the line invalid.
  const Case cases[] = {{"05 12 33 48 61 77", true},  {"01 02 03 04 05 90", true},  {"5 12 33 48 61 77", false},
                        {"05 12 33 48 61 77 ", false}, {"05  12 33 48 61 7", false}, {"00 12 33 48 61 77", false},
                        {"91 12 33 48 61 77", false},  {"05 12 33 48 61 05", false}, {"05-12-33-48-61-77", false},
                        {"+5 12 33 48 61 77", false},  {"", false}};
  for (const auto& c : cases) {
    const auto line = qv::readBetLine(c.text);
    EXPECT_EQ(line.has_value(), c.valid) << c.text;
    // A valid line has to print back to exactly the text it was read from.
    if (line) EXPECT_EQ(qv::betLineText(*line), c.text);
  }
  const std::vector<std::string> list = {"05 12 33 48 61 77", "05 12 33 48 61 90", "junk"};
  // The count says how many leading entries are read. The first two entries are valid, so two
  // lines come back.
  EXPECT_EQ(qv::readBetLines(list, 2)->size(), 2u);
  // Three entries take in "junk", and four go past the end of the list; either way nothing is
  // returned, not a partial list.
  EXPECT_FALSE(qv::readBetLines(list, 3));
  EXPECT_FALSE(qv::readBetLines(list, 4));
  // A count of 0 reads nothing and still succeeds, with an empty list.
  EXPECT_TRUE(qv::readBetLines(list, 0)->empty());
}

// --- Reduction by conditions -------------------------------------------------------------

namespace {

// The same conditions, read off the line's text.
bool referenceSatisfies(const std::string& text, const qv::Condition& c) {
  // Every quantity is recomputed from the printed text, so the check shares no logic with
  // satisfies.
  int even = 0, total = 0, withInitial = 0;
  std::array<int, 3> block{};
  for (int k = 0; k < 6; ++k) {
    // Each number takes two characters followed by a blank, so number k starts at 3 * k.
    const std::string number = text.substr(3 * k, 2);
    const int n = std::stoi(number);
    even += n % 2 == 0;
    total += n;
    // Compares the tens digit with the initial as a character. Initial 0 therefore counts 1 to 9,
    // which print as "01" to "09".
    withInitial += number[0] == '0' + c.initial;
    // (n - 1) / 30 maps 1–30 to block 0, 31–60 to block 1 and 61–90 to block 2; for example, 30
    // goes to block 0 and 31 to block 1.
    ++block[(n - 1) / 30];
  }
  // Boxes 1 and 2 cap the even and odd counts, and box 3 caps the numbers with the given initial.
  // Boxes 4 and 5 bound the total from above and below, both inclusive. Box 6 asks for an exact
  // even count, and any other box compares the three block counts.
  switch (c.box) {
    case 1: return even <= c.count;
    case 2: return 6 - even <= c.count;
    case 3: return withInitial <= c.count;
    case 4: return total <= c.total;
    case 5: return total >= c.total;
    case 6: return even == c.count;
    default: return block == c.blocks;
  }
}

}  // namespace

TEST(Reduction, EveryConditionAndValueKeepsTheLinesThatMeetIt) {
  // The 210 lines from the fully filled kTen give every condition a varied set of lines.
  const auto lines = qv::developSystem(kTen);
  std::vector<qv::Condition> conditions;
  // Counts 1 to 6 for boxes 1 and 2, and for box 3 each initial from 0 to 8: 66 conditions.
  for (int k = 1; k <= 6; ++k) {
    conditions.push_back({.box = 1, .count = k});
    conditions.push_back({.box = 2, .count = k});
    for (int d = 0; d <= 8; ++d) conditions.push_back({.box = 3, .count = k, .initial = d});
  }
  // Box 6 is also tried with 0 even numbers, a count boxes 1 and 2 are not given.
  for (int k = 0; k <= 6; ++k) conditions.push_back({.box = 6, .count = k});
  // Totals from 100 to 500 in steps of 50: nine for each of boxes 4 and 5.
  for (int x = 100; x <= 500; x += 50) {
    conditions.push_back({.box = 4, .total = x});
    conditions.push_back({.box = 5, .total = x});
  }
  // Every triple a, b, 6 - a - b with non-negative parts, 28 triples in all.
  for (int a = 0; a <= 6; ++a)
    for (int b = 0; a + b <= 6; ++b) conditions.push_back({.box = 7, .blocks = {a, b, 6 - a - b}});
  for (const auto& c : conditions) {
    std::vector<std::string> expected;
    for (const auto& line : lines)
      if (referenceSatisfies(qv::betLineText(line), c)) expected.push_back(qv::betLineText(line));
    // Expected is built in developed order, so reduceLines has to keep the surviving lines in that
    // order.
    EXPECT_EQ(texts(qv::reduceLines(lines, c)), expected) << c.box << " " << c.count << " " << c.total;
  }
}

TEST(Reduction, EdgesOfTheConditions) {
  // Seven numbers, two of them even: at most one even number keeps the two lines missing 2 or 4.
  const auto seven = qv::developSystem(numbers({1, 3, 5, 7, 9, 2, 4}));
  // The kept lines keep slot order, so 02 and 04 print after 09.
  EXPECT_EQ(texts(qv::reduceLines(seven, {.box = 1, .count = 1})),
            (std::vector<std::string>{"01 03 05 07 09 02", "01 03 05 07 09 04"}));
  const qv::BetLine hundred = {1, 2, 3, 4, 10, 80};
  // 1 + 2 + 3 + 4 + 10 + 80 = 100, so both bounds hold at equality: they are inclusive.
  EXPECT_TRUE(qv::satisfies(hundred, {.box = 4, .total = 100}));
  EXPECT_TRUE(qv::satisfies(hundred, {.box = 5, .total = 100}));
  // Initial 0 counts 1 to 9, initial 1 counts 10 to 19.
  const qv::BetLine initials = {1, 9, 10, 19, 20, 90};
  // 1 and 9 both have initial 0, so a cap of 1 fails and a cap of 2 passes; initial 2 matches only
  // 20.
  EXPECT_FALSE(qv::satisfies(initials, {.box = 3, .count = 1, .initial = 0}));
  EXPECT_TRUE(qv::satisfies(initials, {.box = 3, .count = 2, .initial = 0}));
  EXPECT_TRUE(qv::satisfies(initials, {.box = 3, .count = 1, .initial = 2}));
  // "Non piu' di 3 Dispari" keeps the lines with three odd numbers and those with fewer.
  const qv::BetLine threeOdd = {1, 3, 5, 2, 4, 6}, oneOdd = {1, 2, 4, 6, 8, 10};
  EXPECT_TRUE(qv::satisfies(threeOdd, {.box = 2, .count = 3}));
  EXPECT_TRUE(qv::satisfies(oneOdd, {.box = 2, .count = 3}));
  // oneOdd has five even numbers, so the exact count of three fails where the caps pass.
  EXPECT_FALSE(qv::satisfies(oneOdd, {.box = 6, .count = 3}));
  // 30, 31, 60, 61 sit at the edges of the blocks.
  EXPECT_TRUE(qv::satisfies({30, 1, 31, 60, 61, 90}, {.box = 7, .blocks = {2, 2, 2}}));
}

TEST(Reduction, ValuesAreItemsOfTheirCombos) {
  using V = std::vector<std::string>;
  struct Case { int box; V values; std::optional<qv::Condition> condition; };
  // Box 1 refuses 0 and 7 while box 2 reads 6, and box 6 reads 0. Box 3 takes initial 0 but not 9
  // or 10. Totals read 150 and 500 but not 120. A leading blank or a non-digit is refused, box 7
  // needs all three values, and box 8 gives nothing.
  const Case cases[] = {
      {1, {"1"}, qv::Condition{.box = 1, .count = 1}},
      {2, {"6"}, qv::Condition{.box = 2, .count = 6}},
      {3, {"2", "0"}, qv::Condition{.box = 3, .count = 2, .initial = 0}},
      {4, {"150"}, qv::Condition{.box = 4, .total = 150}},
      {5, {"500"}, qv::Condition{.box = 5, .total = 500}},
      {6, {"0"}, qv::Condition{.box = 6, .count = 0}},
      {7, {"3", "2", "2"}, qv::Condition{.box = 7, .blocks = {3, 2, 2}}},
      {1, {"0"}, std::nullopt},
      {1, {"7"}, std::nullopt},
      {1, {" 1"}, std::nullopt},
      {3, {"2", "9"}, std::nullopt},
      {3, {"2", "10"}, std::nullopt},
      {3, {"x", "1"}, std::nullopt},
      {4, {"120"}, std::nullopt},
      {7, {"2", "2", "x"}, std::nullopt},
      {7, {"2", "2"}, std::nullopt},
      {8, {"1"}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(qv::readCondition(c.box, c.values), c.condition) << c.box;
  // The sum of the blocks is checked apart from reading: readCondition above accepts {3, 2, 2},
  // which adds up to seven.
  EXPECT_TRUE(qv::blocksAddUpToSix({.box = 7, .blocks = {2, 2, 2}}));
  EXPECT_FALSE(qv::blocksAddUpToSix({.box = 7, .blocks = {3, 2, 2}}));
}

TEST(Reduction, LogNamesTheConditionThatRan) {
  struct Case { qv::Condition condition; int removed; const char* first; };
  // The first log lines are compared whole, including the two blanks before a one-digit count in
  // boxes 1 and 6, which boxes 2 and 3 lack.
  const Case cases[] = {
      {{.box = 1, .count = 1}, 1, "*** Non piu' di  1 Pari ***"},
      {{.box = 2, .count = 3}, 0, "*** Non piu' di 3 Dispari ***"},
      {{.box = 3, .count = 2, .initial = 0}, 5, "*** Non piu' di 2 Con 0 Iniziale ***"},
      {{.box = 4, .total = 100}, 7, "*** Che il totale non superi 100 ***"},
      {{.box = 5, .total = 250}, 7, "*** Che il totale non sia inferiore a 250 ***"},
      {{.box = 6, .count = 3}, 190, "*** Solo colonne con  3 Pari ***"},
      {{.box = 7, .blocks = {2, 2, 2}}, 12, "*** 2 1-30 2 31-60 2 61-90 ***"},
  };
  for (const auto& c : cases) {
    const auto log = qv::conditionLog(c.condition, c.removed);
    EXPECT_EQ(log[0], c.first);
    // The second log line carries the removed count exactly as it was passed in.
    EXPECT_EQ(log[1], "Schede Eliminate: " + std::to_string(c.removed));
  }
}

TEST(Reduction, BlockCombosCompleteToSix) {
  // Each call is told which combo changed and completes the others from the marks in touched,
  // returning false when the values cannot be completed.
  qv::BlockCombos combos;
  combos.values[0] = 6;
  // A 6 in one combo leaves nothing for the other two: both are set to 0, and every mark is
  // cleared.
  EXPECT_TRUE(qv::changeBlockCombo(combos, 0));
  EXPECT_EQ(combos.values, (std::array<int, 3>{6, 0, 0}));
  EXPECT_EQ(combos.touched, (std::array<bool, 3>{}));

  combos = {};
  combos.values[0] = 1;
  EXPECT_TRUE(qv::changeBlockCombo(combos, 0));
  EXPECT_EQ(combos.values, (std::array<int, 3>{1, 2, 2}));  // one mark: nothing filled
  combos.values[1] = 2;
  // With a second mark, the third combo gets 6 - 1 - 2 = 3, and the marks are cleared for the next
  // round.
  EXPECT_TRUE(qv::changeBlockCombo(combos, 1));
  EXPECT_EQ(combos.values, (std::array<int, 3>{1, 2, 3}));
  EXPECT_EQ(combos.touched, (std::array<bool, 3>{}));

  combos = {};
  combos.values[0] = 5;
  qv::changeBlockCombo(combos, 0);
  combos.values[1] = 4;
  // 5 + 4 already exceeds six, so the call fails, the values stay as typed and both marks stay
  // set.
  EXPECT_FALSE(qv::changeBlockCombo(combos, 1));
  EXPECT_EQ(combos.values, (std::array<int, 3>{5, 4, 2}));
  EXPECT_EQ(combos.touched, (std::array<bool, 3>{true, true, false}));

  // The third combo with the first marked fills the second.
  combos = {};
  combos.values[0] = 1;
  qv::changeBlockCombo(combos, 0);
  combos.values[2] = 4;
  EXPECT_TRUE(qv::changeBlockCombo(combos, 2));
  // 6 - 1 - 4 = 1 goes into the second combo.
  EXPECT_EQ(combos.values, (std::array<int, 3>{1, 1, 4}));

  // A value typed far below 0 is taken whole: the completion is held at the largest whole number.
  combos = {};
  combos.values = {1, INT_MIN, 2};
  qv::changeBlockCombo(combos, 0);
  // 6 - 1 - INT_MIN does not fit in an int, and the expected completion is INT_MAX rather than a
  // wrapped value.
  EXPECT_TRUE(qv::changeBlockCombo(combos, 1));
  EXPECT_EQ(combos.values, (std::array<int, 3>{1, INT_MIN, INT_MAX}));
}

// --- Costs ------------------------------------------------------------------------------------

TEST(Costs, StakesAreReadExactlyAndPointsFound) {
  int bad = -1;
  // Stakes are summed in cents; the default stakes come to 100 cents, one euro.
  EXPECT_EQ(qv::slipStake(qv::kDefaultStakes), 100);
  // 1 + 0,5 = 150 cents.
  EXPECT_EQ(qv::slipStake({"1", "0,5", "0", "0"}), 150);
  // 0,1 + 0,2 + 0,3 + 0,4 comes to exactly 100 cents, with no rounding drift.
  EXPECT_EQ(qv::slipStake({"0,1", "0,2", "0,3", "0,4"}), 100);
  // "x" in box 1 is reported even though "0,333" in box 2 is also unreadable: the first bad box in
  // order wins.
  EXPECT_FALSE(qv::slipStake({"1", "x", "0,333", "0"}, &bad));
  EXPECT_EQ(bad, 1);
  // A negative stake is refused and reported at index 3.
  EXPECT_FALSE(qv::slipStake({"1", "0", "0", "-1"}, &bad));
  EXPECT_EQ(bad, 3);
  // Gives the index of the first stake written with a point, or -1 when there is none.
  EXPECT_EQ(qv::firstStakeWithPoint({"0,8", "0.2", "0.1", "0"}), 1);
  EXPECT_EQ(qv::firstStakeWithPoint(qv::kDefaultStakes), -1);
}

TEST(Costs, ConfirmationAndNewStakesRecostTheSystem) {
  // Worked example: 28 lines developed at 1 euro, 10 kept, stakes 1 and 0,5.
  const qv::SpendPanel developed = {2800, 0, 0};
  const auto confirmed = qv::confirmedSpend(developed.initial, 10, 100);
  // Keeping 10 lines at 100 cents costs 1000, and the saving is 2800 - 1000 = 1800.
  EXPECT_EQ(confirmed, (qv::SpendPanel{2800, 1800, 1000}));
  // At 150 cents both ends scale: 28 × 150 = 4200 and 10 × 150 = 1500, leaving 2700 saved.
  EXPECT_EQ(qv::recostSpend(confirmed, 10, 28, 150), (qv::SpendPanel{4200, 2700, 1500}));
  // 13 lines at 1,5 euro.
  EXPECT_EQ(qv::formatAmount(qv::confirmedSpend(2100, 13, 150).final), "19,5");

  struct Case { qv::SpendPanel shown; int current, developedLines; qv::Cents slip; qv::SpendPanel after; };
  // In every case the saving is initial minus final. With a current system, final is current lines
  // × slip. The initial is shown initial × slip × current ÷ shown final, for example 1000 × 100 ×
  // 3 ÷ 700 ≈ 428.6, rounded to 429, or developed lines × slip when nothing was costed. 210 ×
  // 20000 = 4,200,000 cents.
  const Case cases[] = {
      {{700, 0, 700}, 7, 7, 200, {1400, 0, 1400}},
      {{0, 0, 0}, 7, 7, 100, {700, 0, 700}},            // costed at 0: from the developed lines
      {{0, 0, 0}, 5, 28, 150, {4200, 3450, 750}},
      {{500, 123, 200}, 0, 28, 300, {500, 300, 200}},   // no current system: only the saving
      {{1000, 0, 700}, 3, 10, 100, {429, 129, 300}},    // 1000 * 1 * 3 / 7 rounds to the cent
      {{21000, 0, 21000}, 210, 210, 20000, {4200000, 0, 4200000}},
  };
  for (const auto& c : cases) EXPECT_EQ(qv::recostSpend(c.shown, c.current, c.developedLines, c.slip), c.after);
}

TEST(Lists, CurrentSystemIsWhatEveryExportTakes) {
  using qv::CurrentSystem;
  // When the first flag is false the system is ready, whatever the second flag. When the first is
  // true, the second decides between nothing computed and not confirmed.
  EXPECT_EQ(qv::currentSystemState(false, true), CurrentSystem::Ready);
  EXPECT_EQ(qv::currentSystemState(false, false), CurrentSystem::Ready);
  EXPECT_EQ(qv::currentSystemState(true, false), CurrentSystem::NotConfirmed);
  EXPECT_EQ(qv::currentSystemState(true, true), CurrentSystem::NothingComputed);
}

// --- Intake and back-link --------------------------------------------------------------------

TEST(Intake, ExportedNumbersFillTheirSlotsAndAreCounted) {
  // Inputs fill slots by position, one per slot. "07" is dropped as a repeat of 7; "0", "", "91"
  // and "abc" leave their slots empty; and the eleventh input, "44", has no slot.
  const auto intake = qv::padIntake({"7", "07", "0", "", "91", "abc", "12", "90", "5", "33", "44"});
  EXPECT_EQ(intake.slotTexts, slotTexts({"7", "", "", "", "", "", "12", "90", "5", "33"}));
  EXPECT_EQ(intake.numbers, numbers({7, 0, 0, 0, 0, 0, 12, 90, 5, 33}));
  // Only the five readable, distinct numbers are counted.
  EXPECT_EQ(intake.count, 5);
  const auto ten = qv::padIntake({"01", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  EXPECT_EQ(ten.count, 10);
  EXPECT_EQ(ten.slotTexts[0], "01");  // each as the exporting window writes it
  // An empty export fills nothing and counts nothing.
  EXPECT_EQ(qv::padIntake({}).count, 0);
}

TEST(BackLink, EveryReaderHoldsItsRows) {
  using R = qv::BackLinkReader;
  // The table's rows with the frequency window's national title added to the first four readers.
  EXPECT_EQ(qv::backLinkRows(R::SistemLabel), 28);
  // Each reader has its own row count, and the counts differ from reader to reader.
  EXPECT_EQ(qv::backLinkRows(R::SistemClose), 27);
  EXPECT_EQ(qv::backLinkRows(R::ReducedLabel), 27);
  EXPECT_EQ(qv::backLinkRows(R::ReducedClose), 25);
  EXPECT_EQ(qv::backLinkRows(R::SestineLabel), 20);

  struct Case { const char* title; std::array<const char*, 5> windows; };
  // Each case gives, reader by reader, the window the back-link leads to; an empty name means that
  // reader has no way back for the title.
  const Case cases[] = {
      {"MemoranduM", {"Form49", "Form49", "Form49", "Form49", "Form49"}},
      {"Sistemi Ridotti", {"Form31", "", "", "", ""}},
      {"Sistemi in Sestine", {"Form60", "Form60", "", "", ""}},
      {"Crea il Tuo Sistema Ridotto", {"", "", "sistem", "", "sistem"}},
      {"Numeri Spia", {"Form63", "Form63", "Form63", "", ""}},
      {"I Ritardi dei 90 Numeri sulla R. Naz.", {"Form2", "Form2", "Form2", "Form2", ""}},
      {"Le Frequenze dei 90 Numeri sulla R. Naz.", {"Form3", "Form3", "Form3", "Form3", ""}},
      {"Analisi Decine", {"Form5", "Form5", "Form5", "Form5", "Form5"}},
      {"Ambi Più Frequenti", {"Form17", "Form17", "Form17", "Form17", "Form17"}},
      {"Frequenze su Più Numeri", {"Form8", "Form8", "Form8", "Form8", "Form8"}},
      {"Frequenze di Coppie", {"Form9", "Form9", "Form9", "Form9", "Form9"}},
      {"Ritardi di Coppie", {"Form40", "Form40", "Form40", "Form40", "Form40"}},
      {"Ambi Più Frequenti sulla R. Naz.", {"Form75", "Form75", "Form75", "Form75", ""}},
      {"I Migliori Fra Tutte Le Posizioni", {"Form80", "Form80", "Form80", "Form80", ""}},
      {"Ritardi e Frequenze su Vari Gruppi", {"", "", "", "", ""}},  // titles are compared whole
      {"", {"", "", "", "", ""}},
  };
  // Titles are looked up in the quoted form that quotedTitle produces.
  for (const auto& c : cases)
    for (int reader = 0; reader < 5; ++reader)
      EXPECT_EQ(qv::backLinkWindow(qv::quotedTitle(c.title), static_cast<R>(reader)), c.windows[reader])
          << c.title << " " << reader;
  EXPECT_EQ(qv::quotedTitle("MemoranduM"), "\"MemoranduM\"");
  EXPECT_EQ(qv::backLinkWindow("MemoranduM", R::SistemLabel), "");  // stored without its quotes
}

// --- Exports ----------------------------------------------------------------------------------

TEST(Exports, NumbersGoOnWithoutGaps) {
  EXPECT_EQ(qv::padNumbers(slotTexts({"", "7", "", "", "15", "23", "", "", "45", "90"})),
            (std::vector<std::string>{"7", "15", "23", "45", "90"}));
  EXPECT_TRUE(qv::padNumbers({}).empty());
  // Each count of pad numbers maps to the button of a reduced system; 4 and 11, outside 5 to 10,
  // give 0.
  const std::pair<int, int> systems[] = {{4, 0}, {5, 50}, {6, 51}, {7, 1}, {8, 2}, {9, 4}, {10, 52}, {11, 0}};
  for (const auto& [count, button] : systems) EXPECT_EQ(qv::reducedSystemForCount(count), button) << count;
}

namespace {

// A system whose seven developed lines are already current, counted as "7" at draw 100; each case
// below changes one thing about it.
qv::SystemSnapshot confirmedSystem() {
  qv::SystemSnapshot w;
  w.current = texts(qv::developSystem(kWorkedExample));
  w.currentCount = "7";
  w.stakes = qv::kDefaultStakes;
  w.wheel = "Su Bari";
  w.drawNumber = "100";
  w.systemName = "Sistema: Nuovo Sistema";
  return w;
}

}  // namespace

TEST(Exports, HandOverToTheWinCheckersIsCheckedFirst) {
  using P = qv::HandOverProblem;
  struct Case { const char* what; std::function<void(qv::SystemSnapshot&)> change; P problem; const char* text; };
  // The national wheel is reported even when no lines are current. An empty current system reads
  // as NotConfirmed or NothingComputed according to pendingEmpty. A count past the lines or a
  // malformed line is BadLines, and draw and stake problems carry the offending text.
  const Case cases[] = {
      {"ready", [](auto&) {}, P::None, ""},
      {"pending beside", [](auto& w) { w.pendingEmpty = false; }, P::None, ""},
      {"national", [](auto& w) { w.wheel = "sulla Ruota Nazionale"; w.current.clear(); }, P::NationalWheel, ""},
      {"unconfirmed", [](auto& w) { w.current.clear(); w.currentCount = ""; w.pendingEmpty = false; }, P::NotConfirmed, ""},
      {"nothing", [](auto& w) { w.current.clear(); w.currentCount = ""; }, P::NothingComputed, ""},
      {"xx", [](auto& w) { w.drawNumber = "xx"; }, P::BadDraw, "xx"},
      {"draw 0", [](auto& w) { w.drawNumber = "0"; }, P::BadDraw, "0"},
      {"count past lines", [](auto& w) { w.currentCount = "8"; }, P::BadLines, ""},
      {"bad line", [](auto& w) { w.current[3] = "05 12 33 48 61"; }, P::BadLines, ""},
      {"bad stake", [](auto& w) { w.stakes[2] = "0.5"; }, P::BadStake, "0.5"},
  };
  for (const auto& c : cases) {
    auto w = confirmedSystem();
    c.change(w);
    // 9000 is the last draw, and the system's draw of 100 lies well below it.
    const auto reading = qv::readCheckerHandOver(w, 9000);
    EXPECT_EQ(reading.problem, c.problem) << c.what;
    EXPECT_EQ(reading.text, c.text) << c.what;
  }
  const auto ready = qv::readCheckerHandOver(confirmedSystem(), 9000);
  EXPECT_EQ(ready.handOver.lines, qv::developSystem(kWorkedExample));
  // The check starts from the draw after the system's own: 100 + 1.
  EXPECT_EQ(ready.handOver.startDraw, 101);
  EXPECT_EQ(ready.handOver.wheel, "Su Bari");
  EXPECT_EQ(ready.handOver.stakes, qv::kDefaultStakes);
  EXPECT_EQ(ready.handOver.systemName, "Sistema: Nuovo Sistema");
  // With the last draw at 9000, the start is the next draw but never past the last: 8999 gives
  // 9000, and 9000 and 9500 are both held at 9000.
  EXPECT_EQ(qv::checkerStartDraw(9000, 9000), 9000);
  EXPECT_EQ(qv::checkerStartDraw(8999, 9000), 9000);
  EXPECT_EQ(qv::checkerStartDraw(9500, 9000), 9000);
}
