#pragma once
// The grid methods: numbers taken from fixed cells of one draw (the cabalistic and the
// fortune methods, and the user's own method of sixteen cells and twelve signs), the
// marking of those numbers in a later draw, and the back-test that replays a method
// draw after draw. The grid is the 50 numbers of a draw: position p (1..50) at
// [p - 1], wheel (p - 1) / 5 + 1 from Bari to Venezia, extract (p - 1) % 5 + 1.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive.h"

namespace qv {

using GridCells = std::array<int, kPositions>;

// The grid of draw d of the archive.
GridCells gridOfDraw(const Archive& archive, int d);

// The wheel choice of the method windows ("Su Tutte le Ruote", "Su Bari" .. "Su
// Venezia"), compared exactly. A text that is none of the items counts as one wheel
// without a base position.
struct GridWheelChoice {
  bool allWheels = false;
  int basePosition = 0;  // grid position of the chosen wheel's first extract, 0 for none
};
GridWheelChoice gridWheelChoice(std::string_view comboText);

// A fixed-cell method: its name, its row caption in the back-test panel and its cells.
struct GridMethod {
  std::string_view name;
  std::string_view rowCaption;
  std::vector<int> cells;  // grid positions, in the order of the numbers they give
};

// --- The seven cabalistic methods (five or nine numbers) ---------------------------------

inline constexpr int kCabalisticLabels = 9;
const std::array<GridMethod, 7>& cabalisticMethods();
// The nine numbers of method m (0..6): each cell as it stands on all wheels, or plus the
// chosen wheel's first extract, less 90 once when above 90; then every value that
// recurs later in the list is blanked to 0. A five-number method gives 0 in 6..9.
std::array<int, kCabalisticLabels> cabalisticNumbers(int m, const GridCells& cells, const GridWheelChoice& wheel);

// --- The seven fortune methods (four numbers) ---------------------------------------------

inline constexpr int kFortuneLabels = 4;
const std::array<GridMethod, 7>& fortuneMethods();
// The four numbers of method m (0..6) from the complements to 90 of its four cells.
std::array<int, kFortuneLabels> fortuneNumbers(int m, const GridCells& cells, const GridWheelChoice& wheel);

// --- The user's own method -----------------------------------------------------------------

inline constexpr int kOwnSlots = 16;
inline constexpr int kOwnSigns = 12;
// Sixteen grid positions in slot order, and the twelve sign texts block by block: first-row
// sign, second-row sign, block sign. "+" adds, any other text subtracts.
struct OwnMethod {
  std::array<int, kOwnSlots> positions{};
  std::array<std::string, kOwnSigns> signs;
};
// x combined with y by the sign, then folded once into 1..90 (0 or less gains 90, then
// above 90 loses 90).
int ownCombine(int x, int y, std::string_view sign);
// The four block results of the sixteen slot numbers.
std::array<int, 4> ownNumbers(const std::array<int, kOwnSlots>& slotNumbers,
                              const std::array<std::string, kOwnSigns>& signs);
// The numbers of the method's cells in slot order (positions outside 1..50 read 0).
std::array<int, kOwnSlots> ownSlotNumbers(const OwnMethod& method, const GridCells& cells);
// "BA  1° Estratto" (two blanks, as a click describes it) or "BA 1° Estratto" (one).
std::string gridPositionDescription(int position, int blanks);

// --- Marking --------------------------------------------------------------------------------

// The numbers of a method marked in a draw. A label outside 1..90 holds no number and
// is never compared; a wheel not drawn (all five cells 0) is skipped. A wheel's hit count
// is the number of distinct label numbers it holds; from two on, every label holding one
// of them turns red, its cells holding a label number turn yellow, and the wheel adds 1
// to the total of its count (ambi, terni, quaterne, cinquine).
struct GridMarking {
  std::vector<bool> red;  // per label
  std::array<bool, kPositions> yellow{};
  std::array<int, 4> totals{};  // wheels with exactly 2, 3, 4, 5 hits
};
GridMarking markGridHits(const std::vector<int>& labels, const GridCells& draw);

// --- Back-test ----------------------------------------------------------------------------

// The figures of one method over a span: the sums of the totals, and the run of steps at
// the end of the span without a wheel of two or more hits ("Ritardo Ambo").
struct GridBacktestRow {
  int ritardo = 0;
  std::array<int, 4> totals{};  // ambi, terni, quaterne, cinquine
};
// A method: the label numbers it computes on a grid.
using GridMethodFunction = std::function<std::vector<int>(const GridCells&)>;
// Each method computed on every draw d of first .. last - 1 and marked in draw d + 1.
// `last` must not pass the archive and `first` must be at least 1.
std::vector<GridBacktestRow> gridBacktest(const Archive& archive, int first, int last,
                                          const std::vector<GridMethodFunction>& methods);

// The span of a back-test as the two combos read: "Prima Estrazione" is 1, "Ultima
// Estrazione" the last draw; an end past the archive is clipped to its last draw. A
// start below 1 is refused, and so is a span wholly past the archive.
struct GridSpan {
  enum class Problem { None, NotANumber, Refused };
  Problem problem = Problem::None;
  std::string text;  // the text that is not a number, or the refusal
  int first = 0, last = 0;
  std::string firstText, lastText;  // what the combos show from now on
};
GridSpan gridSpan(std::string_view firstText, std::string_view lastText, int drawCount);

// The estimate questions before a back-test: empty when nothing is asked. Rule A (the
// cabalistic and fortune windows) from 62 draws, rule B (the user's method) above 200.
std::string gridEstimateQuestionA(int draws);
std::string gridEstimateQuestionB(int draws);

// --- Method file ------------------------------------------------------------------------------

inline constexpr std::string_view kOwnMethodClosing = "tuo metodo";
inline constexpr size_t kOwnMethodLines = 29;
// The 29 lines of a method file: the twelve signs, the sixteen positions, "tuo metodo".
std::vector<std::string> ownMethodLines(const OwnMethod& method);
// The method of a file's lines, checked whole: line 29 exactly "tuo metodo" and lines 13
// to 28 whole numbers 1..50; otherwise nothing. Lines after the 29th are ignored.
bool readOwnMethod(const std::vector<std::string>& lines, OwnMethod& method);
// A name typed for a method file is usable: not empty of meaning, no folder separator,
// "..", drive colon, control character or character a file name cannot hold.
bool ownMethodNameIsSafe(std::string_view name);

}  // namespace qv
