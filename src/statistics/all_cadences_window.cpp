/*
 * Sets up the all-cadences table, whose reruns and exports go through the cadence window Form6.
 */
#include "statistics/all_cadences_window.h"

#include "statistics/cadences_window.h"

TForm19* Form19 = nullptr;

TForm19::TForm19()
    : AllGroupsWindow(GroupAnalysisWindow::Kind::Cadence, "Form19", {"Label61", "Label62"}, {"Label66", "Label67"}) {}

GroupAnalysisWindow* TForm19::sorgente() const { return Form6; }
