/*
 * Counts, over a span of draws, which numbers follow a draw holding the spying number, and turns
 * that ranking into suggestions, hits and a report. spySearch fills a SpyResult whose three arrays
 * stay aligned by rank. spySuggestions reads the top-ranked numbers into 28 labels laid out as the
 * kSuggestions spans. spySuggestionHits checks those labels against a later draw, and spyReport
 * prints the result with the same labels. drawnOn and joined are shared helpers: drawnOn turns a
 * wheel's cells into a set, and joined spells one span as text.
 */
#include "methods/spy_numbers.h"

#include <algorithm>
#include <bitset>

#include "methods/companion_methods.h"
#include "statistics/ranking.h"

namespace qv {

namespace {

constexpr std::string_view kFirstItem = "Prima Estrazione";
constexpr std::string_view kLastItem = "Ultima Estrazione";
constexpr std::array<std::string_view, 10> kSpyWheelNames = {"Bari",   "Cagliari", "Firenze", "Genova", "Milano",
                                                            "Napoli", "Palermo",  "Roma",    "Torino", "Venezia"};

// The labels of each suggestion (first index, count): 8 ambi, then 4 terni.
struct SpySuggestionSpan {
  int first, size;
};
// Spans 0..7 are the ambi in label order, so span 7 (labels 14 and 15) is X-S1. Spans 8..11 are
// the terni, and span 11 (labels 25..27) is X-S1-S2.
constexpr std::array<SpySuggestionSpan, 12> kSuggestions = {{{0, 2},
                                                             {2, 2},
                                                             {4, 2},
                                                             {6, 2},
                                                             {8, 2},
                                                             {10, 2},
                                                             {12, 2},
                                                             {14, 2},
                                                             {16, 3},
                                                             {19, 3},
                                                             {22, 3},
                                                             {25, 3}}};

// The numbers drawn on `wheel` (0: every wheel) in draw d, as a set.
std::bitset<91> drawnOn(const Archive& archive, int d, int wheel) {
  std::bitset<91> drawn;
  // Positions are 1-based here: wheel 3 reads positions 11..15, and wheel 0 reads all of
  // 1..kPositions.
  const int from = wheel == 0 ? 1 : 5 * wheel - 4;
  const int to = wheel == 0 ? kPositions : 5 * wheel;
  for (int p = from; p <= to; ++p) drawn.set(static_cast<std::size_t>(archive.cell(p, d)));
  // An undrawn cell holds 0, so bit 0 is cleared to keep the set to the numbers 1..90.
  drawn.reset(0);
  return drawn;
}

std::string joined(const std::array<int, kSpySuggestionLabels>& labels, SpySuggestionSpan s) {
  std::string line;
  for (int i = s.first; i < s.first + s.size; ++i) line += (i == s.first ? "" : " ") + std::to_string(labels[i]);
  return line;
}

}  // namespace

std::string spyWheelText(int wheel) { return "Su " + std::string(kSpyWheelNames[wheel - 1]); }

Checked<SpySpan> readSpySpan(std::string_view first, std::string_view last, int lastDraw) {
  // The conversion error comes first, as the standard conversion gives it.
  if (first != kFirstItem) strToInt(first);
  if (last != kLastItem) strToInt(last);
  const Checked<MethodSpan> span = readMethodSpan(first, last, lastDraw, PastLastDraw::AsTyped);
  return {{span.value.first, span.value.last}, span.refusal};
}

SpyResult spySearch(const Archive& archive, const SpySearch& search) {
  SpyResult r;
  r.search = search;
  const int x = search.spy;
  // The cells in scope: one wheel's five or all fifty.
  const int from = search.allWheels ? 0 : 5 * search.wheel - 5;
  const int to = search.allWheels ? kPositions : 5 * search.wheel;
  const int first = std::max(search.first, 1);
  const int last = std::min(search.last, archive.count());
  // The loop stops before `last` because draws[d] is draw d+1, the follower of draw d. A spy
  // outside 1..90 ends the loop before its first pass, so every count stays 0.
  for (int d = first; d < last && x >= 1 && x <= 90; ++d) {
    const DrawRecord& draw = archive.draws[static_cast<std::size_t>(d - 1)];
    if (std::find(draw.begin() + from, draw.begin() + to, x) == draw.begin() + to) continue;
    const DrawRecord& next = archive.draws[static_cast<std::size_t>(d)];
    // A number drawn on several wheels of the follower gains only one for this spying draw. Zeros
    // from undrawn wheels are skipped.
    std::bitset<91> counted;
    for (int p = from; p < to; ++p) {
      const int n = next[static_cast<std::size_t>(p)];
      if (n == 0 || counted.test(static_cast<std::size_t>(n))) continue;
      counted.set(static_cast<std::size_t>(n));
      ++r.counts[n - 1];
      r.lastSpied[n - 1] = d;
    }
  }
  // counts and lastSpied are still indexed by number at this point, so numbers is filled to match
  // before the three arrays are sorted together.
  for (int n = 1; n <= 90; ++n) r.numbers[n - 1] = n;
  ordinascambi(Sense::Descending, r.counts, r.numbers, r.lastSpied);
  return r;
}

std::array<int, kSpySuggestionLabels> spySuggestions(const SpyResult& result) {
  // s(k) is the k-th ranked number, and s(1) is the most spied.
  const auto s = [&](int k) { return result.numbers[k - 1]; };
  const int x = result.search.spy;
  std::array<int, kSpySuggestionLabels> labels{};
  // Pair k takes labels 2k-2 and 2k-1. For example, k = 3 writes S1 and S4 into labels 4 and 5.
  for (int k = 1; k <= 7; ++k) {
    labels[2 * (k - 1)] = s(1);
    labels[2 * (k - 1) + 1] = s(k + 1);
  }
  labels[14] = x;
  labels[15] = s(1);
  const std::array<std::array<int, 3>, 4> terni = {{{s(1), s(2), s(3)}, {s(1), s(3), s(4)}, {s(1), s(4), s(5)}, {x, s(1), s(2)}}};
  for (int t = 0; t < 4; ++t)
    for (int i = 0; i < 3; ++i) labels[16 + 3 * t + i] = terni[t][i];
  return labels;
}

std::array<bool, kSpySuggestionLabels> spySuggestionHits(const Archive& archive, int draw, int wheel,
                                                         const std::array<int, kSpySuggestionLabels>& labels) {
  std::array<bool, kSpySuggestionLabels> hits{};
  if (wheel < 0 || wheel > kWheels) return hits;
  const auto valid = [](int n) { return n >= 1 && n <= 90; };
  if (wheel != 0) {
    const std::bitset<91> drawn = drawnOn(archive, draw, wheel);
    for (int i = 0; i < kSpySuggestionLabels; ++i) hits[i] = valid(labels[i]) && drawn.test(static_cast<std::size_t>(labels[i]));
    return hits;
  }
  for (const SpySuggestionSpan& s : kSuggestions) {
    std::bitset<91> numbers;
    bool allValid = true;
    for (int i = s.first; i < s.first + s.size; ++i) {
      allValid = allValid && valid(labels[i]);
      if (valid(labels[i])) numbers.set(static_cast<std::size_t>(labels[i]));
    }
    // A suggestion with a repeated number, such as X-S1 when X itself ranks first, has fewer
    // distinct numbers than labels, so it is never marked.
    if (!allValid || static_cast<int>(numbers.count()) != s.size) continue;
    // The whole suggestion must sit on one wheel. The first wheel that holds it marks all its
    // labels, and the search stops there.
    for (int w = 1; w <= kWheels; ++w) {
      if ((drawnOn(archive, draw, w) & numbers) != numbers) continue;
      for (int i = s.first; i < s.first + s.size; ++i) hits[i] = true;
      break;
    }
  }
  return hits;
}

SpyReport spyReport(const SpyResult& result) {
  const SpySearch& s = result.search;
  const std::string x = std::to_string(s.spy);
  const std::string blanks(31, ' ');
  SpyReport report;
  report.titles = {blanks + "Numeri Spia: I Più Spiati dal Numero " + x +
                       (s.allWheels ? " Su Tuttte le Ruote" : " " + spyWheelText(s.wheel)),
                   blanks + "Calcolati dalla Estrazione Numero " + std::to_string(s.first) +
                       " alla Estrazione Numero " + std::to_string(s.last)};
  std::vector<std::string>& b = report.body;
  b = {"Numero Spia: " + x, "", "I Numeri Spiati:"};
  for (int k = 0; k < kSpyRanks; ++k)
    b.push_back(std::to_string(k + 1) + " - Numero: " + std::to_string(result.numbers[k]) + " (spiato " +
                std::to_string(result.counts[k]) + " volte)");
  const auto labels = spySuggestions(result);
  b.insert(b.end(), {"", "", "Gli Ambi Consigliati:", ""});
  // The ambo X-S1 (span 7) is printed second and the terno X-S1-S2 (span 11) first, which differs
  // from the label order.
  for (int ambo : {0, 7, 1, 2, 3, 4, 5, 6}) b.push_back(joined(labels, kSuggestions[ambo]));
  b.insert(b.end(), {"", "", "I Terni Consigliati:", ""});
  for (int terno : {11, 8, 9, 10}) b.push_back(joined(labels, kSuggestions[terno]));
  b.insert(b.end(), {"", ""});
  return report;
}

}  // namespace qv
