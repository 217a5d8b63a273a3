#include "statistics/ten_groups_family_window.h"

TForm43* Form43 = nullptr;

TForm43::TForm43()
    : qv::Window("Form43", "Form43") {}
