/*
 * Holds the rules of the reduced systems that the windows share. It maps system numbers to buttons
 * around the "Elabora" button, and it picks a system from a count of numbers. It reads and checks
 * the number slots, the fixed-width developed lines and the numbers sent from other windows. It
 * also works out costs, builds pricing requests and hand-overs to the win checkers, and writes the
 * lines of the print. Each reader returns either a full result or a problem with the offending
 * text; partial numbers are cleared.
 */
#include "systems/reduced_systems.h"

#include <algorithm>

#include "platform/errors.h"
#include "shared/random_numbers.h"
#include "shared/web.h"

namespace qv {
namespace {

// The systems of the count table for 5 to 21 numbers.
constexpr std::array<int, 17> kSystemForCount = {49, 50, 1, 2, 4, 51, 12, 14, 16, 21, 26, 30, 33, 36, 41, 45, 48};
// The table is indexed by count minus 5: a count of 7 reads index 2, which is system 1.
constexpr int kFirstCount = 5;
// Systems 49 .. 53 sit on the buttons after "Elabora".
constexpr int kButtonsBeforeElabora = 48;

// The stakes used for the Quaterna guarantee class in place of the default stakes.
const StakeTexts kQuaternaStakes = {"0,6", "0,3", "0,1", "0"};

// Slots 1..count: numbers of 1 to 90, none twice; an empty slot reads 0 when it is
// allowed, and is a problem otherwise.
ReducedSlotsReading readSlots(std::span<const std::string> slots, int count, bool emptyAllowed) {
  ReducedSlotsReading reading;
  // At most `count` slots are read; a negative count reads none, and a count past the slots stops
  // at the last slot.
  for (size_t i = 0; i < std::min(static_cast<size_t>(std::max(count, 0)), slots.size()); ++i) {
    const std::string& text = slots[i];
    // The 0 keeps each number at its slot's position when empty slots are allowed.
    if (text.empty() && emptyAllowed) {
      reading.numbers.push_back(0);
      continue;
    }
    const auto n = readSlotNumber(text);
    const bool repeated = n && std::find(reading.numbers.begin(), reading.numbers.end(), *n) != reading.numbers.end();
    if (!n || repeated) {
      using enum ReducedSlotsReading::Problem;
      // The first bad slot ends the reading. Empty text is reported as Empty, a number seen before
      // as Repeated and anything else as NotANumber, and the numbers read so far are dropped.
      reading.problem = text.empty() ? Empty : repeated ? Repeated : NotANumber;
      reading.text = text;
      reading.numbers.clear();
      return reading;
    }
    reading.numbers.push_back(*n);
  }
  return reading;
}

}  // namespace

// --- The systems and their buttons ------------------------------------------------------

int reducedButton(int k) { return k > kButtonsBeforeElabora ? k + 1 : k; }

// Inverse of reducedButton: buttons 1 to 48 are the systems themselves, button 49 ("Elabora")
// gives 0, and button 50 gives system 49, up to kRidotti + 1. Any other button gives 0.
int reducedSystemOfButton(int button) {
  if (button >= 1 && button <= kButtonsBeforeElabora) return button;
  if (button > kButtonsBeforeElabora + 1 && button <= kRidotti + 1) return button - 1;
  return 0;
}

// A system guaranteeing 2 hits is class 1, which classWord names "Ambo".
int guaranteeClass(const CatalogueSystem& system) { return system.hits - 1; }

std::string_view classWord(int guaranteeClass) {
  static constexpr std::array<std::string_view, 3> kWords = {"Ambo", "Terno", "Quaterna"};
  // Classes out of range are clamped: 0 reads "Ambo" and 5 reads "Quaterna".
  return kWords[static_cast<size_t>(std::clamp(guaranteeClass, 1, 3) - 1)];
}

// Only class 3 gets the Quaterna stakes; every other class gets the default stakes.
const StakeTexts& classStakes(int guaranteeClass) { return guaranteeClass == 3 ? kQuaternaStakes : kDefaultStakes; }

int expectedCount(std::string_view name) {
  // The count is the name's first two characters unless the second is a space. "12 numeri" gives
  // 12 and "7 numeri" gives 7; an unreadable or non-positive count gives 0.
  const size_t digits = name.size() > 1 && name[1] != ' ' ? 2 : 1;
  const auto count = tryStrToInt(name.substr(0, digits));
  return count && *count > 0 ? *count : 0;
}

int sistemaperquantita(int count, int largest) {
  // Counts under 5, or above both the largest allowed and the slot count, have no system. A count
  // of 12 reads index 7, which is system 14.
  if (count < kFirstCount || count > std::min(largest, kReducedSlots)) return 0;
  return kSystemForCount[static_cast<size_t>(count - kFirstCount)];
}

// --- The slots ---------------------------------------------------------------------------

int filledSlotCount(std::span<const std::string> slots) {
  return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const std::string& t) { return !t.empty(); }));
}

std::string withLeadingZero(std::string_view text) {
  // Only a lone digit 1 to 9 gets a leading zero; "0", two-digit texts and empty text are returned
  // unchanged.
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') return "0" + std::string(text);
  return std::string(text);
}

ReducedSlotsReading readReducedSlots(std::span<const std::string> slots, int count) {
  // Here an empty slot among the first `count` is a problem.
  return readSlots(slots, count, false);
}

ReducedSlotsReading readSlotsToBuildYourOwn(std::span<const std::string> slots) {
  // The build-your-own slots always read their fixed count, and empty slots read as 0.
  return readSlots(slots, kSlotsToBuildYourOwn, true);
}

std::vector<std::string> randomSlots(int count, int slots, std::mt19937& rng) {
  // All slots start empty; only the first `count` slots, clamped to 0..slots, get distinct random
  // numbers.
  std::vector<std::string> texts(static_cast<size_t>(slots));
  const std::vector<int> numbers = distinctRandomNumbers(std::clamp(count, 0, slots), rng);
  for (size_t i = 0; i < numbers.size(); ++i) texts[i] = std::to_string(numbers[i]);
  return texts;
}

// --- The developed lines -------------------------------------------------------------------

std::optional<std::vector<int>> readReducedLine(std::string_view text, int size) {
  // A line is `size` two-character fields split by single spaces, so size 3 needs exactly 8
  // characters, as in "01 23 45". A field starting with a space or a number repeated in the line
  // rejects the whole line.
  if (size < 1 || text.size() != static_cast<size_t>(3 * size - 1)) return std::nullopt;
  std::vector<int> numbers;
  for (int i = 0; i < size; ++i) {
    const size_t at = static_cast<size_t>(3 * i);
    if (i > 0 && text[at - 1] != ' ') return std::nullopt;
    const std::string_view field = text.substr(at, 2);
    const auto n = field[0] == ' ' ? std::nullopt : readSlotNumber(field);
    if (!n || std::find(numbers.begin(), numbers.end(), *n) != numbers.end()) return std::nullopt;
    numbers.push_back(*n);
  }
  return numbers;
}

std::optional<std::vector<std::vector<int>>> readDevelopedLines(const std::vector<std::string>& lines,
                                                                const CatalogueSystem& system) {
  // The list must hold exactly the system's number of lines, each of its line size.
  if (lines.size() != static_cast<size_t>(system.lines)) return std::nullopt;
  std::vector<std::vector<int>> out;
  for (const std::string& line : lines) {
    auto numbers = readReducedLine(line, system.lineSize);
    if (!numbers) return std::nullopt;
    out.push_back(std::move(*numbers));
  }
  return out;
}

// --- Intake from other windows -------------------------------------------------------------

ReducedIntake reducedIntake(const std::vector<std::string>& sent, int largest, int system, std::string_view wheel) {
  ReducedIntake intake;
  // Each failure resets the system and the numbers, so a failed intake carries only the problem
  // and its text.
  const auto fail = [&](ReducedIntake::Problem problem, std::string text = {}) {
    intake.problem = problem;
    intake.text = std::move(text);
    intake.system = 0;
    intake.numbers.clear();
    return intake;
  };
  using enum ReducedIntake::Problem;
  std::vector<int> numbers;
  for (const std::string& text : sent) {
    // Empty texts and "0" are skipped, not counted; the accepted texts are kept as they were sent.
    if (text.empty() || text == "0") continue;
    const auto n = readSlotNumber(text);
    if (!n) return fail(NotANumber, text);
    if (std::find(numbers.begin(), numbers.end(), *n) != numbers.end()) return fail(Repeated, text);
    numbers.push_back(*n);
    intake.numbers.push_back(text);
  }
  const int count = static_cast<int>(numbers.size());
  if (system != 0) {
    const CatalogueSystem* fixed = catalogoridotti(system);
    // A fixed system must have exactly as many numbers as were sent.
    if (!fixed || fixed->numbers != count) return fail(WrongCount);
    intake.system = system;
  } else {
    // Without a fixed system, one is picked by count: under 5 is TooFew, and a count with no
    // system in the table is TooMany.
    if (count < kFirstCount) return fail(TooFew);
    intake.system = sistemaperquantita(count, largest);
    if (intake.system == 0) return fail(TooMany);
  }
  // The wheel is checked only after the numbers and the system are accepted.
  if (!isSystemWheel(wheel)) return fail(BadWheel, std::string(wheel));
  return intake;
}

// --- Costs -----------------------------------------------------------------------------------

CostUpdate updateCosts(const StakeTexts& stakes, int lines) {
  CostUpdate update;
  // A stake with a point is reported before any other stake problem, with its index in `stake`.
  update.stake = firstStakeWithPoint(stakes);
  if (update.stake >= 0) {
    update.outcome = CostUpdate::Outcome::Point;
    return update;
  }
  // On a bad stake, slipStake leaves the index of the offending stake in `stake`.
  const auto slip = slipStake(stakes, &update.stake);
  if (!slip) {
    update.outcome = CostUpdate::Outcome::BadStake;
    return update;
  }
  // On success `stake` is reset to -1, since slipStake may have written into it.
  update.stake = -1;
  update.slip = *slip;
  switch (checkSlipStake(*slip)) {
    case SlipStake::OutOfRange: update.outcome = CostUpdate::Outcome::OutOfRange; return update;
    case SlipStake::NotHalfMultiple: update.outcome = CostUpdate::Outcome::NotHalfMultiple; return update;
    case SlipStake::Accepted: break;
  }
  // With no lines the total keeps its default; otherwise 10 lines at a slip of 150 give 1500.
  if (lines > 0) update.total = lines * *slip;
  return update;
}

PricingReading linePricingRequest(int k, const StakeTexts& stakes, std::string_view scope,
                                  std::string_view prizeClass, std::string_view wheel) {
  return linePricingRequest(catalogoridotti(k), stakes, scope, prizeClass, wheel);
}

PricingReading linePricingRequest(const CatalogueSystem* system, const StakeTexts& stakes, std::string_view scope,
                                  std::string_view prizeClass, std::string_view wheel) {
  PricingReading reading;
  // A null system gives NoSystem; the overload taking a number passes on the result of
  // catalogoridotti as it stands.
  if (!system) {
    reading.problem = PricingProblem::NoSystem;
    return reading;
  }
  const bool noQuaterna = stakes[2] == "0", noCinquina = stakes[3] == "0";
  if (prizeClass == "Quaterna" && noQuaterna) {
    reading.problem = PricingProblem::NoQuaternaStake;
  } else if (prizeClass == "Cinquina" && (noQuaterna || noCinquina)) {
    // Cinquina needs both the Quaterna and the Cinquina stakes, and a missing Quaterna stake is
    // reported first. Other prize classes always get a request.
    reading.problem = noQuaterna ? PricingProblem::NoQuaternaCinquinaStakes : PricingProblem::NoCinquinaStake;
  } else {
    reading.request = {system->lineSize, stakes, std::string(scope), std::string(prizeClass), std::string(wheel)};
  }
  return reading;
}

// --- Hand-over of the lines to the win checkers ------------------------------------------------

CheckerReading readCheckerHandOver(int k, const std::vector<std::string>& memo, const StakeTexts& stakes,
                                   std::string_view wheel, std::string_view drawLabel, std::string_view title,
                                   int lastDraw) {
  return readCheckerHandOver(catalogoridotti(k), memo, stakes, wheel, drawLabel, title, lastDraw);
}

CheckerReading readCheckerHandOver(const CatalogueSystem* system, const std::vector<std::string>& memo,
                                   const StakeTexts& stakes, std::string_view wheel, std::string_view drawLabel,
                                   std::string_view title, int lastDraw) {
  CheckerReading reading;
  const auto fail = [&](CheckerProblem problem, std::string_view text = {}) {
    reading.problem = problem;
    reading.text = std::string(text);
    return reading;
  };
  // The checks run in this order: the national wheel, lines longer than kLineNumbers, the lines,
  // the draw and then the stakes.
  if (wheel == kNationalWheel) return fail(CheckerProblem::NationalWheel);
  if (system && system->lineSize > kLineNumbers) return fail(CheckerProblem::SevenNumberLines);
  // A null system gives no lines, so it ends as NoLines.
  auto lines = system ? readDevelopedLines(memo, *system) : std::nullopt;
  if (!lines) return fail(CheckerProblem::NoLines);
  const auto draw = tryStrToInt(drawLabel);
  // The draw must lie in 1..lastDraw; the checker's starting draw is then derived from it.
  if (!draw || *draw < 1 || *draw > lastDraw) return fail(CheckerProblem::BadDraw, drawLabel);
  int bad = 0;
  // The bad stake's own text is reported.
  if (!slipStake(stakes, &bad)) return fail(CheckerProblem::BadStake, stakes[static_cast<size_t>(bad)]);
  reading.handOver = {std::move(*lines), system->lineSize, stakes, std::string(wheel), std::string(drawLabel),
                      std::string(title), checkerStartDraw(*draw, lastDraw)};
  return reading;
}

// --- The print ------------------------------------------------------------------------------

void appendSystemReportBody(std::vector<std::string>& out, const SystemReportBody& body) {
  out.push_back("Puntata per Bolletta: € " + std::string(body.slipCost));
  out.push_back("Puntata per Ambo: € " + body.stakes[0]);
  out.push_back("Puntata per Terno: € " + body.stakes[1]);
  // The Quaterna and Cinquina stake lines are left out when their stake is "0".
  if (body.stakes[2] != "0") out.push_back("Puntata per Quaterna: € " + body.stakes[2]);
  if (body.stakes[3] != "0") out.push_back("Puntata per Cinquina: € " + body.stakes[3]);
  out.push_back("Spesa Totale: € " + std::string(body.totalCost));
  out.push_back("");
  out.push_back("Numeri messi in gioco: (" + std::to_string(body.count) + ")");
  // Rows of ten, then of eleven.
  const size_t slots = body.slotTexts.size();
  // The slots are printed in rows: the first row holds ten, each later row eleven. With 21 slots
  // that makes slots 0 to 9, then slots 10 to 20.
  for (size_t from = 0, to = std::min<size_t>(10, slots); from < slots; from = to, to = std::min(to + 11, slots)) {
    std::string row;
    for (size_t i = from; i < to; ++i) row += (i > from ? " " : "") + body.slotTexts[i];
    out.push_back(row);
  }
  out.push_back("");
  out.push_back("Colonne Sistema Ridotto");
  out.insert(out.end(), body.lines.begin(), body.lines.end());
  out.insert(out.end(), 3, "");
  out.push_back(std::string(body.product) + " by " + web::kProductAddress);
}

std::vector<std::string> reducedReportLines(const ReducedReport& report) {
  // The page opens with a rule of 180 dashes, the indented title, another rule and the system
  // line.
  const std::string rule(180, '-');
  std::vector<std::string> out = {rule,
                                  std::string(46, ' ') + "Sistema " + report.title + "   ~  by " + web::kProductAddress,
                                  rule,
                                  "Sistema: " + report.title,
                                  ""};
  // The guarantee line appears only for classes 1 to 3.
  if (report.guaranteeClass >= 1 && report.guaranteeClass <= 3)
    out.push_back("Garanzia: " + std::string(classWord(report.guaranteeClass)));
  out.push_back("");
  appendSystemReportBody(out, {report.slipCost, report.totalCost, report.stakes, report.count, report.slotTexts,
                               report.lines, "Sistemi Ridotti"});
  return out;
}

}  // namespace qv
