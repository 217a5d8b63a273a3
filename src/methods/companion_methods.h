#pragma once
// The companion methods: the distance, lamp and astral forecasts of one wheel, the
// fifteen-ambo minisystem of their six numbers, the numerology of a date or a name,
// and the back-tests of the lamp and astral windows as headless engines.
//
// A forecast is three numbers of the method (`best`) beside the wheel's three most
// delayed numbers (`rit`). A back-test turn makes the forecast on a draw d and plays
// it on the draws after d; a draw past the archive's last checks nothing. Hits count
// distinct drawn numbers: a number standing in two places counts once.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive.h"
#include "platform/errors.h"
#include "statistics/ninety_numbers.h"

namespace qv {

using MethodNumbers = std::array<int, 3>;

struct MethodForecast {
  MethodNumbers best{};
  MethodNumbers rit{};
  bool operator==(const MethodForecast&) const = default;
};

// --- What the method windows read --------------------------------------------------------

// "Su Bari" .. "Su Venezia" (exact text) gives the wheel 1..10; anything else is refused.
Checked<int> readMethodWheel(std::string_view text);
// A span of draws typed into two span combos: "Prima Estrazione" is 1, "Ultima
// Estrazione" the last draw; a number past the last draw is taken by `rule` (spanEnd).
// A text that is no whole number, a start below 1 or past the last draw, an end past
// the archive's capacity and an end before the start are refused.
struct MethodSpan {
  int first = 0, last = 0;
  std::string firstText, lastText;  // what the two combos show afterwards
};
Checked<MethodSpan> readMethodSpan(std::string_view first, std::string_view last, int lastDraw, PastLastDraw rule);
// The method's own span start ("Prima Estrazione" or a draw number from 1).
Checked<int> readMethodStart(std::string_view text);
// An extract position "1" .. "5".
Checked<int> readMethodExtract(std::string_view text);
// The colpi of a back-test: 1 to 5.
Checked<int> readColpi(std::string_view text);
// The three numbers of the astral date: each box must hold a whole number, and at
// least one of them must be a number from 1 to 90 (the others then match nothing).
Checked<std::array<int, 3>> readAstralDate(std::string_view day, std::string_view month, std::string_view year);

// --- The minisystem ------------------------------------------------------------------------

// The fifteen ambi of best1..best3, rit1..rit3 (texts in that order) in four lines,
// and, when two of the six texts are equal, an empty line and the warning.
std::vector<std::string> minisystemLines(const std::array<std::string, 6>& texts);

// --- Distance method -----------------------------------------------------------------------

struct DistanceRank {
  int distance = 0;
  int count = 0;
};
struct DistanceResult {
  std::array<int, 181> counts{};      // distance -90..90 at index distance + 90
  std::vector<DistanceRank> ranking;  // the 179 distances -89..89, most frequent first
  MethodForecast forecast;
};
// The distances from the first extract of draw d - 1 to the five extracts of draw d,
// for every pair of consecutive draws of the span in which the wheel was drawn in both;
// the three most frequent added to `firstExtract` (1..90) and brought into 1..90; the
// delays count every draw of the span.
DistanceResult distanceMethod(const Archive& archive, int wheel, int first, int last, int firstExtract);

// --- Companions and delays -----------------------------------------------------------------

// The wheel's draws added one at a time: how often each two numbers came out together,
// and the delays by the main window's rule (only draws in which the wheel was drawn count).
class WheelHistory {
 public:
  explicit WheelHistory(int wheel) : wheel_(wheel) {}
  void add(const Archive& archive, int draw);
  // Companion counts of the chosen numbers (each counted once): for number x, the draws
  // in which x came out with one of them, once for each of them present.
  std::array<int, 90> companions(const std::vector<int>& chosen) const;
  // The three most delayed numbers, ranked as the delay window ranks them.
  MethodNumbers mostDelayed() const;

 private:
  int wheel_;
  int counted_ = 0;
  std::array<int, 91> lastOuting_{};
  std::array<std::array<int, 91>, 91> together_{};
};

// The first three of the 90 numbers ranked by their counts (counts[n - 1]).
MethodNumbers bestThree(const std::array<int, 90>& counts);

// The lamp forecast from the number `chosen` over the draws first..last: its three most
// frequent companions, and the wheel's most delayed numbers over the draws 1..last.
MethodForecast lampForecast(const Archive& archive, int wheel, int chosen, int first, int last);
// The astral forecast of the date numbers over first..last (delays over the same span).
MethodForecast astralForecast(const Archive& archive, int wheel, const std::array<int, 3>& date, int first, int last);

// Distinct numbers of `numbers` drawn on the wheel in the draw (0 past the archive).
int forecastHits(const Archive& archive, int draw, int wheel, const std::vector<int>& numbers);

// --- Lamp back-tests -----------------------------------------------------------------------

// "Esegui Simulazione": for each extract 1..5, every draw d of from..to forecasts from
// its extract over the draws 1..d and is played on d + 1 .. d + colpi; a pair counts when
// one of the three method numbers is drawn. `best` is the extract ranked first.
struct LampSimulation {
  std::array<int, 5> counts{};
  int best = 1;
};
LampSimulation lampSimulation(const Archive& archive, int wheel, int from, int to, int colpi);

enum class LampSearchMode { AmboETerno, SoloAmbo, SoloTerno };
std::optional<LampSearchMode> lampSearchMode(std::string_view text);

// "Cerca!": on each draw d of from..to-1 the forecast from `extract` over the draws
// methodStart..d is played on d + 1; two numbers drawn make an ambo, three or more a terno.
struct LampSearchHit {
  int draw = 0;  // the draw that holds the hit
  int extract = 0;
  bool terno = false;
};
struct LampSearch {
  int ambi = 0, terni = 0;
  std::vector<LampSearchHit> hits;
};
LampSearch lampSearch(const Archive& archive, int wheel, const std::vector<int>& extracts, int methodStart, int from,
                      int to, bool withDelayed, LampSearchMode mode);
// The notepad log of a search: a line a hit, then two empty lines and the summary.
// `dateOf(draw)` gives the "gg/mm/aa" text of a draw.
std::vector<std::string> lampSearchLog(const LampSearch& search, bool allExtracts, LampSearchMode mode,
                                       const std::string& wheelText, const MethodSpan& span,
                                       const std::function<std::string(int)>& dateOf);

// "Analisi Approfondita": the 50 combinations of a wheel and an extract over the span.
struct LampCombination {
  int ambi = 0, terni = 0, delay = 0;
  std::string label;  // "Bari - Estratto 1"
  bool operator==(const LampCombination&) const = default;
};
struct LampWheelTotal {
  std::string wheel;
  int ambi = 0;
};
struct LampAnalysis {
  std::vector<LampCombination> byAmbi;   // ranked by ambi from the list order
  std::vector<LampCombination> byTerni;  // ranked by terni from the list order
  std::array<LampWheelTotal, 10> wheels;  // ranked by ambi
};
LampAnalysis lampAnalysis(const Archive& archive, int methodStart, int from, int to, bool withDelayed);
// The results window's re-sorts of the table, from the order it has.
void sortCombinationsByAmbi(std::vector<LampCombination>& table);
void sortCombinationsByDelay(std::vector<LampCombination>& table);

// --- Astral back-tests ---------------------------------------------------------------------

// The classes scored: 1 "Ambate" .. 5 "Cinquine".
std::optional<int> astralClass(std::string_view text);
// The points of a colpo with `hits` numbers drawn: C(hits, cls) when cls <= hits <= 5.
int astralPoints(int hits, int cls);

// "Parti": every draw d of from..to forecasts the date over methodStart..d and is played
// on d + 1 .. d + colpi, each colpo adding the points of its hits.
struct AstralRun {
  int total = 0;
  MethodForecast last;  // the forecast made on `to`
};
AstralRun astralRun(const Archive& archive, int wheel, const std::array<int, 3>& date, int methodStart, int from,
                    int to, int colpi, int cls);

// The days of a month (February 29 when the two-digit year is a multiple of 4).
int daysInMonth(int month, int twoDigitYear);
// The month simulation: "Parti" for every day of the month, then the days ranked.
struct AstralDay {
  int day = 0, total = 0;
  bool operator==(const AstralDay&) const = default;
};
struct AstralMonth {
  std::vector<int> totals;        // totals[t - 1] for day t
  std::vector<AstralDay> ranking;  // most points first
};
AstralMonth astralMonth(const Archive& archive, int wheel, int month, int twoDigitYear, int methodStart, int from,
                        int to, int colpi, int cls);

// --- Numerology ----------------------------------------------------------------------------

// One fold: the sum of the first two digits of the decimal text; a one-digit value stays.
int numerologyFold(int value);
// The number of a date (day, month, four-digit year). Empty boxes and a year of other
// than four characters are refused; a text that is no number throws ConversionError.
Checked<int> dateNumber(std::string_view day, std::string_view month, std::string_view year);
// The number of a name and surname: letters a..z count whatever their case.
Checked<int> nameNumber(std::string_view name, std::string_view surname);

}  // namespace qv
