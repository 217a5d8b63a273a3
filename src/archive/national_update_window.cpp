#include "archive/national_update_window.h"

#include <QVBoxLayout>

#include "archive/national.h"
#include "archive/national_wheel_window.h"
#include "main/main_window.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/http.h"
#include "shared/look.h"
#include "shared/text.h"

TForm74* Form74 = nullptr;

namespace {

const QString kDownload = "ruotanazionale3.dat";
// 10000 lines of 16 bytes: a larger body is not a national file.
constexpr qint64 kDownloadLimit = 10000 * 16;

}  // namespace

TForm74::TForm74() : qv::Window("Form74", "RN Aggiornamento Rapido") {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  centreAtFirstShow();
  auto* layout = new QVBoxLayout(this);
  StaticText16 = new qv::Label("StaticText16", this, "Aggiornamento Estrazioni");
  StaticText16->setAlignment(Qt::AlignCenter);
  StaticText16->setAutoFillBackground(true);
  StaticText16->setStyleSheet("background:#800000; color:white; font-weight:bold; font-size:16px; padding:6px;");
  layout->addWidget(StaticText16);
  Image6 = qv::look::productLogo(this);
  layout->addWidget(Image6);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  layout->addWidget(ProgressBar1);
  Label1 = new qv::Label("Label1", this);
  layout->addWidget(Label1);
  BitBtn1 = new qv::Button("BitBtn1", this, "Aggiorna Estrazioni Ruota Nazionale");
  BitBtn1->setMinimumHeight(32);
  layout->addWidget(BitBtn1);
  StatusBar1 = new qv::Label("StatusBar1", this);
  StatusBar1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  StatusBar1->setMinimumHeight(36);
  layout->addWidget(StatusBar1);

  qv::bind(Image6, this, &TForm74::Image6Click);
  qv::bind(BitBtn1, this, &TForm74::BitBtn1Click);
}

void TForm74::Image6Click() { Form1->lanciabrowser(); }

void TForm74::BitBtn1Click() {
  StatusBar1->setText("Connesso");
  ProgressBar1->setValue(0);
  try {
    qv::httpGet(qv::downloadHost() + "/ruotanazionale.dat", kDownload, kDownloadLimit,
                [this](qint64 received, qint64 total) {
                  if (total > 0) ProgressBar1->setValue(static_cast<int>(received * 100 / total));
                });
  } catch (const qv::Error& e) {
    // No outcome: the live file is untouched and the window stays open.
    qv::removeFile(kDownload);
    ProgressBar1->setValue(0);
    StatusBar1->setText("Non sei\r\nConnesso");
    Label1->setText(QString::fromStdString(e.what()));
    return;
  }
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
    Form1->caricarn();
    Form72->ultimanazionale();
    qv::showMessage("Aggiornamento Riuscito!");
  }
  close();
}
