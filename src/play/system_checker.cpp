/*
 * Moves the lines of a developed system between number boxes and six-number slips, and checks them
 * against one draw. lineBoxes and readSystemSlip convert a slip between its box texts and its
 * numbers. checkSystemSlip counts one slip's winning classes over the wheels in scope. checkSystem
 * repeats that check for every line and gathers per-slip counts, the slips that won each class,
 * and the totals. systemSlipMarks finds the draw cells and boxes to highlight.
 */
#include "play/system_checker.h"

#include "platform/errors.h"

namespace qv {

SystemSlipTexts lineBoxes(const std::vector<int>& line) {
  SystemSlipTexts boxes;
  for (size_t b = 0; b < boxes.size(); ++b) {
    if (b >= line.size()) {
      // Boxes past the end of the line read "0", the text for no number.
      boxes[b] = "0";
      continue;
    }
    boxes[b] = std::to_string(line[b]);
    // One-digit numbers get a leading zero, so 5 becomes "05".
    if (boxes[b].size() < 2) boxes[b].insert(0, "0");
  }
  return boxes;
}

std::variant<SystemSlip, int> readSystemSlip(const SystemSlipTexts& boxes) {
  SystemSlip slip{};
  for (int b = 0; b < 6; ++b) {
    const auto cell = readSlipCell(boxes[b]);
    // Reading stops at the first unreadable box, and that box's index comes back instead of a
    // slip.
    if (!cell) return b;
    slip[b] = cell->number;
  }
  return slip;
}

ClassCounts checkSystemSlip(const SystemSlip& slip, const DrawCells& draw, int scope) {
  NumberSet numbers;
  for (const int n : slip) numbers.add(n);
  ClassCounts counts{};
  for (int w = 0; w < kWheels; ++w)
    if (inScope(5 * w, scope)) addCounts(counts, countsForHits(numbers.common(wheelNumbers(draw, w))));
  return counts;
}

SystemCheck checkSystem(const SystemLines& lines, const DrawCells& draw, int scope) {
  SystemCheck check;
  check.perSlip.reserve(lines.size());
  for (size_t s = 0; s < lines.size(); ++s) {
    SystemSlip slip{};
    // Numbers past the sixth are dropped, and a shorter line leaves zeros in the rest of the slip.
    for (size_t b = 0; b < lines[s].size() && b < slip.size(); ++b) slip[b] = lines[s][b];
    const ClassCounts counts = checkSystemSlip(slip, draw, scope);
    for (int c = 0; c < kWinClasses; ++c)
      if (counts[c] != 0) check.slipsWith[c].push_back(static_cast<int>(s) + 1);
    addCounts(check.totals, counts);
    check.perSlip.push_back(counts);
  }
  return check;
}

SystemSlipMarks systemSlipMarks(const SystemSlip& slip, const DrawCells& draw, int scope) {
  SystemSlipMarks marks;
  for (int b = 0; b < 6; ++b) {
    // Empty boxes mark nothing. A number typed twice marks yellow every box that holds it.
    if (slip[b] == 0) continue;
    for (int i = 0; i < kDrawCells; ++i) {
      if (!inScope(i, scope) || draw[i] != slip[b]) continue;
      marks.draw[i] = Mark::Red;
      for (int other = 0; other < 6; ++other)
        if (slip[other] == slip[b]) marks.boxes[other] = Mark::Yellow;
    }
  }
  return marks;
}

}  // namespace qv
