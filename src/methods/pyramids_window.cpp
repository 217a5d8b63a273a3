/*
 * Runs the pyramids window. Three numbers reach n1, n2 and n3 in several ways: a click on one of
 * the 50 board cells, three clicks in "Scegli i 3 Numeri" mode, typed entry from Form59, or the
 * random and example runs. button1Click then reduces them with qv::reducePyramid, shows the rows
 * and files the result into the 21 slots of risultati_. The board's background colours are the
 * picking state: aqua for untouched, purple for a chosen number and fuchsia for its companions,
 * read back by intatta, scelta and compagna. "x" in n1..n3 marks a missing number. abilitapuls
 * re-derives the enabled exports and print after each list change.
 */
#include "methods/pyramids_window.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <chrono>
#include <random>

#include "methods/pyramid_entry_window.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/tips.h"
#include "shared/web.h"

TForm58* Form58 = nullptr;

namespace {

// These colours are both painted and compared exactly by intatta, scelta and compagna, so changing
// one changes the state tests too.
const QColor kAqua(0, 255, 255);
const QColor kPurple(128, 0, 128);
const QColor kFuchsia(255, 0, 255);
const QColor kBlue(0, 0, 255);
const QColor kWindow(Qt::white);

constexpr const char* kTitolo = "Piramidazioni";
constexpr const char* kTutte = "Su Tutte le Ruote";
constexpr std::array<const char*, 10> kSigle = {"BA", "CA", "FI", "GE", "MI", "NA", "PA", "RO", "TO", "VE"};
// Placeholder rows shown by azzera, six digits down to two, matching the longest pyramid.
constexpr std::array<const char*, 5> kRigheNeutre = {"999999", "99999", "9999", "999", "99"};
const QString kIstruzioneUno = "Clicca su un Numero da Piramidare";
const QString kIstruzioneTre = "Clicca su 3 Numeri nel Tabellone";

const char* kAiuto =
    "Scegli un numero da Piramidare cliccando con il mouse su uno dei numeri del tabellone delle estrazioni. Al "
    "prescelto verranno associati 2 numeri scelti in base a una piramidazione grafica nel tabellone estrazioni, e i 3 "
    "numeri formeranno le cifre per la piramidazione. Al centro della piramide centrale ti verrà mostrato il numero "
    "ottenuto dalla Piramidazione e a sinistra vedrai i risultati dei calcoli effettuati durante la Piramidazione. In "
    "basso verranno conservate tutte le Piramidazioni effettutate. Potrai anche selezionare 3 numeri da Piramidare "
    "semplicemente selezionado l'opzione \"Scegli 3 Numeri\" (che si trova sotto il tabellone delle estrazioni). "
    "Inoltre potrai inserire i 3 numeri da Piramidare direttamente da tastiera cliccando il pulsante \"Inserisci "
    "Numeri Manualmente\". Una volta ottenute delle piramidazioni potrai stampare i risultati e anche esportarli nei "
    "sistemi o in MemoranduM.          NOTA BENE: le piramidazioni vengono effettuate automaticamente dato che "
    "l'opzione \"AutoPiramidizza\" è selezionata, deselezionandola, per ottenere le Piramidazioni, dovrai cliccare il "
    "pulsante \"Piramidizza\". Tramite il pulsante \"Azzera Tutto\" pulirai tutta la schermata e potrai ricominciare "
    "con nuove Piramidazioni, mentre con il pulsante in basso \"Rimuovi Tutte\" potrai rimuovere tutte le "
    "piramidazioni calcolate fino a quel momento.";

const char* kSpiegazione =
    "IL CONCETTO DI PIRAMIDAZIONE MATEMATICA: Piramidare significa disporre i numeri sortiti ricreando una piramide. "
    "Sommando poi i termini con la regola del fuori 10 si ottengono righe di numeri sempre più corti fino ad arrivare "
    "ad un numero composto da due cifre (che in caso superi 90 verrà trasformato in Numero-90). Il miglior modo di "
    "spiegare una piramidazione è indubbiamente di farlo con un esempio:                 ESEMPIO DI PIRAMIDAZIONE: "
    "prendiamo 3 numeri a caso: 23 67 11. Uniamoli in un unico numero composto da 6 numeri e cioè: 236711. Eseguiamo "
    "la prima piramidazione con la quale otterremo una riga composta da 5 numeri: 2+3=5 3+6=9 6+7=13 quindi--> 1+3=4 "
    "7+1=8 1+1=2 abbiamo ottenuto quindi la sequenza 59482. Eseguiamo la seconda piramidazione: 5+9=14 quindi--> "
    "1+4=5 9+4=13 quindi--> 1+3=4 4+8=12 quindi -->1+2=3 8+2=10 quindi--> 1+0=1 otteniamo quindi una sequenza di "
    "quattro numeri: 5431. Eseguiamo la terza piramidazione: 5+4=9 4+3=7 3+1=4 otteniamo quindi la terzina: 974. "
    "Eseguiamo la quarta piramidazione: 9+7=16 quindi--> 1+6=7 7+4=11 quindi-->1+1=2. Il nostro Numero Piramidato è "
    "quindi il 72.           NOTA BENE: alla chiusura di questa finestra di messaggio ti verrà mostrata la "
    "Piramidazione dell'esempio sopra riportato.";

qv::Label* pyramidNumberLabel(const QString& name, QWidget* parent, const QColor& background) {
  auto* label = new qv::Label(name, parent, "x");
  QFont bold = label->font();
  bold.setBold(true);
  bold.setPixelSize(18);
  label->setFont(bold);
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumSize(44, 30);
  qv::look::paint(label, background);
  qv::look::setColour(label, QPalette::WindowText, Qt::white);
  return label;
}

// Hidden notes and empty result slots keep their space, so showing them later does not shift the
// layout.
void keepPlaceWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

}  // namespace

// --- Building ------------------------------------------------------------------------------

TForm58::TForm58()
    : qv::PanelWindow("Form58", "Piramidazioni - Quadrivento", qv::BoxNames::Lower,
                      {.searchBox = "Edit7", .refresh = "SpeedButton1"}) {
  const auto [left, right] = dueColonne(1, 0);
  left->addWidget(buildPyramid());
  left->addWidget(buildResults());

  Image15 = qv::look::productLogo(this, 18);
  Image15->setObjectName("Image15");
  Image15->setCursor(Qt::PointingHandCursor);
  right->addWidget(Image15);
  right->addWidget(panel);
  CheckBox2 = new qv::CheckBox("CheckBox2", this, "Scegli i 3 Numeri");
  right->addWidget(CheckBox2);
  right->addStretch();

  // Every cell gets a placeholder text and this window's event filter, which turns a left click
  // into eClick.
  for (int position = 1; position <= qv::kPyramidBoardCells; ++position) {
    qv::EditBox* box = cella(position);
    box->setText("22");
    box->setCursor(Qt::PointingHandCursor);
    box->installEventFilter(this);
  }
  // All cells start aqua (untouched), the display is reset, and every list button starts disabled
  // because the list is empty.
  azzurro();
  azzera();
  abilitapuls();

  // Each move of the draw panel clears colours and display, and refreshes the tooltips with the
  // newly shown numbers.
  panel->segnala = [this](qv::Move) { mettihint(); };
  qv::bind(CheckBox2, this, &TForm58::CheckBox2Click);
  qv::bind(button1, this, &TForm58::button1Click);
  // Slot k calls pClick(k), 1-based, matching liberaSlot.
  for (int k = 1; k <= qv::kPyramidSlots; ++k) qv::bind(p[k - 1], this, &TForm58::pClick, k);
  qv::bind(BitBtn6, this, &TForm58::BitBtn6Click);
  qv::bind(BitBtn11, this, &TForm58::BitBtn11Click);
  qv::bind(BitBtn7, this, &TForm58::BitBtn7Click);
  qv::bind(SpeedButton2, this, &TForm58::SpeedButton2Click);
  qv::bind(Image28, this, &TForm58::Image28Click);
  qv::bind(BitBtn5, this, &TForm58::BitBtn5Click);
  qv::bind(Image31, this, &TForm58::Image31Click);
  qv::bind(Image15, this, &TForm58::Image15Click);
  qv::bind(BitBtn8, this, &TForm58::BitBtn8Click);
  qv::bind(BitBtn9, this, &TForm58::BitBtn9Click);
  qv::bind(BitBtn10, this, &TForm58::BitBtn10Click);
  qv::bind(SpeedButton3, this, &TForm58::SpeedButton3Click);
}

QWidget* TForm58::buildPyramid() {
  auto* box = qv::look::panel("pannelloPiramide", this, qv::look::kCream);
  auto* layout = new QVBoxLayout(box);
  QFont title = font();
  title.setBold(true);
  title.setPixelSize(15);
  const qv::look::ShadowedBox line =
      qv::look::shadowedBox(box, "Label47", "Label12", kIstruzioneUno, kBlue, title, 330, Qt::AlignCenter);
  Label47 = line.labels.coloured;
  Label12 = line.labels.white;
  layout->addWidget(line.box, 0, Qt::AlignHCenter);

  auto* body = new QHBoxLayout;
  auto* rows = new QVBoxLayout;
  rows->addWidget(new QLabel("Piramidazione Eseguita", box));
  QFont digits = font();
  digits.setBold(true);
  digits.setPixelSize(14);
  for (int r = 0; r < 5; ++r) {
    // Each row is a coloured label over a white shadow; scriviRiga always writes both.
    const qv::look::ShadowedBox row = qv::look::shadowedBox(box, QString("piramide%1").arg(r + 1),
                                                            QString("piramideb%1").arg(r + 1), kRigheNeutre[r],
                                                            kBlue, digits, 80, Qt::AlignCenter);
    piramide[r] = row.labels.coloured;
    piramideb[r] = row.labels.white;
    rows->addWidget(row.box);
  }
  rows->addStretch();
  body->addLayout(rows);

  auto* triangle = new QGridLayout;
  // n1 is purple like the chosen board cell, and n2, n3 are fuchsia like its companions.
  n1 = pyramidNumberLabel("n1", box, kPurple);
  n2 = pyramidNumberLabel("n2", box, kFuchsia);
  n3 = pyramidNumberLabel("n3", box, kFuchsia);
  Label3 = new qv::Label("Label3", box, "?");
  QFont result = font();
  result.setBold(true);
  result.setPixelSize(26);
  Label3->setFont(result);
  Label3->setAlignment(Qt::AlignCenter);
  qv::look::setColour(Label3, QPalette::WindowText, kBlue);
  triangle->addWidget(n1, 0, 1);
  triangle->addWidget(Label3, 1, 1);
  triangle->addWidget(n2, 2, 0);
  triangle->addWidget(n3, 2, 2);
  body->addLayout(triangle);

  auto* side = new QVBoxLayout;
  // Placeholder texts; button1Click rewrites Label4 and Label7 with the real numbers before
  // showing them.
  Label4 = new qv::Label("Label4", box, "*NB: il numero 96");
  Label5 = new qv::Label("Label5", box, "è stato convertito");
  Label7 = new qv::Label("Label7", box, "in 6 (96-90)");
  for (auto* note : {Label4, Label5, Label7}) {
    qv::look::setColour(note, QPalette::WindowText, Qt::red);
    keepPlaceWhenHidden(note);
    side->addWidget(note);
  }
  button1 = new qv::Button("button1", box, "Piramidizza");
  CheckBox1 = new qv::CheckBox("CheckBox1", box, "AutoPiramidizza");
  CheckBox1->setChecked(true);
  side->addWidget(button1);
  side->addWidget(CheckBox1);
  auto* help = new QHBoxLayout;
  BitBtn5 = qv::helpButton("BitBtn5", box, qv::HelpLook::Plain);
  BitBtn5->setCursor(Qt::WhatsThisCursor);
  Image28 = new qv::Label("Image28", box, "Riguardo le Piramidazioni");
  Image28->setToolTip("Riguardo le Piramidazioni");
  Image28->setCursor(Qt::WhatsThisCursor);
  qv::look::setColour(Image28, QPalette::WindowText, kBlue);
  help->addWidget(BitBtn5);
  help->addWidget(Image28);
  side->addLayout(help);
  side->addStretch();
  body->addLayout(side);
  layout->addLayout(body);
  return box;
}

QWidget* TForm58::buildResults() {
  auto* box = new QWidget(this);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  QFont title = font();
  title.setBold(true);
  title.setPixelSize(14);
  const qv::look::ShadowedBox counter = qv::look::shadowedBox(box, "Label2", "Label34", "Piramidazioni Calcolate 0",
                                                              qv::look::kNavy, title, 260);
  Label2 = counter.labels.coloured;
  Label34 = counter.labels.white;
  auto* head = new QHBoxLayout;
  head->addWidget(counter.box);
  Image31 = qv::tipIcon("Image31", box, "TIP: Clicca con il mouse sulle piramidi per rimuovere il numero contenuto");
  head->addWidget(Image31);
  head->addStretch();
  layout->addLayout(head);

  auto* grid = new QGridLayout;
  QFont bold = font();
  bold.setBold(true);
  for (int k = 1; k <= qv::kPyramidSlots; ++k) {
    // Slot k sits at row (k-1)/7, column (k-1)%7. For example, p9 is row 1, column 1. It stays
    // hidden until a result fills it.
    auto* slot = new qv::Label(QString("p%1").arg(k), box);
    slot->setFont(bold);
    slot->setAlignment(Qt::AlignCenter);
    slot->setMinimumSize(34, 24);
    qv::look::paint(slot, QColor(255, 255, 0));
    keepPlaceWhenHidden(slot);
    slot->hide();
    p[k - 1] = slot;
    grid->addWidget(slot, (k - 1) / 7, (k - 1) % 7);
  }
  layout->addLayout(grid);
  Label1 = new qv::Label("Label1", box, "* Numero non Inserito Perchè Già Presente");
  qv::look::setColour(Label1, QPalette::WindowText, Qt::red);
  keepPlaceWhenHidden(Label1);
  layout->addWidget(Label1);

  auto* buttons = new QGridLayout;
  BitBtn6 = new qv::Button("BitBtn6", box, "Rimuovi Tutte");
  BitBtn11 = new qv::Button("BitBtn11", box, "Azzera Tutto");
  BitBtn7 = new qv::Button("BitBtn7", box, "Inserisci Numeri Manualmente");
  SpeedButton2 = new qv::Button("SpeedButton2", box, "Genera Piramidazioni Casuali");
  SpeedButton2->setToolTip("Genera Piramidazioni Casuali");
  buttons->addWidget(BitBtn6, 0, 0);
  buttons->addWidget(BitBtn11, 0, 1);
  buttons->addWidget(BitBtn7, 1, 0);
  buttons->addWidget(SpeedButton2, 1, 1);
  layout->addLayout(buttons);

  auto* lower = new QHBoxLayout;
  auto* print = qv::look::panel("pannelloStampa", box, qv::look::kTeal);
  auto* printLayout = new QVBoxLayout(print);
  printLayout->addWidget(new QLabel("Stampa le Piramidazioni", print));
  SpeedButton3 = new qv::Button("SpeedButton3", print, "Stampa");
  SpeedButton3->setIcon(qv::look::printerIcon());
  QFrame* printState = qv::look::well(print, qv::look::kTeal);
  Label53 = new qv::Label("Label53", printState, "Stampa non");
  Label19 = new qv::Label("Label19", printState, "Disponibile al Momento");
  printState->layout()->addWidget(Label53);
  printState->layout()->addWidget(Label19);
  printLayout->addWidget(SpeedButton3);
  printLayout->addWidget(printState);
  lower->addWidget(print);

  auto* exports = qv::look::panel("pannelloEsporta", box, qv::look::kTeal);
  auto* exportLayout = new QVBoxLayout(exports);
  exportLayout->addWidget(new QLabel("Esporta le Piramidazioni", exports));
  BitBtn8 = new qv::Button("BitBtn8", exports, "Esporta a Crea Tuo Sistema");
  BitBtn9 = new qv::Button("BitBtn9", exports, "Esporta a Sistemi Ridotti");
  BitBtn10 = new qv::Button("BitBtn10", exports, "Esporta a MemoranduM");
  for (auto* button : {BitBtn8, BitBtn9, BitBtn10}) exportLayout->addWidget(button);
  lower->addWidget(exports);
  layout->addLayout(lower);
  return box;
}

// --- Opening and the panel's moves ---------------------------------------------------------

void TForm58::apri() {
  // Opening uses nopurple3, which keeps untouched aqua cells aqua, unlike a panel move.
  PanelWindow::apri();
  mettihint2();
}

void TForm58::mettihint() {
  nopurple();
  azzera();
  for (auto* box : panel->caselle) box->setToolTip("Clicca per Piramidare il Numero " + box->text());
}

void TForm58::mettihint2() {
  nopurple3();
  azzera();
  for (auto* box : panel->caselle) box->setToolTip("Clicca per Piramidare il Numero " + box->text());
}

// Switching mode empties the three numbers and the marks, keeping aqua cells aqua.
void TForm58::CheckBox2Click() {
  azzera();
  nopurple3();
}

// --- The board -----------------------------------------------------------------------------

bool TForm58::eventFilter(QObject* watched, QEvent* event) {
  // Only left presses on one of the 50 cells are routed to eClick; every event still reaches the
  // base filter.
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    for (int position = 1; position <= qv::kPyramidBoardCells; ++position)
      if (watched == cella(position)) {
        qv::runGuarded(qv::handler(this, &TForm58::eClick, position));
        break;
      }
  return PanelWindow::eventFilter(watched, event);
}

void TForm58::eClick(int position) { eClicca(position); }

void TForm58::colora(int position, const QColor& background, const QColor& text) {
  qv::look::setColour(cella(position), QPalette::Base, background);
  qv::look::setColour(cella(position), QPalette::Text, text);
}

// State comes from the background colour alone, so any other code that repaints a cell's Base also
// changes these answers.
bool TForm58::intatta(int position) const { return cella(position)->palette().color(QPalette::Base) == kAqua; }
bool TForm58::scelta(int position) const { return cella(position)->palette().color(QPalette::Base) == kPurple; }
bool TForm58::compagna(int position) const { return cella(position)->palette().color(QPalette::Base) == kFuchsia; }

// In one-number mode, a click picks that cell and its two companions and replaces the whole
// pyramid.
void TForm58::eClicca(int position) {
  const QString text = cella(position)->text();
  if (!CheckBox2->isChecked()) {
    // For example, a click on position 12 shows "Piramidazione sul 2° estratto di FI" with
    // companions 16 and 18.
    const auto [left, right] = qv::pyramidCompanions(position);
    n1->setText(text);
    n2->setText(cella(left)->text());
    n3->setText(cella(right)->text());
    nopurple();
    colora(position, kPurple, Qt::white);
    colora(left, kFuchsia, Qt::white);
    colora(right, kFuchsia, Qt::white);
    scriviIstruzione(QString("Piramidazione sul %1° estratto di %2").arg((position - 1) % 5 + 1).arg(kSigle[(position - 1) / 5]));
    Label3->setText("?");
    // press() runs the same handler as a click on Piramidizza.
    if (CheckBox1->isChecked()) button1->press();
    return;
  }
  // In three-number mode, each click fills the first of n1, n2, n3 still showing "x".
  if (n1->text() == "x") {
    n1->setText(text);
  } else if (n2->text() == "x") {
    n2->setText(text);
  } else if (n3->text() == "x") {
    n3->setText(text);
    // The early return skips nopurple2 and the instruction, so all three picks stay purple until
    // the pyramid runs.
    colora(position, kPurple, Qt::white);  // the third pick is marked like the others
    if (CheckBox1->isChecked()) button1->press();
    return;
  } else {
    n1->setText(text);
    n2->setText("x");
    n3->setText("x");
    Label3->setText("?");
  }
  // Aqua cells turn white first. If three purple marks are already there, all marks go before this
  // pick is painted.
  nopurple2();
  colora(position, kPurple, Qt::white);
  scriviIstruzione(kIstruzioneTre);
}

// Also removes aqua, so after it intatta(1) is false and button1Click no longer refuses.
void TForm58::nopurple() {
  for (int position = 1; position <= qv::kPyramidBoardCells; ++position) colora(position, kWindow, Qt::black);
}

void TForm58::nopurple2() {
  nopurple4();
  int celleviola = 0;
  for (int position = 1; position <= qv::kPyramidBoardCells; ++position) celleviola += scelta(position) ? 1 : 0;
  if (celleviola == 3) nopurple();
}

// Clears marks and text colour but leaves aqua cells aqua.
void TForm58::nopurple3() {
  for (int position = 1; position <= qv::kPyramidBoardCells; ++position) {
    if (!intatta(position)) qv::look::setColour(cella(position), QPalette::Base, kWindow);
    qv::look::setColour(cella(position), QPalette::Text, Qt::black);
  }
}

// Only aqua cells turn white; purple and fuchsia marks stay.
void TForm58::nopurple4() {
  for (int position = 1; position <= qv::kPyramidBoardCells; ++position)
    if (intatta(position)) qv::look::setColour(cella(position), QPalette::Base, kWindow);
}

// The only place cells become aqua. After it, button1Click refuses until a cell is clicked, unless
// forced.
void TForm58::azzurro() {
  for (int position = 1; position <= qv::kPyramidBoardCells; ++position) colora(position, kAqua, Qt::black);
}

// --- The reduction and the list ------------------------------------------------------------

void TForm58::scriviIstruzione(const QString& text) {
  // The instruction line is a shadowed pair, so both labels get the same text.
  Label12->setText(text);
  Label47->setText(text);
}

void TForm58::scriviRiga(int row, const QString& text) {
  piramide[row]->setText(text);
  piramideb[row]->setText(text);
}

// The counter counts filled slots in risultati_, not pyramids run, so repeats and removals are
// reflected.
void TForm58::scriviContatore() {
  const QString text = QString("Piramidazioni Calcolate %1").arg(containseriti());
  Label2->setText(text);
  Label34->setText(text);
}

void TForm58::button1Click() {
  // Every click path repaints cell 1, so an aqua cell 1 means nothing was picked.
  // forzapiramidazione lets the example and random runs through once.
  if (intatta(1) && forzapiramidazione != 1) {
    qv::showMessage(
        "Attenzione: per eseguire una Piramidazione devi prima selezionare un numero da Piramidare cliccando con il "
        "mouse su un estratto nel tabellone estrazioni.");
    return;
  }
  for (auto* note : {Label1, Label4, Label5, Label7}) note->hide();
  // In three-number mode the board marks are cleared as soon as the pyramid runs.
  if (CheckBox2->isChecked()) nopurple();
  // Set only during the random run, so invalid picks there end quietly instead of showing a
  // message per cell.
  const bool silenziosa = silenziosa_;
  // The force flag is cleared before validation, so it covers just this one call even when the
  // call then stops.
  forzapiramidazione = 0;
  std::array<int, 3> numeri{};
  const std::array<qv::Label*, 3> scelti = {n1, n2, n3};
  for (size_t i = 0; i < scelti.size(); ++i) {
    const QString text = scelti[i]->text();
    if (text == "x") {
      if (!silenziosa) qv::showMessage("Attenzione: per eseguire una Piramidazione devi prima scegliere 3 numeri.");
      return;
    }
    // Board cells can hold text that is not 1..90; such a cell stops the pyramid here.
    const std::optional<int> n = qv::pyramidNumber(text.toStdString());
    if (!n) {
      if (!silenziosa)
        qv::showMessage(QString("Attenzione: \"%1\" non è un numero da 1 a 90 e non può essere Piramidato.").arg(text));
      return;
    }
    numeri[i] = *n;
  }
  const qv::PyramidReduction reduction = qv::reducePyramid(numeri[0], numeri[1], numeri[2]);
  const QString risultato = QString::number(reduction.result);
  // For example, 96 shows "*NB: il numero 96" and "in 6 (96-90)", and Label3 shows 6.
  if (reduction.converted()) {
    Label4->setText(QString("*NB: il numero %1").arg(reduction.beforeConversion));
    Label7->setText(QString("in %1 (%2-90)").arg(risultato).arg(reduction.beforeConversion));
    for (auto* note : {Label4, Label5, Label7}) note->show();
  }
  Label3->setText(risultato);
  // A repeat leaves the slots unchanged and shows the red note. A full list changes nothing but
  // still shows the result and rows.
  const qv::PyramidFiling filing = qv::filePyramidResult(risultati_, reduction.result);
  switch (filing.outcome) {
    case qv::PyramidFiling::Outcome::Repeat:
      Label1->setText("* Numero " + risultato + " non Inserito Perchè Già Presente");
      Label1->show();
      break;
    case qv::PyramidFiling::Outcome::Added: {
      qv::Label* slot = p[filing.slot];
      slot->setText(risultato);
      slot->show();
      slot->setCursor(Qt::PointingHandCursor);
      slot->setToolTip("Clicca per rimuovere la piramidazione " + risultato);
      break;
    }
    case qv::PyramidFiling::Outcome::Full:
      qv::showMessage(
          "Attenzione: le piramidi sono tutte piene, libera degli spazi per inserire nuove Piramidazioni.");
      break;
  }
  // A pyramid has one row fewer than its top row's digits. For example, 5 6 7 gives two rows, and
  // rows 2 to 4 are blanked.
  for (int r = 0; r < 5; ++r)
    scriviRiga(r, r < static_cast<int>(reduction.rows.size()) ? QString::fromStdString(reduction.rows[r]) : QString());
  scriviContatore();
  abilitapuls();
}

// slot is 1-based; the list entry goes back to 0 (free) and its label is emptied and hidden.
void TForm58::liberaSlot(int slot) {
  risultati_[slot - 1] = 0;
  qv::Label* label = p[slot - 1];
  label->clear();
  label->hide();
  label->unsetCursor();
  label->setToolTip({});
}

void TForm58::pClick(int slot) {
  // Clicks on an empty slot do nothing, so the counter and buttons are left alone.
  if (risultati_[slot - 1] == 0) return;
  liberaSlot(slot);
  scriviContatore();
  abilitapuls();
}

// Clears the list only; the current pyramid, numbers and board colours stay.
void TForm58::BitBtn6Click() {
  for (int slot = 1; slot <= qv::kPyramidSlots; ++slot) liberaSlot(slot);
  Label1->hide();
  scriviContatore();
  abilitapuls();
}

// Clears the list, the pyramid display and the board marks, and paints every cell aqua again.
void TForm58::BitBtn11Click() {
  BitBtn6Click();
  azzera();
  azzurro();
}

void TForm58::azzera() {
  for (auto* n : {n1, n2, n3}) n->setText("x");
  Label3->setText("?");
  // The instruction follows the mode: one number, or three numbers.
  scriviIstruzione(CheckBox2->isChecked() ? kIstruzioneTre : kIstruzioneUno);
  for (int r = 0; r < 5; ++r) scriviRiga(r, kRigheNeutre[r]);
  for (auto* note : {Label1, Label4, Label5, Label7}) note->hide();
}

int TForm58::containseriti() const { return qv::pyramidResultCount(risultati_); }

std::vector<int> TForm58::trovanumeridaesp() const { return qv::pyramidExportList(risultati_); }

// For example, 8 results enable every button, while 12 results turn "Esporta a Crea Tuo Sistema"
// off because it takes 7 to 10.
void TForm58::abilitapuls() {
  const int count = containseriti();
  const qv::PyramidButtons buttons = qv::pyramidButtons(count);
  BitBtn10->setEnabled(buttons.memorandum);
  BitBtn9->setEnabled(buttons.reduced);
  BitBtn8->setEnabled(buttons.buildYourOwn);
  BitBtn6->setEnabled(buttons.removeAll);
  Image31->setVisible(buttons.removeAll);
  SpeedButton3->setEnabled(buttons.print);
  const bool some = count >= 1;
  Label53->setText(some ? "Calcolate all'Estrazione" : "Stampa non");
  // The print labels and tooltip name the draw currently shown in the panel (panel->tot).
  Label19->setText(some ? "Numero " + panel->tot->text() : "Disponibile al Momento");
  for (auto* label : {Label53, Label19})
    qv::look::setColour(label, QPalette::WindowText, some ? QColor(Qt::white) : qv::look::kSilver);
  SpeedButton3->setToolTip(some ? "Stampa le Piramidazioni Calcolate all'Estrazione Numero " + panel->tot->text()
                                : QString());
}

// --- Typed, random and example pyramids ----------------------------------------------------

void TForm58::BitBtn7Click() { Form59->apri(); }

void TForm58::numeriDigitati(int a, int b, int c) {
  azzera();
  // Painting every cell white makes intatta(1) false, so the press below is not refused.
  nopurple();
  n1->setText(QString::number(a));
  n2->setText(QString::number(b));
  n3->setText(QString::number(c));
  if (CheckBox1->isChecked()) button1->press();
}

void TForm58::SpeedButton2Click() {
  // Each random run starts from an empty list and an all-aqua board; the force flag then lets the
  // first pyramid pass the untouched-board check.
  BitBtn11->press();
  forzapiramidazione = 1;
  std::function<int()> draw = casuale;
  std::mt19937 engine(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
  // casuale, when set, replaces the clock-seeded draw of 0..49.
  if (!draw) draw = [&engine] { return std::uniform_int_distribution<int>(0, 49)(engine); };
  const auto cells = qv::pyramidRandomCells(draw);
  // Puts silenziosa_ back to false on every way out of this method, exceptions included.
  struct Silent {
    bool& flag;
    ~Silent() { flag = false; }
  } silent{silenziosa_};
  silenziosa_ = true;
  // Values outside 1..50 are skipped. In one-number mode each click makes a pyramid only when
  // AutoPiramidizza is checked; in three-number mode every third click does.
  for (const int cell : cells)
    if (cell >= 1 && cell <= qv::kPyramidBoardCells) eClicca(cell);
  forzapiramidazione = 0;
}

// Shows the explanation, then runs its own example: 23 67 11 reduces to 72.
void TForm58::Image28Click() {
  qv::showMessage(kSpiegazione);
  n1->setText("23");
  n2->setText("67");
  n3->setText("11");
  forzapiramidazione = 1;
  // Marks are cleared only if the board was touched. An all-aqua board keeps its colours and
  // relies on the force flag.
  if (!intatta(1)) nopurple();
  button1->press();
}

void TForm58::BitBtn5Click() { qv::showMessage(kAiuto); }

void TForm58::Image31Click() { qv::showTipMessage(); }

void TForm58::Image15Click() { qv::web::lanciabrowser(); }

// --- Exports and print ---------------------------------------------------------------------

void TForm58::BitBtn8Click() {
  const std::vector<int> numbers = trovanumeridaesp();
  EsportazioneSistema esportazione;
  // The build-your-own export takes at most the first ten results in slot order.
  for (size_t k = 0; k < numbers.size() && k < 10; ++k) esportazione.numeri << QString::number(numbers[k]);
  esportazione.titolo = kTitolo;
  esportazione.didascalia = QString("Numeri Importati da '%1'").arg(kTitolo);
  esportazione.estrazione = panel->tot->text();
  esportazione.ruota = kTutte;
  esportazione.staffetta = false;
  esportazione.chiude = this;
  qv::buildYourOwn().esportainsistema(esportazione);
}

void TForm58::BitBtn9Click() {
  QStringList numbers;
  for (const int n : trovanumeridaesp()) numbers << QString::number(n);
  // The reduced-systems export takes the whole list, up to its 21 slots.
  qv::reducedSystems().esportainridotti({.numeri = numbers,
                            .titolo = kTitolo,
                            .estrazione = panel->tot->text(),
                            .ruota = kTutte,
                            .massimo = qv::kPyramidSlots,
                            .chiude = this});
}

void TForm58::BitBtn10Click() {
  QStringList numbers;
  for (const int n : trovanumeridaesp()) numbers << QString::number(n);
  esportainmemorandum(numbers, kTitolo, kTutte);
}

void TForm58::SpeedButton3Click() {
  // The heading is padded with 69 blanks; the next line gives the counter text, the draw number
  // and its date from the panel.
  QStringList lines = qv::reportHeading(180, {QString(69, ' ') + "Piramidazioni Quadrivento"});
  lines << QString("%1      -      Estrazione Numero: %2 del %3/%4/%5")
               .arg(Label2->text(), panel->tot->text(), panel->gg->text(), panel->mm->text(), panel->aa->text());
  lines << "";
  // Three lines of up to seven results each, laid out by qv::pyramidPrintRows.
  for (const std::string& row : qv::pyramidPrintRows(trovanumeridaesp())) lines << QString::fromStdString(row);
  lines << "" << "" << QString("Piramidazioni by ") + qv::web::kProductAddress;
  qv::stampaanteprima(lines);
}
