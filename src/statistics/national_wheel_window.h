#pragma once
// The national wheel's window: the national draw of the main viewer, its moves
// (which drive the main viewer), the add, edit and update of the national file, and
// the national computations, whose results the delay and frequency windows show in
// their national mode.
#include <array>
#include <optional>
#include <vector>

#include "archive/archive.h"
#include "archive/national_viewer.h"
#include "platform/widgets.h"
#include "shared/draw_panel.h"
#include "statistics/national_analysis.h"

// "Ruota Nazionale - Quadrivento"
class TForm72 : public qv::Window, public qv::NationalViewer {
  Q_OBJECT
 public:
  TForm72();
  std::array<qv::EditBox*, 5> rn{};
  qv::Label *tot, *giornoo, *gg, *mm, *aa;  // the national draw number and its date
  qv::Button* BitBtn1;   // "Indietro"
  qv::Button* BitBtn2;   // "Avanti"
  qv::Button* BitBtn3;   // "1° Estrazione"
  qv::Button* BitBtn4;   // "Ultima Estraz."
  qv::EditBox* Edit7;    // "Cerca Estrazione N:"
  qv::Button* SpeedButton3;  // "Aggiorna"
  qv::Button* BitBtn27;  // help
  qv::EditBox* Edit8;    // "Spostati di " .. "Estrazioni"
  qv::Button* BitBtn6;   // "Indietro" by the count
  qv::Button* BitBtn7;   // "Avanti" by the count
  qv::Button* BitBtn73;  // "Aggiornam. Rapido"
  qv::Button* BitBtn12;  // "Aggiungi Estrazione"
  qv::Button* BitBtn26;  // "Modifica Estrazione"
  // The span of the national computations, in national draw numbers.
  qv::ComboBox* ComboBox3;  // from "Prima Estrazione" or a draw
  qv::ComboBox* ComboBox4;  // to a draw or "Ultima Estrazione"
  qv::Button* BitBtn5;      // "Ritardi dei 90 numeri"
  qv::Button* BitBtn8;      // "Frequenze dei 90 numeri"
  qv::ComboBox* ComboBox7;  // how many pairs: "5" .. "100"
  qv::ComboBox* ComboBox1;  // "Frequenti", "Ritardatari"
  qv::Button* BitBtn21;     // "Mostra i                     Ambi piu'"
  qv::Button* BitBtn29;     // "Calcola le Decine che Hanno Maggiore"
  qv::ComboBox* ComboBox10;  // the decades' measure: "ritardo", "sortita", "frequenza"
  qv::ComboBox* ComboBox9;   // the decades' class: "ambo" .. "cinquina"

  // "super" once the national decades have been ranked: from then on a span end
  // past the last national draw is announced.
  QString sorgentedecinenazionale;

  // The opener's step, once the main viewer stands on a draw with national numbers:
  // the show (which copies the main window's national panel), then the focus on
  // "Ultima Estraz.".
  void apri();

  // The main window's national panel into this window.
  void copianazionale();
  // The main viewer to the last national draw (the national file's last line, or the
  // archive's last draw when the file reaches past it), then the copy. False, with a
  // message, when there is no national draw.
  bool ultimanazionale() override;
  void cerca(const QString& text) override;
  void indietro() override;
  void avanti() override;
  void modificaMostrata() override;

  void BitBtn1Click();   // "Indietro"
  void BitBtn2Click();   // "Avanti"
  void BitBtn3Click();   // "1° Estrazione"
  void BitBtn4Click();   // "Ultima Estraz."
  void BitBtn6Click();   // "Indietro" by the count
  void BitBtn7Click();   // "Avanti" by the count
  void Edit7Change();    // the search
  void SpeedButton3Click();  // "Aggiorna"
  void BitBtn27Click();  // help
  void BitBtn73Click();  // "Aggiornam. Rapido"
  void BitBtn12Click();  // "Aggiungi Estrazione"
  void BitBtn26Click();  // "Modifica Estrazione"
  void BitBtn5Click();   // "Ritardi dei 90 numeri"
  void BitBtn8Click();   // "Frequenze dei 90 numeri"
  void BitBtn21Click();  // "Mostra i                     Ambi piu'"
  void BitBtn29Click();  // "Calcola le Decine che Hanno Maggiore"

  // Resolves the span combos against the national draws, writes the resolved
  // span back into them and returns it; a bad span changes nothing.
  qv::CountedSpan intervallonazionale();

 protected:
  // Every show copies the main window's national panel.
  void FormShow() override;
  // Closing ends the national mode and gives the main window back.
  void FormClose() override;

 private:
  // The main draw on show, and the main viewer moved to draw `main`.
  static int mostrata();
  void vaiA(int main);
  // The count of the move buttons: nullopt when it is empty or "0".
  std::optional<int> conteggio() const;
};

extern TForm72* Form72;
