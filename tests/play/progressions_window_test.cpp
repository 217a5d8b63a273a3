// The progression planner: its two worked examples, its refusals, the calculator left
// as the plan leaves it, and the print of the report.
#include <gtest/gtest.h>

#include <QTextEdit>

#include "play/play_state.h"
#include "play/prize_calculator_window.h"
#include "play/progressions_window.h"
#include "support/program_folder.h"

namespace {

// The fixture loads the sample program with the progression window and the prize calculator open.
// report() reads the result box line by line.
class Progressions : public qvtest::SampleProgramTest {
 protected:
  QStringList report() const { return Form81->RichEdit1->toPlainText().split('\n'); }
};

}  // namespace

TEST_F(Progressions, DefaultPlanOfTenDraws) {
  Form81->BitBtn1->click();
  const QStringList lines = report();
  // Ten rows, then two blank lines, then the signature line.
  ASSERT_EQ(lines.size(), 13);
  EXPECT_EQ(lines[0], "1-  Spesa Bolletta: 1 €   Spesa Totale: 1 €   Vincita: 23,50 €   Guadagno: 22,5 €   Utile:2250 %");
  const char* profits[] = {"2250", "1075", "683", "488", "370", "292", "236", "194", "161", "135"};
  // These are the same percent profits that the core planner test expects for its default plan.
  for (int k = 0; k < 10; ++k) EXPECT_TRUE(lines[k].endsWith(QString("Utile:") + profits[k] + " %")) << lines[k].toStdString();
  EXPECT_EQ(lines[12], "Calcolo delle Progressioni by www.quadrivento.it");
  EXPECT_TRUE(Form81->SpeedButton3->isEnabled());
  EXPECT_EQ(Form23->edit2->text(), "2");  // the calculator is cleared again
  EXPECT_EQ(Form23->Edit3->text(), "");
  EXPECT_EQ(playState.calcoloprogressioni, 0);
  // Printing sends the report text as one entry to the recorded prints.
  Form81->SpeedButton3->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  EXPECT_TRUE(platform.printedTexts[0].startsWith("1-  Spesa Bolletta: 1 €"));
}

// Label25Click switches the minimum to euro: the euro list is enabled and the percent list is
// disabled. With the 100 typed next, the inputs match the core raises test.
TEST_F(Progressions, PlanWithRaisesEndsAtTheMaximum) {
  Form81->Label25Click();
  EXPECT_TRUE(Form81->ComboBox4->isEnabled());
  EXPECT_FALSE(Form81->ComboBox3->isEnabled());
  Form81->ComboBox4->write("100");
  Form81->BitBtn1->click();
  // A plan that ends at the maximum shows its rows and one blank line, with no signature.
  EXPECT_EQ(report(), (QStringList{"1-  Spesa Bolletta: 4,5 €   Spesa Totale: 4,5 €   Vincita: 105,28 €   Guadagno: "
                                   "100,78 €   Utile:101 €",
                                   "2-  Spesa Bolletta: 5 €   Spesa Totale: 9,5 €   Vincita: 117,50 €   Guadagno: 108 "
                                   "€   Utile:108 €",
                                   ""}));
  EXPECT_EQ(Form23->Edit3->text(), "5");  // the last bet tried stays in the calculator
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

TEST_F(Progressions, RefusalsAndEnds) {
  Form81->edit2->write("11");
  Form81->BitBtn1->click();
  EXPECT_EQ(platform.allBoxes(), QStringList{"Attenzione: una schedina del lotto può contenere al massimo 10 numeri."});
  EXPECT_EQ(Form81->RichEdit1->toPlainText(), "");
  // A calculator refusal leaves the result box empty and resets the shared state flag.
  EXPECT_EQ(playState.calcoloprogressioni, 0);

  Form81->edit2->write("1");
  Form81->BitBtn1->click();
  EXPECT_EQ(platform.messages.last(),
            "Attenzione, se vuoi giocare un solo numero puoi solo puntare per \"Ambata\" o per \"Estratto "
            "Determinato\", correggi il problema e riprova.");

  Form81->edit2->write("2");
  Form81->Edit3->write("0");
  Form81->BitBtn1->click();
  EXPECT_EQ(platform.messages.last(),
            "Attenzione: la puntata iniziale deve essere una cifra maggiore di 0, correggi l'errore e riprova.");
  Form81->Edit3->write("0.5");
  Form81->BitBtn1->click();
  EXPECT_EQ(platform.messages.last(), "Attenzione: Non sono ammessi Punti, utilizza la Virgola");
  // A stake written with a point is refused and the box is cleared. The next click therefore
  // reports a missing first stake.
  EXPECT_EQ(Form81->Edit3->text(), "");
  Form81->BitBtn1->click();
  EXPECT_EQ(platform.messages.last(), "Attenzione: Devi impostare un valore di giocata per la prima bolletta");
  // After the first-stake refusals the box shows the two blank lines and the signature.
  EXPECT_EQ(report(), (QStringList{"", "", "Calcolo delle Progressioni by www.quadrivento.it"}));

  // "Ambata" moves the wheel to one wheel.
  Form81->RadioButton7->click();
  EXPECT_TRUE(Form81->RadioButton1->isChecked());
}
