#pragma once
// The ranking of the intervals of one family of three- and four-number groups: the report of the
// batch, whose combos start it again; its caption is set when it is filled.
#include "statistics/small_groups_window.h"

// "Form83"
class TForm83 : public qv::SmallGroupReport {
  Q_OBJECT
 public:
  TForm83();

 protected:
  qv::SmallGroupWindow* gruppi() const override;
};

extern TForm83* Form83;
