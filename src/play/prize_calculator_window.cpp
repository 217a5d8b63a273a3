/*
 * Builds and runs the prize calculator window. The user sets how many numbers were played, a stake
 * per class, one wheel or all and how many numbers came out. Each stake edit toggles its eraser
 * and updates the typed total in Panel8. "Calcola" sends the inputs to qv::pressCalculator, keeps
 * the outcome in ultimo_ and either fills the count, win and total boxes or focuses the refused
 * stake. It also records the outcome in playState.esitocalcolo. pilota lets other windows fill the
 * controls and press "Calcola", then returns that stored outcome.
 */
#include "play/prize_calculator_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "play/play_state.h"
#include "play/play_widgets.h"
#include "shared/look.h"
#include "shared/result_controls.h"

TForm23* Form23 = nullptr;

namespace {

QLabel* caption(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet("font-weight:bold; color:white;");
  return label;
}

// Result boxes are read-only, take no focus and show white right-aligned text on the given
// background. This one is found before play::resultBox, which sits in another namespace.
qv::EditBox* resultBox(const QString& name, QWidget* parent, const QColor& background) {
  auto* box = new qv::EditBox(name, parent);
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  box->setAlignment(Qt::AlignRight);
  box->setFixedWidth(96);
  qv::look::setColour(box, QPalette::Base, background);
  qv::look::setColour(box, QPalette::Text, Qt::white);
  return box;
}

}  // namespace

TForm23::TForm23() : qv::Window("Form23", "Calcolo Vincite al Lotto - Quadrivento") {
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel("Calcola le Vincite al Lotto", this);
  title->setStyleSheet("font-weight:bold; font-size:14pt; color:#000080;");
  title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);

  auto* inputs = qv::look::panel("Panel1", this, qv::look::kOlive);
  auto* in = new QGridLayout(inputs);
  in->addWidget(caption("RIEMI I CAMPI BIANCHI PER IMPOSTARE LA SCHEDA", inputs), 0, 0, 1, 4);
  in->addWidget(caption("Quanti Numeri hai Giocato?", inputs), 1, 0);
  QStringList counts;
  for (int n = 1; n <= 10; ++n) counts << QString::number(n);
  // The played count is picked from 1..10 and starts at 2.
  edit2 = new qv::ComboBox("edit2", inputs, counts, "2");
  in->addWidget(edit2, 1, 1);
  in->addWidget(caption("(Max 10)", inputs), 1, 2);

  in->addWidget(caption("Dove hai giocato?", inputs), 2, 0);
  auto* wheels = new QButtonGroup(this);
  RadioButton1 = play::radio("RadioButton1", "Su Ruota Singola", inputs, wheels);
  RadioButton2 = play::radio("RadioButton2", "Su Tutte le Ruote", inputs, wheels);
  // All wheels and "2 numeri" are the starting choices, and SpeedButton6Click restores the same
  // ones.
  RadioButton2->setChecked(true);
  auto* wheelRow = new QHBoxLayout;
  wheelRow->addWidget(RadioButton1);
  wheelRow->addWidget(RadioButton2);
  wheelRow->addStretch();
  in->addLayout(wheelRow, 2, 1, 1, 3);
  int row = 3;

  in->addWidget(caption("Quanti Numeri Sono Usciti?", inputs), row, 0);
  auto* drawn = new QButtonGroup(this);
  auto* drawnRow = new QHBoxLayout;
  // Position k-1 in this list means k numbers drawn. drawnButton and pilota use the same order, so
  // RadioButton7 is 1 and RadioButton3 is 2.
  const std::pair<QRadioButton**, std::pair<const char*, const char*>> drawnButtons[] = {
      {&RadioButton7, {"RadioButton7", "1 numero"}},
      {&RadioButton3, {"RadioButton3", "2 numeri"}},
      {&RadioButton4, {"RadioButton4", "3 numeri"}},
      {&RadioButton5, {"RadioButton5", "4 numeri"}},
      {&RadioButton6, {"RadioButton6", "5 numeri"}}};
  for (const auto& [button, names] : drawnButtons) {
    *button = play::radio(names.first, names.second, inputs, drawn);
    drawnRow->addWidget(*button);
  }
  RadioButton3->setChecked(true);
  in->addLayout(drawnRow, row++, 1, 1, 3);

  struct Stake {
    qv::EditBox** box;
    qv::Button** eraser;
    const char *name, *eraserName, *label, *hint;
  };
  // Rows run Estratto, Ambata, Ambo, Terno, Quaterna, Cinquina, the same order as stakeBoxes and
  // the eraser list in stakeChanged. Each eraser starts hidden and shows only while its box holds
  // a stake.
  const Stake stakes[] = {
      {&Edit21, &gomma1, "Edit21", "gomma1", "Per l'Estratto Det. ?", "Pulisci il campo Importo per l'Estratto Determinato"},
      {&Edit18, &gomma2, "Edit18", "gomma2", "Per l'Ambata Euro ?", "Pulisci il campo Importo per l'Ambata"},
      {&Edit3, &gomma3, "Edit3", "gomma3", "Per l'Ambo Euro ?", "Pulisci il campo Importo per l'Ambo"},
      {&Edit4, &gomma4, "Edit4", "gomma4", "Per il Terno Euro ?", "Pulisci il campo Importo per il Terno"},
      {&Edit5, &gomma5, "Edit5", "gomma5", "Per la Quaterna Euro ?", "Pulisci il campo Importo per la Quaterna"},
      {&Edit6, &gomma6, "Edit6", "gomma6", "Per la Cinquina Euro ?", "Pulisci il campo Importo per la Cinquina"}};
  for (const auto& s : stakes) {
    in->addWidget(caption(s.label, inputs), row, 0);
    *s.box = new qv::EditBox(s.name, inputs);
    (*s.box)->setFixedWidth(80);
    *s.eraser = new qv::Button(s.eraserName, inputs, "x");
    (*s.eraser)->setFlat(true);
    (*s.eraser)->setFixedWidth(22);
    (*s.eraser)->setToolTip(s.hint);
    (*s.eraser)->hide();
    in->addWidget(*s.box, row, 1);
    in->addWidget(*s.eraser, row++, 2);
  }
  in->addWidget(caption("Importo della Bolletta Giocata Euro:", inputs), row, 0);
  Panel8 = new qv::Label("Panel8", inputs, "0");
  Panel8->setToolTip("Importo totale della giocata");
  Panel8->setStyleSheet("font-weight:bold; color:white; background:#0000ff; padding:2px;");
  Panel8->setAlignment(Qt::AlignCenter);
  in->addWidget(Panel8, row, 1);

  // The bet and its results side by side, so that the window fits a laptop's screen.
  auto* panels = new QHBoxLayout;
  panels->addWidget(inputs);
  layout->addLayout(panels);

  auto* results = qv::look::panel("Panel2", this, qv::look::kOlive);
  auto* out = new QGridLayout(results);
  out->addWidget(caption("I RISULTATI OTTENUTI E LE VINCITE REALIZZATE", results), 0, 0, 1, 4);
  struct Result {
    qv::EditBox **count, **win;
    const char *countName, *winName, *label;
  };
  // This order matches countBoxes and winBoxes in BitBtn1Click, so row c shows class c.
  const Result rows[] = {{&Edit22, &Edit23, "Edit22", "Edit23", "ESTR. DET."}, {&Edit19, &Edit20, "Edit19", "Edit20", "AMBATE"},
                         {&Edit7, &Edit11, "Edit7", "Edit11", "AMBI"},         {&Edit8, &Edit12, "Edit8", "Edit12", "TERNI"},
                         {&Edit9, &Edit13, "Edit9", "Edit13", "QUATERNE"},     {&Edit10, &Edit14, "Edit10", "Edit14", "CINQUINE"}};
  row = 1;
  for (const auto& r : rows) {
    out->addWidget(caption(r.label, results), row, 0);
    *r.count = resultBox(r.countName, results, qv::look::kNavy);
    *r.win = resultBox(r.winName, results, QColor(0, 0, 255));
    out->addWidget(*r.count, row, 1);
    out->addWidget(caption("Vincita Euro:", results), row, 2);
    out->addWidget(*r.win, row++, 3);
  }
  // Edit15 gets the total, Edit17 the tax and Edit16 the net gain.
  const std::pair<qv::EditBox**, std::pair<const char*, const char*>> totals[] = {
      {&Edit15, {"Edit15", "Totale Euro:"}}, {&Edit17, {"Edit17", "- 6% di tasse Euro:"}},
      {&Edit16, {"Edit16", "Guadagno Totale Euro:"}}};
  for (const auto& [box, names] : totals) {
    out->addWidget(caption(names.second, results), row, 2);
    *box = resultBox(names.first, results, QColor(0, 0, 255));
    out->addWidget(*box, row++, 3);
  }
  out->setRowStretch(row, 1);
  panels->addWidget(results);

  auto* buttons = new QHBoxLayout;
  BitBtn1 = new qv::Button("BitBtn1", this, "Calcola");
  SpeedButton6 = new qv::Button("SpeedButton6", this, "Azzera Tutto");
  SpeedButton6->setToolTip("Stampa il Tuo Sistema");
  BitBtn7 = qv::helpButton("BitBtn7", this, qv::HelpLook::Plain);
  buttons->addWidget(BitBtn1);
  buttons->addWidget(SpeedButton6);
  buttons->addStretch();
  buttons->addWidget(BitBtn7);
  layout->addLayout(buttons);

  qv::bind(BitBtn1, this, &TForm23::BitBtn1Click);
  qv::bind(SpeedButton6, this, &TForm23::SpeedButton6Click);
  qv::bind(BitBtn7, this, &TForm23::BitBtn7Click);
  // Each stake box's change goes through stakeChanged with its class, which keeps its eraser and
  // Panel8 up to date.
  qv::bind(Edit21, this, &TForm23::Edit21Change);
  qv::bind(Edit18, this, &TForm23::Edit18Change);
  qv::bind(Edit3, this, &TForm23::Edit3Change);
  qv::bind(Edit4, this, &TForm23::Edit4Change);
  qv::bind(Edit5, this, &TForm23::Edit5Change);
  qv::bind(Edit6, this, &TForm23::Edit6Change);
  qv::bind(gomma1, this, &TForm23::gomma1Click);
  qv::bind(gomma2, this, &TForm23::gomma2Click);
  qv::bind(gomma3, this, &TForm23::gomma3Click);
  qv::bind(gomma4, this, &TForm23::gomma4Click);
  qv::bind(gomma5, this, &TForm23::gomma5Click);
  qv::bind(gomma6, this, &TForm23::gomma6Click);
  setDefaultButton(BitBtn1);
}

// The handlers index this array with qv::PrizeClass values (Edit21 for Estratto, Edit18 for
// Ambata), so its order must follow those values.
std::array<qv::EditBox*, qv::kPrizeClasses> TForm23::stakeBoxes() const {
  return {Edit21, Edit18, Edit3, Edit4, Edit5, Edit6};
}

qv::ClassTexts TForm23::stakeTexts() const {
  qv::ClassTexts texts;
  const auto boxes = stakeBoxes();
  for (int c = 0; c < qv::kPrizeClasses; ++c) texts[c] = boxes[c]->text().toStdString();
  return texts;
}

// Returns the position 1..5 of the checked button; if none is checked it falls back to 2, the
// starting choice.
int TForm23::drawnButton() const {
  const QRadioButton* buttons[] = {RadioButton7, RadioButton3, RadioButton4, RadioButton5, RadioButton6};
  for (int k = 1; k <= 5; ++k)
    if (buttons[k - 1]->isChecked()) return k;
  return 2;
}

void TForm23::stakeChanged(qv::PrizeClass c) {
  qv::EditBox* box = stakeBoxes()[c];
  qv::Button* erasers[] = {gomma1, gomma2, gomma3, gomma4, gomma5, gomma6};
  // A box counts as staked when it is neither empty nor "0". Only then are the colours reset to
  // black on white, undoing the red a refusal may have set.
  const bool stake = !box->text().isEmpty() && box->text() != "0";
  if (stake) {
    qv::look::setColour(box, QPalette::Base, Qt::white);
    qv::look::setColour(box, QPalette::Text, Qt::black);
  }
  erasers[c]->setVisible(stake);
  calcolaSpesa();
}

void TForm23::calcolaSpesa() {
  // A stake with a decimal point has its box cleared and focused, and the total is recomputed.
  // Each level clears one box, so the recursion ends within six levels, and messages of deeper
  // levels show before this one's.
  if (const auto c = qv::firstStakeWithPoint(stakeTexts())) {
    qv::EditBox* box = stakeBoxes()[*c];
    box->write("");
    box->setFocus();
    calcolaSpesa();
    qv::showMessage(QString::fromStdString(qv::pointClearedMessage(*c)));
    return;
  }
  // Panel8 shows the typed total while stakes are being edited; a successful "Calcola" overwrites
  // it with the calculator's total.
  Panel8->setText(QString::fromStdString(qv::formatAmount(qv::typedTotalStake(stakeTexts()))));
}

void TForm23::Edit21Change() { stakeChanged(qv::kClassEstratto); }
void TForm23::Edit18Change() { stakeChanged(qv::kClassAmbata); }
void TForm23::Edit3Change() { stakeChanged(qv::kClassAmbo); }
void TForm23::Edit4Change() { stakeChanged(qv::kClassTerno); }
void TForm23::Edit5Change() { stakeChanged(qv::kClassQuaterna); }
void TForm23::Edit6Change() { stakeChanged(qv::kClassCinquina); }
void TForm23::gomma1Click() { Edit21->write(""); }
void TForm23::gomma2Click() { Edit18->write(""); }
void TForm23::gomma3Click() { Edit3->write(""); }
void TForm23::gomma4Click() { Edit4->write(""); }
void TForm23::gomma5Click() { Edit5->write(""); }
void TForm23::gomma6Click() { Edit6->write(""); }

void TForm23::BitBtn1Click() {
  // Every refusal leaves "no": a driver that tests it never acts on an earlier outcome.
  playState.esitocalcolo = "no";
  // The progression flag comes from playState, so a driven run and a user's click differ only by
  // calcoloprogressioni being 1.
  const qv::CalculatorInputs inputs{edit2->text().toStdString(), stakeTexts(), RadioButton2->isChecked(),
                                    drawnButton(), playState.calcoloprogressioni == 1};
  // The outcome is kept so pilota can return it after pressing the button.
  ultimo_ = qv::pressCalculator(inputs);
  if (!ultimo_.result) {
    // A refusal may name a stake box to focus and may ask for it to be marked red; stakeChanged
    // clears the red once a real stake is typed.
    if (ultimo_.focus) {
      qv::EditBox* box = stakeBoxes()[*ultimo_.focus];
      box->setFocus();
      if (ultimo_.markRed) {
        qv::look::setColour(box, QPalette::Base, Qt::red);
        qv::look::setColour(box, QPalette::Text, Qt::white);
      }
    }
    qv::showMessage(QString::fromStdString(ultimo_.message));
    return;
  }
  const qv::PrizeResult& r = *ultimo_.result;
  const std::array<qv::EditBox*, qv::kPrizeClasses> countBoxes = {Edit22, Edit19, Edit7, Edit8, Edit9, Edit10};
  const std::array<qv::EditBox*, qv::kPrizeClasses> winBoxes = {Edit23, Edit20, Edit11, Edit12, Edit13, Edit14};
  for (int c = 0; c < qv::kPrizeClasses; ++c) {
    countBoxes[c]->setText(QString::number(r.counts[c]));
    // A class with no win shows "0" rather than an amount.
    winBoxes[c]->setText(r.wins[c] ? QString::fromStdString(qv::formatTwoDecimals(*r.wins[c])) : "0");
  }
  Edit15->setText(QString::fromStdString(qv::formatTwoDecimals(r.total)));
  Edit17->setText(QString::fromStdString(qv::formatTwoDecimals(r.tax)));
  Edit16->setText(QString::fromStdString(qv::formatTwoDecimals(r.net)));
  // The calculator's total stake replaces the typed total shown while editing.
  Panel8->setText(QString::fromStdString(qv::formatAmount(ultimo_.totalStake)));
  // "si" is set only after every result box is filled.
  playState.esitocalcolo = "si";
  // The stakes written as 0 are left empty again.
  for (qv::EditBox* box : stakeBoxes())
    if (box->text() == "0") box->write("");
}

// Resets the window to its starting state. Stake boxes and the played count are cleared through
// write, while result boxes use setText. playState.esitocalcolo is left as it was.
void TForm23::SpeedButton6Click() {
  edit2->write("2");
  for (qv::EditBox* box : {Edit3, Edit4, Edit5, Edit6}) box->write("");
  RadioButton2->setChecked(true);
  RadioButton3->setChecked(true);
  for (qv::EditBox* box : {Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13, Edit14, Edit15, Edit16, Edit17})
    box->setText("");
  Panel8->setText("0");
  for (qv::EditBox* box : {Edit18, Edit21}) box->write("");
  for (qv::EditBox* box : {Edit19, Edit20, Edit22, Edit23}) box->setText("");
}

void TForm23::BitBtn7Click() {
  qv::showMessage(
      "Indica l'importo delle tue giocate, il totale dei numeri messi in gioco e come hai suddiviso le giocate "
      "(per Estratto Determinato, Ambata, Ambo, Terno, Quaterna e Cinquina), scegli se hai giocato su una sola ruota "
      "o su tutte le ruote e quanti dei tuoi numeri sono usciti, poi clicca il pulsante 'Calcola': vedrai quante "
      "combinazioni vincenti hai realizzato per ogni sorte, la vincita di ciascuna, il totale, la trattenuta del 6% "
      "e il guadagno netto. Usa la virgola per i decimali.");
}

// Fills the window as a user would, then presses "Calcola". A stake with no value leaves its box
// as typed, and a drawn count outside 1..5 leaves the drawn choice unchanged; allWheels picks
// between the two wheel buttons.
qv::CalculatorOutcome TForm23::pilota(const QString& played,
                                      const std::array<std::optional<QString>, qv::kPrizeClasses>& stakes,
                                      bool allWheels, int drawn) {
  edit2->write(played);
  const auto boxes = stakeBoxes();
  for (int c = 0; c < qv::kPrizeClasses; ++c)
    if (stakes[c]) boxes[c]->write(*stakes[c]);
  (allWheels ? RadioButton2 : RadioButton1)->setChecked(true);
  QRadioButton* buttons[] = {RadioButton7, RadioButton3, RadioButton4, RadioButton5, RadioButton6};
  if (drawn >= 1 && drawn <= 5) buttons[drawn - 1]->setChecked(true);
  BitBtn1Click();
  return ultimo_;
}

// Only the Ambo to Cinquina stakes are passed on, so Estratto and Ambata keep what the window's
// boxes hold. The progression flag is not read from inputs; BitBtn1Click takes it from playState.
// For example, inputs.drawn 3 checks RadioButton4.
qv::CalculatorOutcome TForm23::pilota(const qv::CalculatorInputs& inputs) {
  std::array<std::optional<QString>, qv::kPrizeClasses> stakes;
  for (int c = qv::kClassAmbo; c < qv::kPrizeClasses; ++c) stakes[c] = QString::fromStdString(inputs.stakes[c]);
  return pilota(QString::fromStdString(inputs.played), stakes, inputs.allWheels, inputs.drawn);
}
