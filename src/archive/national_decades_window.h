#pragma once
// The decades of the national wheel; its caption is set when it is filled. Still to be
// built: for now it has its caption.
#include "platform/widgets.h"

// "Form76"
class TForm76 : public qv::Window {
 public:
  TForm76();
};

extern TForm76* Form76;
