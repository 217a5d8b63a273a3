// "Risultati Incrociati": the search driving the distance, lamp, delay and frequency
// windows, checked against the methods computed here; its refusals, which change
// nothing; the marking on the viewer's draws; the print and the export; then a search
// that finds nothing and a search on the real archive.
#include <gtest/gtest.h>

#include <QTest>
#include <map>
#include <numeric>
#include <random>
#include <set>

#include "archive/archive_state.h"
#include "collectors/memorandum_window.h"
#include "main/main_window.h"
#include "methods/companion_reference.h"
#include "methods/crossed_results_window.h"
#include "methods/distance_method_window.h"
#include "methods/lamp_method_window.h"
#include "shared/state.h"
#include "statistics/delay_window.h"
#include "statistics/frequency_window.h"
#include "support/program_folder.h"

namespace {

using companionref::Archive;

const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kFuchsia(255, 0, 255);

template <std::size_t N>
QStringList texts(const std::array<qv::Label*, N>& labels) {
  QStringList out;
  for (const qv::Label* label : labels) out << label->text();
  return out;
}

QStringList numbers(std::initializer_list<int> values) {
  QStringList out;
  for (int n : values) out << QString::number(n);
  return out;
}

template <class C>
QStringList numbers(const C& values, int count) {
  QStringList out;
  for (int i = 0; i < count; ++i) out << QString::number(values[static_cast<std::size_t>(i)]);
  return out;
}

// The 30 picks as the methods give them for draw d and wheel w, computed here.
QStringList expectedPicks(const Archive& a, int d, int w) {
  const int last = static_cast<int>(a.draws.size());
  const qv::MethodForecast distance = qv::distanceMethod(a, w, 1, d, a.number(d, w, 1)).forecast;
  const qv::MethodForecast lamp = companionref::literalLamp(a, w, a.number(d, w, 1), 1, d);
  const qv::DelayTable delays = qv::computeDelays(a, qv::kAllWheels, {1, last});
  const qv::OutingsTable outings = qv::computeOutings(a, qv::kAllWheels, {1, last});
  QStringList picks = numbers(distance.best, 3) + numbers(lamp.best, 3);
  for (int i = 0; i < 12; ++i) picks << "0";  // the best of the week is not there yet
  return picks + numbers(delays.ordine, 6) + numbers(outings.ordine, 6);
}

// The numbers standing in two or more of the six lists, by first pick.
QStringList expectedCrossing(const QStringList& picks) {
  const int ends[] = {3, 6, 12, 18, 24, 30};
  std::map<QString, std::set<int>> lists;
  for (int k = 0, list = 0; k < 30; ++k) {
    if (k == ends[list]) ++list;
    if (picks[k] != "0") lists[picks[k]].insert(list);
  }
  QStringList out;
  for (const QString& pick : picks)
    if (pick != "0" && lists[pick].size() >= 2 && !out.contains(pick)) out << pick;
  return out;
}

bool yellow(const qv::EditBox* cell) { return cell->palette().color(QPalette::Base) == kYellow; }
QColor fontOf(const qv::Label* label) { return label->palette().color(QPalette::WindowText); }

// Draws 1..25 take every wheel's numbers from 1..6, so that 1..6 are the most frequent
// numbers and, never drawn after, the most delayed: they cross between the last two
// lists. From draw 26 Napoli draws from 7..12 and the other wheels run through 13..90,
// so the methods' picks on Napoli can cross besides. Napoli is not drawn in draw 10.
Archive crossingArchive(int draws) {
  Archive a;
  std::mt19937 random(5);
  int next = 13;
  for (int d = 1; d <= draws; ++d) {
    qv::DrawRecord r{};
    for (int w = 1; w <= 10; ++w) {
      if (w == 6 && d == 10) continue;
      std::vector<int> pool;
      if (d <= 25 || w == 6)
        pool = d <= 25 ? std::vector<int>{1, 2, 3, 4, 5, 6} : std::vector<int>{7, 8, 9, 10, 11, 12};
      else
        for (int k = 0; k < 5; ++k, next = next == 90 ? 13 : next + 1) pool.push_back(next);
      std::shuffle(pool.begin(), pool.end(), random);
      for (int k = 0; k < 5; ++k) r[static_cast<std::size_t>(5 * (w - 1) + k)] = static_cast<std::uint8_t>(pool[static_cast<std::size_t>(k)]);
    }
    a.draws.push_back(r);
  }
  return a;
}

class CrossedWindow : public qvtest::WindowsTest {
 protected:
  static constexpr int kDraws = 40;
  void SetUp() override {
    archive = crossingArchive(kDraws);
    qvtest::writeArchive(folder, archive.draws);
    startProgram();
    platform.clearRecords();
  }
  // A draw on which the search on Napoli crosses more than six numbers.
  int manyCrossed() const {
    for (int d = 27; d <= kDraws; ++d)
      if (expectedCrossing(expectedPicks(archive, d, 6)).size() > 6) return d;
    return 0;
  }
  // Opens the window on draw d with the wheel chosen.
  void open(int d, const QString& wheel) {
    Form1->Edit7->write(QString::number(d));
    Form1->BitBtn50Click();
    Form54->ComboBox5->write(wheel);
  }
  // A draw in which wheel w was drawn, from `from` on.
  int drawnFrom(int from, int w) const {
    for (int d = from; d <= kDraws; ++d)
      if (archive.number(d, w, 1) != 0) return d;
    return 0;
  }
  QStringList crossed() const {
    QStringList out;
    for (const std::string& n : Form54->risultato()->crossed) out << QString::fromStdString(n);
    return out;
  }
  Archive archive;
};

TEST_F(CrossedWindow, SearchCrossesThePicksOfTheDrivenWindowsAndLeavesThemHidden) {
  const int d = manyCrossed();
  ASSERT_GT(d, 0);
  open(d, "Su Napoli");
  EXPECT_EQ(Form54->Label2->text(), QString::number(d + 1));
  EXPECT_FALSE(Form54->SpeedButton2->isEnabled());
  EXPECT_FALSE(Form54->BitBtn7->isEnabled());
  Form54->BitBtn50->click();
  ASSERT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join('\n').toStdString();

  const QStringList picks = expectedPicks(archive, d, 6);
  QStringList shown;
  for (const qv::Label* label : Form54->picks()) shown << label->text();
  EXPECT_EQ(shown, picks);
  const QStringList expected = expectedCrossing(picks);
  ASSERT_GT(expected.size(), 6);
  EXPECT_EQ(crossed(), expected);
  EXPECT_EQ(texts(Form54->numeri), expected.mid(0, 6));
  EXPECT_TRUE(Form54->incrociati->isHidden());
  EXPECT_TRUE(Form54->SpeedButton2->isEnabled());
  EXPECT_TRUE(Form54->BitBtn7->isEnabled());
  EXPECT_EQ(Form54->Label21->text(), "Stampa");
  EXPECT_EQ(Form54->Label23->text(), "I Risultati");
  EXPECT_EQ(fontOf(Form54->Label21), kWhite);

  // What the search leaves elsewhere: the driven windows on the draw and wheel, none shown.
  for (qv::CompanionMethodWindow* w : {static_cast<qv::CompanionMethodWindow*>(Form33),
                                       static_cast<qv::CompanionMethodWindow*>(Form27)}) {
    EXPECT_EQ(w->panel->tot->text(), QString::number(d));
    EXPECT_EQ(w->ComboBox5->text(), "Su Napoli");
    EXPECT_EQ(w->ComboBox3->text(), QString::number(d));
    EXPECT_FALSE(w->isVisible());
  }
  EXPECT_EQ(Form2->ComboBox1->text(), "Su Tutte le Ruote");
  EXPECT_EQ(Form3->ComboBox1->text(), "Su Tutte le Ruote");
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_FALSE(Form3->isVisible());
  EXPECT_EQ(Form1->estrazioneMostrata().tot, QString::number(d));
  EXPECT_EQ(Form1->ComboBox1->text(), "Su Tutte le Ruote");
  EXPECT_EQ(Form1->ComboBox2->text(), "Su Tutte le Ruote");
  EXPECT_EQ(Form1->ComboBox3->text(), "1");
  EXPECT_EQ(Form1->ComboBox4->text(), QString::number(kDraws));
  EXPECT_EQ(sharedFlags.nonmostrare, 0);

  // The same search again gives the same result.
  Form54->BitBtn50->click();
  EXPECT_EQ(crossed(), expected);
}

TEST_F(CrossedWindow, RefusedSearchesKeepThePicksAndTheResult) {
  const int d = drawnFrom(20, 6);
  open(d, "Su Napoli");
  Form54->BitBtn50->click();
  const QStringList picks = [] {
    QStringList out;
    for (const qv::Label* label : Form54->picks()) out << label->text();
    return out;
  }();
  const QStringList result = texts(Form54->numeri);
  platform.clearRecords();

  // A wheel text that names no wheel: refused before any window is driven.
  Form54->ComboBox5->write("Napoli");
  Form33->ComboBox5->write("Su Roma");
  Form54->BitBtn50->click();
  ASSERT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.messages[0].contains("Napoli"));
  EXPECT_EQ(Form33->ComboBox5->text(), "Su Roma");

  // A driven analysis that refuses (its span start is no number, then a wheel not drawn):
  // its message is shown and this window keeps what it had.
  Form54->ComboBox5->write("Su Napoli");
  Form33->ComboBox2->write("abc");
  platform.clearRecords();
  Form54->BitBtn50->click();
  EXPECT_EQ(platform.messages.size(), 1);
  Form33->ComboBox2->write("Prima Estrazione");
  int undrawn = 0;
  for (int k = 1; k <= kDraws && !undrawn; ++k)
    if (archive.number(k, 6, 1) == 0) undrawn = k;
  ASSERT_GT(undrawn, 0);
  Form54->panel->cerca->write(QString::number(undrawn));
  platform.clearRecords();
  Form54->BitBtn50->click();
  EXPECT_EQ(platform.messages.size(), 1);
  // The lamp method's refusal of its extract ends the search too.
  Form54->panel->cerca->write(QString::number(d));
  Form27->ComboBox1->write("9");
  platform.clearRecords();
  Form54->BitBtn50->click();
  EXPECT_EQ(platform.allBoxes().size(), 1);

  QStringList now;
  for (const qv::Label* label : Form54->picks()) now << label->text();
  EXPECT_EQ(now, picks);
  EXPECT_EQ(texts(Form54->numeri), result);
  EXPECT_TRUE(Form54->BitBtn7->isEnabled());
  EXPECT_EQ(sharedFlags.nonmostrare, 0);
}

TEST_F(CrossedWindow, ViewerMarksTheCrossedNumbersOnTheChosenWheel) {
  const int d = manyCrossed();
  ASSERT_GT(d, 0);
  open(d, "Su Napoli");
  Form54->BitBtn50->click();
  const QStringList all = crossed();
  // A fresh result starts unmarked.
  for (const qv::EditBox* cell : Form54->panel->caselle) EXPECT_FALSE(yellow(cell));

  // Typing a draw number moves the viewer at each keystroke, marks, and shows "Aggiorna".
  Form54->ComboBox5->write("Su Bari");
  QTest::keyClicks(Form54->panel->cerca, "24");
  EXPECT_TRUE(Form54->panel->aggiorna->isVisibleTo(Form54));

  struct Step {
    const char* what;
    qv::Button* button;  // none: the typed draw
    QString wheel;
    int draw;
    bool marks;  // false: the colours stay as they were
  };
  const Step steps[] = {
      {"the typed draw", nullptr, "Su Bari", 24, true},
      {"Avanti", Form54->panel->avanti, "Su Bari", 25, true},
      {"Avanti on another wheel", Form54->panel->avanti, "Su Napoli", 26, true},
      {"Indietro", Form54->panel->indietro, "Su Napoli", 25, true},
      {"1° Estrazione keeps the colours", Form54->panel->prima, "Su Napoli", 1, false},
      {"Ultima Estraz. keeps the colours", Form54->panel->ultima, "Su Napoli", kDraws, false},
      {"Avanti on the last draw", Form54->panel->avanti, "Su Napoli", kDraws, true},
      {"a text that names no wheel clears", Form54->panel->indietro, "Napoli", kDraws - 1, true},
  };
  int marked = 0;
  for (const Step& s : steps) {
    QList<bool> before;
    for (const qv::EditBox* cell : Form54->panel->caselle) before << yellow(cell);
    Form54->ComboBox5->write(s.wheel);
    if (s.button) s.button->click();
    EXPECT_EQ(Form54->panel->tot->text(), QString::number(s.draw)) << s.what;
    EXPECT_EQ(Form54->Label2->text(), QString::number(s.draw + 1)) << s.what;
    const int w = qv::readMethodWheel(s.wheel.toStdString()).value;
    for (int p = 1; p <= 50; ++p) {
      const qv::EditBox* cell = Form54->panel->caselle[p - 1];
      const bool expected = s.marks ? w > 0 && (p - 1) / 5 == w - 1 && all.contains(cell->text()) : before[p - 1];
      EXPECT_EQ(yellow(cell), expected) << s.what << " cell " << p;
      marked += expected ? 1 : 0;
    }
    if (!s.marks) continue;
    for (int i = 0; i < 6; ++i) {
      bool hit = false;
      for (int e = 1; w > 0 && e <= 5; ++e) hit = hit || Form54->numeri[i]->text() == QString::number(archive.number(s.draw, w, e));
      EXPECT_EQ(fontOf(Form54->numeri[i]), hit ? kWhite : kFuchsia) << s.what << " label " << i;
    }
  }
  EXPECT_GT(marked, 0);
  EXPECT_EQ(platform.messages, QStringList{"Nessuna estrazione successiva"});

  // "Aggiorna" goes back to the typed draw.
  Form54->panel->aggiorna->click();
  EXPECT_EQ(Form54->panel->tot->text(), "24");
  // The cells only mirror the archive.
  EXPECT_TRUE(Form54->panel->caselle[0]->isReadOnly());
}

TEST_F(CrossedWindow, PrintAndExportBelongToTheSearch) {
  const int d = manyCrossed();
  ASSERT_GT(d, 0);
  open(d, "Su Napoli");
  Form54->BitBtn50->click();
  const QStringList all = crossed();
  // The viewer and the wheel move on; the report and the export keep the search's.
  Form54->panel->avanti->click();
  Form54->ComboBox5->write("Su Bari");
  Form54->SpeedButton2->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  const QStringList lines = platform.printedTexts[0].split('\n');
  EXPECT_EQ(lines[1], QString(34, ' ') + "Risultati Incrociati Su Napoli");
  EXPECT_EQ(lines[2], QString(34, ' ') + "Validi per l' Estrazione Numero " + QString::number(d + 1));
  EXPECT_EQ(lines[20], all.join(' '));

  Form54->BitBtn7->click();
  QStringList filled;
  for (const qv::EditBox* slot : Form49->Edit)
    if (!slot->text().isEmpty()) filled << slot->text();
  EXPECT_EQ(filled, all);
  EXPECT_EQ(Form49->Edit[0]->toolTip(), "Numero Importato da Risultati Incrociati Su Napoli");
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Napoli");
  EXPECT_TRUE(platform.messages.last().startsWith("Numeri Esportati con Successo!"));
  EXPECT_FALSE(Form54->BitBtn7->isEnabled());
}

TEST_F(CrossedWindow, HelpAndLogo) {
  Form54->SpeedButton3->click();
  ASSERT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.messages[0].startsWith("Scegli una ruota e clicca il pulsante \"Trova i Risultati Incrociati\"."));
  EXPECT_TRUE(platform.messages[0].endsWith("anche esportarli in Memorandum."));
  QTest::mouseClick(Form54->Image6, Qt::LeftButton);
  EXPECT_EQ(platform.openedUrls.size(), 1);
}

// Draws of numbers 1..90 at random: among the wheels of one draw, some searches cross
// numbers and some cross none.
class CrossedWideArchive : public qvtest::WindowsTest {
 protected:
  void SetUp() override {
    std::mt19937 random(3);
    std::vector<qv::DrawRecord> draws(120);
    for (qv::DrawRecord& r : draws)
      for (int w = 0; w < 10; ++w) {
        std::vector<int> pool(90);
        std::iota(pool.begin(), pool.end(), 1);
        std::shuffle(pool.begin(), pool.end(), random);
        for (int k = 0; k < 5; ++k) r[static_cast<std::size_t>(5 * w + k)] = static_cast<std::uint8_t>(pool[static_cast<std::size_t>(k)]);
      }
    qvtest::writeArchive(folder, draws);
    startProgram();
    platform.clearRecords();
  }
};

TEST_F(CrossedWideArchive, SearchThatFindsNothingTurnsPrintAndExportOff) {
  bool sawFound = false, nothingAfterFound = false;
  for (int d = 100; d <= 110 && !nothingAfterFound; ++d) {
    Form1->Edit7->write(QString::number(d));
    Form1->BitBtn50Click();
    for (const QString& wheel : qv::methodWheelItems()) {
      Form54->ComboBox5->write(wheel);
      Form54->BitBtn50->click();
      ASSERT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join('\n').toStdString();
      const bool found = !Form54->risultato()->crossed.empty();
      if (!found && sawFound && !nothingAfterFound) {
        nothingAfterFound = true;
        EXPECT_FALSE(Form54->incrociati->isHidden());
        EXPECT_EQ(Form54->incrociati->text(), "Nessun Numero Incrociato");
        EXPECT_EQ(texts(Form54->numeri), QStringList(6, QString()));
        EXPECT_FALSE(Form54->SpeedButton2->isEnabled());
        EXPECT_FALSE(Form54->BitBtn7->isEnabled());
        EXPECT_EQ(Form54->Label21->text(), "Stampa non");
        EXPECT_EQ(Form54->Label23->text(), "Disponibile al Momento");
        EXPECT_EQ(fontOf(Form54->Label23), QColor(192, 192, 192));
        // Nothing to send or print: said, and the Memorandum stays empty.
        Form54->BitBtn7Click();
        Form54->SpeedButton2Click();
        EXPECT_EQ(platform.messages.size(), 2);
        EXPECT_TRUE(platform.printedTexts.isEmpty());
        EXPECT_TRUE(Form49->Edit[0]->text().isEmpty());
        platform.clearRecords();
      }
      sawFound = sawFound || found;
    }
  }
  EXPECT_TRUE(nothingAfterFound);
}

class CrossedRealArchive : public qvtest::WindowsTest {};

TEST_F(CrossedRealArchive, SearchMatchesTheMethodsComputedHere) {
  if (!folder.copyRealArchive()) GTEST_SKIP();
  startProgram();
  platform.clearRecords();
  const Archive& a = archiveState.archivio;
  const int last = archiveState.ultimaestrazione;
  Form1->BitBtn4Click();
  Form1->BitBtn50Click();
  Form54->ComboBox5->write("Su Roma");
  Form54->BitBtn50->click();
  ASSERT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join('\n').toStdString();
  const QStringList picks = expectedPicks(a, last, 8);
  QStringList shown;
  for (const qv::Label* label : Form54->picks()) shown << label->text();
  EXPECT_EQ(shown, picks);
  QStringList result;
  for (const std::string& n : Form54->risultato()->crossed) result << QString::fromStdString(n);
  EXPECT_EQ(result, expectedCrossing(picks));
}

}  // namespace
