#include "methods/cabalistic_methods_window.h"

TForm39* Form39 = nullptr;

TForm39::TForm39()
    : qv::PanelWindow("Form39", "I Metodi Cabalistici di Quadrivento", qv::BoxNames::Lower,
                      {.searchBox = "Edit1", .refresh = "SpeedButton1"}) {}
