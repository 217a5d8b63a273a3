#pragma once
// The texts the program keeps beside the archive for itself (the journal of a change, the
// record of the last change): lines of fields split by tabs, closed by a line "fine" and
// the hash of the lines before it, by which a reader tells a whole text from one cut short
// or damaged.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// FNV-1a, 64 bits, from `hash` on: the hash of a text goes on from the hash of its beginning.
inline constexpr std::uint64_t kHashStart = 14695981039346656037ull;
std::uint64_t hashOn(std::uint64_t hash, std::string_view bytes);
std::string hexText(std::uint64_t value);

// The whole text as a number of type T, or nothing.
template <class T = std::uint64_t>
std::optional<T> wholeNumber(std::string_view text, int base) {
  T value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// A name of the program folder as such a text holds it: a bare name, on one line.
bool plainName(std::string_view name);
// The fields of a line, split at its tabs.
std::vector<std::string_view> textFields(std::string_view line);
// The text on one line: its tabs and line ends made spaces.
std::string oneLine(std::string_view text);
// The text closed by its last line.
std::string sealText(std::string text);
// The lines before the last of a sealed text that begins with `firstLine` and is at most
// `limit` bytes long; nullopt when it is not whole.
std::optional<std::string_view> sealedBody(std::string_view text, std::string_view firstLine, std::size_t limit);

}  // namespace qv
