#pragma once
// Money in exact integer cents. Amounts are typed and shown in the Italian form,
// with a decimal comma and no thousands separator; they never pass through binary
// floating point.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

using Cents = std::int64_t;

// The largest amount a text may state: 999999999,99 euro.
inline constexpr Cents kMaxAmount = 99'999'999'999;

// An amount in euro: blanks around it, an optional sign, digits with at most one
// decimal comma ("12", "0,5", ",5", "3,"), at most two decimals other than zeros
// ("1,500" is 1,50; "1,505" is no amount). A point, letters or exponents make no amount.
std::optional<Cents> parseAmount(std::string_view text);

// "0.00": two decimals after the comma ("249,00", "-0,07").
std::string formatTwoDecimals(Cents amount);
// The shortest form: no trailing zeros, no comma for whole euros ("1", "0,8", "2499", "0,05").
std::string formatGeneral(Cents amount);

// Integer quotients rounded to the nearest whole number, a half to the even
// neighbour or away from zero. The divisor must be positive.
std::int64_t divideHalfEven(std::int64_t numerator, std::int64_t divisor);
std::int64_t divideHalfAwayFromZero(std::int64_t numerator, std::int64_t divisor);

}  // namespace qv
