/*
 * Draws a ranking of numbers as columns in two rows of twenty: a value box on top, a bar, and a
 * wheel-and-number label below. Beside the lower row sit a title, the shown draw with step
 * buttons, a legend and "Chiudi". disegna takes a qv::AbsoluteRanking and picks the figure from
 * its mode and second key. It sets one shared range on all bars, fills the columns and captions,
 * then shows the window. The step buttons act through Form44: they call its back or forward step
 * and then its BitBtn9Click.
 */
#include "statistics/top_thirty_chart_window.h"

#include <QFrame>
#include <cstdlib>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "statistics/bar_chart_window.h"
#include "statistics/ninety_window.h"
#include "statistics/number_ranking_window.h"

TForm51* Form51 = nullptr;

using qv::look::ShadowedLabel;
using qv::look::shadowedLabel;

namespace {

constexpr int kPerRow = 20;
// Column k, counted from 1, starts at x = 8 + 39*((k-1)%20). Column 20 therefore sits at 749, and
// column 21 starts the lower row back at 8.
constexpr int kPitch = 39;
constexpr int kLeft = 8;
// Tops of the values, bars and labels of the upper and the lower row.
constexpr int kValueTop[] = {4, 218};
constexpr int kBarTop[] = {19, 233};
constexpr int kLabelTop[] = {190, 404};
// This colour fills the three side panels.
const QColor kGreen(0x00, 0x80, 0x00);

// Gives a label a bold pixel font, a background, a text colour and centred text. The column value
// boxes, the column labels and their two legend samples are all styled this way.
void look(QLabel* label, const QColor& background, const QColor& text, int pixels) {
  label->setFont(pixelFont(pixels, true));
  qv::look::paint(label, background);
  qv::look::setColour(label, QPalette::WindowText, text);
  label->setAlignment(Qt::AlignCenter);
}

// Creates a green panel and places it at the rectangle, in its parent's coordinates.
QFrame* panelAt(const QString& name, QWidget* parent, const QRect& place) {
  QFrame* panel = qv::look::panel(name, parent, kGreen);
  panel->setGeometry(place);
  return panel;
}

}  // namespace

TForm51::TForm51() : qv::Window("Form51", "Form51") {
  centreAtFirstShow();
  setFixedSize(793, 450);
  // Row (k-1)/20 indexes the two-entry top tables, so kColumns must stay at most 40. For example,
  // column 25 lands in row 1 at x = 8 + 39*4 = 164.
  for (int k = 1; k <= kColumns; ++k) {
    const int row = (k - 1) / kPerRow;
    const int left = kLeft + kPitch * ((k - 1) % kPerRow);
    auto* value = new qv::Label(QString("r%1").arg(k), this, "2222");
    value->setGeometry(left, kValueTop[row], 36, 13);
    look(value, Qt::white, Qt::red, 10);
    auto* bar = new ChartBar(QString("p%1").arg(k), this);
    // The 18-pixel bar is centred in the 36-pixel column: 9 + 18 + 9.
    bar->setGeometry(left + 9, kBarTop[row], 18, 169);
    auto* label = new qv::Label(QString("Label%1").arg(k), this, "BA 22");
    label->setGeometry(left, kLabelTop[row], 36, 14);
    look(label, qv::look::kOlive, Qt::white, 10);
    // The shared index k-1 lets riempi write ranking row k-1 into the value, bar and label of one
    // column.
    r[static_cast<size_t>(k - 1)] = value;
    p[static_cast<size_t>(k - 1)] = bar;
    etichette[static_cast<size_t>(k - 1)] = label;
  }

  // Beside the lower row: title, span, legend and "Chiudi".
  const int side = kLeft + kPitch * 10;
  const QFont big = pixelFont(16, true);
  const QFont small = pixelFont(11, true);
  // The side panels start at x = 8 + 39*10 = 398, just right of the lower row's tenth column, and
  // run to x = 785.
  QFrame* title = panelAt("Panel1", this, QRect(side, 218, 785 - side, 52));
  const ShadowedLabel heading =
      shadowedLabel(title, "Label99", "Label100", "I 30 Numeri", Qt::red, big, QRect(4, 4, 377, 20), Qt::AlignCenter);
  Label99 = heading.coloured;
  Label100 = heading.white;
  const ShadowedLabel words = shadowedLabel(title, "Label101", "Label102", "Ritardatari", QColor(0x00, 0x00, 0xFF),
                                            big, QRect(4, 26, 377, 20), Qt::AlignCenter);
  // Both halves of the second title line are kept because disegna rewrites them with the mode
  // words.
  Label101 = words.coloured;
  Label102 = words.white;

  QFrame* steps = panelAt("Panel2", this, QRect(side, 276, 190, 118));
  shadowedLabel(steps, "Label111", "Label112", "Cambia Estrazione", Qt::red, big, QRect(4, 4, 180, 20),
                Qt::AlignCenter);
  const StepButtons step = stepButtons(steps, QPoint(42, 28), false);
  SpeedButton2 = step.back;
  SpeedButton1 = step.forward;
  shadowedLabel(steps, "Label103", "Label105", "Estrazione", Qt::red, small, QRect(4, 60, 88, 14), Qt::AlignCenter);
  shadowedLabel(steps, "Label104", "Label106", "Attuale", Qt::red, small, QRect(4, 76, 88, 14), Qt::AlignCenter);
  const ShadowedLabel end = shadowedLabel(steps, "Label114", "Label113", "4000", QColor(0x00, 0x00, 0xFF), big,
                                          QRect(94, 62, 90, 24), Qt::AlignCenter);
  // The shown draw number is also kept as a pair. SpeedButton1Click reads the white half to detect
  // the archive's last draw.
  Label114 = end.coloured;
  Label113 = end.white;

  QFrame* legend = panelAt("Panel3", this, QRect(side + 196, 276, 785 - side - 196, 80));
  shadowedLabel(legend, "Label93", "Label94", "Legenda:", Qt::red, big, QRect(6, 4, 150, 20));
  // The legend samples are styled like the columns, and disegna copies the first column's value
  // and label into them.
  Label31 = new qv::Label("Label31", legend, "2222");
  Label31->setGeometry(6, 30, 36, 13);
  look(Label31, Qt::white, Qt::red, 10);
  Label92 = new qv::Label("Label92", legend, "= Ritardo");
  Label92->setGeometry(46, 28, 140, 16);
  Label97 = new qv::Label("Label97", legend, "BA 22");
  Label97->setGeometry(6, 52, 36, 14);
  look(Label97, qv::look::kOlive, Qt::white, 10);
  auto* labelWord = new qv::Label("Label98", legend, "= Ruota e Numero");
  labelWord->setGeometry(46, 51, 140, 16);
  for (auto* word : {Label92, labelWord}) {
    word->setFont(small);
    qv::look::setColour(word, QPalette::WindowText, Qt::white);
  }

  BitBtn1 = new qv::Button("BitBtn1", this, "Chiudi");
  BitBtn1->setGeometry(side + 196, 364, 785 - side - 196, 30);

  qv::bind(SpeedButton2, this, &TForm51::SpeedButton2Click);
  qv::bind(SpeedButton1, this, &TForm51::SpeedButton1Click);
  qv::bind(BitBtn1, this, &TForm51::close);
}

// Drops every minimum to 0 before impostamax sets the new top, so the floor is raised by
// impostamin only after the top is in place.
void TForm51::zeroprog() {
  for (auto* bar : p) bar->setMinimum(0);
}

void TForm51::impostamax() {
  for (auto* bar : p) bar->setMaximum(massimo_);
}

void TForm51::impostamin() {
  for (auto* bar : p) bar->setMinimum(minimo_);
}

// Fills at most kColumns columns and stops early when the ranking is shorter; any further columns
// keep their earlier texts and bar values. bar gives the bar height and value gives the number
// printed above it.
void TForm51::riempi(const qv::AbsoluteRanking& ranking, const Figure& bar, const Figure& value) {
  for (size_t k = 0; k < static_cast<size_t>(kColumns) && k < ranking.rows.size(); ++k) {
    const qv::RankedEntry& entry = ranking.rows[k];
    p[k]->setValue(bar(entry));
    etichette[k]->setText(QString::fromStdString(qv::entryLabel(entry)));
    r[k]->setText(QString::number(value(entry)));
  }
}

void TForm51::scriviCoppia(qv::Label* a, qv::Label* b, const QString& text) {
  a->setText(text);
  b->setText(text);
}

void TForm51::disegna(const qv::AbsoluteRanking& ranking) {
  // With an empty ranking the window is left unchanged and not shown.
  if (ranking.rows.empty()) return;
  zeroprog();
  const bool delays = ranking.choice.mode == qv::RankingMode::Delays;
  const bool second = ranking.choice.bySecondKey;
  Figure figure;
  // The four figures are: delay, or the longest delay when by the second key; outings, or the
  // expected wait when by the second key.
  if (delays)
    figure = second ? Figure([](const qv::RankedEntry& e) { return e.figures.longest; })
                    : Figure([](const qv::RankedEntry& e) { return e.figures.delay; });
  else
    figure = second ? Figure([](const qv::RankedEntry& e) { return e.wait; })
                    : Figure([](const qv::RankedEntry& e) { return e.figures.outings; });
  // The bars draw the expected wait without its sign; its value keeps it.
  const Figure bar = [&figure](const qv::RankedEntry& e) { return std::abs(figure(e)); };
  // Row 39, or the last row when there are fewer, sets the floor. For example, by longest delay
  // with a first row of 150 and row 39 at 90, the bars run from 90 to 160. By plain delay with a
  // first row of 87, they run from 0 to 97.
  const qv::RankedEntry& first = ranking.rows.front();
  const qv::RankedEntry& fortieth = ranking.rows[std::min<size_t>(39, ranking.rows.size() - 1)];
  massimo_ = bar(first) + (delays ? 10 : 1);
  minimo_ = delays && !second ? 0 : bar(fortieth);
  // A baseline above the top draws from 0.
  if (minimo_ > massimo_) minimo_ = 0;
  impostamax();
  impostamin();
  riempi(ranking, bar, figure);

  // The span's last draw becomes the shown draw number.
  const QString end = QString::number(ranking.span.last);
  scriviCoppia(Label113, Label114, end);
  const QString mode = QString::fromStdString(std::string(qv::modeWord(ranking.choice.mode)));
  QString words = "Più " + mode;
  QString caption = "I 30 Numeri Più " + mode + " in Assoluto";
  QString legend = delays ? "= Ritardo" : "= Sortite";
  // By default the words read "Più" plus the mode word, with the legend set by mode. The second
  // key switches outings to "Più Probabili" and "Freq - Rit", and delays to the historical delay
  // captions.
  if (second && !delays) {
    caption = "I 30 Numeri Più Probabili in Assoluto";
    legend = "= Freq - Rit";
    words = "Più Probabili";
  } else if (second) {
    caption = "I 30 Numeri con Maggior Ritardo Storico in Assoluto";
    legend = "= Ritardo Storico";
    words = "con Maggior Ritardo Storico";
  }
  scriviCoppia(Label101, Label102, words);
  Label92->setText(legend);
  setWindowTitle(caption);
  Label31->setText(r[0]->text());
  Label97->setText(etichette[0]->text());
  showWindow();
}

// Steps back by calling Form44's back step and then its BitBtn9Click.
void TForm51::SpeedButton2Click() {
  Form44->SpeedButton4Click();
  Form44->BitBtn9Click();
}

void TForm51::SpeedButton1Click() {
  // Stops with a message when the shown draw is already the archive's last draw. Otherwise it
  // calls Form44's forward step and then its BitBtn9Click.
  if (qv::toInt(Label113->text()) == archiveState.ultimaestrazione) {
    qv::showMessage("Nessuna estrazione successiva");
    return;
  }
  Form44->SpeedButton5Click();
  Form44->BitBtn9Click();
}
