#include "statistics/even_odd_window.h"

TForm15* Form15 = nullptr;

TForm15::TForm15()
    : qv::PanelWindow("Form15", "Calcola statistiche su pari e dispari", qv::BoxNames::Lower,
                      {.searchBox = "Edit7", .refresh = "SpeedButton3"}) {}
