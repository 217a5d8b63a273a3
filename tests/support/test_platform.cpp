/*
 * TestPlatform installs itself as the dialogs, printer, registry and shell services in its
 * constructor and clears all four, plus the fixed date, in its destructor, so it must outlive
 * every call the code under test makes. Each dialog, print and shell call appends to the public
 * record lists, and message, confirm and error also append their text to boxes_ in call order.
 * Scripted answers are popped from their deques through takeFront, which falls back to a fixed
 * answer once a script runs out. drawJob gives the drawing code a RecordingSurface that reports
 * the configured resolution and offsets and stores every filled rectangle in that job's list.
 */
#include "support/test_platform.h"

#include <QTextDocument>
#include <QWidget>

#include "platform/clock.h"
#include "platform/errors.h"

namespace qv {
namespace {

// Holds references to the platform and to one job's rectangle list, so it must not outlive the
// drawJob call that made it; only the rectangles of fills are kept, nothing of their look.
class RecordingSurface : public PrintSurface {
 public:
  RecordingSurface(const TestPlatform& p, QList<QRect>& rects) : p_(p), rects_(rects) {}
  int dotsPerInchX() const override { return p_.dpiX; }
  int dotsPerInchY() const override { return p_.dpiY; }
  int physicalOffsetX() const override { return p_.offsetX; }
  int physicalOffsetY() const override { return p_.offsetY; }
  void fillRect(const QRect& rect) override { rects_ << rect; }

 private:
  const TestPlatform& p_;
  QList<QRect>& rects_;
};

template <class T>
T takeFront(std::deque<T>& script, T fallback) {
  if (script.empty()) return fallback;
  T value = script.front();
  script.pop_front();
  return value;
}

}  // namespace

TestPlatform::TestPlatform() {
  setDialogs(this);
  setPrinter(this);
  setRegistry(this);
  setShell(this);
}

TestPlatform::~TestPlatform() {
  setDialogs(nullptr);
  setPrinter(nullptr);
  setRegistry(nullptr);
  setShell(nullptr);
  // The fixed date is cleared here as well, though the constructor never sets one.
  setToday(std::nullopt);
}

void TestPlatform::clearRecords() {
  // Only the records are cleared: scripts, onModal, printer settings, device and registry contents
  // keep their values.
  messages.clear();
  messageIcons.clear();
  questions.clear();
  questionDefaults.clear();
  errors.clear();
  errorIcons.clear();
  boxes_.clear();
  printedTexts.clear();
  printedImages.clear();
  printedJobs.clear();
  openedUrls.clear();
  modalWindows.clear();
  fileRequests.clear();
  quitRequests = 0;
  printerSetups = 0;
}

void TestPlatform::message(const QString& text, BoxIcon icon) {
  messages << text;
  messageIcons << icon;
  boxes_ << text;
}

bool TestPlatform::confirm(const QString& text, DefaultAnswer answer) {
  questions << text;
  questionDefaults << answer;
  boxes_ << text;
  // With no scripted answer every confirmation is answered true.
  return takeFront(confirmAnswers, true);
}

void TestPlatform::error(const QString& text, BoxIcon icon) {
  errors << text;
  errorIcons << icon;
  boxes_ << text;
}

QString TestPlatform::openFile(const FileRequest& request) {
  fileRequests << request;
  // With no scripted answer the dialog returns an empty string.
  return takeFront(openFileAnswers, QString());
}

QString TestPlatform::saveFile(const FileRequest& request) {
  fileRequests << request;
  return takeFront(saveFileAnswers, QString());
}

std::optional<QFont> TestPlatform::chooseFont(const QFont&) { return std::nullopt; }

void TestPlatform::showModal(QWidget* window) {
  // The window is shown, onModal runs while it is up, and the window is hidden in any case, so the
  // call returns at once instead of waiting for the user.
  modalWindows << window;
  window->show();
  if (onModal) onModal(window);
  window->hide();
}

void TestPlatform::printText(const QString& text) { printedTexts << text; }
void TestPlatform::printImage(const QImage& image) { printedImages << image; }
bool TestPlatform::printDocument(QTextDocument& document) {
  // A document is recorded only as its plain text, and printing always reports success.
  printedTexts << document.toPlainText();
  return true;
}
bool TestPlatform::setupPrinter() {
  ++printerSetups;
  return takeFront(setupAnswers, true);
}
bool TestPlatform::drawJob(const std::function<void(PrintSurface&)>& draw) {
  // Declined is checked first and the job limit before Failing, so a failing device whose limit is
  // reached returns false instead of throwing; with jobsBeforeDecline 1 the first job is drawn (0
  // < 1) and the second returns false (1 >= 1).
  if (device == Device::Declined) return false;
  if (jobsBeforeDecline >= 0 && printedJobs.size() >= jobsBeforeDecline) return false;
  if (device == Device::Failing) throw Error("Attenzione: impossibile avviare la stampa.");
  // The job's list is appended before drawing, so a draw that throws still leaves an empty job
  // recorded.
  printedJobs.append(QList<QRect>());
  RecordingSurface surface(*this, printedJobs.back());
  draw(surface);
  return true;
}

bool TestPlatform::keyExists(const QString& key) { return registryKeys.contains(key); }
void TestPlatform::createKey(const QString& key) { registryKeys.insert(key); }
std::optional<int> TestPlatform::readInteger(const QString& key, const QString& name) {
  // Values are keyed "key\name"; reading and writing never check or create the key in
  // registryKeys.
  const QString id = key + '\\' + name;
  return registryValues.contains(id) ? std::optional<int>(registryValues[id]) : std::nullopt;
}
void TestPlatform::writeInteger(const QString& key, const QString& name, int value) {
  registryValues[key + '\\' + name] = value;
}

void TestPlatform::openUrl(const QString& url) { openedUrls << url; }
void TestPlatform::quit() { ++quitRequests; }

}  // namespace qv
