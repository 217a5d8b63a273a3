/*
 * Builds the Ambologia window and runs its one search. A family picked in ComboBox12 fills the
 * purple grid of pair labels. "Cerca" reads the wheel, key and span, scans the archive for those
 * pairs and shows the best rows in the result panel. The search is stored in ricerca_, and
 * printing and the three exports read that stored search rather than the labels, so each of them
 * returns at once until a search exists. cambiacomboambi and ripristinacolore reset the grid when
 * the family changes. cambiacolore runs after each search: it fills the print summary, enables the
 * print and export buttons, and colours the grid labels of the three best pairs with their row
 * colours.
 */
#include "methods/ambology_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/span_combos.h"
#include "shared/web.h"

// Starts null; nothing in this file assigns it.
TForm57* Form57 = nullptr;

namespace {

// Purple is the idle background of the pair labels and of result rows four onwards;
// ripristinacolore puts every pair label back to it.
const QColor kPurple(0x80, 0x00, 0x80);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kAqua(0x00, 0xFF, 0xFF);
const QColor kGreen(0x00, 0x80, 0x00);
// Names the method in the system exports, both as their title and inside the quoted caption
// "Numeri Importati da ...".
const char* const kTitolo = "Ambologia";
// Shown unchanged by the help button BitBtn5.
const char* const kHelp =
    "Scegli il gruppo di Ambi da analizzare, imposta il modo in cui vuoi ottenere i risultati (ordinati per ritardo, "
    "max rit st o sortita), imposta la ruota e l'intervallo di estrazioni da esaminare e clicca il pulsante "
    "\"Calcola\". Otterrai i risultati per i migliori 10 Ambi. Potrai quindi stampare i risultati ottenuti o anche "
    "esportare i primi 5 ambi nei sistemi o in MemoranduM.";

// Builds the QString from the view's pointer and length, so the text need not end in a null
// character; the bytes are read as UTF-8.
QString q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Turns any range of names convertible to std::string_view into a QStringList in the same order;
// the combo boxes take their items from it.
QStringList items(const auto& names) {
  QStringList list;
  for (std::string_view name : names) list << q(name);
  return list;
}

// Without auto-fill the palette's Window colour is not painted behind the label, so the coloured
// pair and result labels need both steps.
void background(QWidget* label, const QColor& colour) {
  label->setAutoFillBackground(true);
  qv::look::setColour(label, QPalette::Window, colour);
}

// Every label made here gets white text, for the coloured panels it sits on.
qv::Label* whiteLabel(const QString& name, QWidget* parent, const QString& text) {
  auto* label = new qv::Label(name, parent, text);
  qv::look::setColour(label, QPalette::WindowText, Qt::white);
  return label;
}

}  // namespace

// Builds two columns. The left holds the logo, the inherited draw panel, and the print and export
// panels; the right holds the family grid, the wheel and span, and the results. It then wires the
// handlers. The final cambiacomboambi call replaces the placeholder "0 0" texts and the count "28"
// with the default family's pairs when "Gemelli" is a known family.
TForm57::TForm57()
    : qv::PanelWindow("Form57", "Ambologia - Quadrivento", qv::BoxNames::Lower,
                      {.searchBox = "Edit7", .refresh = "SpeedButton1"}) {
  centreAtFirstShow();
  const auto [left, right] = dueColonne(0, 1);
  const QFont title = qv::boldPixels(14);

  // Left: the logo and the draw panel, the print panel, the export panel.
  Image15 = qv::look::productLogo(this);
  Image15->setObjectName("Image15");
  Image15->setCursor(Qt::PointingHandCursor);
  left->addWidget(Image15);
  left->addWidget(panel);

  // The print and export panels close round their contents, so that the column fits a
  // laptop's screen below the draw panel.
  const auto closeLayout = [](QVBoxLayout* layout) {
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
  };
  auto* print = qv::look::panel("Panel5", this, qv::look::kOlive);
  auto* printLayout = new QVBoxLayout(print);
  closeLayout(printLayout);
  const auto printTitle = qv::look::shadowedBox(print, "Label56", "Label17", "Stampa", qv::look::kNavy, title, 200,
                                                Qt::AlignCenter);
  printLayout->addWidget(printTitle.box);
  // What the print covers, in a well of its own; the first line shows after the first search
  // and keeps its room until then.
  QFrame* printState = qv::look::well(print, qv::look::kOlive);
  Label53 = whiteLabel("Label53", printState, "");
  // The hidden heading keeps its space, so the well neither resizes nor shifts its lines when
  // cambiacolore shows it after the first search.
  QSizePolicy keepsRoom = Label53->sizePolicy();
  keepsRoom.setRetainSizeWhenHidden(true);
  Label53->setSizePolicy(keepsRoom);
  Label53->hide();
  printState->layout()->addWidget(Label53);
  Label13 = new qv::Label("Label13", printState, "Stampa non");
  Label15 = new qv::Label("Label15", printState, "Disponibile al Momento");
  Label19 = new qv::Label("Label19", printState, "Calcolati dall'Estrazione xxxx");
  Label21 = new qv::Label("Label21", printState, "all'Estrazione xxxx");
  Label23 = new qv::Label("Label23", printState, "Su xxxxxxxxxxxx");
  // Silver marks the summary as not yet filled; cambiacolore turns these lines white and
  // overwrites their placeholder text.
  for (qv::Label* label : {Label13, Label15, Label19, Label21, Label23}) {
    qv::look::setColour(label, QPalette::WindowText, qv::look::kSilver);
    printState->layout()->addWidget(label);
  }
  printLayout->addWidget(printState);
  SpeedButton3 = new qv::Button("SpeedButton3", print, "Stampa");
  SpeedButton3->setIcon(qv::look::printerIcon());
  // Printing needs a stored search. cambiacolore enables this button, and SpeedButton3Click also
  // returns while ricerca_ is empty.
  SpeedButton3->setEnabled(false);
  printLayout->addWidget(SpeedButton3);
  left->addWidget(print);

  auto* exports = qv::look::panel("Panel6", this, qv::look::kOlive);
  auto* exportsLayout = new QVBoxLayout(exports);
  closeLayout(exportsLayout);
  const auto exportTitle = qv::look::shadowedBox(exports, "Label38", "Label43", "Esporta i Primi 5 Ambi",
                                                 qv::look::kNavy, title, 200, Qt::AlignCenter);
  exportsLayout->addWidget(exportTitle.box);
  BitBtn8 = new qv::Button("BitBtn8", exports, "Esporta a Crea Tuo Sistema");
  BitBtn9 = new qv::Button("BitBtn9", exports, "Esporta a Sistemi Ridotti");
  BitBtn10 = new qv::Button("BitBtn10", exports, "Esporta a MemoranduM");
  // Same rule as printing: only cambiacolore enables them, after a search.
  for (qv::Button* b : {BitBtn8, BitBtn9, BitBtn10}) {
    b->setEnabled(false);
    exportsLayout->addWidget(b);
  }
  left->addWidget(exports);
  left->addStretch();

  // Right: the family panel with its 45 pair labels.
  auto* family = qv::look::panel("Panel8", this, kGreen);
  auto* familyLayout = new QVBoxLayout(family);
  const auto familyTitle = qv::look::shadowedBox(family, "Label47", "Label12", "Scegli il Gruppo di Ambi da Analizzare",
                                                 kRed, title, 380, Qt::AlignCenter);
  Label47 = familyTitle.labels.coloured;
  Label12 = familyTitle.labels.white;
  familyLayout->addWidget(familyTitle.box);
  auto* familyRow = new QHBoxLayout;
  familyRow->addWidget(whiteLabel("Label48", family, "AMBI"));
  // ComboBox12Change reloads the grid from whatever text the box holds, starting with "Gemelli".
  ComboBox12 = new qv::ComboBox("ComboBox12", family, items(qv::kAmbologyFamilies), "Gemelli");
  ComboBox12->changeOnEveryEdit();
  familyRow->addWidget(ComboBox12);
  familyRow->addStretch();
  familyLayout->addLayout(familyRow);
  auto* grid = new QWidget(family);
  // Room for ten columns at a 39-pixel pitch and five rows at 24 pixels, each cell 36 by 16:
  // 9*39+36 = 387 wide and 4*24+16 = 112 high. Label k sits at column k % 10 and row k / 10, so
  // label 23 is at x = 117, y = 48.
  grid->setFixedSize(9 * 39 + 36, 4 * 24 + 16);
  QFont pairFont = qv::boldPixels(10);
  for (int k = 0; k < qv::kAmbologyMaxPairs; ++k) {
    i[k] = new qv::Label(QString("i%1").arg(k + 1), grid, "0 0");
    i[k]->setGeometry(39 * (k % 10), 24 * (k / 10), 36, 16);
    i[k]->setAlignment(Qt::AlignCenter);
    i[k]->setFont(pairFont);
    qv::look::setColour(i[k], QPalette::WindowText, kAqua);
    background(i[k], kPurple);
  }
  familyLayout->addWidget(grid, 0, Qt::AlignHCenter);
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(whiteLabel("Label1", family, "TOTALE AMBI:"));
  // Placeholder, overwritten by cambiacomboambi when the family text is recognised.
  Label5 = whiteLabel("Label5", family, "28");
  countRow->addWidget(Label5);
  countRow->addStretch();
  countRow->addWidget(whiteLabel("Label3", family, "ORDINA I RISULTATI X "));
  ComboBox1 = new qv::ComboBox("ComboBox1", family, items(qv::kAmbologyKeys), "Ritardo");
  countRow->addWidget(ComboBox1);
  familyLayout->addLayout(countRow);
  auto* searchRow = new QHBoxLayout;
  button1 = new qv::Button("button1", family, "Cerca");
  searchRow->addWidget(button1);
  ProgressBar1 = new QProgressBar(family);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setValue(0);
  searchRow->addWidget(ProgressBar1, 1);
  familyLayout->addLayout(searchRow);
  right->addWidget(family);

  // The wheel and the span.
  auto* scope = new QGridLayout;
  BitBtn5 = qv::helpButton("BitBtn5", this);
  scope->addWidget(BitBtn5, 0, 0);
  scope->addWidget(new qv::Label("Label31", this, "Il calcolo verra effettuato"), 0, 1);
  // Item 0 is the all-wheels entry, followed by the ten wheels, each prefixed with "Su ".
  QStringList wheels{q(qv::kAmbologyAllWheels)};
  for (const char* wheel : {"Bari", "Cagliari", "Firenze", "Genova", "Milano", "Napoli", "Palermo", "Roma", "Torino",
                            "Venezia"})
    wheels << QString("Su ") + wheel;
  ComboBox5 = new qv::ComboBox("ComboBox5", this, wheels, "Su Tutte le Ruote");
  scope->addWidget(ComboBox5, 0, 2);
  scope->addWidget(new qv::Label("Label29", this, "Effettua il calcolo dalla estrazione"), 1, 1);
  ComboBox6 = new qv::ComboBox("ComboBox6", this, qv::spanStartItems(), "Prima Estrazione");
  scope->addWidget(ComboBox6, 1, 2);
  scope->addWidget(new qv::Label("Label30", this, "alla estrazione"), 2, 1);
  ComboBox7 = new qv::ComboBox("ComboBox7", this, qv::spanEndItems(), "Ultima Estrazione");
  scope->addWidget(ComboBox7, 2, 2);
  for (qv::ComboBox* combo : {ComboBox6, ComboBox7}) combo->setToolTip(qv::kSpanHint);
  right->addLayout(scope);

  // The result panel: the title and ten rows.
  auto* results = qv::look::panel("Panel3", this, qv::look::kMaroon);
  auto* resultsLayout = new QVBoxLayout(results);
  const auto resultsTitle = qv::look::shadowedBox(results, "Label34", "Label2", "Gli Ambi Più Ritardatari", kBlue,
                                                  title, 420, Qt::AlignCenter);
  Label34 = resultsTitle.labels.coloured;
  Label2 = resultsTitle.labels.white;
  resultsLayout->addWidget(resultsTitle.box);
  auto* rows = new QGridLayout;
  // Rows 1 to 3 take red, olive and blue. cambiacolore marks those pairs in the grid with the same
  // three colours, so the two lists must keep the same order.
  const std::array<QColor, 3> podium = {kRed, qv::look::kOlive, kBlue};
  for (int k = 0; k < qv::kAmbologyRows; ++k) {
    const QString n = QString::number(k + 1);
    ambo[k] = whiteLabel("ambo" + n, results, "0 0");
    ambo[k]->setAlignment(Qt::AlignCenter);
    ambo[k]->setMinimumWidth(48);
    ambo[k]->setFont(qv::boldPixels(11));
    background(ambo[k], k < 3 ? podium[k] : kPurple);
    rows->addWidget(ambo[k], k, 0);
    int column = 1;
    // Each row gets four caption/value pairs in columns 1 to 8. The value labels are named from
    // the prefix and the row number, e.g. "mr3" for row 3's longest delay, and start at "0".
    for (auto [labels, name, caption] : {std::tuple{&r, "r", "Ritardo:"}, std::tuple{&mr, "mr", "Max Rit St:"},
                                         std::tuple{&s, "s", "Sortito Volte:"}, std::tuple{&f, "f", "Frequenza:"}}) {
      rows->addWidget(whiteLabel({}, results, caption), k, column++);
      (*labels)[k] = whiteLabel(name + n, results, "0");
      (*labels)[k]->setMinimumWidth(32);
      rows->addWidget((*labels)[k], k, column++);
    }
  }
  resultsLayout->addLayout(rows);
  right->addWidget(results);
  right->addStretch();

  // The draw panel reports its moves here; moves other than Back and Forward leave the span
  // untouched.
  panel->segnala = [this](qv::Move move) {
    // "Indietro" and "Avanti" end the next search's span at the shown draw.
    if (move == qv::Move::Back || move == qv::Move::Forward) ComboBox7->write(panel->tot->text());
  };
  qv::bind(ComboBox12, this, &TForm57::ComboBox12Change);
  qv::bind(button1, this, &TForm57::button1Click);
  qv::bind(SpeedButton3, this, &TForm57::SpeedButton3Click);
  qv::bind(BitBtn8, this, &TForm57::BitBtn8Click);
  qv::bind(BitBtn9, this, &TForm57::BitBtn9Click);
  qv::bind(BitBtn10, this, &TForm57::BitBtn10Click);
  qv::bind(BitBtn5, this, &TForm57::BitBtn5Click);
  qv::bind(Image15, this, &TForm57::Image15Click);
  cambiacomboambi();
}

// --- The family ---------------------------------------------------------------------------

void TForm57::ComboBox12Change() { cambiacomboambi(); }

// Looks the combo text up among the known families. Text that matches none leaves famiglia_, the
// labels and the count as they were. A match writes the first n pair labels, hides the rest and
// sets the count. The colours are reset either way, so the podium marks of the last search vanish
// while ricerca_ still holds it.
void TForm57::cambiacomboambi() {
  if (const auto family = qv::ambologyFamilyIndex(ComboBox12->text().toStdString())) {
    famiglia_ = *family;
    const auto& pairs = qv::ambologyFamily(famiglia_);
    const int n = static_cast<int>(pairs.size());
    for (int k = 0; k < n; ++k) i[k]->setText(q(qv::ambologyPairText(pairs[k])));
    // Hiding the unused labels stops pairs of a larger family from lingering after a smaller
    // family is chosen.
    for (int k = 0; k < qv::kAmbologyMaxPairs; ++k) i[k]->setVisible(k < n);
    Label5->setText(QString::number(n));
  }
  ripristinacolore();
}

// Clears every podium mark, visible labels and hidden ones alike.
void TForm57::ripristinacolore() {
  for (qv::Label* label : i) qv::look::setColour(label, QPalette::Window, kPurple);
}

// --- The search ------------------------------------------------------------------------------

void TForm57::button1Click() {
  // Everything is read and checked before anything changes.
  const qv::AmbologyReading reading =
      qv::readAmbologySearch(ComboBox5->text().toStdString(), ComboBox1->text().toStdString(),
                             ComboBox6->text().toStdString(), ComboBox7->text().toStdString(),
                             archiveState.ultimaestrazione);
  // A refusal shows its text and returns before any box, the progress bar or the stored search is
  // touched.
  if (!reading.ok()) return qv::showMessage(q(reading.refusal));
  const qv::AmbologyRequest& request = reading.request;
  // The checked span replaces what was typed, written back as plain draw numbers.
  ComboBox6->write(QString::number(request.first));
  ComboBox7->write(QString::number(request.last));
  ProgressBar1->setRange(0, request.last);
  ProgressBar1->setValue(0);
  // When request.wheel is 0, ambologyQuestion gets the span's length in draws, first to last
  // inclusive: draws 100 to 199 give 100. An empty question means nothing to confirm. A No ends
  // the click with the span already written back, but nothing else is changed.
  if (request.wheel == 0) {
    const std::string question = qv::ambologyQuestion(request.last - request.first + 1);
    if (!question.empty() && !qv::askYesNo(q(question))) return;
  }
  // Old podium colours go before the new search is stored, so cambiacolore marks only the new best
  // three.
  ripristinacolore();
  const auto& pairs = qv::ambologyFamily(famiglia_);
  const auto counts = qv::ambologyScan(archiveState.archivio, pairs, request.wheel, request.first, request.last);
  // The search records famiglia_ as it is at this click, so a later change in ComboBox12 does not
  // alter what the print and exports describe; the wheel is kept as ComboBox5's text.
  ricerca_ = qv::AmbologySearch{famiglia_, request, ComboBox5->text().toStdString(),
                                qv::ambologyRanking(pairs, counts, request.key, request.first, request.last)};
  // Only the first kAmbologyRows ranked rows are shown, and ranking row k goes to result row k.
  for (int k = 0; k < qv::kAmbologyRows; ++k) {
    const qv::AmbologyRow& row = ricerca_->rows[k];
    ambo[k]->setText(q(qv::ambologyPairText(row.pair)));
    s[k]->setText(QString::number(row.counts.outings));
    r[k]->setText(QString::number(row.counts.delay));
    mr[k]->setText(QString::number(row.counts.longest));
    f[k]->setText(QString::number(row.frequency));
  }
  cambiacolore();
}

// Requires ricerca_ to hold a search, since it is dereferenced without a check. The family name
// and the key caption come from the same tables as the combo items, indexed by the stored family
// and key.
void TForm57::cambiacolore() {
  const qv::AmbologySearch& search = *ricerca_;
  const QString family = q(qv::kAmbologyFamilies[search.family]);
  const QString key = q(qv::kAmbologyKeys[static_cast<int>(search.request.key)]);
  const QString heading = "Gli Ambi " + family + q(qv::ambologyTitleEnding(search.request.key));
  Label2->setText(heading);
  Label34->setText(heading);
  for (qv::Label* label : {Label13, Label15, Label19, Label21, Label23})
    qv::look::setColour(label, QPalette::WindowText, Qt::white);
  Label53->setText("Stampa i Risultati");
  Label53->show();
  Label13->setText("degli Ambi " + family);
  Label15->setText("Ordinati x " + key);
  Label19->setText("Calcolati dall'Estrazione " + QString::number(search.request.first));
  Label21->setText("all'Estrazione " + QString::number(search.request.last));
  Label23->setText(q(search.wheelText));
  for (qv::Button* b : {SpeedButton3, BitBtn8, BitBtn9, BitBtn10}) b->setEnabled(true);
  // The three best pairs in the family's labels, with the colours of their rows.
  const std::array<QColor, 3> podium = {kRed, qv::look::kOlive, kBlue};
  const int n = static_cast<int>(search.rows.size());
  // A grid label is coloured when its text equals that of result row 1, 2 or 3, so the match is
  // made on the shown pair text.
  for (int k = 0; k < n; ++k)
    for (int place = 0; place < 3; ++place)
      if (i[k]->text() == ambo[place]->text()) qv::look::setColour(i[k], QPalette::Window, podium[place]);
}

// --- Print and exports ------------------------------------------------------------------------

void TForm57::SpeedButton3Click() {
  // Passes the stored search and the product web address to ambologyReport, then shows the lines
  // in a print preview.
  if (!ricerca_) return;
  QStringList lines;
  for (const std::string& line : qv::ambologyReport(*ricerca_, qv::web::kProductAddress)) lines << q(line);
  qv::stampaanteprima(lines);
}

namespace {

// Empty slots (0) become empty strings instead of being skipped, so the list keeps one entry per
// slot. e.dropped feeds the warning text sent with the export.
EsportazioneSistema esportazioneAmbologia(const qv::AmbologySearch& search) {
  const qv::AmbologyExport e = qv::ambologyExport(search.rows);
  QStringList numbers;
  for (int n : e.numbers) numbers << (n == 0 ? QString() : QString::number(n));
  return {.numeri = numbers,
          .titolo = kTitolo,
          .didascalia = QString("Numeri Importati da \"%1\"").arg(kTitolo),
          .estrazione = QString::number(search.request.last),
          .ruota = q(search.wheelText),
          .avviso = q(qv::ambologyDroppedMessage(e.dropped))};
}

}  // namespace

void TForm57::BitBtn8Click() {
  if (!ricerca_) return;
  // Only the visible box changes: a span end still showing "Ultima Estrazione" gets the last
  // draw's number, while the export takes its draw from the stored search.
  if (ComboBox7->text() == "Ultima Estrazione") ComboBox7->write(QString::number(archiveState.ultimaestrazione));
  qv::buildYourOwn().esportainsistema(esportazioneAmbologia(*ricerca_));
}

// Same as BitBtn8Click, but the numbers go to staffettaridotti.
void TForm57::BitBtn9Click() {
  if (!ricerca_) return;
  if (ComboBox7->text() == "Ultima Estrazione") ComboBox7->write(QString::number(archiveState.ultimaestrazione));
  qv::buildYourOwn().staffettaridotti(esportazioneAmbologia(*ricerca_));
}

void TForm57::BitBtn10Click() {
  if (!ricerca_) return;
  const qv::AmbologyExport e = qv::ambologyExport(ricerca_->rows);
  QStringList numbers;
  // Unlike the system exports, empty slots are left out here, so the memorandum receives only
  // nonzero numbers.
  for (int n : e.numbers)
    if (n != 0) numbers << QString::number(n);
  const QString wheel = q(ricerca_->wheelText);
  const QString description = "Ambologia - Ambi " + q(qv::kAmbologyFamilies[ricerca_->family]) + " " + wheel;
  // If esportainmemorandum returns false, the button stays enabled and no drop warning is shown.
  // On success the button is disabled until cambiacolore enables it again after the next search.
  if (!esportainmemorandum(numbers, description, wheel)) return;
  BitBtn10->setEnabled(false);
  if (e.dropped > 0) qv::showMessage(q(qv::ambologyDroppedMessage(e.dropped)));
}

void TForm57::BitBtn5Click() { qv::showMessage(kHelp); }

void TForm57::Image15Click() { qv::web::lanciabrowser(); }
