#include "archive/update_window.h"

#include "archive/archive_changes.h"
#include "archive/file_set.h"
#include "archive/main_archive.h"
#include "archive/repair_offer.h"
#include "platform/dialogs.h"
#include "platform/files.h"

TForm70* Form70 = nullptr;

namespace {

using qv::kArchiveDownload;
const QString& kDatesDownload = qv::kDateListDownload;
// A full archive is 500 KB and its date list 200 KB: a larger download is not theirs.
constexpr qint64 kDownloadLimit = 4 * 1024 * 1024;

}  // namespace

TForm70::TForm70() : qv::UpdatePanelWindow("Form70", "Aggiornamento Estrazioni", "#008000", "Aggiorna Estrazioni") {
  Button1 = new qv::Button("Button1", this, "Button1");
  Button1->hide();
  makeRoomForCause("/datelista.txt");
  qv::bind(BitBtn1, this, &TForm70::BitBtn1Click);
}

void TForm70::scarica(const QString& path, const QString& target) {
  Label1->setText(path.mid(1));
  ProgressBar1->setValue(0);
  scaricaMostrando(path, target, kDownloadLimit);
  ProgressBar1->setValue(100);
}

void TForm70::BitBtn1Click() {
  const std::string unchanged = " L'archivio non è stato modificato.";
  // One update at a time on a folder, and no start removes its downloads meanwhile.
  const qv::UpdateLock update(unchanged.substr(1));
  // The download is compared with the whole history: files that disagree are repaired first.
  if (!qv::changeFromWindow([&] { qv::checkBeforeUpdate(false, unchanged.substr(1)); })) return;
  const auto downloads = [this] {
    scarica("/arcena.sl1", kArchiveDownload);
    scarica("/datelista.txt", kDatesDownload);
  };
  if (!scaricaAggiornamento(downloads, {kArchiveDownload, kDatesDownload}, "Non sei\nConnesso", unchanged)) return;
  StatusBar1->setText("Terminato");

  const std::string archive = qv::readFile(kArchiveDownload, kDownloadLimit);
  const std::string dates = qv::readFile(kDatesDownload, kDownloadLimit);
  qv::removeFile(kArchiveDownload);
  qv::removeFile(kDatesDownload);
  qv::DownloadCheck check;
  if (!qv::changeFromWindow([&] { check = qv::installUpdate(archive, dates); })) return;
  if (check.outcome == qv::DownloadCheck::NotNewer) {
    qv::showMessage("Aggiornamento non necessario o non ancora disponibile", qv::BoxIcon::Information);
  } else if (check.outcome == qv::DownloadCheck::Invalid) {
    qv::showRefusal(QString::fromStdString(check.problem));
  } else {
    // The files before the update are kept, the draws file as arcena2.sl1 and the date
    // list as datelista.bak.
    qv::mainArchive().reloadArchive(false);
    qv::showMessage("Aggiornamento Riuscito!", qv::BoxIcon::Information);
  }
  close();
}
