/*
 * Builds the even/odd statistics window: combos for the mix, the wheel and the span, a Calcola
 * button, a result panel and a colour legend. Calcola checks the wheel, then the mix, then the
 * span, and stops at the first refusal. It then runs scanEvenOdd over the shared archive and
 * writes the result into the labels and the draw list. The draw panel's segnala hook recolours the
 * shown draw on each call, marking the chosen wheels whose five numbers have the chosen mix.
 * Picking an entry in the list hands its text to the panel to show that draw.
 */
#include "statistics/even_odd_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/result_controls.h"
#include "shared/web.h"
#include "statistics/even_odd.h"
#include "statistics/group_controls.h"
#include "statistics/group_inputs.h"
#include "statistics/group_scan.h"

// Starts null; nothing in this file assigns it.
TForm15* Form15 = nullptr;

namespace {

// Aqua marks even numbers and yellow odd ones, both in segnala and in the legend rows.
const QColor kAqua(0x00, 0xFF, 0xFF), kYellow(0xFF, 0xFF, 0x00);

// A result value in bold dark red; its placeholder text stays until the first successful Calcola.
qv::Label* valore(const char* name, QWidget* parent, const char* text) {
  auto* label = new qv::Label(name, parent, text);
  label->setStyleSheet("font-weight:bold; color:#b00000;");
  return label;
}

// Items keep kMixItems order, so the default "Solo Pari" is the first of them.
QStringList mixItems() {
  QStringList items;
  for (const auto& [text, evens] : qv::kMixItems) items << QString::fromUtf8(text.data(), text.size());
  return items;
}

// The mix of the combo's text; a text that is none of its items is refused with a message.
std::optional<int> sceltaMix(const qv::ComboBox* combo) {
  // A refusal shows its own message text and yields nullopt, which both callers treat as a reason
  // to stop.
  const qv::Checked<int> evens = qv::readMixChoice(combo->text().toStdString());
  if (!evens.ok()) {
    qv::showMessage(QString::fromStdString(evens.refusal));
    return std::nullopt;
  }
  return evens.value;
}

// One legend row: a 14 by 14 bordered square filled with the colour, then its caption, packed to
// the left.
QWidget* legenda(QWidget* parent, const char* shape, const QColor& colour, const char* label, const char* text) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* square = new QLabel(row);
  square->setObjectName(shape);
  square->setFixedSize(14, 14);
  square->setStyleSheet(QString("background:%1; border:1px solid black;").arg(colour.name()));
  auto* caption = new QLabel(text, row);
  caption->setObjectName(label);
  layout->addWidget(square);
  layout->addWidget(caption);
  layout->addStretch();
  return row;
}

}  // namespace

// The left column takes the choices, the Calcola button, the progress bar, the results and the
// legend; the right column takes only the logo.
TForm15::TForm15()
    : qv::PanelWindow("Form15", "Calcola statistiche su pari e dispari", qv::BoxNames::Lower,
                      {.searchBox = "Edit7", .refresh = "SpeedButton3"}) {
  BitBtn7 = qv::helpButton("BitBtn7", this, qv::HelpLook::Flat);
  const auto [left, right] = qv::colonne(this, "STATISTICHE SU PARI E DISPARI", BitBtn7);

  auto* choices = new QGridLayout;
  choices->addWidget(new QLabel("Calcola il ritardo di un estrazione con numeri", this), 0, 0);
  ComboBox2 = new qv::ComboBox("ComboBox2", this, mixItems(), "Solo Pari");
  choices->addWidget(ComboBox2, 0, 1);
  choices->addWidget(new QLabel("Effettua il calcolo", this), 1, 0);
  ComboBox5 = new qv::ComboBox("ComboBox5", this, qv::wheelComboItems(), "Su Tutte le Ruote");
  choices->addWidget(ComboBox5, 1, 1);
  choices->addWidget(new QLabel("Il calcolo verra' effettuato dalla estrazione", this), 2, 0);
  ComboBox1 = new qv::ComboBox("ComboBox1", this, qv::spanStartItems(), "Prima Estrazione");
  choices->addWidget(ComboBox1, 2, 1);
  choices->addWidget(new QLabel("alla estrazione", this), 3, 0);
  ComboBox4 = new qv::ComboBox("ComboBox4", this, qv::spanEndItems(), "Ultima Estrazione");
  choices->addWidget(ComboBox4, 3, 1);
  for (auto* combo : {ComboBox1, ComboBox4}) combo->setToolTip(qv::kSpanHint);
  left->addLayout(choices);
  BitBtn5 = new qv::Button("BitBtn5", this, "Calcola");
  left->addWidget(BitBtn5, 0, Qt::AlignLeft);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setFixedHeight(8);
  // Reset here with 0; BitBtn5Click resets it again with the span's last draw before each scan.
  qv::azzeraBarra(ProgressBar1, 0);
  left->addWidget(ProgressBar1);

  auto* results = qv::look::panel("Panel2", this, qv::look::kCream);
  auto* lines = new QVBoxLayout(results);
  // Each call adds one row of widgets to the results panel, the trailing stretch keeping them
  // packed to the left.
  const auto line = [&](std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* w : widgets) row->addWidget(w);
    row->addStretch();
    lines->addLayout(row);
  };
  const auto text = [results](const char* words) { return new QLabel(words, results); };
  dalla = valore("dalla", results, "xx");
  alla = valore("alla", results, "xx");
  decina = valore("decina", results, "xxxxx");
  decina2 = valore("decina2", results, "xxxxx");
  qualeRuota = valore("qualeRuota", results, "xxxxx");
  Label4 = valore("Label4", results, "xx");
  volte = valore("volte", results, "xxxxx");
  freq = valore("freq", results, "xxxxx");
  prossima = valore("prossima", results, "xxxxx");
  // Starts empty; each Calcola refills it with the draws of the scan.
  ComboBox3 = new qv::ComboBox("ComboBox3", results, {}, "");
  ComboBox3->setMinimumWidth(110);
  line({text("Risultati dalla estrazione"), dalla, text("alla estrazione"), alla});
  line({text("L'attuale ritardo di una estrazione con numeri"), decina});
  line({text("calcolato"), qualeRuota});
  line({text("e' di:"), Label4, text("estrazioni.")});
  line({text("In totale ci sono state"), volte, text("estrazioni con numeri"), decina2});
  line({text("nelle seguenti estrazioni"), ComboBox3});
  line({text("La Frequenza e' "), freq});
  line({text("Prossima sortita prevista tra "), prossima, text("estrazioni")});
  left->addWidget(results);
  left->addWidget(legenda(this, "Shape1", kAqua, "Label16", "Numeri Pari"));
  left->addWidget(legenda(this, "Shape2", kYellow, "Label21", "Numeri Dispari"));
  left->addStretch();

  Image6 = qv::look::productLogo(this, 16);
  right->addWidget(Image6, 0, Qt::AlignRight);
  right->addStretch();

  // The Move argument is ignored, so every call of the hook recolours in the same way.
  panel->segnala = [this](qv::Move) { segnala(); };
  qv::bind(BitBtn5, this, &TForm15::BitBtn5Click);
  qv::bind(ComboBox3, this, &TForm15::ComboBox3Change);
  qv::bind(BitBtn7, this, &TForm15::BitBtn7Click);
  qv::bind(Image6, this, &TForm15::Image6Click);
  setDefaultButton(BitBtn5);
}

// Wheel, mix and span are checked first; a refusal returns before the panel is cleared or any
// label is written.
void TForm15::BitBtn5Click() {
  const std::optional<int> wheel = qv::sceltaRuota(ComboBox5);
  if (!wheel) return;
  const std::optional<int> evens = sceltaMix(ComboBox2);
  if (!evens) return;
  const std::optional<qv::Span> span = qv::sceltaIntervallo(ComboBox1, ComboBox4, qv::PastLastDraw::AsTyped);
  if (!span) return;
  qv::azzeraBarra(ProgressBar1, span->last);
  // Removes the colouring of the shown draw; the panel is not recoloured until its hook runs
  // again.
  pulisci();
  // The labels then show delay, count, frequency and next exactly as returned, so next can be
  // negative.
  const qv::EvenOddResult r = qv::scanEvenOdd(archiveState.archivio, *evens, *wheel, *span);
  Label4->setText(QString::number(r.delay));
  decina->setText(ComboBox2->text());
  decina2->setText(ComboBox2->text());
  qualeRuota->setText(ComboBox5->text());
  volte->setText(QString::number(r.count));
  freq->setText(QString::number(r.frequency));
  prossima->setText(QString::number(r.next));
  dalla->setText(QString::number(span->first));
  alla->setText(QString::number(span->last));
  qv::riempiLista(ComboBox3, r.draws, true);
}

// An empty QPalette puts each cell back on the default palette, undoing the Base colour set by
// segnala.
void TForm15::pulisci() {
  for (qv::EditBox* cell : panel->caselle) cell->setPalette(QPalette());
}

// Clears first, so a refused choice leaves the panel uncoloured; a bad mix also shows its message
// on every call of the hook.
void TForm15::segnala() {
  pulisci();
  const std::optional<int> wheel = qv::sceltaRuota(ComboBox5);
  if (!wheel) return;
  const std::optional<int> evens = sceltaMix(ComboBox2);
  if (!evens) return;
  // The panel's numbers, all read before any cell is coloured.
  std::array<int, 50> numbers{};
  // Fifty cells, five for each of the ten wheels in wheel order.
  for (int p = 0; p < 50; ++p) numbers[p] = qv::toInt(panel->caselle[p]->text());
  const qv::WheelRange wheels = qv::wheelsOf(*wheel);
  for (int w = wheels.first; w <= wheels.last; ++w) {
    // Wheel w starts at cell 5 * (w - 1): wheel 3 uses cells 10 to 14.
    const int first = 5 * (w - 1);
    // showsMix refuses a wheel whose first cell is 0, so an undrawn wheel is never coloured.
    if (!qv::showsMix({numbers[first], numbers[first + 1], numbers[first + 2], numbers[first + 3], numbers[first + 4]},
                      *evens))
      continue;
    // Each cell of a matching wheel gets its colour by its own parity.
    for (int p = first; p < first + 5; ++p)
      qv::look::setColour(panel->caselle[p], QPalette::Base, numbers[p] % 2 == 0 ? kAqua : kYellow);
  }
}

// Hands the picked entry's text to the panel to show that draw.
void TForm15::ComboBox3Change() { panel->mostra(ComboBox3->text()); }

// Explains the window's use in a message box.
void TForm15::BitBtn7Click() {
  qv::showMessage(
      "Indica la ruota, l'estrazione di partenza e quella di arrivo, indica che tipo di estrazione cercare 'Per "
      "esempio una cinquina con solo numeri dispari' e clicca 'Calcola'. Ti verranno mostrati i dati relativi a "
      "quel tipo di estrazione. Inoltre cliccando nella finestra delle estrazioni in basso ti verranno mostrate le "
      "estrazioni in cui sono sortite le cinquine da te indicate");
}

// The logo opens the browser through qv::web::lanciabrowser.
void TForm15::Image6Click() { qv::web::lanciabrowser(); }
