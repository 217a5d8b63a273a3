/*
 * Shows the ranking of the best fixed-position cases over all wheels, handed in through mostra,
 * and lets the user rerun it, print it or export its first ten numbers. mostra stores the cases
 * together with the count, ranking and span end they were built with. descrizione and the exports
 * read these stored values, not the combos. Changing the count, the ranking or the span end writes
 * the new value into the matching control of Form78 and presses its BitBtn8, so Form78 does the
 * recalculation. If that fails, this window's combos are put back to the values of the list shown.
 * The help button also goes through Form78.
 */
#include "methods/fixed_extract_best_window.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "archive/archive_state.h"
#include "methods/fixed_extract_window.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/rich_edit.h"
#include "shared/web.h"
#include "statistics/ranking_exports.h"

TForm80* Form80 = nullptr;

namespace {

// The title and wheel text passed to the system and Memorandum exports.
const char* kTitolo = "I Migliori Fra Tutte Le Posizioni";
const char* kTutte = "Su Tutte le Ruote";

}  // namespace

TForm80::TForm80() : qv::Window("Form80", "Form80") {
  centreAtFirstShow();
  resize(820, 560);
  auto* layout = new QVBoxLayout(this);
  const QFont titleFont = qv::boldPixels(18);

  auto* titleRow = new QHBoxLayout;
  // Each title is a shadowed pair, a coloured label over a white one; mostra rewrites both halves
  // of the first.
  const auto first = qv::look::shadowedBox(this, "Label16", "Label17", "I 10 Più Ritardatari", Qt::red, titleFont, 360,
                                           Qt::AlignCenter);
  Label16 = first.labels.coloured;
  Label17 = first.labels.white;
  const auto second = qv::look::shadowedBox(this, "Label1", "Label2", "Fra Tutte le Posizioni", Qt::red, titleFont,
                                            300, Qt::AlignCenter);
  titleRow->addStretch();
  titleRow->addWidget(first.box);
  titleRow->addWidget(second.box);
  titleRow->addStretch();
  BitBtn7 = qv::helpButton("BitBtn7", this);
  titleRow->addWidget(BitBtn7);
  layout->addLayout(titleRow);

  // The values of the lines stand in columns in a fixed-pitch face. The longest line: the
  // last place of the longest list, the longest wheel name, every figure as long as the
  // archive's draws allow.
  RichEdit1 = qv::richList("RichEdit1", this);
  // The sample line takes place 4,500 for the widest place, wheel 2 (Cagliari, the longest name),
  // number 90 and kMaxDraws for each figure. Frequency 0 makes Freq-Rit equal to -kMaxDraws, the
  // widest difference with its sign.
  const int most = qv::kMaxDraws;
  qv::larghezzaRighe(RichEdit1, {qv::caseLine(qv::kAllCases, {.wheel = 2, .extract = 5, .number = 90, .delay = most,
                                                             .longestDelay = most, .outings = most, .frequency = 0})});
  layout->addWidget(RichEdit1, 1);

  auto* controls = new QHBoxLayout;
  // The span end and its steps.
  const qv::SpanEndPanel steps = qv::spanEndPanel("Panel2", this);
  Label113 = steps.Label113;
  Label114 = steps.Label114;
  SpeedButton2 = steps.SpeedButton2;
  SpeedButton1 = steps.SpeedButton1;
  controls->addWidget(steps.frame);
  const QFont small = qv::boldPixels(13);

  // The exports.
  QFrame* exports = qv::look::panel("Panel3", this, qv::look::kOlive);
  auto* exportsLayout = new QVBoxLayout(exports);
  exportsLayout->addWidget(qv::look::shadowedBox(exports, "Label107", "Label108",
                                                 "Esporta i primi 10 nei Sistemi o in MemoranduM", Qt::red, small, 380)
                               .box);
  const std::array<qv::Button*, 3> sent =
      qv::exportButtons(exports, exportsLayout, "Esporta i Primi 10 Numeri in ", {"BitBtn13", "BitBtn8", "BitBtn1"});
  // In order: to the system, to the reduced systems, to the Memorandum, matching the handlers
  // bound below.
  BitBtn13 = sent[0], BitBtn8 = sent[1], BitBtn1 = sent[2];
  controls->addWidget(exports, 1);

  // The count, the ranking, the print and "Chiudi".
  QFrame* choices = qv::look::panel("Panel4", this, qv::look::kOlive);
  auto* choicesLayout = new QVBoxLayout(choices);
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(
      qv::look::shadowedBox(choices, "Label69", "Label70", "Trova i ", Qt::red, small, 60).box);
  ComboBox2 = new qv::ComboBox("ComboBox2", choices, {"10", "20", "30", "40", "50", "100"}, "10");
  countRow->addWidget(ComboBox2);
  choicesLayout->addLayout(countRow);
  auto* rankingRow = new QHBoxLayout;
  rankingRow->addWidget(qv::look::shadowedBox(choices, "Label71", "Label72", "Più ", Qt::red, small, 60).box);
  QStringList rankings;
  // The items are built from kCaseRankingItems, so caseRankingOfItem in ComboBox3Change accepts
  // exactly these texts.
  for (const std::string_view item : qv::kCaseRankingItems) rankings << QString::fromUtf8(item.data(), item.size());
  ComboBox3 = new qv::ComboBox("ComboBox3", choices, rankings, "Ritardatari");
  rankingRow->addWidget(ComboBox3);
  choicesLayout->addLayout(rankingRow);
  BitBtn16 = new qv::Button("BitBtn16", choices, "Stampa");
  BitBtn16->setIcon(qv::look::printerIcon());
  BitBtn5 = new qv::Button("BitBtn5", choices, "Chiudi");
  choicesLayout->addWidget(BitBtn16);
  choicesLayout->addWidget(BitBtn5);
  controls->addWidget(choices);
  layout->addLayout(controls);

  qv::bind(SpeedButton1, this, &TForm80::SpeedButton1Click);
  qv::bind(SpeedButton2, this, &TForm80::SpeedButton2Click);
  qv::bind(ComboBox2, this, &TForm80::ComboBox2Change);
  qv::bind(ComboBox3, this, &TForm80::ComboBox3Change);
  qv::bind(BitBtn7, this, &TForm80::BitBtn7Click);
  qv::bind(BitBtn13, this, &TForm80::BitBtn13Click);
  qv::bind(BitBtn8, this, &TForm80::BitBtn8Click);
  qv::bind(BitBtn1, this, &TForm80::BitBtn1Click);
  qv::bind(BitBtn16, this, &TForm80::BitBtn16Click);
  // Chiudi only closes the window; the stored cases stay for the exports until the next mostra.
  qv::bind(BitBtn5, this, &TForm80::close);
  // A text typed into a combo that is none of its items is never used.
  ComboBox3->restoreOnEdit(&classifica_);
}

// Takes the cases by value and moves them in. quanti and classifica only label the result; the
// cases are not checked against them.
void TForm80::mostra(std::vector<qv::BestCase> cases, const QString& quanti, const QString& classifica,
                     const QString& fine) {
  cases_ = std::move(cases);
  quanti_ = quanti;
  classifica_ = classifica;
  std::vector<qv::Paragraph> lines;
  lines.reserve(cases_.size());
  for (std::size_t q = 0; q < cases_.size(); ++q) lines.push_back(qv::caseLine(static_cast<int>(q) + 1, cases_[q]));
  qv::scriviParagrafi(RichEdit1, lines);
  setWindowTitle("I " + quanti + " Più " + classifica + " Fra Tutte le Posizioni di Tutte le Ruote");
  Label16->setText("I " + quanti + " Più " + classifica);
  Label17->setText(Label16->text());
  ComboBox2->write(quanti);
  ComboBox3->write(classifica);
  // Both halves of the span-end label hold the end draw, and passo reads the end back from
  // Label113.
  Label113->setText(fine);
  Label114->setText(fine);
  showWindow();
}

void TForm80::ricalcola(qv::ComboBox* parentCombo, const QString& text) {
  try {
    // The new value goes into Form78's control, then its BitBtn8 runs the search again.
    qv::writeThenRun(parentCombo, text, [] { Form78->BitBtn8->press(); });
  } catch (...) {
    ComboBox2->write(quanti_);
    ComboBox3->write(classifica_);
    throw;
  }
}

void TForm80::ComboBox2Change() { ricalcola(Form78->ComboBox2, ComboBox2->text()); }

void TForm80::ComboBox3Change() {
  // Rejects any text outside the three rankings before Form78 is touched, putting the shown
  // ranking back.
  if (!qv::caseRankingOfItem(ComboBox3->text().toStdString())) {
    ComboBox3->write(classifica_);
    qv::showMessage("Attenzione: scegli fra Ritardatari, Frequenti e Probabili.");
    return;
  }
  ricalcola(Form78->ComboBox3, ComboBox3->text());
}

void TForm80::passo(int delta) {
  // passoFine works out the next end draw from the shown end, Form78's span combo and the
  // archive's last draw; nullopt leaves everything unchanged.
  const std::optional<int> end =
      qv::passoFine(delta, Label113->text(), Form78->ComboBox7->text(), archiveState.ultimaestrazione);
  if (end) ricalcola(Form78->ComboBox7, QString::number(*end));
}

void TForm80::SpeedButton1Click() { passo(+1); }

void TForm80::SpeedButton2Click() { passo(-1); }

void TForm80::BitBtn7Click() { Form78->SpeedButton3Click(); }

QString TForm80::descrizione() const {
  // Built from the values of the list shown, so an export after a failed recalculation still
  // describes what is on screen.
  return "I " + quanti_ + " Estratti Determinati Più " + classifica_ + " fra Tutte le Posizioni";
}

EsportazioneClassifica TForm80::esportazioneSistema() const {
  // The export also carries the span end from Label113 and the all-wheels text.
  return esportazioneClassifica(qv::bestCasesExport(cases_), "Numeri Importati da '" + descrizione() + "'", kTitolo,
                                Label113->text(), kTutte);
}

void TForm80::BitBtn13Click() { inviaAlSistema(esportazioneSistema()); }

// To "Sistemi Ridotti" through "Crea il Tuo Sistema Ridotto".
void TForm80::BitBtn8Click() { inviaAiRidotti(esportazioneSistema()); }

// The Memorandum gets the same ten-number list as the systems, with the description and the wheel
// text.
void TForm80::BitBtn1Click() { inviaAlMemorandum(qv::bestCasesExport(cases_), descrizione(), kTutte); }

void TForm80::BitBtn16Click() {
  // The title, indented by eight spaces, goes to reportHeading with 180. Then come the list's
  // lines as shown, two blank lines and a closing credit line, all sent to the print preview.
  QStringList lines = qv::reportHeading(
      180, {QString(8, ' ') + windowTitle() + " - Quadrivento by " + qv::web::kProductAddress});
  lines << qv::righe(RichEdit1) << "" << ""
        << QString("I Migliori Estratti Determinati su Tutte le Posizioni - by ") + qv::web::kProductAddress;
  qv::stampaanteprima(lines);
}
