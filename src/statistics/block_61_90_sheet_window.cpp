/*
 * Makes the block 61-90 sheet a fixed-range block sheet with its heading and "61 a 90".
 */
#include "statistics/block_61_90_sheet_window.h"

TForm13* Form13 = nullptr;

TForm13::TForm13()
    : BlockSheetWindow("Form13", "ANALISI STATISTICA PER I RISULTATI  OTTENUTI SUL RANGE 61-90", "61 a 90", false) {}
