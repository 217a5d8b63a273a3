/*
 * Turns a "Sistemi in Sestine" document into its text lines and back. The writer lays down the
 * kind word, the system number, the 32 slot texts, the slip and total costs, the four stakes, the
 * draw number, the wheel and the count of bet lines, and then the bet lines. The reader takes each
 * value from the fixed index where the writer puts it, and gives nothing as soon as one check
 * fails.
 */
#include "systems/sestine_document.h"

#include <algorithm>

#include "collectors/documents.h"
#include "platform/errors.h"
#include "systems/reduced_systems.h"

namespace qv {
namespace {

constexpr int kSestineKind = 71;
// Line numbers (from 0) of the values after the slots.
constexpr size_t kSlotsLine = 2, kCostsLine = 34, kStakesLine = 36, kDrawLine = 40, kWheelLine = 41, kCountLine = 42;

}  // namespace

std::vector<std::string> sestineDocumentLines(const SestineDocument& d) {
  std::vector<std::string> lines;
  lines.reserve(kSestineDocumentFixedLines + d.lines.size());
  lines.emplace_back(documentKind(kSestineKind)->word);
  lines.push_back(std::to_string(d.system));
  lines.insert(lines.end(), d.slotTexts.begin(), d.slotTexts.end());
  lines.insert(lines.end(), {d.slipCost, d.totalCost});
  lines.insert(lines.end(), d.stakes.begin(), d.stakes.end());
  lines.insert(lines.end(), {d.drawNumber, d.wheel, std::to_string(d.lines.size())});
  lines.insert(lines.end(), d.lines.begin(), d.lines.end());
  return lines;
}

std::optional<SestineDocument> readSestineDocument(const std::vector<std::string>& lines) {
  if (!firstLineMatches(*documentKind(kSestineKind), lines) || lines.size() < kSestineDocumentFixedLines)
    return std::nullopt;
  SestineDocument d;
  const auto k = tryStrToInt(lines[1]);
  const CatalogueSystem* system = k ? catalogosestine(*k) : nullptr;
  if (!system) return std::nullopt;
  d.system = *k;
  for (size_t i = 0; i < kSestineSlots; ++i) {
    d.slotTexts[i] = lines[kSlotsLine + i];
    // An empty slot is kept as it is; a filled one must read as a slot number.
    if (!d.slotTexts[i].empty() && !readSlotNumber(d.slotTexts[i])) return std::nullopt;
  }
  d.slipCost = lines[kCostsLine];
  d.totalCost = lines[kCostsLine + 1];
  if (!parseAmount(d.slipCost) || !parseAmount(d.totalCost)) return std::nullopt;
  for (size_t i = 0; i < 4; ++i) d.stakes[i] = lines[kStakesLine + i];
  if (!slipStake(d.stakes)) return std::nullopt;
  d.drawNumber = lines[kDrawLine];
  d.wheel = lines[kWheelLine];
  const auto draw = tryStrToInt(d.drawNumber);
  if (!draw || *draw < 1 || !isSystemWheel(d.wheel)) return std::nullopt;

  // Blank lines at the end are dropped, but never into the fixed part. For example, 43 fixed
  // lines, 10 bet lines and 2 trailing blanks give 55 lines, of which 53 are present, so the count
  // line must read 10.
  size_t present = lines.size();
  while (present > kSestineDocumentFixedLines && lines[present - 1].empty()) --present;
  const auto count = tryStrToInt(lines[kCountLine]);
  if (!count || *count < 0 || kSestineDocumentFixedLines + static_cast<size_t>(*count) != present)
    return std::nullopt;
  const auto first = lines.begin() + kSestineDocumentFixedLines;
  d.lines.assign(first, first + *count);
  // The bet lines are checked against the system only when there are some, so a count of 0 is
  // accepted.
  if (!d.lines.empty() && !readDevelopedLines(d.lines, *system)) return std::nullopt;
  return d;
}

}  // namespace qv
