#include "shared/panel_window.h"

#include <QVBoxLayout>

namespace qv {

PanelWindow::PanelWindow(const QString& formName, const QString& caption, BoxNames names,
                         const MirrorControls& controls)
    : Window(formName, caption) {
  auto* layout = new QVBoxLayout(this);
  panel = new DrawPanel(this, names, &controls);
  layout->addWidget(panel);
}

void PanelWindow::apri() {
  panel->copiaestrazione();
  showWindow();
}

}  // namespace qv
