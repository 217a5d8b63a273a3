/*
 * Drives the windows of a program started on the sample archive through a fixed sequence of states
 * and hands each state to the caller's WindowLooks. Each state runs one step under runGuarded,
 * which presses buttons and writes fields on the global form objects. After the step, any message
 * or error the test platform recorded fails the test, and the records are cleared. The states
 * build on one another: later steps use windows that earlier steps opened, such as Form72 in the
 * archive steps and Form20 for Form85. layOut flushes pending layout and paints a window, and
 * onEveryPage repeats a look on each tab page.
 */
#include "shared/window_states.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTabWidget>

#include "archive/national_update_window.h"
#include "archive/update_window.h"
#include "collectors/memorandum_window.h"
#include "collectors/notepad_window.h"
#include "main/main_window.h"
#include "main/notices.h"
#include "methods/ambology_window.h"
#include "methods/astral_method_window.h"
#include "methods/best_of_week_window.h"
#include "methods/biorhythm_window.h"
#include "methods/cabalistic_methods_window.h"
#include "methods/crossed_results_window.h"
#include "methods/cyclometry_window.h"
#include "methods/digits_method_window.h"
#include "methods/distance_method_window.h"
#include "methods/dream_book_window.h"
#include "methods/fixed_extract_window.h"
#include "methods/fortune_methods_window.h"
#include "methods/lamp_method_window.h"
#include "methods/own_method_window.h"
#include "methods/pyramids_window.h"
#include "methods/spy_numbers_window.h"
#include "platform/http.h"
#include "play/hand_over.h"
#include "play/prize_calculator_window.h"
#include "play/progressions_window.h"
#include "play/slip_checker_window.h"
#include "play/slip_printer_window.h"
#include "play/system_checker_window.h"
#include "play/ten_lotto_picker_window.h"
#include "statistics/blocks_window.h"
#include "statistics/cadences_window.h"
#include "statistics/companions_window.h"
#include "statistics/decades_window.h"
#include "statistics/delay_window.h"
#include "statistics/even_odd_window.h"
#include "statistics/five_six_groups_window.h"
#include "statistics/frequency_window.h"
#include "statistics/national_wheel_window.h"
#include "statistics/number_ranking_window.h"
#include "statistics/pair_delay_window.h"
#include "statistics/pair_frequency_window.h"
#include "statistics/pair_ranking_window.h"
#include "statistics/ten_groups_window.h"
#include "statistics/three_four_groups_window.h"
#include "statistics/twelve_numbers_window.h"
#include "support/http_server.h"
#include "support/paths.h"
#include "systems/build_your_own_window.h"
#include "systems/crossword_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/sestine_systems_window.h"
#include "systems/system_trend_window.h"

namespace qvtest {

// Each round processes the layout requests posted so far, so twelve rounds cover widgets nested up
// to twelve deep. Deeper nesting would leave the outer layouts stale.
void layOut(QWidget* window) {
  // A request to lay out again climbs one parent a round.
  for (int round = 0; round < 12; ++round) QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  // Renders the window offscreen. The pixmap is discarded, because only the effects of painting
  // are wanted.
  window->grab();
}

// Tab widgets are handled one at a time and not in combination. Each is put back on its original
// page, so later tab widgets and later states see the page the program left.
void onEveryPage(QWidget* window, const std::function<void()>& look) {
  look();
  for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
    const int current = tabs->currentIndex();
    for (int page = 0; page < tabs->count(); ++page) {
      if (page == current) continue;
      tabs->setCurrentIndex(page);
      look();
    }
    tabs->setCurrentIndex(current);
  }
}

// A failed state is still checked for messages and errors; it differs only in the flag it hands to
// the look.
void visitWindowStates(const ProgramFolder& folder, qv::TestPlatform& platform, const WindowLooks& looks) {
  // Brings windows into a state, then hands it to the look.
  const auto reach = [&](const QStringList& windows, bool failed, const std::function<void()>& drive) {
    // An error of a step shows in platform.errors; questions are answered yes.
    if (drive) qv::runGuarded(drive);
    // An informational message counts as a refusal just as an error does.
    const QStringList refusals = platform.messages + platform.errors;
    EXPECT_TRUE(refusals.isEmpty()) << windows.join(' ').toStdString() << " not reached: "
                                    << refusals.join('\n').toStdString();
    // Cleared so that the next state's check sees only what its own step records.
    platform.clearRecords();
    looks.state({windows, failed});
  };
  const auto state = [&](const QStringList& windows, const std::function<void()>& drive = {}) {
    reach(windows, false, drive);
  };
  const auto failedState = [&](const QStringList& windows, const std::function<void()>& drive) {
    reach(windows, true, drive);
  };

  // Every window at start (the date editor opens only past the built-in calendar's last draw,
  // beyond the sample archive: it is seen in this state).
  QStringList all;
  // Popup menus are top-level widgets too, so they are left out along with unnamed windows.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isWindow() && !w->objectName().isEmpty() && !qobject_cast<QMenu*>(w)) all << w->objectName();
  state(all);

  // Delays, outings and frequencies of the ninety numbers, their chart.
  state({"Form2", "Form3", "Form50"}, [] {
    // Sets the wheel choice to all wheels before the windows are opened, so they compute on it.
    Form1->ComboBox1->write("Su Tutte le Ruote");
    Form1->BitBtn5->press();
    Form1->BitBtn8->press();
    Form2->BitBtn5->press();
    Form2->BitBtn9->press();
  });
  state({"Form3", "Form50"}, [] {
    Form3->Button1->press();
    Form3->BitBtn4->press();
  });
  // Groups of twelve numbers, decades and cadences with their tables, companions, pairs.
  state({"Form4"}, [] {
    Form1->BitBtn9->press();
    // Writes seven numbers 11 apart, 3, 14, 25 and so on up to 69.
    for (int i = 0; i < 7; ++i) Form4->numeri[i]->write(QString::number(3 + 11 * i));
    Form4->button1->press();
  });
  state({"Form5", "Form18"}, [] {
    Form1->BitBtn10->press();
    Form5->BitBtn5->press();
    Form5->BitBtn6->press();
  });
  state({"Form6", "Form19"}, [] {
    Form1->BitBtn11->press();
    Form6->BitBtn5->press();
    Form6->BitBtn6->press();
  });
  state({"Form30"}, [] { Form1->BitBtn29->press(); });
  // The same window a second time, with its combo set to frequency.
  state({"Form30"}, [] {
    Form1->ComboBox10->write("frequenza");
    Form1->BitBtn29->press();
  });
  state({"Form8"}, [] {
    Form1->BitBtn17->press();
    Form8->Edit[0]->write("10");
    Form8->Edit[1]->write("20");
    Form8->BitBtn5->press();
  });
  state({"Form9", "Form40"}, [] {
    for (auto* opener : {Form1->BitBtn14, Form1->BitBtn13}) opener->press();
    // Both windows are cast to their shared PairWindow base so that the braced list has one
    // element type.
    for (PairWindow* w : {static_cast<PairWindow*>(Form9), static_cast<PairWindow*>(Form40)}) {
      w->Edit7->write("5");
      w->button1->press();
    }
  });
  state({"Form10", "Form11", "Form12", "Form13", "Form14"}, [] {
    Form1->BitBtn15->press();
    Form10->BitBtn1->press();
    Form10->BitBtn2->press();
    // Presses the analysis button of every area in Form10's list.
    for (const TForm10::Area& area : Form10->aree) area.analisi->press();
  });
  state({"Form15"}, [] {
    Form1->BitBtn16->press();
    Form15->BitBtn5->press();
  });
  // Rankings: numbers and pairs, the pairs of a wheel, the thirty bars.
  state({"Form44", "Form51"}, [] {
    Form1->e->press();
    Form44->BitBtn5->press();
    Form44->BitBtn9->press();
  });
  state({"Form16", "Form17"}, [] {
    Form1->BitBtn18->press();
    Form16->BitBtn5->press();
    Form1->BitBtn20->press();
  });
  // Groups of ten, of five and six, of three and four: search and family report, then the best
  // interval of every family (which empties the family report).
  state({"Form42", "Form43"}, [] {
    Form1->BitBtn34->press();
    Form42->button1->press();
    Form42->BitBtn6->press();
  });
  // The best-interval step, whose window list drops Form43 because that step empties the family
  // report.
  state({"Form42", "Form47"}, [] { Form42->BitBtn8->press(); });
  state({"Form64", "Form65"}, [] {
    Form1->BitBtn68->press();
    Form64->button1->press();
    Form64->BitBtn6->press();
  });
  state({"Form64", "Form66"}, [] { Form64->BitBtn8->press(); });
  state({"Form82", "Form83"}, [] {
    Form1->BitBtn75->press();
    Form82->button1->press();
    Form82->BitBtn6->press();
  });
  state({"Form82", "Form84"}, [] { Form82->BitBtn8->press(); });
  // The national wheel with its delays, pairs and decades.
  state({"Form72", "Form2", "Form3", "Form75", "Form76"}, [] {
    Form1->BitBtn74->press();
    Form72->BitBtn5->press();
    Form72->BitBtn8->press();
    Form72->BitBtn21->press();
    Form72->BitBtn29->press();
  });
  state({"Form76"}, [] {
    Form72->ComboBox10->write("frequenza");
    Form72->BitBtn29->press();
  });

  // Forecasting methods: each window after its computation on the shown draw.
  state({"Form20"}, [] {
    Form1->BitBtn23->press();
    Form20->BitBtn1->press();
    Form20->BitBtn2->press();
  });
  state({"Form27", "Form38"}, [] {
    Form1->BitBtn31->press();
    Form27->button1->press();
    Form27->SpeedButton4->press();
    Form27->ComboBox8->write("3850");
    Form27->BitBtn8->press();
    Form27->BitBtn9->press();
  });
  state({"Form27"}, [] {
    Form27->SpeedButton1->press();  // the simulation uncovered
    Form27->BitBtn5->press();
  });
  state({"Form27"}, [] {  // the genie's numbers with a double, the simulation uncovered
    Form27->ComboBox1->write("5");
    Form27->button1->press();
  });
  state({"Form33"}, [] {
    Form1->BitBtn30->press();
    Form33->button1->press();
  });
  state({"Form35", "Form37"}, [] {
    Form1->BitBtn32->press();
    Form35->Edit2->write("3");
    Form35->Edit3->write("4");
    Form35->Edit4->write("5");
    Form35->button1->press();
    Form35->BitBtn11->press();
    Form35->BitBtn13->press();
  });
  // Form39 and Form41 share one window class: each is opened with apri, then every method is run
  // before the final button.
  for (SevenMethodsWindow* w : {static_cast<SevenMethodsWindow*>(Form39), static_cast<SevenMethodsWindow*>(Form41)}) {
    state({w->objectName()}, [w] {
      w->apri();
      for (qv::Button* method : w->metodi) method->press();
      w->BitBtn12->press();
    });
  }
  state({"Form45"}, [] {
    Form1->BitBtn48->press();
    // Clicks sixteen positions three apart: 1, 4, 7 and so on up to 46.
    for (int n = 1; n <= 16; ++n) Form45->eClick(3 * n - 2);
    Form45->button1->press();
    Form45->BitBtn12->press();
  });
  state({"Form54"}, [] {
    Form1->BitBtn50->press();
    Form54->BitBtn50->press();
  });
  state({"Form57"}, [] {
    Form1->BitBtn59->press();
    Form57->button1->press();
  });
  state({"Form58"}, [] {
    Form1->BitBtn60->press();
    Form58->CheckBox2->write(true);
    for (int p : {1, 2, 3}) Form58->eClick(p);
    Form58->button1->press();
    Form58->SpeedButton2->press();
  });
  state({"Form61"}, [&folder] {
    Form1->BitBtn64->press();
    // Copies the dictionary from the test data folder into the program folder before the word is
    // looked up.
    QFile dictionary(QString::fromStdString(qvtest::dataDir()) + "/cabala.dat");
    dictionary.open(QIODevice::ReadOnly);
    folder.write("cabala.dat", dictionary.readAll().toStdString());
    Form61->Edit1->write("gatto");
    Form61->BitBtn1->press();
  });
  state({"Form62"}, [] {
    Form1->BitBtn65->press();
    Form62->MaskEdit1->write("12/05/1970");
    Form62->BitBtn1->press();
  });
  state({"Form63"}, [] {
    Form1->BitBtn66->press();
    Form63->sp[0]->onClick();
  });
  state({"Form67"}, [] {
    Form1->BitBtn70->press();
    Form67->BitBtn6->press();
    Form67->CheckBox3->write(true);
  });
  state({"Form68"}, [] {
    Form1->BitBtn71->press();
    Form68->button1->press();
  });
  state({"Form78", "Form79", "Form80"}, [] {
    Form1->BitBtn38->press();
    Form78->Edit1->setText("9");
    Form78->BitBtn6->press();
    Form78->BitBtn7->press();
    Form78->BitBtn8->press();
  });

  // Systems: every system of the two catalogues marked, one developed with its trend;
  // the user's own system and the crossword developed.
  state({"Form31"}, [] { Form1->BitBtn47->press(); });
  // One state per system button of the catalogue. Each lambda captures its own button by value.
  for (qv::Button* system : Form31->sistemi) state({"Form31"}, [system] { system->press(); });
  state({"Form31", "Form32"}, [] {
    Form31->SpeedButton55->press();
    Form31->SpeedButton49->press();
    Form31->BitBtn3->press();
    Form32->BitBtn1->press();
  });
  state({"Form60"}, [] { Form1->BitBtn63->press(); });
  // The same for every system button of the second catalogue.
  for (qv::Button* system : Form60->b) state({"Form60"}, [system] { system->press(); });
  state({"Form60"}, [] {
    Form60->SpeedButton55->press();
    Form60->SpeedButton49->press();
  });
  state({"sistem"}, [] {
    Form1->BitBtn49->press();
    // Picks the numbers 1 to 10 before developing the system.
    for (int n = 1; n <= 10; ++n) sistem->bClick(n);
    sistem->BitBtn1->press();
    sistem->BitBtn3->press();
    sistem->CheckBox[0]->write(true);
    sistem->BitBtn2->press();
  });
  state({"Form55"}, [] {
    Form1->BitBtn52->press();
    Form55->BitBtn1->press();
    Form55->BitBtn2->press();
  });

  // Playing: slips checked, prizes, a system checked slip by slip, progressions, the bet
  // slip with its 10eLotto pad and the stakes of a method's slips.
  state({"Form22"}, [] {
    Form1->BitBtn24->press();
    for (int s = 0; s < 3; ++s)
      for (int c = 0; c < 5; ++c) Form22->celle[s][c]->write(QString::number(1 + 7 * s + c));
    Form22->BitBtn5->press();
    Form22->BitBtn14->press();
  });
  state({"Form23"}, [] {
    Form1->BitBtn25->press();
    Form23->edit2->write("3");
    Form23->Edit3->write("1");
    Form23->Edit4->write("0,5");
    Form23->RadioButton4->setChecked(true);
    Form23->RadioButton1->setChecked(true);
    Form23->BitBtn1->press();
  });
  // Form31 is opened again, and its first button opens Form53.
  state({"Form31", "Form53"}, [] {
    Form1->BitBtn47->press();
    Form31->BitBtn1->press();
  });
  state({"Form46"}, [] {
    qv::SystemHandOver h;
    // Thirty lines of five numbers. For i = 7 this gives "14 15 47 72 73", and the third number
    // runs from 40 to 69.
    for (int i = 0; i < 30; ++i)
      h.lines.push_back(QString("%1 %2 %3 72 73").arg(12 + i % 5).arg(13 + i % 5).arg(40 + i).toStdString());
    h.stakes = {"0,8", "0,2", "0", "0"};
    h.wheel = "Su Tutte le Ruote";
    h.drawLabel = "3850";
    h.title = "Sistema: Nuovo Sistema";
    // The slips are handed over directly through esportaincontrollo instead of through a method
    // window.
    Form46->esportaincontrollo(h);
    Form46->BitBtn9->press();
    Form46->BitBtn6->press();
  });
  state({"Form81"}, [] {
    Form1->BitBtn40->press();
    Form81->BitBtn1->press();
  });
  state({"Form69", "Form34"}, [] {
    Form1->BitBtn72Click();
    // Picks 5, 12 and 80 on the bet slip, then 9, 18 and so on up to 90 on the 10eLotto pad.
    for (int n : {5, 12, 80}) Form69->bClick(n);
    Form69->BitBtn2->press();
    for (int n = 1; n <= 10; ++n) Form34->bClick(9 * n);
  });
  state({"Form69"}, [] { Form34->BitBtn2->press(); });
  state({"Form85"}, [] { Form20->BitBtn20->press(); });

  // The Memorandum full, its two dialogs, the notepad with a document.
  platform.onModal = [&looks](QWidget* modal) {
    looks.dialog(modal);
    modal->hide();
  };
  state({"Form49"}, [] {
    Form1->Memorandum1->trigger();
    // Fills all 32 fields with 1 to 32.
    for (int k = 0; k < 32; ++k) Form49->Edit[k]->write(QString::number(k + 1));
    Form49->BitBtn13->press();
    for (int k = 1; k <= 10; ++k) Form49->EditClica(k);
    Form49->BitBtn4->press();
    Form49->BitBtn2->press();
  });
  state({"MainForm"}, [&platform] {
    Form35->BitBtn12->press();
    // Cleared inside the step because the export's notice would otherwise count as a refusal of
    // this state.
    platform.clearRecords();  // the export's notice
    MainForm->showWindow();
  });
  state({"Form48"}, [] { Form48->mostraSuggerimento("Clicca sui numeri in rosso per selezionare da 4 a 32 numeri."); });
  platform.onModal = {};

  // The archive: the national wheel's add and edit, the two updates failing.
  state({"Form73", "Form26"}, [] {
    Form72->BitBtn12->press();
    Form72->BitBtn26->press();
  });
  failedState({"Form70", "Form74"}, [] {
    // The download host points at the local server only for this step and is set back to empty
    // afterwards.
    qvtest::HttpServer server;  // answers nothing: each update ends as without a connection
    qv::setDownloadHost(server.base());
    Form1->BitBtn73->press();
    Form70->BitBtn1->press();
    Form74->showWindow();
    Form74->BitBtn1->press();
    qv::setDownloadHost({});
  });
  state({"Form29", "Form36"}, [] {
    // The help and rules windows are opened through their menu actions.
    Form1->Aiuto1->trigger();
    Form1->Regolamento1->trigger();
  });
}

}  // namespace qvtest
