/*
 * Finds the numbers that several analyses agree on and turns a search into its printed report.
 * `listOf` maps a pick's index to its list by a running sum of `kCrossedListSizes`, and
 * `crossPicks` keeps a valid number once when a later pick in a different list holds the same
 * text. `crossedHits` marks those numbers against the five cells of a wheel. `crossedReportLines`
 * slices the 30 picks at fixed offsets that follow the same list order.
 */
#include "methods/crossed_results.h"

#include <algorithm>

#include "platform/errors.h"

namespace qv {

namespace {

// The list (0..5) of pick k (0..29).
int listOf(int k) {
  // The running ends are 3, 6, 12, 18, 24 and 30; for k = 7 the sum first passes k at 12, so the
  // pick is in list 2.
  int end = 0;
  for (int list = 0; list < 6; ++list) {
    end += kCrossedListSizes[list];
    if (k < end) return list;
  }
  // Reached only for k of 30 or more, which the callers here never pass.
  return 5;
}

bool isNumber(const std::string& pick) {
  const auto n = tryStrToInt(pick);
  return n && *n >= 1 && *n <= 90;
}

// The texts of picks [from, from + count) joined by one blank.
std::string joined(const CrossedPicks& picks, int from, int count) {
  std::string out;
  for (int k = from; k < from + count; ++k) out += (k > from ? " " : "") + picks[k];
  return out;
}

}  // namespace

std::vector<std::string> crossPicks(const CrossedPicks& picks) {
  std::vector<std::string> crossed;
  for (int k = 0; k < kCrossedPicks; ++k) {
    const std::string& pick = picks[k];
    // Skipping a number already crossed keeps each one listed once, at its first occurrence, and
    // it keeps that occurrence's position.
    if (!isNumber(pick) || std::find(crossed.begin(), crossed.end(), pick) != crossed.end()) continue;
    // Only later picks are checked: if an earlier pick in another list had matched, the number
    // would already have been crossed at that earlier k.
    for (int j = k + 1; j < kCrossedPicks; ++j)
      if (listOf(j) != listOf(k) && picks[j] == pick) {
        crossed.push_back(pick);
        break;
      }
  }
  return crossed;
}

CrossedHits crossedHits(const std::vector<std::string>& crossed, const std::array<std::string, 5>& wheelCells) {
  CrossedHits hits;
  hits.numbers.assign(crossed.size(), false);
  // Every match sets both the number's flag and the cell's flag, so a number on two cells marks
  // both of them.
  for (std::size_t i = 0; i < crossed.size(); ++i)
    for (int c = 0; c < 5; ++c)
      if (crossed[i] == wheelCells[c]) {
        hits.numbers[i] = true;
        hits.cells[c] = true;
      }
  return hits;
}

std::vector<std::string> crossedReportLines(const CrossedReport& r, const std::string& host) {
  const std::string rule(133, '-');
  const std::string indent(34, ' ');
  // Six fields at least, so that missing numbers keep their blank separators.
  std::vector<std::string> fields = r.crossed;
  // With two crossed numbers, "12" and "45", the line becomes "12 45" followed by four blanks.
  if (fields.size() < 6) fields.resize(6);
  std::string crossedLine;
  for (std::size_t i = 0; i < fields.size(); ++i) crossedLine += (i ? " " : "") + fields[i];
  // Picks 0..2 are the distances, 3..5 the lamp method, 6..11 the decades, 12..17 all numbers,
  // 18..20 and 24..26 the first three delayed and frequent; picks 21..23 and 27..29 are not
  // printed.
  return {rule,
          indent + "Risultati Incrociati " + r.wheel,
          indent + "Validi per l' Estrazione Numero " + std::to_string(r.targetDraw),
          rule,
          "",
          "",
          "Metodo delle Distanze: " + joined(r.picks, 0, 3),
          "",
          "Metodo del Genio: " + joined(r.picks, 3, 3),
          "",
          "Migliori della Settimana: ",
          "Tra le Decine: " + joined(r.picks, 6, 6),
          "Tra Tutti i Numeri: " + joined(r.picks, 12, 6),
          "",
          "Ritardatari e Frequenti: ",
          "I 3 Maggiori Ritardatari: " + joined(r.picks, 18, 3),
          "I 3 Maggiori Frequenti: " + joined(r.picks, 24, 3),
          "",
          "",
          "I Risultati Incrociati:",
          crossedLine,
          "",
          "",
          "",
          "Risultati Incrociati by " + host};
}

}  // namespace qv
