#pragma once
// The numbers of the biorhythm. Still to be built: for now it has its caption.
#include "platform/widgets.h"

// "I Numeri del Bioritmo - Quadrivento"
class TForm62 : public qv::Window {
 public:
  TForm62();
};

extern TForm62* Form62;
