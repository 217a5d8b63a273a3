#pragma once
// The toolkit's controls as the program uses them: every control carries its name
// as objectName, every handler runs behind a guard at the event-loop boundary, and
// writes from code run change handlers the way the program's logic expects:
// - an edit box's change handler runs when its text changes, from the user or from
//   code; writing the same text runs nothing (write());
// - a combo box's change handler runs only on the user's choice (from the list, or
//   a typed text equal to one of the items, or any typed text where the window asks
//   for it); writing its text from code runs nothing;
// - a check box's handler runs when its state changes;
// - pressing a button from code calls its handler directly (press()), also when
//   the button is hidden or disabled.
// A handler called from code runs in the caller's flow: an error it throws ends
// the caller's handler too, up to the guard.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSize>
#include <QWidget>
#include <concepts>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

class QScrollArea;

namespace qv {

using Handler = std::function<void()>;

// Runs a handler at the boundary with the event loop. An error that ends it
// (qv::Error, or any std::exception) is shown by showHandlerError.
void runGuarded(const Handler& handler);
// The standard error box of an error that ended a handler: the warning icon for a
// refusal (qv::Refusal) and for damage told (qv::Damage), the error icon for the others.
void showHandlerError(const std::exception& error);

// Adds an item to a menu or a menu bar, with its name as objectName.
QAction* addMenuItem(QWidget* menu, const QString& name, const QString& caption);

// The standard integer conversion of a control's text (throws qv::ConversionError).
int toInt(const QString& text);

class Button;

// The least work area every window is made for: a 1366x768 screen less a taskbar and a
// title bar.
inline constexpr QSize kLeastWorkArea(1350, 696);

// A window's least size: its minimum size and its layout's, or for a window laid out at
// fixed positions the size its design gives it.
QSize leastSize(const QWidget* window);

// Readies a window to show on its screen. When its least size does not fit the least work
// area (or its screen's room, where that is smaller), its contents go into a scroll area:
// every control stays where it was, under the same parent chain up to the window, and can be
// scrolled into view. The window then takes the size it would have had, less what its screen
// cannot show; a screen with room shows no scroll bars. Gives the scroll area it made, or
// null; a qv::Window runs it at every show until its contents scroll.
QScrollArea* fitToScreen(QWidget* window);
// The scroll area holding a window's contents, or null while they do not scroll.
QScrollArea* scrolledContents(const QWidget* window);

// Keeps a window that is about to show inside its screen's available area: its size at most
// the area, its frame inside it. With `centre` it opens centred on `over` (another window), or
// on the screen when `over` is null.
void placeOnScreen(QWidget* window, bool centre, const QWidget* over = nullptr);
inline void centreWindow(QWidget* window, const QWidget* over = nullptr) { placeOnScreen(window, true, over); }

// A top-level window of the program. Its show step (FormShow) runs at every show
// that the program makes (not when the user restores a minimised window), its close
// step (FormClose) when it is closed; closing only hides it. It opens inside its screen
// (fitToScreen, placeOnScreen).
class Window : public QWidget {
  Q_OBJECT
 public:
  Window(const QString& formName, const QString& caption, QWidget* parent = nullptr);
  // The toolkit's non-modal show: visible and in front.
  void showWindow();
  // Enter pressed in one of the window's edit boxes or combos presses `button`; a
  // focused button takes Enter as its own press.
  void setDefaultButton(Button* button);
  // The window opens centred on `over`, or on the screen when `over` is null, at its
  // first show; later shows leave it where the user put it.
  void centreAtFirstShow(const QWidget* over = nullptr);
  void setVisible(bool visible) override;

 protected:
  virtual void FormShow() {}
  virtual void FormClose() {}
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Button* defaultButton_ = nullptr;
  bool shown_ = false;
  bool centre_ = false;
  const QWidget* centreOver_ = nullptr;
  QScrollArea* scroll_ = nullptr;  // around the contents, once they scroll
  friend QScrollArea* scrolledContents(const QWidget* window);
};

class EditBox : public QLineEdit {
  Q_OBJECT
 public:
  EditBox(const QString& name, QWidget* parent, const QString& text = {});
  Handler onChange;
  Handler onEnter;  // the box takes the focus
  // Writes the text as code does: the change handler runs when the text differs.
  void write(const QString& text);

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool writing_ = false;
};

class Button : public QPushButton {
  Q_OBJECT
 public:
  Button(const QString& name, QWidget* parent, const QString& caption = {});
  Handler onClick;
  // Presses the button from code: its handler runs in the caller's flow.
  void press();
  // The button stays wide enough to show `text` whole, a caption it will show later.
  void fitText(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;  // Enter presses the focused button
};

class ComboBox : public QComboBox {
  Q_OBJECT
 public:
  ComboBox(const QString& name, QWidget* parent, const QStringList& items, const QString& text,
           bool editable = true);
  Handler onChange;
  QString text() const { return currentText(); }
  // Writes the text from code; no handler runs.
  void write(const QString& text);
  // From now on the change handler runs on every text the user types, not only on the
  // text of an item.
  void changeOnEveryEdit() { everyEdit_ = true; }
  // When an edit ends, the box shows `*accepted` again (the text its window last took), so
  // a typed text that is none of the items is never left standing. Editable boxes only.
  void restoreOnEdit(const QString* accepted);
  // The box stays wide enough to show `text` whole, a text it will show that is none of its items.
  void fitText(const QString& text);

 private:
  bool everyEdit_ = false;
};

class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  CheckBox(const QString& name, QWidget* parent, const QString& caption = {});
  Handler onClick;
  // Ticks or unticks from code: the handler runs in the caller's flow when the state changes.
  void write(bool checked);

 private:
  bool writing_ = false;
};

class Label : public QLabel {
  Q_OBJECT
 public:
  Label(const QString& name, QWidget* parent, const QString& caption = {});
  Handler onClick;
  // The label stays wide enough to show `text` whole, a text it will show later.
  void fitText(const QString& text);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

// A multi-line plain text control (memo or rich edit in plain-text mode).
class Memo : public QPlainTextEdit {
  Q_OBJECT
 public:
  Memo(const QString& name, QWidget* parent);
  QStringList lines() const;
  void setLines(const QStringList& lines);
  void addLine(const QString& line);
  // Line i counted from 0; a line after the last reads empty.
  QString line(int i) const;
  int lineCount() const;
  // As wide as the longest of these lines and as tall as all of them: the longest content
  // the memo holds shows whole, no line broken and nothing to scroll.
  void fitLines(const QStringList& longest);
};

// A control shown only at times keeps its room in its layout while hidden, so that its
// window keeps its size when it shows.
void keepRoomWhenHidden(QWidget* control);

// A container stays as wide as it asks to be with each of its labels showing the widest of
// the texts listed for it, the texts they will show later. The labels themselves keep the
// width of what they show, so a short text leaves no gap before the words that follow it.
void fitLongestTexts(QWidget* container, const std::vector<std::pair<QLabel*, QStringList>>& texts);

// Writes a combo's text from code and runs `step`; when the step fails the combo gets
// its previous text back and the error goes on.
void writeThenRun(ComboBox* combo, const QString& text, const Handler& step);

// --- Wiring -------------------------------------------------------------------------------
// Every control that code touches is a typed member of its window, and the window binds
// each control to one of its own handlers in one line:
//   qv::bind(BitBtn5, this, &TForm1::BitBtn5Click);
//   qv::bind(Edit[k - 1], this, &TForm49::EditChange, k);   // a bound argument
// The handler is a member function of the owner's class (or of a base of it), so a
// handler that does not exist, or that belongs to another window, does not build.

// The handler that runs `method` of `owner` with the bound arguments.
template <class Owner, class Base, class R, class... Params, class... Args>
  requires std::derived_from<Owner, Base> && std::invocable<R (Base::*)(Params...), Owner*, Args...>
Handler handler(Owner* owner, R (Base::*method)(Params...), Args... args) {
  return [owner, method, args...] { (owner->*method)(args...); };
}

// A button's click, a label's click, a check box's change of state.
template <class Owner, class Method, class... Args>
void bind(Button* button, Owner* owner, Method method, Args... args) {
  button->onClick = handler(owner, method, args...);
}
template <class Owner, class Method, class... Args>
void bind(Label* label, Owner* owner, Method method, Args... args) {
  label->onClick = handler(owner, method, args...);
}
template <class Owner, class Method, class... Args>
void bind(CheckBox* box, Owner* owner, Method method, Args... args) {
  box->onClick = handler(owner, method, args...);
}
// An edit box's or a combo box's change.
template <class Owner, class Method, class... Args>
void bind(EditBox* box, Owner* owner, Method method, Args... args) {
  box->onChange = handler(owner, method, args...);
}
template <class Owner, class Method, class... Args>
void bind(ComboBox* combo, Owner* owner, Method method, Args... args) {
  combo->onChange = handler(owner, method, args...);
}
// A menu item: the handler runs behind the guard, as a button's does.
template <class Owner, class Method, class... Args>
void bind(QAction* item, Owner* owner, Method method, Args... args) {
  QObject::connect(item, &QAction::triggered, item, [run = handler(owner, method, args...)] { runGuarded(run); });
}

// The one lookup by name, for code that cannot hold a typed member (tests, mostly): the
// child of `parent` called `name`, or an error that names what is missing.
template <class T>
T* child(const QObject* parent, const QString& name) {
  if (T* found = parent->findChild<T*>(name)) return found;
  throw std::logic_error("manca il controllo \"" + name.toStdString() + "\" in \"" +
                         parent->objectName().toStdString() + "\"");
}

}  // namespace qv
