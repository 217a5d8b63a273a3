#pragma once
// The saved documents of the program: plain text, one value a line, the kind word on
// the first line, Windows-1252 with CR LF line ends so that the files move between
// this program and a Windows copy of it. The kinds are numbered as `tipofile` names them.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct DocumentKind {
  int kind;                     // the value of `tipofile`
  std::string_view word;        // the first line; empty when it is not compared (methods)
  std::string_view extension;   // "mem"
  std::string_view saveFilter;  // "desc|pattern|desc|pattern"; empty for kinds their windows save
  std::string_view openFilter;
};

// The kind that `tipofile` names, or nullptr.
const DocumentKind* documentKind(int tipofile);

// The lines of a document file (Windows-1252, CR LF or LF line ends).
std::vector<std::string> documentLines(std::string_view bytes);
// The file of these lines: Windows-1252, every line ended by CR LF.
std::string documentBytes(const std::vector<std::string>& lines);
// Line i of a document; a line the file does not have reads empty.
std::string documentLine(const std::vector<std::string>& lines, size_t i);
// The first line is the kind's word exactly (case and blanks counting), or the kind compares none.
bool firstLineMatches(const DocumentKind& kind, const std::vector<std::string>& lines);

// The Memorandum document (kind 70): "memorandum", the 32 slot texts, the wheel to
// play, the 32 slot hints; 66 lines, texts kept exactly as they are.
inline constexpr int kMemoSlots = 32;
// The most a document or a text opened in the notepad can be: far more than any the
// program writes.
inline constexpr long long kMaxDocumentBytes = 16 * 1024 * 1024;
inline constexpr size_t kMemoDocumentLines = 66;
struct MemoDocument {
  std::array<std::string, kMemoSlots> slotTexts;
  std::string wheel;
  std::array<std::string, kMemoSlots> hints;
};
std::vector<std::string> memoDocumentLines(const MemoDocument& memo);
// The Memorandum of a document, or nothing when its first line is another kind's.
// The lines a shorter file lacks read as empty; lines after the 66th are ignored.
std::optional<MemoDocument> readMemoDocument(const std::vector<std::string>& lines);

}  // namespace qv
