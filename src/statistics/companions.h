#pragma once
// Companions of chosen numbers: the numbers that came out on the same wheel in the
// same draw as one to six chosen numbers ("contacompagni"), their ranking, the history
// of one pair, and the checks of what the three companion windows read from their
// controls and hand to the collecting windows.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive.h"
#include "statistics/ninety_numbers.h"

namespace qv {

// A value read from the controls, or the message that refuses it.
template <class T>
struct Reading {
  T value{};
  std::string refusal;  // empty when the value is accepted
  bool ok() const { return refusal.empty(); }
};

// --- What the windows read --------------------------------------------------------------

// The wheel of a wheel combo's text: kAllWheels or 1..10. A text that is none of
// the eleven items is refused.
Reading<int> readWheel(std::string_view text);

// A span combo after its reading: the draw it stands for and the text it shows.
struct SpanBound {
  int draw = 0;
  std::string text;
};
// The span end: "Ultima Estrazione" stands for the last draw and shows its number; a
// whole number stands as typed, also past the last draw (spanEnd, as typed), up to the
// archive's capacity: a larger one is refused. A text that is not a whole number
// throws ConversionError.
Reading<SpanBound> resolveSpanEnd(std::string_view text, int lastDraw);

// The span of the two span combos: "Prima Estrazione" is draw 1, the end as
// resolveSpanEnd. The start is read first; a start below 1 is refused; a start
// after the end is an empty span.
struct SpanChoice {
  Span span;
  std::string first, last;  // the texts the two combos show afterwards
};
Reading<SpanChoice> readSpanChoice(std::string_view first, std::string_view last, int lastDraw);

// The chosen number of a pair window's search box: an empty box and a number
// outside 1..90 are refused; a text that is not a whole number throws.
Reading<int> readSearchNumber(std::string_view text);

// A companion picked or typed in a list: a whole number from 1 to 90, or refused.
Reading<int> readCompanion(std::string_view text);

// The six number boxes of "Frequenze su più numeri".
inline constexpr int kEntryBoxes = 6;
using EntryTexts = std::array<std::string, kEntryBoxes>;
// The chosen numbers of the boxes: every box holding text is read with the standard
// conversion (throws on a text that is not a whole number); the values from 1 to 90
// are chosen, any other value (the "0" of an empty box) stands for no number.
std::vector<int> readEntryNumbers(const EntryTexts& boxes);
// How many boxes hold a number: a text neither empty nor "0".
int enteredNumbers(const EntryTexts& boxes);

// --- The scan and its ranking ---------------------------------------------------------------

// The chosen numbers as a set: chosen[n] for n = 1..90; values outside 1..90 are left out.
using ChosenSet = std::array<bool, kNumbers + 1>;
ChosenSet chosenSet(const std::vector<int>& numbers);

// The count and the delay of each number (element n-1 describes n).
struct CompanionTable {
  NumberColumn counts{};
  NumberColumn delays{};
};
// The companion scan over the span on `wheel` (kAllWheels or 1..10, in wheel order).
// In each draw every delay grows by one; on each wheel in scope the first of its five
// cells (first extract to fifth) that holds a chosen number makes the numbers of the
// other four cells gain one in their count and return to delay 0, and the wheel is
// done. So a number's count is the wheel-draws it came out in beside a chosen number
// standing before it on the wheel, and its delay the draws of the span after its last
// gain (the span's length when it never gained; 0 for an empty span). Draws outside
// the archive hold no numbers.
CompanionTable scanCompanions(const Archive& archive, const ChosenSet& chosen, int wheel, Span span);

// The 90 numbers in number order ranked by their keys, largest first, by the exchange
// sort `ordinascambi`, ties as it leaves them.
struct CompanionRanking {
  NumberColumn ordine{};  // element r-1: the number at rank r
  NumberColumn keys{};    // element r-1: its key
};
CompanionRanking rankCompanions(const NumberColumn& keyOfNumber);

// The details of a number after a scan: the span's length over its count, truncated
// (0 when the count is 0), and the draw of its last outing beside a chosen number (the
// span's end less its delay; 0 when it had none).
int jointFrequency(Span span, int count);
int lastJointDraw(Span span, int count, int delay);

// --- The history of one pair ---------------------------------------------------------------

struct PairHistory {
  int lastJoint = 0;  // the last draw of the span with the pair on a wheel in scope; 0 when none
  // The draw of every joint outing in increasing order, once for each wheel holding
  // the pair (a draw with the pair on two wheels stands twice).
  std::vector<int> jointOutings;
  // The longest gap that a joint draw closed: the draws counted between two joint draws,
  // or from the span's start to the first one. A draw counts when the wheel (for all
  // wheels Venezia, position 46) was drawn in it.
  int longestGap = 0;
  // The draws from the last joint draw (from the span's start when there is none) to the
  // span's end in which the chosen number came out on a wheel in scope without the
  // companion beside it; a draw counts once.
  int loneOutings = 0;
};
PairHistory pairHistory(const Archive& archive, int chosen, int companion, int wheel, Span span);

// --- Selection and exports ------------------------------------------------------------------

// The numbers picked for export in "Frequenze su più numeri": entry i holds a picked
// number, 0 a free entry.
inline constexpr int kPicks = 16;
using Picks = std::array<int, kPicks>;
// A box's text as a number to pick: an empty text and a 0 ("0", "00") hold nothing
// to pick; a number outside 1..90 is refused; a text that is not a whole number throws.
Reading<int> readPick(std::string_view text);
enum class PickOutcome { Added, AlreadyPicked, Full };
// Puts the number into the first free entry; a number already picked is not picked again.
PickOutcome addPick(Picks& picks, int number);
// Frees the first entry holding the number; false when none does.
bool removePick(Picks& picks, int number);
// The picked numbers in entry order.
std::vector<int> pickedNumbers(const Picks& picks);

// Which exports a count of picked numbers allows.
struct PickExports {
  bool reduced = false;       // 5 to 16: "Sistemi Ridotti"
  bool buildYourOwn = false;  // 7 to 10: "Crea il Tuo Sistema Ridotto"
  bool memorandum = false;    // 1 or more
};
PickExports pickExports(int count);
inline constexpr int kMinBuildYourOwnPicks = 7;
inline constexpr int kMaxBuildYourOwnPicks = 10;
inline constexpr int kMinReducedPicks = 5;

// The numbers a pair window exports: its search box's number first (an empty box or a
// 0 adds none; any other text than a whole number from 1 to 90 refuses the export),
// then the numbers of its companion boxes in order; a number already in the list is
// not repeated.
Reading<std::vector<int>> pairExportNumbers(std::string_view searchBox, const std::vector<std::string>& companions);

// The draw that an export hands over from its span-end combo, as resolveSpanEnd; an
// end below 1 is no draw and is refused.
Reading<SpanBound> readExportDraw(std::string_view spanEnd, int lastDraw);

}  // namespace qv
