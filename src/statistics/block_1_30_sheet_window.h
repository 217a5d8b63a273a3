#pragma once
// The statistics sheet of the block 1-30, filled by the block analysis. Still to be
// built: for now it has its caption.
#include "platform/widgets.h"

// "Analisi Statistica"
class TForm11 : public qv::Window {
 public:
  TForm11();
};

extern TForm11* Form11;
