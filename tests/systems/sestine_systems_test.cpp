// "Sistemi in Sestine": the pages and groups of the 77 systems, the development over
// typed slots, the stake rule on the sums the window meets, the random fill and the
// printed report.
#include "systems/sestine_systems.h"

#include <gtest/gtest.h>

#include <set>

#include "systems/reduced_systems.h"

namespace {

// Copies the given texts into the first entries of a SestineSlotTexts and leaves the rest
// default-constructed; texts must not hold more entries than the array, since std::copy checks no
// bound.
qv::SestineSlotTexts slots(const std::vector<std::string>& texts) {
  qv::SestineSlotTexts out;
  std::copy(texts.begin(), texts.end(), out.begin());
  return out;
}

}  // namespace

// Walks the groups in order and checks that they cover systems 1 to kSestine with no gap or
// overlap, and that each group agrees with the catalogue entry of its first system.
TEST(SestineSystems, PagesAndGroupsFollowTheCatalogue) {
  int next = 1;
  for (const qv::SestineGroup& group : qv::sestineGroups()) {
    SCOPED_TRACE(group.title);
    EXPECT_EQ(group.first, next);
    next = group.last + 1;
    const qv::CatalogueSystem& first = *qv::catalogosestine(group.first);
    const std::string words[] = {"Terno", "Quaterna", "Cinquina"};
    // The page is the guaranteed class less three: a first system with hits 3 sits on page 0, and
    // its title must then contain words[0], "Terno".
    EXPECT_EQ(first.hits - 3, group.page);
    EXPECT_NE(group.title.find(words[group.page]), std::string_view::npos);
    EXPECT_NE(group.title.find("con " + std::to_string(first.drawn) + " Numeri Estratti"), std::string_view::npos);
    for (int k = group.first; k <= group.last; ++k) {
      EXPECT_EQ(qv::sestinePageOf(k), group.page) << k;
      // Inside a group the numbers rise by one per system, so the system two after group.first has
      // first.numbers + 2.
      EXPECT_EQ(qv::catalogosestine(k)->numbers, first.numbers + k - group.first) << k;
      EXPECT_EQ(qv::catalogosestine(k)->drawn, first.drawn) << k;
    }
  }
  // After the last group, next must be one past the last system, so every system belongs to
  // exactly one group.
  EXPECT_EQ(next, qv::kSestine + 1);
  // Every page's default stakes make a slip of 1,00 euro.
  for (int page = 0; page < qv::kSestinePages; ++page) {
    // With zero lines only the slip is checked: the default stakes of each page add up to 100
    // cents, and no total is produced, as the zero-line row of the stake table also shows.
    const qv::CostUpdate update = qv::updateCosts(qv::sestinePage(page).stakes, 0);
    EXPECT_EQ(update.outcome, qv::CostUpdate::Outcome::Accepted);
    EXPECT_EQ(update.slip, 100);
  }
  EXPECT_EQ(qv::sestinePage(1).classWord, "Quaterna");
  EXPECT_EQ(qv::sestinePage(2).badge, "garcinquina");
}

TEST(SestineSystems, DevelopmentOverTypedSlots) {
  // The worked example: line 2 of system 1 holds the positions 1 2 3 5 7 10.
  const qv::CatalogueSystem& one = *qv::catalogosestine(1);
  qv::SestineSlotTexts typed = slots({"03", "11", "17", "x", "28", "y", "40", "z", "w", "88"});
  typed[31] = "99";  // a slot beyond the system is never read
  const std::vector<std::string> lines = qv::developSystem(one, typed);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "03 11 17 x 28 y");
  // Positions 1 2 3 5 7 10 pick the slots holding 03, 11, 17, 28, 40 and 88.
  EXPECT_EQ(lines[1], "03 11 17 28 40 88");
  // Slot order, not numeric order; every line of six numbers is 17 characters.
  const std::vector<std::string> reversed =
      qv::developSystem(one, slots({"45", "03", "17", "20", "28", "33", "40", "51", "62", "88"}));
  EXPECT_EQ(reversed[0], "45 03 17 20 28 33");
  // Six two-character numbers plus five separating spaces make 17 characters.
  for (const std::string& line : reversed) EXPECT_EQ(line.size(), 17u);
  EXPECT_TRUE(qv::readDevelopedLines(reversed, one));
  // The padding "Elabora" gives a slot before it develops.
  for (const auto& [text, padded] : std::vector<std::pair<std::string, std::string>>{
           {"7", "07"}, {"07", "07"}, {"0", "0"}, {"17", "17"}, {" 7", " 7"}, {"9", "09"}})
    EXPECT_EQ(qv::withLeadingZero(text), padded) << text;
  // The largest system.
  qv::SestineSlotTexts thirteen;
  // Slots 1 to 9 get "01" to "09" and slots 10 to 13 get "10" to "13", the thirteen numbers that
  // system 72 develops into 245 lines.
  for (int i = 0; i < 13; ++i) thirteen[i] = (i < 9 ? "0" : "") + std::to_string(i + 1);
  EXPECT_EQ(qv::developSystem(*qv::catalogosestine(72), thirteen).size(), 245u);
}

TEST(SestineSystems, StakeRuleOnTheSumInWholeCents) {
  using enum qv::CostUpdate::Outcome;
  // Each row holds the four stake texts, the number of lines, the expected outcome and the total
  // in cents, which is absent whenever no total is produced.
  const struct {
    qv::StakeTexts stakes;
    int lines;
    qv::CostUpdate::Outcome outcome;
    std::optional<qv::Cents> total;
  } cases[] = {
      {{"0,8", "0,2", "0", "0"}, 10, Accepted, 1000},
      {{"0,6", "0,3", "0,1", "0"}, 12, Accepted, 1200},
      {{"0,5", "0,2", "0,2", "0,1"}, 14, Accepted, 1400},
      {{"1,5", "0", "0", "0"}, 10, Accepted, 1500},
      {{"199,5", "0", "0", "0"}, 10, Accepted, 199500},
      {{"200", "0", "0", "0"}, 245, Accepted, 4900000},
      {{"0,8", "0,2", "0", "0"}, 0, Accepted, std::nullopt},
      {{"0,5", "0", "0", "0"}, 10, OutOfRange, std::nullopt},
      {{"200,5", "0", "0", "0"}, 10, OutOfRange, std::nullopt},
      {{"0,8", "0,3", "0", "0"}, 10, NotHalfMultiple, std::nullopt},
      {{"1,52", "0", "0", "0"}, 10, NotHalfMultiple, std::nullopt},
      {{"1,48", "0", "0", "0"}, 10, NotHalfMultiple, std::nullopt},
      {{"1", "0,05", "0", "0"}, 10, NotHalfMultiple, std::nullopt},
      {{"2,05", "0", "0", "0"}, 10, NotHalfMultiple, std::nullopt},
      {{"1,25", "0", "0", "0"}, 10, NotHalfMultiple, std::nullopt},
      {{"199,99", "0", "0", "0"}, 10, NotHalfMultiple, std::nullopt},
      {{"0.8", "0,2", "0", "0"}, 10, Point, std::nullopt},
      {{"-1", "3", "0", "0"}, 10, BadStake, std::nullopt},  // every stake is 0 or more
  };
  // Worked rows: 0,8 + 0,2 is a slip of 100 cents, and times 10 lines gives 1000. 1,52 and 1,48
  // miss 1,50 by two cents and are refused, so no rounding takes place. 200 times 245 lines is
  // 4900000 cents. -1 + 3 sums to a valid 2,00 yet is refused, because each stake alone must be 0
  // or more.
  for (const auto& c : cases) {
    const qv::CostUpdate u = qv::updateCosts(c.stakes, c.lines);
    EXPECT_EQ(u.outcome, c.outcome) << c.stakes[0] << " + " << c.stakes[1];
    EXPECT_EQ(u.total, c.total) << c.stakes[0] << " + " << c.stakes[1];
  }
}

TEST(SestineSystems, RandomFillHoldsDistinctNumbersOfTheSystemOnly) {
  // A fixed seed makes every run draw the same numbers.
  std::mt19937 rng(7);
  for (int count : {8, 14, 32}) {
    const std::vector<std::string> filled = qv::randomSlots(count, qv::kSestineSlots, rng);
    std::set<int> numbers;
    for (int i = 0; i < qv::kSestineSlots; ++i) {
      if (i >= count) {
        EXPECT_TRUE(filled[i].empty()) << i;
        continue;
      }
      ASSERT_FALSE(filled[i].empty());
      EXPECT_NE(filled[i][0], '0') << "no leading zero";
      const int n = std::stoi(filled[i]);
      EXPECT_TRUE(n >= 1 && n <= 90);
      numbers.insert(n);
    }
    // The set drops repeats, so its size equals count only when all the filled numbers differ.
    EXPECT_EQ(numbers.size(), static_cast<size_t>(count));
  }
}

TEST(SestineSystems, PrintedReport) {
  // A report with a cinquina stake of 0, eight numbers in eight slots and one developed line.
  qv::SestineReport report{"8 numeri in 12 sestine", "Garanzia Cinquina", "1", "12", {"0,5", "0,2", "0,2", "0"},
                           8, slots({"01", "02", "03", "04", "05", "06", "07", "08"}), {"01 02 03 04 05 06"}};
  const std::vector<std::string> lines = qv::sestineReportLines(report);
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[0], std::string(180, '-'));
  EXPECT_EQ(lines[1].substr(46), "Sistema 8 numeri in 12 sestine   -    Garanzia Cinquina  ~  by www.quadrivento.it");
  EXPECT_EQ(lines[3], "Sistema: 8 numeri in 12 sestine");
  EXPECT_EQ(lines[5], "Garanzia Cinquina");
  EXPECT_EQ(lines[7], "Puntata per Bolletta: € 1");
  EXPECT_EQ(lines[10], "Puntata per Quaterna: € 0,2");
  EXPECT_EQ(lines[11], "Spesa Totale: € 12");  // no cinquina stake: no line for it
  EXPECT_EQ(lines[13], "Numeri messi in gioco: (8)");
  // The played numbers end with two spaces, and the two lines after them are ten spaces each.
  EXPECT_EQ(lines[14], "01 02 03 04 05 06 07 08  ");
  EXPECT_EQ(lines[15], std::string(10, ' '));
  EXPECT_EQ(lines[16], std::string(10, ' '));
  EXPECT_EQ(lines[18], "Colonne Sistema Ridotto");
  EXPECT_EQ(lines[19], "01 02 03 04 05 06");
  EXPECT_EQ(lines.back(), "Sistemi in Sestine by www.quadrivento.it");
}
