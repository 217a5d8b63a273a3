/*
 * Turns what the system windows hand over into checked data and formats results for "Calcolo
 * Vincite". validateHandOver checks a whole system in a fixed order (national wheel, wheel, lines,
 * stakes, draw label), parsing each line with parseBetLine and returning the first refusal's
 * message instead of a result. linePricingInputs maps the scope and class texts, through
 * allWheelsOfScope and classOfText, to calculator inputs for one line. pricedLineTexts turns the
 * calculator's result for the Ambo to Cinquina classes back into the window's texts.
 */
#include "play/hand_over.h"

#include <algorithm>

#include "platform/errors.h"
#include "statistics/ninety_numbers.h"

namespace qv {
namespace {

// The order follows the class sizes 2 to 5, so classOfText can use a text's index plus 2 as its
// size.
constexpr std::array<std::string_view, kWinClasses> kClassTexts = {"Ambo", "Terno", "Quaterna", "Cinquina"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::vector<int>> parseBetLine(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
  // k+1 two-digit numbers with k separators take 3k+2 characters ("05 17 33" is 8 = 3*2+2); an
  // empty line has length 0 and is refused here.
  if (line.size() % 3 != 2) return std::nullopt;
  std::vector<int> numbers;
  for (size_t i = 0; i < line.size(); i += 3) {
    // Each group must be two digits followed by one blank, except the last group, which ends the
    // line.
    if (!isDigit(line[i]) || !isDigit(line[i + 1]) || (i + 2 < line.size() && line[i + 2] != ' '))
      return std::nullopt;
    const int n = (line[i] - '0') * 10 + (line[i + 1] - '0');
    // "00" and numbers above 90 are refused, and so is a number repeated anywhere in the line.
    if (n < 1 || n > 90 || std::find(numbers.begin(), numbers.end(), n) != numbers.end()) return std::nullopt;
    numbers.push_back(n);
  }
  return numbers;
}

std::variant<ValidHandOver, std::string> validateHandOver(const SystemHandOver& handOver, int lastDraw) {
  // Only this exact text is refused as the national wheel; any other text that is not a wheel item
  // fails at the next check.
  if (handOver.wheel == "sulla Ruota Nazionale")
    return std::string("Questa funzione non è ancora disponibile per la Ruota Nazionale");
  ValidHandOver valid;
  const auto scope = wheelOfItem(handOver.wheel);
  if (!scope) return std::string("Attenzione: la ruota del sistema non è valida, scegline una dell'elenco e riprova.");
  valid.scope = *scope;

  const int perLine = handOver.numbersPerLine;
  // A numbersPerLine outside 3..6 (other than 0) gets the same message as an empty system.
  if (handOver.lines.empty() || (perLine != 0 && (perLine < 3 || perLine > 6)))
    return std::string("Attenzione: non ci sono schede da controllare, elabora prima il sistema e riprova.");
  for (size_t i = 0; i < handOver.lines.size(); ++i) {
    auto numbers = parseBetLine(handOver.lines[i]);
    // A longer line is cut to its first perLine numbers: with perLine 4, "05 17 33 41 60" gives
    // {5,17,33,41}. A shorter line keeps its length and fails the next check.
    if (numbers && perLine != 0 && static_cast<int>(numbers->size()) >= perLine) numbers->resize(perLine);
    if (!numbers || numbers->size() < 3 || numbers->size() > 6 || (perLine != 0 && numbers->size() != size_t(perLine))) {
      return "Attenzione: la scheda " + std::to_string(i + 1) +
             " del sistema non è valida, elabora di nuovo il sistema e riprova.";
    }
    valid.slips.push_back(std::move(*numbers));
  }
  for (int box = 0; box < kWinClasses; ++box) {
    // Box 0..3 stands for Ambo..Cinquina, so the class is offset from kClassAmbo.
    if (!parseStake(handOver.stakes[box])) return invalidStakeMessage(static_cast<PrizeClass>(kClassAmbo + box));
  }
  const auto draw = tryStrToInt(handOver.drawLabel);
  if (!draw || *draw < 1 || *draw > lastDraw) {
    return std::string(
        "Attenzione: manca l'estrazione in cui sono stati calcolati i numeri del sistema, calcolali di nuovo e "
        "riprova.");
  }
  // The start draw is the one after the reference draw, capped at the last draw: with lastDraw
  // 100, label 98 gives 99 and label 100 gives 100.
  valid.startDraw = std::min(*draw + 1, lastDraw);
  return valid;
}

std::optional<int> classOfText(std::string_view text) {
  const auto it = std::find(kClassTexts.begin(), kClassTexts.end(), text);
  if (it == kClassTexts.end()) return std::nullopt;
  // "Terno" sits at index 1, so its size is 3.
  return static_cast<int>(it - kClassTexts.begin()) + 2;
}

std::optional<bool> allWheelsOfScope(std::string_view text) {
  // The match is exact and case-sensitive.
  if (text == "Ruota") return false;
  if (text == "Tutte") return true;
  return std::nullopt;
}

std::variant<CalculatorInputs, std::string> linePricingInputs(const LinePricing& pricing) {
  const auto allWheels = allWheelsOfScope(pricing.scope);
  if (!allWheels) return std::string("Attenzione: scegli se calcolare la vincita su una Ruota o su Tutte.");
  const auto size = classOfText(pricing.prizeClass);
  if (!size) return std::string("Attenzione: scegli la vincita da calcolare: Ambo, Terno, Quaterna o Cinquina.");
  CalculatorInputs inputs;
  // The played count goes in as decimal text. Only the Ambo to Cinquina stakes are written, so the
  // entries below kClassAmbo keep their defaults.
  inputs.played = std::to_string(pricing.numbersPerLine);
  for (int c = 0; c < kWinClasses; ++c) inputs.stakes[kClassAmbo + c] = pricing.stakes[c];
  inputs.allWheels = *allWheels;
  // The drawn count is the class size, so the calculator prices what the line wins if exactly that
  // many of its numbers come out.
  inputs.drawn = *size;
  return inputs;
}

ResultWindowTexts pricedLineTexts(const LinePricing& pricing, const PrizeResult& result) {
  ResultWindowTexts texts;
  Cents sum = 0;
  // A class with no win shows "0" and adds nothing to the final sum.
  for (int c = 0; c < kWinClasses; ++c) {
    texts.counts[c] = std::to_string(result.counts[kClassAmbo + c]);
    const auto& win = result.wins[kClassAmbo + c];
    texts.wins[c] = win ? formatTwoDecimals(*win) : "0";
    sum += win.value_or(0);
  }
  texts.finalWin = "€: " + formatAmount(sum);
  // Only the reduced systems' caller gets the count of numbers in the subtitle.
  texts.subtitle = pricing.caller == kCallerReduced ? "formata da " + std::to_string(pricing.numbersPerLine) +
                                                          " Numeri e giocata " + pricing.wheel
                                                    : "giocata " + pricing.wheel;
  // Ambo and Terno take the article "un"; Quaterna and Cinquina take "una".
  const bool masculine = pricing.prizeClass == "Ambo" || pricing.prizeClass == "Terno";
  texts.caseText = (masculine ? "nel caso esca un " : "nel caso esca una ") + pricing.prizeClass;
  return texts;
}

}  // namespace qv
