#include "statistics/five_six_groups_best_window.h"

TForm66* Form66 = nullptr;

TForm66::TForm66()
    : qv::Window("Form66", "Form66") {}
