/*
 * Pure functions behind the slip checker, working only on their arguments with no shared state.
 * readSlipGrid turns the twenty slips' texts into readings, reporting the first bad cell in grid
 * order. checkSlips counts, for each slip and each wheel in scope, which drawn positions it plays
 * and how many numbers it shares; slipMarks turns that check into cell colours. checkSpan
 * validates a typed span before checkOverSpan walks those draws of the archive. The remaining
 * functions page a developed system twenty lines at a time and turn the slip document and the
 * printed report into lines, and back again for the document.
 */
#include "play/slip_checker.h"

#include <algorithm>

#include "platform/errors.h"
#include "shared/web.h"

namespace qv {
namespace {

// Collects the numbers into a set, so a number repeated on a slip counts once.
NumberSet numbersOf(const std::array<SlipCell, kSlipCells>& slip) {
  NumberSet set;
  for (const auto& cell : slip) set.add(cell.number);
  return set;
}

// The wheels (0-based) that the scope covers.
std::pair<int, int> wheelsOf(int scope) { return scope == 0 ? std::pair{0, kWheels} : std::pair{scope - 1, scope}; }

}  // namespace

bool slipFilled(const SlipTexts& slip) {
  // Only the first five cells count; a slip with only its sixth cell filled is not filled.
  return std::any_of(slip.begin(), slip.begin() + 5, [](const std::string& t) { return !t.empty(); });
}

// The lambda stores a reading only when it is valid and reports whether it was. Because the sixth
// cells come last, a bad fifth cell on slip 20 is reported ahead of a bad sixth cell on slip 1.
std::variant<SlipGrid, CellRef> readSlipGrid(const GridTexts& texts) {
  SlipGrid grid{};
  // Grid order: the first five cells of every slip, then the sixth cells.
  const auto read = [&](int s, int c) {
    const auto cell = readSlipCell(texts[s][c]);
    if (cell) grid[s][c] = *cell;
    return cell.has_value();
  };
  for (int s = 0; s < kSlips; ++s)
    for (int c = 0; c < 5; ++c)
      if (!read(s, c)) return CellRef{s, c};
  for (int s = 0; s < kSlips; ++s)
    if (!read(s, 5)) return CellRef{s, 5};
  return grid;
}

// Counts distinct non-zero numbers by comparing each cell with the cells before it. For example,
// 5, 12, 5, 0, 40, 12 gives 3.
int slipSize(const std::array<SlipCell, kSlipCells>& slip) {
  int size = 0;
  for (int c = 0; c < kSlipCells; ++c) {
    const int n = slip[c].number;
    bool repeated = false;
    for (int e = 0; e < c; ++e) repeated = repeated || slip[e].number == n;
    if (n != 0 && !repeated) ++size;
  }
  return size;
}

// Wheels outside the scope keep their zero-initialised flags and hits. perSlip sums the class
// counts over the wheels in scope, and totals sums perSlip.
SlipCheck checkSlips(const SlipGrid& grid, const DrawCells& draw, int scope) {
  SlipCheck check;
  const auto [firstWheel, endWheel] = wheelsOf(scope);
  for (int s = 0; s < kSlips; ++s) {
    const NumberSet slip = numbersOf(grid[s]);
    for (int w = firstWheel; w < endWheel; ++w) {
      for (int p = 0; p < 5; ++p) check.flags[s][w][p] = slip.has(draw[5 * w + p]);
      check.hits[s][w] = slip.common(wheelNumbers(draw, w));
      addCounts(check.perSlip[s], countsForHits(check.hits[s][w]));
    }
    addCounts(check.totals, check.perSlip[s]);
  }
  return check;
}

// Three passes whose order matters. Red goes on draw cells in scope that any slip plays. Yellow
// goes on plain slip cells holding one of those numbers. Lime comes last, so it overwrites both on
// the draw and slip cells of any slip sharing at least two numbers with a wheel. Out-of-scope hits
// are 0, so lime stays within the scope too.
SlipMarks slipMarks(const SlipGrid& grid, const DrawCells& draw, int scope, const SlipCheck& check) {
  SlipMarks marks;
  NumberSet played, red;
  for (const auto& slip : grid)
    for (const auto& cell : slip) played.add(cell.number);
  for (int i = 0; i < kDrawCells; ++i) {
    if (!inScope(i, scope) || !played.has(draw[i])) continue;
    marks.draw[i] = Mark::Red;
    red.add(draw[i]);
  }
  for (int s = 0; s < kSlips; ++s)
    for (int c = 0; c < kSlipCells; ++c)
      if (grid[s][c].plain && red.has(grid[s][c].number)) marks.slips[s][c] = Mark::Yellow;
  for (int s = 0; s < kSlips; ++s)
    for (int w = 0; w < kWheels; ++w) {
      if (check.hits[s][w] < 2) continue;
      for (int p = 0; p < 5; ++p) {
        if (!check.flags[s][w][p]) continue;
        const int number = draw[5 * w + p];
        marks.draw[5 * w + p] = Mark::Lime;
        for (int c = 0; c < kSlipCells; ++c)
          if (grid[s][c].number == number) marks.slips[s][c] = Mark::Lime;
      }
    }
  return marks;
}

std::variant<Span, std::string> checkSpan(std::string_view start, std::string_view end, int lastDraw) {
  const auto first = tryStrToInt(start), last = tryStrToInt(end);
  if (!first || !last) {
    return std::string(
        "Attenzione: scrivi il numero dell'estrazione di partenza e quello dell'estrazione di arrivo, correggi "
        "l'errore e riprova.");
  }
  if (*first > lastDraw) {
    return "Attenzione: l'estrazione di partenza non esiste, l'ultima estrazione è la " + std::to_string(lastDraw) +
           ", correggi l'errore e riprova.";
  }
  // Clamps the start up to 1 and the end down to the last draw. For example, start 0 and end 9999
  // with last draw 500 give 1 to 500.
  const Span span{std::max(*first, 1), std::min(*last, lastDraw)};
  // An end one draw before the start is a span of no draw; further back it is a mistake.
  if (span.last < span.first - 1) {
    return std::string(
        "Attenzione: l'estrazione di arrivo viene prima di quella di partenza, correggi l'errore e riprova.");
  }
  return span;
}

SpanCheck checkOverSpan(const Archive& archive, const SlipGrid& grid, int scope, Span span) {
  SpanCheck result;
  std::array<NumberSet, kSlips> slips;
  for (int s = 0; s < kSlips; ++s) slips[s] = numbersOf(grid[s]);
  const auto [firstWheel, endWheel] = wheelsOf(scope);
  // Draws are visited in rising order, so each class's list of draws comes out ascending.
  for (int d = span.first; d <= span.last; ++d) {
    const DrawCells draw = drawCellsOf(archive, d);
    // How many slip-and-wheel pairs share 0..5 numbers, then the classes they make.
    std::array<int, 6> pairsWithHits{};
    for (int w = firstWheel; w < endWheel; ++w) {
      const NumberSet wheel = wheelNumbers(draw, w);
      for (const NumberSet& slip : slips) ++pairsWithHits[slip.common(wheel)];
    }
    ClassCounts counts{};
    // Pairs with fewer than two shared numbers add nothing. Each pair sharing k numbers adds
    // countsForHits(k) once, so two pairs sharing 3 add twice the counts of one.
    for (int k = 2; k <= 5; ++k)
      for (int c = 0; c < kWinClasses; ++c) counts[c] += pairsWithHits[k] * countsForHits(k)[c];
    for (int c = 0; c < kWinClasses; ++c) {
      // A draw is listed for a class only when that class counted at least once in it.
      if (counts[c] == 0) continue;
      result.totals[c] += counts[c];
      result.draws[c].push_back(d);
    }
  }
  // For example, a span ending at 500 in an archive of 600 shows draw 501; a span ending at the
  // archive's last draw shows that draw.
  result.shownDraw = span.last < archive.count() ? span.last + 1 : archive.count();
  return result;
}

GridTexts pageSlips(const SystemLines& lines, int page) {
  GridTexts slips;
  for (int k = 0; k < kPageSlips; ++k) {
    const size_t line = static_cast<size_t>(page) * kPageSlips + k;
    // A short last page leaves its remaining slips as empty texts, and numbers beyond the sixth of
    // a line are dropped.
    if (line >= lines.size()) break;
    for (size_t c = 0; c < lines[line].size() && c < kSlipCells; ++c) slips[k][c] = std::to_string(lines[line][c]);
  }
  return slips;
}

// With 40 lines, page 1 has no next page because 40 < 40 fails; with 41 lines it has one.
bool hasNextPage(int lineCount, int page) { return (page + 1) * kPageSlips < lineCount; }

std::string pageSlipCaption(int page, int slip) { return "Sch. " + std::to_string(page * kPageSlips + slip + 1); }

std::string pageRange(int page) {
  // The range is not capped at the system's size: page 2 of a 45-line system reads "41 - 60".
  return std::to_string(page * kPageSlips + 1) + " - " + std::to_string((page + 1) * kPageSlips);
}

std::vector<std::string> slipsDocumentLines(const SlipsDocument& document) {
  std::vector<std::string> lines;
  lines.reserve(kSlipsDocumentLines);
  lines.emplace_back("schedine");
  for (const auto& slip : document.grid) lines.insert(lines.end(), slip.begin(), slip.begin() + 5);
  for (const auto& slip : document.grid) lines.push_back(slip[5]);
  lines.push_back(document.scope);
  return lines;
}

std::optional<SlipsDocument> readSlipsDocument(const std::vector<std::string>& lines) {
  // Only a shortfall is refused; lines past the 122nd are ignored.
  if (lines.size() < kSlipsDocumentLines || lines[0] != "schedine") return std::nullopt;
  SlipsDocument document;
  for (int s = 0; s < kSlips; ++s) {
    for (int c = 0; c < 5; ++c) document.grid[s][c] = lines[1 + 5 * s + c];
    document.grid[s][5] = lines[101 + s];
  }
  document.scope = lines[121];
  // The cell texts are parsed again and the scope is looked up in the wheel list, so a document is
  // accepted only if the window could have produced it.
  if (!std::holds_alternative<SlipGrid>(readSlipGrid(document.grid)) || !wheelOfItem(document.scope))
    return std::nullopt;
  return document;
}

bool validSlipsName(std::string_view name) {
  if (name.find_first_of("/\\") != std::string_view::npos || name.find("..") != std::string_view::npos) return false;
  // An empty name fails here as well, since find_first_not_of finds nothing in it.
  return name.find_first_not_of(". ") != std::string_view::npos;
}

std::vector<std::string> slipsReportLines(const SlipsReport& report) {
  // The rule is 166 dashes wide, and the title line is indented by 24 spaces.
  const std::string rule(166, '-');
  const std::string address = web::kProductAddress;
  std::vector<std::string> lines = {rule,
                                    std::string(24, ' ') + report.caption + " - by " + address,
                                    rule,
                                    "",
                                    " ",
                                    "Ruota: " + report.scope,
                                    report.filledCaption,
                                    " ",
                                    " "};
  for (int s = 0; s < kSlips; ++s) {
    if (!slipFilled(report.grid[s])) continue;
    lines.push_back("SCHEDA " + std::to_string(s + 1) + ": ");
    std::string numbers = report.grid[s][0];
    // Cells are joined by three spaces, empty ones included, so the positions of the six cells
    // stay aligned.
    for (int c = 1; c < kSlipCells; ++c) numbers += "   " + report.grid[s][c];
    lines.push_back(numbers);
    lines.emplace_back(" ");
  }
  lines.emplace_back(" ");
  lines.emplace_back(" ");
  // An empty result box still leaves one blank line before the closing lines.
  if (report.results.empty()) lines.emplace_back();
  lines.insert(lines.end(), report.results.begin(), report.results.end());
  lines.emplace_back();
  lines.emplace_back();
  lines.push_back("Controllo Vincite Schede - by " + address);
  return lines;
}

}  // namespace qv
