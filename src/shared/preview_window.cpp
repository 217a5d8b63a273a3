/*
 * Creates the "Anteprima" window with one memo filling its vertical layout.
 */
#include "shared/preview_window.h"

#include <QVBoxLayout>

TForm21* Form21 = nullptr;

TForm21::TForm21() : qv::Window("Form21", "Anteprima") {
  auto* layout = new QVBoxLayout(this);
  Memo1 = new qv::Memo("Memo1", this);
  layout->addWidget(Memo1);
}
