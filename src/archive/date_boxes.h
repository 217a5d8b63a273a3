#pragma once
// The weekday and date controls shared by "Aggiungi Estrazione" and "Modifica Data":
// their construction, the four-digit year rule and the padding of a one-digit day
// and month.
#include <QString>

#include "archive/draw_entry.h"

class QWidget;

namespace qv {
class ComboBox;
class EditBox;

// The editable weekday combo "ComboBox1": "lunedì" .. "domenica", showing "Lunedì".
ComboBox* makeWeekdayCombo(QWidget* parent);
// A date box that takes at most `length` typed characters; text set by the program
// may be longer.
EditBox* makeDateBox(const QString& name, QWidget* parent, int length);

// A year of fewer than four characters: shows the year message, puts "20" in front
// of the year and answers true; the user checks the year and presses again.
bool refuseShortYear(EditBox* year);
// A day or month typed "1" .. "9" becomes "01" .. "09"; any other text stays.
void padDayAndMonth(EditBox* day, EditBox* month);

// Writes a date into a window's weekday combo and date boxes ("sabato", "11", "03", "1939").
void writeDateBoxes(const DateRow& date, ComboBox* weekday, EditBox* day, EditBox* month, EditBox* year);

// The weekday and date typed in a window's weekday combo and date boxes, checked.
Checked<DateRow> readDateBoxes(const ComboBox* weekday, const EditBox* day, const EditBox* month,
                               const EditBox* year);

}  // namespace qv
