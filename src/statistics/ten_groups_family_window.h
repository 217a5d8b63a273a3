#pragma once
// The ranking of the groups of one family of ten-number groups; its caption is set when
// it is filled. Still to be built: for now it has its caption.
#include "platform/widgets.h"

// "Form43"
class TForm43 : public qv::Window {
 public:
  TForm43();
};

extern TForm43* Form43;
