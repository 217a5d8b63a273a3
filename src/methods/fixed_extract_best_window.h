#pragma once
// The best cases of all positions of the fixed-position extract; its caption is set
// when it is filled. Still to be built: for now it has its caption.
#include "platform/widgets.h"

// "Form80"
class TForm80 : public qv::Window {
 public:
  TForm80();
};

extern TForm80* Form80;
