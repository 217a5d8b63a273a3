#pragma once
// The best interval of every family of three- and four-number groups; its caption is set
// when it is filled. Still to be built: for now it has its caption. Building it gives it
// its own three_four_groups_best_window.cpp.
#include "platform/widgets.h"

// "Form84"
class TForm84 : public qv::Window {
 public:
  TForm84() : qv::Window("Form84", "Form84") {}
};

inline TForm84* Form84 = nullptr;
