/*
 * Reads comma-decimal text into whole cents, writes cents back in two text forms, divides integers
 * with two rounding rules and checks a slip's stake, all in integer arithmetic.
 */
#include "shared/money.h"

namespace qv {
namespace {

constexpr int kMaxWholeDigits = 12;  // far above any stake or cost, far below overflow

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<Cents> parseAmount(std::string_view text) {
  text = trimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // With no comma, find gives npos, so whole is the entire text and decimals stays empty; "19,50"
  // splits into "19" and "50".
  const size_t comma = text.find(',');
  const std::string_view whole = text.substr(0, comma);
  const std::string_view decimals = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  // A bare sign or a lone comma leaves both parts empty and is rejected.
  if (whole.empty() && decimals.empty()) return std::nullopt;
  if (whole.size() > kMaxWholeDigits) return std::nullopt;
  Cents euros = 0;
  for (char c : whole) {
    if (!isDigit(c)) return std::nullopt;
    euros = euros * 10 + (c - '0');
  }
  Cents cents = 0;
  for (size_t i = 0; i < decimals.size(); ++i) {
    const char c = decimals[i];
    if (!isDigit(c)) return std::nullopt;
    // Only two decimals count; later ones must be zeros, so "1,230" reads as 123 cents and "1,234"
    // is rejected.
    if (i >= 2) {
      if (c != '0') return std::nullopt;
      continue;
    }
    // The first decimal counts tens of cents: "0,8" gives 80.
    cents += (c - '0') * (i == 0 ? 10 : 1);
  }
  const Cents value = euros * 100 + cents;
  return negative ? -value : value;
}

std::optional<Cents> parseStake(std::string_view text) {
  const auto cents = parseAmount(text);
  if (!cents || *cents < 0) return std::nullopt;
  return cents;
}

std::string formatAmount(Cents cents) {
  std::string text = cents < 0 ? "-" : "";
  const Cents magnitude = cents < 0 ? -cents : cents;
  text += std::to_string(magnitude / 100);
  // 1050 splits into "10" and rest 50, which is written as ",5" with its trailing zero dropped.
  const int rest = static_cast<int>(magnitude % 100);
  if (rest != 0) {
    text += ',';
    text += static_cast<char>('0' + rest / 10);
    if (rest % 10 != 0) text += static_cast<char>('0' + rest % 10);
  }
  return text;
}

std::string formatTwoDecimals(Cents cents) {
  const Cents magnitude = cents < 0 ? -cents : cents;
  std::string decimals = std::to_string(magnitude % 100);
  if (decimals.size() < 2) decimals.insert(0, "0");
  return (cents < 0 ? "-" : "") + std::to_string(magnitude / 100) + "," + decimals;
}

std::int64_t divideHalfEven(std::int64_t numerator, std::int64_t divisor) {
  std::int64_t quotient = numerator / divisor;
  std::int64_t remainder = numerator % divisor;
  if (remainder < 0) {  // round towards minus infinity first
    remainder += divisor;
    --quotient;
  }
  // A half goes to the even quotient: 5/2 gives 2 and 7/2 gives 4, while -5/2 first becomes -3
  // with remainder 1, then rounds to -2.
  if (2 * remainder > divisor || (2 * remainder == divisor && quotient % 2 != 0)) ++quotient;
  return quotient;
}

std::int64_t divideHalfAwayFromZero(std::int64_t numerator, std::int64_t divisor) {
  // Half the divisor is added before dividing the magnitude: 5/2 gives (10 + 2) / 4 = 3, and -5/2
  // gives -3.
  const std::int64_t magnitude = ((numerator < 0 ? -numerator : numerator) * 2 + divisor) / (2 * divisor);
  return numerator < 0 ? -magnitude : magnitude;
}

SlipStake checkSlipStake(Cents slip) {
  // The limits are in cents, 100 to 20000; 125 is in range but fails the 50-cent step.
  if (slip < 100 || slip > 20000) return SlipStake::OutOfRange;
  if (slip % 50 != 0) return SlipStake::NotHalfMultiple;
  return SlipStake::Accepted;
}

}  // namespace qv
