#include "statistics/pair_delay_window.h"

TForm40* Form40 = nullptr;

TForm40::TForm40()
    : qv::PanelWindow("Form40", "Ritardi di Coppie", qv::BoxNames::Lower,
                      {.searchBox = "Edit1", .refresh = "SpeedButton3"}) {}
