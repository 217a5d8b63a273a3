#pragma once
// The results of all the cadences at once, filled by the cadence window; its caption is
// set when it is filled. Still to be built: for now it has its caption.
#include "platform/widgets.h"

// "Form19"
class TForm19 : public qv::Window {
 public:
  TForm19();
};

extern TForm19* Form19;
