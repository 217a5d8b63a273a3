#pragma once
// The numbers picked by more than one of five analyses: the distance and lamp methods,
// both halves of the best numbers of the week, and the six most delayed and most
// frequent numbers on all wheels, run through their own windows for the shown draw and
// a wheel. The crossed numbers are marked on the draws the viewer shows, printed and
// exported to the Memorandum.
#include <QTextEdit>
#include <array>
#include <optional>
#include <vector>

#include "methods/crossed_results.h"
#include "shared/panel_window.h"

namespace qv {
class CompanionMethodWindow;
}

// "Risultati Incrociati"
class TForm54 : public qv::PanelWindow {
  Q_OBJECT
 public:
  TForm54();

  qv::Label* Image6;  // the logo
  qv::Label* Label2;  // "Calcola i numeri per l'estrazione numero:"
  qv::ComboBox* ComboBox5;  // "Il calcolo verra effettuato su"
  qv::Button* SpeedButton3;  // help
  std::array<qv::Label*, 3> distanze{};    // distanze1..distanze3
  std::array<qv::Label*, 3> genio{};       // genio1..genio3
  std::array<qv::Label*, 12> settimana{};  // settimana1..settimana12
  std::array<qv::Label*, 6> rita{};        // rita1..rita6
  std::array<qv::Label*, 6> freque{};      // freque1..freque6
  std::array<qv::Label*, 6> numeri{};      // incrociati1..incrociati6
  qv::Label* incrociati;     // over the six labels: "Nessun Numero Incrociato"
  qv::Button* BitBtn50;      // "Trova i Risultati Incrociati"
  qv::Label *Label21, *Label23;  // "Stampa non" / "Disponibile al Momento"
  qv::Button* SpeedButton2;  // "Stampa"
  qv::Button* BitBtn7;       // "Esporta i Numeri in "MemoranduM""

  // The opener's hand-over: the shown draw into the panel, the draw after it into Label2,
  // then the show.
  void apri();

  // The 30 pick labels in crossing order.
  std::array<qv::Label*, qv::kCrossedPicks> picks() const;
  // What the last search found (nothing before the first one).
  const std::optional<qv::CrossedReport>& risultato() const { return risultato_; }

  void BitBtn50Click();     // "Trova i Risultati Incrociati"
  void SpeedButton2Click(); // "Stampa"
  void SpeedButton3Click(); // help
  void BitBtn7Click();      // "Esporta i Numeri in "MemoranduM""
  void Image6Click();       // the product's web site

  // Every mark away: the 50 cells plain, the six labels fuchsia.
  void puliscigiallo();
  // The marks afresh: the crossed numbers that the shown draw holds on the wheel of
  // ComboBox5 (their cells yellow, their labels white).
  void segnala();

 protected:
  void FormShow() override;

 private:
  void scriviLabel2();
  void dopoMossa(qv::Move move);
  // The picks of each driven analysis, run through its own window for the draw and the
  // wheel; nullopt when the analysis refused (it has shown why).
  // The distance or the lamp method: "Cerca" of its window on the draw and the wheel.
  static std::optional<std::array<QString, 3>> metodo(qv::CompanionMethodWindow* window, const QString& draw,
                                                      const QString& wheel);
  static std::optional<std::array<QString, 12>> migliori(const QString& draw, const QString& wheel);
  // The six most delayed and the six most frequent numbers on all wheels.
  static std::array<QString, 12> ritardatariFrequenti();
  // Writes a search's picks and result into the window.
  void scriviRisultato(const qv::CrossedReport& report);

  std::optional<qv::CrossedReport> risultato_;
};

extern TForm54* Form54;
