#pragma once
// The document of "Sistemi in Sestine" (kind 71, ".sis", first line "sistemi in
// sestine"): 32 slots, 43 lines before the bet lines; the count of bet lines equals the
// lines that follow (blank lines at the end of the file aside).
#include "systems/sestine_systems.h"
#include "systems/catalogue_document.h"

namespace qv {

using SestineDocument = CatalogueDocument<kSestineSlots>;
inline constexpr size_t kSestineDocumentFixedLines = SestineDocument::kFixedLines;
inline constexpr CatalogueDocumentFormat kSestineDocumentFormat{71, catalogosestine, false, true};

inline std::vector<std::string> sestineDocumentLines(const SestineDocument& document) {
  return catalogueDocumentLines(kSestineDocumentFormat, document);
}
inline std::optional<SestineDocument> readSestineDocument(const std::vector<std::string>& lines) {
  return readCatalogueDocument<kSestineSlots>(kSestineDocumentFormat, lines);
}

}  // namespace qv
