/*
 * Runs the national internet update from the panel's button. It takes the update lock, checks that
 * the archive may change, downloads the server file to kDownload while showing progress, reads at
 * most kDownloadLimit bytes of it and deletes it. The body then goes to installNationalUpdate
 * through cambiaNazionale. A refusal is shown; on success the national viewer moves to the last
 * draw, a message confirms it and the window closes.
 */
#include "archive/national_update_window.h"

#include "archive/archive_changes.h"
#include "archive/file_set.h"
#include "archive/national_loader_window.h"
#include "archive/national_viewer.h"
#include "archive/repair_offer.h"
#include "platform/dialogs.h"
#include "platform/files.h"

TForm74* Form74 = nullptr;

namespace {

const QString kDownload = qv::kNationalDownload;
// 10000 lines of 16 bytes: a larger body is not a national file.
constexpr qint64 kDownloadLimit = 10000 * 16;

}  // namespace

TForm74::TForm74()
    : qv::UpdatePanelWindow("Form74", "RN Aggiornamento Rapido", "#800000", "Aggiorna Estrazioni Ruota Nazionale") {
  qv::bind(BitBtn1, this, &TForm74::BitBtn1Click);
  makeRoomForCause("/ruotanazionale.dat");
}

void TForm74::BitBtn1Click() {
  const std::string unchanged = " La Ruota Nazionale non è stata modificata.";
  // The lock's message drops the leading space that the later messages keep.
  const qv::UpdateLock update(unchanged.substr(1));
  // If the pre-update check fails, the click ends before any download.
  if (!qv::changeFromWindow([&] { qv::checkBeforeUpdate(true, unchanged.substr(1)); })) return;
  const auto download = [this] { scaricaMostrando("/ruotanazionale.dat", kDownload, kDownloadLimit); };
  // A failed transfer has no outcome: the live file is untouched and the window stays open.
  if (!scaricaAggiornamento(download, {kDownload}, "Non sei\r\nConnesso", unchanged)) return;
  ProgressBar1->setValue(0);
  StatusBar1->setText("Terminato");
  const std::string body = qv::readFile(kDownload, kDownloadLimit);
  // The temporary download is removed before installing, whatever the installation does with the
  // body.
  qv::removeFile(kDownload);
  const auto made = cambiaNazionale([&] { return qv::installNationalUpdate(body); });
  // nullopt means the user was already told of the disagreement, so the window stays open.
  if (!made) return;
  if (!made->refusal.empty()) {
    qv::showRefusal(QString::fromStdString(made->refusal));
  } else {
    qv::nationalViewer().ultimanazionale();
    qv::showMessage("Aggiornamento Riuscito!", qv::BoxIcon::Information);
  }
  close();
}
