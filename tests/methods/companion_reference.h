#pragma once
// Literal transcriptions of the companion methods' steps, for the tests to compare with.
#include <algorithm>
#include <random>
#include <vector>

#include "archive/archive.h"
#include "methods/companion_methods.h"
#include "statistics/ninety_numbers.h"

namespace companionref {

using qv::Archive;
using qv::MethodForecast;

// A tie-heavy archive: every wheel draws from the numbers 1..12 only, and now and then
// a wheel is not drawn (its five cells hold 0).
inline Archive tieArchive(int draws, unsigned seed = 7) {
  Archive a;
  std::mt19937 random(seed);
  for (int d = 0; d < draws; ++d) {
    qv::DrawRecord r{};
    for (int w = 0; w < 10; ++w) {
      if (random() % 9 == 0) continue;
      std::vector<int> pool = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
      std::shuffle(pool.begin(), pool.end(), random);
      for (int k = 0; k < 5; ++k) r[5 * w + k] = static_cast<std::uint8_t>(pool[k]);
    }
    a.draws.push_back(r);
  }
  return a;
}

// --- Literal transcriptions of the methods, as the windows' steps read ------------------

// The exchange sort over 1-based tables, swapping the key and the order entries.
inline void exchangeSort(std::vector<int>& key, std::vector<int>& order) {
  const int n = static_cast<int>(key.size());
  for (int i = 0; i < n - 1; ++i)
    for (int j = i + 1; j < n; ++j)
      if (key[i] < key[j]) {
        std::swap(key[i], key[j]);
        std::swap(order[i], order[j]);
      }
}

inline qv::MethodNumbers topThree(std::vector<int> key) {
  std::vector<int> order(key.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i) + 1;
  exchangeSort(key, order);
  return {order[0], order[1], order[2]};
}

// The main window's delays (the delay window's first three rows).
inline qv::MethodNumbers mainDelays(const Archive& a, int wheel, int first, int last) {
  const qv::DelayTable t = qv::computeDelays(a, wheel, {first, last});
  return {t.ordine[0], t.ordine[1], t.ordine[2]};
}

// The companion count: for every draw and position holding one of the chosen numbers,
// each of the other four numbers of the wheel gains one (a cell of 0 never counts).
inline std::vector<int> literalCompanions(const Archive& a, int wheel, std::vector<int> chosen, int first, int last) {
  std::vector<int> sortite(90, 0);
  for (int d = first; d <= last; ++d)
    for (int k = 1; k <= 5; ++k) {
      const int x = a.number(d, wheel, k);
      if (x == 0 || std::find(chosen.begin(), chosen.end(), x) == chosen.end()) continue;
      for (int o = 1; o <= 5; ++o)
        if (o != k && a.number(d, wheel, o) != 0) ++sortite[a.number(d, wheel, o) - 1];
    }
  return sortite;
}

inline MethodForecast literalLamp(const Archive& a, int wheel, int chosen, int first, int last) {
  return {topThree(literalCompanions(a, wheel, {chosen}, first, last)), mainDelays(a, wheel, 1, last)};
}

inline MethodForecast literalAstral(const Archive& a, int wheel, std::array<int, 3> date, int first, int last) {
  std::vector<int> chosen;
  for (int q : date) chosen.push_back(q);
  return {topThree(literalCompanions(a, wheel, chosen, first, last)), mainDelays(a, wheel, first, last)};
}

inline int literalHits(const Archive& a, int draw, int wheel, std::vector<int> numbers) {
  if (draw > a.count()) return 0;
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  int h = 0;
  for (int n : numbers)
    for (int k = 1; k <= 5; ++k) h += a.number(draw, wheel, k) == n;
  return h;
}

inline std::vector<int> six(const MethodForecast& f, bool withDelayed) {
  std::vector<int> v(f.best.begin(), f.best.end());
  if (withDelayed) v.insert(v.end(), f.rit.begin(), f.rit.end());
  return v;
}

}  // namespace companionref
