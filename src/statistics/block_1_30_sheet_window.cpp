#include "statistics/block_1_30_sheet_window.h"

TForm11* Form11 = nullptr;

TForm11::TForm11()
    : qv::Window("Form11", "Analisi Statistica") {}
