#pragma once
// The best group of every family of ten-number groups; its caption is set when it is
// filled. Still to be built: for now it has its caption. Building it gives it its own
// ten_groups_best_window.cpp.
#include "platform/widgets.h"

// "Form47"
class TForm47 : public qv::Window {
 public:
  TForm47() : qv::Window("Form47", "Form47") {}
};

inline TForm47* Form47 = nullptr;
