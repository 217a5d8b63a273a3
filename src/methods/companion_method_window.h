#pragma once
// The design the three companion-method windows share ("Metodo delle Distanze", "Il
// metodo del genio della lampada", "Il Metodo Astrale"): a mirrored draw panel, the wheel
// and span combos, "Cerca", the method's three numbers beside the wheel's three most
// delayed ones (red when the shown draw holds them on the wheel, their cells yellow),
// the minisystem, the two prints and the export to the Memorandum.
#include <QStringList>
#include <array>

#include "methods/companion_methods.h"
#include "shared/panel_window.h"

class QVBoxLayout;

namespace qv {

// What differs from window to window.
struct CompanionMethodDesign {
  QString formName, caption, refresh, logo;
  QString reportButton, systemButton, exportButton;
  QString reportTitle, systemTitle, reportRefusal;
  // "Cerca" raises `calcoloincorso`, and the search box re-marks and ends the span at the
  // shown draw (lamp and astral); else the search box ends the span at its typed text.
  bool busyFlag = false;
};

class CompanionMethodWindow : public PanelWindow {
  Q_OBJECT
 public:
  explicit CompanionMethodWindow(const CompanionMethodDesign& design);

  ComboBox* ComboBox5;  // the wheel
  ComboBox* ComboBox2;  // "Effettua il calcolo dalla estrazione"
  ComboBox* ComboBox3;  // "alla estrazione"
  Button* button1;      // "Cerca"
  Label *best1, *best2, *best3;  // the method's numbers
  Label *rit1, *rit2, *rit3;     // the wheel's most delayed numbers
  Memo* Memo1;                   // the minisystem
  Label* logo;
  Button* stampaNumeri;   // the method report
  Button* stampaSistema;  // "Stampa su Carta"
  Button* esporta;        // "Esporta in MemoranduM"
  int calcoloincorso = 0;

  // Marks the result labels red and the wheel's cells yellow for the shown draw.
  void segnala();
  // The 50 cells back to the window colour.
  void puliscigiallo();
  // The hit state of a result label: its font is red.
  static bool colpito(const QWidget* label);
  std::array<Label*, 6> risultati() const { return {best1, best2, best3, rit1, rit2, rit3}; }

  // Shows draw `draw` in the panel and the main viewer, even when the search box holds it.
  void posiziona(int draw);

  void stampaMetodo();         // the method report
  void stampaSistemaCarta();   // "Stampa su Carta"
  void esportaMemorandum();    // "Esporta in MemoranduM"
  void apriSito();             // the logo

 protected:
  // Layout: the left column under the method's own controls, the right one under the panel.
  QVBoxLayout* sinistra;
  QVBoxLayout* destra;
  // The row of the wheel and span combos, "Cerca" and the six labels with the memo.
  QWidget* risultatiWidget(const QString& bestCaption);
  QWidget* spanWidget();

  // Writes the forecast into the six labels and the minisystem; enables the export.
  void scriviPrevisione(const MethodForecast& forecast);
  // The six labels blue, the cells cleared: the start of every "Cerca".
  void azzeraSegni();

  virtual QString impostazioni() const;         // the settings line of the report
  virtual QStringList righeExtra() const { return {}; }
  virtual QString provenienza() const = 0;      // the Memorandum's source text

 private:
  void dopoMossa(Move move);
  CompanionMethodDesign design_;
};

// The wheel items "Su Bari" .. "Su Venezia" and the span combos' items.
QStringList methodWheelItems();
QStringList methodSpanItems(bool start);
// The items "from" .. "to" of a number combo.
QStringList methodNumberItems(int from, int to);

// The main window's delay computation borrowed for the wheel over the span texts: the
// delay window refreshed unseen, its first three numbers read, the main combos set back.
MethodNumbers ritardiPrestati(const QString& ruota, const QString& dalla, const QString& alla);

}  // namespace qv
