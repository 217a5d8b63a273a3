/*
 * Shows the real Qt message, confirmation, file and font boxes behind the Dialogs interface, each
 * parented to the active window and titled with the application name. dialogs() hands out an
 * installed double while one is set and the real boxes otherwise, so each caller reaches the boxes
 * through it.
 */
#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace qv {
namespace {

QWidget* activeWindow() { return QApplication::activeWindow(); }

QMessageBox::Icon boxIcon(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Error: return QMessageBox::Critical;
    case BoxIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

void showBox(const QString& text, BoxIcon icon) {
  QMessageBox box(boxIcon(icon), QApplication::applicationName(), text, QMessageBox::Ok, activeWindow());
  box.exec();
}

class RealDialogs : public Dialogs {
 public:
  void message(const QString& text, BoxIcon icon) override { showBox(text, icon); }
  bool confirm(const QString& text, DefaultAnswer answer) override {
    // A Yes default marks a question whose Yes loses nothing: it gets the question icon and Enter
    // presses Yes; otherwise the warning icon and Enter presses No.
    const bool safe = answer == DefaultAnswer::Yes;
    QMessageBox box(safe ? QMessageBox::Question : QMessageBox::Warning, QApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, activeWindow());
    // Only the Yes label is replaced with the Italian word; Esc answers No in either case.
    box.button(QMessageBox::Yes)->setText("Sì");
    box.setDefaultButton(safe ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
  }
  void error(const QString& text, BoxIcon icon) override { showBox(text, icon); }
  QString openFile(const FileRequest& r) override {
    return QFileDialog::getOpenFileName(activeWindow(), r.title, r.directory, r.filter);
  }
  QString saveFile(const FileRequest& r) override {
    QFileDialog dialog(activeWindow(), r.title, r.directory, r.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(r.defaultSuffix);
    // A cancelled dialog gives an empty name; a typed name without a suffix gets the default one.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  }
  std::optional<QFont> chooseFont(const QFont& current) override {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, current, activeWindow());
    return ok ? std::optional<QFont>(font) : std::nullopt;
  }
  void showModal(QWidget* window) override {
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    QEventLoop loop;
    // The pointer turns null if the window is deleted while shown, which ends the wait without
    // touching it again.
    QPointer<QWidget> guard(window);
    while (guard && guard->isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
    if (guard) guard->setWindowModality(Qt::NonModal);
  }
};

RealDialogs realDialogs;
Dialogs* current = nullptr;

}  // namespace

Dialogs& dialogs() { return current ? *current : realDialogs; }
void setDialogs(Dialogs* d) { current = d; }

}  // namespace qv
