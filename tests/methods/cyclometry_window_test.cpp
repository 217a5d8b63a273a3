// The cyclometry window driven through its controls: the search with its circle, cells
// and panels, the marking on the draws that follow, the export choice, the export and
// the print; on the real archive, searches checked against a computation made here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "archive/archive_state.h"
#include "collectors/memorandum_window.h"
#include "main/main_window.h"
#include "methods/cyclometry_window.h"
#include "support/program_folder.h"

namespace {

constexpr int kDraws = 10;
const QColor kYellow(0xFF, 0xFF, 0x00), kLime(0x00, 0xFF, 0x00), kRed(0xFF, 0x00, 0x00), kBlue(0x00, 0x00, 0xFF);
const QColor kMaroon(0x80, 0x00, 0x00), kWhite(0xFF, 0xFF, 0xFF), kGray(0x80, 0x80, 0x80);
const QColor kSilver(0xC0, 0xC0, 0xC0);

// The numbers that the search of draw 5 derives (figure 20 50 80 on Bari).
const std::set<int> kDerived = {35, 80, 20, 50, 65, 5};

// Draws whose wheels hold five close numbers none of which is derived from draw 5, with:
// draw 3 Bari 20 50 80 7 33; draw 5 Bari 20 50 1 2 3; draw 6 Bari 80 5 11 12 13 and
// Milano 3 = 35; draw 7 Milano 1 = 20; draw 8 Bari not drawn.
std::vector<qv::DrawRecord> fixtureDraws() {
  std::vector<int> filler;
  for (int n = 1; n <= 90; ++n)
    if (!kDerived.count(n)) filler.push_back(n);
  std::vector<qv::DrawRecord> draws(kDraws);
  for (int d = 0; d < kDraws; ++d)
    for (int p = 0; p < 50; ++p) draws[d][p] = static_cast<std::uint8_t>(filler[(p + 3 * d) % filler.size()]);
  const auto put = [&](int d, int p, std::initializer_list<int> numbers) {
    for (int n : numbers) draws[d - 1][p++ - 1] = static_cast<std::uint8_t>(n);
  };
  put(3, 1, {20, 50, 80, 7, 33});
  put(5, 1, {20, 50, 1, 2, 3});
  put(6, 1, {80, 5, 11, 12, 13});
  put(6, 23, {35});
  put(7, 21, {20});
  put(8, 1, {0, 0, 0, 0, 0});
  return draws;
}

QColor ink(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
QColor ground(const QWidget* w) { return w->palette().color(QPalette::Window); }
QColor base(const QWidget* w) { return w->palette().color(QPalette::Base); }
QColor windowColour() { return QApplication::palette().color(QPalette::Base); }

QStringList texts(const auto& labels) {
  QStringList out;
  for (const QLabel* l : labels) out << l->text();
  return out;
}
// The cells by archive position (1..50) whose background is `colour`.
std::set<int> cellsOf(const QColor& colour) {
  std::set<int> out;
  for (int p = 1; p <= 50; ++p)
    if (base(Form67->panel->caselle[p - 1]) == colour) out.insert(p);
  return out;
}
std::set<int> litOnCircle() {
  std::set<int> out;
  for (int n = 1; n <= 90; ++n)
    if (ground(Form67->r[n - 1]) == kYellow) {
      out.insert(n);
    } else {
      EXPECT_EQ(ground(Form67->r[n - 1]), kMaroon) << n;
    }
  return out;
}
QStringList printed(const QString& text) {
  QStringList lines = text.split('\n');
  EXPECT_EQ(lines.takeLast(), "");
  EXPECT_EQ(lines.takeLast(), "");
  return lines;
}

class CyclometryWindow : public qvtest::WindowsTest {
 protected:
  void SetUp() override {
    qvtest::writeArchive(folder, fixtureDraws());
    QDir(folder.path()).mkdir("files");
    startProgram();
    Form1->BitBtn70Click();
    platform.clearRecords();
  }
  static void show(int d) {
    Form67->panel->cerca->write("");
    Form67->panel->cerca->write(QString::number(d));
  }
  static void search(int d, const QString& wheel) {
    show(d);
    Form67->ComboBox5->write(wheel);
    Form67->BitBtn6->click();
  }
};

TEST_F(CyclometryWindow, SearchShowsTheFigureAndItsNumbers) {
  for (const qv::EditBox* cell : Form67->panel->caselle) EXPECT_TRUE(cell->isReadOnly());
  search(3, "Su Bari");  // 20 50 80 7 33: (1,2) passes, (2,3) passes and wins
  EXPECT_EQ(texts(std::array{Form67->c1, Form67->c2, Form67->c3}), (QStringList{"50", "80", "20"}));
  EXPECT_EQ(texts(std::array{Form67->ambata1, Form67->ambata2}), (QStringList{"65", "20"}));
  EXPECT_EQ(texts(Form67->ambo), (QStringList{"65", "50", "65", "80", "20", "5", "20", "35"}));
  EXPECT_EQ(texts(Form67->espo), (QStringList{"65", "20", "50", "80", "5", "35"}));
  EXPECT_EQ(litOnCircle(), (std::set<int>{20, 50, 80}));
  EXPECT_EQ(ink(Form67->r[19]), QColor(Qt::black));
  EXPECT_EQ(cellsOf(kLime), (std::set<int>{1, 2, 3}));
  EXPECT_EQ(Form67->Label12->text(), "Ciclometria calcolata su Su Bari");
  EXPECT_EQ(Form67->Label47->text(), Form67->Label12->text());
  EXPECT_FALSE(Form67->nocic1->isVisibleTo(Form67));
  for (int k = 0; k < 6; ++k) {
    EXPECT_TRUE(Form67->Check[k]->isChecked() && Form67->Check[k]->isEnabled()) << k;
    EXPECT_EQ(ink(Form67->espo[k]), kWhite) << k;
    EXPECT_EQ(Form67->espo[k]->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Form67->espo[k]->toolTip(), "Clicca per NON esportare il numero " + Form67->espo[k]->text());
  }
  EXPECT_TRUE(Form67->BitBtn10->isEnabled() && Form67->SpeedButton3->isEnabled());
  EXPECT_TRUE(Form67->Image31->isVisibleTo(Form67));
  EXPECT_EQ(texts(std::array{Form67->Label53, Form67->Label19}),
            (QStringList{"Stampa la Ciclometria", "Calcolata Su Bari"}));
  EXPECT_EQ(ink(Form67->Label19), kWhite);

  // A text that names no wheel is refused before anything changes.
  for (const QString typed : {"Su Ba", "Su Tutte le Ruote"}) {
    platform.clearRecords();
    Form67->ComboBox5->write(typed);
    Form67->BitBtn6->click();
    EXPECT_EQ(platform.messages, QStringList{"Attenzione: scegli una ruota dall'elenco."});
    EXPECT_EQ(Form67->c1->text(), "50");
    EXPECT_EQ(Form67->Label12->text(), "Ciclometria calcolata su Su Bari");
    EXPECT_EQ(cellsOf(kLime), (std::set<int>{1, 2, 3}));
  }

  // A second search ticks again what the user unticked.
  Form67->Check[2]->click();
  EXPECT_FALSE(Form67->Check[2]->isChecked());
  search(3, "Su Bari");
  EXPECT_TRUE(Form67->Check[2]->isChecked());
  EXPECT_EQ(ink(Form67->espo[2]), kWhite);

  // A wheel not drawn: no figure, every result "0", the panels inactive.
  platform.clearRecords();
  search(8, "Su Bari");
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  EXPECT_EQ(texts(std::array{Form67->c1, Form67->c2, Form67->c3, Form67->ambata1, Form67->ambata2}),
            QStringList(5, "0"));
  EXPECT_EQ(texts(Form67->ambo), QStringList(8, "0"));
  EXPECT_EQ(texts(Form67->espo), QStringList(6, "0"));
  EXPECT_TRUE(Form67->nocic1->isVisibleTo(Form67) && Form67->nocic2->isVisibleTo(Form67));
  EXPECT_TRUE(litOnCircle().empty());
  EXPECT_TRUE(cellsOf(kLime).empty());
  for (int k = 0; k < 6; ++k) {
    EXPECT_FALSE(Form67->Check[k]->isChecked() || Form67->Check[k]->isEnabled()) << k;
    EXPECT_EQ(ink(Form67->espo[k]), kGray);
    EXPECT_EQ(Form67->espo[k]->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(Form67->espo[k]->toolTip(), "");
  }
  EXPECT_FALSE(Form67->BitBtn10->isEnabled() || Form67->SpeedButton3->isEnabled());
  EXPECT_FALSE(Form67->Image31->isVisibleTo(Form67));
  EXPECT_EQ(texts(std::array{Form67->Label53, Form67->Label19}),
            (QStringList{"Stampa non", "Disponibile al Momento"}));
  EXPECT_EQ(ink(Form67->Label53), kSilver);
  QTest::mouseClick(Form67->espo[0], Qt::LeftButton);  // no figure: the labels are no links
  EXPECT_FALSE(Form67->Check[0]->isChecked());
}

TEST_F(CyclometryWindow, ViewerMarksTheDerivedNumbersOnTheDrawsThatFollow) {
  // Before any search the "0" labels mark nothing, not even on a wheel not drawn.
  Form67->CheckBox3->click();
  show(7);
  Form67->panel->avanti->click();  // draw 8: Bari not drawn
  for (const qv::Label* label : Form67->ambo) EXPECT_EQ(ink(label), kWhite);
  EXPECT_TRUE(cellsOf(kRed).empty());
  Form67->CheckBox3->click();

  search(5, "Su Bari");  // 20 50: ambate 35 80, ambi 35-20 35-50 80-65 80-5
  EXPECT_EQ(texts(Form67->ambo), (QStringList{"35", "20", "35", "50", "80", "65", "80", "5"}));
  Form67->CheckBox3->click();
  EXPECT_EQ(Form67->panel->avanti->palette().color(QPalette::ButtonText), kBlue);
  EXPECT_EQ(Form67->panel->indietro->palette().color(QPalette::ButtonText), kBlue);
  EXPECT_TRUE(litOnCircle().empty());  // ticking clears the figure and marks nothing
  EXPECT_TRUE(cellsOf(kLime).empty());

  Form67->panel->avanti->click();  // draw 6: Bari 80 5, Milano 35
  EXPECT_EQ(Form67->panel->tot->text(), "6");
  const std::array<bool, 8> bari = {false, false, false, false, true, false, true, true};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(ink(Form67->ambo[k]), bari[k] ? kYellow : kWhite) << k;
    EXPECT_EQ(Form67->quadro[k]->isVisibleTo(Form67), bari[k]) << k;
  }
  EXPECT_FALSE(Form67->quadroambata1->isVisibleTo(Form67));
  EXPECT_TRUE(Form67->quadroambata2->isVisibleTo(Form67));
  EXPECT_EQ(cellsOf(kRed), (std::set<int>{1, 2, 23}));
  EXPECT_EQ(Form67->c1->text(), "20");  // the results stay those of draw 5

  // The wheel chosen now is the one tested: Milano 1 is 20 on draw 7.
  Form67->ComboBox5->write("Su Milano");
  Form67->panel->avanti->click();
  for (int k = 0; k < 8; ++k) EXPECT_EQ(ink(Form67->ambo[k]), k == 1 ? kYellow : kWhite) << k;
  EXPECT_EQ(cellsOf(kRed), std::set<int>{21});

  // "Ultima Estraz." clears the cells but marks nothing: the marks of the labels stay.
  Form67->panel->ultima->click();
  EXPECT_TRUE(cellsOf(kRed).empty());
  EXPECT_EQ(ink(Form67->ambo[1]), kYellow);
  EXPECT_TRUE(Form67->quadro[1]->isVisibleTo(Form67));

  // Unticking: the frames hidden, the labels white, the red cells of the last marking kept.
  show(5);
  Form67->panel->avanti->click();
  Form67->CheckBox3->click();
  EXPECT_EQ(Form67->panel->avanti->palette().color(QPalette::ButtonText), QApplication::palette().color(QPalette::WindowText));
  for (int k = 0; k < 8; ++k) EXPECT_FALSE(Form67->quadro[k]->isVisibleTo(Form67));
  for (const qv::Label* label : Form67->ambo) EXPECT_EQ(ink(label), kWhite);
  EXPECT_FALSE(cellsOf(kRed).empty());
  Form67->panel->indietro->click();  // off: no marking, the cells cleared
  EXPECT_TRUE(cellsOf(kRed).empty());
  EXPECT_EQ(cellsOf(windowColour()).size(), 50u);
}

TEST_F(CyclometryWindow, ExportChoiceAndExportToTheMemorandum) {
  search(3, "Su Bari");  // 65 20 50 80 5 35
  QTest::mouseClick(Form67->espo[1], Qt::LeftButton);  // the label unticks its box
  EXPECT_FALSE(Form67->Check[1]->isChecked());
  EXPECT_EQ(ink(Form67->espo[1]), kGray);
  EXPECT_EQ(Form67->espo[1]->toolTip(), "Clicca per ESPORTARE il numero 20");
  QTest::mouseClick(Form67->espo[1], Qt::LeftButton);
  EXPECT_TRUE(Form67->Check[1]->isChecked());
  EXPECT_EQ(Form67->espo[1]->toolTip(), "Clicca per NON esportare il numero 20");
  Form67->Check[4]->click();

  // The viewer and the wheel combo moved since: the source is the search's.
  Form67->panel->avanti->click();
  Form67->ComboBox5->write("Su Roma");
  platform.clearRecords();
  Form67->BitBtn10->click();
  EXPECT_EQ(Form67->numeridaesportare, (std::array<int, 6>{65, 20, 50, 80, 0, 35}));
  QStringList memo;
  for (int k = 0; k < 6; ++k) memo << Form49->Edit[k]->text();
  EXPECT_EQ(memo, (QStringList{"65", "20", "50", "80", "35", ""}));
  EXPECT_EQ(Form49->Edit[0]->toolTip(), "Numero Importato da Ciclometria calcolata Su Bari alla Estrazione N° 3");
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Bari");
  ASSERT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.messages[0].startsWith("Numeri Esportati con Successo!"));

  // Nothing ticked: said, and nothing written.
  for (qv::CheckBox* box : Form67->Check)
    if (box->isChecked()) box->click();
  platform.clearRecords();
  Form67->BitBtn10->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: nessun numero selezionato da esportare a MemoranduM"});
  EXPECT_EQ(Form49->Edit[5]->text(), "");
}

TEST_F(CyclometryWindow, PrintReportsTheSearch) {
  search(5, "Su Bari");
  const QString date = Form67->panel->gg->text() + "/" + Form67->panel->mm->text() + "/" + Form67->panel->aa->text();
  Form67->panel->avanti->click();
  Form67->ComboBox5->write("Su Roma");
  Form67->SpeedButton3->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  const QString rule(180, '-');
  EXPECT_EQ(printed(platform.printedTexts[0]),
            (QStringList{rule, "                        Ciclometria Calcolata Su Bari",
                         "                        All' Estrazione Numero 5 del " + date, rule, "", "",
                         "I Numeri della Ciclometria: 20 50 (80)", "Ruota: Su Bari", "",
                         "I Numeri Calcolati sulla Ciclometria:", "Ambata 1: 35", "Ambata 2: 80", "Ambo 1: 35 20",
                         "Ambo 2: 35 50", "Ambo 3: 80 65", "Ambo 4: 80 5", "", "", "",
                         "Ciclometria - by www.quadrivento.it"}));
}

TEST_F(CyclometryWindow, HelpTipAndLogo) {
  search(3, "Su Bari");  // the TIP is shown once a figure is found
  platform.clearRecords();
  Form67->BitBtn5->click();
  QTest::mouseClick(Form67->Image1, Qt::LeftButton);
  QTest::mouseClick(Form67->Image31, Qt::LeftButton);
  ASSERT_EQ(platform.messages.size(), 3);
  EXPECT_TRUE(platform.messages[0].startsWith("Scegli una ruota delle 10"));
  EXPECT_TRUE(platform.messages[1].startsWith("La Ciclometria è una metodologia"));
  EXPECT_TRUE(platform.messages[2].startsWith("In alcune pagine del programma"));
  QTest::mouseClick(Form67->Image15, Qt::LeftButton);
  EXPECT_EQ(platform.openedUrls.size(), 1);
}

class CyclometryOnRealArchive : public qvtest::WindowsTest {};

TEST_F(CyclometryOnRealArchive, SearchesAgreeWithTheirOwnComputation) {
  if (!folder.copyRealArchive()) GTEST_SKIP();
  startProgram();
  Form1->BitBtn70Click();
  const qv::Archive& a = archiveState.archivio;
  int found = 0;
  for (int d = a.count() - 40; d <= a.count(); ++d) {
    Form67->panel->cerca->write(QString::number(d));
    for (int w = 1; w <= 10; ++w) {
      Form67->ComboBox5->write(Form67->ComboBox5->itemText(w - 1));
      Form67->BitBtn6->click();
      // Every pair of positions exactly 30 apart, in position order: the last one is the figure.
      std::vector<std::array<int, 3>> pairs;
      for (int i = 1; i <= 5; ++i)
        for (int j = i + 1; j <= 5; ++j) {
          const int x = a.number(d, w, i), y = a.number(d, w, j);
          if (x && std::abs(x - y) == 30) pairs.push_back({x, y, (std::max(x, y) + 29) % 90 + 1});
        }
      const std::array<int, 3> expected = pairs.empty() ? std::array<int, 3>{} : pairs.back();
      EXPECT_EQ(Form67->c1->text().toInt(), expected[0]) << d << " " << w;
      EXPECT_EQ(Form67->c2->text().toInt(), expected[1]) << d << " " << w;
      EXPECT_EQ(Form67->c3->text().toInt(), expected[2]) << d << " " << w;
      if (pairs.empty()) continue;
      ++found;
      const int ambata = (expected[0] + expected[1]) / 2;
      EXPECT_EQ(Form67->ambata1->text().toInt(), ambata);
      EXPECT_EQ(Form67->ambata2->text().toInt(), (ambata + 44) % 90 + 1);
    }
  }
  EXPECT_GT(found, 0);
}

}  // namespace
