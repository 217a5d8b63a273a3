#include "play/system_checker_window.h"

TForm46* Form46 = nullptr;

TForm46::TForm46()
    : qv::Window("Form46", "Form46") {}
