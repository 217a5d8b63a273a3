#include "play/prize_result_window.h"

TForm53* Form53 = nullptr;

TForm53::TForm53()
    : qv::Window("Form53", "Calcolo Vincite") {}
