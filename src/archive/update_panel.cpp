#include "archive/update_panel.h"

#include <QVBoxLayout>

#include "platform/http.h"
#include "shared/look.h"

namespace qv {

UpdatePanel updatePanel(Window* window, const QString& background, const QString& buttonCaption) {
  auto* layout = new QVBoxLayout(window);
  UpdatePanel panel{};
  panel.title = new Label("StaticText16", window, "Aggiornamento Estrazioni");
  panel.title->setAlignment(Qt::AlignCenter);
  panel.title->setAutoFillBackground(true);
  panel.title->setStyleSheet("background:" + background +
                             "; color:white; font-weight:bold; font-size:16px; padding:6px;");
  layout->addWidget(panel.title);
  panel.logo = look::productLogo(window);
  layout->addWidget(panel.logo);
  panel.progress = new QProgressBar(window);
  panel.progress->setObjectName("ProgressBar1");
  panel.progress->setRange(0, 100);
  panel.progress->setValue(0);
  layout->addWidget(panel.progress);
  panel.line = new Label("Label1", window);
  layout->addWidget(panel.line);
  panel.button = new Button("BitBtn1", window, buttonCaption);
  panel.button->setMinimumHeight(32);
  layout->addWidget(panel.button);
  panel.status = new Label("StatusBar1", window);
  panel.status->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  panel.status->setMinimumHeight(36);
  layout->addWidget(panel.status);
  return panel;
}

void downloadShowing(QProgressBar* progress, const QString& path, const QString& target, qint64 limit) {
  httpGet(downloadHost() + path, target, limit, [progress](qint64 received, qint64 total) {
    if (total > 0) progress->setValue(static_cast<int>(received * 100 / total));
  });
}

}  // namespace qv
