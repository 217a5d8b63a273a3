#include "methods/dream_book_window.h"

#include "shared/placeholder.h"

TForm61* Form61 = nullptr;

TForm61::TForm61() : qv::Window("Form61", "La Cabala dei Sogni di Quadrivento") {
  Edit1 = new qv::EditBox("Edit1", this);
  qv::addRow(this, "Scrivi Cosa Hai Sognato", Edit1);
}

void TForm61::apri() {
  showWindow();
  Edit1->setFocus();
}
