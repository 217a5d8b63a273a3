#pragma once
// The best interval of every family of five- and six-number groups: the report of the
// batch, whose combos start it again; its caption is set when it is filled.
#include "statistics/small_groups_window.h"

// "Form66"
class TForm66 : public qv::SmallGroupReport {
  Q_OBJECT
 public:
  TForm66();

 protected:
  qv::SmallGroupWindow* gruppi() const override;
};

extern TForm66* Form66;
