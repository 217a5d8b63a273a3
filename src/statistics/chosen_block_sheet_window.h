#pragma once
// The statistics sheet of the user's block, filled by the block analysis. Still to be
// built: for now it has its caption. Building it gives it its own
// chosen_block_sheet_window.cpp.
#include "platform/widgets.h"

// "Analisi Statistica"
class TForm14 : public qv::Window {
 public:
  TForm14() : qv::Window("Form14", "Analisi Statistica") {}
};

inline TForm14* Form14 = nullptr;
