/*
 * Shows the ten best decade-and-wheel pairs of a run handed over through calcolaCoppie, with each
 * pair's value, its longest delay and a bar on a range shared by the ten. Which source filled the
 * window is kept in statisticsState.sorgentedecine: "super" for the main window's run, empty
 * otherwise. principale reads that mark to send combo changes and span steps either to the main
 * window's choices or to Form5, and either source then runs again and fills the window anew. The
 * export buttons read the decade and wheel back out of the BitBtn13 caption, so esportaDecina must
 * have captioned it first.
 */
#include "statistics/decade_ranking_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "shared/look.h"
#include "shared/main_choices.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/web.h"
#include "statistics/decade_table.h"
#include "statistics/decades_window.h"
#include "statistics/statistics_state.h"

TForm30* Form30 = nullptr;

namespace {

// The mark in statisticsState.sorgentedecine for a window filled by the main window's run;
// FormClose clears it.
constexpr const char* kSuper = "super";

// The size is passed explicitly because a string_view need not end in a null character.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

TForm30::TForm30() : qv::Window("Form30", "Form30"), DecadeRows(/*framed=*/false) {
  auto* outer = new QVBoxLayout(this);
  QFont bold = font();
  bold.setBold(true);
  auto* table = new QGridLayout;
  const qv::DecadeHeaders headers = qv::decadeHeaders(table, this, "RUOTA E DECINA", bold, 130);
  Label10 = headers.Label10, Label16 = headers.Label16;
  Label12 = headers.Label12, Label18 = headers.Label18;
  // Ten rows go in the grid under the heading row, each with its own bar; "20-29 CA" is the
  // caption the rows show until a run writes the pair captions.
  for (int n = 1; n <= 10; ++n) {
    auto* bar = new qv::Gauge(QString("ProgressBar%1").arg(n), this, qv::look::kNavy);
    bar->setMinimumWidth(130);
    riga(this, table, n, "20-29 CA", bar);
  }
  outer->addLayout(table);

  auto* controls = new QHBoxLayout;
  const qv::DecadeSearch search = qv::decadeSearch(this);
  ComboBox10 = search.ComboBox10;
  ComboBox9 = search.ComboBox9;
  controls->addWidget(search.frame);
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

  // decadeExports builds the three buttons without text; esportaDecina then gives them and the
  // panel title the captions that trovaruota and decinaEsportata later parse.
  QFrame* exports = qv::decadeExports(this, *this, qv::look::kTeal, "20-29 CA", bold, 360);
  qv::esportaDecina("20-29 CA", *this);
  outer->addWidget(exports);

  auto* bottom = new QHBoxLayout;
  const qv::StampaChiudi foot = qv::stampaChiudi(bottom, this, "BitBtn16", "BitBtn1");
  BitBtn16 = foot.stampa;
  BitBtn1 = foot.chiudi;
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
  // The bars start at 0 on 0..10000 until a run gives them a common range.
  zeroprog();
  centreAtFirstShow();
}

// True only while the last run came from the main window; after FormClose or a run from Form5, the
// combos and steps go to Form5.
bool TForm30::principale() const { return statisticsState.sorgentedecine == kSuper; }

void TForm30::zeroprog() {
  for (qv::Gauge* bar : ProgressBar) {
    bar->setValue(0);
    bar->setRange(0, 10000);
  }
}

void TForm30::calcolaCoppie(const RichiestaCoppie& r) {
  // An order text that is none of the items gives no order: the rows and headings keep their old
  // texts and only the bars are zeroed.
  const std::optional<qv::GroupOrder> order = qv::pairOrder(r.ordine.toStdString());
  const std::vector<qv::DecadePair> ranked =
      qv::rankDecadeWheelPairs(archiveState.archivio, r.span, r.threshold, r.rule, order);
  statisticsState.dallaestrazione.main = r.span.first;
  statisticsState.allaestrazione.main = r.span.last;
  zeroprog();
  if (order) {
    // One range serves all ten bars, so their lengths compare across rows.
    const qv::BarRange range = qv::pairBarRange(ranked, *order);
    for (int n = 0; n < 10; ++n) {
      // Only the first ten ranked pairs are shown; rr holds the ranked measure and mr the pair's
      // longest delay.
      const qv::DecadePair& pair = ranked[n];
      const int value = qv::pairValue(pair, *order);
      ris[n]->setText(QString::fromStdString(pair.caption()));
      mr[n]->setText(QString::number(pair.longest));
      rr[n]->setText(QString::number(value));
      ProgressBar[n]->setRange(range.min, range.max);
      ProgressBar[n]->setValue(value);
    }
    // The headings follow the measure, with the order's value used as the index into the heading
    // texts of decade_table.
    qv::mostraMisura(Label10, Label16, Label12, Label18, static_cast<int>(*order));
  }
  // The box is cleared and then set, so the first row ends checked through a change from
  // unchecked, whatever its state before.
  CheckBox[0]->write(false);
  CheckBox[0]->write(true);
  // With order "ritardo" and class "ambo", the title reads "Le decine che hanno maggiore ritardo
  // di ambo".
  setWindowTitle("Le decine che hanno maggiore " + r.ordine + " di " + r.classe);
  // Records which source filled the window; principale reads this for every later combo change and
  // span step.
  statisticsState.sorgentedecine = r.principale ? kSuper : "";
  ComboBox10->write(r.ordine);
  ComboBox9->write(r.classe);
  // Both layers of the shadowed span end get the same text; SpeedButton1Click compares Label113
  // with the last draw.
  Label113->setText(r.fine);
  Label114->setText(r.fine);
  showWindow();
  raise();
}

void TForm30::CheckBoxClick(int row) { scegli(row, *this); }

void TForm30::FormClose() { statisticsState.sorgentedecine.clear(); }

// --- Running the source again -------------------------------------------------------------

void TForm30::ComboBox10Change() {
  // For the main window's run, the changed order becomes the main window's choice and the decade
  // calculation runs again; otherwise Form5 reruns its best ten with the new order.
  if (principale()) {
    qv::mainChoices().scegliCalcolo({.ordineDecine = ComboBox10->text()});
    qv::mainChoices().calcola(qv::MainCalc::Decine);
  } else {
    Form5->rilanciaMigliori(TForm5::CampoMigliori::Ordine, ComboBox10->text());
  }
}

void TForm30::ComboBox9Change() {
  if (principale()) {
    qv::mainChoices().scegliCalcolo({.classeDecine = ComboBox9->text()});
    qv::mainChoices().calcola(qv::MainCalc::Decine);
  } else {
    Form5->rilanciaMigliori(TForm5::CampoMigliori::Classe, ComboBox9->text());
  }
}

// delta is -1 or +1 from the step buttons.
void TForm30::passo(int delta) {
  if (!principale()) {
    Form5->passoMigliori(delta);
    return;
  }
  // The main window's span end is either the words "Ultima Estrazione" or a draw number. For
  // example, an end of 4000 with delta -1 gives "3999" as the new end, and the calculation runs
  // again.
  const QString text = qv::mainChoices().allaEstrazione();
  const int end = text == "Ultima Estrazione" ? archiveState.ultimaestrazione : qv::toInt(text);
  qv::mainChoices().scegliCalcolo({.alla = QString::number(qv::addSaturated(end, delta))});
  qv::mainChoices().calcola(qv::MainCalc::Decine);
}

void TForm30::SpeedButton2Click() { passo(-1); }

void TForm30::SpeedButton1Click() {
  // Stepping forward is refused when the shown span end is already the last draw of the archive.
  if (qv::toInt(Label113->text()) == archiveState.ultimaestrazione) {
    qv::showMessage("Nessuna estrazione successiva");
    return;
  }
  passo(+1);
}

// --- Exports and report -------------------------------------------------------------------

void TForm30::trovaruota() {
  // The pair that the export captions name: its decade, a blank, its wheel code.
  Edit1->write(BitBtn13->text().mid(qv::kDecadeExportLead.size() + 6, 2));
  // kWheelItems sits one place ahead of kWheelCodes, so the code at kWheelCodes[w - 1] names
  // kWheelItems[w]; with no match, ruotadecina keeps its previous wheel.
  for (int w = 1; w <= qv::kWheels; ++w)
    if (Edit1->text() == qs(qv::kWheelCodes[w - 1])) statisticsState.ruotadecina = std::string(qv::kWheelItems[w]);
}

std::optional<int> TForm30::decinaEsportata() {
  // The decade is read back from the BitBtn13 caption; if nothing matches, the result is an empty
  // optional and the message below.
  const std::optional<int> decade =
      qv::groupOfCaption(BitBtn13->text().toStdString(), qv::kDecadeExportLead.toStdString(), qv::kDecadeItems, 5);
  if (!decade) qv::showMessage("Attenzione: nessuna decina da esportare");
  return decade;
}

QString TForm30::titolo() const { return principale() ? "Ritardi e Frequenze Decine" : "Analisi Decine"; }

std::optional<EsportazioneSistema> TForm30::esportazione() {
  const std::optional<int> decade = decinaEsportata();
  if (!decade) return std::nullopt;
  // trovaruota runs only after the decade check, so a refused export leaves ruotadecina unchanged.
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
  // The window itself is handed over in chiude.
  e.chiude = this;
  return e;
}

void TForm30::BitBtn13Click() {
  // Both system exports send the same hand-over and differ only in the receiving method of
  // buildYourOwn.
  if (const auto e = esportazione()) qv::buildYourOwn().esportainsistema(*e);
}

void TForm30::BitBtn2Click() {
  if (const auto e = esportazione()) qv::buildYourOwn().staffettaridotti(*e);
}

void TForm30::BitBtn3Click() {
  const std::optional<int> decade = decinaEsportata();
  if (!decade) return;
  trovaruota();
  QStringList numbers;
  for (const std::string& t : qv::decadeMemoTexts(*decade)) numbers << QString::fromStdString(t);
  const QString ruota = QString::fromStdString(statisticsState.ruotadecina);
  // The memorandum gets the title with a blank and the wheel appended.
  esportainmemorandum(numbers, titolo() + " " + ruota, ruota);
}

void TForm30::BitBtn16Click() {
  // The heading is indented by 20 blanks and names the current order and class combos, which a run
  // sets to its own order and class.
  QStringList lines = qv::reportHeading(180, {QString(20, ' ') + "Le decine che hanno maggiore " + ComboBox10->text() +
                                              " di " + ComboBox9->text() + " - Quadrivento by " +
                                              qv::web::kProductAddress});
  for (int r = 0; r < 10; ++r)
    lines << qv::rigaStampa(r + 1, ris[r], Label12, rr[r], mr[r]);
  lines << "" << "" << QString("Ritardi e Frequenze delle Decine calcolati con Quadrivento - by ") +
                           qv::web::kProductAddress;
  qv::stampaanteprima(lines);
}
