#pragma once
// The notices at start: the terms of use ("Regole di Utilizzo") and the hint on
// picking numbers, with their two registry values.
#include <QTextEdit>

#include "platform/widgets.h"

namespace qv {
inline constexpr const char* kNoticesKey = "Software\\Microsoft\\MediaPlayer";
inline constexpr int kShowNotice = 333333333;
inline constexpr int kNeverAgain = 999999999;
}  // namespace qv

// Reads the two notice values at every show of the main window: shows the terms
// window when asked, and sets whether the hint may be shown.
void mostraAvvisi();

// "Quadrivento Regole di Utilizzo"
class TForm36 : public qv::Window {
  Q_OBJECT
 public:
  TForm36();
  qv::Button* BitBtn1;  // "Accetto"
  qv::Button* BitBtn2;  // "Non Accetto"
  qv::CheckBox* CheckBox1;
  qv::Memo* Memo1;
  void BitBtn1Click();  // "Accetto"
  void BitBtn2Click();  // "Non Accetto"

 protected:
  void FormShow() override;
};
extern TForm36* Form36;

// "Quadrivento": the hint on picking numbers
class TForm48 : public qv::Window {
  Q_OBJECT
 public:
  TForm48();
  QTextEdit* RichEdit1;  // the hint, centred bold blue
  qv::CheckBox* CheckBox1;
  qv::Button* BitBtn1;   // OK
  // Shows the hint `text` modally (the selection buttons of the windows that export).
  void mostraSuggerimento(const QString& text);
  void BitBtn1Click();  // "OK"

 protected:
  void FormClose() override;
};
extern TForm48* Form48;
