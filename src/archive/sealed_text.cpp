/*
 * Seals and checks the texts kept beside the archive: sealText appends a last line of "fine", a
 * tab and the FNV-1a hash in hex of everything before it. sealedBody strips that line, hashes the
 * rest again and returns the body only when both match.
 */
#include "archive/sealed_text.h"

#include <algorithm>

namespace qv {

std::uint64_t hashOn(std::uint64_t hash, std::string_view bytes) {
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string hexText(std::uint64_t value) {
  char buffer[17];
  // Sixteen hex digits hold any 64-bit value, so the buffer always suffices; digits are lowercase
  // with no leading zeros, e.g. 255 gives "ff".
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
  return std::string(buffer, end);
}

bool plainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\t\n\r") == std::string_view::npos;
}

std::vector<std::string_view> textFields(std::string_view line) {
  std::vector<std::string_view> out;
  for (size_t start = 0;;) {
    const size_t tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return out;
    start = tab + 1;
  }
}

std::string oneLine(std::string_view text) {
  std::string line(text);
  std::replace_if(line.begin(), line.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return line;
}

std::string sealText(std::string text) { return text + "fine\t" + hexText(hashOn(kHashStart, text)) + "\n"; }

std::optional<std::string_view> sealedBody(std::string_view text, std::string_view firstLine, std::size_t limit) {
  if (text.size() > limit || !text.starts_with(firstLine) || !text.ends_with('\n')) return std::nullopt;
  // Starting at size - 2 skips the closing newline, so `last` ends the body and the seal line lies
  // between it and the final byte.
  const size_t last = text.rfind('\n', text.size() - 2);
  const std::string_view body = text.substr(0, last + 1);
  const std::vector<std::string_view> end = textFields(text.substr(last + 1, text.size() - last - 2));
  // A nullopt from wholeNumber never equals a hash, so a seal whose hash field does not read is
  // refused too.
  if (end.size() != 2 || end[0] != "fine" || wholeNumber(end[1], 16) != hashOn(kHashStart, body)) return std::nullopt;
  return body;
}

}  // namespace qv
