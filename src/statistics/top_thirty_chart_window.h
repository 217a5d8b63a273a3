#pragma once
// The first thirty numbers of the ranking of all wheel-and-number entries as bars; its
// caption is set when it is filled. Still to be built: for now it has its caption.
// Building it gives it its own top_thirty_chart_window.cpp.
#include "platform/widgets.h"

// "Form51"
class TForm51 : public qv::Window {
 public:
  TForm51() : qv::Window("Form51", "Form51") {}
};

inline TForm51* Form51 = nullptr;
