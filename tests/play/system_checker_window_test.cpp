// The system checker: a system handed over, its slips checked one by one and all at
// once, the moves between slips, the costs and winnings of the system.
#include <gtest/gtest.h>

#include <QTextEdit>

#include "main/main_window.h"
#include "play/play_state.h"
#include "play/system_checker_window.h"
#include "support/program_folder.h"

namespace {

const QColor kRed(255, 0, 0), kYellow(255, 255, 0);

// The sample archive's draw d holds at archive position p the number (p - 1 + d) % 90 + 1.
int drawn(int d, int position) { return (position - 1 + d) % 90 + 1; }

QString line(const QList<int>& numbers) {
  QStringList parts;
  for (int n : numbers) parts << QString("%1").arg(n, 2, 10, QChar('0'));
  return parts.join(' ');
}

class SystemChecker : public qvtest::SampleProgramTest {
 protected:
  // Thirty lines of five or six numbers, some of them drawn in draw 3851 (Bari 72..76,
  // Genova 87..90 and 1, Palermo 12..16, Roma 17..21).
  qv::SystemHandOver handOver() const {
    qv::SystemHandOver h;
    for (int i = 0; i < 30; ++i) {
      QList<int> numbers = {12 + i % 5, 13 + i % 5, 40 + i, 72, 73};
      if (i % 2) numbers << 88;
      h.lines.push_back(line(numbers).toStdString());
    }
    h.numbersPerLine = 0;  // lines of two lengths, as a crossword's
    h.stakes = {"0,8", "0,2", "0", "0"};
    h.wheel = "Su Tutte le Ruote";
    h.drawLabel = "3850";
    h.title = "Sistema: Nuovo Sistema";
    h.sender = qv::SystemSender::Crossword;
    return h;
  }
  QStringList items(qv::ComboBox* list) const {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
    return out;
  }
};

}  // namespace

TEST_F(SystemChecker, HandOverChecksEverySlip) {
  const qv::SystemHandOver h = handOver();
  ASSERT_TRUE(Form46->esportaincontrollo(h));
  EXPECT_TRUE(Form46->isVisible());
  EXPECT_EQ(Form46->windowTitle(), "Controllo Vincite Sistema: Nuovo Sistema");
  EXPECT_EQ(playState.sistemadacontrollare, 3);
  EXPECT_EQ(Form46->Edit14->text(), "30");
  EXPECT_EQ(Form46->panel->tot->text(), "3851");
  // Independently: the wheels of draw 3851 and each line's numbers.
  long long ambi = 0, terni = 0;
  QStringList withAmbi, withTerni;
  for (int s = 0; s < 30; ++s) {
    long long a = 0, t = 0;
    const QStringList parts = QString::fromStdString(h.lines[s]).split(' ');
    for (int w = 0; w < 10; ++w) {
      long long k = 0;
      for (int p = 1; p <= 5; ++p) k += parts.contains(QString("%1").arg(drawn(3851, 5 * w + p), 2, 10, QChar('0')));
      a += k * (k - 1) / 2;
      t += k * (k - 1) * (k - 2) / 6;
    }
    if (a) withAmbi << QString::number(s + 1), ambi += a;
    if (t) withTerni << QString::number(s + 1), terni += t;
  }
  EXPECT_EQ(items(Form46->ComboBox2), withAmbi);
  EXPECT_EQ(items(Form46->ComboBox3), withTerni);
  EXPECT_EQ(Form46->ComboBox2->text(), "Seleziona Scheda");
  EXPECT_EQ(Form46->totambi->text(), QString::number(ambi));
  EXPECT_EQ(Form46->totterni->text(), QString::number(terni));
  EXPECT_GT(ambi, 0);
  // Slip 1 shown, checked and marked.
  EXPECT_EQ(Form46->n[0]->text(), "12");
  EXPECT_EQ(Form46->n[5]->text(), "0");
  EXPECT_EQ(Form46->scheda.coloured->text(), "Scheda 1");
  EXPECT_EQ(Form46->risultati.white->text(), "I Risultati Ottenuti dalla Scheda 1");
  EXPECT_EQ(Form46->memo1->toPlainText().split('\n')[0], "Scheda 1  Totale Ambi= 2");  // 12 13 and 72 73 on two wheels
  EXPECT_EQ(Form46->n[0]->palette().color(QPalette::Base), kYellow);
  EXPECT_EQ(Form46->panel->caselle[0]->palette().color(QPalette::Base), kRed);  // Bari's 72
  // Costs and winnings: every line priced at its own length.
  EXPECT_EQ(Form46->spesa.coloured->text(), "Spesa x 1 Scheda: 1 €");
  EXPECT_EQ(Form46->spesaSistema.coloured->text(), "Spesa del Sistema: 30 €");
  EXPECT_EQ(Form46->ruota.coloured->text(), "Su Tutte le Ruote");
  EXPECT_NE(Form46->guadagnoambi->text(), "0");
  EXPECT_FALSE(Form46->BitBtn6->isEnabled());
}

TEST_F(SystemChecker, MovingBetweenSlips) {
  ASSERT_TRUE(Form46->esportaincontrollo(handOver()));
  Form46->SpeedButton2->click();
  EXPECT_EQ(platform.messages.last(), "Prima Scheda Già Raggiunta");
  Form46->SpeedButton1->click();
  EXPECT_EQ(Form46->scheda.coloured->text(), "Scheda 2");
  EXPECT_EQ(Form46->n[5]->text(), "88");
  Form46->Edit1->write("31");
  EXPECT_EQ(platform.messages.last(), "Questa Scheda Non Esiste");
  EXPECT_EQ(Form46->Edit1->text(), "2");
  Form46->Edit1->write("30");
  Form46->SpeedButton1->click();
  EXPECT_EQ(platform.messages.last(), "Ultima Scheda Già Raggiunta");
  EXPECT_EQ(Form46->risultati.coloured->text(), "I Risultati Ottenuti dalla Scheda 30");

  // A box that is no number stops the check before it changes anything.
  const QString before = Form46->memo1->toPlainText();
  Form46->n[2]->write("x");
  Form46->BitBtn5->press();
  EXPECT_EQ(platform.messages.last(),
            "Attenzione: nella Scheda 30 il valore \"x\" non è un numero, correggi l'errore e riprova.");
  EXPECT_EQ(Form46->memo1->toPlainText(), before);

  // The stake rule of the checkers.
  Form46->Edit2->write("1,2");
  EXPECT_TRUE(Form46->BitBtn6->isEnabled());
  Form46->BitBtn6->click();
  EXPECT_EQ(platform.messages.last(),
            "Attenzione: una schedina lotto può avere solo un valore multiplo di 0,50 centesimi di euro, correggi "
            "l'errore e riprova.");
  Form46->Edit2->write("1,5");
  Form46->Edit3->write("0");
  Form46->BitBtn6->click();
  EXPECT_EQ(Form46->spesaSistema.coloured->text(), "Spesa del Sistema: 45 €");
}
