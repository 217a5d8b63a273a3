#pragma once
// The spy numbers: over a span of draws, how often each number came out in the draw
// right after a draw in which the spying number X came out, on one wheel or on any
// wheel; the ninety numbers ranked by that count, the eight ambi and four terni built
// from the best of them, their hits on a later draw, and the report of a search.
//
// A spying draw is a draw of the span, other than its last, in which X came out on the
// wheel (or wheels) in scope; a number is spied when it came out on the wheel (or
// wheels) in scope in the next draw. A count is a number of spying draws: on all wheels
// a draw with X on several wheels counts once, and a number drawn on several wheels of
// the next draw gains one. X must be a number 1..90: a 0 (its wheel not drawn) spies
// nothing, as an undrawn wheel is no spying draw.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive.h"
#include "platform/errors.h"

namespace qv {

inline constexpr int kSpyRanks = 10;        // the spied numbers shown
inline constexpr int kSpySuggestionLabels = 28;  // 8 ambi of 2 labels, 4 terni of 3

// "Su Bari" .. "Su Venezia" for wheel 1..10.
std::string spyWheelText(int wheel);

// The span of a search. "Prima Estrazione" is 1 and "Ultima Estrazione" the last draw;
// any other text goes through the standard integer conversion (throws on a text that is
// no whole number). A start below 1 or past the last draw, an end past the archive's
// capacity and an end before the start are refused; an end past the last draw stands as
// typed: the draws after the last one spy nothing, and X read from such a draw is 0.
struct SpySpan {
  int first = 0, last = 0;
};
Checked<SpySpan> readSpySpan(std::string_view first, std::string_view last, int lastDraw);

// What a search was computed for.
struct SpySearch {
  int wheel = 1;           // 1..10: the wheel of the spying number (and of the count)
  bool allWheels = false;  // the count on every wheel
  int first = 1, last = 1;  // the span; its end may lie past the last draw
  int spy = 0;             // X
};

// A search's result, by rank: the number, how many spying draws spied it and the last
// of them (0 when none). The ninety numbers are ranked by `ordinascambi`, most spied
// first, ties as the exchange sort leaves them.
struct SpyResult {
  SpySearch search;
  std::array<int, 90> numbers{};
  std::array<int, 90> counts{};
  std::array<int, 90> lastSpied{};
};
SpyResult spySearch(const Archive& archive, const SpySearch& search);

// The 28 suggestion labels in the order ambo1a, ambo1b .. ambo8b, terno1a .. terno4c:
// ambi S1-S2 .. S1-S8 and X-S1; terni S1-S2-S3, S1-S3-S4, S1-S4-S5 and X-S1-S2.
std::array<int, kSpySuggestionLabels> spySuggestions(const SpyResult& result);

// Which of the 28 labels are marked on draw `draw`. On one wheel (1..10) every label
// whose number came out on that wheel is marked by itself; with wheel 0 (all wheels) a
// suggestion is marked whole when one wheel holds as many different numbers of it as it
// has labels. A label holding no number 1..90 never matches; a wheel of -1 (a text that
// names no wheel) marks nothing.
std::array<bool, kSpySuggestionLabels> spySuggestionHits(const Archive& archive, int draw, int wheel,
                                                         const std::array<int, kSpySuggestionLabels>& labels);

// The report of a search: its two title lines and its body (from "Numero Spia: " to
// the two empty lines before the footer).
struct SpyReport {
  std::vector<std::string> titles;
  std::vector<std::string> body;
};
SpyReport spyReport(const SpyResult& result);

}  // namespace qv
