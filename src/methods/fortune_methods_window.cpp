/*
 * Binds the seven fortune methods and their window texts to the shared seven-method window: each
 * method's numbers come from qv::fortuneNumbers on the cells and wheel choice read there, and
 * choosing any method enables the Memorandum export.
 */
#include "methods/fortune_methods_window.h"

TForm41* Form41 = nullptr;

TForm41::TForm41()
    : SevenMethodsWindow("Form41", qv::kFortuneLabels, false, qv::fortuneMethods(),
                         {.caption = "I Metodi della Fortuna di Quadrivento",
                          .andamento = "Controlla l'Andamento di Tutti i Metodi della Fortuna",
                          .prefissoMemo = "I Metodi della Fortuna: ",
                          .aiutoFinale = "Una volta calcolati i numeri potrai anche esportarli in Memorandum."}) {}

std::vector<int> TForm41::numeriMetodo(int m, const qv::GridCells& cells, const qv::GridWheelChoice& wheel) const {
  const auto numbers = qv::fortuneNumbers(m, cells, wheel);
  // Copies whatever container fortuneNumbers returns into the vector the base window resizes and
  // writes.
  return {numbers.begin(), numbers.end()};
}

void TForm41::pulsantiMetodo(int) { BitBtn15->setEnabled(true); }
