#pragma once
// The result of the prize calculator when a system window drives it. Still to be built:
// for now it has its caption. Building it gives it its own prize_result_window.cpp.
#include "platform/widgets.h"

// "Calcolo Vincite"
class TForm53 : public qv::Window {
 public:
  TForm53() : qv::Window("Form53", "Calcolo Vincite") {}
};

inline TForm53* Form53 = nullptr;
