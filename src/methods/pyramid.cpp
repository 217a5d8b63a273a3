/*
 * Pure helpers behind the pyramids window. They parse typed numbers, reduce three numbers to one,
 * and find a board cell's two companions. They also keep results in fixed slots, decide which
 * buttons a result count enables, pick cells for the random run and lay out the printed rows. None
 * keeps state of its own; the slot list belongs to the caller and only filePyramidResult writes
 * into it.
 */
#include "methods/pyramid.h"

#include <algorithm>

namespace qv {

std::optional<int> pyramidNumber(std::string_view text) {
  // The length test comes first, so "100" is refused and value never exceeds 99.
  if (text.empty() || text.size() > 2) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > 90) return std::nullopt;
  return value;
}

// For example, 23 67 11 gives 236711, then 59482, 5431, 974 and finally 72.
PyramidReduction reducePyramid(int n1, int n2, int n3) {
  std::string top;
  for (const int n : {n1, n2, n3}) top += std::to_string(n);
  PyramidReduction reduction;
  reduction.rows.push_back(top);
  // Each number adds one or two digits, so the top row has 3 to 6 digits. The loop therefore runs
  // 1 to 4 times and always stops at two digits. For example, 5 6 7 gives "567" then "24".
  while (reduction.rows.back().size() > 2) {
    const std::string& above = reduction.rows.back();
    std::string row;
    for (size_t i = 0; i + 1 < above.size(); ++i) {
      const int sum = (above[i] - '0') + (above[i + 1] - '0');
      // Digit sums run 0..18. Subtracting 9 above 9 equals summing the digits, so 13 becomes 4 and
      // 18 becomes 9.
      row += static_cast<char>('0' + (sum > 9 ? sum - 9 : sum));
    }
    reduction.rows.push_back(row);
  }
  const std::string& last = reduction.rows.back();
  reduction.beforeConversion = (last[0] - '0') * 10 + (last[1] - '0');
  // For example, 96 becomes 6; 90 itself stays.
  reduction.result = reduction.beforeConversion > 90 ? reduction.beforeConversion - 90 : reduction.beforeConversion;
  return reduction;
}

// For example, position 12 is extract 2 of wheel 2, giving 16 and 18 on wheel 3. Position 46 wraps
// to wheel 0, giving 5 and 2.
std::pair<int, int> pyramidCompanions(int position) {
  const int wheel = (position - 1) / 5;
  const int extract = (position - 1) % 5;
  const int next = (wheel + 1) % 10;
  return {next * 5 + (extract + 4) % 5 + 1, next * 5 + (extract + 1) % 5 + 1};
}

PyramidFiling filePyramidResult(PyramidSlots& slots, int result) {
  // A repeat is tested before free space, so a repeat into a full list reports Repeat, not Full.
  if (std::find(slots.begin(), slots.end(), result) != slots.end()) return {PyramidFiling::Outcome::Repeat};
  const auto free = std::find(slots.begin(), slots.end(), 0);
  if (free == slots.end()) return {PyramidFiling::Outcome::Full};
  *free = result;
  return {PyramidFiling::Outcome::Added, static_cast<int>(free - slots.begin())};
}

int pyramidResultCount(const PyramidSlots& slots) {
  return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](int n) { return n != 0; }));
}

std::vector<int> pyramidExportList(const PyramidSlots& slots) {
  std::vector<int> list;
  std::copy_if(slots.begin(), slots.end(), std::back_inserter(list), [](int n) { return n != 0; });
  return list;
}

PyramidButtons pyramidButtons(int count) {
  return {.memorandum = count >= 1 && count <= kPyramidSlots,
          .reduced = count >= 5 && count <= kPyramidSlots,
          .buildYourOwn = count >= 7 && count <= 10,
          .removeAll = count >= 1,
          .print = count >= 1};
}

std::array<int, kPyramidSlots> pyramidRandomCells(const std::function<int()>& below50) {
  std::array<int, kPyramidSlots> values{};
  // The pairwise pass below is not repeated, so equal values can remain afterwards.
  for (int& v : values) v = std::max(below50(), 1);
  for (int i = 0; i + 1 < kPyramidSlots; ++i)
    for (int j = i + 1; j < kPyramidSlots; ++j)
      if (values[i] == values[j]) ++values[i];
  return values;
}

std::array<std::string, 3> pyramidPrintRows(const std::vector<int>& numbers) {
  std::array<std::string, 3> rows;
  for (int line = 0; line < 3; ++line)
    for (int k = 0; k < 7; ++k) {
      // Three lines of seven texts hold 21 numbers. A shorter list still gets six blanks per line,
      // with empty texts after the last number.
      const size_t index = static_cast<size_t>(line * 7 + k);
      if (k > 0) rows[line] += ' ';
      if (index < numbers.size()) rows[line] += std::to_string(numbers[index]);
    }
  return rows;
}

}  // namespace qv
