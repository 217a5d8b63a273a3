/*
 * Builds and drives the window of nine- and ten-number groups. Picking a family in ComboBox12
 * loads its intervals into ComboBox8, and the chosen interval's numbers go into the labels i and
 * the hidden edits Edit. "Cerca" scans the archive with those edits over the scope's wheel and
 * span, fills the four class rows and records the search for printing. "Vai" ranks the family's
 * intervals into Form43, "Il Migliore" ranks the best interval of every family into Form47, and
 * both windows call back classificaDa or miglioriDa. The flags classificagruppi and migliorigruppi
 * hold back the print record, the ranking question and Form43's report during those batches.
 */
#include "statistics/ten_groups_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <span>

#include "archive/archive_state.h"
#include "collectors/collectors_state.h"
#include "collectors/notepad_window.h"
#include "platform/dialogs.h"
#include "shared/draw_panel.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/state.h"
#include "shared/web.h"
#include "statistics/group_controls.h"
#include "statistics/ten_groups_best_window.h"
#include "statistics/ten_groups_family_window.h"

TForm42* Form42 = nullptr;

namespace {

// The group labels rest aqua. On all wheels a hit turns its cell red and its label yellow; on one
// wheel the label turns red and the cell yellow.
const QColor kAqua(0x00, 0xFF, 0xFF), kRed(0xFF, 0x00, 0x00), kYellow(0xFF, 0xFF, 0x00);
const QColor kPurple(0x80, 0x00, 0x80), kGreen(0x00, 0x80, 0x00), kWhite(0xFF, 0xFF, 0xFF);
// The title the system windows keep to lead back here.
const char* kTitolo = "Ritardi e Frequenze su vari gruppi";

// Built from the view's data and size, so the text need not end in a null.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The names come in catalogue order. That is the order of ComboBox8's items, so itemText(0) is the
// family's first interval.
QStringList intervalli(const qv::GroupFamily& family) {
  QStringList names;
  for (const qv::CatalogueInterval& interval : family.intervals) names << qs(interval.name);
  return names;
}

// A count, delay or frequency of the search, as wide as the `widest` of its kind.
qv::Label* valore(const QString& name, QWidget* parent, const QString& widest) {
  // Starts at "0" in bold yellow, and qv::fitWidest sizes it against the widest text of its kind.
  auto* label = new qv::Label(name, parent, "0");
  label->setStyleSheet("font-weight:bold; color:#FFFF00;");
  qv::fitWidest(label, {widest});
  return label;
}

QLabel* testo(const QString& text, QWidget* parent, const char* style = "") {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet(style);
  return label;
}

// A label pair of the window: the coloured caption and its white shadow, written together.
qv::look::ShadowedLabel coppia(QWidget* parent, QLayout* layout, const QString& coloured, const QString& white,
                               const QString& text, const QColor& colour, int width) {
  // The caption uses the parent's font made bold. Both labels are returned, though many callers
  // keep neither.
  QFont font = parent->font();
  font.setBold(true);
  const qv::look::ShadowedBox box = qv::look::shadowedBox(parent, coloured, white, text, colour, font, width);
  layout->addWidget(box.box);
  return box.labels;
}

void scriviCoppia(qv::Label* a, qv::Label* b, const QString& text) {
  a->setText(text);
  b->setText(text);
}

}  // namespace

// famiglia_ starts at the catalogue's first family, whose intervals fill ComboBox8 below.
// famigliaScelta later compares ComboBox12 against it.
TForm42::TForm42()
    : qv::PanelWindow("Form42", "Ritardi e Frequenze su Vari Gruppi", qv::BoxNames::Lower,
                      {.searchBox = "Edit7", .refresh = "SpeedButton1"}),
      famiglia_(&qv::catalogogruppi().front()) {
  centreAtFirstShow();
  const qv::CatalogueNames names = qv::catalogueNames(qv::catalogogruppi());
  BitBtn5 = qv::helpButton("BitBtn5", this, qv::HelpLook::Flat);
  const auto [left, right] = qv::colonne(this, "RITARDI E FREQUENZE SU VARI GRUPPI", BitBtn5);

  // Selection
  auto* selection = qv::look::panel("Panel1", this, qv::look::kOlive);
  auto* selectionLayout = new QVBoxLayout(selection);
  coppia(selection, selectionLayout, "Label47", "Label12", "Scegli il Gruppo e l'Intervallo da Analizzare",
         qv::look::kNavy, 380);
  auto* choice = new QHBoxLayout;
  choice->addWidget(testo("GRUPPO:", selection, "font-weight:bold; color:white;"));
  ComboBox12 = new qv::ComboBox("ComboBox12", selection, names.families, "Decine Naturali");
  ComboBox12->setMinimumWidth(180);
  choice->addWidget(ComboBox12);
  choice->addWidget(testo("INTERVALLO:", selection, "font-weight:bold; color:white;"));
  ComboBox8 = new qv::ComboBox("ComboBox8", selection, intervalli(*famiglia_), "1-10");
  choice->addWidget(ComboBox8);
  choice->addStretch();
  selectionLayout->addLayout(choice);
  auto* numbers = new QHBoxLayout;
  QFont bold = font();
  bold.setBold(true);
  // Ten labels i1..i10 start at 1..10. Their hidden copies are named Edit9..Edit18 (k = 0 gives
  // Edit9, k = 9 gives Edit18), and gruppo() and the all-wheels marks read these copies.
  for (int k = 0; k < 10; ++k) {
    i[k] = new qv::Label(QString("i%1").arg(k + 1), selection, QString::number(k + 1));
    i[k]->setFont(bold);
    i[k]->setAlignment(Qt::AlignCenter);
    i[k]->setFixedSize(30, 22);
    i[k]->setAutoFillBackground(true);
    qv::look::setColour(i[k], QPalette::Window, kPurple);
    numbers->addWidget(i[k]);
    Edit[k] = new qv::EditBox(QString("Edit%1").arg(k + 9), selection, QString::number(k + 1));
    Edit[k]->hide();
  }
  qv::keepRoomWhenHidden(i[9]);  // a nine-number family hides the tenth
  numbers->addStretch();
  selectionLayout->addLayout(numbers);
  auto* search = new QHBoxLayout;
  button1 = new qv::Button("button1", selection, "Cerca");
  search->addWidget(button1);
  ProgressBar2 = qv::barra("ProgressBar2", selection);
  search->addWidget(ProgressBar2, 1);
  selectionLayout->addLayout(search);
  left->addWidget(selection);

  // Scope
  const qv::Ambito ambito = qv::ambito(this, "0");
  QGridLayout* scope = ambito.grid;
  ComboBox5 = ambito.ComboBox5;
  ComboBox6 = ambito.ComboBox6;
  ComboBox7 = ambito.ComboBox7;
  // The spinner starts disabled with range 0..0. apri raises its top to the last archive draw and
  // mostraRisultati enables it after a search. With keyboard tracking off, a typed value emits
  // valueChanged only when committed, not at each key.
  UpDown1 = new QSpinBox(this);
  UpDown1->setObjectName("UpDown1");
  UpDown1->setRange(0, 0);
  UpDown1->setEnabled(false);
  UpDown1->setFixedWidth(18);
  UpDown1->setKeyboardTracking(false);
  // Sits in row 1, column 4 of the scope grid, and column 5 takes the spare width.
  scope->addWidget(UpDown1, 1, 4);
  scope->setColumnStretch(5, 1);
  left->addLayout(scope);

  // Results
  auto* results = qv::look::panel("Panel2", this, kGreen);
  auto* resultsLayout = new QVBoxLayout(results);
  // The title and subtitle pairs start with the same text. mostraRisultati rewrites the title with
  // the family and the subtitle with the interval and wheel.
  const auto title = coppia(results, resultsLayout, "Label34", "Label2", "I Risultati della Ricerca", kYellow, 380);
  Label34 = title.coloured, Label2 = title.white;
  const auto subtitle = coppia(results, resultsLayout, "Label71", "Label72", "I Risultati della Ricerca", kYellow, 380);
  Label71 = subtitle.coloured, Label72 = subtitle.white;
  // The title shows a family name, so it is sized to the longest family.
  for (qv::Label* label : {Label34, Label2}) qv::fitWidest(label, names.families);
  for (qv::Label* label : {Label71, Label72}) qv::fitResultsSubtitle(label, names);
  // The subtitle shows from the first search on; its room is kept from the start.
  qv::keepRoomWhenHidden(Label71->parentWidget());
  Label71->parentWidget()->hide();
  struct Classe {
    const char *heading, *headingShadow, *headingText, *list, *count, *delay, *frequency, *verb, *after;
  };
  // The rows are in class order (ambo, terno, quaterna, cinquina), matching the index c of the
  // search's figures.
  const Classe classi[] = {
      {"Label3", "Label4", "AMBI", "ComboBox4", "seia", "rit4", "freq4", "Sono usciti ", "Ambi nelle seguenti estrazioni"},
      {"Label5", "Label7", "TERNI", "ComboBox1", "trea", "rit", "freq", "Sono usciti ", "Terni nelle seguenti estrazioni"},
      {"Label8", "Label9", "QUATERNE", "ComboBox2", "quattroa", "rit2", "freq2", "Sono uscite ",
       "Quaterne nelle seguenti estrazioni"},
      {"Label10", "Label11", "CINQUINE", "ComboBox3", "cinquea", "rit3", "freq3", "Sono uscite ",
       "Cinquine nelle seguenti estrazioni"},
  };
  const char* white = "color:white;";
  // Each class: its heading beside its count line, its delay line under the count line.
  auto* classes = new QGridLayout;
  // Class c takes grid rows 2c and 2c+1; for example, quaterne (c = 2) use rows 4 and 5. Each draw
  // list starts empty and disabled.
  for (int c = 0; c < 4; ++c) {
    auto* heading = new QVBoxLayout;
    coppia(results, heading, classi[c].heading, classi[c].headingShadow, classi[c].headingText, kYellow, 0);
    classes->addLayout(heading, 2 * c, 0);
    auto* countLine = new QHBoxLayout;
    countLine->addWidget(testo(classi[c].verb, results, white));
    conteggi_[c] = valore(classi[c].count, results, qv::widestCount());
    countLine->addWidget(conteggi_[c]);
    countLine->addWidget(testo(classi[c].after, results, white));
    liste_[c] = new qv::ComboBox(classi[c].list, results, {}, "");
    liste_[c]->setMinimumWidth(110);
    liste_[c]->setEnabled(false);
    countLine->addWidget(liste_[c]);
    countLine->addStretch();
    classes->addLayout(countLine, 2 * c, 1);
    auto* delayLine = new QHBoxLayout;
    delayLine->addWidget(testo("Il ritardo attuale e' ", results, white));
    ritardi_[c] = valore(classi[c].delay, results, qv::widestDelay());
    delayLine->addWidget(ritardi_[c]);
    delayLine->addWidget(testo("la frequenza e' ", results, white));
    frequenze_[c] = valore(classi[c].frequency, results, qv::widestDelay());
    delayLine->addWidget(frequenze_[c]);
    delayLine->addStretch();
    classes->addLayout(delayLine, 2 * c + 1, 1);
  }
  resultsLayout->addLayout(classes);
  // The named members point to the same widgets as the indexed arrays. Code that loops over
  // classes and code that names a field therefore reach the same labels and lists.
  ComboBox4 = liste_[0], ComboBox1 = liste_[1], ComboBox2 = liste_[2], ComboBox3 = liste_[3];
  seia = conteggi_[0], trea = conteggi_[1], quattroa = conteggi_[2], cinquea = conteggi_[3];
  rit4 = ritardi_[0], rit = ritardi_[1], rit2 = ritardi_[2], rit3 = ritardi_[3];
  freq4 = frequenze_[0], freq = frequenze_[1], freq2 = frequenze_[2], freq3 = frequenze_[3];
  left->addWidget(results);

  // Print and best intervals, side by side under the results
  auto* foot = new QHBoxLayout;
  // The print panel's labels stay as built until stampin writes the last search into them.
  const qv::PannelloStampa print = qv::pannelloStampa("Panel3", this, qv::look::kOlive, names);
  Label13 = print.Label13, Label15 = print.Label15, Label19 = print.Label19, Label21 = print.Label21,
  Label23 = print.Label23;
  SpeedButton3 = print.SpeedButton3;
  foot->addWidget(print.frame);

  // Family ranking
  auto* ranking = qv::look::panel("Panel4", this, qv::look::kMaroon);
  auto* rankingLayout = new QGridLayout(ranking);
  auto* r0 = new QHBoxLayout;
  coppia(ranking, r0, "Label36", "Label67", "DEL GRUPPO:", qv::look::kNavy, 100);
  Label50 = new qv::Label("Label50", ranking, "Decine Naturali");
  Label50->setStyleSheet("font-weight:bold; color:#FFFF00;");
  qv::fitWidest(Label50, names.families);
  r0->addWidget(Label50);
  r0->addStretch();
  coppia(ranking, r0, "Label35", "Label69", "MOSTRA TUTTI GLI", qv::look::kNavy, 140);
  rankingLayout->addLayout(r0, 0, 0, 1, 2);
  auto* r1 = new QHBoxLayout;
  coppia(ranking, r1, "Label37", "Label68", "INTERVALLI IN ORDINE DI", qv::look::kNavy, 190);
  // The ranking order and class are also what "Il Migliore" reads through readRankCriterion.
  ComboBox10 = new qv::ComboBox("ComboBox10", ranking, {"Ritardo", "Sortite"}, "Ritardo");
  r1->addWidget(ComboBox10);
  coppia(ranking, r1, "Label38", "Label70", "DI", qv::look::kNavy, 24);
  ComboBox11 = new qv::ComboBox("ComboBox11", ranking, {"Ambo", "Terno"}, "Ambo");
  r1->addWidget(ComboBox11);
  BitBtn6 = new qv::Button("BitBtn6", ranking, "Vai");
  r1->addWidget(BitBtn6);
  rankingLayout->addLayout(r1, 1, 0, 1, 2);
  ProgressBar1 = qv::barra("ProgressBar1", ranking);
  rankingLayout->addWidget(ProgressBar1, 2, 0, 1, 2);
  right->addWidget(ranking);

  // Best intervals
  auto* best = qv::look::panel("Panel5", this, qv::look::kOlive);
  auto* bestLayout = new QVBoxLayout(best);
  coppia(best, bestLayout, "Label64", "Label60", "I Migliori Intervalli", qv::look::kNavy, 0);
  coppia(best, bestLayout, "Label65", "Label62", "fra Tutti i Gruppi", qv::look::kNavy, 0);
  BitBtn8 = new qv::Button("BitBtn8", best, "Il Migliore");
  bestLayout->addWidget(BitBtn8);
  bestLayout->addStretch();
  foot->addWidget(best, 1);
  left->addLayout(foot);
  left->addStretch();

  // Exports
  auto* exports = qv::look::panel("Panel6", this, kGreen);
  auto* exportsLayout = new QVBoxLayout(exports);
  auto* e0 = new QHBoxLayout;
  coppia(exports, e0, "Label52", "Label1", "ESPORTA L'INTERVALLO", qv::look::kNavy, 170);
  Label54 = new qv::Label("Label54", exports, "1 - 10");
  e0->addWidget(Label54);
  coppia(exports, e0, "Label56", "Label66", "DEL GRUPPO:", qv::look::kNavy, 100);
  Label58 = new qv::Label("Label58", exports, "Decine Naturali");
  e0->addWidget(Label58);
  e0->addStretch();
  for (auto* label : {Label54, Label58}) label->setStyleSheet("font-weight:bold; color:#FFFF00;");
  qv::fitWidest(Label54, names.intervals);
  qv::fitWidest(Label58, names.families);
  exportsLayout->addLayout(e0);
  BitBtn13 = new qv::Button("BitBtn13", exports, "Esporta l'Intervallo a \"Crea il Tuo Sistema Ridotto\"");
  BitBtn7 = new qv::Button("BitBtn7", exports, "Esporta l'Intervallo a \"Sistemi Ridotti\"");
  BitBtn9 = new qv::Button("BitBtn9", exports, "Esporta l'Intervallo a \"MemoranduM\"");
  for (auto* button : {BitBtn13, BitBtn7, BitBtn9}) exportsLayout->addWidget(button);
  right->addWidget(exports);
  Image15 = qv::look::productLogo(this, 16);
  Image15->setCursor(Qt::PointingHandCursor);
  right->addWidget(Image15, 0, Qt::AlignRight);
  right->addStretch();

  // Starts with default palettes on the draw cells and aqua group labels.
  pulisci();
  // Whatever move the draw panel reports, the marks are redrawn for the draw it now shows.
  panel->segnala = [this](qv::Move) { segnala(); };
  qv::bind(button1, this, &TForm42::button1Click);
  qv::bind(ComboBox12, this, &TForm42::ComboBox12Change);
  qv::bind(ComboBox8, this, &TForm42::ComboBox8Change);
  // Changes to the ranking order and class go through ComboBox8Change, which reloads the
  // interval's group and the export labels.
  qv::bind(ComboBox10, this, &TForm42::ComboBox8Change);
  qv::bind(ComboBox11, this, &TForm42::ComboBox8Change);
  qv::bind(ComboBox4, this, &TForm42::ComboBox4Change);
  qv::bind(ComboBox1, this, &TForm42::ComboBox1Change);
  qv::bind(ComboBox2, this, &TForm42::ComboBox2Change);
  qv::bind(ComboBox3, this, &TForm42::ComboBox3Change);
  qv::bind(SpeedButton3, this, &TForm42::SpeedButton3Click);
  qv::bind(BitBtn6, this, &TForm42::BitBtn6Click);
  qv::bind(BitBtn8, this, &TForm42::BitBtn8Click);
  qv::bind(BitBtn13, this, &TForm42::BitBtn13Click);
  qv::bind(BitBtn7, this, &TForm42::BitBtn7Click);
  qv::bind(BitBtn9, this, &TForm42::BitBtn9Click);
  qv::bind(BitBtn5, this, &TForm42::BitBtn5Click);
  qv::bind(Image15, this, &TForm42::Image15Click);
  // Values set by code under spinnerWriting_ are ignored. Only a user's click reaches
  // UpDown1Click, inside runGuarded.
  connect(UpDown1, &QSpinBox::valueChanged, this, [this](int position) {
    if (!spinnerWriting_) qv::runGuarded([this, position] { UpDown1Click(position); });
  });
  // Enter presses "Cerca".
  setDefaultButton(button1);
}

void TForm42::apri() {
  // Copies the draw for the panel and sets the spinner's top to the archive's last draw before the
  // window is shown.
  panel->copiaestrazione();
  UpDown1->setMaximum(archiveState.ultimaestrazione);
  showWindow();
}

// --- Show and close -------------------------------------------------------------------

void TForm42::FormShow() {
  button1->setFocus();
  // The rollback keeps spinnerWriting_ true until the function returns, so the setValue calls
  // below do not start a search.
  const QScopedValueRollback<bool> writing(spinnerWriting_, true);
  // The spinner is enabled only after a search. Before that it sits on the last draw and the span
  // end goes back to "Ultima Estrazione".
  if (UpDown1->isEnabled()) {
    // The span end as the spinner's position; "Ultima Estrazione" picked again is the last draw.
    UpDown1->setValue(qv::sceltaFine(ComboBox7, qv::PastLastDraw::AsTyped).value_or(UpDown1->value()));
  } else {
    UpDown1->setValue(archiveState.ultimaestrazione);
    ComboBox7->write("Ultima Estrazione");
  }
}

void TForm42::FormClose() {
  // Closing hands the display back to the main viewer.
  qv::mainViewer().mostra();
}

// The spinner's position becomes the span end and the search runs again. For example, stepping
// from 5000 to 5001 rescans up to draw 5001.
void TForm42::UpDown1Click(int position) {
  ComboBox7->write(QString::number(position));
  button1Click();
}

// --- The catalogue --------------------------------------------------------------------

void TForm42::applicaGruppo(const qv::CatalogueInterval& interval) {
  // All ten slots are written even for a nine-number interval, whose tenth number is 0. scrivi
  // then copies them into the hidden edits that the search reads.
  for (int k = 0; k < 10; ++k) i[k]->setText(QString::number(interval.numbers[k]));
  scrivi();
}

void TForm42::scrivi() {
  // Must follow any change of the labels, since gruppo() reads only the edits.
  for (int k = 0; k < 10; ++k) Edit[k]->write(i[k]->text());
}

void TForm42::cambiadecina() {
  // Old marks are cleared before the group changes.
  pulisci();
  Label50->setText(ComboBox12->text());
  // When the typed name finds no family, famiglia_ and ComboBox8 stay as they were. Label50 and
  // the export labels still take the typed text, and famigliaScelta later refuses it.
  if (const qv::GroupFamily* family = qv::findFamily(qv::catalogogruppi(), ComboBox12->text().toStdString())) {
    famiglia_ = family;
    const QStringList items = intervalli(*family);
    ComboBox8->clear();
    ComboBox8->addItems(items);
    ComboBox8->write(items.front());
    // Holds the number of ComboBox8's items.
    quantiintervalli = static_cast<int>(items.size());
    const qv::CatalogueInterval& first = family->intervals.front();
    // The tenth label's visibility is decided from the family's first interval alone: shown only
    // when its tenth number is not 0.
    i[9]->setVisible(first.numbers[9] != 0);
    applicaGruppo(first);
  }
  Label54->setText(ComboBox8->text());
  Label58->setText(ComboBox12->text());
}

void TForm42::cambianumeri() {
  pulisci();
  // An interval name that finds nothing leaves the shown group unchanged.
  if (const qv::CatalogueInterval* interval = qv::findInterval(
          qv::catalogogruppi(), ComboBox12->text().toStdString(), ComboBox8->text().toStdString()))
    applicaGruppo(*interval);
}

void TForm42::ComboBox12Change() { cambiadecina(); }

void TForm42::ComboBox8Change() {
  cambianumeri();
  // Keeps the export panel naming the interval and family on display.
  Label54->setText(ComboBox8->text());
  Label58->setText(ComboBox12->text());
}

std::vector<int> TForm42::gruppo() const {
  std::vector<int> numeri;
  // Keeps every non-empty edit, in slot order, converted with qv::toInt.
  for (const qv::EditBox* box : Edit)
    if (!box->text().isEmpty()) numeri.push_back(qv::toInt(box->text()));
  return numeri;
}

QStringList TForm42::numeriMostrati() const {
  QStringList numbers;
  // The tenth text is included only while its label is shown, so a nine-number family gives nine
  // texts.
  for (int k = 0; k < 10; ++k)
    if (k < 9 || !i[9]->isHidden()) numbers << i[k]->text();
  return numbers;
}

// --- The scan -------------------------------------------------------------------------

std::optional<TForm42::Ambito> TForm42::ambito() {
  // The wheel is read first. When it cannot be read, the span is never read.
  const std::optional<int> wheel = qv::sceltaRuota(ComboBox5);
  if (!wheel) return std::nullopt;
  const std::optional<qv::Span> span = qv::sceltaIntervallo(ComboBox6, ComboBox7, qv::PastLastDraw::AsTyped);
  if (!span) return std::nullopt;
  return Ambito{*wheel, *span};
}

void TForm42::button1Click() {
  const std::optional<Ambito> scope = ambito();
  if (!scope) return;
  const std::vector<int> numeri = gruppo();
  // The progress bar is reset against the span's last draw before the scan.
  qv::azzeraBarra(ProgressBar2, scope->span.last);
  ricercaeseguita = 1;
  // Marks from the previous group or draw are cleared before the new results arrive.
  pulisci();
  const qv::GroupResult result =
      qv::contagruppo(archiveState.archivio, qv::Group(numeri), qv::tenGroupScope(scope->wheel, scope->span));
  mostraRisultati(result, ComboBox8->text());
  // While classificagruppi is 1 the search neither records itself nor refreshes the print panel.
  // The print panel therefore keeps naming the last search the user ran.
  if (classificagruppi != 1) {
    std::vector<std::string> numbers;
    for (const QString& n : numeriMostrati()) numbers.push_back(n.toStdString());
    // The combo texts are copied now, so a later print names this search even if the combos change
    // in between.
    ultimaRicerca_ = qv::TenGroupScan{ComboBox12->text().toStdString(), ComboBox8->text().toStdString(), numbers,
                                      ComboBox6->text().toStdString(), ComboBox7->text().toStdString(),
                                      ComboBox5->text().toStdString(), result};
    stampin();
  }
}

// Shared by "Cerca" and by both batches, which pass the interval their last scan covered.
void TForm42::mostraRisultati(const qv::GroupResult& result, const QString& interval) {
  ricercaeseguita = 1;
  for (int c = 0; c < qv::kGroupClasses; ++c) {
    const qv::ClassFigures& figures = result[c];
    conteggi_[c]->setText(QString::number(figures.combinations));
    ritardi_[c]->setText(QString::number(figures.delay));
    frequenze_[c]->setText(QString::number(figures.frequency.value_or(0)));
    // Each class fills its draw list from the figures' draws, and a list is enabled only when it
    // ends up showing some text.
    qv::riempiLista(liste_[c], figures.draws, figures.combinations != 0);
    liste_[c]->setEnabled(!liste_[c]->text().isEmpty());
  }
  // The title takes the family, and the subtitle is shown from here on with the interval and the
  // wheel.
  scriviCoppia(Label2, Label34, ComboBox12->text());
  scriviCoppia(Label71, Label72, qv::resultsSubtitle(interval, ComboBox5->text()));
  Label71->parentWidget()->show();
  UpDown1->setEnabled(true);
  UpDown1->setToolTip("Clicca sulle freccette per spostarti di estrazione");
  // The spinner follows the span end under the writing flag, so no new search starts.
  const QScopedValueRollback<bool> writing(spinnerWriting_, true);
  UpDown1->setValue(ComboBox7->text().toInt());
}

// --- Print ----------------------------------------------------------------------------

void TForm42::stampin() {
  // Does nothing during a family ranking or before any recorded search.
  if (classificagruppi == 1 || !ultimaRicerca_) return;
  const qv::TenGroupScan& scan = *ultimaRicerca_;
  // All five print labels are reset to white before being rewritten.
  for (auto* label : {Label13, Label15, Label19, Label21, Label23})
    qv::look::setColour(label, QPalette::WindowText, kWhite);
  Label15->setText(qs(scan.family));
  Label13->setText("Intervallo " + qs(scan.interval));
  Label23->setText(qs(scan.wheel));
  Label19->setText("Calcolati dall'Estrazione " + qs(scan.start));
  Label21->setText("all'Estrazione: " + qs(scan.end));
  SpeedButton3->setEnabled(true);
}

void TForm42::SpeedButton3Click() {
  // Printing needs both a completed search and its record. Otherwise a message explains what to do
  // first.
  if (ricercaeseguita != 1 || !ultimaRicerca_) {
    qv::showMessage("Attenzione: Per stampare devi prima impostare il gruppo, l'intervallo e cliccare 'Cerca'.");
    return;
  }
  QStringList lines;
  // The report lines come from qv::tenGroupReport with the product address as footer, and they go
  // to the print preview.
  for (const std::string& line : qv::tenGroupReport(*ultimaRicerca_, qv::web::kProductAddress)) lines << qs(line);
  qv::stampaanteprima(lines);
}

// --- The draw panel -------------------------------------------------------------------

void TForm42::pulisci() {
  // Every draw cell goes back to the default palette and every group label to aqua.
  for (qv::EditBox* cell : panel->caselle) cell->setPalette(QPalette());
  for (qv::Label* label : i) qv::look::setColour(label, QPalette::WindowText, kAqua);
}

void TForm42::segnala() {
  pulisci();
  // The 0 of an unused tenth slot is no number: it marks nothing.
  const int quanti = i[9]->text() == "0" ? 9 : 10;
  const QString wheelText = ComboBox5->text();
  // On all wheels each hidden edit is compared as text with every cell. Each matching cell turns
  // red, and a label turns yellow if any cell matched it.
  if (wheelText == "Su Tutte le Ruote") {
    for (int k = 0; k < quanti; ++k) {
      bool drawn = false;
      for (qv::EditBox* cell : panel->caselle)
        if (cell->text() == Edit[k]->text()) {
          qv::look::setColour(cell, QPalette::Base, kRed);
          drawn = true;
        }
      if (drawn) qv::look::setColour(i[k], QPalette::WindowText, kYellow);
    }
    return;
  }
  // An unreadable wheel item, or the all-wheels code, marks nothing.
  const std::optional<int> wheel = qv::wheelOfItem(wheelText.toStdString());
  if (!wheel || *wheel == qv::kAllWheels) return;
  // Wheel w owns the five cells from 5 × (w − 1); for example, wheel 3 owns cells 10 to 14.
  const auto cells = std::span(panel->caselle).subspan(5 * (*wheel - 1), 5);
  // A label turns red when its number, read as an integer, is among its wheel's five.
  for (int k = 0; k < quanti; ++k) {
    const int number = qv::toInt(i[k]->text());
    for (qv::EditBox* cell : cells)
      if (number == qv::toInt(cell->text())) {
        qv::look::setColour(i[k], QPalette::WindowText, kRed);
        break;
      }
  }
  // A cell turns yellow when its text equals a label's text. The first matching label ends the
  // inner loop.
  for (qv::EditBox* cell : cells)
    for (int k = 0; k < quanti; ++k)
      if (cell->text() == i[k]->text()) {
        qv::look::setColour(cell, QPalette::Base, kYellow);
        break;
      }
}

// Picking a draw in a class list shows that draw in the panel, where segnala marks it.
void TForm42::ComboBox4Change() { panel->mostra(ComboBox4->text()); }
void TForm42::ComboBox1Change() { panel->mostra(ComboBox1->text()); }
void TForm42::ComboBox2Change() { panel->mostra(ComboBox2->text()); }
void TForm42::ComboBox3Change() { panel->mostra(ComboBox3->text()); }

// --- Family ranking and best intervals ------------------------------------------------

const qv::GroupFamily* TForm42::famigliaScelta() {
  // The family must be the one that loaded ComboBox8. A typed name that resolves to no family, or
  // to another one, is refused with a message.
  if (qv::findFamily(qv::catalogogruppi(), ComboBox12->text().toStdString()) != famiglia_) {
    qv::showMessage("Attenzione: scegli uno dei gruppi dell'elenco");
    return nullptr;
  }
  return famiglia_;
}

QString TForm42::rigaIntervallo() const {
  // Both report windows print this line under their heading.
  return "Dall'Estrazione Numero: " + ComboBox6->text() + " All'Estrazione Numero: " + ComboBox7->text();
}

void TForm42::BitBtn6Click() {
  const std::optional<Ambito> scope = ambito();
  if (!scope) return;
  const qv::GroupFamily* family = famigliaScelta();
  if (!family) return;
  const bool allWheels = scope->wheel == qv::kAllWheels;
  // The time question is skipped while migliorigruppi is 1. Answering no stops the ranking before
  // anything changes.
  if (const auto question = qv::familyRankingQuestion(qv::spanLength(scope->span), allWheels);
      question && migliorigruppi != 1 && !qv::askYesNo(qs(*question)))
    return;
  classifica(*family, *scope);
  // After the ranking the window returns to the family's first interval.
  chiudiBatch();
}

void TForm42::classifica(const qv::GroupFamily& family, const Ambito& scope) {
  // classificagruppi is held by raised for the length of the ranking. button1Click and stampin
  // read it to leave the print record alone.
  const Raised raised(classificagruppi);
  const std::optional<qv::RankCriterion> criterion =
      qv::readRankCriterion(ComboBox10->text().toStdString(), ComboBox11->text().toStdString(), 2);
  const qv::FamilyRanking ranking = qv::rankFamily(archiveState.archivio, family,
                                                   qv::tenGroupScope(scope.wheel, scope.span), criterion);
  // The results panel shows the scan of the family's last interval.
  mostraRisultati(ranking.lastScan, qs(family.intervals.back().name));
  if (criterion) {
    Form43->svuota();
    // During "Il Migliore" the family report is neither written nor shown. Only Form43's state
    // below is updated.
    if (migliorigruppi != 1) {
      Form43->scriviTesto(qv::familyReport((ComboBox12->text() + " " + ComboBox5->text()).toStdString(),
                                           ranking.entries, *criterion));
      Form43->showWindow();
    }
  }
  // The state is written even without a criterion, so Form43's combos follow this window's
  // choices.
  Form43->scriviStato(statoClassifica());
}

qv::GroupReportWindow::Stato TForm42::statoClassifica() const {
  // For example, family "Cadenze" with "Sortite", "Terno" and "Su Tutte le Ruote" gives the
  // caption "Cadenze - Sortite di Terno Su Tutte le Ruote".
  const QString criterion = ComboBox10->text() + " di " + ComboBox11->text() + " " + ComboBox5->text();
  return {.caption = Label50->text() + " - " + criterion,
          .figura = ComboBox10->text(),
          .classe = ComboBox11->text(),
          .famiglia = ComboBox12->text(),
          .ruota = ComboBox5->text(),
          .dalla = ComboBox6->text(),
          .alla = ComboBox7->text()};
}

void TForm42::chiudiBatch() {
  qv::mostraFine(this, ComboBox7);
  // The interval box back on the family's first interval, as the user's choice of it.
  ComboBox8->write(ComboBox8->itemText(0));
  // Reloads the first interval's group and the export labels, as a user's pick of it would.
  ComboBox8Change();
}

void TForm42::BitBtn8Click() {
  const std::optional<Ambito> scope = ambito();
  if (!scope) return;
  // Unlike "Vai", this question is asked on one wheel too, whenever the estimate passes 30
  // seconds.
  if (const auto question =
          qv::bestIntervalsQuestion(qv::spanLength(scope->span), scope->wheel == qv::kAllWheels);
      question && !qv::askYesNo(qs(*question)))
    return;
  // migliorigruppi stays raised until this function returns. classifica and BitBtn6Click read it
  // to skip Form43's report and their question.
  const Raised raised(migliorigruppi);
  const std::optional<qv::RankCriterion> criterion =
      qv::readRankCriterion(ComboBox10->text().toStdString(), ComboBox11->text().toStdString(), 2);
  const qv::GroupCatalogue catalogue = qv::catalogogruppi();
  const qv::BestRanking best =
      qv::rankBestIntervals(archiveState.archivio, catalogue, qv::tenGroupScope(scope->wheel, scope->span), criterion);
  // The group window as the last family's quiet ranking leaves it.
  ComboBox12->write(qs(catalogue.back().name));
  cambiadecina();
  // The results panel shows the scan of the last interval of the last family.
  mostraRisultati(best.lastFamily.lastScan, qs(catalogue.back().intervals.back().name));
  // Form43 is emptied only when there is a criterion, and it receives this window's state as the
  // last family left it.
  if (criterion) Form43->svuota();
  Form43->scriviStato(statoClassifica());
  chiudiBatch();

  const QString criterionLine = ComboBox10->text() + " di " + ComboBox11->text() + " " + ComboBox5->text();
  Form47->scriviTesto(
      qv::bestReport("I Migliori Intervalli fra Tutti", criterionLine.toStdString(), best.entries, criterion));
  qv::GroupReportWindow::Stato stato = statoClassifica();
  // Form47's caption replaces the family caption with "Ordinati per" and the criterion.
  stato.caption = "I Migliori Intervalli fra Tutti - Ordinati per " + criterionLine;
  Form47->scriviStato(stato);
  Form47->showWindow();
}

void TForm42::classificaDa(const SceltaClassifica& scelta) {
  // Only the choices the report window sent are written. A family choice also reloads its
  // intervals before "Vai" is pressed again.
  if (scelta.figura) ComboBox10->write(*scelta.figura);
  if (scelta.classe) ComboBox11->write(*scelta.classe);
  if (scelta.ruota) ComboBox5->write(*scelta.ruota);
  if (scelta.famiglia) {
    ComboBox12->write(*scelta.famiglia);
    cambiadecina();
  }
  BitBtn6->press();
}

void TForm42::miglioriDa(const SceltaClassifica& scelta) {
  if (scelta.figura) ComboBox10->write(*scelta.figura);
  if (scelta.classe) ComboBox11->write(*scelta.classe);
  if (scelta.ruota) ComboBox5->write(*scelta.ruota);
  // The same as classificaDa but without a family, then "Il Migliore" is pressed again.
  BitBtn8->press();
}

// --- Exports --------------------------------------------------------------------------

void TForm42::BitBtn9Click() {
  QStringList numbers;
  for (const QString& n : numeriMostrati())
    if (n != "0") numbers << QString::number(qv::toInt(n));
  esportainmemorandum(numbers,
                      "Ritardi e Frequenze su Vari Gruppi - " + ComboBox12->text() + " - Intervallo: " +
                          ComboBox8->text() + " " + ComboBox5->text(),
                      ComboBox5->text());
}

// The group on display as an export to the system windows; nullopt after a refusal.
std::optional<EsportazioneSistema> TForm42::esportazioneSistema() const {
  // A wheel or span end that cannot be read stops the export.
  if (!qv::sceltaRuota(ComboBox5)) return std::nullopt;
  const std::optional<int> fine = qv::sceltaFine(ComboBox7, qv::PastLastDraw::AsTyped);
  if (!fine) return std::nullopt;
  EsportazioneSistema esportazione;
  // Takes all ten labels in slot order, the tenth even while hidden.
  for (const qv::Label* label : i) esportazione.numeri << label->text();
  esportazione.titolo = kTitolo;
  // The caption names the family and interval held by the export labels.
  esportazione.didascalia = "Ritardi e Frequenze su vari gruppi: " + Label58->text() + " " + Label54->text();
  esportazione.estrazione = QString::number(*fine);
  esportazione.ruota = ComboBox5->text();
  return esportazione;
}

void TForm42::BitBtn13Click() {
  // Exports to "Crea il Tuo Sistema Ridotto" only when esportazioneSistema returned an export.
  if (const auto esportazione = esportazioneSistema()) qv::buildYourOwn().esportainsistema(*esportazione);
}

// To "Sistemi Ridotti" through "Crea il Tuo Sistema Ridotto".
void TForm42::BitBtn7Click() {
  if (const auto esportazione = esportazioneSistema()) qv::buildYourOwn().staffettaridotti(*esportazione);
}

// --- Help and logo --------------------------------------------------------------------

void TForm42::BitBtn5Click() {
  qv::showMessage(
      "Scegli il Gruppo e l'intervallo da analizzare, imposta da che estrazione a che estrazione eseguire il "
      "calcolo, scegli la ruota e clicca Cerca. Ti verranno mostrati i dati statistici riguardanti l'intervallo "
      "selezionato divisi per Ambo, Terno etc. e tramite le finestre bianche a lato delle statistiche potrai "
      "visualizzare le estrazioni in cui è uscito ambo, terno etc. Sulla sinistra diventerà disponibile il pulsante "
      "per stampare i risultati ottenuti. Inoltre, tramite la sezione verde in basso, potrai vedere tutti gli "
      "intervalli del gruppo prescelto ordinati per ritardo o sortita di ambo o terno, dovrai semplicemente "
      "impostare i parametri di ricerca (ritardo/sortite ambo/terno) e cliccare il pulsante \"Vai\". Tramite il "
      "pulsante \"Il Migliore\", invece, potrai trovare il migliore intervallo tra tutti gli intervalli di tutti i "
      "gruppi disponibili. Potrai anche esportare un intero intervallo ai sistemi o a Memorandum.");
}

// The logo opens the product's site in the browser.
void TForm42::Image15Click() { qv::web::lanciabrowser(); }
