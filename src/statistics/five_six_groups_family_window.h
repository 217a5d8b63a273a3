#pragma once
// The ranking of the intervals of one family of five- and six-number groups; its
// caption is set when it is filled. Still to be built: for now it has its caption.
#include "platform/widgets.h"

// "Form65"
class TForm65 : public qv::Window {
 public:
  TForm65();
};

extern TForm65* Form65;
