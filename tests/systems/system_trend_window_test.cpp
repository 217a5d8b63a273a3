// The trend window: its openers, the span and wheel checks, the time question, the
// values, bars and markers it shows, on the sample archive and on the real one.
#include <gtest/gtest.h>

#include <QTimer>
#include <set>

#include "archive/archive_state.h"
#include "collectors/collectors_fixture.h"
#include "main/main_window.h"
#include "systems/systems_state.h"
#include "systems/reduced_systems_window.h"
#include "systems/sestine_systems_window.h"
#include "systems/system_trend_window.h"

namespace {

// The check computed here from the archive, line by line and wheel by wheel with sets
// of numbers: the smallest delays and the averages of the last line with outings.
qv::TrendResult reference(const QStringList& memo, int first, int last, int wheel) {
  // Only the fields this loop sets change from their TrendResult defaults, so with no outing at
  // all both averages keep their defaults.
  qv::TrendResult r;
  // The span counts draws on both ends, so 1 to 3900 gives 3900.
  const int span = last - first + 1;
  bool firstLine = true;
  for (const QString& text : memo) {
    std::set<int> line;
    for (const QString& n : text.split(' ')) line.insert(n.toInt());
    // Starting at first-1 makes a line with no outing get a delay of the whole span. For draw 11
    // alone the delay is 11 - 10 = 1, which is the value the empty-span test expects.
    int ambi = 0, terni = 0, lastAmbo = first - 1, lastTerno = first - 1;
    for (int d = first; d <= last; ++d)
      for (int w = 1; w <= qv::kWheels; ++w) {
        // Wheel 0 stands for all wheels; any other value keeps only that wheel.
        if (wheel != 0 && w != wheel) continue;
        std::set<int> drawn;
        for (int e = 1; e <= 5; ++e) drawn.insert(archiveState.archivio.number(d, w, e));
        int hits = 0;
        for (int n : line) hits += drawn.count(n) ? 1 : 0;
        // A terno also counts as an ambo. Each wheel is counted on its own, so one draw can add
        // several outings when all wheels are taken.
        if (hits >= 2) ++ambi, lastAmbo = d;
        if (hits >= 3) ++terni, lastTerno = d;
      }
    const int amboDelay = last - lastAmbo, ternoDelay = last - lastTerno;
    // firstLine seeds the minimum with the first line's delay, so later lines can only lower it.
    if (firstLine || amboDelay < r.amboDelay) r.amboDelay = amboDelay;
    if (firstLine || ternoDelay < r.ternoDelay) r.ternoDelay = ternoDelay;
    // Integer division. Example: a span of 3900 with 97 ambi gives 40.
    if (ambi) r.amboAverage = span / ambi;
    if (terni) r.ternoAverage = span / terni;
    firstLine = false;
  }
  return r;
}

// Aggregate initialisation fills TrendResult in field order, so the labels must be listed in the
// field order used by reference.
qv::TrendResult shown() {
  return {Form32->Label35->text().toInt(), Form32->Label77->text().toInt(), Form32->Label33->text().toInt(),
          Form32->Label75->text().toInt()};
}

// The bars and markers agree with the values shown.
void expectBarsAndMarkers(const qv::TrendResult& r) {
  // Label10 and Label15 repeat the ambo delay and the terno average shown elsewhere.
  EXPECT_EQ(Form32->Label10->text(), Form32->Label35->text());
  EXPECT_EQ(Form32->Label15->text(), Form32->Label75->text());
  if (r.amboAverage > 0) {
    // The bar runs to twice the average and the delay is capped there. Example: average 40 and
    // delay 95 give a maximum of 80 and a value of 80.
    EXPECT_EQ(Form32->Gauge1->maximum(), 2 * r.amboAverage);
    EXPECT_EQ(Form32->Gauge1->value(), std::min(r.amboDelay, 2 * r.amboAverage));
  } else {
    EXPECT_EQ(Form32->Gauge1->value(), 0);
  }
  // Markers are numbered from 1 and stored from 0. Only the s marker chosen by delayMarker is
  // shown, and of the m markers only the 12th, and only when there is an ambo average.
  for (int k = 1; k <= qv::kMarkers; ++k) {
    EXPECT_EQ(Form32->s[k - 1]->isVisibleTo(Form32), k == qv::delayMarker(r)) << "s" << k;
    EXPECT_EQ(Form32->m[k - 1]->isVisibleTo(Form32), k == 12 && r.amboAverage > 0) << "m" << k;
  }
  EXPECT_EQ(Form32->Gauge2->value(), Form32->Gauge2->maximum());
}

class TrendWindow : public qvtest::CollectorsTest {
 protected:
  // Develops system K over the numbers and opens the trend window from "Sistemi Ridotti".
  void open(int k, const QStringList& numbers, const QString& wheel = "Su Tutte le Ruote") {
    Form31->showWindow();
    Form31->CheckBox1->setChecked(false);
    Form31->sistemi[k - 1]->click();
    for (int i = 0; i < numbers.size(); ++i) Form31->e[i]->write(numbers[i]);
    // Developing comes first; without it BitBtn3 refuses, as the first test checks.
    Form31->SpeedButton49->click();
    Form31->ComboBox10->setCurrentIndex(Form31->ComboBox10->findText(wheel));
    // setCurrentIndex does not emit activated in Qt, so the signal is sent by hand to run the
    // window's handler.
    emit Form31->ComboBox10->activated(Form31->ComboBox10->currentIndex());
    Form31->BitBtn3->click();
    // Clearing here leaves only what the trend window itself records.
    platform.clearRecords();
  }
  // The values are only read when BitBtn1 is clicked.
  static void span(const QString& first, const QString& last) {
    Form32->ComboBox6->write(first);
    Form32->ComboBox7->write(last);
  }
  static void wheel(const QString& text) { Form32->ComboBox5->write(text); }
};

}  // namespace

TEST_F(TrendWindow, OpensFromTheReducedSystemsWithTheirLines) {
  // Before development the window stays hidden and only the warning appears.
  Form31->BitBtn3Click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione, prima devi 'Elaborare' il sistema prescelto"});
  EXPECT_FALSE(Form32->isVisible());
  Form1->Edit7->write("77");
  open(1, {"5", "12", "23", "34", "45", "56", "67"}, "Su Roma");
  EXPECT_TRUE(Form32->isVisible());
  EXPECT_EQ(Form32->windowTitle(),
            "Calcola andamento Sistema Selezionato: 7 numeri in 7 terzine - garanzia Ambo con due estratti");
  EXPECT_EQ(Form32->Memo1->lines(), Form31->Memo1->lines());
  EXPECT_EQ(Form32->ComboBox5->text(), "Su Roma");
  EXPECT_EQ(Form32->panel->tot->text(), "77");
  EXPECT_EQ(Form32->panel->caselle[0]->text(), Form1->estrazioneMostrata().caselle[0]);
  EXPECT_TRUE(Form32->BitBtn7->isVisibleTo(Form32));
  EXPECT_FALSE(Form32->BitBtn8->isVisibleTo(Form32));
  // The reduced systems window passes 67 as the caller; the sestine window passes 71 through apri
  // below.
  EXPECT_EQ(systemsState.chiamanteandamento, 67);
  EXPECT_EQ(Form32->ComboBox6->text(), "Prima Estrazione") << "the span is left as it was";

  Form32->BitBtn7->click();
  EXPECT_FALSE(Form32->isVisible());
  EXPECT_TRUE(Form31->isVisible());

  // The sestine window opens it with its own lines and leads back to itself.
  Form32->apri(71, {"01 02 03 04 05 06"}, "Sistema Selezionato: 10 numeri in 10 sestine", "Su Bari");
  EXPECT_TRUE(Form32->BitBtn8->isVisibleTo(Form32));
  EXPECT_FALSE(Form32->BitBtn7->isVisibleTo(Form32));
  Form32->BitBtn8->click();
  EXPECT_TRUE(Form60->isVisible());
  EXPECT_FALSE(Form32->isVisible());

  Form32->BitBtn5->click();
  Form32->Image6->onClick();
  EXPECT_EQ(platform.messages,
            QStringList{"Calcola il ritardo attuale e l'uscita media degli ambi e terni sul sistema da te impostato in "
                        "precedenza"});
  // The two clicks show the help message once and open exactly one URL.
  EXPECT_EQ(platform.openedUrls.size(), 1);
}

TEST_F(TrendWindow, ChecksTheSpanAndAsksWhenTheEstimateIsLong) {
  open(1, {"1", "3", "5", "20", "22", "40", "44"});
  Form32->BitBtn1->click();  // 3900 draws, 7 lines, all wheels: 78 seconds announced
  EXPECT_EQ(Form32->ComboBox6->text(), "1");
  EXPECT_EQ(Form32->ComboBox7->text(), "3900");
  EXPECT_EQ(platform.questions,
            QStringList{"Il calcolo verrà eseguito su 3900 estrazioni e richiederà circa 78 secondi (circa 1 minuti "
                        "e 18 secondi). Vuoi Continuare?"});
  const qv::TrendResult expected = reference(Form32->Memo1->lines(), 1, 3900, 0);
  EXPECT_EQ(shown(), expected);
  EXPECT_GT(expected.amboAverage, 0);
  EXPECT_GT(expected.ternoAverage, 0);
  expectBarsAndMarkers(expected);

  // No at the question: nothing changes.
  platform.clearRecords();
  // The single false is not used by the one-wheel run, which asks nothing, so it declines the
  // all-wheels run further down.
  platform.confirmAnswers = {false};
  span("1", "2000");
  wheel("Su Bari");
  Form32->BitBtn1->click();  // one wheel: 40 / 5 = 8 seconds, no question
  EXPECT_TRUE(platform.questions.isEmpty());
  const qv::TrendResult bari = reference(Form32->Memo1->lines(), 1, 2000, 1);
  EXPECT_EQ(shown(), bari);
  expectBarsAndMarkers(bari);
  span("1", "3000");
  wheel("Su Tutte le Ruote");
  Form32->BitBtn1->click();
  EXPECT_EQ(platform.questions.size(), 1);
  // After the refusal the values from the Bari run stay as they were.
  EXPECT_EQ(shown(), bari);

  // A start below 1 reads as 1, an end past the last draw as the last draw.
  platform.clearRecords();
  span("-5", "99999");
  wheel("Su Napoli");
  Form32->BitBtn1->click();
  EXPECT_EQ(Form32->ComboBox6->text(), "1");
  EXPECT_EQ(Form32->ComboBox7->text(), "3900");
  // Napoli is wheel 6 in the archive's wheel numbering used by reference.
  EXPECT_EQ(shown(), reference(Form32->Memo1->lines(), 1, 3900, 6));

  // Refusals: a reversed span, a span that is no number, a wheel that is none of the list.
  const qv::TrendResult before = shown();
  // Each row gives the span and wheel to type and the messages or errors that must follow.
  const struct {
    QString first, last, wheel;
    QStringList messages, errors;
  } refused[] = {
      {"3000", "2000", "Su Bari",
       {"Attenzione: l'estrazione di arrivo viene prima di quella di partenza, correggi l'errore e riprova."},
       {}},
      {"dieci", "2000", "Su Bari", {}, {"'dieci' is not a valid integer value"}},
      {"1", "2000", "sulla Ruota Nazionale",
       {"Attenzione: scegli la ruota su cui effettuare il calcolo fra quelle dell'elenco."},
       {}},
  };
  for (const auto& r : refused) {
    platform.clearRecords();
    span(r.first, r.last);
    wheel(r.wheel);
    Form32->BitBtn1->click();
    EXPECT_EQ(platform.messages, r.messages);
    EXPECT_EQ(platform.errors, r.errors);
    // A refused run leaves every value as it was.
    EXPECT_EQ(shown(), before);
  }
}

TEST_F(TrendWindow, ASpanWithoutOutingsShowsNoMarkerAndEmptyBars) {
  // Reduced system 49 is 5 numbers in 4 terzine, so none of its numbers 81 to 85 appears among 12
  // to 16.
  open(49, {"81", "82", "83", "84", "85"});
  span("11", "11");
  wheel("Su Bari");
  Form32->BitBtn1->click();
  // Draw 11 of the sample archive has 12 to 16 on Bari.
  EXPECT_EQ(shown(), (qv::TrendResult{1, 1, 0, 0}));
  // With no outing and no average, none of the markers shows, unlike the runs checked by
  // expectBarsAndMarkers.
  for (int k = 0; k < qv::kMarkers; ++k) {
    EXPECT_FALSE(Form32->s[k]->isVisibleTo(Form32));
    EXPECT_FALSE(Form32->m[k]->isVisibleTo(Form32));
  }
  EXPECT_EQ(Form32->Gauge1->value(), 0);
  EXPECT_EQ(Form32->Gauge3->value(), 0);
}

class TrendOnTheRealArchive : public qvtest::WindowsTest {};

TEST_F(TrendOnTheRealArchive, TheValuesAreThoseComputedFromTheArchive) {
  // The test runs only where a copy of the real archive is at hand.
  if (!folder.copyRealArchive()) GTEST_SKIP() << "no real archive here";
  startProgram();
  const int last = archiveState.ultimaestrazione;
  Form31->showWindow();
  Form31->CheckBox1->setChecked(false);
  Form31->sistemi[44]->click();  // system 45: 20 numbers in 67 lines
  const QStringList numbers = {"3", "8", "11", "17", "22", "29", "31", "36", "40", "44",
                               "48", "52", "57", "61", "66", "70", "73", "79", "85", "90"};
  for (int i = 0; i < numbers.size(); ++i) Form31->e[i]->write(numbers[i]);
  Form31->SpeedButton49->click();
  Form31->BitBtn3->click();
  ASSERT_TRUE(Form32->isVisible());
  platform.clearRecords();
  Form32->BitBtn1->click();
  // For this 67-line system on all wheels the estimate is 4 seconds for each whole hundred draws.
  // Example: 10450 draws give 104 × 4 = 416 seconds, shown as 6 minutes and 56 seconds.
  const int seconds = (last / 100) * 4;
  EXPECT_EQ(platform.questions,
            QStringList{QString("Il calcolo verrà eseguito su %1 estrazioni e richiederà circa %2 secondi (circa %3 "
                                "minuti e %4 secondi). Vuoi Continuare?")
                            .arg(last)
                            .arg(seconds)
                            .arg(seconds / 60)
                            .arg(seconds % 60)});
  const qv::TrendResult all = reference(Form32->Memo1->lines(), 1, last, 0);
  EXPECT_EQ(shown(), all);
  expectBarsAndMarkers(all);

  Form32->ComboBox6->write("3000");
  Form32->ComboBox7->write("6000");
  Form32->ComboBox5->write("Su Roma");
  Form32->BitBtn1->click();
  // Roma is wheel 8 in the archive's numbering, and the span is 3000 to 6000.
  const qv::TrendResult roma = reference(Form32->Memo1->lines(), 3000, 6000, 8);
  EXPECT_EQ(shown(), roma);
  expectBarsAndMarkers(roma);
}
