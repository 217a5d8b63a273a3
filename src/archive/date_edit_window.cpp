/*
 * The "Modifica Data" window: apri keeps the draw to edit and writes its saved date into the
 * controls, remembering the exact texts it wrote. "Modifica" refuses when those texts are
 * untouched, applies the year and padding rules, and then hands over to the main archive's
 * modificaData. "Riparti" writes the saved date again, and "Annulla" closes the window.
 */
#include "archive/date_edit_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "archive/archive_state.h"
#include "archive/date_boxes.h"
#include "archive/main_archive.h"
#include "platform/dialogs.h"
#include "shared/draw_panel.h"

TForm87* Form87 = nullptr;

TForm87::TForm87() : qv::Window("Form87", "Modifica Data") {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  // The window is centred over the main viewer's window the first time it shows.
  centreAtFirstShow(qv::mainViewer().finestra());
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
  // Each caption goes on row 0 and its box goes below it on row 1, in the same column.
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

  // "Modifica" is the default button, so Enter presses it.
  setDefaultButton(BitBtn1);
  qv::bind(BitBtn1, this, &TForm87::BitBtn1Click);
  qv::bind(BitBtn6, this, &TForm87::BitBtn6Click);
  qv::bind(BitBtn2, this, &TForm87::BitBtn2Click);
}

void TForm87::apri(int d) {
  // draw_ is set first because mostraDataSalvata reads it.
  draw_ = d;
  mostraDataSalvata();
  Panel1->setText("Estrazione n°: " + QString::number(d));
  showWindow();
}

void TForm87::mostraDataSalvata() {
  shown_ = qv::heldDate(archiveState.dateestrazioni, draw_);
  // Where the list holds no date that reads, the boxes stay empty for the user to type it.
  const auto text = [&](int value) { return shown_ ? QString::number(value) : QString(); };
  // A weekday outside 1..7 leaves the combo empty rather than indexing past weekdayNames.
  const bool named = shown_ && shown_->weekday >= 1 && shown_->weekday <= 7;
  shownTexts_[0] = named ? QString::fromStdString(qv::weekdayNames()[shown_->weekday - 1]) : QString();
  // The numbers are written unpadded: day 3 shows "3", not the "03" that writeDateBoxes writes.
  shownTexts_[1] = text(shown_ ? shown_->day : 0);
  shownTexts_[2] = text(shown_ ? shown_->month : 0);
  shownTexts_[3] = text(shown_ ? shown_->year : 0);
  ComboBox1->write(shownTexts_[0]);
  Edit51->setText(shownTexts_[1]);
  Edit52->setText(shownTexts_[2]);
  Edit53->setText(shownTexts_[3]);
}

qv::Checked<qv::DateRow> TForm87::dataDigitata() const { return qv::readDateBoxes(ComboBox1, Edit51, Edit52, Edit53); }

void TForm87::BitBtn1Click() {
  // The check compares raw texts, so typing "03" over a shown "3" counts as a change.
  if (ComboBox1->text() == shownTexts_[0] && Edit51->text() == shownTexts_[1] && Edit52->text() == shownTexts_[2] &&
      Edit53->text() == shownTexts_[3]) {
    qv::showRefusal(
        "Non c'è nulla da modificare, cambia i valori nelle celle prima di cliccare il pulsante 'Modifica'");
    return;
  }
  // refuseShortYear alters the year and stops here; on the next press the texts differ, so the
  // click goes on.
  if (qv::refuseShortYear(Edit53)) return;
  // Padding happens after the year check and before the hand-over to modificaData.
  qv::padDayAndMonth(Edit51, Edit52);
  qv::mainArchive().modificaData();
}

void TForm87::BitBtn6Click() { mostraDataSalvata(); }

void TForm87::BitBtn2Click() { close(); }
