#include "methods/own_method_window.h"

TForm45* Form45 = nullptr;

TForm45::TForm45()
    : qv::PanelWindow("Form45", "Crea il Tuo Metodo Personalizzato", qv::BoxNames::Lower,
                      {.searchBox = "Edit1", .refresh = "SpeedButton1"}) {}
