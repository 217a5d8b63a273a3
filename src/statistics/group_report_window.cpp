/*
 * Builds the report window's layout once, in the constructor: the rich list on top, the teal
 * criterion panel with its combos and progress bar, and a foot with the wheel combo, the span
 * label and the two buttons. A run writes its state through scriviStato and its text through
 * scriviTesto. svuota clears only the text, leaving combos, title and span label as the last run
 * wrote them.
 */
#include "statistics/group_report_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "shared/look.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/rich_edit.h"
#include "statistics/group_controls.h"

namespace qv {

GroupReportWindow::GroupReportWindow(const QString& formName, const QStringList& heading, const QStringList& families,
                                     const std::vector<Paragraph>& widest)
    : Window(formName, formName) {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  centreAtFirstShow();
  auto* layout = new QVBoxLayout(this);
  Memo1 = richList("Memo1", this);
  Memo1->setMinimumSize(560, 340);
  larghezzaRighe(Memo1, widest);
  layout->addWidget(Memo1, 1);

  auto* criteria = look::panel("Panel1", this, look::kTeal);
  auto* grid = new QGridLayout(criteria);
  auto caption = [criteria](const QString& text) {
    auto* label = new QLabel(text, criteria);
    label->setStyleSheet("font-weight:bold; color:white;");
    return label;
  };
  ComboBox10 = new ComboBox("ComboBox10", criteria, {"Ritardo", "Sortite"}, "Ritardo");
  ComboBox11 = new ComboBox("ComboBox11", criteria, {"Ambo", "Terno"}, "Ambo");
  // The first caption heads the panel, the others stand over their combos.
  grid->addWidget(caption(heading.front()), 0, 0, 1, 3);
  // Caption k goes over column k - 1, so the heading's second and third items sit over the
  // criterion and class combos, and a fourth over the family combo.
  for (int column = 1; column < heading.size(); ++column) grid->addWidget(caption(heading[column]), 1, column - 1);
  grid->addWidget(ComboBox10, 2, 0);
  grid->addWidget(ComboBox11, 2, 1);
  // The family combo exists only when there are families to offer; scriviStato checks it for null
  // before writing the family.
  if (!families.isEmpty()) {
    ComboBox12 = new ComboBox("ComboBox12", criteria, families, families.front());
    grid->addWidget(ComboBox12, 2, 2);
  }
  ProgressBar1 = barra("ProgressBar1", criteria);
  grid->addWidget(ProgressBar1, 3, 0, 1, 3);
  layout->addWidget(criteria);

  auto* foot = new QHBoxLayout;
  auto* wheel = look::panel("Panel2", this, look::kTeal);
  auto* wheelLayout = new QHBoxLayout(wheel);
  wheelLayout->addWidget(caption("RUOTA:"));
  ComboBox5 = new ComboBox("ComboBox5", wheel, wheelComboItems(), "Su Tutte le Ruote");
  wheelLayout->addWidget(ComboBox5);
  foot->addWidget(wheel);
  Label2 = spanLabel(this, "font-weight:bold;");
  foot->addWidget(Label2);
  const StampaChiudi buttons = stampaChiudi(foot, this, "BitBtn6", "BitBtn1");
  BitBtn6 = buttons.stampa;
  BitBtn1 = buttons.chiudi;
  layout->addLayout(foot);
  bind(BitBtn1, this, &GroupReportWindow::BitBtn1Click);
}

void GroupReportWindow::scriviStato(const Stato& stato) {
  setWindowTitle(stato.caption);
  ComboBox10->write(stato.figura);
  ComboBox11->write(stato.classe);
  if (ComboBox12) ComboBox12->write(stato.famiglia);
  ComboBox5->write(stato.ruota);
  // The span label takes the run's start and end through spanCaption, in the same "DALLA ESTR.:
  // ALLA ESTR.:" form the group windows use.
  Label2->setText(spanCaption(stato.dalla, stato.alla));
}

void GroupReportWindow::scriviTesto(const std::vector<Paragraph>& paragraphs) { scriviParagrafi(Memo1, paragraphs); }

void GroupReportWindow::svuota() { Memo1->clear(); }

void GroupReportWindow::BitBtn1Click() { close(); }

// Prints under the window's current title, which scriviStato sets from the run's caption.
void GroupReportWindow::stampa(const QString& spanLine, const QString& footer) {
  stampaRapporto(windowTitle(), Memo1, spanLine, footer);
}

}  // namespace qv
