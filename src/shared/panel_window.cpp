/*
 * Puts a DrawPanel in the window's vertical layout and shows the window after copying the draw
 * into it; subclasses can rebuild that layout as rows and columns.
 */
#include "shared/panel_window.h"

#include <QHBoxLayout>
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

QHBoxLayout* PanelWindow::riga() {
  auto* outer = static_cast<QBoxLayout*>(layout());
  // The panel leaves the outer layout but stays a child of the window, so the caller has to add it
  // to a row or column again.
  outer->removeWidget(panel);
  auto* row = new QHBoxLayout;
  outer->addLayout(row);
  return row;
}

PanelWindow::DueColonne PanelWindow::dueColonne(int leftStretch, int rightStretch) {
  QHBoxLayout* columns = riga();
  DueColonne c{new QVBoxLayout, new QVBoxLayout};
  columns->addLayout(c.left, leftStretch);
  columns->addLayout(c.right, rightStretch);
  return c;
}

void PanelWindow::celleSoloLettura() {
  for (EditBox* cell : panel->caselle) cell->setReadOnly(true);
}

}  // namespace qv
