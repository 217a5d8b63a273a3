#include "methods/astral_method_window.h"

TForm35* Form35 = nullptr;

TForm35::TForm35()
    : qv::PanelWindow("Form35", "Il Metodo Astrale", qv::BoxNames::Lower,
                      {.searchBox = "Edit1", .refresh = "SpeedButton1"}) {}
