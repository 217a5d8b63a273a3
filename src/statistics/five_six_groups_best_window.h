#pragma once
// The best interval of every family of five- and six-number groups; its caption is set
// when it is filled. Still to be built: for now it has its caption. Building it gives it
// its own five_six_groups_best_window.cpp.
#include "platform/widgets.h"

// "Form66"
class TForm66 : public qv::Window {
 public:
  TForm66() : qv::Window("Form66", "Form66") {}
};

inline TForm66* Form66 = nullptr;
