#pragma once
// The trend check of a developed system ("Controlla Andamento"): over a span of past
// draws, on one wheel or on all ten, how long each of its lines has waited for an ambo
// and for a terno, and how many draws lie on average between the outings of a line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive.h"
#include "statistics/ninety_numbers.h"

namespace qv {

// The numbers of a line of the check, taken from fixed columns: characters 1-2, 4-5
// and 7-8, then 10-11, 13-14, 16-17 and 19-20 as the line is 11, 14, 17 or 20
// characters long; a line of any other length gives its first three. Nothing when
// a field is no number of 1 to 90.
std::optional<std::vector<int>> trendLineNumbers(std::string_view line);

// The time the check announces, in seconds: per hundred draws (whole hundreds) 2 for
// fewer than 50 lines, 4 for 50 to 99, 6 for 100 or more; a fifth of it on one wheel.
int trendEstimateSeconds(int draws, int lines, bool allWheels);
// Above this many seconds the check asks before it runs.
inline constexpr int kTrendQuietSeconds = 20;
std::string trendQuestion(int draws, int seconds);

// The result of a check. The delays are the smallest over the lines: the draws since
// the line's last outing of the class (the span's length when it had none). An
// average ("Uscita Media") is the span's length over the outings of the last line,
// in line order, that had outings of the class; 0 when no line had any. On all wheels
// every wheel's outing counts.
struct TrendResult {
  int amboDelay = 0, ternoDelay = 0;
  int amboAverage = 0, ternoAverage = 0;
  bool operator==(const TrendResult&) const = default;
};
TrendResult checkTrend(const Archive& archive, const std::vector<std::vector<int>>& lines, Span span, int wheel);

// The markers beside the ambo bar, 1 to 22 from its foot to its top, 0 for none. The
// bands of percentages: up to 1, 2-5, 6-10, 11-15, 16-20, 21-24, 25-29, 30-33, 34-38,
// 39-43, 44-47, 48-52, 53-57, 58-61, 62-66, 67-71, 72-76, 77-80, 81-85, 86-90, 91-94,
// 95-100; none above 100.
int markerBand(int percent);
inline constexpr int kMarkers = 22;
// The delay marker: the ambo delay as a percentage of twice the average; none without an average.
int delayMarker(const TrendResult& result);
// The average marker: the average on twice itself stands at the middle; none without an average.
int averageMarker(const TrendResult& result);

}  // namespace qv
