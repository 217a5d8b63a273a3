#pragma once
// The trend of a developed reduced or sestine system over past draws; its caption is set
// when it is filled. Still to be built: for now it has its caption. Building it gives it
// its own system_trend_window.cpp.
#include "platform/widgets.h"

// Its caption is set when it is filled.
class TForm32 : public qv::Window {
 public:
  TForm32() : qv::Window("Form32", "") {}
};

inline TForm32* Form32 = nullptr;
