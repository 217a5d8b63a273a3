#include "archive/national_add_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "archive/paste_import_window.h"

TForm73* Form73 = nullptr;

TForm73::TForm73() : qv::Window("Form73", "RN Aggiungi Estrazione") {
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  for (int i = 0; i < 5; ++i) {
    rn[i] = new qv::EditBox(QString("rn%1").arg(i + 1), this);
    row->addWidget(rn[i]);
  }
  layout->addLayout(row);
  setWindowFlag(Qt::WindowStaysOnTopHint);
}

void TForm73::apri() {
  showWindow();
  rn[0]->setFocus();
}

void TForm73::incolla(const std::vector<std::optional<std::string>>& texts) {
  qv::writePasted(texts, rn);
}
