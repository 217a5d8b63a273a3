#pragma once
// The statistics sheet of the block 61-90, filled by the block analysis. Still to be
// built: for now it has its caption. Building it gives it its own
// block_61_90_sheet_window.cpp.
#include "platform/widgets.h"

// "Analisi Statistica"
class TForm13 : public qv::Window {
 public:
  TForm13() : qv::Window("Form13", "Analisi Statistica") {}
};

inline TForm13* Form13 = nullptr;
