#pragma once
// A window that is created with the others and never shown. Still to be built: for now it
// has its caption. Building it gives it its own date_list_tool_window.cpp.
#include "platform/widgets.h"

// "Form86"
class TForm86 : public qv::Window {
 public:
  TForm86() : qv::Window("Form86", "Form86") {}
};

inline TForm86* Form86 = nullptr;
