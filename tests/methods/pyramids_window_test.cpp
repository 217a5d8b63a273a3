// The pyramid window on the sample archive: the board and its two ways of choosing, the
// reduction with its refusals and notes, the list of results, the panel's moves, the
// typed, random and example pyramids, the exports with their back-links and the print.
#include <gtest/gtest.h>

#include <QTest>
#include <set>

#include "collectors/memorandum_window.h"
#include "main/main_window.h"
#include "methods/pyramid.h"
#include "methods/pyramid_entry_window.h"
#include "methods/pyramids_window.h"
#include "support/program_folder.h"
#include "systems/build_your_own_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/sestine_systems_window.h"
#include "systems/systems_state.h"

namespace {

// The refusal shown when Piramidizza is pressed while the board is still untouched; both the
// opening test and the example test expect it.
constexpr const char* kRefusedUntouched =
    "Attenzione: per eseguire una Piramidazione devi prima selezionare un numero da Piramidare cliccando con il "
    "mouse su un estratto nel tabellone estrazioni.";

class Pyramids : public qvtest::SampleProgramTest {
 protected:
  void SetUp() override {
    SampleProgramTest::SetUp();
    // Opening the pyramid window first and clearing the records afterwards keeps the opening's own
    // messages out of every test's checks.
    Form1->BitBtn60->click();
    platform.clearRecords();
  }
  // Positions run 1..50 while caselle is indexed from 0, so position 21 is caselle[20].
  qv::EditBox* cell(int position) const { return Form58->panel->caselle[position - 1]; }
  QStringList chosen() const { return {Form58->n1->text(), Form58->n2->text(), Form58->n3->text()}; }
  QStringList rows() const {
    QStringList out;
    for (int r = 0; r < 5; ++r) {
      // The two row sets must always show the same text, for all five rows.
      EXPECT_EQ(Form58->piramide[r]->text(), Form58->piramideb[r]->text());
      out << Form58->piramide[r]->text();
    }
    return out;
  }
  QStringList listed() const {
    QStringList out;
    // One entry per result slot in slot order; a free slot reads as an empty text.
    for (const qv::Label* slot : Form58->p) out << slot->text();
    return out;
  }
  // The cells' states as letters: a untouched, p picked, f companion, . plain.
  QString board() const {
    QString out;
    for (int position = 1; position <= 50; ++position)
      out += Form58->intatta(position) ? 'a' : Form58->scelta(position) ? 'p' : Form58->compagna(position) ? 'f' : '.';
    return out;
  }
  static QString plainBoardWith(std::initializer_list<std::pair<int, char>> marks) {
    QString out(50, '.');
    // Marks use board positions from 1; every other cell reads as plain.
    for (const auto& [position, mark] : marks) out[position - 1] = mark;
    return out;
  }
  // A typed pyramid with "AutoPiramidizza" ticked.
  void typed(int a, int b, int c) {
    // Opens the entry window, writes the three numbers and confirms; with AutoPiramidizza ticked
    // the confirmation reduces and files at once.
    Form58->BitBtn7->click();
    Form59->e1->write(QString::number(a));
    Form59->e2->write(QString::number(b));
    Form59->e3->write(QString::number(c));
    Form59->BitBtn1->click();
  }
  // A triple whose result is not listed yet.
  std::array<int, 3> freshTriple() const {
    const QStringList shown = listed();
    // Only c = 1 is tried, scanning a and b until the result is not among the listed ones; the
    // empty array comes back only if no such pair exists.
    for (int a = 1; a <= 90; ++a)
      for (int b = 1; b <= 90; ++b)
        if (!shown.contains(QString::number(qv::reducePyramid(a, b, 1).result))) return {a, b, 1};
    return {};
  }
  // Typed pyramids until `count` results are listed; the values added, in order.
  std::vector<int> fill(int count) {
    std::vector<int> values;
    // Every round files one new result, since freshTriple avoids listed values; values follow the
    // order of filing, which matches slot order only while there are no free gaps.
    while (Form58->containseriti() < count) {
      const auto [a, b, c] = freshTriple();
      typed(a, b, c);
      values.push_back(qv::reducePyramid(a, b, c).result);
    }
    return values;
  }
};

TEST_F(Pyramids, OpeningKeepsTheBoardUntouchedAndPiramidizzaRefuses) {
  // The main window's shown draw supplies the numbers painted into the board's cells.
  const qv::ShownDraw shown = Form1->estrazioneMostrata();
  EXPECT_TRUE(Form58->isVisible());
  EXPECT_EQ(board(), QString(50, 'a'));
  EXPECT_EQ(cell(21)->objectName(), "Edit23");
  EXPECT_EQ(cell(21)->text(), shown.caselle[20]);
  EXPECT_EQ(cell(21)->toolTip(), "Clicca per Piramidare il Numero " + shown.caselle[20]);
  // button1 is Piramidizza: with nothing picked it refuses and files nothing.
  Form58->button1->click();
  EXPECT_EQ(platform.messages, QStringList{kRefusedUntouched});
  EXPECT_EQ(Form58->Label2->text(), "Piramidazioni Calcolate 0");
  // With an empty list every export and print button stays disabled.
  for (auto* button : {Form58->BitBtn6, Form58->BitBtn8, Form58->BitBtn9, Form58->BitBtn10, Form58->SpeedButton3})
    EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(Form58->Label53->text(), "Stampa non");
}

TEST_F(Pyramids, CompanionClickReducesTheCellAndTheTwoDiagonallyBelow) {
  // Venezia's first extract: lower left Bari's fifth, lower right Bari's second.
  cell(46)->setText("23");
  cell(5)->setText("67");
  cell(2)->setText("11");
  // A real mouse click on the cell must do what eClick does: pick the cell, mark its two
  // companions and reduce at once.
  QTest::mouseClick(cell(46), Qt::LeftButton);
  EXPECT_EQ(chosen(), (QStringList{"23", "67", "11"}));
  EXPECT_EQ(board(), plainBoardWith({{46, 'p'}, {5, 'f'}, {2, 'f'}}));
  EXPECT_EQ(Form58->Label12->text(), "Piramidazione sul 1° estratto di VE");
  EXPECT_EQ(Form58->Label47->text(), Form58->Label12->text());
  EXPECT_EQ(Form58->Label3->text(), "72");
  EXPECT_EQ(rows(), (QStringList{"236711", "59482", "5431", "974", "72"}));
  EXPECT_EQ(listed().first(), "72");
  EXPECT_TRUE(Form58->p[0]->isVisibleTo(Form58));
  EXPECT_EQ(Form58->p[0]->toolTip(), "Clicca per rimuovere la piramidazione 72");
  EXPECT_EQ(Form58->Label34->text(), "Piramidazioni Calcolate 1");
  EXPECT_TRUE(Form58->BitBtn10->isEnabled());
  EXPECT_FALSE(Form58->BitBtn9->isEnabled());
  // Label19 carries the number of the draw the panel shows.
  EXPECT_EQ(Form58->Label19->text(), "Numero " + Form58->panel->tot->text());

  // The same cell again: the repeat note, the list unchanged; the marks stay.
  Form58->eClick(46);
  // A repeat leaves the count at 1 and shows the note instead of filing.
  EXPECT_TRUE(Form58->Label1->isVisibleTo(Form58));
  EXPECT_EQ(Form58->Label1->text(), "* Numero 72 non Inserito Perchè Già Presente");
  EXPECT_EQ(Form58->Label2->text(), "Piramidazioni Calcolate 1");
  EXPECT_EQ(board(), plainBoardWith({{46, 'p'}, {5, 'f'}, {2, 'f'}}));
}

TEST_F(Pyramids, ResultsAboveNinetyLoseNinetyWithTheirNote) {
  // 909090 reduces to 99, above 90, so the note shows the conversion to 9.
  typed(90, 90, 90);
  EXPECT_EQ(Form58->Label3->text(), "9");
  EXPECT_EQ(rows(), (QStringList{"909090", "99999", "9999", "999", "99"}));
  EXPECT_TRUE(Form58->Label4->isVisibleTo(Form58));
  EXPECT_EQ(Form58->Label4->text(), "*NB: il numero 99");
  EXPECT_EQ(Form58->Label7->text(), "in 9 (99-90)");
  typed(5, 7, 9);
  EXPECT_EQ(Form58->Label3->text(), "37");
  // Three digits need one step only; the unused rows are emptied and the note is hidden again.
  EXPECT_EQ(rows(), (QStringList{"579", "37", "", "", ""}));
  EXPECT_FALSE(Form58->Label4->isVisibleTo(Form58));
  // 9 and 37 take the first two slots in filing order; the third is still free.
  EXPECT_EQ(listed().mid(0, 3), (QStringList{"9", "37", ""}));
}

TEST_F(Pyramids, ThreeNumberModeMarksEachPickAndRestartsAfterThree) {
  // AutoPiramidizza off, then CheckBox2 switches to picking three numbers by hand.
  Form58->CheckBox1->setChecked(false);
  Form58->CheckBox2->click();
  EXPECT_EQ(Form58->Label12->text(), "Clicca su 3 Numeri nel Tabellone");
  EXPECT_EQ(board(), QString(50, 'a'));
  Form58->eClick(3);
  EXPECT_EQ(board(), plainBoardWith({{3, 'p'}}));
  Form58->eClick(17);
  Form58->eClick(40);
  EXPECT_EQ(chosen(), (QStringList{cell(3)->text(), cell(17)->text(), cell(40)->text()}));
  EXPECT_EQ(board(), plainBoardWith({{3, 'p'}, {17, 'p'}, {40, 'p'}}));  // the third pick too
  // A fourth click starts a new choice: the other two read x and the earlier marks go.
  Form58->eClick(8);  // a new choice: only its own mark
  EXPECT_EQ(chosen(), (QStringList{cell(8)->text(), "x", "x"}));
  EXPECT_EQ(board(), plainBoardWith({{8, 'p'}}));
  Form58->eClick(9);
  Form58->eClick(10);
  // Reducing by hand files one result and clears every mark in this mode.
  Form58->button1->click();  // the reduction clears the marks in this mode
  EXPECT_EQ(board(), QString(50, '.'));
  EXPECT_EQ(Form58->Label2->text(), "Piramidazioni Calcolate 1");
  // Unticking empties the choice and takes the marks away.
  Form58->eClick(1);
  // Unticking the mode drops the half-made choice and restores the companion prompt.
  Form58->CheckBox2->click();
  EXPECT_EQ(chosen(), (QStringList{"x", "x", "x"}));
  EXPECT_EQ(Form58->Label12->text(), "Clicca su un Numero da Piramidare");
  EXPECT_EQ(board(), QString(50, '.'));
}

// Only three whole numbers 1..90 are reduced; anything else is refused with a message
// and nothing is filed.
TEST_F(Pyramids, PiramidizzaRefusesWhatIsNotThreeNumbersOneToNinety) {
  struct Case {
    QString text;  // written into the picked cell
    QString message;
  };
  const Case cases[] = {
      {"0", "Attenzione: \"0\" non è un numero da 1 a 90 e non può essere Piramidato."},
      {"", "Attenzione: \"\" non è un numero da 1 a 90 e non può essere Piramidato."},
      {"ab", "Attenzione: \"ab\" non è un numero da 1 a 90 e non può essere Piramidato."},
      {"150", "Attenzione: \"150\" non è un numero da 1 a 90 e non può essere Piramidato."},
  };
  for (const Case& c : cases) {
    platform.clearRecords();
    // The text is written into the cell first so that the click reads it; in companion mode the
    // click itself reduces, so the refusal comes from the click.
    cell(12)->setText(c.text);
    Form58->eClick(12);
    EXPECT_EQ(platform.messages, QStringList{c.message}) << c.text.toStdString();
    EXPECT_EQ(Form58->Label2->text(), "Piramidazioni Calcolate 0");
    // Label3 keeps ? while nothing has been reduced.
    EXPECT_EQ(Form58->Label3->text(), "?");
  }
  // After a move, with nothing chosen: the three numbers are asked for.
  platform.clearRecords();
  // The panel's move empties the choice, so Piramidizza now asks for three numbers.
  Form58->panel->indietro->click();
  Form58->button1->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: per eseguire una Piramidazione devi prima scegliere 3 numeri."});
  EXPECT_EQ(listed().join(""), "");
}

TEST_F(Pyramids, TheListKeepsItsPlacesThroughRemovalsAndRefusesWhenFull) {
  const std::vector<int> values = fill(7);
  // Removing the fifth result frees its slot in place; the sixth stays where it was, and with six
  // results the build-your-own button turns off.
  Form58->p[4]->onClick();
  EXPECT_EQ(listed()[4], "");
  EXPECT_FALSE(Form58->p[4]->isVisibleTo(Form58));
  EXPECT_EQ(listed()[5], QString::number(values[5]));
  EXPECT_EQ(Form58->Label2->text(), "Piramidazioni Calcolate 6");
  EXPECT_FALSE(Form58->BitBtn8->isEnabled());
  Form58->p[4]->onClick();  // a free slot does nothing
  EXPECT_EQ(Form58->Label2->text(), "Piramidazioni Calcolate 6");
  const auto [a, b, c] = freshTriple();
  // The new result goes into the freed fifth slot, bringing the count back to seven.
  typed(a, b, c);
  EXPECT_EQ(listed()[4], QString::number(qv::reducePyramid(a, b, c).result));
  EXPECT_TRUE(Form58->BitBtn8->isEnabled());
  EXPECT_TRUE(Form58->BitBtn9->isEnabled());

  // Fills the rest until 21 results are listed; a further one is refused with the full message.
  fill(21);
  platform.clearRecords();
  const auto [x, y, z] = freshTriple();
  typed(x, y, z);
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: le piramidi sono tutte piene, libera degli spazi per inserire nuove Piramidazioni."});
  EXPECT_EQ(Form58->Label2->text(), "Piramidazioni Calcolate 21");
  // Above ten results the build-your-own export is off again.
  EXPECT_FALSE(Form58->BitBtn8->isEnabled());

  Form58->BitBtn11->click();  // "Azzera Tutto"
  EXPECT_EQ(listed().join(""), "");
  EXPECT_EQ(Form58->Label2->text(), "Piramidazioni Calcolate 0");
  EXPECT_EQ(board(), QString(50, 'a'));
  // After Azzera Tutto the rows show placeholder nines, the board is untouched again and print has
  // no tool tip.
  EXPECT_EQ(rows(), (QStringList{"999999", "99999", "9999", "999", "99"}));
  EXPECT_FALSE(Form58->BitBtn10->isEnabled());
  EXPECT_EQ(Form58->SpeedButton3->toolTip(), "");
}

TEST_F(Pyramids, AMoveOfThePanelEmptiesTheChoiceAndKeepsTheList) {
  // prima moves to the first draw, so indietro has no earlier draw to go to.
  Form58->panel->prima->click();
  typed(23, 67, 11);
  Form58->eClick(7);
  Form58->panel->indietro->click();  // at draw 1
  // Even a refused move clears the choice and marks, while the list keeps 72.
  EXPECT_EQ(platform.messages, QStringList{"Nessuna estrazione precedente"});
  EXPECT_EQ(Form58->panel->tot->text(), "1");
  EXPECT_EQ(chosen(), (QStringList{"x", "x", "x"}));
  EXPECT_EQ(board(), QString(50, '.'));
  EXPECT_EQ(listed().first(), "72");
  // Writing 12 into the search box jumps to draw 12 and refreshes each cell's tool tip with its
  // new number.
  Form58->panel->cerca->write("12");
  EXPECT_EQ(Form58->panel->tot->text(), "12");
  EXPECT_EQ(cell(1)->toolTip(), "Clicca per Piramidare il Numero " + cell(1)->text());
  // The opener after a choice: the marks go, the results stay.
  Form58->eClick(7);
  // Reopening from the main window clears the marks but keeps the results.
  Form1->BitBtn62->click();
  EXPECT_EQ(board(), QString(50, '.'));
  EXPECT_EQ(listed().first(), "72");
}

TEST_F(Pyramids, TypedNumbersAreWholeNumbersOneToNinety) {
  Form58->BitBtn7->click();
  EXPECT_TRUE(Form59->isVisible());
  Form59->e1->write("7");
  Form59->e3->write("45");
  // e2 left empty: the entry window stays open with the three-numbers message.
  Form59->BitBtn1->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: devi inserire 3 numeri nelle caselle bianche."});
  EXPECT_TRUE(Form59->isVisible());
  for (const char* bad : {"150", "95", "0", "a1"}) {
    platform.clearRecords();
    Form59->e2->write(bad);
    Form59->BitBtn1->click();
    EXPECT_EQ(platform.messages, QStringList{"Attenzione: nelle caselle bianche vanno inseriti numeri interi da 1 a 90."})
        << bad;
    EXPECT_TRUE(Form59->isVisible());
    EXPECT_EQ(chosen(), (QStringList{"x", "x", "x"}));
  }
  EXPECT_EQ(board(), QString(50, 'a'));  // the pyramid window untouched
  // 07 is accepted as 7; success closes the entry window and leaves the board plain.
  Form59->e1->write("07");
  Form59->e2->write("12");
  Form59->BitBtn1->click();
  EXPECT_FALSE(Form59->isVisible());
  EXPECT_EQ(chosen(), (QStringList{"7", "12", "45"}));
  EXPECT_EQ(rows().first(), "71245");
  EXPECT_EQ(board(), QString(50, '.'));
  // Opening again empties the boxes.
  Form58->BitBtn7->click();
  EXPECT_EQ(Form59->e1->text() + Form59->e2->text() + Form59->e3->text(), "");
}

TEST_F(Pyramids, ExampleReducesTwentyThreeSixtySevenElevenOnAnUntouchedBoard) {
  // The example shows its explanation and files 72 without touching the board or leaving
  // forzapiramidazione set, so Piramidizza still refuses afterwards.
  Form58->Image28->onClick();
  ASSERT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.messages[0].startsWith("IL CONCETTO DI PIRAMIDAZIONE MATEMATICA"));
  EXPECT_TRUE(platform.messages[0].contains("esempio:                 ESEMPIO"));
  EXPECT_EQ(listed().first(), "72");
  EXPECT_EQ(board(), QString(50, 'a'));
  EXPECT_EQ(Form58->forzapiramidazione, 0);
  platform.clearRecords();
  Form58->button1->click();
  EXPECT_EQ(platform.messages, QStringList{kRefusedUntouched});
  Form58->BitBtn5->click();
  EXPECT_TRUE(platform.messages.last().contains("MemoranduM.          NOTA BENE:"));
  // Image15 opens one link through the platform.
  Form58->Image15->onClick();
  EXPECT_EQ(platform.openedUrls.size(), 1);
}

// The random pyramids click the cells the generator gives, after the one pass against
// repeats; a pick that is no number 1..90 is passed over silently.
TEST_F(Pyramids, RandomPyramidsClickTheDrawnCells) {
  // Twenty-one draws with repeats, a 0 and a 49 pair, so raising and skipping are both exercised.
  const std::vector<int> draws = {6, 5, 5, 49, 49, 0, 12, 12, 12, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41};
  // Each call gives a fresh generator from the start of draws, so the window and the expected list
  // see the same sequence.
  const auto playBack = [&draws] { return [draws, i = size_t{0}]() mutable { return draws[i++]; }; };
  // A 0 in cell 41 makes every pyramid that reads that cell fail the number check and be passed
  // over.
  cell(41)->setText("0");  // as on a wheel not drawn: its pyramid is passed over
  typed(23, 67, 11);       // emptied by the press
  platform.clearRecords();
  Form58->casuale = playBack();
  Form58->SpeedButton2->click();

  std::vector<int> expected;
  // Mirrors the filing: positions above 50 pick no cell, triples with a non-number are skipped,
  // and a result already found is not added again.
  for (const int position : qv::pyramidRandomCells(playBack())) {
    if (position > 50) continue;
    const auto [left, right] = qv::pyramidCompanions(position);
    const auto a = qv::pyramidNumber(cell(position)->text().toStdString());
    const auto b = qv::pyramidNumber(cell(left)->text().toStdString());
    const auto c = qv::pyramidNumber(cell(right)->text().toStdString());
    if (!a || !b || !c) continue;
    const int result = qv::reducePyramid(*a, *b, *c).result;
    if (std::find(expected.begin(), expected.end(), result) == expected.end()) expected.push_back(result);
  }
  // At least ten distinct results, so the comparison covers a well-filled list.
  ASSERT_GE(expected.size(), 10u);
  QStringList expectedSlots;
  for (int k = 0; k < 21; ++k) expectedSlots << (k < static_cast<int>(expected.size()) ? QString::number(expected[k]) : "");
  EXPECT_EQ(listed(), expectedSlots);
  EXPECT_TRUE(platform.messages.isEmpty());
  EXPECT_EQ(Form58->forzapiramidazione, 0);
  const auto cells = qv::pyramidRandomCells(playBack());
  EXPECT_EQ(cells[0], 6);  // 6, 5, 5 read 6, 6, 5: cell 6 twice
  EXPECT_EQ(cells[1], 6);
  EXPECT_EQ(cells[3], 50);  // 49, 49: the fifth of Venezia

  // Unticked "AutoPiramidizza": nothing is reduced.
  Form58->CheckBox1->setChecked(false);
  Form58->casuale = playBack();
  Form58->SpeedButton2->click();
  EXPECT_EQ(listed().join(""), "");
}

TEST_F(Pyramids, ExportToBuildYourOwnSystemAndBack) {
  const std::vector<int> values = fill(10);
  // Removes slots 2, 5 and 6 from ten, leaving seven: the build-your-own export is enabled only
  // for seven to ten.
  for (const int slot : {2, 5, 6})
    Form58->p[slot - 1]->onClick();  // seven left, with gaps
  QStringList expected;
  for (int k = 0; k < 10; ++k)
    if (k != 1 && k != 4 && k != 5) expected << QString::number(values[k]);
  ASSERT_TRUE(Form58->BitBtn8->isEnabled());
  Form58->BitBtn8->click();
  QStringList inSystem;
  for (const auto* box : sistem->caselle) inSystem << box->text();
  // The seven go in slot order, skipping the gaps; the remaining three boxes stay empty.
  EXPECT_EQ(inSystem, expected + QStringList({"", "", ""}));
  EXPECT_EQ(sistem->numeri->text(), "7");
  EXPECT_EQ(sistem->ris1->text(), "Numeri Importati da 'Piramidazioni'");
  EXPECT_EQ(sistem->Label50->text(), Form58->panel->tot->text());
  EXPECT_EQ(sistem->ComboBox10->text(), "Su Tutte le Ruote");
  EXPECT_EQ(systemsState.provenienzatuosistema, "\"Piramidazioni\"");
  EXPECT_FALSE(Form58->isVisible());
  EXPECT_TRUE(sistem->isVisible());
  // ris1 in the system window leads back to the pyramids, list intact.
  sistem->ris1->onClick();
  EXPECT_TRUE(Form58->isVisible());
  EXPECT_FALSE(sistem->isVisible());
  EXPECT_EQ(Form58->Label2->text(), "Piramidazioni Calcolate 7");
}

TEST_F(Pyramids, ExportToReducedSystemsChoosesTheSystemByCount) {
  const std::vector<int> values = fill(11);
  Form58->BitBtn9->click();
  // Without gaps, slot order equals filing order, so each box matches values[k].
  EXPECT_EQ(systemsState.sistemasceltoridotti, 12);  // 11 numbers in 13 terzine
  for (int k = 0; k < 11; ++k) EXPECT_EQ(Form31->e[k]->text().toInt(), values[k]);
  EXPECT_EQ(Form31->Label5->text(), "Numeri Importati da: \"Piramidazioni\"");
  EXPECT_EQ(Form31->Label11->text(), Form31->Label5->text());
  EXPECT_EQ(Form31->Label12->text(), Form58->panel->tot->text());
  EXPECT_EQ(Form31->ComboBox10->text(), "Su Tutte le Ruote");
  EXPECT_EQ(Form31->ComboBox3->text(), "Tutte");
  EXPECT_FALSE(Form31->Memo1->lines().isEmpty());
  EXPECT_FALSE(Form58->isVisible());
  Form31->Label5->onClick();
  EXPECT_TRUE(Form58->isVisible());
  EXPECT_FALSE(Form31->isVisible());

  fill(21);
  Form58->BitBtn9->click();
  EXPECT_EQ(systemsState.sistemasceltoridotti, 48);  // 21 numbers in 21 cinquine
  EXPECT_FALSE(Form31->e[20]->text().isEmpty());
  // Closing the reduced-systems window leads back as its label does.
  Form31->close();  // closing leads back too
  EXPECT_TRUE(Form58->isVisible());

  // "Sistemi in Sestine" leads back by the same title.
  systemsState.provenienzasestine = "\"Piramidazioni\"";
  Form58->close();
  Form60->showWindow();
  Form60->Label5->onClick();
  EXPECT_TRUE(Form58->isVisible());
}

TEST_F(Pyramids, ExportToTheMemorandumFillsTheFreeSlotsInLabelOrder) {
  const std::vector<int> values = fill(9);
  // Only slots 2, 5 and 9 remain, giving values[1], values[4] and values[8].
  for (const int slot : {1, 3, 4, 6, 7, 8}) Form58->p[slot - 1]->onClick();
  // The first memorandum box is already taken, so the export fills the next free ones and leaves
  // the fifth empty.
  Form49->Edit[0]->write("5");
  Form58->BitBtn10->click();
  EXPECT_EQ(Form49->Edit[1]->text(), QString::number(values[1]));
  EXPECT_EQ(Form49->Edit[2]->text(), QString::number(values[4]));
  EXPECT_EQ(Form49->Edit[3]->text(), QString::number(values[8]));
  EXPECT_EQ(Form49->Edit[4]->text(), "");
  EXPECT_EQ(Form49->Edit[3]->toolTip(), "Numero Importato da Piramidazioni");
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Tutte le Ruote");
  EXPECT_EQ(platform.messages.last(),
            "Numeri Esportati con Successo! Clicca nel Menù Principale --> Sistemi --> Memorandum per consultarli.");
  // The memorandum receives the numbers without being shown.
  EXPECT_FALSE(Form49->isVisible());
}

TEST_F(Pyramids, PrintPacksTheResultsSevenALine) {
  fill(4);
  // Only the fourth result remains; 72 then fills the first free slot, ahead of it.
  for (const int slot : {1, 2, 3}) Form58->p[slot - 1]->onClick();
  typed(23, 67, 11);  // into p1: the list reads 72, then the fourth result
  // The exported list in slot order: 72 first, then the fourth result.
  const std::vector<int> left = Form58->trovanumeridaesp();
  ASSERT_EQ(left.size(), 2u);
  Form58->SpeedButton3->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  // The print starts with a ruled title, the count with the draw's number and date from the panel,
  // then the three packed rows.
  const QStringList expected = {QString(180, '-'),
                                 QString(69, ' ') + "Piramidazioni Quadrivento",
                                 QString(180, '-'),
                                 "",
                                 "Piramidazioni Calcolate 2      -      Estrazione Numero: " + Form58->panel->tot->text() +
                                     " del " + Form58->panel->gg->text() + "/" + Form58->panel->mm->text() + "/" +
                                     Form58->panel->aa->text(),
                                 "",
                                 QString("%1 %2     ").arg(left[0]).arg(left[1]),
                                 "      ",
                                 "      ",
                                 "",
                                 "",
                                 "Piramidazioni by www.quadrivento.it"};
  EXPECT_EQ(platform.printedTexts[0].split('\n').mid(0, expected.size()), expected);
  EXPECT_EQ(left[0], 72);
}

}  // namespace
