/*
 * Makes the TIP icon labels, whose advice lives only in their tooltip, and shows the fixed message
 * that tells the user what these icons are for.
 */
#include "shared/tips.h"

#include "platform/dialogs.h"
#include "platform/widgets.h"

namespace qv {

Label* tipIcon(const QString& name, QWidget* parent, const QString& hint) {
  auto* icon = new Label(name, parent, "TIP");
  icon->setStyleSheet("font-weight:bold; color:white; background:#2060c0; padding:1px 3px;");
  icon->setToolTip(hint);
  icon->setCursor(Qt::WhatsThisCursor);
  // Starts hidden; the window that owns the icon decides when to show it.
  icon->hide();
  return icon;
}

void showTipMessage() {
  showMessage(
      "In alcune pagine del programma troverai delle icone come questa, che contengono dei consigli su come usare al "
      "meglio le funzioni del programma. Ti basterà posizionarti con il mouse sull'immagine per poter visualizzare il "
      "consiglio contenuto nella TIP.");
}

}  // namespace qv
