/*
 * Builds and runs the "Frequenze su più numeri" window, which scans up to six typed numbers over a
 * span and a wheel and ranks the numbers that came out beside them. "Calcola" checks every control
 * before anything changes, then stores the scan in tabella_ and the span in span_. It fills the
 * result boxes, the ranked list and the chart, and shows the details of rank 1 through the hidden
 * SpeedButton1. The result boxes and the list combo both lead to dettagli, which also moves the
 * draw panel to the last joint draw. BitBtn13 toggles a selection mode in which result and entry
 * boxes pick numbers into numeridaesportare_, with their colours tracked in statoRis_ and
 * statoNumeri_; consegna hands those picks to the system windows.
 */
#include "statistics/companions_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "shared/hint_window.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/state.h"
#include "shared/web.h"
#include "statistics/statistics_state.h"

TForm8* Form8 = nullptr;

namespace {

// The title used in hand-overs, the memorandum caption and the report footer.
const char* kTitolo = "Frequenze su Più Numeri";
const QColor kMaroon = qv::look::kMaroon;

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TForm8::TForm8()
    : qv::PanelWindow("Form8", "Frequenze su più numeri", qv::BoxNames::Capital,
                      {.searchBox = "Edit1", .refresh = "SpeedButton3"}) {
  const QString spanHint = "In questo campo e' anche possibile scrivere un numero manualmente";
  const CompanionColumns columns = companionColumns(this);
  QVBoxLayout* left = columns.left;
  Image6 = columns.logo;

  // Entry: the six numbers, the span, the wheel, how many best numbers, "Calcola".
  auto* entry = qv::look::panel("Panel2", this, qv::look::kSilver);
  auto* entryGrid = new QGridLayout(entry);
  entryGrid->addWidget(captionLabel("Scrivi da 1 a 6 numeri e premi Calcola", entry), 0, 0, 1, 6);
  for (int k = 0; k < qv::kEntryBoxes; ++k) {
    // The boxes are named Edit7 to Edit12. The event filter turns a left click into a pick in
    // selection mode, and Enter into "Calcola".
    auto* box = new qv::EditBox(QString("Edit%1").arg(k + 7), entry);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(44);
    box->installEventFilter(this);
    entryGrid->addWidget(box, 1, k);
    Edit[k] = box;
  }
  entryGrid->addWidget(captionLabel("Il calcolo verra' effettuato dalla estrazione", entry), 2, 0, 1, 6);
  ComboBox1 = new qv::ComboBox("ComboBox1", entry, spanItems(true), "Prima Estrazione");
  ComboBox4 = new qv::ComboBox("ComboBox4", entry, spanItems(false), "Ultima Estrazione");
  ComboBox1->setToolTip(spanHint);
  ComboBox4->setToolTip(spanHint);
  auto* spanRow = new QHBoxLayout;
  spanRow->addWidget(ComboBox1);
  spanRow->addWidget(captionLabel("alla estrazione", entry));
  spanRow->addWidget(ComboBox4);
  entryGrid->addLayout(spanRow, 3, 0, 1, 6);
  auto* wheelRow = new QHBoxLayout;
  wheelRow->addWidget(captionLabel("Il calcolo verra effettuato", entry));
  ComboBox5 = new qv::ComboBox("ComboBox5", entry, wheelItems(), "Su Tutte le Ruote");
  wheelRow->addWidget(ComboBox5);
  SpeedButton2 = qv::helpButton("SpeedButton2", entry);
  wheelRow->addWidget(SpeedButton2);
  entryGrid->addLayout(wheelRow, 4, 0, 1, 6);
  auto* bestRow = new QHBoxLayout;
  bestRow->addWidget(captionLabel("Visualizza i ", entry));
  QStringList counts;
  for (int n = 1; n <= 10; ++n) counts << QString::number(n);
  // How many of the best numbers are written into the result boxes, 1 to 10.
  ComboBox2 = new qv::ComboBox("ComboBox2", entry, counts, "10");
  bestRow->addWidget(ComboBox2);
  bestRow->addWidget(captionLabel("Migliori", entry));
  bestRow->addStretch();
  BitBtn5 = new qv::Button("BitBtn5", entry, "Calcola");
  bestRow->addWidget(BitBtn5);
  entryGrid->addLayout(bestRow, 5, 0, 1, 6);
  ProgressBar1 = progressBar(entry);
  entryGrid->addWidget(ProgressBar1, 6, 0, 1, 6);
  left->addWidget(entry);

  // Results: the ten boxes, the list, the span of the results, the chart.
  left->addWidget(captionLabel("I numeri sottostanti sono quelli che si sono accoppiati maggiormente con ", this));
  left->addWidget(captionLabel("i numeri da te indicati. Clicca su ognuno di essi per vedere i dati nel ", this));
  left->addWidget(captionLabel("dettaglio.", this));
  auto* boxes = new QHBoxLayout;
  for (int k = 0; k < 10; ++k) {
    ris[k] = resultBox(QString("ris%1").arg(k + 1), this);
    boxes->addWidget(ris[k]);
  }
  left->addLayout(boxes);
  auto* listRow = new QGridLayout;
  listRow->addWidget(captionLabel("Questa e' una lista con tutti i 90 numeri ", this), 0, 0);
  listRow->addWidget(captionLabel("messi in ordine di frequenza       ------>", this), 1, 0);
  // Stays empty and disabled until a calculation fills it with the ranked numbers.
  ComboBox3 = new qv::ComboBox("ComboBox3", this, {}, "");
  ComboBox3->setEnabled(false);
  ComboBox3->setMinimumWidth(130);
  listRow->addWidget(ComboBox3, 0, 1, 2, 1);
  left->addLayout(listRow);
  auto* spanLine = new QHBoxLayout;
  spanLine->addWidget(captionLabel("Risultati dalla estrazione", this));
  dalla = valueLabel("dalla", this, kCompanionRed);
  spanLine->addWidget(dalla);
  spanLine->addWidget(captionLabel("alla estrazione", this));
  alla = valueLabel("alla", this, kCompanionRed);
  spanLine->addWidget(alla);
  spanLine->addStretch();
  left->addLayout(spanLine);
  Chart2 = new RankChart("Chart2", this, "I Numeri con maggiore frequenza");
  left->addWidget(Chart2, 1);

  // Details of one number.
  auto* details = qv::look::panel("Panel3", this, qv::look::kCream);
  auto* detailsGrid = new QGridLayout(details);
  auto* sentence = new QHBoxLayout;
  numero = valueLabel("numero", details, kCompanionRed);
  volte = valueLabel("volte", details, kCompanionRed);
  quantii = valueLabel("quantii", details, kCompanionRed);
  sentence->addWidget(captionLabel("Il numero", details));
  sentence->addWidget(numero);
  sentence->addWidget(captionLabel("si e' accoppiato", details));
  sentence->addWidget(volte);
  sentence->addWidget(captionLabel("volte con i", details));
  sentence->addWidget(quantii);
  sentence->addWidget(captionLabel("numeri da te indicati", details));
  sentence->addStretch();
  detailsGrid->addLayout(sentence, 0, 0, 1, 3);
  frequenza = valueLabel("frequenza", details, kCompanionRed);
  ritardo = valueLabel("ritardo", details, kCompanionBlue);
  Label30 = valueLabel("Label30", details, kCompanionBlue);
  detailsGrid->addWidget(captionLabel("La frequenza di sortita di coppia è:", details), 1, 0);
  detailsGrid->addWidget(frequenza, 1, 1);
  detailsGrid->addWidget(captionLabel("Il ritardo di sortita di coppie è:", details), 2, 0);
  detailsGrid->addWidget(ritardo, 2, 1);
  detailsGrid->addWidget(captionLabel("Il rapporto Frequenza - Ritardo è:", details), 3, 0);
  detailsGrid->addWidget(Label30, 3, 1);
  SpeedButton4 = printButton("SpeedButton4", details);
  detailsGrid->addWidget(SpeedButton4, 1, 2, 3, 1);
  detailsGrid->setColumnStretch(2, 1);
  left->addWidget(details);

  // Under the draw panel and the logo, the export panel.
  QVBoxLayout* right = columns.right;
  auto* exports = qv::look::panel("Panel8", this, qv::look::kOlive);
  auto* exportsLayout = new QVBoxLayout(exports);
  exportsLayout->addWidget(captionLabel("Esporta i Numeri", exports, "font-weight:bold; color:white;"));
  exportsLayout->addWidget(captionLabel("nei Sistemi", exports, "font-weight:bold; color:white;"));
  BitBtn13 = new qv::Button("BitBtn13", exports, "Seleziona i Numeri");
  textColour(BitBtn13, kCompanionBlue);
  Label46 = new qv::Label("Label46", exports, "Esporta 0 Numeri");
  Label46->setStyleSheet("font-weight:bold; color:yellow;");
  BitBtn6 = new qv::Button("BitBtn6", exports, "Esporta a Crea Tuo Sistema");
  BitBtn8 = new qv::Button("BitBtn8", exports, "Esporta a Sistemi Ridotti");
  BitBtn17 = new qv::Button("BitBtn17", exports, "Esporta a MemoranduM");
  for (QWidget* w : std::initializer_list<QWidget*>{BitBtn13, Label46, BitBtn6, BitBtn8, BitBtn17})
    exportsLayout->addWidget(w);
  // They stay off until the picks allow an export; controllopulsanti switches them by count.
  for (auto* b : {BitBtn6, BitBtn8, BitBtn17}) b->setEnabled(false);
  // The details of ris1: a captionless button that "Calcola" presses.
  SpeedButton1 = new qv::Button("SpeedButton1", exports);
  SpeedButton1->hide();
  right->addWidget(exports);
  right->addStretch();

  // Whenever the draw panel moves, the entered numbers and the listed number are marked again on
  // the new draw.
  panel->segnala = [this](qv::Move) { segnala(); };
  qv::bind(BitBtn5, this, &TForm8::BitBtn5Click);
  qv::bind(ComboBox3, this, &TForm8::ComboBox3Change);
  // Each result box passes its 1-based position to risClick.
  for (int k = 1; k <= 10; ++k) qv::bind(ris[k - 1], this, &TForm8::risClick, k);
  qv::bind(SpeedButton1, this, &TForm8::SpeedButton1Click);
  qv::bind(SpeedButton2, this, &TForm8::SpeedButton2Click);
  qv::bind(SpeedButton4, this, &TForm8::SpeedButton4Click);
  qv::bind(Image6, this, &TForm8::Image6Click);
  qv::bind(BitBtn13, this, &TForm8::BitBtn13Click);
  qv::bind(BitBtn6, this, &TForm8::BitBtn6Click);
  qv::bind(BitBtn8, this, &TForm8::BitBtn8Click);
  qv::bind(BitBtn17, this, &TForm8::BitBtn17Click);
}

void TForm8::apri() {
  PanelWindow::apri();
  Edit[0]->setFocus();
}

bool TForm8::eventFilter(QObject* watched, QEvent* event) {
  for (int k = 1; k <= qv::kEntryBoxes; ++k) {
    if (watched != Edit[k - 1]) continue;
    // The event is acted on here and then still passed to PanelWindow::eventFilter below.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
      qv::runGuarded([this, k] { EditClick(k); });
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) qv::runGuarded([this] { EditKeyDown(); });
    }
  }
  return qv::PanelWindow::eventFilter(watched, event);
}

void TForm8::EditKeyDown() { BitBtn5Click(); }

qv::EntryTexts TForm8::testi() const {
  qv::EntryTexts texts;
  for (int k = 0; k < qv::kEntryBoxes; ++k) texts[k] = Edit[k]->text().toStdString();
  return texts;
}

// --- "Calcola" ------------------------------------------------------------------------

void TForm8::BitBtn5Click() {
  ProgressBar1->setValue(0);
  const qv::EntryTexts texts = testi();
  // Only all-empty boxes stop here. Boxes holding the "0" written by an earlier calculation pass
  // this test, and readEntryNumbers then drops them.
  if (std::all_of(texts.begin(), texts.end(), [](const std::string& t) { return t.empty(); })) {
    qv::showMessage("Attenzione, devi inserire almeno un numero");
    Edit[0]->setFocus();
    return;
  }
  // Everything is read and checked before anything changes.
  const std::vector<int> chosen = qv::readEntryNumbers(texts);
  const auto wheel = qv::readWheel(ComboBox5->text().toStdString());
  if (!wheel.ok()) return qv::showMessage(q(wheel.refusal));
  const int last = archiveState.ultimaestrazione;
  const auto span = qv::readSpanChoice(ComboBox1->text().toStdString(), ComboBox4->text().toStdString(), last);
  if (!span.ok()) return qv::showMessage(q(span.refusal));
  const int best = qv::toInt(ComboBox2->text());

  // Leaving selection mode clears the picks, which belong to the previous results.
  if (selezione_) BitBtn13Click();
  ComboBox3->clear();
  for (qv::EditBox* box : Edit)
    if (box->text().isEmpty()) box->write("0");
  // The span combos take their resolved texts: "Prima Estrazione" becomes "1", and "Ultima
  // Estrazione" becomes the last draw's number.
  ComboBox1->write(q(span.value.first));
  ComboBox4->write(q(span.value.last));
  span_ = span.value.span;
  tabella_ = qv::scanCompanions(archiveState.archivio, qv::chosenSet(chosen), wheel.value, span_);
  const qv::CompanionRanking ranking = qv::rankCompanions(tabella_.counts);
  // The ranking is also kept in the shared statistics state.
  statisticsState.ordine.main = ranking.ordine;

  const QString first = Edit[0]->text();
  // The first entry box's text is left out of the list and the chart, so with 7 in it, 7 appears
  // in neither. The result boxes below take the ranking unfiltered.
  ComboBox3->addItems(rankList(ranking, first));
  // Only the first `best` boxes are rewritten; the rest keep what they showed before.
  for (int k = 1; k <= std::min(best, 10); ++k) ris[k - 1]->setText(QString::number(ranking.ordine[k - 1]));
  ComboBox3->setEnabled(true);
  ComboBox3->write("seleziona numero");
  dalla->setText(ComboBox1->text());
  alla->setText(ComboBox4->text());
  Chart2->setBars(rankBars(ranking, first));
  // The hidden button runs SpeedButton1Click, which shows the details of ris1's number; that box
  // is then painted as the one in detail.
  SpeedButton1->press();
  pulisciRis();
  colora(ris[0], Stato::Dettaglio);
}

// --- Details ---------------------------------------------------------------------------

void TForm8::dettagli(int n, const QString& text, bool dallaCasella) {
  // n must be 1..90; each caller gets it from readCompanion.
  const int count = tabella_.counts[n - 1];
  numero->setText(text);
  volte->setText(QString::number(count));
  // Counts the boxes holding a number other than "0", not the distinct chosen values.
  quantii->setText(QString::number(qv::enteredNumbers(testi())));
  frequenza->setText(QString::number(qv::jointFrequency(span_, count)));
  ritardo->setText(QString::number(tabella_.delays[n - 1]));
  // Only callers that start from a result box write the combo; the combo's own change handler
  // passes false.
  if (dallaCasella) ComboBox3->write(text);
  // A number that never came out beside the chosen ones has no draw to show: the panel
  // keeps its draw and is marked for the new number.
  if (count > 0) cercaestrazione();
  else segnala();
  rapporto();
}

void TForm8::cercaestrazione() {
  panel->cerca->write({});
  // The panel is sent to the last joint draw: the span end minus the delay read back from its
  // label, e.g. 5000 - 12 = 4988.
  panel->cerca->write(QString::number(span_.last - qv::toInt(ritardo->text())));
}

void TForm8::rapporto() {
  // Example: frequency 14 and delay 20 give -6, which is painted green; 0 or more is painted blue.
  const int value = qv::toInt(frequenza->text()) - qv::toInt(ritardo->text());
  Label30->setText(QString::number(value));
  qv::look::setColour(Label30, QPalette::WindowText, value < 0 ? kCompanionGreen : kCompanionBlue);
  // The print button appears once details exist, and its hint names the listed number.
  SpeedButton4->show();
  SpeedButton4->setToolTip("Stampa i Risultati per il numero " + ComboBox3->text());
}

void TForm8::SpeedButton1Click() {
  const auto n = qv::readCompanion(ris[0]->text().toStdString());
  // A refused text, such as the "00" of an unfilled box, shows nothing and gives no message.
  if (n.ok()) dettagli(n.value, ris[0]->text(), true);
}

void TForm8::ComboBox3Change() {
  const QString text = ComboBox3->text();
  const auto n = qv::readCompanion(text.toStdString());
  if (!n.ok()) return qv::showMessage(q(n.refusal));
  pulisciRis();
  // Any result box with the same number is highlighted; when the number is not among them, every
  // box stays normal.
  for (qv::Label* box : ris)
    if (box->text() == text) colora(box, Stato::Dettaglio);
  dettagli(n.value, text, false);
}

void TForm8::risClick(int k) {
  qv::Label* box = ris[k - 1];
  Stato& stato = statoRis_[k - 1];
  // In selection mode a click picks or unpicks the number; a box already in detail ignores the
  // click.
  if (stato == Stato::Selezionabile || stato == Stato::Selezionato) return scegli(box, stato, box->text());
  if (stato == Stato::Dettaglio) return;
  // "00" is the text of a box that no calculation has filled.
  if (box->text() == "00") {
    qv::showMessage("Attenzione: devi prima inserire da 1 a 6 numeri nelle apposite caselle e premere calcola.");
    Edit[0]->setFocus();
    return;
  }
  const auto n = qv::readCompanion(box->text().toStdString());
  if (!n.ok()) return qv::showMessage(q(n.refusal));
  dettagli(n.value, box->text(), true);
  pulisciRis();
  colora(box, Stato::Dettaglio);
}

// --- Marking ---------------------------------------------------------------------------

void TForm8::pulisci() { unmarkPanel(panel); }

void TForm8::segnala() {
  QStringList texts;
  for (const qv::EditBox* box : Edit) texts << box->text();
  // The listed number is included, so the number in detail is marked beside the chosen ones.
  texts << ComboBox3->text();
  markPanel(panel, texts);
}

void TForm8::pulisciRis() {
  for (qv::Label* box : ris) colora(box, Stato::Normale);
}

void TForm8::colora(qv::Label* box, Stato stato) {
  // box must be one of ris; k is its index there.
  const int k = static_cast<int>(std::find(ris.begin(), ris.end(), box) - ris.begin());
  statoRis_[k] = stato;
  // Colours are chosen by the enumerator's position in Stato, so reordering Stato recolours the
  // result boxes.
  const QColor colours[] = {kCompanionGreen, kCompanionBlue, kCompanionRed, kMaroon};
  paintBox(box, colours[static_cast<int>(stato)]);
}

void TForm8::coloraNumero(int k, Stato stato) {
  statoNumeri_[k - 1] = stato;
  qv::EditBox* box = Edit[k - 1];
  if (stato == Stato::Normale) {
    // Normale restores the default palette and cursor.
    box->setPalette(QPalette());
    box->unsetCursor();
    return;
  }
  // Entry boxes show red when selectable and maroon when selected.
  qv::look::setColour(box, QPalette::Base, stato == Stato::Selezionabile ? kCompanionRed : kMaroon);
  qv::look::setColour(box, QPalette::Text, Qt::white);
  box->setCursor(Qt::PointingHandCursor);
}

// --- Selection -------------------------------------------------------------------------

void TForm8::BitBtn13Click() {
  // Selection needs a calculation; ris1 still reading "00" means none has been done.
  if (ris[0]->text() == "00") {
    qv::showMessage(
        "Attenzione: prima di poter selezionare dei nueri da esportare devi  calcolare dei numeri tramite il "
        "pulsante 'Calcola'.");
    return;
  }
  if (!selezione_) {
    selezione_ = true;
    textColour(BitBtn13, kCompanionRed);
    if (sharedFlags.mostrasuggerimento == 1)
      Form48->mostraSuggerimento(
          "Clicca sui numeri in rosso per selezionare da 1 a 16 numeri da esportare ai \"Sistemi Ridotti\", a \"Crea "
          "il Tuo Sistema Ridotto\" o a \"MemoranduM\"");
    // Records which result box showed the details, so leaving selection can restore its highlight;
    // if no box is in detail, the earlier value stays.
    for (int k = 1; k <= 10; ++k)
      if (statoRis_[k - 1] == Stato::Dettaglio) risultatomostrato_ = k;
    // The panel marks are removed while numbers are being picked.
    pulisci();
    for (qv::Label* box : ris) colora(box, Stato::Selezionabile);
    for (int k = 1; k <= qv::kEntryBoxes; ++k) coloraNumero(k, Stato::Selezionabile);
    return;
  }
  selezione_ = false;
  textColour(BitBtn13, kCompanionBlue);
  // Leaving discards every pick, so the counter reads 0 and every export switches off.
  numeridaesportare_ = {};
  scriviConteggio();
  for (auto* b : {BitBtn6, BitBtn8, BitBtn17}) b->setEnabled(false);
  pulisciRis();
  for (int k = 1; k <= qv::kEntryBoxes; ++k) coloraNumero(k, Stato::Normale);
  if (risultatomostrato_ > 0) colora(ris[risultatomostrato_ - 1], Stato::Dettaglio);
}

void TForm8::esciSelezione() {
  if (selezione_) BitBtn13Click();
}

void TForm8::EditClick(int k) {
  Stato& stato = statoNumeri_[k - 1];
  if (stato == Stato::Selezionabile || stato == Stato::Selezionato) scegli(Edit[k - 1], stato, Edit[k - 1]->text());
}

void TForm8::scegli(QWidget* box, Stato& stato, const QString& text) {
  // Result boxes are labels; any other widget is an entry box and is recoloured by its 1-based
  // position.
  const auto paint = [&](Stato to) {
    if (auto* label = qobject_cast<qv::Label*>(box)) return colora(label, to);
    coloraNumero(static_cast<int>(std::find(Edit.begin(), Edit.end(), box) - Edit.begin()) + 1, to);
  };
  if (stato == Stato::Selezionabile) {
    // A box showing "0" or "00" is refused with a message instead of being picked.
    const auto n = qv::readPick(text.toStdString());
    if (!n.ok()) return qv::showMessage(q(n.refusal));
    switch (qv::addPick(numeridaesportare_, n.value)) {
      case qv::PickOutcome::AlreadyPicked:
        return qv::showMessage(QString("Attenzione: il numero %1 è già presente nella selezione").arg(n.value));
      // A pick beyond the sixteenth is dropped without a message.
      case qv::PickOutcome::Full: return;
      case qv::PickOutcome::Added: break;
    }
    paint(Stato::Selezionato);
  } else {
    // The number is freed by its text; when it is not among the picks, nothing changes.
    if (!qv::removePick(numeridaesportare_, qv::toInt(text))) return;
    paint(Stato::Selezionabile);
  }
  controllopulsanti();
  scriviConteggio();
}

void TForm8::scriviConteggio() { Label46->setText(QString("Esporta %1 Numeri").arg(quantidaesportare())); }

void TForm8::controllopulsanti() {
  // Example: 6 picks enable Sistemi Ridotti and MemoranduM but not Crea il Tuo Sistema Ridotto.
  const qv::PickExports on = qv::pickExports(quantidaesportare());
  BitBtn8->setEnabled(on.reduced);
  BitBtn6->setEnabled(on.buildYourOwn);
  BitBtn17->setEnabled(on.memorandum);
}

void TForm8::FormShow() {
  // Shown again with no first number, the window forgets its picks, and with them the selection mode.
  if (Edit[0]->text().isEmpty()) {
    esciSelezione();
    numeridaesportare_ = {};
  }
}

// --- Exports ---------------------------------------------------------------------------

std::optional<CompanionHandOver> TForm8::consegna(int minimum, const char* tooFew) {
  // The checks run in order: too few picks, then the wheel, then the span end. The first refusal
  // is shown and nothing is handed over.
  const std::vector<int> numbers = qv::pickedNumbers(numeridaesportare_);
  if (static_cast<int>(numbers.size()) < minimum) {
    qv::showMessage(tooFew);
    return std::nullopt;
  }
  const auto wheel = qv::readWheel(ComboBox5->text().toStdString());
  if (!wheel.ok()) {
    qv::showMessage(q(wheel.refusal));
    return std::nullopt;
  }
  const auto draw = qv::readExportDraw(ComboBox4->text().toStdString(), archiveState.ultimaestrazione);
  if (!draw.ok()) {
    qv::showMessage(q(draw.refusal));
    return std::nullopt;
  }
  // draw is the resolved draw number and endText what the combo shows afterwards; for "Ultima
  // Estrazione" both give the last draw's number.
  return CompanionHandOver{.numbers = numberTexts(numbers),
                           .count = static_cast<int>(numbers.size()),
                           .title = kTitolo,
                           .caption = QString("Numeri Importati da '%1'").arg(kTitolo),
                           .draw = QString::number(draw.value.draw),
                           .endText = q(draw.value.text),
                           .wheel = ComboBox5->text()};
}

void TForm8::BitBtn6Click() {
  // The upper bound is checked here, since consegna only checks a minimum.
  if (quantidaesportare() > qv::kMaxBuildYourOwnPicks) {
    qv::showMessage("Attenzione: puoi esportare al massimo dieci numeri a \"Crea il Tuo Sistema Ridotto\"");
    return;
  }
  const auto handOver = consegna(qv::kMinBuildYourOwnPicks, "Attenzione: devi esportare almeno sette numeri");
  if (!handOver) return;
  // The span-end combo is rewritten only after every check has passed.
  ComboBox4->write(handOver->endText);
  qv::buildYourOwn().esportainsistema(esportazioneSistema(*handOver));
}

void TForm8::BitBtn8Click() {
  const auto handOver = consegna(qv::kMinReducedPicks, "Attenzione: devi esportare almeno cinque numeri");
  if (!handOver) return;
  ComboBox4->write(handOver->endText);
  // The reduced systems receive the pick capacity, 16, as their maximum.
  qv::reducedSystems().esportainridotti({.numeri = handOver->numbers,
                            .titolo = handOver->title,
                            .estrazione = handOver->draw,
                            .ruota = handOver->wheel,
                            .massimo = qv::kPicks});
}

void TForm8::BitBtn17Click() {
  const std::vector<int> numbers = qv::pickedNumbers(numeridaesportare_);
  if (numbers.empty()) return qv::showMessage("Attenzione: devi esportare almeno un numero");
  const auto wheel = qv::readWheel(ComboBox5->text().toStdString());
  if (!wheel.ok()) return qv::showMessage(q(wheel.refusal));
  // A successful export switches the button off until the next pick change turns it back on
  // through controllopulsanti.
  if (esportainmemorandum(numberTexts(numbers), QString("%1 ").arg(kTitolo) + ComboBox5->text(), ComboBox5->text()))
    BitBtn17->setEnabled(false);
}

// --- Help, print, logo -----------------------------------------------------------------

void TForm8::SpeedButton2Click() {
  qv::showMessage(
      "Scrivi da 1 a 6 numeri nelle apposite caselle bianche e premi il pulsante \"Calcola\". Ti verranno mostrate le "
      "frequenze di tutti i numeri rispetto il gruppo di numeri da te inserito. I migliori dieci ti verranno indicati "
      "nei pulsanti verdi e nel grafico. Una volta calcolati i numeri potrai selezionareli ed esportarli ai sistemi o "
      "a Memorandum.");
}

void TForm8::SpeedButton4Click() {
  // Indent for the two heading lines.
  const QString indent(24, ' ');
  QStringList numbers, best;
  for (const qv::EditBox* box : Edit) numbers << box->text();
  for (const qv::Label* box : ris) best << box->text();
  // The report reads the controls as they are now: the last details shown and the current combos.
  QStringList lines = qv::reportHeading(
      180, {indent + "Frequenze su Più Numeri - i Risultati per il numero " + ComboBox3->text() + " " + ComboBox5->text(),
            indent + "Calcolati dalla Estrazione Numero " + ComboBox1->text() + " alla Estrazione Numero " +
                ComboBox4->text()});
  lines << ""
        << "Calcoli Eseguiti sui Numeri: " + numbers.join(' ') << "Ruota: " + ComboBox5->text() << ""
        << "Il numero " + numero->text() + " si è accoppiato " + volte->text() + " volte con i " + quantii->text() +
               " numeri da te indicati."
        << "La frequenza di sortita di coppia è: " + frequenza->text()
        << "Il ritardo di sortita di coppie è: " + ritardo->text()
        << "Il rapporto Frequenza - Ritardo è: " + Label30->text() << ""
        << ""
        << "I Numeri che Hanno Maggiore Frequenza di Uscita con i " + quantii->text() + " Numeri da te inseriti sono:"
        << best.join(' ') << ""
        << ""
        << "" << QString("%1 - by %2").arg(kTitolo, qv::web::kProductAddress);
  qv::stampaanteprima(lines);
}

void TForm8::Image6Click() { qv::web::lanciabrowser(); }
