/*
 * Builds the national wheel window. A row holds the five national numbers with the draw number and
 * date, buttons show the last draw or add one, and two combos set the span for the delay and
 * frequency computations. apri fills the row from the main viewer's draw. BitBtn5 and BitBtn8
 * resolve the span through intervallonazionale and hand it to Form2 or Form3. Closing clears the
 * national results flag and shows Form1 again.
 */
#include "archive/national_wheel_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "archive/archive.h"
#include "archive/archive_state.h"
#include "archive/national_add_window.h"
#include "main/main_window.h"
#include "platform/dialogs.h"
#include "shared/state.h"
#include "statistics/delay_window.h"
#include "statistics/frequency_window.h"

TForm72* Form72 = nullptr;

namespace {

// Start choices begin with the first draw and end choices end with the last; the numbered entries
// step by 500.
const QStringList kSpanStartItems = {"Prima Estrazione", "500",  "1000", "1500", "2000", "2500", "3000",
                                     "3500",             "4000", "4500", "5000", "5500", "6000", "6500"};
const QStringList kSpanEndItems = {"500",  "1000", "1500", "2000", "2500", "3000",           "3500",
                                   "4000", "4500", "5000", "5500", "6000", "6500", "Ultima Estrazione"};

}  // namespace

TForm72::TForm72() : qv::Window("Form72", "Ruota Nazionale - Quadrivento") {
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  for (int i = 0; i < 5; ++i) {
    // The boxes are named rn1 to rn5 while the array is indexed from 0.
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

  auto* span = new QHBoxLayout;
  ComboBox3 = new qv::ComboBox("ComboBox3", this, kSpanStartItems, "Prima Estrazione");
  ComboBox4 = new qv::ComboBox("ComboBox4", this, kSpanEndItems, "Ultima Estrazione");
  span->addWidget(new qv::Label("Label1", this, "Dalla estrazione"));
  span->addWidget(ComboBox3, 1);
  span->addWidget(new qv::Label("Label2", this, "alla estrazione"));
  span->addWidget(ComboBox4, 1);
  layout->addLayout(span);
  BitBtn5 = new qv::Button("BitBtn5", this, "Ritardi dei 90 numeri");
  BitBtn8 = new qv::Button("BitBtn8", this, "Frequenze dei 90 numeri");
  layout->addWidget(BitBtn5);
  layout->addWidget(BitBtn8);

  qv::bind(BitBtn12, this, &TForm72::BitBtn12Click);
  qv::bind(BitBtn5, this, &TForm72::BitBtn5Click);
  qv::bind(BitBtn8, this, &TForm72::BitBtn8Click);
}

void TForm72::apri(const qv::ShownDraw& estrazione, const std::array<QString, 5>& nazionale) {
  for (int i = 0; i < 5; ++i) rn[i]->setText(nazionale[i]);
  // The draw's overall number becomes its national number by subtracting kNationalOffset.
  tot->setText(QString::number(qv::toInt(estrazione.tot) - qv::kNationalOffset));
  giornoo->setText(estrazione.giornoo);
  gg->setText(estrazione.gg);
  mm->setText(estrazione.mm);
  aa->setText(estrazione.aa);
  showWindow();
  BitBtn4->setFocus();
}

void TForm72::BitBtn12Click() { Form73->apri(); }

qv::NationalSpan TForm72::intervallonazionale() {
  // The count of national draws: the last overall draw minus kNationalOffset.
  const int count = archiveState.ultimaestrazione - qv::kNationalOffset;
  const qv::NationalSpan span =
      qv::resolveNationalSpan(ComboBox3->text().toStdString(), ComboBox4->text().toStdString(), count);
  // The resolved numbers are written back, so the combos show the span actually used.
  ComboBox3->write(QString::number(span.first));
  ComboBox4->write(QString::number(span.last));
  // A clamped span is announced only once the decades have been ranked.
  if (span.clamped && sorgentedecinenazionale == "super") {
    qv::showMessage("Non esistono estrazioni successive alla " + QString::number(count));
  }
  return span;
}

void TForm72::BitBtn5Click() {
  const qv::NationalSpan span = intervallonazionale();
  // ComboBox4 now holds the resolved last draw written by intervallonazionale.
  Form2->ritardiNazionali(span.first, span.last, ComboBox4->text());
}

void TForm72::BitBtn8Click() {
  const qv::NationalSpan span = intervallonazionale();
  Form3->sortiteNazionali(span.first, span.last, ComboBox4->text());
}

void TForm72::FormClose() {
  // Clearing the flag ends the national mode before the main window returns.
  sharedFlags.risultatinazionale = 0;
  Form1->show();
}
