/*
 * Reads and checks the texts of the companion windows, and computes from the archive: the
 * companion scan, the ranking of its counts or delays, and the history of one pair. Every archive
 * pass first clamps the span to the draws the archive holds. In each draw record, wheel w takes
 * five cells starting at 5*(w-1). The pick helpers work on a fixed array of sixteen entries, where
 * 0 marks a free entry.
 */
#include "statistics/companions.h"

#include <algorithm>
#include <numeric>

#include "platform/errors.h"
#include "statistics/ranking.h"

namespace qv {

namespace {

// The wheels a scan covers, first and last.
struct Wheels {
  int first;
  int last;
};

// Any value other than kAllWheels is taken as a single wheel as it stands; no range check is done
// here.
Wheels wheelsOf(int wheel) {
  if (wheel == kAllWheels) return {1, kWheels};
  return {wheel, wheel};
}

// The draws of the span that the archive holds; the others hold no numbers.
Span heldDraws(const Archive& archive, Span span) {
  // Clamps to 1..archive.count(): a span 1..120 over 100 held draws reads draws 1..100, while
  // delays are still measured from span.last, 120.
  return {std::max(span.first, 1), std::min(span.last, archive.count())};
}

// The five cells of wheel w (1..10) in a draw.
const std::uint8_t* wheelCells(const DrawRecord& draw, int w) { return draw.data() + 5 * (w - 1); }

bool holds(const std::uint8_t* cells, int number) { return std::find(cells, cells + 5, number) != cells + 5; }

bool isLottoNumber(int n) { return n >= 1 && n <= kNumbers; }

}  // namespace

// --- What the windows read --------------------------------------------------------------

Reading<int> readWheel(std::string_view text) {
  if (const auto wheel = wheelOfItem(text)) return {*wheel, ""};
  return {0, "Ruota non valida: scegli una delle ruote dell'elenco"};
}

Reading<SpanBound> resolveSpanEnd(std::string_view text, int lastDraw) {
  // The last-draw item is written back as its number, e.g. "5000", so the combo shows the draw it
  // stood for.
  if (text == kLastDrawItem) return {{lastDraw, std::to_string(lastDraw)}, ""};
  const Checked<int> end = spanEnd(strToInt(text), lastDraw, PastLastDraw::AsTyped);
  if (!end.ok()) return {{}, end.refusal};
  return {{end.value, std::string(text)}, ""};
}

Reading<SpanChoice> readSpanChoice(std::string_view first, std::string_view last, int lastDraw) {
  const bool fromFirst = first == kFirstDrawItem;
  const int start = fromFirst ? 1 : strToInt(first);
  const Reading<SpanBound> end = resolveSpanEnd(last, lastDraw);
  // The end is resolved first, but a start below 1 is refused before the end's own refusal is
  // looked at.
  if (start < 1) return {{}, "Attenzione: l'estrazione di partenza non può essere inferiore a 1"};
  if (!end.ok()) return {{}, end.refusal};
  return {{{start, end.value.draw}, fromFirst ? "1" : std::string(first), end.value.text}, ""};
}

Reading<int> readSearchNumber(std::string_view text) {
  if (text.empty()) return {0, "Devi inserire un numero da 1 a 90 nell'apposita casella prima di cominciare la ricerca"};
  const int n = strToInt(text);
  if (!isLottoNumber(n)) return {0, "Attenzione: i numeri del lotto vanno dall'1 al 90!"};
  return {n, ""};
}

Reading<int> readCompanion(std::string_view text) {
  const auto n = tryStrToInt(text);
  // Unlike readSearchNumber, a text that is not a number is refused here rather than converted.
  if (!n || !isLottoNumber(*n)) return {0, "Attenzione: \"" + std::string(text) + "\" non è un numero da 1 a 90"};
  return {*n, ""};
}

std::vector<int> readEntryNumbers(const EntryTexts& boxes) {
  std::vector<int> numbers;
  for (const std::string& text : boxes)
    if (!text.empty()) numbers.push_back(strToInt(text));
  // A "0" converts to 0 and is dropped here, together with every other value outside 1..90;
  // repeated numbers stay.
  std::erase_if(numbers, [](int n) { return !isLottoNumber(n); });
  return numbers;
}

int enteredNumbers(const EntryTexts& boxes) {
  // "00" counts, since only the exact text "0" is excluded.
  return static_cast<int>(
      std::count_if(boxes.begin(), boxes.end(), [](const std::string& t) { return !t.empty() && t != "0"; }));
}

// --- The scan and its ranking ---------------------------------------------------------------

ChosenSet chosenSet(const std::vector<int>& numbers) {
  ChosenSet chosen{};
  // Entry 0 stays false, so an undrawn cell holding 0 never matches a chosen number.
  for (int n : numbers)
    if (isLottoNumber(n)) chosen[n] = true;
  return chosen;
}

CompanionTable scanCompanions(const Archive& archive, const ChosenSet& chosen, int wheel, Span span) {
  CompanionTable table;
  // An empty span returns the value-initialised table, with every count and delay 0.
  if (span.last < span.first) return table;
  // The draw of each number's last gain; the draw before the span while it has none.
  std::array<int, kNumbers + 1> lastGain;
  // Starting at span.first - 1 gives a number that never gains the delay span.last - span.first +
  // 1, e.g. 51 for span 100..150.
  lastGain.fill(span.first - 1);
  const Wheels scope = wheelsOf(wheel);
  const Span held = heldDraws(archive, span);
  for (int d = held.first; d <= held.last; ++d) {
    for (int w = scope.first; w <= scope.last; ++w) {
      const std::uint8_t* cells = wheelCells(archive.draws[d - 1], w);
      int first = 0;
      while (first < 5 && !(cells[first] <= kNumbers && chosen[cells[first]])) ++first;
      if (first == 5) continue;
      for (int i = 0; i < 5; ++i) {
        const int n = cells[i];
        // Every other cell holding a lotto number gains one, both before and after the first
        // chosen cell, other chosen numbers included. A wheel with two chosen numbers still adds
        // only one to each of its other cells.
        if (i == first || !isLottoNumber(n)) continue;
        ++table.counts[n - 1];
        lastGain[n] = d;
      }
    }
  }
  // Example: with the span ending at 150 and the last gain at 144, the delay is 6.
  for (int n = 1; n <= kNumbers; ++n) table.delays[n - 1] = span.last - lastGain[n];
  return table;
}

CompanionRanking rankCompanions(const NumberColumn& keyOfNumber) {
  CompanionRanking ranking;
  // ordine starts as 1..90 and is sorted together with the copied keys, so that element r-1 of
  // each gives the number at rank r and its key.
  std::iota(ranking.ordine.begin(), ranking.ordine.end(), 1);
  ranking.keys = keyOfNumber;
  ordinascambi(Sense::Descending, ranking.keys, ranking.ordine);
  return ranking;
}

// Example: span 1..100 with count 7 gives 100 / 7 = 14.
int jointFrequency(Span span, int count) { return count > 0 ? (span.last - span.first + 1) / count : 0; }

// The count only tells apart a number with no outings; otherwise the result is span.last minus the
// delay, e.g. 150 - 6 = 144.
int lastJointDraw(Span span, int count, int delay) { return count > 0 ? span.last - delay : 0; }

// --- The history of one pair ---------------------------------------------------------------

PairHistory pairHistory(const Archive& archive, int chosen, int companion, int wheel, Span span) {
  PairHistory history;
  const Wheels scope = wheelsOf(wheel);
  // The cell that tells whether a draw counts for the gaps: the wheel's first, Venezia's for all wheels.
  const int tested = wheel == kAllWheels ? 5 * kWheels - 4 : 5 * wheel - 4;
  const Span held = heldDraws(archive, span);
  int gap = 0;
  for (int d = held.first; d <= held.last; ++d) {
    const DrawRecord& draw = archive.draws[d - 1];
    bool joint = false;
    for (int w = scope.first; w <= scope.last; ++w) {
      const std::uint8_t* cells = wheelCells(draw, w);
      if (!holds(cells, chosen) || !holds(cells, companion)) continue;
      history.jointOutings.push_back(d);
      joint = true;
    }
    // Only a joint draw closes a gap, so the draws after the last joint draw never enter
    // longestGap.
    if (joint) {
      history.lastJoint = d;
      history.longestGap = std::max(history.longestGap, gap);
      gap = 0;
    } else if (draw[tested - 1] != 0) {
      ++gap;
    }
  }
  // The count includes the last joint draw itself, which counts when the chosen number stands
  // without the companion on another wheel in scope.
  const int from = std::max(history.lastJoint > 0 ? history.lastJoint : span.first, held.first);
  for (int d = from; d <= held.last; ++d) {
    for (int w = scope.first; w <= scope.last; ++w) {
      const std::uint8_t* cells = wheelCells(archive.draws[d - 1], w);
      if (holds(cells, chosen) && !holds(cells, companion)) {
        ++history.loneOutings;
        break;
      }
    }
  }
  return history;
}

// --- Selection and exports ------------------------------------------------------------------

Reading<int> readPick(std::string_view text) {
  // An empty text and any text converting to 0, such as "00", both end as "nothing to select".
  const int n = text.empty() ? 0 : strToInt(text);
  if (n == 0) return {0, "Nessun numero da selezionare"};
  if (!isLottoNumber(n)) return {0, "Attenzione: \"" + std::string(text) + "\" non è un numero da 1 a 90"};
  return {n, ""};
}

PickOutcome addPick(Picks& picks, int number) {
  // The duplicate test comes before the free-entry search, so a full array still answers
  // AlreadyPicked for a number it holds.
  if (std::find(picks.begin(), picks.end(), number) != picks.end()) return PickOutcome::AlreadyPicked;
  // Removals leave holes that the next pick fills, so entry order is not pick order.
  const auto free = std::find(picks.begin(), picks.end(), 0);
  if (free == picks.end()) return PickOutcome::Full;
  *free = number;
  return PickOutcome::Added;
}

bool removePick(Picks& picks, int number) {
  const auto it = std::find(picks.begin(), picks.end(), number);
  if (it == picks.end()) return false;
  *it = 0;
  return true;
}

std::vector<int> pickedNumbers(const Picks& picks) {
  std::vector<int> numbers;
  std::copy_if(picks.begin(), picks.end(), std::back_inserter(numbers), [](int n) { return n != 0; });
  return numbers;
}

PickExports pickExports(int count) {
  // Example: 8 picks allow all three exports; 12 allow the reduced systems and the memorandum; 3
  // allow only the memorandum.
  return {.reduced = count >= kMinReducedPicks,
          .buildYourOwn = count >= kMinBuildYourOwnPicks && count <= kMaxBuildYourOwnPicks,
          .memorandum = count >= 1};
}

Reading<std::vector<int>> pairExportNumbers(std::string_view searchBox, const std::vector<std::string>& companions) {
  Reading<std::vector<int>> list;
  if (!searchBox.empty()) {
    const auto n = tryStrToInt(searchBox);
    // A bad search box refuses the whole export, while bad companion texts below are skipped
    // without a message.
    if (!n || (*n != 0 && !isLottoNumber(*n)))
      return {{}, "Attenzione: \"" + std::string(searchBox) + "\" non è un numero da 1 a 90: correggi il numero "
                  "nella casella bianca prima di esportare"};
    if (*n != 0) list.value.push_back(*n);
  }
  for (const std::string& text : companions) {
    const auto n = tryStrToInt(text);
    if (n && isLottoNumber(*n) && std::find(list.value.begin(), list.value.end(), *n) == list.value.end())
      list.value.push_back(*n);
  }
  return list;
}

Reading<SpanBound> readExportDraw(std::string_view spanEnd, int lastDraw) {
  const Reading<SpanBound> end = resolveSpanEnd(spanEnd, lastDraw);
  // An accepted end below 1 becomes a refusal that quotes the combo's text.
  if (end.ok() && end.value.draw < 1)
    return {{}, "Attenzione: l'estrazione finale \"" + end.value.text + "\" non è un'estrazione valida"};
  return end;
}

}  // namespace qv
