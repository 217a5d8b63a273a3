#pragma once
// The back-link of the system windows (`tornaorigine`): the window their numbers came
// from, found by the title they stored, is brought back to the front.
#include <QString>

#include "systems/build_your_own.h"

namespace qv {
class Window;
}

// Follows the back-link of `reader` for the stored title. A label click shows the
// window of the title, closes `own` (its close step runs) and gives the window the
// focus; a close step shows the window and gives it the focus. Nothing happens when
// the reader holds no row for the title. True when a window was shown.
bool tornaorigine(const QString& provenienza, qv::BackLinkReader reader, qv::Window* own);
