#pragma once
// A literal reading of the group scan, the block scan and the even and odd scan,
// step by step as their algorithms are written, apart from the program's code so
// that tests can check the engines against it.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "archive/archive.h"

namespace qvref {

// A draw in which only the given wheels (1..10) were drawn.
inline qv::DrawRecord drawOf(const std::map<int, std::array<int, 5>>& wheels) {
  qv::DrawRecord r{};
  for (const auto& [w, numbers] : wheels)
    for (int i = 0; i < 5; ++i) r[5 * (w - 1) + i] = static_cast<std::uint8_t>(numbers[i]);
  return r;
}

inline qv::Archive archiveOf(std::vector<qv::DrawRecord> draws) {
  qv::Archive a;
  a.draws = std::move(draws);
  return a;
}

inline int at(const std::vector<qv::DrawRecord>& draws, int position, int d) {
  return d >= 1 && d <= static_cast<int>(draws.size()) ? draws[d - 1][position - 1] : 0;
}

// One class row of the group scan: combinations, exact count, delay, frequency, draw list.
struct ClassRow {
  int total = 0;
  int exact = 0;
  int delay = 0;
  std::optional<int> frequency;
  std::vector<int> list;
};

// The group scan; wheel 0 = all wheels. Index 0..3 = ambo..cinquina.
inline std::array<ClassRow, 4> contagruppo(const std::vector<qv::DrawRecord>& draws, const std::vector<int>& group,
                                          int first, int last, int wheel, bool heldTest) {
  std::array<ClassRow, 4> r{};
  if (last < first) return r;
  for (int d = first; d <= last; ++d) {
    if (!heldTest || at(draws, 1, d) != 0)
      for (auto& c : r) c.delay += 1;
    for (int w = 1; w <= 10; ++w) {
      if (wheel != 0 && w != wheel) continue;
      int h = 0;
      for (const int n : group) {
        for (int p = 5 * w - 4; p <= 5 * w; ++p) {
          if (at(draws, p, d) == n) {
            h += 1;
            break;
          }
        }
      }
      if (h == 2) {
        r[0].total += 1;
        r[0].exact += 1;
        r[0].delay = 0;
        r[0].list.push_back(d);
      } else if (h == 3) {
        r[0].total += 3;
        r[1].total += 1;
        r[1].exact += 1;
        r[1].delay = r[0].delay = 0;
        r[1].list.push_back(d);
        r[0].list.push_back(d);
      } else if (h == 4) {
        r[0].total += 6;
        r[1].total += 4;
        r[2].total += 1;
        r[2].exact += 1;
        r[2].delay = r[1].delay = r[0].delay = 0;
        r[1].list.push_back(d);
        r[2].list.push_back(d);
        r[0].list.push_back(d);
      } else if (h == 5) {
        r[0].total += 10;
        r[1].total += 10;
        r[2].total += 5;
        r[3].total += 1;
        r[3].exact += 1;
        r[3].delay = r[2].delay = r[1].delay = r[0].delay = 0;
        r[1].list.push_back(d);
        r[2].list.push_back(d);
        r[3].list.push_back(d);
        r[0].list.push_back(d);
      }
    }
  }
  for (auto& c : r)
    if (c.exact != 0) c.frequency = (last - first + 1) / c.exact;
  return r;
}

// The block scan of blocks [lo, hi]; counts and delays by class, index 0..3 = ambo..cinquina.
struct BlockRow {
  std::array<int, 4> counts{};
  std::array<int, 4> delays{};
};

inline std::vector<BlockRow> blocks(const std::vector<qv::DrawRecord>& draws,
                                    const std::vector<std::pair<int, int>>& bounds, int start, int end, int wheel) {
  std::vector<BlockRow> rows(bounds.size());
  for (auto& row : rows) row.delays.fill(end);
  if (start > end) return rows;
  for (int d = start; d <= end; ++d) {
    for (int w = 1; w <= 10; ++w) {
      if (wheel != 0 && w != wheel) continue;
      for (size_t b = 0; b < bounds.size(); ++b) {
        int k = 0;
        for (int p = 5 * w - 4; p <= 5 * w; ++p) {
          const int x = at(draws, p, d);
          if (x != 0 && x >= bounds[b].first && x <= bounds[b].second) k += 1;
        }
        for (int c = 2; c <= k && c <= 5; ++c) {
          rows[b].counts[c - 2] += 1;
          rows[b].delays[c - 2] = end - d;
        }
      }
    }
  }
  return rows;
}

// The even and odd scan.
struct EvenOddRow {
  std::vector<int> list;
  int delay = 0, count = 0, frequency = 0, next = 0;
};

inline EvenOddRow evenOdd(const std::vector<qv::DrawRecord>& draws, int evens, int start, int end, int wheel) {
  EvenOddRow r;
  if (end >= start) {
    for (int d = start; d <= end; ++d) {
      r.delay += 1;
      for (int w = 1; w <= 10; ++w) {
        if (wheel != 0 && w != wheel) continue;
        int even = 0;
        for (int p = 5 * w - 4; p <= 5 * w; ++p)
          if (at(draws, p, d) % 2 == 0) even += 1;
        if (even == evens && at(draws, 5 * w - 4, d) != 0) {
          r.list.push_back(d);
          r.delay = 0;
          r.count += 1;
        }
      }
    }
  }
  r.frequency = r.count != 0 ? end / r.count : 0;
  r.next = r.frequency - r.delay;
  return r;
}

// Draws whose wheels hold five distinct numbers of the small pool 1..pool, so that
// hits, classes and draws reached by several wheels are frequent; every fifth draw
// has a wheel not drawn, every ninth draw no wheel at all, every thirteenth no Bari.
inline std::vector<qv::DrawRecord> tieHeavyDraws(int count, int pool, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<int> numbers(pool);
  for (int n = 0; n < pool; ++n) numbers[n] = n + 1;
  std::vector<qv::DrawRecord> draws;
  for (int d = 1; d <= count; ++d) {
    qv::DrawRecord r{};
    for (int w = 0; w < 10; ++w) {
      std::shuffle(numbers.begin(), numbers.end(), random);
      for (int i = 0; i < 5; ++i) r[5 * w + i] = static_cast<std::uint8_t>(numbers[i]);
    }
    if (d % 5 == 0) std::fill_n(r.begin() + 5 * static_cast<int>(random() % 10), 5, 0);
    if (d % 9 == 0) r.fill(0);
    if (d % 13 == 0) std::fill_n(r.begin(), 5, 0);
    draws.push_back(r);
  }
  return draws;
}

}  // namespace qvref
