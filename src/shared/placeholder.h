#pragma once
// The message of an export into a window that has not registered to receive it.
#include <QString>

namespace qv {

// The press of an export into a window that is not available: the user is told so,
// and nothing is exported.
void showNotYetAvailable(const QString& window);

}  // namespace qv
