// The three grid-method windows driven through their controls: the draw panel and its
// re-marking, the methods, the user's picks and signs, the back-tests against the same
// run clicked through the panel, the method file, the prints and the exports; on the
// real archive, one back-test of each window against a computation made here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <set>

#include "archive/archive_state.h"
#include "collectors/collectors_state.h"
#include "collectors/memorandum_window.h"
#include "main/main_window.h"
#include "methods/cabalistic_methods_window.h"
#include "methods/fortune_methods_window.h"
#include "methods/own_method_window.h"
#include "platform/files.h"
#include "support/program_folder.h"
#include "systems/build_your_own_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/systems_state.h"

namespace {

// Size of the fixture archive: the last draw the windows can show is 44, and the label naming the
// next draw reads 45 until a draw is looked up.
constexpr int kDraws = 44;
// Yellow is the background of cells hit on a winning wheel once the panel moves past the computed
// draw; aqua is the background of every cell of the own-method window while it waits for its
// picks.
const QColor kYellow(0xFF, 0xFF, 0x00), kAqua(0x00, 0xFF, 0xFF);

// Draw d, wheel w (0..9), extract e (0..4): five different numbers a wheel.
std::uint8_t generated(int d, int w, int e) { return static_cast<std::uint8_t>((d * 11 + w * 9 + e * 18) % 90 + 1); }

// The fixture: generated draws; wheels not drawn in draws 10..12 (Genova) and 11
// (Venezia); draw 21 repeats draw 20; draw 31's Bari holds five of the numbers that
// "Metodo Incognito" takes from draw 30, draw 35's Bari four of those of draw 34; draw
// 40 repeats a number in the cells of "Metodo della Grande Croce".
std::vector<qv::DrawRecord> fixtureDraws() {
  // draws[d - 1] holds draw d, and its position p in 0..49 is wheel p / 5, extract p % 5.
  std::vector<qv::DrawRecord> draws(kDraws);
  // Within one wheel the offsets 18 * e are 0, 18, 36, 54 and 72, all different modulo 90, so each
  // wheel holds five different numbers. Example: draw 1, wheel 0, extract 0 gives (11 + 0 + 0) %
  // 90 + 1 = 12.
  for (int d = 1; d <= kDraws; ++d)
    for (int p = 0; p < 50; ++p) draws[d - 1][p] = generated(d, p / 5, p % 5);
  // Five zeros are how a wheel not drawn is stored; the computation below skips such a wheel, and
  // the first test checks that the window marks nothing there.
  for (int d = 10; d <= 12; ++d)
    for (int p = 15; p < 20; ++p) draws[d - 1][p] = 0;
  // draws[10] is draw 11, and positions 45..49 are its last wheel.
  for (int p = 45; p < 50; ++p) draws[10][p] = 0;
  // Index 20 is draw 21 and index 19 is draw 20.
  draws[20] = draws[19];
  // Both arguments are 1-based here, unlike the indices of draws; positions 1, 7, 13, 19 and 25
  // are the first five cells that method 4 reads.
  const auto incognito = [&](int d, int p) { return draws[d - 1][p - 1]; };
  // Bari of draw 31 (index 30) takes those five cells of draw 30, so the method computed on draw
  // 30 finds a cinquina on the next draw, which the first test reads as a total of one.
  draws[30][0] = incognito(30, 1), draws[30][1] = incognito(30, 7), draws[30][2] = incognito(30, 13);
  draws[30][3] = incognito(30, 19), draws[30][4] = incognito(30, 25);
  // Only Bari's first four extracts of draw 35 are overwritten, leaving a quaterna against the
  // numbers computed on draw 34.
  draws[34][0] = incognito(34, 1), draws[34][1] = incognito(34, 7), draws[34][2] = incognito(34, 13);
  draws[34][3] = incognito(34, 19);
  // Positions 3 and 11 (1-based) are both cells of method 0, so one of the two equal values is
  // blanked and draw 40 yields only four numbers, which the export test relies on.
  draws[39][2] = draws[39][10];  // Bari 3 = Firenze 1
  return draws;
}

// Label texts in vector order, so comparisons also check the order of the numbers.
QStringList texts(const std::vector<qv::Label*>& labels) {
  QStringList out;
  for (const qv::Label* l : labels) out << l->text();
  return out;
}
// The lines of a printed report (every line ends with a line end, and the job with one more).
QStringList printed(const QString& text) {
  // Splitting "a\nb\n\n" gives "a", "b", "" and "": the last empty string follows the final line
  // end and the one before it the extra one closing the job; both are checked and dropped.
  QStringList lines = text.split('\n');
  EXPECT_EQ(lines.takeLast(), "");
  EXPECT_EQ(lines.takeLast(), "");
  return lines;
}
// A label's text colour shows its marking (red when found on a winning wheel, blue back on the
// computed draw); a cell's base colour shows yellow or aqua, and windowColour is the unmarked
// background to compare against.
QColor ink(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
QColor base(const QWidget* w) { return w->palette().color(QPalette::Base); }
QColor windowColour() { return QApplication::palette().color(QPalette::Base); }

// The panel moves to draw d through its search box; emptying the box first means the number is
// always written into a blank box, even when d was the last value typed.
void show(GridMethodWindow* w, int d) {
  w->panel->cerca->write("");
  w->panel->cerca->write(QString::number(d));
}

// The back-test as a user clicks it: each method computed on every draw of the span but
// the last, "Avanti", the totals read.
struct Figures {
  // Steps since the last one in which any wheel gave a win of two or more numbers.
  int rit = 0;
  // Ambi, terni, quaterne and cinquine summed over the steps, in that order.
  std::array<int, 4> totals{};
  bool operator==(const Figures&) const = default;
};
// Each method runs l - f steps: computed on draw d, the panel moves to d + 1, where the window
// marks and totals the hits, and the four totals are added. A step with all four at 0 lengthens
// rit and any win resets it, so nothing, nothing, an ambo ends at rit 0, and nothing, an ambo,
// nothing at rit 1.
std::vector<Figures> clickedBacktest(GridMethodWindow* w, const std::vector<qv::Button*>& methods, int f, int l) {
  std::vector<Figures> out;
  // A window without a cinquine total has a null entry here, read as 0.
  const std::array<qv::Label*, 4> totals = {w->totaleambi, w->totaleterni, w->totalequaterne, w->totalecinquine};
  for (qv::Button* method : methods) {
    Figures fig;
    // Every method restarts from draw f, so all figures cover the same span.
    show(w, f);
    for (int d = f; d < l; ++d) {
      method->click();
      w->panel->avanti->click();
      bool none = true;
      for (size_t k = 0; k < 4; ++k) {
        const int t = totals[k] ? totals[k]->text().toInt() : 0;
        fig.totals[k] += t;
        none = none && t == 0;
      }
      fig.rit = none ? fig.rit + 1 : 0;
    }
    out.push_back(fig);
  }
  return out;
}
// One row per method from the window's back-test labels; with no cinquine column the row holds 0
// there, matching the null total that clickedBacktest reads as 0.
std::vector<Figures> shownFigures(const GridMethodWindow* w) {
  std::vector<Figures> out;
  for (size_t m = 0; m < w->rit.size(); ++m)
    out.push_back({w->rit[m]->text().toInt(),
                   {w->amb[m]->text().toInt(), w->ter[m]->text().toInt(), w->qua[m]->text().toInt(),
                    w->cin.empty() ? 0 : w->cin[m]->text().toInt()}});
  return out;
}

// A marking computed here: per drawn wheel, the distinct numbers 1..90 of the method on it.
std::vector<Figures> independentBacktest(const qv::Archive& a, int f, int l,
                                         const std::function<std::vector<int>(const qv::GridCells&)>& method) {
  // Same stepping as clickedBacktest, read from the archive: a.draws is 0-based, so a.draws[d - 1]
  // is draw d, on which the method is computed, and a.draws[d] is the draw it is scored on. The
  // single Figures returned is read as expected[0].
  Figures fig;
  for (int d = f; d < l; ++d) {
    qv::GridCells cells{}, next{};
    for (int p = 0; p < 50; ++p) cells[p] = a.draws[d - 1][p], next[p] = a.draws[d][p];
    const std::vector<int> numbers = method(cells);
    std::array<int, 4> step{};
    for (int w = 0; w < 10; ++w) {
      // A wheel not drawn reads five zeros, collapses to {0} and is skipped, so it can neither win
      // nor be marked.
      std::set<int> wheel(next.begin() + 5 * w, next.begin() + 5 * w + 5);
      if (wheel == std::set<int>{0}) continue;
      std::set<int> hits;
      // Collecting hits in a set counts a number repeated among the labels once, and labels of 0
      // or outside 1..90 never hit.
      for (int n : numbers)
        if (n >= 1 && n <= 90 && wheel.count(n)) hits.insert(n);
      // A wheel holds at most five distinct numbers, so two to five hits map to indices 0..3; a
      // wheel with three hits adds one terno and no ambo.
      if (hits.size() >= 2) ++step[hits.size() - 2];
    }
    for (size_t k = 0; k < 4; ++k) fig.totals[k] += step[k];
    fig.rit = step == std::array<int, 4>{} ? fig.rit + 1 : 0;
  }
  return {fig};
}

class GridWindows : public qvtest::WindowsTest {
 protected:
  // The fixture archive is written before the program starts so the program loads it; the files
  // subfolder receives saved method files; records are cleared so that only boxes raised by a test
  // are counted.
  void SetUp() override {
    qvtest::writeArchive(folder, fixtureDraws());
    QDir(folder.path()).mkdir("files");
    startProgram();
    platform.clearRecords();
  }
  // The sixteen positions 3n - 2 picked by clicking their cells.
  static void pickSixteen() {
    // Cell index 3n - 3 is position 3n - 2, so the picks are positions 1, 4, ..., 46 in that
    // order, Bari's first extract first and Venezia's first last, as the saved method file shows.
    for (int n = 1; n <= 16; ++n) QTest::mouseClick(Form45->panel->caselle[3 * n - 3], Qt::LeftButton);
  }
  QString inFiles(const QString& name) const { return QDir(folder.path()).filePath("files/" + name); }
};

TEST_F(GridWindows, PanelCopiesMarksOnlyAwayFromTheComputedDraw) {
  Form1->BitBtn22Click();
  EXPECT_EQ(Form39->Label2->text(), QString::number(kDraws + 1));
  show(Form39, 30);
  EXPECT_EQ(Form39->Label2->text(), "31");
  // The computed draw is remembered; moving the panel away from it is what marks the hits.
  Form39->metodi[4]->click();  // "Metodo Incognito" on draw 30
  EXPECT_EQ(Form39->estrazionecalcolata, 30);
  // Moving to draw 31 marks its hits: Bari's five cells turn yellow and at least the five labels
  // found there turn red.
  Form39->panel->avanti->click();  // draw 31: five of its numbers on Bari
  EXPECT_EQ(Form39->panel->tot->text(), "31");
  EXPECT_EQ(Form39->totalecinquine->text(), "1");
  for (int p = 0; p < 5; ++p) EXPECT_EQ(base(Form39->panel->caselle[p]), kYellow) << p;
  int red = 0;
  for (const qv::Label* l : Form39->best) red += ink(l) == QColor(Qt::red);
  EXPECT_GE(red, 5);

  // The next-draw label follows the panel, naming 45 again on the last draw.
  Form39->panel->ultima->click();  // no re-marking: colours and totals stay
  EXPECT_EQ(Form39->panel->tot->text(), QString::number(kDraws));
  EXPECT_EQ(base(Form39->panel->caselle[0]), kYellow);
  EXPECT_EQ(Form39->Label2->text(), QString::number(kDraws + 1));

  // Showing 31 and stepping back with the panel's own arrow lands on the computed draw 30.
  show(Form39, 31);
  Form39->panel->indietro->click();  // back on the computed draw: blue, white, totals kept
  for (const qv::Label* l : Form39->best) EXPECT_EQ(ink(l), QColor(Qt::blue));
  for (const qv::EditBox* c : Form39->panel->caselle) EXPECT_EQ(base(c), windowColour());
  EXPECT_EQ(Form39->totalecinquine->text(), "1");

  // Two steps from 30 reach 32; a number typed into the search box is still picked up by aggiorna,
  // which stays visible after the jump.
  Form39->panel->avanti->click();
  Form39->panel->avanti->click();  // draw 32
  Form39->panel->cerca->write("1");
  Form39->panel->avanti->click();
  Form39->panel->aggiorna->click();  // "1" in the box: draw 1 all the same
  EXPECT_EQ(Form39->panel->tot->text(), "1");
  EXPECT_TRUE(Form39->panel->aggiorna->isVisible());

  // A five-number method before a draw that lacks Genova: its four "0" labels are no
  // numbers and match nothing there.
  show(Form39, 9);
  // Method 0 computed on draw 9 is scored on draw 10, where Genova (positions 16..20) was not
  // drawn.
  Form39->metodi[0]->click();
  Form39->panel->avanti->click();
  EXPECT_EQ(Form39->totalequaterne->text(), "0");
  EXPECT_EQ(Form39->totalecinquine->text(), "0");
  // Genova's cells, indices 15..19, stay unmarked because their zeros are not numbers.
  for (int p = 15; p < 20; ++p) EXPECT_EQ(base(Form39->panel->caselle[p]), windowColour()) << p;

  // Already on the last draw, one more step forward raises exactly one message and leaves the
  // panel where it was.
  Form39->panel->ultima->click();
  platform.clearRecords();
  Form39->panel->avanti->click();  // at the end: the message, the same draw
  EXPECT_EQ(platform.messages, QStringList{"Nessuna estrazione successiva"});
  EXPECT_EQ(Form39->panel->tot->text(), QString::number(kDraws));
}

TEST_F(GridWindows, CabalisticMethodsFillTheirLabels) {
  Form1->BitBtn22Click();
  show(Form39, 30);
  // Method 6 reads nine cells, so each of the nine labels holds a number or 0 for a blanked
  // repeat.
  Form39->metodi[6]->click();  // "Metodo Zeta": nine numbers
  EXPECT_EQ(Form39->Label3->text(), "Metodo Zeta");
  EXPECT_EQ(Form39->Label11->text(), "Calcolato alla estrazione numero 30");
  EXPECT_EQ(Form39->SpeedButton2->toolTip(), "Stampa i Numeri del Metodo Zeta");
  EXPECT_TRUE(Form39->BitBtn13->isEnabled());
  qv::GridCells cells{};
  // The expected numbers come from the cells as the panel shows them, the same input the window
  // reads.
  for (int p = 1; p <= 50; ++p) cells[p - 1] = Form39->panel->caselle[p - 1]->text().toInt();
  QStringList expected;
  for (int n : qv::cabalisticNumbers(6, cells, qv::gridWheelChoice("Su Tutte le Ruote"))) expected << QString::number(n);
  EXPECT_EQ(texts(Form39->best), expected);
  EXPECT_EQ(Form39->best[2]->text(), "0");  // Bari 3 recurs in Milano 1

  // Method 0 lists position 3 first and position 11 third; of two equal values only the later one
  // is kept.
  Form39->panel->caselle[2]->setText("17");  // Bari 3 typed: read as it stands
  Form39->panel->caselle[10]->setText("17");
  // On all wheels no wheel's first extract is added before the repeat check.
  Form39->ComboBox1->write("Su Tutte le Ruote");
  Form39->metodi[0]->click();  // "Metodo della Grande Croce": the first 17 blanked
  EXPECT_EQ(Form39->best[0]->text(), "0");
  EXPECT_EQ(Form39->best[2]->text(), "17");
  EXPECT_EQ(texts(Form39->best).mid(5), QStringList({"0", "0", "0", "0"}));
  // Only four numbers remain after the blanking, and the first export button is off for this
  // result.
  EXPECT_FALSE(Form39->BitBtn13->isEnabled());

  // The method reads only positions 1, 5, 50 and 46, so copying those four cells into an otherwise
  // empty grid gives the library the same input.
  Form1->BitBtn19Click();
  show(Form41, 30);
  Form41->ComboBox1->write("Su Bari");
  Form41->metodi[0]->click();  // "Metodo del Quadrato" on Bari
  const auto cell = [](int p) { return Form41->panel->caselle[p - 1]->text().toInt(); };
  qv::GridCells g{};
  for (int p : {1, 5, 50, 46}) g[p - 1] = cell(p);
  const auto numbers = qv::fortuneNumbers(0, g, qv::gridWheelChoice("Su Bari"));
  EXPECT_EQ(texts(Form41->best), QStringList({QString::number(numbers[0]), QString::number(numbers[1]),
                                              QString::number(numbers[2]), QString::number(numbers[3])}));
  EXPECT_TRUE(Form41->BitBtn15->isEnabled());
}

// A cell that is no number: the conversion box, and the method shown before stays whole
// (its name, numbers, draw, print hint and export buttons) in each of the three windows.
TEST_F(GridWindows, ABadCellLeavesTheShownMethodAsItWas) {
  // All three windows are opened and the own method gets its sixteen picks, so each window can
  // show a method before the bad cell is typed.
  Form1->BitBtn22Click();
  Form1->BitBtn19Click();
  Form1->BitBtn48Click();
  pickSixteen();
  struct Case {
    GridMethodWindow* w;
    qv::Button *first, *second;  // the method shown, the method pressed over a bad cell
    int cell;                    // the grid position typed wrong, read by the second method
    qv::Button* print;           // its hint names the method
    std::vector<qv::Button*> exports;
  };
  // cell is 1-based; the own-method window reads position 1 as its first pick and presses the same
  // button twice.
  const Case cases[] = {
      // "Metodo Incognito", then Firenze 1 and "Metodo della Grande Croce"
      {Form39, Form39->metodi[4], Form39->metodi[0], 11, Form39->SpeedButton2,
       {Form39->BitBtn13, Form39->BitBtn14, Form39->BitBtn15}},
      // "Metodo del Quadrato", then Milano 1 and "Metodo del Rombo"
      {Form41, Form41->metodi[0], Form41->metodi[5], 21, Form41->SpeedButton2, {Form41->BitBtn15}},
      {Form45, Form45->button1, Form45->button1, 1, Form45->SpeedButton3, {Form45->BitBtn9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w->objectName().toStdString());
    // Snapshot of the export buttons' enabled states, taken before and after the failed
    // computation.
    const auto enabled = [&c] {
      std::vector<bool> out;
      for (const qv::Button* b : c.exports) out.push_back(b->isEnabled());
      return out;
    };
    // What the first method shows on draw 30 is saved for comparison after the failure.
    show(c.w, 30);
    c.first->click();
    const QString method = c.w->Label3->text(), computedOn = c.w->Label11->text(), hint = c.print->toolTip();
    const QStringList numbers = texts(c.w->best);
    const std::vector<bool> exports = enabled();
    // Moving to the last draw refills the cells; the bad text then goes into the one cell the
    // second method reads.
    show(c.w, kDraws);
    c.w->panel->caselle[static_cast<size_t>(c.cell - 1)]->setText("1a");
    platform.clearRecords();
    c.second->click();
    // Exactly one error box, and every part of the shown method, the remembered computed draw
    // included, is as before.
    EXPECT_EQ(platform.errors.size(), 1);
    EXPECT_EQ(c.w->Label3->text(), method);
    EXPECT_EQ(c.w->Label11->text(), computedOn);
    EXPECT_EQ(c.print->toolTip(), hint);
    EXPECT_EQ(texts(c.w->best), numbers);
    EXPECT_EQ(enabled(), exports);
    EXPECT_EQ(c.w->estrazionecalcolata, 30);
  }
}

TEST_F(GridWindows, OwnMethodPicksSignsAndResets) {
  Form1->BitBtn48Click();
  // Without sixteen picks the compute button raises one message and computes nothing.
  show(Form45, 20);
  Form45->button1->click();  // refused before the sixteenth pick
  EXPECT_EQ(platform.messages.size(), 1);
  for (const qv::EditBox* c : Form45->panel->caselle) EXPECT_EQ(base(c), kAqua);
  // Cell index 36 is position 37, Roma's second extract, which fills the first pick slot.
  QTest::mouseClick(Form45->panel->caselle[36], Qt::LeftButton);  // Roma 2
  EXPECT_EQ(Form45->scegli[0]->text(), "RO  2° Estratto");
  // After the first pick the first cell, aqua before, shows the window colour again.
  EXPECT_EQ(base(Form45->panel->caselle[0]), windowColour());
  // Positions 4, 7, ..., 46 complete the sixteen picks.
  for (int n = 2; n <= 16; ++n) QTest::mouseClick(Form45->panel->caselle[3 * n - 3], Qt::LeftButton);
  EXPECT_TRUE(Form45->BitBtn6->isEnabled());
  EXPECT_TRUE(Form45->Edit2->isEnabled());
  platform.clearRecords();
  // A seventeenth pick raises one message, and the last slot still holds position 46.
  QTest::mouseClick(Form45->panel->caselle[49], Qt::LeftButton);  // a seventeenth
  EXPECT_EQ(platform.messages.size(), 1);
  EXPECT_EQ(Form45->posizioniscelte[15], 46);

  Form45->segni[1]->write("-");
  Form45->button1->click();
  std::array<int, 16> cellNumbers{};
  // Slot numbers are read from the panel cells in pick order, the order ownNumbers takes them in.
  for (size_t s = 0; s < 16; ++s) cellNumbers[s] = Form45->panel->caselle[Form45->posizioniscelte[s] - 1]->text().toInt();
  std::array<std::string, 12> signs;
  signs.fill("+");
  signs[1] = "-";
  const auto numbers = qv::ownNumbers(cellNumbers, signs);
  // The four numbers to play appear both in the best labels and in the block labels.
  for (size_t b = 0; b < 4; ++b) {
    EXPECT_EQ(Form45->best[b]->text(), QString::number(numbers[b]));
    EXPECT_EQ(Form45->blocchi[b]->text(), QString::number(numbers[b]));
  }
  EXPECT_TRUE(Form45->BitBtn9->isEnabled());

  // The first confirmation is answered no and the reset leaves the picks; the next click resets.
  platform.confirmAnswers = {false};
  Form45->BitBtn5->click();
  EXPECT_EQ(Form45->scegli[0]->text(), "RO  2° Estratto");
  Form45->BitBtn5->click();  // Yes
  // A reset empties every slot to "xx", restores the default name and all signs to "+", zeroes the
  // numbers and turns the export off.
  EXPECT_EQ(Form45->scegli[15]->text(), "xx");
  EXPECT_EQ(Form45->Label3->text(), "Metodo Personalizzato");
  EXPECT_EQ(Form45->segni[1]->text(), "+");
  EXPECT_EQ(texts(Form45->best), QStringList({"0", "0", "0", "0"}));
  EXPECT_FALSE(Form45->BitBtn9->isEnabled());
}

TEST_F(GridWindows, BacktestsMatchTheRunClickedThroughThePanel) {
  struct Run {
    GridMethodWindow* w;
    std::vector<qv::Button*> methods;
    qv::ComboBox *first, *last;
    QString lastName;
  };
  Form1->BitBtn22Click();
  Form1->BitBtn19Click();
  Form1->BitBtn48Click();
  pickSixteen();
  // Each run lists its methods in the order of the back-test rows, the window's span boxes and the
  // name of the last method, which the window is left showing.
  const Run runs[] = {
      {Form39, {Form39->metodi.begin(), Form39->metodi.end()}, Form39->ComboBox2, Form39->ComboBox3, "Metodo Zeta"},
      {Form41, {Form41->metodi.begin(), Form41->metodi.end()}, Form41->ComboBox2, Form41->ComboBox3,
       "Metodo del Rettangolo"},
      {Form45, {Form45->button1}, Form45->ComboBox15, Form45->ComboBox16, "Nuovo Metodo"},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.w->objectName().toStdString());
    // Records are cleared so the empty check covers this back-test only: over 44 draws no estimate
    // question or other box appears.
    platform.clearRecords();
    run.w->BitBtn12->click();
    EXPECT_TRUE(platform.allBoxes().isEmpty());
    EXPECT_EQ(run.first->text(), "1");
    EXPECT_EQ(run.last->text(), QString::number(kDraws));
    EXPECT_EQ(run.w->panel->tot->text(), QString::number(kDraws));
    // The last computed draw is 43, since draw 44 is only scored.
    EXPECT_EQ(run.w->estrazionecalcolata, kDraws - 1);
    EXPECT_EQ(run.w->Label3->text(), run.lastName);
    const QStringList numbersLeft = texts(run.w->best);
    const std::vector<Figures> shown = shownFigures(run.w);
    // The clicked run covers the same span 1..44 and must give each method's ritardo and totals
    // exactly.
    EXPECT_EQ(shown, clickedBacktest(run.w, run.methods, 1, kDraws));
    EXPECT_EQ(texts(run.w->best), numbersLeft);  // the last method, computed on the draw before the last
  }
  // The same figures computed here from the draws, wheels not drawn and labels of 0 left out.
  qv::Archive fixture;
  // The fixture is rebuilt from the same function, apart from what the program loaded, and each
  // cabalistic method is scored on all wheels.
  fixture.draws = fixtureDraws();
  for (int m = 0; m < 7; ++m) {
    const auto expected = independentBacktest(fixture, 1, kDraws, [m](const qv::GridCells& c) {
      const auto n = qv::cabalisticNumbers(m, c, qv::gridWheelChoice("Su Tutte le Ruote"));
      return std::vector<int>(n.begin(), n.end());
    });
    EXPECT_EQ(shownFigures(Form39)[m], expected[0]) << m;
  }
  EXPECT_GE(Form39->cin[4]->text().toInt(), 1);  // Incognito's five on Bari of draw 31
  EXPECT_EQ(Form39->Label14->text(), QString("Andamento dei Metodi dall'Estrazione N. 1 all'Estrazione N. %1").arg(kDraws));
  EXPECT_TRUE(Form39->SpeedButton3->isVisible());
  EXPECT_EQ(Form39->numericalcolati, 1);
}

TEST_F(GridWindows, BacktestSpanChecks) {
  Form1->BitBtn22Click();
  // A last draw past the archive is clipped to 44 rather than refused, and no box about a missing
  // next draw appears.
  Form39->ComboBox2->write("10");
  Form39->ComboBox3->write("9999");  // past the archive: clipped
  Form39->BitBtn12->click();
  EXPECT_EQ(Form39->ComboBox3->text(), QString::number(kDraws));
  EXPECT_EQ(Form39->Label14->text(), QString("Andamento dei Metodi dall'Estrazione N. 10 all'Estrazione N. %1").arg(kDraws));
  EXPECT_FALSE(platform.allBoxes().contains("Nessuna estrazione successiva"));
  const QString before = Form39->amb[0]->text();

  // A first draw of 0, a negative one or one that is not a number raises one box and changes
  // nothing; the last box keeps its text instead of resolving to 44.
  for (const char* first : {"0", "-3", "abc"}) {
    platform.clearRecords();
    Form39->ComboBox2->write(first);
    Form39->ComboBox3->write("Ultima Estrazione");
    Form39->BitBtn12->click();
    EXPECT_EQ(platform.allBoxes().size(), 1) << first;
    EXPECT_EQ(Form39->ComboBox3->text(), "Ultima Estrazione") << first;  // nothing changed
    EXPECT_EQ(Form39->amb[0]->text(), before);
  }

  // A span wholly past the archive is refused: the results and the span shown stay.
  const QString title = Form39->Label14->text();
  // 9000..9500 lies wholly past the archive and 20000..last starts past it; each is refused with
  // one message.
  for (const char* first : {"9000", "20000"}) {
    platform.clearRecords();
    Form39->ComboBox2->write(first);
    Form39->ComboBox3->write(first == QString("9000") ? "9500" : "Ultima Estrazione");
    Form39->BitBtn12->click();
    EXPECT_EQ(platform.messages.size(), 1) << first;
    EXPECT_EQ(Form39->ComboBox2->text(), first);
    EXPECT_EQ(Form39->amb[0]->text(), before);
    EXPECT_EQ(Form39->Label14->text(), title);
  }

  // A one-draw span has no step to score, so every ritardo reads 0 and the panel stays on draw 20.
  Form39->ComboBox2->write("20");
  Form39->ComboBox3->write("20");
  Form39->BitBtn12->click();  // one draw: no step, zeros
  EXPECT_EQ(Form39->panel->tot->text(), "20");
  for (const qv::Label* l : Form39->rit) EXPECT_EQ(l->text(), "0");

  // The own-method back-test refuses before sixteen picks, leaving the span unresolved and the
  // cells aqua.
  Form1->BitBtn48Click();
  platform.clearRecords();
  Form45->BitBtn12->click();  // before the sixteenth pick
  EXPECT_EQ(platform.messages.size(), 1);
  EXPECT_EQ(Form45->ComboBox15->text(), "Prima Estrazione");
  EXPECT_EQ(base(Form45->panel->caselle[7]), kAqua);

  pickSixteen();
  Form45->BitBtn12->click();
  const QString ownBefore = Form45->amb[0]->text() + Form45->rit[0]->text();
  platform.clearRecords();
  // After a valid run, a span past the archive is refused and the figures of that run stay.
  Form45->ComboBox15->write("9000");
  Form45->ComboBox16->write("9500");
  Form45->BitBtn12->click();
  EXPECT_EQ(platform.messages.size(), 1);
  EXPECT_EQ(Form45->amb[0]->text() + Form45->rit[0]->text(), ownBefore);
}

TEST_F(GridWindows, MethodFileRoundTripAndRefusals) {
  Form1->BitBtn48Click();
  pickSixteen();
  // A sign may hold any text; "per" is saved and read back as it stands.
  Form45->segni[1]->write("-");
  Form45->segni[4]->write("per");

  // Names that climb out of the files folder, are absolute, carry a drive or hold a reserved
  // character are each refused with one message while the save button stays on.
  for (const char* name : {"../fuori", "..\\fuori", "/tmp/fuori", "C:fuori", "a|b"}) {
    platform.clearRecords();
    Form45->Edit2->write(name);
    Form45->BitBtn6->click();
    EXPECT_EQ(platform.messages.size(), 1) << name;
    EXPECT_TRUE(Form45->BitBtn6->isEnabled());
  }
  // Nothing was written in the program folder either.
  EXPECT_EQ(QDir(folder.path()).entryList({"*.mtd"}, QDir::Files).size(), 0);
  EXPECT_FALSE(qv::fileExists(QDir(folder.path()).filePath("fuori.mtd")));

  Form45->Edit2->write("prova");
  Form45->BitBtn6->click();
  std::string expected;
  // Twelve sign lines, then the sixteen positions 1, 4, ..., 46, then the closing line, each
  // ending in CR LF.
  for (const char* line : {"+", "-", "+", "+", "per", "+", "+", "+", "+", "+", "+", "+"}) expected += std::string(line) + "\r\n";
  for (int n = 1; n <= 16; ++n) expected += std::to_string(3 * n - 2) + "\r\n";
  expected += "tuo metodo\r\n";
  EXPECT_EQ(folder.read("files/prova.mtd"), expected);
  // A successful save turns the button off and empties the name box.
  EXPECT_FALSE(Form45->BitBtn6->isEnabled());
  EXPECT_EQ(Form45->Edit2->text(), "");

  // The reset clears the picks, so what the open shows afterwards can only come from the file.
  Form45->BitBtn5->click();  // reset, then open what was saved
  platform.openFileAnswers = {inFiles("prova.mtd")};
  Form45->BitBtn8->click();
  EXPECT_EQ(Form45->scegli[0]->text(), "BA 1° Estratto");
  EXPECT_EQ(Form45->scegli[15]->text(), "VE 1° Estratto");
  EXPECT_EQ(Form45->segni[4]->text(), "per");
  EXPECT_EQ(Form45->Label3->text(), "Metodo: prova.mtd");
  EXPECT_EQ(Form45->quantiscelti, 16);

  struct Bad {
    const char* what;
    std::string bytes;
  };
  // The first "\r\n1\r\n" is the end of the last sign line followed by position 1; the + 2 skips
  // that line end and the "1" becomes "0".
  std::string zero = expected;
  zero.replace(zero.find("\r\n1\r\n") + 2, 1, "0");
  // The closing line and its CR LF take 12 characters, so the substring keeps everything before
  // them.
  const Bad bad[] = {{"closing in capitals", expected.substr(0, expected.size() - 12) + "Tuo metodo\r\n"},
                     {"position 0", zero},
                     {"too short", "+\r\n-\r\ntuo metodo\r\n"}};
  // Each bad file gives the one invalid-file message and leaves the method opened from prova.mtd
  // as it was.
  for (const Bad& b : bad) {
    folder.write("files/bad.mtd", b.bytes);
    platform.clearRecords();
    platform.openFileAnswers = {inFiles("bad.mtd")};
    Form45->BitBtn8->click();
    EXPECT_EQ(platform.messages, QStringList{"Attenzione: stai cercando di aprire un file non valido"}) << b.what;
    EXPECT_EQ(Form45->Label3->text(), "Metodo: prova.mtd") << b.what;
    EXPECT_EQ(Form45->scegli[0]->text(), "BA 1° Estratto") << b.what;
    EXPECT_EQ(Form45->segni[4]->text(), "per") << b.what;
  }
}

TEST_F(GridWindows, ReportsLineByLine) {
  Form1->BitBtn22Click();
  // Printing before any computation raises one message and sends nothing to the printer.
  Form39->SpeedButton2->click();
  EXPECT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.printedTexts.isEmpty());
  show(Form39, 30);
  Form39->metodi[0]->click();
  // The wheel is changed after the numbers are computed, and the printed wheel line reads "Su
  // Roma".
  Form39->ComboBox1->write("Su Roma");
  Form39->SpeedButton2->click();
  // The report: a rule of 180 dashes, the method name and computed draw, the wheel line, the rule
  // again, a blank line, the nine labels joined by single spaces, four blank lines and a closing
  // line.
  const QString rule(180, '-');
  QStringList lines = {rule, QString(14, ' ') + "Metodo della Grande Croce" + QString(3, ' ') +
                                 "Calcolato alla estrazione numero 30",
                       QString(16, ' ') + "calcolato Su Roma", rule, "", texts(Form39->best).join(' '), "", "", "", "",
                       "I Numeri dei Metodi di Quadrivento - www.quadrivento.it"};
  ASSERT_EQ(platform.printedTexts.size(), 1);
  EXPECT_EQ(printed(platform.printedTexts[0]), lines);

  Form39->ComboBox2->write("40");
  Form39->BitBtn12->click();
  Form39->SpeedButton3->click();
  const QStringList results = printed(platform.printedTexts.last());
  ASSERT_EQ(results.size(), 21);
  EXPECT_EQ(results[1], QString(24, ' ') + "Andamento dei Metodi dall'Estrazione N. 40 all'Estrazione N. 44");
  EXPECT_EQ(results[4], "La Grande Croce:   Ritardo Ambo: " + Form39->rit[0]->text() + " Tot. Ambi: " +
                            Form39->amb[0]->text() + " Tot.Terni: " + Form39->ter[0]->text() + " Tot.Quat: " +
                            Form39->qua[0]->text() + " Tot.Cinq: " + Form39->cin[0]->text());
  for (int i : {3, 5, 7, 17, 18, 19}) EXPECT_EQ(results[i], "") << i;
  EXPECT_EQ(results[20], "I Metodi di Quadrivento - www.quadrivento.it");

  Form1->BitBtn48Click();
  platform.clearRecords();
  Form45->SpeedButton3->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: Per stampare devi prima calcolare i numeri del Metodo Personalizzato."});
  pickSixteen();
  Form45->button1->click();
  Form45->SpeedButton3->click();
  const QStringList own = printed(platform.printedTexts.last());
  ASSERT_EQ(own.size(), 10);
  EXPECT_EQ(own[4], "I Numeri da Giocare: " + texts(Form45->best).join(' '));
}

TEST_F(GridWindows, ExportsTakeOnlyNumbersFrom1To90) {
  Form1->BitBtn19Click();
  show(Form41, 30);
  // Cells of 95 drive some results below 1, as in the library case with cells above 90.
  for (int p : {1, 5}) Form41->panel->caselle[p - 1]->setText("95");
  Form41->metodi[0]->click();  // some results fall below 1
  // Only labels in 1..90 count as numbers to export, in label order.
  const QStringList valid = [] {
    QStringList out;
    for (const qv::Label* l : Form41->best)
      if (l->text().toInt() >= 1 && l->text().toInt() <= 90) out << l->text();
    return out;
  }();
  ASSERT_LT(valid.size(), 4);
  // The export fills the other window's boxes with just the valid numbers in order, names their
  // source in the tooltip and sets all wheels.
  Form41->BitBtn15->click();
  QStringList cellNumbers;
  for (const qv::EditBox* e : Form49->Edit)
    if (!e->text().isEmpty()) cellNumbers << e->text();
  EXPECT_EQ(cellNumbers, valid);
  if (!valid.isEmpty())
    EXPECT_EQ(Form49->Edit[0]->toolTip(), "Numero Importato da I Metodi della Fortuna: Metodo del Quadrato");
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Tutte le Ruote");

  Form1->BitBtn22Click();
  show(Form39, 30);
  // Nine numbers go to the system window together with the computed draw 30, and the source name
  // is kept in the shared systems state.
  Form39->metodi[4]->click();  // Incognito: nine numbers
  Form39->BitBtn13->click();
  EXPECT_TRUE(sistem->isVisible());
  EXPECT_EQ(sistem->Label50->text(), "30");
  EXPECT_EQ(sistem->caselle[0]->text(), Form39->best[0]->text());
  EXPECT_EQ(systemsState.provenienzatuosistema, "\"I 7 Metodi Cabalistici\"");

  // The reduced-system export passes through the system window, which is left empty and hidden,
  // and shows the last archive draw.
  Form39->BitBtn14->click();
  EXPECT_TRUE(Form31->isVisible());
  EXPECT_EQ(Form31->Label5->text(), "Numeri Importati da: \"I 7 Metodi Cabalistici\"");
  EXPECT_EQ(Form31->Label12->text(), QString::number(archiveState.ultimaestrazione));
  // Relayed through "Crea il Tuo Sistema Ridotto", which ends empty and closed.
  EXPECT_FALSE(sistem->isVisible());
  EXPECT_TRUE(sistem->caselle[0]->text().isEmpty());
  // Clicking the source label brings the cabalistic window back.
  Form39->hide();
  Form31->Label5Click();  // the back-link
  EXPECT_TRUE(Form39->isVisible());

  Form31->hide();
  // Draw 40 repeats a value in two cells of method 0, leaving four numbers, fewer than this export
  // takes.
  show(Form39, 40);
  Form39->metodi[0]->click();  // Grande Croce with a repeated number: four numbers
  platform.clearRecords();
  const QString source = systemsState.provenienzaridotti;
  // A foreign source value shows that the refused export leaves the shared state untouched.
  systemsState.provenienzaridotti = "altro";
  Form39->BitBtn14->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: non puoi esportare meno di 5 numeri"});
  EXPECT_FALSE(Form31->isVisible());
  EXPECT_EQ(systemsState.provenienzaridotti, "altro");
  EXPECT_EQ(systemsState.esportaridotti, 0);

  // On draw 30 method 0 gives five different numbers, which go straight into the five-number
  // system with no box at all.
  show(Form39, 30);
  Form39->metodi[0]->click();
  platform.clearRecords();
  Form39->BitBtn14->click();  // five numbers: the five-number system, directly
  EXPECT_EQ(platform.allBoxes(), QStringList());
  EXPECT_TRUE(Form31->isVisible());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Form31->e[i]->text().toInt(), Form39->best[i]->text().toInt()) << i;
}

// --- The real archive ---------------------------------------------------------------------------

class GridWindowsRealArchive : public qvtest::WindowsTest {
 protected:
  // The test is skipped when no real archive can be copied into the folder.
  void SetUp() override {
    if (!folder.copyRealArchive()) GTEST_SKIP();
    startProgram();
  }
};

TEST_F(GridWindowsRealArchive, EachWindowsBacktestAgainstAComputationMadeHere) {
  // The computation here reads the same archive the program loaded, up to its last draw.
  const qv::Archive& a = archiveState.archivio;
  const int l = archiveState.ultimaestrazione;
  Form1->BitBtn22Click();
  // With Napoli chosen, that wheel's first extract is added to each cabalistic number in both
  // computations.
  Form39->ComboBox1->write("Su Napoli");
  Form39->BitBtn12->click();
  for (int m = 0; m < 7; ++m) {
    const auto expected = independentBacktest(a, 1, l, [m](const qv::GridCells& c) {
      const auto n = qv::cabalisticNumbers(m, c, qv::gridWheelChoice("Su Napoli"));
      return std::vector<int>(n.begin(), n.end());
    });
    EXPECT_EQ(shownFigures(Form39)[m], expected[0]) << m;
  }

  // The fortune back-test runs on all wheels over the whole archive.
  Form1->BitBtn19Click();
  Form41->BitBtn12->click();
  for (int m = 0; m < 7; ++m) {
    const auto expected = independentBacktest(a, 1, l, [m](const qv::GridCells& c) {
      const auto n = qv::fortuneNumbers(m, c, qv::gridWheelChoice("Su Tutte le Ruote"));
      return std::vector<int>(n.begin(), n.end());
    });
    EXPECT_EQ(shownFigures(Form41)[m], expected[0]) << m;
  }

  // Positions 1, 4, ..., 46, the third sign "-" and a span from draw 3000; the same method is
  // built below with slot s reading position 3s + 1.
  Form1->BitBtn48Click();
  for (int n = 1; n <= 16; ++n) QTest::mouseClick(Form45->panel->caselle[3 * n - 3], Qt::LeftButton);
  Form45->segni[2]->write("-");
  Form45->ComboBox15->write("3000");
  Form45->BitBtn12->click();
  qv::OwnMethod method;
  method.signs.fill("+");
  method.signs[2] = "-";
  for (size_t s = 0; s < 16; ++s) method.positions[s] = static_cast<int>(3 * s + 1);
  const auto expected = independentBacktest(a, 3000, l, [&method](const qv::GridCells& c) {
    const auto n = qv::ownNumbers(qv::ownSlotNumbers(method, c), method.signs);
    return std::vector<int>(n.begin(), n.end());
  });
  EXPECT_EQ(shownFigures(Form45)[0], expected[0]);
}

}  // namespace
