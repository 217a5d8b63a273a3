#include "methods/lamp_analysis_window.h"

TForm38* Form38 = nullptr;

TForm38::TForm38()
    : qv::Window("Form38", "Quadrivento ~ Il Metodo del Genio ~ Analisi Approfondita") {}
