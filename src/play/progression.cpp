/*
 * Plans a progression for one class. `planProgression` checks its inputs in order (first stake,
 * maximum, draws, minimum), then builds a calculator bet holding only the chosen class's stake,
 * with the count drawn set to that class's size. For each draw it adds the stake to the running
 * total. While the net win does not reach the minimum profit, it raises the stake by 50 cents and
 * prices the bet again through `pressCalculator`, until the win beats the minimum or the total
 * passes the maximum.
 */
#include "play/progression.h"

#include "platform/errors.h"

namespace qv {
namespace {

constexpr Cents kRaise = 50;

Progression refused(std::string message, std::optional<ProgressionField> focus) {
  Progression plan;
  plan.end = ProgressionEnd::Refused;
  plan.message = std::move(message);
  plan.focus = focus;
  return plan;
}

// The profit of winning `winnings` after spending `total` (> 0) reaches the minimum
// (strictly: beats it). In % the profit is (winnings - total) / total x 100.
bool reaches(Cents winnings, Cents total, Cents minimum, ProfitKind kind, bool strictly) {
  using Wide = __int128;
  // Percentages are compared without division: (w - t) / t x 100 >= m / 100 becomes (w - t) x
  // 10000 >= m x t, with m in cents. For example, w = 120, t = 100 and m = 10 % (1000) give 200000
  // >= 100000. The 128-bit type keeps both products from overflowing.
  const Wide profit = kind == ProfitKind::Percent ? Wide(winnings - total) * 10000 : Wide(winnings - total);
  const Wide bar = kind == ProfitKind::Percent ? Wide(minimum) * total : Wide(minimum);
  return strictly ? profit > bar : profit >= bar;
}

}  // namespace

Progression planProgression(const ProgressionInputs& inputs) {
  if (inputs.firstStake.empty()) {
    Progression plan;
    plan.end = ProgressionEnd::NoFirstStake;
    plan.message = "Attenzione: Devi impostare un valore di giocata per la prima bolletta";
    plan.focus = ProgressionField::FirstStake;
    return plan;
  }
  if (inputs.firstStake.find('.') != std::string::npos) {
    Progression plan = refused("Attenzione: Non sono ammessi Punti, utilizza la Virgola", ProgressionField::FirstStake);
    plan.clearFirstStake = true;
    return plan;
  }
  const auto first = parseAmount(inputs.firstStake);
  if (!first || *first <= 0) {
    return refused("Attenzione: la puntata iniziale deve essere una cifra maggiore di 0, correggi l'errore e riprova.",
                   ProgressionField::FirstStake);
  }
  const auto maximum = parseAmount(inputs.maximum);
  if (!maximum || *maximum < 0 || *maximum > kMaxSpendLimit) {
    return refused("Attenzione: l'importo massimo da spendere deve essere una cifra da 0 a 100000 euro, correggi "
                   "l'errore e riprova.",
                   ProgressionField::Maximum);
  }
  const auto draws = tryStrToInt(inputs.draws);
  // The draws count has no lower bound here. Zero or a negative count skips the loop and ends
  // Completed with no rows.
  if (!draws || *draws > kMaxPlanDraws) {
    return refused("Attenzione: le estrazioni di gioco devono essere un numero intero fino a 1000, correggi l'errore "
                   "e riprova.",
                   ProgressionField::Draws);
  }
  const auto minimum = parseAmount(inputs.minimum);
  if (!minimum || *minimum < 0) {
    return refused("Attenzione: l'utile minimo deve essere una cifra di almeno 0, correggi l'errore e riprova.",
                   ProgressionField::Minimum);
  }

  Progression plan;
  CalculatorInputs bet;
  bet.played = inputs.played;
  bet.stakes[inputs.outcome] = inputs.firstStake;
  bet.allWheels = inputs.allWheels;
  bet.drawn = classSize(inputs.outcome);
  bet.planning = true;
  // Every pricing records the bet and its answer. A raised bet that the calculator refuses counts
  // as winning 0, so raising continues until the maximum is passed.
  const auto press = [&] {
    plan.lastBet = bet;
    plan.lastOutcome = pressCalculator(bet);
    return plan.lastOutcome.result ? plan.lastOutcome.result->net : 0;
  };

  Cents winnings = press();
  if (!plan.lastOutcome.result) {
    plan.end = ProgressionEnd::CalculatorRefused;
    plan.message = plan.lastOutcome.message;
    return plan;
  }
  Cents stake = plan.lastOutcome.totalStake;
  Cents total = 0;
  for (int row = 1; row <= *draws; ++row) {
    total += stake;
    // The draw's own stake is already in `total`, so each raise adds 50 cents to both the stake
    // and the total. The first check accepts an equal profit, but a raised stake must beat the
    // minimum strictly.
    if (!reaches(winnings, total, *minimum, inputs.kind, false)) {
      do {
        stake += kRaise;
        total += kRaise;
        if (total > *maximum) {
          plan.end = ProgressionEnd::Maximum;
          return plan;
        }
        bet.stakes[inputs.outcome] = formatAmount(stake);
        winnings = press();
      } while (!reaches(winnings, total, *minimum, inputs.kind, true));
    }
    // This check catches the non-raising path, where adding the draw's stake alone can pass the
    // maximum.
    if (total > *maximum) {
      plan.end = ProgressionEnd::Maximum;
      return plan;
    }
    const Cents gain = winnings - total;
    // The percent form is gain x 100 / total, both in cents. For example, a gain of 2000 on a
    // total of 10000 gives 20. The euro form turns cents into whole euros, with a half going to
    // the even neighbour.
    const long long profit =
        inputs.kind == ProfitKind::Percent ? divideHalfEven(gain * 100, total) : divideHalfEven(gain, 100);
    plan.rows.push_back({row, stake, total, winnings, gain, profit});
  }
  plan.end = ProgressionEnd::Completed;
  return plan;
}

}  // namespace qv
