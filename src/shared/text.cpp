/*
 * Converts between Windows-1252 bytes and UTF-8, splits and joins line-based text, and formats
 * reals with a decimal comma. Both conversions share kHigh: cp1252ToUtf8 indexes it by byte and
 * utf8ToCp1252 searches it by code point. splitLines builds on leadingLines, whose views point
 * into the caller's text and must not outlive it.
 */
#include "shared/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace qv {
namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five bytes Windows-1252 leaves undefined.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Encodes in one to three bytes; callers pass a byte value or a kHigh entry, which fit in 16 bits.
// Example: 0xE9 gives 0xC3 0xA9.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char b : bytes) {
    char32_t cp = b;
    // Only bytes 0x80..0x9F go through kHigh, and a 0 entry leaves the byte as the control
    // character of its own value; every other byte already equals its code point.
    if (b >= 0x80 && b <= 0x9F) cp = kHigh[b - 0x80] ? kHigh[b - 0x80] : b;
    appendUtf8(out, cp);
  }
  return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = utf8[i];
    char32_t cp;
    size_t len;
    if (c < 0x80) {
      cp = c, len = 1;
    } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
      cp = ((c & 0x1F) << 6) | (utf8[i + 1] & 0x3F), len = 2;
    } else if ((c & 0xF0) == 0xE0 && i + 2 < utf8.size()) {
      cp = ((c & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F), len = 3;
    } else if ((c & 0xF8) == 0xF0 && i + 3 < utf8.size()) {
      cp = 0x10000, len = 4;  // outside Windows-1252
    } else {
      cp = '?', len = 1;
    }
    i += len;
    // ASCII and 0xA0..0xFF are written as the byte of the same value; only 0x80..0x9F and
    // everything above 0xFF need the table search.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
      out += static_cast<char>(cp);
      continue;
    }
    // A code point matches its kHigh entry or, in an undefined slot, the control character of that
    // slot's value, so cp1252ToUtf8 output converts back byte for byte.
    char mapped = '?';
    for (size_t k = 0; k < kHigh.size(); ++k)
      if (kHigh[k] == cp || (kHigh[k] == 0 && cp == 0x80 + k)) mapped = static_cast<char>(0x80 + k);
    out += mapped;
  }
  return out;
}

std::vector<std::string> splitLines(std::string_view text) {
  const std::vector<std::string_view> lines = leadingLines(text, std::numeric_limits<size_t>::max());
  return {lines.begin(), lines.end()};
}

std::vector<std::string_view> leadingLines(std::string_view text, size_t limit) {
  std::vector<std::string_view> lines;
  // Stops at the end of the text or at the limit, so a limit of 0 or an empty text gives no lines.
  for (size_t start = 0; start < text.size() && lines.size() < limit;) {
    // One pass for either line end (find_first_of would look for each at every place).
    const auto lineEnd = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                                      [](char c) { return c == '\r' || c == '\n'; });
    const size_t end = static_cast<size_t>(lineEnd - text.begin());
    lines.push_back(text.substr(start, end - start));
    // CR LF is stepped over as one end, a lone CR or LF as one; at the text's end start passes the
    // size and the loop stops. Example: "a\r\nb\n" gives "a" and "b"; "a\n\nb" gives "a", "" and
    // "b".
    start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
  }
  return lines;
}

namespace {

template <class Lines>
int filledAmong(const Lines& lines, size_t limit) {
  const auto end = lines.begin() + static_cast<std::ptrdiff_t>(std::min(lines.size(), limit));
  return static_cast<int>(std::count_if(lines.begin(), end, [](const auto& line) { return !line.empty(); }));
}

}  // namespace

int countFilledLines(const std::vector<std::string>& lines, size_t limit) { return filledAmong(lines, limit); }
int countFilledLines(std::span<const std::string_view> lines, size_t limit) { return filledAmong(lines, limit); }

std::string joinLinesCrlf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

std::string listedInText(const std::vector<std::string>& parts) {
  std::string text;
  // The first part takes no separator, the last " e ", the rest ", ": {"a","b","c"} gives "a, b e
  // c", and an empty list gives "".
  for (size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? "" : i + 1 == parts.size() ? " e " : ", ") + parts[i];
  return text;
}

std::string formatReal(double value) {
  // Both zeros return "0" here, before the digits are cut out.
  if (value == 0) return "0";
  char buf[40];
  if (!std::isfinite(value)) {
    std::snprintf(buf, sizeof buf, "%G", value);
    return buf;
  }
  // "-d.dddddddddddddde+XX": the 15 significant digits and the exponent.
  std::snprintf(buf, sizeof buf, "%.14e", value);
  const std::string text = buf;
  const bool negative = text[0] == '-';
  const size_t e = text.find('e');
  std::string digits = text.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
  digits.erase(1, 1);  // the point
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = std::atoi(text.c_str() + e + 1);

  std::string out = negative ? "-" : "";
  // Example: 2.5 prints as 2.50000000000000e+00, giving digits "25" and exponent 0, so one whole
  // digit and "2,5"; 0.0001 has exponent -4 and becomes "0," + "000" + "1".
  if (exponent >= -5 && exponent < 15) {
    if (exponent < 0) {
      out += "0," + std::string(-exponent - 1, '0') + digits;
    } else {
      const size_t whole = static_cast<size_t>(exponent) + 1;
      // Whole numbers get zeros past their significant digits: 100 has digits "1" and exponent 2,
      // so two zeros are added.
      if (digits.size() < whole) digits.append(whole - digits.size(), '0');
      out += digits.substr(0, whole);
      if (digits.size() > whole) out += "," + digits.substr(whole);
    }
  } else {
    // Example: 2e20 gives "2E20" and 1.5e-6 gives "1,5E-6".
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "," + digits.substr(1);
    out += "E" + std::to_string(exponent);
  }
  return out;
}

}  // namespace qv
