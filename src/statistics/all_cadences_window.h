#pragma once
// The results of all the cadences at once, filled by the cadence window; its caption is
// set when it is filled. Still to be built: for now it has its caption. Building it gives
// it its own all_cadences_window.cpp.
#include "platform/widgets.h"

// "Form19"
class TForm19 : public qv::Window {
 public:
  TForm19() : qv::Window("Form19", "Form19") {}
};

inline TForm19* Form19 = nullptr;
