#include "statistics/chosen_block_sheet_window.h"

TForm14* Form14 = nullptr;

TForm14::TForm14()
    : qv::Window("Form14", "Analisi Statistica") {}
