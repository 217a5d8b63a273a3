#pragma once
// The check of all lines of a developed system draw by draw; its caption is set when it
// is filled. Still to be built: for now it has its caption.
#include "platform/widgets.h"

// "Form46"
class TForm46 : public qv::Window {
 public:
  TForm46();
};

extern TForm46* Form46;
