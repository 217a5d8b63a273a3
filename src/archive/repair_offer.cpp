#include "archive/repair_offer.h"

#include "archive/archive_changes.h"
#include "archive/main_archive.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

namespace qv {

void offerRepairsInWindows() {
  const bool made = offerRepairs([](const std::string& question) { return askYesNo(QString::fromStdString(question)); },
                                 [](const std::string& text) { showMessage(QString::fromStdString(text)); });
  if (!made) return;
  MainArchive& archive = mainArchive();
  archive.carica();
  archive.ricaricaData();
  archive.caricarn();
}

bool changeFromWindow(const std::function<void()>& change) {
  try {
    change();
    return true;
  } catch (const ArchiveDisagreement& e) {
    showMessage(QString::fromStdString(e.what()));
  }
  offerRepairsInWindows();
  return false;
}

}  // namespace qv
