#pragma once
// Text reports: the lines are collected in the buffer of the window "Anteprima" and
// the whole text goes to the default printer in one job.
#include <QStringList>

class QWidget;

namespace qv {

// The opening of a report: a rule of `rule` "-", the title lines, the rule again and an empty line.
QStringList reportHeading(int rule, const QStringList& titles);
// Fills the buffer with the lines and prints its whole text followed by one line end.
void stampaanteprima(const QStringList& lines);
// "Stampa Schermata": prints the image of the window.
void stampaSchermata(QWidget* window);

}  // namespace qv
