#pragma once
// A literal reading of the absolute rankings, cell by cell and pair by pair, written
// apart from the program's code so that tests can check it on small archives.
#include <random>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "statistics/absolute_rankings.h"
#include "statistics/ranking.h"
#include "statistics/ninety_reference.h"
#include "statistics/ranking_reference.h"

namespace qvref {

// The figures of one entry as the literal scans leave them.
struct Figures {
  int delay = 0, longest = 0, outings = 0;
  bool operator==(const Figures&) const = default;
};

// Every draw of the span adds 1 to every delay of every wheel; a hit ends the delay.
// Numbers: element 90 (w - 1) + n - 1.
inline std::vector<Figures> numberScan(const std::vector<qv::DrawRecord>& draws, int first, int last) {
  std::vector<Figures> t(900);
  for (int w = 1; w <= 10; ++w)
    for (int d = first; d <= last; ++d)
      for (int n = 1; n <= 90; ++n) {
        Figures& f = t[90 * (w - 1) + n - 1];
        ++f.delay;
        int hits = 0;
        for (int p = 5 * w - 4; p <= 5 * w; ++p) hits += cell(draws, p, d) == n;
        if (hits > 0) {
          if (f.delay > f.longest) f.longest = f.delay;
          ++f.outings;
          f.delay = 0;
        }
      }
  return t;
}

// Pairs i < j in the order 1 2, 1 3 .. 89 90, on each wheel: element 4005 (w - 1) + k.
inline std::vector<Figures> pairScan(const std::vector<qv::DrawRecord>& draws, int first, int last) {
  std::vector<Figures> t(40050);
  for (int w = 1; w <= 10; ++w)
    for (int d = first; d <= last; ++d) {
      int k = 4005 * (w - 1);
      for (int i = 1; i <= 89; ++i)
        for (int j = i + 1; j <= 90; ++j, ++k) {
          Figures& f = t[k];
          ++f.delay;
          int hits = 0;
          for (int p = 5 * w - 4; p <= 5 * w; ++p) hits += cell(draws, p, d) == i || cell(draws, p, d) == j;
          if (hits >= 2) {
            if (f.delay > f.longest) f.longest = f.delay;
            ++f.outings;
            f.delay = 0;
          }
        }
    }
  return t;
}

inline int hitsOf(const std::vector<qv::DrawRecord>& draws, int w, int d, int i, int j) {
  int hits = 0;
  for (int p = 5 * w - 4; p <= 5 * w; ++p) hits += cell(draws, p, d) == i || cell(draws, p, d) == j;
  return hits;
}

// The pairs of one wheel (0: all) in mode "r": a draw adds to the delays when the
// wheel's first position (all wheels: Bari's) holds a number; then each wheel in turn
// offers its outings. Figures: delay, longest, 0.
inline std::vector<Figures> wheelPairScanR(const std::vector<qv::DrawRecord>& draws, int wheel, int first, int last) {
  std::vector<Figures> t(4005);
  const int test = wheel == 0 ? 1 : 5 * wheel - 4;
  for (int d = first; d <= last; ++d) {
    int k = 0;
    for (int i = 1; i <= 89; ++i)
      for (int j = i + 1; j <= 90; ++j, ++k) {
        Figures& f = t[k];
        if (cell(draws, test, d) != 0) ++f.delay;
        for (int w = wheel == 0 ? 1 : wheel; w <= (wheel == 0 ? 10 : wheel); ++w)
          if (hitsOf(draws, w, d, i, j) >= 2) {
            if (f.delay > f.longest) f.longest = f.delay;
            f.delay = 0;
          }
      }
  }
  return t;
}

// Mode "f": one wheel counts an outing or, when the wheel was drawn, a delay; all
// wheels count an outing on each wheel, and a delay when none had it and Venezia was
// drawn. Figures: delay, 0, outings.
inline std::vector<Figures> wheelPairScanF(const std::vector<qv::DrawRecord>& draws, int wheel, int first, int last) {
  std::vector<Figures> t(4005);
  for (int d = first; d <= last; ++d) {
    int k = 0;
    for (int i = 1; i <= 89; ++i)
      for (int j = i + 1; j <= 90; ++j, ++k) {
        Figures& f = t[k];
        if (wheel != 0) {
          if (hitsOf(draws, wheel, d, i, j) >= 2) {
            ++f.outings;
            f.delay = 0;
          } else if (cell(draws, 5 * wheel - 4, d) != 0) {
            ++f.delay;
          }
          continue;
        }
        bool out = false;
        for (int w = 1; w <= 10; ++w)
          if (hitsOf(draws, w, d, i, j) >= 2) {
            ++f.outings;
            f.delay = 0;
            out = true;
          }
        if (!out && cell(draws, 46, d) != 0) ++f.delay;
      }
  }
  return t;
}

// A small archive of `count` draws whose wheels draw five of the numbers 1..`spread`
// (so that pairs repeat and figures tie), each wheel left undrawn one draw in `gap`.
inline std::vector<qv::DrawRecord> tieHeavyArchive(int count, int spread, int gap, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<qv::DrawRecord> draws(static_cast<size_t>(count));
  for (auto& draw : draws)
    for (int w = 0; w < 10; ++w) {
      if (random() % static_cast<unsigned>(gap) == 0) continue;
      std::vector<int> pool;
      for (int n = 1; n <= spread; ++n) pool.push_back(n);
      std::shuffle(pool.begin(), pool.end(), random);
      for (int p = 0; p < 5; ++p) draw[static_cast<size_t>(5 * w + p)] = static_cast<std::uint8_t>(pool[static_cast<size_t>(p)]);
    }
  return draws;
}

// A ranking read literally: the entries in entry order, their keys and the sense.
struct Literal {
  std::vector<qv::RankedEntry> entries;
  std::vector<int> keys;
  qv::Sense sense;
};

// The entries of a ranking in entry order with their keys, from the literal scans.
inline Literal literalEntries(const std::vector<qv::DrawRecord>& draws, qv::Span span, qv::RankingChoice choice, bool pairs) {
  const auto table = pairs ? pairScan(draws, span.first, span.last) : numberScan(draws, span.first, span.last);
  const int interval = span.last - span.first + 1;
  Literal l;
  for (size_t e = 0; e < table.size(); ++e) {
    qv::RankedEntry r;
    if (pairs) {
      const auto [a, b] = qv::pairAt(static_cast<int>(e % 4005));
      r = {static_cast<int>(e / 4005) + 1, a, b, {}, 0};
    } else {
      r = {static_cast<int>(e / 90) + 1, static_cast<int>(e % 90) + 1, 0, {}, 0};
    }
    const auto& f = table[e];
    r.figures = {f.delay, f.longest, f.outings, 0};
    if (choice.excludeNeverOut && f.delay == interval) r.figures.delay = 0;
    r.wait = f.outings != 0 ? interval / f.outings - r.figures.delay : interval;
    l.entries.push_back(r);
    const bool delays = choice.mode == qv::RankingMode::Delays;
    l.keys.push_back(delays ? (choice.bySecondKey ? f.longest : r.figures.delay) : (choice.bySecondKey ? r.wait : f.outings));
  }
  l.sense = choice.mode == qv::RankingMode::Outings && choice.bySecondKey ? qv::Sense::Ascending : qv::Sense::Descending;
  return l;
}

}  // namespace qvref
