#pragma once
// The ranking of the intervals of one family of five- and six-number groups: the report of the
// batch, whose combos start it again; its caption is set when it is filled.
#include "statistics/small_groups_window.h"

// "Form65"
class TForm65 : public qv::SmallGroupReport {
  Q_OBJECT
 public:
  TForm65();

 protected:
  qv::SmallGroupWindow* gruppi() const override;
};

extern TForm65* Form65;
