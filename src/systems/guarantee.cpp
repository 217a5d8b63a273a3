#include "systems/guarantee.h"

#include <bit>

namespace qv {

bool meetsGuarantee(std::span<const PositionMask> lines, int n, int hits, int drawn) {
  if (drawn <= 0 || drawn > n) return drawn <= 0;
  if (lines.empty()) return hits <= 0;
  // Every set of `drawn` of the n bits in increasing order (Gosper's step); the line
  // that met the last set is tried first, since consecutive sets differ little.
  const std::uint64_t end = std::uint64_t{1} << n;
  size_t last = 0;
  for (std::uint64_t set = (std::uint64_t{1} << drawn) - 1; set < end;) {
    const auto drawnSet = static_cast<PositionMask>(set);
    if (std::popcount(lines[last] & drawnSet) < hits) {
      size_t l = 0;
      while (l < lines.size() && std::popcount(lines[l] & drawnSet) < hits) ++l;
      if (l == lines.size()) return false;
      last = l;
    }
    const std::uint64_t lowest = set & -set;
    const std::uint64_t ripple = set + lowest;
    set = ripple | (((set ^ ripple) >> 2) / lowest);
  }
  return true;
}

}  // namespace qv
