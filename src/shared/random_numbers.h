#pragma once
// Random numbers of the random fills: distinct numbers drawn uniformly from 1 to 90.
#include <random>
#include <vector>

namespace qv {

// `count` (at most 90) distinct numbers, each of 1 to 90 equally likely, in drawn order.
std::vector<int> distinctRandomNumbers(int count, std::mt19937& rng);

}  // namespace qv
