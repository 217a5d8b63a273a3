/*
 * Builds the decade and cadence number sets and their export texts, maps combo texts to indices,
 * class thresholds and orders, and counts the groups over the archive through the group scan.
 * analyseGroup takes one class's figures from contagruppo, while analyseAllGroups and
 * rankDecadeWheelPairs drive contagruppi with callbacks that grow delays per draw and reset them
 * at each wheel-draw reaching the threshold. Their rows are then ranked by whole-row passes of the
 * exchange sort ordinascambi. pairBarRange reads its bounds from fixed ranks of the ranked pairs,
 * so it needs the full list of 90 in the order it was ranked by.
 */
#include "statistics/decades.h"

#include "statistics/ranking.h"

namespace qv {

namespace {

// Linear scan from the front, so if `items` held a text twice the lower index would win.
template <std::size_t N>
std::optional<int> indexOf(const std::array<std::string_view, N>& items, std::string_view text) {
  for (std::size_t k = 0; k < N; ++k)
    if (items[k] == text) return static_cast<int>(k);
  return std::nullopt;
}

// Integer division rounding down, with zero outings giving 0 instead of a division by zero: 1000
// draws over 7 outings gives 142.
int quotient(int dividend, int outings) { return outings == 0 ? 0 : dividend / outings; }

// Keeps the order of `sets`, so index g of the scan's hit counts refers to sets[g].
std::vector<Group> groupsOf(std::span<const CellSet> sets) {
  std::vector<Group> groups;
  for (const CellSet& s : sets) groups.emplace_back(s);
  return groups;
}

}  // namespace

// Decade 0 is 1..9 plus 90, the "90-09" item; any other d is 10d..10d+9, so d = 3 gives 30..39.
CellSet decadeNumbers(int d) {
  return d == 0 ? CellSet::between(1, 9) | CellSet{90} : CellSet::between(10 * d, 10 * d + 9);
}

// Numbers ending in digit c, stepping by ten up to kNumbers: c = 3 gives 3, 13 .. 83; c = 0 starts
// at 10 and gives 10, 20 .. 90.
CellSet cadenceNumbers(int c) {
  CellSet s;
  for (int n = c == 0 ? 10 : c; n <= kNumbers; n += 10) s.insert(n);
  return s;
}

std::array<CellSet, kDecades> allDecades() {
  std::array<CellSet, kDecades> groups;
  for (int d = 0; d < kDecades; ++d) groups[d] = decadeNumbers(d);
  return groups;
}

std::array<CellSet, kCadences> allCadences() {
  std::array<CellSet, kCadences> groups;
  for (int c = 0; c < kCadences; ++c) groups[c] = cadenceNumbers(c);
  return groups;
}

std::optional<int> decadeOfItem(std::string_view text) { return indexOf(kDecadeItems, text); }
std::optional<int> cadenceOfItem(std::string_view text) { return indexOf(kCadenceItems, text); }

// The class index shifted by two: item 0 gives threshold 2, item 3 gives 5.
std::optional<int> thresholdOfClass(std::string_view text) {
  const auto k = indexOf(kClassItems, text);
  return k ? std::optional<int>(*k + 2) : std::nullopt;
}

// "90" is pushed first and skipped inside the loop, so it leads decade 0's texts wherever values()
// places it; no other decade holds 90, so the skip never fires for them.
std::vector<std::string> decadeSystemTexts(int d) {
  std::vector<std::string> texts;
  if (d == 0) texts.push_back("90");
  for (const int n : decadeNumbers(d).values())
    if (n != 90) texts.push_back(std::to_string(n));
  return texts;
}

// Pads one-digit texts only: "7" becomes "07", while "90" and two-digit numbers stay as they are.
std::vector<std::string> decadeMemoTexts(int d) {
  std::vector<std::string> texts = decadeSystemTexts(d);
  for (std::string& t : texts)
    if (t.size() == 1) t = "0" + t;
  return texts;
}

std::vector<std::string> cadenceTexts(int c) {
  std::vector<std::string> texts;
  for (const int n : cadenceNumbers(c).values()) texts.push_back(std::to_string(n));
  return texts;
}

// contagruppo's result holds one entry per class from threshold 2, so `threshold` must be 2..5 to
// pick its class. The frequency divides `archiveDraws`, not the span; expected is frequency minus
// delay, so frequency 12 and delay 15 give -3.
GroupAnalysis analyseGroup(const Archive& archive, CellSet group, int wheel, Span span, int threshold,
                           int archiveDraws) {
  // Every draw grows the delay; a wheel-draw with threshold..5 hits is an outing.
  ClassFigures figures = std::move(contagruppo(archive, Group(group), {wheel, span, false})[threshold - 2]);
  GroupAnalysis a;
  a.delay = figures.delay;
  a.outings = static_cast<int>(figures.draws.size());
  a.frequency = quotient(archiveDraws, a.outings);
  a.expected = a.frequency - a.delay;
  a.draws = std::move(figures.draws);
  return a;
}

// Exact plural texts only; nullopt makes the all-groups run skip its final ranking pass.
std::optional<GroupOrder> allGroupsOrder(std::string_view text) {
  if (text == "ritardi") return GroupOrder::Delay;
  if (text == "sortite") return GroupOrder::Outings;
  if (text == "frequenze") return GroupOrder::Frequency;
  return std::nullopt;
}

// The singular texts of the pairs' order combo.
std::optional<GroupOrder> pairOrder(std::string_view text) {
  if (text == "ritardo") return GroupOrder::Delay;
  if (text == "sortita") return GroupOrder::Outings;
  if (text == "frequenza") return GroupOrder::Frequency;
  return std::nullopt;
}

namespace {

int rowKey(const GroupRow& row, GroupOrder key) {
  switch (key) {
    case GroupOrder::Delay: return row.delay;
    case GroupOrder::Outings: return row.outings;
    case GroupOrder::Frequency: return row.frequency;
  }
  // Reached only by a value outside the three named orders.
  return 0;
}

// One pass of the exchange sort over whole rows.
template <class Row, class KeyOf>
void exchangePass(std::vector<Row>& rows, Sense sense, KeyOf keyOf) {
  // ordinascambi reads keys and swaps by index, so each swap moves a whole row and the group index
  // travels with its figures.
  ordinascambi(
      rows.size(), sense, [&](std::size_t p) { return keyOf(rows[p]); },
      [&](std::size_t p, std::size_t q) { std::swap(rows[p], rows[q]); });
}

// The sense of an order: frequency smallest first, the others largest first.
Sense senseOf(GroupOrder order) { return order == GroupOrder::Frequency ? Sense::Ascending : Sense::Descending; }

}  // namespace

AllGroupsAnalysis analyseAllGroups(const Archive& archive, std::span<const CellSet> groups, int wheel, Span span,
                                   int threshold, DelayRule rule, std::optional<GroupOrder> order) {
  AllGroupsAnalysis a;
  const std::size_t n = groups.size();
  // One delay and one outing counter per group, indexed like `groups`.
  std::vector<int> delay(n), outings(n);
  // A wheel-draw with threshold..5 hits is an outing and ends the group's delay.
  contagruppi(
      archive, groupsOf(groups), {wheel, span, rule == DelayRule::BariDrawn},
      [&](int, bool counted) {
        // The draw callback's flag tells whether the draw counts under the scan's option, which is
        // set only for BariDrawn; each counted draw grows every group's delay.
        if (counted)
          for (int& dl : delay) ++dl;
      },
      [&](int, int, std::span<const int> hits) {
        // hits[g] is group g's count on one wheel-draw; several wheels in the same draw can each
        // add an outing to the same group.
        for (std::size_t g = 0; g < n; ++g)
          if (hits[g] >= threshold) delay[g] = 0, ++outings[g];
      });
  // Frequency divides the span distance: a distance of 500 over 20 outings gives 25.
  for (std::size_t g = 0; g < n; ++g)
    a.rows.push_back({static_cast<int>(g), delay[g], outings[g], quotient(spanDistance(span), outings[g])});
  // Each pass reorders the whole rows and returns the key of the first row, which after a
  // descending pass is the column's largest value; with no groups it returns 0.
  const auto pass = [&](GroupOrder key, Sense sense) {
    exchangePass(a.rows, sense, [key](const GroupRow& row) { return rowKey(row, key); });
    return a.rows.empty() ? 0 : rowKey(a.rows.front(), key);
  };
  // The passes run in sequence, so without an order the rows stay in the last one, largest
  // frequency first.
  a.maxOutings = pass(GroupOrder::Outings, Sense::Descending);
  a.maxDelay = pass(GroupOrder::Delay, Sense::Descending);
  a.maxFrequency = pass(GroupOrder::Frequency, Sense::Descending);
  if (order) pass(*order, senseOf(*order));
  return a;
}

std::string DecadePair::caption() const {
  return std::string(kDecadeItems[decade]) + " " + std::string(kWheelCodes[wheel - 1]);
}

int pairValue(const DecadePair& pair, GroupOrder order) {
  switch (order) {
    case GroupOrder::Delay: return pair.delay;
    case GroupOrder::Outings: return pair.outings;
    case GroupOrder::Frequency: return pair.frequency;
  }
  return 0;
}

std::vector<DecadePair> rankDecadeWheelPairs(const Archive& archive, Span span, int threshold, PairDelayRule rule,
                                             std::optional<GroupOrder> order) {
  // Pair 9(w - 1) + d is decade d on wheel w.
  std::vector<DecadePair> pairs;
  pairs.reserve(kDecadePairs);
  // Wheel-major build, so decade d of wheel w sits at kDecades * (w - 1) + d, the index the
  // callback uses.
  for (int w = 1; w <= kWheels; ++w)
    for (int d = 0; d < kDecades; ++d) pairs.push_back({.decade = d, .wheel = w});
  const auto decades = allDecades();
  // All wheels, with the per-draw callback empty: the pairs' delays grow in the wheel callback,
  // where the draw's wheel is known.
  contagruppi(
      archive, groupsOf(decades), {kAllWheels, span, false}, [](int, bool) {},
      [&](int draw, int w, std::span<const int> hits) {
        // A draw past the archive's count is treated as not drawn, and the short-circuit keeps the
        // row read inside the archive; column 5 * (w - 1) is the wheel's first extract.
        const bool drawn = draw <= archive.count() && archive.draws[draw - 1][5 * (w - 1)] != 0;
        const bool counted = rule == PairDelayRule::EveryDraw || drawn;
        for (int d = 0; d < kDecades; ++d) {
          DecadePair& p = pairs[kDecades * (w - 1) + d];
          // The delay grows before the outing check, so an outing on a counted draw records a
          // delay that includes it: delay 4 then a hit stores at least 5 and resets to 0.
          if (counted) ++p.delay;
          if (hits[d] < threshold) continue;
          // Only an outing updates the longest delay, so a delay still running at the span's end
          // never enters it.
          if (p.delay > p.longest) p.longest = p.delay;
          p.delay = 0;
          ++p.outings;
        }
      });
  for (DecadePair& p : pairs) p.frequency = quotient(spanDistance(span), p.outings);
  // One pass, only when an order was chosen.
  if (order) exchangePass(pairs, senseOf(*order), [o = *order](const DecadePair& p) { return pairValue(p, o); });
  return pairs;
}

// Delay spans the 20th-ranked delay to the top plus one; outings the 10th minus one to the top
// plus one, so a top of 30 and a tenth of 22 give {21, 31]; frequency, ranked smallest first, runs
// from the first minus one to the last plus one.
BarRange pairBarRange(const std::vector<DecadePair>& ranked, GroupOrder order) {
  switch (order) {
    case GroupOrder::Delay: return {ranked[19].delay, ranked[0].delay + 1};
    case GroupOrder::Outings: return {ranked[9].outings - 1, ranked[0].outings + 1};
    case GroupOrder::Frequency: return {ranked[0].frequency - 1, ranked[kDecadePairs - 1].frequency + 1};
  }
  return {};
}

}  // namespace qv
