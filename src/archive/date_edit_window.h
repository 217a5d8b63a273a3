#pragma once
// "Modifica Data": corrects the weekday and date of the draw that the main window
// shows, for the draws whose date comes from the date list.
#include "archive/draw_entry.h"
#include "platform/widgets.h"
#include "shared/draw_panel.h"

// "Modifica Data"
class TForm87 : public qv::Window {
  Q_OBJECT
 public:
  TForm87();

  qv::Label *Panel2, *Panel1;  // title, "Estrazione n°: " and the draw number
  qv::ComboBox* ComboBox1;     // weekday
  qv::EditBox *Edit51, *Edit52, *Edit53;  // day, month, year
  qv::Button *BitBtn6, *BitBtn1, *BitBtn2;

  // The opener's hand-over: the shown draw's weekday, day, month and year into the
  // boxes, "Estrazione n°: " and its number into Panel1; then the show.
  void apri(const qv::ShownDraw& estrazione);
  // The typed date, checked (the main window's `modificaData` reads it).
  qv::Checked<qv::DateRow> dataDigitata() const;

  void BitBtn1Click();  // "Modifica"
  void BitBtn6Click();  // "Riparti": the main window's date again
  void BitBtn2Click();  // "Annulla"

 private:
  // The main window's weekday and date into the combo and the boxes.
  void writeShownDate(const qv::ShownDraw& shown);
};

extern TForm87* Form87;
