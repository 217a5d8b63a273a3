// "Frequenze di Coppie" and "Ritardi di Coppie" on a small archive: the search and its
// checks, the pair history, the marking, the exports and the printout.
#include <gtest/gtest.h>

#include "collectors/memorandum_window.h"
#include "shared/preview_window.h"
#include "shared/web.h"
#include "statistics/companion_windows.h"
#include "systems/build_your_own_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/system_slots.h"
#include "systems/systems_state.h"

namespace {

using qvref::drawOf;

// 5 and 40 together on Bari and Roma in draw 1 and on Venezia in draw 4; 5 alone in
// draws 2 (Venezia not drawn) and 6; draw 3 not drawn at all.
class PairWindows : public qvtest::CompanionWindows {
 protected:
  void SetUp() override {
    // Each drawOf maps a wheel index to its five numbers; wheels left out are not drawn in that
    // draw, so draw 3 has none.
    start({
        drawOf({{1, {5, 40, 41, 42, 43}}, {8, {44, 40, 5, 45, 46}}}),
        drawOf({{1, {5, 1, 2, 3, 4}}}),
        drawOf({}),
        drawOf({{10, {5, 40, 60, 61, 62}}}),
        drawOf({{1, {7, 8, 9, 10, 11}}}),
        drawOf({{6, {5, 12, 13, 14, 15}}}),
    });
    Form1->BitBtn14Click();
    Form1->BitBtn13Click();
    // The three clicks run in this order before every test; the tests below rely on the viewer
    // starting on draw 5.
    Form1->BitBtn1Click();  // the main viewer on draw 5
  }
  // Types in the search box and presses the search button, the path a user takes, so the window's
  // own checks and messages run.
  static void cerca(PairWindow* window, const QString& number) {
    window->Edit7->write(number);
    window->button1->click();
  }
};

}  // namespace

TEST_F(PairWindows, FrequencySearchRanksByJointOutingsAndShowsTheFirstPair) {
  cerca(Form9, "5");
  // A valid search raises no message box; any that appears is printed in the failure.
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join('\n').toStdString();
  // The span defaults to the whole archive, draws 1 to 6.
  EXPECT_EQ(Form9->ComboBox2->text(), "1");
  EXPECT_EQ(Form9->ComboBox3->text(), "6");
  // The expected ranking is computed by the reference from the same draws over the same span, not
  // read from the window.
  const auto ranking = qvref::ranked(qvref::accoppiamenti(draws, 5, 0, 1, 6).data());
  EXPECT_EQ(texts(Form9->ris), rankTexts(ranking, 10));
  EXPECT_EQ(items(Form9->ComboBox1), rankTexts(ranking, 90, 5));
  EXPECT_EQ(barLabels(Form9->Chart2), rankTexts(ranking, 10, 5));
  EXPECT_EQ(Form9->Chart2->bars()[0].value, 3) << "draw 1 counts twice: two wheels";
  EXPECT_EQ(boxColour(Form9->ris[0]), kCompanionRed);
  EXPECT_EQ(boxColour(Form9->ris[1]), kCompanionGreen);
  EXPECT_EQ(Form9->esporta->text(), "Esporta il Numero 5 e i suoi");
  EXPECT_TRUE(Form9->BitBtn13->isEnabled());

  // The pair 5-40: last joint draw 4; draw 2 does not lengthen the gap, its Venezia was not drawn.
  EXPECT_EQ(texts(std::vector<qv::Label*>{Form9->Label8, Form9->volte, Form9->quantii}),
            (QStringList{"40", "3", "5"}));
  // ritac 2: draws 5 and 6 follow the pair's last joint draw 4.
  EXPECT_EQ(texts(std::vector<qv::Label*>{Form9->numerotuo, Form9->numero, Form9->estraz, Form9->quante, Form9->tuo2,
                                          Form9->altre, Form9->numero2, Form9->maxr, Form9->ritac}),
            (QStringList{"5", "40", "4", "3", "40", "1", "40", "0", "2"}));
  // The main viewer moves to the pair's last joint draw.
  EXPECT_EQ(Form1->tot->text(), "4");
  EXPECT_EQ(marked(Form9->panel), (QStringList{"5", "40"}));
  EXPECT_EQ(Form9->SpeedButton2->toolTip(), "Stampa i Risultati per la coppia 5 40");

  // A pick in the list changes the pair history only.
  choose(Form9->ComboBox1, "41");
  // 41 stands with 5 only on Bari in draw 1, so the history shows draw 1.
  EXPECT_EQ(Form9->numero->text(), "41");
  EXPECT_EQ(Form9->estraz->text(), "1");
  EXPECT_EQ(Form9->Label8->text(), "40");
  EXPECT_EQ(Form1->tot->text(), "1");
  // Three marks: 5 on both wheels of draw 1 and 41 on Bari only.
  EXPECT_EQ(marked(Form9->panel), (QStringList{"5", "41", "5"}));

  // A box click: the line under the boxes, the history, the box red.
  QTest::mouseClick(Form9->ris[1], Qt::LeftButton);
  // A box click sets the line under the boxes to the box's number and turns the previous red box
  // back to green.
  EXPECT_EQ(Form9->Label8->text(), Form9->ris[1]->text());
  EXPECT_EQ(boxColour(Form9->ris[1]), kCompanionRed);
  EXPECT_EQ(boxColour(Form9->ris[0]), kCompanionGreen);
}

TEST_F(PairWindows, DelaySearchRanksByPairDelayAndListsTheJointDraws) {
  cerca(Form40, "5");
  const auto ranking = qvref::ranked(qvref::ritardicoppie(draws, 5, 0, 1, 6).data());
  EXPECT_EQ(texts(Form40->ris), rankTexts(ranking, 10, 5).mid(0, 9)) << "the chosen number has no box";
  EXPECT_EQ(items(Form40->ComboBox1), rankTexts(ranking, 90, 5));
  EXPECT_EQ(barLabels(Form40->Chart2), rankTexts(ranking, 10, 5));

  choose(Form40->ComboBox1, "40");
  EXPECT_EQ(texts(std::vector<qv::Label*>{Form40->numerotuo, Form40->numero, Form40->estraz, Form40->quante,
                                          Form40->tuo2, Form40->Label13, Form40->ritardoattuale, Form40->Label8,
                                          Form40->quantii, Form40->volte}),
            (QStringList{"5", "40", "4", "1", "40", "3", "2", "5", "40", "2"}));
  // The list holds the pair's joint draws, one entry for each wheel.
  EXPECT_EQ(items(Form40->combobox3), (QStringList{"1", "1", "4"})) << "draw 1 once for each wheel";
  // Before a pick, the combo shows its caption rather than a draw.
  EXPECT_EQ(Form40->combobox3->text(), "Estrazioni");
  for (const auto* box : Form40->ris) EXPECT_EQ(boxColour(box), kCompanionGreen) << "40 stands in no box";
  // The viewer moves to the last joint draw, 4.
  EXPECT_EQ(Form1->tot->text(), "4");

  // Picking draw 1 moves both the main viewer and the window's own panel there.
  choose(Form40->combobox3, "1");
  EXPECT_EQ(Form1->tot->text(), "1");
  EXPECT_EQ(Form40->panel->tot->text(), "1");
  // Bari draws 5 before 40 and Roma 40 before 5, which gives the order 5, 40, 40, 5.
  EXPECT_EQ(marked(Form40->panel), (QStringList{"5", "40", "40", "5"}));
  EXPECT_EQ(Form40->numero->text(), "40") << "the history is not run again";

  // Picking a companion that stands in a box paints that box red.
  const QString third = Form40->ris[2]->text();
  choose(Form40->ComboBox1, third);
  EXPECT_EQ(boxColour(Form40->ris[2]), kCompanionRed);
}

// The span runs from 5 back to 2, so no draw is scanned.
TEST_F(PairWindows, AnEmptySpanRanksByNumberAndLeavesTheViewerWhereItIs) {
  for (PairWindow* window : std::initializer_list<PairWindow*>{Form9, Form40}) {
    window->ComboBox2->write("5");
    window->fine->write("2");
    cerca(window, "5");
    EXPECT_TRUE(platform.allBoxes().isEmpty()) << "no \"Estrazione non esistente\"";
    // With every count equal, the boxes fall in number order, starting at 1.
    EXPECT_EQ(window->ris[0]->text(), "1");
    // 89 items: the 90 numbers less the search number.
    EXPECT_EQ(items(window->ComboBox1).size(), 89);
    EXPECT_EQ(window->estraz->text(), "0");
    // The viewer stays on draw 5, where SetUp left it.
    EXPECT_EQ(Form1->tot->text(), "5");
  }
  EXPECT_EQ(Form9->maxr->text(), "0");
  EXPECT_EQ(Form9->ritac->text(), "6");
  EXPECT_EQ(Form40->ritardoattuale->text(), "2") << "the span's end less no joint draw";
}

TEST_F(PairWindows, InputsAreCheckedBeforeAnythingChanges) {
  // A box clicked before any search answers with a message.
  QTest::mouseClick(Form9->ris[0], Qt::LeftButton);
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: devi prima inserire 1 numero nell' apposita casella e premere cerca."});
  for (PairWindow* window : std::initializer_list<PairWindow*>{Form9, Form40}) {
    cerca(window, "5");
    // Snapshot of the results, so each rejected input can be checked to leave them as they were.
    const QStringList boxes = texts(window->ris), list = items(window->ComboBox1);
    struct Case {
      qv::ComboBox* combo;  // null: the number box
      QString text;
      QString box;
    };
    // Each case sets one control, the number box when combo is null, and names the one box it must
    // raise.
    const Case cases[] = {
        {nullptr, "", "Devi inserire un numero da 1 a 90 nell'apposita casella prima di cominciare la ricerca"},
        {nullptr, "95", "Attenzione: i numeri del lotto vanno dall'1 al 90!"},
        {nullptr, "x", "'x' is not a valid integer value"},
        {window->ComboBox2, "abc", "'abc' is not a valid integer value"},
        {window->ComboBox2, "-2", "Attenzione: l'estrazione di partenza non può essere inferiore a 1"},
        {window->fine, "fine", "'fine' is not a valid integer value"},
        {window->ComboBox5, "Su Marte", "Ruota non valida: scegli una delle ruote dell'elenco"},
    };
    for (const Case& c : cases) {
      // The combo's text is kept so it can be put back after the case.
      const QString kept = c.combo ? c.combo->text() : QString();
      if (c.combo) c.combo->write(c.text);
      else window->Edit7->write(c.text);
      // Cleared before each click, so only this case's box is compared.
      platform.clearRecords();
      window->button1->click();
      EXPECT_EQ(platform.allBoxes(), QStringList{c.box}) << c.text.toStdString();
      EXPECT_EQ(texts(window->ris), boxes);
      EXPECT_EQ(items(window->ComboBox1), list);
      // Restored, so the next case fails on its own input alone.
      if (c.combo) c.combo->write(kept);
      else window->Edit7->write("5");
    }
    // Accepted without a box; the window keeps the typed end.
    window->fine->write("9000");
    window->button1->click();
    EXPECT_EQ(window->fine->text(), "9000") << "an end past the last draw stays as typed";
  }
}

// "05" is scanned as 5, so quante matches the plain search.
TEST_F(PairWindows, ALeadingZeroIsTheNumberForTheScanButNotForTheTexts) {
  cerca(Form9, "05");
  // The list leaves out the search number by its text, so "05" keeps all 90 numbers.
  EXPECT_EQ(items(Form9->ComboBox1).size(), 90) << "\"5\" is not \"05\"";
  EXPECT_EQ(Form9->esporta->text(), "Esporta il Numero 05 e i suoi");
  EXPECT_EQ(Form9->quante->text(), "3");
  const auto handOver = Form9->consegna();
  ASSERT_TRUE(handOver);
  EXPECT_EQ(handOver->numbers.first(), "5") << "sent as a plain number";
}

TEST_F(PairWindows, ExportsSendTheSearchNumberAndNineCompanions) {
  for (PairWindow* window : std::initializer_list<PairWindow*>{Form9, Form40}) {
    cerca(window, "5");
    // The span end named in words is sent as the last draw, 6.
    window->fine->write("Ultima Estrazione");
    auto handOver = window->consegna();
    ASSERT_TRUE(handOver);
    // The search number first, then the first nine boxes.
    EXPECT_EQ(handOver->numbers, QStringList{"5"} + texts(window->ris).mid(0, 9));
    EXPECT_EQ(handOver->count, 10);
    EXPECT_EQ(handOver->title, window->windowTitle());
    EXPECT_EQ(handOver->caption, "Numeri Importati da '" + window->windowTitle() + "'");
    EXPECT_EQ(handOver->draw, "6");
    EXPECT_EQ(handOver->wheel, "Su Tutte le Ruote");

    window->Edit7->write("");
    handOver = window->consegna();
    ASSERT_TRUE(handOver);
    EXPECT_EQ(handOver->count, 9) << "an empty search box sends the nine companions alone";

    // A search box holding text that is not a number stops the relay with a message.
    window->Edit7->write("abc");
    platform.clearRecords();
    window->BitBtn6->click();
    EXPECT_EQ(platform.messages, QStringList{"Attenzione: \"abc\" non è un numero da 1 a 90: correggi il numero nella "
                                             "casella bianca prima di esportare"});
    window->Edit7->write("5");
    // Rebuilt after restoring 5, as the ten numbers the import is expected to carry.
    const QStringList ten = QStringList{"5"} + texts(window->ris).mid(0, 9);
    window->fine->write("Ultima Estrazione");
    platform.clearRecords();
    // BitBtn13 fills the build-your-own window with the ten numbers, their caption and draw 6.
    window->BitBtn13->click();
    EXPECT_TRUE(platform.allBoxes().isEmpty());
    EXPECT_EQ(qvtest::caselleTuoSistema(), ten);
    EXPECT_EQ(sistem->numeri->text(), "10");
    EXPECT_EQ(sistem->ris1->text(), "Numeri Importati da '" + window->windowTitle() + "'");
    EXPECT_EQ(sistem->Label50->text(), "6");
    EXPECT_EQ(window->fine->text(), "6") << "the span end is written back as the draw it names";
    EXPECT_TRUE(sistem->isVisible());

    // The relay with an empty search box: the nine companions choose their system.
    window->Edit7->write("");
    // With the search box empty, BitBtn6 sends the nine companions to the reduced systems window
    // instead.
    window->BitBtn6->click();
    EXPECT_TRUE(platform.allBoxes().isEmpty());
    EXPECT_EQ(systemsState.sistemasceltoridotti, 4) << "9 numeri in 12 terzine";
    // The reduced numbers are the nine companions, without the search number.
    EXPECT_EQ(qvtest::numeriRidotti(), ten.mid(1));
    EXPECT_FALSE(Form31->Memo1->lines().isEmpty());
    EXPECT_EQ(Form31->Label5->text(), "Numeri Importati da: \"" + window->windowTitle() + "\"");
    EXPECT_EQ(Form31->Label13->text(), "6");
    EXPECT_EQ(Form31->ComboBox10->text(), "Su Tutte le Ruote");
    EXPECT_TRUE(Form31->isVisible());
    EXPECT_FALSE(sistem->isVisible());
    EXPECT_EQ(sistem->numeri->text(), "0") << "the relay leaves the build-your-own window empty";
    EXPECT_TRUE(systemsState.provenienzatuosistema.isEmpty());
    EXPECT_EQ(systemsState.esportaridotti, 0);
    // The source window is hidden first, so the click on Form31's label is what shows it again.
    window->hide();
    Form31->Label5->onClick();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(Form31->isVisible());
    // Restored, so the next window in the loop starts from the same search box.
    window->Edit7->write("5");
  }

  Form9->ComboBox5->write("Su Bari");
  // BitBtn17 copies the search number and the nine companions into Form49 and carries the chosen
  // wheel.
  Form9->BitBtn17->click();
  EXPECT_EQ(Form49->Edit[0]->text(), "5");
  EXPECT_EQ(Form49->Edit[1]->text(), Form9->ris[0]->text());
  EXPECT_EQ(Form49->Edit[9]->text(), Form9->ris[8]->text());
  // Only ten boxes are filled; the eleventh stays empty.
  EXPECT_TRUE(Form49->Edit[10]->text().isEmpty());
  EXPECT_EQ(Form49->Edit[0]->toolTip(), "Numero Importato da Frequenze di Coppie Su Bari");
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Bari");
  // The button is disabled after one export until a new search.
  EXPECT_FALSE(Form9->BitBtn17->isEnabled());
  cerca(Form9, "5");
  EXPECT_TRUE(Form9->BitBtn17->isEnabled()) << "a new search enables it again";
}

TEST_F(PairWindows, PrintsThePair) {
  cerca(Form9, "5");
  Form9->SpeedButton2->click();
  QStringList lines = Form21->Memo1->lines();
  const QString rule(180, '-'), indent(24, ' ');
  // The frequency printout has 24 lines, the delay printout below 23.
  ASSERT_EQ(lines.size(), 24);
  EXPECT_EQ(lines[1], indent + "Frequenze di Coppie - i Risultati per la coppia 5 40 Su Tutte le Ruote");
  EXPECT_EQ(lines[2], indent + "Calcolati dalla Estrazione Numero 1 alla Estrazione Numero 6");
  EXPECT_EQ(lines[6], "Calcoli Eseguiti sui Numeri: 5 40");
  EXPECT_EQ(lines[9], "Il numero 5 si è accoppiato l'ultima volta con il numero 40");
  EXPECT_EQ(lines[10], "nell'estrazione numero 4, e fino ad oggi  è uscito 3");
  EXPECT_EQ(lines[13], "E' uscito altre 1 volte senza accoppiarsi con il 40");
  EXPECT_EQ(lines[15], "Sono 2 estrazioni che i due numeri non si accoppiano.");
  EXPECT_EQ(lines[18], "I Numeri che Hanno Maggior Frequenza di Uscita con il Numero: 5 sono:");
  // The line under the heading lists every box of the frequency window.
  EXPECT_EQ(lines[19], texts(Form9->ris).join(' '));
  EXPECT_EQ(lines[23], "Frequenze di Coppie - by www.quadrivento.it");

  cerca(Form40, "5");
  // The delay printout describes the pair picked in the list.
  choose(Form40->ComboBox1, "40");
  Form40->SpeedButton2->click();
  lines = Form21->Memo1->lines();
  ASSERT_EQ(lines.size(), 23);
  EXPECT_EQ(lines[10], "nell'estrazione numero 4, e fino ad oggi  è uscito altre 1");
  EXPECT_EQ(lines[13], "I due numeri si sono accoppiati insieme un totale di 3 volte.");
  EXPECT_EQ(lines[14], "Il ritardo attuale della coppia è di 2 estrazioni.");
  EXPECT_EQ(lines[17], "I Numeri che Hanno Maggior Ritardo di Uscita con il Numero: 5 sono:");
  // The delay window's list holds nine numbers, one per box.
  EXPECT_EQ(lines[18].split(' ').size(), 9);
  EXPECT_EQ(lines[22], "Ritardi di Coppie - by www.quadrivento.it");
}

TEST_F(PairWindows, EnterSearchesAndTheHelpButtonsAndTheLogoAnswer) {
  for (PairWindow* window : std::initializer_list<PairWindow*>{Form9, Form40}) {
    window->Edit7->write("5");
    // Before a search the first box still shows "00", which proves another key does not search.
    QTest::keyClick(window->Edit7, Qt::Key_A);
    EXPECT_EQ(window->ris[0]->text(), "00") << "another key only edits the box";
    window->Edit7->write("5");
    QTest::keyClick(window->Edit7, Qt::Key_Return);
    // After Enter, the list shows the top companion, as the first box does.
    EXPECT_EQ(window->ComboBox1->text(), window->ris[0]->text()) << "Enter runs the search";
  }

  struct Case {
    qv::Button* button;
    QString opening;
  };
  // Each help button is matched only on the opening of its text.
  for (const Case& c : {Case{Form9->BitBtn7, "Inserisci un numero nella casella bianca, indica la ruota"},
                        Case{Form9->BitBtn5, "Clicca nella freccetta per vedere i risultati della ricerca"},
                        Case{Form40->BitBtn7, "Scrivi un numero nella casella bianca e premi \"Cerca\""},
                        Case{Form8->SpeedButton2, "Scrivi da 1 a 6 numeri nelle apposite caselle bianche"}}) {
    platform.clearRecords();
    c.button->click();
    // Exactly one message for each button, named in the failure.
    ASSERT_EQ(platform.messages.size(), 1) << c.button->objectName().toStdString();
    EXPECT_TRUE(platform.messages[0].startsWith(c.opening)) << platform.messages[0].toStdString();
  }

  platform.clearRecords();
  // Each of the three logos opens the product site once, so three URLs are recorded.
  for (qv::Label* logo : {Form8->Image6, Form9->Image6, Form40->Image6})
    QTest::mouseClick(logo, Qt::LeftButton);
  EXPECT_EQ(platform.openedUrls, QStringList(3, qv::web::kProductSite));
}
