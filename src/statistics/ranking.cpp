#include "statistics/ranking.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qv {

namespace {

// Places compared at a time.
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

template <Sense S>
std::vector<std::size_t> firstPlaces(std::vector<int> key, std::size_t places) {
  const std::size_t n = key.size();
  std::vector<std::size_t> entry(n);
  for (std::size_t p = 0; p < n; ++p) entry[p] = p;
  const std::size_t passes = std::min(places, n == 0 ? 0 : n - 1);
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
  entry.resize(std::min(places, n));
  return entry;
}

}  // namespace

std::vector<std::size_t> ordinascambiPrimi(const std::vector<int>& keys, Sense sense, std::size_t places) {
  return sense == Sense::Descending ? firstPlaces<Sense::Descending>(keys, places)
                                    : firstPlaces<Sense::Ascending>(keys, places);
}

}  // namespace qv
