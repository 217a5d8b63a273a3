#include "archive/national_decades_window.h"

TForm76* Form76 = nullptr;

TForm76::TForm76()
    : qv::Window("Form76", "Form76") {}
