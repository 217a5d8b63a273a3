#pragma once
// The document of "Sistemi Ridotti" (kind 67, ".sir", first line "sistemi ridotti"):
// 21 slots, 32 lines before the bet lines. An empty stake line reads "0"; the count of
// bet lines is bounded by the lines present, and lines after the bet lines are ignored.
#include "systems/reduced_systems.h"
#include "systems/catalogue_document.h"

namespace qv {

using ReducedDocument = CatalogueDocument<kReducedSlots>;
inline constexpr size_t kReducedDocumentFixedLines = ReducedDocument::kFixedLines;
inline constexpr CatalogueDocumentFormat kReducedDocumentFormat{67, catalogoridotti, true, false};

inline std::vector<std::string> reducedDocumentLines(const ReducedDocument& document) {
  return catalogueDocumentLines(kReducedDocumentFormat, document);
}
inline std::optional<ReducedDocument> readReducedDocument(const std::vector<std::string>& lines) {
  return readCatalogueDocument<kReducedSlots>(kReducedDocumentFormat, lines);
}

}  // namespace qv
