#pragma once
// The document of "Sistemi Ridotti" (kind 67, ".sir", first line "sistemi ridotti").
#include <optional>
#include <string>
#include <vector>

#include "systems/reduced_systems.h"

namespace qv {

// The document's values, each the text its control shows. Its lines: "sistemi ridotti",
// the system K, the 21 slots, the cost of one slip and of the system, the four stakes,
// the draw number, the wheel, the number of bet lines (32 lines), then the bet lines.
struct ReducedDocument {
  int system = 0;
  ReducedSlotTexts slotTexts;
  std::string slipCost, totalCost;
  StakeTexts stakes;
  std::string drawNumber;
  std::string wheel;
  std::vector<std::string> lines;
  bool operator==(const ReducedDocument&) const = default;
};
inline constexpr size_t kReducedDocumentFixedLines = 32;

std::vector<std::string> reducedDocumentLines(const ReducedDocument& document);
// The document of these lines, checked whole: the first line, a system of 1 to 53,
// slots empty or 1 to 90, the costs and stakes amounts (an empty stake reads "0"), a
// draw number, a wheel of the window's combo, a count of bet lines bounded by the
// lines present, and bet lines that are none or the developed lines of the system.
// Nothing when any of it fails; lines after the bet lines are ignored.
std::optional<ReducedDocument> readReducedDocument(const std::vector<std::string>& lines);

}  // namespace qv
