#pragma once
// Test support: the dates of an archive's draws as the program's own files hold them: the
// built-in calendar's up to its last draw, then four draws a week, on Tuesday, Thursday,
// Friday and Saturday, from Friday 7 July 2023, the day after the calendar's last; each
// date list line with its own weekday.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "archive/dates.h"

namespace qvtest {

namespace evenings {

namespace ch = std::chrono;

inline bool drawDay(ch::sys_days day) {
  const ch::weekday w{day};
  return w == ch::Tuesday || w == ch::Thursday || w == ch::Friday || w == ch::Saturday;
}

inline qv::DateRow rowOf(int d, ch::sys_days day) {
  const ch::year_month_day date{day};
  const int dd = static_cast<int>(static_cast<unsigned>(date.day()));
  const int mm = static_cast<int>(static_cast<unsigned>(date.month()));
  const int yy = static_cast<int>(date.year());
  return {d, qv::weekdayOf(dd, mm, yy), dd, mm, yy};
}

// The dates of draws from the calendar's last + 1 up to `to`, one after the other.
inline std::vector<qv::DateRow> after(int to) {
  std::vector<qv::DateRow> rows;
  ch::sys_days day = ch::year{2023} / ch::July / 7;
  for (int d = qv::kLastCalendarDraw + 1; d <= to; ++d) {
    if (d > qv::kLastCalendarDraw + 1) do day += ch::days{1}; while (!drawDay(day));
    rows.push_back(rowOf(d, day));
  }
  return rows;
}

inline std::string line(const qv::DateRow& row) {
  return qv::formatDateLine(row.number, row.weekday, row.day, row.month, row.year);
}

}  // namespace evenings

// The date of draw d, its number set.
inline qv::DateRow drawEvening(int d) {
  if (d <= qv::kLastCalendarDraw) return qv::calendarRow(d);
  return evenings::after(d).back();
}

inline std::string dateLineOf(int d) { return evenings::line(drawEvening(d)); }

// The lines of draws `from` to `to`, each ended by CR LF.
inline std::string dateLinesOf(int from, int to) {
  std::string text;
  const std::vector<qv::DrawDate> calendar = qv::calendarDates(std::min(to, qv::kLastCalendarDraw));
  for (int d = from; d <= std::min(to, qv::kLastCalendarDraw); ++d) {
    const qv::DrawDate& date = calendar[static_cast<size_t>(d) - 1];
    text += qv::formatDateLine(d, qv::weekdayOf(date.day, date.month, date.year), date.day, date.month, date.year) +
            "\r\n";
  }
  for (const qv::DateRow& row : evenings::after(to))
    if (row.number >= from) text += evenings::line(row) + "\r\n";
  return text;
}

// The lines of draws `from` to `to` whose date no file holds: each its number alone.
inline std::string numberOnlyLines(int from, int to) {
  std::string text;
  for (int d = from; d <= to; ++d) text += qv::numberOnlyLine(d) + "\r\n";
  return text;
}

// The date list of an archive of `count` draws.
inline std::string dateListOf(int count) { return dateLinesOf(1, count); }

}  // namespace qvtest
