#pragma once
// The hint on picking numbers ("Quadrivento"), which the windows that export numbers
// show, and the two registry values of the notices at start.
#include <QTextEdit>

#include "platform/widgets.h"

namespace qv {
inline constexpr const char* kNoticesKey = "Software\\Microsoft\\MediaPlayer";
inline constexpr int kShowNotice = 333333333;
inline constexpr int kNeverAgain = 999999999;
}  // namespace qv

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
