#include "methods/fixed_extract_table_window.h"

TForm79* Form79 = nullptr;

TForm79::TForm79()
    : qv::Window("Form79", "Form79") {}
