#pragma once
// ordinascambi, the ranking that every table of the program goes through: n entries
// held as parallel columns (a key, the entry's identifier, any carried values) are
// put in order by an exchange sort over all pairs of indexes:
//
//   for i = 0 .. n-2, for j = i+1 .. n-1: compare the keys of entries i and j as
//   they stand at that moment and exchange the two entries whole when key(i) <
//   key(j) (descending) or key(i) > key(j) (ascending).
//
// Equal keys are never exchanged with each other, so the final order of tied
// entries is whatever the exchanges with other entries leave: not stable, and not
// by identifier. That order is what users see and what other windows read, so
// the procedure is kept to the letter: every pair is compared, n(n-1)/2 in all,
// and on typical tables a good share of them exchange.
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace qv {

enum class Sense { Descending, Ascending };

// Ranks n entries. keyOf(p) gives the key of entry p; it may be computed from the
// entry's columns, as long as it depends on that entry alone (it then moves with
// the entry). exchange(p, q) swaps every column of entries p and q.
//
// Pass i settles place i for good, so a caller that shows or hands over only the
// first `places` entries may stop after that many passes: those places come out
// exactly as after the whole ranking (the entries behind them are left unranked).
template <class KeyOf, class Exchange>
void ordinascambiPlaces(std::size_t n, std::size_t places, Sense sense, KeyOf keyOf, Exchange exchange) {
  if (n < 2) return;
  using Key = std::decay_t<decltype(keyOf(std::size_t{0}))>;
  // True when key a must stand before key b: the exchange rule.
  const auto beats = [sense](const Key& a, const Key& b) { return sense == Sense::Descending ? b < a : a < b; };

  // The keys as they stand, moved with their entries.
  std::vector<Key> key(n);
  for (std::size_t p = 0; p < n; ++p) key[p] = keyOf(p);
  for (std::size_t i = 0; i + 1 < n && i < places; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      if (!beats(key[j], key[i])) continue;
      exchange(i, j);
      std::swap(key[i], key[j]);
    }
  }
}

template <class KeyOf, class Exchange>
void ordinascambi(std::size_t n, Sense sense, KeyOf keyOf, Exchange exchange) {
  ordinascambiPlaces(n, n, sense, keyOf, exchange);
}

// The usual form: the key is a stored column, moved together with the carried
// columns (arrays, vectors or spans of numbers or texts, all of the key's size).
template <class KeyColumn, class... Carried>
void ordinascambi(Sense sense, KeyColumn& key, Carried&... carried) {
  ordinascambi(
      std::size(key), sense, [&key](std::size_t p) { return key[p]; },
      [&](std::size_t p, std::size_t q) {
        using std::swap;
        swap(key[p], key[q]);
        (swap(carried[p], carried[q]), ...);
      });
}

// The first `places` places of the ranking that ordinascambi gives `keys` (entry k
// holds keys[k]): element p is the entry that stands at place p once the whole
// exchange sort has run, ties included; fewer when there are fewer entries.
//
// Pass i of the exchange sort fixes place i and touches nothing before it, so the
// first places are final after their own passes: only those passes run. They run
// as the procedure does, except that a block of places none of whose keys beats the
// key at place i (which makes no exchange) is passed over with one vector compare.
std::vector<std::size_t> ordinascambiPrimi(const std::vector<int>& keys, Sense sense, std::size_t places);

}  // namespace qv
