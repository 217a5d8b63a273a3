#include "systems/system_trend_window.h"

TForm32* Form32 = nullptr;

TForm32::TForm32()
    : qv::Window("Form32", "") {}
