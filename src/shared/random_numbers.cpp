/*
 * Draws distinct numbers from 1 to 90 by a partial shuffle of a pool.
 */
#include "shared/random_numbers.h"

#include <array>
#include <numeric>

namespace qv {

std::vector<int> distinctRandomNumbers(int count, std::mt19937& rng) {
  std::array<int, 90> pool;
  std::iota(pool.begin(), pool.end(), 1);
  std::vector<int> drawn(count);
  for (int i = 0; i < count; ++i) {
    std::uniform_int_distribution<int> pick(i, 89);
    // Step i swaps a random entry from positions i..89 into position i, so no number is drawn
    // twice.
    std::swap(pool[i], pool[pick(rng)]);
    drawn[i] = pool[i];
  }
  return drawn;
}

}  // namespace qv
