#include "statistics/ranking.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv {

namespace {

// Places 0 .. size-1, each marked or not: the marked places before a place, and the
// t-th marked place, in logarithmic time (a Fenwick tree of the counts).
class Marks {
 public:
  Marks(std::size_t size, bool marked) : count_(size + 1, 0) {
    if (!marked) return;
    // Every place marked: node p counts the lowbit(p) places it covers.
    for (std::size_t p = 1; p <= size; ++p) count_[p] = p & (~p + 1);
  }

  void mark(std::size_t place) { add(place, 1); }
  void unmark(std::size_t place) { add(place, -1); }

  // The marked places before `place`.
  std::size_t before(std::size_t place) const {
    std::size_t marked = 0;
    for (std::size_t p = place; p > 0; p -= p & (~p + 1)) marked += count_[p];
    return marked;
  }

  // The marked place with t marked places before it.
  std::size_t select(std::size_t t) const {
    std::size_t p = 0;
    for (std::size_t step = std::bit_floor(count_.size() - 1); step > 0; step /= 2)
      if (p + step < count_.size() && count_[p + step] <= t) {
        p += step;
        t -= count_[p];
      }
    return p;
  }

 private:
  void add(std::size_t place, int change) {
    for (std::size_t p = place + 1; p < count_.size(); p += p & (~p + 1)) count_[p] += change;
  }

  std::vector<std::size_t> count_;  // node p (from 1) counts places p - lowbit(p) .. p - 1
};

// Up to this many places, running the passes costs less than working out the groups.
constexpr std::size_t kFewPlaces = 32;

// Places compared at a time by the passes.
constexpr std::size_t kBlock = 32;

// True when key a must stand before key b.
template <Sense S>
bool beats(int a, int b) {
  return S == Sense::Descending ? a > b : a < b;
}

// Bit t is set when keys[t] beats `key` (t < kBlock).
template <Sense S>
std::uint32_t beatsMask(const int* keys, int key) {
  std::uint32_t mask = 0;
#if defined(__SSE2__)
  const __m128i k = _mm_set1_epi32(key);
  for (std::size_t q = 0; q < kBlock / 4; ++q) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keys + 4 * q));
    const __m128i b = S == Sense::Descending ? _mm_cmpgt_epi32(v, k) : _mm_cmplt_epi32(v, k);
    mask |= static_cast<std::uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(b))) << (4 * q);
  }
#else
  for (std::size_t t = 0; t < kBlock; ++t) mask |= static_cast<std::uint32_t>(beats<S>(keys[t], key)) << t;
#endif
  return mask;
}

// The first places by the passes of the procedure themselves, as it runs them, except
// that a block of places none of whose keys beats the key at place i (which makes no
// exchange) is passed over with one vector compare: the cheaper way for a few places.
template <Sense S>
std::vector<std::size_t> placesByPasses(std::vector<int> key, std::size_t places) {
  const std::size_t n = key.size();
  std::vector<std::size_t> entry(n);
  for (std::size_t p = 0; p < n; ++p) entry[p] = p;
  const std::size_t passes = std::min(places, n - 1);
  for (std::size_t i = 0; i < passes; ++i) {
    // The step of the procedure at place j.
    const auto compare = [&](std::size_t j) {
      if (!beats<S>(key[j], key[i])) return;
      std::swap(key[i], key[j]);
      std::swap(entry[i], entry[j]);
    };
    std::size_t j = i + 1;
    for (; j < n && j % kBlock != 0; ++j) compare(j);
    // The key at place i only gets better within a pass, so a place of a block that
    // does not beat it at the start of the block never does: only the places of the
    // block's mask are compared, in order.
    for (; j + kBlock <= n; j += kBlock)
      for (std::uint32_t mask = beatsMask<S>(&key[j], key[i]); mask != 0; mask &= mask - 1)
        compare(j + static_cast<std::size_t>(std::countr_zero(mask)));
    for (; j < n; ++j) compare(j);
  }
  entry.resize(places);
  return entry;
}

// An entry coded as (key code << 32) | rank, the rank being its place among the
// entries looked at, in entry order.
std::size_t rankOf(std::uint64_t coded) { return static_cast<std::uint32_t>(coded); }

// A code of the key that grows from the best key to the worst.
std::uint32_t codeOf(int key, Sense sense) {
  const std::uint32_t rising = std::bit_cast<std::uint32_t>(key) ^ 0x80000000u;
  return sense == Sense::Descending ? ~rising : rising;
}

// The order of a group of m tied entries (coded, in entry order), given the better
// entries marked by rank in `better`, written to `order` as ranks. The group turns its
// first k entries once for each better entry between its k-th and its (k+1)-th entry,
// so by c mod k in all. The final places are found backwards: before the turn of the
// first k, the k-th entry stood last of them.
void orderTies(const std::uint64_t* group, std::size_t m, const Marks& better, std::size_t betterCount,
               std::size_t* order) {
  if (m == 1) {
    *order = rankOf(*group);
    return;
  }
  std::vector<std::size_t> turn(m + 1);
  for (std::size_t k = 1, before = better.before(rankOf(group[0])); k <= m; ++k) {
    const std::size_t upTo = k < m ? better.before(rankOf(group[k])) : betterCount;
    turn[k] = (upTo - before) % k;
    before = upTo;
  }
  // The final places not yet taken, in order; the first k entries stand, after their
  // turn, from the `head`-th of them on, round the end.
  Marks free(m, true);
  std::size_t head = 0;
  for (std::size_t k = m; k >= 1; --k) {
    const std::size_t t = (head + k - 1 - turn[k]) % k;
    const std::size_t place = free.select(t);
    order[place] = rankOf(group[k - 1]);
    free.unmark(place);
    head = k > 1 ? t % (k - 1) : 0;
  }
}

// The first places by the groups of ties (see ranking.h), in O(n log n).
std::vector<std::size_t> placesByGroups(const std::vector<int>& keys, Sense sense, std::size_t places) {
  std::vector<std::uint32_t> code(keys.size());
  for (std::size_t e = 0; e < keys.size(); ++e) code[e] = codeOf(keys[e], sense);
  // The key of the last place asked: the entries it beats never reach those places,
  // and none of them is better than an entry that does.
  std::vector<std::uint32_t> sorted = code;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(places - 1), sorted.end());
  const std::uint32_t last = sorted[places - 1];
  // The entries looked at, in entry order, and coded: by key, best first, each group
  // of ties in entry order.
  std::vector<std::size_t> entry;
  std::vector<std::uint64_t> byKey;
  entry.reserve(keys.size());
  byKey.reserve(keys.size());
  for (std::size_t e = 0; e < keys.size(); ++e) {
    if (code[e] > last) continue;
    byKey.push_back(std::uint64_t{code[e]} << 32 | entry.size());
    entry.push_back(e);
  }
  std::sort(byKey.begin(), byKey.end());
  std::vector<std::size_t> order(byKey.size());
  Marks better(byKey.size(), false);
  for (std::size_t first = 0; first < places;) {
    std::size_t end = first + 1;
    while (end < byKey.size() && byKey[end] >> 32 == byKey[first] >> 32) ++end;
    orderTies(&byKey[first], end - first, better, first, &order[first]);
    for (std::size_t r = first; r < end; ++r) better.mark(rankOf(byKey[r]));
    first = end;
  }
  order.resize(places);
  for (std::size_t& r : order) r = entry[r];
  return order;
}

}  // namespace

std::vector<std::size_t> ordinascambiPrimi(const std::vector<int>& keys, Sense sense, std::size_t places) {
  places = std::min(places, keys.size());
  if (places == 0) return {};
  if (places > kFewPlaces) return placesByGroups(keys, sense, places);
  return sense == Sense::Descending ? placesByPasses<Sense::Descending>(keys, places)
                                    : placesByPasses<Sense::Ascending>(keys, places);
}

}  // namespace qv
