#include "play/slip_stakes_window.h"

TForm85* Form85 = nullptr;

TForm85::TForm85()
    : qv::Window("Form85", "Stampa Sistemi - Quadrivento") {}
