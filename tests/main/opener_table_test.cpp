// Every opener button and every menu item of the main window, pressed one by one: which
// windows are on show afterwards, and what the opened window received of the shown draw.
// A control bound to another handler, or a menu item renamed or left unbound, fails here.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>

#include "main/main_window.h"
#include "shared/draw_panel.h"
#include "shared/web.h"
#include "support/program_folder.h"

namespace {

// The sample archive has 6800 draws. Each opener is pressed while draw 6750 is shown, so values
// taken from the shown draw differ from those taken from the last one.
constexpr int kDraws = 6800;
constexpr int kShown = 6750;  // past the dates of the built-in calendar, with a national draw

struct Opening {
  const char* control;   // a button or a menu item of the main window
  QStringList shown;     // the windows on show afterwards, the main window included
  const char* receiver;  // what of the opened window holds the handed draw: "" its panel's draw
                         // number, else a label's text or a spinner's maximum; nullptr: nothing
  QString handed;        // what that holds
};

// kDraw is handed on by the openers that copy the shown draw. kLast is handed on by the openers
// that use the archive's end, either as a spinner's maximum or by moving to the last draw first.
const QString kDraw = QString::number(kShown);
const QString kLast = QString::number(kDraws);

// Rows run in this order, each after startAgain. Example: BitBtn74 hides the main window, so only
// Form72 is shown, and its "tot" label holds national draw 6750 - 3892 = 2858. Form20 and Form54
// receive 6751, the draw after the shown one. Rows with a nullptr receiver check only which
// windows are on show. Menu rows are told apart from buttons by being QActions.
const Opening kOpenings[] = {
    // Page "Estrazioni".
    {"BitBtn74", {"Form72"}, "tot", QString::number(kShown - 3892)},
    {"BitBtn38", {"Form1", "Form78"}, "", kDraw},
    {"BitBtn40", {"Form1", "Form81"}, nullptr, {}},
    {"BitBtn44", {"Form1", "Form16"}, "", kDraw},
    {"BitBtn45", {"Form1", "Form44"}, "Label113", kDraw},
    {"BitBtn46", {"Form1", "Form42"}, "UpDown1", kLast},
    {"BitBtn68", {"Form1", "Form64"}, "UpDown1", kLast},
    {"BitBtn75", {"Form1", "Form82"}, "UpDown1", kLast},
    {"BitBtn50", {"Form1", "Form54"}, "Label2", QString::number(kShown + 1)},
    {"BitBtn59", {"Form1", "Form57"}, "", kDraw},
    {"BitBtn60", {"Form1", "Form58"}, "", kDraw},
    {"BitBtn66", {"Form1", "Form63"}, "", kDraw},
    {"BitBtn64", {"Form1", "Form61"}, nullptr, {}},
    {"BitBtn65", {"Form1", "Form62"}, nullptr, {}},
    {"BitBtn70", {"Form1", "Form67"}, "", kDraw},
    {"BitBtn35", {"Form1", "Form87"}, "Panel1", "Estrazione n°: " + kDraw},
    {"BitBtn12", {"Form1", "Form7"}, nullptr, {}},
    {"BitBtn73", {"Form1", "Form70"}, nullptr, {}},
    {"BitBtn24", {"Form1", "Form22"}, "", kLast},
    {"BitBtn25", {"Form1", "Form23"}, nullptr, {}},
    {"BitBtn30", {"Form1", "Form33"}, "", kDraw},
    {"BitBtn31", {"Form1", "Form27"}, "", kDraw},
    {"BitBtn23", {"Form1", "Form20"}, "Label16", QString::number(kShown + 1)},
    {"BitBtn32", {"Form1", "Form35"}, "", kDraw},
    {"BitBtn22", {"Form1", "Form39"}, "", kDraw},
    {"BitBtn19", {"Form1", "Form41"}, "", kDraw},
    {"BitBtn71", {"Form1", "Form68"}, "", kDraw},
    {"BitBtn48", {"Form1", "Form45"}, "", kDraw},
    {"BitBtn47", {"Form1", "Form31"}, "Label12", kDraw},
    {"BitBtn52", {"Form1", "Form55"}, "Label50", kDraw},
    {"BitBtn63", {"Form1", "Form60"}, "Label12", kDraw},
    {"BitBtn49", {"Form1", "sistem"}, "Label50", kDraw},
    // Page "Analisi e Statistiche".
    {"BitBtn9", {"Form1", "Form4"}, "", kDraw},
    {"BitBtn14", {"Form1", "Form9"}, "", kDraw},
    {"BitBtn10", {"Form1", "Form5"}, "", kDraw},
    {"BitBtn15", {"Form1", "Form10"}, nullptr, {}},
    {"BitBtn11", {"Form1", "Form6"}, "", kDraw},
    {"BitBtn16", {"Form1", "Form15"}, "", kDraw},
    {"BitBtn13", {"Form1", "Form40"}, "", kDraw},
    {"BitBtn17", {"Form1", "Form8"}, "", kDraw},
    {"BitBtn18", {"Form1", "Form16"}, "", kDraw},
    {"e", {"Form1", "Form44"}, "Label114", kDraw},
    {"BitBtn34", {"Form1", "Form42"}, "UpDown1", kLast},
    {"BitBtn69", {"Form1", "Form64"}, "UpDown1", kLast},
    {"BitBtn51", {"Form1", "Form82"}, "UpDown1", kLast},
    {"BitBtn61", {"Form1", "Form57"}, "", kDraw},
    {"BitBtn62", {"Form1", "Form58"}, "", kDraw},
    {"BitBtn67", {"Form1", "Form63"}, "", kDraw},
    // Page "Ritardi e Frequenze".
    {"BitBtn39", {"Form1", "Form10"}, nullptr, {}},
    {"BitBtn41", {"Form1", "Form15"}, "", kDraw},
    {"BitBtn36", {"Form1", "Form4"}, "", kDraw},
    {"BitBtn42", {"Form1", "Form40"}, "", kDraw},
    {"BitBtn43", {"Form1", "Form8"}, "", kDraw},
    {"BitBtn37", {"Form1", "Form9"}, "", kDraw},
    // Menu bar.
    {"Chiudi1", {"Form1"}, nullptr, {}},
    {"SistemiRidotti1", {"Form1", "Form31"}, "Label13", kDraw},
    {"SistemiinSestine1", {"Form1", "Form60"}, "Label13", kDraw},
    {"CreailTuoSistemaRidotto1", {"Form1", "sistem"}, "Label50", kDraw},
    {"Cruciverba1", {"Form1", "Form55"}, "Label50", kDraw},
    {"Memorandum1", {"Form1", "Form49"}, nullptr, {}},
    {"Metododelledistanze1", {"Form1", "Form33"}, "", kDraw},
    {"Imiglioridellasettimana1", {"Form1", "Form20"}, "Label16", QString::number(kShown + 1)},
    {"IlMetododelGenio1", {"Form1", "Form27"}, "", kDraw},
    {"MetodoAstrale1", {"Form1", "Form35"}, "", kDraw},
    {"N7MetodiCabalistici1", {"Form1", "Form39"}, "", kDraw},
    {"IMetodidellaFortuna1", {"Form1", "Form41"}, "", kDraw},
    {"MetododelleCifre1", {"Form1", "Form68"}, "", kDraw},
    {"CreailTuoMetodo1", {"Form1", "Form45"}, "", kDraw},
    {"LaCabaladeiSogni1", {"Form1", "Form61"}, nullptr, {}},
    {"INumeridelBioritmo1", {"Form1", "Form62"}, nullptr, {}},
    {"ControllaseHaiVinto1", {"Form1", "Form22"}, "", kLast},
    {"CalcolaQuantoHaiVinto1", {"Form1", "Form23"}, nullptr, {}},
    {"TrovaRisultatiIncrociati1", {"Form1", "Form54"}, "Label2", QString::number(kShown + 1)},
    {"NumeriSpia1", {"Form1", "Form63"}, "", kDraw},
    {"Ambologia1", {"Form1", "Form57"}, "", kDraw},
    {"Piramidazioni1", {"Form1", "Form58"}, "", kDraw},
    {"Ciclometria1", {"Form1", "Form67"}, "", kDraw},
    {"ProgressionidiGioco1", {"Form1", "Form81"}, nullptr, {}},
    {"Memorandum2", {"Form1", "Form49"}, nullptr, {}},
    {"AggiornamentoRapido1", {"Form1", "Form70"}, nullptr, {}},
    {"AggiungiEstrazione1", {"Form1", "Form7"}, nullptr, {}},
    {"AggiornamentoRapidoRuotaNazionale1", {"Form1", "Form74"}, nullptr, {}},
    {"AggiungiEstrtazioniRuotaNazManualmente1", {"Form73", "Form72"}, "tot", QString::number(kShown - 3892)},
    {"Aiuto1", {"Form1", "Form29"}, nullptr, {}},
    {"VisitailSito1", {"Form1"}, nullptr, {}},
    {"Regolamento1", {"Form1", "Form36"}, nullptr, {}},
};

class OpenerTable : public qvtest::WindowsTest {
 protected:
  void SetUp() override {
    // 6800 - 3892 = 2908 national draws, so the national file reaches the last draw of the
    // archive.
    qvtest::writeSampleArchive(folder, kDraws, kDraws - 3892);
    startProgram();
    // Clears what the start recorded, so the checks after the loop count only the presses made by
    // the table.
    platform.clearRecords();
  }
  // Looks a window up by object name among the top-level widgets. A name that matches none throws
  // std::logic_error, which fails the test instead of returning null.
  static QWidget* window(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == name) return w;
    throw std::logic_error("no window " + name.toStdString());
  }
  // Collects visible, named windows and hands them to sorted(), so the comparison with a row
  // ignores the order in which Qt lists the widgets.
  static std::string shownWindows() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isWindow() && w->isVisible() && !w->objectName().isEmpty()) names << w->objectName();
    return sorted(names);
  }
  // Takes the list by value, so the caller's list is not sorted in place; the names are then
  // joined with single spaces.
  static std::string sorted(QStringList names) {
    names.sort();
    return names.join(' ').toStdString();
  }
  // Every window hidden but the main window, which shows draw kShown.
  static void startAgain() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != Form1 && w->isVisible()) w->hide();
    if (!Form1->isVisible()) Form1->show();
    // Clearing the box first means writing kDraw always changes its text, even when it already
    // holds kDraw. This brings the viewer back after a row such as BitBtn24 moved it to the last
    // draw.
    Form1->Edit7->write({});
    Form1->Edit7->write(kDraw);
  }
  // An empty receiver reads the draw number of the window's panel named "pannelloEstrazione". A
  // spinner of that name gives its maximum as text. Any other name is read as a label's text.
  static std::string handedOver(const QString& windowName, const QString& receiver) {
    QWidget* w = window(windowName);
    if (receiver.isEmpty()) return qv::child<qv::DrawPanel>(w, "pannelloEstrazione")->tot->text().toStdString();
    if (auto* spin = w->findChild<QSpinBox*>(receiver)) return std::to_string(spin->maximum());
    return qv::child<QLabel>(w, receiver)->text().toStdString();
  }
};

}  // namespace

TEST_F(OpenerTable, EveryOpenerAndMenuItemShowsItsWindowWithTheShownDraw) {
  for (const Opening& opening : kOpenings) {
    startAgain();
    // Menu items are QActions and are triggered; any other name is looked up as a button of the
    // main window and clicked.
    if (auto* item = Form1->findChild<QAction*>(opening.control)) item->trigger();
    else qv::child<qv::Button>(Form1, opening.control)->click();
    EXPECT_EQ(shownWindows(), sorted(opening.shown)) << opening.control;
    // The opened window is the last name in the row's list. For the row showing Form73 and Form72,
    // the receiver is read from Form72.
    if (opening.receiver)
      EXPECT_EQ(handedOver(opening.shown.last(), opening.receiver), opening.handed.toStdString()) << opening.control;
  }
  // No press in the whole table may raise a message box; any that appeared are printed one per
  // line.
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("\n").toStdString();
  // Exactly one quit request, from the single Chiudi1 row, so no other control asks to quit.
  EXPECT_EQ(platform.quitRequests, 1) << "\"Chiudi\"";
  // Only "Visita il Sito" opens a link, and only the maker's site.
  EXPECT_EQ(platform.openedUrls, QStringList{qv::web::kMakerSite}) << "\"Visita il Sito\"";
}

// Every named menu-bar action that is neither a submenu nor a separator must appear as a table
// row, and every action row must still exist. A duplicate row makes the sorted lists differ too.
TEST_F(OpenerTable, CoversEveryMenuItem) {
  QStringList items, covered;
  // findChildren searches recursively, so the actions inside each drop-down menu are found as
  // well.
  for (const QAction* item : Form1->menuBar()->findChildren<QAction*>())
    if (!item->objectName().isEmpty() && !item->menu() && !item->isSeparator()) items << item->objectName();
  for (const Opening& opening : kOpenings)
    if (Form1->findChild<QAction*>(opening.control)) covered << opening.control;
  EXPECT_EQ(sorted(items), sorted(covered));
}
