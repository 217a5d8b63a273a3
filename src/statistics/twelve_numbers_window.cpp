#include "statistics/twelve_numbers_window.h"

#include "shared/placeholder.h"

TForm4* Form4 = nullptr;

TForm4::TForm4()
    : qv::PanelWindow("Form4", "Ritardi e Frequenze di 12 numeri", qv::BoxNames::Lower,
                      {.searchBox = "Edit7", .refresh = "SpeedButton3"}) {
  Edit9 = new qv::EditBox("Edit9", this);
  qv::addRow(this, "Numeri:", Edit9);
}

void TForm4::apri() {
  PanelWindow::apri();
  Edit9->setFocus();
}
