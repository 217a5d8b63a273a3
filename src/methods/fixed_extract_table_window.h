#pragma once
// The position table of the 90 numbers of the fixed-position extract; its caption is set
// when it is filled. Still to be built: for now it has its caption. Building it gives it
// its own fixed_extract_table_window.cpp.
#include "platform/widgets.h"

// "Form79"
class TForm79 : public qv::Window {
 public:
  TForm79() : qv::Window("Form79", "Form79") {}
};

inline TForm79* Form79 = nullptr;
