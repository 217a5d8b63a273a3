#include "methods/fixed_extract_window.h"

#include "shared/placeholder.h"

TForm78* Form78 = nullptr;

TForm78::TForm78()
    : qv::PanelWindow("Form78", "Estratto Determinato - Quadrivento", qv::BoxNames::Lower,
                      {.searchBox = "Edit7", .refresh = "SpeedButton1"}) {
  Edit1 = new qv::EditBox("Edit1", this);
  qv::addRow(this, "Numero:", Edit1);
}

void TForm78::apri() {
  PanelWindow::apri();
  Edit1->setFocus();
}
