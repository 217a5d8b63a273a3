/*
 * Tests planProgression, which turns the text fields of a betting progression into rows of one
 * draw each, or into an end reason with a message. Every test starts from defaults() and changes
 * only the fields it needs. Stakes, totals and gains in the rows are whole cents, so a first stake
 * of "1" gives a row stake of 100. A refused input leaves the rows empty, and so do some normal
 * ends.
 */
#include <gtest/gtest.h>

#include "play/progression.h"

namespace {

// The baseline plan is an ambo on two numbers on all wheels, with a 1 euro first stake. It runs
// for ten draws, may spend at most 10 euro and needs at least 50 percent profit.
qv::ProgressionInputs defaults() {
  qv::ProgressionInputs inputs;
  inputs.played = "2";
  inputs.allWheels = true;
  inputs.outcome = qv::kClassAmbo;
  inputs.firstStake = "1";
  inputs.maximum = "10";
  inputs.draws = "10";
  inputs.kind = qv::ProfitKind::Percent;
  inputs.minimum = "50";
  return inputs;
}

}  // namespace

// The first row's 2250 percent is far above 50, and the tenth row still gives 135, so the stake
// never rises and all ten draws are planned.
TEST(Progression, DefaultPlanOfTenDraws) {
  const qv::Progression plan = qv::planProgression(defaults());
  EXPECT_EQ(plan.end, qv::ProgressionEnd::Completed);
  ASSERT_EQ(plan.rows.size(), 10u);
  // Percent profit is gain times 100 over total, rounded: row 4 gives 1950 * 100 / 400 = 487,5,
  // which the test expects as 488.
  const long long profits[] = {2250, 1075, 683, 488, 370, 292, 236, 194, 161, 135};
  for (int k = 1; k <= 10; ++k) {
    const qv::ProgressionRow& row = plan.rows[k - 1];
    EXPECT_EQ(row.number, k);
    EXPECT_EQ(row.stake, 100);
    EXPECT_EQ(row.total, 100 * k);
    EXPECT_EQ(qv::formatTwoDecimals(row.winnings), "23,50");
    EXPECT_EQ(row.gain, 2350 - 100 * k);
    EXPECT_EQ(row.profit, profits[k - 1]);
  }
  // formatAmount drops the trailing zero that formatTwoDecimals keeps: 2250 cents is shown as
  // "22,5".
  EXPECT_EQ(qv::formatAmount(plan.rows[0].gain), "22,5");
}

// A 100 euro minimum forces raises. Row 2 cannot keep 4,5, since 105,28 - 9 = 96,28 is below 100,
// so it rises to 5, giving 117,50 - 9,5 = 108. A third row at 5 would bring the spending to 14,5,
// past the 10 euro maximum, so the plan ends with Maximum.
TEST(Progression, PlanWithRaises) {
  qv::ProgressionInputs inputs = defaults();
  inputs.kind = qv::ProfitKind::Euro;
  inputs.minimum = "100";
  const qv::Progression plan = qv::planProgression(inputs);
  EXPECT_EQ(plan.end, qv::ProgressionEnd::Maximum);
  ASSERT_EQ(plan.rows.size(), 2u);
  EXPECT_EQ(plan.rows[0].stake, 450);
  EXPECT_EQ(plan.rows[0].total, 450);
  EXPECT_EQ(qv::formatTwoDecimals(plan.rows[0].winnings), "105,28");
  EXPECT_EQ(plan.rows[0].profit, 101);
  EXPECT_EQ(plan.rows[1].stake, 500);
  EXPECT_EQ(plan.rows[1].total, 950);
  EXPECT_EQ(qv::formatTwoDecimals(plan.rows[1].winnings), "117,50");
  EXPECT_EQ(plan.rows[1].profit, 108);
  // The calculator holds the last bet it priced.
  ASSERT_TRUE(plan.lastBet);
  // The stake text has no decimals when the amount is whole.
  EXPECT_EQ(plan.lastBet->stakes[qv::kClassAmbo], "5");
}

TEST(Progression, MinimumReachedOrBeaten) {
  qv::ProgressionInputs inputs = defaults();
  inputs.kind = qv::ProfitKind::Euro;
  inputs.draws = "1";
  // At the start of a draw an equal profit keeps the stake: 23,50 - 1 = 22,5.
  inputs.minimum = "22,5";
  EXPECT_EQ(qv::planProgression(inputs).rows.at(0).stake, 100);
  // While raising it must be beaten: at 1,5 the profit is 34,78 - 1,5 = 33,28, so 33,28 raises once more.
  inputs.minimum = "33,28";
  // Raises go in steps of 0,50, so failing at 1,5 lands on 2, which is 200 cents.
  EXPECT_EQ(qv::planProgression(inputs).rows.at(0).stake, 200);
  inputs.minimum = "33,27";
  EXPECT_EQ(qv::planProgression(inputs).rows.at(0).stake, 150);
}

TEST(Progression, EndsAndRefusals) {
  struct Case {
    const char* field;
    const char* value;
    qv::ProgressionEnd end;
    const char* message;
  };
  const Case cases[] = {
      {"firstStake", "", qv::ProgressionEnd::NoFirstStake,
       "Attenzione: Devi impostare un valore di giocata per la prima bolletta"},
      {"firstStake", "0.5", qv::ProgressionEnd::Refused, "Attenzione: Non sono ammessi Punti, utilizza la Virgola"},
      {"firstStake", "0", qv::ProgressionEnd::Refused,
       "Attenzione: la puntata iniziale deve essere una cifra maggiore di 0, correggi l'errore e riprova."},
      {"firstStake", "-2", qv::ProgressionEnd::Refused,
       "Attenzione: la puntata iniziale deve essere una cifra maggiore di 0, correggi l'errore e riprova."},
      {"maximum", "dieci", qv::ProgressionEnd::Refused,
       "Attenzione: l'importo massimo da spendere deve essere una cifra da 0 a 100000 euro, correggi l'errore e "
       "riprova."},
      {"maximum", "100001", qv::ProgressionEnd::Refused,
       "Attenzione: l'importo massimo da spendere deve essere una cifra da 0 a 100000 euro, correggi l'errore e "
       "riprova."},
      {"draws", "1001", qv::ProgressionEnd::Refused,
       "Attenzione: le estrazioni di gioco devono essere un numero intero fino a 1000, correggi l'errore e riprova."},
      {"minimum", "-1", qv::ProgressionEnd::Refused,
       "Attenzione: l'utile minimo deve essere una cifra di almeno 0, correggi l'errore e riprova."},
      {"played", "11", qv::ProgressionEnd::CalculatorRefused,
       "Attenzione: una schedina del lotto può contenere al massimo 10 numeri."},
      {"played", "1", qv::ProgressionEnd::CalculatorRefused,
       "Attenzione, se vuoi giocare un solo numero puoi solo puntare per \"Ambata\" o per \"Estratto Determinato\", "
       "correggi il problema e riprova."},
      {"draws", "0", qv::ProgressionEnd::Completed, ""},
      {"draws", "-3", qv::ProgressionEnd::Completed, ""},
      {"firstStake", "20", qv::ProgressionEnd::Maximum, ""},
  };
  // Each case changes one field of the defaults. The conditional chain yields that field as an
  // lvalue, and any field name not listed falls through to played.
  for (const auto& c : cases) {
    qv::ProgressionInputs inputs = defaults();
    const std::string field = c.field;
    (field == "firstStake" ? inputs.firstStake
     : field == "maximum"  ? inputs.maximum
     : field == "draws"    ? inputs.draws
     : field == "minimum"  ? inputs.minimum
                           : inputs.played) = c.value;
    const qv::Progression plan = qv::planProgression(inputs);
    EXPECT_EQ(plan.end, c.end) << c.field << " " << c.value;
    EXPECT_EQ(plan.message, c.message) << c.field << " " << c.value;
    EXPECT_TRUE(plan.rows.empty()) << c.field << " " << c.value;
    // Only the "0.5" case asks for the first-stake box to be cleared; the other refusals keep what
    // was typed.
    EXPECT_EQ(plan.clearFirstStake, std::string(c.value) == "0.5");
  }
}

TEST(Progression, UnreachableMinimumEndsAtTheMaximum) {
  // Estratto Determinato on all wheels with six numbers returns less than it costs:
  // no stake beats the minimum, and the raising stops where the spending passes the maximum.
  qv::ProgressionInputs inputs = defaults();
  inputs.played = "6";
  inputs.outcome = qv::kClassEstratto;
  inputs.kind = qv::ProfitKind::Euro;
  inputs.minimum = "10";
  // This is the highest maximum the planner accepts, since "100001" is refused above. So the plan
  // ends only when the spending passes it.
  inputs.maximum = "100000";
  const qv::Progression plan = qv::planProgression(inputs);
  EXPECT_EQ(plan.end, qv::ProgressionEnd::Maximum);
  EXPECT_TRUE(plan.rows.empty());
}
