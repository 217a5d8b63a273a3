#include "archive/update_window.h"

#include <algorithm>

#include "archive/archive.h"
#include "archive/dates.h"
#include "archive/file_set.h"
#include "archive/main_archive.h"
#include "archive/update_check.h"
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
  const auto downloads = [this] {
    scarica("/arcena.sl1", kArchiveDownload);
    scarica("/datelista.txt", kDatesDownload);
  };
  if (!scaricaAggiornamento(downloads, {kArchiveDownload, kDatesDownload}, "Non sei\nConnesso",
                            " L'archivio non è stato modificato."))
    return;
  StatusBar1->setText("Terminato");

  const std::string archive = qv::readFile(kArchiveDownload);
  const std::string dates = qv::readFile(kDatesDownload);
  qv::removeFile(kArchiveDownload);
  qv::removeFile(kDatesDownload);
  const qv::DownloadCheck check = qv::checkDownload(qv::liveFiles(), archive, dates);
  if (check.outcome == qv::DownloadCheck::NotNewer) {
    qv::showMessage("Aggiornamento non necessario o non ancora disponibile");
  } else if (check.outcome == qv::DownloadCheck::Invalid) {
    qv::showMessage(QString::fromStdString(check.problem));
  } else {
    // The files before the update are kept, the draws file as arcena2.sl1 and the date
    // list as datelista.bak, so the last state can be put back by hand. The new date
    // list goes first, cut to the new draws (dates beyond them would refuse the next add).
    qv::replaceFiles(qv::newFiles(check.files));
    qv::mainArchive().carica();
    qv::mainArchive().ricaricaData();
    qv::showMessage("Aggiornamento Riuscito!");
  }
  close();
}
