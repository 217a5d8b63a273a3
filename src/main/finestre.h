#pragma once
#include <QStringList>

// Creates every window of the program, once and in the program's fixed order, the
// main window first (its creation loads the archive). Windows are never created
// or destroyed later: opening a window only shows it.
void creaFinestre();
// The form names of the windows in the order they were created.
QStringList ordineDiCreazione();
// Destroys all windows and resets the shared state, so tests can start anew.
void distruggiFinestre();
