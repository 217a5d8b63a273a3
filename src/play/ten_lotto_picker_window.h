#pragma once
// The picker of the ten 10eLotto numbers of a slip. Still to be built: for now it has
// its caption.
#include "platform/widgets.h"

// "Quadrivento - 10eLotto"
class TForm34 : public qv::Window {
 public:
  TForm34();
};

extern TForm34* Form34;
