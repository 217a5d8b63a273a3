#pragma once
// The statistics sheet of the block 31-60, filled by the block analysis. Still to be
// built: for now it has its caption.
#include "platform/widgets.h"

// "Analisi Statistica"
class TForm12 : public qv::Window {
 public:
  TForm12();
};

extern TForm12* Form12;
