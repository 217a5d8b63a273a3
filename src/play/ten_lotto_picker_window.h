#pragma once
// The picker of the ten 10eLotto numbers of a slip. Still to be built: for now it has its
// caption. Building it gives it its own ten_lotto_picker_window.cpp.
#include "platform/widgets.h"

// "Quadrivento - 10eLotto"
class TForm34 : public qv::Window {
 public:
  TForm34() : qv::Window("Form34", "Quadrivento - 10eLotto") {}
};

inline TForm34* Form34 = nullptr;
