#pragma once
// The statistics sheet of the user's block, filled by the block analysis; it prints
// its own image.
#include "statistics/block_sheet_window.h"

// "Analisi Statistica"
class TForm14 : public BlockSheetWindow {
  Q_OBJECT
 public:
  TForm14();
  qv::Label* range;         // after the heading: the block, "lo-hi"
  qv::Button* SpeedButton2;  // "Stampa"

  // Writes the figures of the block lo..hi over `span` draws and the wheel, then shows the sheet.
  void mostraAnalisi(const qv::BlockFigures& figures, int span, const QString& wheel, const QString& lo,
                     const QString& hi);

  void SpeedButton2Click();  // "Stampa"
};

extern TForm14* Form14;
