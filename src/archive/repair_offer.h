#pragma once
// A change of the archive made from a window: while the files disagree it is refused,
// the user is told why and offered the repairs the program can make.
#include <functional>

#include "archive/archive_changes.h"

namespace qv {

// Runs `change`; when it is refused because the files disagree, shows why, proposes the
// repairs and, when one is made, shows the archive again. Tells whether the change ran.
bool changeFromWindow(const std::function<void()>& change);
// The repairs proposed in the program's boxes; the archive shown again when one is made.
void offerRepairsInWindows();
// The checks and repairs of the archive at start (startArchive), told and asked in the
// program's boxes.
StartLeft startArchiveInWindows();

}  // namespace qv
