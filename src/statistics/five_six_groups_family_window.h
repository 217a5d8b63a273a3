#pragma once
// The ranking of the intervals of one family of five- and six-number groups; its caption
// is set when it is filled. Still to be built: for now it has its caption. Building it
// gives it its own five_six_groups_family_window.cpp.
#include "platform/widgets.h"

// "Form65"
class TForm65 : public qv::Window {
 public:
  TForm65() : qv::Window("Form65", "Form65") {}
};

inline TForm65* Form65 = nullptr;
