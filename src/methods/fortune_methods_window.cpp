#include "methods/fortune_methods_window.h"

TForm41* Form41 = nullptr;

TForm41::TForm41()
    : qv::PanelWindow("Form41", "I Metodi della Fortuna di Quadrivento", qv::BoxNames::Lower,
                      {.searchBox = "Edit1", .refresh = "SpeedButton1"}) {}
