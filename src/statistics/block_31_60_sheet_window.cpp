#include "statistics/block_31_60_sheet_window.h"

TForm12* Form12 = nullptr;

TForm12::TForm12()
    : qv::Window("Form12", "Analisi Statistica") {}
