#pragma once
// Program-wide state. Each area keeps its shared state in one struct with default
// member initialisers and one instance for the run (`archiveState`, `statisticsState`,
// `collectorsState`, the flags below), so going back to the start is `= {}`. Every
// such struct, and every registry of callbacks into the windows, registers its reset
// here; destroying the windows runs them all, so nothing outlives the windows.

namespace qv {

// Registers the reset of a state struct or registry. Returns true, so that the
// registration can initialise a constant beside the instance:
//   ArchiveState archiveState;
//   const bool registered = qv::resetWithWindows([] { archiveState = {}; });
bool resetWithWindows(void (*reset)());
// Runs every registered reset (the windows are being destroyed).
void resetAllState();

}  // namespace qv

// Flags between windows: 1 = set, 0 = clear.
struct SharedFlags {
  int simulazione = 0;         // back-tests run: "Indietro"/"Avanti" stay silent at the ends
  int nonmostrare = 0;         // delay and frequency results are refreshed without showing their windows
  int risultatinazionale = 0;  // the national-wheel window has results on display
  int mostrasuggerimento = 0;  // show the hint on picking numbers
};
extern SharedFlags sharedFlags;

// Keeps a window's flag raised (1) for the life of the guard, and lowers it (0) on every
// way out.
class Raised {
 public:
  explicit Raised(int& flag) : flag_(flag) { flag_ = 1; }
  ~Raised() { flag_ = 0; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;

 private:
  int& flag_;
};
