#pragma once
#include <QStringList>

// Keeps the memory the program frees for its next use instead of giving it back to the
// system at once: the archive's files, up to a megabyte each, are read and parsed at every
// load and change, and memory taken anew from the system costs a page fault every 4 KB
// (on a virtual machine, milliseconds a change). Set first in main(), before any window.
void keepFreedMemory();
// Creates every window of the program, once and in the program's fixed order, the
// main window first (its creation loads the archive). Windows are never created
// or destroyed later: opening a window only shows it.
void creaFinestre();
// The form names of the windows in the order they were created.
QStringList ordineDiCreazione();
// Destroys all windows and resets the shared state, so tests can start anew.
void distruggiFinestre();
