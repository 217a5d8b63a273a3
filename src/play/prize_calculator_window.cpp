#include "play/prize_calculator_window.h"

TForm23* Form23 = nullptr;

TForm23::TForm23()
    : qv::Window("Form23", "Calcolo Vincite al Lotto - Quadrivento") {}
