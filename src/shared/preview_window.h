#pragma once
// "Anteprima": a window never shown whose memo is the buffer of the text reports.
#include "platform/widgets.h"

// "Anteprima"
class TForm21 : public qv::Window {
  Q_OBJECT
 public:
  TForm21();
  qv::Memo* Memo1;
};

extern TForm21* Form21;
