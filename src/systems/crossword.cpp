/*
 * Pure functions behind the crossword window. They read the size texts, apply a keypad press to a
 * grid snapshot, fill a grid at random, run the checks and development of "Calcola", validate
 * stakes, and turn a grid into the document's lines and back, and into the printed report. No
 * state is kept between calls: the caller passes the cells in and writes back what comes out, and
 * a pending row change travels inside CrosswordKeypad. The repeat check and the developed lines
 * both come from gridLines, so they share one order: rows, columns, falling diagonal, rising
 * diagonal. The document writer and reader must list their fields in the same order, which
 * kCrosswordDocumentFixedLines counts.
 */
#include "systems/crossword.h"

#include <algorithm>

#include "platform/errors.h"
#include "shared/random_numbers.h"
#include "systems/build_your_own.h"
#include "systems/reduced_systems.h"

namespace qv {

namespace {

using Cell = std::pair<int, int>;  // row, column

// The lines of a grid of `size` in their order: rows, columns, falling and rising diagonal.
// `wholeRows`: rows and columns take all six cells (the duplicate check reads the placeholders too).
std::vector<std::vector<Cell>> gridLines(int size, bool wholeRows) {
  // With `wholeRows`, the loops give all six rows and all six columns at full length, so there are
  // 14 lines whatever the size, while the diagonals always have `size` cells. Without it, a grid
  // of 4 gives 4 rows, 4 columns and 2 diagonals, the 10 of crosswordLineCount.
  const int length = wholeRows ? kCrosswordSide : size;
  std::vector<std::vector<Cell>> lines;
  for (int r = 0; r < (wholeRows ? kCrosswordSide : size); ++r) {
    lines.emplace_back();
    for (int c = 0; c < length; ++c) lines.back().emplace_back(r, c);
  }
  for (int c = 0; c < (wholeRows ? kCrosswordSide : size); ++c) {
    lines.emplace_back();
    for (int r = 0; r < length; ++r) lines.back().emplace_back(r, c);
  }
  std::vector<Cell> falling, rising;
  // For size 4, the falling diagonal is (0,0) (1,1) (2,2) (3,3) and the rising one is (3,0) (2,1)
  // (1,2) (0,3).
  for (int k = 0; k < size; ++k) {
    falling.emplace_back(k, k);
    rising.emplace_back(size - 1 - k, k);
  }
  lines.push_back(std::move(falling));
  lines.push_back(std::move(rising));
  return lines;
}

// `row` is 1-based. For size 5, row 3 gives "... colonna 3, la colonna 4 verrà selezionata.",
// while row 5 ends with a full stop because no next row exists.
std::string rowFullMessage(int size, int row) {
  const std::string full = std::to_string(size) + " Numeri già inseriti in colonna " + std::to_string(row);
  if (row < size) return full + ", la colonna " + std::to_string(row + 1) + " verrà selezionata.";
  return full + ".";
}

}  // namespace

std::optional<int> crosswordSize(std::string_view text) {
  // Only the exact one-character texts match, so " 4" or "04" give nothing; text[0] - '0' turns
  // the digit into 4, 5 or 6.
  if (text == "4" || text == "5" || text == "6") return text[0] - '0';
  return std::nullopt;
}

std::vector<int> crosswordRowNumbers(const CrosswordCells& cells, int row) {
  std::vector<int> numbers;
  // All six cells are read, including those out of play; texts that readSlotNumber rejects, such
  // as an empty cell, are skipped.
  for (const auto& text : cells[row])
    if (const auto n = readSlotNumber(text)) numbers.push_back(*n);
  return numbers;
}

std::string pressCrosswordKey(CrosswordKeypad& pad, int number) {
  // The row is 1-based in the pad and 0-based in the cells, hence the - 1 below.
  if (pad.selectedRow == 0) pad.selectedRow = 1;
  auto& row = pad.cells[pad.selectedRow - 1];
  // The search covers the whole row of six, so a number left in an out-of-play cell is taken out
  // rather than added again.
  const auto held = std::find_if(row.begin(), row.end(), [&](const std::string& t) { return readSlotNumber(t) == number; });
  if (held != row.end()) {
    held->clear();
    return {};
  }
  // A pending row change is used up by the next press that is not a removal; row 1 never waits on
  // it.
  if (pad.selectedRow >= 2 && pad.rowChange) {
    pad.rowChange = false;
    return {};
  }
  // Only the first `size` cells are filled; cells beyond them are left as they are.
  for (int c = 0; c < pad.size; ++c)
    if (row[c].empty()) {
      row[c] = std::to_string(number);
      return {};
    }
  // Row 6 can only be full when the size is 6, and then no next row exists, so the state is left
  // unchanged.
  if (pad.selectedRow == kCrosswordSide) return "6 Numeri già inseriti in colonna 6";
  const std::string message = rowFullMessage(pad.size, pad.selectedRow);
  // A row below the size moves on. A row equal to the size stays selected and sets rowChange.
  // Example for size 4: with row 4 full, one press gives the message and sets the flag, the next
  // clears the flag and writes nothing, and the one after gives the message again.
  if (pad.selectedRow < pad.size) {
    ++pad.selectedRow;  // the next row is selected; this press writes nothing into it
  } else {
    pad.rowChange = true;
  }
  return message;
}

CrosswordCells randomCrossword(int size, std::mt19937& rng) {
  // Numbers are laid out row by row: with size 5, the number at i = 7 lands in row 1, column 2.
  // Cells outside the grid keep their default empty text.
  const std::vector<int> numbers = distinctRandomNumbers(size * size, rng);
  CrosswordCells cells;
  for (int i = 0; i < size * size; ++i) cells[i / size][i % size] = std::to_string(numbers[i]);
  return cells;
}

std::optional<std::string> crosswordFirstTestRefusal(const CrosswordCells& cells, std::string_view rowsText,
                                                     std::string_view columnsText) {
  const auto size = crosswordSize(rowsText);
  if (!size) return std::nullopt;
  // Only rows 1 to 4 are checked here; empty cells of rows 5 and 6 are caught later by
  // crosswordNumbersInGrid. An unreadable rows text gives no refusal.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < *size; ++c)
      if (cells[r][c].empty()) {
        // Sizes below six get the short message; only size 6 gets the message that names both size
        // texts.
        if (*size < 6) return std::string("Attenzione: Non ci sono abbastanza numeri per calcolare il sistema");
        return "Attenzione: Non ci sono abbastanza numeri per elaborare il sistema di " + std::string(rowsText) +
               " colonne orizzontali x " + std::string(columnsText) +
               " colonne verticali, completare le colonne mancanti prima di proseguire.";
      }
  return std::nullopt;
}

int crosswordNumbersInGrid(const CrosswordCells& cells, int size) {
  int count = 0;
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c) count += readSlotNumber(cells[r][c]).has_value();
  return count;
}

std::string crosswordTooFewMessage(std::string_view rowsText, std::string_view columnsText) {
  return "Numeri insufficienti per elaborare il sistema di " + std::string(rowsText) + " colonne orizzontali x " +
         std::string(columnsText) + " colonne verticali, completare le colonne mancanti prima di proseguire.";
}

CrosswordDevelopment developCrossword(const CrosswordCells& cells, int size) {
  CrosswordDevelopment result;
  for (int r = 0; r < kCrosswordSide; ++r)
    for (int c = 0; c < kCrosswordSide; ++c) {
      std::string text = withLeadingZero(cells[r][c]);
      // Empty cells in play stay empty. Only empty cells out of play become "0", which value()
      // reads as 0 and the repeat test skips.
      if (text.empty() && !inCrosswordGrid(size, r, c)) text = "0";
      result.cells[r][c] = std::move(text);
    }
  const auto value = [&](Cell cell) { return readSlotNumber(result.cells[cell.first][cell.second]).value_or(0); };
  const auto text = [&](Cell cell) -> const std::string& { return result.cells[cell.first][cell.second]; };
  // The repeat check uses whole rows and columns, so out-of-play cells take part. Because they
  // read as 0 they never count as a repeat, but a red line colours them too.
  for (const auto& line : gridLines(size, true)) {
    bool repeated = false;
    for (size_t i = 0; i < line.size() && !repeated; ++i)
      for (size_t j = i + 1; j < line.size() && !repeated; ++j) repeated = value(line[i]) != 0 && value(line[i]) == value(line[j]);
    if (!repeated) continue;
    result.repeated = true;
    for (const Cell& cell : line) result.marks[cell.first][cell.second] = CellMark::Red;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      // Texts are compared after the leading zero was added. In 05 12 05 the first 05 matches a
      // later one and turns yellow, while the last 05 keeps its red.
      if (text(line[i]) == "0") continue;
      for (size_t j = i + 1; j < line.size(); ++j)
        if (text(line[i]) == text(line[j])) result.marks[line[i].first][line[i].second] = CellMark::Yellow;
    }
  }
  // The developed lines use only cells in play: for size 4 these are ten lines of four two-digit
  // texts, joined by single spaces.
  for (const auto& line : gridLines(size, false)) {
    std::string joined;
    for (const Cell& cell : line) joined += (joined.empty() ? "" : " ") + text(cell);
    result.lines.push_back(std::move(joined));
  }
  return result;
}

CrosswordStake crosswordStake(const CrosswordStakes& stakes) {
  CrosswordStake result;
  // slipStake fills badBox. On failure the slip stays 0 and badBox tells which box to name.
  const auto slip = slipStake(stakes, &result.badBox);
  if (!slip) {
    result.problem = CrosswordStake::Problem::NotANumber;
    return result;
  }
  // The slip is kept even when the check below refuses it.
  result.slip = *slip;
  switch (checkSlipStake(*slip)) {
    case SlipStake::OutOfRange: result.problem = CrosswordStake::Problem::OutOfRange; break;
    case SlipStake::NotHalfMultiple: result.problem = CrosswordStake::Problem::NotHalfMultiple; break;
    case SlipStake::Accepted: break;
  }
  return result;
}

StakeUpdate updateCrosswordStakes(const CrosswordStakes& typed) {
  StakeUpdate update;
  update.stakes = typed;
  // A point in any box stops the update before the empty boxes are filled: only that box is
  // zeroed, and the other boxes go back as typed.
  if (const int point = firstStakeWithPoint(typed); point >= 0) {
    update.problem = StakeUpdate::Problem::Point;
    update.box = point;
    update.stakes[point] = "0";
    return update;
  }
  // Empty boxes count as 0, both for the stake rule and in the texts written back.
  for (auto& stake : update.stakes)
    if (stake.empty()) stake = "0";
  const CrosswordStake stake = crosswordStake(update.stakes);
  // badBox is only meaningful for NotANumber, but it is copied in every case.
  update.box = stake.badBox;
  update.slip = stake.slip;
  switch (stake.problem) {
    case CrosswordStake::Problem::None: break;
    case CrosswordStake::Problem::NotANumber: update.problem = StakeUpdate::Problem::NotANumber; break;
    case CrosswordStake::Problem::OutOfRange: update.problem = StakeUpdate::Problem::OutOfRange; break;
    case CrosswordStake::Problem::NotHalfMultiple: update.problem = StakeUpdate::Problem::NotHalfMultiple; break;
  }
  // A refused slip brings back the default stakes. A box that is not a number keeps the text as
  // typed, so the message can quote it.
  if (update.problem == StakeUpdate::Problem::OutOfRange || update.problem == StakeUpdate::Problem::NotHalfMultiple)
    update.stakes = kDefaultStakes;
  return update;
}

std::vector<std::string> crosswordDocumentLines(const CrosswordDocument& document) {
  // This order is the one readCrosswordDocument takes: 1 word + 36 cells + 5 texts + 4 stakes +
  // wheel + draw = 48 lines, then the developed lines.
  std::vector<std::string> lines{std::string(kCrosswordWord)};
  for (const auto& row : document.cells) lines.insert(lines.end(), row.begin(), row.end());
  lines.insert(lines.end(), {document.rows, document.columns, document.cost, document.lineCount,
                             document.numbersInPlay});
  lines.insert(lines.end(), document.stakes.begin(), document.stakes.end());
  lines.push_back(document.wheel);
  lines.push_back(document.draw);
  lines.insert(lines.end(), document.lines.begin(), document.lines.end());
  return lines;
}

std::optional<CrosswordDocument> readCrosswordDocument(const std::vector<std::string>& lines) {
  // Checking for 48 lines first keeps every take() below inside the vector.
  if (lines.size() < kCrosswordDocumentFixedLines || lines[0] != kCrosswordWord) return std::nullopt;
  CrosswordDocument document;
  size_t next = 1;
  const auto take = [&] { return lines[next++]; };
  for (auto& row : document.cells)
    for (auto& cell : row) cell = take();
  document.rows = take();
  document.columns = take();
  document.cost = take();
  document.lineCount = take();
  document.numbersInPlay = take();
  for (auto& stake : document.stakes) stake = take();
  document.wheel = take();
  document.draw = take();

  const auto size = crosswordSize(document.rows);
  // Validation runs after all fixed fields are read, and any failure returns nothing rather than a
  // partly filled document.
  if (!size || document.columns != document.rows || !isSystemWheel(document.wheel)) return std::nullopt;
  for (int r = 0; r < kCrosswordSide; ++r)
    for (int c = 0; c < kCrosswordSide; ++c) {
      const std::string& cell = document.cells[r][c];
      const bool number = readSlotNumber(cell).has_value();
      // "0" is accepted anywhere because the developed grid holds "0" out of play; a number out of
      // play is refused.
      if (!(cell.empty() || cell == "0" || (number && inCrosswordGrid(*size, r, c)))) return std::nullopt;
    }
  const auto count = tryStrToInt(document.lineCount);
  if (!count || *count < 0 || lines.size() < kCrosswordDocumentFixedLines + *count) return std::nullopt;
  // Lines after the developed ones are ignored.
  const auto begin = lines.begin() + static_cast<std::ptrdiff_t>(kCrosswordDocumentFixedLines);
  document.lines.assign(begin, begin + *count);
  return document;
}

std::vector<std::string> crosswordReportLines(const CrosswordReport& report, const std::string& address) {
  const std::string rule(166, '-');
  std::vector<std::string> lines = {rule,
                                    std::string(24, ' ') + "Sistema Cruciverba ~ Quadrivento ~ by " + address,
                                    rule,
                                    "",
                                    report.systemName,
                                    " ",
                                    "Colonne Orizzontali: " + report.rows,
                                    "Colonne Verticali: " + report.columns,
                                    " ",
                                    "Numeri Messi in Gioco: " + report.numbersInPlay,
                                    " "};
  const auto rows = crosswordSize(report.rows);
  const auto columns = crosswordSize(report.columns);
  // An unreadable rows text still prints four row headers; an unreadable columns text prints the
  // headers without their cells.
  for (int r = 0; r < rows.value_or(4); ++r) {
    lines.push_back("RIGA " + std::to_string(r + 1) + ": ");
    if (!columns) continue;
    std::string cells;
    // A row's cells are joined by three spaces exactly as the report holds them; no leading zero
    // is added here.
    for (int c = 0; c < *columns; ++c) cells += (c == 0 ? "" : "   ") + report.cells[r][c];
    lines.push_back(std::move(cells));
  }
  lines.insert(lines.end(), {" ", " ", report.slipStake, " ", report.totalCost, " ",
                             "Totale Colonne: " + report.lineCount, " "});
  lines.insert(lines.end(), report.lines.begin(), report.lines.end());
  lines.insert(lines.end(), {"", "", "", "Sistema Cruciverba - by " + address});
  return lines;
}

}  // namespace qv
