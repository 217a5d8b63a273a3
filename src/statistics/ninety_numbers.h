#pragma once
// Delays and outings of the 90 numbers over a span of draws, on one wheel or on
// all ten: the computations behind "Ritardi dei 90 numeri" and "Frequenze dei 90
// numeri", and the rankings of their tables.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "archive/archive.h"
#include "platform/errors.h"

namespace qv {

inline constexpr int kNumbers = 90;
// A column of a table of the 90 numbers: element k-1 describes row k.
using NumberColumn = std::array<int, kNumbers>;

// The wheel choices of the computations, exactly as the combos list them: item 0
// is every wheel, item w (1..10) the wheel w, Bari to Venezia.
inline constexpr int kAllWheels = 0;
inline constexpr std::array<std::string_view, 11> kWheelItems = {
    "Su Tutte le Ruote", "Su Bari",   "Su Cagliari", "Su Firenze", "Su Genova", "Su Milano",
    "Su Napoli",         "Su Palermo", "Su Roma",    "Su Torino",  "Su Venezia"};
inline constexpr std::string_view kFirstDrawItem = "Prima Estrazione";
inline constexpr std::string_view kLastDrawItem = "Ultima Estrazione";

// The wheel of an item text (exact match, letter case included), or nullopt.
std::optional<int> wheelOfItem(std::string_view text);

// A span of draws, first and last included; empty when last < first.
struct Span {
  int first = 0;
  int last = 0;
  bool operator==(const Span&) const = default;
};
// The number of draws of a span, first and last included, and the draws from its first to
// its last (end - start); both 0 when it is empty, whatever ends were typed.
constexpr int spanLength(Span span) { return span.last < span.first ? 0 : span.last - span.first + 1; }
constexpr int spanDistance(Span span) { return span.last < span.first ? 0 : span.last - span.first; }

// How a computation takes a span end typed past the last draw: cut back to the last
// draw, or used as typed, each draw past the last counting as a draw in which no wheel
// was drawn: nothing comes out in it, and the delays take it as each computation takes
// a draw not drawn.
enum class PastLastDraw { Clipped, AsTyped };
// The end of a span typed as `end`, under `rule`. As typed it may reach the archive's
// capacity, kMaxDraws, and no further: a larger end is refused.
Checked<int> spanEnd(int end, int lastDraw, PastLastDraw rule);

// The refusal of a span that starts past the last draw, so that none of it is in the
// archive; empty when the start is a draw of the archive or comes before it.
std::string spanStartRefusal(int first, int lastDraw);

// Resolves the span texts of the computations: "Prima Estrazione" and a start
// below 1 give 1; "Ultima Estrazione" and an end past `lastDraw` give `lastDraw`.
// A text that is not a whole number throws ConversionError (the end is read first).
Span resolveSpan(std::string_view start, std::string_view end, int lastDraw);

// Rows of the delay table: the number, its current delay (counted draws since it
// last came out) and its longest historic delay, parallel by row.
struct DelayTable {
  NumberColumn ordine{};
  NumberColumn ritardi{};
  NumberColumn ritardimassimi{};
};

enum class DelaySort { Number, Delay, LongestDelay, Probability };

// The marking of the delay window: a number is past its record when its current
// delay is larger than its longest historic delay.
constexpr bool pastRecord(int delay, int longestDelay) { return delay > longestDelay; }

// The delays of the 90 numbers on `wheel` (kAllWheels or 1..10) over the span,
// ranked by current delay. A draw counts when the wheel (for every wheel: Bari)
// was drawn in it; each number drawn in a draw on a wheel in scope offers its
// delay, this draw included, to its longest delay and starts again from 0. The
// delays still running at the end do not reach the longest delays.
DelayTable computeDelays(const Archive& archive, int wheel, Span span);

// Re-ranks the rows from their present order: by number (ascending), by current
// delay, by longest delay, or by current minus longest delay (descending).
void rankDelays(DelayTable& table, DelaySort sort);

// Rows of the frequency table: the number and its outings, parallel by row.
struct OutingsTable {
  NumberColumn ordine{};
  NumberColumn sortite{};
};

enum class OutingsSort { Number, Outings };

// The outings of the 90 numbers on `wheel` over the span, ranked by outings; on
// every wheel a number counts once for each wheel it came out on.
OutingsTable computeOutings(const Archive& archive, int wheel, Span span);

// Re-ranks the rows from their present order: by number (ascending) or by outings.
void rankOutings(OutingsTable& table, OutingsSort sort);

// The same on the national wheel, over national draws first..last: every draw of
// the span counts, also one whose national cells read 0 (no draw held, or past the
// national file), and a national draw offers each of its numbers once.
DelayTable computeNationalDelays(const Archive& archive, Span span);
OutingsTable computeNationalOutings(const Archive& archive, Span span);

// The frequency of a number: the draws of the span per outing; 0 for a number that
// never came out.
double frequency(Span span, int outings);

}  // namespace qv
