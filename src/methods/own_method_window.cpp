/*
 * Builds and runs the custom-method window. Clicks on the draw board fill sixteen slots in order,
 * and twelve sign combos are applied by qv::ownNumbers to the slot numbers to give four numbers.
 * Every panel cell's left click reaches eClick through the event filter installed here.
 * quantiscelti, posizioniscelte and the slot labels' texts form the shared picking state, and
 * completo reads only the last slot's text. Calculation, back-test and save all start from
 * metodo(), which snapshots positions and sign texts. Opening a saved file goes through the
 * document handler registered in the constructor, which refills that same state.
 */
#include "methods/own_method_window.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "collectors/notepad_window.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "shared/look.h"
#include "shared/preview_window.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/text.h"

TForm45* Form45 = nullptr;

namespace {

// Kind of document, used both when registering the open handler below and when BitBtn8Click asks
// the main form to open a method file.
constexpr int kMethodDocument = 66;
const QColor kAqua(0x00, 0xFF, 0xFF);
// Shown by rifiutaIncompleto whenever a calculation or back-test is asked for before all slots are
// filled.
const char* kIncompleto =
    "Attenzione: prima di eseguire il calcolo devi selezionare tutte le posizioni necessarie cliccando con il mouse "
    "sui numeri delle estrazioni";
const char* kAiuto =
    "Puoi creare il tuo metodo personalizzato per ricavare i numeri da giocare alla prossima estrazione. Dovrai "
    "selezionare (cliccando col mouse sui numeri del tabellone estrazioni) le posizioni per effettuare i calcoli ed "
    "impostare i segni (+ o -) da utilizzare per ogni calcolo. Una volta effettuati i vari calcoli otterrai 4 numeri "
    "da giocare. Potrai salvare i tuoi metodi per poterli così utilizzare ogni volta che vorrai. Inoltre potrai "
    "esportare i numeri ottenuti dal tuo metodo in Memorandum. NOTA BENE: questa sezione è ancora in via "
    "sperimentale, se hai suggerimenti su come potrebbe essere implementata ti preghiamo di farcelo sapere tramite "
    "l'apposita pagina \"Suggerimenti\".";
// The sign combos' names in sign order: first-row, second-row and block sign of each block.
const char* kSegni[qv::kOwnSigns] = {"ComboBox1", "ComboBox4",  "ComboBox5",  "ComboBox6",  "ComboBox8",  "ComboBox7",
                                     "ComboBox9", "ComboBox11", "ComboBox10", "ComboBox12", "ComboBox14", "ComboBox13"};
// Object names of the four result labels, one per block, in block order.
const char* kBlocchi[4] = {"Label12", "Label13", "Label16", "Label30"};

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Lays out four blocks of two rows. Each row is label, row sign, label, and a block sign plus a
// result label sit to the right of each block's two rows.
TForm45::TForm45() : GridMethodWindow("Form45", "Crea il Tuo Metodo Personalizzato", qv::kFortuneLabels, false) {
  BitBtn27 = qv::helpButton("BitBtn27", this, qv::HelpLook::Flat);
  titolo("Crea il Tuo Metodo Personalizzato", BitBtn27);
  Label3->setText("Nuovo Metodo");
  logo->setObjectName("Image6");

  auto* blocks = new QGridLayout;
  blocks->setVerticalSpacing(2);
  for (int b = 0; b < 4; ++b) {
    for (int r = 0; r < 2; ++r) {
      // Block b owns slots 4b..4b+3 and signs 3b..3b+2. For example, block 2 row 1 gives slot 10,
      // so labels scegli11 and scegli12 and row sign index 7 (ComboBox11), while index 8
      // (ComboBox10) is that block's sign.
      const int slot = 4 * b + 2 * r;
      const int row = 2 * b + r;
      auto* band = new QFrame(this);
      qv::look::paint(band, r == 0 ? QColor(0xFF, 0xFF, 0x00) : qv::look::kLime);
      auto* line = new QHBoxLayout(band);
      line->setContentsMargins(4, 1, 4, 1);
      for (int k = 0; k < 2; ++k) {
        auto* label = new qv::Label(QString("scegli%1").arg(slot + k + 1), band, "xx");
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(120);
        label->setStyleSheet("font-weight:bold; color:#0000ff;");
        scegli[static_cast<size_t>(slot + k)] = label;
        line->addWidget(label);
        if (k == 0) {
          // Added only after the first label, so the row sign sits between the row's two slot
          // labels.
          auto* sign = new qv::ComboBox(kSegni[3 * b + r], band, {"+", "-"}, "+");
          sign->setFixedWidth(48);
          segni[static_cast<size_t>(3 * b + r)] = sign;
          line->addWidget(sign);
        }
      }
      blocks->addWidget(band, row, 0);
    }
    auto* sign = new qv::ComboBox(kSegni[3 * b + 2], this, {"+", "-"}, "+");
    sign->setFixedWidth(48);
    segni[static_cast<size_t>(3 * b + 2)] = sign;
    // The block sign spans both rows of its block in column 1, and the block's result label spans
    // them in column 2.
    blocks->addWidget(sign, 2 * b, 1, 2, 1);
    auto* result = new qv::Label(kBlocchi[b], this, "0");
    result->setAlignment(Qt::AlignCenter);
    result->setFixedSize(44, 40);
    result->setAutoFillBackground(true);
    qv::look::setColour(result, QPalette::Window, qv::look::kNavy);
    qv::look::setColour(result, QPalette::WindowText, qv::look::kLime);
    result->setStyleSheet("font: bold 20px;");
    blocchi[static_cast<size_t>(b)] = result;
    blocks->addWidget(result, 2 * b, 2, 2, 1);
  }
  colonna->addLayout(blocks);

  button1 = new qv::Button("button1", this, "Calcola i Numeri del Metodo Personalizzato");
  BitBtn5 = new qv::Button("BitBtn5", this, "Ricomincia");
  auto* actions = new QHBoxLayout;
  actions->addWidget(button1);
  actions->addWidget(BitBtn5);
  actions->addStretch();
  colonna->addLayout(actions);
  SpeedButton3 = stampante("SpeedButton3", this, "Stampa i Numeri del Metodo Personalizzato");
  colonna->addWidget(rigaRisultati(SpeedButton3, nullptr));
  colonna->addWidget(rigaTotali());

  auto* files = new QHBoxLayout;
  auto* gestione = new QLabel("Gestione dei Metodi", this);
  gestione->setStyleSheet("font-weight:bold;");
  files->addWidget(gestione);
  BitBtn8 = new qv::Button("BitBtn8", this, "Apri Metodi Salvati");
  BitBtn6 = new qv::Button("BitBtn6", this, "Salva il Tuo Metodo");
  Edit2 = new qv::EditBox("Edit2", this);
  BitBtn9 = new qv::Button("BitBtn9", this, "Esporta in MemoranduM");
  for (QWidget* w : std::initializer_list<QWidget*>{BitBtn8, BitBtn6, Edit2, BitBtn9}) files->addWidget(w);
  // Saving and naming stay off until every slot is picked, and export stays off until button1Click
  // has produced numbers.
  for (QWidget* w : std::initializer_list<QWidget*>{BitBtn6, Edit2, BitBtn9}) w->setEnabled(false);
  files->addStretch();
  colonna->addLayout(files);

  colonna->addWidget(pannelloAndamento("Controlla l'Andamento del Tuo Metodo", "Andamento del Metodo Personalizzato",
                                       {{"Ritardo Ambo:", {}, {}}}, "ComboBox15", "ComboBox16", nullptr));
  colonna->addStretch();
  // dalla and alla come from the base class; they are created by the pannelloAndamento call just
  // above and bound to the back-test span.
  ComboBox15 = dalla;
  ComboBox16 = alla;

  // Cells are indexed 0-based in caselle, while positions are 1-based, hence p - 1.
  for (int p = 1; p <= qv::kPositions; ++p) {
    qv::EditBox* cell = panel->caselle[static_cast<size_t>(p - 1)];
    cell->setCursor(Qt::PointingHandCursor);
    cell->installEventFilter(this);
  }
  for (qv::ComboBox* sign : segni) {
    sign->changeOnEveryEdit();
    qv::bind(sign, this, &TForm45::segnoChange);
  }
  qv::bind(button1, this, &TForm45::button1Click);
  qv::bind(BitBtn5, this, &TForm45::BitBtn5Click);
  qv::bind(BitBtn6, this, &TForm45::BitBtn6Click);
  qv::bind(BitBtn8, this, &TForm45::BitBtn8Click);
  qv::bind(BitBtn9, this, &TForm45::BitBtn9Click);
  qv::bind(BitBtn12, this, &TForm45::BitBtn12Click);
  qv::bind(SpeedButton3, this, &TForm45::SpeedButton3Click);
  qv::bind(BitBtn27, this, &TForm45::BitBtn27Click);

  // The handler returns Stopped on an unreadable file and leaves the window as it was. On success
  // it replaces signs, positions and slot texts together.
  registraDocumento(kMethodDocument, {nullptr, {}, {}, [this](const std::vector<std::string>& lines, const QString& name) {
                      qv::OwnMethod method;
                      if (!qv::readOwnMethod(lines, method)) {
                        qv::showMessage("Attenzione: stai cercando di aprire un file non valido");
                        return DocumentOwner::Opened::Stopped;
                      }
                      for (size_t s = 0; s < qv::kOwnSigns; ++s) segni[s]->write(qs(method.signs[s]));
                      posizioniscelte = method.positions;
                      // Marks the method as fully picked, so eClick refuses further clicks until
                      // Ricomincia resets the count.
                      quantiscelti = qv::kOwnSlots;
                      blu();
                      puliscigiallo();
                      for (size_t n = 0; n < qv::kOwnSlots; ++n) {
                        // Loaded slots use description form 1, while clicked slots use form 2 in
                        // mettiscelto.
                        descrizioniscelte[n] = qs(qv::gridPositionDescription(posizioniscelte[n], 1));
                        scegli[n]->setText(descrizioniscelte[n]);
                      }
                      Label3->setText("Metodo: " + name);
                      button1->setFocus();
                      return DocumentOwner::Opened::Loaded;
                    }});
}

bool TForm45::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    // The slot's position is its index plus one. For example, the third cell in caselle calls
    // eClick(3).
    const auto cell = std::find(panel->caselle.begin(), panel->caselle.end(), watched);
    if (cell != panel->caselle.end())
      qv::runGuarded(qv::handler(this, &TForm45::eClick, static_cast<int>(cell - panel->caselle.begin()) + 1));
  }
  // The event is always passed on, so the base window still handles the click after the pick.
  return GridMethodWindow::eventFilter(watched, event);
}

// --- Picking -------------------------------------------------------------------------------

bool TForm45::completo() const { return scegli.back()->text() != "xx"; }

// posizionecliccata is stored even when the pick is then refused.
void TForm45::eClick(int p) {
  posizionecliccata = p;
  // quantiscelti runs from 0 to 16. Above 15 means all sixteen slots are taken.
  if (quantiscelti > 15) {
    qv::showMessage(
        "Attenzione: hai già selezionato tutte le posizioni da utilizzare, clicca 'Ricomincia' se vuoi ripartire");
    return;
  }
  ++quantiscelti;
  mettiscelto();
  salvadisponibile();
  puliscigiallo();
}

// Must run after quantiscelti is incremented, because the position goes to index quantiscelti - 1.
// For example, the fifth pick goes to index 4.
void TForm45::mettiscelto() {
  descrizionescelta = qs(qv::gridPositionDescription(posizionecliccata, 2));
  posizioniscelte[static_cast<size_t>(quantiscelti - 1)] = posizionecliccata;
  // Fills the first slot still showing "xx". Slots fill in order and only Ricomincia or a load
  // resets them, so this is the quantiscelti-th slot.
  for (qv::Label* slot : scegli)
    if (slot->text() == "xx") {
      slot->setText(descrizionescelta);
      break;
    }
}

// Switches save and name on or off together, so they turn on only with the sixteenth pick.
void TForm45::salvadisponibile() {
  BitBtn6->setEnabled(completo());
  Edit2->setEnabled(completo());
}

// Only enables and never disables. A sign change on a complete method makes it savable again after
// a save turned saving off.
void TForm45::segnoChange() {
  if (!completo()) return;
  BitBtn6->setEnabled(true);
  Edit2->setEnabled(true);
}

void TForm45::mettiacqua() {
  for (qv::EditBox* cell : panel->caselle) qv::look::setColour(cell, QPalette::Base, kAqua);
}

// Returns true when the caller must stop. The board cells are painted aqua as a hint to click
// them.
bool TForm45::rifiutaIncompleto() {
  if (completo()) return false;
  qv::showMessage(kIncompleto);
  mettiacqua();
  return true;
}

// Copies positions and sign texts as they stand now, so later edits do not change a method already
// handed on.
qv::OwnMethod TForm45::metodo() const {
  qv::OwnMethod method;
  method.positions = posizioniscelte;
  for (size_t s = 0; s < qv::kOwnSigns; ++s) method.signs[s] = segni[s]->text().toStdString();
  return method;
}

// --- Calculation and reset -------------------------------------------------------------------

void TForm45::button1Click() {
  if (rifiutaIncompleto()) return;
  const qv::OwnMethod method = metodo();
  // celle takes a vector, so the fixed-size array of positions is copied into one.
  const std::vector<int> positions(method.positions.begin(), method.positions.end());
  // Every cell is read first: one that holds no number leaves the method shown as it was.
  const qv::GridCells cells = celle(positions);
  // Runs only after every cell was read, so a failed read never starts a calculation.
  iniziaCalcolo();
  numeriscelti = qv::ownSlotNumbers(method, cells);
  Label11->setText(QString("Calcolato alla estrazione numero %1").arg(estrazionecalcolata));
  const std::array<int, 4> numbers = qv::ownNumbers(numeriscelti, method.signs);
  for (size_t b = 0; b < 4; ++b) blocchi[b]->setText(QString::number(numbers[b]));
  scriviNumeri(std::vector<int>(numbers.begin(), numbers.end()));
  // Export is enabled only here, after a calculation; Ricomincia turns it off again.
  BitBtn9->setEnabled(true);
}

// posizioniscelte is not cleared here. With quantiscelti back at 0, each new pick overwrites its
// entry in order.
void TForm45::BitBtn5Click() {
  if (!qv::askYesNo("Attenzione: stai per azzerare tutto. Vuoi Continuare?")) return;
  quantiscelti = 0;
  for (qv::Label* slot : scegli) slot->setText("xx");
  for (qv::Label* label : blocchi) label->setText("0");
  // best[0] back at "0" is what SpeedButton3Click reads as "nothing computed".
  for (qv::Label* label : best) label->setText("0");
  for (qv::Label* label : {totaleambi, totaleterni, totalequaterne}) label->setText("0");
  blu();
  for (qv::Label* label : {rit[0], amb[0], ter[0], qua[0]}) label->setText("0");
  Label3->setText("Metodo Personalizzato");
  Label11->setText("Calcolato");
  for (qv::ComboBox* sign : segni) sign->write("+");
  puliscigiallo();
  for (QWidget* w : std::initializer_list<QWidget*>{BitBtn6, Edit2, BitBtn9}) w->setEnabled(false);
}

// --- Method file ---------------------------------------------------------------------------

void TForm45::BitBtn6Click() {
  // An empty name stops the save and puts the cursor back in the name box.
  const QString name = Edit2->text();
  if (name.isEmpty()) {
    qv::showMessage(
        "Attenzione: devi inserire un nome per il metodo che vuoi salvare nella finestra bianca sotto il pulsante "
        "'Salva'.");
    Edit2->setFocus();
    return;
  }
  // Checked before the name is used to build the file path.
  if (!qv::ownMethodNameIsSafe(name.toStdString())) {
    qv::showMessage(
        "Attenzione: il nome del metodo non può contenere cartelle, \"..\", i due punti né i caratteri \\ / * ? \" < > |");
    Edit2->setFocus();
    return;
  }
  const std::vector<std::string> lines = qv::ownMethodLines(metodo());
  // Form21's Memo1 receives the same lines that are written to the file.
  Form21->Memo1->clear();
  for (const std::string& line : lines) Form21->Memo1->addLine(qs(line));
  // For example, the name "Alfa" gives filesFolder()/Alfa.mtd.
  const QString file = qv::filesFolder() + "/" + name + ".mtd";
  // Overwriting an existing file needs a yes. A no returns with nothing written and saving still
  // enabled.
  if (qv::fileExists(file) &&
      !qv::askYesNo("Attenzione: hai già salvato un metodo con il nome: " + name +
                    ", il file verrà sostituito. Vuoi Continuare?"))
    return;
  // Lines are joined with CRLF, converted to CP1252, then written in one atomic step.
  qv::writeFileAtomically(file, qv::utf8ToCp1252(qv::joinLinesCrlf(lines)));
  // Saving turns off after a save and comes back on with the next sign change (segnoChange).
  BitBtn6->setEnabled(false);
  qv::showMessage("Metodo Personalizzato '" + name + "' Salvato nella Cartella " +
                  QDir::toNativeSeparators(QDir::current().absolutePath() + "/") + "files");
  Edit2->write("");
  Edit2->setEnabled(false);
}

void TForm45::BitBtn8Click() { MainForm->apriDocumento(kMethodDocument); }

// --- Back-test, print, export, help --------------------------------------------------------------

void TForm45::BitBtn12Click() {
  if (rifiutaIncompleto()) return;
  const qv::OwnMethod method = metodo();
  // The lambda keeps its own copy of the method, so every draw in the back-test uses the signs and
  // positions as they were at the click.
  andamento(true,
            {[method](const qv::GridCells& cells) {
              const std::array<int, 4> numbers = qv::ownNumbers(qv::ownSlotNumbers(method, cells), method.signs);
              return std::vector<int>(numbers.begin(), numbers.end());
            }},
            button1);
}

void TForm45::SpeedButton3Click() {
  // "0" in the first best label means no calculation since start or since Ricomincia.
  if (best[0]->text() == "0") {
    qv::showMessage("Attenzione: Per stampare devi prima calcolare i numeri del Metodo Personalizzato.");
    return;
  }
  qv::stampaanteprima(righeNumeri(false, {}, "I Numeri da Giocare: "));
}

void TForm45::BitBtn9Click() { esportaMemo("Crea il Tuo Metodo Personalizzato: "); }

void TForm45::BitBtn27Click() { qv::showMessage(kAiuto); }
