#pragma once
// The digit pyramid: the digits of three numbers side by side, each next row the sums
// of neighbouring digits (a sum above 9 replaced by the sum of its digits) down to two
// digits, read as one number that loses 90 above 90. Also the companions of a board
// cell, the list of up to 21 distinct results and the picks of the random pyramids.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

inline constexpr int kPyramidSlots = 21;     // the list of results
inline constexpr int kPyramidBoardCells = 50;  // board position = archive position 1..50

// A number the pyramid takes: a whole number 1..90 written in decimal (a leading zero
// allowed, as in "07"); anything else, "0" and an empty text included, is none.
std::optional<int> pyramidNumber(std::string_view text);

struct PyramidReduction {
  std::vector<std::string> rows;  // the top row first, down to the two-digit row
  int beforeConversion = 0;       // the two-digit row read as a number
  int result = 0;                 // after losing 90 above 90
  bool converted() const { return beforeConversion != result; }
};

// The pyramid of three numbers 1..90 (in the order top, lower left, lower right).
PyramidReduction reducePyramid(int n1, int n2, int n3);

// The two cells diagonally below board position 1..50 on the next wheel (Venezia
// wraps to Bari), at the extracts before and after (wrapping over 1..5): the positions
// of the lower-left and lower-right numbers.
std::pair<int, int> pyramidCompanions(int position);

// The list of results: slot k (0-based) holds its result, 0 when free.
using PyramidSlots = std::array<int, kPyramidSlots>;

struct PyramidFiling {
  enum class Outcome { Added, Repeat, Full } outcome;
  int slot = -1;  // the 0-based slot that took the result, when Added
};
// Files a result: a repeat first, else the first free slot, else full.
PyramidFiling filePyramidResult(PyramidSlots& slots, int result);

int pyramidResultCount(const PyramidSlots& slots);
// The filled slots in slot order, gaps closed.
std::vector<int> pyramidExportList(const PyramidSlots& slots);

// Which buttons the count of results enables.
struct PyramidButtons {
  bool memorandum, reduced, buildYourOwn, removeAll, print;
};
PyramidButtons pyramidButtons(int count);

// The 21 cells of the random pyramids from 21 draws below 50 (`below50` called 21
// times): a 0 becomes 1; then one pass raises value i by 1 for each later value equal
// to it at the moment of the comparison. Values above 50 pick no cell.
std::array<int, kPyramidSlots> pyramidRandomCells(const std::function<int()>& below50);

// The three result lines of the printed report: seven texts a line joined by one blank,
// the numbers (label order, gaps closed) first and empty texts after them.
std::array<std::string, 3> pyramidPrintRows(const std::vector<int>& numbers);

}  // namespace qv
