/*
 * Searches by simulated annealing for a lotto design that the cyclic group maps onto itself. The
 * points form `copies` cycles of `n` consecutive points, plus fixed points above them, and `shift`
 * turns each cycle by one step. The constructor numbers the orbits of m-sets and k-sets by mask.
 * `run` picks `blocks / n` base lines, each from a full block orbit. It then applies `move` until
 * every m-set orbit is met, and the result is every translate of each base line. The cost is the
 * number of unmet m-sets: the sum of the sizes of the unmet orbits, kept in `cover_`, `uncovered_`
 * and `cost_`.
 */
#include "symmetric_search.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "unmet_list.h"

namespace qvgen {
namespace {

class CyclicSearcher {
 public:
  CyclicSearcher(const Design& d, CyclicGroup g, std::uint64_t seed) : d_(d), g_(g), random_(seed) {
    const Line all = (Line{1} << d.v) - 1;
    // The orbits of the m-sets, by mask, with their sizes.
    setOrbit_.assign(size_t{1} << d.v, -1);
    blockOrbit_.assign(size_t{1} << d.v, -1);
    // Every mask up to all v points is visited once; the break at `all` ends the loop even when
    // `all` is the largest value a Line holds, where `s <= all` would never fail.
    for (Line s = 0; s <= all; ++s) {
      const int bits = std::popcount(s);
      if (bits == d.m && setOrbit_[s] < 0) {
        const int id = static_cast<int>(orbitSize_.size());
        int size = 0;
        // Walks the translates until one repeats. The count is the orbit size, which divides n,
        // since n shifts return every set.
        for (Line image = s; setOrbit_[image] < 0; image = shift(image), ++size) setOrbit_[image] = id;
        orbitSize_.push_back(size);
        setOfOrbit_.push_back(s);
      }
      // Base lines: one representative (the first met) of each full orbit of k-sets.
      if (bits == d.k && blockOrbit_[s] < 0) {
        const int id = static_cast<int>(blocks_.size());
        int size = 0;
        for (Line image = s; blockOrbit_[image] < 0; image = shift(image), ++size) blockOrbit_[image] = id;
        blocks_.push_back(s);
        // Only orbits of exactly n distinct translates may be chosen, so every base line stands
        // for n lines.
        full_.push_back(size == g.n);
      }
      if (s == all) break;
    }
    cover_.assign(orbitSize_.size(), 0);
    metCache_.resize(blocks_.size());
  }

  std::optional<std::vector<Line>> run(const AnnealOptions& o) {
    const auto start = std::chrono::steady_clock::now();
    const int base = o.blocks / g_.n;
    chosen_.clear();
    while (static_cast<int>(chosen_.size()) < base) {
      const int b = static_cast<int>(random_() % blocks_.size());
      if (full_[static_cast<size_t>(b)] && std::find(chosen_.begin(), chosen_.end(), b) == chosen_.end())
        chosen_.push_back(b);
    }
    recount();
    // Moves between two coolings grow with the base lines and with the k(v-k) single-point swaps
    // of each line, with 1000 at least.
    const long long movesPerStep =
        std::max<long long>(1000, static_cast<long long>(o.movesFactor * base * d_.k * (d_.v - d_.k)));
    double temperature = o.startTemperature;
    long long best = cost_, stall = 0;
    for (long long moves = 1; cost_ > 0; ++moves) {
      // The stop flag and the clock are read only once per 4096 moves.
      if ((moves & 4095) == 0) {
        if (o.stop && o.stop->load(std::memory_order_relaxed)) return std::nullopt;
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > o.seconds)
          return std::nullopt;
      }
      move(temperature);
      if (o.fewestUnmet && cost_ < *o.fewestUnmet) *o.fewestUnmet = cost_;
      if (moves % movesPerStep != 0) continue;
      temperature *= o.cooling;
      if (std::getenv("QVTRACE") && (moves / movesPerStep) % 200 == 0)
        std::fprintf(stderr, "T=%.4f cost=%lld best=%lld moves=%lld\n", temperature, cost_, best, moves);
      if (cost_ < best) {
        best = cost_;
        stall = 0;
      } else if (++stall > o.stallSteps) {
        for (int& b : chosen_) {
          do b = static_cast<int>(random_() % blocks_.size());
          while (!full_[static_cast<size_t>(b)]);
        }
        recount();
        temperature = o.startTemperature;
        stall = 0;
        best = cost_;
      }
    }
    std::vector<Line> lines;
    for (int b : chosen_) {
      Line image = blocks_[static_cast<size_t>(b)];
      for (int i = 0; i < g_.n; ++i, image = shift(image)) lines.push_back(image);
    }
    return lines;
  }

 private:
  Line shift(Line s) const {
    // Keeps the fixed points, the bits from copies*n up, as they are.
    Line out = s >> (g_.copies * g_.n) << (g_.copies * g_.n);  // fixed points
    for (int o = 0; o < g_.copies; ++o) {
      const Line orbit = (s >> (o * g_.n)) & ((Line{1} << g_.n) - 1);
      // Rotates within n bits: for n = 3, 0b011 becomes 0b110, and 0b100 wraps to 0b001.
      const Line turned = ((orbit << 1) | (orbit >> (g_.n - 1))) & ((Line{1} << g_.n) - 1);
      out |= turned << (o * g_.n);
    }
    return out;
  }

  // The orbits of the m-sets that meet the line in t or more points.
  void orbitsMet(Line line, std::vector<int>& out) {
    out.clear();
    // Every m-set with at least t points in the line: t points of it, then any m - t others.
    const Line all = (Line{1} << d_.v) - 1;
    subsets(line, d_.t, inside_);
    subsets(all, d_.m - d_.t, any_);
    for (Line a : inside_)
      for (Line b : any_)
        if (!(a & b) && std::popcount(a | b) == d_.m) out.push_back(setOrbit_[a | b]);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
  }

  static void subsets(Line mask, int r, std::vector<Line>& out) {
    out.clear();
    if (r == 0) {
      out.push_back(0);
      return;
    }
    for (Line rest = mask; rest; rest &= rest - 1) {
      const Line low = rest & -rest;
      std::vector<Line> smaller;
      // Recurses on the bits above the lowest one chosen, so each r-subset comes out once, with
      // its points in rising order.
      subsets(rest & ~low & ~(low - 1), r - 1, smaller);
      for (Line s : smaller) out.push_back(s | low);
    }
  }

  const std::vector<int>& met(int block) {
    auto& cached = metCache_[block];
    // An empty entry means not yet computed.
    if (cached.empty()) orbitsMet(blocks_[static_cast<size_t>(block)], cached);
    return cached;
  }

  void recount() {
    std::fill(cover_.begin(), cover_.end(), 0);
    for (int b : chosen_)
      for (int o : met(b)) ++cover_[static_cast<size_t>(o)];
    // Every orbit with no chosen line meeting it is marked unmet, and its size is added to the
    // cost.
    uncovered_.reset(cover_.size());
    cost_ = 0;
    for (size_t o = 0; o < cover_.size(); ++o)
      if (cover_[o] == 0) markUncovered(static_cast<int>(o));
  }

  void move(double temperature) {
    // An unmet set, the translate of a base line nearest to it, one point swapped.
    const Line set = setOfOrbit_[static_cast<size_t>(uncovered_[random_() % uncovered_.size()])];
    int most = -1, ties = 0, which = 0;
    Line nearest = 0;
    for (size_t i = 0; i < chosen_.size(); ++i) {
      Line image = blocks_[static_cast<size_t>(chosen_[i])];
      for (int j = 0; j < g_.n; ++j, image = shift(image)) {
        const int hits = std::popcount(image & set);
        if (hits > most) most = hits, ties = 0;
        // Reservoir choice among ties: the i-th translate with the same overlap replaces the one
        // kept with chance 1/i, so each tie is equally likely.
        if (hits == most && random_() % static_cast<std::uint64_t>(++ties) == 0) nearest = image, which = static_cast<int>(i);
      }
    }
    auto pick = [&](Line mask) {
      int skip = static_cast<int>(random_() % static_cast<std::uint64_t>(std::popcount(mask)));
      while (skip-- > 0) mask &= mask - 1;
      return mask & -mask;
    };
    // Swaps one point of the nearest translate that lies outside the unmet set for one point of
    // the set that the translate lacks. The new line is then a translate of some other base line.
    const Line moved = (nearest & ~pick(nearest & ~set)) | pick(set & ~nearest);
    const int next = blockOrbit_[moved];
    if (!full_[static_cast<size_t>(next)] || std::find(chosen_.begin(), chosen_.end(), next) != chosen_.end()) return;
    const int old = chosen_[static_cast<size_t>(which)];
    // The change in cost: orbits met only by the old line become unmet, and orbits the new line
    // meets that would be left with no line become met. For an orbit met once, by the old line and
    // also by the new one, both terms cancel.
    long long delta = 0;
    for (int o : met(old))
      if (cover_[static_cast<size_t>(o)] == 1) delta += orbitSize_[static_cast<size_t>(o)];
    for (int o : met(next)) {
      const bool alsoOld = std::binary_search(met(old).begin(), met(old).end(), o);
      if (cover_[static_cast<size_t>(o)] == (alsoOld ? 1 : 0)) delta -= orbitSize_[static_cast<size_t>(o)];
    }
    // Metropolis rule: a gain is always kept, and a loss of delta is kept with chance
    // exp(-delta/T).
    if (delta > 0 && std::uniform_real_distribution<double>(0, 1)(random_) >= std::exp(-delta / temperature)) return;
    for (int o : met(old))
      if (--cover_[static_cast<size_t>(o)] == 0) markUncovered(o);
    for (int o : met(next))
      if (cover_[static_cast<size_t>(o)]++ == 0) markCovered(o);
    chosen_[static_cast<size_t>(which)] = next;
  }

  void markUncovered(int o) {
    uncovered_.add(o);
    cost_ += orbitSize_[static_cast<size_t>(o)];
  }
  void markCovered(int o) {
    uncovered_.remove(o);
    cost_ -= orbitSize_[static_cast<size_t>(o)];
  }

  Design d_;
  CyclicGroup g_;
  std::mt19937_64 random_;
  std::vector<int> setOrbit_, blockOrbit_;  // by mask
  std::vector<int> orbitSize_;
  std::vector<Line> setOfOrbit_, blocks_;
  std::vector<bool> full_;
  std::vector<std::vector<int>> metCache_;  // per base line: the orbits it meets, sorted
  std::vector<int> chosen_;
  std::vector<int> cover_;
  UnmetList uncovered_;
  std::vector<Line> inside_, any_;
  long long cost_ = 0;
};

}  // namespace

std::optional<std::vector<Line>> annealCyclic(const Design& d, CyclicGroup group, const AnnealOptions& options) {
  // Rejects an empty cycle, a line count that is not a whole number of orbits, and cycles that
  // need more than v points.
  if (group.n <= 0 || options.blocks % group.n != 0 || group.copies * group.n > d.v) return std::nullopt;
  CyclicSearcher searcher(d, group, options.seed);
  return searcher.run(options);
}

}  // namespace qvgen
