#pragma once
// The statistics sheet of the block 31-60, filled by the block analysis.
#include "statistics/block_sheet_window.h"

// "Analisi Statistica"
class TForm12 : public BlockSheetWindow {
  Q_OBJECT
 public:
  TForm12();
  // Writes the figures of the block over `span` draws and the wheel, then shows the sheet.
  void mostraAnalisi(const qv::BlockFigures& figures, int span, const QString& wheel) { compila(figures, span, wheel); }
};

extern TForm12* Form12;
