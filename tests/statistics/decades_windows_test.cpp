// The decade and cadence windows, their result windows and the ten best pairs: runs on
// the real archive compared with values computed here, the checks of every input before
// anything changes, the relays of the result windows and the exports.
#include <gtest/gtest.h>

#include <QImage>

#include "collectors/memorandum_window.h"
#include "statistics/all_cadences_window.h"
#include "statistics/all_decades_window.h"
#include "statistics/cadences_window.h"
#include "statistics/decade_ranking_window.h"
#include "statistics/decades_reference.h"
#include "statistics/decades_window.h"
#include "statistics/ninety_windows.h"
#include "statistics/statistics_state.h"
#include "support/painted.h"
#include "systems/build_your_own_window.h"
#include "systems/reduced_systems_window.h"

namespace {

using qvref::drawOf;

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QStringList itemsOf(const qv::ComboBox* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
  return out;
}

class DecadesWindows : public qvtest::NinetyWindows {
 protected:
  // Twelve draws: Bari drawn in all but draw 5; decade "10-19" and cadence "1" come out
  // now and then, and draw 7 has "10-19" on three wheels.
  void startSmall() {
    std::vector<qv::DrawRecord> d;
    for (int k = 1; k <= 12; ++k) {
      std::map<int, std::array<int, 5>> wheels;
      wheels[1] = k == 5 ? std::array{0, 0, 0, 0, 0} : std::array{20 + k, 30 + k, 40 + k, 50 + k, 60 + k};
      wheels[2] = {2, 3, 4, 5, 6};
      if (k % 4 == 0) wheels[1] = {10, 11, 21, 33, 44};
      if (k == 7) wheels[2] = wheels[3] = wheels[8] = {12, 13, 14, 80, 90};
      d.push_back(drawOf(wheels));
    }
    start(d);
  }
  static void choose(qv::ComboBox* combo, const QString& text) {
    combo->write(text);
    combo->onChange();
  }
};

// The one-group figures computed here: every draw grows the delay.
struct OneGroup {
  int delay = 0, outings = 0;
  QStringList draws;
};
OneGroup oneGroup(const std::vector<qv::DrawRecord>& draws, qv::CellSet group, int wheel, int threshold) {
  OneGroup g;
  for (int d = 1; d <= static_cast<int>(draws.size()); ++d) {
    ++g.delay;
    for (int w = 1; w <= 10; ++w) {
      if (wheel != 0 && w != wheel) continue;
      int hits = 0;
      for (int i = 0; i < 5; ++i) hits += group.contains(draws[d - 1][5 * (w - 1) + i]);
      if (hits >= threshold) g.delay = 0, ++g.outings, g.draws << QString::number(d);
    }
  }
  return g;
}

}  // namespace

TEST_F(DecadesWindows, OneDecadeAndAllCadencesAndTheTenBestPairsOnTheRealArchive) {
  if (!startOnRealArchive()) GTEST_SKIP() << "the real archive is not on this machine";
  const int last = static_cast<int>(draws.size());
  const qv::Archive archive = qvref::archiveOf(draws);

  // One decade, terno, all wheels.
  Form1->BitBtn10->click();
  choose(Form5->ComboBox2, "30-39");
  Form5->ComboBox1->write("terno");
  Form5->BitBtn5->click();
  const OneGroup want = oneGroup(draws, qv::decadeNumbers(3), 0, 3);
  EXPECT_EQ(Form5->Label4->text(), QString::number(want.delay));
  EXPECT_EQ(Form5->volte->text(), QString::number(want.outings));
  EXPECT_EQ(Form5->freq->text(), QString::number(last / want.outings));
  EXPECT_EQ(Form5->prossima->text(), QString::number(last / want.outings - want.delay));
  EXPECT_EQ(itemsOf(Form5->ComboBox3), want.draws);
  EXPECT_EQ(Form5->ComboBox7->text(), "1");
  EXPECT_EQ(Form5->ComboBox8->text(), QString::number(last));
  EXPECT_EQ(Form5->BitBtn13->text(), "Esporta la Decina 30-39 a \"Crea il Tuo Sistema Ridotto\"");

  // All cadences, sortite, on Napoli.
  Form1->BitBtn11->click();
  Form6->ComboBox5->write("Su Napoli");
  Form6->ComboBox6->write("sortite");
  Form6->BitBtn6->click();
  const auto cadenceSets = qv::allCadences();
  const std::vector<qv::CellSet> cadences(cadenceSets.begin(), cadenceSets.end());
  const qvref::LiteralRows rows = qvref::literalAllGroups(archive, cadences, 6, 1, last, 2, false, 1);
  ASSERT_TRUE(Form19->isVisible());
  for (int r = 0; r < 10; ++r) {
    EXPECT_EQ(Form19->ris[r]->text(), QString::number(rows.label[r + 1]));
    EXPECT_EQ(Form19->ritardo[r]->text(), QString::number(rows.delay[r + 1]));
    EXPECT_EQ(Form19->sortite[r]->text(), QString::number(rows.outings[r + 1]));
    EXPECT_EQ(Form19->frequenza[r]->text(), QString::number(rows.frequency[r + 1]));
    EXPECT_EQ(Form19->barraSortite[r]->maximum(), rows.maxOut);
  }
  EXPECT_EQ(Form19->windowTitle(), "Ritardi e frequenze di ambo di tutte le cadenze ordinate per sortite Su Napoli");
  EXPECT_EQ(Form19->BitBtn13->text(), "Esporta la Cadenza " + Form19->ris[0]->text() + " a \"Crea il Tuo Sistema Ridotto\"");

  // The main window's ten best pairs by delay, the wheel drawn counting.
  Form1->ComboBox10->write("ritardo");
  Form1->ComboBox9->write("ambo");
  Form1->BitBtn29->click();
  const auto pairs = qvref::literalPairs(archive, 1, last, 2, true, 0);
  ASSERT_TRUE(Form30->isVisible());
  for (int r = 0; r < 10; ++r) {
    EXPECT_EQ(Form30->ris[r]->text(), QString::fromStdString(pairs[r].caption()));
    EXPECT_EQ(Form30->rr[r]->text(), QString::number(pairs[r].delay));
    EXPECT_EQ(Form30->mr[r]->text(), QString::number(pairs[r].longest));
    EXPECT_EQ(Form30->ProgressBar[r]->minimum(), pairs[19].delay);
    EXPECT_EQ(Form30->ProgressBar[r]->maximum(), pairs[0].delay + 1);
  }
  EXPECT_EQ(statisticsState.sorgentedecine, "super");
  EXPECT_EQ(Form30->windowTitle(), "Le decine che hanno maggiore ritardo di ambo");
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join('\n').toStdString();
}

TEST_F(DecadesWindows, EveryRunChecksItsInputBeforeAnythingChanges) {
  startSmall();
  Form1->BitBtn10->click();
  Form5->ComboBox8->write("8");
  Form5->BitBtn5->click();
  const QString delay = Form5->Label4->text();
  ASSERT_EQ(Form5->ComboBox7->text(), "1");

  struct Case {
    const char* what;
    qv::ComboBox* combo;
    const char* text;
    std::vector<qv::Button*> runs;  // the runs that read the combo
    bool conversion;                // the conversion error, else a message
  };
  const Case cases[] = {
      {"span end not a number", Form5->ComboBox8, "12x", {Form5->BitBtn5, Form5->BitBtn6, Form5->BitBtn8}, true},
      {"span start below 1", Form5->ComboBox7, "0", {Form5->BitBtn5, Form5->BitBtn6, Form5->BitBtn8}, false},
      {"class not an item", Form5->ComboBox1, "amb", {Form5->BitBtn5}, false},
      {"class of all decades", Form5->ComboBox4, "quaterne", {Form5->BitBtn6}, false},
      {"class of the best pairs", Form5->ComboBox9, "cinquine", {Form5->BitBtn8}, false},
      {"decade not an item", Form5->ComboBox2, "10-1", {Form5->BitBtn5}, false},
      {"wheel not an item", Form5->ComboBox5, "Su Bar", {Form5->BitBtn5, Form5->BitBtn6}, false},
  };
  Form5->ComboBox8->write("Ultima Estrazione");
  for (const Case& c : cases) {
    const QString before = c.combo->text();
    c.combo->write(c.text);
    platform.clearRecords();
    for (qv::Button* run : c.runs) run->click();
    EXPECT_EQ((c.conversion ? platform.errors : platform.messages).size(), static_cast<qsizetype>(c.runs.size()))
        << c.what;
    EXPECT_EQ(platform.allBoxes().size(), static_cast<qsizetype>(c.runs.size())) << c.what;
    EXPECT_EQ(Form5->Label4->text(), delay) << c.what;
    EXPECT_FALSE(Form18->isVisible() || Form30->isVisible()) << c.what;
    EXPECT_EQ(Form5->ComboBox8->text(), c.combo == Form5->ComboBox8 ? c.text : "Ultima Estrazione") << c.what;
    c.combo->write(before);
  }

  // The one-group run takes an end past the last draw as typed; the run of all the groups
  // brings it back to the last draw.
  Form5->ComboBox8->write("500");
  Form5->BitBtn5->click();
  EXPECT_EQ(Form5->ComboBox8->text(), "500");
  EXPECT_EQ(statisticsState.allaestrazione.main, 500);
  Form5->BitBtn6->click();
  EXPECT_EQ(Form5->ComboBox8->text(), "12");
  EXPECT_EQ(statisticsState.allaestrazione.main, 12);
}

TEST_F(DecadesWindows, OneDecadeOnASmallArchive) {
  startSmall();
  Form1->BitBtn10->click();
  choose(Form5->ComboBox2, "10-19");
  EXPECT_EQ(Form5->BitBtn5->text(), "Calcola la decina 10-19");
  Form5->BitBtn5->click();
  // Draws 4, 8 and 12 on Bari; draw 7 on three wheels, listed three times.
  EXPECT_EQ(itemsOf(Form5->ComboBox3), (QStringList{"4", "7", "7", "7", "8", "12"}));
  EXPECT_EQ(Form5->ComboBox3->text(), "Estrazioni");
  EXPECT_EQ(Form5->Label4->text(), "0");
  EXPECT_EQ(Form5->freq->text(), "2");
  EXPECT_EQ(Form5->prossima->text(), "2");
  EXPECT_EQ(Form5->decina->text(), "10-19");
  EXPECT_TRUE(Form5->SpeedButton1->isEnabled());

  // The report.
  Form5->SpeedButton1->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  const QStringList lines = platform.printedTexts[0].split('\n');
  EXPECT_EQ(lines[1], QString(24, ' ') + "Il Ritardo degli ambi nella Decina 10-19");
  EXPECT_EQ(lines[2], QString(24, ' ') + "Calcolato dalla Estrazione Numero 1 alla Estrazione Numero 12 Su Tutte le Ruote");
  EXPECT_EQ(lines[5], "Il ritardo degli ambi nella decina  10-19 e' di: 0 estrazioni. ");
  EXPECT_EQ(lines[6], "In totale sono usciti 6 ambi. La Frequenza e'  2. ");

  // The panel marks the decade of the run.
  Form5->panel->ultima->click();
  EXPECT_EQ(Form5->panel->caselle[0]->palette().color(QPalette::Base), QColor(0xFF, 0x00, 0x00));
  EXPECT_NE(Form5->panel->caselle[2]->palette().color(QPalette::Base), QColor(0xFF, 0x00, 0x00));
}

TEST_F(DecadesWindows, AllDecadesRelaysToItsSource) {
  startSmall();
  Form1->BitBtn10->click();
  Form5->ComboBox8->write("10");
  Form5->BitBtn6->click();
  ASSERT_TRUE(Form18->isVisible());
  EXPECT_EQ(Form18->Label113->text(), "10");
  EXPECT_TRUE(Form18->BitBtn13->text().startsWith("Esporta la Decina " + Form18->ris[0]->text() + " a "));

  // A choice in the result window runs the source again.
  choose(Form18->ComboBox6, "frequenze");
  EXPECT_EQ(Form5->ComboBox6->text(), "frequenze");
  EXPECT_TRUE(Form18->windowTitle().contains("ordinate per frequenze"));
  // A second run with box 1 ticked keeps the run's captions.
  EXPECT_TRUE(Form18->BitBtn13->text().startsWith("Esporta i Numeri della Decina " + Form18->ris[0]->text()));

  Form18->SpeedButton1->click();
  Form18->SpeedButton1->click();
  EXPECT_EQ(Form5->ComboBox8->text(), "12");
  EXPECT_EQ(Form18->Label113->text(), "12");
  platform.clearRecords();
  Form18->SpeedButton1->click();
  EXPECT_EQ(platform.messages, QStringList{"Nessuna estrazione successiva"});
  Form18->SpeedButton2->click();
  EXPECT_EQ(Form18->Label113->text(), "11");

  // Ticking row 3 chooses it; unticking leaves its captions.
  Form18->ris[2]->onClick();
  EXPECT_TRUE(Form18->CheckBox[2]->isChecked());
  EXPECT_FALSE(Form18->CheckBox[0]->isChecked());
  const QString third = Form18->ris[2]->text();
  Form18->CheckBox[2]->write(false);
  EXPECT_EQ(Form18->BitBtn13->text(), "Esporta la Decina " + third + " a \"Crea il Tuo Sistema Ridotto\"");

  // Its export sends that decade, with the decade window's span end and wheel.
  Form18->BitBtn13->click();
  EXPECT_FALSE(Form18->isVisible());
  ASSERT_TRUE(sistem->isVisible());
  const int g = *qv::decadeOfItem(third.toStdString());
  for (int k = 0; k < 10; ++k) EXPECT_EQ(sistem->caselle[k]->text(), qs(qv::decadeSystemTexts(g)[k]));
  EXPECT_EQ(sistem->Label50->text(), "11");
  EXPECT_EQ(sistem->ris1->text(), "Numeri Importati da 'Analisi Decine' maggiore frequenze di ambo");
}

TEST_F(DecadesWindows, ExportsOfTheDecadeWindow) {
  startSmall();
  Form1->BitBtn10->click();
  EXPECT_FALSE(Form5->BitBtn13->isEnabled());
  Form5->ComboBox5->write("Su Bari");
  Form5->BitBtn5->click();

  Form5->BitBtn13->click();
  ASSERT_TRUE(sistem->isVisible());
  const QStringList decade = {"90", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(sistem->caselle[k]->text(), decade[k]);
  EXPECT_EQ(sistem->numeri->text().right(2), "10");
  EXPECT_EQ(sistem->Label50->text(), "12");
  EXPECT_EQ(sistem->ComboBox10->text(), "Su Bari");
  EXPECT_EQ(sistem->ris1->text(), "Numeri Importati da 'Analisi Decine' decina 90-09");
  // Its back-link leads to the decade window.
  Form5->hide();
  sistem->ris1->onClick();
  EXPECT_TRUE(Form5->isVisible());

  Form5->BitBtn9->click();
  ASSERT_TRUE(Form31->isVisible());
  // The reduced window shows its slots with two digits.
  for (int k = 0; k < 10; ++k) EXPECT_EQ(Form31->e[k]->text().toInt(), decade[k].toInt());
  EXPECT_EQ(Form31->Label12->text(), "12");
  EXPECT_EQ(Form31->ComboBox10->text(), "Su Bari");
  EXPECT_EQ(Form31->ComboBox3->text(), "Ruota");

  // One successful Memorandum export a run, with two digits.
  Form5->BitBtn10->click();
  EXPECT_EQ(Form49->Edit[0]->text(), "90");
  EXPECT_EQ(Form49->Edit[1]->text(), "01");
  EXPECT_EQ(Form49->Edit[0]->toolTip(), "Numero Importato da Analisi Decine Su Bari");
  EXPECT_FALSE(Form5->BitBtn10->isEnabled());
}

TEST_F(DecadesWindows, ExportsRefuseAGroupTheyDoNotKnow) {
  startSmall();
  Form1->BitBtn11->click();
  Form6->ComboBox2->write("7");
  Form6->BitBtn5->click();
  // The empty item is no cadence: the run refuses it and the exports keep cadence 7.
  Form6->ComboBox2->write("");
  platform.clearRecords();
  Form6->BitBtn5->click();
  EXPECT_EQ(platform.messages.size(), 1);
  EXPECT_EQ(Form6->BitBtn13->text(), "Esporta la Cadenza 7 a \"Crea il Tuo Sistema Ridotto\"");
  Form6->BitBtn13->click();
  const QStringList cadence = {"7", "17", "27", "37", "47", "57", "67", "77", "87"};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(sistem->caselle[k]->text(), cadence[k]);
  EXPECT_TRUE(sistem->caselle[9]->text().isEmpty());
  EXPECT_EQ(sistem->ris1->text(), "Numeri Importati da 'Analisi Cadenze' cadenza 7");

  // A caption that names no cadence sends nothing anywhere.
  Form6->BitBtn13->setText("Esporta la Cadenza  a \"Crea il Tuo Sistema Ridotto\"");
  sistem->Pulisci1->trigger();
  platform.clearRecords();
  for (qv::Button* b : {Form6->BitBtn13, Form6->BitBtn8, Form6->BitBtn10}) b->click();
  EXPECT_EQ(platform.messages.size(), 3);
  EXPECT_TRUE(sistem->caselle[0]->text().isEmpty());
  EXPECT_FALSE(Form31->isVisible());
  EXPECT_TRUE(Form49->Edit[0]->text().isEmpty());
}

TEST_F(DecadesWindows, TheTenBestPairsFromBothSources) {
  startSmall();
  Form1->ComboBox10->write("sortita");
  Form1->BitBtn29->click();
  ASSERT_TRUE(Form30->isVisible());
  // Cagliari holds 2 3 4 5 6 in every draw but the seventh.
  EXPECT_EQ(Form30->ris[0]->text(), "90-09 CA");
  EXPECT_EQ(Form30->rr[0]->text(), "11");
  EXPECT_EQ(Form30->Label12->text(), "SORTITE");
  // An end past the last draw while the window shows the main window's run.
  Form1->ComboBox4->write("99");
  platform.clearRecords();
  Form1->BitBtn29->click();
  EXPECT_EQ(platform.messages, QStringList{"Non esistono estrazioni successive alla 12"});
  EXPECT_EQ(Form1->ComboBox4->text(), "12");

  // Its combos drive the main window while it shows the main window's run.
  choose(Form30->ComboBox9, "terno");
  EXPECT_EQ(Form1->ComboBox9->text(), "terno");
  EXPECT_EQ(Form30->windowTitle(), "Le decine che hanno maggiore sortita di terno");
  Form30->SpeedButton2->click();
  EXPECT_EQ(Form1->ComboBox4->text(), "11");

  // With no row ticked the export sends the pair the captions name, with its wheel.
  Form30->ris[0]->onClick();
  const QString pair = Form30->ris[0]->text();
  Form30->CheckBox[0]->write(false);
  Form30->BitBtn3->click();
  ASSERT_EQ(pair, "90-09 CA");
  EXPECT_EQ(Form49->Edit[0]->toolTip(), "Numero Importato da Ritardi e Frequenze Decine Su Cagliari");
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Cagliari");

  // The decade window's run empties the source.
  Form1->BitBtn10->click();
  Form5->BitBtn8->click();
  EXPECT_EQ(statisticsState.sorgentedecine, "");
  choose(Form30->ComboBox10, "frequenza");
  EXPECT_EQ(Form5->ComboBox10->text(), "frequenza");
  EXPECT_EQ(Form1->ComboBox10->text(), "sortita");

  // The report.
  platform.clearRecords();
  Form30->BitBtn16->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  EXPECT_TRUE(platform.printedTexts[0].contains("1= " + Form30->ris[0]->text() + " - FREQ.= "));
  Form30->BitBtn1->click();
  EXPECT_FALSE(Form30->isVisible());
}

TEST(Gauge, FillsBetweenItsBoundsAndNeverBeyond) {
  qv::Gauge gauge("Gauge1", nullptr, Qt::red);
  struct Case {
    int min, max, position;
    double filled;
  } cases[] = {{0, 0, 0, 0.0}, {0, 10, 5, 0.5}, {0, 10, 12, 1.0}, {-1, 3, -4, 0.0}, {5, 9, 9, 1.0}};
  for (const Case& c : cases) {
    gauge.setRange(c.min, c.max);
    gauge.setValue(c.position);
    EXPECT_DOUBLE_EQ(gauge.filled(), c.filled) << c.min << " " << c.max << " " << c.position;
  }
}

TEST(Gauge, ItsPercentageReadsOverTheFilledAndTheEmptyPart) {
  // Half full: "50%" lies across both parts, in each in a colour that stands out from it.
  for (const QColor& colour : {qv::look::kNavy, QColor(Qt::red), QColor(0, 128, 0), QColor(Qt::yellow)}) {
    qv::Gauge gauge("Gauge1", nullptr, colour);
    gauge.resize(120, 16);
    gauge.setRange(0, 10);
    gauge.setValue(5);
    const QImage image = gauge.grab().toImage();
    const QRect filled(1, 1, 58, 14), empty(61, 1, 57, 14);
    EXPECT_GE(qvtest::strongest(image, filled, colour), 3) << colour.name().toStdString();
    EXPECT_GE(qvtest::strongest(image, empty, Qt::white), 3) << colour.name().toStdString();
  }
}
