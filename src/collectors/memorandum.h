#pragma once
// The Memorandum's computations: its random fill, the removal of repeated texts, the
// selection of numbers for export and what each export hands to its system window.
#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "collectors/documents.h"
#include "shared/selection.h"

namespace qv {

// 32 distinct numbers drawn uniformly from 1 to 90, in drawn order.
std::array<int, kMemoSlots> randomMemoNumbers(std::mt19937& rng);

// The slots (1..32) whose text repeats, exactly, the text of a lower slot; empty texts never repeat.
std::vector<int> duplicateSlots(const std::array<std::string, kMemoSlots>& texts);

// The selection for export (`numeriselezionati`), kept as shared/selection.h says.
using SelectionEntries = std::array<int, kMemoSlots>;

// Which export buttons a count of selected numbers enables.
struct ExportButtons {
  bool crossword;     // 4 or more
  bool reduced;       // 5 or more
  bool buildYourOwn;  // 7 to 10
  bool sestine;       // 8 or more
};
ExportButtons exportButtons(int count);

// The guarantees of the sestine export, in the order of the dialog's rows.
enum Guarantee { kTerno = 0, kQuaterna = 1, kCinquina = 2 };
bool guaranteeOffered(Guarantee guarantee, int count);
// The sestine system (its button bN) for a guarantee and a count, 0 for none.
int sestineSystemButton(Guarantee guarantee, int count);

// What the crossword export writes into the grid of the crossword window.
struct CrosswordFill {
  int size = 0;                                // 4, 5 or 6; 0 when the size text is none of these
  std::array<std::array<int, 6>, 6> cells{};   // [row][column], 0 = left empty
  int tickedRow = 0;                           // the row selector to tick, 1..5; 0 = none
  int leftOut = 0;                             // selected numbers the square could not hold
};
// Every selected entry fills the size's square row by row; the ticked row follows `count`.
CrosswordFill crosswordFill(std::string_view sizeText, const SelectionEntries& entries, int count);

}  // namespace qv
