/*
 * Builds the window that plans a progression, in which a stake is replayed draw after draw. It
 * gathers the count of numbers, the wheel scope, the outcome class, the first stake, the spending
 * cap, the number of draws and the minimum profit as raw texts, and hands them to
 * qv::planProgression. The returned rows are written into a centred, coloured report, one
 * paragraph per row. After the rows, the last priced bet is driven through Form23's calculator
 * while a Planning guard holds playState.calcoloprogressioni at 1, and the calculator's total
 * stake and net gain land in two hidden edits. The report's text-change signal enables or disables
 * the print button.
 */
#include "play/progressions_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/printer.h"
#include "play/play_state.h"
#include "play/play_widgets.h"
#include "play/prize_calculator_window.h"
#include "shared/look.h"
#include "shared/result_controls.h"
#include "shared/web.h"

TForm81* Form81 = nullptr;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
QString euro(qv::Cents c) { return q(qv::formatAmount(c)); }

QLabel* caption(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet("font-weight:bold; color:white;");
  return label;
}

// A radio button's click runs its handler behind the guard.
void onClick(QRadioButton* button, qv::Handler handler) {
  // The button itself is the context object, so the connection is dropped when the button is
  // destroyed. The handler is captured by value in the lambda.
  QObject::connect(button, &QRadioButton::clicked, button, [handler] { qv::runGuarded(handler); });
}

// The profits offered: 10 to 100 in steps of 10, then 200 to 1000 in steps of 100.
QStringList profits() {
  QStringList items;
  // Nineteen items in all: ten from this loop (10, 20 … 100) and nine from the next (200, 300 …
  // 1000).
  for (int p = 10; p <= 100; p += 10) items << QString::number(p);
  for (int p = 200; p <= 1000; p += 100) items << QString::number(p);
  return items;
}

// A piece of a row of the plan, in its colour.
struct Pezzo {
  QString text;
  QColor colour;
  bool bold;
};

// Thirteen pieces in reading order: the row number, then stake, total, winnings, gain and profit,
// each behind its black label. Only the last piece carries the newline, so each row ends its own
// paragraph. larghezzaRiga measures this same list, so the measured width and the drawn row cannot
// drift apart.
std::vector<Pezzo> pezziRiga(const qv::ProgressionRow& row, bool percent) {
  // Used only for the gain value.
  const QColor darkGreen(0, 128, 0);
  return {{QString::number(row.number), play::kBlack, true},
          {"- ", play::kBlack, false},
          {" Spesa Bolletta: ", play::kBlack, false},
          {euro(row.stake), play::kRed, true},
          {" €   Spesa Totale: ", play::kBlack, false},
          {euro(row.total), play::kRed, true},
          {" €   Vincita: ", play::kBlack, false},
          {q(qv::formatTwoDecimals(row.winnings)), play::kBlue, true},
          {" €   Guadagno: ", play::kBlack, false},
          {euro(row.gain), darkGreen, true},
          {" €   Utile:", play::kBlack, false},
          {QString::number(row.profit), play::kFuchsia, true},
          {percent ? " %\n" : " €\n", play::kBlack, false}};
}

// The width of the widest row a plan writes within the largest spend offered (500 €): the
// 100th draw, stakes of 499,50 €, winnings and gains of six figures.
int larghezzaRiga(const QFont& font) {
  // Measured with the percent ending; the euro ending differs only in its last symbol.
  const qv::ProgressionRow widest{100, 49950, 49950, 99999999, 99950049, 999999};
  // Bold pieces are measured in a bold copy of the face, because bold glyphs can advance further
  // than plain ones.
  QFont bold = font;
  bold.setBold(true);
  const QFontMetrics plain(font), strong(bold);
  int width = 0;
  for (const Pezzo& piece : pezziRiga(widest, true))
    width += (piece.bold ? strong : plain).horizontalAdvance(QString(piece.text).remove('\n'));
  return width;
}

// Sets `calcoloprogressioni` for as long as a plan drives the calculator.
struct Planning {
  // The flag is cleared in the destructor, so it drops back to 0 on every way out of the scope,
  // including an exception thrown by the calculator.
  Planning() { playState.calcoloprogressioni = 1; }
  ~Planning() { playState.calcoloprogressioni = 0; }
};

}  // namespace

// Lays out the title, the seven input rows of the olive panel, the button row, two hidden edits
// and the report, then binds every handler. The starting choices are 2 numbers, all wheels, ambo,
// a stake of 1, a cap of 10, 10 draws and a 50 % minimum profit.
TForm81::TForm81() : qv::Window("Form81", "Calcolo delle Progressioni di Gioco - Quadrivento") {
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel("Calcolo Delle Progressioni", this);
  title->setStyleSheet("font-weight:bold; font-size:14pt; color:#000080;");
  layout->addWidget(title, 0, Qt::AlignHCenter);
  layout->addWidget(new QLabel(QString("by ") + qv::web::kProductAddress, this), 0, Qt::AlignHCenter);

  auto* inputs = qv::look::panel("Panel1", this, qv::look::kOlive);
  auto* in = new QGridLayout(inputs);
  in->addWidget(caption("Quanti Numeri Vuoi Giocare?", inputs), 0, 0);
  QStringList counts;
  for (int n = 1; n <= 12; ++n) counts << QString::number(n);
  edit2 = new qv::ComboBox("edit2", inputs, counts, "2");
  in->addWidget(edit2, 0, 1);
  in->addWidget(caption("(Max 10)", inputs), 0, 2);

  in->addWidget(caption("Dove Vuoi Giocare?", inputs), 1, 0);
  auto* wheels = new QButtonGroup(this);
  RadioButton1 = play::radio("RadioButton1", "Su Ruota Singola", inputs, wheels);
  RadioButton2 = play::radio("RadioButton2", "Su Tutte le Ruote", inputs, wheels);
  RadioButton2->setChecked(true);
  in->addWidget(RadioButton1, 1, 1);
  in->addWidget(RadioButton2, 1, 2);

  in->addWidget(caption("Per Cosa Giochi", inputs), 2, 0);
  auto* outcomes = new QButtonGroup(this);
  auto* outcomeRow = new QHBoxLayout;
  RadioButton8 = play::radio("RadioButton8", "Estratto Det.", inputs, outcomes);
  RadioButton7 = play::radio("RadioButton7", "Ambata", inputs, outcomes);
  RadioButton3 = play::radio("RadioButton3", "Ambo", inputs, outcomes);
  RadioButton4 = play::radio("RadioButton4", "Terno", inputs, outcomes);
  RadioButton5 = play::radio("RadioButton5", "Quaterna", inputs, outcomes);
  RadioButton6 = play::radio("RadioButton6", "Cinquina", inputs, outcomes);
  for (auto* b : {RadioButton8, RadioButton7, RadioButton3, RadioButton4, RadioButton5, RadioButton6})
    outcomeRow->addWidget(b);
  // Ambo is checked at start, which is also what sorte falls back on.
  RadioButton3->setChecked(true);
  in->addLayout(outcomeRow, 2, 1, 1, 3);

  in->addWidget(caption("Puntata Iniziale: Con Che Puntata Vuoi Cominciare? €", inputs), 3, 0);
  Edit3 = new qv::EditBox("Edit3", inputs, "1");
  Edit3->setFixedWidth(70);
  in->addWidget(Edit3, 3, 1);
  SpeedButton1 = qv::helpButton("SpeedButton1", inputs, qv::HelpLook::Plain);
  in->addWidget(SpeedButton1, 3, 2);
  in->addWidget(caption("Importo Massimo da Spendere? €", inputs), 4, 0);
  ComboBox1 = new qv::ComboBox("ComboBox1", inputs,
                               {"5", "10", "15", "20", "30", "40", "50", "100", "200", "300", "400", "500"}, "10");
  in->addWidget(ComboBox1, 4, 1);
  in->addWidget(caption("Estrazioni di Gioco?", inputs), 5, 0);
  ComboBox2 = new qv::ComboBox(
      "ComboBox2", inputs,
      {"5", "6", "7", "8", "9", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}, "10");
  in->addWidget(ComboBox2, 5, 1);

  in->addWidget(caption("Utile Minimo", inputs), 6, 0);
  auto* kinds = new QButtonGroup(this);
  // Both radios have no text. The "%" and "€" labels beside the combos act as their captions and,
  // through Label18Click and Label25Click, select them when clicked.
  RadioButton9 = play::radio("RadioButton9", "", inputs, kinds);
  RadioButton10 = play::radio("RadioButton10", "", inputs, kinds);
  RadioButton9->setChecked(true);
  // The percent combo starts enabled and the euro combo disabled, matching RadioButton9 being
  // checked. BitBtn1Click reads whichever combo belongs to the checked radio.
  ComboBox3 = new qv::ComboBox("ComboBox3", inputs, profits(), "50");
  ComboBox4 = new qv::ComboBox("ComboBox4", inputs, profits(), "10");
  ComboBox4->setEnabled(false);
  Label18 = new qv::Label("Label18", inputs, "%");
  Label18->setToolTip("Percentuale");
  Label25 = new qv::Label("Label25", inputs, "€");
  Label25->setToolTip("Euro");
  auto* minimum = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{RadioButton9, ComboBox3, Label18, RadioButton10, ComboBox4, Label25})
    minimum->addWidget(w);
  for (auto* label : {Label18, Label25}) label->setStyleSheet("font-weight:bold; color:white;");
  in->addLayout(minimum, 6, 1, 1, 3);
  layout->addWidget(inputs);

  auto* buttons = new QHBoxLayout;
  BitBtn1 = new qv::Button("BitBtn1", this, "Calcola Progressioni");
  SpeedButton3 = new qv::Button("SpeedButton3", this, "Stampa Progressioni");
  SpeedButton3->setIcon(qv::look::printerIcon());
  SpeedButton3->setToolTip("Stampa il Tuo Sistema");
  // Stays disabled until the report holds text; RichEdit1Change keeps it in step.
  SpeedButton3->setEnabled(false);
  BitBtn7 = qv::helpButton("BitBtn7", this, qv::HelpLook::Plain);
  Image2 = new qv::Label("Image2", this, "?");
  Image2->setToolTip("Cosa Sono le Progressioni?");
  Image2->setStyleSheet("font-weight:bold; font-size:14pt; color:#000080;");
  Image2->setCursor(Qt::PointingHandCursor);
  for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, SpeedButton3, BitBtn7, Image2}) buttons->addWidget(w);
  buttons->addStretch();
  layout->addLayout(buttons);

  // Edit1 and Edit16 are never shown. puntaCalcolatrice fills them with the calculator's total
  // stake and net gain.
  Edit1 = new qv::EditBox("Edit1", this, "1");
  Edit16 = new qv::EditBox("Edit16", this);
  for (auto* hidden : {Edit1, Edit16}) {
    hidden->setReadOnly(true);
    hidden->hide();
  }
  RichEdit1 = new QTextEdit(this);
  RichEdit1->setObjectName("RichEdit1");
  // The rows line up their values with spaces: a fixed-pitch face keeps them in line, and the
  // report is as wide as the widest row.
  const QFont face = qv::look::fixedPitch(QFont(QString(), 8));
  RichEdit1->setFont(face);
  // Minimum width is the widest row, plus the document margin on both sides, plus the frame on
  // both sides, plus a vertical scroll bar, so a row never wraps even with the bar shown. For
  // example, a 600 px row with margin 4, frame 1 and a 17 px bar gives 600 + 8 + 2 + 17 = 627.
  RichEdit1->setMinimumSize(larghezzaRiga(face) + 2 * qRound(RichEdit1->document()->documentMargin()) +
                                2 * RichEdit1->frameWidth() + RichEdit1->verticalScrollBar()->sizeHint().width(),
                            260);
  layout->addWidget(RichEdit1, 1);

  qv::bind(BitBtn1, this, &TForm81::BitBtn1Click);
  qv::bind(SpeedButton3, this, &TForm81::SpeedButton3Click);
  qv::bind(BitBtn7, this, &TForm81::BitBtn7Click);
  qv::bind(Image2, this, &TForm81::Image2Click);
  qv::bind(SpeedButton1, this, &TForm81::SpeedButton1Click);
  qv::bind(Label18, this, &TForm81::Label18Click);
  qv::bind(Label25, this, &TForm81::Label25Click);
  // These radios go through onClick instead of qv::bind. QAbstractButton::clicked fires only on
  // user clicks, never on setChecked, which is why the label handlers call the radio handlers
  // themselves.
  onClick(RadioButton9, qv::handler(this, &TForm81::RadioButton9Click));
  onClick(RadioButton10, qv::handler(this, &TForm81::RadioButton10Click));
  onClick(RadioButton7, qv::handler(this, &TForm81::RadioButton7Click));
  // textChanged fires on clear() and on every insertion, so printing is enabled exactly while the
  // report has text.
  connect(RichEdit1, &QTextEdit::textChanged, this,
          [run = qv::handler(this, &TForm81::RichEdit1Change)] { qv::runGuarded(run); });
}

// Maps the checked outcome button to its prize class, scanning in on-screen order. The group is
// exclusive and starts with Ambo checked, so the fallback matches the starting choice.
qv::PrizeClass TForm81::sorte() const {
  const std::pair<QRadioButton*, qv::PrizeClass> outcomes[] = {
      {RadioButton8, qv::kClassEstratto}, {RadioButton7, qv::kClassAmbata},   {RadioButton3, qv::kClassAmbo},
      {RadioButton4, qv::kClassTerno},    {RadioButton5, qv::kClassQuaterna}, {RadioButton6, qv::kClassCinquina}};
  for (const auto& [button, outcome] : outcomes)
    if (button->isChecked()) return outcome;
  return qv::kClassAmbo;
}

// Only the combo of the chosen profit kind stays editable.
void TForm81::RadioButton9Click() {
  ComboBox3->setEnabled(true);
  ComboBox4->setEnabled(false);
}

void TForm81::RadioButton10Click() {
  ComboBox4->setEnabled(true);
  ComboBox3->setEnabled(false);
}

void TForm81::Label18Click() {
  // An already selected radio needs no change, so the handler returns early.
  if (RadioButton9->isChecked()) return;
  RadioButton9->setChecked(true);
  // setChecked emits no clicked signal, so the enabling step is run here directly.
  RadioButton9Click();
}

void TForm81::Label25Click() {
  if (RadioButton10->isChecked()) return;
  RadioButton10->setChecked(true);
  RadioButton10Click();
}

void TForm81::RadioButton7Click() {
  // Choosing Ambata also switches the wheel choice to a single wheel.
  if (RadioButton7->isChecked()) RadioButton1->setChecked(true);
}

void TForm81::RichEdit1Change() { SpeedButton3->setEnabled(!RichEdit1->toPlainText().isEmpty()); }

void TForm81::SpeedButton3Click() { qv::printer().printDocument(*RichEdit1->document()); }

// The calculator is left with the last bet the plan priced.
void TForm81::puntaCalcolatrice(const qv::Progression& plan) {
  // A plan with no priced bet leaves the calculator and the hidden edits as they were.
  if (!plan.lastBet) return;
  // The guard must exist before the first calculator call and must last until piloting returns.
  const Planning planning;
  Form23->SpeedButton6Click();
  // Every class but the chosen one stays empty, so the calculator prices only the outcome being
  // played. The PrizeClass value serves as the array index.
  std::array<std::optional<QString>, qv::kPrizeClasses> stakes;
  stakes[sorte()] = q(plan.lastBet->stakes[sorte()]);
  const qv::CalculatorOutcome outcome =
      Form23->pilota(q(plan.lastBet->played), stakes, plan.lastBet->allWheels, plan.lastBet->drawn);
  // Without a result the hidden edits keep their previous texts.
  if (outcome.result) {
    Edit16->setText(q(qv::formatTwoDecimals(outcome.result->net)));
    Edit1->setText(euro(outcome.totalStake));
  }
}

// Appends two blank lines and the signature line after the last row. It runs for NoFirstStake and
// Completed, but not when the plan stops at Maximum or is refused.
void TForm81::chiusura() {
  Form23->SpeedButton6Click();
  QTextCursor cursor(RichEdit1->document());
  cursor.movePosition(QTextCursor::End);
  play::append(cursor, "\n\n", play::kBlack);
  play::append(cursor, QString("Calcolo delle Progressioni by ") + qv::web::kProductAddress, play::kBlack);
}

// The block format is set at the end of the document. Each row's trailing newline opens the next
// block, which inherits the centring. Pieces are written at size 8.
void TForm81::scriviRiga(const qv::ProgressionRow& row, bool percent) {
  QTextCursor cursor(RichEdit1->document());
  cursor.movePosition(QTextCursor::End);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignCenter);
  cursor.setBlockFormat(centred);
  for (const Pezzo& piece : pezziRiga(row, percent)) play::append(cursor, piece.text, piece.colour, 8, piece.bold);
}

void TForm81::BitBtn1Click() {
  const bool percent = RadioButton9->isChecked();
  // Every field is passed as raw text; checking the values is left to planProgression.
  const qv::ProgressionInputs inputs{edit2->text().toStdString(),
                                     RadioButton2->isChecked(),
                                     sorte(),
                                     Edit3->text().toStdString(),
                                     ComboBox1->text().toStdString(),
                                     ComboBox2->text().toStdString(),
                                     percent ? qv::ProfitKind::Percent : qv::ProfitKind::Euro,
                                     (percent ? ComboBox3 : ComboBox4)->text().toStdString()};
  const qv::Progression plan = qv::planProgression(inputs);
  // *plan.focus is cast to an index into this array: 0 is the first stake, 1 the spending cap, 2
  // the draws, and 3 the profit combo in use.
  QWidget* fields[] = {Edit3, ComboBox1, ComboBox2, percent ? ComboBox3 : ComboBox4};
  switch (plan.end) {
    // The message is shown and the signature is appended, but the report is not cleared, so the
    // signature follows whatever it held before.
    case qv::ProgressionEnd::NoFirstStake:
      qv::showMessage(q(plan.message));
      Edit3->setFocus();
      chiusura();
      return;
    // The report is left untouched. The first stake is blanked only when the plan asks for it, and
    // focus moves only when the plan names a field.
    case qv::ProgressionEnd::Refused:
      if (plan.clearFirstStake) Edit3->write("");
      if (plan.focus) fields[static_cast<int>(*plan.focus)]->setFocus();
      qv::showMessage(q(plan.message));
      return;
    case qv::ProgressionEnd::CalculatorRefused:
      RichEdit1->clear();
      puntaCalcolatrice(plan);  // the calculator says why, and keeps the bet
      return;
    // Both write the rows and price the last bet; only Completed appends the signature afterwards.
    case qv::ProgressionEnd::Completed:
    case qv::ProgressionEnd::Maximum:
      break;
  }
  RichEdit1->clear();
  for (const auto& row : plan.rows) scriviRiga(row, percent);
  puntaCalcolatrice(plan);
  if (plan.end == qv::ProgressionEnd::Completed) chiusura();
}

// This handler, Image2Click and SpeedButton1Click each only show a fixed text in a message box.
void TForm81::BitBtn7Click() {
  qv::showMessage(
      "Per calcolare la Tua Progressione devi impostare il totale di numeri che pensi di mettere in gioco, scegliere "
      "se giocare Su Tutte le Ruote o Su Ruota Singola, la sorte per cui giochi e la puntata con cui vuoi cominciare. "
      "Indica poi l'importo massimo che sei disposto a spendere, per quante estrazioni vuoi giocare e l'utile minimo, "
      "in percentuale o in euro, che vuoi ottenere in caso di vincita. Cliccando 'Calcola Progressioni' vedrai, "
      "estrazione per estrazione, quanto giocare su ogni bolletta, la spesa totale, la vincita netta, il guadagno e "
      "l'utile: la puntata cresce di 0,50 euro ogni volta che l'utile scende sotto il minimo, e il piano si ferma "
      "quando la spesa supera l'importo massimo.");
}

void TForm81::Image2Click() {
  qv::showMessage(
      "Le progressioni nel lotto sono delle pianificazioni di gioco che permettono di giocare ripetutamente una "
      "combinazione di numeri senza dover incorrere in spese eccessive: la puntata viene aumentata solo quando serve "
      "perché, in caso di vincita, si recuperi tutto quanto speso fino a quel momento ottenendo anche un utile.");
}

void TForm81::SpeedButton1Click() {
  qv::showMessage(
      "La cifra che imposti qui è solo indicativa, a seconda del tipo di giocate impostate la prima giocata potrebbe "
      "risultare più alta.");
}
