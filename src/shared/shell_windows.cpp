/*
 * Defines the global pointers and constructors of windows laid out as simple shells: each is a
 * qv::Window with a vertical box layout, to which rows of a caption and one control are appended
 * in call order. Viewer windows derive from ViewerShell, which puts a qv::DrawPanel at the top and
 * hands it the names of its buttons, search edit and refresh button; derived constructors then add
 * their own rows beneath it. Two macros stamp out the plain and viewer cases, and windows with
 * extra controls are written out by hand. Every global pointer here starts null.
 */
#include "shared/shell_windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "main/main_window.h"
#include "platform/dialogs.h"
#include "shared/state.h"

// The window name fills %1, quoted in double quotes inside the warning.
void qv::showNotYetAvailable(const QString& window) {
  showMessage(QString("Attenzione: la finestra \"%1\" non è ancora disponibile in questa versione di Quadrivento.")
                  .arg(window));
}

namespace {

// Creates a vertical box layout on first use; the cast requires that any layout a window already
// has is a QVBoxLayout.
QVBoxLayout* layoutOf(QWidget* window) {
  if (!window->layout()) new QVBoxLayout(window);
  return static_cast<QVBoxLayout*>(window->layout());
}

// Each call appends one row, caption label then control, at the bottom, so TForm44 shows
// Estrazione, Attuale and alla estrazione from top to bottom.
void addRow(QWidget* window, const QString& caption, QWidget* control) {
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(caption, window));
  row->addWidget(control);
  layoutOf(window)->addLayout(row);
}

// The spin box is always named UpDown1 and captioned Estrazione:, the same in TForm42, TForm64 and
// TForm82, which store it as their UpDown1.
QSpinBox* spinner(QWidget* window) {
  auto* spin = new QSpinBox(window);
  spin->setObjectName("UpDown1");
  addRow(window, "Estrazione:", spin);
  return spin;
}

}  // namespace

// The panel is added in the base constructor, before any derived constructor body runs, so rows
// that subclasses add with addRow always land below it.
ViewerShell::ViewerShell(const QString& formName, const QString& caption, qv::BoxNames names,
                         qv::MirrorControls controls)
    : qv::Window(formName, caption) {
  panel = new qv::DrawPanel(this, names, &controls);
  layoutOf(this)->addWidget(panel);
}

// #Global turns the pointer's name into the form name, so QV_DEFINE_SHELL_WINDOW(TForm10, Form10,
// ...) builds a window named "Form10"; it also defines that global pointer, starting null.
#define QV_DEFINE_SHELL_WINDOW(Class, Global, Caption) \
  Class::Class() : qv::Window(#Global, Caption) {}    \
  Class* Global = nullptr;

// The braces fill MirrorControls in order: buttons BitBtn1 to BitBtn4, the Search edit and Refresh
// button names, and false for the last field; Names picks a qv::BoxNames value such as Lower or
// Capital.
#define QV_DEFINE_SHELL_VIEWER_WINDOW(Class, Global, Caption, Names, Search, Refresh)                   \
  Class::Class()                                                                                     \
      : ViewerShell(#Global, Caption, qv::BoxNames::Names, {{"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"}, \
                                                           Search, Refresh, false}) {}                 \
  Class* Global = nullptr;

TForm4* Form4 = nullptr;
// Written out rather than by macro because it adds a Numeri: row with Edit9 under the panel.
TForm4::TForm4()
    : ViewerShell("Form4", "Ritardi e Frequenze di 12 numeri", qv::BoxNames::Lower, {{"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"}, "Edit7", "SpeedButton3", false}) {
  Edit9 = new qv::EditBox("Edit9", this);
  addRow(this, "Numeri:", Edit9);
}
QV_DEFINE_SHELL_VIEWER_WINDOW(TForm5, Form5, "Analisi Decine", Lower, "Edit7", "SpeedButton3")
QV_DEFINE_SHELL_VIEWER_WINDOW(TForm6, Form6, "Analisi Cadenze", Lower, "Edit7", "SpeedButton3")
QV_DEFINE_SHELL_VIEWER_WINDOW(TForm9, Form9, "Frequenze di Coppie", Lower, "Edit1", "SpeedButton3")
QV_DEFINE_SHELL_WINDOW(TForm10, Form10, "Analisi andamento blocchi di numeri")
QV_DEFINE_SHELL_WINDOW(TForm11, Form11, "Analisi Statistica")
QV_DEFINE_SHELL_WINDOW(TForm12, Form12, "Analisi Statistica")
QV_DEFINE_SHELL_WINDOW(TForm13, Form13, "Analisi Statistica")
QV_DEFINE_SHELL_WINDOW(TForm14, Form14, "Analisi Statistica")
QV_DEFINE_SHELL_VIEWER_WINDOW(TForm15, Form15, "Calcola statistiche su pari e dispari", Lower, "Edit7", "SpeedButton3")
QV_DEFINE_SHELL_WINDOW(TForm17, Form17, "Form17")
QV_DEFINE_SHELL_WINDOW(TForm18, Form18, "Form18")
QV_DEFINE_SHELL_WINDOW(TForm19, Form19, "Form19")
TForm20* Form20 = nullptr;
// The only viewer here with buttons BitBtn9 to BitBtn12 and true as the last control field;
// Label16 goes in a row below the panel.
TForm20::TForm20()
    : ViewerShell("Form20", "I migliori della settimana", qv::BoxNames::Lower, {{"BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12"}, "Edit3", "SpeedButton3", true}) {
  Label16 = new qv::Label("Label16", this);
  addRow(this, "Calcola i numeri per l'estrazione numero:", Label16);
}
QV_DEFINE_SHELL_VIEWER_WINDOW(TForm22, Form22, "Quadrivento - Controllo Vincite Schede", Lower, "Edit7", "SpeedButton3")
QV_DEFINE_SHELL_WINDOW(TForm23, Form23, "Calcolo Vincite al Lotto - Quadrivento")
QV_DEFINE_SHELL_WINDOW(TForm30, Form30, "Form30")
TForm31* Form31 = nullptr;
// No panel: Label12 has a caption, then Label13 sits in a row with an empty caption beneath it.
// TForm60 is built the same way.
TForm31::TForm31() : qv::Window("Form31", "I Sistemi Ridotti di Quadrivento: Nuovo Sistema") {
  Label12 = new qv::Label("Label12", this);
  Label13 = new qv::Label("Label13", this);
  addRow(this, "Numeri Calcolati all'Estrazione Numero:", Label12);
  addRow(this, "", Label13);
}
QV_DEFINE_SHELL_WINDOW(TForm32, Form32, "")
QV_DEFINE_SHELL_VIEWER_WINDOW(TForm33, Form33, "Metodo delle Distanze", Lower, "Edit1", "SpeedButton3")
QV_DEFINE_SHELL_VIEWER_WINDOW(TForm27, Form27, "Il metodo del genio della lampada", Lower, "Edit1", "SpeedButton2")
QV_DEFINE_SHELL_VIEWER_WINDOW(TForm35, Form35, "Il Metodo Astrale", Lower, "Edit1", "SpeedButton1")
QV_DEFINE_SHELL_WINDOW(TForm37, Form37, "Anteprima Blocco Notes - Metodo Astrale")
QV_DEFINE_SHELL_WINDOW(TForm38, Form38, "Quadrivento ~ Il Metodo del Genio ~ Analisi Approfondita")
QV_DEFINE_SHELL_VIEWER_WINDOW(TForm39, Form39, "I Metodi Cabalistici di Quadrivento", Lower, "Edit1", "SpeedButton1")
QV_DEFINE_SHELL_VIEWER_WINDOW(TForm40, Form40, "Ritardi di Coppie", Lower, "Edit1", "SpeedButton3")
TForm8* Form8 = nullptr;
// Uses BoxNames::Capital, as do TForm16 and TForm44; the other viewers here use Lower.
TForm8::TForm8()
    : ViewerShell("Form8", "Frequenze su più numeri", qv::BoxNames::Capital, {{"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"}, "Edit1", "SpeedButton3", false}) {
  Edit7 = new qv::EditBox("Edit7", this);
  addRow(this, "Numeri:", Edit7);
}
QV_DEFINE_SHELL_VIEWER_WINDOW(TForm16, Form16, "Cerca gli ambi più ritardatari o frequenti in assoluto", Capital, "Edit1", "SpeedButton2")
QV_DEFINE_SHELL_VIEWER_WINDOW(TForm41, Form41, "I Metodi della Fortuna di Quadrivento", Lower, "Edit1", "SpeedButton1")
TForm42* Form42 = nullptr;
// Adds the Estrazione: spin box beneath the panel.
TForm42::TForm42()
    : ViewerShell("Form42", "Ritardi e Frequenze su Vari Gruppi", qv::BoxNames::Lower, {{"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"}, "Edit7", "SpeedButton1", false}) {
  UpDown1 = spinner(this);
}
QV_DEFINE_SHELL_WINDOW(TForm43, Form43, "Form43")
TForm44* Form44 = nullptr;
TForm44::TForm44()
    : ViewerShell("Form44", "Cerca i numeri più ritardatari o frequenti in assoluto", qv::BoxNames::Capital, {{"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"}, "Edit1", "SpeedButton2", false}) {
  Label113 = new qv::Label("Label113", this);
  Label114 = new qv::Label("Label114", this);
  // Its only item, Ultima Estrazione, is also the one selected at start.
  ComboBox4 = new qv::ComboBox("ComboBox4", this, {"Ultima Estrazione"}, "Ultima Estrazione");
  addRow(this, "Estrazione", Label113);
  addRow(this, "Attuale", Label114);
  addRow(this, "alla estrazione", ComboBox4);
}
QV_DEFINE_SHELL_VIEWER_WINDOW(TForm45, Form45, "Crea il Tuo Metodo Personalizzato", Lower, "Edit1", "SpeedButton1")
Tsistem* sistem = nullptr;
// Only Label50 is added; TForm55 repeats this caption with its own Label50.
Tsistem::Tsistem() : qv::Window("sistem", "Crea il Tuo Sistema Ridotto - Sistema Visualizzato: Nuovo Sistema") {
  Label50 = new qv::Label("Label50", this);
  addRow(this, "Numeri Calcolati all'Estrazione Numero:", Label50);
}
QV_DEFINE_SHELL_WINDOW(TForm46, Form46, "Form46")
QV_DEFINE_SHELL_WINDOW(TForm47, Form47, "Form47")
QV_DEFINE_SHELL_WINDOW(TForm51, Form51, "Form51")
QV_DEFINE_SHELL_WINDOW(TForm53, Form53, "Calcolo Vincite")
QV_DEFINE_SHELL_VIEWER_WINDOW(TForm54, Form54, "Risultati Incrociati", Lower, "Edit1", "SpeedButton1")
TForm55* Form55 = nullptr;
TForm55::TForm55() : qv::Window("Form55", "Cruciverba Quadrivento - Sistema Visualizzato: Nuovo Cruciverba") {
  Label50 = new qv::Label("Label50", this);
  addRow(this, "Numeri Calcolati all'Estrazione Numero:", Label50);
}
QV_DEFINE_SHELL_VIEWER_WINDOW(TForm57, Form57, "Ambologia - Quadrivento", Lower, "Edit7", "SpeedButton1")
TForm58* Form58 = nullptr;
TForm58::TForm58()
    : ViewerShell("Form58", "Piramidazioni - Quadrivento", qv::BoxNames::Lower, {{"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"}, "Edit7", "SpeedButton1", false}) {}

// Copies each box's current text into its tool tip, so it has to run again after the boxes change
// their numbers; panel->caselle must hold at least 50 entries. E.g. a box showing 17 gets Clicca
// per Piramidare il Numero 17.
void TForm58::mettihint2() {
  for (int p = 0; p < 50; ++p)
    panel->caselle[p]->setToolTip("Clicca per Piramidare il Numero " + panel->caselle[p]->text());
}
QV_DEFINE_SHELL_WINDOW(TForm59, Form59, "Quadrivento")
TForm60* Form60 = nullptr;
TForm60::TForm60() : qv::Window("Form60", "I Sistemi in Sestine di Quadrivento: Nuovo Sistema") {
  Label12 = new qv::Label("Label12", this);
  Label13 = new qv::Label("Label13", this);
  addRow(this, "Numeri Calcolati all'Estrazione Numero:", Label12);
  addRow(this, "", Label13);
}
TForm61* Form61 = nullptr;
TForm61::TForm61() : qv::Window("Form61", "La Cabala dei Sogni di Quadrivento") {
  Edit1 = new qv::EditBox("Edit1", this);
  addRow(this, "Scrivi Cosa Hai Sognato", Edit1);
}
QV_DEFINE_SHELL_WINDOW(TForm62, Form62, "I Numeri del Bioritmo - Quadrivento")
QV_DEFINE_SHELL_VIEWER_WINDOW(TForm63, Form63, "Numeri Spia - Quadrivento", Lower, "Edit7", "SpeedButton1")
TForm64* Form64 = nullptr;
TForm64::TForm64()
    : ViewerShell("Form64", "Ritardi e Frequenze su Gruppi di Cinquine e Sestine - Quadrivento", qv::BoxNames::Lower, {{"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"}, "Edit7", "SpeedButton1", false}) {
  UpDown1 = spinner(this);
}
QV_DEFINE_SHELL_WINDOW(TForm65, Form65, "Form65")
QV_DEFINE_SHELL_WINDOW(TForm66, Form66, "Form66")
QV_DEFINE_SHELL_VIEWER_WINDOW(TForm67, Form67, "Ciclometria - Quadrivento", Lower, "Edit7", "SpeedButton1")
QV_DEFINE_SHELL_VIEWER_WINDOW(TForm68, Form68, "Il Metodo delle Cifre - Quadrivento", Lower, "Edit1", "SpeedButton1")
QV_DEFINE_SHELL_WINDOW(TForm69, Form69, "Stampa Schedine - Quadrivento: Nuova Schedina")
TForm72* Form72 = nullptr;
TForm72::TForm72() : qv::Window("Form72", "Ruota Nazionale - Quadrivento") {
  auto* row = new QHBoxLayout;
  for (int i = 0; i < 5; ++i) {
    // Object names count from one: index 0 is rn1, index 4 is rn5; the 36-pixel width keeps the
    // five edits and the labels on one row.
    rn[i] = new qv::EditBox(QString("rn%1").arg(i + 1), this);
    rn[i]->setFixedWidth(36);
    row->addWidget(rn[i]);
  }
  tot = new qv::Label("tot", this, "tot");
  giornoo = new qv::Label("giornoo", this);
  gg = new qv::Label("gg", this);
  mm = new qv::Label("mm", this);
  aa = new qv::Label("aa", this);
  for (QWidget* w : {tot, giornoo, gg, mm, aa}) row->addWidget(w);
  layoutOf(this)->addLayout(row);
  // Only BitBtn12 gets a click handler here.
  BitBtn4 = new qv::Button("BitBtn4", this, "Ultima Estraz.");
  BitBtn12 = new qv::Button("BitBtn12", this, "Aggiungi Estrazione");
  layoutOf(this)->addWidget(BitBtn4);
  layoutOf(this)->addWidget(BitBtn12);
  BitBtn12->onClick = [this] { BitBtn12Click(); };
}

void TForm72::BitBtn12Click() {
  // Form73 must already exist; its first edit, rn1, takes focus so typing starts there.
  Form73->showWindow();
  Form73->rn[0]->setFocus();
}

void TForm72::FormClose() {
  // Clears risultatinazionale before Form1 is shown again.
  risultatinazionale = 0;
  Form1->show();
}
TForm73* Form73 = nullptr;
TForm73::TForm73() : qv::Window("Form73", "RN Aggiungi Estrazione") {
  auto* row = new QHBoxLayout;
  for (int i = 0; i < 5; ++i) {
    rn[i] = new qv::EditBox(QString("rn%1").arg(i + 1), this);
    row->addWidget(rn[i]);
  }
  layoutOf(this)->addLayout(row);
  // Keeps the entry window above the other windows, Form72 included, while values are typed.
  setWindowFlag(Qt::WindowStaysOnTopHint);
}
QV_DEFINE_SHELL_WINDOW(TForm74, Form74, "RN Aggiornamento Rapido")
QV_DEFINE_SHELL_WINDOW(TForm75, Form75, "Gli Ambi Più Frequenti della Ruota Nazionale - Quadrivento")
QV_DEFINE_SHELL_WINDOW(TForm76, Form76, "Form76")
TForm78* Form78 = nullptr;
TForm78::TForm78()
    : ViewerShell("Form78", "Estratto Determinato - Quadrivento", qv::BoxNames::Lower, {{"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"}, "Edit7", "SpeedButton1", false}) {
  Edit1 = new qv::EditBox("Edit1", this);
  addRow(this, "Numero:", Edit1);
}
QV_DEFINE_SHELL_WINDOW(TForm79, Form79, "Form79")
QV_DEFINE_SHELL_WINDOW(TForm80, Form80, "Form80")
QV_DEFINE_SHELL_WINDOW(TForm81, Form81, "Calcolo delle Progressioni di Gioco - Quadrivento")
TForm82* Form82 = nullptr;
TForm82::TForm82()
    : ViewerShell("Form82", "Ritardi e Frequenze su Gruppi di Terzine e Quartine - Quadrivento", qv::BoxNames::Lower, {{"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"}, "Edit7", "SpeedButton1", false}) {
  UpDown1 = spinner(this);
}
QV_DEFINE_SHELL_WINDOW(TForm83, Form83, "Form83")
QV_DEFINE_SHELL_WINDOW(TForm84, Form84, "Form84")
QV_DEFINE_SHELL_WINDOW(TForm85, Form85, "Stampa Sistemi - Quadrivento")
QV_DEFINE_SHELL_WINDOW(TForm26, Form26, "RN Modifica Estrazione")
QV_DEFINE_SHELL_WINDOW(TForm34, Form34, "Quadrivento - 10eLotto")
QV_DEFINE_SHELL_WINDOW(TForm86, Form86, "Form86")
