#pragma once
// The first thirty numbers of the ranking of all wheel-and-number entries as bars; its
// caption is set when it is filled. Still to be built: for now it has its caption.
#include "platform/widgets.h"

// "Form51"
class TForm51 : public qv::Window {
 public:
  TForm51();
};

extern TForm51* Form51;
