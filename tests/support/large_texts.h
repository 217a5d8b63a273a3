#pragma once
// Test support: texts far larger than a file of the archive can be, and texts at its
// limit, made of the same line over and over.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qvtest {

inline constexpr std::size_t kOneMB = 1024 * 1024;
inline constexpr std::size_t kHundredMB = 100 * kOneMB;

// `head`, then `line` over and over, cut at `size` bytes.
inline std::string filledText(std::string_view head, std::string_view line, std::size_t size) {
  std::string text(head.substr(0, size));
  text.reserve(size);
  while (text.size() < size) text.append(line.substr(0, size - text.size()));
  return text;
}

// A text larger than the 1 MB that a date list or a national file can be, and its size as
// a refusal names it.
struct OversizeText {
  const char* what;
  std::string text;
  const char* size;
};

// 100 MB of empty lines, 100 MB of `line`, and `head` followed by empty lines up to a byte
// more than 1 MB.
inline std::vector<OversizeText> oversizeTexts(std::string_view head, std::string_view line) {
  std::vector<OversizeText> texts;
  texts.push_back({"empty lines", filledText("", "\r\n", kHundredMB), "104.857.600"});
  texts.push_back({"lines of the file's layout", filledText("", line, kHundredMB), "104.857.600"});
  texts.push_back({"one byte too many", filledText(head, "\n", kOneMB + 1), "1.048.577"});
  return texts;
}

}  // namespace qvtest
