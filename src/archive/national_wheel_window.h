#pragma once
// The national wheel's window: the national draw of the main viewer, and (once the
// window is built) the national computations, whose results the delay and frequency
// windows show in their national mode. Still to be built: for now it has its caption,
// its panel, "Ultima Estraz." and "Aggiungi Estrazione".
#include <array>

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
  // The span end and the buttons "Ritardi dei 90 numeri" and "Frequenze dei 90 numeri"
  // of the national computations: null until the window is built, and the delay and
  // frequency windows then say that the window is not available.
  qv::ComboBox* ComboBox4 = nullptr;
  qv::Button* BitBtn5 = nullptr;
  qv::Button* BitBtn8 = nullptr;

  // The opener's hand-over: the national numbers of the main viewer's draw, its national
  // draw number (the draw's number minus 3892) and its date; the show, then the focus
  // on "Ultima Estraz.".
  void apri(const qv::ShownDraw& estrazione, const std::array<QString, 5>& nazionale);

  void BitBtn12Click();  // "Aggiungi Estrazione"

 protected:
  // Closing ends the national mode and gives the main window back.
  void FormClose() override;
};

extern TForm72* Form72;
