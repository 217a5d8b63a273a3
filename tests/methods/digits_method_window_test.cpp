// The digits window driven through its controls: the search and its lamps, the three
// numbers, the saved list, the group hints, the texts, the export to the Memorandum and
// the draw panel; on the real archive, the search against a computation made here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <set>

#include "archive/archive_state.h"
#include "collectors/collectors_state.h"
#include "collectors/memorandum_window.h"
#include "main/main_window.h"
#include "methods/digits_method.h"
#include "methods/digits_method_window.h"
#include "support/program_folder.h"

namespace {

using Wheels = std::array<std::array<int, 5>, 10>;

// Draw 2: a wheel for each case of the search (Napoli not drawn); draw 3: only Bari 31 13.
const Wheels kDraw2 = {{{15, 31, 47, 58, 90},
                        {12, 21, 31, 44, 60},
                        {10, 11, 12, 13, 14},
                        {3, 7, 25, 48, 61},
                        {63, 64, 11, 22, 90},
                        {0, 0, 0, 0, 0},
                        {1, 2, 3, 4, 5},
                        {20, 30, 40, 50, 60},
                        {33, 35, 70, 80, 90},
                        {9, 4, 30, 50, 60}}};

// Lays the ten wheels out as one record, with wheel w's five numbers at 5*w to 5*w+4, so Bari's
// first number lands at 0 and Venezia's last at 49.
qv::DrawRecord record(const Wheels& wheels) {
  qv::DrawRecord r{};
  for (size_t w = 0; w < 10; ++w)
    for (size_t e = 0; e < 5; ++e) r[5 * w + e] = static_cast<std::uint8_t>(wheels[w][e]);
  return r;
}

// Collects the captions in the order given, so a mismatch points at the wheel or slot by its
// place.
QStringList texts(const auto& labels) {
  QStringList out;
  for (const qv::Label* l : labels) out << l->text();
  return out;
}
// Visibility is asked relative to the parent, so lamps and slots count as shown even while the
// window itself is not on screen.
std::vector<bool> shown(const auto& labels) {
  std::vector<bool> out;
  for (const qv::Label* l : labels) out.push_back(l->isVisibleTo(l->parentWidget()));
  return out;
}
bool visible(const QWidget* w) { return w->isVisibleTo(w->parentWidget()); }

class DigitsWindow : public qvtest::WindowsTest {
 protected:
  // The archive holds three draws: a sample, kDraw2, and a draw where only Bari is drawn, so the
  // panel can step from draw 2 to draw 3.
  void SetUp() override {
    Wheels draw3{};
    draw3[0] = {31, 13, 20, 40, 50};
    qvtest::writeArchive(folder, {qvtest::sampleRecord(1), record(kDraw2), record(draw3)});
    startProgram();
    w = Form68;
    // Records from startup are cleared so the empty-box checks see only what each test does.
    platform.clearRecords();
  }
  TForm68* w = nullptr;
  // Opens the window from the main window's button and types the draw number into the panel's
  // search field, which is written empty first so the number stands alone.
  void open(int draw) {
    Form1->BitBtn71Click();
    w->panel->cerca->write("");
    w->panel->cerca->write(QString::number(draw));
  }
  // Wheels are counted from 1 as on screen, so lamp(1) clicks Bari's lamp at index 0.
  void lamp(int wheel) { w->accesa[static_cast<size_t>(wheel - 1)]->onClick(); }
};

TEST_F(DigitsWindow, TheSearchLightsTheLampOfEveryWheelWithAnAmboInCifra) {
  open(2);
  EXPECT_FALSE(visible(w->Image13));
  w->button1->click();
  // For each wheel, the first digit from 1 to 9 whose group holds exactly two of the five numbers
  // wins. Bari's 15 31 47 58 90 has 15 and 31 for digit 1, and 31 comes first because it ends in
  // 1. Milano has three numbers with a 1, so it moves on to digit 2 and gives 12 and 21. Wheels
  // with no pair read 0 and x.
  EXPECT_EQ(texts(w->ambo1), QStringList({"31", "12", "0", "3", "63", "0", "0", "0", "33", "9"}));
  EXPECT_EQ(texts(w->ambo2), QStringList({"15", "21", "0", "7", "64", "0", "0", "0", "35", "4"}));
  // Venezia's 9 4 30 50 60 shows 9. The 9 carries the digit and the 4 joins through the 1-to-8
  // rule, and 9 comes first because it ends in 9.
  EXPECT_EQ(texts(w->etichetta),
            QStringList({"Ambo in Cifra: 1", "Ambo in Cifra: 2", "Ambo in Cifra: x", "Ambo in Cifra: 9",
                         "Ambo in Cifra: 6", "Ambo in Cifra: x", "Ambo in Cifra: x", "Ambo in Cifra: x",
                         "Ambo in Cifra: 3", "Ambo in Cifra: 9"}));
  // Only wheels with a pair get a lit lamp, while the unlit lamps stay shown on all ten wheels.
  EXPECT_EQ(shown(w->accesa), std::vector<bool>({true, true, false, true, true, false, false, false, true, true}));
  EXPECT_EQ(shown(w->spenta), std::vector<bool>(10, true));
  EXPECT_TRUE(visible(w->Image13));
  EXPECT_EQ(w->accesa[0]->toolTip(), "Clicca qui per calcolare i numeri da giocare su Bari");
  EXPECT_EQ(w->rossa[9]->toolTip(), "Clicca qui per calcolare i numeri da giocare su Venezia");

  // A lamp gives its pair's numbers and turns red; another lamp takes the red over.
  lamp(1);  // 31 and 15
  // The expected 46 64 65 fit Bari's 31 and 15: their figures 4 and 6 side by side, the same
  // figures read backwards, then one more.
  EXPECT_EQ(texts(std::array{w->p1, w->p2, w->p3}), QStringList({"46", "64", "65"}));
  EXPECT_TRUE(visible(w->Image11) && visible(w->Image34));
  lamp(10);  // 9 and 4
  // For 9 and 4, "94" passes 90 and comes round to 4, which gives 40 and then 41, the same path
  // the opener test traces.
  EXPECT_EQ(texts(std::array{w->p1, w->p2, w->p3}), QStringList({"4", "40", "41"}));
  // Only the last lamp clicked stays red.
  EXPECT_EQ(shown(w->rossa), std::vector<bool>({false, false, false, false, false, false, false, false, false, true}));
  w->rossa[9]->onClick();  // the red lamp computes the same again
  EXPECT_EQ(texts(std::array{w->p1, w->p2, w->p3}), QStringList({"4", "40", "41"}));
  EXPECT_TRUE(visible(w->rossa[9]));

  // Moving the panel keeps the results; the next search scans the draw shown then.
  w->panel->avanti->click();
  // Avanti moves the panel to draw 3, while the wheel results and numbers from draw 2 stay until
  // the next search.
  EXPECT_EQ(w->panel->tot->text(), "3");
  EXPECT_EQ(w->ambo1[4]->text(), "63");
  EXPECT_EQ(w->p1->text(), "4");
  w->button1->click();
  // Draw 3 has only Bari 31 13, and both fall in digit 1's group. So no other wheel lights, the
  // red lamp goes out and the numbers empty.
  EXPECT_EQ(texts(w->ambo1), QStringList({"31", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(w->ambo2[0]->text(), "13");
  EXPECT_EQ(shown(w->rossa), std::vector<bool>(10, false));
  EXPECT_EQ(texts(std::array{w->p1, w->p2, w->p3}), QStringList({"", "", ""}));
  EXPECT_TRUE(visible(w->Image11) && visible(w->Image34));
  lamp(1);
  // 31 and 13 both reduce to the figure 4, and the pair gives 44, 49 and 50.
  EXPECT_EQ(texts(std::array{w->p1, w->p2, w->p3}), QStringList({"44", "49", "50"}));
  // No box of any kind was raised along the way.
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

TEST_F(DigitsWindow, SavedNumbersFillTheLowestFreeSlotsAndTheExportFollowsTheList) {
  open(2);
  w->button1->click();
  // The export stays disabled until something is saved.
  EXPECT_FALSE(w->esporta->isEnabled());
  lamp(1);
  // Image11 saves the three numbers on show into the lowest free slots.
  w->Image11->onClick();
  EXPECT_EQ(texts(w->s).mid(0, 4), QStringList({"46", "64", "65", ""}));
  EXPECT_TRUE(visible(w->s[2]) && !visible(w->s[3]));
  EXPECT_EQ(w->s[1]->toolTip(), "Clicca per eliminare il numero 64");
  EXPECT_EQ(w->s[1]->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_TRUE(w->esporta->isEnabled() && visible(w->Image81));

  w->s[1]->onClick();  // freed in place; the list does not close up
  EXPECT_EQ(texts(w->s).mid(0, 3), QStringList({"46", "", "65"}));
  EXPECT_FALSE(visible(w->s[1]));
  EXPECT_EQ(w->s[1]->cursor().shape(), Qt::ArrowCursor);
  lamp(9);  // 33 35: 68 86 87
  w->Image11->onClick();
  // 68 fills the freed second slot first, and then 86 and 87 take the fourth and fifth.
  EXPECT_EQ(texts(w->s).mid(0, 5), QStringList({"46", "68", "65", "86", "87"}));
  for (int k = 0; k < 3; ++k) w->Image11->onClick();  // fourteen used slots
  EXPECT_FALSE(visible(w->Label13));
  w->Image11->onClick();  // two fit, the third is dropped
  // There are sixteen slots in all. 68 and 86 go into the fifteenth and sixteenth, 87 finds no
  // room, and Label13 appears.
  EXPECT_EQ(texts(w->s).mid(13), QStringList({"87", "68", "86"}));
  EXPECT_TRUE(visible(w->Label13));

  // After a search the remote control stays, but empty numbers take no slot.
  w->s[4]->onClick();
  // A new search empties the shown numbers, so the next save adds nothing and the freed fifth slot
  // stays hidden.
  w->button1->click();
  w->Image11->onClick();
  EXPECT_EQ(w->s[4]->text(), "");
  EXPECT_FALSE(visible(w->s[4]));
  // Clicking every slot, empty ones included, leaves nothing saved, which disables the export and
  // hides its tip.
  for (qv::Label* slot : w->s) slot->onClick();
  EXPECT_FALSE(w->esporta->isEnabled());
  EXPECT_FALSE(visible(w->Image81));
  EXPECT_TRUE(visible(w->Label13));  // the note stays
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

TEST_F(DigitsWindow, TheResultLabelsHintTheirDigitGroup) {
  open(2);
  // Sends a real Enter event so the label builds its tooltip as on hover, then reads that tooltip.
  const auto enter = [&](int k) {
    QEvent enterEvent(QEvent::Enter);
    QApplication::sendEvent(w->etichetta[static_cast<size_t>(k - 1)], &enterEvent);
    return w->etichetta[static_cast<size_t>(k - 1)]->toolTip();
  };
  // Before any search the captions name no digit, so there is no hint.
  EXPECT_EQ(enter(1), "");
  w->button1->click();
  // Digit 1's group lists the numbers ending in 1 in ascending order, then the other numbers
  // written with a 1, also ascending. Asking twice shows that hovering again gives the same text,
  // not a doubled one.
  EXPECT_EQ(enter(1), "1 11 21 31 41 51 61 71 81 10 12 13 14 15 16 17 18 19");
  EXPECT_EQ(enter(1), "1 11 21 31 41 51 61 71 81 10 12 13 14 15 16 17 18 19");
  // Wheel 4's digit is 9, whose group also takes 1 to 8. 90 sits right after 89 and ahead of 1 to
  // 8, matching the rank used in the archive test.
  EXPECT_EQ(enter(4), "9 19 29 39 49 59 69 79 89 90 1 2 3 4 5 6 7 8");
  // Venezia also shows digit 9, so its hint matches wheel 4's.
  EXPECT_EQ(enter(10), enter(4));
  w->panel->avanti->click();
  w->button1->click();
  EXPECT_EQ(enter(4), "");  // the caption now reads x
}

TEST_F(DigitsWindow, HelpAndTipsShowTheirTexts) {
  w->BitBtn7->click();
  // The help button raises one message, whose start, a middle piece and end are checked.
  ASSERT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.messages[0].startsWith("Questo metodo calcola i numeri da giocare sugli ambi in Cifra usciti "
                                              "nell'ultima estrazione. I numeri in Cifra"));
  EXPECT_TRUE(platform.messages[0].contains("cliccare il pulsante \"Cerca Ambi in Cifra\", tramite il quale"));
  EXPECT_TRUE(platform.messages[0].endsWith("solo con la presenza di ambi in cifra."));
  // Each of the three tips gives one message, and the first and third are the same text.
  for (qv::Label* tip : {w->Image13, w->Image34, w->Image81}) tip->onClick();
  ASSERT_EQ(platform.messages.size(), 4);
  EXPECT_EQ(platform.messages[1], platform.messages[3]);
  EXPECT_TRUE(platform.messages[1].startsWith("In alcune pagine del programma troverai delle icone"));
  w->Image8->onClick();
  // Image8 asks the platform to open one URL.
  EXPECT_EQ(platform.openedUrls.size(), 1);
}

TEST_F(DigitsWindow, TheExportWritesTheSavedNumbersInListOrderIntoTheFirstEmptySlots) {
  open(2);
  w->button1->click();
  lamp(1);
  w->Image11->onClick();  // 46 64 65
  // Freeing the first slot leaves 64 and 65 in slots 2 and 3, so the next save starts at slot 1.
  w->s[0]->onClick();     // s2, s3 used
  lamp(9);
  w->Image11->onClick();  // 68 86 87 into s1, s4, s5
  ASSERT_EQ(texts(w->s).mid(0, 5), QStringList({"68", "64", "65", "86", "87"}));
  w->s[2]->onClick();
  // Memorandum slots 1, 2, 4, 5 and 6 are taken and slot 3 is free. So the first number goes to
  // slot 3 and the rest go to slots 7, 8 and 9.
  for (int k : {1, 2, 4, 5, 6}) Form49->Edit[k - 1]->write("1");  // slot 3 empty
  Form49->ComboBox5->clear();
  Form49->ComboBox5->write("Su Roma");
  platform.clearRecords();
  // With 65 freed, the list order is 68, 64, 86, 87.
  w->esporta->click();
  EXPECT_EQ(Form49->Edit[2]->text(), "68");
  EXPECT_EQ(Form49->Edit[6]->text(), "64");
  EXPECT_EQ(Form49->Edit[7]->text(), "86");
  EXPECT_EQ(Form49->Edit[8]->text(), "87");
  EXPECT_EQ(Form49->Edit[9]->text(), "");
  EXPECT_EQ(Form49->Edit[2]->toolTip(), "Numero Importato da Il Metodo delle Cifre");
  // The gathered numbers keep the list order with freed slots skipped, and the rest of the sixteen
  // stay 0.
  EXPECT_EQ(w->salvatidaesportare, (std::array<int, 16>{68, 64, 86, 87}));
  EXPECT_EQ(platform.messages, QStringList({"Numeri Esportati con Successo! Clicca nel Menù Principale --> Sistemi "
                                            "--> Memorandum per consultarli."}));
  // The export resets the wheel choice to a single entry and leaves the Memorandum hidden.
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Tutte le Ruote");
  EXPECT_EQ(Form49->ComboBox5->count(), 1);
  EXPECT_FALSE(Form49->isVisible());
  EXPECT_EQ(texts(w->s).mid(0, 5), QStringList({"68", "64", "", "86", "87"}));  // the list stays

  // Room for two of the four: the rest is dropped and the Memorandum shown.
  for (int k = 10; k <= 30; ++k) Form49->Edit[k - 1]->write("1");
  platform.clearRecords();
  w->esporta->click();
  EXPECT_EQ(Form49->Edit[30]->text(), "68");
  EXPECT_EQ(Form49->Edit[31]->text(), "64");
  EXPECT_EQ(platform.messages, QStringList({"Attenzione: spazio in Memorandum insufficiente"}));
  EXPECT_TRUE(Form49->isVisible());
  EXPECT_TRUE(platform.modalWindows.isEmpty());

  // Full: nothing gathered or written; the open Memorandum comes to the front, not modal.
  collectorsState.provenienzamemo = "altro";
  w->s[0]->onClick();
  platform.clearRecords();
  w->esporta->click();
  EXPECT_EQ(platform.messages, QStringList({"Attenzione: MemoranduM è pieno, impossibile aggiungere altri numeri"}));
  EXPECT_TRUE(platform.modalWindows.isEmpty());
  // Had numbers been gathered after 68 was freed, 64 would now be first. 68 still at the front
  // shows nothing was gathered.
  EXPECT_EQ(w->salvatidaesportare[0], 68);
  // The Memorandum's source marker is left as set.
  EXPECT_EQ(collectorsState.provenienzamemo, "altro");
  Form49->close();
  platform.clearRecords();
  // Once closed, the Memorandum is opened as the only modal window.
  w->esporta->click();
  EXPECT_EQ(platform.modalWindows, QList<QWidget*>{Form49});
}

TEST_F(DigitsWindow, TheOpenerShowsTheMainWindowsDrawAndKeepsTheResults) {
  open(2);
  w->button1->click();
  lamp(5);
  w->close();
  // The main window's draw field now reads 3, and reopening the window follows it.
  Form1->Edit7->write("3");
  Form1->BitBtn71Click();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->panel->tot->text(), "3");
  EXPECT_EQ(w->panel->caselle[0]->text(), "31");
  // Wheel 5's result from draw 2 and its red lamp survive closing and reopening.
  EXPECT_EQ(w->ambo1[4]->text(), "63");
  EXPECT_TRUE(visible(w->rossa[4]));
  // 63 64: figures 9 and 1 (10 summed again); "91" comes round to "1", which takes a 0.
  EXPECT_EQ(texts(std::array{w->p1, w->p2, w->p3}), QStringList({"1", "10", "11"}));
}

TEST(DigitsWindowRealArchive, TheSearchOnEveryDrawAgreesWithAComputationMadeHere) {
  qvtest::ProgramFolder folder;
  // The test is skipped when the real archive can't be copied into the folder.
  if (!folder.copyRealArchive()) GTEST_SKIP();
  const std::vector<qv::DrawRecord> draws = qv::parseArchiveFile(folder.read("arcena.sl1")).draws;
  qv::Archive archive;
  archive.draws = draws;
  // Group of digit d: the numbers written with d, and 1..8 for 9; ordered as the method
  // lists them: those ending in d, ascending, then the others, ascending.
  const auto inGroup = [](int n, int d) {
    // The digit is looked up in the decimal text, so 19 belongs to the groups of both 1 and 9. 3
    // is in 9's group only through the 1-to-8 rule.
    return std::to_string(n).find(char('0' + d)) != std::string::npos || (d == 9 && n >= 1 && n <= 8);
  };
  // Numbers ending in the digit rank by their own value and the rest rank at 100 plus their value,
  // with 90 at 100. For digit 9, the 9 ranks 9, 90 ranks 100 and 4 ranks 104.
  const auto rank = [](int n, int d) { return n % 10 == d % 10 && n != 90 ? n : 100 + (n == 90 ? 0 : n); };
  int lit = 0;
  for (int d = 1; d <= archive.count(); ++d) {
    const auto found = qv::searchAmbiInCifra(archive, d);
    for (int wheel = 1; wheel <= 10; ++wheel) {
      qv::AmboInCifra expected;
      // The loop stops at the first digit that gives a pair, since a wheel shows a single digit.
      for (int digit = 1; digit <= 9 && expected.digit == 0; ++digit) {
        std::vector<int> members;
        for (int e = 1; e <= 5; ++e)
          if (const int n = archive.number(d, wheel, e); n != 0 && inGroup(n, digit)) members.push_back(n);
        // A digit whose group holds one number, or three or more, gives no pair.
        if (members.size() != 2) continue;
        if (rank(members[1], digit) < rank(members[0], digit)) std::swap(members[0], members[1]);
        expected = {digit, members[0], members[1]};
      }
      ASSERT_EQ(found[static_cast<size_t>(wheel - 1)], expected) << d << " " << wheel;
      lit += expected.digit != 0;
    }
  }
  // On average more than one wheel must light per draw, so a search that lights nothing cannot
  // pass.
  EXPECT_GT(lit, archive.count());
}

}  // namespace
