#pragma once
// The printer: the program's printer (the default printer until the printer set-up
// dialog chooses another) as a text device (text reports), the image of a window
// ("Stampa Schermata"), a rich text after the print dialog, and a drawing surface of
// filled rectangles (play slips). Where the machine has no printer the user is offered
// a PDF file instead. Tests install a double that keeps what was printed.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

class QPainter;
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

// A surface drawn by a painter: the resolution of the painter's device, the physical
// offsets given, black filled rectangles.
class PainterSurface : public PrintSurface {
 public:
  PainterSurface(QPainter& painter, QPoint physicalOffset);
  int dotsPerInchX() const override;
  int dotsPerInchY() const override;
  int physicalOffsetX() const override { return offset_.x(); }
  int physicalOffsetY() const override { return offset_.y(); }
  void fillRect(const QRect& rect) override;

 private:
  QPainter& painter_;
  QPoint offset_;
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
  // Shows the printer set-up dialog; false when the user cancels. The printer and the
  // settings chosen there stay the program's printer for the rest of the run.
  virtual bool setupPrinter() = 0;
  // One job drawn on the surface of the program's printer; false when there was no
  // device to draw on (the user declined the PDF file). A job that cannot start throws.
  virtual bool drawJob(const std::function<void(PrintSurface&)>& draw) = 0;
};

Printer& printer();
void setPrinter(Printer* p);  // nullptr: the real printer

}  // namespace qv
