#include "methods/biorhythm_window.h"

TForm62* Form62 = nullptr;

TForm62::TForm62()
    : qv::Window("Form62", "I Numeri del Bioritmo - Quadrivento") {}
