#pragma once
// The most delayed or most frequent pairs of one wheel, filled by the main window's
// "Mostra i ... Ambi"; its caption is set when it is filled. Still to be built: for now
// it has its caption. Building it gives it its own wheel_pairs_window.cpp.
#include "platform/widgets.h"

// "Form17"
class TForm17 : public qv::Window {
 public:
  TForm17() : qv::Window("Form17", "Form17") {}
};

inline TForm17* Form17 = nullptr;
