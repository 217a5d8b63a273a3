#pragma once
// The stake dialog of the slips that the method windows print. Still to be built: for
// now it has its caption.
#include "platform/widgets.h"

// "Stampa Sistemi - Quadrivento"
class TForm85 : public qv::Window {
 public:
  TForm85();
};

extern TForm85* Form85;
