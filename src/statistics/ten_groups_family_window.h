#pragma once
// The ranking of every interval of one family of nine- and ten-number groups ("Vai");
// its caption is set by each run.
#include "statistics/group_report_window.h"

// "Form43"
class TForm43 : public qv::GroupReportWindow {
  Q_OBJECT
 public:
  TForm43();

  void ComboBox10Change();
  void ComboBox11Change();
  void ComboBox12Change();
  void ComboBox5Change();
  void BitBtn6Click();  // "Stampa"
};

extern TForm43* Form43;
