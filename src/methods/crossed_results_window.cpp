#include "methods/crossed_results_window.h"

TForm54* Form54 = nullptr;

TForm54::TForm54()
    : qv::PanelWindow("Form54", "Risultati Incrociati", qv::BoxNames::Lower,
                      {.searchBox = "Edit1", .refresh = "SpeedButton1"}) {}
