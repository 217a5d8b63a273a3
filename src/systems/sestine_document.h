#pragma once
// The document of "Sistemi in Sestine" (kind 71, ".sis", first line "sistemi in sestine").
#include <optional>
#include <string>
#include <vector>

#include "systems/sestine_systems.h"

namespace qv {

// The document's values, each the text its control shows. Its lines: "sistemi in
// sestine", the system K, the 32 slots, the cost of one slip and of the system, the
// four stakes, the draw number, the wheel, the number of bet lines (43 lines), then
// the bet lines.
struct SestineDocument {
  int system = 0;
  SestineSlotTexts slotTexts;
  std::string slipCost, totalCost;
  StakeTexts stakes;
  std::string drawNumber;
  std::string wheel;
  std::vector<std::string> lines;
  bool operator==(const SestineDocument&) const = default;
};
inline constexpr size_t kSestineDocumentFixedLines = 43;

std::vector<std::string> sestineDocumentLines(const SestineDocument& document);
// The document of these lines, checked whole: the first line, a system of 1 to 77,
// slots empty or 1 to 90, the costs and stakes amounts, a draw number, a wheel of the
// window's combo, a count of bet lines equal to the lines that follow (blank lines at
// the end of the file aside), and bet lines that are none or the developed lines of
// the system. Nothing when any of it fails.
std::optional<SestineDocument> readSestineDocument(const std::vector<std::string>& lines);

}  // namespace qv
