#pragma once
// Creates every window of the program, once and in the program's fixed order, the
// main window first (its creation loads the archive). Windows are never created
// or destroyed later: opening a window only shows it.
void creaFinestre();
// Destroys all windows and resets the shared state, so tests can start anew.
void distruggiFinestre();
