/*
 * Computes the numbers of the cabalistic, fortune and user-defined grid methods from a draw's
 * fifty cells, marks those numbers in another draw, and replays a method across a span of draws.
 * gridOfDraw turns a draw into a grid, the method functions turn a grid and a wheel choice into
 * label numbers, and markGridHits compares those numbers with a following draw. gridBacktest
 * chains these steps for every method and every pair of consecutive draws. gridSpan and the two
 * estimate questions vet a span before a back-test, and the method-file helpers write and read the
 * user's method as 29 lines.
 */
#include "methods/grid_methods.h"

#include <algorithm>
#include <set>

#include "platform/errors.h"
#include "statistics/ninety_numbers.h"

namespace qv {
namespace {

// Indexed by wheel 0..9, that is (position - 1) / 5, in gridPositionDescription.
constexpr std::array<std::string_view, kWheels> kWheelShort = {"BA", "CA", "FI", "GE", "MI",
                                                               "NA", "PA", "RO", "TO", "VE"};

// A sum above 90 loses 90, once. The cells are typed numbers: their sums are taken whole.
long long foldOnce(long long value) { return value > 90 ? value - 90 : value; }

// Blanked labels (0) and out-of-range values count as no number, so markGridHits never compares
// them.
bool holdsNumber(int label) { return label >= 1 && label <= 90; }

}  // namespace

GridCells gridOfDraw(const Archive& archive, int d) {
  GridCells cells{};
  // An out-of-range draw gives an all-zero grid, which markGridHits treats as ten undrawn wheels,
  // so it marks nothing.
  if (d < 1 || d > archive.count()) return cells;
  const DrawRecord& record = archive.draws[static_cast<size_t>(d - 1)];
  for (int p = 0; p < kPositions; ++p) cells[static_cast<size_t>(p)] = record[static_cast<size_t>(p)];
  return cells;
}

GridWheelChoice gridWheelChoice(std::string_view comboText) {
  const std::optional<int> wheel = wheelOfItem(comboText);
  // A text that is not an item gives the default choice: one wheel with base position 0.
  if (!wheel) return {};
  if (*wheel == kAllWheels) return {.allWheels = true};
  // This is the grid position of the wheel's first extract; for example, wheel 3 gives 11 and
  // wheel 10 gives 46.
  return {.basePosition = 5 * *wheel - 4};
}

// --- Cabalistic -----------------------------------------------------------------------------

const std::array<GridMethod, 7>& cabalisticMethods() {
  static const std::array<GridMethod, 7> methods = {{
      {"Metodo della Grande Croce", "La Grande Croce:   Ritardo Ambo:", {3, 48, 11, 13, 15}},
      {"Metodo della Piccola Croce", "La Piccola Croce:   Ritardo Ambo:", {3, 28, 6, 8, 10}},
      {"Metodo della Grande Freccia", "La Grande Freccia: Ritardo Ambo:", {1, 25, 41, 21, 23}},
      {"Metodo della Piccola Freccia", "La Piccola Freccia: Ritardo Ambo:", {11, 29, 41, 26, 28}},
      {"Metodo Incognito", "Incognito:                Ritardo Ambo:", {1, 7, 13, 19, 25, 5, 9, 17, 21}},
      {"Metodo della Palma", "La Palma:                Ritardo Ambo:", {48, 38, 28, 18, 8, 2, 6, 4, 10}},
      {"Metodo Zeta", "Zeta:                       Ritardo Ambo:", {6, 1, 3, 5, 13, 21, 23, 25, 20}},
  }};
  return methods;
}

std::array<int, kCabalisticLabels> cabalisticNumbers(int m, const GridCells& cells, const GridWheelChoice& wheel) {
  const std::vector<int>& positions = cabalisticMethods().at(static_cast<size_t>(m)).cells;
  // Without a base position the base is 0, so each cell passes through unchanged, since foldOnce
  // leaves values up to 90 alone.
  const long long base = wheel.basePosition ? cells[static_cast<size_t>(wheel.basePosition - 1)] : 0;
  std::array<int, kCabalisticLabels> x{};
  const size_t n = positions.size();
  for (size_t i = 0; i < n; ++i) {
    const int cell = cells[static_cast<size_t>(positions[i] - 1)];
    // For example, cell 70 with base 35 gives 105, which folds to 15; saturated narrows the sum
    // back to int.
    x[i] = wheel.allWheels ? cell : saturated(foldOnce(cell + base));
  }
  // Only the first n entries are searched, so a five-cell method's unused zeros are never
  // compared. Each value that appears again later is blanked, so the last copy survives; for
  // example, {12, 40, 12} becomes {0, 40, 12}.
  for (size_t i = 0; i + 1 < n; ++i)
    if (std::find(x.begin() + static_cast<std::ptrdiff_t>(i) + 1, x.begin() + static_cast<std::ptrdiff_t>(n), x[i]) !=
        x.begin() + static_cast<std::ptrdiff_t>(n))
      x[i] = 0;
  return x;
}

// --- Fortune ------------------------------------------------------------------------------

const std::array<GridMethod, 7>& fortuneMethods() {
  static const std::array<GridMethod, 7> methods = {{
      {"Metodo del Quadrato", "Il Quadrato:               Ritardo Ambo:", {1, 5, 50, 46}},
      {"Metodo dell' Aquilone", "L'Aquilone:                Ritardo Ambo:", {26, 10, 50, 30}},
      {"Metodo Elle", "Elle:                           Ritardo Ambo:", {1, 46, 50, 40}},
      {"Metodo Y", "Y:                              Ritardo Ambo:", {1, 13, 48, 5}},
      {"Metodo dei Cavalli", "I Cavalli:                    Ritardo Ambo:", {1, 16, 31, 46}},
      {"Metodo del Rombo", "Il Rombo:                  Ritardo Ambo:", {21, 13, 25, 33}},
      {"Metodo del Rettangolo", "Il Rettangolo:            Ritardo Ambo:", {2, 47, 49, 4}},
  }};
  return methods;
}

std::array<int, kFortuneLabels> fortuneNumbers(int m, const GridCells& cells, const GridWheelChoice& wheel) {
  const std::vector<int>& p = fortuneMethods().at(static_cast<size_t>(m)).cells;
  std::array<long long, 4> k{};
  // Complements to 90: cell 30 gives 60, and an empty cell 0 gives 90.
  for (size_t i = 0; i < 4; ++i) k[i] = 90LL - cells[static_cast<size_t>(p[i] - 1)];
  // The l values are sums of neighbouring complements around the four cells, and m1 and m2 add l1
  // to l2 and l3 to l4. For example, k = 60, 50, 40, 20 gives l = 20, 90, 60, 80, then m1 = 20 and
  // m2 = 50.
  const long long l1 = foldOnce(k[0] + k[1]), l2 = foldOnce(k[1] + k[2]);
  const long long l3 = foldOnce(k[2] + k[3]), l4 = foldOnce(k[3] + k[0]);
  const long long m1 = foldOnce(l1 + l2), m2 = foldOnce(l3 + l4);
  // The chosen wheel's first extract is added only for a single wheel with a base position; on all
  // wheels r is 0.
  const long long r = !wheel.allWheels && wheel.basePosition ? cells[static_cast<size_t>(wheel.basePosition - 1)] : 0;
  // The output order is m1, m2, l1, l2; l3 and l4 only feed m2.
  return {saturated(foldOnce(m1 + r)), saturated(foldOnce(m2 + r)), saturated(foldOnce(l1 + r)),
          saturated(foldOnce(l2 + r))};
}

// --- The user's own method -----------------------------------------------------------------

int ownCombine(int x, int y, std::string_view sign) {
  // For example, 10 - 25 = -15 gives 75, 60 + 50 = 110 gives 20, and 45 - 45 = 0 gives 90.
  long long result = sign == "+" ? static_cast<long long>(x) + y : static_cast<long long>(x) - y;
  if (result <= 0) result += 90;
  if (result > 90) result -= 90;
  return saturated(result);
}

std::array<int, 4> ownNumbers(const std::array<int, kOwnSlots>& n, const std::array<std::string, kOwnSigns>& signs) {
  std::array<int, 4> blocks{};
  for (size_t b = 0; b < 4; ++b) {
    // Block b uses slots 4b..4b+3 and signs 3b..3b+2. The first sign joins the first two slots,
    // the second sign joins the next two, and the third sign joins the two results. For example,
    // block 2 uses slots 8 to 11 and signs 6 to 8.
    const size_t s = 4 * b, g = 3 * b;
    const int first = ownCombine(n[s], n[s + 1], signs[g]);
    const int second = ownCombine(n[s + 2], n[s + 3], signs[g + 1]);
    blocks[b] = ownCombine(first, second, signs[g + 2]);
  }
  return blocks;
}

std::array<int, kOwnSlots> ownSlotNumbers(const OwnMethod& method, const GridCells& cells) {
  std::array<int, kOwnSlots> numbers{};
  for (size_t s = 0; s < kOwnSlots; ++s) {
    const int p = method.positions[s];
    // A position outside 1..50, such as the 0 of an unset method, leaves the slot at 0.
    if (p >= 1 && p <= kPositions) numbers[s] = cells[static_cast<size_t>(p - 1)];
  }
  return numbers;
}

std::string gridPositionDescription(int position, int blanks) {
  // For example, position 23 gives wheel index 4 ("MI") and extract 3, so with one blank the text
  // is "MI 3° Estratto".
  const int w = (position - 1) / 5, extract = (position - 1) % 5 + 1;
  return std::string(kWheelShort.at(static_cast<size_t>(w))) + std::string(static_cast<size_t>(blanks), ' ') +
         std::to_string(extract) + "° Estratto";
}

// --- Marking --------------------------------------------------------------------------------

GridMarking markGridHits(const std::vector<int>& labels, const GridCells& draw) {
  GridMarking marking;
  // One red flag is made per label, while yellow and totals start all false and zero.
  marking.red.assign(labels.size(), false);
  for (int w = 0; w < kWheels; ++w) {
    const auto begin = draw.begin() + 5 * w, end = begin + 5;
    if (std::all_of(begin, end, [](int n) { return n == 0; })) continue;
    // The set keeps each number once, so a number shown in two labels counts as one hit, yet both
    // labels still turn red.
    std::set<int> hits;
    for (int label : labels)
      if (holdsNumber(label) && std::find(begin, end, label) != end) hits.insert(label);
    // A wheel with one hit or none contributes nothing: no red, no yellow, no total.
    if (hits.size() < 2) continue;
    for (size_t i = 0; i < labels.size(); ++i)
      if (hits.count(labels[i])) marking.red[i] = true;
    for (int e = 0; e < 5; ++e)
      if (hits.count(*(begin + e))) marking.yellow[static_cast<size_t>(5 * w + e)] = true;
    // Hits are taken from the wheel's five cells, so there are at most five of them, and the index
    // runs 0..3.
    ++marking.totals[hits.size() - 2];
  }
  return marking;
}

// --- Back-test ----------------------------------------------------------------------------

std::vector<GridBacktestRow> gridBacktest(const Archive& archive, int first, int last,
                                          const std::vector<GridMethodFunction>& methods) {
  // The grids of first..last are built once, indexed by d - first, and shared by every method.
  std::vector<GridBacktestRow> rows(methods.size());
  std::vector<GridCells> grids;
  for (int d = first; d <= last; ++d) grids.push_back(gridOfDraw(archive, d));
  for (size_t m = 0; m < methods.size(); ++m) {
    GridBacktestRow& row = rows[m];
    // The loop stops at last - 1 because each step marks the following draw. When first equals
    // last no step runs and the row stays all zero.
    for (int d = first; d < last; ++d) {
      const std::vector<int> numbers = methods[m](grids[static_cast<size_t>(d - first)]);
      const GridMarking marking = markGridHits(numbers, grids[static_cast<size_t>(d + 1 - first)]);
      bool none = true;
      for (size_t k = 0; k < 4; ++k) {
        row.totals[k] += marking.totals[k];
        none = none && marking.totals[k] == 0;
      }
      // Any step with a wheel of two or more hits resets the count, and every other step adds one;
      // for example, hit, miss, miss leaves 2.
      row.ritardo = none ? row.ritardo + 1 : 0;
    }
  }
  return rows;
}

GridSpan gridSpan(std::string_view firstText, std::string_view lastText, int drawCount) {
  GridSpan span;
  // The two combo items are mapped to number texts before parsing, so both texts go through the
  // same checks.
  span.firstText = firstText == "Prima Estrazione" ? "1" : std::string(firstText);
  span.lastText = lastText == "Ultima Estrazione" ? std::to_string(drawCount) : std::string(lastText);
  const std::optional<int> first = tryStrToInt(span.firstText), last = tryStrToInt(span.lastText);
  if (!first || !last) {
    span.problem = GridSpan::Problem::NotANumber;
    // Only the first failing text is reported, the start taking precedence.
    span.text = !first ? span.firstText : span.lastText;
    return span;
  }
  if (*first < 1) {
    span.problem = GridSpan::Problem::Refused;
    span.text = "Attenzione: il calcolo deve iniziare almeno dalla estrazione numero 1";
    return span;
  }
  // An empty refusal from spanStartRefusal means the start is accepted.
  span.text = spanStartRefusal(*first, drawCount);
  if (!span.text.empty()) {
    span.problem = GridSpan::Problem::Refused;
    return span;
  }
  span.first = *first;
  // An end past the archive is clipped, and lastText is rewritten so the combo shows it; for
  // example, 9000 with 8000 draws becomes 8000.
  span.last = std::min(*last, drawCount);
  if (span.last != *last) span.lastText = std::to_string(span.last);
  return span;
}

std::string gridEstimateQuestionA(int draws) {
  // Rule A estimates half a second per draw and asks only above 30 seconds, that is from 62 draws;
  // for example, 300 draws gives 150 seconds and 2 minutes.
  const int s = draws / 2;
  if (s <= 30) return {};
  const int minutes = s / 60 > 0 ? s / 60 : 0;
  return "Il calcolo verrà eseguito su " + std::to_string(draws) + " estrazioni e richiederà circa " +
         std::to_string(s) + " secondi (circa " + std::to_string(minutes) + " minuti). Vuoi Continuare?";
}

std::string gridEstimateQuestionB(int draws) {
  if (draws <= 200) return {};
  // Rule B counts 5 seconds per full hundred draws; for example, 1250 draws gives 60 seconds, "1
  // minuti e 0 secondi".
  const int s = (draws / 100) * 5;
  return "Il calcolo verrà eseguito su " + std::to_string(draws) + " estrazioni e richiederà circa " +
         std::to_string(s) + " secondi (circa " + std::to_string(s / 60) + " minuti e " + std::to_string(s % 60) +
         " secondi). Vuoi Continuare?";
}

// --- Method file ------------------------------------------------------------------------------

std::vector<std::string> ownMethodLines(const OwnMethod& method) {
  // The order matches readOwnMethod: twelve signs, then sixteen positions, then the closing line,
  // 29 lines in all.
  std::vector<std::string> lines(method.signs.begin(), method.signs.end());
  for (int p : method.positions) lines.push_back(std::to_string(p));
  lines.emplace_back(kOwnMethodClosing);
  return lines;
}

bool readOwnMethod(const std::vector<std::string>& lines, OwnMethod& method) {
  // The closing line at index 28 is checked first, and lines after it are ignored.
  if (lines.size() < kOwnMethodLines || lines[kOwnMethodLines - 1] != kOwnMethodClosing) return false;
  // Reading goes into a local copy, so the caller's method is left untouched when any line fails.
  OwnMethod read;
  for (size_t s = 0; s < kOwnSigns; ++s) read.signs[s] = lines[s];
  for (size_t s = 0; s < kOwnSlots; ++s) {
    const std::string& line = lines[kOwnSigns + s];
    // A whole number as the file writes it: digits only.
    if (line.empty() || line.size() > 2 || line.find_first_not_of("0123456789") != std::string::npos) return false;
    // With one or two digits only, std::stoi cannot fail here, and "07" reads as 7.
    const int p = std::stoi(line);
    if (p < 1 || p > kPositions) return false;
    read.positions[s] = p;
  }
  method = std::move(read);
  return true;
}

bool ownMethodNameIsSafe(std::string_view name) {
  // Names made only of dots and blanks are rejected, and so is the empty name.
  if (name.find_first_not_of(". ") == std::string_view::npos) return false;
  if (name.find("..") != std::string_view::npos) return false;
  // Reading as unsigned char keeps bytes above 127, such as UTF-8 letters, from comparing as
  // negative; those bytes pass.
  for (unsigned char c : name)
    if (c < 32 || c == 127 || std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
      return false;
  return true;
}

}  // namespace qv
