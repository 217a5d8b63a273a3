/*
 * Supplies the calculations of a biorhythm method. It parses and formats dd/mm/yyyy dates, counts
 * days from a fixed origin, and reduces a day count to the day within cycles of 23, 28 and 33
 * days. Per-cycle tables map that day to a chart point and to phase flags. Numbers come from three
 * archive cells at wheel-dependent positions, each moved on by the cycle day and wrapped past 90.
 * Helpers filter, add and remove saved date lines, returning nullopt when the list would not
 * change.
 */
#include "methods/biorhythm.h"

#include <algorithm>
#include <chrono>

#include "archive/archive.h"

namespace qv {
namespace {

// x and y hold one chart point per day of the cycle, so each has length entries; chartPoint
// indexes them by day. zero is what zeroLine returns.
struct CycleTable {
  int length;
  int zero;
  std::vector<int> x, y;
  int critical2, risingUntil, risingFrom;  // second critical day; rising on 0..risingUntil and risingFrom..L-1
};

const CycleTable& table(Cycle cycle) {
  static const std::array<CycleTable, 3> tables = {{
      {.length = 23,
       .zero = 52,
       .x = {10,  30,  60,  93,  116, 139, 162, 185, 208, 231, 254, 277,
             300, 323, 346, 369, 392, 415, 438, 461, 484, 507, 529},
       .y = {53, 41, 28, 17, 12, 11, 12, 17, 25, 36, 49, 62, 76, 87, 96, 101, 102, 100, 96, 87, 77, 64, 52},
       .critical2 = 11,
       .risingUntil = 5,
       .risingFrom = 17},
      {.length = 28,
       .zero = 84,
       .x = {10,  30,  50,  70,  90,  110, 130, 150, 170, 190, 210, 230, 250, 270,
             290, 310, 330, 350, 370, 390, 410, 430, 450, 465, 480, 495, 510, 529},
       .y = {84,  73,  63,  56,  49,  45,  44,  43,  46,  50,  57,  67,  78, 90,
             102, 113, 123, 130, 134, 135, 133, 129, 123, 118, 111, 104, 95, 84},
       .critical2 = 13,
       .risingUntil = 6,
       .risingFrom = 21},
      {.length = 33,
       .zero = 116,
       .x = {10,  30,  45,  60,  80,  95,  110, 125, 140, 160, 175, 190, 205, 220, 240, 255, 270,
             285, 300, 320, 335, 350, 370, 385, 400, 420, 435, 450, 470, 485, 500, 515, 529},
       .y = {116, 106, 99,  92,  85,  80,  77,  75,  74,  76,  78,  82,  88,  94,  104, 113, 122,
             131, 140, 150, 156, 161, 166, 167, 166, 164, 160, 155, 148, 142, 133, 124, 116},
       .critical2 = 16,
       .risingUntil = 7,
       .risingFrom = 24},
  }};
  // The cycle's enum value indexes the array, so the enum order must match the order of the three
  // tables.
  return tables[static_cast<size_t>(cycle)];
}

// The digits of a field of one or two (or exactly four) digits.
std::optional<int> field(std::string_view text, size_t minDigits, size_t maxDigits) {
  // Empty text and wrong lengths are refused, and so is any non-digit, including a sign. "7" with
  // 1..2 gives 7, while "123" gives nullopt.
  if (text.size() < minDigits || text.size() > maxDigits) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<CivilDate> readDate(std::string_view text) {
  // Exactly two slashes are used. Trailing text stays in the year field and fails its four-digit
  // rule, so "1/2/2024/" is refused.
  const size_t first = text.find('/');
  if (first == std::string_view::npos) return std::nullopt;
  const size_t second = text.find('/', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto day = field(text.substr(0, first), 1, 2);
  const auto month = field(text.substr(first + 1, second - first - 1), 1, 2);
  const auto year = field(text.substr(second + 1), 4, 4);
  if (!day || !month || !year) return std::nullopt;
  using namespace std::chrono;
  const year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                            std::chrono::day{static_cast<unsigned>(*day)}};
  // chrono validity rejects impossible days: "31/4/2023" fails, while "29/2/2024" passes. Year
  // 0000 is refused separately.
  if (!date.ok() || *year < 1) return std::nullopt;
  return CivilDate{*day, *month, *year};
}

std::string formatDate(const CivilDate& date) {
  // Day and month are zero-padded and the year is not, so reading "7/3/2024" and formatting gives
  // "07/03/2024".
  auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  return two(date.day) + "/" + two(date.month) + "/" + std::to_string(date.year);
}

int dayNumber(const CivilDate& date) {
  using namespace std::chrono;
  const sys_days days{year_month_day{std::chrono::year{date.year},
                                     std::chrono::month{static_cast<unsigned>(date.month)},
                                     std::chrono::day{static_cast<unsigned>(date.day)}}};
  // Days are counted from 30/12/1899, so 31/12/1899 gives 1 and 1/1/1900 gives 2; the date is
  // expected to be valid.
  const sys_days origin{1899y / December / 30d};
  return static_cast<int>((days - origin).count());
}

int cycleLength(Cycle cycle) { return table(cycle).length; }
int zeroLine(Cycle cycle) { return table(cycle).zero; }

int CycleDays::operator[](Cycle cycle) const {
  switch (cycle) {
    case Cycle::Physical:
      return physical;
    case Cycle::Emotional:
      return emotional;
    case Cycle::Intellectual:
      return intellectual;
  }
  return 0;
}

// The day within each cycle is the remainder: 100 days lived gives 8, 16 and 1.
CycleDays cycleDays(int daysLived) { return {daysLived % 23, daysLived % 28, daysLived % 33}; }

std::optional<ChartPoint> chartPoint(Cycle cycle, int day) {
  const CycleTable& t = table(cycle);
  // Days outside 0..length-1 have no chart point.
  if (day < 0 || day >= t.length) return std::nullopt;
  return ChartPoint{t.x[static_cast<size_t>(day)], t.y[static_cast<size_t>(day)]};
}

PhaseSigns phaseSigns(Cycle cycle, int day) {
  const CycleTable& t = table(cycle);
  PhaseSigns signs;
  // Out-of-range days return the default flags. For the 23-day table, day 0 is critical and
  // rising, day 8 is positive and falling, day 11 is critical, and day 20 is negative and rising.
  if (day < 0 || day >= t.length) return signs;
  signs.critical = day == 0 || day == t.critical2;
  signs.positive = day >= 1 && day < t.critical2;
  signs.negative = day > t.critical2;
  signs.rising = day <= t.risingUntil || day >= t.risingFrom;
  signs.falling = !signs.rising;
  return signs;
}

const std::vector<std::string>& biorhythmWheels() {
  static const std::vector<std::string> wheels = {"Su Tutte le Ruote", "Su Bari",   "Su Cagliari", "Su Firenze",
                                                  "Su Genova",         "Su Milano", "Su Napoli",   "Su Palermo",
                                                  "Su Roma",           "Su Torino", "Su Venezia"};
  return wheels;
}

std::optional<std::array<int, 3>> basePositions(std::string_view wheel) {
  const auto& wheels = biorhythmWheels();
  const auto found = std::find(wheels.begin(), wheels.end(), wheel);
  if (found == wheels.end()) return std::nullopt;
  const int w = static_cast<int>(found - wheels.begin());
  // Index 0 of the wheel list gives positions 1, 21 and 46. Wheel w gives three consecutive
  // positions from 5w-4: w=1 gives 1, 2, 3 and w=10 gives 46, 47, 48. An unknown name gives
  // nullopt.
  if (w == 0) return std::array<int, 3>{1, 21, 46};
  return std::array<int, 3>{5 * w - 4, 5 * w - 3, 5 * w - 2};
}

std::array<int, 3> baseNumbers(const Archive& archive, int draw, const std::array<int, 3>& positions) {
  return {archive.cell(positions[0], draw), archive.cell(positions[1], draw), archive.cell(positions[2], draw)};
}

int biorhythmNumber(int base, int day) {
  const int sum = base + day;
  // One wrap past 90: base 85 on day 10 gives 95, then 5.
  return sum > 90 ? sum - 90 : sum;
}

std::array<int, 9> biorhythmNumbers(const std::array<int, 3>& bases, const CycleDays& days) {
  std::array<int, 9> numbers{};
  // The nine numbers are grouped by cycle in kCycles order, then by base, at index c*3+b.
  for (size_t c = 0; c < kCycles.size(); ++c)
    for (size_t b = 0; b < 3; ++b) numbers[c * 3 + b] = biorhythmNumber(bases[b], days[kCycles[c]]);
  return numbers;
}

std::vector<std::string> savedDates(const std::vector<std::string>& lines) {
  std::vector<std::string> dates;
  // Lines that readDate accepts are kept with their original text.
  for (const std::string& line : lines)
    if (readDate(line)) dates.push_back(line);
  return dates;
}

std::optional<std::vector<std::string>> withSavedDate(const std::vector<std::string>& lines, const std::string& date) {
  // An exact text match counts as a duplicate and gives nullopt; otherwise the date is appended at
  // the end.
  if (std::find(lines.begin(), lines.end(), date) != lines.end()) return std::nullopt;
  std::vector<std::string> out = lines;
  out.push_back(date);
  return out;
}

std::optional<std::vector<std::string>> withoutSavedDate(const std::vector<std::string>& lines,
                                                         const std::string& date) {
  std::vector<std::string> out;
  for (const std::string& line : lines)
    if (line != date) out.push_back(line);
  // Every matching line is removed; nullopt means no line matched.
  if (out.size() == lines.size()) return std::nullopt;
  return out;
}

}  // namespace qv
