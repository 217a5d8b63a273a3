/*
 * Builds the weekday combo and date boxes that two date windows share, and applies the typing
 * rules they run before a date is read: a four-character year and a two-digit day and month.
 * writeDateBoxes and readDateBoxes move a DateRow into and out of the same four controls.
 */
#include "archive/date_boxes.h"

#include <QRegularExpressionValidator>

#include "archive/dates.h"
#include "platform/dialogs.h"
#include "platform/widgets.h"

namespace qv {

ComboBox* makeWeekdayCombo(QWidget* parent) {
  QStringList weekdays;
  for (const auto& name : weekdayNames()) weekdays << QString::fromStdString(name);
  return new ComboBox("ComboBox1", parent, weekdays, "Lunedì");
}

EditBox* makeDateBox(const QString& name, QWidget* parent, int length) {
  auto* box = new EditBox(name, parent);
  // The validator caps only the typed length, with any characters allowed; the width is 32 for
  // two-character boxes and 48 for any other length.
  box->setValidator(new QRegularExpressionValidator(QRegularExpression(QString(".{0,%1}").arg(length)), box));
  box->setFixedWidth(length == 2 ? 32 : 48);
  return box;
}

bool refuseShortYear(EditBox* year) {
  if (year->text().size() >= 4) return false;
  showRefusal(
      "Attenzione: l'Anno va inserito scrivendo le 4 cifre che lo compongono! La data che hai inserito verrà "
      "modificata per rispettare i criteri di inserimento. Controlla che l'anno inserito sia giusto e premi di "
      "nuovo il pulsante aggiungi.");
  // A two-digit "26" becomes "2026"; answering true stops the caller so the user can check the
  // year and press again.
  year->setText("20" + year->text());
  return true;
}

void padDayAndMonth(EditBox* day, EditBox* month) {
  for (EditBox* box : {day, month}) {
    const QString text = box->text();
    // Only a lone digit 1..9 is padded; "0", "12" or an empty box stay as they are.
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') box->setText("0" + text);
  }
}

void writeDateBoxes(const DateRow& date, ComboBox* weekday, EditBox* day, EditBox* month, EditBox* year) {
  // The weekday counts from 1 into weekdayNames; day and month are zero-padded, so day 3 writes
  // "03".
  weekday->write(QString::fromStdString(weekdayNames()[date.weekday - 1]));
  day->setText(QString("%1").arg(date.day, 2, 10, QChar('0')));
  month->setText(QString("%1").arg(date.month, 2, 10, QChar('0')));
  year->setText(QString::number(date.year));
}

Checked<DateRow> readDateBoxes(const ComboBox* weekday, const EditBox* day, const EditBox* month,
                               const EditBox* year) {
  return readTypedDate(weekday->text().toStdString(), day->text().toStdString(), month->text().toStdString(),
                       year->text().toStdString());
}

}  // namespace qv
