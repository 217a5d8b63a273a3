#pragma once
// The documents of "Sistemi Ridotti" and "Sistemi in Sestine": the same lines around a
// different number of slots. Their lines: the kind's first line, the system K, the
// slots, the cost of one slip and of the system, the four stakes, the draw number, the
// wheel, the number of bet lines, then the bet lines.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "systems/build_your_own.h"
#include "systems/catalogue.h"

namespace qv {

// The document's values, each the text its control shows.
template <size_t Slots>
struct CatalogueDocument {
  int system = 0;
  std::array<std::string, Slots> slotTexts;
  std::string slipCost, totalCost;
  StakeTexts stakes;
  std::string drawNumber;
  std::string wheel;
  std::vector<std::string> lines;
  bool operator==(const CatalogueDocument&) const = default;
  // The lines before the bet lines.
  static constexpr size_t kFixedLines = Slots + 11;
};

// What tells the two documents apart besides the slots.
struct CatalogueDocumentFormat {
  int kind;                                   // the saved-file kind (its first line)
  const CatalogueSystem* (*catalogue)(int k);  // the systems the document may name
  bool emptyStakeReadsZero;                   // an empty stake line reads "0"
  bool countMatchesLines;                     // the count equals the bet lines present (blank lines at the end aside);
                                              // otherwise it is only bounded by them and later lines are ignored
};

template <size_t Slots>
std::vector<std::string> catalogueDocumentLines(const CatalogueDocumentFormat& format, const CatalogueDocument<Slots>& document);
// The document of these lines, checked whole: the first line, a system of the
// catalogue, slots empty or 1 to 90, the costs and stakes amounts, a draw number, a
// wheel of the windows' combo, the count of bet lines, and bet lines that are none or
// the developed lines of the system. Nothing when any of it fails.
template <size_t Slots>
std::optional<CatalogueDocument<Slots>> readCatalogueDocument(const CatalogueDocumentFormat& format,
                                                        const std::vector<std::string>& lines);

}  // namespace qv
