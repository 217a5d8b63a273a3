#pragma once
// The stake dialog of the slips that the method windows print. Still to be built: for now
// it has its caption. Building it gives it its own slip_stakes_window.cpp.
#include "platform/widgets.h"

// "Stampa Sistemi - Quadrivento"
class TForm85 : public qv::Window {
 public:
  TForm85() : qv::Window("Form85", "Stampa Sistemi - Quadrivento") {}
};

inline TForm85* Form85 = nullptr;
