#pragma once
// The decades of the national wheel; its caption is set when it is filled. Still to be
// built: for now it has its caption. Building it gives it its own
// national_decades_window.cpp.
#include "platform/widgets.h"

// "Form76"
class TForm76 : public qv::Window {
 public:
  TForm76() : qv::Window("Form76", "Form76") {}
};

inline TForm76* Form76 = nullptr;
