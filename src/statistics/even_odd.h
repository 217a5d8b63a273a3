#pragma once
// Even and odd statistics: the draws in which a wheel's five extracts held a chosen
// number of even numbers, their count, the delay since the last one, a frequency
// and the expected next outing. A wheel not drawn (its cells hold 0) never qualifies.
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "archive/archive.h"
#include "statistics/ninety_numbers.h"

namespace qv {

// The mixes as the combo lists them, with their count of even numbers.
inline constexpr std::array<std::pair<std::string_view, int>, 6> kMixItems = {{{"Solo Pari", 5},
                                                                             {"Solo Dispari", 0},
                                                                             {"1 Pari - 4 Dispari", 1},
                                                                             {"2 Pari - 3 Dispari", 2},
                                                                             {"3 Pari - 2 Dispari", 3},
                                                                             {"4 Pari - 1 Dispari", 4}}};

// The count of even numbers of a mix item (exact match), or nullopt.
std::optional<int> evensOfMix(std::string_view text);

// Whether a wheel whose five cells hold `cells` shows the mix: `evens` of them even
// (0 counting as even) and the wheel drawn (its first cell not 0).
bool showsMix(const std::array<int, 5>& cells, int evens);

struct EvenOddResult {
  std::vector<int> draws;  // one entry a qualifying wheel-draw, in scan order
  int delay = 0;           // draws of the span after the last qualifying one; all of them when none qualified
  int count = 0;           // qualifying wheel-draws
  int frequency = 0;       // the span end's draw number div count; 0 when count is 0
  int next = 0;            // expected next outing: frequency less delay
  bool operator==(const EvenOddResult&) const = default;
};

// The scan over the span on `wheel` (kAllWheels or 1..10) for the mix of `evens`
// even numbers.
EvenOddResult scanEvenOdd(const Archive& archive, int evens, int wheel, Span span);

}  // namespace qv
