#include "archive/date_edit_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "archive/date_boxes.h"
#include "main/main_window.h"
#include "platform/dialogs.h"

TForm87* Form87 = nullptr;

TForm87::TForm87() : qv::Window("Form87", "Modifica Data") {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  centreAtFirstShow(Form1);
  auto* layout = new QVBoxLayout(this);
  Panel2 = new qv::Label("Panel2", this, "Modifica Data");
  Panel1 = new qv::Label("Panel1", this, "Estrazione n°: xxx");
  for (auto* panel : {Panel2, Panel1}) {
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAlignment(Qt::AlignCenter);
    layout->addWidget(panel);
  }
  Panel2->setStyleSheet("font-weight:bold; font-size:14px;");

  auto* grid = new QGridLayout;
  ComboBox1 = qv::makeWeekdayCombo(this);
  grid->addWidget(new qv::Label("Label4", this, "Giorno:"), 0, 0);
  grid->addWidget(ComboBox1, 1, 0);
  auto dateBox = [&](const char* label, const char* caption, const char* name, int length, int column) {
    grid->addWidget(new qv::Label(label, this, caption), 0, column);
    auto* box = qv::makeDateBox(name, this, length);
    grid->addWidget(box, 1, column);
    return box;
  };
  Edit51 = dateBox("Label5", "GG", "Edit51", 2, 1);
  Edit52 = dateBox("Label6", "MM", "Edit52", 2, 2);
  Edit53 = dateBox("Label1", "AAAA", "Edit53", 4, 3);
  layout->addLayout(grid);

  auto* buttons = new QHBoxLayout;
  BitBtn6 = new qv::Button("BitBtn6", this, "Riparti");
  BitBtn1 = new qv::Button("BitBtn1", this, "Modifica");
  BitBtn2 = new qv::Button("BitBtn2", this, "Annulla");
  for (auto* b : {BitBtn6, BitBtn1, BitBtn2}) buttons->addWidget(b);
  layout->addLayout(buttons);

  setDefaultButton(BitBtn1);
  BitBtn1->onClick = [this] { BitBtn1Click(); };
  BitBtn6->onClick = [this] { BitBtn6Click(); };
  BitBtn2->onClick = [this] { close(); };
}

void TForm87::BitBtn1Click() {
  if (ComboBox1->text() == Form1->giornoo->text() && Edit51->text() == Form1->gg->text() &&
      Edit52->text() == Form1->mm->text() && Edit53->text() == Form1->aa->text()) {
    qv::showMessage(
        "Non c'è nulla da modificare, cambia i valori nelle celle prima di cliccare il pulsante 'Modifica'");
    return;
  }
  if (!qv::askYesNo("Attenzione, si sta per modificare la data per l'estrazione " + Form1->tot->text() + " del " +
                    Form1->gg->text() + "/" + Form1->mm->text() + "/" + Form1->aa->text() +
                    " con la nuova data impostata. Continuare?"))
    return;
  if (qv::refuseShortYear(Edit53)) return;
  qv::padDayAndMonth(Edit51, Edit52);
  Form1->modificaData();
}

void TForm87::BitBtn6Click() {
  Edit51->setText(Form1->gg->text());
  Edit52->setText(Form1->mm->text());
  Edit53->setText(Form1->aa->text());
  ComboBox1->write(Form1->giornoo->text());
}
