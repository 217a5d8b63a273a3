#pragma once
// Dates of the draws: the date list "datelista.txt" (one 18-character line a draw:
// number, weekday code 01..07, day, month, year at fixed columns) and the calendar
// built into the program for the draws up to 6731.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr int kLastCalendarDraw = 6731;
// A date list line numbers its draw in four digits: the last draw it can number.
inline constexpr int kLastNumberedDraw = 9999;
// The largest date list the archive can take: its 10000 lines of 18 characters and CR LF
// are 200,000 bytes, the rest is room for the blanks and empty lines an editor may add.
inline constexpr std::size_t kMaxDateListBytes = 1024 * 1024;

struct DateRow {
  int number = 0, weekday = 0, day = 0, month = 0, year = 0;
};

struct DateList {
  int count = 0;               // non-empty lines among the first 10001
  std::vector<DateRow> rows;   // one a line, all `count`
  std::vector<int> unread;     // the lines (from 1) that give no date, in order
};

// The text of a date list as its lines are read: a UTF-8 byte-order mark left out, and a
// list saved in UTF-16 (with its byte-order mark) decoded into `decoded` in the list's own
// encoding, Windows-1252. A view of `bytes` or of `decoded`. Every reader of a list reads
// it through this.
std::string_view dateListText(std::string_view bytes, std::string& decoded);

// Counts the non-empty lines of the text among its first 10001 and parses that many
// lines by their columns, each in its place: a line that does not read gives its draw no
// date (a row of day 0, numbered as its first four columns read, else 0) and costs no
// other line. A list of more than 10000 lines, or of more than kMaxDateListBytes, is
// refused (qv::Error); no line past the 10001st is looked at.
DateList parseDateList(std::string_view text);

// The lines of a list the load parses: the non-empty ones among its first 10001.
int dateLineCount(std::string_view text);

// A line of the list as the load reads it: its five fields by their columns, each a
// whole number; nullopt for a line that gives no date.
std::optional<DateRow> readDateLine(std::string_view line);

// A date list line: "6732 06 08 07 2023".
std::string formatDateLine(int number, int weekday, int day, int month, int year);

// The line of the list of a draw whose date no file holds: its number alone, which dates
// nothing ("data mancante" on show) and keeps the lines after it in their places.
std::string numberOnlyLine(int d);
// The line a list gives a draw it lacks: up to the calendar's last draw the calendar's date
// (the one shown), past it numberOnlyLine.
std::string missingDateLine(int d);

// The date list cut or completed to its first `count` lines, each ended by CR LF: the
// dates of an archive of `count` draws. A list that holds more lines than draws keeps only
// theirs; a line it lacks is missingDateLine's.
std::string firstDateLines(std::string_view text, int count);

// A date as the messages write it: "02/01/2020".
std::string formatDate(int day, int month, int year);
// A date after an article or a preposition ("il", "del", "al", "dal"), as Italian writes
// it: "del 22/08/2026", but "dell'11/03/1939" and "l'08/...", whose days are read with a
// vowel first.
std::string formatDate(std::string_view word, int day, int month, int year);
// The weekday code 1..7 (Monday to Sunday) of a real date.
int weekdayOf(int day, int month, int year);

// The weekday names of the date list's codes 1..7 ("lunedì" .. "domenica").
const std::vector<std::string>& weekdayNames();
// Code 1..7 of a weekday name, compared without regard to case; nullopt when unknown.
std::optional<int> weekdayCode(std::string_view name);

struct DrawDate {
  std::optional<std::string> weekday;  // nullopt: the weekday label keeps its text
  int day = 0, month = 0, year = 0;
};

// The date of draw n as the main window shows it: from `table` (row n-1) above
// draw 6731, from the built-in calendar up to it. `walkWeekday` is the calendar's
// weekday text, which carries over between calls (only a draw of 0 or less sees it).
DrawDate drawDate(int n, const std::vector<DateRow>& table, std::string& walkWeekday);
// The dates of draws 1..count (at most 6731) of the built-in calendar, in one walk.
std::vector<DrawDate> calendarDates(int count);
// The date of draw n (1..6731) of the built-in calendar as a date list row: its number,
// the weekday code of the date, day, month and year.
DateRow calendarRow(int n);

}  // namespace qv
