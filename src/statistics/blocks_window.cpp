#include "statistics/blocks_window.h"

TForm10* Form10 = nullptr;

TForm10::TForm10()
    : qv::Window("Form10", "Analisi andamento blocchi di numeri") {}
