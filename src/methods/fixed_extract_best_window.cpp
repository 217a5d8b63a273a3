#include "methods/fixed_extract_best_window.h"

TForm80* Form80 = nullptr;

TForm80::TForm80()
    : qv::Window("Form80", "Form80") {}
