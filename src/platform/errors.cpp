/*
 * Parses decimal integers strictly and clamps wide sums into the int range; strToInt turns a
 * failed parse into a ConversionError carrying the text.
 */
#include "platform/errors.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace qv {

ConversionError::ConversionError(std::string_view text)
    : Error("'" + std::string(text) + "' is not a valid integer value") {}

std::optional<int> tryStrToInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // An empty text or a lone sign is refused.
  if (i == text.size()) return std::nullopt;
  long long value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Allowing INT_MAX+1 lets "-2147483648" through before the sign is applied; a longer run of
    // digits stops here before long long can overflow.
    if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return std::nullopt;
  return static_cast<int>(value);
}

// Values past either end become INT_MIN or INT_MAX instead of wrapping.
int saturated(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

int strToInt(std::string_view text) {
  if (auto v = tryStrToInt(text)) return *v;
  throw ConversionError(text);
}

}  // namespace qv
