#include "statistics/decades_window.h"

TForm5* Form5 = nullptr;

TForm5::TForm5()
    : qv::PanelWindow("Form5", "Analisi Decine", qv::BoxNames::Lower,
                      {.searchBox = "Edit7", .refresh = "SpeedButton3"}) {}
