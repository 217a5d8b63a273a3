#include "statistics/pair_ranking_window.h"

TForm16* Form16 = nullptr;

TForm16::TForm16()
    : qv::PanelWindow("Form16", "Cerca gli ambi più ritardatari o frequenti in assoluto", qv::BoxNames::Capital,
                      {.searchBox = "Edit1", .refresh = "SpeedButton2"}) {}
