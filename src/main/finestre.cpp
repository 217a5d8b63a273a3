#include "main/finestre.h"

#include <QApplication>
#include <functional>
#include <vector>

#include "archive/add_draw_window.h"
#include "archive/date_edit_window.h"
#include "archive/national_loader_window.h"
#include "archive/paste_import_window.h"
#include "archive/update_window.h"
#include "collectors/memorandum_dialogs.h"
#include "collectors/memorandum_window.h"
#include "collectors/notepad_window.h"
#include "main/help_window.h"
#include "main/main_window.h"
#include "main/notices.h"
#include "shared/preview_window.h"
#include "shared/shell_windows.h"
#include "shared/state.h"
#include "statistics/bar_chart_window.h"
#include "statistics/delay_window.h"
#include "statistics/frequency_window.h"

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

}  // namespace

void creaFinestre() {
  QApplication::setApplicationName("Quadrivento");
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
  while (!destroyers.empty()) {
    destroyers.back()();
    destroyers.pop_back();
  }
  created.clear();
  resetSharedState();
}
