#pragma once
// Test support: texts far larger than a file of the archive can be, and texts at its
// limit, made of the same line over and over.
#include <cstddef>
#include <string>
#include <string_view>

namespace qvtest {

inline constexpr std::size_t kHundredMB = 100 * 1024 * 1024;

// `head`, then `line` over and over, cut at `size` bytes.
inline std::string filledText(std::string_view head, std::string_view line, std::size_t size) {
  std::string text(head.substr(0, size));
  text.reserve(size);
  while (text.size() < size) text.append(line.substr(0, size - text.size()));
  return text;
}

}  // namespace qvtest
