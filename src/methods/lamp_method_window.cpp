#include "methods/lamp_method_window.h"

TForm27* Form27 = nullptr;

TForm27::TForm27()
    : qv::PanelWindow("Form27", "Il metodo del genio della lampada", qv::BoxNames::Lower,
                      {.searchBox = "Edit1", .refresh = "SpeedButton2"}) {}
