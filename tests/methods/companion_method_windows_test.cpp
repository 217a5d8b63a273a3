// The three companion-method windows on a small tie-heavy archive: "Cerca" of each
// method and its refusals, the marking, the navigation's span end, the prints and the
// export; each back-test driven through the window as a user would (positioning,
// "Cerca", "Avanti", the red labels) against the button's own run and final state;
// the numerology and the preview; then the real archive.
#include <gtest/gtest.h>

#include <QTest>
#include <set>

#include "archive/archive_state.h"
#include "collectors/memorandum_window.h"
#include "collectors/notepad_window.h"
#include "main/main_window.h"
#include "methods/astral_method_window.h"
#include "methods/astral_preview_window.h"
#include "methods/companion_reference.h"
#include "methods/distance_method_window.h"
#include "methods/lamp_analysis_window.h"
#include "methods/lamp_method_window.h"
#include "platform/clock.h"
#include "shared/state.h"
#include "statistics/delay_window.h"
#include "support/program_folder.h"

namespace {

using namespace companionref;
using qv::CompanionMethodWindow;

// The number of draws in the generated archive; tests use it as the last draw and compare span
// ends with it.
constexpr int kDraws = 40;

// The window's six result labels in order, compared with forecasts written by texts below.
QStringList labelTexts(const CompanionMethodWindow* w) {
  QStringList out;
  for (const qv::Label* label : w->risultati()) out << label->text();
  return out;
}

// The best three come first, then the delayed three, the order the labels are compared in.
QStringList texts(const qv::MethodForecast& f) {
  QStringList out;
  for (int n : f.best) out << QString::number(n);
  for (int n : f.rit) out << QString::number(n);
  return out;
}

// The distinct numbers of the red labels (the method's three, and the delayed ones when asked).
int redNumbers(const CompanionMethodWindow* w, bool withDelayed) {
  // A set, so a number shown in two red labels counts once, as one hit.
  std::set<QString> red;
  const auto labels = w->risultati();
  for (int i = 0; i < (withDelayed ? 6 : 3); ++i)
    if (CompanionMethodWindow::colpito(labels[i])) red.insert(labels[i]->text());
  return static_cast<int>(red.size());
}

QList<bool> colours(const CompanionMethodWindow* w) {
  QList<bool> out;
  // One flag per result label, true where colpito reports the label as hit.
  for (const qv::Label* label : w->risultati()) out << CompanionMethodWindow::colpito(label);
  return out;
}

// The lines of a memo's text (a memo's text ends with a line end).
QStringList lines(QString text) {
  // A memo's final line end would otherwise add an empty last line; an empty memo gives no lines
  // rather than one empty line.
  if (text.endsWith('\n')) text.chop(1);
  return text.isEmpty() ? QStringList{} : text.split('\n');
}

class CompanionWindows : public qvtest::WindowsTest {
 protected:
  void SetUp() override {
    // The archive is written to the folder before the program starts, so the program loads the
    // same draws the test reads with at().
    archive = tieArchive(kDraws, 21);
    qvtest::writeArchive(folder, archive.draws);
    startProgram();
    // Startup messages are dropped, so each test counts only its own.
    platform.clearRecords();
  }
  // The number of extract e of wheel w in draw d.
  int at(int d, int w, int e) const { return archive.number(d, w, e); }
  // After a method's run, the main window's wheel and range combos are back to the whole archive,
  // the hide flag is down and Form2 is hidden.
  void expectMainCombosBack() {
    EXPECT_EQ(Form1->ComboBox1->text(), "Su Tutte le Ruote");
    EXPECT_EQ(Form1->ComboBox3->text(), "Prima Estrazione");
    EXPECT_EQ(Form1->ComboBox4->text(), "Ultima Estrazione");
    EXPECT_EQ(sharedFlags.nonmostrare, 0);
    EXPECT_FALSE(Form2->isVisible());
  }
  Archive archive;
};

// --- "Cerca" and the design ----------------------------------------------------------------

TEST_F(CompanionWindows, LampCercaProposesTheCompanionsBesideTheBorrowedDelays) {
  // Opens the lamp window, Form27, as the main window's button does.
  Form1->BitBtn31Click();
  Form27->ComboBox5->write("Su Napoli");
  Form27->ComboBox1->write("3");
  // Moves the window's viewer to draw 25; the span end then follows it.
  Form27->posiziona(25);
  Form27->ComboBox2->write("5");
  Form27->button1->click();
  ASSERT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join('\n').toStdString();
  // Napoli is wheel 6. The forecast is the literal lamp from its third extract at draw 25, over
  // the span 5 to 25.
  EXPECT_EQ(labelTexts(Form27), texts(literalLamp(archive, 6, at(25, 6, 3), 5, 25)));
  EXPECT_EQ(Form27->ComboBox2->text(), "5");
  EXPECT_EQ(Form27->ComboBox3->text(), "25");
  EXPECT_EQ(Form27->Memo1->toPlainText().split('\n').size() >= 4, true);
  EXPECT_TRUE(Form27->BitBtn11->isEnabled());
  // No label is marked before any navigation.
  EXPECT_EQ(colours(Form27), QList<bool>(6, false));
  EXPECT_EQ(Form27->calcoloincorso, 0);
  expectMainCombosBack();

  // "Avanti" marks the labels whose number the next draw holds on the wheel, and their cells.
  Form27->panel->avanti->click();
  // The numbers Napoli drew in draw 26, the draw after the forecast.
  std::set<int> drawn;
  for (int e = 1; e <= 5; ++e) drawn.insert(at(26, 6, e));
  for (const qv::Label* label : Form27->risultati())
    EXPECT_EQ(CompanionMethodWindow::colpito(label), drawn.count(label->text().toInt()) > 0) << label->objectName().toStdString();
  for (int p = 1; p <= 50; ++p) {
    const bool yellow = Form27->panel->caselle[p - 1]->palette().color(QPalette::Base) == QColor(255, 255, 0);
    // Napoli's five extracts are cells 26 to 30 of a draw, and only those holding a forecast
    // number turn yellow.
    const bool expected = p > 25 && p <= 30 && labelTexts(Form27).contains(Form27->panel->caselle[p - 1]->text());
    EXPECT_EQ(yellow, expected) << p;
  }
  EXPECT_EQ(Form27->ComboBox3->text(), "26");
  // "1° Estrazione" leaves the span end; "Ultima Estraz." sets it even while busy.
  Form27->panel->prima->click();
  EXPECT_EQ(Form27->ComboBox3->text(), "26");
  // With a computation flagged as running, "indietro" at draw 1 only raises the main window's
  // message, while "ultima" still updates the span end. The flag is cleared afterwards.
  Form27->calcoloincorso = 1;
  Form27->panel->indietro->click();  // at draw 1: the main window's message
  EXPECT_EQ(Form27->ComboBox3->text(), "26");
  Form27->panel->ultima->click();
  EXPECT_EQ(Form27->ComboBox3->text(), QString::number(kDraws));
  Form27->calcoloincorso = 0;
}

TEST_F(CompanionWindows, ForecastsFromNothingAreRefusedAndChangeNothing) {
  int undrawn = 0;  // a draw in which Bari was not drawn
  for (int d = 1; d <= kDraws && !undrawn; ++d)
    if (at(d, 1, 1) == 0) undrawn = d;
  ASSERT_GT(undrawn, 0);
  struct Case {
    CompanionMethodWindow* window;
    QString wheel, start, end;
    int draw;
  };
  // A valid date in the astral window, so its refusal below comes from the span, where 12 is after
  // 10.
  Form35->Edit2->write("3");
  Form35->Edit3->write("4");
  Form35->Edit4->write("5");
  const QString nothing = "xx";
  // In order, the cases are a wheel without the "Su " prefix, a start of 0, a start after the end
  // and a start that is not a number. The last two are a draw where Bari was not drawn, in the
  // lamp and distance windows.
  for (const Case& c : {Case{Form33, "Bari", "1", "10", 20}, Case{Form27, "Su Bari", "0", "10", 20},
                        Case{Form35, "Su Bari", "12", "10", 20}, Case{Form33, "Su Bari", "abc", "10", 20},
                        Case{Form27, "Su Bari", "1", "10", undrawn}, Case{Form33, "Su Bari", "1", "10", undrawn}}) {
    c.window->posiziona(c.draw);
    c.window->ComboBox5->write(c.wheel);
    c.window->ComboBox2->write(c.start);
    c.window->ComboBox3->write(c.end);
    platform.clearRecords();
    c.window->button1->click();
    EXPECT_EQ(platform.messages.size(), 1) << c.window->objectName().toStdString() << " " << c.wheel.toStdString();
    // best1 keeps the text "xx" while no forecast has been made, and each refusal must leave it.
    EXPECT_EQ(c.window->best1->text(), nothing);
    EXPECT_EQ(c.window->ComboBox2->text(), c.start);
  }
  Form27->ComboBox5->write("Su Bari");
  Form27->ComboBox2->write("1");
  // Extract 7 is outside 1 to 5.
  Form27->ComboBox1->write("7");
  Form27->posiziona(20);
  platform.clearRecords();
  Form27->button1->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: l'estratto deve essere un numero da 1 a 5"});
  // The astral date 0/95/91 is refused as well, leaving no forecast, no hide flag and no running
  // computation.
  Form35->Edit2->write("0");
  Form35->Edit3->write("95");
  Form35->Edit4->write("91");
  Form35->button1->click();
  EXPECT_EQ(Form35->best1->text(), nothing);
  EXPECT_EQ(sharedFlags.nonmostrare, 0);
  EXPECT_EQ(Form27->calcoloincorso + Form35->calcoloincorso, 0);
}

TEST_F(CompanionWindows, DistanceCercaListsChartsAndPicks) {
  // Opens the distance window, Form33; Genova is wheel 4.
  Form1->BitBtn30Click();
  Form33->ComboBox5->write("Su Genova");
  Form33->posiziona(30);
  Form33->ComboBox2->write("Prima Estrazione");
  // An end past the last draw stands as typed: its draws hold nothing, and its final write
  // into the search box meets the viewer's refusal, which shows the last draw.
  const QString end = QString::number(kDraws + 7);
  Form33->ComboBox3->write(end);
  int first = at(30, 4, 1);
  ASSERT_NE(first, 0);
  Form33->button1->click();
  EXPECT_EQ(platform.allBoxes(), QStringList{"Estrazione non esistente"});
  // The forecast as the library computes it from Genova's first extract at draw 30, over the typed
  // span.
  const qv::DistanceResult r = qv::distanceMethod(archive, 4, 1, kDraws + 7, first);
  EXPECT_EQ(labelTexts(Form33), texts(r.forecast));
  EXPECT_EQ(Form33->ComboBox3->text(), end);
  EXPECT_EQ(Form33->panel->cerca->text(), end);
  EXPECT_EQ(Form33->panel->tot->text(), QString::number(kDraws));
  // One item per distance from -89 to 89, 179 in all; the first item is the top-ranked distance.
  ASSERT_EQ(Form33->ComboBox1->count(), 179);
  EXPECT_EQ(Form33->ComboBox1->itemText(0).toInt(), r.ranking[0].distance);
  EXPECT_EQ(Form33->ComboBox1->text(), "seleziona numero");
  // Ten bars for the ten best distances, each with its count and the distance written under it.
  ASSERT_EQ(Form33->barre().size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Form33->barre()[i].second, r.ranking[i].count);
  for (int i = 0; i < 10; ++i) {  // the distances under their bars, ranks 1-4 red, 5-7 blue, 8-10 green
    EXPECT_EQ(Form33->barre()[i].first, QString::number(r.ranking[i].distance));
    EXPECT_EQ(Form33->Chart1->bars()[i].colour, i < 4 ? kCompanionRed : i < 7 ? kCompanionBlue : kCompanionGreen);
  }
  Form33->ComboBox1->setCurrentIndex(1);
  // The change handler is called by hand because the index was set in code; it shows the chosen
  // distance's count.
  Form33->ComboBox1Change();
  EXPECT_EQ(Form33->quante->text().toInt(), r.ranking[1].count);
  // The search box writes its text into the span end as typed, while it shows the last draw;
  // an end past the archive's capacity is refused.
  Form33->panel->cerca->write("99999");
  EXPECT_EQ(Form33->ComboBox3->text(), "99999");
  EXPECT_EQ(Form33->panel->tot->text(), QString::number(kDraws));
  platform.clearRecords();
  Form33->button1->click();
  // 99999 passes the archive's capacity of 10000 and is refused, with the forecast left unchanged.
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: l'estrazione di arrivo non può superare la 10000, il massimo dell'archivio"});
  EXPECT_EQ(labelTexts(Form33), texts(r.forecast));
}

TEST_F(CompanionWindows, PrintsAndExportFollowTheirLayouts) {
  // With no forecast yet, each print gives a message and prints nothing.
  Form27->stampaNumeri->click();
  Form27->stampaSistema->click();
  EXPECT_EQ(platform.messages.size(), 2);
  EXPECT_TRUE(platform.printedTexts.isEmpty());
  Form27->ComboBox5->write("Su Roma");
  Form27->ComboBox1->write("2");
  Form27->posiziona(33);
  Form27->button1->click();
  platform.clearRecords();
  Form27->SpeedButton3->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  const QStringList sys = platform.printedTexts[0].split('\n');
  EXPECT_EQ(sys[0], QString(180, '-'));
  EXPECT_EQ(sys[1], "      Il Sistema con i 6 Numeri del Metodo del Gemio ~ Quadrivento ~ by www.quadrivento.it");
  EXPECT_EQ(sys[4], "Numeri: " + labelTexts(Form27).join(' '));
  EXPECT_EQ(sys.mid(6, 4), Form27->Memo1->toPlainText().split('\n').mid(0, 4));
  Form27->SpeedButton6->click();
  // The report print names the draw with the viewer's date, then the span, the wheel and the
  // extract, then the best three and the delayed three.
  const QStringList report = platform.printedTexts[1].split('\n');
  EXPECT_EQ(report[1], QString(24, ' ') + "I Numeri del metodo del genio ~ Quadrivento ~ by www.quadrivento.it");
  EXPECT_EQ(report[4], "I numeri sono stati calcolati all'estrazione numero 33 del " + Form27->panel->gg->text() +
                           " " + Form27->panel->mm->text() + " " + Form27->panel->aa->text() + " ");
  EXPECT_EQ(report[5], "Estrazione di Partenza: 1");
  EXPECT_EQ(report[6], "Estrazione di Arrivo: 33");
  EXPECT_EQ(report[7], "Calcoli eseguiti: Su Roma prendendo in considerazione il 2° Estratto");
  EXPECT_EQ(report[9], "I tre migliori: " + labelTexts(Form27).mid(0, 3).join(" - "));
  EXPECT_EQ(report[10], "I tre ritardatari: " + labelTexts(Form27).mid(3, 3).join(" - "));

  // The Memorandum export fills the first six slots in label order and names the wheel and extract
  // in the tooltip. It also copies the wheel and disables its own button.
  Form27->BitBtn11->click();
  EXPECT_FALSE(Form27->BitBtn11->isEnabled());
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Form49->Edit[k]->text(), labelTexts(Form27)[k]);
  EXPECT_EQ(Form49->Edit[0]->toolTip(), "Numero Importato da Metodo del Genio calcolato Su Roma in base al 2° Estratto");
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Roma");

  // The distance method's footer, after typed text in the memo.
  Form33->Memo1->setPlainText("12 33");
  platform.clearRecords();
  Form33->stampaSistema->click();
  const QStringList distance = platform.printedTexts.value(0).split('\n');
  EXPECT_TRUE(distance.contains("Il Metodo delle Distanze - by www.quadrivento.it"));
  EXPECT_TRUE(distance.contains("12 33"));
}

TEST_F(CompanionWindows, LampPanelsSwitchAndItsBoxesKeepInStep) {
  // SpeedButton1 hides Panel7 and relabels itself. SpeedButton4 opens both panels. SpeedButton1
  // pressed again closes both and resets SpeedButton4's text.
  Form27->SpeedButton1->click();
  EXPECT_TRUE(Form27->Panel7->isHidden()) << "the simulation panel is uncovered";
  EXPECT_EQ(Form27->SpeedButton1->text(), "Fai Riposare il Genio della Lampada");
  Form27->SpeedButton4->click();
  EXPECT_FALSE(Form27->Panel7->isHidden());
  EXPECT_FALSE(Form27->Panel8->isHidden());
  EXPECT_EQ(Form27->SpeedButton1->text(), "Consulta il Genio della Lampada");
  EXPECT_EQ(Form27->SpeedButton4->text(), "Chiudi Il Cerca Risultati");
  Form27->SpeedButton1->click();
  EXPECT_TRUE(Form27->Panel8->isHidden());
  EXPECT_TRUE(Form27->Panel7->isHidden());
  EXPECT_EQ(Form27->SpeedButton4->text(), "Apri Il Cerca Risultati");

  // The extract box and ComboBox13 mirror each other, as do ComboBox5 and ComboBox10 in both
  // directions; each handler is called by hand after the write.
  Form27->ComboBox13->write("3");
  Form27->ComboBox13Change();
  EXPECT_EQ(Form27->ComboBox1->text(), "3");
  Form27->ComboBox5->write("Su Roma");
  Form27->ComboBox5Change();
  EXPECT_EQ(Form27->ComboBox10->text(), "Su Roma");
  Form27->ComboBox10->write("Su Bari");
  Form27->ComboBox10Change();
  EXPECT_EQ(Form27->ComboBox5->text(), "Su Bari");
  // Checking CheckBox1 disables ComboBox13, and unchecking it enables the box again.
  Form27->CheckBox1->click();
  EXPECT_FALSE(Form27->ComboBox13->isEnabled());
  Form27->CheckBox1->click();
  EXPECT_TRUE(Form27->ComboBox13->isEnabled());
}

// --- Back-tests driven through the window --------------------------------------------------

TEST_F(CompanionWindows, EseguiSimulazioneEndsAsTheDrivenRunAndItsClosingForecast) {
  // Roma is wheel 8; the run goes from draw 15 to the last, with 2 colpi.
  Form1->BitBtn31Click();
  Form27->ComboBox5->write("Su Roma");
  const int from = 15, to = kDraws, colpi = 2;
  // driven counts, per extract, the colpi after each forecast in which at least one red label
  // appears among the first three.
  std::array<int, 5> driven{};
  for (int e = 1; e <= 5; ++e) {
    Form27->ComboBox1->write(QString::number(e));
    for (int d = from; d <= to; ++d) {
      Form27->ComboBox2->write("1");
      Form27->posiziona(d);
      // A draw where Roma's extract was not drawn gives no forecast and adds nothing.
      if (at(d, 8, e) == 0) continue;
      Form27->button1->click();
      // The colpi stop at the last draw, since no draw follows it.
      for (int j = 1; j <= colpi && d + j <= kDraws; ++j) {
        Form27->panel->avanti->click();
        driven[e - 1] += redNumbers(Form27, false) >= 1;
      }
    }
  }
  ASSERT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join('\n').toStdString();
  Form27->ComboBox6->write(QString::number(from));
  Form27->ComboBox7->write("Ultima Estrazione");
  Form27->ComboBox4->write(QString::number(colpi));
  // The estimate question must be answered yes for the run to start.
  platform.confirmAnswers = {true};
  Form27->BitBtn5->click();
  // The estimate counts draws 15 to 40, which is 26 draws.
  EXPECT_EQ(platform.questions,
            QStringList{"Il calcolo verrà eseguito su 26 estrazioni e richiederà circa 39 secondi (circa 0 minuti). "
                        "Vuoi Continuare?"});
  int best = 1;
  for (int e = 1; e <= 5; ++e) {
    EXPECT_EQ(Form27->uscit[e - 1]->text().toInt(), driven[e - 1]) << e;
    // A strict greater-than keeps the first extract among ties, matching the window's pick.
    if (driven[e - 1] > driven[best - 1]) best = e;
  }
  EXPECT_EQ(Form27->migliore->text(), QString::number(best));
  EXPECT_TRUE(Form27->migliore->isVisibleTo(Form27));
  // The run ends on the best extract, with its forecast made on the last draw from draw 1.
  EXPECT_EQ(Form27->ComboBox1->text(), QString::number(best));
  EXPECT_EQ(Form27->ComboBox2->text(), "1");
  EXPECT_EQ(Form27->ComboBox3->text(), QString::number(to));
  EXPECT_EQ(Form27->panel->tot->text(), QString::number(to));
  EXPECT_EQ(labelTexts(Form27), texts(literalLamp(archive, 8, at(to, 8, best), 1, to)));
  EXPECT_EQ(colours(Form27), QList<bool>(6, false));
  EXPECT_EQ(sharedFlags.simulazione, 0);
  expectMainCombosBack();

  // Refusals come before anything changes; No to the question changes nothing more.
  for (const char* colpiText : {"0", "6"}) {
    Form27->ComboBox4->write(colpiText);
    platform.clearRecords();
    Form27->BitBtn5->click();
    EXPECT_EQ(platform.messages, QStringList{"Attenzione: i colpi da giocare devono essere da 1 a 5"});
  }
}

TEST_F(CompanionWindows, CercaEsclamativoLogsTheDrivenHitsAndEndsOnTheSpanEnd) {
  Form1->BitBtn31Click();
  // SpeedButton4 opens the search panel; Firenze is wheel 3.
  Form27->SpeedButton4->click();
  Form27->ComboBox5->write("Su Firenze");
  Form27->ComboBox2->write("1");
  Form27->ComboBox11->write("Si");
  const int from = 12, to = 36;
  struct Driven {
    int ambi = 0, terni = 0;
    QStringList log;
    QStringList finalLabels;
    QList<bool> finalColours;
  };
  // One extract and all of them, as the table of what a turn adds says for "Ambo e Terno".
  for (bool all : {false, true}) {
    Driven driven;
    const std::vector<int> extracts = all ? std::vector<int>{1, 2, 3, 4, 5} : std::vector<int>{4};
    for (int e : extracts) {
      Form27->ComboBox1->write(QString::number(e));
      // Each extract's walk starts from draw 12 and steps up to draw 35, checking the draw after
      // each forecast.
      Form27->posiziona(from);
      for (int d = from; d < to; ++d) {
        // Without a forecast the labels keep the previous one, so h is forced to 0 rather than
        // read from them.
        const bool forecast = at(d, 3, e) != 0;
        if (forecast) Form27->button1->click();
        Form27->panel->avanti->click();
        const int h = forecast ? redNumbers(Form27, true) : 0;
        if (h < 2) continue;
        // An ambo adds one ambo; three or more hits add one terno and the three ambi inside it.
        if (h == 2) ++driven.ambi;
        else {
          ++driven.terni;
          driven.ambi += 3;
        }
        // Each hit is logged with the viewer's date after the step, the hit, the wheel and the
        // draw, plus the extract when all five are run.
        driven.log << Form27->panel->gg->text() + "/" + Form27->panel->mm->text() + "/" + Form27->panel->aa->text() +
                          (h == 2 ? ": Ambo " : ": Terno ") + "Su Firenze - Estrazione N. " +
                          Form27->panel->tot->text() + (all ? QString(" con %1° Estratto").arg(e) : "");
      }
    }
    driven.finalLabels = labelTexts(Form27);
    driven.finalColours = colours(Form27);
    ASSERT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join('\n').toStdString();

    Form27->ComboBox1->write("4");
    Form27->ComboBox8->write(QString::number(from));
    Form27->ComboBox9->write(QString::number(to));
    // The write sets the box, and the click handler is called by hand so the window reads it.
    Form27->CheckBox1->write(all);
    Form27->CheckBox1Click();
    // Marking the notepad as saved lets the run replace its text without asking.
    MainForm->SetModified(false);
    Form27->BitBtn8->click();
    ASSERT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join('\n').toStdString();
    EXPECT_EQ(Form27->ambi->text().toInt(), driven.ambi);
    EXPECT_EQ(Form27->terni->text().toInt(), driven.terni);
    // With any hit, the log ends with two empty lines and then a summary of the span, the wheel
    // and the totals.
    if (driven.ambi + driven.terni > 0)
      driven.log << "" << ""
                 << QString("Dalla estrazione N. %1 alla estrazione N. %2 Su Firenze sono stati colpiti un totale di "
                            "%3 ambi e %4 terni.")
                        .arg(from)
                        .arg(to)
                        .arg(driven.ambi)
                        .arg(driven.terni);
    EXPECT_EQ(lines(MainForm->Memo1->toPlainText()).join('|').toStdString(), driven.log.join('|').toStdString());
    // The next button is enabled only when something was hit.
    EXPECT_EQ(Form27->SpeedButton5->isEnabled(), driven.ambi + driven.terni > 0);
    EXPECT_EQ(Form27->panel->tot->text(), QString::number(to));
    EXPECT_EQ(labelTexts(Form27), driven.finalLabels);
    EXPECT_EQ(colours(Form27), driven.finalColours);
    // The run leaves the extract box on the last extract it walked.
    EXPECT_EQ(Form27->ComboBox1->text(), all ? "5" : "4");
    expectMainCombosBack();
  }
  // Unsaved text in the notepad is not replaced unasked.
  MainForm->Memo1->setPlainText("appunti");
  platform.clearRecords();
  platform.confirmAnswers = {false};
  Form27->BitBtn8->click();
  // The notepad holds unsaved text, so the run asks first, and answering no keeps the text.
  EXPECT_EQ(platform.questions.size(), 1);
  EXPECT_EQ(MainForm->Memo1->toPlainText(), "appunti");
}

TEST_F(CompanionWindows, AnalisiApprofonditaCountsEveryCombinationAsTheDrivenPasses) {
  Form1->BitBtn31Click();
  const int from = 30, to = 36;
  Form27->ComboBox2->write("1");
  // One entry per wheel and extract, 50 in all, indexed by extract and then by wheel.
  std::vector<qv::LampCombination> list(50);
  for (int w = 1; w <= 10; ++w)
    for (int e = 1; e <= 5; ++e) {
      qv::LampCombination& c = list[10 * (e - 1) + w - 1];
      // The label drops the first three characters of the wheel item, the "Su " prefix, and then
      // adds the extract.
      c.label = qv::methodWheelItems()[w - 1].mid(3).toStdString() + " - Estratto " + std::to_string(e);
      Form27->posiziona(from);
      Form27->ComboBox5->write(qv::methodWheelItems()[w - 1]);
      Form27->ComboBox1->write(QString::number(e));
      for (int d = from; d < to; ++d) {
        // delay counts the draws since the last ambo or better, and resets to 0 on such a hit.
        ++c.delay;
        const bool forecast = at(d, w, e) != 0;
        if (forecast) Form27->button1->click();
        Form27->panel->avanti->click();
        // Only the first three labels count here, unlike the search above.
        const int h = forecast ? redNumbers(Form27, false) : 0;
        if (h == 2) ++c.ambi;
        if (h >= 3) {
          ++c.terni;
          c.ambi += 3;
        }
        if (h >= 2) c.delay = 0;
      }
    }
  const QStringList finalLabels = labelTexts(Form27);
  ASSERT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join('\n').toStdString();
  std::vector<qv::LampCombination> byAmbi = list;
  qv::sortCombinationsByAmbi(byAmbi);

  Form27->ComboBox8->write(QString::number(from));
  Form27->ComboBox9->write(QString::number(to));
  platform.confirmAnswers = {true};
  Form27->BitBtn9->click();
  // The estimate counts six draws, as many as the walk stepped from 30 towards 36.
  EXPECT_EQ(platform.questions,
            QStringList{"Il calcolo verrà eseguito su 6 estrazioni e richiederà circa 36 secondi (circa 0 minuti). "
                        "Vuoi Continuare?"});
  // The window keeps the combinations in the order sortCombinationsByAmbi gives for the driven
  // table.
  EXPECT_EQ(Form27->combinazionigenio, byAmbi);
  for (int r = 0; r < 10; ++r) {
    // Form38 shows the top ten with their labels, ambi and delays.
    EXPECT_EQ(Form38->rn[r]->text().toStdString(), byAmbi[r].label);
    EXPECT_EQ(Form38->Label[r]->text().toInt(), byAmbi[r].ambi);
    EXPECT_EQ(Form38->Label[10 + r]->text().toInt(), byAmbi[r].delay);
  }
  EXPECT_TRUE(Form38->isVisible());
  EXPECT_EQ(Form38->windowTitle(), "Quadrivento ~ Metodo del Genio ~ Analisi Approfondita dalla estr. n° 30 alla estr. n° 36");
  // The window ends on the last combination walked, Venezia with extract 5.
  EXPECT_EQ(Form27->ComboBox5->text(), "Su Venezia");
  EXPECT_EQ(Form27->ComboBox1->text(), "5");
  EXPECT_EQ(Form27->panel->tot->text(), QString::number(to));
  EXPECT_EQ(labelTexts(Form27), finalLabels);

  // The results window's re-sorts work on the table from the order it has.
  Form38->BitBtn2->click();
  qv::sortCombinationsByDelay(byAmbi);
  EXPECT_EQ(Form27->combinazionigenio, byAmbi);
  EXPECT_EQ(Form38->Label38->text(), "I Più Ritardatari");
  EXPECT_TRUE(Form38->Label36->isVisibleTo(Form38));
  Form38->BitBtn3->click();
  qv::sortCombinationsByAmbi(byAmbi);
  EXPECT_EQ(Form27->combinazionigenio, byAmbi);
  EXPECT_FALSE(Form38->Label36->isVisibleTo(Form38));
}

TEST_F(CompanionWindows, PartiAndTheMonthRunScoreAsTheDrivenColpi) {
  // Opens the astral window, Form35; the runs below use wheel Torino.
  Form1->BitBtn32Click();
  Form35->ComboBox5->write("Su Torino");
  Form35->ComboBox2->write("1");
  // Class 1 scores as "Ambate" does, as set below, with 3 colpi per forecast.
  const int from = 30, colpi = 3, cls = 1;
  // drive scores the date day/2/12 over draws 30 to 40, as "Parti" does.
  const auto drive = [&](int day) {
    Form35->Edit2->write(QString::number(day));
    Form35->Edit3->write("2");
    Form35->Edit4->write("12");
    int total = 0;
    for (int d = from; d <= kDraws; ++d) {
      Form35->posiziona(d);
      Form35->button1->click();
      int moved = 0;
      for (int j = 1; j <= colpi && d + j <= kDraws; ++j, ++moved) {
        Form35->panel->avanti->click();
        total += qv::astralPoints(redNumbers(Form35, true), cls);
      }
      // Steps back as many draws as it moved, so the viewer is back on d before the next forecast.
      for (int j = 0; j < moved; ++j) Form35->panel->indietro->click();
    }
    return total;
  };
  const int total5 = drive(5);
  ASSERT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join('\n').toStdString();
  const QStringList finalLabels = labelTexts(Form35);

  Form35->ComboBox1->write(QString::number(from));
  Form35->ComboBox4->write("Ultima Estrazione");
  Form35->ComboBox6->write(QString::number(colpi));
  Form35->ComboBox7->write("Ambate");
  Form35->BitBtn11->click();
  EXPECT_TRUE(platform.questions.isEmpty()) << "11 draws: 6 seconds and 42% more";
  EXPECT_EQ(Form35->uscit->text().toInt(), total5);
  EXPECT_EQ(Form35->quant->text(), "Ambate");
  // dat shows the date as its three boxes hold it, joined by slashes.
  EXPECT_EQ(Form35->dat->text(), "Con la data 5/2/12 si sono realizzati un totale di:");
  EXPECT_EQ(Form35->panel->tot->text(), QString::number(kDraws)) << "the last turn's draw";
  EXPECT_EQ(labelTexts(Form35), finalLabels);
  EXPECT_EQ(colours(Form35), QList<bool>(6, false));
  EXPECT_EQ(Form35->ComboBox3->text(), QString::number(kDraws));
  EXPECT_EQ(sharedFlags.simulazione + Form35->calcoloincorso, 0);
  EXPECT_TRUE(Form35->BitBtn12->isEnabled());
  // The single export stores the run's total under its day, at index day−1, and writes one line to
  // Form37's memo.
  Form35->BitBtn12->click();
  EXPECT_EQ(Form35->punteggigiorni[4], total5);
  EXPECT_EQ(lines(Form37->Memo1->toPlainText()).value(0),
            QString("Dalla estrazione 30 alla estrazione 40 con la data 5/2/12 e giocando i numeri per 3 estrazioni "
                    "successive, si sono realizzati un totale di: %1 Ambate Su Torino")
                .arg(total5));

  // February of a year multiple of 4 has 29 days, each scored as "Parti" scores it.
  Form35->ComboBox8->write("Febbraio");
  Form35->Edit9->write("12");
  Form37->Memo1->clear();
  platform.clearRecords();
  // SpeedButton4 scores every day of the chosen month after one estimate question, and ranks the
  // days in Memo2.
  Form35->SpeedButton4->click();
  EXPECT_EQ(platform.questions.size(), 1);
  EXPECT_EQ(platform.messages, QStringList{});
  const QStringList ranking = lines(Form35->Memo2->toPlainText());
  ASSERT_EQ(ranking.size(), 29);
  EXPECT_TRUE(ranking.contains(QString("GG 5 = %1 Ambate").arg(total5)));
  // The month run leaves the last day in the day box and the month flag down.
  EXPECT_EQ(Form35->Edit2->text(), "29");
  EXPECT_EQ(Form35->meseincorso, 0);
  EXPECT_EQ(lines(Form37->Memo1->toPlainText()).size(), 58);
  EXPECT_EQ(Form35->punteggigiorni[4], total5);
  const int total29 = drive(29);
  // The total stored for day 29 equals a driven run of that day.
  EXPECT_EQ(Form35->punteggigiorni[28], total29);
  EXPECT_EQ(Form35->uscit->text().toInt(), total29);

  // An empty year is refused once; an export needs its day within 1..31.
  Form35->Edit9->write("");
  platform.clearRecords();
  Form35->SpeedButton4->click();
  EXPECT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.questions.isEmpty());
}

// A span end typed past the last draw stands in the lamp and astral windows. Its draws
// after the last one were drawn on no wheel: they give no forecast and no hit, so the runs
// count as up to the last draw, while the span boxes keep the typed end, the estimates
// count those draws, and each back-test ends on the last draw without a message.
TEST_F(CompanionWindows, SpansEndingPastTheLastDraw) {
  int w = 1;
  while (at(kDraws, w, 1) == 0) ++w;  // a wheel drawn in the last draw
  const QString wheel = qv::methodWheelItems()[w - 1];
  // The end is 8 draws past the last, so from draw 30 the typed span holds 19 draws.
  const int from = 30, end = kDraws + 8;
  const QString typed = QString::number(end), last = QString::number(kDraws);

  // Lamp and astral "Cerca" on the last draw: the final write of the end into the search
  // box meets the viewer's refusal, and the span end follows the shown draw, the last one.
  const auto cerca = [&](CompanionMethodWindow* window) {
    window->ComboBox5->write(wheel);
    window->ComboBox2->write("1");
    window->posiziona(kDraws);
    window->ComboBox3->write(typed);
    platform.clearRecords();
    window->button1->click();
    EXPECT_EQ(platform.allBoxes(), QStringList{"Estrazione non esistente"}) << window->objectName().toStdString();
    EXPECT_EQ(window->ComboBox3->text(), last);
  };
  Form27->ComboBox1->write("2");
  cerca(Form27);
  EXPECT_EQ(labelTexts(Form27), texts(literalLamp(archive, w, at(kDraws, w, 2), 1, kDraws)));
  Form35->Edit2->write("5");
  Form35->Edit3->write("2");
  Form35->Edit4->write("12");
  cerca(Form35);
  EXPECT_EQ(labelTexts(Form35), texts(literalAstral(archive, w, {5, 2, 12}, 1, kDraws)));

  // "Esegui Simulazione": the estimate counts the typed draws; the closing forecast is made
  // on the last draw.
  Form27->ComboBox6->write(QString::number(from));
  Form27->ComboBox7->write(typed);
  Form27->ComboBox4->write("2");
  platform.clearRecords();
  platform.confirmAnswers = {true};
  Form27->BitBtn5->click();
  EXPECT_EQ(platform.questions,
            QStringList{"Il calcolo verrà eseguito su 19 estrazioni e richiederà circa 28 secondi (circa 0 minuti). "
                        "Vuoi Continuare?"});
  EXPECT_TRUE(platform.messages.isEmpty()) << platform.messages.join('\n').toStdString();
  // The counts equal a simulation stopped at the last draw.
  const qv::LampSimulation sim = qv::lampSimulation(archive, w, from, kDraws, 2);
  for (int e = 1; e <= 5; ++e) EXPECT_EQ(Form27->uscit[e - 1]->text().toInt(), sim.counts[e - 1]) << e;
  EXPECT_EQ(Form27->migliore->text(), QString::number(sim.best));
  EXPECT_EQ(Form27->ComboBox7->text(), typed);
  EXPECT_EQ(Form27->ComboBox3->text(), typed);
  EXPECT_EQ(Form27->panel->tot->text(), last);
  // Only when the best extract was drawn on the last draw is there a closing forecast to compare.
  if (at(kDraws, w, sim.best) != 0)
    EXPECT_EQ(labelTexts(Form27), texts(literalLamp(archive, w, at(kDraws, w, sim.best), 1, kDraws)));
  EXPECT_EQ(sharedFlags.simulazione, 0);

  // "Cerca!": the walk ends with the forecast made on the last draw, which no draw follows.
  Form27->ComboBox1->write("2");
  Form27->ComboBox2->write("1");
  Form27->ComboBox8->write(QString::number(from));
  Form27->ComboBox9->write(typed);
  Form27->ComboBox11->write("Si");
  MainForm->SetModified(false);
  platform.clearRecords();
  Form27->BitBtn8->click();
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join('\n').toStdString();
  const qv::LampSearch search =
      qv::lampSearch(archive, w, {2}, 1, from, kDraws, true, qv::LampSearchMode::AmboETerno);
  // The search must hit at least once, so that the summary line checked below is written.
  ASSERT_GT(search.ambi, 0);
  EXPECT_EQ(Form27->ambi->text().toInt(), search.ambi);
  EXPECT_EQ(Form27->terni->text().toInt(), search.terni);
  // The summary names the typed end, not the last draw.
  EXPECT_TRUE(lines(MainForm->Memo1->toPlainText()).last().startsWith(
      QString("Dalla estrazione N. %1 alla estrazione N. %2 %3 ").arg(from).arg(end).arg(wheel)));
  EXPECT_EQ(Form27->ComboBox9->text(), typed);
  EXPECT_EQ(Form27->panel->tot->text(), last);
  EXPECT_EQ(labelTexts(Form27), texts(literalLamp(archive, w, at(kDraws, w, 2), 1, kDraws)));
  EXPECT_EQ(colours(Form27), QList<bool>(6, false));

  // Astral "Parti": the colpi past the last draw score nothing.
  Form35->ComboBox1->write(QString::number(from));
  Form35->ComboBox4->write(typed);
  Form35->ComboBox6->write("3");
  Form35->ComboBox7->write("Ambate");
  platform.clearRecords();
  Form35->BitBtn11->click();
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join('\n').toStdString();
  // The astral total equals a run stopped at the last draw.
  EXPECT_EQ(Form35->uscit->text().toInt(), qv::astralRun(archive, w, {5, 2, 12}, 1, from, kDraws, 3, 1).total);
  EXPECT_EQ(Form35->ComboBox4->text(), typed);
  EXPECT_EQ(Form35->ComboBox3->text(), typed);
  EXPECT_EQ(Form35->panel->tot->text(), last);
  Form35->BitBtn12->click();
  EXPECT_TRUE(lines(Form37->Memo1->toPlainText()).value(0).startsWith(
      QString("Dalla estrazione %1 alla estrazione %2 con la data 5/2/12").arg(from).arg(end)));
}

TEST_F(CompanionWindows, SingleExportNeedsARunAndADayOfTheMonth) {
  // The button is enabled by hand to reach the refusal given when no run has been made.
  Form35->BitBtn12->setEnabled(true);
  Form35->BitBtn12->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: devi prima eseguire una simulazione con il pulsante \"Parti\""});
  EXPECT_TRUE(Form37->Memo1->toPlainText().isEmpty());
  // A score is in place, but day 32 is outside any month, so nothing is exported and no day's
  // score is stored.
  Form35->uscit->setText("4");
  Form35->Edit2->write("32");
  platform.clearRecords();
  Form35->BitBtn12->click();
  EXPECT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(Form37->Memo1->toPlainText().isEmpty());
  EXPECT_EQ(Form35->punteggigiorni, (std::array<int, 31>{}));
}

TEST_F(CompanionWindows, NumerologyWritesItsNumbersWhereAsked) {
  // A fixed day makes the button captions and numbers below predictable.
  qv::setToday(QDate(2025, 3, 7));
  Form1->BitBtn32Click();
  EXPECT_EQ(Form35->BitBtn9->text(), "Il numero di oggi: 7/Marzo/2025");
  Form35->BitBtn9->click();
  // The number of the day appears in Label35, and the date in its three parts.
  EXPECT_EQ(Form35->Label35->text(), "10");
  EXPECT_EQ(Form35->data->text(), "7 - 3 - 2025");
  EXPECT_EQ(Form35->BitBtn10->text(), "Esporta il numero del: 7 3 2025");
  // Clicking the number copies it into the day box Edit2.
  Form35->Label35Click();
  EXPECT_EQ(Form35->Edit2->text(), "10");
  Form35->BitBtn10->click();
  EXPECT_EQ(lines(Form37->Memo1->toPlainText()), QStringList{"Il numero fortunato per la data 7 3 2025 è il 10"});
  EXPECT_TRUE(Form35->BitBtn13->isEnabled());
  // The name and surname give their own number in Label39, which a click copies into Edit3.
  Form35->Edit10->write("Mario");
  Form35->Edit12->write("ROSSI");
  Form35->BitBtn6->click();
  EXPECT_EQ(Form35->Label39->text(), "1");
  EXPECT_EQ(Form35->Label41->text(), "Mario - ROSSI");
  Form35->Label39Click();
  EXPECT_EQ(Form35->Edit3->text(), "1");
  // A three-digit year is refused with one message and the shown number is kept, though the export
  // button's caption already follows the typed year.
  Form35->Edit7->write("199");
  platform.clearRecords();
  Form35->BitBtn5->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione il campo dell'anno deve essere compilato con 4 cifre"});
  EXPECT_EQ(Form35->Label35->text(), "10");
  EXPECT_EQ(Form35->BitBtn10->text(), "Esporta il numero del: 7 3 199");
  // The clock is released so later tests use the real day.
  qv::setToday(std::nullopt);
}

// --- The real archive ------------------------------------------------------------------------

class RealCompanionWindows : public qvtest::WindowsTest {
 protected:
  void SetUp() override {
    // The test is skipped when the real archive cannot be copied.
    if (!folder.copyRealArchive()) GTEST_SKIP();
    startProgram();
    platform.clearRecords();
    // last is the archive's last draw, where each search is made.
    last = archiveState.ultimaestrazione;
  }
  int last = 0;
};

TEST_F(RealCompanionWindows, OneSearchOfEachMethodAndOneRunOfEachBackTest) {
  const Archive& a = archiveState.archivio;
  // "Cerca" of each method on the last draw.
  Form33->ComboBox5->write("Su Bari");
  Form33->posiziona(last);
  Form33->button1->click();
  // Over pairs of draws both drawn on Bari, counts each extract's distance from the previous
  // draw's first extract, stored at distance + 90 in 0 to 180.
  std::vector<int> counts(181, 0);
  for (int d = 2; d <= last; ++d)
    if (a.number(d - 1, 1, 1) && a.number(d, 1, 1))
      for (int k = 1; k <= 5; ++k) ++counts[a.number(d, 1, k) - a.number(d - 1, 1, 1) + 90];
  // The two end slots, distances −90 and 90, cannot occur between numbers 1 to 90, which leaves
  // 179 keys for −89 to 89.
  std::vector<int> key(counts.begin() + 1, counts.end() - 1), distance;
  for (int x = -89; x <= 89; ++x) distance.push_back(x);
  // Sorts the counts, carrying each distance along with its count.
  exchangeSort(key, distance);
  const int f = a.number(last, 1, 1);
  // Adding the top distance to Bari's last first extract wraps into 1 to 90. For f = 89 and
  // distance 5, (89+5+179)%90+1 = 4; for f = 3 and distance −5, the result is 88.
  EXPECT_EQ(Form33->best1->text().toInt(), (f + distance[0] + 179) % 90 + 1);
  Form27->ComboBox5->write("Su Milano");
  Form27->ComboBox1->write("2");
  Form27->posiziona(last);
  Form27->button1->click();
  // Milano is wheel 5; the astral date 25/12/80 below is played on Roma, wheel 8.
  EXPECT_EQ(labelTexts(Form27), texts(literalLamp(a, 5, a.number(last, 5, 2), 1, last)));
  Form35->Edit2->write("25");
  Form35->Edit3->write("12");
  Form35->Edit4->write("80");
  Form35->ComboBox5->write("Su Roma");
  Form35->posiziona(last);
  Form35->button1->click();
  EXPECT_EQ(labelTexts(Form35), texts(literalAstral(a, 8, {25, 12, 80}, 1, last)));
  ASSERT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join('\n').toStdString();

  // The back-tests over the last draws, against turns computed here.
  const int from = last - 12;
  Form27->ComboBox6->write(QString::number(from));
  Form27->ComboBox7->write("Ultima Estrazione");
  Form27->ComboBox4->write("2");
  Form27->BitBtn5->click();
  for (int e = 1; e <= 5; ++e) {
    int c = 0;
    // Each of the two colpi after a forecast counts once when literalHits finds at least one hit
    // in that draw on Milano.
    for (int d = from; d <= last; ++d)
      for (int j = 1; j <= 2; ++j)
        c += literalHits(a, d + j, 5, six(literalLamp(a, 5, a.number(d, 5, e), 1, d), false)) >= 1;
    EXPECT_EQ(Form27->uscit[e - 1]->text().toInt(), c) << e;
  }
  Form27->ComboBox8->write(QString::number(from));
  Form27->ComboBox9->write("Ultima Estrazione");
  // All five extracts with "No" in ComboBox11; the expected counts check each forecast against the
  // next draw only.
  Form27->ComboBox11->write("No");
  Form27->CheckBox1->write(true);
  Form27->BitBtn8->click();
  int ambi = 0, terni = 0;
  for (int e = 1; e <= 5; ++e)
    for (int d = from; d < last; ++d) {
      const int h = literalHits(a, d + 1, 5, six(literalLamp(a, 5, a.number(d, 5, e), 1, d), false));
      if (h == 2) ++ambi;
      // A terno also adds its three ambi.
      if (h >= 3) ++terni, ambi += 3;
    }
  EXPECT_EQ(Form27->ambi->text().toInt(), ambi);
  EXPECT_EQ(Form27->terni->text().toInt(), terni);
  Form27->BitBtn9->click();
  // The analysis table must match the library's, and its Bari extract 1 entry must match the count
  // made here.
  const qv::LampAnalysis analysis = qv::lampAnalysis(a, 1, from, last, false);
  EXPECT_EQ(Form27->combinazionigenio, analysis.byAmbi);
  int bariAmbi = 0;
  for (int d = from; d < last; ++d) {
    const int h = literalHits(a, d + 1, 1, six(literalLamp(a, 1, a.number(d, 1, 1), 1, d), false));
    // An ambo scores 1, and a terno scores its 3 ambi.
    bariAmbi += h == 2 ? 1 : h >= 3 ? 3 : 0;
  }
  for (const auto& c : analysis.byAmbi)
    if (c.label == "Bari - Estratto 1") EXPECT_EQ(c.ambi, bariAmbi);
  Form35->ComboBox1->write(QString::number(from));
  Form35->ComboBox4->write("Ultima Estrazione");
  Form35->ComboBox6->write("1");
  Form35->ComboBox7->write("Ambi");
  Form35->BitBtn11->click();
  int total = 0;
  // One colpo on Roma, scored as ambi with class 2.
  for (int d = from; d < last; ++d)
    total += qv::astralPoints(literalHits(a, d + 1, 8, six(literalAstral(a, 8, {25, 12, 80}, 1, d), true)), 2);
  EXPECT_EQ(Form35->uscit->text().toInt(), total);
  Form35->ComboBox8->write("Dicembre");
  Form35->Edit9->write("80");
  Form35->SpeedButton4->click();
  // Dicembre has 31 days, one ranking line each, and day 25 scores what the run just before did.
  EXPECT_EQ(lines(Form35->Memo2->toPlainText()).size(), 31);
  EXPECT_TRUE(lines(Form35->Memo2->toPlainText()).contains(QString("GG 25 = %1 Ambi").arg(total)));
  // Every run leaves the simulation, hide and month flags down.
  EXPECT_EQ(sharedFlags.simulazione + sharedFlags.nonmostrare + Form35->meseincorso, 0);
}

}  // namespace
