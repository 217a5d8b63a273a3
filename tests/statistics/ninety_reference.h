#pragma once
// A literal reading of the delay and outings computations and of the exchange
// sort, written apart from the program's code so that tests can check it.
#include <algorithm>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "archive/archive.h"

namespace qvref {

// A row of a table of the 90 numbers: the number and two values (delay and longest
// delay, or outings and nothing).
struct Row {
  int number = 0;
  int value = 0;
  int second = 0;
  bool operator==(const Row&) const = default;
};

// For i < j in this order, exchange rows i and j when key(i) < key(j) (descending)
// or key(i) > key(j) (ascending), keys taken as the rows stand.
template <class T>
void exchangeSort(std::vector<T>& rows, const std::function<long(const T&)>& key, bool descending) {
  for (size_t i = 0; i + 1 < rows.size(); ++i)
    for (size_t j = i + 1; j < rows.size(); ++j)
      if (descending ? key(rows[i]) < key(rows[j]) : key(rows[i]) > key(rows[j])) std::swap(rows[i], rows[j]);
}

inline std::pair<int, int> scanned(int wheel) { return wheel == 0 ? std::pair{1, 50} : std::pair{5 * wheel - 4, 5 * wheel}; }

inline int cell(const std::vector<qv::DrawRecord>& draws, int position, int d) {
  return d >= 1 && d <= static_cast<int>(draws.size()) ? draws[d - 1][position - 1] : 0;
}

// Delays over draws first..last on a wheel (0 = all), ranked by delay. On all
// wheels Bari's five positions are offered and reset first, then the other 45.
inline std::vector<Row> delays(const std::vector<qv::DrawRecord>& draws, int wheel, int first, int last) {
  int delay[91] = {}, longest[91] = {};
  const auto [from, to] = scanned(wheel);
  const std::vector<std::pair<int, int>> blocks =
      wheel == 0 ? std::vector<std::pair<int, int>>{{1, 5}, {6, 50}} : std::vector<std::pair<int, int>>{{from, to}};
  for (int d = first; d <= last; ++d) {
    if (cell(draws, from, d) != 0)
      for (int n = 1; n <= 90; ++n) ++delay[n];
    for (const auto& [a, b] : blocks) {
      for (int p = a; p <= b; ++p)
        if (const int x = cell(draws, p, d); x != 0 && delay[x] > longest[x]) longest[x] = delay[x];
      for (int p = a; p <= b; ++p)
        if (const int x = cell(draws, p, d); x != 0) delay[x] = 0;
    }
  }
  std::vector<Row> rows;
  for (int n = 1; n <= 90; ++n) rows.push_back({n, delay[n], longest[n]});
  exchangeSort<Row>(rows, [](const Row& r) { return r.value; }, true);
  return rows;
}

// Outings over draws first..last on a wheel (0 = all), ranked by outings.
inline std::vector<Row> outings(const std::vector<qv::DrawRecord>& draws, int wheel, int first, int last) {
  int count[91] = {};
  const auto [from, to] = scanned(wheel);
  for (int d = first; d <= last; ++d)
    for (int p = from; p <= to; ++p)
      if (const int x = cell(draws, p, d); x != 0) ++count[x];
  std::vector<Row> rows;
  for (int n = 1; n <= 90; ++n) rows.push_back({n, count[n], 0});
  exchangeSort<Row>(rows, [](const Row& r) { return r.value; }, true);
  return rows;
}

// Draws with every wheel drawn from 1..90 at random, except a week without a draw
// every seventh draw and a draw without Bari every eleventh.
inline std::vector<qv::DrawRecord> randomDraws(int count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<qv::DrawRecord> draws;
  for (int d = 0; d < count; ++d) {
    qv::DrawRecord r{};
    for (int w = 0; w < 10; ++w) {
      std::vector<int> pool(90);
      for (int n = 0; n < 90; ++n) pool[n] = n + 1;
      std::shuffle(pool.begin(), pool.end(), random);
      for (int i = 0; i < 5; ++i) r[5 * w + i] = static_cast<std::uint8_t>(pool[i]);
    }
    if (d % 7 == 3) r.fill(0);
    if (d % 11 == 5) std::fill(r.begin(), r.begin() + 5, 0);
    draws.push_back(r);
  }
  return draws;
}

}  // namespace qvref
