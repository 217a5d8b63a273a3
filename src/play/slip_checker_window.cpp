#include "play/slip_checker_window.h"

TForm22* Form22 = nullptr;

TForm22::TForm22()
    : qv::PanelWindow("Form22", "Quadrivento - Controllo Vincite Schede", qv::BoxNames::Lower,
                      {.searchBox = "Edit7", .refresh = "SpeedButton3"}) {}
