#pragma once
// The numbers of the biorhythm. Still to be built: for now it has its caption. Building
// it gives it its own biorhythm_window.cpp.
#include "platform/widgets.h"

// "I Numeri del Bioritmo - Quadrivento"
class TForm62 : public qv::Window {
 public:
  TForm62() : qv::Window("Form62", "I Numeri del Bioritmo - Quadrivento") {}
};

inline TForm62* Form62 = nullptr;
