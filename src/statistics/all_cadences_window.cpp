#include "statistics/all_cadences_window.h"

TForm19* Form19 = nullptr;

TForm19::TForm19()
    : qv::Window("Form19", "Form19") {}
