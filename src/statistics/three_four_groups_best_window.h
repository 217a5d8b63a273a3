#pragma once
// The best interval of every family of three- and four-number groups: the report of the
// batch, whose combos start it again; its caption is set when it is filled.
#include "statistics/small_groups_window.h"

// "Form84"
class TForm84 : public qv::SmallGroupReport {
  Q_OBJECT
 public:
  TForm84();

 protected:
  qv::SmallGroupWindow* gruppi() const override;
};

extern TForm84* Form84;
