#pragma once
// "Modifica Data": corrects the weekday and date of the draw that the main window
// shows, for the draws whose date comes from the date list.
#include "platform/widgets.h"

class TForm87 : public qv::Window {
  Q_OBJECT
 public:
  TForm87();

  qv::Label *Panel2, *Panel1;  // title, "Estrazione n°: " and the draw number
  qv::ComboBox* ComboBox1;     // weekday
  qv::EditBox *Edit51, *Edit52, *Edit53;  // day, month, year
  qv::Button *BitBtn6, *BitBtn1, *BitBtn2;

  void BitBtn1Click();  // "Modifica"
  void BitBtn6Click();  // "Riparti": the main window's date again
};

extern TForm87* Form87;
