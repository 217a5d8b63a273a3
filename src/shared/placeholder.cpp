#include "shared/placeholder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/dialogs.h"

namespace qv {
namespace {

QVBoxLayout* layoutOf(QWidget* window) {
  if (!window->layout()) new QVBoxLayout(window);
  return static_cast<QVBoxLayout*>(window->layout());
}

}  // namespace

void showNotYetAvailable(const QString& window) {
  showMessage(QString("Attenzione: la finestra \"%1\" non è ancora disponibile in questa versione di Quadrivento.")
                  .arg(window));
}

void addRow(QWidget* window, const QString& caption, QWidget* control) {
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(caption, window));
  row->addWidget(control);
  layoutOf(window)->addLayout(row);
}

QSpinBox* addStepSpinner(QWidget* window) {
  auto* spin = new QSpinBox(window);
  spin->setObjectName("UpDown1");
  addRow(window, "Estrazione:", spin);
  return spin;
}

}  // namespace qv
