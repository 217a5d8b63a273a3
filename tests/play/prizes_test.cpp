/*
 * Pins the prize arithmetic of pressCalculator. It takes the numbers played as text, how many were
 * drawn, one wheel or all, and six stake texts. It returns either a result in integer cents or a
 * refusal with its message, the class to focus and whether to mark it red. A worked example, small
 * roundings and every refusal wording are checked by hand. A sweep then compares each win, total,
 * tax and net against reference().
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "play/prizes.h"

namespace {

using qv::CalculatorInputs;
using qv::kClassAmbata;
using qv::kClassAmbo;
using qv::kClassCinquina;
using qv::kClassEstratto;
using qv::kClassQuaterna;
using qv::kClassTerno;

// played stays text so that abc, 0, 11 and an empty count can be refused; planning selects the
// wording for a bet still to be placed.
CalculatorInputs bet(const char* played, int drawn, bool allWheels, qv::ClassTexts stakes, bool planning = false) {
  CalculatorInputs inputs;
  inputs.played = played;
  inputs.drawn = drawn;
  inputs.allWheels = allWheels;
  inputs.stakes = std::move(stakes);
  inputs.planning = planning;
  return inputs;
}

// Stake texts in class index order, Estratto first and Cinquina last; an empty text means no
// stake.
qv::ClassTexts stakes(const char* estratto, const char* ambata, const char* ambo, const char* terno,
                      const char* quaterna = "", const char* cinquina = "") {
  return {estratto, ambata, ambo, terno, quaterna, cinquina};
}

// The prize formula computed apart from the program: long double on integer cents,
// exact for these sizes, rounded by the C library (to even, or away from zero).
struct Reference {
  std::array<long long, 6> wins{};
  long long total = 0, tax = 0, net = 0;
};
// Estratto and Ambata pay per drawn number, with the factor held as integer thousandths so the
// product is exact before one llroundl. Ambo to Cinquina pay per winning combination, C(k, size)
// of them. Each is worth the stake times the factor, rounded to whole euros, then divided with
// truncation by C(n, size) lines and by the wheels.
Reference reference(int n, int k, bool allWheels, const std::array<long long, 6>& cents) {
  const long double wheels = allWheels ? 10 : 1;
  const auto choose = [](int a, int b) {
    long long r = 1;
    // Each division is exact: after step i, r is C(a, i + 1).
    for (int i = 0; i < b; ++i) r = r * (a - i) / (i + 1);
    return a < b ? 0LL : r;
  };
  const long double factors[6] = {55, 11.233L, 250, 4500, 120000, 6000000};
  Reference ref;
  // nearbyintl follows the current rounding mode; nearest sends halves to even, so 250 × 0,05 =
  // 12,5 becomes 12.
  std::fesetround(FE_TONEAREST);
  for (int c = 0; c < 6; ++c) {
    // Classes 0 and 1 are single numbers; class c from 2 up is a set of c numbers, so Ambo is 2
    // and Cinquina 5.
    const int size = c < 2 ? 1 : c;
    if (size > k) continue;
    const long long count = size == 1 ? k : choose(k, size);
    if (c < 2) {
      // Ambata on all wheels with a 100-cent stake: 1 × 100 × 11233 / (1000 × 1 × 10) = 112,33,
      // rounded to 112.
      const long double exact = static_cast<long double>(count * cents[c] * (c == 0 ? 55000 : 11233)) / (1000.0L * n * wheels);
      ref.wins[c] = std::llroundl(exact);
    } else {
      const long long lines = choose(n, size);
      const long long euros = lines == 0 || cents[c] == 0
                                  ? 0
                                  : static_cast<long long>(std::nearbyintl(factors[c] * cents[c] / 100.0L)) / lines /
                                        static_cast<long long>(wheels);
      ref.wins[c] = count * euros * 100;
    }
    ref.total += ref.wins[c];
  }
  // 6% rounded half away from zero: 249900 × 6 / 100 = 14994.
  ref.tax = std::llroundl(ref.total * 6 / 100.0L);
  ref.net = ref.total - ref.tax;
  return ref;
}

}  // namespace

TEST(Prizes, WorkedExampleOnOneWheelAndOnAllWheels) {
  const auto one = qv::pressCalculator(bet("3", 3, false, stakes("", "", "1", "0,5")));
  ASSERT_TRUE(one.result);
  const auto& r = *one.result;
  // Estratto and Ambata count the 3 drawn numbers, Ambo C(3, 2) = 3, Terno 1.
  EXPECT_EQ(r.counts, (std::array<int, 6>{3, 3, 3, 1, 0, 0}));
  EXPECT_EQ(r.wins[kClassEstratto], 0);
  EXPECT_EQ(r.wins[kClassAmbata], 0);
  EXPECT_EQ(r.wins[kClassAmbo], 24900);
  EXPECT_EQ(r.wins[kClassTerno], 225000);
  EXPECT_FALSE(r.wins[kClassQuaterna]);  // shown as "0"
  EXPECT_FALSE(r.wins[kClassCinquina]);
  EXPECT_EQ(qv::formatTwoDecimals(r.total), "2499,00");
  EXPECT_EQ(qv::formatTwoDecimals(r.tax), "149,94");
  EXPECT_EQ(qv::formatTwoDecimals(r.net), "2349,06");
  EXPECT_EQ(qv::formatAmount(one.totalStake), "1,5");

  const auto all = qv::pressCalculator(bet("3", 3, true, stakes("", "", "1", "0,5")));
  ASSERT_TRUE(all.result);
  // Ten wheels: Ambo 83 / 10 = 8 per line, × 3 = 2400 cents; Terno 225000 / 10 = 22500.
  EXPECT_EQ(all.result->wins[kClassAmbo], 2400);
  EXPECT_EQ(all.result->wins[kClassTerno], 22500);
  EXPECT_EQ(qv::formatTwoDecimals(all.result->total), "249,00");
  EXPECT_EQ(qv::formatTwoDecimals(all.result->tax), "14,94");
  EXPECT_EQ(qv::formatTwoDecimals(all.result->net), "234,06");
}

TEST(Prizes, SmallBetsAndRounding) {
  // One number on Estratto Determinato, one wheel.
  auto out = qv::pressCalculator(bet("1", 1, false, stakes("1", "", "", "")));
  ASSERT_TRUE(out.result);
  EXPECT_EQ(out.result->counts[kClassEstratto], 1);
  // 55 × 1 = 55,00; tax 3,30; net 51,70.
  EXPECT_EQ(out.result->wins[kClassEstratto], 5500);
  EXPECT_EQ(out.result->tax, 330);
  EXPECT_EQ(out.result->net, 5170);
  // Ambata on all wheels: 11,233 / 10 shows 1,12; tax 0,07; net 1,05.
  out = qv::pressCalculator(bet("1", 1, true, stakes("", "1", "", "")));
  ASSERT_TRUE(out.result);
  EXPECT_EQ(out.result->wins[kClassAmbata], 112);
  EXPECT_EQ(out.result->tax, 7);
  EXPECT_EQ(out.result->net, 105);
  // 250 x 0,05 = 12,5 rounds to the even 12.
  out = qv::pressCalculator(bet("2", 2, false, stakes("", "", "0,05", "")));
  EXPECT_EQ(out.result->wins[kClassAmbo], 1200);
  // A terno stake on two numbers with two drawn: no message, no terno.
  out = qv::pressCalculator(bet("2", 2, false, stakes("", "", "", "1")));
  ASSERT_TRUE(out.result);
  EXPECT_EQ(out.result->counts[kClassTerno], 0);
  EXPECT_FALSE(out.result->wins[kClassTerno]);
  EXPECT_EQ(out.result->total, 0);
  // Stakes written as 0 price to 0.
  out = qv::pressCalculator(bet("5", 5, true, stakes("0", "0", "0", "0", "0", "0")));
  ASSERT_TRUE(out.result);
  EXPECT_EQ(out.result->total, 0);
}

TEST(Prizes, RefusalsInBothWordings) {
  struct Case {
    const char* played;
    int drawn;
    qv::ClassTexts stakes;
    const char* played_message;
    const char* planned_message;
  };
  const qv::ClassTexts ambo = stakes("", "", "1", "");
  // Missing stakes are reported before the count is checked: 11 numbers with no stakes names the
  // Ambo stake. With one drawn, the missing stake named is Ambata. A negative amount and three
  // decimals are invalid.
  const Case cases[] = {
      {"1", 2, ambo,
       "Attenzione, se hai giocato un solo numero non può essere uscito più di un numero, correggi il problema e riprova.",
       "Attenzione, se vuoi giocare un solo numero puoi solo puntare per \"Ambata\" o per \"Estratto Determinato\", "
       "correggi il problema e riprova."},
      {"2", 3, ambo,
       "Attenzione, hai giocato 2 numeri non possono essere usciti più di 2 numeri, correggi il problema e riprova.",
       "Attenzione, se vuoi giocare 2 numeri  puoi solo puntare per \"Ambo\", per \"Ambata\" o per \"Estratto "
       "Determinato\", correggi il problema e riprova."},
      {"3", 4, ambo,
       "Attenzione, se hai giocato 3 numeri non possono essere usciti più di 3 numeri, correggi il problema e riprova.",
       "Attenzione, se vuoi giocare 3 numeri puoi solo puntare per \"Terno\", per \"Ambo\", per \"Ambata\" o per "
       "\"Estratto Determinato\", correggi il problema e riprova."},
      {"4", 5, ambo,
       "Attenzione, se hai giocato 4 numeri non possono essere usciti più di 4 numeri, correggi il problema e riprova.",
       "Attenzione, se vuoi giocare 4 numeri puoi solo puntare per \"Quaterna\", per \"Terno\", per \"Ambo\", per "
       "\"Ambata\" o per \"Estratto Determinato\", correggi il problema e riprova."},
      {"2", 5, ambo,
       "Attenzione, hai giocato 2 numeri non possono essere usciti più di 2 numeri, correggi il problema e riprova.",
       nullptr},
      {"11", 2, ambo, "Attenzione: una schedina del lotto può contenere al massimo 10 numeri.", nullptr},
      {"abc", 1, ambo, "Attenzione: indica quanti numeri hai giocato, da 1 a 10.",
       "Attenzione: indica quanti numeri vuoi giocare, da 1 a 10."},
      {"0", 2, ambo, "Attenzione: indica quanti numeri hai giocato, da 1 a 10.", nullptr},
      {"", 1, ambo, "Attenzione: indica quanti numeri hai giocato, da 1 a 10.", nullptr},
      {"3", 2, stakes("", "", "", ""), "Attenzione: devi inserire per lo meno la giocata per Ambo", nullptr},
      {"11", 2, stakes("", "", "", ""), "Attenzione: devi inserire per lo meno la giocata per Ambo", nullptr},
      {"3", 1, stakes("", "", "", ""), "Attenzione: devi inserire per lo meno la giocata per Ambata", nullptr},
      {"3", 2, stakes("", "", "1x", ""), "Attenzione: la cifra per l'Ambo non è valida, correggi l'errore e riprova.",
       nullptr},
      {"3", 2, stakes("-1", "", "1", ""),
       "Attenzione: la cifra per l'Estratto Determinato non è valida, correggi l'errore e riprova.", nullptr},
      {"3", 2, stakes("", "", "1", "0,125"), "Attenzione: la cifra per il Terno non è valida, correggi l'errore e riprova.",
       nullptr},
  };
  for (const auto& c : cases) {
    const auto played = qv::pressCalculator(bet(c.played, c.drawn, true, c.stakes));
    EXPECT_FALSE(played.result) << c.played;
    EXPECT_EQ(played.message, c.played_message) << c.played;
    if (c.planned_message) EXPECT_EQ(qv::pressCalculator(bet(c.played, c.drawn, true, c.stakes, true)).message,
                                     c.planned_message);
  }
  // A missing stake focuses Ambo and marks it red; an invalid Terno stake gets focus but no red.
  const auto missing = qv::pressCalculator(bet("3", 2, true, stakes("", "", "", "")));
  EXPECT_EQ(missing.focus, kClassAmbo);
  EXPECT_TRUE(missing.markRed);
  const auto invalid = qv::pressCalculator(bet("3", 2, true, stakes("", "", "1", "x")));
  EXPECT_EQ(invalid.focus, kClassTerno);
  EXPECT_FALSE(invalid.markRed);
}

TEST(Prizes, EveryBetMatchesTheFormula) {
  const char* amounts[] = {"0,05", "0,5", "1", "1,25", "0,33", "3", "7,77", "150"};
  int checked = 0;
  // 40 pairs of played and drawn, × 2 wheel modes × 8 stake patterns = 640 bets when all pass.
  for (int n = 1; n <= 10; ++n)
    for (int k = 1; k <= 5 && k <= n; ++k)
      for (const bool allWheels : {false, true})
        for (int a = 0; a < 8; ++a) {
          qv::ClassTexts texts;
          std::array<long long, 6> cents{};
          for (int c = 0; c < 6; ++c) {
            // a = 2 leaves Ambo and Cinquina unstaked; a = 5 leaves Ambata and Quaterna unstaked.
            const int pick = (a + 3 * c) % 9;  // 8: no stake on that class
            if (pick == 8) continue;
            texts[c] = amounts[pick];
            cents[c] = *qv::parseAmount(amounts[pick]);
          }
          const auto out = qv::pressCalculator(bet(std::to_string(n).c_str(), k, allWheels, texts));
          ASSERT_TRUE(out.result) << n << " " << k;
          const Reference ref = reference(n, k, allWheels, cents);
          // A class with no win carries no value, which the reference records as 0.
          for (int c = 0; c < 6; ++c) EXPECT_EQ(out.result->wins[c].value_or(0), ref.wins[c]) << n << k << c;
          EXPECT_EQ(out.result->total, ref.total);
          EXPECT_EQ(out.result->tax, ref.tax);
          EXPECT_EQ(out.result->net, ref.net);
          ++checked;
        }
  EXPECT_GT(checked, 400);
}

TEST(Prizes, TypingTheStakes) {
  EXPECT_EQ(qv::typedTotalStake(stakes("", "", "0,5", "")), 50);
  // 1 + 0,8 + 0,2 = 2,00, so 200 cents.
  EXPECT_EQ(qv::typedTotalStake(stakes("1", "x", "0,8", "0,2")), 200);  // a box being typed counts nothing
  // With points in both the Estratto and Terno boxes, Terno is named; a comma gives no class.
  EXPECT_EQ(qv::firstStakeWithPoint(stakes("0.5", "", "", "1.5")), kClassTerno);
  EXPECT_EQ(qv::firstStakeWithPoint(stakes("0.5", "", "", "")), kClassEstratto);
  EXPECT_FALSE(qv::firstStakeWithPoint(stakes("0,5", "", "", "")));
  EXPECT_EQ(qv::pointClearedMessage(kClassTerno),
            "Attenzione, non sono ammessi Punti, utilizzare la Virgola. Il campo con la spesa per il Terno è stato "
            "ripulito.");
}

TEST(Prizes, CheckersStakeRule) {
  struct Case { const char* stake; bool allowed; };
  // Stakes go in as cents from parseAmount. 0,49 and 0,51 are allowed while 0,45 and 0,55 are
  // refused.
  const Case cases[] = {{"1", true},    {"0", true},     {"0,52", true},  {"1,5", true}, {"0,75", false},
                        {"0,45", false}, {"0,55", false}, {"1,2", false}, {"0,51", true}, {"0,49", true}};
  for (const auto& c : cases) EXPECT_EQ(qv::checkerStakeAllowed(*qv::parseAmount(c.stake)), c.allowed) << c.stake;
}
