#pragma once
// What the program asks of the desktop: opening a web page in the default browser,
// ending the application, and the plain text of the clipboard. Tests install a
// double that records the pages and the end.
#include <QString>

namespace qv {

class Shell {
 public:
  virtual ~Shell() = default;
  virtual void openUrl(const QString& url) = 0;  // the answer is not looked at
  virtual void quit() = 0;                       // the window loop ends after this event
};

Shell& shell();
void setShell(Shell* s);  // nullptr: the real desktop

inline void openUrl(const QString& url) { shell().openUrl(url); }
inline void quitApplication() { shell().quit(); }

QString clipboardText();
void setClipboardText(const QString& text);

}  // namespace qv
