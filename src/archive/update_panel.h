#pragma once
// What the two update windows, the draws' and the national wheel's, share: their
// panel (a coloured title band, the logo, the transfer bar, a line of text, the update
// button and a status panel) and the download of one file showing its transfer.
#include <QProgressBar>
#include <functional>
#include <string>
#include <vector>

#include "platform/widgets.h"

namespace qv {

class UpdatePanelWindow : public Window {
 public:
  Label* StaticText16;  // "Aggiornamento Estrazioni"
  Label* Image6;        // the logo: the product's web site
  QProgressBar* ProgressBar1;
  Label* Label1;
  Button* BitBtn1;      // the update
  Label* StatusBar1;    // one panel: "Connesso", "Terminato", or "Non sei" and "Connesso"

  void Image6Click();

 protected:
  // Stays on top; `background` colours the title band. Each window binds BitBtn1.
  UpdatePanelWindow(const QString& formName, const QString& caption, const QString& background,
                    const QString& buttonCaption);
  // Downloads `path` of the update host into `target`, at most `limit` bytes, showing
  // the transfer on ProgressBar1; a failed download throws as qv::httpGet does.
  // Label1 keeps room, at the window's width, for the longest cause a failed download of
  // `path` can show, so the window keeps its size when one comes.
  void makeRoomForCause(const QString& path);
  void scaricaMostrando(const QString& path, const QString& target, qint64 limit);
  // Starts an attempt ("Connesso", the bar and the text line cleared) and runs
  // `downloads`. When one fails, the bar is emptied, `files` are removed and the cause
  // told: a transfer the network ended (no connection, an error status, a cut) puts
  // `offline` in the status and the cause in Label1, and gives false; one stopped for
  // its time or its size, or by the disk, sets "Interrotto" and throws its cause
  // followed by `unchanged`, for the box.
  bool scaricaAggiornamento(const std::function<void()>& downloads, const std::vector<QString>& files,
                            const QString& offline, const std::string& unchanged);
};

}  // namespace qv
