#include "methods/spy_numbers_window.h"

TForm63* Form63 = nullptr;

TForm63::TForm63()
    : qv::PanelWindow("Form63", "Numeri Spia - Quadrivento", qv::BoxNames::Lower,
                      {.searchBox = "Edit7", .refresh = "SpeedButton1"}) {}
