#pragma once
// The document of "Crea il Tuo Sistema Ridotto" (kind 65, ".tsr", first line "tuo
// sistema") and the body of its printed report.
#include <optional>
#include <string>
#include <vector>

#include "systems/build_your_own.h"

namespace qv {

// The document's values, each the text its control shows. Its lines: "tuo sistema",
// the number of bet lines, the ten slots, initial spend, saving, final spend, the
// number of log lines, the four stakes, the wheel, the draw number (22 lines), then
// the log and the bet lines.
struct SystemDocument {
  SlotTexts slotTexts;
  std::string initialSpend, reduction, finalSpend;
  StakeTexts stakes;
  std::string wheel;
  std::string drawNumber;
  std::vector<std::string> log;
  std::vector<std::string> lines;
  bool operator==(const SystemDocument&) const = default;
};
inline constexpr size_t kSystemDocumentFixedLines = 22;
inline constexpr const char* kSystemDocumentWord = "tuo sistema";
inline constexpr int kSystemDocumentKind = 65;  // `tipofile`

std::vector<std::string> systemDocumentLines(const SystemDocument& document);
// The document of these lines, checked whole: the first line, the counts (whole
// numbers, not negative, bounded by the lines present), slots empty or 1 to 90, the
// amounts and stakes (an empty stake reads "0"), a wheel of the combo and bet lines.
// Nothing when any of it fails; lines after the bet lines are ignored. The draw number
// is kept as it is written: the hand-overs that need it check it.
std::optional<SystemDocument> readSystemDocument(const std::vector<std::string>& lines);

// What the printed report shows of the window.
struct SystemReport {
  std::string systemName;    // Label46
  std::string numbersCount;  // numeri
  SlotTexts slotTexts;
  std::string initialSpend, reduction, finalSpend;
  std::string lineCount;     // Edit14
  std::vector<std::string> lines;
};
// The report's lines after its heading: the system's name, numbers, costs and count,
// the bet lines with a blank line after every fifth, and the closing line naming
// `address`.
std::vector<std::string> systemReportBody(const SystemReport& report, const std::string& address);

}  // namespace qv
