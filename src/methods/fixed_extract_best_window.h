#pragma once
// The best cases of all positions of the fixed-position extract; its caption is set when
// it is filled. Still to be built: for now it has its caption. Building it gives it its
// own fixed_extract_best_window.cpp.
#include "platform/widgets.h"

// "Form80"
class TForm80 : public qv::Window {
 public:
  TForm80() : qv::Window("Form80", "Form80") {}
};

inline TForm80* Form80 = nullptr;
