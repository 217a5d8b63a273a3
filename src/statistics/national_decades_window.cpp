/*
 * Shows a run of the national decades ranking. mostra receives the nine ranked rows and fills
 * labels, values, bars and longest delays, then records the measure, class and draw of that run.
 * Changing the measure or class, or stepping the span end, writes the value into the twin control
 * of Form72 and presses its run button, so the ranking is computed again. The decade chosen
 * through the row check boxes is kept in decina_ and drives the three exports, whose captions use
 * the texts stored at the last run; the print button lists the nine rows as shown.
 */
#include "statistics/national_decades_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/web.h"
#include "statistics/decade_table.h"
#include "statistics/national_wheel_window.h"

TForm76* Form76 = nullptr;

namespace {

const char* kTitolo = "Analisi Decine R. Naz.";
const char* kNazionale = "sulla Ruota Nazionale";

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TForm76::TForm76() : qv::Window("Form76", "Form76"), DecadeRows(/*framed=*/true) {
  auto* outer = new QVBoxLayout(this);
  const QFont bold = qv::boldPixels(13);
  auto* table = new QGridLayout;
  const qv::DecadeHeaders headers = qv::decadeHeaders(table, this, "DECINA", bold, 140);
  Label10 = headers.Label10, Label16 = headers.Label16;
  Label12 = headers.Label12, Label18 = headers.Label18;
  // One row per decade 1..9, labelled in decade order until a run writes the ranked labels.
  for (int n = 1; n <= 9; ++n) {
    auto* bar = new QProgressBar(this);
    bar->setObjectName(QString("ProgressBar%1").arg(n));
    bar->setTextVisible(false);
    bar->setMinimumWidth(140);
    riga(this, table, n, qs(qv::decadeLabel(n)), bar);
  }
  outer->addLayout(table);

  auto* controls = new QHBoxLayout;
  const qv::DecadeSearch search = qv::decadeSearch(this);
  ComboBox10 = search.ComboBox10;
  ComboBox9 = search.ComboBox9;
  controls->addWidget(search.frame);
  const qv::SpanEndPanel steps = qv::spanEndPanel("Panel2", this);
  Label113 = steps.Label113;
  Label114 = steps.Label114;
  SpeedButton2 = steps.SpeedButton2;
  SpeedButton1 = steps.SpeedButton1;
  controls->addWidget(steps.frame);
  outer->addLayout(controls);

  QFrame* exports = qv::decadeExports(this, *this, QColor(0x00, 0x80, 0x00), "90-09", bold, 380);
  outer->addWidget(exports);

  auto* bottom = new QHBoxLayout;
  const qv::StampaChiudi foot = qv::stampaChiudi(bottom, this, "BitBtn16", "BitBtn1");
  BitBtn16 = foot.stampa;
  BitBtn1 = foot.chiudi;
  outer->addLayout(bottom);

  qv::bind(ComboBox10, this, &TForm76::ComboBox10Change);
  qv::bind(ComboBox9, this, &TForm76::ComboBox9Change);
  qv::bind(SpeedButton2, this, &TForm76::SpeedButton2Click);
  qv::bind(SpeedButton1, this, &TForm76::SpeedButton1Click);
  qv::bind(BitBtn13, this, &TForm76::BitBtn13Click);
  qv::bind(BitBtn2, this, &TForm76::BitBtn2Click);
  qv::bind(BitBtn3, this, &TForm76::BitBtn3Click);
  qv::bind(BitBtn16, this, &TForm76::BitBtn16Click);
  qv::bind(BitBtn1, this, &TForm76::close);
  // A text typed into the measure or the class that is none of their items is never used.
  ComboBox10->restoreOnEdit(&misura_);
  ComboBox9->restoreOnEdit(&classe_);
  // Seeds the restore texts with the initial items, so a bad edit before any run has something to
  // go back to.
  misura_ = ComboBox10->text();
  classe_ = ComboBox9->text();
  // Row 1 starts chosen, in step with decina_ starting at 1.
  CheckBox[0]->write(true);
  zeroprog();
  centreAtFirstShow();
}

void TForm76::zeroprog() {
  for (QProgressBar* bar : ProgressBar) {
    bar->setRange(0, 10000);
    bar->setValue(0);
  }
}

void TForm76::mostra(const std::array<qv::DecadeFigures, 9>& rows, qv::DecadeMeasure measure, const QString& misura,
                     const QString& classe, const QString& fine, const QString& estrazione) {
  std::array<int, 9> values{};
  for (int r = 0; r < 9; ++r) values[r] = qv::nationalDecadeValue(rows[r], measure);
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  for (int r = 0; r < 9; ++r) {
    ris[r]->setText(qs(qv::decadeLabel(rows[r].decade)));
    // Setting the range to low - 1..high + 1 keeps every bar visible yet below full: values 3..40
    // give 2..41, so 3 shows one step of 39, and nine equal values all show half.
    ProgressBar[r]->setRange(*low - 1, *high + 1);
    ProgressBar[r]->setValue(values[r]);
    rr[r]->setText(QString::number(values[r]));
    mr[r]->setText(QString::number(rows[r].longestDelay));
  }
  qv::mostraMisura(Label10, Label16, Label12, Label18, static_cast<int>(measure));
  // These are stored before the combos are written, so the restore texts already hold this run's
  // choices.
  misura_ = misura;
  classe_ = classe;
  estrazione_ = estrazione;
  // Cleared and then set, so row 1 is chosen anew even when it was already checked.
  CheckBox[0]->write(false);
  CheckBox[0]->write(true);
  setWindowTitle("Le decine che hanno maggiore " + misura + " di " + classe + " sulla R. Naz.");
  ComboBox10->write(misura);
  ComboBox9->write(classe);
  Label113->setText(fine);
  Label114->setText(fine);
  showWindow();
  raise();
}

void TForm76::CheckBoxClick(int row) {
  // When scegli accepts the 1-based row, the decade is read back from that row's label, falling
  // back to 1 for a label that names no decade.
  if (scegli(row, *this)) decina_ = qv::nationalDecadeOfLabel(ris[row - 1]->text().toStdString()).value_or(1);
}

// --- Running the decades again ------------------------------------------------------------

void TForm76::rilancia(qv::ComboBox* own, qv::ComboBox* national, const QString& kept) {
  try {
    // Own's text goes into Form72's combo, and BitBtn29 runs the decades again.
    qv::writeThenRun(national, own->text(), [] { Form72->BitBtn29->press(); });
  } catch (...) {
    // A failed run puts back the text of the last good run before passing the error on.
    own->write(kept);
    throw;
  }
}

void TForm76::ComboBox10Change() { rilancia(ComboBox10, Form72->ComboBox10, misura_); }

void TForm76::ComboBox9Change() { rilancia(ComboBox9, Form72->ComboBox9, classe_); }

void TForm76::passo(int delta) {
  // Forward is not stopped here: the run brings an end past the last national draw
  // back to it and says so.
  const int end = qv::addSaturated(qv::toInt(Form72->ComboBox4->text()), delta);
  if (end < 1) {
    qv::showMessage("Nessuna estrazione precedente");
    return;
  }
  qv::writeThenRun(Form72->ComboBox4, QString::number(end), [] { Form72->BitBtn29->press(); });
}

void TForm76::SpeedButton2Click() { passo(-1); }

void TForm76::SpeedButton1Click() { passo(+1); }

// --- Exports and report -------------------------------------------------------------------

int TForm76::decinaEsportata() {
  // Also shows the exported decade's label in Edit1.
  Edit1->write(qs(qv::decadeLabel(decina_)));
  return decina_;
}

EsportazioneSistema TForm76::esportazione() {
  EsportazioneSistema e;
  for (const std::string& text : qv::nationalDecadeTexts(decinaEsportata(), false)) e.numeri << qs(text);
  e.titolo = kTitolo;
  // The caption names misura_ and classe_ from the last run, not whatever the combos hold now.
  e.didascalia = QString("Numeri Importati da '") + kTitolo + "' maggior " + misura_ + " di " + classe_ + " fra tutte";
  e.estrazione = estrazione_;
  e.ruota = kNazionale;
  e.nazionale = true;
  return e;
}

void TForm76::BitBtn13Click() { qv::buildYourOwn().esportainsistema(esportazione()); }

void TForm76::BitBtn2Click() { qv::buildYourOwn().staffettaridotti(esportazione()); }

void TForm76::BitBtn3Click() {
  QStringList numbers;
  // The same decade as the system exports, taken through decinaEsportata.
  for (const std::string& text : qv::nationalDecadeTexts(decinaEsportata(), true)) numbers << qs(text);
  esportainmemorandum(numbers, kTitolo, kNazionale);
}

void TForm76::BitBtn16Click() {
  // The heading reads the combos' current texts, while the rows come from the last run.
  QStringList lines = qv::reportHeading(
      180, {"          Le decine della R. Naz. che hanno maggiore " + ComboBox10->text() + " di " + ComboBox9->text() +
            " - Quadrivento by " + qv::web::kProductAddress});
  for (int r = 0; r < 9; ++r)
    lines << qv::rigaStampa(r + 1, ris[r], Label12, rr[r], mr[r]);
  lines << "" << ""
        << QString("Ritardi e Frequenze delle Decine sulla R. Naz. calcolati con Quadrivento - by ") +
               qv::web::kProductAddress;
  qv::stampaanteprima(lines);
}
