/*
 * Searches one catalogued group of numbers over a chosen wheel and span, ranks every interval of a
 * family ("Vai"), ranks the best interval of every family ("Il Migliore"), and prints or exports
 * the last search; the two report windows at the end show the rankings. The family combo picks
 * famiglia_, the interval combo picks its numbers, and the number labels i are mirrored into the
 * hidden edits gruppo, which numeriGruppo reads for the search. Cerca shows its figures and stores
 * them in ultimaRicerca_ for the print. The flags vaiincorso and miglioreincorso, when at 1, make
 * Cerca, stampin and scriviRapportoFamiglia leave the print panel, the stored search and the
 * family report alone. A report window writes its combo changes back into the main window's combos
 * and presses that window's batch button again.
 */
#include "statistics/small_groups_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cstdint>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/rich_edit.h"
#include "shared/state.h"
#include "shared/web.h"
#include "statistics/group_controls.h"
#include "statistics/group_inputs.h"

namespace qv {

namespace {

// Aqua is the resting text colour of the number labels and pulisci puts it back; red and yellow
// are the match marks of segnala, purple is the labels' background.
const QColor kAqua(0x00, 0xFF, 0xFF), kRed(0xFF, 0x00, 0x00), kYellow(0xFF, 0xFF, 0x00), kPurple(0x80, 0x00, 0x80),
    kFuchsia(0xFF, 0x00, 0xFF), kGreen(0x00, 0x80, 0x00);

// The result rows, ambo first: heading, the words of the count line, the print's words.
struct Riga {
  const char* heading;
  const char* before;
  const char* after;
  const char* print;
  const char* word;
  // The last four are object names: the row's list of draws, its count label, its delay label and
  // its frequency label.
  const char* list;
  const char* count;
  const char* delay;
  const char* frequency;
};
// Indexed by class, ambo first, in the same order as the entries of a GroupResult, so kRighe[c]
// and result[c] always describe one class. The window builds only its first kind.classes rows.
const Riga kRighe[] = {
    {"AMBI", "Sono usciti ", "Ambi nelle seguenti estrazioni", "AMBI: ", " Ambi ", "ComboBox4", "seia", "rit4",
     "freq4"},
    {"TERNI", "Sono usciti ", "Terni nelle seguenti estrazioni", "TERNI: ", " Terni ", "ComboBox1", "trea", "rit", "freq"},
    {"QUATERNE", "Sono uscite ", "Quaterne nelle seguenti estrazioni", "QUATERNE: ", " Quaterne ", "ComboBox2",
     "quattroa", "rit2", "freq2"},
    {"CINQUINE", "Sono uscite ", "Cinquine nelle seguenti estrazioni", "CINQUINE: ", " Cinquine ", "ComboBox3",
     "cinquea", "rit3", "freq3"},
};

// The interval names in catalogue order; these are the items of the interval combo.
QStringList nomiIntervalli(const SmallGroupFamily& family) {
  QStringList names;
  for (const SmallGroupInterval& interval : family.intervals) names << interval.name;
  return names;
}

void coloreTesto(QWidget* widget, const QColor& colour) { look::setColour(widget, QPalette::WindowText, colour); }

// A bold label with its object name and text colour set.
Label* etichetta(const QString& name, QWidget* parent, const QString& text, const QColor& colour) {
  auto* label = new Label(name, parent, text);
  label->setStyleSheet("font-weight:bold;");
  coloreTesto(label, colour);
  return label;
}

}  // namespace

// famiglia_ starts on the catalogue's first family, so the catalogue must not be empty; the same
// first family and its first interval fill the combos and labels built below.
SmallGroupWindow::SmallGroupWindow(const QString& formName, const QString& caption, const SmallGroupWindowKind& kind)
    : PanelWindow(formName, caption, BoxNames::Lower, {.searchBox = "Edit7", .refresh = "SpeedButton1"}),
      kind_(kind),
      famiglia_(&kind.catalogue.front()) {
  BitBtn5 = helpButton("BitBtn5", this, HelpLook::Flat);
  // The title goes across both columns; left takes the search, results, ranking and export panels,
  // and right takes the print and best panels.
  const auto [left, right] = colonne(this, QString("Ritardi e Frequenze su ") + kind.groups, BitBtn5);
  QFont bold = font();
  bold.setBold(true);
  const CatalogueNames names = catalogueNames(kind.catalogue);

  // The choice of the group.
  auto* choice = look::panel("Panel8", this, kind.panels.choice);
  auto* choiceGrid = new QGridLayout(choice);
  auto* choiceTitle = new QLabel("Scegli il Gruppo e l'Intervallo da Analizzare", choice);
  choiceTitle->setStyleSheet("font-weight:bold; color:white;");
  choiceGrid->addWidget(choiceTitle, 0, 0, 1, 3);
  choiceGrid->addWidget(new QLabel("GRUPPO:", choice), 1, 0);
  ComboBox12 = new ComboBox("ComboBox12", choice, names.families, famiglia_->name);
  choiceGrid->addWidget(ComboBox12, 1, 1, 1, 2);
  choiceGrid->addWidget(new QLabel("INTERVALLO:", choice), 2, 0);
  ComboBox8 = new ComboBox("ComboBox8", choice, nomiIntervalli(*famiglia_), famiglia_->intervals.front().name);
  choiceGrid->addWidget(ComboBox8, 2, 1);
  button1 = new Button("button1", choice, "Cerca");
  choiceGrid->addWidget(button1, 2, 2);
  auto* numbers = new QHBoxLayout;
  QFont big = bold;
  big.setPixelSize(21);
  // One big number label and one hidden edit for each slot; for example with six labels the edits
  // are named Edit9 to Edit14. scrivi copies the labels into these edits and numeriGruppo reads
  // its numbers from them.
  for (int s = 0; s < kind.labels; ++s) {
    auto* label = new Label(QString("i%1").arg(s + 1), choice);
    label->setFont(big);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(40, 32);
    label->setAutoFillBackground(true);
    look::setColour(label, QPalette::Window, kPurple);
    coloreTesto(label, kAqua);
    numbers->addWidget(label);
    i.push_back(label);
    auto* edit = new EditBox(QString("Edit%1").arg(9 + s), choice);
    edit->hide();
    gruppo.push_back(edit);
  }
  // A family smaller than the window's label count hides the last label; keeping its room stops
  // the other labels from moving.
  keepRoomWhenHidden(i.back());  // the shorter groups hide the last
  numbers->addStretch();
  choiceGrid->addLayout(numbers, 3, 0, 1, 3);
  ProgressBar2 = barra("ProgressBar2", choice);
  choiceGrid->addWidget(ProgressBar2, 4, 0, 1, 3);
  left->addWidget(choice);

  // Wheel and span.
  const Ambito scope = ambito(this, "0");
  ComboBox5 = scope.ComboBox5;
  ComboBox6 = scope.ComboBox6;
  ComboBox7 = scope.ComboBox7;
  // The spinner stays at range 0 to 0 and disabled until a search; apri sets its maximum to the
  // last draw and mostraRisultati enables it.
  UpDown1 = new QSpinBox(this);
  UpDown1->setObjectName("UpDown1");
  UpDown1->setRange(0, 0);
  UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  UpDown1->setFixedWidth(18);
  UpDown1->setEnabled(false);
  scope.grid->addWidget(UpDown1, 1, 4);
  scope.grid->setColumnStretch(5, 1);
  left->addLayout(scope.grid);

  // The results.
  auto* results = look::panel("Panel3", this, kGreen);
  auto* resultsLayout = new QVBoxLayout(results);
  Label34 = etichetta("Label34", results, "I Risultati della Ricerca", kFuchsia);
  Label2 = etichetta("Label2", results, "I Risultati della Ricerca", Qt::white);
  // Label34 holds the same text as Label2, since mostraRisultati sets both.
  Label34->hide();  // the coloured copy under the white one
  for (Label* label : {Label34, Label2}) fitWidest(label, names.families);
  resultsLayout->addWidget(Label2, 0, Qt::AlignHCenter);
  for (int k = 0; k < 2; ++k) {
    // kind.subtitle gives the two object names; k = 0 is the fuchsia copy, k = 1 the white one,
    // and mostraRisultati shows only the white one.
    sottotitolo[k] = etichetta(kind.subtitle[k], results, "Su Tutte le Ruote", k ? Qt::white : kFuchsia);
    fitResultsSubtitle(sottotitolo[k], names);
    sottotitolo[k]->hide();
  }
  // The white subtitle shows from the first search on; its room is kept from the start.
  keepRoomWhenHidden(sottotitolo[1]);
  resultsLayout->addWidget(sottotitolo[1], 0, Qt::AlignHCenter);
  // Zero-initialised: with fewer than four classes the unused entries stay null, and so does the
  // widget each one is assigned to below, such as ComboBox3.
  std::array<ComboBox*, 4> lists{};
  std::array<Label*, 4> counts{}, delays{}, frequencies{};
  // Each class: its heading beside its count line, its delay line under the count line.
  auto* classes = new QGridLayout;
  // Class c takes grid rows 2c and 2c + 1; for example terni (c = 1) has its heading and count
  // line on row 2 and its delay line on row 3.
  for (int c = 0; c < kind.classes; ++c) {
    const Riga& row = kRighe[c];
    auto* heading = new QLabel(row.heading, results);
    heading->setStyleSheet("font-weight:bold; color:white;");
    classes->addWidget(heading, 2 * c, 0);
    auto* countLine = new QHBoxLayout;
    auto* before = new QLabel(row.before, results);
    auto* after = new QLabel(row.after, results);
    for (auto* l : {before, after}) coloreTesto(l, Qt::white);
    counts[c] = etichetta(row.count, results, "0", kAqua);
    fitWidest(counts[c], {widestCount()});
    lists[c] = new ComboBox(row.list, results, {}, "");
    lists[c]->setMinimumWidth(100);
    lists[c]->setEnabled(false);
    countLine->addWidget(before);
    countLine->addWidget(counts[c]);
    countLine->addWidget(after);
    countLine->addWidget(lists[c]);
    countLine->addStretch();
    classes->addLayout(countLine, 2 * c, 1);
    auto* delayLine = new QHBoxLayout;
    auto* delayWords = new QLabel("Il ritardo attuale e' ", results);
    auto* frequencyWords = new QLabel("la frequenza e' ", results);
    for (auto* l : {delayWords, frequencyWords}) coloreTesto(l, Qt::white);
    delays[c] = etichetta(row.delay, results, "0", kYellow);
    frequencies[c] = etichetta(row.frequency, results, "0", kYellow);
    for (Label* figure : {delays[c], frequencies[c]}) fitWidest(figure, {widestDelay()});
    delayLine->addWidget(delayWords);
    delayLine->addWidget(delays[c]);
    delayLine->addWidget(frequencyWords);
    delayLine->addWidget(frequencies[c]);
    delayLine->addStretch();
    classes->addLayout(delayLine, 2 * c + 1, 1);
  }
  resultsLayout->addLayout(classes);
  // Distributes the class widgets to their named members in kRighe order: ambo, terno, quaterna,
  // cinquina.
  ComboBox4 = lists[0], ComboBox1 = lists[1], ComboBox2 = lists[2], ComboBox3 = lists[3];
  seia = counts[0], trea = counts[1], quattroa = counts[2], cinquea = counts[3];
  rit4 = delays[0], rit = delays[1], rit2 = delays[2], rit3 = delays[3];
  freq4 = frequencies[0], freq = frequencies[1], freq2 = frequencies[2], freq3 = frequencies[3];
  left->addWidget(results);

  // The family ranking: its choices on one line, the family and "Vai" on the next.
  auto* vai = look::panel("Panel6", this, kind.panels.ranking);
  auto* vaiLayout = new QVBoxLayout(vai);
  const auto white = [](QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet("font-weight:bold; color:white;");
    return label;
  };
  auto* order = new QHBoxLayout;
  order->addWidget(white(vai, "MOSTRA TUTTI GLI"));
  order->addWidget(white(vai, "INTERVALLI IN ORDINE DI"));
  // These texts are what readSmallGroupKey reads when "Vai" or "Il Migliore" starts.
  ComboBox10 = new ComboBox("ComboBox10", vai, {"Ritardo", "Sortite"}, "Ritardo");
  order->addWidget(ComboBox10);
  order->addWidget(white(vai, "DI"));
  ComboBox11 = new ComboBox("ComboBox11", vai, {"Ambo", "Terno"}, "Ambo");
  order->addWidget(ComboBox11);
  order->addStretch();
  vaiLayout->addLayout(order);
  auto* family = new QHBoxLayout;
  family->addWidget(white(vai, "DEL GRUPPO:"));
  Label50 = etichetta("Label50", vai, famiglia_->name, kYellow);
  fitWidest(Label50, names.families);
  family->addWidget(Label50, 1);
  BitBtn6 = new Button("BitBtn6", vai, "Vai");
  family->addWidget(BitBtn6);
  vaiLayout->addLayout(family);
  ProgressBar1 = barra("ProgressBar1", vai);
  vaiLayout->addWidget(ProgressBar1);
  left->addWidget(vai);

  // The export.
  auto* exports = look::panel("Panel7", this, kind.panels.exports);
  auto* exportsLayout = new QHBoxLayout(exports);
  exportsLayout->addWidget(white(exports, "ESPORTA L'INTERVALLO"));
  // The first label text puts blanks around the hyphen of the interval name. Later updates in
  // cambiadecina and ComboBox8Change copy the combo text exactly as it is.
  Label54 = etichetta("Label54", exports, QString(famiglia_->intervals.front().name).replace("-", " - "), kYellow);
  exportsLayout->addWidget(Label54);
  exportsLayout->addWidget(white(exports, "DEL GRUPPO:"));
  Label58 = etichetta("Label58", exports, famiglia_->name, kYellow);
  exportsLayout->addWidget(Label58);
  fitWidest(Label54, names.intervals);
  fitWidest(Label58, names.families);
  exportsLayout->addStretch();
  BitBtn9 = new Button("BitBtn9", exports, QString("Esporta l'Intervallo a ") + kTitoloMemorandum);
  exportsLayout->addWidget(BitBtn9);
  left->addWidget(exports);
  left->addStretch();

  // Under the draw panel: the print panel and the best intervals.
  const PannelloStampa print = pannelloStampa("Panel5", this, kind.panels.print, names);
  // The print panel's labels receive the search's family, interval, wheel and span lines from
  // stampin; SpeedButton3 starts the print.
  Label13 = print.Label13, Label15 = print.Label15, Label19 = print.Label19, Label21 = print.Label21,
  Label23 = print.Label23;
  SpeedButton3 = print.SpeedButton3;
  right->addWidget(print.frame);
  auto* best = look::panel("Panel9", this, kind.panels.best);
  auto* bestLayout = new QVBoxLayout(best);
  bestLayout->addWidget(white(best, "I Migliori Intervalli"), 0, Qt::AlignHCenter);
  bestLayout->addWidget(white(best, "fra Tutti i Gruppi"), 0, Qt::AlignHCenter);
  BitBtn8 = new Button("BitBtn8", best, "Il Migliore");
  bestLayout->addWidget(BitBtn8, 0, Qt::AlignHCenter);
  right->addWidget(best);
  Image15 = look::productLogo(this, 16);
  right->addWidget(Image15, 0, Qt::AlignRight);
  right->addStretch();

  // The last label shows only when the family's size fills every label. A shorter family's last
  // slot holds 0, which stays hidden and which numeriGruppo skips.
  mostraGruppo(famiglia_->intervals.front());
  i.back()->setVisible(famiglia_->size == kind.labels);
  // Sets the length of the ranking's progress bars: a family of n intervals runs the bars from 0
  // to n - 1.
  quantiintervalli = static_cast<int>(famiglia_->intervals.size());

  // Every move of the draw panel marks the group's numbers again on the draw now shown.
  panel->segnala = [this](Move) { segnala(); };
  qv::bind(ComboBox12, this, &SmallGroupWindow::ComboBox12Change);
  qv::bind(ComboBox8, this, &SmallGroupWindow::ComboBox8Change);
  qv::bind(button1, this, &SmallGroupWindow::button1Click);
  qv::bind(ComboBox4, this, &SmallGroupWindow::ComboBox4Change);
  qv::bind(ComboBox1, this, &SmallGroupWindow::ComboBox1Change);
  qv::bind(ComboBox2, this, &SmallGroupWindow::ComboBox2Change);
  // Bound only when the fourth class row exists.
  if (ComboBox3) qv::bind(ComboBox3, this, &SmallGroupWindow::ComboBox3Change);
  qv::bind(SpeedButton3, this, &SmallGroupWindow::SpeedButton3Click);
  qv::bind(BitBtn9, this, &SmallGroupWindow::BitBtn9Click);
  qv::bind(BitBtn6, this, &SmallGroupWindow::BitBtn6Click);
  qv::bind(BitBtn8, this, &SmallGroupWindow::BitBtn8Click);
  qv::bind(BitBtn5, this, &SmallGroupWindow::BitBtn5Click);
  qv::bind(Image15, this, &SmallGroupWindow::Image15Click);
  // The spinner's arrows: the user's steps only (the window sets its position silently).
  connect(UpDown1, &QSpinBox::valueChanged, this,
          [run = handler(this, &SmallGroupWindow::UpDown1Click)](int) { runGuarded(run); });
  // Enter runs Cerca.
  setDefaultButton(button1);
  centreAtFirstShow();
}

// The maximum is set with the spinner's signals blocked. Otherwise a value clamped by the new
// maximum would fire UpDown1Click and overwrite the end combo.
void SmallGroupWindow::apri() {
  panel->copiaestrazione();
  {
    const QSignalBlocker quiet(UpDown1);
    UpDown1->setMaximum(archiveState.ultimaestrazione);
  }
  showWindow();
}

// After a search, the spinner follows the end combo, and "Ultima Estrazione" stands for the last
// draw. Before any search, the end combo is reset to "Ultima Estrazione" and the spinner is set to
// the last draw.
void SmallGroupWindow::FormShow() {
  button1->setFocus();
  const QSignalBlocker quiet(UpDown1);
  if (UpDown1->isEnabled()) {
    const QString end = ComboBox7->text();
    UpDown1->setValue(end == "Ultima Estrazione" ? archiveState.ultimaestrazione : toInt(end));
  } else {
    UpDown1->setValue(archiveState.ultimaestrazione);
    ComboBox7->write("Ultima Estrazione");
  }
}

// --- The catalogue ----------------------------------------------------------------------

void SmallGroupWindow::mostraGruppo(const SmallGroupInterval& interval) {
  // Writes the slots into the labels first and then mirrors them into the hidden edits, so the
  // search and the marks see the same numbers.
  for (int s = 0; s < kind_.labels; ++s) i[s]->setText(QString::number(interval.numbers[s]));
  scrivi();
}

void SmallGroupWindow::scrivi() {
  for (int s = 0; s < kind_.labels; ++s) gruppo[s]->write(i[s]->text());
}

// Handles a family change. Label50 takes the combo text even when no family matches it; in that
// case famiglia_, the interval list and the numbers stay as they were.
void SmallGroupWindow::cambiadecina() {
  pulisci();
  Label50->setText(ComboBox12->text());
  if (const SmallGroupFamily* family = findSmallGroupFamily(kind_.catalogue, ComboBox12->text().toStdString())) {
    famiglia_ = family;
    {
      // The interval combo is refilled with its signals blocked, so clearing it and adding items
      // do not run cambianumeri on half-built lists.
      const QSignalBlocker quiet(ComboBox8);
      ComboBox8->clear();
      ComboBox8->addItems(nomiIntervalli(*family));
    }
    ComboBox8->write(family->intervals.front().name);
    quantiintervalli = static_cast<int>(family->intervals.size());
    i.back()->setVisible(family->size == kind_.labels);
    mostraGruppo(family->intervals.front());
  }
  // The export labels follow the combos in both cases.
  Label54->setText(ComboBox8->text());
  Label58->setText(ComboBox12->text());
}

// Clears the marks, then shows the chosen interval's numbers. An unknown family or interval name
// leaves the numbers shown as they were.
void SmallGroupWindow::cambianumeri() {
  pulisci();
  const SmallGroupFamily* family = findSmallGroupFamily(kind_.catalogue, ComboBox12->text().toStdString());
  if (!family) return;
  if (const SmallGroupInterval* interval = findSmallGroupInterval(*family, ComboBox8->text().toStdString()))
    mostraGruppo(*interval);
}

void SmallGroupWindow::ComboBox12Change() { cambiadecina(); }

void SmallGroupWindow::ComboBox8Change() {
  cambianumeri();
  Label54->setText(ComboBox8->text());
  Label58->setText(ComboBox12->text());
}

// --- The marks of the shown draw --------------------------------------------------------

void SmallGroupWindow::pulisci() {
  // Restores the default palette on every cell of the draw panel and the aqua text colour on every
  // number label.
  for (EditBox* cell : panel->caselle) cell->setPalette(QPalette());
  for (Label* label : i) coloreTesto(label, kAqua);
}

// Marks the group's numbers on the draw that is shown. Across all wheels, every matching cell
// turns red and the number's label turns yellow. On one wheel, only that wheel's five cells are
// checked, and they are marked the other way round: cell yellow, label red.
void SmallGroupWindow::segnala() {
  pulisci();
  const QString wheelText = ComboBox5->text();
  // The hidden "0" of a shorter group is no number: it marks nothing.
  const auto numero = [](const QString& text) { return !text.isEmpty() && text != "0"; };
  if (wheelText == "Su Tutte le Ruote") {
    for (int s = 0; s < kind_.labels; ++s) {
      const QString n = gruppo[s]->text();
      if (!numero(n)) continue;
      bool found = false;
      for (EditBox* cell : panel->caselle)
        if (cell->text() == n) look::setColour(cell, QPalette::Base, kRed), found = true;
      if (found) coloreTesto(i[s], kYellow);
    }
    return;
  }
  // A wheel text that cannot be read leaves the draw without marks.
  const Checked<int> wheel = readWheelChoice(wheelText.toStdString());
  if (!wheel.ok()) return;
  const int w = wheel.value;
  // The five cells of wheel w; for example w = 3 gives cells 10 to 14.
  for (int p = 5 * (w - 1); p < 5 * w; ++p) {
    EditBox* cell = panel->caselle[p];
    for (int s = 0; s < kind_.labels; ++s) {
      if (!numero(i[s]->text()) || cell->text() != i[s]->text()) continue;
      look::setColour(cell, QPalette::Base, kYellow);
      coloreTesto(i[s], kRed);
    }
  }
}

// Shows in the main viewer and mirrors here the draw chosen from one of the result lists.
void SmallGroupWindow::mostraEstrazione(ComboBox* list) {
  // Forced: the draw is shown also when the main search box already holds its number.
  MainViewer& viewer = mainViewer();
  // The empty search first makes the viewer search again even when its search box already holds
  // this draw's number.
  viewer.cerca("");
  viewer.cerca(list->text());
  panel->specchiaestrazione(Move::Search);
}

void SmallGroupWindow::ComboBox4Change() { mostraEstrazione(ComboBox4); }
void SmallGroupWindow::ComboBox1Change() { mostraEstrazione(ComboBox1); }
void SmallGroupWindow::ComboBox2Change() { mostraEstrazione(ComboBox2); }
void SmallGroupWindow::ComboBox3Change() { mostraEstrazione(ComboBox3); }

// --- The search ---------------------------------------------------------------------------

std::vector<int> SmallGroupWindow::numeriGruppo() const {
  std::vector<int> numbers;
  for (const EditBox* edit : gruppo)
    if (!edit->text().isEmpty() && edit->text() != "0") numbers.push_back(toInt(edit->text()));
  return numbers;
}

// Fills each class row from the result and titles the results panel with the family name and a
// subtitle made from the interval and the wheel.
void SmallGroupWindow::mostraRisultati(const GroupResult& result, const QString& interval) {
  const std::array<ComboBox*, 4> lists = {ComboBox4, ComboBox1, ComboBox2, ComboBox3};
  const std::array<Label*, 4> counts = {seia, trea, quattroa, cinquea}, delays = {rit4, rit, rit2, rit3},
                              frequencies = {freq4, freq, freq2, freq3};
  for (int c = 0; c < kind_.classes; ++c) {
    counts[c]->setText(QString::number(result[c].combinations));
    delays[c]->setText(QString::number(result[c].delay));
    frequencies[c]->setText(QString::number(result[c].frequency.value_or(0)));
    // The third argument says whether the class came out at all; a list is enabled only when it
    // ends up showing a text.
    riempiLista(lists[c], result[c].draws, result[c].combinations != 0);
    lists[c]->setEnabled(!lists[c]->text().isEmpty());
  }
  Label2->setText(ComboBox12->text());
  Label34->setText(ComboBox12->text());
  for (Label* line : sottotitolo) {
    line->setText(resultsSubtitle(interval, ComboBox5->text()));
    line->setVisible(line == sottotitolo[1]);
  }
  // Marks that a search has been done and lets the spinner step through the draws from now on.
  cercaeseguita = 1;
  UpDown1->setEnabled(true);
  UpDown1->setToolTip("Clicca sulle freccette per spostarti di estrazione");
}

// Stops without a search when the wheel or the span cannot be read.
void SmallGroupWindow::button1Click() {
  const std::optional<int> wheel = sceltaRuota(ComboBox5);
  if (!wheel) return;
  const std::optional<Span> span = sceltaIntervallo(ComboBox6, ComboBox7, PastLastDraw::AsTyped);
  if (!span) return;
  pulisci();
  // A negative last draw still gives the progress bar a maximum of 0.
  azzeraBarra(ProgressBar2, std::max(span->last, 0));
  const std::vector<int> numbers = numeriGruppo();
  const GroupResult result = searchSmallGroup(archiveState.archivio, numbers, *wheel, *span);
  mostraRisultati(result, ComboBox8->text());
  {
    const QSignalBlocker quiet(UpDown1);
    // Moves the spinner to the span's end without firing UpDown1Click.
    UpDown1->setValue(span->last);
  }
  // Searches run inside "Vai" stop here, so the print panel and ultimaRicerca_ keep the user's
  // last own search.
  if (vaiincorso == 1) return;
  stampin();
  QStringList shown;
  for (const Label* label : i)
    if (label->isVisibleTo(this)) shown << label->text();
  // Stores what the print needs: family, interval, the two span lines of the print panel, wheel,
  // the visible numbers, whether the last slot was shown, and the figures.
  ultimaRicerca_ = Ricerca{ComboBox12->text(), ComboBox8->text(), Label19->text(), Label21->text(),
                           ComboBox5->text(),  shown,             i.back()->isVisibleTo(this), result};
}

// Writes the spinner's draw as the end of the span. Kinds whose spinnerSearches is set also run
// Cerca again, and Cerca then moves the spinner silently to the same draw.
void SmallGroupWindow::UpDown1Click() {
  ComboBox7->write(QString::number(UpDown1->value()));
  if (kind_.spinnerSearches) button1->press();
}

// Fills the print panel from the current choices and enables printing; while a "Vai" runs it
// changes nothing.
void SmallGroupWindow::stampin() {
  if (vaiincorso == 1) return;
  for (Label* label : {Label13, Label15, Label19, Label21, Label23}) coloreTesto(label, Qt::white);
  Label15->setText(ComboBox12->text());
  Label13->setText("Intervallo " + ComboBox8->text());
  Label23->setText(ComboBox5->text());
  Label19->setText("Calcolati dall'Estrazione " + ComboBox6->text());
  Label21->setText("all'Estrazione: " + ComboBox7->text());
  SpeedButton3->setEnabled(true);
}

// --- Print and export ---------------------------------------------------------------------

void SmallGroupWindow::SpeedButton3Click() {
  // Only a search that was stored by Cerca can be printed.
  if (!ultimaRicerca_) {
    showMessage("Attenzione: Per stampare devi prima impostare il gruppo, l'intervallo e cliccare 'Cerca'.");
    return;
  }
  const Ricerca& r = *ultimaRicerca_;
  // The print's centring indent is 24 blanks and its rule is 180 dashes.
  const QString indent(24, ' '), rule(180, '-');
  QStringList lines = {rule, indent + "I Dati dell'Intervallo " + r.intervallo + " del Gruppo " + r.famiglia,
                       indent + r.dalla + " " + r.alla + " " + r.ruota, rule, ""};
  lines << "Gruppo: " + r.famiglia << "Intervallo: " + r.intervallo
        << QString(kind_.groupWords[r.grande ? 1 : 0]) + ": " + r.numeri.join(' ') << "" << "";
  // The quaterna row of a terzina reaches no class: a four-number window leaves it out.
  const int classes = kind_.classes == 3 && !r.grande ? 2 : kind_.classes;
  for (int c = 0; c < classes; ++c) {
    const ClassFigures& f = r.risultato[c];
    lines << QString(kRighe[c].print) + kRighe[c].before + " " + QString::number(f.combinations) + kRighe[c].word +
                 "Il ritardo attuale e' " + " " + QString::number(f.delay) + " " + "la frequenza e' " + " " +
                 QString::number(f.frequency.value_or(0))
          << "";
  }
  lines << "" << "" << "" << QString("Ritardi e Frequenze su ") + kind_.groups + " by " + web::kProductAddress;
  stampaanteprima(lines);
}

// Exports only the labels that hold a number; the 0 of an unused slot is left out.
void SmallGroupWindow::BitBtn9Click() {
  QStringList numbers;
  for (const Label* label : i)
    if (label->text() != "0") numbers << label->text();
  const QString wheel = ComboBox5->text();
  esportainmemorandum(numbers,
                      QString("Ritardi e Frequenze su ") + kind_.groups + " - " + ComboBox12->text() +
                          " - Intervallo: " + ComboBox8->text() + " " + wheel,
                      wheel);
}

// --- The batches --------------------------------------------------------------------------

std::optional<SmallGroupWindow::Scelte> SmallGroupWindow::scelteBatch() {
  const std::optional<int> wheel = sceltaRuota(ComboBox5);
  if (!wheel) return std::nullopt;
  const std::optional<SmallGroupKey> key =
      readSmallGroupKey(ComboBox10->text().toStdString(), ComboBox11->text().toStdString());
  if (!key) {
    showMessage("Attenzione: scegli l'ordine (Ritardo o Sortite) e la sorte (Ambo o Terno) dagli elenchi");
    return std::nullopt;
  }
  const std::optional<Span> span = sceltaIntervallo(ComboBox6, ComboBox7, PastLastDraw::AsTyped);
  if (!span) return std::nullopt;
  // The span's length is kept in 16 bits, the arithmetic of the time estimates.
  quanteestrazioni = static_cast<std::int16_t>(spanLength(*span));
  return Scelte{*wheel, *key, *span};
}

// Runs "Vai". It asks first only when the estimate calls for a question and no "Il Migliore" is
// running; if the user answers no, nothing runs.
void SmallGroupWindow::BitBtn6Click() {
  const std::optional<Scelte> s = scelteBatch();
  if (!s) return;
  secondistimati = kind_.rankingSeconds(quanteestrazioni, ComboBox12->text().toStdString());
  if (miglioreincorso != 1 && smallGroupRankingAsks(secondistimati, s->wheel == kAllWheels) &&
      !askYesNo(QString::fromStdString(smallGroupRankingQuestion(secondistimati))))
    return;
  eseguiVai(*s);
}

// vaiincorso is at 1 for the whole run, so the searches this run causes leave the print panel and
// the stored search alone.
void SmallGroupWindow::eseguiVai(const Scelte& s) {
  const Raised running(vaiincorso);
  mostraFine(this, ComboBox7);
  SmallGroupReport* report = rapportoFamiglia();
  // Both progress bars, this window's and the report's, run from 0 to the number of intervals
  // minus 1.
  azzeraBarra(ProgressBar1, quantiintervalli - 1);
  azzeraBarra(report->ProgressBar1, quantiintervalli - 1);
  const SmallGroupRanking ranking = rankSmallGroupFamily(archiveState.archivio, *famiglia_, s.wheel, s.span, s.key);
  scriviRapportoFamiglia(ranking, s);
}

// Shows the last interval's search in the results panel and moves the spinner silently to the
// span's end.
void SmallGroupWindow::scriviRapportoFamiglia(const SmallGroupRanking& ranking, const Scelte& s) {
  // The results of the last interval searched, under its own title line.
  mostraRisultati(ranking.last, famiglia_->intervals.back().name);
  {
    const QSignalBlocker quiet(UpDown1);
    UpDown1->setValue(s.span.last);
  }
  SmallGroupReport* report = rapportoFamiglia();
  // The family report is always cleared. It is filled and shown only outside "Il Migliore", so a
  // best run leaves it empty and hidden.
  report->Memo1->clear();
  if (miglioreincorso != 1) {
    scriviParagrafi(report->Memo1, smallGroupRankingReport((ComboBox12->text() + " " + ComboBox5->text()).toStdString(),
                                                           ranking.places, s.key));
    report->showWindow();
  }
  scriviEtichetteRapporto(report, Label50->text() + " - " + ComboBox10->text() + " di " + ComboBox11->text() + " " +
                                      ComboBox5->text());
  // Only the family report has a group combo to keep in step.
  if (report->ComboBox12) report->ComboBox12->write(ComboBox12->text());
  // The interval list back on its first interval, as the user's choice of it.
  ComboBox8->write(famiglia_->intervals.front().name);
  ComboBox8Change();
}

// Resets both progress bars after a batch and copies the window's order, class, wheel and span
// into the report, with the caption as its title.
void SmallGroupWindow::scriviEtichetteRapporto(SmallGroupReport* report, const QString& caption) {
  azzeraBarra(ProgressBar1, 0);
  azzeraBarra(report->ProgressBar1, 0);
  report->setWindowTitle(caption);
  report->ComboBox10->write(ComboBox10->text());
  report->ComboBox11->write(ComboBox11->text());
  report->ComboBox5->write(ComboBox5->text());
  report->Label2->setText(spanCaption(ComboBox6->text(), ComboBox7->text()));
}

// Runs "Il Migliore". The question uses the estimate for one whole pass over every family; if the
// user answers no, nothing runs.
void SmallGroupWindow::BitBtn8Click() {
  const std::optional<Scelte> s = scelteBatch();
  if (!s) return;
  secondistimati = kind_.bestSeconds(quanteestrazioni, s->wheel == kAllWheels);
  if (smallGroupBestAsks(secondistimati) &&
      !askYesNo(QString::fromStdString(smallGroupBestQuestion(quanteestrazioni, secondistimati))))
    return;
  // miglioreincorso stays at 1 from here to the end, which keeps scriviRapportoFamiglia from
  // filling or showing the family report.
  const Raised running(miglioreincorso);
  const SmallGroupBest best =
      bestSmallGroupOfEveryFamily(archiveState.archivio, kind_.catalogue, s->wheel, s->span, s->key);
  // The window ends on the last family, as its own "Vai" leaves it.
  ComboBox12->write(kind_.catalogue.back().name);
  // Switches famiglia_, the interval list and the numbers to the catalogue's last family, the
  // family best.lastFamily ranked.
  cambiadecina();
  // Recomputes the estimate for the last family alone, as its own "Vai" would state it.
  secondistimati = kind_.rankingSeconds(quanteestrazioni, ComboBox12->text().toStdString());
  {
    // With vaiincorso also at 1, the last family's results fill the results panel but not the
    // print panel.
    const Raised vai(vaiincorso);
    mostraFine(this, ComboBox7);
    scriviRapportoFamiglia(best.lastFamily, *s);
  }
  SmallGroupReport* report = rapportoMigliori();
  const QString order = ComboBox10->text() + " di " + ComboBox11->text() + " " + ComboBox5->text();
  // The best report takes the key that scelteBatch has already checked, so it always has its
  // ranked lines.
  scriviParagrafi(report->Memo1, smallGroupBestReport(order.toStdString(), best.places, s->key));
  scriviEtichetteRapporto(report, "I Migliori Intervalli fra Tutti - Ordinati per " + order);
  report->showWindow();
}

void SmallGroupWindow::BitBtn5Click() { showMessage(kind_.help); }

void SmallGroupWindow::Image15Click() { qv::web::lanciabrowser(); }

// --- The report windows -------------------------------------------------------------------

SmallGroupReport::SmallGroupReport(const QString& formName, const QString& heading, const QStringList& families,
                                   const QString& footer, const std::vector<Paragraph>& widest)
    : Window(formName, formName), footer_(footer) {
  auto* layout = new QVBoxLayout(this);
  Memo1 = richList("Memo1", this);
  Memo1->setMinimumSize(560, 380);
  // Sizes the list to the widest lines its report can hold.
  larghezzaRighe(Memo1, widest);
  layout->addWidget(Memo1);
  auto* choices = look::panel("Panel6", this, look::kNavy);
  auto* grid = new QGridLayout(choices);
  const auto white = [choices](const QString& name, const QString& text) {
    auto* label = new QLabel(text, choices);
    label->setObjectName(name);
    label->setStyleSheet("font-weight:bold; color:white;");
    return label;
  };
  grid->addWidget(white(families.isEmpty() ? "Label36" : "Label35", heading), 0, 0, 1, 4);
  grid->addWidget(white("Label37", "IN ORDINE DI"), 1, 0);
  ComboBox10 = new ComboBox("ComboBox10", choices, {"Ritardo", "Sortite"}, "Ritardo");
  grid->addWidget(ComboBox10, 1, 1);
  grid->addWidget(white("Label38", "DI"), 1, 2);
  ComboBox11 = new ComboBox("ComboBox11", choices, {"Ambo", "Terno"}, "Ambo");
  grid->addWidget(ComboBox11, 1, 3);
  if (!families.isEmpty()) {
    grid->addWidget(white("Label36", "DEL GRUPPO:"), 2, 0);
    ComboBox12 = new ComboBox("ComboBox12", choices, families, families.front());
    grid->addWidget(ComboBox12, 2, 1, 1, 3);
  }
  ProgressBar1 = barra("ProgressBar1", choices);
  grid->addWidget(ProgressBar1, 3, 0, 1, 4);
  layout->addWidget(choices);
  auto* foot = new QHBoxLayout;
  foot->addWidget(new QLabel("RUOTA:", this));
  ComboBox5 = new ComboBox("ComboBox5", this, wheelComboItems(), "Su Tutte le Ruote");
  foot->addWidget(ComboBox5);
  Label2 = spanLabel(this);
  foot->addWidget(Label2);
  const StampaChiudi buttons = stampaChiudi(foot, this, "BitBtn6", "BitBtn1");
  BitBtn6 = buttons.stampa;
  BitBtn1 = buttons.chiudi;
  layout->addLayout(foot);

  if (ComboBox12) qv::bind(ComboBox12, this, &SmallGroupReport::ComboBox12Change);
  qv::bind(ComboBox10, this, &SmallGroupReport::ComboBox10Change);
  qv::bind(ComboBox11, this, &SmallGroupReport::ComboBox11Change);
  qv::bind(ComboBox5, this, &SmallGroupReport::ComboBox5Change);
  qv::bind(BitBtn6, this, &SmallGroupReport::BitBtn6Click);
  qv::bind(BitBtn1, this, &SmallGroupReport::BitBtn1Click);
}

// The family report runs "Vai" again; the best report runs "Il Migliore" again.
Button* SmallGroupReport::batch() const { return ComboBox12 ? gruppi()->BitBtn6 : gruppi()->BitBtn8; }

// A family change goes through cambiadecina first, so famiglia_ and the interval count are set
// before "Vai" runs again.
void SmallGroupReport::ComboBox12Change() {
  gruppi()->ComboBox12->write(ComboBox12->text());
  gruppi()->cambiadecina();
  batch()->press();
}

void SmallGroupReport::ComboBox10Change() {
  // Writes the chosen order into the main window as figuraScelta gives it, then runs the batch
  // again.
  gruppi()->ComboBox10->write(figuraScelta(ComboBox10));
  batch()->press();
}

void SmallGroupReport::ComboBox11Change() {
  // Same as ComboBox10Change, but for the class as classeScelta gives it.
  gruppi()->ComboBox11->write(classeScelta(ComboBox11));
  batch()->press();
}

// Copies the wheel into the main window and runs the batch again.
void SmallGroupReport::ComboBox5Change() {
  gruppi()->ComboBox5->write(ComboBox5->text());
  batch()->press();
}

// Prints the report under its window title, with the span taken from the main window's combos and
// a footer made from the text passed in and the product address.
void SmallGroupReport::BitBtn6Click() {
  stampaRapporto(windowTitle(), Memo1,
                 "Dall'Estrazione Numero: " + gruppi()->ComboBox6->text() +
                     " All'Estrazione Numero: " + gruppi()->ComboBox7->text(),
                 footer_ + " by " + web::kProductAddress);
}

void SmallGroupReport::BitBtn1Click() { close(); }

}  // namespace qv
