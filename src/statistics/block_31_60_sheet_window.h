#pragma once
// The statistics sheet of the block 31-60, filled by the block analysis. Still to be
// built: for now it has its caption. Building it gives it its own
// block_31_60_sheet_window.cpp.
#include "platform/widgets.h"

// "Analisi Statistica"
class TForm12 : public qv::Window {
 public:
  TForm12() : qv::Window("Form12", "Analisi Statistica") {}
};

inline TForm12* Form12 = nullptr;
