#pragma once
// What the two update windows, the draws' and the national wheel's, share: their
// panel (a coloured title band, the logo, the transfer bar, a line of text, the update
// button and a status panel) and the download of one file showing its transfer.
#include <QProgressBar>

#include "platform/widgets.h"

namespace qv {

struct UpdatePanel {
  Label* title;
  Label* logo;
  QProgressBar* progress;
  Label* line;
  Button* button;
  Label* status;
};

// Lays the panel out in `window`; `background` colours the title band.
UpdatePanel updatePanel(Window* window, const QString& background, const QString& buttonCaption);

// Downloads `path` of the update host into `target`, at most `limit` bytes, showing the
// transfer on `progress`; a failed download throws as qv::httpGet does.
void downloadShowing(QProgressBar* progress, const QString& path, const QString& target, qint64 limit);

}  // namespace qv
