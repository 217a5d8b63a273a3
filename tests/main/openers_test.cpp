// Openers, menus, help and web links of the main window, and the viewer mirror of the feature windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QSpinBox>
#include <QTest>

#include "archive/national_add_window.h"
#include "collectors/memorandum_window.h"
#include "main/help_window.h"
#include "main/main_window.h"
#include "methods/ambology_window.h"
#include "methods/best_of_week_window.h"
#include "methods/pyramids_window.h"
#include "play/slip_checker_window.h"
#include "shared/state.h"
#include "shared/web.h"
#include "statistics/blocks_window.h"
#include "statistics/companions_window.h"
#include "statistics/national_wheel_window.h"
#include "statistics/number_ranking_window.h"
#include "statistics/ten_groups_window.h"
#include "statistics/three_four_groups_window.h"
#include "support/program_folder.h"
#include "systems/build_your_own_window.h"
#include "systems/reduced_systems_window.h"

namespace {

class Openers : public qvtest::SampleProgramTest {
 protected:
  // Lists the 50 box texts, then draw number, weekday, day, month and year. Two panels are then
  // compared in a single EXPECT_EQ.
  static QStringList panelOf(const qv::DrawPanel* panel) {
    QStringList texts;
    for (auto* box : panel->caselle) texts << box->text();
    return texts << panel->tot->text() << panel->giornoo->text() << panel->gg->text() << panel->mm->text()
                 << panel->aa->text();
  }
  // Same order as panelOf, read from the main window's own fields, so the two lists line up entry
  // by entry.
  static QStringList mainPanel() {
    QStringList texts;
    for (auto* box : Form1->caselle) texts << box->text();
    return texts << Form1->tot->text() << Form1->giornoo->text() << Form1->gg->text() << Form1->mm->text()
                 << Form1->aa->text();
  }
  static void trigger(const char* item) { qv::child<QAction>(Form1, item)->trigger(); }
};

}  // namespace

TEST_F(Openers, ButtonsSharingAHandlerOpenTheirWindowWithTheShownDraw) {
  Form1->Edit7->write("1234");
  Form1->caselle[0]->setText("77");  // typed over and not stored: travels as typed
  Form1->BitBtn59->click();
  EXPECT_TRUE(Form57->isVisible());
  // The whole panel matches the main viewer, including the edited first box.
  EXPECT_EQ(panelOf(Form57->panel), mainPanel());
  EXPECT_EQ(Form57->panel->caselle[0]->text(), "77");
  Form57->hide();
  Form1->BitBtn2->click();
  Form1->BitBtn61->click();
  EXPECT_TRUE(Form57->isVisible());
  // BitBtn2 moved the main viewer from 1234 to 1235, and the second opener hands on 1235. The draw
  // is read at each press, not kept from the first opening.
  EXPECT_EQ(Form57->panel->tot->text(), "1235");
  Form1->BitBtn17->click();
  // Form8's first box is found by the capitalised name "E1" and holds the main window's first
  // number.
  EXPECT_EQ(Form8->findChild<qv::EditBox*>("E1")->text(), Form1->caselle[0]->text()) << "capital box names";
}

TEST_F(Openers, OpenersWithStepsOfTheirOwn) {
  Form1->Edit7->write("100");
  Form1->BitBtn24->click();  // "Controlla se Hai Vinto" moves to the last draw first
  // Starting at draw 100, the opener first moves the main viewer to the last draw, 3900, and its
  // window shows that same draw.
  EXPECT_EQ(Form1->tot->text(), "3900");
  EXPECT_EQ(Form22->panel->tot->text(), "3900");

  Form1->BitBtn23->click();
  // Form20 is handed the draw after the shown one: 3900 + 1.
  EXPECT_EQ(Form20->Label16->text(), "3901");

  Form44->ComboBox4->write("Ultima Estrazione");
  Form1->BitBtn45->click();
  // "Ultima Estrazione" in the combo hands on the last draw, 3900.
  EXPECT_EQ(Form44->Label113->text(), "3900");
  Form44->ComboBox4->write("4000");
  Form1->e->click();
  // A typed number is handed on as written, here 4000, past the archive's last draw.
  EXPECT_EQ(Form44->Label114->text(), "4000");

  Form1->BitBtn46->click();
  // The spinner's maximum is the archive's draw count.
  EXPECT_EQ(Form42->UpDown1->maximum(), kDraws);
  Form1->BitBtn51->click();  // presses "Rit e Freq su Terzine e Quartine"
  EXPECT_TRUE(Form82->isVisible());

  Form1->BitBtn47->click();
  EXPECT_EQ(Form31->Label12->text(), "3900");
  EXPECT_EQ(Form31->Label13->text(), "3900");
  Form1->BitBtn49->click();
  EXPECT_EQ(sistem->Label50->text(), "3900");
  Form1->BitBtn60->click();
  // Each pyramid box's tooltip is built from the number the box holds.
  EXPECT_EQ(Form58->panel->caselle[4]->toolTip(), "Clicca per Piramidare il Numero " + Form58->panel->caselle[4]->text());
  Form1->BitBtn15->click();
  EXPECT_TRUE(Form10->isVisible());
  // None of the openers above raised a message box.
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

TEST_F(Openers, NationalWheelStepsBackToADrawThatHasOneAndHidesTheMainWindow) {
  // The national file ends at draw 3897: from the last draw the opener steps back three draws.
  Form1->BitBtn74->click();
  EXPECT_EQ(Form1->tot->text(), "3897");
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_TRUE(Form72->isVisible());
  // National draw numbers are archive draws minus 3892, so 3897 shows as 5, and the fifth national
  // draw's first number is 5.
  EXPECT_EQ(Form72->tot->text(), "5");
  EXPECT_EQ(Form72->rn[0]->text(), "5");
  Form72->close();
  EXPECT_TRUE(Form1->isVisible()) << "closing the national window gives the main window back";
  // Closing the national window also resets risultatinazionale to 0.
  EXPECT_EQ(sharedFlags.risultatinazionale, 0);
}

TEST_F(Openers, NationalWheelBeforeItsFirstDrawSaysSoInsteadOfLooping) {
  // Draw 200 lies before 3893, the first draw that has a national draw. A single message names
  // 3893, no window opens and the viewer stays at 200.
  Form1->Edit7->write("200");
  Form1->BitBtn74->click();
  ASSERT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.messages[0].contains("3893"));
  EXPECT_FALSE(Form72->isVisible());
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_EQ(Form1->tot->text(), "200");
}

TEST_F(Openers, MenuItemsPressTheirButtons) {
  trigger("Ambologia1");
  EXPECT_TRUE(Form57->isVisible());
  trigger("Memorandum2");
  EXPECT_TRUE(Form49->isVisible());
  trigger("Aiuto1");
  EXPECT_TRUE(Form29->isVisible());
  trigger("AggiungiEstrtazioniRuotaNazManualmente1");
  EXPECT_TRUE(Form72->isVisible());
  // This menu item shows the manual entry window together with the national window.
  EXPECT_TRUE(Form73->isVisible());
  trigger("Chiudi1");
  EXPECT_EQ(platform.quitRequests, 1);
}

TEST_F(Openers, HelpButtonsAndWebLinks) {
  Form1->BitBtn27->click();
  Form1->BitBtn28->click();
  ASSERT_EQ(platform.messages.size(), 2);
  EXPECT_TRUE(platform.messages[0].startsWith("Scrivi un numero di estrazione nella finestra 'Cerca Estrazione N:'"));
  // Each help button shows one message: the first explains the search, the second the edit.
  EXPECT_TRUE(platform.messages[1].endsWith("premi 'Modifica Estrazione'. "));
  QTest::mouseClick(Form1->Image6, Qt::LeftButton);
  QTest::mouseClick(Form1->Label21, Qt::LeftButton);
  trigger("VisitailSito1");
  // Image6 opens the product site; Label21 and the menu item each open the maker site, in click
  // order.
  EXPECT_EQ(platform.openedUrls, (QStringList{qv::web::kProductSite, qv::web::kMakerSite, qv::web::kMakerSite}));
}

TEST_F(Openers, MirrorMovesTheMainViewerAndCopiesItBack) {
  Form1->BitBtn59->click();
  qv::DrawPanel* panel = Form57->panel;
  QList<qv::Move> marks;
  // segnala records every move the panel reports; the count is checked after Aggiorna.
  panel->segnala = [&](qv::Move move) { marks << move; };

  // At the last draw, 3900, a forward step only shows a message and leaves the panel where it was.
  panel->avanti->click();
  EXPECT_EQ(platform.messages, QStringList{"Nessuna estrazione successiva"});
  EXPECT_EQ(panel->tot->text(), "3900");

  // Typed key by key, "3" and then "30" each move the main viewer, and the panel copies it back.
  QTest::keyClicks(panel->cerca, "30");
  EXPECT_EQ(Form1->tot->text(), "30");
  EXPECT_EQ(panelOf(panel), mainPanel());
  EXPECT_TRUE(panel->aggiorna->isVisible());

  Form1->BitBtn3->click();  // the main viewer moved from elsewhere
  // The step lands on 2: it follows the main viewer, which BitBtn3 moved, not the panel's own 30.
  panel->avanti->click();
  EXPECT_EQ(panel->tot->text(), "2");

  panel->aggiorna->click();
  // Aggiorna brings back 30, the number still held in the panel's search box, which the "x" below
  // turns into "30x".
  EXPECT_EQ(panel->tot->text(), "30");
  EXPECT_EQ(marks.size(), 6) << "Forward, 3, 30, Forward, and the two writes of Aggiorna";

  QTest::keyClicks(panel->cerca, "x");
  // The conversion error quotes the whole text of the box, not just the last key typed.
  EXPECT_EQ(platform.errors, QStringList{"'30x' is not a valid integer value"});
  EXPECT_EQ(marks.size(), 6) << "the copy back does not run for that keystroke";
}

TEST_F(Openers, ResynchronisingMirrorStepsFromItsOwnDraw) {
  Form1->Edit7->write("500");
  Form1->BitBtn23->click();
  Form1->Edit7->write("900");
  Form20->panel->indietro->click();
  // Form20 was opened at 500 and its panel steps back from there to 499, though the main viewer
  // has moved to 900.
  EXPECT_EQ(Form20->panel->tot->text(), "499");
  // Form20's BitBtn10 is the panel's forward button itself, not a separate button.
  EXPECT_EQ(Form20->findChild<qv::Button*>("BitBtn10"), Form20->panel->avanti);
}
