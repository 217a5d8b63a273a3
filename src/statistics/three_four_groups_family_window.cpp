#include "statistics/three_four_groups_family_window.h"

TForm83* Form83 = nullptr;

TForm83::TForm83()
    : qv::Window("Form83", "Form83") {}
