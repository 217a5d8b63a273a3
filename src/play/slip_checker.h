#pragma once
// The slip checker "Controllo Vincite Schede": twenty slips of up to six numbers
// checked against one draw or every draw of a span, the marks of the hits, a
// developed system shown twenty lines a page, the ".sch" document and the report.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "archive/archive.h"
#include "play/win_check.h"
#include "statistics/ninety_numbers.h"

namespace qv {

inline constexpr int kSlips = 20;
inline constexpr int kSlipCells = 6;  // five cells and the sixth
using SlipTexts = std::array<std::string, kSlipCells>;
using GridTexts = std::array<SlipTexts, kSlips>;
using SlipGrid = std::array<std::array<SlipCell, kSlipCells>, kSlips>;

// A slip is filled when one of its first five cells holds text.
bool slipFilled(const SlipTexts& slip);

// The grid's readings, or the first cell (slip, cell; grid order: the first five
// cells of slips 1 to 20, then the sixth cells) that is neither empty nor a whole number.
struct CellRef {
  int slip = 0;
  int cell = 0;
};
std::variant<SlipGrid, CellRef> readSlipGrid(const GridTexts& texts);

// How many different numbers a slip plays.
int slipSize(const std::array<SlipCell, kSlipCells>& slip);

// The check of the twenty slips against one draw, on every wheel (scope 0) or one (1..10).
struct SlipCheck {
  // Position p of wheel w holds a number of slip s (wheels in scope only).
  std::array<std::array<std::array<bool, 5>, kWheels>, kSlips> flags{};
  // How many different drawn numbers of wheel w slip s plays.
  std::array<std::array<int, kWheels>, kSlips> hits{};
  std::array<ClassCounts, kSlips> perSlip{};
  ClassCounts totals{};
};
SlipCheck checkSlips(const SlipGrid& grid, const DrawCells& draw, int scope);

// The marks after a check: red on the draw cells in scope that some slip plays,
// yellow on the slip cells whose text is such a number, lime on both for the
// numbers that make an ambo or better of a slip on a wheel.
struct SlipMarks {
  std::array<Mark, kDrawCells> draw{};
  std::array<std::array<Mark, kSlipCells>, kSlips> slips{};
};
SlipMarks slipMarks(const SlipGrid& grid, const DrawCells& draw, int scope, const SlipCheck& check);

// The check over a span of draws: the span typed as "dalla Estrazione" and "alla
// Estrazione". A start below 1 reads as 1 and an end past the last draw as the last;
// an end one draw before the start is a span of no draw. A text that is no whole
// number, a start past the last draw and an end further before the start are refused.
std::variant<Span, std::string> checkSpan(std::string_view start, std::string_view end, int lastDraw);
struct SpanCheck {
  std::array<std::vector<int>, kWinClasses> draws;  // draws that gave each class, ascending
  ClassCounts totals{};
  int shownDraw = 0;  // the draw the viewer ends on: the one after the span, or the last
};
SpanCheck checkOverSpan(const Archive& archive, const SlipGrid& grid, int scope, Span span);

// A developed system shown twenty lines a page (page 0 first). Lines hold the
// numbers that go into a slip.
using SystemLines = std::vector<std::vector<int>>;
inline constexpr int kPageSlips = kSlips;
// The slips of a page: each line's numbers as plain decimals, a slip without a line empty.
GridTexts pageSlips(const SystemLines& lines, int page);
bool hasNextPage(int lineCount, int page);
// "Sch. 21" for the first slip of the second page; "21 - 40" for its range.
std::string pageSlipCaption(int page, int slip);
std::string pageRange(int page);

// The ".sch" document (kind 68): "schedine", the cells n1 .. n100, the sixth cells
// of slips 1 to 20, the wheel of the check; 122 lines, texts as they stand.
inline constexpr size_t kSlipsDocumentLines = 122;
struct SlipsDocument {
  GridTexts grid;
  std::string scope;
};
std::vector<std::string> slipsDocumentLines(const SlipsDocument& document);
// The document of these lines, or nothing when it is not a whole one: another first
// line, fewer than 122 lines, a cell neither empty nor a whole number, a wheel that is
// no item of the wheel list.
std::optional<SlipsDocument> readSlipsDocument(const std::vector<std::string>& lines);
// A name for "Salva Schede": no path separator, no "..", not only dots and blanks.
bool validSlipsName(std::string_view name);
inline constexpr std::string_view kInvalidNameMessage =
    "Attenzione: il nome delle schede non può contenere \\, / o .. e non può essere fatto solo di punti e spazi, "
    "correggi il nome e riprova.";

// The printed report of "Stampa  su Carta": title, wheel, filled slips and the text
// of the last results.
struct SlipsReport {
  std::string caption;       // the window's caption
  std::string scope;         // the wheel combo's text
  std::string filledCaption; // "Schede Compilate: 3"
  GridTexts grid;
  std::vector<std::string> results;  // lines of the result box
};
std::vector<std::string> slipsReportLines(const SlipsReport& report);

}  // namespace qv
