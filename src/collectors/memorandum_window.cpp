/*
 * Keeps the Memorandum's 32 slots, which are filled by typing, by other windows through
 * esportainmemorandum, by random draws or from an opened document. A selection mode marks every
 * slot red; clicks then add slot numbers to collectorsState.numeriselezionati and
 * quantiselezionati, and the count decides which export buttons work. Exports hand the selection
 * to the riceventiMemo callbacks, either directly or through the TForm52 and TForm56 dialogs. Each
 * slot's colouring is kept in aspetto_ and selection mode in selezione_. modale_ is true only
 * while mostraModale shows the window modally. Saving and opening pass through MainForm as
 * document kind 70.
 */
#include "collectors/memorandum_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "collectors/collectors_state.h"
#include "collectors/memorandum_dialogs.h"
#include "collectors/notepad_window.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "shared/draw_panel.h"
#include "shared/hint_window.h"
#include "shared/look.h"
#include "shared/placeholder.h"
#include "shared/receivers.h"
#include "shared/state.h"

TForm49* Form49 = nullptr;
RiceventiMemorandum riceventiMemo;

namespace {
// Resetting with the windows also drops every export callback that other windows have set in
// riceventiMemo.
const bool registered = qv::resetWithWindows([] { riceventiMemo = {}; });
}  // namespace

namespace {

const char* kNuovo = "Nuovo MemoranduM";
// The last slot whose change marks the Memorandum changed.
constexpr int kSlotSegnati = 22;
const char* kCaptionNuovo = "Memorandum - Quadrivento: Nuovo MemoranduM";
const char* kTuttiSeleziona = "Seleziona Tutti i Numeri";
const char* kTuttiDeseleziona = "Deseleziona Tutti i Numeri";
const QColor kRed(255, 0, 0), kBlue(0, 0, 255);

// The "Elimina" button of slot k (1..32).
QString nomeElimina(int k) {
  // Slot 1 maps to SpeedButton3, slots 2 and 3 to SpeedButton1 and 2, slots 4 to 21 keep their
  // number, and slots 22 to 32 become SpeedButton24 to 34, which leaves SpeedButton22, 23 and 35
  // for the play panel's buttons.
  if (k <= 3) return QString("SpeedButton%1").arg(k == 1 ? 3 : k - 1);
  if (k <= 21) return QString("SpeedButton%1").arg(k);
  return QString("SpeedButton%1").arg(k + 2);
}

void coloreTesto(QWidget* widget, const QColor& colour) {
  // Both palette roles are set, so the colour shows on buttons and on labels alike.
  qv::look::setColour(widget, QPalette::ButtonText, colour);
  qv::look::setColour(widget, QPalette::WindowText, colour);
}

QLabel* titolo(const QString& text, QWidget* parent, const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet(QString("font-weight:bold; color:%1;").arg(colour.name()));
  return label;
}

}  // namespace

TForm49::TForm49() : qv::Window("Form49", kCaptionNuovo) {
  qv::Registered<qv::MemorandumReceiver>::set(this);
  centreAtFirstShow();
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* layout = new QVBoxLayout(this);

  auto* bar = new QMenuBar(this);
  QMenu* file = bar->addMenu("File");
  file->setObjectName("File1");
  Salva1 = qv::addMenuItem(file, "Salva1", "Salva");
  SalvaConNome1 = qv::addMenuItem(file, "SalvaConNome1", "SalvaConNome");
  Apri1 = qv::addMenuItem(file, "Apri1", "Apri");
  file->addSeparator();
  GeneraNumeriRandom1 = qv::addMenuItem(file, "GeneraNumeriRandom1", "Genera Numeri Random");
  file->addSeparator();
  Pulisci1 = qv::addMenuItem(file, "Pulisci1", "Pulisci");
  file->addSeparator();
  Chiudi1 = qv::addMenuItem(file, "Chiudi1", "Chiudi");
  layout->setMenuBar(bar);

  auto* head = new QHBoxLayout;
  head->addWidget(titolo("MemoranduM", this, qv::look::kNavy));
  head->addStretch();
  Image2 = new qv::Label("Image2", this, "TIP");
  Image2->setStyleSheet("font-weight:bold; color:white; background:#2060c0; padding:2px;");
  Image2->setToolTip("TIP: Passa con il mouse sopra ogni numero per sapere da dove proviene");
  Image2->hide();
  qv::keepRoomWhenHidden(Image2);  // the head keeps its height when the tip shows
  head->addWidget(Image2);
  head->addWidget(titolo("I NUMERI IMPORTATI", this, qv::look::kTeal));
  head->addStretch();
  layout->addLayout(head);

  auto* slotsPanel = qv::look::panel("Panel1", this, qv::look::kSilver);
  auto* grid = new QGridLayout(slotsPanel);
  for (int k = 1; k <= qv::kMemoSlots; ++k) {
    auto* remove = new qv::Button(nomeElimina(k), slotsPanel, "x");
    remove->setFlat(true);
    remove->setToolTip("Elimina");
    remove->setFixedWidth(18);
    auto* box = new qv::EditBox(QString("Edit%1").arg(k), slotsPanel);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    box->setFixedWidth(44);
    // The filter lets eventFilter see clicks on the slot, which the selection mode relies on.
    box->installEventFilter(this);
    // Eight slots a row, each on a pair of grid columns: slot 9 is in row 1 with its button in
    // column 0 and its box in column 1; slot 32 is in row 3, columns 14 and 15.
    const int row = (k - 1) / 8, column = (k - 1) % 8;
    grid->addWidget(remove, row, column * 2);
    grid->addWidget(box, row, column * 2 + 1);
    Edit[k - 1] = box;
    elimina[k - 1] = remove;
    qv::bind(box, this, &TForm49::EditChange, k);
    qv::bind(remove, this, &TForm49::eliminaNumero, k);
  }
  layout->addWidget(slotsPanel);

  auto* lower = new QHBoxLayout;
  auto* play = qv::look::panel("Panel2", this, qv::look::kOlive);
  auto* playLayout = new QVBoxLayout(play);
  playLayout->addWidget(titolo("Da Giocare", play, Qt::white));
  // The wheel combo starts with this one item; impostaruota adds each new wheel it is given.
  ComboBox5 = new qv::ComboBox("ComboBox5", play, {"Su Tutte le Ruote"}, "Su Tutte le Ruote");
  playLayout->addWidget(ComboBox5);
  SpeedButton35 = new qv::Button("SpeedButton35", play, "Elimina Doppioni");
  SpeedButton35->setToolTip("Elimina ogni occorrenza di numero  ripetuto");
  SpeedButton22 = new qv::Button("SpeedButton22", play, "Cancella Tutti");
  SpeedButton22->setToolTip("Elimina Tutti i Numeri Presenti");
  SpeedButton23 = new qv::Button("SpeedButton23", play, "Genera Numeri Random");
  SpeedButton23->setToolTip("Elimina Tutti i Numeri Presenti");
  for (auto* b : {SpeedButton35, SpeedButton22, SpeedButton23}) playLayout->addWidget(b);
  lower->addWidget(play);

  auto* exports = qv::look::panel("Panel3", this, qv::look::kOlive);
  auto* exportsLayout = new QGridLayout(exports);
  exportsLayout->addWidget(titolo("Esporta i Numeri", exports, Qt::white), 0, 0, 1, 2);
  BitBtn13 = new qv::Button("BitBtn13", exports, "Seleziona i Numeri");
  BitBtn13->setCheckable(true);
  BitBtn1 = new qv::Button("BitBtn1", exports, kTuttiSeleziona);
  // The count in blue under its white copy, in a box as wide as the longest count.
  auto* count = new QWidget(exports);
  QFont countFont = count->font();
  countFont.setBold(true);
  const QFontMetrics metrics(countFont);
  const QRect countPlace(0, 0, metrics.horizontalAdvance("Numeri Selezionati: 32"), metrics.height());
  const qv::look::ShadowedLabel counts = qv::look::shadowedLabel(count, "Label46", "Label7", "Numeri Selezionati: 0",
                                                                 kBlue, countFont, countPlace);
  Label46 = counts.coloured;
  Label7 = counts.white;
  count->setFixedSize(countPlace.size() + QSize(1, 1));
  BitBtn2 = new qv::Button("BitBtn2", exports, "Esporta a Cruciverba");
  BitBtn7 = new qv::Button("BitBtn7", exports, "Esporta a Sistemi Ridotti");
  BitBtn6 = new qv::Button("BitBtn6", exports, "Esporta a Crea Tuo Sistema");
  BitBtn4 = new qv::Button("BitBtn4", exports, "Esporta a Sistemi in Sestine");
  exportsLayout->addWidget(BitBtn13, 1, 0);
  exportsLayout->addWidget(BitBtn1, 1, 1);
  exportsLayout->addWidget(count, 2, 0, 1, 2);
  exportsLayout->addWidget(BitBtn6, 3, 0);
  exportsLayout->addWidget(BitBtn7, 3, 1);
  exportsLayout->addWidget(BitBtn2, 4, 0);
  exportsLayout->addWidget(BitBtn4, 4, 1);
  for (auto* b : {BitBtn13, BitBtn1, BitBtn2, BitBtn7, BitBtn6, BitBtn4}) {
    QFont bold = b->font();
    bold.setBold(true);
    b->setFont(bold);
  }
  coloreTesto(BitBtn13, kBlue);
  coloreTesto(BitBtn1, kBlue);
  // Select-all and the exports stay off until selection mode starts and the count reaches their
  // thresholds.
  for (auto* b : {BitBtn1, BitBtn2, BitBtn7, BitBtn6, BitBtn4}) b->setEnabled(false);
  lower->addWidget(exports, 1);

  auto* documents = qv::look::panel("Panel4", this, qv::look::kOlive);
  auto* documentsLayout = new QVBoxLayout(documents);
  documentsLayout->addWidget(titolo("Gestione MemoranduM", documents, Qt::white));
  BitBtn8 = new qv::Button("BitBtn8", documents, "Apri Numeri Salvati");
  BitBtn3 = new qv::Button("BitBtn3", documents, "Salva Numeri");
  Label6 = new qv::Label("Label6", documents, kNuovo);
  Label6->setStyleSheet("font-weight:bold; color:yellow;");
  documentsLayout->addWidget(BitBtn8);
  documentsLayout->addWidget(BitBtn3);
  documentsLayout->addWidget(Label6);
  BitBtn3->setEnabled(false);
  Salva1->setEnabled(false);
  lower->addWidget(documents);
  layout->addLayout(lower);

  qv::bind(Image2, this, &TForm49::Image2Click);
  qv::bind(SpeedButton22, this, &TForm49::SpeedButton22Click);
  qv::bind(SpeedButton23, this, &TForm49::SpeedButton23Click);
  qv::bind(SpeedButton35, this, &TForm49::SpeedButton35Click);
  qv::bind(BitBtn13, this, &TForm49::BitBtn13Click);
  qv::bind(BitBtn8, this, &TForm49::BitBtn8Click);
  // These buttons end a modal showing of the window once their own step has run.
  qv::bind(BitBtn1, this, &TForm49::chiudendo, &TForm49::BitBtn1Click);
  qv::bind(BitBtn6, this, &TForm49::chiudendo, &TForm49::BitBtn6Click);
  qv::bind(BitBtn7, this, &TForm49::chiudendo, &TForm49::BitBtn7Click);
  qv::bind(BitBtn2, this, &TForm49::chiudendo, &TForm49::BitBtn2Click);
  qv::bind(BitBtn4, this, &TForm49::chiudendo, &TForm49::BitBtn4Click);
  qv::bind(BitBtn3, this, &TForm49::chiudendo, &TForm49::BitBtn3Click);
  // "Salva con Nome" is bound without chiudendo, so unlike "Salva" it never ends a modal showing.
  qv::bind(Salva1, this, &TForm49::chiudendo, &TForm49::BitBtn3Click);
  qv::bind(SalvaConNome1, this, &TForm49::SalvaConNome1Click);
  qv::bind(Apri1, this, &TForm49::BitBtn8Click);
  qv::bind(GeneraNumeriRandom1, this, &TForm49::SpeedButton23Click);
  qv::bind(Pulisci1, this, &TForm49::SpeedButton22Click);
  qv::bind(Chiudi1, this, &TForm49::close);

  // Registers kind 70 with the flag that marks unsaved changes, a callback taking a name that
  // retitles the window and turns saving off, one that turns saving back on, and the reader of an
  // opened file's lines.
  registraDocumento(70, {&collectorsState.memononsalvato,
                         [this](const QString& name) {
                           setWindowTitle("MemoranduM - Quadrivento: " + name);
                           Label6->setText(name);
                           BitBtn3->setEnabled(false);
                           Salva1->setEnabled(false);
                         },
                         [this] {
                           BitBtn3->setEnabled(true);
                           Salva1->setEnabled(true);
                         },
                         [this](const std::vector<std::string>& lines, const QString& name) {
                           return apriDocumento(lines, name);
                         }});
}

void TForm49::chiudendo(void (TForm49::*step)()) {
  (this->*step)();
  // modale_ holds only while mostraModale waits, so only a modal showing is ended here; the
  // visibility test skips a window that its step has already closed, as the direct exports do.
  if (modale_ && isVisible()) close();
}

void TForm49::Image2Click() {
  qv::showMessage(
      "In alcune pagine del programma troverai delle icone come questa, che contengono dei consigli su come usare al "
      "meglio le funzioni del programma. Ti basterà posizionarti con il mouse sull'immagine per poter visualizzare il "
      "consiglio contenuto nella TIP.");
}

// --- Slots and intake -----------------------------------------------------------------

// Slots 23 to 32 neither recount the filled slots nor mark the Memorandum changed:
// "Salva con Nome" still saves them with the others.
void TForm49::EditChange(int k) {
  // The hint names the provenance current at the time of the change, whether the text came from an
  // export or was typed.
  Edit[k - 1]->setToolTip("Numero Importato da " + collectorsState.provenienzamemo);
  controllotip();
  if (k > kSlotSegnati) return;
  containseriti2();
  collectorsState.memononsalvato = 1;
}

void TForm49::controllotip() {
  // The TIP shows while any slot has text.
  Image2->setVisible(std::any_of(Edit.begin(), Edit.end(), [](auto* e) { return !e->text().isEmpty(); }));
}

int TForm49::containseriti2() {
  // Turns saving on or off with the count of filled slots; several methods call it for that as
  // well as for the count.
  const int count = static_cast<int>(std::count_if(Edit.begin(), Edit.end(), [](auto* e) { return !e->text().isEmpty(); }));
  BitBtn3->setEnabled(count > 0);
  Salva1->setEnabled(count > 0);
  return count;
}

void TForm49::contaquanti() {
  const bool full = std::all_of(Edit.begin(), Edit.end(), [](auto* e) { return !e->text().isEmpty(); });
  collectorsState.memopieno = full ? 1 : 0;
}

void TForm49::contacombo() {
  const QString wheel = ComboBox5->text();
  // Only the first 100 items are compared, and indexes past the combo's items compare with an
  // empty string, so an empty wheel text always counts as present. The flag is only ever raised
  // here, so callers clear it first, as impostaruota does.
  for (int i = 0; i < 100; ++i)
    if (wheel == (i < ComboBox5->count() ? ComboBox5->itemText(i) : QString())) collectorsState.ruotagiapresente = 1;
}

bool TForm49::mettiprimolibero(const QString& testo) {
  for (auto* box : Edit)
    if (box->text().isEmpty()) {
      box->write(testo);
      return true;
    }
  return false;
}

void TForm49::impostaruota(const QString& ruota) {
  ComboBox5->write(ruota);
  collectorsState.ruotagiapresente = 0;
  contacombo();
  // A wheel already listed is not added again, so repeated exports to the same wheel leave a
  // single item.
  if (collectorsState.ruotagiapresente == 0) ComboBox5->addItem(ruota);
}

void TForm49::mostraModale() {
  // An already visible window is only brought forward, and modale_ keeps its value.
  if (isVisible()) {
    showWindow();
    return;
  }
  modale_ = true;
  qv::dialogs().showModal(this);
  modale_ = false;
}

bool TForm49::esportainmemorandum(const QStringList& numeri, const QString& provenienza, const QString& ruota,
                                  const QString& successo) {
  // The fullness flag is recomputed before it is tested.
  contaquanti();
  if (collectorsState.memopieno == 1) {
    qv::showMessage("Attenzione: MemoranduM è pieno, impossibile aggiungere altri numeri");
    mostraModale();
    return false;
  }
  collectorsState.provenienzamemo = provenienza;
  for (const QString& numero : numeri) {
    // Empty texts and texts that tryStrToInt reads as 0 are skipped without taking a slot.
    if (numero.isEmpty() || qv::tryStrToInt(numero.toStdString()) == 0) continue;
    // Numbers placed before the one that found no room stay in their slots, and the wheel is still
    // set: with 3 free slots and 5 numbers, the first 3 are kept and then the message shows.
    if (!mettiprimolibero(numero)) {
      qv::showMessage("Attenzione: spazio in Memorandum insufficiente");
      impostaruota(ruota);
      showWindow();
      return false;
    }
  }
  qv::showMessage(successo.isEmpty() ? "Numeri Esportati con Successo! Clicca nel Menù Principale --> Sistemi --> "
                                       "Memorandum per consultarli."
                                     : successo);
  impostaruota(ruota);
  return true;
}

void TForm49::FormShow() {
  // A Memorandum shown anew starts with no selection, its slots and buttons included.
  esciSelezione();
  // The shared selection is zeroed even when selection mode was already off.
  collectorsState.numeriselezionati = {};
  collectorsState.quantiselezionati = 0;
}

void TForm49::FormClose() { esciSelezione(); }

void TForm49::esciSelezione() {
  // Outside selection mode nothing happens; otherwise BitBtn13Click leaves the mode, and the
  // checkable button is unchecked by hand because no click of its own did it.
  if (!selezione_) return;
  BitBtn13Click();
  BitBtn13->setChecked(false);
}

bool TForm49::eventFilter(QObject* watched, QEvent* event) {
  // Only a left-button release on one of the 32 slots runs EditClica, inside runGuarded; the event
  // still goes on to the base filter, so the box keeps its normal editing.
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    for (int k = 1; k <= qv::kMemoSlots; ++k)
      if (watched == Edit[k - 1]) qv::runGuarded([this, k] { EditClica(k); });
  return qv::Window::eventFilter(watched, event);
}

// --- Removing, clearing, random numbers, duplicates ------------------------------------

void TForm49::eliminaNumero(int k) {
  qv::EditBox* box = Edit[k - 1];
  // A selected slot's number leaves the selection first, followed by the count, the buttons and
  // the count text; if the removal fails, the count is left as it is.
  if (aspetto_[k - 1] == Aspetto::Selezionato &&
      qv::removeFromSelection(collectorsState.numeriselezionati, qv::toInt(box->text()))) {
    --collectorsState.quantiselezionati;
    controllopulsanti();
    scriviConteggio();
  }
  // The slot becomes Normale whatever the mode, so in selection mode a click on it does nothing
  // until the mode is entered again.
  colora(k, Aspetto::Normale);
  // For a slot that is already empty, EditChange is run directly, so it is recounted like a slot
  // that the write empties.
  if (box->text().isEmpty())
    EditChange(k);
  else
    box->write({});
  // The hint is cleared last, after EditChange has given the slot one.
  box->setToolTip({});
}

bool TForm49::cancellaTutti() {
  // The question comes only when some slot is filled; a no returns false with nothing touched,
  // which apriDocumento reports as Stopped.
  if (containseriti2() > 0 &&
      !qv::askYesNo("Attenzione: stai per eliminare tutti i numeri presenti in Memorandum. Vuoi Continuare?"))
    return false;
  for (int k = 1; k <= qv::kMemoSlots; ++k) eliminaNumero(k);
  ComboBox5->clear();
  ComboBox5->write("Su Tutte le Ruote");
  esciSelezione();
  Label6->setText(kNuovo);
  setWindowTitle(kCaptionNuovo);
  // Saving is turned off and the Memorandum marked unsaved explicitly, whatever the recount of the
  // emptied slots left behind.
  BitBtn3->setEnabled(false);
  Salva1->setEnabled(false);
  collectorsState.memononsalvato = 1;
  Image2->hide();
  return true;
}

void TForm49::SpeedButton22Click() { cancellaTutti(); }

void TForm49::SpeedButton23Click() {
  if (containseriti2() > 0 &&
      !qv::askYesNo("Attenzione: con questo comando verranno rimossi tutti i numeri presenti in Memorandum e "
                    "sostituiti con numeri casuali. Vuoi Continuare?"))
    return;
  // The slots are emptied without a further question, since one was already asked above.
  for (int k = 1; k <= qv::kMemoSlots; ++k) eliminaNumero(k);
  // A new generator is seeded from std::random_device on each click.
  std::mt19937 rng(std::random_device{}());
  const auto numbers = qv::randomMemoNumbers(rng);
  // The provenance is set before the writes, so the hints of the new numbers name the random draw.
  collectorsState.provenienzamemo = "Genera Numeri Casuali";
  for (int k = 1; k <= qv::kMemoSlots; ++k) Edit[k - 1]->write(QString::number(numbers[k - 1]));
}

void TForm49::SpeedButton35Click() {
  std::array<std::string, qv::kMemoSlots> texts;
  for (int k = 0; k < qv::kMemoSlots; ++k) texts[k] = Edit[k]->text().toStdString();
  // With every slot empty, no message is shown.
  if (std::all_of(texts.begin(), texts.end(), [](const auto& t) { return t.empty(); })) return;
  const std::vector<int> repeated = qv::duplicateSlots(texts);
  for (int k : repeated) {
    // A selected copy is deselected first, as a click on it does: an empty slot
    // cannot stay selected. The emptying then gives it the hint of any change.
    if (aspetto_[k - 1] == Aspetto::Selezionato) EditClica(k);
    Edit[k - 1]->write({});
  }
  const int removed = static_cast<int>(repeated.size());
  if (removed == 0)
    qv::showMessage("Non sono stati trovati numeri doppi!");
  else if (removed == 1)
    qv::showMessage("E' stato eliminato 1 numero doppio.");
  else
    qv::showMessage(QString("Sono stati eliminati %1 numeri doppi.").arg(removed));
}

// --- Selection --------------------------------------------------------------------------

void TForm49::colora(int k, Aspetto aspetto) {
  // A fresh QPalette is applied each time, so Normale brings back the default colours;
  // Selezionabile is red and Selezionato maroon, both with white text.
  aspetto_[k - 1] = aspetto;
  qv::EditBox* box = Edit[k - 1];
  QPalette p;
  if (aspetto != Aspetto::Normale) {
    p.setColor(QPalette::Base, aspetto == Aspetto::Selezionabile ? kRed : qv::look::kMaroon);
    p.setColor(QPalette::Text, Qt::white);
    box->setCursor(Qt::PointingHandCursor);
  } else {
    box->unsetCursor();
  }
  box->setPalette(p);
}

void TForm49::scriviConteggio() {
  // The coloured layer and the white layer always show the same text.
  const QString text = QString("Numeri Selezionati: %1").arg(collectorsState.quantiselezionati);
  Label46->setText(text);
  Label7->setText(text);
}

void TForm49::controllopulsanti() {
  const qv::ExportButtons on = qv::exportButtons(collectorsState.quantiselezionati);
  BitBtn2->setEnabled(on.crossword);
  BitBtn7->setEnabled(on.reduced);
  BitBtn6->setEnabled(on.buildYourOwn);
  BitBtn4->setEnabled(on.sestine);
}

void TForm49::BitBtn13Click() {
  // Entering the mode marks every slot Selezionabile, empty ones included, so a click on an empty
  // slot reports that there is nothing to select.
  if (!selezione_) {
    selezione_ = true;
    coloreTesto(BitBtn13, kRed);
    // The hint window shows only when sharedFlags.mostrasuggerimento is 1.
    if (sharedFlags.mostrasuggerimento == 1)
      Form48->mostraSuggerimento(
          "Clicca sui numeri in rosso per selezionare da 4 a 32 numeri da esportare ai \"Sistemi Ridotti\", a "
          "\"Sistemi in Sestine\", a \"Crea il Tuo Sistema Ridotto\" o al \"Cruciverba\".");
    for (int k = 1; k <= qv::kMemoSlots; ++k) colora(k, Aspetto::Selezionabile);
    BitBtn1->setEnabled(true);
    return;
  }
  // Leaving the mode zeroes the count and the shared selection, returns every slot to Normale and
  // resets the select-all button to its selecting caption.
  selezione_ = false;
  coloreTesto(BitBtn13, kBlue);
  collectorsState.quantiselezionati = 0;
  scriviConteggio();
  for (auto* b : {BitBtn6, BitBtn7, BitBtn2, BitBtn4}) b->setEnabled(false);
  for (int k = 1; k <= qv::kMemoSlots; ++k) colora(k, Aspetto::Normale);
  collectorsState.numeriselezionati = {};
  BitBtn1->setEnabled(false);
  BitBtn1->setText(kTuttiSeleziona);
  coloreTesto(BitBtn1, kBlue);
}

void TForm49::EditClica(int k) {
  qv::EditBox* box = Edit[k - 1];
  if (aspetto_[k - 1] == Aspetto::Selezionabile) {
    // At most 32 numbers are held; past that, one must be deselected before another can be added.
    if (collectorsState.quantiselezionati >= qv::kMemoSlots) {
      qv::showMessage(
          "Attenzione: 32 Numeri già selezionati, se vuoi cambiarli clicca su un numero già selezionato per "
          "deselezionarlo.");
      return;
    }
    if (box->text().isEmpty()) {
      qv::showMessage("Nessun numero da selezionare");
      return;
    }
    CollectorsState& state = collectorsState;
    // Any outcome other than Added is reported as the number already being in the selection, and
    // the slot stays selectable.
    if (qv::addToSelection(state.numeriselezionati, state.quantiselezionati, qv::toInt(box->text())) !=
        qv::SelectOutcome::Added) {
      qv::showMessage("Attenzione: il numero " + box->text() + " è già presente nella selezione");
      return;
    }
    colora(k, Aspetto::Selezionato);
    ++collectorsState.quantiselezionati;
  } else if (aspetto_[k - 1] == Aspetto::Selezionato) {
    // If the number is not found in the selection, nothing changes, the buttons and the count
    // included.
    if (!qv::removeFromSelection(collectorsState.numeriselezionati, qv::toInt(box->text()))) return;
    colora(k, Aspetto::Selezionabile);
    --collectorsState.quantiselezionati;
  } else {
    return;
  }
  // Only an actual change gets here, and it refreshes the export buttons and the count text.
  controllopulsanti();
  scriviConteggio();
}

void TForm49::BitBtn1Click() {
  // The caption holds the button's state: while it reads "Seleziona Tutti i Numeri", every filled
  // selectable slot is clicked, otherwise every selected one is. With slots "5", "" and "7" in
  // selection mode, selecting all clicks slots 1 and 3 and skips the empty one.
  const bool select = BitBtn1->text() == kTuttiSeleziona;
  const Aspetto target = select ? Aspetto::Selezionabile : Aspetto::Selezionato;
  for (int k = 1; k <= qv::kMemoSlots; ++k)
    if (!Edit[k - 1]->text().isEmpty() && aspetto_[k - 1] == target) EditClica(k);
  BitBtn1->setText(select ? kTuttiDeseleziona : kTuttiSeleziona);
  coloreTesto(BitBtn1, select ? kRed : kBlue);
}

void TForm49::verificaImportazione(int minimo) {
  // Selection mode is left before counting, and the result goes to numerisufficienti for the
  // window asking: containseriti needs 5 filled slots and containseriti3 needs 8.
  esciSelezione();
  collectorsState.numerisufficienti = containseriti2() >= minimo ? 1 : 0;
}

void TForm49::containseriti() { verificaImportazione(5); }

void TForm49::containseriti3() { verificaImportazione(8); }

// --- Exports of the selection -----------------------------------------------------------

MemoExport TForm49::esportazione() const {
  // The export holds the selected numbers in order, their count, the tot of the draw the main
  // viewer shows, and the wheel text.
  return {qv::selectionInOrder(collectorsState.numeriselezionati), collectorsState.quantiselezionati,
          qv::mainViewer().estrazioneMostrata().tot, ComboBox5->text()};
}

void TForm49::nonDisponibile(const QString& window) {
  qv::showNotYetAvailable(window);
  // Selection mode is left after the message.
  esciSelezione();
}

void TForm49::BitBtn6Click() {
  if (!riceventiMemo.tuoSistema) return nonDisponibile("Crea il Tuo Sistema Ridotto");
  const MemoExport selection = esportazione();
  // Both the export and the slots are read from the shared selection before the window closes.
  const auto caselle = qv::buildYourOwnSlots(collectorsState.numeriselezionati);
  close();
  riceventiMemo.tuoSistema(selection, caselle);
}

void TForm49::BitBtn7Click() {
  if (!riceventiMemo.ridotti) return nonDisponibile("Sistemi Ridotti");
  // A 0 button means the count is one the reduced systems do not take; the message tells the two
  // cases apart, so 4 numbers get the first one and 22 the second.
  const int button = qv::reducedSystemButton(collectorsState.quantiselezionati);
  if (button == 0) {
    qv::showMessage(collectorsState.quantiselezionati < 5 ? "Attenzione: non puoi esportare meno di 5 numeri"
                                          : "Attenzione: non puoi esportare più di 21 numeri in \"Sistemi Ridotti\"");
    return;
  }
  const MemoExport selection = esportazione();
  close();
  riceventiMemo.ridotti(selection, button);
}

void TForm49::BitBtn2Click() {
  if (!riceventiMemo.cruciverba) return nonDisponibile("Cruciverba");
  // The crossword and sestine exports finish in their dialogs, whose "OK" hands the selection over
  // and closes this window.
  qv::dialogs().showModal(Form56);
}

void TForm49::BitBtn4Click() {
  if (!riceventiMemo.sestine) return nonDisponibile("Sistemi in Sestine");
  // The guarantees are prepared for the current count before the dialog shows.
  Form52->prepara(collectorsState.quantiselezionati);
  qv::dialogs().showModal(Form52);
}

// --- The document -------------------------------------------------------------------------

qv::MemoDocument TForm49::documento() const {
  qv::MemoDocument memo;
  // All 32 slots go into the document, texts and hints alike, including slots 23 to 32, which do
  // not mark a change.
  for (int k = 0; k < qv::kMemoSlots; ++k) {
    memo.slotTexts[k] = Edit[k]->text().toStdString();
    memo.hints[k] = Edit[k]->toolTip().toStdString();
  }
  memo.wheel = ComboBox5->text().toStdString();
  return memo;
}

void TForm49::salva(bool conNome) {
  // With no filled slot nothing is saved; the count also refreshes the save buttons.
  if (containseriti2() == 0) {
    qv::showMessage("Attenzione: Non ci sono numeri da salvare.");
    return;
  }
  QStringList lines;
  for (const auto& line : qv::memoDocumentLines(documento())) lines << QString::fromStdString(line);
  MainForm->salvaDocumento(70, lines, conNome);
}

void TForm49::BitBtn3Click() { salva(false); }

void TForm49::SalvaConNome1Click() { salva(true); }

void TForm49::BitBtn8Click() {
  // The question comes only when slots are filled; MainForm's opening then reaches apriDocumento
  // through the kind-70 registration.
  if (containseriti2() > 0 &&
      !qv::askYesNo("Attenzione: aprendo dei numeri salvati perderai i dati attualmente visualizzati. Vuoi Continuare?"))
    return;
  MainForm->apriDocumento(70);
}

DocumentOwner::Opened TForm49::apriDocumento(const std::vector<std::string>& lines, const QString& name) {
  const std::optional<qv::MemoDocument> memo = qv::readMemoDocument(lines);
  // A file of another kind is refused before anything is cleared, so the slots stay as they were.
  if (!memo) return DocumentOwner::Opened::Invalid;
  // cancellaTutti may still ask about a filled Memorandum, and a no stops the opening.
  if (!cancellaTutti()) return DocumentOwner::Opened::Stopped;
  for (int k = 0; k < qv::kMemoSlots; ++k) Edit[k]->write(QString::fromStdString(memo->slotTexts[k]));
  ComboBox5->write(QString::fromStdString(memo->wheel));
  // Hints are written after all the texts, so a hint that a text change gives in EditChange does
  // not remain in place of the file's hint.
  for (int k = 0; k < qv::kMemoSlots; ++k) Edit[k]->setToolTip(QString::fromStdString(memo->hints[k]));
  setWindowTitle("Memorandum - Quadrivento: " + name);
  Label6->setText(name);
  // The Memorandum counts as saved once loaded, although cancellaTutti and the writes marked it
  // changed.
  collectorsState.memononsalvato = 0;
  BitBtn3->setEnabled(false);
  Salva1->setEnabled(false);
  return DocumentOwner::Opened::Loaded;
}
