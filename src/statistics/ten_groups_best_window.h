#pragma once
// The best interval of every family of nine- and ten-number groups ("Il Migliore");
// its caption is set by each run.
#include "statistics/group_report_window.h"

// "Form47"
class TForm47 : public qv::GroupReportWindow {
  Q_OBJECT
 public:
  TForm47();

  void ComboBox10Change();
  void ComboBox11Change();
  void ComboBox5Change();
  void BitBtn6Click();  // "Stampa"
};

extern TForm47* Form47;
