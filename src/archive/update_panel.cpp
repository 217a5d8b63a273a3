/*
 * The window shown while an update downloads: a title, the product logo (a click opens the
 * browser), a progress bar, a label for the cause of a failure, a button and a status line.
 * scaricaMostrando fetches one path from the download host into a file and drives the bar.
 * scaricaAggiornamento runs a caller's batch of such downloads. On a network failure it deletes
 * the listed files, shows the cause and returns false. Any other Error is rethrown with the
 * caller's text appended. makeRoomForCause reserves the label's height for a cause before a
 * download starts.
 */
#include "archive/update_panel.h"

#include <QVBoxLayout>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/http.h"
#include "shared/look.h"
#include "shared/web.h"

namespace qv {

UpdatePanelWindow::UpdatePanelWindow(const QString& formName, const QString& caption, const QString& background,
                                     const QString& buttonCaption)
    : Window(formName, caption) {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  centreAtFirstShow();
  auto* layout = new QVBoxLayout(this);
  StaticText16 = new Label("StaticText16", this, "Aggiornamento Estrazioni");
  StaticText16->setAlignment(Qt::AlignCenter);
  StaticText16->setAutoFillBackground(true);
  StaticText16->setStyleSheet("background:" + background +
                              "; color:white; font-weight:bold; font-size:16px; padding:6px;");
  layout->addWidget(StaticText16);
  Image6 = look::productLogo(this);
  layout->addWidget(Image6);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  layout->addWidget(ProgressBar1);
  Label1 = new Label("Label1", this);
  Label1->setWordWrap(true);  // a long cause goes onto more lines, within the window's width
  layout->addWidget(Label1);
  BitBtn1 = new Button("BitBtn1", this, buttonCaption);
  BitBtn1->setMinimumHeight(32);
  layout->addWidget(BitBtn1);
  StatusBar1 = new Label("StatusBar1", this);
  StatusBar1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  StatusBar1->setMinimumHeight(36);
  layout->addWidget(StatusBar1);
  bind(Image6, this, &UpdatePanelWindow::Image6Click);
}

void UpdatePanelWindow::Image6Click() { qv::web::lanciabrowser(); }

void UpdatePanelWindow::makeRoomForCause(const QString& path) {
  // activate() settles the layout first, so minimumSize gives the width the label will have once
  // the margins are taken off.
  layout()->activate();
  const QMargins margins = layout()->contentsMargins();
  const int width = layout()->minimumSize().width() - margins.left() - margins.right();
  const QString cause = QString::fromStdString(longestDownloadCause(downloadHost() + path));
  // The label keeps at least the height of that cause wrapped at that width, so a shown failure
  // does not need the window to grow.
  Label1->setMinimumHeight(Label1->fontMetrics().boundingRect(QRect(0, 0, width, 0), Qt::TextWordWrap, cause).height());
}

void UpdatePanelWindow::scaricaMostrando(const QString& path, const QString& target, qint64 limit) {
  httpGet(downloadHost() + path, target, limit, [this](qint64 received, qint64 total) {
    // The bar moves only when the total is known; e.g. 512 of 2048 bytes gives 25. The product is
    // formed in qint64, so a large file does not overflow it.
    if (total > 0) ProgressBar1->setValue(static_cast<int>(received * 100 / total));
  });
}

bool UpdatePanelWindow::scaricaAggiornamento(const std::function<void()>& downloads,
                                             const std::vector<QString>& files, const QString& offline,
                                             const std::string& unchanged) {
  StatusBar1->setText("Connesso");
  ProgressBar1->setValue(0);
  Label1->clear();
  try {
    downloads();
    return true;
  } catch (const Error& e) {
    ProgressBar1->setValue(0);  // nothing was taken
    // Every listed file is deleted, so nothing written by the failed downloads stays behind.
    for (const QString& file : files) removeFile(file);
    const auto* failed = dynamic_cast<const DownloadError*>(&e);
    // Only a DownloadError of kind Network ends in false with its cause shown. Any other Error,
    // including other kinds of DownloadError, is rethrown with `unchanged` after its message.
    if (failed && failed->kind == DownloadError::Network) {
      StatusBar1->setText(offline);
      Label1->setText(QString::fromStdString(e.what()));
      // A cause longer than the room kept (a longer host set since) still shows whole.
      if (Label1->heightForWidth(Label1->width()) > Label1->height()) adjustSize();
      return false;
    }
    StatusBar1->setText("Interrotto");
    throw Error(e.what() + unchanged);
  }
}

}  // namespace qv
