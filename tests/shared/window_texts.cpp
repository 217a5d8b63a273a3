/*
 * Measures where the text of a label, button or combo box is drawn and how much room it needs, in
 * the coordinates of its window. textOf picks a measurer by control kind. Each measurer finds the
 * room from the widget's style or geometry and the size its text needs, then passes both to
 * placed. placed aligns that size inside the room and, for plain text, splits it into the ink
 * rectangles of its words with wordsOf. shadowPair recognises a label drawn twice one pixel apart,
 * and where, dimensions and window name things for test reports.
 */
#include "shared/window_texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QtMath>
#include <stdexcept>

namespace qvtest {

QRect inWindow(const QWidget* control, const QWidget* window, const QRect& rect) {
  // mapTo gives the control's origin in window coordinates, and the rectangle is moved by it.
  return rect.translated(control->mapTo(window, QPoint(0, 0)));
}

namespace {

// The ink of the words of the lines of `text`, drawn as one block at `block` with `alignment`.
QList<QRect> wordsOf(const QString& text, const QFontMetrics& metrics, const QRect& block, Qt::Alignment alignment) {
  QList<QRect> words;
  const QStringList lines = text.split('\n');
  for (int l = 0; l < lines.size(); ++l) {
    const QString& line = lines[l];
    const int width = metrics.horizontalAdvance(line);
    int x = block.left();
    // right() is inclusive, so the +1 makes a line end exactly at the block's right edge.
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
      // tightBoundingRect is relative to the baseline, so each word is moved by the advance of the
      // text before it and by the ascent.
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
  // Three lines need one line height plus two line spacings.
  return {width, metrics.height() + (int(lines.size()) - 1) * metrics.lineSpacing()};
}

// A text of `needed` size drawn into `room` with `alignment`; `block`, when given, is where
// the text itself goes (a button's caption beside its icon). Rich texts count as one block.
Text placed(QWidget* control, const QWidget* window, const QString& text, QSize needed, const QRect& room,
            Qt::Alignment alignment, QRect block = {}, bool plain = true) {
  // alignedRect places the needed size within the room; when the text is larger than the room, the
  // block reaches past it.
  if (block.isNull()) block = QStyle::alignedRect(control->layoutDirection(), alignment, needed, room);
  const QRect drawn = inWindow(control, window, block);
  const QList<QRect> words = plain ? wordsOf(text, control->fontMetrics(), drawn, alignment) : QList<QRect>{drawn};
  // The room is reported in window coordinates too, so the text can be compared against it.
  return {text, needed, inWindow(control, window, room), drawn, words};
}

std::optional<Text> labelText(QLabel* label, const QWidget* window) {
  if (label->text().trimmed().isEmpty()) return {};
  const QFontMetrics metrics(label->font());
  const int m = label->margin();
  QRect room = label->contentsRect().adjusted(m, m, -m, -m);
  const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
  // A negative indent means the default: half the width of an x when the label has a frame,
  // otherwise none.
  const int indent = label->indent() >= 0 ? label->indent() : (label->frameWidth() > 0 ? metrics.horizontalAdvance('x') / 2 : 0);
  if (alignment & Qt::AlignLeft) room.setLeft(room.left() + indent);
  if (alignment & Qt::AlignRight) room.setRight(room.right() - indent);
  const bool rich = label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
  QSize needed;
  if (label->wordWrap()) {
    // The height is the label's height for its width, minus what the label adds around the room.
    needed = {room.width(), label->heightForWidth(label->width()) - (label->height() - room.height())};
  } else if (rich) {
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    document.setHtml(label->text());
    // Sized as a document without margin in the label's font, at its ideal width.
    needed = {qCeil(document.idealWidth()), qCeil(document.size().height())};
  } else {
    needed = plainSize(label->text(), metrics);
  }
  // Only text that is neither rich nor wrapped is split into words; other text counts as one
  // block.
  return placed(label, window, label->text(), needed, room, alignment, {}, !rich && !label->wordWrap());
}

std::optional<Text> buttonText(QAbstractButton* button, const QWidget* window) {
  // The ampersands that mark a shortcut are removed for measuring, while the style option keeps
  // the original text.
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
  // The icon and caption are centred as one block, then the icon's part is cut from the leading
  // side. A 16-pixel icon and a 60-pixel caption in a 100-pixel room give an 80-pixel block at 10,
  // so the caption starts at 30.
  QRect block = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, textSize + QSize(iconWidth, 0), room);
  if (button->layoutDirection() == Qt::LeftToRight) block.setLeft(block.left() + iconWidth);
  else block.setRight(block.right() - iconWidth);
  return placed(button, window, text, textSize + QSize(iconWidth, 0), room, Qt::AlignCenter, block);
}

// A combo shows the chosen item in its edit field; every item must fit, as any may be chosen.
std::optional<Text> comboText(QComboBox* combo, const QWidget* window) {
  // Starts from the current text, which in an editable combo may not be among the items.
  QString widest = combo->currentText();
  const QFontMetrics metrics(combo->font());
  for (int i = 0; i < combo->count(); ++i)
    if (metrics.horizontalAdvance(combo->itemText(i)) > metrics.horizontalAdvance(widest)) widest = combo->itemText(i);
  if (widest.trimmed().isEmpty()) return {};
  QRect room;
  if (const QLineEdit* edit = combo->lineEdit()) {
    const QMargins margins = edit->textMargins();
    // An editable combo draws in its line edit, so the room is the edit's geometry minus its text
    // margins and 2 pixels on each side.
    room = edit->geometry().marginsRemoved(margins).adjusted(2, 0, -2, 0);
  } else {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.frame = combo->hasFrame();
    // A non-editable combo uses the style's edit field, narrowed by 1 pixel on each side.
    room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
               .adjusted(1, 0, -1, 0);
  }
  return placed(combo, window, widest, plainSize(widest, metrics), room, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

std::optional<Text> textOf(QWidget* control, const QWidget* window) {
  if (auto* label = qobject_cast<QLabel*>(control)) return labelText(label, window);
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return buttonText(button, window);
  if (auto* combo = qobject_cast<QComboBox*>(control)) return comboText(combo, window);
  return {};
}

// True when both labels have the same text and font and the same drawn size, and their drawn tops
// are offset by exactly (1,1) or (-1,-1).
bool shadowPair(const QLabel* a, const Text& aText, const QLabel* b, const Text& bText) {
  if (a->text() != b->text() || a->font() != b->font()) return false;
  const QPoint apart = aText.drawn.topLeft() - bText.drawn.topLeft();
  return std::abs(apart.x()) == 1 && apart.y() == apart.x() && aText.drawn.size() == bText.drawn.size();
}

QString where(const QWidget* window, const QWidget* control) {
  // The class name stands in for the control when it has no object name.
  return window->objectName() + "/" + (control->objectName().isEmpty() ? control->metaObject()->className()
                                                                        : control->objectName());
}

QString dimensions(QSize s) { return QString("%1x%2").arg(s.width()).arg(s.height()); }

QWidget* window(const QString& name) {
  // Returns the first top-level widget with the name, or throws logic_error when there is none.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == name) return w;
  throw std::logic_error("no window " + name.toStdString());
}

}  // namespace qvtest
