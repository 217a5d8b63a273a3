#pragma once
// The best interval of every family of five- and six-number groups; its caption is set
// when it is filled. Still to be built: for now it has its caption.
#include "platform/widgets.h"

// "Form66"
class TForm66 : public qv::Window {
 public:
  TForm66();
};

extern TForm66* Form66;
