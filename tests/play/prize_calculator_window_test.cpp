// The prize calculator: its worked example, the stakes while they are typed, its
// refusals in both wordings and "Azzera Tutto"; the result window "Calcolo Vincite"
// as a system window drives it.
#include <gtest/gtest.h>

#include <QTest>

#include "play/play_state.h"
#include "play/prize_calculator_window.h"
#include "play/prize_result_window.h"
#include "support/program_folder.h"

namespace {

class PrizeCalculator : public qvtest::SampleProgramTest {
 protected:
  // The fifteen result boxes in screen order: a count and a win for Estratto, Ambata, Ambo, Terno,
  // Quaterna and Cinquina, then total, tax and net. The expected lists below follow this order.
  QStringList results() const {
    QStringList texts;
    for (auto* box : {Form23->Edit22, Form23->Edit23, Form23->Edit19, Form23->Edit20, Form23->Edit7, Form23->Edit11,
                      Form23->Edit8, Form23->Edit12, Form23->Edit9, Form23->Edit13, Form23->Edit10, Form23->Edit14,
                      Form23->Edit15, Form23->Edit17, Form23->Edit16})
      texts << box->text();
    return texts;
  }
};

}  // namespace

// Three numbers with Ambo 1 and Terno 0,5. RadioButton1 is one wheel; the later switch to
// RadioButton2 divides every win by ten wheels.
TEST_F(PrizeCalculator, WorkedExampleOnOneWheelAndOnAllWheels) {
  Form23->edit2->write("3");
  Form23->Edit3->write("1");
  Form23->Edit4->write("0,5");
  Form23->RadioButton4->setChecked(true);
  Form23->RadioButton1->setChecked(true);
  Form23->BitBtn1->click();
  // Ambo 250 / 3 lines = 83, × 3 ambi = 249,00. Terno 4500 × 0,5 = 2250,00. Total 2499,00, tax 6%
  // 149,94, net 2349,06. Unstaked Estratto and Ambata show their count with 0,00, while Quaterna
  // and Cinquina show 0.
  EXPECT_EQ(results(), (QStringList{"3", "0,00", "3", "0,00", "3", "249,00", "1", "2250,00", "0", "0", "0", "0",
                                    "2499,00", "149,94", "2349,06"}));
  EXPECT_EQ(playState.esitocalcolo, "si");
  EXPECT_EQ(Form23->Panel8->text(), "1,5");
  Form23->RadioButton2->setChecked(true);
  Form23->BitBtn1->click();
  // mid(5) starts at the Ambo win, since the counts do not change. On ten wheels the Ambo gives 83
  // / 10 = 8 per line, × 3 = 24,00, and the Terno 2250 / 10 = 225,00.
  EXPECT_EQ(results().mid(5), (QStringList{"24,00", "1", "225,00", "0", "0", "0", "0", "249,00", "14,94", "234,06"}));
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

// keyClicks types one character at a time, so Panel8's total and the gomma3 clear button follow
// each keystroke.
TEST_F(PrizeCalculator, StakesWhileTyped) {
  QTest::keyClicks(Form23->Edit3, "0,5");
  EXPECT_TRUE(Form23->gomma3->isVisibleTo(Form23));
  EXPECT_EQ(Form23->Panel8->text(), "0,5");
  Form23->gomma3->click();
  EXPECT_EQ(Form23->Edit3->text(), "");
  EXPECT_FALSE(Form23->gomma3->isVisibleTo(Form23));
  EXPECT_EQ(Form23->Panel8->text(), "0");
  Form23->Edit3->write("1");
  QTest::keyClicks(Form23->Edit4, "0.5");
  EXPECT_EQ(Form23->Edit4->text(), "5");  // emptied at the point, then the 5 typed after it
  EXPECT_EQ(platform.messages, QStringList{"Attenzione, non sono ammessi Punti, utilizzare la Virgola. Il campo con "
                                           "la spesa per il Terno è stato ripulito."});
  // Ambo 1 plus Terno 5 gives 6.
  EXPECT_EQ(Form23->Panel8->text(), "6");
}

TEST_F(PrizeCalculator, ARefusalChangesNoResultAndAnswersNo) {
  Form23->edit2->write("3");
  Form23->Edit3->write("1");
  Form23->RadioButton4->setChecked(true);
  Form23->BitBtn1->click();
  const QStringList before = results();
  Form23->edit2->write("11");
  Form23->BitBtn1->click();
  EXPECT_EQ(platform.messages.last(), "Attenzione: una schedina del lotto può contenere al massimo 10 numeri.");
  EXPECT_EQ(results(), before);  // neither emptied nor mixed
  EXPECT_EQ(playState.esitocalcolo, "no");

  // All stakes empty: the Ambo box in red with the focus; a stake written 0 comes back empty.
  Form23->edit2->write("3");
  Form23->Edit3->write("");
  Form23->BitBtn1->click();
  EXPECT_EQ(platform.messages.last(), "Attenzione: devi inserire per lo meno la giocata per Ambo");
  // The red base comes only with the missing-stake refusal; an invalid stake gets no red.
  EXPECT_EQ(Form23->Edit3->palette().color(QPalette::Base), QColor(Qt::red));
  Form23->Edit3->write("0");
  Form23->Edit4->write("1");
  Form23->BitBtn1->click();
  EXPECT_EQ(Form23->Edit3->text(), "");
  EXPECT_EQ(Form23->Edit4->text(), "1");
  EXPECT_EQ(playState.esitocalcolo, "si");

  // Too few numbers, worded for a planned bet while the planner drives the calculator.
  Form23->edit2->write("2");
  Form23->RadioButton5->setChecked(true);
  // calcoloprogressioni switches the refusal to the planned wording. It is set back to 0 right
  // after the click so the shared state does not reach later checks.
  playState.calcoloprogressioni = 1;
  Form23->BitBtn1->click();
  playState.calcoloprogressioni = 0;
  EXPECT_EQ(platform.messages.last(),
            "Attenzione, se vuoi giocare 2 numeri  puoi solo puntare per \"Ambo\", per \"Ambata\" o per \"Estratto "
            "Determinato\", correggi il problema e riprova.");
}

TEST_F(PrizeCalculator, AzzeraTutto) {
  Form23->edit2->write("5");
  Form23->Edit5->write("2");
  Form23->Edit18->write("1");
  Form23->RadioButton1->setChecked(true);
  Form23->RadioButton6->setChecked(true);
  Form23->BitBtn1->click();
  // The reset holds even after a calculation had filled the boxes.
  Form23->SpeedButton6->click();
  EXPECT_EQ(Form23->edit2->text(), "2");
  EXPECT_TRUE(Form23->RadioButton2->isChecked());
  EXPECT_TRUE(Form23->RadioButton3->isChecked());
  for (auto* box : {Form23->Edit3, Form23->Edit4, Form23->Edit5, Form23->Edit6, Form23->Edit18, Form23->Edit21})
    EXPECT_EQ(box->text(), "");
  EXPECT_EQ(results(), QStringList(15, ""));
  EXPECT_EQ(Form23->Panel8->text(), "0");
  EXPECT_FALSE(Form23->gomma5->isVisibleTo(Form23));
}

TEST_F(PrizeCalculator, CalcoloVinciteDrivenByASystemWindow) {
  QStringList asked;
  const qv::LinePricing line{3, {"1", "1", "0", "0"}, "Ruota", "Terno", "Su Bari", qv::kCallerReduced};
  // Two callbacks for kCallerReduced, one for a new scope and one for a new class. They record
  // what the result window forwards.
  repricingSenders[qv::kCallerReduced] = {[&](const QString& scope) { asked << "ambito " + scope; },
                                          [&](const QString& c) { asked << "classe " + c; }};
  // The window shows the same figures as pricedLineTexts: 249,00, 4500,00 and €: 4749. The
  // coloured and white subtitle labels carry the same text.
  ASSERT_TRUE(Form53->pilotacalcolo(line));
  EXPECT_TRUE(Form53->isVisible());
  EXPECT_EQ(Form53->totambi->text(), "3");
  EXPECT_EQ(Form53->totterni->text(), "1");
  EXPECT_EQ(Form53->guadagnoambi->text(), "249,00");
  EXPECT_EQ(Form53->guadagnoterni->text(), "4500,00");
  EXPECT_EQ(Form53->Label46->text(), "€: 4749");
  EXPECT_EQ(Form53->sottotitolo.coloured->text(), "formata da 3 Numeri e giocata Su Bari");
  EXPECT_EQ(Form53->sottotitolo.white->text(), "formata da 3 Numeri e giocata Su Bari");
  EXPECT_EQ(Form53->caso.coloured->text(), "nel caso esca un Terno");
  EXPECT_EQ(Form53->ComboBox2->text(), "Terno");
  EXPECT_EQ(Form53->ComboBox3->text(), "Ruota");
  EXPECT_EQ(playState.chiamantevincite, qv::kCallerReduced);
  EXPECT_TRUE(Form53->Panel2->isVisible());

  // A class larger than the line is refused here; another scope goes back to the system window.
  Form53->ComboBox2->setCurrentIndex(2);
  // setCurrentIndex emits no activated signal, so it is emitted by hand. Quaterna is refused
  // inside the window without calling the class callback; Tutte is forwarded through the scope
  // callback.
  emit Form53->ComboBox2->activated(2);
  EXPECT_EQ(platform.messages.last(), "Attenzione: Numeri Insufficienti per formare una Quaterna");
  Form53->ComboBox3->setCurrentIndex(1);
  emit Form53->ComboBox3->activated(1);
  EXPECT_EQ(asked, QStringList{"ambito Tutte"});

  // A line the calculator refuses shows nothing new: its message, "no", the window as it was.
  qv::LinePricing empty = line;
  empty.stakes = {"", "", "", ""};
  // The calculator is reset first, so the refusal comes from the empty stakes alone.
  Form23->SpeedButton6Click();
  EXPECT_FALSE(Form53->pilotacalcolo(empty));
  EXPECT_EQ(platform.messages.last(), "Attenzione: devi inserire per lo meno la giocata per Ambo");
  EXPECT_EQ(playState.esitocalcolo, "no");
  EXPECT_EQ(Form53->Label46->text(), "€: 4749");

  // Closing resets the calculator.
  Form53->BitBtn1->click();
  EXPECT_FALSE(Form53->isVisible());
  EXPECT_EQ(Form23->edit2->text(), "2");
  EXPECT_EQ(Form23->Panel8->text(), "0");
}
