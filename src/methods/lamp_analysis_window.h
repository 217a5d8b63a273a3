#pragma once
// The deep analysis of the lamp method. Still to be built: for now it has its caption.
// Building it gives it its own lamp_analysis_window.cpp.
#include "platform/widgets.h"

// "Quadrivento ~ Il Metodo del Genio ~ Analisi Approfondita"
class TForm38 : public qv::Window {
 public:
  TForm38() : qv::Window("Form38", "Quadrivento ~ Il Metodo del Genio ~ Analisi Approfondita") {}
};

inline TForm38* Form38 = nullptr;
