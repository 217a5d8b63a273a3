#include "main/finestre.h"

#include <malloc.h>

#include <QApplication>
#include <QThread>
#include <functional>
#include <optional>
#include <vector>

#include "archive/add_draw_window.h"
#include "archive/date_edit_window.h"
#include "archive/date_list_tool_window.h"
#include "archive/national_add_window.h"
#include "archive/national_edit_window.h"
#include "archive/national_loader_window.h"
#include "archive/national_update_window.h"
#include "archive/paste_import_window.h"
#include "archive/update_window.h"
#include "collectors/memorandum_dialogs.h"
#include "collectors/memorandum_window.h"
#include "collectors/notepad_window.h"
#include "main/help_window.h"
#include "main/main_window.h"
#include "main/notices.h"
#include "methods/ambology_window.h"
#include "methods/astral_method_window.h"
#include "methods/astral_preview_window.h"
#include "methods/best_of_week_window.h"
#include "methods/biorhythm_window.h"
#include "methods/cabalistic_methods_window.h"
#include "methods/crossed_results_window.h"
#include "methods/cyclometry_window.h"
#include "methods/digits_method_window.h"
#include "methods/distance_method_window.h"
#include "methods/dream_book_window.h"
#include "methods/fixed_extract_best_window.h"
#include "methods/fixed_extract_table_window.h"
#include "methods/fixed_extract_window.h"
#include "methods/fortune_methods_window.h"
#include "methods/lamp_analysis_window.h"
#include "methods/lamp_method_window.h"
#include "methods/own_method_window.h"
#include "methods/pyramid_entry_window.h"
#include "methods/pyramids_window.h"
#include "methods/spy_numbers_window.h"
#include "play/prize_calculator_window.h"
#include "play/prize_result_window.h"
#include "play/progressions_window.h"
#include "play/slip_checker_window.h"
#include "play/slip_printer_window.h"
#include "play/slip_stakes_window.h"
#include "play/system_checker_window.h"
#include "play/ten_lotto_picker_window.h"
#include "platform/files.h"
#include "shared/preview_window.h"
#include "shared/state.h"
#include "statistics/all_cadences_window.h"
#include "statistics/all_decades_window.h"
#include "statistics/bar_chart_window.h"
#include "statistics/block_1_30_sheet_window.h"
#include "statistics/block_31_60_sheet_window.h"
#include "statistics/block_61_90_sheet_window.h"
#include "statistics/blocks_window.h"
#include "statistics/cadences_window.h"
#include "statistics/chosen_block_sheet_window.h"
#include "statistics/companions_window.h"
#include "statistics/decade_ranking_window.h"
#include "statistics/decades_window.h"
#include "statistics/delay_window.h"
#include "statistics/even_odd_window.h"
#include "statistics/five_six_groups_best_window.h"
#include "statistics/five_six_groups_family_window.h"
#include "statistics/five_six_groups_window.h"
#include "statistics/frequency_window.h"
#include "statistics/national_decades_window.h"
#include "statistics/national_pairs_window.h"
#include "statistics/national_wheel_window.h"
#include "statistics/number_ranking_window.h"
#include "statistics/pair_delay_window.h"
#include "statistics/pair_frequency_window.h"
#include "statistics/pair_ranking_window.h"
#include "statistics/ten_groups_best_window.h"
#include "statistics/ten_groups_family_window.h"
#include "statistics/ten_groups_window.h"
#include "statistics/three_four_groups_best_window.h"
#include "statistics/three_four_groups_family_window.h"
#include "statistics/three_four_groups_window.h"
#include "statistics/top_thirty_chart_window.h"
#include "statistics/twelve_numbers_window.h"
#include "statistics/wheel_pairs_window.h"
#include "systems/build_your_own_window.h"
#include "systems/crossword_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/sestine_systems_window.h"
#include "systems/system_trend_window.h"

namespace {

std::vector<std::function<void()>> destroyers;
QStringList created;

// Creates a window, stores it in its global variable, then runs its creation step.
template <class T>
void crea(T*& global) {
  global = new T;
  created << global->objectName();
  destroyers.push_back([&global] {
    delete global;
    global = nullptr;
  });
  if constexpr (requires { global->FormCreate(); }) qv::runGuarded([&global] { global->FormCreate(); });
}

// What the user does while a wait for the archive's lock runs (a click, a key, the wheel, a
// window closed) is dropped there, not acted on once the wait is over: acted on, it would
// start another wait, or a change the user no longer expects. The busy cursor says why.
class DropUserInput : public QObject {
 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::NonClientAreaMouseButtonPress:
      case QEvent::NonClientAreaMouseButtonRelease:
      case QEvent::NonClientAreaMouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::InputMethod:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TabletPress:
      case QEvent::TabletRelease:
      case QEvent::Drop:
        return true;
      case QEvent::Close:
        return receiver->isWindowType();  // the window system's request to close a window
      default:
        return false;
    }
  }
};

// A wait of the window's thread for the archive's lock keeps the windows painted and
// shows the busy cursor; what the user does meanwhile is dropped.
void keepPainting(bool waiting) {
  static std::optional<DropUserInput> dropping;
  if (QThread::currentThread() != QCoreApplication::instance()->thread()) return;
  if (waiting != dropping.has_value()) {
    if (waiting) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      qApp->installEventFilter(&dropping.emplace());
    } else {
      dropping.reset();  // a filter deleted is no longer asked
      QApplication::restoreOverrideCursor();
    }
  }
  if (waiting) QCoreApplication::processEvents();
}

}  // namespace

void keepFreedMemory() {
  // Blocks of up to 16 MB come from the heap, whose top goes back to the system only once
  // 32 MB of it are free.
  mallopt(M_MMAP_THRESHOLD, 16 << 20);
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
}

void creaFinestre() {
  QApplication::setApplicationName("Quadrivento");
  qv::setLockWaitHook(keepPainting);
  crea(Form1);
  crea(Form2);
  crea(Form3);
  crea(Form4);
  crea(Form5);
  crea(Form6);
  crea(Form7);
  crea(Form9);
  crea(Form10);
  crea(Form11);
  crea(Form12);
  crea(Form13);
  crea(Form14);
  crea(Form15);
  crea(Form17);
  crea(Form18);
  crea(Form19);
  crea(Form20);
  crea(Form21);
  crea(Form22);
  crea(Form23);
  crea(Form29);
  crea(Form30);
  crea(Form31);
  crea(Form32);
  crea(Form33);
  crea(Form27);
  crea(Form35);
  crea(Form36);
  crea(Form37);
  crea(MainForm);
  crea(Form38);
  crea(Form39);
  crea(Form40);
  crea(Form8);
  crea(Form16);
  crea(Form41);
  crea(Form42);
  crea(Form43);
  crea(Form44);
  crea(Form45);
  crea(sistem);
  crea(Form46);
  crea(Form47);
  crea(Form48);
  crea(Form49);
  crea(Form28);
  crea(Form50);
  crea(Form51);
  crea(Form53);
  crea(Form54);
  crea(Form55);
  crea(Form56);
  crea(Form57);
  crea(Form58);
  crea(Form59);
  crea(Form60);
  crea(Form52);
  crea(Form61);
  crea(Form62);
  crea(Form63);
  crea(Form64);
  crea(Form65);
  crea(Form66);
  crea(Form67);
  crea(Form68);
  crea(Form69);
  crea(Form70);
  crea(Form71);
  crea(Form72);
  crea(Form73);
  crea(Form74);
  crea(Form75);
  crea(Form76);
  crea(Form78);
  crea(Form79);
  crea(Form80);
  crea(Form81);
  crea(Form82);
  crea(Form83);
  crea(Form84);
  crea(Form85);
  crea(Form26);
  crea(Form34);
  crea(Form86);
  crea(Form87);
}

QStringList ordineDiCreazione() { return created; }

void distruggiFinestre() {
  // The state and the registries go back to the start first, so that no registry
  // holds a callback into a window while the windows are deleted.
  qv::resetAllState();
  qv::setLockWaitHook({});
  // The events posted to the widgets and never delivered (no event loop ran) would be
  // looked up once for every widget deleted: the deletions waiting go first, the rest
  // of the queue is dropped in one pass.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::removePostedEvents(nullptr);
  while (!destroyers.empty()) {
    destroyers.back()();
    destroyers.pop_back();
  }
  created.clear();
}
