/*
 * Checks how draws get their dates: up to qv::kLastCalendarDraw the built-in calendar walks
 * forward from January 1939, and later draws take their row from a date list. parseDateList reads
 * that list by line position, records lines that give no date in unread, and keeps the other
 * lines. drawDate keeps a walk string between calls, so a draw without its own weekday reuses the
 * previous one. The tests also cover the size limits, weekday-name matching, and lists saved with
 * a byte-order mark or in UTF-16.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "archive/dates.h"
#include "platform/errors.h"
#include "support/large_texts.h"

namespace {

// Builds "weekday day/month/year", with "?" when the weekday is absent; every expected date string
// below depends on this exact shape.
std::string describe(const qv::DrawDate& d) {
  return d.weekday.value_or("?") + " " + std::to_string(d.day) + "/" + std::to_string(d.month) + "/" +
         std::to_string(d.year);
}

// An empty table and a fresh walk leave only the calendar to answer.
std::string early(int n) {
  std::string walk;
  return describe(qv::drawDate(n, {}, walk));
}

}  // namespace

TEST(EarlyDrawCalendar, ReproducesTheKnownDates) {
  // The expected weekday spellings differ from draw to draw (mercoledi', mercoledì, martedi), so
  // they are compared exactly as the calendar gives them.
  const std::pair<int, const char*> known[] = {
      {1, "sabato 7/1/1939"},          {2, "sabato 14/1/1939"},       {4, "sabato 28/1/1939"},
      {5, "sabato 4/2/1939"},          {52, "sabato 30/12/1939"},     {53, "sabato 6/1/1940"},
      {3036, "sabato 8/3/1997"},       {3037, "mercoledi' 12/3/1997"}, {3038, "sabato 15/3/1997"},
      {3538, "sabato 29/12/2001"},     {3539, "lunedì 31/12/2001"},   {3540, "mercoledì 2/1/2002"},
      {3541, "sabato 5/1/2002"},       {3542, "mercoledi' 9/1/2002"}, {3635, "sabato 30/11/2002"},
      {3636, "martedi' 3/12/2002"},    {3642, "martedi 17/12/2002"},  {3646, "venerdi' 27/12/2002"},
      {3650, "sabato 4/1/2003"},       {3651, "mercoledi' 8/1/2003"}, {3906, "sabato 18/6/2005"},
      {3907, "martedi' 21/6/2005"},    {3908, "giovedi' 23/6/2005"},  {3909, "sabato 25/6/2005"},
      {6731, "giovedi' 6/7/2023"}};
  for (const auto& [n, date] : known) EXPECT_EQ(early(n), date) << "draw " << n;
}

TEST(EarlyDrawCalendar, EveryWalkedDateIsARealDateOnItsWeekday) {
  // Days since 1 January 1939 (a Sunday) by the Gregorian rules, to check the walk.
  auto weekdayOf = [](int d, int m, int y) {
    static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the previous year, so the leap-day terms apply only from
    // March onward.
    if (m < 3) y -= 1;
    // For draw 1, 7/1/1939: y becomes 1938, and 1938 + 484 - 19 + 4 + 0 + 7 = 2414, with 2414 % 7
    // = 6, Saturday, which matches "sabato".
    return (y + y / 4 - y / 100 + y / 400 + t[m - 1] + d) % 7;  // 0 = Sunday
  };
  // Every spelling the calendar produces must appear here, because days.at throws and fails the
  // test on any unlisted name.
  const std::map<std::string, int> days = {{"lunedì", 1},    {"martedi'", 2}, {"martedi", 2},
                                           {"mercoledi'", 3}, {"mercoledì", 3}, {"giovedi'", 4},
                                           {"venerdi'", 5},  {"sabato", 6}};
  // One walk is shared by all draws in order, as the calendar itself walks forward.
  std::string walk;
  for (int n = 1; n <= qv::kLastCalendarDraw; n += 1) {
    const qv::DrawDate d = qv::drawDate(n, {}, walk);
    ASSERT_TRUE(d.weekday);
    ASSERT_GE(d.day, 1) << n;
    ASSERT_LE(d.day, 31) << n;
    ASSERT_EQ(weekdayOf(d.day, d.month, d.year), days.at(*d.weekday)) << "draw " << n << " " << describe(d);
  }
}

TEST(EarlyDrawCalendar, RowsCarryTheWeekdayCodeOfTheirDate) {
  // Each row holds number, weekday code, day, month and year; draw 10 falls on Saturday 11/3/1939,
  // code 6.
  const std::pair<int, std::array<int, 5>> rows[] = {
      {10, {10, 6, 11, 3, 1939}}, {3642, {3642, 2, 17, 12, 2002}}, {6731, {6731, 4, 6, 7, 2023}}};
  for (const auto& [n, row] : rows) {
    const qv::DateRow r = qv::calendarRow(n);
    EXPECT_EQ((std::array{r.number, r.weekday, r.day, r.month, r.year}), row) << n;
  }
}

TEST(EarlyDrawCalendar, DrawZeroKeepsThePreviousWeekday) {
  std::string walk;
  // With a fresh walk, draw 0 gets an empty weekday rather than none (no "?") and day 0 of January
  // 1939.
  EXPECT_EQ(describe(qv::drawDate(0, {}, walk)), " 0/1/1939");
  qv::drawDate(3037, {}, walk);
  // After draw 3037 the walk holds "mercoledi'", and a non-positive draw reuses it.
  EXPECT_EQ(describe(qv::drawDate(-3, {}, walk)), "mercoledi' 0/1/1939");
}

TEST(DateList, LaterDrawsComeFromTheList) {
  std::vector<qv::DateRow> table(10000);
  // The table is indexed by draw minus one, so entry 6731 holds draw 6732.
  table[6731] = {6732, 6, 8, 7, 2023};
  table[6732] = {6733, 8, 11, 7, 2023};
  std::string walk;
  EXPECT_EQ(describe(qv::drawDate(6732, table, walk)), "sabato 8/7/2023");
  // Code 8 names no weekday, so the weekday stays empty while the day, month and year are still
  // read.
  EXPECT_EQ(describe(qv::drawDate(6733, table, walk)), "? 11/7/2023") << "unknown code leaves the weekday";
  EXPECT_EQ(describe(qv::drawDate(6800, table, walk)), "? 0/0/0") << "missing line reads zeros";
}

TEST(DateList, ParsesFixedColumnsByLinePosition) {
  const qv::DateList list = qv::parseDateList("0001 06 07 01 1939\r\n9999 06 14 01 1939\r\n");
  EXPECT_EQ(list.count, 2);
  ASSERT_EQ(list.rows.size(), 2u);
  EXPECT_EQ(list.rows[1].number, 9999);
  EXPECT_EQ(list.rows[1].day, 14);
  EXPECT_TRUE(list.unread.empty());
  EXPECT_EQ(qv::formatDateLine(6901, 2, 5, 3, 2024), "6901 02 05 03 2024");
}

// A line that gives no date costs its own draw's date: every other line reads in its place.
TEST(DateList, ALineThatDoesNotReadCostsItsOwnDateAlone) {
  const struct {
    const char* what;
    const char* text;
    int number;  // of the row of line 2, as its first columns read
  } cases[] = {
      {"a letter in the day", "0001 06 07 01 1939\r\n0002 06 1x 01 1939\r\n0003 06 21 01 1939\r\n", 2},
      {"the number alone", "0001 06 07 01 1939\r\n0002\r\n0003 06 21 01 1939\r\n", 2},
      {"garbage", "0001 06 07 01 1939\r\nxx\r\n0003 06 21 01 1939\r\n", 0},
  };
  for (const auto& c : cases) {
    const qv::DateList list = qv::parseDateList(c.text);
    ASSERT_EQ(list.rows.size(), 3u) << c.what;
    EXPECT_EQ(list.unread, std::vector{2}) << c.what;
    EXPECT_EQ(list.rows[1].number, c.number) << c.what;
    EXPECT_EQ(list.rows[1].day, 0) << c.what;
    EXPECT_EQ(list.rows[2].day, 21) << c.what;
  }
  // An empty line among others is counted as the load counts: the last line is not parsed.
  const qv::DateList emptyLine = qv::parseDateList("0001 06 07 01 1939\r\n\r\n0003 06 21 01 1939\r\n");
  EXPECT_EQ(emptyLine.count, 2);
  EXPECT_EQ(emptyLine.unread, std::vector{2});
}

TEST(DateList, RefusesMoreLinesThanTheArchiveHolds) {
  std::string text;
  // 10001 lines is one more than the 10000 rows the archive holds.
  for (int i = 0; i < 10001; ++i) text += "0001 06 07 01 1939\r\n";
  EXPECT_THROW(qv::parseDateList(text), qv::Error);
}

// A text larger than any date list is refused from its size, before a line is split.
TEST(DateList, RefusesATextLargerThanAnyDateListFromItsSize) {
  const std::string dates = "0001 06 07 01 1939\r\n0002 06 14 01 1939\r\n0003 06 21 01 1939\r\n";
  // Ties the limit to the helper's 1 MB, so the "1 MB" in the expected message stays true.
  static_assert(qv::kMaxDateListBytes == qvtest::kOneMB);
  for (const qvtest::OversizeText& c : qvtest::oversizeTexts(dates, "0001 06 07 01 1939\r\n")) {
    try {
      qv::parseDateList(c.text);
      ADD_FAILURE() << c.what << " read";
    } catch (const qv::Error& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Attenzione: il file \"datelista.txt\" è di ") + c.size +
                                           " byte, più di quanto un file di questo tipo possa essere (al massimo 1 "
                                           "MB): non è stato letto.")
          << c.what;
    }
  }
  // A text padded to exactly the limit still reads all three rows.
  const qv::DateList atTheLimit = qv::parseDateList(qvtest::filledText(dates, "\n", qv::kMaxDateListBytes));
  EXPECT_EQ(atTheLimit.count, 3);
  EXPECT_EQ(atTheLimit.rows.size(), 3u);
  EXPECT_TRUE(atTheLimit.unread.empty());
  // firstDateLines still answers for a 100 MB text, so it is not held to the parse limit.
  EXPECT_EQ(qv::firstDateLines(qvtest::filledText(dates, "\n", qvtest::kHundredMB), 2),
            "0001 06 07 01 1939\r\n0002 06 14 01 1939\r\n");
}

TEST(DateList, WeekdayNamesMatchWithoutRegardToCase) {
  EXPECT_EQ(qv::weekdayCode("martedì"), 2);
  EXPECT_EQ(qv::weekdayCode("Lunedì"), 1);
  // Matching ignores case even for the accented capital; the unaccented "lunedi" and the empty
  // name give no code.
  EXPECT_EQ(qv::weekdayCode("LUNEDÌ"), 1);
  EXPECT_EQ(qv::weekdayCode("domenica"), 7);
  EXPECT_FALSE(qv::weekdayCode("lunedi"));
  EXPECT_FALSE(qv::weekdayCode(""));
}

TEST(DateList, FirstLinesAreTheDatesOfAnArchiveOfThatSize) {
  // Mixed LF and CR LF endings and a trailing blank line come back as CR LF lines, and a count of
  // 0 gives an empty text.
  const std::string list = "0001 06 07 01 1939\n0002 06 14 01 1939\r\n0003 06 21 01 1939\r\n\r\n";
  EXPECT_EQ(qv::firstDateLines(list, 2), "0001 06 07 01 1939\r\n0002 06 14 01 1939\r\n");
  EXPECT_EQ(qv::firstDateLines(list, 3), "0001 06 07 01 1939\r\n0002 06 14 01 1939\r\n0003 06 21 01 1939\r\n");
  EXPECT_EQ(qv::firstDateLines(list, 0), "");
}

// A list saved by an editor with a byte-order mark, or in UTF-16, reads as the list it is.
TEST(DateList, ReadsAListWithAByteOrderMarkOrInUtf16) {
  const std::string list = "0001 06 07 01 1939\r\n0002 06 14 01 1939\r\n";
  // UTF-16 of ASCII text and of one "ì" (U+00EC), little or big endian.
  const auto utf16 = [](const std::string& ascii, bool little) {
    // Each encoded text starts with its byte-order mark, then every byte is paired with a zero
    // byte in the order its endianness sets.
    std::string text = little ? "\xFF\xFE" : "\xFE\xFF";
    for (const char c : ascii + "\xEC") text += little ? std::string{c, '\0'} : std::string{'\0', c};
    return text;
  };
  // The UTF-8 byte-order mark and both UTF-16 forms must parse to the same rows.
  for (const std::string& bytes : {"\xEF\xBB\xBF" + list, utf16(list, true), utf16(list, false)}) {
    const qv::DateList read = qv::parseDateList(bytes);
    ASSERT_GE(read.count, 2);
    EXPECT_EQ(read.rows[0].number, 1);
    EXPECT_EQ(read.rows[1].day, 14);
    EXPECT_EQ(qv::firstDateLines(bytes, 2), list);
  }
  std::string decoded;
  // The decoded "ì" comes back as the single byte 0xEC rather than as UTF-8.
  EXPECT_EQ(qv::dateListText(utf16(list, false), decoded), list + "\xEC") << "in the list's own encoding";
}
