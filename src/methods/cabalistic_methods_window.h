#pragma once
// The seven cabalistic methods: five or nine numbers taken from fixed cells of the shown
// draw, on all wheels or added to a chosen wheel's first extract; their marking in the
// draws that follow, their back-test over a span, their prints, and their export to the
// Memorandum, "Crea il Tuo Sistema Ridotto" and "Sistemi Ridotti".
#include "methods/grid_method_window.h"

struct EsportazioneSistema;

// "I Metodi Cabalistici di Quadrivento"
class TForm39 : public SevenMethodsWindow {
 public:
  TForm39();

  qv::Button *BitBtn13, *BitBtn14;  // exports: "Crea il Tuo Sistema Ridotto", "Sistemi Ridotti"

  void BitBtn13Click();  // export to "Crea il Tuo Sistema Ridotto"
  void BitBtn14Click();  // export to "Sistemi Ridotti"

 protected:
  std::vector<int> numeriMetodo(int m, const qv::GridCells& cells, const qv::GridWheelChoice& wheel) const override;
  void pulsantiMetodo(int m) override;

 private:
  // The nine labels for the system windows, with the draw they are said to come from.
  EsportazioneSistema esportazioneSistema(const QString& estrazione) const;
};

extern TForm39* Form39;
