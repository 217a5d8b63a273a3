#pragma once
// Money of the Lotto windows, exact: amounts are whole cents, read from their text
// (euro with the decimal comma) and written in the general form of the program's
// amounts, never through binary floating point.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

using Cents = std::int64_t;

// Reads an amount written with the decimal comma: optional blanks around it, an
// optional sign, digits, and at most two decimals after the comma (further zeros
// are allowed): "0,8", "13", "19,50", ",5", "-2". Anything else, a point included,
// gives nothing.
std::optional<Cents> parseAmount(std::string_view text);
// A stake: an amount that is not negative.
std::optional<Cents> parseStake(std::string_view text);

// The general form: decimal comma, no thousands separator, no trailing zeros and no
// decimal part for whole euros ("1", "10,5", "1,04", "-3,2").
std::string formatAmount(Cents cents);

// The form "0.00": two decimals after the comma ("249,00", "-0,07").
std::string formatTwoDecimals(Cents cents);

// Integer quotients rounded to the nearest whole number, a half to the even
// neighbour or away from zero. The divisor must be positive.
std::int64_t divideHalfEven(std::int64_t numerator, std::int64_t divisor);
std::int64_t divideHalfAwayFromZero(std::int64_t numerator, std::int64_t divisor);

// The stake rule of a slip: from 1 to 200 euro, a whole multiple of 0,50.
enum class SlipStake { Accepted, OutOfRange, NotHalfMultiple };
SlipStake checkSlipStake(Cents slip);

}  // namespace qv
