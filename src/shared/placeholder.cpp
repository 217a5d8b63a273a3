/*
 * Tells the user, in an Italian message, that the named window is not available yet.
 */
#include "shared/placeholder.h"

#include "platform/dialogs.h"

namespace qv {

void showNotYetAvailable(const QString& window) {
  showMessage(QString("Attenzione: la finestra \"%1\" non è ancora disponibile in questa versione di Quadrivento.")
                  .arg(window));
}

}  // namespace qv
