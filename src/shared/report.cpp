/*
 * Builds report headings, prints a list of lines through Form21's memo as one text job, and prints
 * a window's grabbed image.
 */
#include "shared/report.h"

#include <QWidget>

#include "platform/printer.h"
#include "shared/preview_window.h"

namespace qv {

QStringList reportHeading(int rule, const QStringList& titles) {
  const QString line(rule, '-');
  // E.g. rule 3 and titles {"A"} give "---", "A", "---", "".
  return QStringList{line} + titles + QStringList{line, ""};
}

void stampaanteprima(const QStringList& lines) {
  Form21->Memo1->clear();
  for (const QString& line : lines) Form21->Memo1->addLine(line);
  printer().printText(Form21->Memo1->toPlainText() + '\n');
}

void stampaSchermata(QWidget* window) { printer().printImage(window->grab().toImage()); }

}  // namespace qv
