#include "play/ten_lotto_picker_window.h"

TForm34* Form34 = nullptr;

TForm34::TForm34()
    : qv::Window("Form34", "Quadrivento - 10eLotto") {}
