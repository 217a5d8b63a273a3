#include "platform/widgets.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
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
    showHandlerError(e);
  }
}

void showHandlerError(const std::exception& error) {
  const bool told = dynamic_cast<const Refusal*>(&error) || dynamic_cast<const Damage*>(&error);
  showError(QString::fromUtf8(error.what()), told ? BoxIcon::Warning : BoxIcon::Error);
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

namespace {

const QScreen* screenOf(const QWidget* window, const QWidget* over) {
  return over ? over->screen() : window->screen();
}

// The room a window's contents have on its screen: the available area less the window's frame.
QSize roomOnScreen(const QWidget* window, const QWidget* over = nullptr) {
  const QScreen* screen = screenOf(window, over);
  if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  return screen->availableGeometry().size() - (window->frameGeometry().size() - window->size());
}

bool fits(QSize size, QSize room) { return size.width() <= room.width() && size.height() <= room.height(); }

// Moves the contents of `window` (its controls and its layout, all but its menu bar) into a
// scroll area that becomes its one control, and sizes the window as it would have shown,
// less what its screen cannot show. Gives the scroll area.
QScrollArea* scrollContents(QWidget* window) {
  if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();  // the size its show would give
  const QSize natural = window->size();
  const QSize maximum = window->maximumSize();
  QLayout* layout = window->layout();
  QWidget* menuBar = layout ? layout->menuBar() : nullptr;
  const int menuHeight = menuBar ? menuBar->sizeHint().height() : 0;
  // The contents keep the least size the window asked beyond what their layout asks.
  QSize minimum = leastSize(window);
  if (layout) {
    const QSize ofLayout = layout->totalMinimumSize();
    minimum = {minimum.width() > ofLayout.width() ? minimum.width() : 0,
               minimum.height() > ofLayout.height() ? minimum.height() : 0};
  }
  const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);

  auto* scroll = new QScrollArea(window);
  scroll->setObjectName("scorrimento");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setWidgetResizable(true);
  scroll->viewport()->setAutoFillBackground(false);  // the window's own background shows through
  // Where the screen cuts one side, the bar that scrolls it takes its room from the other.
  const QSize bars(scroll->verticalScrollBar()->sizeHint().width(), scroll->horizontalScrollBar()->sizeHint().height());
  const QSize room = roomOnScreen(window);
  QSize size = natural;
  if (natural.height() > room.height()) size.rwidth() += bars.width();
  if (natural.width() > room.width()) size.rheight() += bars.height();
  size = size.boundedTo(room);

  auto* contents = new QWidget(scroll->viewport());
  contents->setObjectName("contenuto");
  if (layout) {  // the layout first: a control leaving the window would leave the window's layout too
    layout->setContentsMargins(layout->contentsMargins());  // a window's margins, not a child's
    layout->setMenuBar(nullptr);
    contents->setLayout(layout);
  }
  // The other controls follow, each keeping its place in the stacking order; a control
  // hidden by the window stays hidden.
  for (QWidget* control : controls) {
    if (control->isWindow() || control == menuBar) continue;
    if (control->parentWidget() != contents) control->setParent(contents);
    control->raise();
  }
  contents->setMinimumSize(minimum);
  contents->setMaximumSize(maximum);
  scroll->resize(size - QSize(0, menuHeight));  // the bars start as the window will show
  scroll->setWidget(contents);

  window->setMinimumSize(0, 0);
  window->setMaximumSize(maximum.boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) - bars) + bars);
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setMenuBar(menuBar);
  outer->addWidget(scroll);
  window->resize(size);
  return scroll;
}

// Keeps `control` at least as wide as it asks to be with `text`.
template <class Control>
void fitWidth(Control* control, const QString& text) {
  control->ensurePolished();  // the font of its style sheet
  const QString shown = control->text();
  control->setText(text);
  const int width = control->sizeHint().width();
  control->setText(shown);
  control->setMinimumWidth(std::max(control->minimumWidth(), width));
}

}  // namespace

QSize leastSize(const QWidget* window) {
  QSize least = window->minimumSize();
  if (const QLayout* layout = window->layout()) return least.expandedTo(layout->totalMinimumSize());
  return window->testAttribute(Qt::WA_Resized) ? least.expandedTo(window->size()) : least;
}

QScrollArea* scrolledContents(const QWidget* window) {
  const auto* programWindow = qobject_cast<const Window*>(window);
  return programWindow ? programWindow->scroll_ : nullptr;
}

QScrollArea* fitToScreen(QWidget* window) {
  window->ensurePolished();
  if (QLayout* layout = window->layout()) layout->activate();
  if (fits(leastSize(window), kLeastWorkArea.boundedTo(roomOnScreen(window)))) return nullptr;
  return scrollContents(window);
}

void placeOnScreen(QWidget* window, bool centre, const QWidget* over) {
  const QScreen* screen = screenOf(window, over);
  const QRect area = screen ? screen->availableGeometry() : QRect();
  if (area.isValid() && !fits(window->size(), roomOnScreen(window, over)))
    window->resize(window->size().boundedTo(roomOnScreen(window, over)));
  QRect frame = window->frameGeometry();
  if (centre) frame.moveCenter(over ? over->frameGeometry().center() : area.center());
  if (area.isValid()) {
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveTop(std::max(frame.top(), area.top()));
  }
  if (centre || frame.topLeft() != window->frameGeometry().topLeft()) window->move(frame.topLeft());
}

void Window::setVisible(bool visible) {
  if (visible && !isVisible() && !scroll_) scroll_ = fitToScreen(this);
  QWidget::setVisible(visible);
}

void Window::showEvent(QShowEvent* event) {
  if (!shown_ && !event->spontaneous()) {
    shown_ = true;
    placeOnScreen(this, centre_, centreOver_);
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

void Button::fitText(const QString& text) { fitWidth(this, text); }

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

void Label::fitText(const QString& text) { fitWidth(this, text); }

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

void keepRoomWhenHidden(QWidget* control) {
  QSizePolicy policy = control->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  control->setSizePolicy(policy);
}

void fitLongestTexts(QWidget* container, const std::vector<std::pair<QLabel*, QStringList>>& texts) {
  QStringList shown;
  for (const auto& [label, longest] : texts) {
    label->ensurePolished();  // the font of its style sheet
    shown << label->text();
    const QFontMetrics metrics = label->fontMetrics();
    const auto widest = std::max_element(longest.begin(), longest.end(), [&](const QString& a, const QString& b) {
      return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
    });
    if (widest != longest.end()) label->setText(*widest);
  }
  const int width = container->sizeHint().width();
  for (size_t i = 0; i < texts.size(); ++i) texts[i].first->setText(shown[i]);
  container->setMinimumWidth(std::max(container->minimumWidth(), width));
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
