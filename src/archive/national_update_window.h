#pragma once
// The internet update of the national wheel. Still to be built: for now it has its
// caption.
#include "platform/widgets.h"

// "RN Aggiornamento Rapido"
class TForm74 : public qv::Window {
 public:
  TForm74();
};

extern TForm74* Form74;
