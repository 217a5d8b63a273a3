#pragma once
// Cyclometry on the circle of the 90 numbers: two numbers of one wheel exactly 30 apart
// are two corners of an equilateral triangle, the third number closes it; from the pair
// come two ambate, four ambi and the six numbers offered for export.
#include <array>

#include "archive/archive.h"

namespace qv {

// The figure found on a wheel: `first` and `second` are the pair (first at the lower
// position), `third` closes the triangle. All 0 when no pair was found.
struct CycloFigure {
  int first = 0;
  int second = 0;
  int third = 0;
  bool found() const { return first != 0; }
  bool operator==(const CycloFigure&) const = default;
};

// The corner that closes the triangle of a pair: the larger number plus 30, turned back
// past 90.
int cycloThird(int a, int b);
// The number opposite on the circle: x + 45 up to 45, x - 45 from 46.
int cycloDiametral(int x);

// The pair 30 apart among the five numbers of a wheel (difference exactly 30: 60 apart
// is no pair), trying the position pairs (1,2), (1,3) .. (4,5): the last one that passes
// wins. Numbers 0 (a wheel not drawn) never pair.
CycloFigure cycloFigure(const std::array<int, 5>& wheel);
// The figure of a wheel (1..10) of draw d of the archive.
CycloFigure cycloFigureOf(const Archive& archive, int d, int wheel);

// What is derived from a figure that was found.
struct CycloNumbers {
  int ambata1 = 0, ambata2 = 0;
  // The four ambi, left and right number: ambata 1 with either number of the pair,
  // ambata 2 with the diametral of either number.
  std::array<std::array<int, 2>, 4> ambi{};
  // The numbers offered for export, in label order: the two ambate, the pair, the
  // diametrals of the pair.
  std::array<int, 6> export_{};
  bool operator==(const CycloNumbers&) const = default;
};
CycloNumbers cycloNumbers(const CycloFigure& figure);

// The eight pair labels in order (ambo 1 left, ambo 1 right .. ambo 4 right) as flat numbers.
std::array<int, 8> cycloPairLabels(const CycloNumbers& numbers);
// Which of the eight pair labels came out among the five numbers of a wheel (0s, a wheel
// not drawn, match nothing).
std::array<bool, 8> cycloHits(const CycloNumbers& numbers, const std::array<int, 5>& wheel);

}  // namespace qv
