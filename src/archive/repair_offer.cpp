#include "archive/repair_offer.h"

#include "archive/archive_changes.h"
#include "archive/archive_watch.h"
#include "archive/file_set.h"
#include "archive/main_archive.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

namespace qv {
namespace {

// The repair's questions and messages in the program's boxes: No is the default of a
// question whose Yes loses draws or dates.
bool askInWindows(const std::string& question, bool loses) {
  return askYesNo(QString::fromStdString(question), loses ? DefaultAnswer::No : DefaultAnswer::Yes);
}
void tellInWindows(const std::string& text, BoxIcon icon) { showMessage(QString::fromStdString(text), icon); }

}  // namespace

StartLeft startArchiveInWindows() { return startArchive(askInWindows, tellInWindows); }

void offerRepairsInWindows() {
  if (offerRepairs(askInWindows, tellInWindows)) mainArchive().reloadArchive(true);
}

bool changeFromWindow(const std::function<void()>& change) {
  // A change made from another computer is shown first: a shared folder may send no notice.
  checkShownFiles();
  try {
    change();
    if (const std::string notice = takeArchiveNotice(); !notice.empty())
      showMessage(QString::fromStdString(notice), BoxIcon::Warning);
    return true;
  } catch (const ArchiveDisagreement& e) {
    showMessage(QString::fromStdString(e.what()), BoxIcon::Warning);
  }
  offerRepairsInWindows();
  return false;
}

}  // namespace qv
