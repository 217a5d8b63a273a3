#pragma once
// The system checker "Controllo Vincite Sistema": every line of a developed system is
// a slip, checked against one draw slip by slip or all at once.
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "play/slip_checker.h"
#include "play/win_check.h"

namespace qv {

// The six number boxes of the shown slip. A box reading "0" (or empty) plays no number.
using SystemSlipTexts = std::array<std::string, 6>;
using SystemSlip = std::array<int, 6>;

// The boxes of a line: its numbers as two-digit texts ("05"), "0" where it has none.
SystemSlipTexts lineBoxes(const std::vector<int>& line);
// The numbers of the boxes (0 for none), or the first box (0..5) that is no whole number.
std::variant<SystemSlip, int> readSystemSlip(const SystemSlipTexts& boxes);

// Ambi, terni, quaterne and cinquine of one slip on the wheels in scope (0 = all wheels).
ClassCounts checkSystemSlip(const SystemSlip& slip, const DrawCells& draw, int scope);

// "Controlla Tutte le Schede": each line's combinations, the slips (numbered from 1)
// that made each class, and the totals.
struct SystemCheck {
  std::vector<ClassCounts> perSlip;
  std::array<std::vector<int>, kWinClasses> slipsWith;
  ClassCounts totals{};
};
SystemCheck checkSystem(const SystemLines& lines, const DrawCells& draw, int scope);

// The marks of the shown slip: red on the draw cells in scope holding one of its
// numbers, yellow on the boxes holding such a number.
struct SystemSlipMarks {
  std::array<Mark, kDrawCells> draw{};
  std::array<Mark, 6> boxes{};
};
SystemSlipMarks systemSlipMarks(const SystemSlip& slip, const DrawCells& draw, int scope);

}  // namespace qv
