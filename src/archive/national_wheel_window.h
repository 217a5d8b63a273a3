#pragma once
// The national wheel's window: the national draw of the main viewer, and the national
// computations, whose results the delay and frequency windows show in their national
// mode. Still to be built: the moves, the search, the edit, the update, the pairs and
// the decades; for now it has its caption, its panel, "Ultima Estraz.", "Aggiungi
// Estrazione" and the national delays and frequencies.
#include <array>

#include "archive/national_analysis.h"
#include "platform/widgets.h"
#include "shared/draw_panel.h"

// "Ruota Nazionale - Quadrivento"
class TForm72 : public qv::Window {
 public:
  TForm72();
  std::array<qv::EditBox*, 5> rn{};
  qv::Label *tot, *giornoo, *gg, *mm, *aa;  // the national draw number and its date
  qv::Button* BitBtn4;   // "Ultima Estraz."
  qv::Button* BitBtn12;  // "Aggiungi Estrazione"
  // The span of the national computations, in national draw numbers.
  qv::ComboBox* ComboBox3;  // from "Prima Estrazione" or a draw
  qv::ComboBox* ComboBox4;  // to a draw or "Ultima Estrazione"
  qv::Button* BitBtn5;      // "Ritardi dei 90 numeri"
  qv::Button* BitBtn8;      // "Frequenze dei 90 numeri"

  // "super" once the national decades have been ranked: from then on a span end
  // past the last national draw is announced.
  QString sorgentedecinenazionale;

  // The opener's hand-over: the national numbers of the main viewer's draw, its national
  // draw number (the draw's number minus 3892) and its date; the show, then the focus
  // on "Ultima Estraz.".
  void apri(const qv::ShownDraw& estrazione, const std::array<QString, 5>& nazionale);

  void BitBtn12Click();  // "Aggiungi Estrazione"
  void BitBtn5Click();   // "Ritardi dei 90 numeri"
  void BitBtn8Click();   // "Frequenze dei 90 numeri"

  // Resolves the span combos against the national draws, writes the resolved
  // span back into them and returns it; a bad span changes nothing.
  qv::NationalSpan intervallonazionale();

 protected:
  // Closing ends the national mode and gives the main window back.
  void FormClose() override;
};

extern TForm72* Form72;
