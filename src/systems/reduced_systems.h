#pragma once
// "Sistemi Ridotti": the computations behind the window of the 53 built-in reduced
// systems. The user's numbers stand in 21 slots; a system of the catalogue develops
// them into its bet lines; the stakes price one slip and the whole system; the lines
// go to the print, the ".SIR" document, the trend check and the win checkers; other
// windows hand their numbers in (`esportainridotti`). Everything here works on plain
// values: slot texts, bet lines, amounts in cents.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/money.h"
#include "systems/build_your_own.h"
#include "systems/catalogue.h"

namespace qv {

inline constexpr int kReducedSlots = 21;
// The texts of the slots e1 .. e21.
using ReducedSlotTexts = std::array<std::string, kReducedSlots>;

// --- The systems and their buttons ------------------------------------------------------

// The button SpeedButtonN of system K: 1..48 for K 1..48, 50..54 for K 49..53.
int reducedButton(int k);
// The system K of button SpeedButtonN, 0 for "Elabora" (49) or any other number.
int reducedSystemOfButton(int button);
// The guarantee class of a system: 1 Ambo, 2 Terno, 3 Quaterna.
int guaranteeClass(const CatalogueSystem& system);
// "Ambo", "Terno", "Quaterna" for classes 1 to 3.
std::string_view classWord(int guaranteeClass);
// The default stakes of a class: 0,8 and 0,2 for Ambo and Terno, 0,6, 0,3 and 0,1 for Quaterna.
const StakeTexts& classStakes(int guaranteeClass);

// The count of numbers the completion checks expect from the name of the system last
// chosen (`nomesistemaridotti`): its first character, or its first two when the second
// is no blank, as a whole number; 0 for "0" and for any text that is no number.
int expectedCount(std::string_view name);

// The count table `sistemaperquantita`: the system for 5 to `largest` (at most 21)
// numbers, 0 for any other count.
int sistemaperquantita(int count, int largest = kReducedSlots);

// --- The slots ---------------------------------------------------------------------------

// The slots holding text (a blank is text), among the slots given.
int filledSlotCount(std::span<const std::string> slotTexts);
// The leading zero of "Elabora": a text of exactly one digit 1 to 9 gains a "0" before it.
std::string withLeadingZero(std::string_view text);

// The slots e1..eN as "Elabora" reads them: N distinct numbers of 1 to 90. The first
// problem met, slot by slot: an empty slot, a text that is no number of 1 to 90, a
// number that an earlier slot holds (`text` names the slot's text).
struct ReducedSlotsReading {
  enum class Problem { None, Empty, NotANumber, Repeated };
  Problem problem = Problem::None;
  std::string text;
  std::vector<int> numbers;
};
ReducedSlotsReading readReducedSlots(std::span<const std::string> slotTexts, int count);
// The slots e1..e10 that go to "Crea il Tuo Sistema Ridotto": each empty or a number of
// 1 to 90, none twice (`numbers` holds 0 for an empty slot), or the first problem.
inline constexpr int kSlotsToBuildYourOwn = 10;
ReducedSlotsReading readSlotsToBuildYourOwn(std::span<const std::string> slotTexts);

// Random numbers for `slots` slots, those of "Sistemi Ridotti" or of "Sistemi in
// Sestine": `count` distinct numbers of 1 to 90 in e1..e`count` as plain decimals in
// drawn order, every later slot empty.
std::vector<std::string> randomSlots(int count, int slots, std::mt19937& rng);

// --- The developed lines -------------------------------------------------------------------

// A bet line of `size` distinct numbers of 1 to 90, each written with two digits and
// joined by one blank ("05 12 23"); nothing otherwise.
std::optional<std::vector<int>> readReducedLine(std::string_view text, int size);
// The lines of the lines box as the developed lines of the system: as many lines as
// the system has, each a bet line of its size; nothing otherwise. Every reader of the
// box (print, document, trend check, exports) takes the lines through here.
std::optional<std::vector<std::vector<int>>> readDevelopedLines(const std::vector<std::string>& lines,
                                                                const CatalogueSystem& system);

// --- Intake from other windows (`esportainridotti`) ----------------------------------------

// What an exporting window sends, checked: the numbers after the first-free fill
// (an empty text or "0" is skipped), the system they fill, or the first problem.
struct ReducedIntake {
  enum class Problem { None, NotANumber, Repeated, TooFew, TooMany, WrongCount, BadWheel };
  Problem problem = Problem::None;
  std::string text;  // the number or wheel a problem names
  int system = 0;
  std::vector<std::string> numbers;  // the texts as sent
};
// By count through `sistemaperquantita` up to `largest`, or the fixed `system` when it
// is not 0 (the count must then be that system's). The wheel is one of the window's items.
ReducedIntake reducedIntake(const std::vector<std::string>& sent, int largest, int system, std::string_view wheel);

// --- Costs -----------------------------------------------------------------------------------

// "Aggiorna Spese": the stakes of one slip and, with a system of `lines` lines chosen
// (0: none), the cost of the whole system. Checks, in this order: a point in a stake
// (the first box holding one), a stake that is no amount of at least 0, the slip's
// limits of 1 to 200 euro, a whole multiple of 0,50.
struct CostUpdate {
  enum class Outcome { Accepted, Point, BadStake, OutOfRange, NotHalfMultiple };
  Outcome outcome = Outcome::Accepted;
  int stake = -1;  // the box (0..3) of a point or a bad stake
  Cents slip = 0;
  std::optional<Cents> total;  // with a system chosen
};
CostUpdate updateCosts(const StakeTexts& stakes, int lines);

// "Calcola Vincita": what one line of the chosen system hands to the prize calculator.
struct LinePricingRequest {
  int numbersPerLine = 0;  // the line size of the system
  StakeTexts stakes;       // as the stake boxes read
  std::string scope;       // "Ruota" or "Tutte"
  std::string prizeClass;  // "Ambo" .. "Cinquina"
  std::string wheel;       // the wheel to play, for the result's subtitle
  int caller = 67;         // `chiamantevincite`
};
enum class PricingProblem { None, NoSystem, NoQuaternaStake, NoQuaternaCinquinaStakes, NoCinquinaStake };
struct PricingReading {
  PricingProblem problem = PricingProblem::None;
  LinePricingRequest request;
};
// Refused with no system chosen, and for the classes Quaterna and Cinquina whose
// stakes read exactly "0".
PricingReading linePricingRequest(int k, const StakeTexts& stakes, std::string_view scope,
                                  std::string_view prizeClass, std::string_view wheel);
// The same for a system of either catalogue (nullptr: none chosen).
PricingReading linePricingRequest(const CatalogueSystem* system, const StakeTexts& stakes, std::string_view scope,
                                  std::string_view prizeClass, std::string_view wheel);

// --- Hand-over of the lines to the win checkers ------------------------------------------------

struct ReducedCheckerHandOver {
  std::vector<std::vector<int>> lines;  // the developed lines, numbers in line order
  int numbersPerLine = 0;
  StakeTexts stakes;       // Ambo, Terno, Quaterna, Cinquina
  std::string wheel;
  std::string drawLabel;   // the draw at which the numbers were computed
  std::string title;       // the selected-system caption, for the system checker's caption
  int startDraw = 0;       // the draw after the system's, or the last draw
};
enum class CheckerProblem { None, NationalWheel, SevenNumberLines, NoLines, BadDraw, BadStake };
struct CheckerReading {
  CheckerProblem problem = CheckerProblem::None;
  std::string text;  // the draw or stake text a problem names
  ReducedCheckerHandOver handOver;
};
// Checks in this order: the national wheel, the system of lines of seven (the
// checkers hold at most six numbers), lines that are not the developed lines of
// system K, a draw label that is no draw of the archive, a stake that is no amount.
CheckerReading readCheckerHandOver(int k, const std::vector<std::string>& memo, const StakeTexts& stakes,
                                   std::string_view wheel, std::string_view drawLabel, std::string_view title,
                                   int lastDraw);
// The same for a system of either catalogue (nullptr: none chosen).
CheckerReading readCheckerHandOver(const CatalogueSystem* system, const std::vector<std::string>& memo,
                                   const StakeTexts& stakes, std::string_view wheel, std::string_view drawLabel,
                                   std::string_view title, int lastDraw);

// --- The print ------------------------------------------------------------------------------

// What the prints of the reduced and the sestine systems share after their heading.
struct SystemReportBody {
  std::string_view slipCost, totalCost;
  const StakeTexts& stakes;
  int count;
  std::span<const std::string> slotTexts;
  const std::vector<std::string>& lines;
  std::string_view product;  // the closing line's name
};
// The stakes, the cost, the numbers played (rows of ten, then of eleven), the bet lines,
// and the closing line naming the window and the program's web site.
void appendSystemReportBody(std::vector<std::string>& out, const SystemReportBody& body);

struct ReducedReport {
  std::string title;     // the chosen system's caption
  int guaranteeClass = 0;
  std::string slipCost;  // as the cost labels read
  std::string totalCost;
  StakeTexts stakes;     // as the stake boxes read
  int count = 0;         // the count of numbers of the system
  ReducedSlotTexts slotTexts;
  std::vector<std::string> lines;
};
std::vector<std::string> reducedReportLines(const ReducedReport& report);

}  // namespace qv
