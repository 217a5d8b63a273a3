#include "archive/national_update_window.h"

TForm74* Form74 = nullptr;

TForm74::TForm74()
    : qv::Window("Form74", "RN Aggiornamento Rapido") {}
