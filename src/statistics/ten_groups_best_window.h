#pragma once
// The best group of every family of ten-number groups; its caption is set when it is
// filled. Still to be built: for now it has its caption.
#include "platform/widgets.h"

// "Form47"
class TForm47 : public qv::Window {
 public:
  TForm47();
};

extern TForm47* Form47;
