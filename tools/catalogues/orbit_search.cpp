#include "orbit_search.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <numeric>
#include <set>
#include <stdexcept>

namespace qvgen {
namespace {

constexpr size_t kLargestGroup = 100000;
constexpr long long kNormaliserNodes = 1000000;  // backtracking nodes for one element of the normaliser at most

Line imageOf(const Permutation& p, Line set) {
  Line out = 0;
  for (; set; set &= set - 1) out |= Line{1} << p[static_cast<size_t>(std::countr_zero(set))];
  return out;
}

// The rank of a set among all sets of its size (colexicographic).
int rankOf(Line set) {
  long long r = 0;
  for (int i = 1; set; ++i, set &= set - 1) r += binomial(std::countr_zero(set), i);
  return static_cast<int>(r);
}

std::vector<Permutation> closure(const std::vector<Permutation>& generators, int v) {
  Permutation identity(static_cast<size_t>(v));
  std::iota(identity.begin(), identity.end(), 0);
  std::set<Permutation> seen{identity};
  std::vector<Permutation> all{identity};
  for (size_t i = 0; i < all.size(); ++i)
    for (const Permutation& g : generators) {
      Permutation p(static_cast<size_t>(v));
      for (size_t x = 0; x < p.size(); ++x) p[x] = g[static_cast<size_t>(all[i][x])];
      if (seen.insert(p).second) all.push_back(p);
      if (all.size() > kLargestGroup) throw std::runtime_error("group too large");
    }
  return all;
}

// The orbits of the r-sets of the points: per rank the orbit; the first set of each
// orbit and its size.
struct Orbits {
  std::vector<int> ofRank;
  std::vector<Line> representative;
  std::vector<int> size;
};

Orbits orbitsOf(const std::vector<Permutation>& group, int v, int r) {
  Orbits o;
  std::vector<Line> sets;
  subsetsOf(allPoints(v), r, sets);
  o.ofRank.assign(sets.size(), -1);
  for (Line s : sets) {
    if (o.ofRank[static_cast<size_t>(rankOf(s))] >= 0) continue;
    const int id = static_cast<int>(o.representative.size());
    int size = 0;
    for (const Permutation& g : group) {
      int& orbit = o.ofRank[static_cast<size_t>(rankOf(imageOf(g, s)))];
      if (orbit < 0) orbit = id, ++size;
    }
    o.representative.push_back(s);
    o.size.push_back(size);
  }
  return o;
}

void setBit(std::uint64_t* row, size_t i) { row[i / 64] |= std::uint64_t{1} << (i % 64); }
void clearBit(std::uint64_t* row, size_t i) { row[i / 64] &= ~(std::uint64_t{1} << (i % 64)); }
bool hasBit(const std::uint64_t* row, size_t i) { return row[i / 64] >> (i % 64) & 1; }

int common(const std::uint64_t* a, const std::uint64_t* b, size_t words) {
  int n = 0;
  for (size_t w = 0; w < words; ++w) n += std::popcount(a[w] & b[w]);
  return n;
}

}  // namespace

Permutation parseCycles(const std::string& text, int v) {
  Permutation p(static_cast<size_t>(v));
  std::iota(p.begin(), p.end(), 0);
  std::vector<int> cycle;
  auto close = [&] {
    for (size_t i = 0; i < cycle.size(); ++i) p[static_cast<size_t>(cycle[i])] = cycle[(i + 1) % cycle.size()];
    cycle.clear();
  };
  std::set<int> seen;
  for (size_t i = 0; i < text.size();) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) {
      size_t end = i;
      const int position = std::stoi(text.substr(i), &end);
      if (position < 1 || position > v || !seen.insert(position).second)
        throw std::runtime_error("bad permutation " + text);
      cycle.push_back(position - 1);
      i += end;
    } else {
      if (text[i] == ')') close();
      ++i;
    }
  }
  close();
  return p;
}

OrbitSearch::OrbitSearch(const Design& d, const std::vector<Permutation>& generators)
    : d_(d), generators_(generators), group_(closure(generators, d.v)) {
  Orbits blocks = orbitsOf(group_, d.v, d.k);
  Orbits sets = orbitsOf(group_, d.v, d.m);
  blockOrbitOfRank_ = std::move(blocks.ofRank);
  blockRepresentative_ = std::move(blocks.representative);
  blockSize_ = std::move(blocks.size);
  setOrbitOfRank_ = std::move(sets.ofRank);
  setCount_ = sets.size.size();
  setWords_ = (setCount_ + 63) / 64;
  blockWords_ = (blockSize_.size() + 63) / 64;
  meets_.assign(blockSize_.size() * setWords_, 0);
  metBy_.assign(setCount_ * blockWords_, 0);
  // A block meets the m-sets holding j >= t of its points and m - j others.
  std::vector<Line> inside, outside;
  for (size_t b = 0; b < blockSize_.size(); ++b) {
    const Line block = blockRepresentative_[b];
    for (int j = d.t; j <= std::min(d.k, d.m); ++j) {
      subsetsOf(block, j, inside);
      subsetsOf(allPoints(d.v) & ~block, d.m - j, outside);
      for (Line a : inside)
        for (Line c : outside) {
          const auto s = static_cast<size_t>(setOrbitOfRank_[static_cast<size_t>(rankOf(a | c))]);
          setBit(&meets_[b * setWords_], s);
          setBit(&metBy_[s * blockWords_], b);
        }
    }
  }
  normaliserClass_.resize(blockSize_.size());
  std::iota(normaliserClass_.begin(), normaliserClass_.end(), 0);
  findNormaliser(kNormaliserNodes);
  for (size_t b = 0; b < normaliserClass_.size(); ++b) normaliserClass_[b] = classOf(static_cast<int>(b));
  met_.resize(blockSize_.size());
  excluded_.resize(blockWords_);
}

std::vector<int> OrbitSearch::pointOrbitSizes() const {
  std::vector<int> sizes;
  std::vector<bool> seen(static_cast<size_t>(d_.v), false);
  for (int x = 0; x < d_.v; ++x) {
    if (seen[static_cast<size_t>(x)]) continue;
    int size = 0;
    for (const Permutation& g : group_) {
      const auto image = static_cast<size_t>(g[static_cast<size_t>(x)]);
      if (!seen[image]) seen[image] = true, ++size;
    }
    sizes.push_back(size);
  }
  std::sort(sizes.rbegin(), sizes.rend());
  return sizes;
}

int OrbitSearch::classOf(int b) {
  auto parent = [&](int c) -> int& { return normaliserClass_[static_cast<size_t>(c)]; };
  while (parent(b) != b) b = parent(b) = parent(parent(b));
  return b;
}

size_t OrbitSearch::blockOrbitClasses() const {
  return std::set<int>(normaliserClass_.begin(), normaliserClass_.end()).size();
}

// The normaliser: the permutations p of the points with p g p^-1 in the group for
// every generator g. Along the points in a fixed order x0, x1, ..., for each depth d
// and each point y, one element that fixes x0 .. x(d-1) and maps xd to y, if there is
// one; these elements generate the normaliser, and its order is the product over d of
// the points reached. Each element is found by backtracking over the images of the
// points: for each generator, the elements h of the group with h(p(x)) = p(g(x)) on
// the points placed so far must not run out. Every element found joins the classes
// of the block orbits it maps onto each other. A search past `nodeLimit` nodes gives
// up, and the normaliser found is then a part of it.
void OrbitSearch::findNormaliser(long long nodeLimit) {
  const size_t v = static_cast<size_t>(d_.v), gens = generators_.size(), words = (group_.size() + 63) / 64;
  // Points in the order that the generators reach them, orbit after orbit.
  std::vector<int> order, orbitSize(v, 0);
  std::vector<bool> placed(v, false);
  for (size_t start = 0; start < v; ++start) {
    if (placed[start]) continue;
    const size_t first = order.size();
    order.push_back(static_cast<int>(start));
    placed[start] = true;
    for (size_t i = first; i < order.size(); ++i)
      for (const Permutation& g : generators_) {
        const auto next = static_cast<size_t>(g[static_cast<size_t>(order[i])]);
        if (!placed[next]) placed[next] = true, order.push_back(static_cast<int>(next));
      }
    for (size_t i = first; i < order.size(); ++i)
      orbitSize[static_cast<size_t>(order[i])] = static_cast<int>(order.size() - first);
  }
  std::vector<Permutation> inverse(gens, Permutation(v));
  for (size_t g = 0; g < gens; ++g)
    for (size_t x = 0; x < v; ++x) inverse[g][static_cast<size_t>(generators_[g][x])] = static_cast<int>(x);
  std::vector<std::vector<std::uint64_t>> allowed(v + 1, std::vector<std::uint64_t>(gens * words, 0));
  for (size_t h = 0; h < group_.size(); ++h)
    for (size_t g = 0; g < gens; ++g) setBit(&allowed[0][g * words], h);
  Permutation image(v, -1);
  std::vector<bool> used(v, false);
  // Keeps the elements h with h(from) = to in a generator's row; false when none is left.
  auto keep = [&](std::uint64_t* row, int from, int to) {
    bool any = false;
    for (size_t w = 0; w < words; ++w) {
      for (std::uint64_t bits = row[w]; bits; bits &= bits - 1) {
        const size_t h = w * 64 + static_cast<size_t>(std::countr_zero(bits));
        if (group_[h][static_cast<size_t>(from)] != to) clearBit(row, h);
      }
      any = any || row[w];
    }
    return any;
  };
  size_t fixedDepth = 0;
  int target = 0;
  long long nodes = 0;
  // True when the points from `depth` on can be placed; `image` then holds the element.
  auto place = [&](auto&& self, size_t depth) -> bool {
    if (depth == v) return true;
    if (++nodes > nodeLimit) return false;
    const auto x = static_cast<size_t>(order[depth]);
    for (size_t y = 0; y < v; ++y) {
      if (used[y] || orbitSize[y] != orbitSize[x]) continue;
      if (depth < fixedDepth ? y != x : depth == fixedDepth && static_cast<int>(y) != target) continue;
      image[x] = static_cast<int>(y);
      allowed[depth + 1] = allowed[depth];
      bool possible = true;
      for (size_t g = 0; g < gens && possible; ++g) {
        std::uint64_t* row = &allowed[depth + 1][g * words];
        const auto to = static_cast<size_t>(generators_[g][x]), from = static_cast<size_t>(inverse[g][x]);
        if (image[to] >= 0) possible = keep(row, image[x], image[to]);
        if (possible && from != x && image[from] >= 0) possible = keep(row, image[from], image[x]);
      }
      if (possible) {
        used[y] = true;
        const bool done = self(self, depth + 1);
        used[y] = false;
        if (done) return true;
      }
      image[x] = -1;
    }
    return false;
  };
  normaliserElements_ = 1;
  normaliserComplete_ = true;
  for (fixedDepth = 0; fixedDepth < v; ++fixedDepth) {
    long long reached = 1;
    for (target = 0; target < d_.v; ++target) {
      if (target == order[fixedDepth]) continue;
      std::fill(image.begin(), image.end(), -1);
      nodes = 0;
      if (!place(place, 0)) {
        normaliserComplete_ = normaliserComplete_ && nodes <= nodeLimit;
        continue;
      }
      ++reached;
      for (size_t b = 0; b < blockSize_.size(); ++b) {
        const int to = blockOrbitOfRank_[static_cast<size_t>(rankOf(imageOf(image, blockRepresentative_[b])))];
        normaliserClass_[static_cast<size_t>(classOf(static_cast<int>(b)))] = classOf(to);
      }
    }
    normaliserElements_ *= reached;
  }
}

Outcome OrbitSearch::run(int lines, std::chrono::steady_clock::time_point deadline, SymmetricDesign& found) {
  deadline_ = deadline;
  outOfTime_ = false;
  nodes_ = 0;
  chosen_.clear();
  std::fill(excluded_.begin(), excluded_.end(), 0);
  levels_.reserve(static_cast<size_t>(lines) + 2);  // a level takes a line at least: no reallocation below
  levels_.assign(1, Level{std::vector<std::uint64_t>(setWords_, 0), std::vector<std::uint64_t>(blockWords_, 0)});
  for (size_t s = 0; s < setCount_; ++s) setBit(levels_[0].unmet.data(), s);
  if (descend(0, lines)) {
    found = design();
    return Outcome::Found;
  }
  return outOfTime_ ? Outcome::OutOfTime : Outcome::Impossible;
}

// One node: the unmet set orbits of this depth, `budget` lines left.
bool OrbitSearch::descend(size_t depth, int budget) {
  if ((++nodes_ & 1023) == 0 && std::chrono::steady_clock::now() > deadline_) outOfTime_ = true;
  if (outOfTime_) return false;
  if (levels_.size() <= depth + 1) levels_.push_back(levels_[0]);
  Level& level = levels_[depth];
  const std::uint64_t* unmet = level.unmet.data();
  int unmetCount = 0;
  for (size_t w = 0; w < setWords_; ++w) unmetCount += std::popcount(unmet[w]);
  if (unmetCount == 0) return true;
  // The usable block orbits (not ruled out, within the budget, meeting an unmet
  // orbit) and the best rate of unmet orbits per line among them.
  std::fill(level.usable.begin(), level.usable.end(), 0);
  int bestMet = 0, bestSize = 1;
  for (size_t b = 0; b < blockSize_.size(); ++b) {
    met_[b] = 0;
    if (hasBit(excluded_.data(), b) || blockSize_[b] > budget) continue;
    met_[b] = common(&meets_[b * setWords_], unmet, setWords_);
    if (met_[b] == 0) continue;
    setBit(level.usable.data(), b);
    if (static_cast<long long>(met_[b]) * bestSize > static_cast<long long>(bestMet) * blockSize_[b])
      bestMet = met_[b], bestSize = blockSize_[b];
  }
  // The lines left cannot meet the orbits left even at the best rate.
  if (static_cast<long long>(unmetCount) * bestSize > static_cast<long long>(budget) * bestMet) return false;
  // Branch on the unmet orbit with the fewest usable block orbits (at the first
  // level, the fewest classes of them under the normaliser).
  size_t branch = 0;
  long long fewest = -1;
  std::vector<int> classes;
  for (size_t s = 0; s < setCount_; ++s) {
    if (!hasBit(unmet, s)) continue;
    const std::uint64_t* row = &metBy_[s * blockWords_];
    long long count = common(row, level.usable.data(), blockWords_);
    if (count == 0) return false;
    if (depth == 0) {
      classes.clear();
      for (size_t b = 0; b < blockSize_.size(); ++b)
        if (hasBit(row, b) && hasBit(level.usable.data(), b)) classes.push_back(normaliserClass_[b]);
      std::sort(classes.begin(), classes.end());
      const auto distinct = std::unique(classes.begin(), classes.end()) - classes.begin();
      count = distinct * static_cast<long long>(blockSize_.size()) + count;
    }
    if (fewest < 0 || count < fewest) fewest = count, branch = s;
  }
  // Its block orbits, those meeting the most unmet orbits first.
  std::vector<std::pair<int, int>> candidates;  // (-met, block orbit)
  for (size_t b = 0; b < blockSize_.size(); ++b)
    if (hasBit(&metBy_[branch * blockWords_], b) && hasBit(level.usable.data(), b))
      candidates.emplace_back(-met_[b], static_cast<int>(b));
  std::sort(candidates.begin(), candidates.end());
  std::set<int> classesTried;
  bool found = false;
  for (const auto& [negativeMet, b] : candidates) {
    const auto ub = static_cast<size_t>(b);
    // Every design holding b and none of the orbits tried before is excluded from the
    // later branches; at the first level, an orbit that the normaliser maps onto one
    // tried before leads to the images of designs already ruled out.
    const bool tried = depth == 0 && !classesTried.insert(normaliserClass_[ub]).second;
    setBit(excluded_.data(), ub);
    if (tried) continue;
    chosen_.push_back(b);
    std::uint64_t* next = levels_[depth + 1].unmet.data();
    const std::uint64_t* rows = &meets_[ub * setWords_];
    for (size_t w = 0; w < setWords_; ++w) next[w] = levels_[depth].unmet[w] & ~rows[w];
    if (descend(depth + 1, budget - blockSize_[ub])) {
      found = true;
      break;
    }
    chosen_.pop_back();
    if (outOfTime_) break;
  }
  if (!found)
    for (const auto& candidate : candidates) clearBit(excluded_.data(), static_cast<size_t>(candidate.second));
  return found;
}

SymmetricDesign OrbitSearch::design() const {
  SymmetricDesign out;
  std::set<Line> lines;
  for (int b : chosen_) {
    out.orbitSizes.push_back(blockSize_[static_cast<size_t>(b)]);
    for (const Permutation& g : group_) lines.insert(imageOf(g, blockRepresentative_[static_cast<size_t>(b)]));
  }
  out.lines.assign(lines.begin(), lines.end());
  std::sort(out.orbitSizes.rbegin(), out.orbitSizes.rend());
  return out;
}

}  // namespace qvgen
