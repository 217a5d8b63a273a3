#pragma once
// Where the controls of a window draw their texts, for the tests that look at every window:
// a label's, a button's, a check box's or a combo's text, the room it has and the ink of its
// words, all in the window's coordinates.
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QLabel;
class QWidget;

namespace qvtest {

// A text as its control draws it, in the window's coordinates.
struct Text {
  QString text;
  QSize needed;        // the font's advance of the text and its height
  QRect room;          // the control's contents rectangle
  QRect drawn;         // where the text is drawn, by its advance and height
  QList<QRect> words;  // the ink of its words
};

QRect inWindow(const QWidget* control, const QWidget* window, const QRect& rect);

// The text of a label, a button, a check box, a radio button or a combo (its widest item, as
// any may be chosen); nothing for other controls and empty texts.
std::optional<Text> textOf(QWidget* control, const QWidget* window);

// A shadowed title (qv::look::shadowedLabel): the same text in the same font, drawn a pixel
// apart on both axes.
bool shadowPair(const QLabel* a, const Text& aText, const QLabel* b, const Text& bText);

// "window/control" by their names (a control without a name by its class).
QString where(const QWidget* window, const QWidget* control);
// "640x480".
QString dimensions(QSize size);
// The top-level window of this name.
QWidget* window(const QString& name);

}  // namespace qvtest
