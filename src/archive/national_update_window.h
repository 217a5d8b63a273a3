#pragma once
// The internet update of the national wheel. Still to be built: for now it has its
// caption. Building it gives it its own national_update_window.cpp.
#include "platform/widgets.h"

// "RN Aggiornamento Rapido"
class TForm74 : public qv::Window {
 public:
  TForm74() : qv::Window("Form74", "RN Aggiornamento Rapido") {}
};

inline TForm74* Form74 = nullptr;
