#pragma once
// The edit of a draw of the national wheel. Still to be built: for now it has its
// caption. Building it gives it its own national_edit_window.cpp.
#include "platform/widgets.h"

// "RN Modifica Estrazione"
class TForm26 : public qv::Window {
 public:
  TForm26() : qv::Window("Form26", "RN Modifica Estrazione") {}
};

inline TForm26* Form26 = nullptr;
