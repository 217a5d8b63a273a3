/*
 * Builds and drives the window shared by the two pair statistics. The constructor lays out the
 * entry panel, the result boxes, the ranked list, the chart, the history panel and the exports
 * from the Design, then binds every control. A search reads the chosen number, the wheel and the
 * span, scans the companions, and lets the subclass choose the ranking key through ricerca. It
 * then fills the list, the boxes and the chart, and presses SpeedButton1 so that the pair history
 * of the first box appears at once. Picking a box or a list entry rereads every input through
 * leggiCoppia and runs storia, which fills the shared labels, calls scriviStoria and moves the
 * viewer. The exports and the printout read the boxes and labels as the last search and pick left
 * them.
 */
#include "statistics/pair_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "shared/draw_panel.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/web.h"
#include "statistics/statistics_state.h"

namespace {

const char* kEdit7Hint = "Clicca 'Cerca' o premi invio sulla tastiera";
const char* kComboBox1Hint = "Seleziona un numero per vedere le sue statistiche";

// Turns the std::string texts returned by the qv readers, such as refusals and span texts, into
// QString.
QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// design_ keeps a copy of the Design, because the caption, help, reportRanking and boxesSkipChosen
// are read again long after construction.
PairWindow::PairWindow(const Design& design)
    : qv::PanelWindow(design.formName, design.caption, qv::BoxNames::Lower,
                      {.searchBox = "Edit1", .refresh = "SpeedButton3"}),
      design_(design) {
  centreAtFirstShow();
  const QString spanHint = "In questo campo e' anche possibile scrivere un numero manualmente";
  const CompanionColumns columns = companionColumns(this);
  QVBoxLayout* left = columns.left;
  Image6 = columns.logo;

  // The number, "Cerca", the instruction, the wheel and the span.
  auto* entry = qv::look::panel("Panel3", this, qv::look::kSilver);
  auto* entryGrid = new QGridLayout(entry);
  Edit7 = new qv::EditBox("Edit7", entry);
  QFont big = Edit7->font();
  big.setBold(true);
  big.setPixelSize(22);
  Edit7->setFont(big);
  Edit7->setAlignment(Qt::AlignCenter);
  Edit7->setFixedSize(64, 40);
  qv::look::setColour(Edit7, QPalette::Text, kCompanionBlue);
  // The filter lets Enter in Edit7 run the search; see eventFilter.
  Edit7->installEventFilter(this);
  entryGrid->addWidget(Edit7, 0, 0, 2, 1);
  button1 = new qv::Button("button1", entry, "Cerca");
  entryGrid->addWidget(button1, 0, 1);
  BitBtn7 = qv::helpButton("BitBtn7", entry);
  BitBtn7->setCursor(Qt::WhatsThisCursor);
  entryGrid->addWidget(BitBtn7, 1, 1);
  Memo1 = new qv::Memo("Memo1", entry);
  Memo1->setLines({"Scrivi un numero nella casella ", "bianca e premi \"Cerca\"."});
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  // The memo is sized to its two lines and to the width of the longer one, with a margin, and its
  // scroll bar is off, so the fixed box never scrolls.
  Memo1->setFixedHeight(2 * Memo1->fontMetrics().lineSpacing() + 12);
  Memo1->setMinimumWidth(Memo1->fontMetrics().horizontalAdvance("Scrivi un numero nella casella ") + 16);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  entryGrid->addWidget(Memo1, 0, 2, 2, 1);
  ProgressBar1 = progressBar(entry);
  entryGrid->addWidget(ProgressBar1, 2, 0, 1, 3);
  entryGrid->addWidget(captionLabel("Il calcolo verra effettuato su", entry), 3, 0, 1, 2);
  ComboBox5 = new qv::ComboBox("ComboBox5", entry, wheelItems(), "Su Tutte le Ruote");
  entryGrid->addWidget(ComboBox5, 3, 2);
  entryGrid->addWidget(captionLabel("Effettua il calcolo dalla estrazione", entry), 4, 0, 1, 2);
  ComboBox2 = new qv::ComboBox("ComboBox2", entry, spanItems(true), "Prima Estrazione");
  entryGrid->addWidget(ComboBox2, 4, 2);
  entryGrid->addWidget(captionLabel("alla estrazione", entry), 5, 0, 1, 2);
  // The span end takes its object name from the design, so each subclass can give it its own alias
  // (ComboBox3 or ComboBox4).
  fine = new qv::ComboBox(design.spanEnd, entry, spanItems(false), "Ultima Estrazione");
  entryGrid->addWidget(fine, 5, 2);
  for (auto* combo : {ComboBox2, fine}) combo->setToolTip(spanHint);
  left->addWidget(entry);

  // The companions: boxes, list, chart.
  auto* boxes = new QHBoxLayout;
  // ris holds design.boxes labels named ris1..risN. The 1-based k used in names and handlers maps
  // to ris[k-1].
  for (int k = 1; k <= design.boxes; ++k) {
    ris.push_back(resultBox(QString("ris%1").arg(k), this));
    boxes->addWidget(ris.back());
  }
  boxes->addStretch();
  left->addLayout(boxes);
  // At this point sottoRisultati holds only the list row; subclasses may insert their own lines
  // above it.
  sottoRisultati = new QVBoxLayout;
  left->addLayout(sottoRisultati);
  auto* listRow = new QHBoxLayout;
  listRow->addWidget(captionLabel("Risultati ricerca --->", this, "font-weight:bold; color:#0000ff;"));
  // The list stays disabled until a search fills it.
  ComboBox1 = new qv::ComboBox("ComboBox1", this, {}, "");
  ComboBox1->setEnabled(false);
  ComboBox1->setMinimumWidth(130);
  listRow->addWidget(ComboBox1);
  listRow->addStretch();
  sottoRisultati->addLayout(listRow);
  Chart2 = new RankChart("Chart2", this, design.chartTitle);
  left->addWidget(Chart2, 1);

  // The pair history and its printout.
  auto* history = qv::look::panel("Panel2", this, qv::look::kCream);
  auto* historyRow = new QHBoxLayout(history);
  // storiaArea is left empty here. The base only creates the labels, and each subclass adds the
  // sentences that place them.
  storiaArea = new QVBoxLayout;
  historyRow->addLayout(storiaArea, 1);
  numero = valueLabel("numero", history, kCompanionRed);
  numerotuo = valueLabel("numerotuo", history, kCompanionRed);
  quante = valueLabel("quante", history, kCompanionRed);
  estraz = valueLabel("estraz", history, kCompanionRed);
  tuo2 = valueLabel("tuo2", history, kCompanionRed);
  SpeedButton2 = printButton("SpeedButton2", history);
  historyRow->addWidget(SpeedButton2, 0, Qt::AlignTop);
  left->addWidget(history);

  // Under the draw panel and the logo, the exports.
  QVBoxLayout* right = columns.right;
  auto* exports = qv::look::panel("Panel8", this, qv::look::kOlive);
  auto* exportsLayout = new QVBoxLayout(exports);
  const QString white = "font-weight:bold; color:white;";
  exportsLayout->addWidget(captionLabel("Esporta i Numeri", exports, white));
  esporta = new qv::Label(design.exportLabel, exports, "Esporta il Numero xx e i suoi");
  esporta->setStyleSheet(white);
  Label46 = new qv::Label("Label46", exports, design.exportTarget);
  Label46->setStyleSheet(white);
  BitBtn13 = new qv::Button("BitBtn13", exports, "Esporta a Crea Tuo Sistema");
  BitBtn6 = new qv::Button("BitBtn6", exports, "Esporta a Sistemi Ridotti");
  BitBtn17 = new qv::Button("BitBtn17", exports, "Esporta a MemoranduM");
  for (QWidget* w : std::initializer_list<QWidget*>{esporta, Label46, BitBtn13, BitBtn6, BitBtn17})
    exportsLayout->addWidget(w);
  // The export buttons stay disabled until a search succeeds.
  for (auto* b : {BitBtn13, BitBtn6, BitBtn17}) b->setEnabled(false);
  right->addWidget(exports);
  right->addStretch();
  SpeedButton1 = new qv::Button("SpeedButton1", this);
  // SpeedButton1 is never visible; only the search presses it, from code.
  SpeedButton1->hide();

  // Whenever the panel signals a move, the two numbers are marked again.
  panel->segnala = [this](qv::Move) { segnala(); };
  qv::bind(button1, this, &PairWindow::button1Click);
  qv::bind(Edit7, this, &PairWindow::Edit7Change);
  // Each box is bound together with its own 1-based index.
  for (int k = 1; k <= design.boxes; ++k) qv::bind(ris[k - 1], this, &PairWindow::risClick, k);
  qv::bind(SpeedButton1, this, &PairWindow::SpeedButton1Click);
  qv::bind(ComboBox1, this, &PairWindow::ComboBox1Change);
  qv::bind(BitBtn7, this, &PairWindow::BitBtn7Click);
  qv::bind(Image6, this, &PairWindow::Image6Click);
  qv::bind(BitBtn13, this, &PairWindow::BitBtn13Click);
  qv::bind(BitBtn6, this, &PairWindow::BitBtn6Click);
  qv::bind(BitBtn17, this, &PairWindow::BitBtn17Click);
  qv::bind(SpeedButton2, this, &PairWindow::SpeedButton2Click);
}

void PairWindow::FormShow() { Edit7->setFocus(); }

bool PairWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit7 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return and keypad Enter are both consumed, so Edit7 never receives them. Every other event
    // goes on to the base filter.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      qv::runGuarded([this] { Edit7KeyDown(); });
      return true;
    }
  }
  return qv::PanelWindow::eventFilter(watched, event);
}

void PairWindow::Edit7KeyDown() { button1Click(); }

// The hint shows only while the box holds text.
void PairWindow::Edit7Change() { Edit7->setToolTip(Edit7->text().isEmpty() ? QString() : kEdit7Hint); }

// --- The search -------------------------------------------------------------------------

void PairWindow::button1Click() {
  // The bar is reset first, so a refused search also leaves it at 0.
  ProgressBar1->setValue(0);
  // Everything is read and checked before anything changes.
  const auto chosen = qv::readSearchNumber(Edit7->text().toStdString());
  if (!chosen.ok()) {
    qv::showMessage(q(chosen.refusal));
    Edit7->setFocus();
    return;
  }
  const auto wheel = qv::readWheel(ComboBox5->text().toStdString());
  if (!wheel.ok()) return qv::showMessage(q(wheel.refusal));
  const auto span = qv::readSpanChoice(ComboBox2->text().toStdString(), fine->text().toStdString(),
                                       archiveState.ultimaestrazione);
  if (!span.ok()) return qv::showMessage(q(span.refusal));

  // Reached only after every check has passed. The span combos get back the texts readSpanChoice
  // returned, so later reads in leggiCoppia see the same span.
  ComboBox1->clear();
  ComboBox2->write(q(span.value.first));
  fine->write(q(span.value.last));
  const qv::CompanionTable table =
      qv::scanCompanions(archiveState.archivio, qv::chosenSet({chosen.value}), wheel.value, span.value.span);
  // ricerca lets the subclass keep its data and choose the key. The resulting order is also stored
  // in the shared statisticsState.
  const qv::CompanionRanking ranking = qv::rankCompanions(ricerca(table));
  statisticsState.ordine.main = ranking.ordine;

  const QString chosenText = Edit7->text();
  ComboBox1->addItems(rankList(ranking, chosenText));
  ComboBox1->setEnabled(true);
  ComboBox1->write("seleziona numero");
  size_t box = 0;
  // The boxes are filled in rank order until all are used. With boxesSkipChosen, the chosen number
  // is passed over: if it ranks third, the boxes hold ranks 1, 2, 4, 5 and so on.
  for (int rank = 1; rank <= qv::kNumbers && box < ris.size(); ++rank) {
    const int n = ranking.ordine[rank - 1];
    if (design_.boxesSkipChosen && n == chosen.value) continue;
    ris[box++]->setText(QString::number(n));
  }
  // All boxes turn green and ris1 turns red, matching the pick SpeedButton1 makes next; that pick
  // paints nothing itself.
  pulisciRis();
  paintBox(ris[0], kCompanionRed);
  Chart2->setBars(rankBars(ranking, chosenText));
  // The press runs SpeedButton1Click, which calls scegli(1, false).
  SpeedButton1->press();
  for (auto* b : {BitBtn13, BitBtn6, BitBtn17}) b->setEnabled(true);
  esporta->setText("Esporta il Numero " + chosenText + " e i suoi");
}

// --- Picking a companion -------------------------------------------------------------------

void PairWindow::pulisciRis() {
  for (qv::Label* box : ris) paintBox(box, kCompanionGreen);
}

void PairWindow::risClick(int k) {
  // A box reading "00" is treated as not yet searched and is refused.
  if (ris[k - 1]->text() == "00") {
    qv::showMessage("Attenzione: devi prima inserire 1 numero nell' apposita casella e premere cerca.");
    Edit7->setFocus();
    return;
  }
  scegli(k, true);
}

void PairWindow::SpeedButton1Click() {
  // When ris1 still reads "00", the press does nothing and shows no message.
  if (ris[0]->text() != "00") scegli(1, false);
}

// If any input is refused, this stops before anything changes. The companion must be written into
// ComboBox1 before storia runs, because storia copies ComboBox1's text into numero and tuo2.
void PairWindow::scegli(int k, bool paint) {
  const QString text = ris[k - 1]->text();
  const auto inputs = leggiCoppia(text);
  if (!inputs) return;
  ComboBox1->write(text);
  primaDellaStoria(inputs->companion, text);
  storia(*inputs);
  if (paint) {
    pulisciRis();
    paintBox(ris[k - 1], kCompanionRed);
  }
  dopoLaScelta();
}

void PairWindow::ComboBox1Change() {
  combocambia();
  // The history is built first; the tooltip shows only while the list holds text.
  ComboBox1->setToolTip(ComboBox1->text().isEmpty() ? QString() : kComboBox1Hint);
}

void PairWindow::combocambia() {
  if (const auto inputs = leggiCoppia(ComboBox1->text())) storia(*inputs);
}

std::optional<PairWindow::PairInputs> PairWindow::leggiCoppia(const QString& companionText) {
  // The checks run in order (companion, chosen number, wheel, span), and the first refusal shows
  // its message and ends the read. Only a bad chosen number moves the focus back to Edit7.
  const auto refuse = [](const std::string& refusal) {
    qv::showMessage(q(refusal));
    return std::nullopt;
  };
  const auto companion = qv::readCompanion(companionText.toStdString());
  if (!companion.ok()) return refuse(companion.refusal);
  const auto chosen = qv::readSearchNumber(Edit7->text().toStdString());
  if (!chosen.ok()) {
    Edit7->setFocus();
    return refuse(chosen.refusal);
  }
  const auto wheel = qv::readWheel(ComboBox5->text().toStdString());
  if (!wheel.ok()) return refuse(wheel.refusal);
  const auto span = qv::readSpanChoice(ComboBox2->text().toStdString(), fine->text().toStdString(),
                                       archiveState.ultimaestrazione);
  if (!span.ok()) return refuse(span.refusal);
  return PairInputs{chosen.value, companion.value, wheel.value, span.value};
}

void PairWindow::storia(const PairInputs& inputs) {
  // The span combos are rewritten with the texts from the last read, just as the search does.
  ComboBox2->write(q(inputs.span.first));
  fine->write(q(inputs.span.last));
  const qv::PairHistory history =
      qv::pairHistory(archiveState.archivio, inputs.chosen, inputs.companion, inputs.wheel, inputs.span.span);
  // numero and tuo2 take their text from ComboBox1, so the list must already show the companion:
  // scegli writes it there, and combocambia finds it there.
  numero->setText(ComboBox1->text());
  numerotuo->setText(Edit7->text());
  estraz->setText(QString::number(history.lastJoint));
  tuo2->setText(ComboBox1->text());
  scriviStoria(inputs, history);
  // The viewer goes to the last joint draw; with none it stays where it is.
  if (history.lastJoint > 0) {
    mostraEstrazione(QString::number(history.lastJoint));
  } else {
    panel->specchiaestrazione(qv::Move::Other);
  }
  // The print button appears only once a pair history has been written.
  SpeedButton2->show();
  SpeedButton2->setToolTip("Stampa i Risultati per la coppia " + Edit7->text() + " " + ComboBox1->text());
}

void PairWindow::mostraEstrazione(const QString& draw) {
  qv::mainViewer().cerca({});
  panel->mostra(draw);
}

// Marks the panel with the chosen number and the companion currently in the list.
void PairWindow::segnala() { markPanel(panel, {Edit7->text(), ComboBox1->text()}); }

// --- Exports and printout -------------------------------------------------------------------

std::vector<std::string> PairWindow::compagni() const {
  std::vector<std::string> texts;
  // Only the first nine boxes are exported, even when the window has ten.
  for (int k = 0; k < 9; ++k) texts.push_back(ris[k]->text().toStdString());
  return texts;
}

std::optional<CompanionHandOver> PairWindow::consegna() {
  // All three reads run before any check. The first non-empty refusal, in the order numbers,
  // wheel, draw, is shown and nothing is handed over.
  const auto numbers = qv::pairExportNumbers(Edit7->text().toStdString(), compagni());
  const auto wheel = qv::readWheel(ComboBox5->text().toStdString());
  const auto draw = qv::readExportDraw(fine->text().toStdString(), archiveState.ultimaestrazione);
  for (const std::string* refusal : {&numbers.refusal, &wheel.refusal, &draw.refusal})
    if (!refusal->empty()) {
      qv::showMessage(q(*refusal));
      return std::nullopt;
    }
  // draw carries the export draw as a number, and endText its text, which both system exports
  // write back into the span end.
  return CompanionHandOver{.numbers = numberTexts(numbers.value),
                           .count = static_cast<int>(numbers.value.size()),
                           .title = design_.caption,
                           .caption = "Numeri Importati da '" + design_.caption + "'",
                           .draw = QString::number(draw.value.draw),
                           .endText = q(draw.value.text),
                           .wheel = ComboBox5->text()};
}

void PairWindow::BitBtn13Click() {
  const auto handOver = consegna();
  if (!handOver) return;
  // The span end is rewritten with the checked export text before the hand-over.
  fine->write(handOver->endText);
  qv::buildYourOwn().esportainsistema(esportazioneSistema(*handOver));
}

void PairWindow::BitBtn6Click() {
  const auto handOver = consegna();
  if (!handOver) return;
  fine->write(handOver->endText);
  qv::buildYourOwn().staffettaridotti(esportazioneSistema(*handOver));
}

void PairWindow::BitBtn17Click() {
  // This export checks the numbers and the wheel but not the span end. The button is disabled when
  // esportainmemorandum returns true, and only the next search enables it again.
  const auto numbers = qv::pairExportNumbers(Edit7->text().toStdString(), compagni());
  if (!numbers.ok()) return qv::showMessage(q(numbers.refusal));
  const auto wheel = qv::readWheel(ComboBox5->text().toStdString());
  if (!wheel.ok()) return qv::showMessage(q(wheel.refusal));
  if (esportainmemorandum(numberTexts(numbers.value), design_.caption + " " + ComboBox5->text(), ComboBox5->text()))
    BitBtn17->setEnabled(false);
}

void PairWindow::SpeedButton2Click() {
  // The 24-space indent is applied to the two heading lines.
  const QString indent(24, ' ');
  QStringList companions;
  // Unlike the exports, the printout lists every box, nine or ten.
  for (const qv::Label* box : ris) companions << box->text();
  QStringList lines = qv::reportHeading(
      180, {indent + design_.caption + " - i Risultati per la coppia " + Edit7->text() + " " + ComboBox1->text() + " " +
                ComboBox5->text(),
            indent + "Calcolati dalla Estrazione Numero " + ComboBox2->text() + " alla Estrazione Numero " +
                fine->text()});
  lines << ""
        << "Calcoli Eseguiti sui Numeri: " + Edit7->text() + " " + ComboBox1->text() << "Ruota: " + ComboBox5->text()
        << "" << "Il numero " + numerotuo->text() + " si è accoppiato l'ultima volta con il numero " + numero->text();
  // The subclass lines sit between the "l'ultima volta" line and the ranking.
  lines << corpoStampa();
  lines << ""
        << "" << design_.reportRanking + Edit7->text() + " sono:" << companions.join(' ') << ""
        << ""
        << "" << QString("%1 - by %2").arg(design_.caption, qv::web::kProductAddress);
  qv::stampaanteprima(lines);
}

// Shows the help text from the design.
void PairWindow::BitBtn7Click() { qv::showMessage(design_.help); }

void PairWindow::Image6Click() { qv::web::lanciabrowser(); }
