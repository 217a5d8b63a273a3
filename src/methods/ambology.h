#pragma once
// Ambology: families of related pairs of numbers (twins, complements, symmetrics ...),
// each pair's current delay, longest delay and outings over a span of draws on one
// wheel or on all ten, the ranking of the pairs, the report of a search and the
// numbers its first five pairs export.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive.h"

namespace qv {

// The family combo's items, in order; the largest family has 45 pairs.
inline constexpr std::array<std::string_view, 8> kAmbologyFamilies = {
    "Gemelli",    "Complementari",        "Simmetrici", "Vertibili",
    "Diametrali", "Diametrali in Decina", "Biunivoci",  "Triplicati"};
inline constexpr int kAmbologyMaxPairs = 45;
// The ranking keys of the key combo, in order.
inline constexpr std::array<std::string_view, 3> kAmbologyKeys = {"Ritardo", "Max Rit St", "Sortite"};
inline constexpr std::string_view kAmbologyAllWheels = "Su Tutte le Ruote";
inline constexpr int kAmbologyRows = 10;     // the rows of the result panel
inline constexpr int kAmbologyExported = 5;  // the pairs the exports send

struct AmbologyPair {
  int first = 0;  // the smaller number
  int second = 0;
  bool operator==(const AmbologyPair&) const = default;
};

// "5 90": the two numbers in decimal, one blank between.
std::string ambologyPairText(const AmbologyPair& pair);
// The family of an item name, exact and with case; nullopt for any other text.
std::optional<int> ambologyFamilyIndex(std::string_view name);
// The pairs of family f (an index of kAmbologyFamilies) in the family's order.
const std::vector<AmbologyPair>& ambologyFamily(int family);

// --- The scan ---------------------------------------------------------------------------

struct AmbologyCounts {
  int delay = 0;    // draws since the last outing (since the span's first draw when none)
  int longest = 0;  // the largest delay an outing closed
  int outings = 0;  // one for each wheel a pair came out on, draw by draw
  bool operator==(const AmbologyCounts&) const = default;
};

// The counts of each pair (element k for pairs[k]) over draws first..last on `wheel`
// (1..10 from Bari to Venezia, 0 for all wheels). A draw makes every delay grow when its
// first Bari extract holds a number, whatever the wheel; then every wheel in scope on
// which both numbers of a pair came out closes the pair's delay (the longest delay takes
// it when larger, the delay returns to 0) and gives the pair one outing. Draws outside
// the archive read nothing.
std::vector<AmbologyCounts> ambologyScan(const Archive& archive, const std::vector<AmbologyPair>& pairs, int wheel,
                                         int first, int last);

// --- Reading a search ------------------------------------------------------------------------

enum class AmbologyKey { Delay, Longest, Outings };

struct AmbologyRequest {
  AmbologyKey key = AmbologyKey::Delay;
  int wheel = 0;  // 0 all wheels, 1..10
  int first = 1;
  int last = 1;
};
struct AmbologyReading {
  AmbologyRequest request;
  std::string refusal;  // empty when the search may run
  bool ok() const { return refusal.empty(); }
};
// The wheel, the key and the span as the combos read. "Prima Estrazione" is draw 1,
// "Ultima Estrazione" the last draw; any other span text is converted (a text that is
// not a whole number throws ConversionError, the start first). A wheel or a key that is
// none of the items, a start below 1 or past the last draw, an end past the archive's
// capacity and an end before the start are refused; an end past the last draw stands as
// typed (the draws after the last one hold nothing: no delay grows, no pair comes out).
AmbologyReading readAmbologySearch(std::string_view wheelText, std::string_view keyText, std::string_view firstText,
                                   std::string_view lastText, int lastDraw);

// The question before a search over all wheels of `draws` draws, or "" when none is asked:
// the estimate is draws div 100 seconds, asked above 15.
std::string ambologyQuestion(int draws);

// --- The ranking ---------------------------------------------------------------------------

struct AmbologyRow {
  AmbologyPair pair;
  AmbologyCounts counts;
  int frequency = 0;  // (last - first) div outings; 0 for a pair that never came out
};

// The family's pairs with their counts, in the order the exchange sort leaves them for
// the key, descending, ties as the procedure leaves them.
std::vector<AmbologyRow> ambologyRanking(const std::vector<AmbologyPair>& pairs,
                                         const std::vector<AmbologyCounts>& counts, AmbologyKey key, int first,
                                         int last);
// " Più Ritardatari", " Con Maggior Ritardo Storico", " Con Maggior Sortita".
std::string_view ambologyTitleEnding(AmbologyKey key);

// --- What a search leaves for the print and the exports --------------------------------------

struct AmbologySearch {
  int family = 0;
  AmbologyRequest request;
  std::string wheelText;          // the wheel combo's item
  std::vector<AmbologyRow> rows;  // ranked, one a pair of the family
};

// The printed report, line by line; `address` closes it.
std::vector<std::string> ambologyReport(const AmbologySearch& search, std::string_view address);

// The numbers of the first five pairs at positions 0..9 (pair k gives 2k and 2k+1); of
// equal numbers only the one at the highest position stays, the others read 0.
struct AmbologyExport {
  std::array<int, 2 * kAmbologyExported> numbers{};
  int dropped = 0;
};
AmbologyExport ambologyExport(const std::vector<AmbologyRow>& rows);
// The message on dropped numbers, "" when none was dropped.
std::string ambologyDroppedMessage(int dropped);

}  // namespace qv
