#pragma once
// Message, confirmation, error and file boxes. Every box of the program goes
// through here; tests install a double that records the texts and gives scripted
// answers, so no test ever waits on a modal box.
#include <QFont>
#include <QString>
#include <optional>

class QWidget;

namespace qv {

struct FileRequest {
  QString title;
  QString directory;  // the folder the dialog starts in
  QString filter;     // "Memorandum (*.MEM)"
  QString defaultSuffix;
};

// The icon of a box, by the weight of what it says. The program's own messages are
// plain; the archive's tell a repair done or a change completed (Information), a
// refusal or a question whose Yes loses something (Warning), a failure (Error).
enum class BoxIcon { None, Information, Warning, Error };

// The button a confirmation box presses on Enter: Yes, or No for a question whose Yes
// loses something. Esc always answers No.
enum class DefaultAnswer { Yes, No };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void message(const QString& text, BoxIcon icon) = 0;  // message box, OK
  // Yes / No; true for Yes. A question with No as its default shows the warning icon.
  virtual bool confirm(const QString& text, DefaultAnswer answer) = 0;
  virtual void error(const QString& text, BoxIcon icon) = 0;  // the handler guard's box
  virtual QString openFile(const FileRequest& request) = 0;  // empty when cancelled
  virtual QString saveFile(const FileRequest& request) = 0;  // empty when cancelled
  virtual std::optional<QFont> chooseFont(const QFont& current) = 0;
  virtual void showModal(QWidget* window) = 0;           // shows a window modally until it hides
};

// The boxes in use: the real ones unless a double is installed.
Dialogs& dialogs();
// Installs a double (nullptr puts the real boxes back).
void setDialogs(Dialogs* d);

inline void showMessage(const QString& text, BoxIcon icon = BoxIcon::None) { dialogs().message(text, icon); }
// A change declined, or damage told: the warning icon.
inline void showRefusal(const QString& text) { dialogs().message(text, BoxIcon::Warning); }
inline bool askYesNo(const QString& text, DefaultAnswer answer = DefaultAnswer::Yes) {
  return dialogs().confirm(text, answer);
}
inline void showError(const QString& text, BoxIcon icon = BoxIcon::Error) { dialogs().error(text, icon); }

}  // namespace qv
