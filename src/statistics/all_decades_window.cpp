#include "statistics/all_decades_window.h"

TForm18* Form18 = nullptr;

TForm18::TForm18()
    : qv::Window("Form18", "Form18") {}
