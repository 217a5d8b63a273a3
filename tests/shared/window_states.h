#pragma once
// The states that the window tests bring the windows into, for the tests that look at every
// window in every state: each window at start, then each after the steps a user takes to
// reach its results, its second page, its dialogs and its failures.
#include <QStringList>
#include <functional>

#include "support/program_folder.h"

class QWidget;

namespace qvtest {

// A state reached: the windows that show it, and whether its last action failed (it did
// nothing, as an update without a connection).
struct WindowState {
  QStringList windows;
  bool failed = false;
};

// What a test does in each state, and with each modal dialog while it is up (the dialog is
// closed after).
struct WindowLooks {
  std::function<void(const WindowState&)> state;
  std::function<void(QWidget*)> dialog;
};

// Brings the windows of a program started on the sample archive (SampleProgramTest) through
// every state, and hands each to `looks`. A step refused with a message or an error fails the
// test: the state it was to reach is not reached.
void visitWindowStates(const ProgramFolder& folder, qv::TestPlatform& platform, const WindowLooks& looks);

// Lays the window out as the event loop does after a click, and as a show does when the window
// was never shown.
void layOut(QWidget* window);

// Runs `look` on the window as it stands, then with each other page of its tab controls shown.
void onEveryPage(QWidget* window, const std::function<void()>& look);

}  // namespace qvtest
