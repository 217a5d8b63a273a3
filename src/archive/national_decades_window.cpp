/*
 * Builds and fills the national wheel's decades table. It has nine rows, each with a check box,
 * the decade's label, a bar, the value of the chosen measure and the longest delay. mostra fills
 * the table from figures computed elsewhere and records the measure, class and draw they were
 * computed with. Changing the measure, the class or the end draw writes the new choice into
 * Form72's controls and presses its BitBtn29 to run again. The checked row picks the decade that
 * the three export buttons send to the system windows or to the memorandum, and Stampa lays the
 * table out as a report.
 */
#include "archive/national_decades_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "archive/national_wheel_window.h"
#include "collectors/memorandum_window.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/web.h"
#include "systems/build_your_own_window.h"

TForm76* Form76 = nullptr;

namespace {

const char* kTitolo = "Analisi Decine R. Naz.";
const char* kNazionale = "sulla Ruota Nazionale";
const QString kLead = "Esporta i Numeri della Decina ";
// These are in the same order as the buttons BitBtn13, BitBtn2 and BitBtn3 whose captions
// CheckBoxClick builds from them.
const char* const kTargets[] = {"Crea il Tuo Sistema Ridotto", "Sistemi Ridotti", "MemoranduM"};
const QColor kRed(0xFF, 0x00, 0x00);

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Takes any range of string views and turns it into a QStringList, each read as UTF-8. It is used
// for the combo boxes' items.
QStringList items(auto list) {
  QStringList texts;
  for (const std::string_view item : list) texts << QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
  return texts;
}

// The chosen decade's label is red and the others are olive, both with white bold text.
void coloraDecina(qv::Label* label, bool chosen) {
  label->setStyleSheet(QString("background:%1; color:white; font-weight:bold; border:1px solid black; padding:1px 4px;")
                           .arg(chosen ? kRed.name() : qv::look::kOlive.name()));
}

}  // namespace

TForm76::TForm76() : qv::Window("Form76", "Form76") {
  auto* outer = new QVBoxLayout(this);
  const QFont bold = qv::boldPixels(13);
  auto* table = new QGridLayout;
  // Each header is a shadowed box of two labels at the given grid column. Column 1 is left free
  // for the row numbers.
  const std::tuple<const char*, const char*, const char*, int> headers[] = {
      {"Label1", "Label2", "ESPORTA", 0},          {"Label3", "Label4", "DECINA", 2},
      {"Label10", "Label16", "GRAFICA RITARDO", 3}, {"Label12", "Label18", "RITARDO", 4},
      {"Label5", "Label6", "MAX RIT ST.", 5}};
  for (const auto& [coloured, white, text, column] : headers) {
    const qv::look::ShadowedBox h = qv::look::shadowedBox(this, coloured, white, text, kRed, bold, 140);
    qv::look::setColour(h.labels.white, QPalette::WindowText, Qt::black);
    table->addWidget(h.box, 0, column);
    // The bar and value headers are kept because mostra retitles them by measure.
    if (column == 3) Label10 = h.labels.coloured, Label16 = h.labels.white;
    if (column == 4) Label12 = h.labels.coloured, Label18 = h.labels.white;
  }
  // Rows r 0..8 go to grid rows 1..9 under the headers at row 0. The handlers get the 1-based n.
  for (int r = 0; r < 9; ++r) {
    const int n = r + 1;
    CheckBox[r] = new qv::CheckBox(QString("CheckBox%1").arg(n), this);
    auto* number = new QLabel(QString::number(n), this);
    number->setStyleSheet("color:#0000ff; font-weight:bold;");
    ris[r] = new qv::Label(QString("ris%1").arg(n), this, qs(qv::decadeLabel(n)));
    ris[r]->setCursor(Qt::PointingHandCursor);
    ris[r]->setAlignment(Qt::AlignCenter);
    coloraDecina(ris[r], false);
    ProgressBar[r] = new QProgressBar(this);
    ProgressBar[r]->setObjectName(QString("ProgressBar%1").arg(n));
    ProgressBar[r]->setTextVisible(false);
    ProgressBar[r]->setMinimumWidth(140);
    rr[r] = new qv::Label(QString("rr%1").arg(n), this, "0");
    mr[r] = new qv::Label(QString("mr%1").arg(n), this, "0");
    for (auto* value : {rr[r], mr[r]}) value->setStyleSheet("font-weight:bold;");
    table->addWidget(CheckBox[r], n, 0, Qt::AlignCenter);
    table->addWidget(number, n, 1);
    table->addWidget(ris[r], n, 2);
    table->addWidget(ProgressBar[r], n, 3);
    table->addWidget(rr[r], n, 4, Qt::AlignCenter);
    table->addWidget(mr[r], n, 5, Qt::AlignCenter);
    qv::bind(CheckBox[r], this, &TForm76::CheckBoxClick, n);
    qv::bind(ris[r], this, &TForm76::risClick, n);
  }
  outer->addLayout(table);

  auto* controls = new QHBoxLayout;
  auto* search = qv::look::panel("Panel1", this, qv::look::kSilver);
  auto* searchLayout = new QHBoxLayout(search);
  searchLayout->addWidget(new QLabel("Cerca X", search));
  ComboBox10 = new qv::ComboBox("ComboBox10", search, items(qv::kMeasureItems), "ritardo");
  searchLayout->addWidget(ComboBox10);
  searchLayout->addWidget(new QLabel("di", search));
  ComboBox9 = new qv::ComboBox("ComboBox9", search, items(qv::kClassItems), "ambo");
  searchLayout->addWidget(ComboBox9);
  controls->addWidget(search);
  const qv::SpanEndPanel steps = qv::spanEndPanel("Panel2", this);
  Label113 = steps.Label113;
  Label114 = steps.Label114;
  SpeedButton2 = steps.SpeedButton2;
  SpeedButton1 = steps.SpeedButton1;
  controls->addWidget(steps.frame);
  outer->addLayout(controls);

  auto* exports = qv::look::panel("Panel3", this, QColor(0x00, 0x80, 0x00));
  auto* exportsLayout = new QVBoxLayout(exports);
  const qv::look::ShadowedBox exportTitle =
      qv::look::shadowedBox(exports, "Label26", "Label27", kLead + "90-09", qv::look::kNavy, bold, 380);
  Label26 = exportTitle.labels.coloured;
  Label27 = exportTitle.labels.white;
  exportsLayout->addWidget(exportTitle.box);
  BitBtn13 = new qv::Button("BitBtn13", exports);
  BitBtn2 = new qv::Button("BitBtn2", exports);
  BitBtn3 = new qv::Button("BitBtn3", exports);
  for (auto* b : {BitBtn13, BitBtn2, BitBtn3}) exportsLayout->addWidget(b);
  Edit1 = new qv::EditBox("Edit1", exports);
  Edit1->hide();
  outer->addWidget(exports);

  auto* bottom = new QHBoxLayout;
  BitBtn16 = new qv::Button("BitBtn16", this, "Stampa");
  BitBtn16->setIcon(qv::look::printerIcon());
  BitBtn1 = new qv::Button("BitBtn1", this, "Chiudi");
  bottom->addStretch();
  bottom->addWidget(BitBtn16);
  bottom->addWidget(BitBtn1);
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
  connect(ComboBox10->lineEdit(), &QLineEdit::editingFinished, this, [this] { ComboBox10->write(misura_); });
  connect(ComboBox9->lineEdit(), &QLineEdit::editingFinished, this, [this] { ComboBox9->write(classe_); });
  // misura_ and classe_ hold the choice of the last run. Here they start as the combos' first
  // texts, and they are what rilancia puts back when a run throws.
  misura_ = ComboBox10->text();
  classe_ = ComboBox9->text();
  // The first decade starts chosen, so the exports have a decade before any click.
  CheckBox[0]->write(true);
  zeroprog();
  centreAtFirstShow();
}

// The bars are given a wide range and set to zero, so they show empty until mostra fills them.
void TForm76::zeroprog() {
  for (QProgressBar* bar : ProgressBar) {
    bar->setRange(0, 10000);
    bar->setValue(0);
  }
}

void TForm76::mostra(const std::array<qv::DecadeFigures, 9>& rows, qv::DecadeMeasure measure, const QString& misura,
                     const QString& classe, const QString& fine, const QString& estrazione) {
  static const char* const kBars[] = {"GRAFICA RITARDO", "GRAFICA SORTITE", "GRAFICA FREQUENZA"};
  static const char* const kValues[] = {"RITARDO", "SORTITE", "FREQ."};
  std::array<int, 9> values{};
  // Each row's value is the chosen measure of its figures, taken from qv::nationalDecadeValue.
  for (int r = 0; r < 9; ++r) values[r] = qv::nationalDecadeValue(rows[r], measure);
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  for (int r = 0; r < 9; ++r) {
    ris[r]->setText(qs(qv::decadeLabel(rows[r].decade)));
    // All bars share a range from one below the least value to one above the greatest. The least
    // still shows a sliver, and equal values never make an empty range. For example, values 3..12
    // give the range 2..13, so a value of 3 fills 1/11 of its bar. With all values at 5 the range
    // is 4..6 and every bar is half full.
    ProgressBar[r]->setRange(*low - 1, *high + 1);
    ProgressBar[r]->setValue(values[r]);
    rr[r]->setText(QString::number(values[r]));
    mr[r]->setText(QString::number(rows[r].longestDelay));
  }
  // The measure's enum value indexes both three-entry title arrays, so it must be 0, 1 or 2.
  const int m = static_cast<int>(measure);
  for (auto* label : {Label10, Label16}) label->setText(kBars[m]);
  for (auto* label : {Label12, Label18}) label->setText(kValues[m]);
  misura_ = misura;
  classe_ = classe;
  estrazione_ = estrazione;
  // The check is cleared and set again so the first row counts as newly checked after the labels
  // changed, which resets the export captions and colours to it.
  CheckBox[0]->write(false);
  CheckBox[0]->write(true);
  setWindowTitle("Le decine che hanno maggiore " + misura + " di " + classe + " sulla R. Naz.");
  // The combos show the measure and class the figures were computed with, whatever was typed there
  // before.
  ComboBox10->write(misura);
  ComboBox9->write(classe);
  Label113->setText(fine);
  Label114->setText(fine);
  showWindow();
  raise();
}

void TForm76::CheckBoxClick(int row) {
  // This acts as a radio group. Unchecking a box does nothing, and checking one clears the other
  // eight.
  if (!CheckBox[row - 1]->isChecked()) return;
  for (int r = 0; r < 9; ++r)
    if (r != row - 1) CheckBox[r]->write(false);
  // The chosen decade is read back from the row's label. A label that does not read as a decade
  // gives decade 1.
  decina_ = qv::nationalDecadeOfLabel(ris[row - 1]->text().toStdString()).value_or(1);
  const QString decade = ris[row - 1]->text();
  qv::Button* buttons[] = {BitBtn13, BitBtn2, BitBtn3};
  // The captions name the decade and the target, for example "Esporta i Numeri della Decina " +
  // label + " a \"Sistemi Ridotti\"".
  for (int t = 0; t < 3; ++t) buttons[t]->setText(kLead + decade + " a \"" + kTargets[t] + "\"");
  Label26->setText(kLead + decade);
  Label27->setText(kLead + decade);
  for (int r = 0; r < 9; ++r) coloraDecina(ris[r], r == row - 1);
}

// Clicking a decade's label checks its row, which goes through CheckBoxClick.
void TForm76::risClick(int row) { CheckBox[row - 1]->write(true); }

// --- Running the decades again ------------------------------------------------------------

void TForm76::rilancia(qv::ComboBox* own, qv::ComboBox* national, const QString& kept) {
  // The choice is written into Form72's matching combo and its run button is pressed. If that
  // throws, this combo gets back the choice of the last run and the exception goes on to the
  // caller.
  try {
    qv::writeThenRun(national, own->text(), [] { Form72->BitBtn29->press(); });
  } catch (...) {
    own->write(kept);
    throw;
  }
}

void TForm76::ComboBox10Change() { rilancia(ComboBox10, Form72->ComboBox10, misura_); }

void TForm76::ComboBox9Change() { rilancia(ComboBox9, Form72->ComboBox9, classe_); }

void TForm76::passo(int delta) {
  // Forward is not stopped here: the run brings an end past the last national draw
  // back to it and says so.
  const int end = qv::toInt(Form72->ComboBox4->text()) + delta;
  // An end before draw 1 is refused here. For example, end draw 1 with delta -1 gives 0 and only
  // shows the message.
  if (end < 1) {
    qv::showMessage("Nessuna estrazione precedente");
    return;
  }
  // The new end draw is written into Form72's ComboBox4 and the decades are run again from there.
  qv::writeThenRun(Form72->ComboBox4, QString::number(end), [] { Form72->BitBtn29->press(); });
}

void TForm76::SpeedButton2Click() { passo(-1); }

void TForm76::SpeedButton1Click() { passo(+1); }

// --- Exports and report -------------------------------------------------------------------

int TForm76::decinaEsportata() {
  // The chosen decade's label is also written into the hidden Edit1 before the decade is returned.
  Edit1->write(qs(qv::decadeLabel(decina_)));
  return decina_;
}

EsportazioneSistema TForm76::esportazione() {
  EsportazioneSistema e;
  // The numbers of the chosen decade are packed here. The caption uses misura_ and classe_, which
  // are the last run's choice and not necessarily what the combos show now.
  for (const std::string& text : qv::nationalDecadeTexts(decinaEsportata(), false)) e.numeri << qs(text);
  e.titolo = kTitolo;
  e.didascalia = QString("Numeri Importati da '") + kTitolo + "' maggior " + misura_ + " di " + classe_ + " fra tutte";
  e.estrazione = estrazione_;
  e.ruota = kNazionale;
  e.nazionale = true;
  return e;
}

void TForm76::BitBtn13Click() { sistem->esportainsistema(esportazione()); }

void TForm76::BitBtn2Click() { sistem->staffettaridotti(esportazione()); }

void TForm76::BitBtn3Click() {
  QStringList numbers;
  // The memorandum gets the decade's texts with the flag set, where the system exports pass it
  // clear.
  for (const std::string& text : qv::nationalDecadeTexts(decinaEsportata(), true)) numbers << qs(text);
  esportainmemorandum(numbers, kTitolo, kNazionale);
}

void TForm76::BitBtn16Click() {
  // The heading uses the combos' texts as they stand now, while the rows show the figures of the
  // last run.
  QStringList lines = qv::reportHeading(
      180, {"          Le decine della R. Naz. che hanno maggiore " + ComboBox10->text() + " di " + ComboBox9->text() +
            " - Quadrivento by " + qv::web::kProductAddress});
  for (int r = 0; r < 9; ++r)
    lines << QString::number(r + 1) + "= " + ris[r]->text() + " - " + Label12->text() + "= " + rr[r]->text() +
                 " - MAX RIT STORICO= " + mr[r]->text();
  lines << "" << ""
        << QString("Ritardi e Frequenze delle Decine sulla R. Naz. calcolati con Quadrivento - by ") +
               qv::web::kProductAddress;
  qv::stampaanteprima(lines);
}
