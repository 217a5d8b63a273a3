#pragma once
// The statistics sheet of the user's block, filled by the block analysis. Still to be
// built: for now it has its caption.
#include "platform/widgets.h"

// "Analisi Statistica"
class TForm14 : public qv::Window {
 public:
  TForm14();
};

extern TForm14* Form14;
