// The Memorandum's computations: random fill, repeated texts, selection and what
// each export hands to its system window.
#include <gtest/gtest.h>

#include <set>

#include "collectors/memorandum.h"

namespace {

// Puts the given texts in slots 1, 2, ... in order and leaves the remaining slots empty.
std::array<std::string, qv::kMemoSlots> slotTexts(std::initializer_list<const char*> first) {
  std::array<std::string, qv::kMemoSlots> texts;
  int k = 0;
  for (const char* t : first) texts[k++] = t;
  return texts;
}

// Entry numbers are 1-based, so the pair {12, 9} stores 9 at index 11. Entries not named stay 0,
// which the selection treats as free.
qv::SelectionEntries entries(std::initializer_list<std::pair<int, int>> entryAndNumber) {
  qv::SelectionEntries e{};
  for (const auto& [entry, number] : entryAndNumber) e[entry - 1] = number;
  return e;
}

// Fills n consecutive entries, starting at entry `from`, with 10, 11, and so on. For example,
// firstN(3) gives 10, 11, 12 in entries 1 to 3. The crossword test relies on the i-th number being
// 10 + i.
qv::SelectionEntries firstN(int n, int from = 1) {
  qv::SelectionEntries e{};
  for (int i = 0; i < n; ++i) e[from - 1 + i] = 10 + i;
  return e;
}

}  // namespace

TEST(RandomFill, ThirtyTwoDistinctNumbersUniformOverOneToNinety) {
  // A fixed seed makes the counts below the same on every run.
  std::mt19937 rng(12345);
  // Index 0 stays unused, so that seen[90] is a valid index.
  std::array<int, 91> seen{};
  constexpr int kFills = 9000;
  for (int fill = 0; fill < kFills; ++fill) {
    const auto numbers = qv::randomMemoNumbers(rng);
    // The set collapses repeats, so a size of 32 proves that the fill drew 32 different numbers.
    const std::set<int> distinct(numbers.begin(), numbers.end());
    ASSERT_EQ(distinct.size(), 32u);
    for (int n : numbers) {
      ASSERT_GE(n, 1);
      ASSERT_LE(n, 90);
      ++seen[n];
    }
  }
  // Each number is expected kFills * 32 / 90 = 3200 times.
  for (int n = 1; n <= 90; ++n) {
    // The bounds lie 200 either side of the expected 3200, which is 9000 * 32 / 90.
    EXPECT_GT(seen[n], 3000) << n;
    EXPECT_LT(seen[n], 3400) << n;
  }
}

TEST(Duplicates, HigherCopiesOfATextAreRemoved) {
  struct Case {
    std::array<std::string, qv::kMemoSlots> texts;
    std::vector<int> removed;
  };
  // Every slot holds "8", so slots 2 to 32 are the later copies and all of them are removed.
  std::array<std::string, qv::kMemoSlots> same;
  same.fill("8");
  std::vector<int> allButFirst;
  for (int k = 2; k <= 32; ++k) allButFirst.push_back(k);
  auto ninthAndThirtieth = slotTexts({});
  // Slots 9 and 30 hold "44" and slots 10 to 29 hold their own numbers, so slot 30 is the only
  // later copy.
  ninthAndThirtieth[8] = ninthAndThirtieth[29] = "44";
  for (int k = 10; k <= 29; ++k) ninthAndThirtieth[k - 1] = std::to_string(k);
  // The expected results are the 1-based slot numbers of the later copies. Empty slots never count
  // as copies, and "7", "07", " 7" and "7 " differ as texts.
  const Case cases[] = {
      {slotTexts({}), {}},
      {slotTexts({"1", "2", "3"}), {}},
      {slotTexts({"12", "", "12", "40", "12"}), {3, 5}},
      {slotTexts({"7", "07", " 7", "7 "}), {}},  // texts, not numbers
      {slotTexts({"5", "6", "6"}), {3}},
      {same, allButFirst},
      {ninthAndThirtieth, {30}},
  };
  for (const auto& c : cases) EXPECT_EQ(qv::duplicateSlots(c.texts), c.removed);
}

TEST(Selection, NumbersKeepTheirEntriesAndAreTakenOnce) {
  qv::SelectionEntries e{};
  EXPECT_EQ(qv::addToSelection(e, 0, 10), qv::SelectOutcome::Added);
  EXPECT_EQ(qv::addToSelection(e, 1, 20), qv::SelectOutcome::Added);
  EXPECT_EQ(qv::addToSelection(e, 2, 30), qv::SelectOutcome::Added);
  // Removing 20 frees entry 1, and selectionInOrder skips free entries.
  EXPECT_TRUE(qv::removeFromSelection(e, 20));
  EXPECT_EQ(qv::selectionInOrder(e), (std::vector<int>{10, 30}));
  // The number 40 lands in the free entry 1, while 30 keeps entry 2.
  EXPECT_EQ(qv::addToSelection(e, 2, 40), qv::SelectOutcome::Added);
  EXPECT_EQ(e[0], 10);
  EXPECT_EQ(e[1], 40);
  EXPECT_EQ(e[2], 30);
  EXPECT_EQ(qv::addToSelection(e, 3, 30), qv::SelectOutcome::AlreadyPresent);
  // 0 is refused as if it were already present.
  EXPECT_EQ(qv::addToSelection(e, 3, 0), qv::SelectOutcome::AlreadyPresent) << "0 marks a free entry";
  // Index 32 lies past the last of the 32 entries and gives Full.
  EXPECT_EQ(qv::addToSelection(e, 32, 55), qv::SelectOutcome::Full);
  EXPECT_FALSE(qv::removeFromSelection(e, 0));
  EXPECT_FALSE(qv::removeFromSelection(e, 77));
  EXPECT_EQ(qv::selectionInOrder(e), (std::vector<int>{10, 40, 30}));
}

// The table expects the crossword export from 4 numbers, the reduced system from 5, "build your
// own" only from 7 to 10, and the sestine from 8.
TEST(Selection, ExportButtonsByCount) {
  struct Case {
    int count;
    bool crossword, reduced, buildYourOwn, sestine;
  };
  const Case cases[] = {{0, false, false, false, false}, {3, false, false, false, false},
                        {4, true, false, false, false},  {5, true, true, false, false},
                        {6, true, true, false, false},   {7, true, true, true, false},
                        {8, true, true, true, true},     {10, true, true, true, true},
                        {11, true, true, false, true},   {32, true, true, false, true}};
  for (const auto& c : cases) {
    const qv::ExportButtons b = qv::exportButtons(c.count);
    EXPECT_EQ(b.crossword, c.crossword) << c.count;
    EXPECT_EQ(b.reduced, c.reduced) << c.count;
    EXPECT_EQ(b.buildYourOwn, c.buildYourOwn) << c.count;
    EXPECT_EQ(b.sestine, c.sestine) << c.count;
  }
}

TEST(SelectionExports, BuildYourOwnSlotsPairEntriesThenFillGaps) {
  // Entries 1, 2 and 4 to 8 fill the boxes of the same number. Entry 3 is free, so its box takes
  // entry 12's 9, and boxes 9 and 10 stay 0.
  const auto slots = qv::buildYourOwnSlots(entries({{1, 11}, {2, 22}, {4, 44}, {5, 55}, {6, 66}, {7, 77}, {8, 88}, {12, 9}}));
  EXPECT_EQ(slots, (std::array<int, 10>{11, 22, 9, 44, 55, 66, 77, 88, 0, 0}));
  EXPECT_EQ(qv::buildYourOwnSlots(firstN(7)), (std::array<int, 10>{10, 11, 12, 13, 14, 15, 16, 0, 0, 0}));
}

TEST(SelectionExports, ReducedSystemByCount) {
  const std::pair<int, int> cases[] = {{4, 0},   {5, 50},  {6, 51},  {7, 1},   {8, 2},   {9, 4},   {10, 52},
                                       {11, 12}, {12, 14}, {13, 16}, {14, 21}, {15, 26}, {16, 30}, {17, 33},
                                       {18, 36}, {19, 41}, {20, 45}, {21, 48}, {22, 0}};
  // Counts outside 5 to 21 give 0, meaning no system button.
  for (const auto& [count, button] : cases) EXPECT_EQ(qv::reducedSystemButton(count), button) << count;
}

TEST(SelectionExports, SestineGuaranteesAndSystemsByCount) {
  struct Case {
    int count;
    bool terno, quaterna, cinquina;
    int ternoButton, quaternaButton, cinquinaButton;
  };
  const Case cases[] = {
      {7, false, false, false, 0, 0, 0},     {8, false, false, true, 0, 0, 67},
      {9, false, true, true, 0, 45, 68},     {10, true, true, true, 1, 46, 69},
      {13, true, true, true, 4, 49, 72},     {14, true, true, true, 5, 50, 77},
      {15, true, true, false, 6, 51, 0},     {16, true, true, false, 7, 57, 0},
      {17, true, true, false, 8, 62, 0},     {21, true, true, false, 12, 66, 0},
      {22, true, false, false, 13, 0, 0},    {27, true, false, false, 18, 0, 0},
      {28, true, false, false, 40, 0, 0},    {32, true, false, false, 44, 0, 0},
  };
  // Terno is offered from 10 numbers, quaterna from 9 to 21 and cinquina from 8 to 14. Where a
  // guarantee is not offered, its button is 0.
  for (const auto& c : cases) {
    EXPECT_EQ(qv::guaranteeOffered(qv::kTerno, c.count), c.terno) << c.count;
    EXPECT_EQ(qv::guaranteeOffered(qv::kQuaterna, c.count), c.quaterna) << c.count;
    EXPECT_EQ(qv::guaranteeOffered(qv::kCinquina, c.count), c.cinquina) << c.count;
    EXPECT_EQ(qv::sestineSystemButton(qv::kTerno, c.count), c.ternoButton) << c.count;
    EXPECT_EQ(qv::sestineSystemButton(qv::kQuaterna, c.count), c.quaternaButton) << c.count;
    EXPECT_EQ(qv::sestineSystemButton(qv::kCinquina, c.count), c.cinquinaButton) << c.count;
  }
}

TEST(SelectionExports, CrosswordFillAndTickedRow) {
  struct Case {
    const char* size;
    qv::SelectionEntries entries;
    int count;
    int filled;     // cells written, in fill order
    int tickedRow;
    int leftOut;    // numbers the square could not hold
  };
  const Case cases[] = {
      {"6", firstN(4), 4, 4, 1, 0},     {"6", firstN(6), 6, 6, 1, 0},     {"6", firstN(7), 7, 7, 2, 0},
      {"5", firstN(21), 21, 21, 5, 0},  {"6", firstN(32), 32, 32, 4, 0},  {"4", firstN(20), 20, 16, 4, 4},
      {"5", firstN(32), 32, 25, 5, 7},  {"7", firstN(8), 8, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const qv::CrosswordFill fill = qv::crosswordFill(c.size, c.entries, c.count);
    const int s = fill.size;
    // Walks the square row by row. Since the i-th number is 10 + i, a filled cell holding 10 +
    // cell proves the fill goes row by row with no gaps. The s > 0 guard skips the walk when the
    // fill has size 0.
    int filled = 0;
    for (int cell = 0; s > 0 && cell < s * s; ++cell)
      if (fill.cells[cell / s][cell % s] != 0) {
        EXPECT_EQ(fill.cells[cell / s][cell % s], 10 + cell) << c.size << " cell " << cell;
        ++filled;
      }
    // A 4 by 4 square holds 16 of 20 numbers and leaves 4 out; a 5 by 5 square holds 25 of 32 and
    // leaves 7 out.
    EXPECT_EQ(filled, c.filled) << c.size << " " << c.count;
    EXPECT_EQ(fill.tickedRow, c.tickedRow) << c.size << " " << c.count;
    EXPECT_EQ(fill.leftOut, c.leftOut) << c.size << " " << c.count;
  }
  // Free entries leave no gaps: entries 1, 3, 4, 5, 6 fill a1..a5, and q = 5 ticks row 1.
  const qv::CrosswordFill gaps = qv::crosswordFill("6", entries({{1, 3}, {3, 5}, {4, 7}, {5, 9}, {6, 11}}), 5);
  EXPECT_EQ(gaps.cells[0], (std::array<int, 6>{3, 5, 7, 9, 11, 0}));
  EXPECT_EQ(gaps.tickedRow, 1);
}
