#include "statistics/ten_groups_best_window.h"

TForm47* Form47 = nullptr;

TForm47::TForm47()
    : qv::Window("Form47", "Form47") {}
