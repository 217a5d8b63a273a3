#pragma once
// The ranking of the intervals of one family of three- and four-number groups; its
// caption is set when it is filled. Still to be built: for now it has its caption.
// Building it gives it its own three_four_groups_family_window.cpp.
#include "platform/widgets.h"

// "Form83"
class TForm83 : public qv::Window {
 public:
  TForm83() : qv::Window("Form83", "Form83") {}
};

inline TForm83* Form83 = nullptr;
