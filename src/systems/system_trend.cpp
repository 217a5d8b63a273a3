/*
 * Runs the "Controlla Andamento" check. Each draw of the span is turned into one bit mask per
 * wheel, once. Each developed line, also made into a mask, is then matched against them by
 * counting shared bits: two mean an ambo and three a terno. The same file parses a printed line,
 * estimates the time and asks the question, and maps percentages onto the 22 markers.
 */
#include "systems/system_trend.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "platform/errors.h"

namespace qv {
namespace {

// A set of numbers 1..90 as bits: number n is bit n of the pair (bits 0..63, 64..127).
struct NumberMask {
  std::uint64_t low = 0, high = 0;
  // Numbers below 64 go into low at bit n, the rest into high at bit n-64; for example, 70 sets
  // bit 6 of high.
  void add(int n) { (n < 64 ? low : high) |= std::uint64_t{1} << (n % 64); }
  int common(const NumberMask& other) const {
    return std::popcount(low & other.low) + std::popcount(high & other.high);
  }
};

// Upper ends of the bands of the markers.
constexpr std::array<int, kMarkers> kBandEnds = {1,  5,  10, 15, 20, 24, 29, 33, 38, 43, 47,
                                                 52, 57, 61, 66, 71, 76, 80, 85, 90, 94, 100};

}  // namespace

std::optional<std::vector<int>> trendLineNumbers(std::string_view line) {
  int count = 3;
  // The accepted lengths give (length+1)/3 numbers: 11 gives 4 and 20 gives 7. A field beyond the
  // line's end fails, so any line shorter than 8 characters gives nothing.
  if (line.size() == 11 || line.size() == 14 || line.size() == 17 || line.size() == 20)
    count = static_cast<int>(line.size() + 1) / 3;
  std::vector<int> numbers;
  for (int i = 0; i < count; ++i) {
    const size_t at = static_cast<size_t>(3 * i);
    const auto n = at + 2 <= line.size() ? tryStrToInt(line.substr(at, 2)) : std::nullopt;
    if (!n || *n < 1 || *n > 90) return std::nullopt;
    numbers.push_back(*n);
  }
  return numbers;
}

int trendEstimateSeconds(int draws, int lines, bool allWheels) {
  const int perHundred = lines < 50 ? 2 : lines < 100 ? 4 : 6;
  // Only whole hundreds of draws count: 250 draws with 60 lines give 2×4 = 8 seconds, or 1 second
  // on one wheel after the integer fifth.
  const int seconds = draws / 100 * perHundred;
  return allWheels ? seconds : seconds / 5;
}

std::string trendQuestion(int draws, int seconds) {
  // The seconds are also split into minutes and seconds: 125 reads as 2 minuti e 5 secondi.
  return "Il calcolo verrà eseguito su " + std::to_string(draws) + " estrazioni e richiederà circa " +
         std::to_string(seconds) + " secondi (circa " + std::to_string(seconds / 60) + " minuti e " +
         std::to_string(seconds % 60) + " secondi). Vuoi Continuare?";
}

TrendResult checkTrend(const Archive& archive, const std::vector<std::vector<int>>& lines, Span span, int wheel) {
  TrendResult result;
  const int length = spanLength(span);
  // No lines or an empty span give the all-zero result.
  if (lines.empty() || length < 1) return result;
  const int firstWheel = wheel == kAllWheels ? 1 : wheel, lastWheel = wheel == kAllWheels ? kWheels : wheel;
  const int wheels = lastWheel - firstWheel + 1;
  // The numbers of each wheel in scope, draw by draw of the span.
  std::vector<NumberMask> drawn(static_cast<size_t>(length) * wheels);
  for (int d = span.first; d <= span.last; ++d)
    for (int w = firstWheel; w <= lastWheel; ++w) {
      // The mask for draw d on wheel w sits at (d - span.first) × wheels + (w - firstWheel);
      // numbers outside 1..90 are left out of it.
      NumberMask& m = drawn[static_cast<size_t>(d - span.first) * wheels + (w - firstWheel)];
      for (int e = 1; e <= 5; ++e)
        if (const int n = archive.number(d, w, e); n >= 1 && n <= 90) m.add(n);
    }
  bool first = true;
  for (const auto& line : lines) {
    NumberMask mask;
    for (int n : line) mask.add(n);
    int lastAmbo = 0, lastTerno = 0;  // draws of the span counted from 1, 0 for none
    int ambi = 0, terni = 0;
    for (int i = 0; i < length; ++i)
      for (int w = 0; w < wheels; ++w) {
        const int hits = mask.common(drawn[static_cast<size_t>(i) * wheels + w]);
        // A terno hit also counts as an ambo, and on all wheels one draw can count once for each
        // wheel.
        if (hits >= 2) ++ambi, lastAmbo = i + 1;
        if (hits >= 3) ++terni, lastTerno = i + 1;
      }
    const int amboDelay = length - lastAmbo, ternoDelay = length - lastTerno;
    result.amboDelay = first ? amboDelay : std::min(result.amboDelay, amboDelay);
    result.ternoDelay = first ? ternoDelay : std::min(result.ternoDelay, ternoDelay);
    // Each line with outings overwrites the averages, so the last such line sets them. The
    // division is on integers: 100 draws with 8 ambi give 12.
    if (ambi > 0) result.amboAverage = length / ambi;
    if (terni > 0) result.ternoAverage = length / terni;
    first = false;
  }
  return result;
}

int markerBand(int percent) {
  if (percent > 100) return 0;
  // The band is the index of the first end not below the percentage, plus 1: 50 gives 12, 100
  // gives 22, and 0 or less gives 1.
  return static_cast<int>(std::lower_bound(kBandEnds.begin(), kBandEnds.end(), percent) - kBandEnds.begin()) + 1;
}

int delayMarker(const TrendResult& result) {
  // For example, a delay of 24 on an average of 12 gives 100, which is marker 22.
  return result.amboAverage > 0 ? markerBand(result.amboDelay * 100 / (2 * result.amboAverage)) : 0;
}

int averageMarker(const TrendResult& result) {
  // An average over twice itself is always exactly 50, so any positive average gives marker 12.
  return result.amboAverage > 0 ? markerBand(result.amboAverage * 100 / (2 * result.amboAverage)) : 0;
}

}  // namespace qv
