/*
 * Counts the even numbers among each wheel's five extracts, and scans an archive span for the
 * draws in which a chosen wheel, or any of the ten, held a given count. The scan yields the
 * matching draws with their count, delay, frequency and expected next outing. showsMix applies the
 * same test to five cells read from a panel. evensOfMix maps a combo item to its count by exact
 * text match.
 */
#include "statistics/even_odd.h"

#include <algorithm>

#include "statistics/group_scan.h"

namespace qv {

std::optional<int> evensOfMix(std::string_view text) {
  // A linear search over the six items; a text that differs in case or spacing finds nothing.
  const auto it = std::find_if(kMixItems.begin(), kMixItems.end(), [text](const auto& m) { return m.first == text; });
  if (it == kMixItems.end()) return std::nullopt;
  return it->second;
}

namespace {

// The count of even numbers (0 counting as even) among five cells, or -1 when the wheel was not drawn.
template <class Cells>
int evensOf(const Cells& c) {
  if (c[0] == 0) return -1;
  // Each odd cell adds 1 through its low bit, so 5 minus the sum counts evens: cells 2, 7, 10, 33,
  // 90 give 5 - 2 = 3.
  return 5 - ((c[0] & 1) + (c[1] & 1) + (c[2] & 1) + (c[3] & 1) + (c[4] & 1));
}

}  // namespace

bool showsMix(const std::array<int, 5>& cells, int evens) { return evensOf(cells) == evens; }

EvenOddResult scanEvenOdd(const Archive& archive, int evens, int wheel, Span span) {
  EvenOddResult r;
  const WheelRange wheels = wheelsOf(wheel);
  forEachDraw(archive, span, [&](int d, const DrawRecord& record) {
    // Delay rises once per draw and resets at each match, so it ends as the draws after the last
    // one; on all wheels one draw can add several entries.
    ++r.delay;
    for (int w = wheels.first; w <= wheels.last; ++w) {
      if (evensOf(record.data() + 5 * (w - 1)) != evens) continue;
      r.draws.push_back(d);
      r.delay = 0;
      ++r.count;
    }
  });
  // Divides the span end's draw number, not its length: end 100 with 7 matches gives 14, and next
  // is 14 minus the delay, possibly negative.
  if (r.count != 0) r.frequency = span.last / r.count;
  r.next = r.frequency - r.delay;
  return r;
}

}  // namespace qv
