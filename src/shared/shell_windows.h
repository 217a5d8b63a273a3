#pragma once
// Windows whose features are still to come. Each exists with its caption, and with the
// controls that the main window hands the shown draw to, so the program creates every
// window in its order and later work fills each window in place.
#include <QSpinBox>
#include <array>

#include "platform/widgets.h"
#include "shared/draw_panel.h"

namespace qv {
// The press of an export into a window that is still to come: the user is told that
// the window is not available yet, and nothing is exported.
void showNotYetAvailable(const QString& window);
}  // namespace qv

#define QV_SHELL_WINDOW(Class, Global) \
  class Class : public qv::Window {     \
   public:                              \
    Class();                            \
  };                                    \
  extern Class* Global;

// A window with its own copy of the main viewer.
class ViewerShell : public qv::Window {
 public:
  ViewerShell(const QString& formName, const QString& caption, qv::BoxNames names, qv::MirrorControls controls);
  qv::DrawPanel* panel;
};

#define QV_SHELL_VIEWER_WINDOW(Class, Global) \
  class Class : public ViewerShell {           \
   public:                                     \
    Class();                                   \
  };                                           \
  extern Class* Global;

class TForm4 : public ViewerShell {
 public:
  TForm4();
  qv::EditBox* Edit9;  // the first of its twelve number boxes
};
extern TForm4* Form4;
QV_SHELL_VIEWER_WINDOW(TForm5, Form5)
QV_SHELL_VIEWER_WINDOW(TForm6, Form6)
QV_SHELL_VIEWER_WINDOW(TForm9, Form9)
QV_SHELL_WINDOW(TForm10, Form10)
QV_SHELL_WINDOW(TForm11, Form11)
QV_SHELL_WINDOW(TForm12, Form12)
QV_SHELL_WINDOW(TForm13, Form13)
QV_SHELL_WINDOW(TForm14, Form14)
QV_SHELL_VIEWER_WINDOW(TForm15, Form15)
QV_SHELL_WINDOW(TForm17, Form17)
QV_SHELL_WINDOW(TForm18, Form18)
QV_SHELL_WINDOW(TForm19, Form19)
class TForm20 : public ViewerShell {
 public:
  TForm20();
  qv::Label* Label16;  // "Calcola i numeri per l'estrazione numero:"
};
extern TForm20* Form20;
QV_SHELL_VIEWER_WINDOW(TForm22, Form22)
QV_SHELL_WINDOW(TForm23, Form23)
QV_SHELL_WINDOW(TForm30, Form30)
class TForm31 : public qv::Window {
 public:
  TForm31();
  qv::Label *Label12, *Label13;  // "Numeri Calcolati all'Estrazione Numero:"
};
extern TForm31* Form31;
QV_SHELL_WINDOW(TForm32, Form32)
QV_SHELL_VIEWER_WINDOW(TForm33, Form33)
QV_SHELL_VIEWER_WINDOW(TForm27, Form27)
QV_SHELL_VIEWER_WINDOW(TForm35, Form35)
QV_SHELL_WINDOW(TForm37, Form37)
QV_SHELL_WINDOW(TForm38, Form38)
QV_SHELL_VIEWER_WINDOW(TForm39, Form39)
QV_SHELL_VIEWER_WINDOW(TForm40, Form40)
class TForm8 : public ViewerShell {
 public:
  TForm8();
  qv::EditBox* Edit7;  // the first of its number boxes
};
extern TForm8* Form8;
QV_SHELL_VIEWER_WINDOW(TForm16, Form16)
QV_SHELL_VIEWER_WINDOW(TForm41, Form41)
class TForm42 : public ViewerShell {
 public:
  TForm42();
  QSpinBox* UpDown1;  // steps the span end
};
extern TForm42* Form42;
QV_SHELL_WINDOW(TForm43, Form43)
class TForm44 : public ViewerShell {
 public:
  TForm44();
  qv::Label *Label113, *Label114;  // the current draw of its stepping panel
  qv::ComboBox* ComboBox4;         // its span end
};
extern TForm44* Form44;
QV_SHELL_VIEWER_WINDOW(TForm45, Form45)
class Tsistem : public qv::Window {
 public:
  Tsistem();
  qv::Label* Label50;  // "Numeri Calcolati all'Estrazione Numero:"
};
extern Tsistem* sistem;
QV_SHELL_WINDOW(TForm46, Form46)
QV_SHELL_WINDOW(TForm47, Form47)
QV_SHELL_WINDOW(TForm51, Form51)
QV_SHELL_WINDOW(TForm53, Form53)
QV_SHELL_VIEWER_WINDOW(TForm54, Form54)
class TForm55 : public qv::Window {
 public:
  TForm55();
  qv::Label* Label50;
};
extern TForm55* Form55;
QV_SHELL_VIEWER_WINDOW(TForm57, Form57)
class TForm58 : public ViewerShell {
 public:
  TForm58();
  // Offers to reduce each number of the panel: the hint of each of the 50 boxes.
  void mettihint2();
};
extern TForm58* Form58;
QV_SHELL_WINDOW(TForm59, Form59)
class TForm60 : public qv::Window {
 public:
  TForm60();
  qv::Label *Label12, *Label13;  // "Numeri Calcolati all'Estrazione Numero:"
};
extern TForm60* Form60;
class TForm61 : public qv::Window {
 public:
  TForm61();
  qv::EditBox* Edit1;  // "Scrivi Cosa Hai Sognato"
};
extern TForm61* Form61;
QV_SHELL_WINDOW(TForm62, Form62)
QV_SHELL_VIEWER_WINDOW(TForm63, Form63)
class TForm64 : public ViewerShell {
 public:
  TForm64();
  QSpinBox* UpDown1;
};
extern TForm64* Form64;
QV_SHELL_WINDOW(TForm65, Form65)
QV_SHELL_WINDOW(TForm66, Form66)
QV_SHELL_VIEWER_WINDOW(TForm67, Form67)
QV_SHELL_VIEWER_WINDOW(TForm68, Form68)
QV_SHELL_WINDOW(TForm69, Form69)
// The national wheel window: its panel shows the national draw of the main viewer.
class TForm72 : public qv::Window {
 public:
  TForm72();
  std::array<qv::EditBox*, 5> rn{};
  qv::Label *tot, *giornoo, *gg, *mm, *aa;
  qv::Button* BitBtn4;   // "Ultima Estraz."
  qv::Button* BitBtn12;  // "Aggiungi Estrazione"
  void BitBtn12Click();

 protected:
  // Closing ends the national mode and gives the main window back.
  void FormClose() override;
};
extern TForm72* Form72;
class TForm73 : public qv::Window {
 public:
  TForm73();
  std::array<qv::EditBox*, 5> rn{};
};
extern TForm73* Form73;
QV_SHELL_WINDOW(TForm74, Form74)
QV_SHELL_WINDOW(TForm75, Form75)
QV_SHELL_WINDOW(TForm76, Form76)
class TForm78 : public ViewerShell {
 public:
  TForm78();
  qv::EditBox* Edit1;  // the number to study
};
extern TForm78* Form78;
QV_SHELL_WINDOW(TForm79, Form79)
QV_SHELL_WINDOW(TForm80, Form80)
QV_SHELL_WINDOW(TForm81, Form81)
class TForm82 : public ViewerShell {
 public:
  TForm82();
  QSpinBox* UpDown1;
};
extern TForm82* Form82;
QV_SHELL_WINDOW(TForm83, Form83)
QV_SHELL_WINDOW(TForm84, Form84)
QV_SHELL_WINDOW(TForm85, Form85)
QV_SHELL_WINDOW(TForm26, Form26)
QV_SHELL_WINDOW(TForm34, Form34)
QV_SHELL_WINDOW(TForm86, Form86)
