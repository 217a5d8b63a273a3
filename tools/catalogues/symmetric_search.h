#pragma once
// Search for lotto designs invariant under a cyclic group: the points are `copies`
// orbits of Z_n (point o*n + r is r in copy o) and v - copies*n fixed points; the
// lines are the full orbits of `blocks / n` base lines under the shift r -> r + 1.
#include <optional>
#include <vector>

#include "covering_search.h"

namespace qvgen {

struct CyclicGroup {
  int n = 0;       // order of the shift
  int copies = 1;  // orbits of n points; the remaining points are fixed
};

// Simulated annealing over the base lines (options as for `anneal`; `blocks` must
// be a multiple of n). The result holds all the lines, or nothing.
std::optional<std::vector<Line>> annealCyclic(const Design& d, CyclicGroup group, const AnnealOptions& options);

}  // namespace qvgen
