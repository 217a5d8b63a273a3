#pragma once
// The exchange sort read literally, pass by pass and pair by pair: the reference the
// program's ranking is checked against in the tests and measured against in bench/.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "statistics/ranking.h"

namespace qvref {

// The first `passes` passes of the exchange sort of the keys, which carry the entries'
// indexes: element p is the entry then standing at place p.
inline std::vector<size_t> literalOrder(std::vector<int> keys, qv::Sense sense, size_t passes) {
  const size_t n = keys.size();
  std::vector<size_t> ids(n);
  for (size_t p = 0; p < n; ++p) ids[p] = p;
  // Plain pointers: the unoptimised sanitizer build runs it on large tables too.
  int* key = keys.data();
  size_t* id = ids.data();
  // exchange(a, b): the keys a at place i and b at place j call for an exchange.
  const auto run = [&](auto exchange) {
    for (size_t i = 0; i < passes && i + 1 < n; ++i)
      for (size_t j = i + 1; j < n; ++j)
        if (exchange(key[i], key[j])) {
          std::swap(key[i], key[j]);
          std::swap(id[i], id[j]);
        }
  };
  if (sense == qv::Sense::Descending)
    run(std::less<int>());
  else
    run(std::greater<int>());
  return ids;
}

// The first `passes` places of the same.
inline std::vector<size_t> literalPlaces(const std::vector<int>& keys, qv::Sense sense, size_t passes) {
  std::vector<size_t> ids = literalOrder(keys, sense, passes);
  ids.resize(std::min(passes, ids.size()));
  return ids;
}

}  // namespace qvref
