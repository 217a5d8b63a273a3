/*
 * A local search for lotto designs that keeps lines as bit masks and, for every m-set, a count of
 * the lines meeting it in t points, plus the list of sets no line meets. A move swaps one point of
 * a line; evaluate computes the change it brings and fills lost_ and gained_, which apply then
 * commits, so apply must follow evaluate of the same swap. run pads or trims the lines to the
 * starting size and hands them to annealing or weighted tabu search. Each success above the sought
 * size drops one line and goes on. binomial, subsetsOf, allPoints and unmetSets are shared
 * helpers, the last one a brute-force check.
 */
#include "covering_search.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

#include "unmet_list.h"

namespace qvgen {
namespace {

// A swap of one point of a line for another.
struct Swap {
  int line = -1;
  int out = 0;
  int in = 0;
};

class Searcher {
 public:
  // The binomial table covers n up to 32 and r up to 8, so rank needs m at most 8. Every counter
  // starts at zero and every weight at one.
  Searcher(const Design& d, std::uint64_t seed) : d_(d), random_(seed) {
    for (int n = 0; n <= 32; ++n)
      for (int r = 0; r <= 8; ++r) binom_[n][r] = static_cast<int>(binomial(n, r));
    subsetsOf(allPoints(d.v), d.m, sets_);
    // Counters are indexed by the raw mask only up to v = 22, which means 2^22 (about 4.2 million)
    // entries per vector; larger v uses the dense rank.
    direct_ = d.v <= 22;
    const size_t keys = direct_ ? size_t{1} << d.v : sets_.size();
    setOfKey_.assign(keys, 0);
    for (Line s : sets_) setOfKey_[static_cast<size_t>(key(s))] = s;
    cover_.assign(keys, 0);
    weight_.assign(keys, 1);
  }

  std::optional<std::vector<Line>> run(const AnnealOptions& o) {
    start_ = std::chrono::steady_clock::now();
    options_ = &o;
    // recount must come before dropLeastUseful, which reads cover_.
    size_ = std::max(o.blocks, o.startBlocks);
    lines_ = o.initial;
    while (static_cast<int>(lines_.size()) < size_) lines_.push_back(randomLine());
    recount();
    while (static_cast<int>(lines_.size()) > size_) dropLeastUseful();
    const bool found = o.method == Method::Annealing ? anneal() : weightedTabu();
    if (!found) return std::nullopt;
    return finish();
  }

 private:
  long long cost() const { return static_cast<long long>(uncovered_.size()); }

  // All sets met: done at the size sought, otherwise one line fewer and on.
  bool solvedOrSmaller() {
    // At a size above blocks, the design is reported and the search continues with the least
    // useful line removed.
    if (!uncovered_.empty()) return false;
    if (size_ == options_->blocks) return true;
    if (options_->onFound) options_->onFound(finish());
    dropLeastUseful();
    --size_;
    return false;
  }

  // Time is up or another search succeeded.
  bool stopped() const {
    if (options_->stop && options_->stop->load(std::memory_order_relaxed)) return true;
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start_;
    return spent.count() > options_->seconds;
  }

  void noteCost() {
    if (options_->fewestUnmet && size_ == options_->blocks && cost() < *options_->fewestUnmet)
      *options_->fewestUnmet = cost();
  }

  bool anneal() {
    const AnnealOptions& o = *options_;
    // For example, with movesFactor 2, 10 lines, k = 6 and v = 15 this gives 2·10·6·9 = 1080 moves
    // per temperature step; there are never fewer than 1000.
    const long long movesPerStep =
        std::max<long long>(1000, static_cast<long long>(o.movesFactor * size_ * d_.k * (d_.v - d_.k)));
    double temperature = o.startTemperature;
    long long best = cost(), stall = 0;
    for (long long moves = 1;; ++moves) {
      if (solvedOrSmaller()) return true;
      // The clock and the stop flag are read only every 4096 moves.
      if ((moves & 4095) == 0 && stopped()) return false;
      const Swap swap = randomSwap();
      evaluate(swap);
      // The Metropolis rule: a move that does not raise the cost is always taken, and a rise of 1
      // at temperature 0.5 is taken with probability e^-2, about 0.135.
      if (delta_ <= 0 || std::uniform_real_distribution<double>(0, 1)(random_) < std::exp(-delta_ / temperature))
        apply(swap);
      noteCost();
      if (moves % movesPerStep != 0) continue;
      temperature *= o.cooling;
      if (o.trace && (moves / movesPerStep) % 200 == 0)
        std::fprintf(stderr, "T=%.4f cost=%lld best=%lld moves=%lld\n", temperature, cost(), best, moves);
      if (cost() < best) {
        best = cost();
        stall = 0;
      } else if (++stall > o.stallSteps) {  // frozen: heat up again, or start afresh
        // Without reheat, every line is replaced at random and the counts are rebuilt; in both
        // cases the temperature is reset.
        if (!o.reheat) {
          for (Line& l : lines_) l = randomLine();
          recount();
        }
        temperature = o.startTemperature;
        stall = 0;
        best = cost();
      }
    }
  }

  bool weightedTabu() {
    std::vector<long long> tabu;  // per line and point: the move until which the point may not return
    long long best = cost();
    for (long long moves = 1;; ++moves) {
      if (solvedOrSmaller()) return true;
      if ((moves & 63) == 0 && stopped()) return false;
      tabu.resize(lines_.size() * 32, 0);
      const Line set = setOfKey_[static_cast<size_t>(uncovered_[random_() % uncovered_.size()])];
      Swap chosen;
      long long chosenWeight = 0;
      int ties = 0;
      for (int b : linesNearest(set)) {
        const Line line = lines_[static_cast<size_t>(b)];
        for (Line outs = line & ~set; outs; outs &= outs - 1)
          for (Line ins = set & ~line; ins; ins &= ins - 1) {
            const Swap swap{b, std::countr_zero(outs), std::countr_zero(ins)};
            evaluate(swap);
            // A tabu move is still allowed when it would bring the cost below the best seen so
            // far.
            const bool allowed = tabu[static_cast<size_t>(b * 32 + swap.in)] < moves || cost() + delta_ < best;
            if (!allowed) continue;
            if (chosen.line < 0 || weightedDelta_ < chosenWeight) {
              chosen = swap;
              chosenWeight = weightedDelta_;
              ties = 1;
            } else if (weightedDelta_ == chosenWeight && random_() % static_cast<std::uint64_t>(++ties) == 0) {
              chosen = swap;
            }
          }
      }
      // When every move is tabu, nothing changes this round, but the move count still advances, so
      // tabu entries expire.
      if (chosen.line < 0) continue;
      // Evaluation is repeated because lost_ and gained_ still hold the last swap tried, and apply
      // uses them.
      evaluate(chosen);
      apply(chosen);
      tabu[static_cast<size_t>(chosen.line * 32 + chosen.out)] = moves + options_->tabuTenure;
      // A move that does not lower the weighted cost marks a local minimum: every set still unmet
      // weighs one more from then on.
      if (chosenWeight >= 0)
        for (int r : uncovered_.keys()) ++weight_[static_cast<size_t>(r)];
      best = std::min(best, cost());
      noteCost();
      if (options_->trace && moves % 20000 == 0)
        std::fprintf(stderr, "cost=%lld best=%lld moves=%lld\n", cost(), best, moves);
    }
  }

  // The index of a set in the counters: the mask itself while 2^v counters fit, its
  // rank among the m-sets otherwise.
  int key(Line s) const { return direct_ ? static_cast<int>(s) : rank(s); }

  // This is the combinatorial number system: the i-th lowest point c adds C(c, i). For {0,2,3}:
  // C(0,1) + C(2,2) + C(3,3) = 2, matching its place after {0,1,2} and {0,1,3}. Ranks run from 0
  // to C(v,m)-1.
  int rank(Line s) const {
    int r = 0;
    for (int i = 1; s; ++i, s &= s - 1) r += binom_[std::countr_zero(s)][i];
    return r;
  }

  // Drops the lowest points skip times, so each point of the mask is equally likely. The mask must
  // hold at least one point.
  int randomPointOf(Line mask) {
    int skip = static_cast<int>(random_() % static_cast<std::uint64_t>(std::popcount(mask)));
    while (skip-- > 0) mask &= mask - 1;
    return std::countr_zero(mask);
  }

  // Sets random bits until k distinct points are set.
  Line randomLine() {
    Line l = 0;
    while (std::popcount(l) < d_.k) l |= Line{1} << (random_() % static_cast<std::uint64_t>(d_.v));
    return l;
  }

  bool meets(Line line, Line set) const { return std::popcount(line & set) >= d_.t; }

  void recount() {
    uncovered_.reset(cover_.size());
    for (Line set : sets_) {
      const int r = key(set);
      int c = 0;
      for (Line l : lines_) c += meets(l, set);
      cover_[static_cast<size_t>(r)] = static_cast<std::uint16_t>(c);
      if (c == 0) uncovered_.add(r);
    }
  }

  // The lines holding the most points of an unmet set (t-1 or fewer).
  const std::vector<int>& linesNearest(Line set) {
    nearest_.clear();
    int most = -1;
    for (size_t b = 0; b < lines_.size(); ++b) {
      const int hits = std::popcount(lines_[b] & set);
      if (hits > most) {
        most = hits;
        nearest_.clear();
      }
      if (hits == most) nearest_.push_back(static_cast<int>(b));
    }
    return nearest_;
  }

  // A random swap onto a random unmet set.
  Swap randomSwap() {
    const Line set = setOfKey_[static_cast<size_t>(uncovered_[random_() % uncovered_.size()])];
    const auto& nearest = linesNearest(set);
    const int b = nearest[random_() % nearest.size()];
    const Line line = lines_[static_cast<size_t>(b)];
    return {b, randomPointOf(line & ~set), randomPointOf(set & ~line)};
  }

  // The m-sets that hold `in` but not `out` and exactly t-1 points of `common`.
  void setsThrough(Line common, int in, int out, std::vector<int>& keys) {
    keys.clear();
    const Line free = allPoints(d_.v) & ~common & ~(Line{1} << in) & ~(Line{1} << out);
    subsetsOf(common, d_.t - 1, commonParts_);
    subsetsOf(free, d_.m - d_.t, freeParts_);
    for (Line c : commonParts_)
      for (Line f : freeParts_) keys.push_back(key(c | f | (Line{1} << in)));
  }

  // The change of the unmet sets (delta_, and weighted, weightedDelta_) that the swap
  // brings; only the sets with t-1 points among the line's other points change.
  void evaluate(const Swap& swap) {
    // Called with out first, the result is the sets the old line alone meets through out (lost).
    // Called with in first, it is the sets the new line meets through in (gained).
    const Line common = lines_[static_cast<size_t>(swap.line)] & ~(Line{1} << swap.out);
    setsThrough(common, swap.out, swap.in, lost_);
    setsThrough(common, swap.in, swap.out, gained_);
    delta_ = 0;
    weightedDelta_ = 0;
    for (int r : lost_)
      if (cover_[static_cast<size_t>(r)] == 1) ++delta_, weightedDelta_ += weight_[static_cast<size_t>(r)];
    for (int r : gained_)
      if (cover_[static_cast<size_t>(r)] == 0) --delta_, weightedDelta_ -= weight_[static_cast<size_t>(r)];
  }

  // Makes the swap last evaluated.
  void apply(const Swap& swap) {
    for (int r : lost_)
      if (--cover_[static_cast<size_t>(r)] == 0) uncovered_.add(r);
    for (int r : gained_)
      if (cover_[static_cast<size_t>(r)]++ == 0) uncovered_.remove(r);
    Line& line = lines_[static_cast<size_t>(swap.line)];
    line = (line & ~(Line{1} << swap.out)) | (Line{1} << swap.in);
  }

  // Drops the line that alone meets the fewest sets.
  void dropLeastUseful() {
    // Each set met by exactly one line is credited to that line. The line with the fewest credits
    // goes, ties going to the earliest. Its removal shifts the indices, so everything is
    // recounted.
    std::vector<int> alone(lines_.size(), 0);
    for (Line set : sets_) {
      if (cover_[static_cast<size_t>(key(set))] != 1) continue;
      for (size_t b = 0; b < lines_.size(); ++b)
        if (meets(lines_[b], set)) {
          ++alone[b];
          break;
        }
    }
    lines_.erase(lines_.begin() + (std::min_element(alone.begin(), alone.end()) - alone.begin()));
    recount();
  }

  // Exchanges repeated lines for new ones (a repeat meets nothing of its own).
  std::vector<Line> finish() {
    std::vector<Line> out;
    for (Line l : lines_) {
      while (std::find(out.begin(), out.end(), l) != out.end()) l = randomLine();
      out.push_back(l);
    }
    return out;
  }

  Design d_;
  std::mt19937_64 random_;
  const AnnealOptions* options_ = nullptr;
  std::chrono::steady_clock::time_point start_;
  int size_ = 0;
  int binom_[33][9] = {};
  std::vector<Line> sets_;  // every m-set
  bool direct_ = false;
  std::vector<Line> setOfKey_;
  std::vector<Line> lines_;
  // A count is 16 bits per set.
  std::vector<std::uint16_t> cover_;  // per set: the lines meeting it in t points
  // The weights grow only in weighted tabu search.
  std::vector<std::uint32_t> weight_;
  UnmetList uncovered_;
  std::vector<int> lost_, gained_, nearest_;
  std::vector<Line> commonParts_, freeParts_;
  long long delta_ = 0, weightedDelta_ = 0;
};

}  // namespace

// After step i, b is C(n-r+i, i), so each division is exact. For C(5,2): step 1 gives b = 4, step
// 2 gives 4·5/2 = 10.
long long binomial(int n, int r) {
  if (r < 0 || r > n) return 0;
  long long b = 1;
  for (int i = 1; i <= r; ++i) b = b * (n - r + i) / i;
  return b;
}

// v = 32 is handled separately because shifting a 32-bit value by 32 is undefined.
Line allPoints(int v) { return v == 32 ? ~Line{0} : (Line{1} << v) - 1; }

// The index combinations are advanced in lexicographic order. r = 0 yields the single empty set
// and r > n yields nothing. For points {1,3,4} with r = 2: {1,3}, {1,4}, {3,4}.
void subsetsOf(Line mask, int r, std::vector<Line>& out) {
  out.clear();
  int points[32];
  int n = 0;
  for (Line rest = mask; rest; rest &= rest - 1) points[n++] = std::countr_zero(rest);
  if (r > n) return;
  int index[32];
  for (int i = 0; i < r; ++i) index[i] = i;
  while (true) {
    Line s = 0;
    for (int i = 0; i < r; ++i) s |= Line{1} << points[index[i]];
    out.push_back(s);
    int i = r - 1;
    while (i >= 0 && index[i] == n - r + i) --i;
    if (i < 0) return;
    ++index[i];
    for (int j = i + 1; j < r; ++j) index[j] = index[j - 1] + 1;
  }
}

std::optional<std::vector<Line>> anneal(const Design& d, const AnnealOptions& options) {
  Searcher searcher(d, options.seed);
  return searcher.run(options);
}

// Checks every m-set against every line, independently of the Searcher's counters.
long long unmetSets(const Design& d, const std::vector<Line>& lines) {
  std::vector<Line> all;
  subsetsOf(allPoints(d.v), d.m, all);
  long long unmet = 0;
  for (Line s : all)
    unmet += std::none_of(lines.begin(), lines.end(), [&](Line l) { return std::popcount(l & s) >= d.t; });
  return unmet;
}

}  // namespace qvgen
