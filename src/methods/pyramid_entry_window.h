#pragma once
// The entry of three typed numbers for a pyramid. Still to be built: for now it has its
// caption.
#include "platform/widgets.h"

// "Quadrivento"
class TForm59 : public qv::Window {
 public:
  TForm59();
};

extern TForm59* Form59;
