#pragma once
// Test support: national draws drawn from a small pool of numbers, so that delays,
// pairs and decades meet many ties; a line of zeros now and then (a draw not held)
// and one line holding a number twice.
#include <algorithm>
#include <random>
#include <vector>

#include "archive/archive.h"

namespace qvtest {

inline qv::Archive tieHeavyNational(int count, unsigned seed, std::vector<int> pool) {
  std::mt19937 random(seed);
  qv::Archive a;
  for (int k = 0; k < count; ++k) {
    std::shuffle(pool.begin(), pool.end(), random);
    qv::NationalDraw n{};
    if (k % 6 != 4)
      for (int i = 0; i < 5; ++i) n[i] = static_cast<std::uint8_t>(pool[i]);
    if (k == 8) n[4] = n[0];
    a.national.push_back(n);
  }
  return a;
}

}  // namespace qvtest
