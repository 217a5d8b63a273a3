#include "shared/money.h"

#include <cstdlib>

namespace qv {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<Cents> parseAmount(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  Cents euros = 0;
  size_t i = 0;
  int digits = 0;
  for (; i < text.size() && isDigit(text[i]); ++i, ++digits) {
    euros = euros * 10 + (text[i] - '0');
    if (euros > kMaxAmount / 100) return std::nullopt;
  }
  Cents cents = 0;
  if (i < text.size() && text[i] == ',') {
    ++i;
    for (int place = 0; i < text.size() && isDigit(text[i]); ++i, ++place, ++digits) {
      const int digit = text[i] - '0';
      if (place == 0) cents += 10 * digit;
      else if (place == 1) cents += digit;
      else if (digit != 0) return std::nullopt;
    }
  }
  if (i != text.size() || digits == 0) return std::nullopt;
  const Cents amount = euros * 100 + cents;
  return negative ? -amount : amount;
}

std::string formatTwoDecimals(Cents amount) {
  const Cents magnitude = std::llabs(amount);
  std::string decimals = std::to_string(magnitude % 100);
  if (decimals.size() < 2) decimals.insert(0, "0");
  return (amount < 0 ? "-" : "") + std::to_string(magnitude / 100) + "," + decimals;
}

std::string formatGeneral(Cents amount) {
  std::string text = formatTwoDecimals(amount);
  if (text.back() == '0') text.pop_back();                                               // "1,50" -> "1,5"
  if (text.back() == '0' && text[text.size() - 2] == ',') text.resize(text.size() - 2);  // "1,0" -> "1"
  return text;
}

std::int64_t divideHalfEven(std::int64_t numerator, std::int64_t divisor) {
  std::int64_t quotient = numerator / divisor;
  std::int64_t remainder = numerator % divisor;
  if (remainder < 0) {  // round towards minus infinity first
    remainder += divisor;
    --quotient;
  }
  if (2 * remainder > divisor || (2 * remainder == divisor && quotient % 2 != 0)) ++quotient;
  return quotient;
}

std::int64_t divideHalfAwayFromZero(std::int64_t numerator, std::int64_t divisor) {
  const std::int64_t magnitude = (std::llabs(numerator) * 2 + divisor) / (2 * divisor);
  return numerator < 0 ? -magnitude : magnitude;
}

}  // namespace qv
