#pragma once
// The group scan: over a span of draws, on one wheel or on all ten, how many numbers
// of a group came out on each wheel of each draw (the hit count of that wheel-draw),
// and from the hit counts, per class ambo, terno, quaterna and cinquina, the
// combinations that came out, the wheel-draws with exactly that many hits, the
// current delay, the frequency and the list of the draws. The twelve-number window
// shows these figures; the block, even and odd, decade and catalogued-group windows
// walk the same wheel-draws and derive figures of their own.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "archive/archive.h"
#include "statistics/ninety_numbers.h"

namespace qv {

// A set of the values 0..90 that a cell of the archive can hold (0: the wheel was
// not drawn), one bit a value.
class CellSet {
 public:
  constexpr CellSet() = default;
  constexpr CellSet(std::initializer_list<int> values) {
    for (const int v : values) insert(v);
  }
  // The numbers lo..hi that lie in 1..90 (never the 0 of a wheel not drawn).
  static constexpr CellSet between(int lo, int hi) {
    CellSet s;
    for (int v = lo < 1 ? 1 : lo; v <= hi && v <= kNumbers; ++v) s.insert(v);
    return s;
  }
  // Values outside 0..90 are left out: no cell holds them.
  constexpr void insert(int value) {
    if (value < 0 || value > kNumbers) return;
    if (value < 64) {
      low_ |= std::uint64_t{1} << value;
    } else {
      high_ |= std::uint64_t{1} << (value - 64);
    }
  }
  constexpr bool contains(int value) const {
    if (value < 0 || value > kNumbers) return false;
    return value < 64 ? (low_ >> value) & 1 : (high_ >> (value - 64)) & 1;
  }
  constexpr int size() const { return bits(low_) + bits(high_); }
  constexpr bool empty() const { return (low_ | high_) == 0; }
  constexpr CellSet operator&(const CellSet& o) const { return CellSet(low_ & o.low_, high_ & o.high_); }
  constexpr CellSet operator|(const CellSet& o) const { return CellSet(low_ | o.low_, high_ | o.high_); }
  constexpr bool operator==(const CellSet&) const = default;
  // The values, ascending.
  std::vector<int> values() const;

 private:
  constexpr CellSet(std::uint64_t low, std::uint64_t high) : low_(low), high_(high) {}
  // The bits set in a word, counted in its bytes without a branch or a library call
  // (the scans count a set for every wheel-draw).
  static constexpr int bits(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555;
    x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<int>((x * 0x0101010101010101) >> 56);
  }
  std::uint64_t low_ = 0;   // values 0..63
  std::uint64_t high_ = 0;  // values 64..90
};

// The set of each value 0..255 a cell can hold (empty above 90).
inline constexpr std::array<CellSet, 256> kValueSets = [] {
  std::array<CellSet, 256> sets{};
  for (int v = 0; v < 256; ++v) sets[v].insert(v);
  return sets;
}();

// The values of the five cells of wheel 1..10 in a draw.
constexpr CellSet wheelNumbers(const DrawRecord& draw, int wheel) {
  const std::uint8_t* cell = draw.data() + 5 * (wheel - 1);
  return kValueSets[cell[0]] | kValueSets[cell[1]] | kValueSets[cell[2]] | kValueSets[cell[3]] | kValueSets[cell[4]];
}

// The numbers of a group as its slots hold them. Each slot counts once on a wheel
// whose cells hold its number, so a number held by two slots gives two hits; a 0
// meets the cells of a wheel not drawn, and a number above 90 never meets a cell.
class Group {
 public:
  Group() = default;
  explicit Group(std::span<const int> slots);
  // Each number of the set in one slot.
  explicit Group(CellSet numbers) : layers_{numbers} {}

  // The hit count of a wheel whose cells hold `cells`.
  int hits(CellSet cells) const {
    int h = 0;
    for (const CellSet& layer : layers_) h += (layer & cells).size();
    return h;
  }

 private:
  std::vector<CellSet> layers_;  // layer j: the values held by more than j slots
};

// The wheels of a scan and its span.
struct GroupScope {
  int wheel = kAllWheels;  // kAllWheels or a wheel 1..10
  Span span;
  // On: the delays grow only in the draws whose first Bari extract is not 0
  // ("held" draws); off: in every draw of the span.
  bool heldDrawTest = false;
};

// Every draw of a span, ascending, with its record. Draws past the last loaded one
// (up to the archive's capacity) read as draws in which no wheel was drawn; draws
// outside 1..kMaxDraws do not exist and are skipped.
template <class OnDraw>
void forEachDraw(const Archive& archive, Span span, OnDraw&& onDraw) {
  static constexpr DrawRecord kNotDrawn{};
  const int first = span.first < 1 ? 1 : span.first;
  const int last = span.last > kMaxDraws ? kMaxDraws : span.last;
  for (int d = first; d <= last; ++d) onDraw(d, d <= archive.count() ? archive.draws[d - 1] : kNotDrawn);
}

// The wheels 1..10 that a wheel choice scans, first to last.
struct WheelRange {
  int first;
  int last;
};
constexpr WheelRange wheelsOf(int wheel) {
  return wheel == kAllWheels ? WheelRange{1, kWheels} : WheelRange{wheel, wheel};
}

// The classes of the scan, by index: 0 ambo, 1 terno, 2 quaterna, 3 cinquina (the
// class of k numbers has index k - 2).
inline constexpr int kGroupClasses = 4;

struct ClassFigures {
  int combinations = 0;  // ambi, terni...: C(h, k) summed over the wheel-draws with h hits
  int exact = 0;         // wheel-draws with exactly k hits
  int delay = 0;         // counted draws since a wheel-draw last had k to 5 hits
  // Span length div exact; none when exact is 0.
  std::optional<int> frequency;
  // One entry a wheel-draw with k to 5 hits: its draw number, in scan order.
  std::vector<int> draws;
  bool operator==(const ClassFigures&) const = default;
};

// risultatogruppo: the figures of the four classes.
using GroupResult = std::array<ClassFigures, kGroupClasses>;

// Gathers the class figures from the hit counts in scan order.
class GroupTally {
 public:
  // A draw starts; `counted` tells whether it grows the delays.
  void draw(bool counted) {
    if (!counted) return;
    for (ClassFigures& c : result_) ++c.delay;
  }
  // A wheel-draw of draw d had h hits: only 2 to 5 hits change anything.
  void wheel(int d, int h) {
    if (h < 2 || h > 5) return;
    static constexpr int kBinomial[6][6] = {
        {1}, {1, 1}, {1, 2, 1}, {1, 3, 3, 1}, {1, 4, 6, 4, 1}, {1, 5, 10, 10, 5, 1}};
    ++result_[h - 2].exact;
    for (int k = 2; k <= h; ++k) {
      ClassFigures& c = result_[k - 2];
      c.combinations += kBinomial[h][k];
      c.delay = 0;
      c.draws.push_back(d);
    }
  }
  // The figures, with the frequencies over `span`.
  GroupResult finish(Span span) &&;

 private:
  GroupResult result_;
};

// contagruppo: the group scan. For each draw of the scope's span it calls
// onDraw(d, counted), then for each wheel in scope, Bari to Venezia,
// onWheel(d, wheel, hits); it returns the class figures of the same run. Totals,
// counts and delays are whole numbers of 32 bits: they do not overflow on any span
// of the archive, repeated numbers included.
template <class OnDraw, class OnWheel>
GroupResult contagruppo(const Archive& archive, const Group& group, const GroupScope& scope, OnDraw&& onDraw,
                        OnWheel&& onWheel) {
  GroupTally tally;
  const WheelRange wheels = wheelsOf(scope.wheel);
  forEachDraw(archive, scope.span, [&](int d, const DrawRecord& record) {
    const bool counted = !scope.heldDrawTest || record[0] != 0;
    onDraw(d, counted);
    tally.draw(counted);
    for (int w = wheels.first; w <= wheels.last; ++w) {
      const int h = group.hits(wheelNumbers(record, w));
      onWheel(d, w, h);
      tally.wheel(d, h);
    }
  });
  return std::move(tally).finish(scope.span);
}

// The class figures alone.
GroupResult contagruppo(const Archive& archive, const Group& group, const GroupScope& scope);

// The scan of several groups at once: for each draw of the scope's span
// onDraw(d, counted), then for each wheel in scope, Bari to Venezia,
// onWheel(d, wheel, hits) with hits[g] the hit count of groups[g]; each wheel's
// cells are read once for all the groups.
template <class OnDraw, class OnWheel>
void contagruppi(const Archive& archive, std::span<const Group> groups, const GroupScope& scope, OnDraw&& onDraw,
                 OnWheel&& onWheel) {
  const WheelRange wheels = wheelsOf(scope.wheel);
  std::vector<int> hits(groups.size());
  forEachDraw(archive, scope.span, [&](int d, const DrawRecord& record) {
    onDraw(d, !scope.heldDrawTest || record[0] != 0);
    for (int w = wheels.first; w <= wheels.last; ++w) {
      const CellSet cells = wheelNumbers(record, w);
      for (std::size_t g = 0; g < groups.size(); ++g) hits[g] = groups[g].hits(cells);
      onWheel(d, w, std::span<const int>(hits));
    }
  });
}

}  // namespace qv
