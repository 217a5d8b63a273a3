/*
 * Makes the block 31-60 sheet a fixed-range block sheet with its heading and "31 a 60".
 */
#include "statistics/block_31_60_sheet_window.h"

TForm12* Form12 = nullptr;

TForm12::TForm12()
    : BlockSheetWindow("Form12", "ANALISI STATISTICA PER I RISULTATI  OTTENUTI SUL RANGE 31-60", "31 a 60", false) {}
