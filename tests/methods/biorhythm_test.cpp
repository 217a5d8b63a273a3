// The biorhythm: date reading and day count, cycle days and chart points, the nine
// numbers, the phase signs of every day and the saved birth dates.
#include "methods/biorhythm.h"

#include <gtest/gtest.h>

#include "archive/archive.h"

namespace {

using qv::Cycle;

// The cases fix readDate's rules. Day and month may have one or two digits, but the year needs
// four. 29/02 passes in 2000 and fails in 1900, because a century year is a leap year only when
// divisible by 400. Spaces, other separators, trailing characters and an empty string are all
// refused.
TEST(BiorhythmDate, StrictReading) {
  const std::pair<const char*, std::optional<qv::CivilDate>> cases[] = {
      {"01/01/1970", qv::CivilDate{1, 1, 1970}},
      {"1/2/2000", qv::CivilDate{1, 2, 2000}},
      {"29/02/2000", qv::CivilDate{29, 2, 2000}},
      {"29/02/1900", std::nullopt},
      {"31/02/2000", std::nullopt},
      {"00/01/2000", std::nullopt},
      {"01/13/2000", std::nullopt},
      {"01/01/70", std::nullopt},
      {"  /  /    ", std::nullopt},
      {"1 /01/1970", std::nullopt},
      {"01-01-1970", std::nullopt},
      {"01/01/1970x", std::nullopt},
      {"", std::nullopt},
  };
  // The input text is streamed after a failing check, so the report names the case that broke.
  for (const auto& [text, date] : cases) EXPECT_EQ(qv::readDate(text), date) << text;
  // Day and month are padded to two digits on output.
  EXPECT_EQ(qv::formatDate({5, 3, 2007}), "05/03/2007");
}

TEST(BiorhythmDate, DayCounts) {
  // These fix the origin: 30/12/1899 is day 0, so 1/1/1900 is day 2 and earlier dates count
  // negative.
  EXPECT_EQ(qv::dayNumber({30, 12, 1899}), 0);
  EXPECT_EQ(qv::dayNumber({1, 1, 1900}), 2);
  EXPECT_EQ(qv::dayNumber({29, 12, 1899}), -1);
  EXPECT_EQ(qv::dayNumber({1, 1, 1971}) - qv::dayNumber({1, 1, 1970}), 365);
  // Across February 2000, a leap year, 28/2 to 1/3 is two days; in 2001 it is one.
  EXPECT_EQ(qv::dayNumber({1, 3, 2000}) - qv::dayNumber({28, 2, 2000}), 2);
  EXPECT_EQ(qv::dayNumber({1, 3, 2001}) - qv::dayNumber({28, 2, 2001}), 1);
  EXPECT_EQ(qv::dayNumber({12, 5, 1970}) - qv::dayNumber({12, 5, 1970}), 0);
}

TEST(BiorhythmCycles, DaysAndChartPoints) {
  // cycleDays takes the day count modulo each cycle length: 365 mod 23 is 20, 365 mod 28 is 1 and
  // 365 mod 33 is 2.
  const qv::CycleDays year = qv::cycleDays(365);
  EXPECT_EQ(year.physical, 20);
  EXPECT_EQ(year.emotional, 1);
  EXPECT_EQ(year.intellectual, 2);
  const std::pair<Cycle, qv::ChartPoint> marks[] = {
      {Cycle::Physical, {484, 77}}, {Cycle::Emotional, {30, 73}}, {Cycle::Intellectual, {45, 99}}};
  for (const auto& [cycle, point] : marks) {
    // CycleDays is indexed by cycle, so each mark is placed at that cycle's own day.
    const auto p = qv::chartPoint(cycle, year[cycle]);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, point.x);
    EXPECT_EQ(p->y, point.y);
  }
  // Day 0 at the left end of each wave, on its zero line; the last day at x 529.
  for (Cycle cycle : qv::kCycles) {
    EXPECT_EQ(qv::chartPoint(cycle, 0)->x, 10);
    EXPECT_EQ(qv::chartPoint(cycle, qv::cycleLength(cycle) - 1)->x, 529);
    // Days outside 0 to length−1 give no point at all rather than a clamped one.
    EXPECT_FALSE(qv::chartPoint(cycle, -1));
    EXPECT_FALSE(qv::chartPoint(cycle, qv::cycleLength(cycle)));
  }
  const qv::CycleDays zero = qv::cycleDays(0);
  // Day 0 of the emotional wave lies on its zero line at y 84.
  EXPECT_EQ(qv::chartPoint(Cycle::Emotional, zero.emotional)->y, 84);
}

// The sign table written out day by day, for every day of each cycle.
TEST(BiorhythmSigns, EveryDayOfEachCycle) {
  // Both strings need one character per cycle day; the ASSERTs below check this before any day is
  // read.
  struct Row {
    Cycle cycle;
    const char* states;  // c critical, + positive, - negative
    const char* trends;  // u rising, d falling
  };
  const Row rows[] = {
      {Cycle::Physical, "c++++++++++c-----------", "uuuuuuddddddddddduuuuuu"},
      {Cycle::Emotional, "c++++++++++++c--------------", "uuuuuuudddddddddddddduuuuuuu"},
      {Cycle::Intellectual, "c+++++++++++++++c----------------", "uuuuuuuudddddddddddddddduuuuuuuuu"},
  };
  for (const Row& row : rows) {
    const int length = qv::cycleLength(row.cycle);
    ASSERT_EQ(static_cast<int>(std::string(row.states).size()), length);
    ASSERT_EQ(static_cast<int>(std::string(row.trends).size()), length);
    // Day 0 and one day near the middle (11, 13 and 16) are critical. Trends rise for about the
    // first and last quarters and fall in between. moneyBag holds only on days that are both
    // positive and rising.
    for (int day = 0; day < length; ++day) {
      const qv::PhaseSigns s = qv::phaseSigns(row.cycle, day);
      const char state = row.states[day];
      const char trend = row.trends[day];
      EXPECT_EQ(s.critical, state == 'c') << length << " day " << day;
      EXPECT_EQ(s.positive, state == '+') << length << " day " << day;
      EXPECT_EQ(s.negative, state == '-') << length << " day " << day;
      EXPECT_EQ(s.rising, trend == 'u') << length << " day " << day;
      EXPECT_EQ(s.falling, trend == 'd') << length << " day " << day;
      EXPECT_EQ(s.moneyBag(), state == '+' && trend == 'u') << length << " day " << day;
    }
    // A negative day sets no flag at all.
    const qv::PhaseSigns none = qv::phaseSigns(row.cycle, -3);
    EXPECT_FALSE(none.critical || none.positive || none.negative || none.rising || none.falling);
  }
}

TEST(BiorhythmNumbers, BasesAndSums) {
  // biorhythmNumber adds the day to the base and takes 90 off once when the sum passes 90. So 89 +
  // 32 = 121 gives 31 and 88 + 5 = 93 gives 3, while 85 + 5 = 90 stays 90.
  EXPECT_EQ(qv::biorhythmNumber(90, 0), 90);
  EXPECT_EQ(qv::biorhythmNumber(89, 32), 31);
  EXPECT_EQ(qv::biorhythmNumber(88, 5), 3);
  EXPECT_EQ(qv::biorhythmNumber(0, 0), 0);
  EXPECT_EQ(qv::biorhythmNumber(85, 5), 90);

  // Positions are 1-based cells of a draw. All wheels take the first extract of Bari, Milano and
  // Venezia (1, 21, 46); a single wheel takes its first three cells. Names must match exactly, so
  // Nazionale, lower case and empty give nothing.
  const std::pair<const char*, std::optional<std::array<int, 3>>> positions[] = {
      {"Su Tutte le Ruote", std::array<int, 3>{1, 21, 46}},
      {"Su Bari", std::array<int, 3>{1, 2, 3}},
      {"Su Napoli", std::array<int, 3>{26, 27, 28}},
      {"Su Venezia", std::array<int, 3>{46, 47, 48}},
      {"Su Nazionale", std::nullopt},
      {"su roma", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [wheel, p] : positions) EXPECT_EQ(qv::basePositions(wheel), p) << wheel;

  qv::Archive archive;
  archive.draws.resize(2);
  archive.draws[1][0] = 45;   // Bari
  archive.draws[1][20] = 88;  // Milano
  archive.draws[1][45] = 12;  // Venezia
  // The draw argument 2 reads draws[1], so draws are counted from 1.
  const auto bases = qv::baseNumbers(archive, 2, *qv::basePositions("Su Tutte le Ruote"));
  EXPECT_EQ(bases, (std::array<int, 3>{45, 88, 12}));
  // The nine run cycle by cycle over the three bases: 45+5=50, 88+5=93→3 and 12+5=17; day 0 leaves
  // the bases as they are; 45+32=77, 88+32=120→30 and 12+32=44.
  const auto nine = qv::biorhythmNumbers(bases, {5, 0, 32});
  EXPECT_EQ(nine, (std::array<int, 9>{50, 3, 17, 45, 88, 12, 77, 30, 44}));
}

TEST(BiorhythmSavedDates, ListAddAndRemove) {
  // savedDates keeps only lines that read as valid dates, in file order; the empty line, "nota"
  // and 31/02/2000 drop out.
  const std::vector<std::string> file = {"01/01/1970", "", "nota", "12/05/1970", "31/02/2000", "03/07/1985"};
  EXPECT_EQ(qv::savedDates(file), (std::vector<std::string>{"01/01/1970", "12/05/1970", "03/07/1985"}));

  // A date already present gives nullopt rather than a duplicate; a new one is appended at the
  // end, even to an empty list.
  EXPECT_FALSE(qv::withSavedDate(file, "12/05/1970"));
  EXPECT_EQ(qv::withSavedDate({}, "12/05/1970"), (std::vector<std::string>{"12/05/1970"}));
  auto added = qv::withSavedDate(file, "02/02/2002");
  ASSERT_TRUE(added);
  EXPECT_EQ(added->back(), "02/02/2002");
  EXPECT_EQ(added->size(), file.size() + 1);

  // Deleting keeps every other line untouched, in its order.
  EXPECT_EQ(qv::withoutSavedDate(file, "01/01/1970"),
            (std::vector<std::string>{"", "nota", "12/05/1970", "31/02/2000", "03/07/1985"}));
  // Removing a date that is not there gives nullopt, while removing the only date gives an empty
  // list, not nullopt.
  EXPECT_FALSE(qv::withoutSavedDate(file, "09/09/1999"));
  EXPECT_EQ(qv::withoutSavedDate({"12/05/1970"}, "12/05/1970"), std::vector<std::string>{});
}

}  // namespace
