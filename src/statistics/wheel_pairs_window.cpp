#include "statistics/wheel_pairs_window.h"

TForm17* Form17 = nullptr;

TForm17::TForm17()
    : qv::Window("Form17", "Form17") {}
