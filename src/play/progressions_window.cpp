#include "play/progressions_window.h"

TForm81* Form81 = nullptr;

TForm81::TForm81()
    : qv::Window("Form81", "Calcolo delle Progressioni di Gioco - Quadrivento") {}
