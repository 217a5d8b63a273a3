#include "methods/cyclometry_window.h"

TForm67* Form67 = nullptr;

TForm67::TForm67()
    : qv::PanelWindow("Form67", "Ciclometria - Quadrivento", qv::BoxNames::Lower,
                      {.searchBox = "Edit7", .refresh = "SpeedButton1"}) {}
