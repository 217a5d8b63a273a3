#pragma once
// A window that is created with the others and never shown. Still to be built: for now
// it has its caption.
#include "platform/widgets.h"

// "Form86"
class TForm86 : public qv::Window {
 public:
  TForm86();
};

extern TForm86* Form86;
