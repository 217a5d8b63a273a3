#include "statistics/decade_ranking_window.h"

TForm30* Form30 = nullptr;

TForm30::TForm30()
    : qv::Window("Form30", "Form30") {}
