/*
 * Builds the window that appends one national draw. leggiNazionale reads and checks the five
 * boxes, then cambiaNazionale runs qv::addNationalDraw with the accepted draw. A failed check or a
 * planned refusal is shown, and the boxes keep what was typed. After a success the viewer is told,
 * the boxes are emptied and the user chooses whether to add another draw. rigaNazionale and
 * leggiNazionale are shared with the edit window, which builds its row the same way.
 */
#include "archive/national_add_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "archive/archive_changes.h"
#include "archive/national_loader_window.h"
#include "archive/national_viewer.h"
#include "archive/paste_import_window.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "shared/look.h"
#include "shared/web.h"

TForm73* Form73 = nullptr;

std::optional<std::array<std::uint8_t, 5>> leggiNazionale(const std::array<qv::EditBox*, 5>& boxes,
                                                          const QString& vuote) {
  std::array<std::string, 5> texts;
  for (int i = 0; i < 5; ++i) {
    // The empty test comes before the trim, so a box holding only blanks gets past it and is
    // judged by readNationalEntry.
    if (boxes[i]->text().isEmpty()) {
      qv::showRefusal(vuote);
      // The loop returns at the first empty box, so box i is the only empty one among 0..i and the
      // focus lands on it.
      for (int j = 0; j <= i; ++j)
        if (boxes[j]->text().isEmpty()) boxes[j]->setFocus();
      return std::nullopt;
    }
    texts[i] = boxes[i]->text().trimmed().toStdString();
  }
  const qv::NationalEntry entry = qv::readNationalEntry(texts);
  if (!entry.draw) {
    qv::showRefusal(QString::fromStdString(entry.error));
    return std::nullopt;
  }
  // Writes the accepted numbers back with two digits, the national file's layout: a typed "5"
  // becomes "05".
  for (int i = 0; i < 5; ++i) boxes[i]->setText(QString("%1").arg((*entry.draw)[i], 2, 10, QChar('0')));
  return entry.draw;
}

// Boxes are named rn1..rn5 and are 40 pixels wide, after a "R. Naz." label.
QHBoxLayout* rigaNazionale(QWidget* parent, std::array<qv::EditBox*, 5>& boxes) {
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel("R. Naz.", parent));
  for (int i = 0; i < 5; ++i) {
    boxes[i] = new qv::EditBox(QString("rn%1").arg(i + 1), parent);
    boxes[i]->setFixedWidth(40);
    boxes[i]->setAlignment(Qt::AlignCenter);
    row->addWidget(boxes[i]);
  }
  return row;
}

TForm73::TForm73() : qv::Window("Form73", "RN Aggiungi Estrazione") {
  // The window stays above the others while draws are typed or pasted.
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel("Aggiorna Ruota Nazionale", this);
  title->setStyleSheet("font-weight:bold; font-size:16px;");
  layout->addWidget(title);
  layout->addLayout(rigaNazionale(this, rn));
  auto* buttons = new QHBoxLayout;
  BitBtn2 = new qv::Button("BitBtn2", this, "Annulla");
  BitBtn1 = new qv::Button("BitBtn1", this, "Aggiungi");
  BitBtn6 = new qv::Button("BitBtn6", this, "Pulisci");
  for (auto* b : {BitBtn2, BitBtn1, BitBtn6}) buttons->addWidget(b);
  layout->addLayout(buttons);
  auto* help = new QHBoxLayout;
  auto* lines = new QVBoxLayout;
  lines->addWidget(new QLabel("Scrivi i numeri dell'estrazione da aggiungere", this));
  lines->addWidget(new QLabel("e premi il pulsante 'Aggiungi'.", this));
  help->addLayout(lines);
  BitBtn4 = new qv::Button("BitBtn4", this);
  BitBtn4->setIcon(qv::look::helpIcon());
  help->addWidget(BitBtn4);
  layout->addLayout(help);
  BitBtn3 = new qv::Button("BitBtn3", this, " Incolla Estrazioni");
  BitBtn5 = new qv::Button("BitBtn5", this, "Funzione Incolla");
  layout->addWidget(BitBtn3);
  layout->addWidget(BitBtn5);
  // Aggiungi is the default button, so Enter adds the draw.
  setDefaultButton(BitBtn1);

  qv::bind(BitBtn1, this, &TForm73::BitBtn1Click);
  qv::bind(BitBtn6, this, &TForm73::BitBtn6Click);
  qv::bind(BitBtn2, this, &TForm73::BitBtn2Click);
  qv::bind(BitBtn3, this, &TForm73::BitBtn3Click);
  qv::bind(BitBtn4, this, &TForm73::BitBtn4Click);
  qv::bind(BitBtn5, this, &TForm73::BitBtn5Click);
}

void TForm73::apri() {
  showWindow();
  rn[0]->setFocus();
}

void TForm73::incolla(const std::vector<std::optional<std::string>>& texts) { qv::writePasted(texts, rn); }

void TForm73::BitBtn1Click() {
  const auto draw = leggiNazionale(
      rn, "Una o piu' celle sono vuote, devi scrivere tutti i 5 numeri dell'estrazione da aggiungere");
  if (!draw) return;
  // The add goes through cambiaNazionale. When it yields nothing, the click ends with nothing more
  // shown.
  const auto made = cambiaNazionale([&] { return qv::addNationalDraw(*draw); });
  if (!made) return;
  // A refusal from the plan is shown and the typed numbers stay in the boxes to be corrected.
  if (!made->refusal.empty()) return qv::showRefusal(QString::fromStdString(made->refusal));
  // The viewer is updated before the question is asked.
  qv::nationalViewer().ultimanazionale();
  const bool more = qv::askYesNo("Estrazione aggiunta con successo, vuoi aggiungere altre estrazioni?");
  // The boxes are emptied whichever way the user answers.
  for (qv::EditBox* box : rn) box->clear();
  if (more) {
    rn[0]->setFocus();
  } else {
    close();
  }
}

void TForm73::BitBtn6Click() {
  for (qv::EditBox* box : rn) box->clear();
  rn[0]->setFocus();
}

void TForm73::BitBtn2Click() {
  for (qv::EditBox* box : rn) box->clear();
  close();
}

// The paste button hands on to Form28's own paste handler.
void TForm73::BitBtn3Click() { Form28->BitBtn6Click(); }

// Help is handed on to Form28's BitBtn4 handler.
void TForm73::BitBtn4Click() { Form28->BitBtn4Click(); }

void TForm73::BitBtn5Click() { qv::openUrl(qv::web::kPastePage); }
