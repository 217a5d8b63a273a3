#pragma once
// The trend of a developed reduced or sestine system over past draws; its caption is
// set when it is filled. Still to be built: for now it has its caption.
#include "platform/widgets.h"

// Its caption is set when it is filled.
class TForm32 : public qv::Window {
 public:
  TForm32();
};

extern TForm32* Form32;
