#pragma once
// The biorhythm: the days lived from a birth date to a reference day, the day reached
// in the physical (23 days), emotional (28) and intellectual (33) cycles, the points of
// the chart, the nine numbers built on the last draw and the phase signs of each cycle;
// and the list of saved birth dates "files\biorit.brt".
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct Archive;

struct CivilDate {
  int day = 0, month = 0, year = 0;
  bool operator==(const CivilDate&) const = default;
};

// The one reading of a date "gg/mm/aaaa": day and month of one or two digits, a year of
// four, separated by "/", forming a real civil date. Blanks around the fields (what an
// incomplete field leaves) make no date.
std::optional<CivilDate> readDate(std::string_view text);
// "gg/mm/aaaa", day and month with two digits.
std::string formatDate(const CivilDate& date);
// Days from 30 December 1899 to the date (negative before it).
int dayNumber(const CivilDate& date);

enum class Cycle { Physical, Emotional, Intellectual };
inline constexpr std::array<Cycle, 3> kCycles = {Cycle::Physical, Cycle::Emotional, Cycle::Intellectual};
int cycleLength(Cycle cycle);  // 23, 28, 33

// The day of each cycle for the days lived (0..L-1 for days lived not negative).
struct CycleDays {
  int physical = 0, emotional = 0, intellectual = 0;
  int operator[](Cycle cycle) const;
};
CycleDays cycleDays(int daysLived);

struct ChartPoint {
  int x = 0, y = 0;
};
// The point of the chart where the mark of the cycle's day stands; nullopt for a day
// outside 0..L-1.
std::optional<ChartPoint> chartPoint(Cycle cycle, int day);
// The zero line of each cycle on the chart (y of the line).
int zeroLine(Cycle cycle);

struct PhaseSigns {
  bool critical = false, positive = false, negative = false;
  bool rising = false, falling = false;
  // Positive and rising: the time to play the cycle's numbers.
  bool moneyBag() const { return positive && rising; }
};
// The signs of the cycle's day; none for a day outside 0..L-1.
PhaseSigns phaseSigns(Cycle cycle, int day);

// The eleven wheel texts of the window's combo, "Su Tutte le Ruote" first.
const std::vector<std::string>& biorhythmWheels();
// The three archive positions that give the base numbers for a wheel text: the first
// extracts of Bari, Milano and Venezia for "Su Tutte le Ruote", the wheel's first three
// extracts otherwise; nullopt for a text that is none of the eleven.
std::optional<std::array<int, 3>> basePositions(std::string_view wheel);

// The base numbers: the cells at the three positions of the draw.
std::array<int, 3> baseNumbers(const Archive& archive, int draw, const std::array<int, 3>& positions);
// A base number moved on by the cycle day: b + g, less 90 above 90.
int biorhythmNumber(int base, int day);
// The nine numbers, f1 f2 f3 e1 e2 e3 i1 i2 i3: each cycle day applied to the three bases.
std::array<int, 9> biorhythmNumbers(const std::array<int, 3>& bases, const CycleDays& days);

// The saved birth dates of the file's lines: the lines that read as dates, in file order.
std::vector<std::string> savedDates(const std::vector<std::string>& lines);
// The lines with the date added at the end; nullopt when a line already equals it.
std::optional<std::vector<std::string>> withSavedDate(const std::vector<std::string>& lines, const std::string& date);
// The lines without the ones equal to the date, the others kept as they are; nullopt
// when no line equals it.
std::optional<std::vector<std::string>> withoutSavedDate(const std::vector<std::string>& lines,
                                                         const std::string& date);

}  // namespace qv
