/*
 * Writes and reads the "Sistemi Ridotti" document as plain lines. The layout is the kind word, the
 * system number, one line per slot, the slip and total costs, four stakes, the draw number, the
 * wheel, the count of bet lines and then the bet lines. The reader checks each field in that order
 * and gives no document at the first field that fails, so a caller never gets a partly read
 * document.
 */
#include "systems/reduced_document.h"

#include "collectors/documents.h"
#include "platform/errors.h"

namespace qv {
namespace {

constexpr int kReducedKind = 67;
// Line numbers (from 0) of the values after the slots.
constexpr size_t kSlotsLine = 2, kCostsLine = 23, kStakesLine = 25, kDrawLine = 29, kWheelLine = 30, kCountLine = 31;

}  // namespace

std::vector<std::string> reducedDocumentLines(const ReducedDocument& d) {
  std::vector<std::string> lines;
  lines.reserve(kReducedDocumentFixedLines + d.lines.size());
  // The writer puts the fields in the same order the reader expects them at the fixed line numbers
  // below.
  lines.emplace_back(documentKind(kReducedKind)->word);
  lines.push_back(std::to_string(d.system));
  lines.insert(lines.end(), d.slotTexts.begin(), d.slotTexts.end());
  lines.insert(lines.end(), {d.slipCost, d.totalCost});
  lines.insert(lines.end(), d.stakes.begin(), d.stakes.end());
  lines.insert(lines.end(), {d.drawNumber, d.wheel, std::to_string(d.lines.size())});
  lines.insert(lines.end(), d.lines.begin(), d.lines.end());
  return lines;
}

std::optional<ReducedDocument> readReducedDocument(const std::vector<std::string>& lines) {
  if (!firstLineMatches(*documentKind(kReducedKind), lines) || lines.size() < kReducedDocumentFixedLines)
    return std::nullopt;
  ReducedDocument d;
  const auto k = tryStrToInt(lines[1]);
  // The system number must name a catalogue system; its line size and line count are used later to
  // check the bet lines.
  const CatalogueSystem* system = k ? catalogoridotti(*k) : nullptr;
  if (!system) return std::nullopt;
  d.system = *k;
  for (size_t i = 0; i < kReducedSlots; ++i) {
    d.slotTexts[i] = lines[kSlotsLine + i];
    // An empty slot is kept as it is; only a non-empty slot must read as a number.
    if (!d.slotTexts[i].empty() && !readSlotNumber(d.slotTexts[i])) return std::nullopt;
  }
  d.slipCost = lines[kCostsLine];
  d.totalCost = lines[kCostsLine + 1];
  if (!parseAmount(d.slipCost) || !parseAmount(d.totalCost)) return std::nullopt;
  // A blank stake line becomes "0" before the slip stake is checked.
  for (size_t i = 0; i < 4; ++i) d.stakes[i] = lines[kStakesLine + i].empty() ? "0" : lines[kStakesLine + i];
  if (!slipStake(d.stakes)) return std::nullopt;
  d.drawNumber = lines[kDrawLine];
  d.wheel = lines[kWheelLine];
  const auto draw = tryStrToInt(d.drawNumber);
  if (!draw || *draw < 1 || !isSystemWheel(d.wheel)) return std::nullopt;

  const auto count = tryStrToInt(lines[kCountLine]);
  if (!count || *count < 0 || kReducedDocumentFixedLines + *count > lines.size()) return std::nullopt;
  const auto first = lines.begin() + kReducedDocumentFixedLines;
  d.lines.assign(first, first + *count);
  // Non-empty bet lines must match the system exactly in number and form; an empty list is
  // accepted without this check.
  if (!d.lines.empty() && !readDevelopedLines(d.lines, *system)) return std::nullopt;
  return d;
}

}  // namespace qv
