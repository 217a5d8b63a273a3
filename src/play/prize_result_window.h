#pragma once
// The result of the prize calculator when a system window drives it. Still to be built:
// for now it has its caption.
#include "platform/widgets.h"

// "Calcolo Vincite"
class TForm53 : public qv::Window {
 public:
  TForm53();
};

extern TForm53* Form53;
