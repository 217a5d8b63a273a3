#include "statistics/cadences_window.h"

TForm6* Form6 = nullptr;

TForm6::TForm6()
    : qv::PanelWindow("Form6", "Analisi Cadenze", qv::BoxNames::Lower,
                      {.searchBox = "Edit7", .refresh = "SpeedButton3"}) {}
