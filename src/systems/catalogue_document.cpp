/*
 * Writes a catalogue document as text lines and reads such lines back into a checked document, for
 * the slot counts of the reduced and sestine windows. Writer and reader keep one layout, so a line
 * added to one needs the same place in the other. The explicit instantiations at the end provide
 * the two versions other files link to.
 */
#include "systems/catalogue_document.h"

#include "collectors/documents.h"
#include "platform/errors.h"
#include "systems/reduced_document.h"
#include "systems/sestine_document.h"

namespace qv {

template <size_t Slots>
std::vector<std::string> catalogueDocumentLines(const CatalogueDocumentFormat& format, const CatalogueDocument<Slots>& d) {
  std::vector<std::string> lines;
  lines.reserve(CatalogueDocument<Slots>::kFixedLines + d.lines.size());
  lines.emplace_back(documentKind(format.kind)->word);
  lines.push_back(std::to_string(d.system));
  lines.insert(lines.end(), d.slotTexts.begin(), d.slotTexts.end());
  lines.insert(lines.end(), {d.slipCost, d.totalCost});
  lines.insert(lines.end(), d.stakes.begin(), d.stakes.end());
  lines.insert(lines.end(), {d.drawNumber, d.wheel, std::to_string(d.lines.size())});
  lines.insert(lines.end(), d.lines.begin(), d.lines.end());
  return lines;
}

template <size_t Slots>
std::optional<CatalogueDocument<Slots>> readCatalogueDocument(const CatalogueDocumentFormat& format,
                                                        const std::vector<std::string>& lines) {
  using Document = CatalogueDocument<Slots>;
  // Line numbers (from 0) of the values after the slots.
  constexpr size_t kSlotsLine = 2, kCostsLine = kSlotsLine + Slots, kStakesLine = kCostsLine + 2,
                   kDrawLine = kStakesLine + 4, kWheelLine = kDrawLine + 1, kCountLine = kWheelLine + 1;
  // The layout totals Slots + 11 fixed lines; with 10 slots the costs sit at 12 and 13, the stakes
  // at 14 to 17, the draw at 18, the wheel at 19 and the count at 20.
  static_assert(kCountLine + 1 == Document::kFixedLines);
  if (!firstLineMatches(*documentKind(format.kind), lines) || lines.size() < Document::kFixedLines)
    return std::nullopt;
  Document d;
  const auto k = tryStrToInt(lines[1]);
  const CatalogueSystem* system = k ? format.catalogue(*k) : nullptr;
  if (!system) return std::nullopt;
  d.system = *k;
  for (size_t i = 0; i < Slots; ++i) {
    d.slotTexts[i] = lines[kSlotsLine + i];
    if (!d.slotTexts[i].empty() && !readSlotNumber(d.slotTexts[i])) return std::nullopt;
  }
  d.slipCost = lines[kCostsLine];
  d.totalCost = lines[kCostsLine + 1];
  if (!parseAmount(d.slipCost) || !parseAmount(d.totalCost)) return std::nullopt;
  for (size_t i = 0; i < 4; ++i) {
    const std::string& stake = lines[kStakesLine + i];
    // With emptyStakeReadsZero an empty stake becomes "0" before slipStake checks all four;
    // otherwise it stays empty and must pass slipStake as it is.
    d.stakes[i] = stake.empty() && format.emptyStakeReadsZero ? "0" : stake;
  }
  if (!slipStake(d.stakes)) return std::nullopt;
  d.drawNumber = lines[kDrawLine];
  d.wheel = lines[kWheelLine];
  const auto draw = tryStrToInt(d.drawNumber);
  if (!draw || *draw < 1 || !isSystemWheel(d.wheel)) return std::nullopt;

  // Trailing blank lines are dropped only with countMatchesLines: with 21 fixed lines, a count of
  // 3 and 26 lines whose last two are blank, present is 24 and equals end. Without it, end only
  // has to fit within all the lines and anything after it is ignored.
  size_t present = lines.size();
  if (format.countMatchesLines)
    while (present > Document::kFixedLines && lines[present - 1].empty()) --present;
  const auto count = tryStrToInt(lines[kCountLine]);
  if (!count || *count < 0) return std::nullopt;
  const size_t end = Document::kFixedLines + static_cast<size_t>(*count);
  if (format.countMatchesLines ? end != present : end > present) return std::nullopt;
  d.lines.assign(lines.begin() + Document::kFixedLines, lines.begin() + static_cast<std::ptrdiff_t>(end));
  // An empty list of bet lines is accepted without being checked against the system.
  if (!d.lines.empty() && !readDevelopedLines(d.lines, *system)) return std::nullopt;
  return d;
}

template std::vector<std::string> catalogueDocumentLines(const CatalogueDocumentFormat&, const ReducedDocument&);
template std::vector<std::string> catalogueDocumentLines(const CatalogueDocumentFormat&, const SestineDocument&);
template std::optional<ReducedDocument> readCatalogueDocument(const CatalogueDocumentFormat&, const std::vector<std::string>&);
template std::optional<SestineDocument> readCatalogueDocument(const CatalogueDocumentFormat&, const std::vector<std::string>&);

}  // namespace qv
