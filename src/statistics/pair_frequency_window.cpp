#include "statistics/pair_frequency_window.h"

TForm9* Form9 = nullptr;

TForm9::TForm9()
    : qv::PanelWindow("Form9", "Frequenze di Coppie", qv::BoxNames::Lower,
                      {.searchBox = "Edit1", .refresh = "SpeedButton3"}) {}
