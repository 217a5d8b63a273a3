#pragma once
// The absolute rankings: every wheel-and-number entry (ten wheels by 90 numbers) and
// every wheel-and-pair entry (ten wheels by 4,005 pairs) over a span of draws, ranked
// by current delay, longest delay, outings or expected wait; the pairs of one wheel
// or of all wheels; and the numbers at the head of a ranking as the exports hand
// them on.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "archive/archive.h"
#include "shared/rich_text.h"
#include "statistics/ninety_numbers.h"

namespace qv {

inline constexpr int kPairs = 4005;
inline constexpr std::size_t kNumberEntries = 900;
inline constexpr std::size_t kPairEntries = 40050;

// The place of pair a < b in the order 1 2, 1 3 .. 1 90, 2 3 .. 89 90: 0 to 4004.
constexpr int pairIndex(int a, int b) { return (a - 1) * (180 - a) / 2 + (b - a - 1); }
// The pair at a place of that order.
std::pair<int, int> pairAt(int index);

// The figures of one entry over a span. Only counted draws make delays (see the scans).
struct EntryFigures {
  int delay = 0;       // counted draws after its last outing; all counted draws when it had none
  int longest = 0;     // the longest delay that an outing ended, the outing's own draw included
  int outings = 0;     // outings, one for each wheel it came out on in a draw
  int lastOuting = 0;  // the draw of its last outing, 0 when it had none
  bool operator==(const EntryFigures&) const = default;
};

// Every wheel and number, every draw of the span counted on every wheel (a wheel not
// drawn in a draw gives that draw no outing): element 90 (w - 1) + n - 1.
std::vector<EntryFigures> numberFigures(const Archive& archive, Span span);
// Every wheel and pair, counted the same way: element 4005 (w - 1) + pairIndex(a, b).
std::vector<EntryFigures> pairFigures(const Archive& archive, Span span);
// The pairs of one wheel (1..10), or of all wheels as one table (kAllWheels), by
// pairIndex. A draw counts only when the archive cell at `countingPosition` holds a
// number (every draw counts when it is 0); with all wheels a pair gains an outing on
// every wheel it comes out on.
std::vector<EntryFigures> wheelPairFigures(const Archive& archive, int wheel, Span span, int countingPosition);

// The two modes of the rankings, as their mode combos name them.
enum class RankingMode { Delays, Outings };
inline constexpr std::string_view kDelaysItem = "Ritardatari";
inline constexpr std::string_view kOutingsItem = "Frequenti";
// The mode of a combo text; nothing for a text that is none of the two items.
std::optional<RankingMode> rankingModeOfItem(std::string_view text);
std::string_view modeWord(RankingMode mode);

// The key of a ranking: its mode and the check box of that mode.
struct RankingChoice {
  RankingMode mode = RankingMode::Delays;
  // "Ordina per Ritardo Storico" (delays) or "Ordina per Probabilità di Sortita" (outings).
  bool bySecondKey = false;
  // "Escludi Ambi Mai Usciti" (delays of pairs): an entry that never came out ranks
  // with delay 0.
  bool excludeNeverOut = false;
  bool operator==(const RankingChoice&) const = default;
};

// An entry as the rankings list it.
struct RankedEntry {
  int wheel = 0;   // 1 Bari .. 10 Venezia
  int number = 0;  // the number, or the smaller number of a pair
  int other = 0;   // the larger number of a pair; 0 for a number
  EntryFigures figures;  // the delay as ranked (0 for an excluded entry that never came out)
  int wait = 0;          // expected wait: span length div outings minus delay; the span length without outings
  bool operator==(const RankedEntry&) const = default;
};

// "BA 7", "VE 89 90": the wheel's abbreviation, the number or the two numbers.
std::string entryLabel(const RankedEntry& entry);

struct AbsoluteRanking {
  RankingChoice choice;
  Span span;
  std::size_t size = 0;           // the entries ranked: 900 or 40,050
  std::vector<RankedEntry> rows;  // the first places, rank 1 first
  bool pairs() const { return size == kPairEntries; }
  // The span's length in draws (end - start + 1; 0 when it is empty).
  int interval() const { return spanLength(span); }
};

// The entries ranked as the exchange sort `ordinascambi` ranks them from entry order
// (wheel by wheel, then number or pair order), ties included; `rows` holds the
// first `places` places (at most all entries).
AbsoluteRanking rankNumbers(const Archive& archive, Span span, RankingChoice choice, std::size_t places);
AbsoluteRanking rankPairs(const Archive& archive, Span span, RankingChoice choice, std::size_t places);

// The figure a list shows beside the delay: the longest delay (delays) or the outings.
int secondFigure(RankingMode mode, const EntryFigures& figures);
// Draws per outing over `interval` draws, in whole draws; 0 for an entry without outings.
int frequencyOf(int interval, int outings);
// The expected wait over a span of `interval` draws: draws per outing minus the
// current delay; the interval itself for an entry without outings.
int expectedWait(int interval, const EntryFigures& figures);

// The list of ranks 1..count (at most the rows held), one paragraph an entry for
// delays, two for outings.
std::vector<Paragraph> rankingParagraphs(const AbsoluteRanking& ranking, std::size_t count);
// The widest lines a list of `count` places can hold, to size it: in both modes, figures of
// four digits (an archive of up to 10,000 draws) and a delay far past its record.
std::vector<Paragraph> widestRankingParagraphs(bool pairs, std::size_t count);
// An entry with those figures: the widest a list shows.
EntryFigures widestFigures();
// The statistics sentence of the entry at `row` (0-based) under its box caption: the
// texts of the two statistics labels.
std::array<std::string, 2> rankingSentence(const AbsoluteRanking& ranking, std::size_t row,
                                           std::string_view caption);

// The span of a ranking from its combo texts: "Prima Estrazione" is 1, "Ultima
// Estrazione" is `lastDraw`, an end past it is taken by `rule` (spanEnd). A text that
// is no whole number throws the conversion error (the end is read first); a start below
// 1 and an end past the archive's capacity are refused with an error. An end before the
// start is an empty span.
Span checkRankingSpan(std::string_view start, std::string_view end, int lastDraw, PastLastDraw rule);
// How many entries a list shows: a whole number (else the conversion error), at most
// `size`; 0 or less shows none.
std::size_t listCount(std::string_view text, std::size_t size);

// --- Exports ----------------------------------------------------------------------------

inline constexpr int kExportPositions = 10;
// The numbers that go to the collecting windows, in ranking order; 0 marks a
// number dropped because a later position holds it too.
struct ExportList {
  std::array<int, kExportPositions> positions{};
  int dropped = 0;
  bool operator==(const ExportList&) const = default;
};
// Of a number met more than once only the last occurrence stays, at its own position.
ExportList dropRepeats(const std::array<int, kExportPositions>& positions);
// The numbers of ranks 1 to 10 (numbers), or of the pairs of ranks 1 to 5 (pairs: the
// smaller number, then the larger), repeats dropped.
ExportList rankingExport(const AbsoluteRanking& ranking);
// The numbers of five pairs given by pairIndex, repeats dropped.
ExportList pairsExport(const std::array<int, 5>& pairIndexes);
// The kept numbers as texts in position order, "" for a dropped position.
std::vector<std::string> exportTexts(const ExportList& list);
// "Attenzione: 1 Numero non è stato esportato perchè doppio" and its plural; "" when
// nothing was dropped.
std::string repeatsMessage(int dropped);

}  // namespace qv
