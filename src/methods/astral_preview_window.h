#pragma once
// The notepad preview of the astral method. Still to be built: for now it has its
// caption.
#include "platform/widgets.h"

// "Anteprima Blocco Notes - Metodo Astrale"
class TForm37 : public qv::Window {
 public:
  TForm37();
};

extern TForm37* Form37;
