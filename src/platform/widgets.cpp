#include "platform/widgets.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QMouseEvent>
#include <QAction>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QtMath>
#include <algorithm>

#include "platform/dialogs.h"
#include "platform/errors.h"

namespace qv {

void runGuarded(const Handler& handler) {
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& e) {
    showError(QString::fromUtf8(e.what()));
  }
}

QAction* addMenuItem(QWidget* menu, const QString& name, const QString& caption) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(name);
  return item;
}

int toInt(const QString& text) { return strToInt(text.toStdString()); }

Window::Window(const QString& formName, const QString& caption, QWidget* parent)
    : QWidget(parent, Qt::Window) {
  setObjectName(formName);
  setWindowTitle(caption);
}

void Window::showWindow() {
  show();
  raise();
  activateWindow();
}

void Window::setDefaultButton(Button* button) { defaultButton_ = button; }

void Window::centreAtFirstShow(const QWidget* over) {
  centre_ = true;
  centreOver_ = over;
}

void centreWindow(QWidget* window, const QWidget* over) {
  const QScreen* screen = over ? over->screen() : window->screen();
  const QRect area = screen ? screen->availableGeometry() : QRect();
  QRect frame = window->frameGeometry();
  frame.moveCenter(over ? over->frameGeometry().center() : area.center());
  if (area.isValid()) {
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveTop(std::max(frame.top(), area.top()));
  }
  window->move(frame.topLeft());
}

void Window::showEvent(QShowEvent* event) {
  if (centre_ && !event->spontaneous()) {
    centre_ = false;
    centreWindow(this, centreOver_);
  }
  QWidget::showEvent(event);
  if (!event->spontaneous()) runGuarded([this] { FormShow(); });
}

void Window::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  QWidget* focus = focusWidget();
  const bool inBox = qobject_cast<EditBox*>(focus) || qobject_cast<ComboBox*>(focus) ||
                     (focus && qobject_cast<ComboBox*>(focus->parentWidget()));
  if (enter && inBox && defaultButton_ && defaultButton_->isEnabled()) runGuarded([this] { defaultButton_->press(); });
  else QWidget::keyPressEvent(event);
}

void Window::closeEvent(QCloseEvent* event) {
  runGuarded([this] { FormClose(); });
  event->accept();
}

EditBox::EditBox(const QString& name, QWidget* parent, const QString& text) : QLineEdit(text, parent) {
  setObjectName(name);
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!writing_) runGuarded(onChange);
  });
}

void EditBox::write(const QString& text) {
  if (this->text() == text) return;
  writing_ = true;
  setText(text);
  writing_ = false;
  if (onChange) onChange();
}

void EditBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  runGuarded(onEnter);
}

Button::Button(const QString& name, QWidget* parent, const QString& caption) : QPushButton(caption, parent) {
  setObjectName(name);
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] { runGuarded(onClick); });
}

void Button::press() {
  if (onClick) onClick();
}

void Button::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) click();
  else QPushButton::keyPressEvent(event);
}

ComboBox::ComboBox(const QString& name, QWidget* parent, const QStringList& items, const QString& text,
                   bool editable)
    : QComboBox(parent) {
  setObjectName(name);
  setEditable(editable);
  setInsertPolicy(QComboBox::NoInsert);
  addItems(items);
  write(text);
  connect(this, &QComboBox::activated, this, [this] { runGuarded(onChange); });
  if (editable) {
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& typed) {
      if (everyEdit_ || findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) runGuarded(onChange);
    });
  }
}

void ComboBox::write(const QString& text) {
  if (isEditable()) {
    setEditText(text);
  } else {
    setCurrentIndex(findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
  }
}

void ComboBox::fitText(const QString& text) {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // An editable box shows its text in a line edit, two pixels in from each side.
  const QSize contents(fontMetrics().horizontalAdvance(text) + (isEditable() ? 4 : 2), fontMetrics().height());
  setMinimumWidth(style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this).width());
}

void ComboBox::restoreOnEdit(const QString* accepted) {
  connect(lineEdit(), &QLineEdit::editingFinished, this, [this, accepted] { write(*accepted); });
}

CheckBox::CheckBox(const QString& name, QWidget* parent, const QString& caption) : QCheckBox(caption, parent) {
  setObjectName(name);
  connect(this, &QCheckBox::toggled, this, [this] {
    if (!writing_) runGuarded(onClick);
  });
}

void CheckBox::write(bool checked) {
  if (isChecked() == checked) return;
  writing_ = true;
  setChecked(checked);
  writing_ = false;
  if (onClick) onClick();
}

Label::Label(const QString& name, QWidget* parent, const QString& caption) : QLabel(caption, parent) {
  setObjectName(name);
}

void Label::mousePressEvent(QMouseEvent* event) {
  if (!onClick || event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
  event->accept();
  runGuarded(onClick);
}

Memo::Memo(const QString& name, QWidget* parent) : QPlainTextEdit(parent) { setObjectName(name); }

// The document holds each line followed by a line end, as a text file does, so a
// memo with one empty line differs from an empty memo. The lines are read from the
// blocks as they stand (the plain-text export would turn non-breaking spaces into blanks).
QStringList Memo::lines() const {
  QStringList out;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) out << b.text();
  if (!out.isEmpty() && out.back().isEmpty()) out.pop_back();
  return out;
}

void Memo::setLines(const QStringList& lines) {
  setPlainText(lines.isEmpty() ? QString() : lines.join('\n') + '\n');
}

void Memo::addLine(const QString& line) {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  const QString text = toPlainText();
  cursor.insertText((!text.isEmpty() && !text.endsWith('\n') ? "\n" : "") + line + '\n');
}

QString Memo::line(int i) const {
  const QTextBlock b = document()->findBlockByNumber(i);
  return b.isValid() ? b.text() : QString();
}

int Memo::lineCount() const {
  const int blocks = document()->blockCount();
  return document()->lastBlock().text().isEmpty() ? blocks - 1 : blocks;
}

void Memo::fitLines(const QStringList& longest) {
  const QFontMetrics metrics(font());
  int width = 0;
  for (const QString& line : longest) width = std::max(width, metrics.horizontalAdvance(line));
  const int margins = 2 * (qCeil(document()->documentMargin()) + frameWidth());
  setMinimumWidth(width + margins + cursorWidth());
  // The last line ends with a line end, which opens one more (empty) line; the memo scrolls
  // unless a pixel stays free below the last one.
  setFixedHeight((longest.size() + 1) * metrics.lineSpacing() + margins + 1);
}

void writeThenRun(ComboBox* combo, const QString& text, const Handler& step) {
  const QString previous = combo->text();
  combo->write(text);
  try {
    step();
  } catch (...) {
    combo->write(previous);
    throw;
  }
}

}  // namespace qv
