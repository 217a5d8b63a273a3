/*
 * Defines the global window pointer Form86, empty until assigned, and the window's constructor.
 */
#include "archive/date_list_tool_window.h"

TForm86* Form86 = nullptr;

TForm86::TForm86()
    : qv::Window("Form86", "Form86") {}
