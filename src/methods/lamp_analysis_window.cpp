/*
 * Builds the in-depth analysis window of the lamp method: the ten leading wheel-and-extract
 * combinations for ambo with their hits and delays, the three best wheels, and the ten leading
 * combinations for terno. mostraAnalisi fills the window from a LampAnalysis and shows it, and
 * riempiAmbi writes the ambo rows. The two sort buttons hand the re-sorting to Form27, then
 * recolour the column headers and show the delay notes only in delay order.
 */
#include "methods/lamp_analysis_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "methods/lamp_method_window.h"
#include "shared/look.h"

// This global pointer to the window starts null.
TForm38* Form38 = nullptr;

namespace {

const char* kSort = "Sortito";

// Bars show no text; only their length carries the value.
QProgressBar* bar(const QString& name, QWidget* parent) {
  auto* b = new QProgressBar(parent);
  b->setObjectName(name);
  b->setTextVisible(false);
  return b;
}

// Only the text colour changes; the background set by qv::look::paint stays.
void header(qv::Label* label, const QColor& colour) {
  qv::look::setColour(label, QPalette::WindowText, colour);
}

}  // namespace

TForm38::TForm38() : qv::Window("Form38", "Quadrivento ~ Il Metodo del Genio ~ Analisi Approfondita") {
  auto* layout = new QVBoxLayout(this);
  const auto title = [this](const QString& name, const QString& text) {
    auto* label = new qv::Label(name, this, text);
    label->setStyleSheet("font-weight:bold; font-size:13pt; color:#000080;");
    return label;
  };
  layout->addWidget(title("Label43", "Le Migliori Combinazioni \"Ruota\" \"Estratto\" per Ambo"));
  auto* upper = new QGridLayout;
  Label38 = new qv::Label("Label38", this, "I Più Frequenti");
  Label38->setToolTip(kSort);
  Label33 = new qv::Label("Label33", this, "Sort.");
  Label33->setToolTip(kSort);
  Label32 = new qv::Label("Label32", this, "Rit.");
  Label32->setToolTip(
      "Nota Bene: I ritardatari vengono calcolati solo tra le combinazioni che hanno ottenuto almeno un ambo");
  Label34 = new qv::Label("Label34", this, "*");
  Label34->hide();
  // Both sort headers start navy with cyan text, and the sort buttons later turn the active one
  // red.
  for (auto* h : {Label33, Label32}) {
    qv::look::paint(h, qv::look::kNavy);
    header(h, Qt::cyan);
  }
  upper->addWidget(Label38, 0, 0);
  upper->addWidget(Label33, 0, 2);
  upper->addWidget(Label32, 0, 3);
  upper->addWidget(Label34, 0, 4);
  // Ambo row r sits at grid row r + 1. Label[r] holds its hits in red and Label[10 + r] its delay
  // in dark green.
  for (int r = 0; r < 10; ++r) {
    rn[r] = new qv::Label(QString("rn%1").arg(r + 1), this, "Ruota e n");
    ProgressBar[r] = bar(QString("ProgressBar%1").arg(r + 1), this);
    Label[r] = new qv::Label(QString("Label%1").arg(r + 1), this, "0");
    Label[10 + r] = new qv::Label(QString("Label%1").arg(r + 11), this, "0");
    header(Label[r], Qt::red);
    header(Label[10 + r], Qt::darkGreen);
    upper->addWidget(rn[r], r + 1, 0);
    upper->addWidget(ProgressBar[r], r + 1, 1);
    upper->addWidget(Label[r], r + 1, 2);
    upper->addWidget(Label[10 + r], r + 1, 3);
  }
  layout->addLayout(upper);
  Label35 = new qv::Label("Label35", this, "*");
  Label36 = new qv::Label("Label36", this,
                          "(Nota Bene: I ritardatari vengono calcolati solo tra le combinazioni che hanno ottenuto "
                          "almeno un ambo)");
  Label35->hide();
  Label36->hide();
  auto* note = new QHBoxLayout;
  note->addWidget(Label35);
  note->addWidget(Label36);
  note->addStretch();
  layout->addLayout(note);
  auto* buttons = new QHBoxLayout;
  BitBtn2 = new qv::Button("BitBtn2", this, "Ordina per Ritardo");
  BitBtn3 = new qv::Button("BitBtn3", this, "Ordina per Sortite");
  BitBtn5 = new qv::Button("BitBtn5", this, "Chiudi");
  for (auto* b : {BitBtn2, BitBtn3, BitBtn5}) buttons->addWidget(b);
  layout->addLayout(buttons);
  auto* best = new QHBoxLayout;
  best->addWidget(new QLabel("Le Migliori 3 Ruote in Assoluto:", this));
  for (int i = 0; i < 3; ++i) {
    migliore[i] = new qv::Label(QString("migliore%1").arg(i + 1), this, "Le Migliori 3:");
    migliore[i]->setToolTip(kSort);
    best->addWidget(migliore[i]);
  }
  layout->addLayout(best);
  layout->addWidget(title("Label42", "Le Migliori Combinazioni \"Ruota\" \"Estratto\" per Terno"));
  auto* lower = new QGridLayout;
  lower->addWidget(new qv::Label("Label40", this, "I Più Frequenti"), 0, 0);
  lower->addWidget(new qv::Label("Label37", this, "Sort."), 0, 2);
  // The terno rows use rn[10..19], ProgressBar[10..19] and Label[20..29], and they have no delay
  // column.
  for (int r = 0; r < 10; ++r) {
    rn[10 + r] = new qv::Label(QString("rn%1").arg(r + 11), this, "Ruo e n");
    ProgressBar[10 + r] = bar(QString("ProgressBar%1").arg(r + 11), this);
    Label[20 + r] = new qv::Label(QString("Label%1").arg(r + 21), this, "0");
    header(Label[20 + r], Qt::red);
    lower->addWidget(rn[10 + r], r + 1, 0);
    lower->addWidget(ProgressBar[10 + r], r + 1, 1);
    lower->addWidget(Label[20 + r], r + 1, 2);
  }
  layout->addLayout(lower);

  qv::bind(BitBtn2, this, &TForm38::BitBtn2Click);
  qv::bind(BitBtn3, this, &TForm38::BitBtn3Click);
  qv::bind(BitBtn5, this, &TForm38::BitBtn5Click);
}

void TForm38::riempiAmbi(const std::vector<qv::LampCombination>& table, bool perRitardo) {
  const auto key = [perRitardo](const qv::LampCombination& c) { return perRitardo ? c.delay : c.ambi; };
  // At most ten rows are filled, fewer for a shorter table; the rows beyond keep their previous
  // text.
  for (int r = 0; r < 10 && r < static_cast<int>(table.size()); ++r) {
    // Every bar is scaled by the first row's key plus 20; for example, a first key of 30 gives a
    // maximum of 50, so a row with 12 fills 12/50. The min clamps any key above that maximum.
    ProgressBar[r]->setMaximum(key(table[0]) + 20);
    rn[r]->setText(QString::fromStdString(table[r].label));
    ProgressBar[r]->setValue(std::min(key(table[r]), ProgressBar[r]->maximum()));
    Label[r]->setText(QString::number(table[r].ambi));
    Label[10 + r]->setText(QString::number(table[r].delay));
  }
}

void TForm38::mostraAnalisi(const qv::LampAnalysis& analysis, const QString& dalla, const QString& alla) {
  for (int i = 0; i < 3; ++i)
    migliore[i]->setText(QString::fromStdString(analysis.wheels[i].wheel) + ": " +
                         QString::number(analysis.wheels[i].ambi) + " Ambi");
  riempiAmbi(analysis.byAmbi, false);
  // The terno bars' maximum is not set here, so it stays at QProgressBar's default unless set
  // elsewhere, and larger values are clamped to it.
  for (int r = 0; r < 10; ++r) {
    rn[10 + r]->setText(QString::fromStdString(analysis.byTerni[r].label));
    ProgressBar[10 + r]->setValue(std::min(analysis.byTerni[r].terni, ProgressBar[10 + r]->maximum()));
    Label[20 + r]->setText(QString::number(analysis.byTerni[r].terni));
  }
  setWindowTitle("Quadrivento ~ Metodo del Genio ~ Analisi Approfondita dalla estr. n° " + dalla + " alla estr. n° " +
                 alla);
  // The width of Label38 is fixed again after its text changes, as both sort buttons also do.
  Label38->setFixedWidth(152);
  showWindow();
}

void TForm38::BitBtn3Click() {
  Form27->ordinasort();
  // Hit order shows the hits header in red, puts the delay header back to cyan, and hides the
  // delay notes.
  header(Label33, Qt::red);
  header(Label32, Qt::cyan);
  Label38->setText("I Più Frequenti");
  Label38->setFixedWidth(152);
  for (auto* l : {Label34, Label35, Label36}) l->hide();
}

void TForm38::BitBtn2Click() {
  Form27->ordinarit();
  // Delay order shows the delay header in red and shows the notes that delays count only
  // combinations with at least one ambo.
  header(Label32, Qt::red);
  header(Label33, Qt::cyan);
  Label38->setText("I Più Ritardatari");
  Label38->setFixedWidth(152);
  for (auto* l : {Label34, Label35, Label36}) l->show();
}
