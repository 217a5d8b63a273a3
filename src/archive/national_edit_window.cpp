/*
 * Builds the window that corrects one national draw. apri fills it with the numbers, number and
 * date the national viewer showed, and keeps those numbers in shown_ so a draw changed since can
 * be refused. Modifica reads the boxes with leggiNazionale, plans the edit once to refuse before
 * asking, asks, and then makes the edit through cambiaNazionale. Afterwards the archive is
 * reloaded and the viewer returns to the same number. Indietro and Avanti move the viewer and call
 * its modificaMostrata.
 */
#include "archive/national_edit_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "archive/archive_changes.h"
#include "archive/file_set.h"
#include "archive/main_archive.h"
#include "archive/national_add_window.h"
#include "archive/national_loader_window.h"
#include "archive/national_viewer.h"
#include "archive/repair_offer.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "shared/look.h"
#include "shared/result_controls.h"

TForm26* Form26 = nullptr;

TForm26::TForm26() : qv::Window("Form26", "RN Modifica Estrazione") {
  auto* layout = new QVBoxLayout(this);
  QFont titleFont = font();
  titleFont.setBold(true);
  titleFont.setPixelSize(16);
  const auto title =
      qv::look::shadowedBox(this, "Label16", "Label17", "Modifica Estrazione ", Qt::darkRed, titleFont, 260);
  Label16 = title.labels.coloured;
  Label17 = title.labels.white;
  layout->addWidget(title.box);
  layout->addLayout(rigaNazionale(this, rn));
  auto* number = new QHBoxLayout;
  number->addWidget(new QLabel("Estrazione Ruota Nazionale N°", this));
  tot = new qv::Label("tot", this);
  QFont big = font();
  big.setBold(true);
  big.setPixelSize(20);
  tot->setFont(big);
  number->addWidget(tot);
  number->addStretch();
  layout->addLayout(number);
  auto* date = new QHBoxLayout;
  date->addWidget(new QLabel("Di", this));
  giornoo = new qv::Label("giornoo", this);
  gg = new qv::Label("gg", this);
  mm = new qv::Label("mm", this);
  aa = new qv::Label("aa", this);
  for (QWidget* w : {giornoo, gg, mm, aa}) date->addWidget(w);
  date->addStretch();
  layout->addLayout(date);
  auto* moves = new QHBoxLayout;
  BitBtn3 = new qv::Button("BitBtn3", this, "Indietro");
  BitBtn5 = new qv::Button("BitBtn5", this, "Avanti");
  moves->addWidget(BitBtn3);
  moves->addWidget(BitBtn5);
  layout->addLayout(moves);
  auto* buttons = new QHBoxLayout;
  BitBtn2 = new qv::Button("BitBtn2", this, "Annulla");
  BitBtn1 = new qv::Button("BitBtn1", this, "Modifica");
  BitBtn4 = qv::helpButton("BitBtn4", this, qv::HelpLook::Plain);
  for (auto* b : {BitBtn2, BitBtn1, BitBtn4}) buttons->addWidget(b);
  layout->addLayout(buttons);
  layout->addWidget(new QLabel("Modifica l'estrazione visualizzata ", this));
  layout->addWidget(new QLabel("e premi il pulsante 'Modifica'.", this));
  setDefaultButton(BitBtn1);

  qv::bind(BitBtn1, this, &TForm26::BitBtn1Click);
  qv::bind(BitBtn2, this, &TForm26::close);
  qv::bind(BitBtn3, this, &TForm26::BitBtn3Click);
  qv::bind(BitBtn5, this, &TForm26::BitBtn5Click);
  qv::bind(BitBtn4, this, &TForm26::BitBtn4Click);
}

void TForm26::apri(const std::array<QString, 5>& numeri, const QString& estrazione,
                   const std::array<QString, 4>& data) {
  for (int i = 0; i < 5; ++i) {
    rn[i]->setText(numeri[i]);
    // shown_ is what planNationalEdit compares with the file. A text that does not read as a
    // number counts as 0.
    shown_[i] = static_cast<std::uint8_t>(qv::tryStrToInt(numeri[i].toStdString()).value_or(0));
  }
  giornoo->setText(data[0]);
  gg->setText(data[1]);
  mm->setText(data[2]);
  aa->setText(data[3]);
  Label16->setText("Modifica Estrazione " + estrazione);
  // The white label copies the coloured one, making the shadowed title.
  Label17->setText(Label16->text());
  tot->setText(estrazione);
  showWindow();
}

void TForm26::BitBtn1Click() {
  // The draw's number comes from tot, as apri set it.
  const QString number = tot->text();
  const auto draw = leggiNazionale(rn, "Una o piu' celle sono vuote, risolvi il problema prima di continuare");
  if (!draw) return;
  // Refused before the question, and made as planned again after it.
  qv::NationalChange planned;
  // After a refusal, the draw is shown again as the file holds it now, so the boxes no longer hold
  // the refused numbers.
  const auto refused = [&](const std::string& refusal) {
    qv::showRefusal(QString::fromStdString(refusal));
    mostraSalvata(number);
  };
  // The plan reads the stored pair as it is now. When changeFromWindow returns false, the click
  // ends without asking anything.
  if (!qv::changeFromWindow([&] {
        planned = qv::planNationalEdit(qv::readNationalPair(), qv::toInt(number), shown_, *draw);
      }))
    return;
  if (!planned.refusal.empty()) return refused(planned.refusal);
  if (!qv::askYesNo("Attenzione: stai per modificare l'Estrazione N° " + number + ", vuoi continuare?")) return;
  // The edit is planned again inside cambiaNazionale because the file may have changed while the
  // question was open. It is checked against the same shown_.
  const auto made = cambiaNazionale([&] { return qv::editNationalDraw(qv::toInt(number), shown_, *draw); });
  if (!made) return;
  if (!made->refusal.empty()) return refused(made->refusal);
  mostraSalvata(number);
  // Answering no closes the window. Answering yes keeps it open on the saved draw.
  if (!qv::askYesNo("L'Estrazione N° " + number +
                    " è stata modificata con successo. Vuoi modificare altre estrazioni?")) {
    close();
  }
}

void TForm26::mostraSalvata(const QString& number) {
  // The national file is reloaded into the archive first, so the viewer works on the file as
  // saved. Then it is moved to its last draw and searched for the number, with empty searches
  // before and after. modificaMostrata is called while that draw is on show.
  qv::mainArchive().caricarn();
  qv::NationalViewer& viewer = qv::nationalViewer();
  viewer.ultimanazionale();
  viewer.cerca("");
  viewer.cerca(number);
  viewer.modificaMostrata();
  viewer.cerca("");
}

void TForm26::BitBtn3Click() {
  // The viewer moves back, and modificaMostrata is called on the draw it now shows.
  qv::nationalViewer().indietro();
  qv::nationalViewer().modificaMostrata();
}

void TForm26::BitBtn5Click() {
  // The viewer moves forward, and modificaMostrata is called on the draw it now shows.
  qv::nationalViewer().avanti();
  qv::nationalViewer().modificaMostrata();
}

void TForm26::BitBtn4Click() {
  qv::showMessage(
      "In questa schermata puoi modificare un'estrazione della Ruota Nazionale, dovrai semplicemente sostituire i "
      "numeri da correggere con i nuovi numeri e cliccare il pulsante \"Modifica\".");
}
