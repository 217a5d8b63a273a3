#pragma once
// Draws pasted as text: the results table of the Lotto operator's web page (rows of
// tab-separated cells, one row a wheel, the wheel's name in the first cell) and the
// one-value-a-line layout (a wheel's name on its own line followed by its five
// numbers, one a line), for the ten wheels and for the national wheel. The numbers
// pass as the texts that fill the add window's boxes, without the blanks around
// them; nothing is checked here beyond the first line's wheel name, since the add
// window checks what it stores.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

enum class PasteLayout { ResultsTable, OneValueALine };
enum class PasteWheels { TenWheels, National };

struct PastedDraw {
  bool accepted = false;
  std::string message;  // when refused, the message to show (empty: nothing is shown)
  // One entry a box (50 for the ten wheels, 5 for the national wheel); nullopt: the
  // box keeps its text.
  std::vector<std::optional<std::string>> boxes;
};

PastedDraw parsePastedDraw(std::string_view text, PasteLayout layout, PasteWheels wheels);

}  // namespace qv
