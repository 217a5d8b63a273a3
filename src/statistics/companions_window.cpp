#include "statistics/companions_window.h"

#include "shared/placeholder.h"

TForm8* Form8 = nullptr;

TForm8::TForm8()
    : qv::PanelWindow("Form8", "Frequenze su più numeri", qv::BoxNames::Capital,
                      {.searchBox = "Edit1", .refresh = "SpeedButton3"}) {
  Edit7 = new qv::EditBox("Edit7", this);
  qv::addRow(this, "Numeri:", Edit7);
}

void TForm8::apri() {
  PanelWindow::apri();
  Edit7->setFocus();
}
