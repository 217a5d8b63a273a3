#pragma once
// The check of all lines of a developed system draw by draw; its caption is set when it
// is filled. Still to be built: for now it has its caption. Building it gives it its own
// system_checker_window.cpp.
#include "platform/widgets.h"

// "Form46"
class TForm46 : public qv::Window {
 public:
  TForm46() : qv::Window("Form46", "Form46") {}
};

inline TForm46* Form46 = nullptr;
