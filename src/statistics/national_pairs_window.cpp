/*
 * Shows the best national pairs handed over by the national wheel window. mostra keeps the ranked
 * pairs, writes one formatted line per listed place, and sets the captions and the span end.
 * Changing the kind or stepping the span end writes into Form72's twin control and presses its
 * BitBtn21, so the pairs are computed again. The three export buttons send the numbers of the
 * first five stored pairs, and printing copies the visible list under the window title.
 */
#include "statistics/national_pairs_window.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/rich_edit.h"
#include "shared/web.h"
#include "statistics/national_wheel_window.h"
#include "statistics/ranking_exports.h"

TForm75* Form75 = nullptr;

namespace {

const char* kTitolo = "Ambi Più Frequenti sulla R. Naz.";
const char* kNazionale = "sulla Ruota Nazionale";

}  // namespace

TForm75::TForm75() : qv::Window("Form75", "Gli Ambi Più Frequenti della Ruota Nazionale - Quadrivento") {
  centreAtFirstShow();
  resize(760, 560);
  auto* layout = new QVBoxLayout(this);
  const QFont titleFont = qv::boldPixels(18);
  const QFont small = qv::boldPixels(13);
  auto* titleRow = new QHBoxLayout;
  const auto title = qv::look::shadowedBox(this, "Label16", "Label17", "Gli Ambi + Frequenti", Qt::black, titleFont,
                                           420, Qt::AlignCenter);
  Label16 = title.labels.coloured;
  Label17 = title.labels.white;
  titleRow->addStretch();
  titleRow->addWidget(title.box);
  titleRow->addStretch();
  BitBtn7 = qv::helpButton("BitBtn7", this);
  BitBtn7->setCursor(Qt::WhatsThisCursor);
  titleRow->addWidget(BitBtn7);
  layout->addLayout(titleRow);
  RichEdit1 = qv::richList("RichEdit1", this);
  qv::larghezzaRighe(RichEdit1, {qv::widestPairLine(100)});  // the most pairs the national window lists
  layout->addWidget(RichEdit1, 1);

  auto* controls = new QHBoxLayout;
  const qv::SpanEndPanel steps = qv::spanEndPanel("Panel2", this);
  Label113 = steps.Label113;
  Label114 = steps.Label114;
  SpeedButton2 = steps.SpeedButton2;
  SpeedButton1 = steps.SpeedButton1;
  auto* kind = new QHBoxLayout;
  kind->addWidget(new qv::Label("Label1", steps.frame, "Mostra gli Ambi più"));
  QStringList kinds;
  for (const std::string_view item : qv::kPairRankingItems) kinds << QString::fromUtf8(item.data(), item.size());
  ComboBox1 = new qv::ComboBox("ComboBox1", steps.frame, kinds, "Frequenti");
  kind->addWidget(ComboBox1);
  // The kind selector goes above the span-end controls, inside the same panel.
  steps.layout->insertLayout(0, kind);
  controls->addWidget(steps.frame);

  QFrame* exports = qv::look::panel("Panel3", this, qv::look::kOlive);
  auto* exportsLayout = new QVBoxLayout(exports);
  exportsLayout->addWidget(qv::look::shadowedBox(exports, "Label108", "Label107",
                                                 "Esporta i primi 5 Ambi nei Sistemi o a MemoranduM", Qt::red, small,
                                                 420)
                               .box);
  const std::array<qv::Button*, 3> sent =
      qv::exportButtons(exports, exportsLayout, "Esporta i Primi 5 Ambi in ", {"BitBtn13", "BitBtn8", "BitBtn1"});
  BitBtn13 = sent[0], BitBtn8 = sent[1], BitBtn1 = sent[2];
  BitBtn16 = new qv::Button("BitBtn16", exports, "Stampa");
  BitBtn16->setIcon(qv::look::printerIcon());
  BitBtn5 = new qv::Button("BitBtn5", exports, "Chiudi");
  auto* last = new QHBoxLayout;
  last->addWidget(BitBtn16);
  last->addWidget(BitBtn5);
  exportsLayout->addLayout(last);
  controls->addWidget(exports, 1);
  layout->addLayout(controls);

  qv::bind(ComboBox1, this, &TForm75::ComboBox1Change);
  qv::bind(SpeedButton1, this, &TForm75::SpeedButton1Click);
  qv::bind(SpeedButton2, this, &TForm75::SpeedButton2Click);
  qv::bind(BitBtn13, this, &TForm75::BitBtn13Click);
  qv::bind(BitBtn8, this, &TForm75::BitBtn8Click);
  qv::bind(BitBtn1, this, &TForm75::BitBtn1Click);
  qv::bind(BitBtn16, this, &TForm75::BitBtn16Click);
  qv::bind(BitBtn7, this, &TForm75::BitBtn7Click);
  qv::bind(BitBtn5, this, &TForm75::close);
  // A text typed into the kind that is none of its items is never used.
  ComboBox1->restoreOnEdit(&tipo_);
}

void TForm75::mostra(std::vector<qv::PairFigures> pairs, int listed, const QString& quanti, const QString& tipo,
                     qv::CountedSpan span, const QString& estrazione) {
  // The pairs are kept whole, even beyond listed, because the exports read the first five.
  pairs_ = std::move(pairs);
  tipo_ = tipo;
  estrazione_ = estrazione;
  std::vector<qv::Paragraph> lines;
  // Lists no more than the pairs received, so listed may exceed their number.
  for (int r = 0; r < listed && r < static_cast<int>(pairs_.size()); ++r)
    lines.push_back(qv::pairLine(r + 1, pairs_[r], span.first, span.last));
  qv::scriviParagrafi(RichEdit1, lines);
  // Any kind other than Frequenti is shown as Ritardatari, matching the second ranking item.
  const QString kind = tipo == "Frequenti" ? "Frequenti" : "Ritardatari";
  setWindowTitle("I " + quanti + " Ambi più " + kind + " sulla Ruota Nazionale - Quadrivento");
  Label16->setText("I " + quanti + " Ambi più " + kind);
  Label17->setText(Label16->text());
  ComboBox1->write(tipo);
  // span.last is the end actually used, already brought back to the draw count when the requested
  // end lay past it.
  Label113->setText(QString::number(span.last));
  Label114->setText(Label113->text());
  showWindow();
  // Scrolls the refilled list back to its first place.
  RichEdit1->moveCursor(QTextCursor::Start);
}

void TForm75::ComboBox1Change() {
  // A text that is no ranking item is refused before any run, and the last shown kind is restored.
  if (!qv::pairRankingOfItem(ComboBox1->text().toStdString())) {
    ComboBox1->write(tipo_);
    qv::showMessage("Attenzione: scegli fra Frequenti e Ritardatari.");
    return;
  }
  try {
    // BitBtn21 computes the pairs again; a failure restores the kind and rethrows.
    qv::writeThenRun(Form72->ComboBox1, ComboBox1->text(), [] { Form72->BitBtn21->press(); });
  } catch (...) {
    ComboBox1->write(tipo_);
    throw;
  }
}

void TForm75::passo(int delta) {
  // passoFine gets the shown end, Form72's end text and the number of the last national draw; no
  // value means nothing to run.
  const std::optional<int> end = qv::passoFine(delta, Label113->text(), Form72->ComboBox4->text(),
                                               archiveState.ultimaestrazione - qv::kNationalOffset);
  if (end) qv::writeThenRun(Form72->ComboBox4, QString::number(*end), [] { Form72->BitBtn21->press(); });
}

void TForm75::SpeedButton1Click() { passo(+1); }

void TForm75::SpeedButton2Click() { passo(-1); }

EsportazioneClassifica TForm75::esportazione() const {
  // Built from the pairs stored at the last run, so it matches the list on show rather than the
  // current combo.
  EsportazioneClassifica e = esportazioneClassifica(qv::nationalPairsExport(pairs_),
                                                    QString("Numeri Importati da '") + kTitolo + "'", kTitolo,
                                                    estrazione_, kNazionale);
  e.nazionale = true;
  return e;
}

void TForm75::BitBtn13Click() { inviaAlSistema(esportazione()); }

void TForm75::BitBtn8Click() { inviaAiRidotti(esportazione()); }

// The Memorandum gets the export list directly, without the caption fields.
void TForm75::BitBtn1Click() { inviaAlMemorandum(qv::nationalPairsExport(pairs_), kTitolo, kNazionale); }

void TForm75::BitBtn16Click() {
  // The heading uses the title mostra set, so printing before any run shows the constructor's
  // title.
  QStringList lines =
      qv::reportHeading(180, {QString(8, ' ') + windowTitle() + " - Quadrivento by " + qv::web::kProductAddress});
  // righe copies the list's lines as they are shown.
  lines << qv::righe(RichEdit1) << "" << ""
        << QString("I Migliori Ambi sulla Ruota Nazionale - by ") + qv::web::kProductAddress;
  qv::stampaanteprima(lines);
}

void TForm75::BitBtn7Click() {
  qv::showMessage(
      "In questa schermata ti vengono mostrati gli ambi che sono usciti più di frequente sulla Ruota Nazionale. Per "
      "ogni ambo, oltre al numero di sortite, ti vengono mostrate la Frequenza, il Ritardo Attuale e il rapporto "
      "Frequenza - Ritardo.");
}
