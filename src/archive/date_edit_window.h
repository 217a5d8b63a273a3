#pragma once
// "Modifica Data": corrects the weekday and date of the draw that the main window
// shows, for the draws whose date comes from the date list.
#include "archive/draw_entry.h"
#include "platform/widgets.h"
#include <optional>

// "Modifica Data"
class TForm87 : public qv::Window {
  Q_OBJECT
 public:
  TForm87();

  qv::Label *Panel2, *Panel1;  // title, "Estrazione n°: " and the draw number
  qv::ComboBox* ComboBox1;     // weekday
  qv::EditBox *Edit51, *Edit52, *Edit53;  // day, month, year
  qv::Button *BitBtn6, *BitBtn1, *BitBtn2;

  // The opener's hand-over: draw d (past the calendar), whose date the window shows as the
  // archive on show holds it, into the boxes, "Estrazione n°: " and its number into Panel1;
  // then the show. The window edits that draw, whatever the main window shows later.
  void apri(int d);
  // The draw the window edits, and its date as the window showed it (nullopt: none that
  // reads); the change is refused when the files hold another date for it by then.
  int estrazione() const { return draw_; }
  std::optional<qv::DateRow> dataMostrata() const { return shown_; }
  // The date of its draw as the archive on show now holds it, into the boxes: after
  // another copy of the program changed it.
  void mostraDataSalvata();
  // The typed date, checked (the main window's `modificaData` reads it).
  qv::Checked<qv::DateRow> dataDigitata() const;

  void BitBtn1Click();  // "Modifica"
  void BitBtn6Click();  // "Riparti": the saved date again
  void BitBtn2Click();  // "Annulla"

 private:
  int draw_ = 0;
  std::optional<qv::DateRow> shown_;
  QString shownTexts_[4];  // weekday, day, month, year as written into the controls
};

extern TForm87* Form87;
