#include "methods/ambology_window.h"

TForm57* Form57 = nullptr;

TForm57::TForm57()
    : qv::PanelWindow("Form57", "Ambologia - Quadrivento", qv::BoxNames::Lower,
                      {.searchBox = "Edit7", .refresh = "SpeedButton1"}) {}
