/*
 * Sheet of the user's block. The base lays out the bands; this class adds the range label to the
 * heading line and a print button. mostraAnalisi writes the bounds to the range label and to each
 * band's two bound labels, then compila fills the figures and shows the sheet.
 */
#include "statistics/chosen_block_sheet_window.h"

#include <QVBoxLayout>

#include "shared/look.h"
#include "shared/report.h"
#include "statistics/ninety_numbers.h"

TForm14* Form14 = nullptr;

TForm14::TForm14()
    : BlockSheetWindow("Form14", "ANALISI STATISTICA PER I RISULTATI  OTTENUTI SUL RANGE", "", true) {
  range = new qv::Label("range", this, "xx");
  range->setStyleSheet("font-weight:bold; color:#000080;");
  titolo_->addWidget(range);
  // Sizes the label to the widest bounds text at the start, so later "lo-hi" texts fit without
  // reflowing the heading.
  range->fitText(QString::number(qv::kNumbers) + "-" + QString::number(qv::kNumbers));  // the widest bounds
  titolo_->addStretch();
  SpeedButton2 = new qv::Button("SpeedButton2", this, "Stampa");
  SpeedButton2->setIcon(qv::look::printerIcon());
  SpeedButton2->setToolTip("Stampa le Analisi");
  layout()->addWidget(SpeedButton2);
  qv::bind(SpeedButton2, this, &TForm14::SpeedButton2Click);
}

void TForm14::mostraAnalisi(const qv::BlockFigures& figures, int span, const QString& wheel, const QString& lo,
                            const QString& hi) {
  range->setText(lo + "-" + hi);
  for (const auto& bounds : limiti_) {
    bounds[0]->setText(lo);
    bounds[1]->setText(hi);
  }
  compila(figures, span, wheel);
}

void TForm14::SpeedButton2Click() {
  // The button is hidden during the capture, so it is left out of the printed image.
  SpeedButton2->hide();
  qv::stampaSchermata(this);
  SpeedButton2->show();
}
