#pragma once
// "Crea il Tuo Sistema Ridotto": the computations behind the window. Seven to ten
// numbers stand in ten slots; "Calcola" develops every six-number line of them, the
// reduction panel keeps the lines that meet one condition, the costs panel prices the
// lines, and the exports hand the numbers and the lines to other windows. Everything
// here works on plain values: slot texts, bet lines, amounts in cents.
#include <array>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "shared/money.h"

namespace qv {

inline constexpr int kSystemSlots = 10;
inline constexpr int kLineNumbers = 6;

// The slot texts in slot order (Edit18, Edit2 .. Edit10); an empty text is an empty slot.
using SlotTexts = std::array<std::string, kSystemSlots>;
// The numbers of the slots in slot order, 0 for an empty slot.
using SlotNumbers = std::array<int, kSystemSlots>;
// A bet line: six numbers in the order of their slots, never sorted.
using BetLine = std::array<int, kLineNumbers>;

// --- The pad -------------------------------------------------------------------------

int filledSlots(const SlotTexts& slotTexts);
// The first empty slot (0-based), or -1 when all ten are filled.
int firstEmptySlot(const SlotTexts& slotTexts);
// The slot that taking `number` off the pad empties: the first whose text is the
// number without leading zero, else the first that writes it as "0" and its digit;
// -1 when none holds it.
int slotHolding(const SlotTexts& slotTexts, int number);
// Ten distinct numbers, each of 1 to 90 equally likely.
SlotNumbers randomSlotNumbers(std::mt19937& rng);

// A slot's number: one or two digits making 1 to 90 ("7", "07", "90"); nothing otherwise.
std::optional<int> readSlotNumber(std::string_view text);
// "05": a number as the bet lines write it.
std::string twoDigits(int number);

// --- "Calcola" ------------------------------------------------------------------------

inline constexpr int kMinSystemNumbers = 7;
// The slots read for a development: the numbers, or the first problem met. Fewer than
// seven filled slots come first; then, slot by slot, a text that is no number of 1
// to 90, or a number that an earlier slot already holds (`text` names the slot's text).
struct SlotsReading {
  enum class Problem { None, TooFew, NotANumber, Repeated };
  Problem problem = Problem::None;
  std::string text;
  SlotNumbers numbers{};
};
SlotsReading readSystemSlots(const SlotTexts& slotTexts);

// The slots as "Calcola" leaves them: every number with two digits, empty slots empty.
SlotTexts twoDigitSlots(const SlotNumbers& numbers);

// The integral system: one line for each six of the filled slots, the six taken in the
// lexicographic order of their slot positions, numbers in slot order.
std::vector<BetLine> developSystem(const SlotNumbers& numbers);
// The number of six-number lines of n numbers, C(n, 6).
int integralLines(int n);

// "05 12 33 48 61 77": six two-digit numbers joined by one blank.
std::string betLineText(const BetLine& line);
// A bet line written exactly that way, with six distinct numbers of 1 to 90; nothing otherwise.
std::optional<BetLine> readBetLine(std::string_view text);
// The first `count` lines as bet lines; nothing when there are fewer or one is not a bet line.
std::optional<std::vector<BetLine>> readBetLines(const std::vector<std::string>& texts, int count);

// --- Reduction by conditions ------------------------------------------------------------

// The items of the value combos of the conditions.
inline constexpr std::array<std::string_view, 6> kAtMostItems = {"1", "2", "3", "4", "5", "6"};
inline constexpr std::array<std::string_view, 9> kInitialItems = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
inline constexpr std::array<std::string_view, 9> kTotalItems = {"100", "150", "200", "250", "300",
                                                                "350", "400", "450", "500"};
inline constexpr std::array<std::string_view, 7> kExactlyItems = {"0", "1", "2", "3", "4", "5", "6"};

// One of the seven conditions (box 1 to 7 = CheckBox1 .. CheckBox7) with its values.
struct Condition {
  int box = 0;
  int count = 0;                // boxes 1, 2, 3, 6: how many
  int initial = 0;              // box 3: the first digit of the two-digit number
  int total = 0;                // boxes 4, 5: the bound of the sum
  std::array<int, 3> blocks{};  // box 7: how many in 1-30, 31-60, 61-90
  bool operator==(const Condition&) const = default;
};
// The condition of a ticked box from the texts of its value controls in their order
// (edit12; ComboBox1; ComboBox2, ComboBox3; ComboBox4; ComboBox5; ComboBox6;
// ComboBox7, ComboBox8, ComboBox9). Nothing when a text is not an item of its combo.
std::optional<Condition> readCondition(int box, const std::vector<std::string>& values);
// Box 7 is run only when its three blocks add up to six.
bool blocksAddUpToSix(const Condition& condition);

bool satisfies(const BetLine& line, const Condition& condition);
// The lines that satisfy the condition, in their order.
std::vector<BetLine> reduceLines(const std::vector<BetLine>& lines, const Condition& condition);
// The two lines "Conferma" logs for a condition that removed `removed` lines.
std::array<std::string, 2> conditionLog(const Condition& condition, int removed);

// The three block combos of box 7 and their touched marks. A change of combo
// `changed` (0..2) sets the other two to 0 when it reads 6; otherwise it marks the
// combo and, once two are marked, fills the third with what is left of six and
// clears the marks. False when the third would fall below 0: nothing is filled and
// the marks stay.
struct BlockCombos {
  std::array<int, 3> values{2, 2, 2};
  std::array<bool, 3> touched{};
};
bool changeBlockCombo(BlockCombos& combos, int changed);

// --- Costs ----------------------------------------------------------------------------

// The four stakes (ambo, terno, quaterna, cinquina) as the stake boxes hold them.
using StakeTexts = std::array<std::string, 4>;
inline const StakeTexts kDefaultStakes = {"0,8", "0,2", "0", "0"};
// The first stake box (0..3) whose text holds a point, or -1.
int firstStakeWithPoint(const StakeTexts& stakes);
// The stake of one slip, the sum of the four; nothing when a stake is no stake
// (`bad` then gets the first such box, 0..3).
std::optional<Cents> slipStake(const StakeTexts& stakes, int* bad = nullptr);

// The three amounts of the summary panel: initial spend, saving, final spend.
struct SpendPanel {
  Cents initial = 0;
  Cents reduction = 0;
  Cents final = 0;
  bool operator==(const SpendPanel&) const = default;
};
// The panel after a confirmation keeps `lines` lines at the stake of one slip.
SpendPanel confirmedSpend(Cents initial, int lines, Cents slip);
// The panel at a new stake of one slip. With a current system of `currentLines`
// lines, the final spend is its lines times the stake, and the initial spend keeps
// its number of developed lines: the shown initial spend times the new stake over the
// stake it was costed at (the final spend over the lines), rounded to the cent; a
// system costed at 0 takes `developedLines` instead. Without a current system the
// two spends stay. The saving is always the initial minus the final spend.
SpendPanel recostSpend(const SpendPanel& shown, int currentLines, int developedLines, Cents slip);

// --- The lists as every export sees them ------------------------------------------------

// Save, print, the win checkers and the slip feed take the current system; a
// development or reduction waiting for "Conferma" alone is not one.
enum class CurrentSystem { Ready, NotConfirmed, NothingComputed };
CurrentSystem currentSystemState(bool currentEmpty, bool pendingEmpty);

// --- Intake from other windows and the back-link --------------------------------------

// The slots an exporting window fills: its texts in slot order from slot 1; a text that
// is no number of 1 to 90, or that repeats an earlier number, leaves its slot empty.
struct PadIntake {
  SlotTexts slotTexts;
  SlotNumbers numbers{};  // the numbers to mark on the board, 0 for an empty slot
  int count = 0;          // the filled slots
};
PadIntake padIntake(const std::vector<std::string>& texts);

// A title as the back-links store it, between double-quote characters.
std::string quotedTitle(std::string_view title);

// The readers of the back-link: the label click and the close step of this window,
// of "Sistemi Ridotti", and the label click of "Sistemi in Sestine".
enum class BackLinkReader { SistemLabel, SistemClose, ReducedLabel, ReducedClose, SestineLabel };
// The object name of the window a reader leads back to for a stored title, or an
// empty view when the reader holds no row for it.
std::string_view backLinkWindow(std::string_view storedTitle, BackLinkReader reader);
// The number of rows a reader holds.
int backLinkRows(BackLinkReader reader);

// --- Exports of the numbers to the reduced and sestine systems ----------------------------

inline constexpr int kMinReducedExport = 5;
// The texts of the filled slots in slot order, without gaps: what the target's
// boxes e1, e2 ... receive.
std::vector<std::string> padNumbers(const SlotTexts& slotTexts);
// The reduced system of "Sistemi Ridotti" (its button SpeedButtonN) that takes 5 to 10
// numbers with the guarantee of an ambo on two drawn numbers; 0 for any other count.
int reducedSystemForCount(int count);

// --- Exports of the lines to the win checkers and the slip printer -------------------------

// The items of the window's wheel combo: every wheel, Bari .. Venezia, the national wheel.
inline constexpr std::array<std::string_view, 12> kSystemWheels = {
    "Su Tutte le Ruote", "Su Bari",   "Su Cagliari", "Su Firenze", "Su Genova",  "Su Milano",
    "Su Napoli",         "Su Palermo", "Su Roma",    "Su Torino",  "Su Venezia", "sulla Ruota Nazionale"};
inline constexpr std::string_view kAllWheelsItem = kSystemWheels[0];
inline constexpr std::string_view kNationalWheel = kSystemWheels[11];
bool isSystemWheel(std::string_view text);

// What the hand-overs read of the window.
struct SystemSnapshot {
  std::vector<std::string> current;  // Memo1, one bet line a line
  std::string currentCount;          // Edit14; empty reads as 0
  bool pendingEmpty = true;          // Memo2
  StakeTexts stakes;
  std::string wheel;        // ComboBox10
  std::string drawNumber;   // Label50
  std::string systemName;   // Label46
};

// What a win checker receives.
struct CheckerHandOver {
  std::vector<BetLine> lines;
  StakeTexts stakes;
  std::string wheel;
  std::string systemName;
  int startDraw = 0;  // the draw after the system's, or the last draw
};
enum class HandOverProblem { None, NationalWheel, NotConfirmed, NothingComputed, BadDraw, BadLines, BadStake };
struct HandOverReading {
  HandOverProblem problem = HandOverProblem::None;
  std::string text;  // the draw or stake text a problem names
  CheckerHandOver handOver;
};
// Checks in this order: the national wheel, the state of the lists, the draw number,
// the lines of the current system, the stakes.
HandOverReading readCheckerHandOver(const SystemSnapshot& window, int lastDraw);
// The draw a checker starts from: the one after the system's draw, at most the last.
int checkerStartDraw(int systemDraw, int lastDraw);

}  // namespace qv
