#pragma once
// The test double of the platform layer: records every box, page, print and
// registry write, and answers from scripts. Installing it (constructor) replaces
// the real boxes, printer, registry and desktop; the destructor puts them back.
#include <QImage>
#include <QMap>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <deque>
#include <functional>
#include <ostream>

#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/registry.h"
#include "platform/shell.h"

// gtest prints the texts of the boxes as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace qv {

class TestPlatform : public Dialogs, public Printer, public Registry, public Shell {
 public:
  TestPlatform();
  ~TestPlatform() override;

  // Recorded, in order.
  QStringList messages;  // message boxes
  QList<BoxIcon> messageIcons;  // the icon of each message box
  QStringList questions; // confirmation boxes
  QList<DefaultAnswer> questionDefaults;  // the default button of each confirmation box
  QStringList errors;    // the handler guard's boxes
  QList<BoxIcon> errorIcons;    // the icon of each of them
  QStringList printedTexts;
  QList<QImage> printedImages;
  QList<QList<QRect>> printedJobs;  // rectangles of each drawn job
  QStringList openedUrls;
  QList<QWidget*> modalWindows;
  int quitRequests = 0;
  int printerSetups = 0;

  // Scripted answers: taken from the front; when a script is empty the answer is
  // Yes for confirmations and "cancel" for file dialogs and fonts.
  std::deque<bool> confirmAnswers;
  std::deque<QString> openFileAnswers;
  std::deque<QString> saveFileAnswers;
  QList<FileRequest> fileRequests;
  // Runs while a modal window is up (it should hide it); by default the window is hidden.
  std::function<void(QWidget*)> onModal;

  // Printer surface of drawn jobs.
  int dpiX = 300, dpiY = 300, offsetX = 0, offsetY = 0;
  // The printer set-up dialog's answers (default: confirmed).
  std::deque<bool> setupAnswers;
  // The device of drawn jobs: ready, declined by the user (no PDF file named: the job
  // draws nothing), or failing to start the job (it throws).
  enum class Device { Ready, Declined, Failing };
  Device device = Device::Ready;
  // When not negative, the device declines every job once this many have been drawn.
  int jobsBeforeDecline = -1;

  // In-memory registry: existing keys and their values.
  QSet<QString> registryKeys;
  QMap<QString, int> registryValues;  // "key\\name" -> value

  // Everything shown in any box, messages, questions and errors in order.
  QStringList allBoxes() const { return boxes_; }
  void clearRecords();

  // Dialogs
  void message(const QString& text, BoxIcon icon) override;
  bool confirm(const QString& text, DefaultAnswer answer) override;
  void error(const QString& text, BoxIcon icon) override;
  QString openFile(const FileRequest& request) override;
  QString saveFile(const FileRequest& request) override;
  std::optional<QFont> chooseFont(const QFont& current) override;
  void showModal(QWidget* window) override;
  // Printer
  void printText(const QString& text) override;
  void printImage(const QImage& image) override;
  bool printDocument(QTextDocument& document) override;
  bool setupPrinter() override;
  bool drawJob(const std::function<void(PrintSurface&)>& draw) override;
  // Registry
  bool keyExists(const QString& key) override;
  void createKey(const QString& key) override;
  std::optional<int> readInteger(const QString& key, const QString& name) override;
  void writeInteger(const QString& key, const QString& name, int value) override;
  // Shell
  void openUrl(const QString& url) override;
  void quit() override;

 private:
  QStringList boxes_;
};

}  // namespace qv
