#pragma once
// What the group windows (twelve numbers, blocks, even and odd) read from their
// controls, checked before anything changes: the wheel, the span and the numbers.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "statistics/ninety_numbers.h"

namespace qv {

// The wheel of a wheel combo's text (kAllWheels or 1..10); a text that is none of
// its items is refused.
Checked<int> readWheelChoice(std::string_view text);

// The count of even numbers of a mix combo's text; a text that is none of its items is refused.
Checked<int> readMixChoice(std::string_view text);

// The span of the two span combos: "Prima Estrazione" is 1 and "Ultima Estrazione"
// the last draw; an end past the last draw is taken by `rule` (spanEnd). A start
// below 1 is refused; a start above the end is an empty span. A text that is not a
// whole number throws ConversionError (the start first).
Checked<Span> readGroupSpan(std::string_view start, std::string_view end, int lastDraw, PastLastDraw rule);

// The texts of the twelve number boxes of the twelve-number window.
using TwelveTexts = std::array<std::string, 12>;

// The group of the twelve boxes for a search: the first two boxes must hold text,
// every box that holds text a whole number from 1 to 90, and no number may stand
// in two boxes. The numbers come in box order; empty boxes are left out.
Checked<std::vector<int>> readTwelveNumbers(const TwelveTexts& boxes);

// A box's text as a number that can be selected or searched: a whole number 1..90.
std::optional<int> lottoNumber(std::string_view text);

}  // namespace qv
