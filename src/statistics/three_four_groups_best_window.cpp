#include "statistics/three_four_groups_best_window.h"

TForm84* Form84 = nullptr;

TForm84::TForm84()
    : qv::Window("Form84", "Form84") {}
