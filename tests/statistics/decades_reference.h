#pragma once
// A literal reading of the runs of all decades or cadences and of the 90
// decade-and-wheel pairs, step by step as their algorithms are written, apart from the
// program's code so that tests can check the engines and the windows against it.
#include <utility>
#include <vector>

#include "statistics/decades.h"
#include "statistics/group_reference.h"

namespace qvref {

// A literal reading of the all-groups run: the scan with its delay rule, then the four
// exchange passes over arrays indexed from 1.
struct LiteralRows {
  std::vector<int> label, delay, outings, frequency;
  int maxOut = 0, maxDelay = 0, maxFreq = 0;
};

inline LiteralRows literalAllGroups(const qv::Archive& a, const std::vector<qv::CellSet>& groups, int wheel, int from,
                             int to, int threshold, bool bariTest, int order /* 0 ritardi 1 sortite 2 frequenze */) {
  const int n = static_cast<int>(groups.size());
  LiteralRows r;
  r.label.assign(n + 1, 0), r.delay.assign(n + 1, 0), r.outings.assign(n + 1, 0), r.frequency.assign(n + 1, 0);
  for (int g = 1; g <= n; ++g) r.label[g] = g - 1;
  for (int d = from; d <= to; ++d)
    for (int g = 1; g <= n; ++g) {
      if (!bariTest || qvref::at(a.draws, 1, d) != 0) r.delay[g] = r.delay[g] + 1;
      for (int w = 1; w <= 10; ++w) {
        if (wheel != 0 && w != wheel) continue;
        int hits = 0;
        for (int p = 5 * w - 4; p <= 5 * w; ++p)
          if (groups[g - 1].contains(qvref::at(a.draws, p, d))) hits = hits + 1;
        if (hits >= threshold) r.delay[g] = 0, r.outings[g] = r.outings[g] + 1;
      }
    }
  for (int g = 1; g <= n; ++g) r.frequency[g] = r.outings[g] > 0 ? (to - from) / r.outings[g] : 0;
  const auto swapRows = [&](int i, int j) {
    std::swap(r.label[i], r.label[j]), std::swap(r.delay[i], r.delay[j]);
    std::swap(r.outings[i], r.outings[j]), std::swap(r.frequency[i], r.frequency[j]);
  };
  const auto passBy = [&](std::vector<int>& key, bool reversed) {
    for (int i = 1; i <= n - 1; ++i)
      for (int j = i + 1; j <= n; ++j)
        if (reversed ? key[i] > key[j] : key[i] < key[j]) swapRows(i, j);
  };
  passBy(r.outings, false);
  r.maxOut = r.outings[1];
  passBy(r.delay, false);
  r.maxDelay = r.delay[1];
  passBy(r.frequency, false);
  r.maxFreq = r.frequency[1];
  if (order == 1) passBy(r.outings, false);
  if (order == 0) passBy(r.delay, false);
  if (order == 2) passBy(r.frequency, true);
  return r;
}

// A literal reading of the 90-pair run with one exchange sort of whole entries.
inline std::vector<qv::DecadePair> literalPairs(const qv::Archive& a, int from, int to, int threshold, bool wheelTest,
                                         int order /* 0 ritardo 1 sortita 2 frequenza */) {
  std::vector<qv::DecadePair> t(91);
  for (int w = 1; w <= 10; ++w)
    for (int d = 1; d <= 9; ++d) t[9 * (w - 1) + d] = {.decade = d - 1, .wheel = w};
  for (int d = from; d <= to; ++d)
    for (int w = 1; w <= 10; ++w)
      for (int k = 1; k <= 9; ++k) {
        qv::DecadePair& e = t[9 * (w - 1) + k];
        if (!wheelTest || qvref::at(a.draws, 5 * w - 4, d) != 0) e.delay = e.delay + 1;
        int hits = 0;
        for (int p = 5 * w - 4; p <= 5 * w; ++p) {
          const int x = qvref::at(a.draws, p, d);
          if (k == 1 ? (x >= 1 && x <= 9) || x == 90 : x >= 10 * (k - 1) && x <= 10 * (k - 1) + 9) hits = hits + 1;
        }
        if (hits >= threshold) {
          if (e.delay > e.longest) e.longest = e.delay;
          e.delay = 0;
          e.outings = e.outings + 1;
        }
      }
  for (int n = 1; n <= 90; ++n) t[n].frequency = t[n].outings >= 1 ? (to - from) / t[n].outings : 0;
  for (int i = 1; i <= 89; ++i)
    for (int j = i + 1; j <= 90; ++j) {
      const bool swapIt = order == 1   ? t[i].outings < t[j].outings
                          : order == 0 ? t[i].delay < t[j].delay
                                       : t[i].frequency > t[j].frequency;
      if (swapIt) std::swap(t[i], t[j]);
    }
  return {t.begin() + 1, t.end()};
}

}  // namespace qvref
