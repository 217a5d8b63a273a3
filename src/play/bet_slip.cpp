/*
 * Validates a Lotto or 10eLotto slip, totals its stakes, lists the printer cases to mark, and
 * converts the slip to and from its saved line document. checkSlip first runs firstRefusal's
 * ordered checks. It then calls slipTotal and checks the number count for each bet kind, reads
 * both grids with readGrid, and calls marksOf only for a slip that passes all of these. The stake
 * and position numbers marksOf produces use the same stake code * 10 + row digit numbering as
 * slipCorner's table. The stake helpers hold no state and share the tenths parsing.
 * slipDocumentLines and readSlipDocument share kLineBox, which maps each option line of the
 * 89-line document to its box, with 0 meaning the line holds something else.
 */
#include "play/bet_slip.h"

#include <algorithm>
#include <bitset>

#include "platform/errors.h"

namespace qv {
namespace {

using namespace slipbox;

// An unset stake combo. printableStake accepts it without a stake code, and firstRefusal treats a
// kind whose two combos both read it as having no stake.
constexpr std::string_view kNoStake = "0";
// Cents of the seven 10eLotto amount boxes, index k for box kTenLottoAmounts + k; slipTotal adds
// these directly, with no stake text involved.
constexpr std::array<Cents, 7> kTenLottoEuro = {1000, 500, 400, 300, 200, 100, 50};
// Least count of Lotto numbers for ambo, terno, quaterna and cinquina, indexed by kind - 1; the
// estratto has no minimum, so checkSlip's count loop starts at kind 1.
constexpr std::array<int, 4> kKindMinimum = {2, 3, 4, 5};  // ambo .. cinquina

// How each bet kind, and the estratto determinato, is named in the messages.
constexpr std::array<std::string_view, 6> kKindNames = {"l'ambata", "l'ambo", "il terno", "la quaterna",
                                                        "la cinquina", "l'estratto determinato"};
// Opening of the count message for ambo .. cinquina, indexed by kind - 1 like kKindMinimum;
// checkSlip appends the count and a closing phrase.
constexpr std::array<std::string_view, 4> kCountOpenings = {
    "Attenzione: hai impostato come giocata l'\"Ambo\" ma hai inserito solo ",
    "Attenzione: hai impostato come giocata il \"Terno\" ma hai inserito solo ",
    "Attenzione: hai impostato come giocata la \"Quaterna\" ma hai inserito solo ",
    "Attenzione: hai impostato come giocata la \"Cinquina\" ma hai inserito solo "};

const std::string kPicker =
    "Attenzione: per giocare a \"10 e lotto\" dovete inserire 10 numeri tramite l'apposita pulsantiera. La "
    "pulsantiera verrà aperta per permetterti di inserire i numeri.";
const std::string kTenLottoUnmarked =
    "Attenzione: hai impostato i numeri per il \"10 e lotto\" ma non hai indicato \"Il tipo di estrazione\" o "
    "\"L'importo\". Correggi il problema prima di continuare.";
const std::string kAmountWithoutDraw =
    "Attenzione: hai indicato l'importo per il \"10 e lotto\" ma non \"Il tipo di estrazione\". Correggi il problema "
    "prima di continuare.";
const std::string kDrawWithoutAmount =
    "Attenzione: hai indicato \"Il tipo di estrazione\" per il \"10 e lotto\" ma non \"L'importo\". Correggi il "
    "problema prima di continuare.";
const std::string kNothingToPlay =
    "Attenzione: prima di stampare devi impostare tipo di \"Giocata e Importo\" per le giocate classiche come Ambo, "
    "Terno etc. o \"Una Posizione\" per l'Estratto Determinato, tramite le apposite caselle. Se invece stai giocando "
    "per il \"10 e lotto\" devi selezionare la casella con l'importo che vuoi giocare.";
const std::string kNoKindStake = "Attenzione: devi impostare una cifra per il tipo di giocata che hai scelto";
const std::string kNoWheel =
    "Attenzione: Devi indicare su quale ruota vuoi effettuare la giocata, se invece stai giocando il \"10 e lotto\" "
    "devi scegliere il tipo di estrazione.";
const std::string kOutOfRange =
    "Attenzione: La giocata minima su una schedina del Lotto è di 1,00 euro, la massima 200,00 euro.";
const std::string kNotHalfMultiple =
    "Attenzione: una schedina lotto può avere solo un valore multiplo di 0,50 centesimi di euro";
const std::string kBadNumbers =
    "Attenzione: i numeri della schedina devono essere compresi tra 1 e 90 e non possono ripetersi, correggi il "
    "problema.";

// Line i of a document; a line the file does not have reads empty.
std::string documentLine(const std::vector<std::string>& lines, size_t i) {
  return i < lines.size() ? lines[i] : std::string();
}

// Inclusive range first..last, so callers pass the last box itself, e.g. kPositions + 4 for the
// five positions.
bool anyTicked(const Slip& slip, int first, int last) {
  for (int n = first; n <= last; ++n)
    if (slip.ticked[n]) return true;
  return false;
}

bool anyFilled(const std::array<std::string, 10>& boxes) {
  return std::any_of(boxes.begin(), boxes.end(), [](const std::string& t) { return !t.empty(); });
}

// Kind 0 is the estratto (box 12) and kind 4 the cinquina (box 16).
bool kindTicked(const Slip& slip, int kind) { return slip.ticked[kEstratto + kind]; }
bool anyPosition(const Slip& slip) { return anyTicked(slip, kPositions, kPositions + 4); }

// A stake text the slip can print: "0" or one of its amounts.
bool printableStake(std::string_view text) { return text == kNoStake || slipStakeCode(text).has_value(); }

std::string notPrintable(const std::string& text, int kind) {
  return "Attenzione: \"" + text + "\" non è un importo della schedina per " + std::string(kKindNames[kind]) +
         ": scegli uno degli importi dell'elenco e riprova.";
}

// The combos of bet kind k (0 estratto .. 4 cinquina).
const std::string& firstStake(const Slip& slip, int kind) { return slip.stakes[kind]; }
// The second combo of a kind sits five slots after the first: ambo's combos are stakes[1] and
// stakes[6].
const std::string& secondStake(const Slip& slip, int kind) { return slip.stakes[kind + kSlipKinds]; }

// The stake case of a printable stake text on a row; 0 for "0".
int stakeCase(std::string_view text, int digit) {
  const std::optional<int> code = slipStakeCode(text);
  // The row digit is kind + 1, so code 50 on the terno row (kind 2) gives case 503, the same
  // numbering buildCases uses for KindStakes.
  return code ? *code * 10 + digit : 0;
}

// The numbers of a grid, each empty (0) or a whole number; false when one is outside
// 1..90 or comes twice.
bool readGrid(const std::array<std::string, 10>& boxes, std::array<int, 10>& numbers) {
  // Indexed by the number itself, 1..90; bit 0 stays unused.
  std::bitset<91> seen;
  for (size_t i = 0; i < boxes.size(); ++i) {
    numbers[i] = boxes[i].empty() ? 0 : strToInt(boxes[i]);
    if (boxes[i].empty()) continue;
    // The range test comes before seen[] so an out-of-range number never indexes the bitset; a
    // repeat anywhere in the grid fails, not only between neighbours.
    if (numbers[i] < 1 || numbers[i] > 90 || seen[numbers[i]]) return false;
    seen[numbers[i]] = true;
  }
  return true;
}

// Marks come in a fixed order: wheels, subscription, systems, multiple plays, 10eLotto options,
// kind stakes, determined stake and positions, 10eLotto numbers, then Lotto numbers. An empty grid
// box (0) gives no mark.
std::vector<SlipVerdict::Mark> marksOf(const Slip& slip, const std::array<int, 10>& lotto,
                                       const std::array<int, 10>& tenLotto) {
  std::vector<SlipVerdict::Mark> marks;
  const auto mark = [&](SlipSection section, int number) { marks.push_back({section, number}); };
  const auto boxes = [&](SlipSection section, int first, int count) {
    for (int k = 0; k < count; ++k)
      if (slip.ticked[first + k]) mark(section, k + 1);
  };
  // Bari..Venezia become cases 1..10 in box order; the national wheel takes case 11 and all wheels
  // case 12, although their boxes are 41 and 11.
  boxes(SlipSection::Wheels, kBari, 10);
  if (slip.ticked[kNational]) mark(SlipSection::Wheels, 11);
  if (slip.ticked[kAllWheels]) mark(SlipSection::Wheels, 12);
  boxes(SlipSection::Subscription, kSubscription, 5);
  boxes(SlipSection::Systems, kSystems, 9);
  boxes(SlipSection::MultiplePlays, kMultiple, 10);
  // Nine boxes from kLottoDraw: the two draw kinds, then the seven amounts, as options 1..9.
  boxes(SlipSection::TenLottoOptions, kLottoDraw, 9);
  // combo 0..9 covers both stake combos of each kind, and combo % 5 recovers the kind, so combo 7,
  // terno's second stake, is marked on the terno row.
  for (int combo = 0; combo < 2 * kSlipKinds; ++combo) {
    const int kind = combo % kSlipKinds;
    if (!kindTicked(slip, kind)) continue;
    if (const int number = stakeCase(slip.stakes[combo], kind + 1)) mark(SlipSection::KindStakes, number);
  }
  // Positions are marked only when their shared stake gives a case, and that stake only when some
  // position is ticked.
  if (anyPosition(slip)) {
    if (const int number = stakeCase(slip.stakes[kDeterminedStake], 1)) {
      mark(SlipSection::DeterminedStake, number);
      boxes(SlipSection::DeterminedPositions, kPositions, 5);
    }
  }
  for (int n : tenLotto)
    if (n) mark(SlipSection::TenLottoNumbers, n);
  for (int n : lotto)
    if (n) mark(SlipSection::LottoNumbers, n);
  return marks;
}

// The checks of the press before the amount, in their order: the first that fails.
std::optional<std::string> firstRefusal(const Slip& slip, bool& openPicker) {
  // The draw and amount flags and the full-grid test are computed up front because several later
  // checks combine them.
  const bool draw = slip.ticked[kLottoDraw] || slip.ticked[kImmediateDraw];
  const bool amount = anyTicked(slip, kTenLottoAmounts, kTenLottoAmounts + 6);
  const bool allTenLotto = std::none_of(slip.tenLotto.begin(), slip.tenLotto.end(),
                                        [](const std::string& t) { return t.empty(); });
  // A 10eLotto draw with any empty number box refuses first; this is the only refusal that asks
  // for the picker.
  if (draw && !allTenLotto) {
    openPicker = true;
    return kPicker;
  }
  if (anyFilled(slip.tenLotto) && !draw && !amount) return kTenLottoUnmarked;
  if (amount && !draw) return kAmountWithoutDraw;
  if (draw && !amount) return kDrawWithoutAmount;
  // Nothing to play: no bet kind, no position and no 10eLotto amount ticked.
  if (!anyTicked(slip, kEstratto, kEstratto + 4) && !anyPosition(slip) && !amount) return kNothingToPlay;
  for (int kind = 0; kind < kSlipKinds; ++kind)
    if (kindTicked(slip, kind) && firstStake(slip, kind) == kNoStake && secondStake(slip, kind) == kNoStake)
      return kNoKindStake;
  // A 10eLotto draw stands in for a wheel. anyTicked covers boxes 1..11, Bari through all wheels,
  // and the national box 41 is tested separately.
  if (!anyTicked(slip, kBari, kAllWheels) && !slip.ticked[kNational] && !draw) return kNoWheel;
  // Runs over every kind, ticked or not: two equal combos other than "0", e.g. both "1", refuse
  // the slip.
  for (int kind = 0; kind < kSlipKinds; ++kind)
    if (firstStake(slip, kind) != kNoStake && firstStake(slip, kind) == secondStake(slip, kind))
      return "Attenzione: hai inserito la stessa cifra due volte sugli importi per " + std::string(kKindNames[kind]) +
             "... correggi il problema";
  return std::nullopt;
}

}  // namespace

// Sums in cents. The first unprintable stake ends the sum with its message and no total, so the
// range and multiple checks do not run.
SlipTotal slipTotal(const Slip& slip) {
  SlipTotal result;
  Cents total = 0;
  // times multiplies a single stake; it is used for the determined stake, which counts once per
  // ticked position.
  const auto add = [&](const std::string& stake, int kind, Cents times) {
    if (!printableStake(stake)) {
      result.messages.push_back(notPrintable(stake, kind));
      return false;
    }
    total += *parseStake(stake) * times;
    return true;
  };
  // Only ticked kinds count, and && stops at the first combo that fails, so its partner is neither
  // checked nor added.
  for (int kind = 0; kind < kSlipKinds; ++kind)
    if (kindTicked(slip, kind) && !(add(firstStake(slip, kind), kind, 1) && add(secondStake(slip, kind), kind, 1)))
      return result;
  // Example: three ticked positions and a determined stake of 1 euro add 300 cents.
  if (const int positions = static_cast<int>(std::count(slip.ticked.begin() + kPositions,
                                                          slip.ticked.begin() + kPositions + 5, true));
      positions > 0 && !add(slip.stakes[kDeterminedStake], kSlipKinds, positions))
    return result;
  for (int k = 0; k < 7; ++k)
    if (slip.ticked[kTenLottoAmounts + k]) total += kTenLottoEuro[k];
  // 100 and 20000 cents are the 1 and 200 euro bounds; both this check and the next can fail
  // together, giving two messages.
  if (total < 100 || total > 20000) result.messages.push_back(kOutOfRange);
  if (total % 50 != 0) result.messages.push_back(kNotHalfMultiple);
  result.total = total;
  return result;
}

// Only the ten bet-kind combos count, not the determined stake; an empty text counts like "0".
bool hasKindStake(const Slip& slip) {
  return std::any_of(slip.stakes.begin(), slip.stakes.begin() + 2 * kSlipKinds,
                     [](const std::string& t) { return !t.empty() && t != kNoStake; });
}

// Stages run in order: one ordered refusal, then the total and count checks, which may give
// several messages, then grid reading, then marks. Any stage that adds a message ends the check,
// and valid is set only at the end.
SlipVerdict checkSlip(const Slip& slip) {
  SlipVerdict verdict;
  if (auto refusal = firstRefusal(slip, verdict.openPicker)) {
    verdict.messages.push_back(std::move(*refusal));
    return verdict;
  }
  SlipTotal total = slipTotal(slip);
  verdict.total = total.total;
  verdict.messages = std::move(total.messages);
  verdict.kinds.emplace();
  // kinds is filled once the refusals pass, even when the total then fails. Example: terno ticked
  // with a count of 2 adds a message ending "solo 2 numeri, correggi il problema".
  for (int kind = 1; kind < kSlipKinds; ++kind) {
    (*verdict.kinds)[kind - 1] = kindTicked(slip, kind) ? 1 : 0;
    if (kindTicked(slip, kind) && slip.count < kKindMinimum[kind - 1])
      verdict.messages.push_back(std::string(kCountOpenings[kind - 1]) + std::to_string(slip.count) +
                                 " numeri, correggi il problema");
  }
  if (!verdict.messages.empty()) return verdict;
  std::array<int, 10> lotto{}, tenLotto{};
  // The 10eLotto grid is read first, and || skips the Lotto grid when the first read already
  // fails.
  if (!readGrid(slip.tenLotto, tenLotto) || !readGrid(slip.lotto, lotto)) {
    verdict.messages.push_back(kBadNumbers);
    return verdict;
  }
  verdict.valid = true;
  verdict.marks = marksOf(slip, lotto, tenLotto);
  return verdict;
}

// Any text other than "0" ticks the kind; "0" unticks it only when the partner combo is also "0",
// otherwise the box keeps its state.
KindBox kindBoxAfterChange(std::string_view text, std::string_view partner) {
  if (text != kNoStake) return KindBox::Tick;
  return partner == kNoStake ? KindBox::Untick : KindBox::Keep;
}

namespace {

// "0,1" .. "0,9": the tenths digit; otherwise 0.
int tenths(std::string_view text) {
  // Accepts exactly three characters, so "0,0", "0,50" and "0,12" all give 0.
  if (text.size() == 3 && text.substr(0, 2) == "0," && text[2] >= '1' && text[2] <= '9') return text[2] - '0';
  return 0;
}

// In use t is 1..9: 3 gives "0,30".
std::string tenthsText(int t) { return "0," + std::to_string(t) + "0"; }

}  // namespace

std::string tidyStakeText(std::string_view text) {
  if (const int t = tenths(text)) return tenthsText(t);
  if (text.empty()) return std::string(kNoStake);
  return std::string(text);
}

std::optional<StakeSplit> splitFeedStake(std::string_view stake) {
  if (stake.empty() || stake == kNoStake) return std::nullopt;
  const int t = tenths(stake);
  // Example: "0,8" splits into "0,50" on the first combo and "0,30" on the second.
  if (t >= 6) return StakeSplit{tenthsText(5), tenthsText(t - 5)};
  if (t >= 1) return StakeSplit{tenthsText(t), std::nullopt};
  // Texts that are not a single tenth, such as "1" or "0,50", go on the first combo unchanged.
  return StakeSplit{std::string(stake), std::nullopt};
}

DialogStake splitDialogStake(std::string_view stake) {
  if (stake.empty() || stake == kNoStake) return {};
  // Every text beginning with '0' follows the feeds' rule, which may give no split at all.
  if (stake.front() == '0') return {false, splitFeedStake(stake)};
  // whole is one character when the second is a comma ("1,5" gives "1"), otherwise up to two
  // ("12,5" gives "12", "5" gives "5").
  const std::string_view whole = stake.substr(0, stake.size() > 1 && stake[1] == ',' ? 1 : 2);
  const std::string_view rest = stake.substr(whole.size());
  if (rest == ",5") return {false, StakeSplit{std::string(whole), "0,50"}};
  // A single decimal other than 5, as in "1,2", is refused; a two-decimal rest such as ",50" falls
  // through unchanged.
  if (rest.size() == 2 && rest[0] == ',' && rest[1] >= '0' && rest[1] <= '9') return {true, std::nullopt};
  return {false, StakeSplit{std::string(stake), std::nullopt}};
}

DialogStakeText tidyDialogStake(std::string_view typed) {
  if (typed.empty()) return {std::string(kNoStake)};
  // Only a comma in second place triggers the cut, so "12,25" stays as typed.
  if (typed.size() >= 4 && typed[1] == ',') typed = typed.substr(0, 3);
  // The limit is 5000 cents; a text parseStake cannot read is kept as typed.
  if (const std::optional<Cents> amount = parseStake(typed); amount && *amount > 5000) return {"50", true};
  return {std::string(typed)};
}

// Returns a box number, not a wheel index: Bari..Venezia give 1..10, all wheels 11, national 41.
std::optional<int> wheelBox(std::string_view wheel) {
  constexpr std::array<std::string_view, 10> kWheels = {"Su Bari",   "Su Cagliari", "Su Firenze", "Su Genova",
                                                        "Su Milano", "Su Napoli",   "Su Palermo", "Su Roma",
                                                        "Su Torino", "Su Venezia"};
  for (size_t k = 0; k < kWheels.size(); ++k)
    if (kWheels[k] == wheel) return kBari + static_cast<int>(k);
  if (wheel == "Su Tutte le Ruote") return kAllWheels;
  if (wheel == "sulla Ruota Nazionale") return kNational;
  return std::nullopt;
}

// --- The saved slip -------------------------------------------------------------------------

namespace {

constexpr std::string_view kSlipWord = "tua schedina";
// The document's lines (from 0): 0 the word, 1 the count, 2..11 the Lotto numbers, 24 the
// 10eLotto count, 49..58 the ten bet-kind stakes, 64 the estratto determinato's stake,
// 70..79 the 10eLotto numbers; every other line is the option box of kLineBox.
constexpr size_t kCountLine = 1, kLottoLine = 2, kTenLottoCountLine = 24, kStakesLine = 49, kDeterminedLine = 64,
                 kTenLottoLine = 70;

constexpr std::array<int, kSlipDocumentLines> buildLineBoxes() {
  std::array<int, kSlipDocumentLines> boxes{};
  size_t line = 12;
  const auto run = [&](int first, int count) {
    for (int k = 0; k < count; ++k) boxes[line++] = first + k;
  };
  run(kBari, 10);
  run(kAllWheels, 1);
  run(kNational, 1);
  ++line;  // the 10eLotto count
  run(kSystems, 9);
  run(kMultiple, 10);
  run(kEstratto, 5);
  line += 10;  // the stakes
  run(kPositions, 5);
  ++line;  // the estratto determinato's stake
  run(kSubscription, 5);
  line += 10;  // the 10eLotto numbers
  run(kLottoDraw, 9);
  return boxes;
}
constexpr std::array<int, kSlipDocumentLines> kLineBox = buildLineBoxes();

// A grid of a document: its count a whole number equal to its filled boxes (an empty
// count reads 0 where `emptyIsZero`), its numbers whole numbers 1..90 without repeats.
std::optional<int> readGridLines(const std::vector<std::string>& lines, size_t countLine, size_t firstLine,
                                 std::array<std::string, 10>& boxes, bool emptyIsZero) {
  const std::string countText = documentLine(lines, countLine);
  // Only the 10eLotto count may be empty and read 0; an empty Lotto count goes to tryStrToInt.
  const std::optional<int> count = emptyIsZero && countText.empty() ? 0 : tryStrToInt(countText);
  std::bitset<91> seen;
  int filled = 0;
  for (size_t i = 0; i < boxes.size(); ++i) {
    boxes[i] = documentLine(lines, firstLine + i);
    if (boxes[i].empty()) continue;
    const std::optional<int> n = tryStrToInt(boxes[i]);
    if (!n || *n < 1 || *n > 90 || seen[*n]) return std::nullopt;
    seen[*n] = true;
    ++filled;
  }
  // A count that failed to read never equals filled, so it refuses too; filled boxes need not be
  // contiguous.
  if (count != filled) return std::nullopt;
  return filled;
}

}  // namespace

// Option lines are written first, then the fixed lines. Counts are written as held, so a count
// that disagrees with its filled boxes gives a document readSlipDocument refuses.
std::vector<std::string> slipDocumentLines(const Slip& slip) {
  std::vector<std::string> lines(kSlipDocumentLines);
  for (size_t i = 0; i < kSlipDocumentLines; ++i)
    if (kLineBox[i]) lines[i] = slip.ticked[kLineBox[i]] ? "1" : "0";
  lines[0] = kSlipWord;
  lines[kCountLine] = std::to_string(slip.count);
  std::copy(slip.lotto.begin(), slip.lotto.end(), lines.begin() + kLottoLine);
  lines[kTenLottoCountLine] = std::to_string(slip.tenLottoCount);
  std::copy(slip.stakes.begin(), slip.stakes.begin() + 2 * kSlipKinds, lines.begin() + kStakesLine);
  lines[kDeterminedLine] = slip.stakes[kDeterminedStake];
  std::copy(slip.tenLotto.begin(), slip.tenLotto.end(), lines.begin() + kTenLottoLine);
  return lines;
}

// Both grids are read before either result is tested; counts, options and stakes are stored only
// after both succeed.
std::optional<Slip> readSlipDocument(const std::vector<std::string>& lines) {
  if (documentLine(lines, 0) != kSlipWord) return std::nullopt;
  Slip slip;
  const std::optional<int> count = readGridLines(lines, kCountLine, kLottoLine, slip.lotto, false);
  const std::optional<int> tenLottoCount =
      readGridLines(lines, kTenLottoCountLine, kTenLottoLine, slip.tenLotto, true);
  if (!count || !tenLottoCount) return std::nullopt;
  slip.count = *count;
  slip.tenLottoCount = *tenLottoCount;
  for (size_t i = 0; i < kSlipDocumentLines; ++i) {
    const int box = kLineBox[i];
    if (!box) continue;
    slip.ticked[box] = documentLine(lines, i) == "1";
    // Ticking one subscription clears the other four, and lines are read in order, so the last
    // ticked subscription line holds.
    if (slip.ticked[box] && box >= kSubscription && box < kSubscription + 5)
      for (int other = kSubscription; other < kSubscription + 5; ++other) slip.ticked[other] = other == box;
  }
  for (int combo = 0; combo < 2 * kSlipKinds; ++combo) slip.stakes[combo] = documentLine(lines, kStakesLine + combo);
  slip.stakes[kDeterminedStake] = documentLine(lines, kDeterminedLine);
  return slip;
}

// Both values are checked as whole numbers but kept as their text.
std::optional<SlipCalibration> readCalibration(const std::vector<std::string>& lines) {
  if (lines.size() < 2 || lines[0].empty() || !tryStrToInt(lines[0]) || !tryStrToInt(lines[1])) return std::nullopt;
  return SlipCalibration{lines[0], lines[1]};
}

}  // namespace qv
