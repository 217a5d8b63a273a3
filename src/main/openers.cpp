// The main window's openers of the feature windows, its menus, help buttons and
// web links, and the print of the shown draw. An opener calls its window's entry
// method (apri, or the show of a window that takes nothing); what a window receives
// is decided in the window's own file.
#include <QEvent>
#include <QFrame>

#include "archive/archive_state.h"
#include "archive/national_update_window.h"
#include "collectors/memorandum_window.h"
#include "main/help_window.h"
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
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "play/prize_calculator_window.h"
#include "play/progressions_window.h"
#include "play/slip_checker_window.h"
#include "play/slip_printer_window.h"
#include "shared/report.h"
#include "shared/web.h"
#include "statistics/blocks_window.h"
#include "statistics/cadences_window.h"
#include "statistics/companions_window.h"
#include "statistics/decades_window.h"
#include "statistics/even_odd_window.h"
#include "statistics/five_six_groups_window.h"
#include "statistics/national_wheel_window.h"
#include "statistics/number_ranking_window.h"
#include "statistics/pair_delay_window.h"
#include "statistics/pair_frequency_window.h"
#include "statistics/pair_ranking_window.h"
#include "statistics/ten_groups_window.h"
#include "statistics/three_four_groups_window.h"
#include "statistics/twelve_numbers_window.h"
#include "systems/build_your_own_window.h"
#include "systems/crossword_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/sestine_systems_window.h"

namespace {

// Runs a handler when the widget is clicked.
class ClickFilter : public QObject {
 public:
  // Parented to the widget, so Qt deletes the filter along with it; the bare new in
  // collegaAperture needs no matching delete.
  ClickFilter(QWidget* widget, qv::Handler handler) : QObject(widget), handler_(std::move(handler)) {
    widget->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    // Fires on the press, not the release, and for any mouse button.
    if (event->type() == QEvent::MouseButtonPress) qv::runGuarded(handler_);
    // Returning false lets the widget still receive the event, so the handler adds to the click
    // instead of swallowing it.
    return false;
  }

 private:
  qv::Handler handler_;
};

}  // namespace

// Wires every button, menu item and link of the main window in one pass. Two buttons listed with
// one handler open the same window from two places, such as BitBtn9 and BitBtn36.
void TForm1::collegaAperture() {
  // Buttons, and the buttons that share their handler.
  const std::pair<qv::Button*, void (TForm1::*)()> buttons[] = {
      {BitBtn9, &TForm1::BitBtn9Click},   {BitBtn36, &TForm1::BitBtn9Click},  {BitBtn10, &TForm1::BitBtn10Click},
      {BitBtn11, &TForm1::BitBtn11Click}, {BitBtn16, &TForm1::BitBtn16Click}, {BitBtn41, &TForm1::BitBtn16Click},
      {BitBtn13, &TForm1::BitBtn13Click}, {BitBtn42, &TForm1::BitBtn13Click}, {BitBtn14, &TForm1::BitBtn14Click},
      {BitBtn37, &TForm1::BitBtn14Click}, {BitBtn17, &TForm1::BitBtn17Click}, {BitBtn43, &TForm1::BitBtn17Click},
      {BitBtn18, &TForm1::BitBtn18Click}, {BitBtn44, &TForm1::BitBtn18Click}, {e, &TForm1::eClick},
      {BitBtn45, &TForm1::eClick},        {BitBtn34, &TForm1::BitBtn34Click}, {BitBtn46, &TForm1::BitBtn34Click},
      {BitBtn68, &TForm1::BitBtn68Click}, {BitBtn69, &TForm1::BitBtn68Click}, {BitBtn75, &TForm1::BitBtn75Click},
      {BitBtn51, &TForm1::BitBtn51Click}, {BitBtn30, &TForm1::BitBtn30Click}, {BitBtn31, &TForm1::BitBtn31Click},
      {BitBtn32, &TForm1::BitBtn32Click}, {BitBtn22, &TForm1::BitBtn22Click}, {BitBtn19, &TForm1::BitBtn19Click},
      {BitBtn48, &TForm1::BitBtn48Click}, {BitBtn23, &TForm1::BitBtn23Click}, {BitBtn71, &TForm1::BitBtn71Click},
      {BitBtn59, &TForm1::BitBtn59Click}, {BitBtn61, &TForm1::BitBtn59Click}, {BitBtn60, &TForm1::BitBtn60Click},
      {BitBtn62, &TForm1::BitBtn60Click}, {BitBtn66, &TForm1::BitBtn66Click}, {BitBtn67, &TForm1::BitBtn66Click},
      {BitBtn70, &TForm1::BitBtn70Click}, {BitBtn50, &TForm1::BitBtn50Click}, {BitBtn38, &TForm1::BitBtn38Click},
      {BitBtn24, &TForm1::BitBtn24Click}, {BitBtn47, &TForm1::BitBtn47Click}, {BitBtn63, &TForm1::BitBtn63Click},
      {BitBtn49, &TForm1::BitBtn49Click}, {BitBtn52, &TForm1::BitBtn52Click}, {BitBtn15, &TForm1::BitBtn15Click},
      {BitBtn39, &TForm1::BitBtn15Click}, {BitBtn25, &TForm1::BitBtn25Click}, {BitBtn40, &TForm1::BitBtn40Click},
      {BitBtn64, &TForm1::BitBtn64Click}, {BitBtn65, &TForm1::BitBtn65Click}, {BitBtn74, &TForm1::BitBtn74Click},
      {BitBtn27, &TForm1::BitBtn27Click}, {BitBtn28, &TForm1::BitBtn28Click},
      {SpeedButton1, &TForm1::SpeedButton1Click}};
  for (const auto& [button, handler] : buttons) qv::bind(button, this, handler);

  // Menu items: those that press a button run that button's handler.
  const std::pair<QAction*, void (TForm1::*)()> items[] = {
      {SistemiRidotti1, &TForm1::BitBtn47Click},
      {SistemiinSestine1, &TForm1::BitBtn63Click},
      {CreailTuoSistemaRidotto1, &TForm1::BitBtn49Click},
      {Cruciverba1, &TForm1::BitBtn52Click},
      {Metododelledistanze1, &TForm1::BitBtn30Click},
      {Imiglioridellasettimana1, &TForm1::BitBtn23Click},
      {IlMetododelGenio1, &TForm1::BitBtn31Click},
      {MetodoAstrale1, &TForm1::BitBtn32Click},
      {N7MetodiCabalistici1, &TForm1::BitBtn22Click},
      {IMetodidellaFortuna1, &TForm1::BitBtn19Click},
      {MetododelleCifre1, &TForm1::BitBtn71Click},
      {CreailTuoMetodo1, &TForm1::BitBtn48Click},
      {LaCabaladeiSogni1, &TForm1::BitBtn64Click},
      {INumeridelBioritmo1, &TForm1::BitBtn65Click},
      {ControllaseHaiVinto1, &TForm1::BitBtn24Click},
      {CalcolaQuantoHaiVinto1, &TForm1::BitBtn25Click},
      {TrovaRisultatiIncrociati1, &TForm1::BitBtn50Click},
      {NumeriSpia1, &TForm1::BitBtn66Click},
      {Ambologia1, &TForm1::BitBtn59Click},
      {Piramidazioni1, &TForm1::BitBtn60Click},
      {Ciclometria1, &TForm1::BitBtn70Click},
      {ProgressionidiGioco1, &TForm1::BitBtn40Click},
      {Memorandum1, &TForm1::Memorandum1Click},
      {Memorandum2, &TForm1::Memorandum1Click},
      {AggiornamentoRapidoRuotaNazionale1, &TForm1::AggiornamentoRapidoRuotaNazionale1Click},
      {AggiungiEstrtazioniRuotaNazManualmente1, &TForm1::AggiungiEstrtazioniRuotaNazManualmente1Click},
      {Aiuto1, &TForm1::Aiuto1Click},
      {VisitailSito1, &TForm1::Image1Click},
      {Regolamento1, &TForm1::Regolamento1Click},
      {Chiudi1, &TForm1::Chiudi1Click}};
  // A menu item bound to a button's handler behaves exactly like that button, including the
  // refusal when no draw is shown.
  for (const auto& [item, handler] : items) qv::bind(item, this, handler);

  // Web links: the product's logo, and the maker's logo, banner and its labels.
  qv::bind(Image6, this, &TForm1::lanciabrowser);
  // These three labels and Panel5 open the maker's site; Image6 alone goes through lanciabrowser.
  for (qv::Label* label : {Image2, Label19, Label21}) qv::bind(label, this, &TForm1::Image1Click);
  // Panel5 is a frame with no click binding, so an event filter catches its mouse presses instead.
  new ClickFilter(Panel5, qv::handler(this, &TForm1::Image1Click));
}

// Openers that hand over the shown draw; those whose window starts from its numbers say
// so when no draw is shown.
void TForm1::BitBtn9Click() { Form4->apri(); }
void TForm1::BitBtn10Click() { Form5->apri(); }
void TForm1::BitBtn11Click() { Form6->apri(); }
void TForm1::BitBtn16Click() { Form15->apri(); }
void TForm1::BitBtn13Click() { Form40->apri(); }
void TForm1::BitBtn14Click() { Form9->apri(); }
void TForm1::BitBtn17Click() { Form8->apri(); }
void TForm1::BitBtn18Click() { Form16->apri(); }
void TForm1::eClick() { Form44->apri(); }
void TForm1::BitBtn34Click() { Form42->apri(); }
void TForm1::BitBtn68Click() { Form64->apri(); }
void TForm1::BitBtn75Click() { Form82->apri(); }
// Reuses BitBtn75's opener, so both buttons open Form82.
void TForm1::BitBtn51Click() { BitBtn75Click(); }
void TForm1::BitBtn30Click() { Form33->apri(); }
void TForm1::BitBtn31Click() { Form27->apri(); }
void TForm1::BitBtn32Click() { Form35->apri(); }
void TForm1::BitBtn22Click() {
  // refuseWithoutDraw returns true when it has refused, and the window then stays closed.
  if (!refuseWithoutDraw("mostrare")) Form39->apri();
}
void TForm1::BitBtn19Click() {
  if (!refuseWithoutDraw("mostrare")) Form41->apri();
}
void TForm1::BitBtn48Click() {
  if (!refuseWithoutDraw("mostrare")) Form45->apri();
}
void TForm1::BitBtn23Click() {
  if (!refuseWithoutDraw("mostrare")) Form20->apri();
}
void TForm1::BitBtn71Click() { Form68->apri(); }
void TForm1::BitBtn59Click() { Form57->apri(); }
void TForm1::BitBtn60Click() { Form58->apri(); }
void TForm1::BitBtn66Click() {
  if (!refuseWithoutDraw("mostrare")) Form63->apri();
}
void TForm1::BitBtn70Click() { Form67->apri(); }
void TForm1::BitBtn50Click() {
  if (!refuseWithoutDraw("mostrare")) Form54->apri();
}
void TForm1::BitBtn38Click() { Form78->apri(); }

// "Controlla se Hai Vinto" first moves the viewer to the last draw.
void TForm1::BitBtn24Click() {
  // The move runs before apri, so Form22 opens with the last draw already on screen.
  BitBtn4Click();
  Form22->apri();
}

// Openers that hand over the shown draw's number.
void TForm1::BitBtn47Click() { Form31->apri(tot->text()); }
// tot's text, the shown draw's number, is passed unchanged, as in the opener above.
void TForm1::BitBtn63Click() { Form60->apri(tot->text()); }
void TForm1::BitBtn49Click() { sistem->apri(tot->text()); }
void TForm1::BitBtn52Click() { Form55->apri(tot->text()); }

// Openers that only show.
void TForm1::BitBtn15Click() { Form10->showWindow(); }
void TForm1::BitBtn25Click() { Form23->showWindow(); }
void TForm1::BitBtn40Click() { Form81->showWindow(); }
// Form61 is entered through apri, without arguments, unlike the shows around it.
void TForm1::BitBtn64Click() { Form61->apri(); }
void TForm1::BitBtn65Click() { Form62->showWindow(); }
void TForm1::Memorandum1Click() { Form49->showWindow(); }
void TForm1::BitBtn72Click() { Form69->showWindow(); }
void TForm1::AggiornamentoRapidoRuotaNazionale1Click() { Form74->showWindow(); }

// Steps the viewer back one draw at a time until the national cell rn[0] holds a number, then
// returns true. It returns false, after a refusal or a message, when the national file is not
// loaded or no national draw lies at or before the shown one.
bool TForm1::indietroFinoANazionale() {
  // Without the national file there is nothing to search for, so the viewer is left where it is.
  if (!archiveState.archivio.nationalLoaded) {
    qv::showRefusal("Attenzione: il file ruotanazionale.dat manca o non si legge: non c'è nessuna estrazione "
                    "della Ruota Nazionale da mostrare.");
    return false;
  }
  // The national wheel starts at draw 3893: the search stops there, or where the viewer no longer moves.
  const QString none = QString("Attenzione: nessuna estrazione della Ruota Nazionale fino all'estrazione "
                               "visualizzata. La Ruota Nazionale comincia con l'estrazione n° %1.")
                           .arg(qv::kNationalOffset + 1);
  // "0": no national draw; empty: one the national file does not hold.
  while (rn[0]->text() == "0" || rn[0]->text().isEmpty()) {
    // Progress is measured by the current draw number, so a pass that changes nothing ends the
    // loop with the message instead of spinning forever.
    const int before = archiveState.estrazionecorrente;
    // At kNationalOffset + 1, the first national draw, no step is taken. For example, standing on
    // that draw with rn[0] empty, before stays equal and the message follows.
    if (before > qv::kNationalOffset + 1) BitBtn1Click();
    if (archiveState.estrazionecorrente == before) {
      qv::showMessage(none);
      return false;
    }
  }
  return true;
}

void TForm1::BitBtn74Click() {
  // Short-circuit order: the national search runs only when a draw is shown, and Form72 opens and
  // the main window hides only when both checks pass.
  if (refuseWithoutDraw("mostrare") || !indietroFinoANazionale()) return;
  Form72->apri();
  hide();
}

void TForm1::AggiungiEstrtazioniRuotaNazManualmente1Click() {
  BitBtn74Click();
  // BitBtn74Click returns nothing, so Form72's visibility is the test of whether it got through,
  // before its add-draw button is pressed.
  if (Form72->isVisible()) Form72->BitBtn12Click();
}

void TForm1::BitBtn27Click() { qv::aiutoRicerca(); }

void TForm1::BitBtn28Click() {
  qv::showMessage(
      "Clicca il pulsante 'Aggiungi Estrazione' per aggiungere una estrazione. Se invece vuoi modificare una "
      "estrazione gia' esistente allora POSIZIONATI sull'estrazione che vuoi modificare, riscrivi i numeri che "
      "vuoi cambiare e premi 'Modifica Estrazione'. ");
}

void TForm1::Aiuto1Click() { Form29->showWindow(); }
void TForm1::Regolamento1Click() { Form36->showWindow(); }
// Closing from the menu quits the application, as refusing the terms does.
void TForm1::Chiudi1Click() { qv::quitApplication(); }
void TForm1::lanciabrowser() { qv::web::lanciabrowser(); }
// The maker's site, shared by the menu item, three labels and Panel5.
void TForm1::Image1Click() { qv::openUrl(qv::web::kMakerSite); }

// Prints the shown draw through a preview: a 180-column heading with its number and date, then one
// line per wheel with the five numbers read from the screen.
void TForm1::SpeedButton1Click() {
  QStringList lines = qv::reportHeading(
      180, {QString(24, ' ') + "Estrazione N° " + tot->text() + " del " + gg->text() + "/" + mm->text() + "/" +
            aa->text() + "      ~ Quadrivento ~ by " + qv::web::kProductAddress});
  // Blanks after each wheel's name, so that the numbers line up.
  const int blanks[11] = {10, 5, 5, 4, 6, 6, 4, 7, 6, 4, 4};
  // Eleven lines: the ten wheels held in caselle, five cells each, then the national wheel.
  for (int w = 0; w < 11; ++w) {
    QStringList numbers;
    // Wheel w reads caselle[5w..5w+4], e.g. w = 2 reads cells 10 to 14; w = 10 reads rn[0..4]
    // instead.
    for (int i = 0; i < 5; ++i) numbers << (w < 10 ? caselle[5 * w + i] : rn[i])->text();
    // The padding from blanks puts the first number of every line in the same column.
    lines << nomiRuote[w]->text() + QString(blanks[w], ' ') + numbers.join(' ');
  }
  lines << "" << "" << QString("Estrazioni del Lotto by ") + qv::web::kProductAddress;
  qv::stampaanteprima(lines);
}
