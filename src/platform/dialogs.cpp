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

class RealDialogs : public Dialogs {
 public:
  void message(const QString& text) override {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    activeWindow());
    box.exec();
  }
  bool confirm(const QString& text) override {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                    QMessageBox::Yes | QMessageBox::No, activeWindow());
    box.button(QMessageBox::Yes)->setText("Sì");
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
  }
  void error(const QString& text) override {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    activeWindow());
    box.exec();
  }
  QString openFile(const FileRequest& r) override {
    return QFileDialog::getOpenFileName(activeWindow(), r.title, r.directory, r.filter);
  }
  QString saveFile(const FileRequest& r) override {
    QFileDialog dialog(activeWindow(), r.title, r.directory, r.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(r.defaultSuffix);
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
