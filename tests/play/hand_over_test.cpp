/*
 * Checks how a system's lines and stakes pass to the slip checker, and how one line is priced.
 * parseBetLine reads a line of numbers. validateHandOver turns a SystemHandOver and the latest
 * draw into either a ValidHandOver or the exact refusal text. One LinePricing goes through
 * linePricingInputs, pressCalculator and pricedLineTexts to reach the result window's texts. Every
 * refusal case starts from the handOver() sample, so that sample must validate on its own.
 */
#include <gtest/gtest.h>

#include "play/hand_over.h"

namespace {

// A hand-over that validates: two six-number lines, stakes written with a decimal comma, and
// reference label 100 against a latest draw of 7384. In the refusals, stake index 0 is named Ambo
// and index 2 Quaterna.
qv::SystemHandOver handOver() {
  qv::SystemHandOver h;
  h.lines = {"05 12 33 47 61 90", "01 02 03 04 05 06"};
  h.numbersPerLine = 6;
  h.stakes = {"0,8", "0,2", "0", "0"};
  h.wheel = "Su Bari";
  h.drawLabel = "100";
  h.title = "Sistema: Nuovo Sistema";
  return h;
}

}  // namespace

TEST(HandOver, BetLines) {
  struct Case { const char* line; std::vector<int> numbers; };
  // Accepted lines write each number with two digits, one space apart, and may end in a space. A
  // single digit, a doubled space, 00, 91, a repeat, commas and the empty line are refused. An
  // empty expected vector stands for refusal.
  const Case cases[] = {{"05 17 33", {5, 17, 33}},
                        {"05 17 33 48 62 90", {5, 17, 33, 48, 62, 90}},
                        {"05 17 33 ", {5, 17, 33}},
                        {"5 17 33", {}},
                        {"05  17 33", {}},
                        {"05 17 91", {}},
                        {"00 17 33", {}},
                        {"05 05 33", {}},
                        {"05,17,33", {}},
                        {"", {}}};
  for (const auto& c : cases) {
    const auto numbers = qv::parseBetLine(c.line);
    if (c.numbers.empty()) EXPECT_FALSE(numbers) << c.line;
    else EXPECT_EQ(numbers, c.numbers) << c.line;
  }
}

TEST(HandOver, ToTheCheckers) {
  // Label 100 against latest draw 7384 starts at 101, the draw after the reference.
  auto valid = std::get<qv::ValidHandOver>(qv::validateHandOver(handOver(), 7384));
  EXPECT_EQ(valid.scope, 1);
  EXPECT_EQ(valid.startDraw, 101);
  EXPECT_EQ(valid.slips, (qv::SystemLines{{5, 12, 33, 47, 61, 90}, {1, 2, 3, 4, 5, 6}}));
  // The start draw: the one after the reference draw, or the last.
  auto h = handOver();
  // 7384 is already the latest draw, so none follows it and the start stays 7384. 7383 also gives
  // 7384, the draw after it.
  h.drawLabel = "7384";
  EXPECT_EQ(std::get<qv::ValidHandOver>(qv::validateHandOver(h, 7384)).startDraw, 7384);
  h.drawLabel = "7383";
  EXPECT_EQ(std::get<qv::ValidHandOver>(qv::validateHandOver(h, 7384)).startDraw, 7384);
  // Slips take the numbers per line that the sender states; 0 takes each line whole.
  h = handOver();
  h.lines = {"01 02 03 04", "05 06 07 08"};
  h.numbersPerLine = 3;
  // With 3 per line, each four-number line keeps its first three: 01 02 03 04 gives {1, 2, 3}.
  EXPECT_EQ(std::get<qv::ValidHandOver>(qv::validateHandOver(h, 7384)).slips, (qv::SystemLines{{1, 2, 3}, {5, 6, 7}}));
  h.lines = {"01 02 03 04 05", "06 07 08 09"};
  h.numbersPerLine = 0;
  EXPECT_EQ(std::get<qv::ValidHandOver>(qv::validateHandOver(h, 7384)).slips.size(), 2u);

  // A plain function pointer, so each change below must be a lambda with no captures.
  struct Refusal {
    void (*change)(qv::SystemHandOver&);
    const char* message;
  };
  // The second line with three numbers fails against six per line and is reported as scheda 2, so
  // slips count from 1. A two-number line fails even when 0 takes lines whole. A label after the
  // latest draw gets the same refusal as an unreadable one.
  const Refusal refusals[] = {
      {[](qv::SystemHandOver& x) { x.wheel = "sulla Ruota Nazionale"; },
       "Questa funzione non è ancora disponibile per la Ruota Nazionale"},
      {[](qv::SystemHandOver& x) { x.wheel = "Bari"; },
       "Attenzione: la ruota del sistema non è valida, scegline una dell'elenco e riprova."},
      {[](qv::SystemHandOver& x) { x.lines.clear(); },
       "Attenzione: non ci sono schede da controllare, elabora prima il sistema e riprova."},
      {[](qv::SystemHandOver& x) { x.lines[1] = "01 02 03"; },
       "Attenzione: la scheda 2 del sistema non è valida, elabora di nuovo il sistema e riprova."},
      {[](qv::SystemHandOver& x) { x.lines[0] = ""; },
       "Attenzione: la scheda 1 del sistema non è valida, elabora di nuovo il sistema e riprova."},
      {[](qv::SystemHandOver& x) { x.numbersPerLine = 0, x.lines[0] = "01 02"; },
       "Attenzione: la scheda 1 del sistema non è valida, elabora di nuovo il sistema e riprova."},
      {[](qv::SystemHandOver& x) { x.stakes[2] = ""; },
       "Attenzione: la cifra per la Quaterna non è valida, correggi l'errore e riprova."},
      {[](qv::SystemHandOver& x) { x.stakes[0] = "0.8"; },
       "Attenzione: la cifra per l'Ambo non è valida, correggi l'errore e riprova."},
      {[](qv::SystemHandOver& x) { x.drawLabel = "xx"; },
       "Attenzione: manca l'estrazione in cui sono stati calcolati i numeri del sistema, calcolali di nuovo e riprova."},
      {[](qv::SystemHandOver& x) { x.drawLabel = "7385"; },
       "Attenzione: manca l'estrazione in cui sono stati calcolati i numeri del sistema, calcolali di nuovo e riprova."},
  };
  for (const auto& r : refusals) {
    auto bad = handOver();
    r.change(bad);
    const auto result = qv::validateHandOver(bad, 7384);
    // Asserted first, so std::get below cannot throw when a ValidHandOver comes back.
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << r.message;
    EXPECT_EQ(std::get<std::string>(result), r.message);
  }
}

TEST(HandOver, PricingOneLine) {
  // Three numbers, Ambo and Terno stakes of 1, one wheel, Terno asked for. The inputs carry the
  // count as text and drawn as 3.
  qv::LinePricing pricing{3, {"1", "1", "0", "0"}, "Ruota", "Terno", "Su Bari", qv::kCallerReduced};
  auto inputs = std::get<qv::CalculatorInputs>(qv::linePricingInputs(pricing));
  EXPECT_EQ(inputs.played, "3");
  EXPECT_FALSE(inputs.allWheels);
  EXPECT_EQ(inputs.drawn, 3);
  const auto outcome = qv::pressCalculator(inputs);
  ASSERT_TRUE(outcome.result);
  const qv::ResultWindowTexts texts = qv::pricedLineTexts(pricing, *outcome.result);
  EXPECT_EQ(texts.counts, (std::array<std::string, 4>{"3", "1", "0", "0"}));
  // Ambo: 250 × 1 over three lines is 83 per line, times three ambi gives 249. Terno: 4500 × 1 on
  // its one line. The final 249 + 4500 = 4749 shows without decimals.
  EXPECT_EQ(texts.wins, (std::array<std::string, 4>{"249,00", "4500,00", "0", "0"}));
  EXPECT_EQ(texts.finalWin, "€: 4749");
  EXPECT_EQ(texts.subtitle, "formata da 3 Numeri e giocata Su Bari");
  EXPECT_EQ(texts.caseText, "nel caso esca un Terno");
  // A quaterna out of three numbers: the calculator refuses it.
  pricing.prizeClass = "Quaterna";
  EXPECT_FALSE(qv::pressCalculator(std::get<qv::CalculatorInputs>(qv::linePricingInputs(pricing))).result);

  // For this caller on all wheels, the subtitle has no number count. The article follows the
  // class: una Cinquina, against un Terno above.
  qv::LinePricing sestine{6, {"1", "1", "1", "1"}, "Tutte", "Cinquina", "Su Tutte le Ruote", qv::kCallerSestine};
  const auto result = qv::pressCalculator(std::get<qv::CalculatorInputs>(qv::linePricingInputs(sestine)));
  ASSERT_TRUE(result.result);
  const auto sestineTexts = qv::pricedLineTexts(sestine, *result.result);
  EXPECT_EQ(sestineTexts.subtitle, "giocata Su Tutte le Ruote");
  EXPECT_EQ(sestineTexts.caseText, "nel caso esca una Cinquina");

  // The scope must keep its capital and the class must be one of the four named, so tutte and
  // Sestina are refused.
  sestine.scope = "tutte";
  EXPECT_EQ(std::get<std::string>(qv::linePricingInputs(sestine)),
            "Attenzione: scegli se calcolare la vincita su una Ruota o su Tutte.");
  sestine.scope = "Tutte";
  sestine.prizeClass = "Sestina";
  EXPECT_EQ(std::get<std::string>(qv::linePricingInputs(sestine)),
            "Attenzione: scegli la vincita da calcolare: Ambo, Terno, Quaterna o Cinquina.");
}
