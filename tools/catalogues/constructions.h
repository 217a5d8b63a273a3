#pragma once
// Classical block designs and the ways the catalogues combine them. Lines hold
// positions counted from 1, in the order they are written.
#include <vector>

#include "covering_search.h"

namespace qvgen {

using Lines = std::vector<std::vector<int>>;

// Lines read from text: positions separated by blanks, lines by semicolons.
Lines parseLines(const char* text);

// Conversions between lines and bit masks (position p is bit p-1); masks give
// ascending lines.
Lines linesOf(const std::vector<Line>& masks);
std::vector<Line> masksOf(const Lines& lines);

// Every line ascending, the lines in ascending order (first positions first).
Lines sorted(Lines lines);

// The translates of the base blocks modulo n, positions 1..n standing for 0..n-1.
Lines developCyclic(int n, const Lines& baseBlocks);

// The sum of two systems on disjoint parts of the positions: `a` on na positions,
// `b` on nb. Unmixed, `a` takes the positions 1..na and its lines come first; mixed,
// the two parts take alternate positions while both last.
Lines sumOf(const Lines& a, int na, const Lines& b, int nb, bool mixed);

Lines affinePlane3();           // AG(2,3): STS(9)
Lines steinerTriples13();       // STS(13), cyclic
Lines steinerTriples15();       // PG(3,2) points and lines
Lines steinerTriples19();       // STS(19), cyclic
Lines projectivePlane3();       // PG(2,3), Singer difference set
Lines affinePlane4();           // AG(2,4) over GF(4)
Lines projectivePlane4();       // PG(2,4), Singer difference set
Lines biplane11Complements(bool residues);  // the 6-sets outside the translates of the (non)residues mod 11
Lines steiner3_6_22();          // derived twice from the octads of the extended Golay code
Lines steiner3_6_26();          // the circles of the inversive plane over GF(25)
Lines steiner5_6_12();          // the PSL(2,11) orbit of {oo,1,3,4,5,9}

}  // namespace qvgen
