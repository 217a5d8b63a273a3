#pragma once
// The seven fortune methods: four numbers from the complements to 90 of four fixed cells
// of the shown draw, on all wheels or raised by a chosen wheel's first extract; their
// marking in the draws that follow, their back-test, their prints and their export to
// the Memorandum.
#include "methods/grid_method_window.h"

// "I Metodi della Fortuna di Quadrivento"
class TForm41 : public SevenMethodsWindow {
 public:
  TForm41();

 protected:
  std::vector<int> numeriMetodo(int m, const qv::GridCells& cells, const qv::GridWheelChoice& wheel) const override;
  void pulsantiMetodo(int m) override;
};

extern TForm41* Form41;
