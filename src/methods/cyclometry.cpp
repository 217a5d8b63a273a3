/*
 * Finds two numbers exactly 30 apart among the five numbers of one wheel and derives the closing
 * corner, the ambate, the ambi and the export numbers from them; cycloHits then tests the
 * flattened ambi against any drawn wheel.
 */
#include "methods/cyclometry.h"

#include <algorithm>

namespace qv {

int cycloThird(int a, int b) {
  const int third = std::max(a, b) + 30;
  // 20 and 50 give 80; 70 and 40 give 100, turned back to 10.
  return third > 90 ? third - 90 : third;
}

int cycloDiametral(int x) { return x <= 45 ? x + 45 : x - 45; }

CycloFigure cycloFigure(const std::array<int, 5>& wheel) {
  CycloFigure figure;
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j) {
      const int a = wheel[i], b = wheel[j];
      // Each passing pair overwrites figure: with 10, 40, 70 drawn, (10,40) passes, (10,70) is 60
      // apart, and (40,70) wins last with third 10.
      if (a != 0 && b != 0 && (b == a + 30 || b == a - 30)) figure = {a, b, cycloThird(a, b)};
    }
  return figure;
}

CycloFigure cycloFigureOf(const Archive& archive, int d, int wheel) {
  std::array<int, 5> numbers{};
  for (int e = 1; e <= 5; ++e) numbers[e - 1] = archive.number(d, wheel, e);
  return cycloFigure(numbers);
}

CycloNumbers cycloNumbers(const CycloFigure& figure) {
  if (!figure.found()) return {};
  CycloNumbers n;
  // Integer midpoint: the pair 20, 50 gives ambate 35 and 80, and diametrals 65 and 5.
  n.ambata1 = (figure.first + figure.second) / 2;
  n.ambata2 = cycloDiametral(n.ambata1);
  const int diametral1 = cycloDiametral(figure.first), diametral2 = cycloDiametral(figure.second);
  n.ambi = {{{n.ambata1, figure.first}, {n.ambata1, figure.second}, {n.ambata2, diametral1}, {n.ambata2, diametral2}}};
  n.export_ = {n.ambata1, n.ambata2, figure.first, figure.second, diametral1, diametral2};
  return n;
}

std::array<int, 8> cycloPairLabels(const CycloNumbers& numbers) {
  std::array<int, 8> labels{};
  // k / 2 picks the ambo and k % 2 its side, so k = 5 is ambo 3 right.
  for (int k = 0; k < 8; ++k) labels[k] = numbers.ambi[k / 2][k % 2];
  return labels;
}

std::array<bool, 8> cycloHits(const CycloNumbers& numbers, const std::array<int, 5>& wheel) {
  std::array<bool, 8> hits{};
  const std::array<int, 8> labels = cycloPairLabels(numbers);
  for (int k = 0; k < 8; ++k)
    hits[k] = labels[k] != 0 && std::find(wheel.begin(), wheel.end(), labels[k]) != wheel.end();
  return hits;
}

}  // namespace qv
