#pragma once
// The ranking of the groups of one family of ten-number groups; its caption is set when
// it is filled. Still to be built: for now it has its caption. Building it gives it its
// own ten_groups_family_window.cpp.
#include "platform/widgets.h"

// "Form43"
class TForm43 : public qv::Window {
 public:
  TForm43() : qv::Window("Form43", "Form43") {}
};

inline TForm43* Form43 = nullptr;
