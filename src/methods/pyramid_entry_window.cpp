#include "methods/pyramid_entry_window.h"

TForm59* Form59 = nullptr;

TForm59::TForm59()
    : qv::Window("Form59", "Quadrivento") {}
