#pragma once
// The crossword system: a square grid of 4, 5 or 6 rows of as many numbers, whose rows,
// columns and two diagonals become 2N + 2 bet lines. The grid is six rows by six
// columns of cell texts (rows a, c, d, e, f, g from the top); the cells of rows and
// columns beyond the size are out of play. Everything here works on plain values.
#include <array>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "shared/money.h"

namespace qv {

inline constexpr int kCrosswordSide = 6;
// The cell texts, [row][column], both counted from 0.
using CrosswordCells = std::array<std::array<std::string, kCrosswordSide>, kCrosswordSide>;

// The size of a size combo's text: 4, 5 or 6; nothing for any other text.
std::optional<int> crosswordSize(std::string_view text);
// The cell (row, column), counted from 0, lies in the grid of `size`.
inline bool inCrosswordGrid(int size, int row, int column) { return row < size && column < size; }
// The numbers of the lines of a grid of `size`: 10, 12 or 14.
inline int crosswordLineCount(int size) { return 2 * size + 2; }
// The numbers 1 to 90 that row `row` holds, in cell order.
std::vector<int> crosswordRowNumbers(const CrosswordCells& cells, int row);

// --- The keypad -----------------------------------------------------------------------

struct CrosswordKeypad {
  CrosswordCells cells;
  int size = 6;
  int selectedRow = 0;     // 1..6; 0 = none
  bool rowChange = false;  // a full row was met: the next put into rows 2 to 6 writes nothing
};
// A press of key `number`. With no row selected, row 1 is selected first. A number
// the selected row holds is taken out of its first cell holding it; any other number
// goes into the row's first empty cell of the grid. A full row leaves the message
// (the size in front) and selects the next row of the grid when there is one.
// Returns the message to show, empty for none.
std::string pressCrosswordKey(CrosswordKeypad& pad, int number);

// --- "Pulisci Tutto" and the random fill --------------------------------------------

// The cells of a grid of `size` filled with distinct random numbers 1..90 (no leading
// zero), every other cell empty.
CrosswordCells randomCrossword(int size, std::mt19937& rng);

// --- "Calcola" ---------------------------------------------------------------------------

// The first test of "Calcola" on the size texts of the rows and the columns combos:
// the message for an empty cell of rows 1 to 4, or nothing.
std::optional<std::string> crosswordFirstTestRefusal(const CrosswordCells& cells, std::string_view rowsText,
                                                     std::string_view columnsText);
// The cells of the grid of `size` holding a number 1..90.
int crosswordNumbersInGrid(const CrosswordCells& cells, int size);
std::string crosswordTooFewMessage(std::string_view rowsText, std::string_view columnsText);
inline constexpr std::string_view kCrosswordRepeatedMessage =
    "Attenzione ci sono due o più numeri uguali in una o più colonne del sistema, modifica i numeri doppi. Le "
    "colonne in cui compaiono numeri doppi sono state evidenziate in rosso e i doppioni in giallo.";

enum class CellMark { Plain, Red, Yellow };
using CrosswordMarks = std::array<std::array<CellMark, kCrosswordSide>, kCrosswordSide>;
// The development of a full grid: every number with two digits, "0" in the empty cells
// out of play, the marks of the lines holding a number twice (the whole line red, each
// repeated number but its last yellow, later lines over earlier ones), and the lines:
// rows, columns, the falling diagonal from the top left, the rising one from the bottom left.
struct CrosswordDevelopment {
  CrosswordCells cells;
  CrosswordMarks marks{};
  bool repeated = false;
  std::vector<std::string> lines;
};
CrosswordDevelopment developCrossword(const CrosswordCells& cells, int size);

// --- Costs --------------------------------------------------------------------------------

// The four stakes as the boxes hold them: ambo, terno, quaterna, cinquina.
using CrosswordStakes = std::array<std::string, 4>;

// The stake of one slip by the stake rule, or the problem met: a stake that is no
// amount (`badBox` 0..3), a slip outside 1 to 200 euro, or not a multiple of 0,50.
struct CrosswordStake {
  enum class Problem { None, NotANumber, OutOfRange, NotHalfMultiple };
  Problem problem = Problem::None;
  int badBox = 0;
  Cents slip = 0;
};
CrosswordStake crosswordStake(const CrosswordStakes& stakes);

// "Aggiorna Spese": the stakes as they must be written back and the stake of one slip.
// The first stake holding a point becomes "0" (`problem` Point, `box` names it) and
// nothing else is looked at; otherwise empty stakes become "0", and a slip refused by
// the stake rule puts the default stakes back.
struct StakeUpdate {
  enum class Problem { None, Point, NotANumber, OutOfRange, NotHalfMultiple };
  Problem problem = Problem::None;
  int box = 0;
  CrosswordStakes stakes;
  Cents slip = 0;
};
StakeUpdate updateCrosswordStakes(const CrosswordStakes& typed);

// --- The document (".cru", kind 69) --------------------------------------------------------

inline constexpr std::string_view kCrosswordWord = "cruciverba";
inline constexpr size_t kCrosswordDocumentFixedLines = 48;
// The values the document keeps, each the text its control shows.
struct CrosswordDocument {
  CrosswordCells cells;
  std::string rows, columns;        // the two size combos
  std::string cost;                 // spesai
  std::string lineCount;            // riduzione
  std::string numbersInPlay;        // Label5
  CrosswordStakes stakes;
  std::string wheel;                // ComboBox10
  std::string draw;                 // Label50
  std::vector<std::string> lines;   // the developed lines, as many as lineCount says
  bool operator==(const CrosswordDocument&) const = default;
};
// The document's lines: the kind word, the 36 cells row by row, the sizes, the three
// counters, the four stakes, the wheel, the draw, then the developed lines (48 + n).
std::vector<std::string> crosswordDocumentLines(const CrosswordDocument& document);
// The document of these lines, checked whole: the kind word, sizes "4" to "6" and
// equal, cells empty, "0" or a number 1..90 (out of play only empty or "0"), a wheel of
// the combo, a line count that is a whole number with as many developed lines present;
// the lines after them are ignored. Nothing when any of it fails.
std::optional<CrosswordDocument> readCrosswordDocument(const std::vector<std::string>& lines);

// --- The printed report ---------------------------------------------------------------------

struct CrosswordReport {
  std::string systemName;  // Label46
  std::string rows, columns;
  std::string numbersInPlay;
  CrosswordCells cells;
  std::string slipStake;   // Label41
  std::string totalCost;   // Label40
  std::string lineCount;   // riduzione
  std::vector<std::string> lines;
};
// The report's lines, from its rule of 166 "-" to the footer naming `address`.
std::vector<std::string> crosswordReportLines(const CrosswordReport& report, const std::string& address);

}  // namespace qv
