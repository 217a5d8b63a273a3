#pragma once
// The progression planner "Calcolo delle Progressioni di Gioco": the same bet played
// draw after draw, its stake raised by 0,50 whenever the win at that draw would not
// beat everything spent so far by the chosen minimum profit. Every win comes from
// the prize calculator.
#include <optional>
#include <string>
#include <vector>

#include "play/prizes.h"

namespace qv {

enum class ProfitKind { Percent, Euro };

struct ProgressionInputs {
  std::string played;      // "Quanti Numeri Vuoi Giocare?"
  bool allWheels = true;
  PrizeClass outcome = kClassAmbo;
  std::string firstStake;  // "Con Che Puntata Vuoi Cominciare?"
  std::string maximum;     // "Importo Massimo da Spendere?"
  std::string draws;       // "Estrazioni di Gioco?"
  ProfitKind kind = ProfitKind::Percent;
  std::string minimum;     // the minimum profit, in % or in euro
};

// One draw of the plan. The profit is in % or in euro, rounded to a whole number
// (a half to the even neighbour).
struct ProgressionRow {
  int number = 0;
  Cents stake = 0;
  Cents total = 0;     // spent up to and including this draw
  Cents winnings = 0;  // the calculator's net gain for this stake
  Cents gain = 0;      // winnings less total
  long long profit = 0;
};

enum class ProgressionEnd {
  Refused,            // an input is refused; nothing changes
  NoFirstStake,       // the first stake is empty: its message, then the closing line
  CalculatorRefused,  // the calculator refused the bet with its message; the report is empty
  Completed,          // every draw planned; the closing line follows
  Maximum,            // the next draw, or its raising, would pass the maximum; no closing line
};
enum class ProgressionField { FirstStake, Maximum, Draws, Minimum };

struct Progression {
  ProgressionEnd end = ProgressionEnd::Completed;
  std::string message;
  std::optional<ProgressionField> focus;
  bool clearFirstStake = false;  // a point in the first stake: the box is emptied
  std::vector<ProgressionRow> rows;
  // The last bet the calculator was given, and its answer (when one was asked).
  std::optional<CalculatorInputs> lastBet;
  CalculatorOutcome lastOutcome;
};

// Limits of the inputs that keep a plan short.
inline constexpr Cents kMaxSpendLimit = 100000 * 100;
inline constexpr int kMaxPlanDraws = 1000;

Progression planProgression(const ProgressionInputs& inputs);

}  // namespace qv
