/*
 * Follows a stored back-link title to its window and brings that window up. The window name comes
 * from `qv::backLinkWindow`, and the window is found among the application's top-level windows by
 * object name. For the three label-click readers, the calling window is closed and the target is
 * shown once more after that close.
 */
#include "systems/back_link.h"

#include <QApplication>
#include <stdexcept>

#include "platform/widgets.h"

namespace {

// The window created with this object name; every window lives for the whole run.
qv::Window* finestra(std::string_view name) {
  const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<qv::Window*>(w); window && window->objectName() == wanted) return window;
  // A name from the table with no matching window is a broken invariant, reported by a
  // `std::logic_error` rather than a null return.
  throw std::logic_error("manca la finestra \"" + std::string(name) + "\"");
}

}  // namespace

bool tornaorigine(const QString& provenienza, qv::BackLinkReader reader, qv::Window* own) {
  const std::string_view name = qv::backLinkWindow(provenienza.toStdString(), reader);
  // An empty view means that no row of this reader matches the title; nothing is shown.
  if (name.empty()) return false;
  qv::Window* target = finestra(name);
  target->showWindow();
  const bool labelClick = reader == qv::BackLinkReader::SistemLabel || reader == qv::BackLinkReader::ReducedLabel ||
                          reader == qv::BackLinkReader::SestineLabel;
  if (labelClick) {
    own->close();
    target->showWindow();
  }
  return true;
}
