#include "archive/national_wheel_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "archive/archive.h"
#include "archive/national_add_window.h"
#include "main/main_window.h"
#include "shared/state.h"

TForm72* Form72 = nullptr;

TForm72::TForm72() : qv::Window("Form72", "Ruota Nazionale - Quadrivento") {
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  for (int i = 0; i < 5; ++i) {
    rn[i] = new qv::EditBox(QString("rn%1").arg(i + 1), this);
    rn[i]->setFixedWidth(36);
    row->addWidget(rn[i]);
  }
  tot = new qv::Label("tot", this, "tot");
  giornoo = new qv::Label("giornoo", this);
  gg = new qv::Label("gg", this);
  mm = new qv::Label("mm", this);
  aa = new qv::Label("aa", this);
  for (QWidget* w : {tot, giornoo, gg, mm, aa}) row->addWidget(w);
  layout->addLayout(row);
  BitBtn4 = new qv::Button("BitBtn4", this, "Ultima Estraz.");
  BitBtn12 = new qv::Button("BitBtn12", this, "Aggiungi Estrazione");
  layout->addWidget(BitBtn4);
  layout->addWidget(BitBtn12);
  qv::bind(BitBtn12, this, &TForm72::BitBtn12Click);
}

void TForm72::apri(const qv::ShownDraw& estrazione, const std::array<QString, 5>& nazionale) {
  for (int i = 0; i < 5; ++i) rn[i]->setText(nazionale[i]);
  tot->setText(QString::number(qv::toInt(estrazione.tot) - qv::kNationalOffset));
  giornoo->setText(estrazione.giornoo);
  gg->setText(estrazione.gg);
  mm->setText(estrazione.mm);
  aa->setText(estrazione.aa);
  showWindow();
  BitBtn4->setFocus();
}

void TForm72::BitBtn12Click() { Form73->apri(); }

void TForm72::FormClose() {
  sharedFlags.risultatinazionale = 0;
  Form1->show();
}
