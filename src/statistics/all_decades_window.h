#pragma once
// The results of all the decades at once, filled by the decade window; its caption is
// set when it is filled. Still to be built: for now it has its caption.
#include "platform/widgets.h"

// "Form18"
class TForm18 : public qv::Window {
 public:
  TForm18();
};

extern TForm18* Form18;
