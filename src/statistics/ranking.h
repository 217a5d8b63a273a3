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
// by identifier. That order is what users see and what other windows read, so the
// arrangement is exactly the procedure's, ties included; it is worked out without
// running the n(n-1)/2 compares.
//
// Pass i brings to place i the first entry with the best key of places i.., so the
// keys come out best first; what is worked out is the order of each group of tied
// entries. Take the entries with key v, and call better the entries whose keys beat v:
// - The entries with key v or better move among themselves as if the others were not
//   there: once a pass has met one of them, no worse entry is exchanged any more.
// - While better entries are left, each pass settles one. Say a entries with key v
//   stand before the first place that holds a better entry. The pass carries the
//   first of them up to that place (the others tie with it and stay) and leaves it
//   there: it moves behind the other a - 1. The better entries move on among the
//   places of better entries, and the place the pass settles is the first of the
//   entries with key v or of the better ones. So the place of the first better entry
//   is no longer one of a better entry, and every other such place has as many
//   entries with key v before it as before the pass.
// - So the group's order comes from entry order by turning, for each better entry in
//   entry order, the first a entries of the group by one (the first goes behind the
//   others), a being the number of the group's entries before that better entry in
//   entry order. Then the group is settled in that order, since ties never exchange.
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace qv {

enum class Sense { Descending, Ascending };

// The first `places` places of the ranking that ordinascambi gives `keys` (entry k
// holds keys[k]): element p is the entry that stands at place p once the whole
// exchange sort has run, ties included; fewer when there are fewer entries. Only the
// entries that reach those places, or tie with the last of them, are looked at
// beyond one selection; for a few places the first passes themselves run, which
// settle them.
std::vector<std::size_t> ordinascambiPrimi(const std::vector<int>& keys, Sense sense, std::size_t places);

// Ranks n entries. keyOf(p) gives the key of entry p; it may be computed from the
// entry's columns, as long as it depends on that entry alone (it then moves with
// the entry). exchange(p, q) swaps every column of entries p and q; the ranking is
// reached by at most n - 1 exchanges, not by those of the procedure.
//
// A caller that shows or hands over only the first `places` entries may rank only
// those: they come out exactly as after the whole ranking, and the entries behind
// them keep their entry order.
template <class KeyOf, class Exchange>
void ordinascambiPlaces(std::size_t n, std::size_t places, Sense sense, KeyOf keyOf, Exchange exchange) {
  static_assert(std::is_same_v<std::decay_t<decltype(keyOf(std::size_t{0}))>, int>, "the keys are int figures");
  std::vector<int> keys(n);
  for (std::size_t p = 0; p < n; ++p) keys[p] = keyOf(p);
  std::vector<std::size_t> order = ordinascambiPrimi(keys, sense, places);
  if (order.size() < n) {
    std::vector<bool> placed(n);
    for (const std::size_t e : order) placed[e] = true;
    for (std::size_t e = 0; e < n; ++e)
      if (!placed[e]) order.push_back(e);
  }
  // Place by place, the entry that belongs there is fetched from where it stands.
  std::vector<std::size_t> at(n), where(n);  // the entry at each place, the place of each entry
  for (std::size_t p = 0; p < n; ++p) at[p] = where[p] = p;
  for (std::size_t p = 0; p < n; ++p) {
    const std::size_t q = where[order[p]];
    if (q == p) continue;
    exchange(p, q);
    where[at[p]] = q;
    at[q] = at[p];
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

}  // namespace qv
