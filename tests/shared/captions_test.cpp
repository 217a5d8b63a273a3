// Every text of every window is whole: each label, button, check box and combo shows its
// whole text inside its contents and inside the visible part of its window, and no control
// covers another's text except where the window's design puts one over the other. The
// windows are checked at start and in the states their tests reach, in the program's look
// and in its font one pixel larger; the suite runs a second time with the condensed faces
// of the fonts hidden, as on a system that lacks them. With QV_CAPTIONS_PICTURES naming a
// folder, each window is saved there as a picture in every state it is checked in.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>

#include "shared/draw_panel.h"
#include "shared/look.h"
#include "shared/window_states.h"
#include "shared/window_texts.h"
#include "support/program_folder.h"

using qvtest::dimensions;
using qvtest::inWindow;
using qvtest::shadowPair;
using qvtest::Text;
using qvtest::textOf;
using qvtest::where;
using qvtest::window;

namespace {

// Where a window's design puts one control over another's text, and why. Every such place
// is checked to stand as designed: a control in a caption's gap lies between two of its words,
// a cover hides the whole panel under it. The shadowed titles (qv::look::shadowedLabel) are
// the one rule for every window: a copy of the title in the same font, a pixel away on both
// axes, lies under the title, and the title on top reads on its background.
enum class Overlap { InCaptionGap, CoversPanel };
struct DesignedOverlap {
  const char* window;
  const char* over;
  const char* under;
  Overlap how;
  const char* reason;
};
const DesignedOverlap kDesignedOverlaps[] = {
    {"Form72", "ComboBox7", "BitBtn21", Overlap::InCaptionGap,
     "the count of \"Mostra i ... Ambi piu'\" is chosen inside the caption"},
    {"Form27", "Panel7", "Panel6", Overlap::CoversPanel,
     "the lamp's cover lies over the simulation until \"Consulta il Genio della Lampada\""},
};

// The contents of a scroll area that holds controls (a window's, on a small screen).
bool scrolledContents(const QWidget* widget) {
  const QWidget* viewport = widget->parentWidget();
  const auto* area = qobject_cast<const QScrollArea*>(viewport ? viewport->parentWidget() : nullptr);
  return area && area->widget() == widget;
}

// The part of a control that its parents and its window leave visible; a control inside
// scrolled contents is visible where it lies inside them, as it can be scrolled into view.
QRect visiblePart(const QWidget* control, const QWidget* window) {
  QRect part = inWindow(control, window, control->rect());
  for (const QWidget* p = control->parentWidget(); p && p != window; p = p->parentWidget()) {
    part &= inWindow(p, window, p->rect());
    if (scrolledContents(p)) return part;
  }
  return part & window->rect();
}

// Controls whose inner widgets belong to them: their parts are not looked at one by one (a
// scroll area holding controls is no such control).
bool whole(const QWidget* control) {
  return qobject_cast<const QComboBox*>(control) || qobject_cast<const QAbstractSpinBox*>(control) ||
         (qobject_cast<const QAbstractScrollArea*>(control) && !qobject_cast<const QScrollArea*>(control)) ||
         qobject_cast<const QCalendarWidget*>(control) ||
         qobject_cast<const QTabBar*>(control) || qobject_cast<const QMenuBar*>(control);
}

// Where a control paints over what lies under it: a label its text (or its whole face when
// it fills its background), a check box its box and text, a bare container nothing.
QList<QRect> coverOf(QWidget* control, const QWidget* window, const std::optional<Text>& text) {
  const QRect face = visiblePart(control, window);
  auto* label = qobject_cast<QLabel*>(control);
  const bool filled = control->autoFillBackground() || control->styleSheet().contains("background");
  if (label) {
    if (filled || label->frameShape() != QFrame::NoFrame || !label->pixmap().isNull()) return {face};
    return text ? text->words : QList<QRect>{};
  }
  if (auto* box = qobject_cast<QAbstractButton*>(control); box && !qobject_cast<QPushButton*>(control)) {
    QStyleOptionButton option;
    option.initFrom(box);
    const bool radio = qobject_cast<QRadioButton*>(control) != nullptr;
    QList<QRect> cover{inWindow(box, window,
                                box->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator
                                                                   : QStyle::SE_CheckBoxIndicator,
                                                             &option, box))};
    if (text) cover << text->words;
    return cover;
  }
  if (qobject_cast<QAbstractButton*>(control) || whole(control) || qobject_cast<QLineEdit*>(control) ||
      qobject_cast<QProgressBar*>(control) || qobject_cast<QTabWidget*>(control) || filled)
    return {face};
  return {};
}

struct Control {
  QWidget* widget;
  QList<int> order;  // paint order: a control paints over those with a smaller order
  std::optional<Text> text;
  QList<QRect> cover;
};

QList<int> paintOrder(const QWidget* control, const QWidget* window) {
  QList<int> order;
  for (const QWidget* w = control; w != window; w = w->parentWidget())
    order.prepend(int(w->parentWidget()->children().indexOf(const_cast<QWidget*>(w))));
  return order;
}

void collect(QWidget* parent, QWidget* window, QList<Control>& controls) {
  for (QObject* object : parent->children()) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || widget->isWindow() || !widget->isVisibleTo(window)) continue;
    std::optional<Text> text = textOf(widget, window);
    controls.append({widget, paintOrder(widget, window), text, coverOf(widget, window, text)});
    if (!whole(widget)) collect(widget, window, controls);
  }
}

// How well a label's text stands out from what it is drawn on, the nearest filled background.
double legibility(const QLabel* label) {
  const QWidget* ground = label->parentWidget();
  while (!ground->autoFillBackground() && !ground->isWindow()) ground = ground->parentWidget();
  return qv::look::contrast(label->palette().color(label->foregroundRole()),
                            ground->palette().color(ground->backgroundRole()));
}

// A shadow and its title: the same text in the same font, drawn a pixel apart on both axes,
// the title on top standing out from the background as well as its shadow does, or at least
// as much as large text needs to be read (3:1).
bool shadowOf(const Control& shadow, const Control& title) {
  auto* s = qobject_cast<QLabel*>(shadow.widget);
  auto* t = qobject_cast<QLabel*>(title.widget);
  return s && t && shadow.text && title.text && shadowPair(s, *shadow.text, t, *title.text) &&
         legibility(t) >= std::min(legibility(s), 3.0);
}

// `over` stands between two words of one line, level with them.
bool inGap(const QRect& over, const QList<QRect>& words) {
  for (int i = 0; i + 1 < words.size(); ++i) {
    const QRect span = words[i].united(words[i + 1]);
    if (words[i].right() < over.left() && over.right() < words[i + 1].left() && over.top() <= span.top() &&
        span.bottom() <= over.bottom())
      return true;
  }
  return false;
}

bool above(const Control& a, const Control& b) {
  return std::lexicographical_compare(b.order.begin(), b.order.end(), a.order.begin(), a.order.end());
}

const Control* named(const QList<Control>& controls, const QString& name) {
  const auto found =
      std::find_if(controls.begin(), controls.end(), [&](const Control& c) { return c.widget->objectName() == name; });
  return found == controls.end() ? nullptr : &*found;
}

// The controls of a panel that a designed cover hides are not seen (they are checked in the
// states without the cover).
void dropCoveredPanels(QList<Control>& controls, const QWidget* window) {
  for (const DesignedOverlap& d : kDesignedOverlaps) {
    if (d.how != Overlap::CoversPanel || window->objectName() != d.window) continue;
    const Control* cover = named(controls, d.over);
    const Control* panel = named(controls, d.under);
    if (!cover || !panel || !above(*cover, *panel)) continue;
    const QWidget* hidden = panel->widget;
    controls.removeIf([&](const Control& c) { return c.widget == hidden || hidden->isAncestorOf(c.widget); });
  }
}

// A designed overlap that does not stand as designed, or empty.
QString misplaced(const DesignedOverlap& d, const QList<Control>& controls, const QWidget* window) {
  const Control* over = named(controls, d.over);
  const Control* under = named(controls, d.under);
  if (!over || !under) return {};
  const bool asDesigned = d.how == Overlap::InCaptionGap
                              ? under->text && inGap(visiblePart(over->widget, window), under->text->words)
                              : visiblePart(over->widget, window).contains(visiblePart(under->widget, window));
  return asDesigned ? QString() : QString("%1/%2 does not lie as designed over %3: %4").arg(d.window, d.over, d.under, d.reason);
}

// What the window, as it now stands, shows of its texts cut or covered.
QStringList faults(QWidget* window) {
  qvtest::layOut(window);
  QList<Control> controls;
  collect(window, window, controls);
  QStringList found;
  for (const DesignedOverlap& d : kDesignedOverlaps)
    if (window->objectName() == d.window) found << misplaced(d, controls, window);
  dropCoveredPanels(controls, window);
  for (const Control& c : controls) {
    if (!c.text) continue;
    const Text& t = *c.text;
    const QString name = where(window, c.widget) + " \"" + t.text + "\"";
    if (t.needed.width() > t.room.width() || t.needed.height() > t.room.height())
      found << name + " " + dimensions(t.needed) + " in " + dimensions(t.room.size());
    if (!visiblePart(c.widget, window).contains(t.drawn)) found << name + " is cut by the edge of its panel or window";
  }
  for (const Control& over : controls) {
    for (const Control& under : controls) {
      if (!under.text || !above(over, under)) continue;
      if (shadowOf(under, over)) continue;
      if (shadowOf(over, under)) {
        found << where(window, over.widget) + " is a shadow drawn over its title " + where(window, under.widget) +
                     " \"" + under.text->text + "\"";
        continue;
      }
      bool covers = false;
      for (const QRect& a : over.cover)
        for (const QRect& b : under.text->words) covers = covers || a.intersects(b);
      if (covers)
        found << where(window, over.widget) + " covers the text of " + where(window, under.widget) + " \"" +
                     under.text->text + "\"";
    }
  }
  found.removeAll(QString());
  return found;
}

// The window in every page of its tab controls.
QStringList faultsOnEveryPage(QWidget* window) {
  QStringList found;
  qvtest::onEveryPage(window, [&] { found << faults(window); });
  found.removeDuplicates();
  return found;
}

// The copies of the main viewer in every window.
QList<qv::DrawPanel*> allPanels() {
  QList<qv::DrawPanel*> panels;
  for (QWidget* w : QApplication::topLevelWidgets()) panels << w->findChildren<qv::DrawPanel*>();
  return panels;
}

// The text of the label that stands just left of `label`, on its line.
QString captionBefore(const QLabel* label) {
  const QLabel* nearest = nullptr;
  for (const QLabel* other : label->parentWidget()->findChildren<QLabel*>()) {
    const QRect g = other->geometry();
    if (other != label && g.right() < label->x() && g.top() < label->geometry().center().y() &&
        label->geometry().center().y() < g.bottom() && (!nearest || g.x() > nearest->x()))
      nearest = other;
  }
  return nearest ? nearest->text() : QString();
}

// The windows in the program's look, and in its font one pixel larger: a control sized from
// its text stays whole at any size, one given a width that only just fits does not.
class Captions : public qvtest::SampleProgramTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    qv::look::applyApplicationLook();
    QFont font = QApplication::font();
    font.setPixelSize(font.pixelSize() + GetParam());
    QApplication::setFont(font);
    SampleProgramTest::SetUp();
  }
  void TearDown() override {
    SampleProgramTest::TearDown();
    QApplication::setFont(font_);
    QApplication::setStyle(QStyleFactory::create(style_));
  }
  // Checks the windows of a state.
  void check(const QStringList& windows) {
    static const QString pictures = qEnvironmentVariable("QV_CAPTIONS_PICTURES");
    for (const QString& name : windows) {
      found_ << faultsOnEveryPage(window(name));
      if (!pictures.isEmpty()) window(name)->grab().save(QString("%1/%2-%3.png").arg(pictures, name).arg(++picture_));
    }
  }
  QStringList found_;
  int picture_ = 0;

 private:
  QFont font_ = QApplication::font();
  QString style_ = QApplication::style()->name();
};

}  // namespace

TEST_P(Captions, EveryWindowShowsItsWholeTextInEveryState) {
  qvtest::visitWindowStates(folder, platform,
                             {[this](const qvtest::WindowState& state) { check(state.windows); },
                              [this](QWidget* dialog) { found_ << faultsOnEveryPage(dialog); }});

  // Every copy of the main viewer names the draw it shows as the main viewer does.
  for (const qv::DrawPanel* panel : allPanels()) {
    const QString caption = captionBefore(panel->tot);
    if (caption != "Estrazione Visualizzata N:")
      found_ << where(panel->window(), panel) + " names its draw \"" + caption + "\"";
  }

  found_.removeDuplicates();
  EXPECT_TRUE(found_.isEmpty()) << found_.size() << " faults:\n" << found_.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fonts, Captions, ::testing::Values(0, 1), [](const ::testing::TestParamInfo<int>& info) {
  return info.param == 0 ? "ProgramFont" : "OnePixelLarger";
});
