#pragma once
// The most delayed or most frequent pairs of one wheel, filled by the main window's
// "Mostra i ... Ambi"; its caption is set when it is filled. Still to be built: for now
// it has its caption.
#include "platform/widgets.h"

// "Form17"
class TForm17 : public qv::Window {
 public:
  TForm17();
};

extern TForm17* Form17;
