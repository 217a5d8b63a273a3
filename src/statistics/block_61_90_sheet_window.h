#pragma once
// The statistics sheet of the block 61-90, filled by the block analysis. Still to be
// built: for now it has its caption.
#include "platform/widgets.h"

// "Analisi Statistica"
class TForm13 : public qv::Window {
 public:
  TForm13();
};

extern TForm13* Form13;
