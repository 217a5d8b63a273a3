/*
 * Implements the printer over Qt printing. Each job first calls open(): where a printer is
 * installed it gets the program's shared printer, and otherwise a new PDF printer writing to a
 * file the user names. programPrinter() creates that shared printer once, from the default printer
 * at high resolution, and setupPrinter's dialog edits the same object, so its choices carry over
 * to later jobs. open() also sets pdf_, which printDocument reads to skip its dialog. printer()
 * gives the installed double, or the real printer while none is set.
 */
#include "platform/printer.h"

#include <QApplication>
#include <QFontMetrics>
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

class RealPrinter : public Printer {
 public:
  // Baselines start at the font's ascent and step by the line spacing. A new page begins when the
  // next line's descent would pass the viewport's height: with ascent 80, descent 20, spacing 110
  // and height 500, lines sit at 80, 190, 300 and 410, then 520 + 20 > 500 breaks the page.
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
      // Dropping '\r' lets text with CRLF line ends print without a stray character at each line's
      // end.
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
    // Fits the viewport and keeps the proportions, drawn from the top-left corner: a 1000x500
    // image on a 4000x6000 page becomes 4000x2000.
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(QPoint(0, 0), size), image);
  }

  bool printDocument(QTextDocument& document) override {
    auto device = open();
    if (!device) return false;
    // A PDF device already has its file, so only a real printer shows the print dialog.
    if (!pdf_) {
      QPrintDialog dialog(device.get(), QApplication::activeWindow());
      if (dialog.exec() != QDialog::Accepted) return false;
    }
    document.print(device.get());
    return true;
  }

  bool setupPrinter() override {
    // With no printer installed there is nothing to set up, and the set-up counts as accepted.
    if (QPrinterInfo::availablePrinters().isEmpty()) return true;
    QPrintDialog dialog(&programPrinter(), QApplication::activeWindow());
    dialog.setWindowTitle("Imposta Stampante");
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
  }

  bool drawJob(const std::function<void(PrintSurface&)>& draw) override {
    auto device = open();
    if (!device) return false;
    QPainter painter;
    if (!painter.begin(device.get())) throw Error("Attenzione: impossibile avviare la stampa.");
    // The painter's origin is the corner of the printable area, this far from the sheet's.
    const QPointF offset = device->pageRect(QPrinter::DevicePixel).topLeft() -
                           device->paperRect(QPrinter::DevicePixel).topLeft();
    // Drawers get the offset so that positions measured from the sheet's edge can be turned into
    // painter coordinates.
    PainterSurface surface(painter, offset.toPoint());
    draw(surface);
    painter.end();
    return true;
  }

 private:
  bool pdf_ = false;
  std::shared_ptr<QPrinter> printer_;  // the program's printer, once a job or the set-up needed it

  QPrinter& programPrinter() {
    // Built on first need only; later calls return the same object and keep the settings chosen on
    // it.
    if (!printer_) printer_ = std::make_shared<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    return *printer_;
  }

  // The program's printer, or a PDF file the user names when the machine has none;
  // nullptr when the user declines the file.
  std::shared_ptr<QPrinter> open() {
    // Recomputed at each job, so a printer installed during the run is picked up at the next job.
    pdf_ = QPrinterInfo::availablePrinters().isEmpty();
    if (!pdf_) {
      programPrinter();
      return printer_;
    }
    const QString file = dialogs().saveFile(
        {"Nessuna stampante installata: salva la stampa in un file PDF", filesFolder(),
         "Documenti PDF (*.pdf)", "pdf"});
    if (file.isEmpty()) return nullptr;
    // A fresh device for each PDF job, never stored in printer_, so the program's printer keeps
    // its settings.
    auto device = std::make_shared<QPrinter>(QPrinter::HighResolution);
    device->setOutputFormat(QPrinter::PdfFormat);
    device->setOutputFileName(file);
    return device;
  }
};

RealPrinter realPrinter;
Printer* current = nullptr;

}  // namespace

PainterSurface::PainterSurface(QPainter& painter, QPoint physicalOffset)
    : painter_(painter), offset_(physicalOffset) {}
int PainterSurface::dotsPerInchX() const { return painter_.device()->logicalDpiX(); }
int PainterSurface::dotsPerInchY() const { return painter_.device()->logicalDpiY(); }
void PainterSurface::fillRect(const QRect& rect) { painter_.fillRect(rect, Qt::black); }

Printer& printer() { return current ? *current : realPrinter; }
void setPrinter(Printer* p) { current = p; }

}  // namespace qv
