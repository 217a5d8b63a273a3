#pragma once
// Text files of the program are Windows-1252 with CR LF line ends, so documents
// move between this program and a Windows copy of it. Inside, text is UTF-8.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// read as the control characters of the same value and are written back as those
// bytes, so every byte of a file survives a read and a write.
std::string cp1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string utf8ToCp1252(std::string_view utf8);

// Splits a text into lines at CR LF, LF or a lone CR. A final line end does not
// start a further line, as a text control loading the file would show it.
std::vector<std::string> splitLines(std::string_view text);
// The first `limit` lines of a text, split as splitLines splits it, as views into the
// text: the walk ends there, however long the text.
std::vector<std::string_view> leadingLines(std::string_view text, size_t limit);
// Counts the non-empty lines among the first `limit` lines.
int countFilledLines(const std::vector<std::string>& lines, size_t limit);
int countFilledLines(std::span<const std::string_view> lines, size_t limit);
// Joins lines with CR LF after each of them.
std::string joinLinesCrlf(const std::vector<std::string>& lines);
// The parts as a sentence lists them: "a", "a e b", "a, b e c".
std::string listedInText(const std::vector<std::string>& parts);

// A real number in the general format, with a decimal comma: rounded to 15
// significant digits, no trailing zeros; fixed notation ("2,5", "0,0001") from
// 0,00001 up to 15 integer digits, the exponent form ("1,5E-6", "2E20") beyond.
std::string formatReal(double value);

}  // namespace qv
