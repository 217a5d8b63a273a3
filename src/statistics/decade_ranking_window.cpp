#include "statistics/decade_ranking_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "archive/archive_state.h"
#include "collectors/memorandum_window.h"
#include "main/main_window.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/report.h"
#include "shared/web.h"
#include "statistics/decades_window.h"
#include "statistics/statistics_state.h"
#include "systems/build_your_own_window.h"

TForm30* Form30 = nullptr;

namespace {

const QColor kRed(0xFF, 0x00, 0x00), kBlue(0x00, 0x00, 0xFF);
const QString kLead = "Esporta i Numeri della Decina ";
const char* const kTargets[] = {"Crea il Tuo Sistema Ridotto", "Sistemi Ridotti", "MemoranduM"};
constexpr const char* kSuper = "super";

void coloraCoppia(qv::Label* label, bool chosen) {
  label->setStyleSheet(QString("background:%1; color:white; font-weight:bold; padding:1px 4px;")
                           .arg(chosen ? kRed.name() : qv::look::kOlive.name()));
}

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

TForm30::TForm30() : qv::Window("Form30", "Form30") {
  auto* outer = new QVBoxLayout(this);
  QFont bold = font();
  bold.setBold(true);
  auto* table = new QGridLayout;
  // Column headers, each a red text over a black shadow.
  const std::tuple<const char*, const char*, const char*, int> headers[] = {
      {"Label1", "Label2", "ESPORTA", 0},        {"Label3", "Label4", "RUOTA E DECINA", 2},
      {"Label10", "Label16", "GRAFICA RITARDO", 3}, {"Label12", "Label18", "RITARDO", 4},
      {"Label5", "Label6", "MAX RIT ST.", 5}};
  for (const auto& [coloured, shadow, text, column] : headers) {
    const qv::look::ShadowedBox h = qv::look::shadowedBox(this, coloured, shadow, text, kRed, bold, 130);
    qv::look::setColour(h.labels.white, QPalette::WindowText, Qt::black);
    table->addWidget(h.box, 0, column);
    if (QString(coloured) == "Label10") Label10 = h.labels.coloured, Label16 = h.labels.white;
    if (QString(coloured) == "Label12") Label12 = h.labels.coloured, Label18 = h.labels.white;
  }
  for (int r = 0; r < 10; ++r) {
    const int n = r + 1;
    CheckBox[r] = new qv::CheckBox(QString("CheckBox%1").arg(n), this);
    auto* number = new QLabel(QString::number(n), this);
    number->setStyleSheet(QString("color:%1; font-weight:bold;").arg(kBlue.name()));
    ris[r] = new qv::Label(QString("ris%1").arg(n), this, "20-29 CA");
    ris[r]->setCursor(Qt::PointingHandCursor);
    ris[r]->setAlignment(Qt::AlignCenter);
    coloraCoppia(ris[r], false);
    ProgressBar[r] = new qv::Gauge(QString("ProgressBar%1").arg(n), this, qv::look::kNavy);
    ProgressBar[r]->setMinimumWidth(130);
    rr[r] = new qv::Label(QString("rr%1").arg(n), this, "0");
    mr[r] = new qv::Label(QString("mr%1").arg(n), this, "0");
    for (auto* value : {rr[r], mr[r]}) value->setStyleSheet("font-weight:bold;");
    table->addWidget(CheckBox[r], n, 0, Qt::AlignCenter);
    table->addWidget(number, n, 1);
    table->addWidget(ris[r], n, 2);
    table->addWidget(ProgressBar[r], n, 3);
    table->addWidget(rr[r], n, 4, Qt::AlignCenter);
    table->addWidget(mr[r], n, 5, Qt::AlignCenter);
    qv::bind(CheckBox[r], this, &TForm30::CheckBoxClick, n);
    qv::bind(ris[r], this, &TForm30::risClick, n);
  }
  outer->addLayout(table);

  auto* controls = new QHBoxLayout;
  auto* search = qv::look::panel("Panel1", this, qv::look::kSilver);
  auto* searchLayout = new QHBoxLayout(search);
  searchLayout->addWidget(new QLabel("Cerca X", search));
  ComboBox10 = new qv::ComboBox("ComboBox10", search, {"ritardo", "sortita", "frequenza"}, "ritardo");
  searchLayout->addWidget(ComboBox10);
  searchLayout->addWidget(new QLabel("di", search));
  ComboBox9 = new qv::ComboBox("ComboBox9", search, {"ambo", "terno", "quaterna", "cinquina"}, "ambo");
  searchLayout->addWidget(ComboBox9);
  controls->addWidget(search);
  auto* steps = qv::look::panel("Panel2", this, qv::look::kSilver);
  auto* stepsLayout = new QHBoxLayout(steps);
  stepsLayout->addWidget(new QLabel("Cambia Estrazione", steps));
  SpeedButton2 = new qv::Button("SpeedButton2", steps);
  SpeedButton2->setIcon(qv::look::arrowIcon(false));
  SpeedButton2->setToolTip("Spostati alla Estrazione Precedente");
  stepsLayout->addWidget(SpeedButton2);
  auto* endWords = new QVBoxLayout;
  endWords->addWidget(new QLabel("Estrazione", steps));
  endWords->addWidget(new QLabel("Attuale", steps));
  stepsLayout->addLayout(endWords);
  const qv::look::ShadowedBox end = qv::look::shadowedBox(steps, "Label113", "Label114", "4000", qv::look::kNavy, bold, 48);
  Label113 = end.labels.coloured;
  Label114 = end.labels.white;
  stepsLayout->addWidget(end.box);
  SpeedButton1 = new qv::Button("SpeedButton1", steps);
  SpeedButton1->setIcon(qv::look::arrowIcon(true));
  SpeedButton1->setToolTip("Spostati alla Estrazione Successiva");
  stepsLayout->addWidget(SpeedButton1);
  controls->addWidget(steps);
  controls->addStretch();
  outer->addLayout(controls);

  auto* exports = qv::look::panel("Panel3", this, qv::look::kTeal);
  auto* exportsLayout = new QVBoxLayout(exports);
  const qv::look::ShadowedBox exportTitle =
      qv::look::shadowedBox(exports, "Label26", "Label27", kLead + "20-29 CA", qv::look::kNavy, bold, 360);
  Label26 = exportTitle.labels.coloured;
  Label27 = exportTitle.labels.white;
  exportsLayout->addWidget(exportTitle.box);
  BitBtn13 = new qv::Button("BitBtn13", exports);
  BitBtn2 = new qv::Button("BitBtn2", exports);
  BitBtn3 = new qv::Button("BitBtn3", exports);
  qv::Button* buttons[] = {BitBtn13, BitBtn2, BitBtn3};
  for (int t = 0; t < 3; ++t) {
    buttons[t]->setText(kLead + "20-29 CA a \"" + kTargets[t] + "\"");
    exportsLayout->addWidget(buttons[t]);
  }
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

  qv::bind(ComboBox10, this, &TForm30::ComboBox10Change);
  qv::bind(ComboBox9, this, &TForm30::ComboBox9Change);
  qv::bind(SpeedButton2, this, &TForm30::SpeedButton2Click);
  qv::bind(SpeedButton1, this, &TForm30::SpeedButton1Click);
  qv::bind(BitBtn13, this, &TForm30::BitBtn13Click);
  qv::bind(BitBtn2, this, &TForm30::BitBtn2Click);
  qv::bind(BitBtn3, this, &TForm30::BitBtn3Click);
  qv::bind(BitBtn16, this, &TForm30::BitBtn16Click);
  qv::bind(BitBtn1, this, &TForm30::close);
  zeroprog();
  centreAtFirstShow();
}

bool TForm30::principale() const { return statisticsState.sorgentedecine == kSuper; }

void TForm30::zeroprog() {
  for (qv::Gauge* bar : ProgressBar) {
    bar->setValue(0);
    bar->setRange(0, 10000);
  }
}

void TForm30::calcolaCoppie(const RichiestaCoppie& r) {
  const std::optional<qv::GroupOrder> order = qv::pairOrder(r.ordine.toStdString());
  const std::vector<qv::DecadePair> ranked =
      qv::rankDecadeWheelPairs(archiveState.archivio, r.span, r.threshold, r.rule, order);
  statisticsState.dallaestrazione.main = r.span.first;
  statisticsState.allaestrazione.main = r.span.last;
  zeroprog();
  if (order) {
    static const char* const kBars[] = {"GRAFICA RITARDO", "GRAFICA SORTITE", "GRAFICA FREQUENZA"};
    static const char* const kValues[] = {"RITARDO", "SORTITE", "FREQ."};
    const int o = static_cast<int>(*order);
    const qv::BarRange range = qv::pairBarRange(ranked, *order);
    for (int n = 0; n < 10; ++n) {
      const qv::DecadePair& pair = ranked[n];
      const int value = qv::pairValue(pair, *order);
      ris[n]->setText(QString::fromStdString(pair.caption()));
      mr[n]->setText(QString::number(pair.longest));
      rr[n]->setText(QString::number(value));
      ProgressBar[n]->setRange(range.min, range.max);
      ProgressBar[n]->setValue(value);
    }
    for (auto* label : {Label10, Label16}) label->setText(kBars[o]);
    for (auto* label : {Label12, Label18}) label->setText(kValues[o]);
  }
  CheckBox[0]->write(false);
  CheckBox[0]->write(true);
  setWindowTitle("Le decine che hanno maggiore " + r.ordine + " di " + r.classe);
  statisticsState.sorgentedecine = r.principale ? kSuper : "";
  ComboBox10->write(r.ordine);
  ComboBox9->write(r.classe);
  Label113->setText(r.fine);
  Label114->setText(r.fine);
  showWindow();
  raise();
}

void TForm30::CheckBoxClick(int row) {
  if (!CheckBox[row - 1]->isChecked()) return;
  for (int r = 0; r < 10; ++r)
    if (r != row - 1) CheckBox[r]->write(false);
  const QString pair = ris[row - 1]->text();
  qv::Button* buttons[] = {BitBtn13, BitBtn2, BitBtn3};
  for (int t = 0; t < 3; ++t) buttons[t]->setText(kLead + pair + " a \"" + kTargets[t] + "\"");
  Label26->setText(kLead + pair);
  Label27->setText(kLead + pair);
  for (int r = 0; r < 10; ++r) coloraCoppia(ris[r], r == row - 1);
}

void TForm30::risClick(int row) { CheckBox[row - 1]->write(true); }

void TForm30::FormClose() { statisticsState.sorgentedecine.clear(); }

// --- Running the source again -------------------------------------------------------------

void TForm30::ComboBox10Change() {
  if (principale()) {
    Form1->scegliCalcolo({.ordineDecine = ComboBox10->text()});
    Form1->BitBtn29Click();
  } else {
    Form5->rilanciaMigliori(TForm5::CampoMigliori::Ordine, ComboBox10->text());
  }
}

void TForm30::ComboBox9Change() {
  if (principale()) {
    Form1->scegliCalcolo({.classeDecine = ComboBox9->text()});
    Form1->BitBtn29Click();
  } else {
    Form5->rilanciaMigliori(TForm5::CampoMigliori::Classe, ComboBox9->text());
  }
}

void TForm30::passo(int delta) {
  if (!principale()) {
    Form5->passoMigliori(delta);
    return;
  }
  const QString text = Form1->ComboBox4->text();
  const int end = text == "Ultima Estrazione" ? archiveState.ultimaestrazione : qv::toInt(text);
  Form1->scegliCalcolo({.alla = QString::number(end + delta)});
  Form1->BitBtn29Click();
}

void TForm30::SpeedButton2Click() { passo(-1); }

void TForm30::SpeedButton1Click() {
  if (qv::toInt(Label113->text()) == archiveState.ultimaestrazione) {
    qv::showMessage("Nessuna estrazione successiva");
    return;
  }
  passo(+1);
}

// --- Exports and report -------------------------------------------------------------------

void TForm30::trovaruota() {
  // The pair that the export captions name: its decade, a blank, its wheel code.
  Edit1->write(BitBtn13->text().mid(kLead.size() + 6, 2));
  for (int w = 1; w <= qv::kWheels; ++w)
    if (Edit1->text() == qs(qv::kWheelCodes[w - 1])) statisticsState.ruotadecina = std::string(qv::kWheelItems[w]);
}

std::optional<int> TForm30::decinaEsportata() {
  const std::optional<int> decade =
      qv::groupOfCaption(BitBtn13->text().toStdString(), kLead.toStdString(), qv::kDecadeItems, 5);
  if (!decade) qv::showMessage("Attenzione: nessuna decina da esportare");
  return decade;
}

QString TForm30::titolo() const { return principale() ? "Ritardi e Frequenze Decine" : "Analisi Decine"; }

std::optional<EsportazioneSistema> TForm30::esportazione() {
  const std::optional<int> decade = decinaEsportata();
  if (!decade) return std::nullopt;
  trovaruota();
  EsportazioneSistema e;
  for (const std::string& t : qv::decadeSystemTexts(*decade)) e.numeri << QString::fromStdString(t);
  e.titolo = titolo();
  e.didascalia = principale() ? "Numeri Importati da 'Ritardi e Frequenze delle Decine'"
                              : "Numeri Importati da 'Analisi Decine' maggior " + ComboBox10->text() + " di " +
                                    ComboBox9->text() + " fra tutte";
  // The draw of the results: the span end of the run that filled the window.
  e.estrazione = Label113->text();
  e.ruota = QString::fromStdString(statisticsState.ruotadecina);
  e.chiude = this;
  return e;
}

void TForm30::BitBtn13Click() {
  if (const auto e = esportazione()) sistem->esportainsistema(*e);
}

void TForm30::BitBtn2Click() {
  if (const auto e = esportazione()) sistem->staffettaridotti(*e);
}

void TForm30::BitBtn3Click() {
  const std::optional<int> decade = decinaEsportata();
  if (!decade) return;
  trovaruota();
  QStringList numbers;
  for (const std::string& t : qv::decadeMemoTexts(*decade)) numbers << QString::fromStdString(t);
  const QString ruota = QString::fromStdString(statisticsState.ruotadecina);
  esportainmemorandum(numbers, titolo() + " " + ruota, ruota);
}

void TForm30::BitBtn16Click() {
  QStringList lines = qv::reportHeading(180, {QString(20, ' ') + "Le decine che hanno maggiore " + ComboBox10->text() +
                                              " di " + ComboBox9->text() + " - Quadrivento by " +
                                              qv::web::kProductAddress});
  for (int r = 0; r < 10; ++r)
    lines << QString::number(r + 1) + "= " + ris[r]->text() + " - " + Label12->text() + "= " + rr[r]->text() +
                 " - MAX RIT STORICO= " + mr[r]->text();
  lines << "" << "" << QString("Ritardi e Frequenze delle Decine calcolati con Quadrivento - by ") +
                           qv::web::kProductAddress;
  qv::stampaanteprima(lines);
}
