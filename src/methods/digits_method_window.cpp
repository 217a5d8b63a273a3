#include "methods/digits_method_window.h"

TForm68* Form68 = nullptr;

TForm68::TForm68()
    : qv::PanelWindow("Form68", "Il Metodo delle Cifre - Quadrivento", qv::BoxNames::Lower,
                      {.searchBox = "Edit1", .refresh = "SpeedButton1"}) {}
