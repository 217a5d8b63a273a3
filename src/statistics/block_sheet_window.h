#pragma once
// "Analisi Statistica": the statistics sheet of one block of numbers, filled by the
// block analysis. For ambi, terni, quaterne and cinquine it states the outings of the
// last scan, the draws of the span, the mean interval, the current delay, the delay
// against the mean interval and a rating of up to five clovers.
#include <QHBoxLayout>
#include <QLabel>
#include <array>

#include "platform/widgets.h"
#include "statistics/blocks.h"

class BlockSheetWindow : public qv::Window {
  Q_OBJECT
 public:
  qv::Label* cheruota;  // after "CALCOLO EFFETTUATO": the wheel
  // By band, ambi first: s1 t1 q1 c1 the outings, s2.. the span, s3.. the mean
  // interval, s4.. the delay, s5.. the percentage.
  std::array<qv::Label*, 4> sortite{}, estrazioni{}, medie{}, ritardi{}, percentuali{};
  // By band the five clover pictures, left to right: Image16..20, Image1..5, Image6..10, Image11..15.
  std::array<std::array<QLabel*, 5>, 4> quadrifogli{};

 protected:
  // `range`: the words of the block in the bands' openers ("1 a 30"); empty for the
  // user's block, whose openers hold its two bound labels.
  BlockSheetWindow(const QString& formName, const QString& heading, const QString& range, bool usersBlock);
  // Writes the figures of a block over `span` draws and the wheel, then shows the sheet.
  void compila(const qv::BlockFigures& figures, int span, const QString& wheel);

  // The user's block only: the bound labels of the openers, by band (range7/range8 for the ambi...).
  std::array<std::array<qv::Label*, 2>, 4> limiti_{};
  // The heading's line, which the user's block ends with its range.
  QHBoxLayout* titolo_ = nullptr;
};
