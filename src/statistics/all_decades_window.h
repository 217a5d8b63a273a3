#pragma once
// The results of all the decades at once, filled by the decade window; its caption is set
// when it is filled. Still to be built: for now it has its caption. Building it gives it
// its own all_decades_window.cpp.
#include "platform/widgets.h"

// "Form18"
class TForm18 : public qv::Window {
 public:
  TForm18() : qv::Window("Form18", "Form18") {}
};

inline TForm18* Form18 = nullptr;
