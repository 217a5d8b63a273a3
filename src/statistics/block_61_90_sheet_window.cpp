#include "statistics/block_61_90_sheet_window.h"

TForm13* Form13 = nullptr;

TForm13::TForm13()
    : qv::Window("Form13", "Analisi Statistica") {}
