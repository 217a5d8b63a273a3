#pragma once
// The statistics sheet of the block 1-30, filled by the block analysis. Still to be
// built: for now it has its caption. Building it gives it its own
// block_1_30_sheet_window.cpp.
#include "platform/widgets.h"

// "Analisi Statistica"
class TForm11 : public qv::Window {
 public:
  TForm11() : qv::Window("Form11", "Analisi Statistica") {}
};

inline TForm11* Form11 = nullptr;
