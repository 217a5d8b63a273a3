#pragma once
// The printer: the default printer as a text device (text reports), the image of
// a window ("Stampa Schermata"), a rich text after the print dialog, and a drawing
// surface of filled rectangles (play slips). Where the machine has no printer the
// user is offered a PDF file instead. Tests install a double that keeps what was printed.
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

class QTextDocument;

namespace qv {

// The drawing surface of one print job: device resolution, physical offsets of the
// printable area, and filled rectangles in device dots.
class PrintSurface {
 public:
  virtual ~PrintSurface() = default;
  virtual int dotsPerInchX() const = 0;
  virtual int dotsPerInchY() const = 0;
  virtual int physicalOffsetX() const = 0;
  virtual int physicalOffsetY() const = 0;
  virtual void fillRect(const QRect& rect) = 0;
};

class Printer {
 public:
  virtual ~Printer() = default;
  // Writes the text to the default printer as one job: lines in the default font,
  // pages broken by the device.
  virtual void printText(const QString& text) = 0;
  virtual void printImage(const QImage& image) = 0;
  // Shows the print dialog and prints the document; false when the user cancels.
  virtual bool printDocument(QTextDocument& document) = 0;
  // Shows the printer set-up dialog; false when the user cancels.
  virtual bool setupPrinter() = 0;
  // One job drawn on the surface.
  virtual void drawJob(const std::function<void(PrintSurface&)>& draw) = 0;
};

Printer& printer();
void setPrinter(Printer* p);  // nullptr: the real printer

}  // namespace qv
