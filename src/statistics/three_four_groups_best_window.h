#pragma once
// The best interval of every family of three- and four-number groups; its caption is
// set when it is filled. Still to be built: for now it has its caption.
#include "platform/widgets.h"

// "Form84"
class TForm84 : public qv::Window {
 public:
  TForm84();
};

extern TForm84* Form84;
