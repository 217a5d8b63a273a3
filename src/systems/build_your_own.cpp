/*
 * Holds the logic behind the pad of the "build your own system" window and its neighbours. It
 * reads and checks the number slots, and expands the filled numbers into every line of the full
 * system. It filters those lines by one numbered condition at a time and computes stakes and
 * spends in cents. It also reads a system window's snapshot for hand-over to the checker, and maps
 * stored source titles back to windows through a fixed table. Every function works on plain values
 * passed in; the only shared data are the constant tables.
 */
#include "systems/build_your_own.h"

#include <algorithm>

#include "platform/errors.h"
#include "shared/random_numbers.h"

namespace qv {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

template <size_t N>
std::optional<int> itemValue(const std::array<std::string_view, N>& items, const std::string& text) {
  if (std::find(items.begin(), items.end(), text) == items.end()) return std::nullopt;
  // The text is converted only after it is found among the allowed item texts, so `std::stoi` sees
  // only those texts.
  return std::stoi(text);
}

int evens(const BetLine& line) {
  return static_cast<int>(std::count_if(line.begin(), line.end(), [](int n) { return n % 2 == 0; }));
}

int sum(const BetLine& line) {
  int s = 0;
  for (int n : line) s += n;
  return s;
}

int countIn(const BetLine& line, int low, int high) {
  return static_cast<int>(std::count_if(line.begin(), line.end(), [&](int n) { return n >= low && n <= high; }));
}

// Rounds num / den to the nearest whole number, halves away from zero.
Cents roundedQuotient(__int128 num, __int128 den) {
  if (den < 0) num = -num, den = -den;
  __int128 q = num / den;
  const __int128 r = num % den;
  if (2 * (r < 0 ? -r : r) >= den) q += num < 0 ? -1 : 1;
  return static_cast<Cents>(q);
}

// The back-link table: a title and the window it leads to, and which readers hold the
// row (the label click and the close step of this window, of "Sistemi Ridotti", the
// label click of "Sistemi in Sestine"). Rows are looked at in this order.
struct BackLinkRow {
  std::string_view title;
  std::string_view window;
  std::array<bool, 5> readers;
};
// Short names keep the reader columns of each row legible.
constexpr bool x = true, o = false;
// Lookup returns the first row with a matching title for the reader, so the row order decides
// between rows. Two titles can lead to the same window.
constexpr std::array<BackLinkRow, 29> kBackLinks = {{
    {"I Migliori Fra Tutte Le Posizioni", "Form80", {x, x, x, x, o}},
    {"Statistiche Estratto Determinato sui 90 Numeri", "Form79", {x, x, x, x, o}},
    {"Numeri Spia", "Form63", {x, x, x, o, o}},
    {"Piramidazioni", "Form58", {x, x, x, x, x}},
    {"Ambologia", "Form57", {x, x, x, x, x}},
    {"MemoranduM", "Form49", {x, x, x, x, x}},
    {"I Migliori della Settimana", "Form20", {x, x, x, x, x}},
    {"Crea il Tuo Sistema Ridotto", "sistem", {o, o, x, o, x}},
    {"Sistemi Ridotti", "Form31", {x, o, o, o, o}},
    {"Sistemi in Sestine", "Form60", {x, x, o, o, o}},
    {"I 7 Metodi Cabalistici", "Form39", {x, x, x, x, x}},
    {"Frequenze di Coppie", "Form9", {x, x, x, x, x}},
    {"Ritardi e Frequenze di 12 Numeri", "Form4", {x, x, x, x, x}},
    {"Analisi Decine", "Form5", {x, x, x, x, x}},
    {"Analisi Decine R. Naz.", "Form76", {x, x, x, x, o}},
    {"Ritardi e Frequenze Decine", "Form30", {x, x, x, x, x}},
    {"Analisi Cadenze", "Form6", {x, x, x, x, x}},
    {"Ritardi di Coppie", "Form40", {x, x, x, x, x}},
    {"Frequenze su Più Numeri", "Form8", {x, x, x, x, x}},
    {"I Numeri Più Ritardatari o Frequenti in Assoluto", "Form44", {x, x, x, x, x}},
    {"Ritardi e Frequenze su vari gruppi", "Form42", {x, x, x, x, x}},
    {"I Ritardi dei 90 Numeri", "Form2", {x, x, x, x, x}},
    {"I Ritardi dei 90 Numeri sulla R. Naz.", "Form2", {x, x, x, x, o}},
    {"Le Frequenze dei 90 Numeri", "Form3", {x, x, x, x, x}},
    // The frequency window's national title leads back like its delay twin.
    {"Le Frequenze dei 90 Numeri sulla R. Naz.", "Form3", {x, x, x, x, o}},
    {"Ambi Più Ritardatari o Frequenti in Assoluto", "Form16", {x, x, x, x, x}},
    {"Ambi Più Ritardatari", "Form17", {x, x, x, x, x}},
    {"Ambi Più Frequenti", "Form17", {x, x, x, x, x}},
    {"Ambi Più Frequenti sulla R. Naz.", "Form75", {x, x, x, x, o}},
}};

}  // namespace

// --- The pad -------------------------------------------------------------------------

int filledSlots(const SlotTexts& slotTexts) {
  return static_cast<int>(std::count_if(slotTexts.begin(), slotTexts.end(), [](const std::string& t) { return !t.empty(); }));
}

int firstEmptySlot(const SlotTexts& slotTexts) {
  for (int i = 0; i < kSystemSlots; ++i)
    if (slotTexts[i].empty()) return i;
  return -1;
}

// An exact match wins. Only then are slots holding a leading-zero form searched for 1..9, so 7
// finds "7" before "07".
int slotHolding(const SlotTexts& slotTexts, int number) {
  const std::string plain = std::to_string(number);
  for (int i = 0; i < kSystemSlots; ++i)
    if (slotTexts[i] == plain) return i;
  if (number >= 1 && number <= 9)
    for (int i = 0; i < kSystemSlots; ++i)
      if (slotTexts[i] == "0" + plain) return i;
  return -1;
}

SlotNumbers randomSlotNumbers(std::mt19937& rng) {
  const std::vector<int> drawn = distinctRandomNumbers(kSystemSlots, rng);
  SlotNumbers numbers;
  std::copy(drawn.begin(), drawn.end(), numbers.begin());
  return numbers;
}

// Accepts one or two digits in 1..90. For example, "07" gives 7, while "0", "00", "91" and "123"
// are rejected.
std::optional<int> readSlotNumber(std::string_view text) {
  if (text.empty() || text.size() > 2 || !std::all_of(text.begin(), text.end(), isDigit)) return std::nullopt;
  const int n = text.size() == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
  if (n < 1 || n > 90) return std::nullopt;
  return n;
}

std::string twoDigits(int number) {
  // This expects 0..99; for example, 7 gives "07".
  return {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
}

// --- "Calcola" ------------------------------------------------------------------------

SlotsReading readSystemSlots(const SlotTexts& slotTexts) {
  SlotsReading reading;
  // Too few filled slots is reported before any slot is parsed, so a bad text in that case goes
  // unreported.
  if (filledSlots(slotTexts) < kMinSystemNumbers) {
    reading.problem = SlotsReading::Problem::TooFew;
    return reading;
  }
  for (int i = 0; i < kSystemSlots; ++i) {
    if (slotTexts[i].empty()) continue;
    const auto n = readSlotNumber(slotTexts[i]);
    // Only the slots before i are searched for a duplicate. The first slot that is unreadable or
    // repeated stops the reading, and its text is reported.
    if (!n || std::find(reading.numbers.begin(), reading.numbers.begin() + i, *n) != reading.numbers.begin() + i) {
      reading.problem = n ? SlotsReading::Problem::Repeated : SlotsReading::Problem::NotANumber;
      reading.text = slotTexts[i];
      return reading;
    }
    reading.numbers[i] = *n;
  }
  return reading;
}

SlotTexts twoDigitSlots(const SlotNumbers& numbers) {
  SlotTexts slotTexts;
  for (int i = 0; i < kSystemSlots; ++i)
    if (numbers[i] != 0) slotTexts[i] = twoDigits(numbers[i]);
  return slotTexts;
}

std::vector<BetLine> developSystem(const SlotNumbers& numbers) {
  std::vector<int> filled;
  for (int n : numbers)
    if (n != 0) filled.push_back(n);
  const int count = static_cast<int>(filled.size());
  std::vector<BetLine> lines;
  // With fewer filled numbers than a line holds, no line is produced.
  if (count < kLineNumbers) return lines;
  lines.reserve(integralLines(count));
  // Positions among the filled slots, advanced like an odometer whose last wheel turns fastest.
  std::array<int, kLineNumbers> pos;
  for (int i = 0; i < kLineNumbers; ++i) pos[i] = i;
  while (true) {
    BetLine line;
    for (int i = 0; i < kLineNumbers; ++i) line[i] = filled[pos[i]];
    lines.push_back(line);
    int i = kLineNumbers - 1;
    while (i >= 0 && pos[i] == count - kLineNumbers + i) --i;
    if (i < 0) break;
    ++pos[i];
    for (int j = i + 1; j < kLineNumbers; ++j) pos[j] = pos[j - 1] + 1;
  }
  return lines;
}

int integralLines(int n) {
  if (n < kLineNumbers) return 0;
  long long c = 1;
  // Each step leaves c = C(n - kLineNumbers + k, k), so the division is always exact. For a
  // 2-number line and n = 4, this gives 1*3/1 = 3, then 3*4/2 = 6.
  for (int k = 1; k <= kLineNumbers; ++k) c = c * (n - kLineNumbers + k) / k;
  return static_cast<int>(c);
}

std::string betLineText(const BetLine& line) {
  std::string text;
  text.reserve(3 * kLineNumbers - 1);
  for (int i = 0; i < kLineNumbers; ++i) {
    if (i > 0) text += ' ';
    text += twoDigits(line[i]);
  }
  return text;
}

std::optional<BetLine> readBetLine(std::string_view text) {
  // This is the exact inverse of `betLineText`: two-digit numbers joined by single spaces, in
  // 3*kLineNumbers - 1 characters.
  if (text.size() != 3 * kLineNumbers - 1) return std::nullopt;
  BetLine line;
  for (int i = 0; i < kLineNumbers; ++i) {
    if (i > 0 && text[3 * i - 1] != ' ') return std::nullopt;
    const std::string_view number = text.substr(3 * i, 2);
    // A leading space, as in " 7", is rejected here, because `readSlotNumber` alone would not see
    // it inside the two-character field.
    if (!isDigit(number[0])) return std::nullopt;
    const auto n = readSlotNumber(number);
    if (!n || std::find(line.begin(), line.begin() + i, *n) != line.begin() + i) return std::nullopt;
    line[i] = *n;
  }
  return line;
}

std::optional<std::vector<BetLine>> readBetLines(const std::vector<std::string>& texts, int count) {
  // Only the first `count` texts are read. A negative count, or one beyond the texts, fails; a
  // count of 0 gives an empty list.
  if (count < 0 || static_cast<size_t>(count) > texts.size()) return std::nullopt;
  std::vector<BetLine> lines;
  lines.reserve(count);
  for (int i = 0; i < count; ++i) {
    const auto line = readBetLine(texts[i]);
    if (!line) return std::nullopt;
    lines.push_back(*line);
  }
  return lines;
}

// --- Reduction by conditions ------------------------------------------------------------

std::optional<Condition> readCondition(int box, const std::vector<std::string>& values) {
  // Box 3 needs two values and box 7 needs three; every other box needs one.
  const size_t needed = box == 3 ? 2 : box == 7 ? 3 : 1;
  if (box < 1 || box > 7 || values.size() < needed) return std::nullopt;
  Condition c;
  c.box = box;
  std::optional<int> v;
  switch (box) {
    case 1:
    case 2:
      v = itemValue(kAtMostItems, values[0]);
      c.count = v.value_or(0);
      break;
    case 3: {
      v = itemValue(kAtMostItems, values[0]);
      const auto d = itemValue(kInitialItems, values[1]);
      if (!d) return std::nullopt;
      c.count = v.value_or(0);
      c.initial = *d;
      break;
    }
    case 4:
    case 5:
      v = itemValue(kTotalItems, values[0]);
      c.total = v.value_or(0);
      break;
    case 6:
      v = itemValue(kExactlyItems, values[0]);
      c.count = v.value_or(0);
      break;
    case 7:
      for (int i = 0; i < 3; ++i) {
        v = itemValue(kExactlyItems, values[i]);
        if (!v) return std::nullopt;
        c.blocks[i] = *v;
      }
      break;
  }
  // `v` holds the last item read. An unknown item text in any box therefore fails here, after the
  // switch.
  if (!v) return std::nullopt;
  return c;
}

bool blocksAddUpToSix(const Condition& c) { return c.blocks[0] + c.blocks[1] + c.blocks[2] == kLineNumbers; }

bool satisfies(const BetLine& line, const Condition& c) {
  switch (c.box) {
    case 1: return evens(line) <= c.count;
    case 2: return kLineNumbers - evens(line) <= c.count;
    case 3:
      // Box 3 counts the numbers whose tens digit is the chosen initial; for example, 45 / 10 = 4.
      return std::count_if(line.begin(), line.end(), [&](int n) { return n / 10 == c.initial; }) <= c.count;
    case 4: return sum(line) <= c.total;
    case 5: return sum(line) >= c.total;
    case 6: return evens(line) == c.count;
    case 7:
      return countIn(line, 1, 30) == c.blocks[0] && countIn(line, 31, 60) == c.blocks[1] &&
             countIn(line, 61, 90) == c.blocks[2];
  }
  return false;
}

std::vector<BetLine> reduceLines(const std::vector<BetLine>& lines, const Condition& condition) {
  std::vector<BetLine> kept;
  kept.reserve(lines.size());
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(kept),
               [&](const BetLine& line) { return satisfies(line, condition); });
  return kept;
}

std::array<std::string, 2> conditionLog(const Condition& c, int removed) {
  const auto n = [](int v) { return std::to_string(v); };
  std::string what;
  switch (c.box) {
    case 1: what = "Non piu' di  " + n(c.count) + " Pari"; break;
    case 2: what = "Non piu' di " + n(c.count) + " Dispari"; break;
    case 3: what = "Non piu' di " + n(c.count) + " Con " + n(c.initial) + " Iniziale"; break;
    case 4: what = "Che il totale non superi " + n(c.total); break;
    case 5: what = "Che il totale non sia inferiore a " + n(c.total); break;
    case 6: what = "Solo colonne con  " + n(c.count) + " Pari"; break;
    case 7:
      what = n(c.blocks[0]) + " 1-30 " + n(c.blocks[1]) + " 31-60 " + n(c.blocks[2]) + " 61-90";
      break;
  }
  return {"*** " + what + " ***", "Schede Eliminate: " + n(removed)};
}

bool changeBlockCombo(BlockCombos& combos, int p) {
  // The other two combos in the order the completions look at them.
  const int q = p == 1 ? 0 : 1;
  const int r = p == 2 ? 0 : 2;
  auto& v = combos.values;
  auto& marks = combos.touched;
  // A combo set to the whole line leaves nothing for the other two, so both are set to 0 at once.
  if (v[p] == kLineNumbers) {
    v[q] = v[r] = 0;
    return true;
  }
  marks[p] = true;
  // Nothing is completed until two combos have been touched.
  if (std::count(marks.begin(), marks.end(), true) < 2) return true;
  for (const auto& [mark, fill] : {std::pair{q, r}, std::pair{r, q}}) {
    if (!marks[mark]) continue;
    // The combo not yet touched gets what is left of the line. For example, p = 2 and a marked 3
    // leave kLineNumbers - 5. A negative rest is refused without changing anything, and a
    // successful fill clears every mark.
    const long long rest = static_cast<long long>(kLineNumbers) - v[mark] - v[p];
    if (rest < 0) return false;
    v[fill] = saturated(rest);
    marks = {};
    break;
  }
  return true;
}

// --- Costs ----------------------------------------------------------------------------

int firstStakeWithPoint(const StakeTexts& stakes) {
  for (int i = 0; i < 4; ++i)
    if (stakes[i].find('.') != std::string::npos) return i;
  return -1;
}

// The four stakes are summed in cents. The first one that fails to parse stops the sum, and its
// index is written to `bad` when `bad` is given.
std::optional<Cents> slipStake(const StakeTexts& stakes, int* bad) {
  Cents slip = 0;
  for (int i = 0; i < 4; ++i) {
    const auto stake = parseStake(stakes[i]);
    if (!stake) {
      if (bad) *bad = i;
      return std::nullopt;
    }
    slip += *stake;
  }
  return slip;
}

SpendPanel confirmedSpend(Cents initial, int lines, Cents slip) {
  const Cents final = lines * slip;
  // The panel holds the initial amount, what is left after spending, and the final spend, in that
  // order.
  return {initial, initial - final, final};
}

SpendPanel recostSpend(const SpendPanel& shown, int currentLines, int developedLines, Cents slip) {
  // With no current lines the shown amounts are kept, and only the middle figure is recomputed.
  if (currentLines == 0) return {shown.initial, shown.initial - shown.final, shown.final};
  // The initial amount is scaled by the ratio of the new spend to the old one. For example, 1000
  // shown against a final 400, with a new spend of 600, gives 1500. The product is formed in 128
  // bits before the rounded division. With no previous final, the developed lines priced at the
  // slip are used instead.
  const Cents initial = shown.final != 0
                            ? roundedQuotient(static_cast<__int128>(shown.initial) * slip * currentLines, shown.final)
                            : developedLines * slip;
  return confirmedSpend(initial, currentLines, slip);
}

CurrentSystem currentSystemState(bool currentEmpty, bool pendingEmpty) {
  if (!currentEmpty) return CurrentSystem::Ready;
  return pendingEmpty ? CurrentSystem::NothingComputed : CurrentSystem::NotConfirmed;
}

// --- Intake and back-link -----------------------------------------------------------------

PadIntake padIntake(const std::vector<std::string>& texts) {
  PadIntake intake;
  // Only the first kSystemSlots texts are considered. Unreadable or repeated numbers are skipped
  // but keep their slot position empty, and `count` tallies the accepted ones.
  const int n = std::min<int>(kSystemSlots, static_cast<int>(texts.size()));
  for (int i = 0; i < n; ++i) {
    const auto number = readSlotNumber(texts[i]);
    if (!number || std::find(intake.numbers.begin(), intake.numbers.end(), *number) != intake.numbers.end()) continue;
    intake.slotTexts[i] = texts[i];
    intake.numbers[i] = *number;
    ++intake.count;
  }
  return intake;
}

std::string quotedTitle(std::string_view title) { return "\"" + std::string(title) + "\""; }

std::string_view backLinkWindow(std::string_view storedTitle, BackLinkReader reader) {
  // Titles are stored in the quoted form that `quotedTitle` produces. Anything not wrapped in
  // quotes matches no row.
  if (storedTitle.size() < 2 || storedTitle.front() != '"' || storedTitle.back() != '"') return {};
  const std::string_view title = storedTitle.substr(1, storedTitle.size() - 2);
  for (const auto& row : kBackLinks)
    if (row.readers[static_cast<int>(reader)] && row.title == title) return row.window;
  return {};
}

int backLinkRows(BackLinkReader reader) {
  return static_cast<int>(std::count_if(kBackLinks.begin(), kBackLinks.end(),
                                        [&](const BackLinkRow& row) { return row.readers[static_cast<int>(reader)]; }));
}

// --- Exports ----------------------------------------------------------------------------

std::vector<std::string> padNumbers(const SlotTexts& slotTexts) {
  std::vector<std::string> numbers;
  std::copy_if(slotTexts.begin(), slotTexts.end(), std::back_inserter(numbers), [](const std::string& t) { return !t.empty(); });
  return numbers;
}

bool isSystemWheel(std::string_view text) {
  return std::find(kSystemWheels.begin(), kSystemWheels.end(), text) != kSystemWheels.end();
}

int reducedSystemForCount(int count) {
  static constexpr std::array<int, 6> kButtons = {50, 51, 1, 2, 4, 52};
  // Counts outside kMinReducedExport..kSystemSlots give 0.
  return count >= kMinReducedExport && count <= kSystemSlots ? kButtons[count - kMinReducedExport] : 0;
}

// Checking starts at the draw after the system's, capped at the last draw. For example, (120, 130)
// gives 121 and (130, 130) gives 130.
int checkerStartDraw(int systemDraw, int lastDraw) { return std::min(systemDraw + 1, lastDraw); }

HandOverReading readCheckerHandOver(const SystemSnapshot& window, int lastDraw) {
  HandOverReading reading;
  // Each failure returns at once with its problem and the offending text. Checks run in a fixed
  // order: the national wheel, the state of the current system, the draw number, the lines, then
  // the stakes.
  const auto fail = [&](HandOverProblem problem, std::string text = {}) {
    reading.problem = problem;
    reading.text = std::move(text);
    return reading;
  };
  if (window.wheel == kNationalWheel) return fail(HandOverProblem::NationalWheel);
  switch (currentSystemState(window.current.empty(), window.pendingEmpty)) {
    case CurrentSystem::NotConfirmed: return fail(HandOverProblem::NotConfirmed);
    case CurrentSystem::NothingComputed: return fail(HandOverProblem::NothingComputed);
    case CurrentSystem::Ready: break;
  }
  const auto draw = tryStrToInt(window.drawNumber);
  if (!draw || *draw < 1) return fail(HandOverProblem::BadDraw, window.drawNumber);
  // An empty line count reads as 0. That gives an empty list of lines, which fails as BadLines.
  const auto count = window.currentCount.empty() ? std::optional<int>(0) : tryStrToInt(window.currentCount);
  const auto lines = count ? readBetLines(window.current, *count) : std::nullopt;
  if (!lines || lines->empty()) return fail(HandOverProblem::BadLines);
  int bad = 0;
  if (!slipStake(window.stakes, &bad)) return fail(HandOverProblem::BadStake, window.stakes[bad]);
  reading.handOver = {*lines, window.stakes, window.wheel, window.systemName, checkerStartDraw(*draw, lastDraw)};
  return reading;
}

}  // namespace qv
