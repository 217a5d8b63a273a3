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

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void message(const QString& text) = 0;         // plain message box, OK
  virtual bool confirm(const QString& text) = 0;         // Yes / No; true for Yes
  virtual void error(const QString& text) = 0;           // standard error box
  virtual QString openFile(const FileRequest& request) = 0;  // empty when cancelled
  virtual QString saveFile(const FileRequest& request) = 0;  // empty when cancelled
  virtual std::optional<QFont> chooseFont(const QFont& current) = 0;
  virtual void showModal(QWidget* window) = 0;           // shows a window modally until it hides
};

// The boxes in use: the real ones unless a double is installed.
Dialogs& dialogs();
// Installs a double (nullptr puts the real boxes back).
void setDialogs(Dialogs* d);

inline void showMessage(const QString& text) { dialogs().message(text); }
inline bool askYesNo(const QString& text) { return dialogs().confirm(text); }
inline void showError(const QString& text) { dialogs().error(text); }

}  // namespace qv
