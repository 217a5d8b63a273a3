/*
 * Keeps the fixed table of document kinds 65 to 72 and turns document files into lines and back:
 * bytes are decoded from Windows-1252 before splitting, and lines are joined with CR LF before
 * encoding. The Memorandum is written and read in one layout (the kind word, 32 slot texts, the
 * wheel, 32 hints), so memoDocumentLines and readMemoDocument must change together.
 */
#include "collectors/documents.h"

#include "shared/text.h"

namespace qv {
namespace {

// Entries are found by their kind number, not by position; kind 66 has no word, so any first line
// passes firstLineMatches for it.
constexpr std::array<DocumentKind, 8> kKinds = {{
    {65, "tuo sistema", "tsr", "File Tuo Sistema Ridotto (*.TSR)|*.tsr|Tutti i file|*.*",
     "File Tuo Sistema Ridotto (*.TSR)|*.tsr|Tutti i file|*.*"},
    {66, "", "mtd", "", "File Metodi (*.MTD)|*.mtd|Tutti i file|*.*"},
    {67, "sistemi ridotti", "sir", "File Sistemi Rid (*.SIR)|*.sir|Tutti i file|*.*",
     "File Sistemi Rid (*.SIR)|*.sir|Tutti i file|*.*"},
    {68, "schedine", "sch", "", "File Schede (*.SCH)|*.sch|Tutti i file|*.*"},
    {69, "cruciverba", "cru", "File Cruciverba (*.CRU)|*.cru|Tutti i file|*.*",
     "File Schede (*.CRU)|*.cru|Tutti i file|*.*"},
    {70, "memorandum", "mem", "File MemoranduM (*.MEM)|*.mem|Tutti i file|*.*",
     "File Schede (*.MEM)|*.mem|Tutti i file|*.*"},
    {71, "sistemi in sestine", "sis", "File Sistemi in Sestine (*.SIS)|*.sis|Tutti i file|*.*",
     "File Sistemi in Sestine (*.SIS)|*.sis|Tutti i file|*.*"},
    {72, "tua schedina", "ssc", "File Stampa Schedina (*.SSC)|*.ssc|Tutti i file|*.*",
     "File Stampa Schedine (*.SSC)|*.ssc|Tutti i file|*.*"},
}};

}  // namespace

// A linear search of the eight entries; any number outside 65 to 72 gives nullptr.
const DocumentKind* documentKind(int tipofile) {
  for (const auto& k : kKinds)
    if (k.kind == tipofile) return &k;
  return nullptr;
}

std::vector<std::string> documentLines(std::string_view bytes) { return splitLines(cp1252ToUtf8(bytes)); }

std::string documentBytes(const std::vector<std::string>& lines) { return utf8ToCp1252(joinLinesCrlf(lines)); }

std::string documentLine(const std::vector<std::string>& lines, size_t i) {
  return i < lines.size() ? lines[i] : std::string();
}

bool firstLineMatches(const DocumentKind& kind, const std::vector<std::string>& lines) {
  return kind.word.empty() || documentLine(lines, 0) == kind.word;
}

std::vector<std::string> memoDocumentLines(const MemoDocument& memo) {
  std::vector<std::string> lines;
  lines.reserve(kMemoDocumentLines);
  lines.emplace_back(documentKind(70)->word);
  lines.insert(lines.end(), memo.slotTexts.begin(), memo.slotTexts.end());
  lines.push_back(memo.wheel);
  lines.insert(lines.end(), memo.hints.begin(), memo.hints.end());
  return lines;
}

std::optional<MemoDocument> readMemoDocument(const std::vector<std::string>& lines) {
  if (!firstLineMatches(*documentKind(70), lines)) return std::nullopt;
  MemoDocument memo;
  for (size_t k = 0; k < kMemoSlots; ++k) {
    memo.slotTexts[k] = documentLine(lines, 1 + k);
    memo.hints[k] = documentLine(lines, 2 + kMemoSlots + k);
  }
  memo.wheel = documentLine(lines, 1 + kMemoSlots);
  return memo;
}

}  // namespace qv
