/*
 * Sets up the all-decades table, whose reruns and exports go through the decade window Form5.
 */
#include "statistics/all_decades_window.h"

#include "statistics/decades_window.h"

TForm18* Form18 = nullptr;

TForm18::TForm18()
    : AllGroupsWindow(GroupAnalysisWindow::Kind::Decade, "Form18", {"Label19", "Label20"}, {"Label43", "Label23"}) {}

GroupAnalysisWindow* TForm18::sorgente() const { return Form5; }
