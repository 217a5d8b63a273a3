/*
 * Builds and drives the chart of the 90 numbers, whose rows each hold a value label, a ChartBar
 * and a number label, laid out three rows of thirty under title, step and legend panels. apri
 * stores the scale in statisticsState, rescales every bar from there, copies each row of a
 * NinetyWindow into its column and shows the chart. The step buttons press the step and chart
 * buttons of the delay or the frequency window, chosen by statisticsState.modografico, so the
 * redraw goes through that window. FormClose lowers sharedFlags.nonmostrare and zeroes the minima.
 */
#include "statistics/bar_chart_window.h"

#include <QFontMetrics>
#include <QFrame>
#include <QPainter>
#include <algorithm>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/state.h"
#include "statistics/delay_window.h"
#include "statistics/frequency_window.h"
#include "statistics/ninety_window.h"
#include "statistics/statistics_state.h"

TForm50* Form50 = nullptr;

using qv::look::ShadowedLabel;
using qv::look::shadowedLabel;

namespace {

// Number k falls in row (k - 1) / 30 and column (k - 1) % 30: number 31 opens the second row, and
// 90 ends the third.
constexpr int kColumnsPerRow = 30;
// Tops of the value labels, the bars and the number labels in the three rows.
constexpr int kValueTop[] = {3, 208, 411};
constexpr int kBarTop[] = {13, 218, 422};
constexpr int kNumberTop[] = {184, 389, 593};
const QColor kGreen(0x00, 0x80, 0x00);

void paintLabel(QLabel* label, const QColor& background, const QColor& text) {
  qv::look::paint(label, background);
  qv::look::setColour(label, QPalette::WindowText, text);
  label->setAlignment(Qt::AlignCenter);
}

// The looks of a value label (white, bold red) and of a number label (olive, bold white).
const QFont& valueFont() {
  // Built once and shared, so valueWidth and every value label measure and draw with the same
  // font.
  static const QFont font = pixelFont(9, true);
  return font;
}
void valueLook(QLabel* label) {
  label->setFont(valueFont());
  paintLabel(label, Qt::white, Qt::red);
}
// A value label holds up to four digits (the outings of a number over a whole archive),
// with a margin on either side.
int valueWidth() { return QFontMetrics(valueFont()).horizontalAdvance("9999") + 4; }
// Between two neighbouring value labels: their values stand apart, as separate numbers.
constexpr int kValueGap = 3;
void numberLook(QLabel* label) {
  label->setFont(pixelFont(11, true));
  paintLabel(label, qv::look::kOlive, Qt::white);
}

QFrame* stripPanel(const QString& name, QWidget* parent, int left, int width) {
  QFrame* panel = qv::look::panel(name, parent, kGreen);
  panel->setFrameShadow(QFrame::Sunken);
  panel->setGeometry(left, 614, width, 72);
  return panel;
}

}  // namespace

ChartBar::ChartBar(const QString& name, QWidget* parent) : QWidget(parent) { setObjectName(name); }

void ChartBar::setMinimum(int minimum) {
  minimum_ = minimum;
  update();
}

void ChartBar::setMaximum(int maximum) {
  maximum_ = maximum;
  update();
}

void ChartBar::setValue(int value) {
  value_ = value;
  update();
}

// The bounds are checked before dividing, so minimum == maximum never divides by zero: the value
// is then at or below the minimum and the share is 0. With minimum 0, maximum 100 and value 25 the
// share is 0.25.
double ChartBar::fraction() const {
  if (value_ <= minimum_) return 0;
  if (value_ >= maximum_) return 1;
  return double(value_ - minimum_) / (maximum_ - minimum_);
}

void ChartBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect frame = rect().adjusted(0, 0, -1, -1);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  // Two pixels are kept free on each side for the frame; a bar 169 pixels high has 165 inside, and
  // a share of 0.5 fills round(82.5) = 83 of them, from y 84 down to the bottom.
  const int inner = height() - 4;
  const int filled = static_cast<int>(inner * fraction() + 0.5);
  painter.fillRect(QRect(2, 2 + inner - filled, width() - 4, filled), palette().color(QPalette::Highlight));
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(frame);
}

TForm50::TForm50() : qv::Window("Form50", "Form50") {
  centreAtFirstShow();
  // The columns stand as far apart as their values are wide; bars 18 pixels wide.
  const int pitch = std::max(25, valueWidth() + kValueGap);
  // The width is a 12-pixel left margin, 29 pitches to the last column, that column's 18-pixel bar
  // and a 10-pixel right margin: 765 when the pitch is 25.
  const int width = 12 + pitch * (kColumnsPerRow - 1) + 18 + 10;
  setFixedSize(width, 692);
  qv::look::paint(this, palette().color(QPalette::Button));
  for (int k = 1; k <= qv::kNumbers; ++k) {
    const int row = (k - 1) / kColumnsPerRow;
    const int left = 12 + pitch * ((k - 1) % kColumnsPerRow);
    auto* value = new qv::Label(QString("r%1").arg(k), this, "0");
    // Centres the value label over its 18-pixel bar, whose middle is left + 9; the label can spill
    // past the bar on both sides.
    value->setGeometry(left + 9 - valueWidth() / 2, kValueTop[row], valueWidth(), 12);
    valueLook(value);
    auto* bar = new ChartBar(QString("p%1").arg(k), this);
    bar->setGeometry(left, kBarTop[row], 18, 169);
    auto* number = new qv::Label(QString("Label%1").arg(k), this, QString::number(k));
    number->setGeometry(left, kNumberTop[row], 18, 13);
    numberLook(number);
    // The arrays are 0-based, so number k lives at index k - 1.
    r[k - 1] = value;
    p[k - 1] = bar;
    numeri[k - 1] = number;
  }

  const QFont big = pixelFont(16, true);
  const QFont small = pixelFont(11, false);
  QFrame* title = stripPanel("Panel2", this, 9, 257);
  const ShadowedLabel heading = shadowedLabel(title, "Label99", "Label100", "Ritardo dei 90 Numeri", Qt::red, big,
                                              QRect(4, 8, 249, 22), Qt::AlignCenter);
  Label99 = heading.coloured;
  Label100 = heading.white;
  const ShadowedLabel wheel = shadowedLabel(title, "Label101", "Label102", "", QColor(0, 0, 255), big,
                                            QRect(4, 38, 249, 22), Qt::AlignCenter);
  Label101 = wheel.coloured;
  Label102 = wheel.white;

  QFrame* steps = stripPanel("Panel6", this, 266, 345);
  shadowedLabel(steps, "Label111", "Label112", "Cambia Estrazione", Qt::red, big, QRect(6, 6, 180, 22),
                Qt::AlignCenter);
  // Raised rather than flat, so that the pictures stand out on the green.
  const StepButtons step = stepButtons(steps, QPoint(45, 36), false);
  SpeedButton2 = step.back;
  SpeedButton1 = step.forward;
  shadowedLabel(steps, "Label103", "Label105", "Estrazione", Qt::red, small, QRect(196, 4, 140, 14), Qt::AlignCenter);
  shadowedLabel(steps, "Label104", "Label106", "Attuale", Qt::red, small, QRect(196, 18, 140, 14), Qt::AlignCenter);
  const ShadowedLabel end = shadowedLabel(steps, "Label114", "Label113", "", QColor(0, 0, 255), big,
                                          QRect(196, 36, 140, 24), Qt::AlignCenter);
  Label114 = end.coloured;
  Label113 = end.white;

  // Fills the rest of the strip: it starts at 610 and ends 9 pixels short of the right edge, as
  // the title panel starts 9 pixels from the left.
  QFrame* legend = stripPanel("Panel1", this, 610, width - 619);
  shadowedLabel(legend, "Label93", "Label94", "Legenda:", Qt::red, big, QRect(8, 4, 130, 22));
  Label91 = new qv::Label("Label91", legend, "0");
  Label91->setGeometry(22 - valueWidth() / 2, 32, valueWidth(), 12);
  valueLook(Label91);
  Label92 = new qv::Label("Label92", legend, "= Ritardo");
  Label92->setGeometry(40, 30, 100, 16);
  Label97 = new qv::Label("Label97", legend, "1");
  Label97->setGeometry(13, 50, 18, 13);
  numberLook(Label97);
  auto* numberWord = new qv::Label("Label98", legend, "= Numero");
  numberWord->setGeometry(40, 49, 100, 16);
  for (auto* word : {Label92, numberWord}) {
    word->setFont(small);
    word->setStyleSheet("color:white;");
  }

  qv::bind(SpeedButton1, this, &TForm50::SpeedButton1Click);
  qv::bind(SpeedButton2, this, &TForm50::SpeedButton2Click);
}

void TForm50::zeroprog() {
  for (auto* bar : p) bar->setMinimum(0);
}

// Reads statisticsState, so the new maximum must be stored there first, as apri does.
void TForm50::impostamax() {
  for (auto* bar : p) bar->setMaximum(statisticsState.massimografico);
}

void TForm50::impostamin() {
  for (auto* bar : p) bar->setMinimum(statisticsState.minimografico);
}

// The value box's text becomes the bar position through qv::toInt.
void TForm50::riempiprog(const NinetyWindow& source) {
  for (int k = 0; k < qv::kNumbers; ++k) p[k]->setValue(qv::toInt(source.valori[k]->text()));
}

void TForm50::riempilabel(const NinetyWindow& source) {
  for (int k = 0; k < qv::kNumbers; ++k) numeri[k]->setText(source.numeri[k]->text());
}

void TForm50::riempirit(const NinetyWindow& source) {
  for (int k = 0; k < qv::kNumbers; ++k) r[k]->setText(source.valori[k]->text());
}

void TForm50::apri(NinetyWindow& source, int maximum, int minimum, const QString& title, const QString& legend) {
  // Every minimum goes to 0 before the new maximum is set, and only then to the stored minimum.
  zeroprog();
  statisticsState.massimografico = maximum;
  impostamax();
  statisticsState.minimografico = minimum;
  impostamin();
  riempiprog(source);
  riempilabel(source);
  riempirit(source);
  // Stays raised while the chart is open; FormClose lowers it again.
  sharedFlags.nonmostrare = 1;
  Label113->setText(source.Label113->text());
  // Both span-end labels take the source's span end; SpeedButton1Click later compares Label113
  // with the last draw.
  Label114->setText(source.Label113->text());
  Label102->setText(source.ruota());
  Label101->setText(source.ruota());
  Label99->setText(title);
  Label100->setText(title);
  Label92->setText(legend);
  setWindowTitle(source.windowTitle());
  // The legend shows the value and number of the first column as its samples.
  Label91->setText(r[0]->text());
  Label97->setText(numeri[0]->text());
  showWindow();
}

// "rit" steps the delay window (Form2) and "fre" the frequency window (Form3); any other mode does
// nothing. The chart button pressed after the step draws this chart again from the moved window.
void TForm50::passo(bool forward) {
  if (statisticsState.modografico == "rit") {
    (forward ? Form2->SpeedButton1 : Form2->SpeedButton2)->press();
    Form2->BitBtn9->press();
  } else if (statisticsState.modografico == "fre") {
    (forward ? Form3->SpeedButton1 : Form3->SpeedButton2)->press();
    Form3->BitBtn4->press();
  }
}

void TForm50::SpeedButton1Click() {
  // Only the forward step stops at the last draw of the archive, with a message; the back step is
  // always passed on.
  if (qv::toInt(Label113->text()) == archiveState.ultimaestrazione) {
    qv::showMessage("Nessuna estrazione successiva");
    return;
  }
  passo(true);
}

void TForm50::SpeedButton2Click() { passo(false); }

// Lowers the flag that apri raised and sets every bar's minimum back to 0.
void TForm50::FormClose() {
  sharedFlags.nonmostrare = 0;
  zeroprog();
}
