/*
 * Holds the Lotto prize table and the single pricing path. `pressCalculator` checks the typed
 * inputs in a fixed order, parses the stakes into cents and hands a `PrizeBet` to `computePrize`.
 * `computePrize` counts the winning combinations of each class for the numbers drawn and prices
 * each one with the class factor. Estratto and Ambata are rounded to the cent, while Ambo to
 * Cinquina are rounded to whole euros and then split among the lines and wheels. The helpers build
 * the refusal texts and the stake checks used while typing and by the checkers.
 */
#include "play/prizes.h"

#include "platform/errors.h"

namespace qv {
namespace {

// What one euro staked on one combination of the class wins on one wheel, as a
// fraction: Ambata's 11,233 is 11233 / 1000.
struct Factor {
  long long numerator;
  long long denominator;
};
constexpr std::array<Factor, kPrizeClasses> kFactors = {
    {{55, 1}, {11233, 1000}, {250, 1}, {4500, 1}, {120000, 1}, {6000000, 1}}};

constexpr std::array<std::string_view, kPrizeClasses> kWithArticle = {
    "l'Estratto Determinato", "l'Ambata", "l'Ambo", "il Terno", "la Quaterna", "la Cinquina"};

// The order in which the stake boxes are looked at while typing.
constexpr std::array<PrizeClass, kPrizeClasses> kTypingOrder = {kClassAmbo, kClassTerno, kClassQuaterna, kClassCinquina, kClassAmbata, kClassEstratto};

// The largest stake priced: 999999999,99 euro keeps every product in 64 bits.
constexpr Cents kMaxStake = 99'999'999'999;

// A stake box: empty for no stake, else an amount from 0 to the largest stake.
std::optional<Cents> stakeOf(const std::string& text) {
  // An empty box is a class not played and counts as a stake of 0, while text that does not parse
  // is refused.
  if (text.empty()) return 0;
  const auto stake = parseStake(text);
  // At the largest stake of 99,999,999,999 cents, the Cinquina product 99,999,999,999 x 6,000,000
  // is about 6 x 10^17, which still fits a signed 64-bit value.
  if (!stake || *stake > kMaxStake) return std::nullopt;
  return stake;
}

// The refusal for more numbers drawn than the n played, refusals 1 to 4.
std::string tooFewMessage(int n, bool planning) {
  const std::string count = std::to_string(n);
  // `pressCalculator` calls this only with n below the count drawn. With counts drawn of at most
  // 5, n stays from 1 to 4, so `n - 2` indexes `kReachable` from 0 to 2.
  if (n < 2) {
    return planning ? "Attenzione, se vuoi giocare un solo numero puoi solo puntare per \"Ambata\" o per \"Estratto "
                      "Determinato\", correggi il problema e riprova."
                    : "Attenzione, se hai giocato un solo numero non può essere uscito più di un numero, correggi il "
                      "problema e riprova.";
  }
  if (!planning) {
    const std::string start = n < 3 ? "Attenzione, hai giocato " : "Attenzione, se hai giocato ";
    return start + count + " numeri non possono essere usciti più di " + count +
           " numeri, correggi il problema e riprova.";
  }
  // The classes a bet of n numbers can aim at, the largest first.
  static constexpr std::array<std::string_view, 3> kReachable = {
      "per \"Ambo\", per \"Ambata\" o per \"Estratto Determinato\"",
      "per \"Terno\", per \"Ambo\", per \"Ambata\" o per \"Estratto Determinato\"",
      "per \"Quaterna\", per \"Terno\", per \"Ambo\", per \"Ambata\" o per \"Estratto Determinato\""};
  return "Attenzione, se vuoi giocare " + count + (n < 3 ? " numeri  puoi solo puntare " : " numeri puoi solo puntare ") +
         std::string(kReachable[n - 2]) + ", correggi il problema e riprova.";
}

CalculatorOutcome refusal(std::string message, std::optional<PrizeClass> focus = std::nullopt, bool markRed = false) {
  CalculatorOutcome outcome;
  outcome.message = std::move(message);
  outcome.focus = focus;
  outcome.markRed = markRed;
  return outcome;
}

}  // namespace

// Estratto (0) and Ambata (1) are single numbers, and from Ambo on the enum value is the size:
// Ambo is 2 and Cinquina is 5.
int classSize(PrizeClass c) { return c <= kClassAmbata ? 1 : static_cast<int>(c); }

std::string_view classWithArticle(PrizeClass c) { return kWithArticle[c]; }

long long combinations(int n, int k) {
  if (k < 0 || n < k) return 0;
  long long result = 1;
  // Each step stays exact, because the product of i consecutive integers is divisible by i. For
  // C(5, 2): 1 x 4 / 1 = 4, then 4 x 5 / 2 = 10.
  for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
  return result;
}

Cents combinationWin(PrizeClass c, int played, Cents stake, bool allWheels) {
  const int wheels = allWheels ? 10 : 1;
  const Factor f = kFactors[c];
  if (stake <= 0 || played < 1) return 0;
  // For example, 1 euro (100 cents) on Estratto with 1 number on one wheel gives 100 x 55 / 1 =
  // 5500 cents, and on Ambata 100 x 11233 / 1000 = 1123.3, which rounds to 1123.
  if (c <= kClassAmbata) return divideHalfAwayFromZero(stake * f.numerator, f.denominator * played * wheels);
  const long long lines = combinations(played, classSize(c));
  if (lines == 0) return 0;
  // For example, 1 euro on Ambo with 3 numbers on one wheel: 100 x 250 / 100 gives 250 euros,
  // divided by C(3, 2) = 3 lines that is 83 euros with the remainder dropped, returned as 8300
  // cents.
  const long long euros = divideHalfEven(stake * f.numerator, 100) / lines / wheels;
  return euros * 100;
}

PrizeResult computePrize(const PrizeBet& bet) {
  PrizeResult result;
  for (int c = 0; c < kPrizeClasses; ++c) {
    const auto cls = static_cast<PrizeClass>(c);
    const int size = classSize(cls);
    // With 3 numbers drawn, the counts are Ambo 3, Terno 1 and Quaterna 0. The Quaterna and
    // Cinquina rows are skipped below, so their wins stay empty.
    result.counts[c] = static_cast<int>(size == 1 ? bet.drawn : combinations(bet.drawn, size));
    if (size > bet.drawn) continue;
    const Cents stake = bet.stakes[c];
    const int wheels = bet.allWheels ? 10 : 1;
    // Estratto and Ambata round count x value once, so that three estratti of a
    // third of a cent each still win their cent.
    const Cents win = size == 1 && stake > 0
                          ? divideHalfAwayFromZero(result.counts[c] * stake * kFactors[c].numerator,
                                                   kFactors[c].denominator * bet.played * wheels)
                          : result.counts[c] * combinationWin(cls, bet.played, stake, bet.allWheels);
    result.wins[c] = win;
    result.total += win;
  }
  // For example, a total of 8300 cents gives a tax of 498 and a net of 7802.
  result.tax = divideHalfAwayFromZero(result.total * 6, 100);
  result.net = result.total - result.tax;
  return result;
}

CalculatorOutcome pressCalculator(const CalculatorInputs& inputs) {
  const auto played = tryStrToInt(inputs.played);
  if (!played || *played < 1) {
    return refusal(inputs.planning ? "Attenzione: indica quanti numeri vuoi giocare, da 1 a 10."
                                   : "Attenzione: indica quanti numeri hai giocato, da 1 a 10.");
  }
  const int n = *played;
  const int k = inputs.drawn;
  // Too few numbers are checked before the stakes and the ten-number limit, so a bet of 1 number
  // with 2 drawn is refused even with every stake empty.
  if (k >= 2 && n < k) return refusal(tooFewMessage(n, inputs.planning));

  bool anyStake = false;
  for (const auto& text : inputs.stakes) anyStake = anyStake || !text.empty();
  if (!anyStake) {
    // With one number drawn, the missing stake is reported on Ambata, and otherwise on Ambo. The
    // box is focused and marked red.
    return k == 1 ? refusal("Attenzione: devi inserire per lo meno la giocata per Ambata", kClassAmbata, true)
                  : refusal("Attenzione: devi inserire per lo meno la giocata per Ambo", kClassAmbo, true);
  }
  if (n > 10) return refusal("Attenzione: una schedina del lotto può contenere al massimo 10 numeri.");

  PrizeBet bet{n, inputs.allWheels, k, {}};
  Cents totalStake = 0;
  // Stakes are parsed in typing order, so when several boxes are invalid, the one reported is the
  // first from Ambo on.
  for (const PrizeClass c : kTypingOrder) {
    const auto stake = stakeOf(inputs.stakes[c]);
    if (!stake) return refusal(invalidStakeMessage(c), c);
    bet.stakes[c] = *stake;
    totalStake += *stake;
  }
  CalculatorOutcome outcome;
  outcome.result = computePrize(bet);
  outcome.totalStake = totalStake;
  return outcome;
}

Cents typedTotalStake(const ClassTexts& stakes) {
  Cents total = 0;
  // A box that does not parse adds 0, so the running total ignores it while it is being typed.
  for (const auto& text : stakes) total += stakeOf(text).value_or(0);
  return total;
}

std::optional<PrizeClass> firstStakeWithPoint(const ClassTexts& stakes) {
  for (const PrizeClass c : kTypingOrder)
    if (stakes[c].find('.') != std::string::npos) return c;
  return std::nullopt;
}

std::string pointClearedMessage(PrizeClass c) {
  return "Attenzione, non sono ammessi Punti, utilizzare la Virgola. Il campo con la spesa per " +
         std::string(classWithArticle(c)) + " è stato ripulito.";
}

std::string invalidStakeMessage(PrizeClass c) {
  return "Attenzione: la cifra per " + std::string(classWithArticle(c)) + " non è valida, correggi l'errore e riprova.";
}

// The stake is in cents, so dividing by 10 gives tenths of a euro. For example, 150 becomes 15 and
// is allowed, 120 becomes 12 and is not, and 148 rounds to 15 and is allowed.
bool checkerStakeAllowed(Cents slipStake) { return divideHalfEven(slipStake, 10) % 5 == 0; }

}  // namespace qv
