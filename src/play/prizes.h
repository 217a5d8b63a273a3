#pragma once
// The prize table of the Lotto and the prize calculator "Calcolo Vincite al Lotto":
// what a bet of n numbers with stakes by class wins when k of its numbers come out,
// on one wheel or on all ten, with the total, the 6 % tax and the net gain. Every
// window that prices a win (system windows, checkers, progression planner) goes
// through pressCalculator, so the program prices wins in exactly one way.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "shared/money.h"

namespace qv {

// The classes of a bet, in the order of the calculator's rows.
enum PrizeClass { kClassEstratto = 0, kClassAmbata = 1, kClassAmbo = 2, kClassTerno = 3, kClassQuaterna = 4, kClassCinquina = 5 };
inline constexpr int kPrizeClasses = 6;
using ClassAmounts = std::array<Cents, kPrizeClasses>;
using ClassTexts = std::array<std::string, kPrizeClasses>;

// How many numbers a winning combination of the class holds (1 for Estratto and Ambata).
int classSize(PrizeClass c);
// "l'Ambo", "il Terno", "la Quaterna", "la Cinquina", "l'Ambata", "l'Estratto Determinato".
std::string_view classWithArticle(PrizeClass c);
// C(n, k), 0 when n < k.
long long combinations(int n, int k);

struct PrizeBet {
  int played = 0;       // n, 1..10
  bool allWheels = false;
  int drawn = 0;        // k, 1..5, at most n
  ClassAmounts stakes{};  // 0 for a class not played
};

struct PrizeResult {
  std::array<int, kPrizeClasses> counts{};  // winning combinations of each class
  // The win of each class; nothing for a class larger than the count drawn, which shows "0".
  std::array<std::optional<Cents>, kPrizeClasses> wins{};
  Cents total = 0;  // the sum of the wins
  Cents tax = 0;    // 6 % of the total
  Cents net = 0;    // total less tax
};

// The win of one combination of the class: Ambo to Cinquina are factor x stake
// rounded to whole euros (a half to the even neighbour), divided by C(n, size) and,
// on all wheels, by 10, each division dropping the remainder; Estratto and Ambata
// are stake x 55 (11,233) / n / W, rounded to the cent (a half away from zero).
Cents combinationWin(PrizeClass c, int played, Cents stake, bool allWheels);
// The whole computation of a valid bet (see validation in pressCalculator).
PrizeResult computePrize(const PrizeBet& bet);

// The inputs of the calculator as its boxes hold them.
struct CalculatorInputs {
  std::string played;  // "Quanti Numeri hai Giocato?"
  ClassTexts stakes;   // by class; empty for a class not played
  bool allWheels = true;
  int drawn = 2;       // the "Quanti Numeri Sono Usciti?" button, 1..5
  bool planning = false;  // the progression planner drives it: refusals speak of a bet to play
};

// One press of "Calcola": a refusal (message, and the stake box to focus, marked
// red when it is the missing stake), or the result with the total stake.
struct CalculatorOutcome {
  std::optional<PrizeResult> result;
  Cents totalStake = 0;
  std::string message;
  std::optional<PrizeClass> focus;
  bool markRed = false;
};
// Checks in this order: the count played is a whole number from 1 (else refused),
// then the four refusals for too few numbers played, all stakes empty, more than ten
// numbers, a stake that is no amount of at least 0. Nothing is computed on a refusal.
CalculatorOutcome pressCalculator(const CalculatorInputs& inputs);

// The total stake shown while the stakes are typed: the sum of the boxes that hold an amount.
Cents typedTotalStake(const ClassTexts& stakes);
// The first stake box holding a point, in the order Ambo, Terno, Quaterna, Cinquina,
// Ambata, Estratto, and its message ("... Il campo con la spesa per l'Ambo è stato ripulito.").
std::optional<PrizeClass> firstStakeWithPoint(const ClassTexts& stakes);
std::string pointClearedMessage(PrizeClass c);
// "Attenzione: la cifra per l'Ambo non è valida, correggi l'errore e riprova."
std::string invalidStakeMessage(PrizeClass c);

// The stake rule of the two checkers: the stake of one slip, rounded to tenths of a
// euro (a half to the even neighbour), must be a multiple of 0,50.
bool checkerStakeAllowed(Cents slipStake);
inline constexpr std::string_view kCheckerStakeMessage =
    "Attenzione: una schedina lotto può avere solo un valore multiplo di 0,50 centesimi di euro, correggi "
    "l'errore e riprova.";

}  // namespace qv
