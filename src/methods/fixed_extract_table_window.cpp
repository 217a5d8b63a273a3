/*
 * Shows the ninety numbers at one extraction position as five blocks of rows. Each row holds a
 * number with its delay, outings and longest delay, and the rows whose delay is above their
 * longest delay are marked in red and yellow. Form78 computes the table and hands it over through
 * mostra, and the five sort buttons reorder the held table in place and remember the last sort by
 * its key. Changing the wheel, the position or the span end here writes the new value into
 * Form78's matching combo and presses its "90 Numeri" button, which calls mostra again in number
 * order; the remembered sort is then applied once more. The first ten numbers of the current order
 * are what every export sends.
 */
#include "methods/fixed_extract_table_window.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "archive/archive_state.h"
#include "methods/fixed_extract_window.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "statistics/ninety_window.h"

// Form78's handlers call mostra through this pointer, so it must point at a built window before
// they run.
TForm79* Form79 = nullptr;

namespace {

constexpr int kRowsPerBlock = 20;
constexpr int kBlockWidth = 186;
constexpr int kBlockGap = 6;
constexpr int kRowPitch = 24;
constexpr int kFirstRowTop = 22;
// Height of each block: 22 px of headers, twenty rows at 24 px and a 6 px margin, so 22 + 480 + 6
// = 508.
constexpr int kBlocksHeight = kFirstRowTop + kRowsPerBlock * kRowPitch + 6;

const char* kTitolo = "Statistiche Estratto Determinato sui 90 Numeri";
const char* kCaption = "Statistiche dei 90 Numeri per Estratto Determinato ";

// One entry per sort: the caption suffix that ordina appends, and the key it stores in
// ordinamento_, which riapplica matches to sort again and ordinamentoposizione exposes.
struct SortRow {
  qv::PositionSort sort;
  const char* suffix;
  const char* key;
};
constexpr std::array<SortRow, 5> kSorts = {{
    {qv::PositionSort::Number, " Ordinati x Numero", "numero"},
    {qv::PositionSort::Delay, " Ordinati x Ritardo", "ritardo"},
    {qv::PositionSort::LongestDelay, " Ordinati x Massimo Ritardo Storico", "ritardostorico"},
    {qv::PositionSort::Probability, " Ordinati x Probabilità di Sortita", "probabilita"},
    {qv::PositionSort::Outings, " Ordinati x Sortite", "sortite"},
}};

// Background of the blocks and of the number labels; pulisci repaints the labels with it to undo
// the red marks.
const QColor kFace = QColor(0xF0, 0xF0, 0xF0);
const QColor kRed(0xFF, 0x00, 0x00), kYellow(0xFF, 0xFF, 0x00);

// Copies a table of item texts into a combo's item list; the size is passed because a string_view
// need not end in a null.
template <std::size_t N>
QStringList items(const std::array<std::string_view, N>& texts) {
  QStringList list;
  for (const std::string_view text : texts) list << QString::fromUtf8(text.data(), static_cast<int>(text.size()));
  return list;
}

}  // namespace

TForm79::TForm79() : qv::Window("Form79", "Form79") {
  centreAtFirstShow();
  const char* blockNames[] = {"Panel1", "Panel2", "Panel4", "Panel3", "Panel5"};
  QFrame* fifth = nullptr;
  const QFont header = qv::boldPixels(11);
  const QFont value = qv::boldPixels(12);
  for (int b = 0; b < 5; ++b) {
    QFrame* block = qv::look::panel(blockNames[b], this, kFace);
    // Blocks stand side by side, 192 px apart: block 3 starts at 6 + 3 * 192 = 582, and block 4
    // ends at 774 + 186 = 960.
    block->setGeometry(kBlockGap + b * (kBlockWidth + kBlockGap), 4, kBlockWidth, kBlocksHeight);
    const std::tuple<const char*, const char*, QColor, int, int> headers[] = {
        {"Num.", "Numero", QColor(0, 0, 255), 2, 36},
        {"Ritardo", "Ritardo", kRed, 40, 46},
        {"Sortite", "Sortite", QColor(0, 128, 0), 88, 46},
        {"MaxRS", "Massimo Ritardo Storico", QColor(0, 128, 128), 136, 48}};
    // The header columns line up with the row cells below: the number at 2, and the three value
    // boxes at 40, 88 and 136, 48 px apart.
    for (const auto& [title, hint, colour, left, width] : headers) {
      auto* label = new QLabel(title, block);
      label->setFont(header);
      label->setToolTip(hint);
      label->setAlignment(Qt::AlignCenter);
      label->setStyleSheet(QString("color:%1;").arg(colour.name()));
      label->setGeometry(left, 3, width, 16);
    }
    // Four full blocks of twenty cover numbers 1..80; the fifth holds 90 - 4 * 20 = 10 rows, which
    // leaves room below them for the buttons.
    const int rows = b < 4 ? kRowsPerBlock : 90 - 4 * kRowsPerBlock;
    for (int i = 0; i < rows; ++i) {
      // Row number across blocks: block 2, row 5 is k = 2 * 20 + 5 + 1 = 46, stored at index 45.
      const int k = b * kRowsPerBlock + i + 1;
      const int top = kFirstRowTop + i * kRowPitch;
      // The text set here is only the starting number; compila rewrites every label from the
      // table's order.
      l[k - 1] = new qv::Label(QString("l%1").arg(k), block, QString::number(k));
      l[k - 1]->setAlignment(Qt::AlignCenter);
      l[k - 1]->setAutoFillBackground(true);
      l[k - 1]->setGeometry(2, top, 36, 21);
      a[k - 1] = new qv::EditBox(QString("a%1").arg(k), block);
      s[k - 1] = new qv::EditBox(QString("s%1").arg(k), block);
      m[k - 1] = new qv::EditBox(QString("m%1").arg(k), block);
      int left = 40;
      for (qv::EditBox* box : {a[k - 1], s[k - 1], m[k - 1]}) {
        box->setGeometry(left, top, 46, 21);
        box->setFont(value);
        box->setAlignment(Qt::AlignCenter);
        left += 48;
      }
    }
    // After the loop this holds the last block, the one with ten rows, where the buttons go.
    fifth = block;
  }
  // The sorts and "Chiudi" under rows 81..90.
  const std::pair<qv::Button**, const char*> sortButtons[] = {
      {&BitBtn1, "Ordina x numeri"},       {&BitBtn2, "Ordina x ritardi"},  {&BitBtn3, "Ordina x Max Rit Stor"},
      {&BitBtn5, "Ordina x Probabilita'"}, {&BitBtn10, "Ordina x Sortite"}, {&BitBtn4, "Chiudi"}};
  const char* sortNames[] = {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn5", "BitBtn10", "BitBtn4"};
  // First button top: 22 + 10 * 24 + 8 = 270, just under the tenth row, which ends at 22 + 9 * 24
  // + 21 = 259. Six buttons at 30 px end at 446, inside the 508 px block.
  int top = kFirstRowTop + 10 * kRowPitch + 8;
  for (int i = 0; i < 6; ++i) {
    *sortButtons[i].first = new qv::Button(sortNames[i], fifth, sortButtons[i].second);
    (*sortButtons[i].first)->setGeometry(4, top, kBlockWidth - 8, 26);
    top += 30;
  }

  // The wheel and the position.
  const int width = 5 * kBlockWidth + 6 * kBlockGap;
  // The controls row starts 10 px under the blocks, at 518.
  int y = kBlocksHeight + 10;
  auto* compute = new QLabel("Calcola Statistiche", this);
  compute->setFont(qv::boldPixels(12));
  compute->setStyleSheet("color:#0000ff;");
  compute->setGeometry(kBlockGap, y, 130, 25);
  ComboBox1 = new qv::ComboBox("ComboBox1", this, items(qv::kWheelItems), "Su Tutte le Ruote");
  ComboBox1->setGeometry(140, y, 180, 25);
  ComboBox2 = new qv::ComboBox("ComboBox2", this, items(qv::kPositionItems), "in Prima Posizione");
  ComboBox2->setGeometry(330, y, 200, 25);
  y += 33;

  // The exports, the span end with its steps, the print.
  const QFont titleFont = qv::boldPixels(13);
  // The returned buttons follow the order of the names given, and the three assignments below rely
  // on that order.
  const qv::TenExports exports = qv::tenExports(this, {"BitBtn13", "BitBtn8", "BitBtn7"});
  exports.frame->move(kBlockGap, y);
  BitBtn13 = exports.buttons[0], BitBtn8 = exports.buttons[1], BitBtn7 = exports.buttons[2];
  QFrame* steps = qv::look::panel("Panel6", this, qv::look::kOlive);
  // One row holds three panels: the exports from 6, the steps panel at 432 and the print panel at
  // 645.
  steps->setGeometry(kBlockGap + 426, y, 207, 106);
  qv::look::shadowedLabel(steps, "Label111", "Label112", "Estrazione", Qt::red, titleFont, QRect(0, 3, 207, 18),
                          Qt::AlignCenter);
  // The "4000" is a placeholder; mostra writes the real span end into both labels, and passo reads
  // it back from Label113.
  const auto end = qv::look::shadowedLabel(steps, "Label114", "Label113", "4000", QColor(0, 0, 255), qv::boldPixels(18),
                                           QRect(0, 22, 207, 24), Qt::AlignCenter);
  Label113 = end.white;
  Label114 = end.coloured;
  const StepButtons step = stepButtons(steps, QPoint(52, 50), false);
  SpeedButton2 = step.back;
  SpeedButton1 = step.forward;
  ProgressBar1 = new QProgressBar(steps);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setRange(0, 1);
  ProgressBar1->setValue(0);
  ProgressBar1->setGeometry(8, 80, 191, 8);
  qv::look::shadowedLabel(steps, "Label109", "Label110", "Cambia Estrazione", Qt::red, titleFont, QRect(0, 88, 207, 18),
                          Qt::AlignCenter);
  QFrame* print = qv::look::panel("Panel8", this, qv::look::kMaroon);
  // The width fills the row to 6 px from the right edge: 966 - 12 - 639 = 315, ending at 960 like
  // the blocks.
  print->setGeometry(kBlockGap + 639, y, width - kBlockGap * 2 - 639, 106);
  qv::look::shadowedLabel(print, "", "", "Stampa", Qt::white, titleFont, QRect(0, 3, print->width(), 18),
                          Qt::AlignCenter);
  BitBtn6 = new qv::Button("BitBtn6", print, "Stampa Schermata");
  BitBtn6->setIcon(qv::look::printerIcon());
  BitBtn6->setGeometry(8, 40, print->width() - 16, 30);
  // Height: the second row starts at 551 and its panels are 106 high, so 551 + 112 = 663 leaves a
  // 6 px bottom margin.
  setFixedSize(width, y + 112);

  qv::bind(BitBtn1, this, &TForm79::BitBtn1Click);
  qv::bind(BitBtn2, this, &TForm79::BitBtn2Click);
  qv::bind(BitBtn3, this, &TForm79::BitBtn3Click);
  qv::bind(BitBtn5, this, &TForm79::BitBtn5Click);
  qv::bind(BitBtn10, this, &TForm79::BitBtn10Click);
  qv::bind(BitBtn4, this, &TForm79::close);
  qv::bind(ComboBox1, this, &TForm79::ComboBox1Change);
  qv::bind(ComboBox2, this, &TForm79::ComboBox2Change);
  qv::bind(SpeedButton1, this, &TForm79::SpeedButton1Click);
  qv::bind(SpeedButton2, this, &TForm79::SpeedButton2Click);
  qv::bind(BitBtn13, this, &TForm79::BitBtn13Click);
  qv::bind(BitBtn8, this, &TForm79::BitBtn8Click);
  qv::bind(BitBtn7, this, &TForm79::BitBtn7Click);
  qv::bind(BitBtn6, this, &TForm79::BitBtn6Click);
  // A text typed into a combo that is none of its items is never used.
  ComboBox1->restoreOnEdit(&ruota_);
  ComboBox2->restoreOnEdit(&posizione_);
}

void TForm79::mostra(const qv::PositionTable& table, const QString& posizione, const QString& ruota,
                     const QString& fine) {
  // ordinamento_ is left as is, so a sort chosen earlier survives a recomputation through
  // riapplica.
  table_ = table;
  posizione_ = posizione;
  ruota_ = ruota;
  compila();
  // The table arrives in number order, hence the fixed suffix; riapplica replaces it when another
  // sort was chosen.
  setWindowTitle(kCaption + posizione + " " + ruota + " Ordinati x Numero");
  ComboBox2->write(posizione);
  ComboBox1->write(ruota);
  Label113->setText(fine);
  Label114->setText(fine);
  showWindow();
  // segnala runs after compila so that the marks match the rows now shown.
  segnala();
}

// Row k shows entry k of each array, so the labels follow whatever order sortPositionTable left in
// table_.
void TForm79::compila() {
  for (int k = 0; k < 90; ++k) {
    l[k]->setText(QString::number(table_.ordine[k]));
    a[k]->setText(QString::number(table_.ritardi[k]));
    s[k]->setText(QString::number(table_.sortite[k]));
    m[k]->setText(QString::number(table_.ritardimassimi[k]));
  }
}

// Only the number label and the delay and longest-delay boxes are reset, because those are the
// cells segnala paints; the outings boxes keep their look.
void TForm79::pulisci() {
  for (int k = 0; k < 90; ++k) {
    qv::look::paint(l[k], kFace);
    QFont plain = l[k]->font();
    plain.setBold(false);
    l[k]->setFont(plain);
    qv::look::setColour(l[k], QPalette::WindowText, Qt::black);
    a[k]->setPalette(QPalette());
    m[k]->setPalette(QPalette());
  }
}

void TForm79::segnala() {
  pulisci();
  for (int k = 0; k < 90; ++k) {
    // A delay equal to the longest delay is not marked; only one strictly larger is.
    if (table_.ritardi[k] <= table_.ritardimassimi[k]) continue;
    qv::look::paint(l[k], kRed);
    QFont bold = l[k]->font();
    bold.setBold(true);
    l[k]->setFont(bold);
    qv::look::setColour(l[k], QPalette::WindowText, qv::look::kMaroon);
    qv::look::setColour(a[k], QPalette::Base, kYellow);
    qv::look::setColour(m[k], QPalette::Base, kRed);
  }
}

void TForm79::ordina(qv::PositionSort sort) {
  // Every caller passes one of the five sorts listed in kSorts, so the search finds a row.
  const auto row = std::find_if(kSorts.begin(), kSorts.end(), [sort](const SortRow& r) { return r.sort == sort; });
  pulisci();
  qv::sortPositionTable(table_, sort);
  compila();
  setWindowTitle(kCaption + posizione_ + " " + ruota_ + row->suffix);
  segnala();
  // Stored after the sort so that riapplica can repeat it after the next mostra.
  ordinamento_ = row->key;
}

void TForm79::BitBtn1Click() { ordina(qv::PositionSort::Number); }
void TForm79::BitBtn2Click() { ordina(qv::PositionSort::Delay); }
void TForm79::BitBtn3Click() { ordina(qv::PositionSort::LongestDelay); }
void TForm79::BitBtn5Click() { ordina(qv::PositionSort::Probability); }
void TForm79::BitBtn10Click() { ordina(qv::PositionSort::Outings); }

// Before the first sort the key is empty, matches no row, and the table stays in number order.
void TForm79::riapplica() {
  for (const SortRow& row : kSorts) {
    if (ordinamento_ == row.key) {
      ordina(row.sort);
      return;
    }
  }
}

void TForm79::ricalcola(qv::ComboBox* parentCombo, const QString& text) {
  try {
    // Form78's "90 Numeri" reads the wheel, position and span end from its own combos and calls
    // mostra here, which refreshes table_, ruota_, posizione_ and both combos.
    qv::writeThenRun(parentCombo, text, [] { Form78->BitBtn7->press(); });
  } catch (...) {
    // On a failure mostra has not run, so this window's combos go back to the values of the table
    // still shown before the error is passed on.
    ComboBox1->write(ruota_);
    ComboBox2->write(posizione_);
    throw;
  }
  // Reapplied after the run, since mostra leaves the rows in number order.
  riapplica();
}

void TForm79::ComboBox1Change() {
  // A typed wheel that matches no item is refused here, before Form78 is touched.
  if (!qv::wheelOfItem(ComboBox1->text().toStdString())) {
    ComboBox1->write(ruota_);
    qv::showMessage("Attenzione: scegli una ruota dall'elenco.");
    return;
  }
  // The wheel goes into Form78's wheel combo, the one its "90 Numeri" reads.
  ricalcola(Form78->ComboBox5, ComboBox1->text());
}

void TForm79::ComboBox2Change() {
  if (!qv::positionOfItem(ComboBox2->text().toStdString())) {
    ComboBox2->write(posizione_);
    qv::showMessage("Attenzione: scegli una posizione dall'elenco.");
    return;
  }
  // The position goes into Form78's position combo, read by the same "90 Numeri" run.
  ricalcola(Form78->ComboBox1, ComboBox2->text());
}

void TForm79::passo(int delta) {
  // passoFine gets the end shown here, Form78's end text and the archive's last draw. Only when it
  // returns an end is anything recomputed, and that goes through Form78's end combo.
  const std::optional<int> end =
      qv::passoFine(delta, Label113->text(), Form78->ComboBox7->text(), archiveState.ultimaestrazione);
  if (end) ricalcola(Form78->ComboBox7, QString::number(*end));
}

void TForm79::SpeedButton1Click() { passo(+1); }

void TForm79::SpeedButton2Click() { passo(-1); }

QStringList TForm79::primiDieci() const {
  QStringList numbers;
  // These are ten entries of the current order, so the exports follow the sort on screen and send
  // the ten at the top of it.
  for (int k = 0; k < 10; ++k) numbers << QString::number(table_.ordine[k]);
  return numbers;
}

EsportazioneSistema TForm79::esportazioneSistema() const {
  // The span end comes from Label113 and the wheel from ruota_, both set by the last mostra.
  return {.numeri = primiDieci(),
          .titolo = kTitolo,
          .didascalia = QString("Numeri Importati da '") + kTitolo + "'",
          .estrazione = Label113->text(),
          .ruota = ruota_};
}

void TForm79::BitBtn13Click() { qv::buildYourOwn().esportainsistema(esportazioneSistema()); }

// To "Sistemi Ridotti" through "Crea il Tuo Sistema Ridotto".
void TForm79::BitBtn8Click() { qv::buildYourOwn().staffettaridotti(esportazioneSistema()); }

// The window caption, with its position, wheel and sort suffix, is passed along with the numbers
// and the wheel.
void TForm79::BitBtn7Click() { esportainmemorandum(primiDieci(), windowTitle(), ruota_); }

void TForm79::BitBtn6Click() { qv::stampaSchermata(this); }
