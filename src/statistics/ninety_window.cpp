/*
 * Builds and runs the body shared by the delay and frequency windows. The constructor lays out the
 * five blocks of rows first, because their measured width sets the window's fixed width, and only
 * then places the controls that line up with that width, before binding the buttons. Column widths
 * come from font metrics and from the style's box frame, so the layout follows the system's fonts
 * and style. A step reads the span end from the computation that owns the rows (the main window's,
 * or Form72 when nazionali_ is set), runs that computation at the moved end, shows the end it then
 * holds and calls the subclass's riapplicaOrdinamento. scriviRuota sets ruota_ and nazionali_,
 * which the exports and the steps then read.
 */
#include "statistics/ninety_window.h"

#include <QFontMetrics>
#include <QFrame>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <algorithm>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "shared/look.h"
#include "shared/main_choices.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "statistics/national_wheel_window.h"

using qv::look::ShadowedLabel;
using qv::look::shadowedLabel;

namespace {

const char* const kNationalWheel = "sulla Ruota Nazionale";  // the wheel the national window shows
// Blocks one to four hold 20 rows each and the fifth holds the rest, qv::kNumbers - 80: with the
// header's 90 numbers, 10 rows, which leaves the lower half of that block free for its buttons.
constexpr int kRowsPerBlock = 20;
constexpr int kBlockHeight = 509;
constexpr int kBlockGap = 7;
// The pitch is 3 pixels more than a row's height, which leaves a gap between rows. Row r of a
// block starts at 22 + 24 * r, so row 19 spans 478 to 499, inside the 509-pixel block.
constexpr int kRowPitch = 24;
constexpr int kRowHeight = 21;
constexpr int kFirstRowTop = 22;
// The three columns of a block (number, value, second): each at least as wide as the design
// draws it, 2 pixels apart, the first 3 pixels from the block's left edge, the last 4 from its right.
constexpr std::array<int, 3> kDesignWidths = {27, 38, 45};
constexpr int kColumnGap = 2, kFirstLeft = 3, kLastRight = 4;
// A header keeps this much room on each side within its column.
constexpr int kHeaderRoom = 2;

// The font, made smaller (down to 8 pixels) and then narrower, until `text` fits `width` pixels.
QFont fitted(QFont font, const QString& text, int width) {
  // The lambda captures the font by reference, so each call measures the font as the loops below
  // have last changed it.
  const auto fits = [&] { return QFontMetrics(font).horizontalAdvance(text) <= width; };
  while (!fits() && font.pixelSize() > 8) font.setPixelSize(font.pixelSize() - 1);
  while (!fits() && font.stretch() > QFont::ExtraCondensed) font.setStretch(font.stretch() - 5);
  return font;
}

// The width of `text` in `font` with a digit to spare.
int spared(const QFont& font, const QString& text) { return QFontMetrics(font).horizontalAdvance(text + u'0'); }

// What a box draws beside its text: its frame and its inner margins.
int boxChrome(const QLineEdit* box) {
  // The box's own width minus the width of its contents rectangle gives the frame. Adding its text
  // margins and the fixed margin on each side gives the pixels the box uses beside its text. The
  // box must already have a size, which is why buildBlocks resizes valori[0] before calling this.
  QStyleOptionFrame frame;  // as the box fills it in to paint itself
  frame.initFrom(box);
  frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
  const int contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box).width();
  const QMargins margins = box->textMargins();
  constexpr int kLineEditMargin = 2;  // the box's own margin on each side of its text
  return box->width() - contents + margins.left() + margins.right() + 2 * kLineEditMargin;
}

}  // namespace

QFont pixelFont(int pixels, bool bold) {
  QFont f;
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

QFont condensedFont(int pixels, bool bold) {
  QFont f = pixelFont(pixels, bold);
  f.setStretch(QFont::SemiCondensed);
  return f;
}

// The forward button sits 53 pixels right of the back one, which is its 49-pixel width plus a
// 4-pixel gap. Both get the object names SpeedButton2 and SpeedButton1, which callers may rename.
StepButtons stepButtons(QWidget* parent, const QPoint& at, bool flat) {
  const StepButtons steps{new qv::Button("SpeedButton2", parent), new qv::Button("SpeedButton1", parent)};
  steps.back->setToolTip("Spostati alla Estrazione Precedente");
  steps.forward->setToolTip("Spostati alla Estrazione Successiva");
  steps.back->setIcon(qv::look::arrowIcon(false));
  steps.forward->setIcon(qv::look::arrowIcon(true));
  steps.back->setGeometry(QRect(at, QSize(49, 25)));
  steps.forward->setGeometry(QRect(at + QPoint(53, 0), QSize(49, 25)));
  for (auto* b : {steps.back, steps.forward}) {
    b->setFlat(flat);
    b->setIconSize(QSize(20, 20));
  }
  return steps;
}

// The order is required. buildBlocks returns the right edge that sets the fixed width, and
// buildControls reads width() to right-align the chart button and the steps panel, so it must
// follow setFixedSize.
NinetyWindow::NinetyWindow(const Design& design)
    : qv::Window(design.formName, design.caption),
      mainCompute_(design.mainCompute),
      nationalCompute_(design.nationalCompute),
      systemTitle_(design.systemTitle) {
  centreAtFirstShow();
  setFixedSize(buildBlocks(design) + kBlockGap, 663);
  buildControls(design);
  qv::bind(SpeedButton2, this, &NinetyWindow::SpeedButton2Click);
  qv::bind(SpeedButton1, this, &NinetyWindow::SpeedButton1Click);
  qv::bind(BitBtn6, this, &NinetyWindow::BitBtn6Click);
  qv::bind(BitBtn13, this, &NinetyWindow::BitBtn13Click);
  qv::bind(BitBtn8, this, &NinetyWindow::BitBtn8Click);
  // The combo is tied to ruota_, so what it shows falls back to the wheel of the last computation.
  ComboBox1->restoreOnEdit(&ruota_);
}

void NinetyWindow::SpeedButton2Click() { passo(-1); }

void NinetyWindow::SpeedButton1Click() { passo(+1); }

void NinetyWindow::BitBtn6Click() { qv::stampaSchermata(this); }

// The first ten number labels are exported in row order. For national rows the draw comes from
// Form72's tot label and the wheel from kNationalWheel; otherwise they come from Label113 and
// ruota_.
EsportazioneSistema NinetyWindow::esportazioneSistema() const {
  const bool national = nazionale();
  EsportazioneSistema esportazione;
  for (int row = 0; row < 10; ++row) esportazione.numeri << numeri[row]->text();
  esportazione.titolo = systemTitle_ + (national ? " sulla R. Naz." : "");
  esportazione.didascalia = "Numeri Importati da '" + esportazione.titolo + "'";
  esportazione.estrazione = national ? Form72->tot->text() : Label113->text();
  esportazione.ruota = national ? kNationalWheel : ruota_;
  esportazione.nazionale = national;
  return esportazione;
}

// Both exports build the same record and differ only in the window that receives it.
void NinetyWindow::BitBtn13Click() { qv::buildYourOwn().esportainsistema(esportazioneSistema()); }

void NinetyWindow::BitBtn8Click() { qv::buildYourOwn().staffettaridotti(esportazioneSistema()); }

// All widgets are created before any is placed, because column widths depend on measuring their
// fonts and a sized box.
int NinetyWindow::buildBlocks(const Design& design) {
  const QFont headerFont = condensedFont(11, true);
  const QFont valueFont = pixelFont(12, true);
  const char* blockNames[] = {"Panel1", "Panel2", "Panel4", "Panel5", "Panel3"};
  const QColor face = palette().color(QPalette::Button);
  const std::tuple<QString, QColor> titles[] = {{design.numberTitle, QColor(0x00, 0x00, 0xFF)},
                                                {design.valueTitle, design.valueColour},
                                                {design.secondTitle, design.secondColour}};
  std::array<QFrame*, 5> blocks{};
  std::array<QList<QLabel*>, 3> headers;
  for (int b = 0; b < 5; ++b) {
    blocks[b] = qv::look::panel(blockNames[b], this, face);
    for (int c = 0; c < 3; ++c) {
      const auto& [title, colour] = titles[c];
      auto* header = new QLabel(title, blocks[b]);
      header->setFont(headerFont);
      header->setAlignment(Qt::AlignCenter);
      header->setStyleSheet(QString("color:%1;").arg(colour.name()));
      headers[c] << header;
    }
    const int rows = b < 4 ? kRowsPerBlock : qv::kNumbers - 4 * kRowsPerBlock;
    for (int r = 0; r < rows; ++r) {
      // The row index is 1-based across blocks: block 2, row 5 gives k = 2 * 20 + 5 + 1 = 46.
      const int k = b * kRowsPerBlock + r + 1;
      auto* number = new qv::Label(QString("Label%1").arg(k), blocks[b], "222");
      number->setAlignment(Qt::AlignCenter);
      // Up to row 40 the value box is a<k> and the second box is Edit<k>. After that they are
      // Edit<k> and Edit<k+50>, so row 41 gets Edit41 and Edit91. The names Edit1 to 140 therefore
      // never clash.
      auto* value = new qv::EditBox(k <= 40 ? QString("a%1").arg(k) : QString("Edit%1").arg(k), blocks[b], "22");
      auto* second = new qv::EditBox(QString("Edit%1").arg(k <= 40 ? k : k + 50), blocks[b], "22");
      value->setFont(valueFont);
      second->setFont(design.secondFont);
      for (auto* box : {value, second}) box->setAlignment(Qt::AlignCenter);
      numeri[k - 1] = number;
      valori[k - 1] = value;
      secondi[k - 1] = second;
    }
  }

  // Each column as wide as its header and its longest text need, with room to spare.
  valori[0]->resize(kDesignWidths[1], kRowHeight);
  const int chrome = boxChrome(valori[0]);
  // The number column is measured with the text its first label holds. It is a label, so no box
  // chrome is added to it, unlike the two edit-box columns.
  const QString longest[] = {numeri[0]->text(), kLongestCount, design.longestSecond};
  const int textWidths[] = {spared(numeri[0]->font(), longest[0]), chrome + spared(valueFont, longest[1]),
                            chrome + spared(design.secondFont, longest[2])};
  std::array<int, 3> widths{}, lefts{};
  for (int c = 0, left = kFirstLeft; c < 3; ++c) {
    // Each column takes the largest of its design width, its text width and its header width plus
    // 2 pixels on each side. At the design widths 27, 38 and 45, lefts become 3, 32 and 72 and
    // blockWidth becomes 72 + 45 + 4 = 121.
    const int header = QFontMetrics(headerFont).horizontalAdvance(std::get<0>(titles[c])) + 2 * kHeaderRoom;
    widths[c] = std::max({kDesignWidths[c], textWidths[c], header});
    lefts[c] = left;
    left += widths[c] + kColumnGap;
  }
  const int blockWidth = lefts[2] + widths[2] + kLastRight;

  for (int b = 0; b < 5; ++b) {
    // Blocks are spaced by their width plus 7. At width 121, block 4 starts at 7 + 4 * 128 = 519.
    blocks[b]->setGeometry(kBlockGap + b * (blockWidth + kBlockGap), 4, blockWidth, kBlockHeight);
    for (int c = 0; c < 3; ++c) headers[c][b]->setGeometry(lefts[c], 4, widths[c], 14);
  }
  for (int k = 0; k < qv::kNumbers; ++k) {
    // k % 20 restarts the top for each block, so row 21 lines up with row 1.
    const int top = kFirstRowTop + (k % kRowsPerBlock) * kRowPitch;
    numeri[k]->setGeometry(lefts[0], top, widths[0], kRowHeight);
    valori[k]->setGeometry(lefts[1], top, widths[1], kRowHeight);
    secondi[k]->setGeometry(lefts[2], top, widths[2], kRowHeight);
  }

  // block_ must be set here, because addHiddenButton later parents its buttons to it.
  block_ = blocks.back();
  int buttonTop = kFirstRowTop + 10 * kRowPitch + 10;
  // The print button is appended after the design's buttons. Each button is 27 pixels tall and 31
  // apart, starting at 22 + 240 + 10 = 272, just under the tenth row, and is inset 4 pixels on
  // each side.
  for (const auto& [name, caption] : design.blockButtons + QList<QPair<QString, QString>>{{"BitBtn6", "Stampa Schermata"}}) {
    auto* button = new qv::Button(name, block_, caption);
    button->setGeometry(4, buttonTop, blockWidth - 8, 27);
    QStyleOptionButton face;
    face.initFrom(button);
    face.text = caption;
    // The caption's font is fitted to the contents rectangle the style reports, not to the
    // button's full width.
    const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &face, button).width();
    button->setFont(fitted(condensedFont(11, false), caption, room));
    buttonTop += 31;
    blockButtons_ << button;
  }
  // takeLast removes the print button from blockButtons_, so blockButtons() holds only the
  // design's buttons.
  BitBtn6 = blockButtons_.takeLast();
  // QRect::right() is left + width - 1, so 1 is added: a last block at 519 and 121 wide returns
  // 640.
  return blocks.back()->geometry().right() + 1;
}

void NinetyWindow::buildControls(const Design& design) {
  // Under the blocks: the wheel of the rows and the chart.
  auto* search = new QLabel(design.searchCaption, this);
  search->setFont(pixelFont(12, true));
  search->setStyleSheet("color:#0000ff;");
  search->move(10, 521);
  search->adjustSize();
  QStringList items;
  // Each item is copied using its explicit length rather than relying on a terminating zero.
  for (const auto item : qv::kWheelItems) items << QString::fromLatin1(item.data(), item.size());
  ComboBox1 = new qv::ComboBox("ComboBox1", this, items, items.first());
  // ruota_ starts at the combo's first item, so it matches the combo until a computation writes
  // another wheel.
  ruota_ = items.first();
  ComboBox1->fitText(kNationalWheel);
  // The combo is at least 150 pixels wide, or wider if its minimum width asks for more.
  ComboBox1->setGeometry(search->geometry().right() + 8, 518, std::max(150, ComboBox1->minimumWidth()), 25);
  chartButton_ = new qv::Button(design.chartButton, this, "Mostra i Numeri in un Grafico");
  const int chartLeft = ComboBox1->geometry().right() + 8;
  // The chart button stretches from 8 pixels right of the combo to 7 pixels short of the window's
  // right edge.
  chartButton_->setGeometry(chartLeft, 516, width() - kBlockGap - chartLeft, 29);

  // The exports of the first ten numbers.
  const QFont titleFont = pixelFont(13, true);
  const qv::TenExports exports = qv::tenExports(this, {"BitBtn13", "BitBtn8", design.memorandumButton});
  exports.frame->move(7, 551);
  // The buttons come back in the order their names were given.
  BitBtn13 = exports.buttons[0], BitBtn8 = exports.buttons[1], memorandumButton_ = exports.buttons[2];

  // The span end and its steps.
  QFrame* steps = qv::look::panel("Panel6", this, qv::look::kOlive);
  // The panel is right-aligned with the same 7-pixel margin that the blocks use.
  steps->setGeometry(width() - kBlockGap - 207, 551, 207, 106);
  shadowedLabel(steps, "Label111", "Label112", "Estrazione", Qt::red, titleFont, QRect(0, 3, 207, 18), Qt::AlignCenter);
  const ShadowedLabel end = shadowedLabel(steps, "Label114", "Label113", "4000", QColor(0, 0, 255),
                                          pixelFont(18, true), QRect(0, 22, 207, 24), Qt::AlignCenter);
  Label113 = end.white;
  Label114 = end.coloured;
  // Two 49-pixel buttons 4 pixels apart span 102 pixels. Starting them at 52 centres them in the
  // 207-pixel panel.
  const StepButtons step = stepButtons(steps, QPoint(52, 50), true);
  SpeedButton2 = step.back;
  SpeedButton1 = step.forward;
  shadowedLabel(steps, "Label109", "Label110", "Cambia Estrazione", Qt::red, titleFont, QRect(0, 80, 207, 18),
                Qt::AlignCenter);
}

// This requires buildBlocks to have run, since it parents the button to block_.
qv::Button* NinetyWindow::addHiddenButton(const QString& name, const QString& caption) {
  auto* button = new qv::Button(name, block_, caption);
  button->hide();
  return button;
}

// National rows count their draws from the archive's last draw less qv::kNationalOffset.
int NinetyWindow::ultimaDelModo() const {
  const int last = archiveState.ultimaestrazione;
  return nazionale() ? last - qv::kNationalOffset : last;
}

void NinetyWindow::scriviEstrazione(const QString& text) {
  Label113->setText(text);
  Label114->setText(text);
}

// Entry k of the column goes to box k, which is row k + 1.
void NinetyWindow::scrivi(const std::array<qv::EditBox*, qv::kNumbers>& boxes, const qv::NumberColumn& values) {
  for (int k = 0; k < qv::kNumbers; ++k) boxes[k]->setText(QString::number(values[k]));
}

void NinetyWindow::scriviNumeri(const qv::NumberColumn& numbers) {
  for (int k = 0; k < qv::kNumbers; ++k) numeri[k]->setText(QString::number(numbers[k]));
}

void NinetyWindow::scriviRuota(const QString& wheel, bool national) {
  ruota_ = wheel;
  nazionali_ = national;
  ComboBox1->write(wheel);
  // The combo is disabled for national rows, so their wheel cannot be changed from this window.
  ComboBox1->setEnabled(!national);
}

void NinetyWindow::cambiaRuota() {
  qv::SceltaCalcolo scelta;
  (mainCompute_ == qv::MainCalc::Ritardi ? scelta.ruotaRitardi : scelta.ruotaFrequenze) = ComboBox1->text();
  try {
    qv::mainChoices().ricalcola(mainCompute_, scelta);
  } catch (...) {
    // When the computation throws, the combo gets back the wheel of the last good computation and
    // the error is passed on to the caller.
    ComboBox1->write(ruota_);
    throw;
  }
}

namespace {

// Throws qv::Error when there is no national window, instead of dereferencing a null Form72.
TForm72& finestraNazionale() {
  if (!Form72) throw qv::Error("La finestra della Ruota Nazionale non è disponibile");
  return *Form72;
}

}  // namespace

QString NinetyWindow::fineProprietario() const {
  return nazionale() ? finestraNazionale().ComboBox4->text() : qv::mainChoices().allaEstrazione();
}

void NinetyWindow::calcolaProprietario(const QString& fine) {
  // Without an end the computation runs as it stands; with one, the end is passed as the choice's
  // .alla.
  if (!nazionale()) {
    if (fine.isEmpty()) qv::mainChoices().calcola(mainCompute_);
    else qv::mainChoices().ricalcola(mainCompute_, {.alla = fine});
    return;
  }
  TForm72& national = finestraNazionale();
  // nationalCompute_ is a member pointer that picks, from the design, which button of Form72 runs
  // this window's computation.
  qv::Button* compute = national.*nationalCompute_;
  if (fine.isEmpty()) compute->press();
  else qv::writeThenRun(national.ComboBox4, fine, [compute] { compute->press(); });
}

void NinetyWindow::passo(int delta) {
  // Stepping forward stops, with a message, once the shown end equals the last draw of the rows'
  // wheel. For example, with a last draw of 4000 and Label113 reading 4000, +1 shows the message
  // and runs nothing.
  if (delta > 0 && qv::toInt(Label113->text()) == ultimaDelModo()) {
    qv::showMessage("Nessuna estrazione successiva");
    return;
  }
  // The new end is the owner's current end plus delta. For example, 3950 and -1 run the owner at
  // "3949".
  calcolaProprietario(QString::number(qv::addSaturated(qv::toInt(fineProprietario()), delta)));
  // The end is read back after the run, so the labels show what the owner holds rather than the
  // requested value.
  scriviEstrazione(fineProprietario());
  riapplicaOrdinamento();
}

void NinetyWindow::esportaNelMemorandum(const QString& title) {
  // All ten are read before any is written.
  QStringList numbers;
  for (int row = 0; row < 10; ++row) numbers << QString::number(qv::toInt(numeri[row]->text()));
  // The wheel is appended directly to the title with no separator.
  esportainmemorandum(numbers, title + ruota_, ruota_);
}
