#include "archive/national_edit_window.h"

TForm26* Form26 = nullptr;

TForm26::TForm26()
    : qv::Window("Form26", "RN Modifica Estrazione") {}
