#pragma once
// Exact search for lotto designs that a permutation group of the points maps onto
// themselves. Such a design is a union of orbits of k-sets, and an m-set is met exactly
// when every set of its orbit is, so the search chooses whole block orbits until every
// orbit of m-sets is met: found, impossible under the group, or out of time.
#include <chrono>
#include <string>
#include <vector>

#include "covering_search.h"

namespace qvgen {

using Permutation = std::vector<int>;  // the image of each point 0..v-1

// A permutation of the positions 1..v in cycle notation, "(1 2 3)(4 5)" or "(1,2,3)(4,5)";
// positions in no cycle stay where they are.
Permutation parseCycles(const std::string& text, int v);

struct SymmetricDesign {
  std::vector<Line> lines;
  std::vector<int> orbitSizes;  // of the block orbits chosen, largest first
};

enum class Outcome { Found, Impossible, OutOfTime };

class OrbitSearch {
 public:
  OrbitSearch(const Design& d, const std::vector<Permutation>& generators);

  size_t groupOrder() const { return group_.size(); }
  std::vector<int> pointOrbitSizes() const;
  size_t blockOrbits() const { return blockSize_.size(); }
  size_t setOrbits() const { return setCount_; }
  // The order of the normaliser of the group in the permutations of the points, when
  // `normaliserComplete`; otherwise that of the part of it found.
  long long normaliserElements() const { return normaliserElements_; }
  bool normaliserComplete() const { return normaliserComplete_; }
  // The classes of block orbits that the normaliser found permutes.
  size_t blockOrbitClasses() const;
  long long nodes() const { return nodes_; }

  // Looks for a design of at most `lines` lines until `deadline`.
  Outcome run(int lines, std::chrono::steady_clock::time_point deadline, SymmetricDesign& found);

 private:
  void findNormaliser(long long nodeLimit);
  int classOf(int blockOrbit);
  bool descend(size_t depth, int budget);
  SymmetricDesign design() const;

  Design d_;
  std::vector<Permutation> generators_;
  std::vector<Permutation> group_;
  // Orbits of k-sets (blocks) and of m-sets, by rank of the set among all of its size.
  std::vector<int> blockOrbitOfRank_, setOrbitOfRank_;
  std::vector<Line> blockRepresentative_;
  std::vector<int> blockSize_;
  size_t setCount_ = 0;
  // Incidence of block orbits and m-set orbits, as bit rows: the set orbits a block
  // orbit meets, and the block orbits meeting a set orbit.
  size_t setWords_ = 0, blockWords_ = 0;
  std::vector<std::uint64_t> meets_, metBy_;
  // Union-find over block orbits under the normaliser's elements.
  std::vector<int> normaliserClass_;
  long long normaliserElements_ = 0;
  bool normaliserComplete_ = false;
  // Search state: per depth the unmet set orbits and the block orbits usable there;
  // the block orbits chosen or ruled out.
  struct Level {
    std::vector<std::uint64_t> unmet, usable;
  };
  std::vector<Level> levels_;
  std::vector<std::uint64_t> excluded_;
  std::vector<int> chosen_;
  std::vector<int> met_;  // per block orbit, the unmet set orbits it meets, at the current node
  std::chrono::steady_clock::time_point deadline_;
  long long nodes_ = 0;
  bool outOfTime_ = false;
};

}  // namespace qvgen
