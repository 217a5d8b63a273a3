/*
 * Builds the delay and outing tables of the 90 numbers from the archive. It works either on the
 * main wheels (one wheel's five positions, or all of them) or on the five national positions after
 * kPositions. Each compute function counts per number in arrays indexed 1..90, fills the table's
 * parallel columns in number order, then ranks them with ordinascambi. The rank functions re-sort
 * a table that already exists. The span helpers turn the combos' texts and the typed ends into the
 * draws the computations scan.
 */
#include "statistics/ninety_numbers.h"

#include <algorithm>
#include <numeric>

#include "platform/errors.h"
#include "statistics/ranking.h"

namespace qv {

namespace {

// The archive positions a wheel choice scans.
struct Positions {
  int first;
  int last;
};

// Wheel w holds positions 5w-4 to 5w; for example, wheel 3 gives 11..15.
Positions positionsOf(int wheel) {
  if (wheel == kAllWheels) return {1, kPositions};
  return {5 * wheel - 4, 5 * wheel};
}

// The draws of the span that the archive holds; draws outside it have no numbers.
Span heldDraws(const Archive& archive, Span span) {
  // Clips the span to 1..count(), so the loops below never index past the archive.
  return {std::max(span.first, 1), std::min(span.last, archive.count())};
}

void rankByDelay(DelayTable& t) { ordinascambi(Sense::Descending, t.ritardi, t.ordine, t.ritardimassimi); }

void rankByOutings(OutingsTable& t) { ordinascambi(Sense::Descending, t.sortite, t.ordine); }

// The outings counted by number (entry n for number n), ranked.
OutingsTable rankedOutings(const std::array<int, kNumbers + 1>& count) {
  // `count` is indexed by number; the rows are filled in number order before ranking.
  OutingsTable t;
  for (int n = 1; n <= kNumbers; ++n) {
    t.ordine[n - 1] = n;
    t.sortite[n - 1] = count[n];
  }
  rankByOutings(t);
  return t;
}

}  // namespace

std::optional<int> wheelOfItem(std::string_view text) {
  const auto it = std::find(kWheelItems.begin(), kWheelItems.end(), text);
  if (it == kWheelItems.end()) return std::nullopt;
  return static_cast<int>(it - kWheelItems.begin());
}

// Example with lastDraw 100 and end 120: Clipped gives 100. AsTyped gives 120, or 0 with a refusal
// if 120 were above kMaxDraws.
Checked<int> spanEnd(int end, int lastDraw, PastLastDraw rule) {
  if (end <= lastDraw) return {end, ""};
  if (rule == PastLastDraw::Clipped) return {lastDraw, ""};
  if (end > kMaxDraws)
    return {0, "Attenzione: l'estrazione di arrivo non può superare la " + std::to_string(kMaxDraws) +
                   ", il massimo dell'archivio"};
  return {end, ""};
}

std::string spanStartRefusal(int first, int lastDraw) {
  if (first <= lastDraw) return {};
  return "Attenzione: l'estrazione di partenza non può superare l'ultima dell'archivio (la " +
         std::to_string(lastDraw) + ")";
}

Span resolveSpan(std::string_view start, std::string_view end, int lastDraw) {
  // Example: start "0", end "500" and lastDraw 300 give {1, 300}.
  const int last = end == kLastDrawItem ? lastDraw : std::min(strToInt(end), lastDraw);
  const int first = start == kFirstDrawItem ? 1 : std::max(strToInt(start), 1);
  return {first, last};
}

DelayTable computeDelays(const Archive& archive, int wheel, Span span) {
  const Positions scan = positionsOf(wheel);
  const int test = scan.first;  // the cell that tells whether the wheel (Bari for all) was drawn
  // A number's delay is the count of counted draws since its last outing.
  std::array<int, kNumbers + 1> lastOuting{};
  std::array<int, kNumbers + 1> longest{};
  int counted = 0;
  const Span held = heldDraws(archive, span);
  for (int d = held.first; d <= held.last; ++d) {
    const DrawRecord& draw = archive.draws[d - 1];
    // The counter advances before the numbers are read, so a draw's own outing counts in its
    // delay. A number out at counted 3 and again at 7 offers 4.
    if (draw[test - 1] != 0) ++counted;
    for (int p = scan.first; p <= scan.last; ++p) {
      const int x = draw[p - 1];
      if (x == 0) continue;
      longest[x] = std::max(longest[x], counted - lastOuting[x]);
      lastOuting[x] = counted;
    }
  }
  DelayTable t;
  for (int n = 1; n <= kNumbers; ++n) {
    t.ordine[n - 1] = n;
    t.ritardi[n - 1] = counted - lastOuting[n];
    t.ritardimassimi[n - 1] = longest[n];
  }
  rankByDelay(t);
  return t;
}

void rankDelays(DelayTable& t, DelaySort sort) {
  switch (sort) {
    case DelaySort::Number:
      ordinascambi(Sense::Ascending, t.ordine, t.ritardi, t.ritardimassimi);
      break;
    case DelaySort::Delay:
      rankByDelay(t);
      break;
    case DelaySort::LongestDelay:
      ordinascambi(Sense::Descending, t.ritardimassimi, t.ordine, t.ritardi);
      break;
    case DelaySort::Probability:
      // Ranks by current minus longest delay. Delay 50 with longest 40 (10) comes above delay 30
      // with longest 35 (-5).
      ordinascambi(
          kNumbers, Sense::Descending, [&t](std::size_t p) { return t.ritardi[p] - t.ritardimassimi[p]; },
          [&t](std::size_t p, std::size_t q) {
            std::swap(t.ritardi[p], t.ritardi[q]);
            std::swap(t.ordine[p], t.ordine[q]);
            std::swap(t.ritardimassimi[p], t.ritardimassimi[q]);
          });
      break;
  }
}

OutingsTable computeOutings(const Archive& archive, int wheel, Span span) {
  const Positions scan = positionsOf(wheel);
  std::array<int, kNumbers + 1> count{};
  const Span held = heldDraws(archive, span);
  for (int d = held.first; d <= held.last; ++d) {
    const DrawRecord& draw = archive.draws[d - 1];
    // Empty cells add to count[0], which rankedOutings never reads.
    for (int p = scan.first; p <= scan.last; ++p) ++count[draw[p - 1]];
  }
  return rankedOutings(count);
}

void rankOutings(OutingsTable& t, OutingsSort sort) {
  if (sort == OutingsSort::Number) {
    ordinascambi(Sense::Ascending, t.ordine, t.sortite);
  } else {
    rankByOutings(t);
  }
}

DelayTable computeNationalDelays(const Archive& archive, Span span) {
  std::array<int, kNumbers + 1> lastOuting;
  // Starting at first - 1 makes an outing in the span's first draw offer a delay of 1. For
  // example, span 10..20 with outings at 12 and 18 gives a longest delay of 6 and a current delay
  // of 2.
  lastOuting.fill(span.first - 1);
  std::array<int, kNumbers + 1> longest{};
  for (int k = span.first; k <= span.last; ++k) {
    for (int p = kPositions + 1; p <= kPositions + 5; ++p) {
      const int x = archive.cell(p, k);
      if (x < 1 || x > kNumbers) continue;
      longest[x] = std::max(longest[x], k - lastOuting[x]);
      lastOuting[x] = k;
    }
  }
  DelayTable t;
  for (int n = 1; n <= kNumbers; ++n) {
    t.ordine[n - 1] = n;
    t.ritardi[n - 1] = span.last < span.first ? 0 : span.last - lastOuting[n];
    t.ritardimassimi[n - 1] = longest[n];
  }
  rankByDelay(t);
  return t;
}

OutingsTable computeNationalOutings(const Archive& archive, Span span) {
  std::array<int, kNumbers + 1> count{};
  for (int k = span.first; k <= span.last; ++k) {
    for (int p = kPositions + 1; p <= kPositions + 5; ++p) {
      const int x = archive.cell(p, k);
      if (x >= 1 && x <= kNumbers) ++count[x];
    }
  }
  return rankedOutings(count);
}

double frequency(Span span, int outings) {
  // Example: a span of 100 draws with 4 outings gives 25.0.
  return outings == 0 ? 0 : double(span.last - span.first + 1) / outings;
}

}  // namespace qv
