#include "archive/national_update_window.h"

#include "archive/main_archive.h"
#include "archive/national.h"
#include "archive/national_viewer.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "shared/text.h"

TForm74* Form74 = nullptr;

namespace {

const QString kDownload = "ruotanazionale3.dat";
// 10000 lines of 16 bytes: a larger body is not a national file.
constexpr qint64 kDownloadLimit = 10000 * 16;

}  // namespace

TForm74::TForm74()
    : qv::UpdatePanelWindow("Form74", "RN Aggiornamento Rapido", "#800000", "Aggiorna Estrazioni Ruota Nazionale") {
  qv::bind(BitBtn1, this, &TForm74::BitBtn1Click);
}

void TForm74::BitBtn1Click() {
  const auto download = [this] { scaricaMostrando("/ruotanazionale.dat", kDownload, kDownloadLimit); };
  // A failed transfer has no outcome: the live file is untouched and the window stays open.
  if (!scaricaAggiornamento(download, {kDownload}, "Non sei\r\nConnesso",
                            " La Ruota Nazionale non è stata modificata."))
    return;
  ProgressBar1->setValue(0);
  StatusBar1->setText("Terminato");
  const std::string body = qv::readFile(kDownload);
  qv::removeFile(kDownload);
  const QString live = qv::kNationalFileName;
  // A missing live file counts as empty; a live file counts its lines as the loader does.
  const int liveLines =
      qv::fileExists(live) ? qv::countFilledLines(qv::splitLines(qv::readFile(live)), 20001) : 0;
  const std::optional<int> lines = qv::validNationalLineCount(body);
  if (!lines) {
    qv::showMessage("Attenzione: il file scaricato non è un archivio valido della Ruota Nazionale. "
                    "La Ruota Nazionale non è stata modificata.");
  } else if (*lines <= liveLines) {
    qv::showMessage("Aggiornamento non necessario o non ancora disponibile");
  } else {
    qv::writeFileAtomically(live, body);
    qv::mainArchive().caricarn();
    qv::nationalViewer().ultimanazionale();
    qv::showMessage("Aggiornamento Riuscito!");
  }
  close();
}
