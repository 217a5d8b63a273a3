#pragma once
// The edit of a draw of the national wheel. Still to be built: for now it has its
// caption.
#include "platform/widgets.h"

// "RN Modifica Estrazione"
class TForm26 : public qv::Window {
 public:
  TForm26();
};

extern TForm26* Form26;
