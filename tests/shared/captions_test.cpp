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
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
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
#include <QTextDocument>
#include <QtMath>
#include <functional>

#include "archive/national_update_window.h"
#include "archive/update_window.h"
#include "collectors/memorandum_window.h"
#include "collectors/notepad_window.h"
#include "main/main_window.h"
#include "main/notices.h"
#include "methods/ambology_window.h"
#include "methods/astral_method_window.h"
#include "methods/best_of_week_window.h"
#include "methods/biorhythm_window.h"
#include "methods/cabalistic_methods_window.h"
#include "methods/crossed_results_window.h"
#include "methods/cyclometry_window.h"
#include "methods/digits_method_window.h"
#include "methods/distance_method_window.h"
#include "methods/dream_book_window.h"
#include "methods/fixed_extract_window.h"
#include "methods/fortune_methods_window.h"
#include "methods/lamp_method_window.h"
#include "methods/own_method_window.h"
#include "methods/pyramids_window.h"
#include "methods/spy_numbers_window.h"
#include "platform/http.h"
#include "play/hand_over.h"
#include "play/prize_calculator_window.h"
#include "play/progressions_window.h"
#include "play/slip_checker_window.h"
#include "play/slip_printer_window.h"
#include "play/system_checker_window.h"
#include "play/ten_lotto_picker_window.h"
#include "shared/draw_panel.h"
#include "shared/look.h"
#include "statistics/blocks_window.h"
#include "statistics/cadences_window.h"
#include "statistics/companions_window.h"
#include "statistics/decades_window.h"
#include "statistics/delay_window.h"
#include "statistics/even_odd_window.h"
#include "statistics/five_six_groups_window.h"
#include "statistics/frequency_window.h"
#include "statistics/national_wheel_window.h"
#include "statistics/number_ranking_window.h"
#include "statistics/pair_delay_window.h"
#include "statistics/pair_frequency_window.h"
#include "statistics/pair_ranking_window.h"
#include "statistics/ten_groups_window.h"
#include "statistics/three_four_groups_window.h"
#include "statistics/twelve_numbers_window.h"
#include "support/http_server.h"
#include "support/paths.h"
#include "support/program_folder.h"
#include "systems/build_your_own_window.h"
#include "systems/crossword_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/sestine_systems_window.h"
#include "systems/system_trend_window.h"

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

// A text as its control draws it, in the window's coordinates.
struct Text {
  QString text;
  QSize needed;         // the font's advance of the text and its height
  QRect room;           // the control's contents rectangle
  QRect drawn;          // where the text is drawn, by its advance and height
  QList<QRect> words;   // the ink of its words
};

QRect inWindow(const QWidget* control, const QWidget* window, const QRect& rect) {
  return rect.translated(control->mapTo(window, QPoint(0, 0)));
}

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

// The ink of the words of the lines of `text`, drawn as one block at `block` with `alignment`.
QList<QRect> wordsOf(const QString& text, const QFontMetrics& metrics, const QRect& block, Qt::Alignment alignment) {
  QList<QRect> words;
  const QStringList lines = text.split('\n');
  for (int l = 0; l < lines.size(); ++l) {
    const QString& line = lines[l];
    const int width = metrics.horizontalAdvance(line);
    int x = block.left();
    if (alignment & Qt::AlignRight) x = block.right() + 1 - width;
    else if (alignment & Qt::AlignHCenter) x = block.left() + (block.width() - width) / 2;
    const int y = block.top() + l * metrics.lineSpacing();
    for (int i = 0; i < line.size();) {
      if (line[i].isSpace()) {
        ++i;
        continue;
      }
      int end = i;
      while (end < line.size() && !line[end].isSpace()) ++end;
      words << metrics.tightBoundingRect(line.mid(i, end - i))
                   .translated(x + metrics.horizontalAdvance(line.left(i)), y + metrics.ascent());
      i = end;
    }
  }
  return words;
}

QSize plainSize(const QString& text, const QFontMetrics& metrics) {
  int width = 0;
  const QStringList lines = text.split('\n');
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  return {width, metrics.height() + (int(lines.size()) - 1) * metrics.lineSpacing()};
}

// A text of `needed` size drawn into `room` with `alignment`; `block`, when given, is where
// the text itself goes (a button's caption beside its icon). Rich texts count as one block.
Text placed(QWidget* control, const QWidget* window, const QString& text, QSize needed, const QRect& room,
            Qt::Alignment alignment, QRect block = {}, bool plain = true) {
  if (block.isNull()) block = QStyle::alignedRect(control->layoutDirection(), alignment, needed, room);
  const QRect drawn = inWindow(control, window, block);
  const QList<QRect> words = plain ? wordsOf(text, control->fontMetrics(), drawn, alignment) : QList<QRect>{drawn};
  return {text, needed, inWindow(control, window, room), drawn, words};
}

std::optional<Text> labelText(QLabel* label, const QWidget* window) {
  if (label->text().trimmed().isEmpty()) return {};
  const QFontMetrics metrics(label->font());
  const int m = label->margin();
  QRect room = label->contentsRect().adjusted(m, m, -m, -m);
  const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
  const int indent = label->indent() >= 0 ? label->indent() : (label->frameWidth() > 0 ? metrics.horizontalAdvance('x') / 2 : 0);
  if (alignment & Qt::AlignLeft) room.setLeft(room.left() + indent);
  if (alignment & Qt::AlignRight) room.setRight(room.right() - indent);
  const bool rich = label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
  QSize needed;
  if (label->wordWrap()) {
    needed = {room.width(), label->heightForWidth(label->width()) - (label->height() - room.height())};
  } else if (rich) {
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    document.setHtml(label->text());
    needed = {qCeil(document.idealWidth()), qCeil(document.size().height())};
  } else {
    needed = plainSize(label->text(), metrics);
  }
  return placed(label, window, label->text(), needed, room, alignment, {}, !rich && !label->wordWrap());
}

std::optional<Text> buttonText(QAbstractButton* button, const QWidget* window) {
  const QString text = QString(button->text()).remove('&');
  if (text.trimmed().isEmpty()) return {};
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  const bool check = qobject_cast<QCheckBox*>(button) != nullptr;
  const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
  const QStyle::SubElement element = check ? QStyle::SE_CheckBoxContents
                                     : radio ? QStyle::SE_RadioButtonContents
                                             : QStyle::SE_PushButtonContents;
  const QRect room = button->style()->subElementRect(element, &option, button);
  const QSize textSize = plainSize(text, button->fontMetrics());
  if (check || radio) return placed(button, window, text, textSize, room, Qt::AlignLeft | Qt::AlignVCenter);
  // A push button centres its icon and its caption together, the icon first.
  const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
  QRect block = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, textSize + QSize(iconWidth, 0), room);
  if (button->layoutDirection() == Qt::LeftToRight) block.setLeft(block.left() + iconWidth);
  else block.setRight(block.right() - iconWidth);
  return placed(button, window, text, textSize + QSize(iconWidth, 0), room, Qt::AlignCenter, block);
}

// A combo shows the chosen item in its edit field; every item must fit, as any may be chosen.
std::optional<Text> comboText(QComboBox* combo, const QWidget* window) {
  QString widest = combo->currentText();
  const QFontMetrics metrics(combo->font());
  for (int i = 0; i < combo->count(); ++i)
    if (metrics.horizontalAdvance(combo->itemText(i)) > metrics.horizontalAdvance(widest)) widest = combo->itemText(i);
  if (widest.trimmed().isEmpty()) return {};
  QRect room;
  if (const QLineEdit* edit = combo->lineEdit()) {
    const QMargins margins = edit->textMargins();
    room = edit->geometry().marginsRemoved(margins).adjusted(2, 0, -2, 0);
  } else {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.frame = combo->hasFrame();
    room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
               .adjusted(1, 0, -1, 0);
  }
  return placed(combo, window, widest, plainSize(widest, metrics), room, Qt::AlignLeft | Qt::AlignVCenter);
}

std::optional<Text> textOf(QWidget* control, const QWidget* window) {
  if (auto* label = qobject_cast<QLabel*>(control)) return labelText(label, window);
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return buttonText(button, window);
  if (auto* combo = qobject_cast<QComboBox*>(control)) return comboText(combo, window);
  return {};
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

QString where(const QWidget* window, const QWidget* control) {
  return window->objectName() + "/" + (control->objectName().isEmpty() ? control->metaObject()->className()
                                                                        : control->objectName());
}

QString size(QSize s) { return QString("%1x%2").arg(s.width()).arg(s.height()); }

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
  if (!s || !t || !shadow.text || !title.text || s->text() != t->text() || s->font() != t->font()) return false;
  const QPoint apart = shadow.text->drawn.topLeft() - title.text->drawn.topLeft();
  return std::abs(apart.x()) == 1 && apart.y() == apart.x() && shadow.text->drawn.size() == title.text->drawn.size() &&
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
  // The layouts take the new texts in as the event loop does after a click: a request to lay
  // out again climbs one parent a round.
  for (int round = 0; round < 12; ++round) QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  window->grab();  // lays a window never shown out as a show would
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
      found << name + " " + size(t.needed) + " in " + size(t.room.size());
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
  QStringList found = faults(window);
  for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
    const int current = tabs->currentIndex();
    for (int page = 0; page < tabs->count(); ++page) {
      if (page == current) continue;
      tabs->setCurrentIndex(page);
      found << faults(window);
    }
    tabs->setCurrentIndex(current);
  }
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

QWidget* window(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name) return w;
  throw std::logic_error("no window " + name.toStdString());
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
  // Brings windows into a state, then checks them.
  void check(const QStringList& windows, const std::function<void()>& drive = {}) {
    if (drive) qv::runGuarded(drive);  // an error of a step shows in platform.errors
    const QStringList refusals = platform.messages + platform.errors;  // questions are answered yes
    EXPECT_TRUE(refusals.isEmpty()) << windows.join(' ').toStdString() << " not reached: "
                                    << refusals.join('\n').toStdString();
    platform.clearRecords();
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
  // Every window at start (the date editor opens only past the built-in calendar's last draw,
  // beyond the sample archive: it is seen in this state).
  QStringList all;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isWindow() && !w->objectName().isEmpty() && !qobject_cast<QMenu*>(w)) all << w->objectName();
  check(all);

  // Delays, outings and frequencies of the ninety numbers, their chart.
  check({"Form2", "Form3", "Form50"}, [] {
    Form1->ComboBox1->write("Su Tutte le Ruote");
    Form1->BitBtn5->press();
    Form1->BitBtn8->press();
    Form2->BitBtn5->press();
    Form2->BitBtn9->press();
  });
  check({"Form3", "Form50"}, [] {
    Form3->Button1->press();
    Form3->BitBtn4->press();
  });
  // Groups of twelve numbers, decades and cadences with their tables, companions, pairs.
  check({"Form4"}, [] {
    Form1->BitBtn9->press();
    for (int i = 0; i < 7; ++i) Form4->numeri[i]->write(QString::number(3 + 11 * i));
    Form4->button1->press();
  });
  check({"Form5", "Form18"}, [] {
    Form1->BitBtn10->press();
    Form5->BitBtn5->press();
    Form5->BitBtn6->press();
  });
  check({"Form6", "Form19"}, [] {
    Form1->BitBtn11->press();
    Form6->BitBtn5->press();
    Form6->BitBtn6->press();
  });
  check({"Form30"}, [] { Form1->BitBtn29->press(); });
  check({"Form30"}, [] {
    Form1->ComboBox10->write("frequenza");
    Form1->BitBtn29->press();
  });
  check({"Form8"}, [] {
    Form1->BitBtn17->press();
    Form8->Edit[0]->write("10");
    Form8->Edit[1]->write("20");
    Form8->BitBtn5->press();
  });
  check({"Form9", "Form40"}, [] {
    for (auto* opener : {Form1->BitBtn14, Form1->BitBtn13}) opener->press();
    for (PairWindow* w : {static_cast<PairWindow*>(Form9), static_cast<PairWindow*>(Form40)}) {
      w->Edit7->write("5");
      w->button1->press();
    }
  });
  check({"Form10", "Form11", "Form12", "Form13", "Form14"}, [] {
    Form1->BitBtn15->press();
    Form10->BitBtn1->press();
    Form10->BitBtn2->press();
    for (const TForm10::Area& area : Form10->aree) area.analisi->press();
  });
  check({"Form15"}, [] {
    Form1->BitBtn16->press();
    Form15->BitBtn5->press();
  });
  // Rankings: numbers and pairs, the pairs of a wheel, the thirty bars.
  check({"Form44", "Form51"}, [] {
    Form1->e->press();
    Form44->BitBtn5->press();
    Form44->BitBtn9->press();
  });
  check({"Form16", "Form17"}, [] {
    Form1->BitBtn18->press();
    Form16->BitBtn5->press();
    Form1->BitBtn20->press();
  });
  // Groups of ten, of five and six, of three and four: search, best interval, family report.
  check({"Form42", "Form43", "Form47"}, [] {
    Form1->BitBtn34->press();
    Form42->button1->press();
    Form42->BitBtn6->press();
    Form42->BitBtn8->press();
  });
  check({"Form64", "Form65", "Form66"}, [] {
    Form1->BitBtn68->press();
    Form64->button1->press();
    Form64->BitBtn6->press();
    Form64->BitBtn8->press();
  });
  check({"Form82", "Form83", "Form84"}, [] {
    Form1->BitBtn75->press();
    Form82->button1->press();
    Form82->BitBtn6->press();
    Form82->BitBtn8->press();
  });
  // The national wheel with its delays, pairs and decades.
  check({"Form72", "Form2", "Form3", "Form75", "Form76"}, [] {
    Form1->BitBtn74->press();
    Form72->BitBtn5->press();
    Form72->BitBtn8->press();
    Form72->BitBtn21->press();
    Form72->BitBtn29->press();
  });
  check({"Form76"}, [] {
    Form72->ComboBox10->write("frequenza");
    Form72->BitBtn29->press();
  });

  // Forecasting methods: each window after its computation on the shown draw.
  check({"Form20"}, [] {
    Form1->BitBtn23->press();
    Form20->BitBtn1->press();
    Form20->BitBtn2->press();
  });
  check({"Form27", "Form38"}, [] {
    Form1->BitBtn31->press();
    Form27->button1->press();
    Form27->SpeedButton4->press();
    Form27->ComboBox8->write("3850");
    Form27->BitBtn8->press();
    Form27->BitBtn9->press();
  });
  check({"Form27"}, [] {
    Form27->SpeedButton1->press();  // the simulation uncovered
    Form27->BitBtn5->press();
  });
  check({"Form33"}, [] {
    Form1->BitBtn30->press();
    Form33->button1->press();
  });
  check({"Form35", "Form37"}, [] {
    Form1->BitBtn32->press();
    Form35->Edit2->write("3");
    Form35->Edit3->write("4");
    Form35->Edit4->write("5");
    Form35->button1->press();
    Form35->BitBtn11->press();
    Form35->BitBtn13->press();
  });
  for (SevenMethodsWindow* w : {static_cast<SevenMethodsWindow*>(Form39), static_cast<SevenMethodsWindow*>(Form41)}) {
    check({w->objectName()}, [w] {
      w->apri();
      for (qv::Button* method : w->metodi) method->press();
      w->BitBtn12->press();
    });
  }
  check({"Form45"}, [] {
    Form1->BitBtn48->press();
    for (int n = 1; n <= 16; ++n) Form45->eClick(3 * n - 2);
    Form45->button1->press();
    Form45->BitBtn12->press();
  });
  check({"Form54"}, [] {
    Form1->BitBtn50->press();
    Form54->BitBtn50->press();
  });
  check({"Form57"}, [] {
    Form1->BitBtn59->press();
    Form57->button1->press();
  });
  check({"Form58"}, [] {
    Form1->BitBtn60->press();
    Form58->CheckBox2->write(true);
    for (int p : {1, 2, 3}) Form58->eClick(p);
    Form58->button1->press();
    Form58->SpeedButton2->press();
  });
  check({"Form61"}, [this] {
    Form1->BitBtn64->press();
    QFile dictionary(QString::fromStdString(qvtest::dataDir()) + "/cabala.dat");
    dictionary.open(QIODevice::ReadOnly);
    folder.write("cabala.dat", dictionary.readAll().toStdString());
    Form61->Edit1->write("gatto");
    Form61->BitBtn1->press();
  });
  check({"Form62"}, [] {
    Form1->BitBtn65->press();
    Form62->MaskEdit1->write("12/05/1970");
    Form62->BitBtn1->press();
  });
  check({"Form63"}, [] {
    Form1->BitBtn66->press();
    Form63->sp[0]->onClick();
  });
  check({"Form67"}, [] {
    Form1->BitBtn70->press();
    Form67->BitBtn6->press();
    Form67->CheckBox3->write(true);
  });
  check({"Form68"}, [] {
    Form1->BitBtn71->press();
    Form68->button1->press();
  });
  check({"Form78", "Form79", "Form80"}, [] {
    Form1->BitBtn38->press();
    Form78->Edit1->setText("9");
    Form78->BitBtn6->press();
    Form78->BitBtn7->press();
    Form78->BitBtn8->press();
  });

  // Systems: every system of the two catalogues marked, one developed with its trend;
  // the user's own system and the crossword developed.
  check({"Form31"}, [] { Form1->BitBtn47->press(); });
  for (qv::Button* system : Form31->sistemi) check({"Form31"}, [system] { system->press(); });
  check({"Form31", "Form32"}, [] {
    Form31->SpeedButton55->press();
    Form31->SpeedButton49->press();
    Form31->BitBtn3->press();
    Form32->BitBtn1->press();
  });
  check({"Form60"}, [] { Form1->BitBtn63->press(); });
  for (qv::Button* system : Form60->b) check({"Form60"}, [system] { system->press(); });
  check({"Form60"}, [] {
    Form60->SpeedButton55->press();
    Form60->SpeedButton49->press();
  });
  check({"sistem"}, [] {
    Form1->BitBtn49->press();
    for (int n = 1; n <= 10; ++n) sistem->bClick(n);
    sistem->BitBtn1->press();
    sistem->BitBtn3->press();
    sistem->CheckBox[0]->write(true);
    sistem->BitBtn2->press();
  });
  check({"Form55"}, [] {
    Form1->BitBtn52->press();
    Form55->BitBtn1->press();
    Form55->BitBtn2->press();
  });

  // Playing: slips checked, prizes, a system checked slip by slip, progressions, the bet
  // slip with its 10eLotto pad and the stakes of a method's slips.
  check({"Form22"}, [] {
    Form1->BitBtn24->press();
    for (int s = 0; s < 3; ++s)
      for (int c = 0; c < 5; ++c) Form22->celle[s][c]->write(QString::number(1 + 7 * s + c));
    Form22->BitBtn5->press();
    Form22->BitBtn14->press();
  });
  check({"Form23"}, [] {
    Form1->BitBtn25->press();
    Form23->edit2->write("3");
    Form23->Edit3->write("1");
    Form23->Edit4->write("0,5");
    Form23->RadioButton4->setChecked(true);
    Form23->RadioButton1->setChecked(true);
    Form23->BitBtn1->press();
  });
  check({"Form31", "Form53"}, [] {
    Form1->BitBtn47->press();
    Form31->BitBtn1->press();
  });
  check({"Form46"}, [] {
    qv::SystemHandOver h;
    for (int i = 0; i < 30; ++i) h.lines.push_back(QString("%1 %2 %3 72 73").arg(12 + i % 5).arg(13 + i % 5).arg(40 + i).toStdString());
    h.stakes = {"0,8", "0,2", "0", "0"};
    h.wheel = "Su Tutte le Ruote";
    h.drawLabel = "3850";
    h.title = "Sistema: Nuovo Sistema";
    Form46->esportaincontrollo(h);
    Form46->BitBtn9->press();
    Form46->BitBtn6->press();
  });
  check({"Form81"}, [] {
    Form1->BitBtn40->press();
    Form81->BitBtn1->press();
  });
  check({"Form69", "Form34"}, [] {
    Form1->BitBtn72Click();
    for (int n : {5, 12, 80}) Form69->bClick(n);
    Form69->BitBtn2->press();
    for (int n = 1; n <= 10; ++n) Form34->bClick(9 * n);
  });
  check({"Form69"}, [] { Form34->BitBtn2->press(); });
  check({"Form85"}, [] { Form20->BitBtn20->press(); });

  // The Memorandum full, its two dialogs, the notepad with a document.
  platform.onModal = [this](QWidget* modal) {
    found_ << faultsOnEveryPage(modal);
    modal->hide();
  };
  check({"Form49"}, [] {
    Form1->Memorandum1->trigger();
    for (int k = 0; k < 32; ++k) Form49->Edit[k]->write(QString::number(k + 1));
    Form49->BitBtn13->press();
    for (int k = 1; k <= 10; ++k) Form49->EditClica(k);
    Form49->BitBtn4->press();
    Form49->BitBtn2->press();
  });
  check({"MainForm"}, [this] {
    Form35->BitBtn12->press();
    platform.clearRecords();  // the export's notice
    MainForm->showWindow();
  });
  check({"Form48"}, [] { Form48->mostraSuggerimento("Clicca sui numeri in rosso per selezionare da 4 a 32 numeri."); });
  platform.onModal = {};

  // The archive: the national wheel's add and edit, the two updates failing.
  check({"Form73", "Form26"}, [] {
    Form72->BitBtn12->press();
    Form72->BitBtn26->press();
  });
  check({"Form70", "Form74"}, [] {
    qvtest::HttpServer server;  // answers nothing: each update ends as without a connection
    qv::setDownloadHost(server.base());
    Form1->BitBtn73->press();
    Form70->BitBtn1->press();
    Form74->showWindow();
    Form74->BitBtn1->press();
    qv::setDownloadHost({});
  });
  check({"Form29", "Form36"}, [] {
    Form1->Aiuto1->trigger();
    Form1->Regolamento1->trigger();
  });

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
