#pragma once
// The entry of three typed numbers for a pyramid. Still to be built: for now it has its
// caption. Building it gives it its own pyramid_entry_window.cpp.
#include "platform/widgets.h"

// "Quadrivento"
class TForm59 : public qv::Window {
 public:
  TForm59() : qv::Window("Form59", "Quadrivento") {}
};

inline TForm59* Form59 = nullptr;
