// What a user meets before reading any caption, over every window in every state the window
// tests reach (tests/shared/window_states.cpp, the states of the captions test too):
// - every window fits a laptop's work area of 1350x696 at its least size, or its contents
//   scroll, and it keeps its size when its results arrive;
// - every value shows whole: each line edit and spin box its whole text; each text box its
//   lines of numbers unbroken, its numbered rows of values in a fixed-pitch face and its text
//   without scrolling, unless it lists lines of any number; no two numbers of one row so close
//   that they read as one; and a bar whose transfer failed back at zero;
// - every text a chart draws is whole, inside the chart and clear of every other, and a chart
//   of counts shows no fractions;
// - every text and mark stands at a contrast of 3:1 or more against what is painted behind
//   it, measured on the painted image: labels, buttons, check and radio captions, edit boxes
//   and combos, the ticked mark of a check box or radio button against its own unticked face,
//   the gauges' texts over both their parts, the charts' texts over what lies under each part
//   of them, and the curves of the biorhythm chart.
#include <gtest/gtest.h>

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <map>
#include <unordered_map>

#include "methods/biorhythm.h"
#include "methods/biorhythm_window.h"
#include "shared/look.h"
#include "shared/window_states.h"
#include "shared/window_texts.h"
#include "statistics/gauge.h"
#include "support/program_folder.h"

namespace {

using qvtest::dimensions;
using qvtest::inWindow;
using qvtest::Text;
using qvtest::where;

// The work area of a 1366x768 screen, less a taskbar and a title bar.
const QSize kWorkArea(1350, 696);
// The least contrast of a text or a mark against what is painted behind it.
constexpr double kLeastContrast = 3.0;

// A control of a window named in a table, with the reason it stands there.
struct Named {
  const char* window;
  const char* control;
  const char* reason;
};

template <size_t N>
bool named(const Named (&table)[N], const QWidget* window, const QWidget* control) {
  return std::any_of(std::begin(table), std::end(table), [&](const Named& n) {
    return window->objectName() == n.window && control->objectName() == n.control;
  });
}

// Where a window's own design sets both a text's colour and the colour behind it, below 3:1.
const Named kDesignedColours[] = {
    {"Form67", "espo1", "grey digits on blue: a number of the figure not ticked for export (white when ticked)"},
    {"Form67", "espo2", "grey digits on red: a number of the figure not ticked for export (white when ticked)"},
    {"Form67", "espo3", "grey digits on purple: a number of the figure not ticked for export (white when ticked)"},
    {"Form67", "espo4", "grey digits on purple: a number of the figure not ticked for export (white when ticked)"},
};

// --- The controls that show -------------------------------------------------------------------

// Controls whose inner widgets belong to them: their parts are not looked at one by one. The
// contents of a scroll area are the window's own controls.
bool ownsItsParts(const QWidget* w) {
  return (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w)) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         w->inherits("QCalendarWidget") || w->inherits("QTabBar") || w->inherits("QMenuBar");
}

bool fillsItsBackground(const QWidget* w) { return w->autoFillBackground() || w->styleSheet().contains("background"); }

// A control that a filled sibling painted after it (or after one of its parents) lies over.
bool covered(const QWidget* control, const QWidget* window) {
  for (const QWidget* w = control; w != window; w = w->parentWidget()) {
    const QObjectList& siblings = w->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
      auto* over = qobject_cast<QWidget*>(siblings[i]);
      if (over && !over->isWindow() && over->isVisibleTo(window) && fillsItsBackground(over) &&
          over->geometry().intersects(w->geometry()))
        return true;
    }
  }
  return false;
}

// The controls of a window that show: not hidden, not a part of another control, not under a
// cover.
QList<QWidget*> shownControls(QWidget* window) {
  QList<QWidget*> shown;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->isWindow() || !w->isVisibleTo(window) || covered(w, window)) continue;
    bool part = false;
    for (const QWidget* p = w->parentWidget(); p != window; p = p->parentWidget()) part = part || ownsItsParts(p);
    if (!part) shown << w;
  }
  return shown;
}

// The widget whose painting shows a control whole: the contents of the outermost scroll area
// that holds it, else its window.
QWidget* surfaceOf(QWidget* control, QWidget* window) {
  QWidget* surface = window;
  for (QWidget* w = control->parentWidget(); w && w != window; w = w->parentWidget()) {
    QWidget* viewport = w->parentWidget();
    auto* area = qobject_cast<QScrollArea*>(viewport ? viewport->parentWidget() : nullptr);
    if (area && area->widget() == w) surface = w;
  }
  return surface;
}

// The painted image of each surface of a window, painted once.
class Pictures {
 public:
  const QImage& of(QWidget* surface) {
    auto [it, added] = images_.try_emplace(surface);
    if (added) it->second = surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return it->second;
  }

 private:
  std::map<QWidget*, QImage> images_;
};

// --- Fitting the screen ------------------------------------------------------------------------

// The least size of a window: its minimum and its layout's, or, when its controls are placed by
// hand, the extent of its controls.
QSize leastSize(const QWidget* window) {
  QSize least = window->minimumSize();
  if (const QLayout* layout = window->layout()) return least.expandedTo(layout->totalMinimumSize());
  for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->isWindow() && child->isVisibleTo(window))
      least = least.expandedTo(QSize(child->geometry().right() + 1, child->geometry().bottom() + 1));
  return least;
}

// The window's contents lie in a scroll area of its own.
bool scrolls(const QWidget* window) {
  const auto* area = window->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
  return area && area->widget() && area->isVisibleTo(window);
}

// --- Values whole -------------------------------------------------------------------------------

// A line edit's text needs its advance and a pixel for the cursor within the edit's contents,
// less its text margins and the two pixels the edit keeps on each side.
QRect lineRoom(const QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
  return edit->style()
      ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
      .marginsRemoved(edit->textMargins())
      .adjusted(2, 0, -2, 0);
}

// An edit box whose text shows: a spin box may serve only its arrows, too narrow for any text
// or with its text transparent.
bool showsText(const QLineEdit* edit, const QRect& room) {
  const bool arrowsOnly = qobject_cast<const QAbstractSpinBox*>(edit->parentWidget()) &&
                          (room.width() <= 0 || edit->palette().color(QPalette::Text).alpha() == 0);
  return !edit->text().trimmed().isEmpty() && edit->echoMode() == QLineEdit::Normal && !arrowsOnly;
}

QString cutLine(const QLineEdit* edit, const QWidget* window, const QWidget* control) {
  const QRect room = lineRoom(edit);
  if (!showsText(edit, room)) return {};
  const QFontMetrics metrics(edit->font());
  const QSize needed(metrics.horizontalAdvance(edit->text()) + 1, metrics.height());
  if (needed.width() <= room.width() && needed.height() <= room.height()) return {};
  return where(window, control) + " \"" + edit->text() + "\" " + dimensions(needed) + " in " + dimensions(room.size());
}

bool isNumber(const QString& text) {
  static const QRegularExpression number("^[0-9]+([.,][0-9]+)?$");
  return number.match(text.trimmed()).hasMatch();
}

// The gap between the inks of two texts that stand side by side on one line; -1 when they do
// not.
int gapBetween(const QRect& a, const QRect& b) {
  const QRect& left = a.left() <= b.left() ? a : b;
  const QRect& right = a.left() <= b.left() ? b : a;
  const int level = std::min(left.bottom(), right.bottom()) - std::max(left.top(), right.top()) + 1;
  if (level * 2 < std::min(left.height(), right.height())) return -1;
  return right.left() - left.right() - 1;
}

// Two numbers read as one when their inks stand apart by no more than a pixel beyond the gap
// between two digits of one number.
QString tooClose(const QString& a, const QString& b, int gap, const QFont& font) {
  const QFontMetrics metrics(font);
  const int digits = metrics.tightBoundingRect("00").width() - 2 * metrics.tightBoundingRect("0").width();
  if (gap < 0 || gap > digits + 1) return {};
  return a + " and " + b +
         QString(" stand %1 px apart, the digits of one number %2 px: they read as one").arg(gap).arg(digits);
}

// Text boxes that list any number of lines, which scroll by design.
const Named kLists[] = {
    {"Form31", "Memo1", "the lines of the developed system"},
    {"Form60", "Memo1", "the lines of the developed system"},
    {"sistem", "Memo1", "the lines of the user's system"},
    {"Form46", "richedit1", "the system's slips"},
    {"Form75", "RichEdit1", "the national wheel's pairs"},
    {"Form43", "Memo1", "the groups of a family"},
    {"Form65", "Memo1", "the groups of a family"},
    {"Form83", "Memo1", "the groups of a family"},
    {"MainForm", "Memo1", "the notepad's document"},
};

// A line of numbers that a text box breaks in two, a list of numbered rows of values in a
// proportional face (their columns stand ragged, shifting from row 10 on), and a text box that
// shows its text only in part.
template <class Box>
QStringList cutTextBox(Box* box, const QWidget* window) {
  QStringList found;
  QTextDocument* document = box->document();
  static const QRegularExpression numbers("^[0-9 \\-/.,:]*[0-9][0-9 \\-/.,:]*$"),
      row("^\\s*([0-9]+)(\\s*[-|.)]|\\s{2,})\\D*[0-9]");
  QTextBlock last;
  int rows = 0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    if (block.layout() && block.layout()->lineCount() > 1 && numbers.match(block.text()).hasMatch())
      found << where(window, box) + " breaks the line of numbers \"" + block.text() + "\"";
    if (const QRegularExpressionMatch m = row.match(block.text()); m.hasMatch() && m.captured(1).toInt() == rows + 1)
      if (const QFont face = block.charFormat().font().resolve(document->defaultFont());
          ++rows == 2 && !QFontInfo(face).fixedPitch())
        found << where(window, box) + " lists numbered rows of values in " + QFontInfo(face).family() +
                     ", not in a fixed-pitch face: \"" + block.text() + "\"";
    if (!block.text().trimmed().isEmpty()) last = block;
  }
  if (!last.isValid() || named(kLists, window, box)) return found;
  QTextCursor end(last);
  end.movePosition(QTextCursor::EndOfBlock);
  const QRect first = box->cursorRect(QTextCursor(document)), final = box->cursorRect(end);
  if (first.top() < 0 || final.bottom() >= box->viewport()->height())
    found << where(window, box) + QString(
                                      " shows its lines only in part: they stand from %1 to %2 px in a box %3 px "
                                      "high, the last \"%4\"")
                                      .arg(first.top())
                                      .arg(final.bottom() + 1)
                                      .arg(box->viewport()->height())
                                      .arg(last.text());
  if (const QScrollBar* across = box->horizontalScrollBar(); across->maximum() > 0)
    found << where(window, box) + QString(" shows its lines only in part: they need %1 px in a box %2 px wide")
                                      .arg(across->maximum() + across->pageStep())
                                      .arg(across->pageStep());
  return found;
}

// --- Contrast -----------------------------------------------------------------------------------

// The contrast of two colours, remembered: the same pairs come back on every picture.
double contrast(QRgb a, QRgb b) {
  static std::unordered_map<quint64, double> known;
  const auto [it, added] = known.try_emplace(quint64(a) << 32 | b);
  if (added) it->second = qv::look::contrast(QColor(a), QColor(b));
  return it->second;
}

// The colour that most pixels of `areas` have.
QRgb commonest(const QImage& image, const QList<QRect>& areas) {
  std::map<QRgb, int> count;
  for (const QRect& area : areas) {
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) ++count[image.pixel(x, y)];
  }
  QRgb best = 0;
  int most = -1;
  for (const auto& [colour, n] : count)
    if (n > most) best = colour, most = n;
  return best;
}

// The pixel of `area` that stands out most from `background`.
QRgb mostDifferent(const QImage& image, const QRect& area, QRgb background) {
  QRgb best = background;
  double most = 1;
  const QRect r = area & image.rect();
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (const double c = contrast(image.pixel(x, y), background); c > most) best = image.pixel(x, y), most = c;
  return best;
}

// A text's colour and the colour behind it.
struct Reading {
  QRgb text = 0, background = 0;
  double ratio() const { return contrast(text, background); }
  QString said() const {
    return QString("%1 on %2, %3:1").arg(QColor(text).name(), QColor(background).name()).arg(ratio(), 0, 'f', 2);
  }
};

// A text on the painted image: the colour behind it is the commonest of `ground`, its own
// colour the pixel of `ink` that stands out most from that (the anti-aliased edges of its
// strokes stand out less than the strokes), or `colour` when the text's colour is known.
Reading readInk(const QImage& image, const QList<QRect>& ink, const QList<QRect>& ground,
                std::optional<QRgb> colour = {}) {
  const QRgb background = commonest(image, ground);
  QRgb text = background;
  for (const QRect& r : ink)
    if (const QRgb c = mostDifferent(image, r, background); contrast(c, background) > contrast(text, background))
      text = c;
  return {colour ? *colour : text, background};
}

// The least legible word of a text, each word read over the ring of pixels just around it
// (within `within`); a pixel more on each side of each word takes in where the glyphs stand
// a pixel off their advance.
Reading readWords(const QImage& image, const Text& text, const QRect& within, std::optional<QRgb> colour = {}) {
  std::optional<Reading> worst;
  for (const QRect& word : text.words) {
    const QRect ink = word.adjusted(-1, -1, 1, 1) & within;
    const QRect out = ink.adjusted(-2, -2, 2, 2);
    const QList<QRect> ring{
        QRect(out.left(), out.top(), out.width(), 2), QRect(out.left(), ink.bottom() + 1, out.width(), 2),
        QRect(out.left(), ink.top(), 2, ink.height()), QRect(ink.right() + 1, ink.top(), 2, ink.height())};
    QList<QRect> ground;
    for (const QRect& r : ring) ground << (r & within);
    const Reading r = readInk(image, {ink}, ground, colour);
    if (!worst || r.ratio() < worst->ratio()) worst = r;
  }
  return worst.value_or(Reading{0xFF000000, 0xFFFFFFFF});
}

// A push button's caption, read along its line across the button (a style sheet may align it
// anywhere), less the button's icon.
Reading readCaption(const QImage& image, const QPushButton* button, const Text& text) {
  const QRect band(text.room.left(), text.drawn.top(), text.room.width(), text.drawn.height());
  QList<QRect> ink{band};
  if (!button->icon().isNull()) {
    const QRect icon(text.drawn.left() - button->iconSize().width() - 4, band.top(), button->iconSize().width() + 4,
                     band.height());
    ink = {QRect(QPoint(band.left(), band.top()), QPoint(icon.left() - 1, band.bottom())),
           QRect(QPoint(icon.right() + 1, band.top()), band.bottomRight())};
  }
  return readInk(image, ink, ink);
}

// The copy of `label` that lies a pixel away as its shadow or its title, if any.
QLabel* shadowPartner(QLabel* label, const Text& text, QWidget* surface) {
  for (QObject* sibling : label->parentWidget()->children()) {
    auto* other = qobject_cast<QLabel*>(sibling);
    if (!other || other == label || other->text() != label->text() || !other->isVisibleTo(label->window())) continue;
    const std::optional<Text> otherText = qvtest::textOf(other, surface);
    if (otherText && qvtest::shadowPair(label, text, other, *otherText)) return other;
  }
  return nullptr;
}

// A check box's or a radio button's ticked mark against its unticked face, pixel by pixel over
// its indicator, where they differ most: the button is painted in its other state too, with
// no handler told.
Reading readMark(QAbstractButton* button, QWidget* surface, const QImage& image) {
  QStyleOptionButton option;
  option.initFrom(button);
  const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
  const QRect indicator =
      inWindow(button, surface,
               button->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                               &option, button)) &
      image.rect();
  const QSignalBlocker blocker(button);
  QButtonGroup* group = button->group();
  const QSignalBlocker groupBlocker(group);
  const bool exclusive = button->autoExclusive(), groupExclusive = group && group->exclusive();
  button->setAutoExclusive(false);
  if (group) group->setExclusive(false);
  const bool checked = button->isChecked();
  button->setChecked(!checked);
  QImage other(indicator.size(), QImage::Format_RGB32);
  surface->render(&other, QPoint(), QRegion(indicator));
  button->setChecked(checked);
  button->setAutoExclusive(exclusive);
  if (group) group->setExclusive(groupExclusive);
  Reading most{0, 0};
  for (int y = 0; y < indicator.height(); ++y)
    for (int x = 0; x < indicator.width(); ++x) {
      const QRgb now = image.pixel(indicator.x() + x, indicator.y() + y), then = other.pixel(x, y);
      if (contrast(now, then) > most.ratio()) most = checked ? Reading{now, then} : Reading{then, now};
    }
  return most;
}

// A gauge centres its percentage in its frame, white over a bar half filled or more, black
// below; each part of the text is read over the part of the bar behind it.
QStringList gaugeFaults(const qv::Gauge* gauge, QWidget* surface, const QImage& image, const QWidget* window) {
  const QRect frame = gauge->rect().adjusted(0, 0, -1, -1);
  const QString percent = QString("%1%").arg(static_cast<int>(gauge->filled() * 100));
  const QFontMetrics metrics(gauge->font());
  const QRect line = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                         QSize(metrics.horizontalAdvance(percent), metrics.height()), frame);
  const QRect ink =
      inWindow(gauge, surface, metrics.tightBoundingRect(percent).translated(line.x(), line.y() + metrics.ascent()));
  const QRect inside = inWindow(gauge, surface, frame.adjusted(1, 1, -1, -1));
  const int edge = inside.left() + static_cast<int>(frame.width() * gauge->filled() + 0.5) - 1;
  const QRect filled(inside.topLeft(), QPoint(edge - 1, inside.bottom()));
  const QRect unfilled(QPoint(edge, inside.top()), inside.bottomRight());
  QStringList found;
  const std::pair<const char*, QRect> parts[] = {{"filled", filled}, {"unfilled", unfilled}};
  for (const auto& [name, part] : parts) {
    const QRect over = ink & part;
    if (over.width() < 2) continue;
    const QRgb background = commonest(image, {part});
    const Reading r{mostDifferent(image, over, background), background};
    if (r.ratio() < kLeastContrast)
      found << where(window, gauge) + " \"" + percent + "\" over its " + name + " part: " + r.said();
  }
  return found;
}

// The curves of the biorhythm chart, each read where the chart draws it: along its wave and
// its zero line, against what lies right beside it (the chart's ground, or a casing drawn
// under the curve, which then is read against the chart's ground in its turn).
QStringList curveFaults(QWidget* chart, QWidget* surface, const QImage& image, const QWidget* window) {
  const char* names[] = {"physical", "emotional", "intellectual"};
  const QRect area = inWindow(chart, surface, chart->rect());
  const QRgb background = commonest(image, {area});
  QStringList found;
  for (size_t c = 0; c < qv::kCycles.size(); ++c) {
    const qv::Cycle cycle = qv::kCycles[c];
    QList<QRect> points;
    for (int day = 0; day < qv::cycleLength(cycle); ++day)
      if (const auto p = qv::chartPoint(cycle, day)) points << QRect(area.x() + p->x, area.y() + p->y, 1, 1);
    for (int x = 0; x < chart->width(); x += 7) points << QRect(area.x() + x, area.y() + qv::zeroLine(cycle), 1, 1);
    const QRgb curve = commonest(image, points);
    std::map<QRgb, int> besides;
    for (const QRect& p : points)
      for (const int dy : {-1, 1})
        if (const QPoint q = p.topLeft() + QPoint(0, dy); image.rect().contains(q) && image.pixel(q) != curve)
          ++besides[image.pixel(q)];
    QRgb beside = background;
    for (int most = 0; const auto& [colour, n] : besides)
      if (n > most) beside = colour, most = n;
    for (const Reading r : {Reading{curve, beside}, Reading{beside, background}})
      if (r.text != r.background && r.ratio() < kLeastContrast)
        found << where(window, chart) + " the " + names[c] + " curve: " + r.said();
  }
  return found;
}

// --- Charts -------------------------------------------------------------------------------------

// A text a chart draws: the item, its text and the ink of its lines in the surface.
struct ChartText {
  QGraphicsTextItem* item;
  QString text;
  QRect ink;
};

QList<ChartText> chartTexts(QChartView* view, QWidget* surface) {
  QList<ChartText> texts;
  for (QGraphicsItem* item : view->scene()->items()) {
    auto* t = qgraphicsitem_cast<QGraphicsTextItem*>(item);
    if (!t || !t->isVisible() || t->toPlainText().trimmed().isEmpty()) continue;
    const qreal m = t->document()->documentMargin();
    const QRectF block = t->boundingRect().adjusted(m, m, -m, -m);
    const QRect inView = view->mapFromScene(t->mapToScene(block)).boundingRect();
    texts.append({t, t->toPlainText(), inWindow(view->viewport(), surface, inView)});
  }
  return texts;
}

// Every value of the chart's bars is whole.
bool countsOnly(const QChart* chart) {
  for (const QAbstractSeries* series : chart->series())
    if (const auto* bars = qobject_cast<const QAbstractBarSeries*>(series))
      for (const QBarSet* set : bars->barSets())
        for (int i = 0; i < set->count(); ++i)
          if (set->at(i) != std::floor(set->at(i))) return false;
  return true;
}

// Each text of a chart read over what lies under each part of it: the chart is painted a
// second time without its texts and a third with them in a colour it does not use, to tell
// which pixels are text.
QList<Reading> chartReadings(QChartView* view, const QList<ChartText>& texts, QWidget* surface) {
  const QRect area = inWindow(view, surface, view->rect());
  const auto paint = [&] {
    QImage image(area.size(), QImage::Format_RGB32);
    surface->render(&image, QPoint(), QRegion(area));
    return image;
  };
  const QImage shown = paint();
  std::vector<QColor> colours;
  for (const ChartText& t : texts) {
    colours.push_back(t.item->defaultTextColor());
    t.item->setDefaultTextColor(QColor(0xFF, 0x00, 0xFF));
  }
  const QImage probe = paint();
  for (const ChartText& t : texts) t.item->setVisible(false);
  const QImage bare = paint();
  for (qsizetype i = 0; i < texts.size(); ++i) {
    texts[i].item->setVisible(true);
    texts[i].item->setDefaultTextColor(colours[size_t(i)]);
  }
  QList<Reading> readings;
  for (const ChartText& t : texts) {
    // The pixels of the text, grouped by what lies under them; each group read on its own.
    std::map<QRgb, std::pair<int, QRgb>> under;  // background -> (pixels, most different text pixel)
    const QRect r = t.ink.translated(-area.topLeft()) & shown.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        if (probe.pixel(x, y) == bare.pixel(x, y)) continue;
        auto& [pixels, text] = under.try_emplace(bare.pixel(x, y), 0, bare.pixel(x, y)).first->second;
        ++pixels;
        if (contrast(shown.pixel(x, y), bare.pixel(x, y)) > contrast(text, bare.pixel(x, y))) text = shown.pixel(x, y);
      }
    Reading worst{0, 0};
    bool first = true;
    for (const auto& [background, group] : under)
      if (group.first >= 4 && (first || contrast(group.second, background) < worst.ratio())) {
        worst = {group.second, background};
        first = false;
      }
    readings << (first ? Reading{0xFF000000, 0xFFFFFFFF} : worst);
  }
  return readings;
}

}  // namespace

// The program in its look, started on the sample archive.
class Legibility : public qvtest::SampleProgramTest {
 protected:
  void SetUp() override {
    qv::look::applyApplicationLook();
    SampleProgramTest::SetUp();
  }

  // Looks at a window as it now stands, on every page; a dialog opens afresh each time, a
  // window keeps its size from start.
  void look(QWidget* window, bool failed, bool dialog = false);
  void lookAtPage(QWidget* window, bool failed);

  QStringList fit_, values_, charts_, contrast_;
  std::map<QString, QSize> sizeAtStart_;
  std::map<QString, std::map<const QWidget*, QSize>> hintsAtStart_;
};

// The named controls of a window whose wanted size grew since the start, the likely cause of
// its change of size.
QStringList grownSince(const QWidget* window, const std::map<const QWidget*, QSize>& start) {
  QStringList grown;
  for (const QWidget* child : window->findChildren<QWidget*>()) {
    const auto was = start.find(child);
    if (child->objectName().isEmpty() || !child->isVisible() || was == start.end()) continue;
    const QSize now = child->sizeHint().expandedTo(child->minimumSizeHint());
    if (now.width() > was->second.width() || now.height() > was->second.height())
      grown << child->objectName() + " " + dimensions(was->second) + "->" + dimensions(now);
  }
  return grown;
}

void Legibility::look(QWidget* window, bool failed, bool dialog) {
  qvtest::layOut(window);

  const QString name = window->objectName();
  const QSize least = leastSize(window);
  if (!scrolls(window) && (least.width() > kWorkArea.width() || least.height() > kWorkArea.height()))
    fit_ << name + " needs " + dimensions(least) + ": it does not fit " + dimensions(kWorkArea) +
                " and does not scroll";
  if (!dialog) {
    auto& hints = hintsAtStart_[name];
    if (const auto [start, first] = sizeAtStart_.try_emplace(name, window->size()); first) {
      for (const QWidget* child : window->findChildren<QWidget*>())
        hints[child] = child->sizeHint().expandedTo(child->minimumSizeHint());
    } else if (start->second != window->size()) {
      fit_ << name + " changes size from " + dimensions(start->second) + " to " + dimensions(window->size()) +
                  " (grown: " + grownSince(window, hints).join(", ") + ")";
    }
  }

  qvtest::onEveryPage(window, [&] { lookAtPage(window, failed); });
}

void Legibility::lookAtPage(QWidget* window, bool failed) {
  Pictures pictures;
  const QList<QWidget*> controls = shownControls(window);
  // Numbers that stand too close, among the labels of one surface.
  std::vector<std::pair<QLabel*, Text>> numbers;
  for (QWidget* control : controls) {
    QWidget* surface = surfaceOf(control, window);
    const QRect face = inWindow(control, surface, control->rect());

    // The edit box of a line edit, of a spin box or of an editable combo.
    QLineEdit* edit = qobject_cast<QLineEdit*>(control);
    if (qobject_cast<QAbstractSpinBox*>(control)) edit = control->findChild<QLineEdit*>();
    auto* combo = qobject_cast<QComboBox*>(control);
    if (combo) edit = combo->lineEdit();
    if (edit && !combo) values_ << cutLine(edit, window, control);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) values_ << cutTextBox(plain, window);
    if (auto* rich = qobject_cast<QTextEdit*>(control)) values_ << cutTextBox(rich, window);
    if (auto* bar = qobject_cast<QProgressBar*>(control); bar && failed && bar->value() > bar->minimum())
      values_ << where(window, bar) +
                     QString(" stands at %1 of %2 after its transfer failed").arg(bar->value()).arg(bar->maximum());

    if (auto* view = qobject_cast<QChartView*>(control)) {
      const QList<ChartText> texts = chartTexts(view, surface);
      const QRect inside = inWindow(view->viewport(), surface, view->viewport()->rect());
      const bool counts = countsOnly(view->chart());
      for (qsizetype i = 0; i < texts.size(); ++i) {
        const ChartText& t = texts[i];
        const QString said = where(window, view) + " \"" + t.text + "\"";
        if (t.text.contains("...") || t.text.contains(QChar(0x2026))) charts_ << said + " is cut short";
        if (!inside.contains(t.ink)) charts_ << said + " is cut by the edge of the chart";
        if (counts && QRegularExpression("^-?[0-9]+[.,][0-9]+$").match(t.text).hasMatch())
          charts_ << said + " is a fraction on a chart of counts";
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
          if (t.ink.intersects(texts[j].ink))
            charts_ << said + " overlaps \"" + texts[j].text + "\"";
          else if (isNumber(t.text) && isNumber(texts[j].text))
            charts_ << tooClose(said, "\"" + texts[j].text + "\"", gapBetween(t.ink, texts[j].ink), t.item->font());
        }
      }
      const QList<Reading> readings = chartReadings(view, texts, surface);
      for (qsizetype i = 0; i < texts.size(); ++i)
        if (readings[i].ratio() < kLeastContrast)
          contrast_ << where(window, view) + " \"" + texts[i].text + "\": " + readings[i].said();
    }

    if (!control->isEnabled() || named(kDesignedColours, window, control)) continue;
    const QImage& image = pictures.of(surface);
    if (auto* gauge = qobject_cast<qv::Gauge*>(control)) contrast_ << gaugeFaults(gauge, surface, image, window);
    if (window == Form62 && control == Form62->PaintBox1) contrast_ << curveFaults(control, surface, image, window);
    if (auto* box = qobject_cast<QAbstractButton*>(control);
        box && (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control))) {
      if (const Reading r = readMark(box, surface, image); r.ratio() < kLeastContrast)
        contrast_ << where(window, box) + " \"" + box->text() +
                         "\": its ticked mark against its unticked face: " + r.said();
    }

    // The text of a label, a button or a check box, of an edit box or of a combo.
    std::optional<Text> text;
    std::optional<QRgb> colour;
    QRect within = fillsItsBackground(control) || qobject_cast<QPushButton*>(control) ? face : image.rect();
    if (auto* label = qobject_cast<QLabel*>(control)) {
      text = qvtest::textOf(label, surface);
      if (text && isNumber(text->text)) numbers.emplace_back(label, *text);
      if (QLabel* partner = text ? shadowPartner(label, *text, surface) : nullptr) {
        // Of a shadowed title, the copy on top is read in its own colour.
        const QObjectList& siblings = label->parentWidget()->children();
        if (siblings.indexOf(label) < siblings.indexOf(partner)) continue;
        colour = label->palette().color(label->foregroundRole()).rgb();
      }
    } else if (qobject_cast<QAbstractButton*>(control)) {
      text = qvtest::textOf(control, surface);
    } else if (edit || combo) {
      // The current text where the edit box or the combo's field draws it.
      const QString shown = edit ? edit->text() : combo->currentText();
      if (edit ? !showsText(edit, lineRoom(edit)) : shown.trimmed().isEmpty()) continue;
      QRect room;
      if (edit) {
        room = inWindow(edit, surface, lineRoom(edit));
      } else {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        room =
            inWindow(combo, surface,
                     combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo));
      }
      const QWidget* owner = edit ? edit : control;
      const QFontMetrics metrics(owner->font());
      const Qt::Alignment alignment = edit ? edit->alignment() : Qt::AlignLeft | Qt::AlignVCenter;
      const QRect line = QStyle::alignedRect(Qt::LeftToRight, alignment,
                                             QSize(metrics.horizontalAdvance(shown), metrics.height()), room);
      text = Text{shown,
                  line.size(),
                  room,
                  line,
                  {metrics.tightBoundingRect(shown).translated(line.x(), line.y() + metrics.ascent()) & room}};
      within = face;
    }
    if (!text) continue;
    auto* button = qobject_cast<QPushButton*>(control);
    const Reading r = button ? readCaption(image, button, *text) : readWords(image, *text, within, colour);
    if (r.ratio() < kLeastContrast) contrast_ << where(window, control) + " \"" + text->text + "\": " + r.said();
  }
  // Numbers of one row of labels stand apart.
  for (size_t i = 0; i < numbers.size(); ++i)
    for (size_t j = i + 1; j < numbers.size(); ++j) {
      const auto& [a, at] = numbers[i];
      const auto& [b, bt] = numbers[j];
      if (at.drawn.top() == bt.drawn.top() && at.drawn.height() == bt.drawn.height())
        values_ << tooClose(where(window, a) + " \"" + a->text() + "\"", where(window, b) + " \"" + b->text() + "\"",
                            gapBetween(at.words.value(0), bt.words.value(0)), a->font());
    }
}

TEST_F(Legibility, EveryWindowFitsAndShowsItsValuesAndMarksPlainly) {
  qvtest::visitWindowStates(folder, platform,
                            {[this](const qvtest::WindowState& state) {
                               for (const QString& name : state.windows) look(qvtest::window(name), state.failed);
                             },
                             [this](QWidget* dialog) { look(dialog, false, true); }});
  for (QStringList* found : {&fit_, &values_, &charts_, &contrast_}) {
    found->removeAll(QString());
    found->removeDuplicates();
  }
  EXPECT_TRUE(fit_.isEmpty()) << fit_.size() << " windows that do not fit a laptop's screen or change size:\n"
                              << fit_.join('\n').toStdString();
  EXPECT_TRUE(values_.isEmpty()) << values_.size() << " values not shown whole:\n" << values_.join('\n').toStdString();
  EXPECT_TRUE(charts_.isEmpty()) << charts_.size() << " chart texts not whole or overlapping:\n"
                                 << charts_.join('\n').toStdString();
  EXPECT_TRUE(contrast_.isEmpty()) << contrast_.size() << " texts and marks below 3:1:\n"
                                   << contrast_.join('\n').toStdString();
}
