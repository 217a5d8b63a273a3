#pragma once
// The deep analysis of the lamp method. Still to be built: for now it has its caption.
#include "platform/widgets.h"

// "Quadrivento ~ Il Metodo del Genio ~ Analisi Approfondita"
class TForm38 : public qv::Window {
 public:
  TForm38();
};

extern TForm38* Form38;
