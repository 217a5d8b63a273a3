#include "methods/distance_method_window.h"

TForm33* Form33 = nullptr;

TForm33::TForm33()
    : qv::PanelWindow("Form33", "Metodo delle Distanze", qv::BoxNames::Lower,
                      {.searchBox = "Edit1", .refresh = "SpeedButton3"}) {}
