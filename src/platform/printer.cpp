#include "platform/printer.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <memory>

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace qv {
namespace {

class PainterSurface : public PrintSurface {
 public:
  PainterSurface(QPrinter& printer, QPainter& painter) : printer_(printer), painter_(painter) {}
  int dotsPerInchX() const override { return printer_.logicalDpiX(); }
  int dotsPerInchY() const override { return printer_.logicalDpiY(); }
  int physicalOffsetX() const override {
    return static_cast<int>(printer_.pageLayout().marginsPoints().left() * printer_.logicalDpiX() / 72.0);
  }
  int physicalOffsetY() const override {
    return static_cast<int>(printer_.pageLayout().marginsPoints().top() * printer_.logicalDpiY() / 72.0);
  }
  void fillRect(const QRect& rect) override { painter_.fillRect(rect, Qt::black); }

 private:
  QPrinter& printer_;
  QPainter& painter_;
};

class RealPrinter : public Printer {
 public:
  void printText(const QString& text) override {
    auto device = open();
    if (!device) return;
    QPainter painter;
    if (!painter.begin(device.get())) throw Error("Attenzione: impossibile avviare la stampa.");
    QFont font = QApplication::font();
    font.setPointSize(8);
    painter.setFont(font);
    const QFontMetrics metrics(font, device.get());
    const QRect page = painter.viewport();
    int y = metrics.ascent();
    for (const QString& line : text.split('\n')) {
      if (y + metrics.descent() > page.height()) {
        device->newPage();
        y = metrics.ascent();
      }
      painter.drawText(0, y, QString(line).remove('\r'));
      y += metrics.lineSpacing();
    }
    painter.end();
  }

  void printImage(const QImage& image) override {
    auto device = open();
    if (!device) return;
    QPainter painter(device.get());
    const QRect page = painter.viewport();
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(QPoint(0, 0), size), image);
  }

  bool printDocument(QTextDocument& document) override {
    auto device = open();
    if (!device) return false;
    if (!pdf_) {
      QPrintDialog dialog(device.get(), QApplication::activeWindow());
      if (dialog.exec() != QDialog::Accepted) return false;
    }
    document.print(device.get());
    return true;
  }

  bool setupPrinter() override {
    if (QPrinterInfo::availablePrinters().isEmpty()) return true;
    QPrinter device(QPrinterInfo::defaultPrinter());
    QPageSetupDialog dialog(&device, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
  }

  void drawJob(const std::function<void(PrintSurface&)>& draw) override {
    auto device = open();
    if (!device) return;
    QPainter painter;
    if (!painter.begin(device.get())) throw Error("Attenzione: impossibile avviare la stampa.");
    PainterSurface surface(*device, painter);
    draw(surface);
    painter.end();
  }

 private:
  bool pdf_ = false;

  // The default printer, or a PDF file the user names when the machine has none;
  // nullptr when the user declines the file.
  std::unique_ptr<QPrinter> open() {
    pdf_ = QPrinterInfo::availablePrinters().isEmpty();
    if (!pdf_) return std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    const QString file = dialogs().saveFile(
        {"Nessuna stampante installata: salva la stampa in un file PDF", filesFolder(),
         "Documenti PDF (*.pdf)", "pdf"});
    if (file.isEmpty()) return nullptr;
    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->setOutputFormat(QPrinter::PdfFormat);
    device->setOutputFileName(file);
    return device;
  }
};

RealPrinter realPrinter;
Printer* current = nullptr;

}  // namespace

Printer& printer() { return current ? *current : realPrinter; }
void setPrinter(Printer* p) { current = p; }

}  // namespace qv
