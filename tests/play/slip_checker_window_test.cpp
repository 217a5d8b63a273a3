// The slip checker: the grid's bookkeeping, the check against the shown draw with its
// marks, the moves of the panel, the check over a span, the winnings, a system in
// pages, the saved slips and the print.
#include <gtest/gtest.h>

#include <QTest>
#include <QTextEdit>

#include "collectors/collectors_fixture.h"
#include "collectors/documents.h"
#include "collectors/notepad_window.h"
#include "main/main_window.h"
#include "play/prize_calculator_window.h"
#include "play/prize_result_window.h"
#include "play/slip_checker_window.h"

namespace {

const QColor kRed(255, 0, 0), kYellow(255, 255, 0), kLime(0, 255, 0);

// The sample archive's draw d holds at archive position p the number (p - 1 + d) % 90 + 1:
// draw 3900 has Bari 31..35, Napoli 56..60, Roma 66..70.
int drawn(int d, int position) { return (position - 1 + d) % 90 + 1; }

class SlipChecker : public qvtest::CollectorsTest {
 protected:
  void SetUp() override {
    CollectorsTest::SetUp();
    Form1->BitBtn24Click();  // "Controlla se Hai Vinto": the last draw, 3900
  }
  void slip(int s, const QStringList& numbers) {
    for (int c = 0; c < numbers.size(); ++c) Form22->celle[s - 1][c]->write(numbers[c]);
  }
  QColor background(QLineEdit* box) const { return box->palette().color(QPalette::Base); }
  QStringList results() const { return Form22->memo1->toPlainText().split('\n'); }
  QStringList items(qv::ComboBox* list) const {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
    return out;
  }
};

}  // namespace

TEST_F(SlipChecker, GridBookkeeping) {
  EXPECT_EQ(Form22->panel->tot->text(), "3900");
  EXPECT_FALSE(Form22->BitBtn5->isEnabled());
  QTest::keyClicks(Form22->celle[0][0], "4");
  EXPECT_EQ(Form22->etichette[0]->palette().color(QPalette::WindowText), QColor(Qt::yellow));
  EXPECT_EQ(Form22->compilate.coloured->text(), "Schede Compilate: 1");
  EXPECT_EQ(Form22->stampa.white->text(), "Stampa le 1 Schede");
  for (QWidget* w : std::initializer_list<QWidget*>{Form22->BitBtn5, Form22->BitBtn11, Form22->BitBtn10, Form22->Edit2,
                                                    Form22->BitBtn6})
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  Form22->celle[0][0]->write("");
  Form22->celle[1][5]->write("9");  // a sixth number alone: not filled, yet it can be checked
  EXPECT_EQ(Form22->compilate.coloured->text(), "Schede Compilate: 0");
  EXPECT_TRUE(Form22->BitBtn5->isEnabled());
  EXPECT_FALSE(Form22->BitBtn10->isEnabled());
  EXPECT_EQ(Form22->etichette[1]->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST_F(SlipChecker, CheckAgainstTheShownDrawWithItsMarks) {
  slip(1, {"56", "57"});                    // an ambo on Napoli
  slip(2, {"31", "32", "33", "34", "35"});  // a cinquina on Bari
  slip(3, {"66", "7", "", "", "", "90"});   // 66 alone on Roma
  Form22->BitBtn5->click();
  EXPECT_EQ(results(), (QStringList{"Risultati Ottenuti alla Estrazione 3900", " Su Tutte le Ruote", "",
                                    "Totale Ambi= 11", "Totale Terni= 10", "Totale Quaterne= 5",
                                    "Totale Cinquine= 1"}));
  EXPECT_EQ(Form22->spesa.coloured->text(), "Spesa x 1 Scheda: 1 €");
  EXPECT_TRUE(Form22->BitBtn14->isEnabled());
  EXPECT_EQ(background(Form22->panel->caselle[25]), kLime);  // Napoli's 56
  EXPECT_EQ(background(Form22->celle[0][0]), kLime);
  EXPECT_EQ(background(Form22->panel->caselle[35]), kRed);  // Roma's 66
  EXPECT_EQ(background(Form22->celle[2][0]), kYellow);
  EXPECT_EQ(background(Form22->celle[2][1]), background(Form22->celle[5][0]));  // 7 not drawn: no mark

  // A cell that is no number: refused, nothing changed, no "0" written anywhere.
  Form22->celle[4][2]->write("abc");
  Form22->BitBtn5->click();
  EXPECT_EQ(platform.messages.last(),
            "Attenzione: nella Sch. 5 il valore \"abc\" non è un numero, correggi l'errore e riprova.");
  EXPECT_EQ(results()[3], "Totale Ambi= 11");
  EXPECT_EQ(Form22->celle[4][0]->text(), "");
  EXPECT_EQ(background(Form22->celle[0][0]), kLime);
  Form22->celle[4][2]->write("");

  // "Avanti": the next draw is shown and checked (Bari 32..36 keeps 32 to 35 of slip 2).
  Form22->panel->avanti->click();
  EXPECT_EQ(Form22->panel->tot->text(), "3900");  // the last draw: the main window says so
  Form22->panel->indietro->click();
  EXPECT_EQ(Form22->panel->tot->text(), "3899");
  EXPECT_EQ(results()[0], "Risultati Ottenuti alla Estrazione 3899");
  EXPECT_EQ(results()[6], "Totale Cinquine= 0");
}

TEST_F(SlipChecker, LinesOfAMethodTriedOnTheNextDraw) {
  slip(3, {"1", "2", "3", "x"});  // slips 1 to 10 are emptied
  slip(12, {"7"});                // slips 11 to 20 stay
  Form22->panel->caselle[0]->write("31");
  Form22->BitBtn5->click();  // marks and results of an earlier check
  Form1->Edit7->write("3898");
  Form22->controllaSchede({{"31", "32", "33"}, {"56", "90"}}, "Su Bari");
  EXPECT_TRUE(Form22->isVisible());
  EXPECT_EQ(Form22->panel->tot->text(), "3899");  // moved one draw on and checked there
  EXPECT_EQ(Form22->ComboBox1->text(), "Su Bari");
  EXPECT_EQ(Form22->celle[0][2]->text(), "33");
  EXPECT_EQ(Form22->celle[1][1]->text(), "90");
  EXPECT_EQ(Form22->celle[2][0]->text(), "");
  EXPECT_EQ(Form22->celle[2][3]->text(), "");
  EXPECT_EQ(Form22->celle[11][0]->text(), "7");
  // Draw 3899 has Bari 30..34: the terno of slip 1; Napoli's 55..59 are off the wheel.
  EXPECT_EQ(results(), (QStringList{"Risultati Ottenuti alla Estrazione 3899", " Su Bari", "", "Totale Ambi= 3",
                                    "Totale Terni= 1", "Totale Quaterne= 0", "Totale Cinquine= 0"}));
  EXPECT_EQ(background(Form22->celle[0][0]), kLime);
  EXPECT_EQ(background(Form22->celle[1][0]), background(Form22->celle[5][0]));

  // On the last draw the lines are written and nothing is checked: no results, no marks.
  Form1->BitBtn4Click();
  Form22->controllaSchede({{"56", "57"}}, "Su Napoli");
  EXPECT_EQ(Form22->panel->tot->text(), "3900");
  EXPECT_EQ(Form22->memo1->toPlainText(), "");
  EXPECT_EQ(background(Form22->celle[0][0]), background(Form22->celle[5][0]));
  EXPECT_EQ(Form22->celle[1][0]->text(), "");
}

TEST_F(SlipChecker, CheckOverASpan) {
  slip(1, {"31", "32"});
  slip(2, {"40", "41", "42"});
  Form22->Edit1->write("3890");
  Form22->Edit3->write("3895");
  Form22->BitBtn11->click();
  // Independently: in draw d the numbers a..a+4 of a wheel are consecutive from (5(w-1)+d)%90+1.
  QStringList ambi, terni;
  long long totalAmbi = 0, totalTerni = 0;
  for (int d = 3890; d <= 3895; ++d) {
    long long a = 0, t = 0;
    for (const QList<int>& s : {QList<int>{31, 32}, QList<int>{40, 41, 42}})
      for (int w = 0; w < 10; ++w) {
        long long k = 0;
        for (int p = 1; p <= 5; ++p) k += s.contains(drawn(d, 5 * w + p));
        a += k * (k - 1) / 2;
        t += k * (k - 1) * (k - 2) / 6;
      }
    if (a) ambi << QString::number(d), totalAmbi += a;
    if (t) terni << QString::number(d), totalTerni += t;
  }
  EXPECT_EQ(items(Form22->ComboBox2), ambi);
  EXPECT_EQ(items(Form22->ComboBox3), terni);
  EXPECT_EQ(Form22->ComboBox2->text(), ambi.last());
  EXPECT_TRUE(items(Form22->ComboBox5).isEmpty());
  EXPECT_EQ(results(), (QStringList{"Risultati Ottenuti dalla Estr. 3890", "alla Estr. 3895 Su Tutte le Ruote", "",
                                    "Totale Ambi= " + QString::number(totalAmbi),
                                    "Totale Terni= " + QString::number(totalTerni), "Totale Quaterne= 0",
                                    "Totale Cinquine= 0"}));
  EXPECT_EQ(Form22->panel->tot->text(), "3896");  // the draw after the span, checked and marked
  EXPECT_EQ(Form1->estrazioneMostrata().tot, "3896");

  // Picking a draw of a list shows it with its own check.
  Form22->ComboBox2->setCurrentIndex(0);
  emit Form22->ComboBox2->activated(0);
  EXPECT_EQ(Form22->panel->tot->text(), ambi.first());
  EXPECT_EQ(results()[0], "Risultati Ottenuti alla Estrazione " + ambi.first());

  // Spans: an end past the archive is its last draw; a reversed span and text are refused.
  Form22->Edit1->write("3899");
  Form22->Edit3->write("5000");
  Form22->BitBtn11->click();
  EXPECT_EQ(results()[1], "alla Estr. 3900 Su Tutte le Ruote");
  EXPECT_EQ(Form22->panel->tot->text(), "3900");
  // An end one draw before the start checks no draw: no box, the start shown, four zeros.
  platform.clearRecords();
  Form22->Edit3->write("3898");
  Form22->BitBtn11->click();
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  EXPECT_EQ(Form22->panel->tot->text(), "3899");
  EXPECT_EQ(results(), (QStringList{"Risultati Ottenuti dalla Estr. 3899", "alla Estr. 3898 Su Tutte le Ruote", "",
                                    "Totale Ambi= 0", "Totale Terni= 0", "Totale Quaterne= 0", "Totale Cinquine= 0"}));
  EXPECT_TRUE(items(Form22->ComboBox2).isEmpty());
  Form22->Edit3->write("3897");
  Form22->BitBtn11->click();
  EXPECT_EQ(platform.messages.last(),
            "Attenzione: l'estrazione di arrivo viene prima di quella di partenza, correggi l'errore e riprova.");
  Form22->Edit3->write("tre");
  Form22->BitBtn11->click();
  EXPECT_EQ(platform.messages.last(),
            "Attenzione: scrivi il numero dell'estrazione di partenza e quello dell'estrazione di arrivo, correggi "
            "l'errore e riprova.");
  EXPECT_EQ(results()[1], "alla Estr. 3898 Su Tutte le Ruote");
}

TEST_F(SlipChecker, WinningsPriceEachSlipAtItsSize) {
  slip(1, {"31", "32", "50"});               // an ambo on Bari, 3 numbers
  slip(2, {"56", "57", "1", "2", "3"});      // an ambo on Napoli, 5 numbers
  Form22->BitBtn5->click();
  Form22->BitBtn14->click();
  // Stakes 0,8 + 0,2 on all wheels: 200 / 3 / 10 = 6 euro and 200 / 10 / 10 = 2 euro.
  EXPECT_TRUE(Form53->isVisible());
  EXPECT_TRUE(Form53->Panel4->isVisible());
  EXPECT_EQ(Form53->totambi->text(), "2");
  EXPECT_EQ(Form53->guadagnoambi->text(), "8");
  EXPECT_EQ(Form53->guadagnoterni->text(), "0");
  EXPECT_EQ(Form53->Label46->text(), "€: 8");
  EXPECT_EQ(Form53->titolo.coloured->text(), "Le Vincite delle Schede 1 - 20");
  EXPECT_EQ(Form53->sottotitolo.coloured->text(), "Su Tutte le Ruote");
  EXPECT_EQ(Form53->caso.coloured->text(), "nella Estrazione 3900 del " + Form22->panel->gg->text() + "/" +
                                               Form22->panel->mm->text() + "/" + Form22->panel->aa->text());
  Form53->close();
  EXPECT_EQ(Form23->edit2->text(), "2");  // closing resets the calculator

  Form22->Edit6->write("0,45");
  Form22->BitBtn14->click();
  EXPECT_EQ(platform.messages.last(),
            "Attenzione: una schedina lotto può avere solo un valore multiplo di 0,50 centesimi di euro, correggi "
            "l'errore e riprova.");
  Form22->Edit5->write("0.8");
  Form22->BitBtn14->click();
  EXPECT_EQ(Form22->Edit5->text(), "0,8");
  EXPECT_EQ(platform.messages.last(), "Attenzione, non sono ammessi Punti, utilizzare la Virgola. Il campo con la "
                                      "spesa per l'Ambo è stato resettato.");
}

TEST_F(SlipChecker, SystemInPages) {
  EXPECT_FALSE(Form22->visualizzate.coloured->isVisibleTo(Form22));  // "~", no system: nothing shows
  qv::SystemHandOver handOver;
  for (int i = 0; i < 45; ++i)
    handOver.lines.push_back(QString("%1 %2 %3 %4 %5 %6")
                                 .arg(1 + i % 80, 2, 10, QChar('0'))
                                 .arg(2 + i % 80, 2, 10, QChar('0'))
                                 .arg(3 + i % 80, 2, 10, QChar('0'))
                                 .arg(4 + i % 80, 2, 10, QChar('0'))
                                 .arg(5 + i % 80, 2, 10, QChar('0'))
                                 .arg(90, 2, 10, QChar('0'))
                                 .toStdString());
  handOver.numbersPerLine = 6;
  handOver.stakes = {"1", "0,5", "0", "0"};
  handOver.wheel = "Su Roma";
  handOver.drawLabel = "3850";
  handOver.sender = qv::SystemSender::Reduced;
  ASSERT_TRUE(Form22->esportaincontrollo(handOver));
  EXPECT_TRUE(Form22->isVisible());
  EXPECT_EQ(Form22->Edit14->text(), "45");
  EXPECT_EQ(Form22->ComboBox1->text(), "Su Roma");
  EXPECT_EQ(Form22->Edit5->text(), "1");
  EXPECT_EQ(Form22->panel->tot->text(), "3851");
  EXPECT_EQ(Form22->celle[0][0]->text(), "1");  // "01" without its zero
  EXPECT_EQ(Form22->visualizzate.coloured->text(), "1 - 20");
  EXPECT_TRUE(Form22->visualizzate.coloured->isVisibleTo(Form22));
  EXPECT_TRUE(Form22->visualizzate.white->isVisibleTo(Form22));
  EXPECT_TRUE(Form22->BitBtn13->isEnabled());
  EXPECT_FALSE(Form22->BitBtn12->isEnabled());
  EXPECT_EQ(results()[0], "Risultati Ottenuti alla Estrazione 3851");
  EXPECT_EQ(results()[1], " Su Roma");

  Form22->BitBtn13->click();
  Form22->BitBtn13->click();
  EXPECT_EQ(Form22->etichette[0]->text(), "Sch. 41");
  EXPECT_EQ(Form22->visualizzate.white->text(), "41 - 60");
  EXPECT_EQ(Form22->celle[4][0]->text(), "45");
  EXPECT_EQ(Form22->celle[5][0]->text(), "");
  EXPECT_FALSE(Form22->BitBtn13->isEnabled());
  EXPECT_TRUE(Form22->BitBtn12->isEnabled());
  Form22->BitBtn14->click();
  EXPECT_EQ(Form53->titolo.coloured->text(), "Le Vincite delle Schede 41 - 60");
  Form53->close();
  Form22->BitBtn12->click();
  EXPECT_EQ(Form22->etichette[19]->text(), "Sch. 40");

  // A hand-over that is not whole is refused before anything changes.
  handOver.lines[3] = "01 02 03";
  EXPECT_FALSE(Form22->esportaincontrollo(handOver));
  EXPECT_EQ(platform.messages.last(),
            "Attenzione: la scheda 4 del sistema non è valida, elabora di nuovo il sistema e riprova.");
  EXPECT_EQ(Form22->visualizzate.coloured->text(), "21 - 40");

  Form22->BitBtn8->click();  // "Pulisci Tutto"
  EXPECT_EQ(Form22->Edit14->text(), "0");
  EXPECT_EQ(Form22->visualizzate.coloured->text(), "~");
  EXPECT_FALSE(Form22->visualizzate.white->isVisibleTo(Form22));
  EXPECT_EQ(Form22->etichette[0]->text(), "Sch. 1");
  EXPECT_EQ(Form22->ComboBox1->text(), "Su Tutte le Ruote");
  EXPECT_EQ(Form22->Edit6->text(), "0,2");
  EXPECT_FALSE(Form22->BitBtn13->isEnabled());
}

TEST_F(SlipChecker, SavedSlips) {
  slip(3, {"1", "2", "3", "4", "5", "6"});
  Form22->ComboBox1->write("Su Napoli");
  Form22->Edit2->write("../fuori");
  Form22->BitBtn10->click();
  EXPECT_EQ(platform.messages.last().left(60), QString(qv::kInvalidNameMessage.data()).left(60));
  Form22->Edit2->write("prova");
  Form22->BitBtn10->click();
  ASSERT_TRUE(folder.exists("files/prova.sch"));
  const auto lines = qv::documentLines(folder.read("files/prova.sch"));
  ASSERT_EQ(lines.size(), 122u);
  EXPECT_EQ(lines[11], "1");
  EXPECT_EQ(lines[103], "6");
  EXPECT_EQ(lines[121], "Su Napoli");
  EXPECT_TRUE(platform.messages.last().startsWith("File \"prova\" Salvato nella Cartella "));
  EXPECT_FALSE(Form22->BitBtn10->isEnabled());
  EXPECT_EQ(Form22->Edit2->text(), "");

  // A name already used asks first; No writes nothing.
  Form22->celle[0][0]->write("9");
  Form22->Edit2->write("prova");
  platform.confirmAnswers = {false};
  Form22->BitBtn10->click();
  EXPECT_EQ(qv::documentLines(folder.read("files/prova.sch"))[1], "");

  // A file that is not valid leaves the slips as they are; a valid one replaces them.
  folder.write("files/rotto.sch", "schedine\r\n1\r\n");
  platform.confirmAnswers = {true, true};
  platform.openFileAnswers = {inFiles("rotto.sch"), inFiles("prova.sch")};
  Form22->BitBtn9->click();
  EXPECT_EQ(platform.messages.last(), "Attenzione: il file che stai cercando di aprire non è valido");
  EXPECT_EQ(Form22->celle[0][0]->text(), "9");
  EXPECT_EQ(platform.fileRequests.last().filter, "File Schede (*.sch);;Tutti i file (*)");
  Form22->BitBtn9->click();
  EXPECT_EQ(Form22->celle[0][0]->text(), "");
  EXPECT_EQ(Form22->celle[2][5]->text(), "6");
  EXPECT_EQ(Form22->ComboBox1->text(), "Su Napoli");
  EXPECT_EQ(Form22->windowTitle(), "Controlla se hai vinto - File Aperto: prova.sch");
}

TEST_F(SlipChecker, PrintOfTheSlips) {
  slip(1, {"31", "32"});
  Form22->BitBtn5->click();
  Form22->BitBtn6->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  const QStringList printed = platform.printedTexts[0].split('\n');
  EXPECT_EQ(printed[0], QString(166, '-'));
  EXPECT_EQ(printed[5], "Ruota: Su Tutte le Ruote");
  EXPECT_EQ(printed[6], "Schede Compilate: 1");
  EXPECT_EQ(printed[9], "SCHEDA 1: ");
  EXPECT_EQ(printed[10], "31   32            ");
  EXPECT_EQ(printed[14], "Risultati Ottenuti alla Estrazione 3900");
  EXPECT_TRUE(printed.contains("Controllo Vincite Schede - by www.quadrivento.it"));
}
