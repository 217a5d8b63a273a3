/*
 * Reads, writes and dates the lines of the date list. parseDateList turns the file's bytes into
 * text with dateListText, which drops a UTF-8 mark or converts UTF-16, then reads each line by
 * fixed columns and records the lines that do not read. Dates up to kLastCalendarDraw come from a
 * Walk stepped from draw 1: weekly Saturdays, then twice a week, a few fixed dates, then three
 * times a week. Past that point, drawDate takes dates from the list's own rows. formatDateLine
 * writes the same columns that readFields reads back.
 */
#include "archive/dates.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <utility>

#include "archive/archive.h"
#include "archive/stored_files.h"
#include "platform/byte_sizes.h"
#include "platform/errors.h"
#include "shared/text.h"

namespace qv {
namespace {

// Every year divisible by 4 gets a 29-day February; a month outside 1 to 12 has length 0.
int monthLength(int month, int year) {
  switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 4: case 6: case 9: case 11: return 30;
    case 2: return year % 4 == 0 ? 29 : 28;
    default: return 0;
  }
}

// The date reached by stepping from day 0 of January 1939. weekday refers to the caller's string,
// so the caller sees the last name that was set.
struct Walk {
  int day = 0, month = 1, year = 1939;
  std::string& weekday;

  void add(int days) { day += days; }
  // Subtracts the month's length once and moves to the next month; one pass is enough because a
  // step adds at most 7 days. For example, 30 January plus 7 gives 37, which becomes 6 February,
  // and 28 December plus 7 becomes 4 January of the next year.
  void roll() {
    if (day > 28 && month == 2 && year % 4 != 0) { day -= monthLength(month, year); ++month; }
    if (day > 29 && month == 2 && year % 4 == 0) { day -= monthLength(month, year); ++month; }
    if (day > 30 && !(month == 1 || month == 2 || month == 3 || month == 5 || month == 7 ||
                      month == 8 || month == 10 || month == 12)) {
      day -= monthLength(month, year);
      ++month;
    }
    if (day > 31 && !(month == 2 || month == 4 || month == 6 || month == 9 || month == 11)) {
      day -= monthLength(month, year);
      ++month;
    }
    if (month > 12) { ++year; month = 1; }
  }
  // Wednesday and Saturday draws.
  void twiceAWeek() {
    // Any name other than "sabato" counts as a Wednesday and moves 3 days on to Saturday.
    if (weekday == "sabato") { add(4); weekday = "mercoledi'"; }
    else { add(3); weekday = "sabato"; }
    roll();
  }
  // Tuesday, Thursday and Saturday draws.
  void thriceAWeek() {
    // Only the three names this method writes move the walk; any other name leaves the date where
    // it is.
    if (weekday == "sabato") { add(3); weekday = "martedi'"; }
    else if (weekday == "martedi'") { add(2); weekday = "giovedi'"; }
    else if (weekday == "giovedi'") { add(2); weekday = "sabato"; }
    roll();
  }
  void set(const char* name, int d, int m, int y) { weekday = name; day = d; month = m; year = y; }
};

// The fixed dates of December 2002, draws 3636 to 3650.
struct FixedDate { const char* weekday; int day, month, year; };
// Indexed by draw minus 3636. The names are only shown; calendarRow works out the weekday number
// from the date itself.
constexpr FixedDate kDecember2002[] = {
    {"martedi'", 3, 12, 2002}, {"giovedi'", 5, 12, 2002}, {"sabato", 7, 12, 2002},
    {"martedi'", 10, 12, 2002}, {"giovedi'", 12, 12, 2002}, {"sabato", 14, 12, 2002},
    {"martedi", 17, 12, 2002}, {"giovedi'", 19, 12, 2002}, {"sabato", 21, 12, 2002},
    {"martedi'", 24, 12, 2002}, {"venerdi'", 27, 12, 2002}, {"sabato", 28, 12, 2002},
    {"martedi'", 31, 12, 2002}, {"giovedi'", 2, 1, 2003}, {"sabato", 4, 1, 2003}};

// The step of the walk to draw i.
void step(Walk& w, int i) {
  // The walk is cumulative, so each set() replaces the date reached so far, and later draws count
  // on from it. Draws 3037 to 3538 and 3541 to 3635 fall to twiceAWeek.
  if (i <= 3036) { w.add(7); w.weekday = "sabato"; w.roll(); }
  else if (i == 3539) w.set("lunedì", 31, 12, 2001);
  else if (i == 3540) w.set("mercoledì", 2, 1, 2002);
  else if (i >= 3636 && i <= 3650) {
    const auto& f = kDecember2002[i - 3636];
    w.set(f.weekday, f.day, f.month, f.year);
  } else if (i <= 3906) w.twiceAWeek();
  else w.thriceAWeek();
}

// The five fields of a line of 18 characters or more, by their columns (number, weekday,
// day, month, year); nullopt when one is not a whole number.
std::optional<DateRow> readFields(std::string_view line) {
  // Offset and width of each column in "NNNN WW DD MM YYYY", which is 18 characters long, the
  // length formatDateLine writes.
  constexpr std::pair<size_t, size_t> kFields[] = {{0, 4}, {5, 2}, {8, 2}, {11, 2}, {14, 4}};
  std::array<int, 5> values{};
  for (size_t f = 0; f < values.size(); ++f) {
    const auto value = tryStrToInt(line.substr(kFields[f].first, kFields[f].second));
    if (!value) return std::nullopt;
    values[f] = *value;
  }
  return DateRow{values[0], values[1], values[2], values[3], values[4]};
}

// Replays the walk from draw 1 to n on every call. The name written is the walk's own spelling of
// the weekday.
DrawDate calendarDate(int n, std::string& walkWeekday) {
  Walk w{0, 1, 1939, walkWeekday};
  for (int i = 1; i <= n; ++i) step(w, i);
  return {walkWeekday, w.day, w.month, w.year};
}

}  // namespace

// Index 0 is Monday, so index + 1 matches the ISO codes of weekdayOf and weekdayCode.
const std::vector<std::string>& weekdayNames() {
  static const std::vector<std::string> names = {"lunedì", "martedì", "mercoledì", "giovedì",
                                                 "venerdì", "sabato", "domenica"};
  return names;
}

std::optional<int> weekdayCode(std::string_view name) {
  // Lower-case ASCII letters and the one accented letter the names use (Ì -> ì).
  auto fold = [](std::string_view s) {
    std::string out(s);
    for (size_t i = 0; i < out.size(); ++i) {
      out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i])));
      if (static_cast<unsigned char>(out[i]) == 0xC3 && i + 1 < out.size() &&
          static_cast<unsigned char>(out[i + 1]) == 0x8C)
        out[i + 1] = static_cast<char>(0xAC);
    }
    return out;
  };
  const std::string folded = fold(name);
  const auto& names = weekdayNames();
  // Gives 1 for "lunedì" up to 7 for "domenica". Only an exact match after folding counts, so
  // "martedi'" with an apostrophe gives nullopt.
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == folded) return static_cast<int>(i) + 1;
  return std::nullopt;
}

// The view points into bytes or into decoded, so decoded must outlive it. Bytes with no mark come
// back unchanged.
std::string_view dateListText(std::string_view bytes, std::string& decoded) {
  constexpr std::string_view utf8Mark = "\xEF\xBB\xBF", littleEndian = "\xFF\xFE", bigEndian = "\xFE\xFF";
  if (bytes.starts_with(utf8Mark)) return bytes.substr(utf8Mark.size());
  const bool little = bytes.starts_with(littleEndian);
  if (!little && !bytes.starts_with(bigEndian)) return bytes;
  // UTF-16 to UTF-8, then to the list's encoding; a unit that is no character reads as '?'.
  std::string utf8;
  // Reads two bytes as one unit, in the order the mark gives.
  const auto unit = [&](size_t i) {
    const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return little ? char32_t(a | b << 8) : char32_t(a << 8 | b);
  };
  // Starts after the 2-byte mark; an odd trailing byte is left out.
  for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
    char32_t c = unit(i);
    // A high and low surrogate pair joins into one code point: D83D DE00 gives 0x10000 + (0x3D <<
    // 10) + 0x200 = 0x1F600. A surrogate without its partner becomes '?'.
    if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (c >= 0xD800 && c < 0xE000) {
      c = '?';
    }
    // Writes 1 to 4 UTF-8 bytes by range; for example, 0xEC (ì) gives C3 AC.
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | c >> 6);
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      utf8 += static_cast<char>(0xE0 | c >> 12);
      utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xF0 | c >> 18);
      utf8 += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  decoded = utf8ToCp1252(utf8);
  return decoded;
}

DateList parseDateList(std::string_view bytes) {
  // Checks the size before decoding anything.
  if (bytes.size() > kMaxDateListBytes) throw Error(oversizeRefusal(kDateListName, bytes.size(), kMaxDateListBytes));
  std::string decoded;
  const std::string_view text = dateListText(bytes, decoded);
  // Takes one line more than kMaxDraws so that a list that is too long can be noticed.
  const std::vector<std::string_view> lines = leadingLines(text, kMaxDraws + 1);
  DateList list;
  list.count = countFilledLines(lines, kMaxDraws + 1);
  if (list.count > kMaxDraws) {
    throw Damage("Attenzione: il file datelista.txt contiene più di " + std::to_string(kMaxDraws) +
                " righe, più di quante l'archivio possa contenere. Il file non è stato caricato.");
  }
  list.rows.reserve(list.count);
  for (int i = 0; i < list.count; ++i) {
    // A line the text does not hold reads as empty.
    const std::string_view line = i < static_cast<int>(lines.size()) ? lines[i] : std::string_view();
    if (const auto row = readDateLine(line)) {
      list.rows.push_back(*row);
      continue;
    }
    // An unread line keeps the number in its first four characters when they read, else 0. unread
    // records its line number counted from 1.
    list.rows.push_back({line.size() >= 4 ? tryStrToInt(line.substr(0, 4)).value_or(0) : 0});
    list.unread.push_back(i + 1);
  }
  return list;
}

// Counts the lines just as parseDateList does, but without its size check and without reading the
// rows.
int dateLineCount(std::string_view bytes) {
  std::string decoded;
  const std::string_view text = dateListText(bytes, decoded);
  return countFilledLines(leadingLines(text, kMaxDraws + 1), kMaxDraws + 1);
}

std::optional<DateRow> readDateLine(std::string_view line) {
  // A shorter line cannot hold all five columns.
  if (line.size() < 18) return std::nullopt;
  return readFields(line);
}

std::string formatDate(int day, int month, int year) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", day, month, year);
  return buf;
}

std::string formatDate(std::string_view word, int day, int month, int year) {
  // On days 8 and 11, "il" becomes "l'" and other words take "l'" joined on: "dal" with day 8
  // gives "dall'08/03/2005", with day 9 "dal 09/03/2005".
  const bool elided = day == 8 || day == 11;
  const std::string before = !elided ? std::string(word) + " " : word == "il" ? "l'" : std::string(word) + "l'";
  return before + formatDate(day, month, year);
}

int weekdayOf(int day, int month, int year) {
  namespace ch = std::chrono;
  const ch::year_month_day date{ch::year{year}, ch::month{static_cast<unsigned>(month)},
                                ch::day{static_cast<unsigned>(day)}};
  // ISO encoding, 1 for Monday to 7 for Sunday.
  return static_cast<int>(ch::weekday{ch::sys_days{date}}.iso_encoding());
}

std::string formatDateLine(int number, int weekday, int day, int month, int year) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d %02d %02d %02d %04d", number, weekday, day, month, year);
  return buf;
}

// The first four characters of a formatted line: draw 5012 gives "5012".
std::string numberOnlyLine(int d) { return formatDateLine(d, 0, 0, 0, 0).substr(0, 4); }

std::string missingDateLine(int d) {
  // Past the calendar a line holds only the number; up to it, the calendar's date, with the
  // weekday worked out from that date.
  if (d > kLastCalendarDraw) return numberOnlyLine(d);
  const DateRow row = calendarRow(d);
  return formatDateLine(d, row.weekday, row.day, row.month, row.year);
}

// Keeps the first count lines as they are and adds made lines for the draws the text lacks, joined
// with CRLF: count 5 with 3 lines adds lines for draws 4 and 5.
std::string firstDateLines(std::string_view bytes, int count) {
  std::string decoded;
  const std::vector<std::string_view> found = leadingLines(dateListText(bytes, decoded), static_cast<size_t>(count));
  std::vector<std::string> lines(found.begin(), found.end());
  for (int d = static_cast<int>(lines.size()) + 1; d <= count; ++d) lines.push_back(missingDateLine(d));
  return joinLinesCrlf(lines);
}

// One walk serves every draw, while calendarDate replays the walk per draw; the list stops at
// kLastCalendarDraw.
std::vector<DrawDate> calendarDates(int count) {
  std::vector<DrawDate> dates;
  std::string weekday;
  Walk w{0, 1, 1939, weekday};
  for (int i = 1; i <= std::min(count, kLastCalendarDraw); ++i) {
    step(w, i);
    dates.push_back({weekday, w.day, w.month, w.year});
  }
  return dates;
}

DateRow calendarRow(int n) {
  std::string walk;
  const DrawDate date = calendarDate(n, walk);
  // The weekday number comes from the date, not from the walk's name, so the spelling of the name
  // does not matter.
  return {n, weekdayOf(date.day, date.month, date.year), date.day, date.month, date.year};
}

DrawDate drawDate(int n, const std::vector<DateRow>& table, std::string& walkWeekday) {
  // walkWeekday is written only for calendar draws.
  if (n <= kLastCalendarDraw) return calendarDate(n, walkWeekday);
  // A draw beyond the table takes a default DateRow.
  const DateRow row = n - 1 < static_cast<int>(table.size()) ? table[n - 1] : DateRow{};
  DrawDate date{std::nullopt, row.day, row.month, row.year};
  // A weekday code outside 1 to 7 leaves the name empty.
  if (row.weekday >= 1 && row.weekday <= 7) date.weekday = weekdayNames()[row.weekday - 1];
  return date;
}

}  // namespace qv
