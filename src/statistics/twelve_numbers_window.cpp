/*
 * Builds and runs the twelve-number window. The constructor lays out twelve number boxes, the
 * wheel and span choosers, four result blocks (ambi to cinquine) and an export panel, then binds
 * each control to its handler. "Cerca" reads the boxes, wheel and span, runs contagruppo over the
 * archive and writes each class's count, delay, frequency and draw list. Picking a draw in a list
 * shows it in the inherited panel, whose segnala callback marks the cells that match the typed
 * numbers. The selection lives in selezione_: box clicks reach it through the event filter, and
 * scriviSelezione repaints the boxes, the count label and the export buttons from it.
 */
#include "statistics/twelve_numbers_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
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
#include "statistics/group_controls.h"
#include "statistics/group_inputs.h"
#include "statistics/group_scan.h"

TForm4* Form4 = nullptr;

namespace {

// Used uppercased as the column heading, as the export title and caption, and in the report
// footer.
const char* kTitolo = "Ritardi e Frequenze di 12 Numeri";
const QColor kRed(0xFF, 0x00, 0x00), kBlue(0x00, 0x00, 0xFF), kGreen(0x00, 0x80, 0x00);

// The result blocks, ambi first: heading, the words before and after the count.
struct Blocco {
  const char* heading;
  const char* before;
  const char* after;
  const char* reportTitle;
  const char* reportWord;
};
// Indexed by c in 0..3 together with liste_, conteggi_, ritardi_ and frequenze_, so the order here
// fixes which widgets each block's texts belong to.
const Blocco kBlocchi[] = {
    {"I RISULTATI DEGLI AMBI", "Sono usciti ", "Ambi nelle seguenti estrazioni", "I Risultati degli Ambi: ", " Ambi"},
    {"I RISULTATI DI TERNI", "Sono usciti ", "Terni nelle seguenti estrazioni", "I Risultati dei Terni: ", " Terni"},
    {"I RISULTATI DELLE QUATERNE", "Sono uscite ", "Quaterne nelle seguenti estrazioni", "I Risultati delle Quaterne: ",
     " Quaterne"},
    {"I RISULTATI DELLE CINQUINE", "Sono uscite ", "Cinquine nelle seguenti estrazioni",
     "I Risultati delle Cinquine: ", " Cinquine"},
};

// Each result figure starts at "0" in bold with its block's colour; the minimum width keeps the
// row steady as the digit count changes.
qv::Label* valore(const QString& name, QWidget* parent, const QColor& colour) {
  auto* label = new qv::Label(name, parent, "0");
  label->setStyleSheet(QString("font-weight:bold; color:%1;").arg(colour.name()));
  label->setMinimumWidth(36);
  return label;
}

QLabel* testo(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

// A box's look: the window's own colours, or a background with white text.
void colora(QWidget* box, const QColor* background) {
  // A null background restores the default palette and cursor; this is how pulisci unmarks cells
  // and how boxes lose their selection colours.
  if (!background) {
    box->setPalette(QPalette());
    box->unsetCursor();
    return;
  }
  // A marked box also gets a pointing-hand cursor, the cue that it can be clicked.
  qv::look::setColour(box, QPalette::Base, *background);
  qv::look::setColour(box, QPalette::Text, Qt::white);
  box->setCursor(Qt::PointingHandCursor);
}

// The caption colour of a button while it is enabled; disabled, it keeps the grey of a
// disabled button.
void coloraDidascalia(QWidget* button, const QColor& colour) {
  QPalette p = button->palette();
  p.setColor(QPalette::Active, QPalette::ButtonText, colour);
  p.setColor(QPalette::Inactive, QPalette::ButtonText, colour);
  button->setPalette(p);
}

}  // namespace

// The search box and refresh names are handed to the panel base, which builds the draw panel that
// segnala and the result lists later use.
TForm4::TForm4()
    : qv::PanelWindow("Form4", "Ritardi e Frequenze di 12 numeri", qv::BoxNames::Lower,
                      {.searchBox = "Edit7", .refresh = "SpeedButton3"}) {
  BitBtn5 = qv::helpButton("BitBtn5", this, qv::HelpLook::Flat);
  // colonne returns the left and right column layouts under the uppercased title, with the help
  // button placed beside it.
  const auto [left, right] = qv::colonne(this, QString(kTitolo).toUpper(), BitBtn5);

  auto* boxes = qv::look::panel("Panel2", this, qv::look::kSilver);
  auto* grid = new QGridLayout(boxes);
  button1 = new qv::Button("button1", boxes, "Cerca");
  button1->setFixedWidth(80);
  // The search button spans both rows of column 0, so the number boxes occupy columns 1..6.
  grid->addWidget(button1, 0, 0, 2, 1);
  grid->setColumnStretch(7, 1);
  QFont bold = font();
  bold.setBold(true);
  // Box i is named Edit(i+9) and goes to row i/6, column 1 + i%6; for example i = 7 becomes Edit16
  // at row 1, column 2. The event filter lets left clicks reach EditClick, and EditChange is bound
  // with k = i + 9.
  for (int i = 0; i < 12; ++i) {
    auto* box = new qv::EditBox(QString("Edit%1").arg(i + 9), boxes);
    box->setFont(bold);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(40);
    box->installEventFilter(this);
    grid->addWidget(box, i / 6, 1 + i % 6);
    numeri[i] = box;
    qv::bind(box, this, &TForm4::EditChange, i + 9);
  }
  // The progress bar takes row 2 across all eight grid columns, under both rows of boxes.
  ProgressBar1 = qv::barra("ProgressBar1", boxes);
  grid->addWidget(ProgressBar1, 2, 0, 1, 8);
  left->addWidget(boxes);
  // Tab goes from the search button through the boxes in index order: the upper row first, then
  // the lower row.
  setTabOrder(button1, numeri[0]);
  for (int i = 0; i + 1 < 12; ++i) setTabOrder(numeri[i], numeri[i + 1]);

  const qv::Ambito ambito = qv::ambito(this, "Ultima Estrazione");
  ComboBox5 = ambito.ComboBox5;
  ComboBox6 = ambito.ComboBox6;
  ComboBox7 = ambito.ComboBox7;
  left->addLayout(ambito.grid);

  // Position c of these name arrays names the widgets of block c, so the ambi block gets
  // ComboBox4, seia, rit4 and freq4.
  const std::array<QString, 4> lists = {"ComboBox4", "ComboBox1", "ComboBox2", "ComboBox3"};
  const std::array<QString, 4> counts = {"seia", "trea", "quattroa", "cinquea"};
  const std::array<QString, 4> delays = {"rit4", "rit", "rit2", "rit3"};
  const std::array<QString, 4> frequencies = {"freq4", "freq", "freq2", "freq3"};
  for (int c = 0; c < 4; ++c) {
    auto* title = qv::look::panel(QString("Panel%1").arg(3 + c), this, qv::look::kNavy);
    auto* titleLayout = new QHBoxLayout(title);
    titleLayout->setContentsMargins(4, 1, 4, 1);
    auto* titleText = new QLabel(kBlocchi[c].heading, title);
    titleText->setStyleSheet("font-weight:bold; color:white;");
    titleLayout->addWidget(titleText);
    left->addWidget(title);
    auto* countLine = new QHBoxLayout;
    countLine->addWidget(testo(kBlocchi[c].before, this));
    conteggi_[c] = valore(counts[c], this, kBlue);
    countLine->addWidget(conteggi_[c]);
    countLine->addWidget(testo(kBlocchi[c].after, this));
    liste_[c] = new qv::ComboBox(lists[c], this, {}, "");
    liste_[c]->setMinimumWidth(110);
    countLine->addWidget(liste_[c]);
    countLine->addStretch();
    left->addLayout(countLine);
    auto* delayLine = new QHBoxLayout;
    delayLine->addWidget(testo("Il ritardo attuale e': ", this));
    ritardi_[c] = valore(delays[c], this, kRed);
    delayLine->addWidget(ritardi_[c]);
    delayLine->addWidget(testo("la frequenza e': ", this));
    frequenze_[c] = valore(frequencies[c], this, kRed);
    delayLine->addWidget(frequenze_[c]);
    delayLine->addStretch();
    left->addLayout(delayLine);
  }
  // The public names alias the array entries, so a handler can reach a block either way.
  ComboBox4 = liste_[0], ComboBox1 = liste_[1], ComboBox2 = liste_[2], ComboBox3 = liste_[3];
  seia = conteggi_[0], trea = conteggi_[1], quattroa = conteggi_[2], cinquea = conteggi_[3];
  rit4 = ritardi_[0], rit = ritardi_[1], rit2 = ritardi_[2], rit3 = ritardi_[3];
  freq4 = frequenze_[0], freq = frequenze_[1], freq2 = frequenze_[2], freq3 = frequenze_[3];
  BitBtn8 = new qv::Button("BitBtn8", this, "Stampa i Risultati");
  BitBtn8->setIcon(qv::look::printerIcon());
  // Printing stays off until the first search, which enables it for good.
  BitBtn8->setEnabled(false);
  left->addWidget(BitBtn8, 0, Qt::AlignLeft);
  left->addStretch();

  auto* exports = qv::look::panel("Panel1", this, kGreen);
  auto* exportsLayout = new QVBoxLayout(exports);
  auto* exportsTitle = new QLabel("Esporta i Numeri", exports);
  exportsTitle->setStyleSheet("font-weight:bold; color:white;");
  exportsLayout->addWidget(exportsTitle);
  BitBtn13 = new qv::Button("BitBtn13", exports, "Seleziona i Numeri");
  // Selecting starts disabled; EditChange enables it once any box holds text. Its caption is blue
  // outside the selection mode.
  BitBtn13->setEnabled(false);
  coloraDidascalia(BitBtn13, kBlue);
  BitBtn6 = new qv::Button("BitBtn6", exports, "Esporta a Crea Tuo Sistema");
  BitBtn7 = new qv::Button("BitBtn7", exports, "Esporta a Sistemi Ridotti");
  BitBtn17 = new qv::Button("BitBtn17", exports, "Esporta a MemoranduM");
  for (auto* button : {BitBtn13, BitBtn6, BitBtn7, BitBtn17}) exportsLayout->addWidget(button);
  // Each export button stays off until controllopulsanti enables it from the selection count.
  for (auto* button : {BitBtn6, BitBtn7, BitBtn17}) button->setEnabled(false);
  Label46 = new qv::Label("Label46", exports, "Esporta 0 Numeri");
  Label46->setStyleSheet("font-weight:bold; color:white;");
  exportsLayout->addWidget(Label46);
  right->addWidget(exports);
  Image6 = qv::look::productLogo(this, 16);
  right->addWidget(Image6, 0, Qt::AlignRight);
  right->addStretch();

  // After each move of the panel the cells are marked again; the kind of move does not matter.
  panel->segnala = [this](qv::Move) { segnala(); };
  qv::bind(button1, this, &TForm4::button1Click);
  qv::bind(ComboBox4, this, &TForm4::ComboBox4Change);
  qv::bind(ComboBox1, this, &TForm4::ComboBox1Change);
  qv::bind(ComboBox2, this, &TForm4::ComboBox2Change);
  qv::bind(ComboBox3, this, &TForm4::ComboBox3Change);
  qv::bind(BitBtn13, this, &TForm4::BitBtn13Click);
  qv::bind(BitBtn6, this, &TForm4::BitBtn6Click);
  qv::bind(BitBtn7, this, &TForm4::BitBtn7Click);
  qv::bind(BitBtn17, this, &TForm4::BitBtn17Click);
  qv::bind(BitBtn8, this, &TForm4::BitBtn8Click);
  qv::bind(BitBtn5, this, &TForm4::BitBtn5Click);
  qv::bind(Image6, this, &TForm4::Image6Click);
  // Enter runs the search from anywhere in the window.
  setDefaultButton(button1);
}

void TForm4::apri() {
  // The base opener runs first; the focus then goes to Edit9 so typing can start at once.
  PanelWindow::apri();
  numeri[0]->setFocus();
}

QStringList TForm4::testiNumeri() const {
  QStringList texts;
  for (const qv::EditBox* box : numeri) texts << box->text();
  return texts;
}

// --- The search -----------------------------------------------------------------------

void TForm4::button1Click() {
  // All twelve texts are checked together; a refusal is shown, the focus goes back to Edit9, and
  // the previous results stay on screen.
  qv::TwelveTexts texts;
  for (int i = 0; i < 12; ++i) texts[i] = numeri[i]->text().toStdString();
  const qv::Checked<std::vector<int>> group = qv::readTwelveNumbers(texts);
  if (!group.ok()) {
    qv::showMessage(QString::fromStdString(group.refusal));
    numeri[0]->setFocus();
    return;
  }
  // An empty choice of wheel or span ends the search before the progress bar or any result label
  // is touched.
  const std::optional<int> wheel = qv::sceltaRuota(ComboBox5);
  if (!wheel) return;
  const std::optional<qv::Span> span = qv::sceltaIntervallo(ComboBox6, ComboBox7, qv::PastLastDraw::AsTyped);
  if (!span) return;

  // The progress bar is reset with the span's last draw before the scan.
  qv::azzeraBarra(ProgressBar1, span->last);
  // On all wheels the delays grow in the draws that were held (their first Bari extract
  // is not 0); on one wheel in every draw of the span.
  const qv::GroupResult result =
      qv::contagruppo(archiveState.archivio, qv::Group(group.value), {*wheel, *span, *wheel == qv::kAllWheels});
  // Each class writes its count, its delay, its frequency (0 when contagruppo gives none) and its
  // draw list; the list's last argument tells whether any combination came out.
  for (int c = 0; c < qv::kGroupClasses; ++c) {
    const qv::ClassFigures& figures = result[c];
    conteggi_[c]->setText(QString::number(figures.combinations));
    ritardi_[c]->setText(QString::number(figures.delay));
    frequenze_[c]->setText(QString::number(figures.frequency.value_or(0)));
    qv::riempiLista(liste_[c], figures.draws, figures.combinations != 0);
  }
  // From here the report can be printed. It reads back these labels, so it shows the last search
  // even if the boxes have changed since.
  BitBtn8->setEnabled(true);
}

// --- The draw panel -------------------------------------------------------------------

void TForm4::pulisci() {
  // Every panel cell loses its mark, whether or not it was marked.
  for (qv::EditBox* cell : panel->caselle) colora(cell, nullptr);
}

void TForm4::segnala() {
  pulisci();
  // Matching compares text exactly: a box holding "7" marks a cell showing "7" but not one showing
  // "07".
  const QStringList texts = testiNumeri();
  for (qv::EditBox* cell : panel->caselle)
    if (texts.contains(cell->text())) colora(cell, &kRed);
}

// Each list hands the text of its picked draw to the panel unchanged; the other three lists work
// the same way.
void TForm4::ComboBox4Change() { panel->mostra(ComboBox4->text()); }
void TForm4::ComboBox1Change() { panel->mostra(ComboBox1->text()); }
void TForm4::ComboBox2Change() { panel->mostra(ComboBox2->text()); }
void TForm4::ComboBox3Change() { panel->mostra(ComboBox3->text()); }

// --- The selection --------------------------------------------------------------------

void TForm4::coloraNumero(int i) {
  // Outside the mode a box keeps the default look; inside it, selected boxes are maroon and the
  // others red, all clickable.
  if (!selezione_.active()) {
    colora(numeri[i], nullptr);
  } else {
    colora(numeri[i], selezione_.selected(i) ? &qv::look::kMaroon : &kRed);
  }
}

// Called after every change of the selection so the boxes, the "Esporta N Numeri" line, the
// caption colour and the export buttons never disagree.
void TForm4::scriviSelezione() {
  for (int i = 0; i < 12; ++i) coloraNumero(i);
  Label46->setText(QString::fromStdString(selezione_.countLine()));
  coloraDidascalia(BitBtn13, selezione_.active() ? kRed : kBlue);
  controllopulsanti();
}

// The selection's thresholds: Sistemi Ridotti from 5 numbers, Crea Tuo Sistema from 7 to 10,
// MemoranduM from 1.
void TForm4::controllopulsanti() {
  BitBtn7->setEnabled(selezione_.reducedExport());
  BitBtn6->setEnabled(selezione_.buildYourOwnExport());
  BitBtn17->setEnabled(selezione_.memorandumExport());
}

bool TForm4::containseriti() {
  // Any edit of a box ends the selection mode first, which clears what was picked, so the
  // selection never refers to box texts that have since changed.
  if (selezione_.active()) BitBtn13Click();
  return std::any_of(numeri.begin(), numeri.end(), [](const qv::EditBox* box) { return !box->text().isEmpty(); });
}

// k is ignored: the select button is enabled exactly when at least one box holds text.
void TForm4::EditChange(int) { BitBtn13->setEnabled(containseriti()); }

void TForm4::BitBtn13Click() {
  // A second press ends the mode; setActive clears every pick and scriviSelezione restores the
  // plain look.
  if (selezione_.active()) {
    selezione_.setActive(false);
    scriviSelezione();
    return;
  }
  // The hint is shown only when the shared flag is 1.
  if (sharedFlags.mostrasuggerimento == 1)
    Form48->mostraSuggerimento(
        "Clicca sui numeri in rosso per selezionare da 1 a 12 numeri da esportare ai \"Sistemi Ridotti\", a \"Crea "
        "il Tuo Sistema Ridotto\" o a \"MemoranduM\"");
  // The panel's red marks are cleared on entering the mode, so red on screen then means only
  // unselected number boxes.
  pulisci();
  selezione_.setActive(true);
  scriviSelezione();
}

void TForm4::EditClick(int k) {
  // k runs from 9 to 20, so i runs from 0 to 11. Outside the mode the click returns an empty
  // refusal and changes nothing.
  const int i = k - 9;
  const std::string refusal = selezione_.click(i, numeri[i]->text().toStdString());
  // A refused click, such as an empty box or a repeated number, leaves the selection and the
  // colours as they were.
  if (!refusal.empty()) {
    qv::showMessage(QString::fromStdString(refusal));
    return;
  }
  if (selezione_.active()) scriviSelezione();
}

bool TForm4::eventFilter(QObject* watched, QEvent* event) {
  // Only a left-button release on one of the twelve boxes counts as a click; runGuarded wraps the
  // handler. The event is always passed on to the base filter, so the box still gets it.
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    for (int i = 0; i < 12; ++i)
      if (watched == numeri[i]) qv::runGuarded([this, i] { EditClick(i + 9); });
  return qv::PanelWindow::eventFilter(watched, event);
}

void TForm4::FormShow() {
  // Showing the window always leaves the selection mode, so a stale selection never survives
  // reopening.
  if (selezione_.active()) BitBtn13Click();
}

// --- Exports --------------------------------------------------------------------------

void TForm4::BitBtn6Click() {
  // The button is enabled only for 7 to 10 numbers, but the count is still checked here before
  // anything else.
  if (selezione_.count() < 7) {
    qv::showMessage("Attenzione: devi esportare almeno sette numeri");
    return;
  }
  // The wheel choice is only checked for a refusal; the export takes the wheel from ComboBox5's
  // text.
  if (!qv::sceltaRuota(ComboBox5)) return;
  const std::optional<int> fine = qv::sceltaFine(ComboBox7, qv::PastLastDraw::AsTyped);
  if (!fine) return;
  EsportazioneSistema esportazione;
  // buildYourOwnSlots lays out the entries; a slot holding 0 becomes an empty string.
  for (const int n : qv::buildYourOwnSlots(selezione_.entries()))
    esportazione.numeri << (n == 0 ? QString() : QString::number(n));
  esportazione.titolo = kTitolo;
  esportazione.didascalia = QString("Numeri Importati da '%1'").arg(kTitolo);
  esportazione.estrazione = QString::number(*fine);
  esportazione.ruota = ComboBox5->text();
  qv::buildYourOwn().esportainsistema(esportazione);
}

void TForm4::BitBtn7Click() {
  if (selezione_.count() < 5) {
    qv::showMessage("Attenzione: devi esportare almeno cinque numeri");
    return;
  }
  if (!qv::sceltaRuota(ComboBox5)) return;
  const std::optional<int> fine = qv::sceltaFine(ComboBox7, qv::PastLastDraw::AsTyped);
  if (!fine) return;
  QStringList numbers;
  // All twelve entries are sent, with free ones as empty strings, so each number keeps its
  // position; the maximum is kBoxes, that is 12.
  for (const int n : selezione_.entries()) numbers << (n == 0 ? QString() : QString::number(n));
  qv::reducedSystems().esportainridotti({.numeri = numbers,
                            .titolo = kTitolo,
                            .estrazione = QString::number(*fine),
                            .ruota = ComboBox5->text(),
                            .massimo = qv::TwelveSelection::kBoxes});
}

void TForm4::BitBtn17Click() {
  if (!qv::sceltaRuota(ComboBox5)) return;
  QStringList numbers;
  // MemoranduM gets only the selected numbers, in the order given by selectionInOrder, with no
  // empty entries.
  for (const int n : selezione_.numbers()) numbers << QString::number(n);
  const QString ruota = ComboBox5->text();
  // After a successful export the button turns off until the next change of the selection
  // re-enables it.
  if (esportainmemorandum(numbers, QString(kTitolo) + " " + ruota, ruota)) BitBtn17->setEnabled(false);
}

// --- Report, help, logo ---------------------------------------------------------------

void TForm4::BitBtn8Click() {
  const QString indent(24, ' ');
  // The report width is 180; both heading lines are indented by 24 spaces and show the wheel and
  // the span as their boxes read now.
  QStringList lines = qv::reportHeading(180, {indent + windowTitle() + " " + ComboBox5->text(),
                                              indent + "Calcolati dalla Estrazione Numero " + ComboBox6->text() +
                                                  " alla Estrazione Numero " + ComboBox7->text()});
  // The box texts are joined with single spaces, so each empty box adds an extra space to that
  // line.
  lines << "" << "Calcoli Eseguiti sui Numeri: " << testiNumeri().join(' ') << "";
  // Each block writes its title, its count line and its delay and frequency as the labels show
  // them.
  for (int c = 0; c < 4; ++c)
    lines << kBlocchi[c].reportTitle << kBlocchi[c].before + conteggi_[c]->text() + kBlocchi[c].reportWord
          << "Il ritardo attuale è " + ritardi_[c]->text() + ", la frequenza è " + frequenze_[c]->text() << "";
  lines << "" << "" << QString(kTitolo) + " - by " + qv::web::kProductAddress;
  qv::stampaanteprima(lines);
}

void TForm4::BitBtn5Click() {
  qv::showMessage(
      "Scrivi da 2 a 12 numeri e clicca 'Cerca', ti verranno mostrati tutti i risultati ottenuti. Il calcolo verrà "
      "effettuato nel range di estrazioni da te indicato nelle apposite finestre e sulla ruota da te scelta. Poi "
      "avrai modo di vedere in quali estrazioni sono sortiti i vari ambi, terni etc. scegliendo le estrazioni da "
      "visualizzare dalle apposite finestre a comparsa. Inoltre potrai selezionare e esportare i numeri inseriti "
      "nei sistemi o in MemoranduM e avrai anche modo di stampare i risultati.");
}

// Clicking the logo opens the browser.
void TForm4::Image6Click() { qv::web::lanciabrowser(); }
