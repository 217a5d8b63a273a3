#include "statistics/five_six_groups_family_window.h"

TForm65* Form65 = nullptr;

TForm65::TForm65()
    : qv::Window("Form65", "Form65") {}
