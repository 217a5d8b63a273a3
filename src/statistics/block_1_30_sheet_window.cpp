/*
 * Makes the block 1-30 sheet a fixed-range block sheet with its heading and the range words "1 a
 * 30".
 */
#include "statistics/block_1_30_sheet_window.h"

TForm11* Form11 = nullptr;

TForm11::TForm11()
    : BlockSheetWindow("Form11", "ANALISI STATISTICA PER I RISULTATI  OTTENUTI SUL RANGE 1-30", "1 a 30", false) {}
