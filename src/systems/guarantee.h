#pragma once
// The guarantee of a system of bet lines over the positions 1..n of the user's
// numbers: whenever `drawn` of the n numbers come out, some line holds `hits` of them.
#include <cstdint>
#include <span>

namespace qv {

// A line or a set of positions as bits: bit p-1 stands for position p (1..32).
using PositionMask = std::uint32_t;

// True when every set of `drawn` positions among 1..n has at least `hits` of its
// positions in one of the lines. Checks all C(n, drawn) sets.
bool meetsGuarantee(std::span<const PositionMask> lines, int n, int hits, int drawn);

}  // namespace qv
