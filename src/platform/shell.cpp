/*
 * Hands web addresses to the desktop's default handler and ends the Qt application. shell() gives
 * the installed double, or the real desktop otherwise. The clipboard functions go directly to the
 * application clipboard and bypass the double.
 */
#include "platform/shell.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace qv {
namespace {

class DesktopShell : public Shell {
 public:
  void openUrl(const QString& url) override { QDesktopServices::openUrl(QUrl(url)); }
  void quit() override { QCoreApplication::quit(); }
};

DesktopShell realShell;
Shell* current = nullptr;

}  // namespace

Shell& shell() { return current ? *current : realShell; }
void setShell(Shell* s) { current = s; }

QString clipboardText() { return QGuiApplication::clipboard()->text(); }
void setClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

}  // namespace qv
