#pragma once
// The notepad preview of the astral method. Still to be built: for now it has its
// caption. Building it gives it its own astral_preview_window.cpp.
#include "platform/widgets.h"

// "Anteprima Blocco Notes - Metodo Astrale"
class TForm37 : public qv::Window {
 public:
  TForm37() : qv::Window("Form37", "Anteprima Blocco Notes - Metodo Astrale") {}
};

inline TForm37* Form37 = nullptr;
