#pragma once
// A feature window that carries its own copy of the main viewer (`panel`). Its opener
// hands it the shown draw with apri(); its navigation keeps the panel in step with the
// main viewer afterwards.
#include "platform/widgets.h"
#include "shared/draw_panel.h"

class QHBoxLayout;
class QVBoxLayout;

namespace qv {

class PanelWindow : public Window {
  Q_OBJECT
 public:
  PanelWindow(const QString& formName, const QString& caption, BoxNames names, const MirrorControls& controls);
  DrawPanel* panel;

  // The opener's hand-over: the main viewer's draw into the panel (`copiaestrazione`),
  // then the show. Windows with steps of their own around the show have an apri of
  // their own that calls this one.
  void apri();

  // A row under what the window's layout already holds, for the window's columns; the
  // panel leaves that layout for the window to place.
  QHBoxLayout* riga();
  // The window in two columns on riga(). The stretches share out spare width.
  struct DueColonne {
    QVBoxLayout* left;
    QVBoxLayout* right;
  };
  DueColonne dueColonne(int leftStretch = 0, int rightStretch = 0);

 protected:
  // The panel's cells mirror the archive: nothing typed into them is ever read.
  void celleSoloLettura();
};

}  // namespace qv
