#pragma once
// Search for lotto designs: `blocks` lines of `k` of the points 0..v-1 such that
// every set of `m` points has at least `t` of them in some line (m = t is a plain
// covering design). Lines are bit masks, point p being bit p.
#include <atomic>
#include <functional>
#include <cstdint>
#include <optional>
#include <vector>

namespace qvgen {

using Line = std::uint32_t;

struct Design {
  int v = 0;
  int k = 0;
  int m = 0;
  int t = 0;
};

enum class Method {
  Annealing,     // simulated annealing on the count of unmet sets
  WeightedTabu,  // best move among those onto an unmet set, on weighted unmet sets, with a tabu list
};

struct AnnealOptions {
  Method method = Method::Annealing;
  std::uint64_t seed = 1;
  int blocks = 0;            // the line count sought
  int startBlocks = 0;       // above `blocks`: descend from here, dropping the least useful line after each success
  double startTemperature = 0.5;
  double cooling = 0.9995;
  double movesFactor = 2.0;  // moves per temperature step: movesFactor * blocks * k * (v - k)
  long long stallSteps = 2000;   // temperature steps without a new best before starting afresh
  bool reheat = false;           // at a stall, heat up again from where the search stands
  std::vector<Line> initial;     // the lines to start from (the least useful dropped down to size)
  bool trace = false;            // print the temperature and the unmet sets now and then
  int tabuTenure = 10;           // weighted tabu: moves before a point taken out of a line may return
  double seconds = 60;       // wall-clock budget
  const std::atomic<bool>* stop = nullptr;  // another search already succeeded
  long long* fewestUnmet = nullptr;         // out: the fewest unmet sets seen at the sought size
  // Descending: called with each design found on the way down, above `blocks`.
  std::function<void(const std::vector<Line>&)> onFound;
};

// Local search driven by the unmet m-sets: a move takes an unmet set, a line holding
// t-1 of its points and swaps one of the line's other points for a missing one.
// Annealing picks one such move at random and accepts it by the Metropolis rule;
// the weighted tabu search takes the best of them on a cost where every set left
// unmet at a local minimum weighs one more. The result has exactly `blocks`
// distinct lines, or nothing.
std::optional<std::vector<Line>> anneal(const Design& d, const AnnealOptions& options);

// The number of m-sets that no line meets in t points.
long long unmetSets(const Design& d, const std::vector<Line>& lines);

long long binomial(int n, int r);

// The r-element subsets of the points of `mask`, as masks, in increasing order of
// their points.
void subsetsOf(Line mask, int r, std::vector<Line>& out);

// Every point of 0..v-1.
Line allPoints(int v);

}  // namespace qvgen
