#pragma once
// What the windows still to be built share: the message of an export into such a
// window, and the rows in which they hold the few controls that other windows already
// use. Building a window replaces its use of these.
#include <QString>

class QSpinBox;
class QWidget;

namespace qv {

// The press of an export into a window that is still to come: the user is told that
// the window is not available yet, and nothing is exported.
void showNotYetAvailable(const QString& window);

// A row "caption  control" at the foot of the window's vertical layout.
void addRow(QWidget* window, const QString& caption, QWidget* control);
// The stepping spinner `UpDown1` of the group windows, in a row of its own.
QSpinBox* addStepSpinner(QWidget* window);

}  // namespace qv
