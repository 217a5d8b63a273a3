#pragma once
// A literal reading of the companion scans of the three companion windows and of the
// pair history, written apart from the program's code so that tests can check it:
// tables indexed from 1, draws read cell by cell through archivio, every draw of the
// span walked, as the windows were first written.
#include <map>
#include <vector>

#include "archive/archive.h"
#include "statistics/ninety_reference.h"

namespace qvref {

// A draw in which only the given wheels (1..10) were drawn.
using Wheels = std::map<int, std::array<int, 5>>;
inline qv::DrawRecord drawOf(const Wheels& wheels) {
  qv::DrawRecord r{};
  for (const auto& [w, numbers] : wheels)
    for (int i = 0; i < 5; ++i) r[5 * (w - 1) + i] = static_cast<std::uint8_t>(numbers[i]);
  return r;
}

// archivio[p, d]: 0 outside the draws loaded.
inline int archivio(const std::vector<qv::DrawRecord>& draws, int p, int d) { return cell(draws, p, d); }

// The first and last archive position of the wheels in scope (0 = all wheels).
inline std::pair<int, int> scope(int wheel) { return scanned(wheel); }

// "Frequenze su più numeri": contacompagni with its counts and delays, by number (index 1..90).
struct Companions {
  int counts[91] = {};
  int delays[91] = {};
};
inline Companions contacompagni(const std::vector<qv::DrawRecord>& draws, const std::vector<int>& chosen, int wheel,
                                int first, int last) {
  Companions c;
  const auto isChosen = [&](int x) {
    for (int n : chosen)
      if (n >= 1 && n <= 90 && n == x) return true;
    return false;
  };
  const auto [from, to] = scope(wheel);
  for (int d = first; d <= last; ++d) {
    for (int n = 1; n <= 90; ++n) c.delays[n] += 1;
    for (int a = from; a <= to; a += 5) {
      for (int p = a; p <= a + 4; ++p) {
        if (!isChosen(archivio(draws, p, d))) continue;
        for (int q = a; q <= a + 4; ++q) {
          if (q == p) continue;
          const int x = archivio(draws, q, d);
          if (x == 0) continue;
          c.counts[x] += 1;
          c.delays[x] = 0;
        }
        break;  // the wheel is done at its first cell holding a chosen number
      }
    }
  }
  return c;
}

// "Frequenze di Coppie": accoppiamenti of one chosen number, by number.
inline std::vector<int> accoppiamenti(const std::vector<qv::DrawRecord>& draws, int chosen, int wheel, int first,
                                      int last) {
  std::vector<int> counts(91, 0);
  const auto [from, to] = scope(wheel);
  for (int d = first; d <= last; ++d)
    for (int a = from; a <= to; a += 5) {
      bool found = false;
      for (int p = a; p <= a + 4; ++p)
        if (archivio(draws, p, d) == chosen) found = true;
      if (!found) continue;
      for (int p = a; p <= a + 4; ++p) {
        const int x = archivio(draws, p, d);
        if (x != chosen && x != 0) counts[x] += 1;
      }
    }
  return counts;
}

// "Ritardi di Coppie": ritardicoppie of one chosen number, by number.
inline std::vector<int> ritardicoppie(const std::vector<qv::DrawRecord>& draws, int chosen, int wheel, int first,
                                      int last) {
  std::vector<int> delays(91, 0);
  const auto [from, to] = scope(wheel);
  for (int d = first; d <= last; ++d) {
    for (int n = 1; n <= 90; ++n) delays[n] += 1;
    for (int a = from; a <= to; a += 5)
      for (int p = a; p <= a + 4; ++p) {
        if (archivio(draws, p, d) != chosen) continue;
        for (int q = a; q <= a + 4; ++q)
          if (q != p && archivio(draws, q, d) != 0) delays[archivio(draws, q, d)] = 0;
      }
  }
  return delays;
}

// The ranking of the windows: ordine[n] = n, then the exchange sort of the keys, descending.
struct Ranked {
  int number;
  int key;
  bool operator==(const Ranked&) const = default;
};
inline std::vector<Ranked> ranked(const int* keyOfNumber) {
  std::vector<Ranked> rows;
  for (int n = 1; n <= 90; ++n) rows.push_back({n, keyOfNumber[n]});
  exchangeSort<Ranked>(rows, [](const Ranked& r) -> long { return r.key; }, true);
  return rows;
}

// combocambia of both pair windows over one pair.
struct History {
  int lastJoint = 0;
  std::vector<int> jointList;  // "Ritardi di Coppie": one entry a wheel
  int longest = 0;             // "Frequenze di Coppie": maxr
  int lone = 0;                // altre
};
inline History combocambia(const std::vector<qv::DrawRecord>& draws, int chosen, int companion, int wheel, int first,
                           int last) {
  History h;
  const auto [from, to] = scope(wheel);
  const int tested = wheel == 0 ? 46 : from;
  const auto together = [&](int a, int d) {
    bool c = false, m = false;
    for (int p = a; p <= a + 4; ++p) {
      if (archivio(draws, p, d) == chosen) c = true;
      if (archivio(draws, p, d) == companion) m = true;
    }
    return std::pair{c, m};
  };
  int running = 0;
  for (int d = first; d <= last; ++d) {
    bool joint = false;
    for (int a = from; a <= to; a += 5)
      if (const auto [c, m] = together(a, d); c && m) {
        joint = true;
        h.jointList.push_back(d);
      }
    if (joint) {
      h.lastJoint = d;
      if (running > h.longest) h.longest = running;
      running = 0;
    } else if (archivio(draws, tested, d) != 0) {
      running += 1;
    }
  }
  // The second scan starts at the span's first draw when the pair never came out.
  for (int d = h.lastJoint != 0 ? h.lastJoint : first; d <= last; ++d) {
    bool alone = false;
    for (int a = from; a <= to; a += 5)
      if (const auto [c, m] = together(a, d); c && !m) alone = true;
    if (alone) h.lone += 1;
  }
  return h;
}

}  // namespace qvref
