#pragma once
// Draws and dates typed by the user, checked before any file changes, and the new
// contents of the draws file and the date list after adding a draw, editing a draw
// or editing a draw's date. Nothing here touches a file: the callers read the files,
// build the new contents here and put them in place together.
#include <array>
#include <string>
#include <string_view>

#include "archive/archive.h"
#include "archive/dates.h"
#include "platform/errors.h"

namespace qv {

// The texts of the 50 number boxes, archive positions 1..50.
using DrawTexts = std::array<std::string, kPositions>;

// The name of wheel 1..10 ("Bari" .. "Venezia").
const std::string& wheelName(int wheel);

// A fault of wheel 1..10 as the messages tell it ("sulla ruota di Bari il numero 7 è
// ripetuto: ..."); `undrawnWheels` says that five zeros are allowed.
std::string wheelFaultText(int wheel, const WheelFault& fault, bool undrawnWheels);

// Reads the 50 boxes with the standard integer conversion (a text that is not a
// whole number throws ConversionError) and checks each wheel with qv::wheelFault. A
// wheel all 0 (not drawn) is accepted only when `undrawnWheels` is set.
Checked<DrawRecord> readTypedDraw(const DrawTexts& boxes, bool undrawnWheels);

// Reads a typed weekday (one of "lunedì" .. "domenica", in any case), day, month
// and year into a date list row (its number left 0). Refuses an unknown weekday and
// a date that does not exist or whose year is not between 1939 and 9999.
Checked<DateRow> readTypedDate(std::string_view weekday, std::string_view day, std::string_view month,
                               std::string_view year);

struct AddedDraw {
  std::string archive;   // the draws file with the new last draw
  std::string dateList;  // the date list with the new draw's line
  int number = 0;        // the new draw's number, the new draw count
};

// Appends a draw: its record after the last complete record of the draws file (the
// header kept), and its date line, numbered by the new draw count, after the date
// list's line of the last draw (lines beyond it give way). Throws qv::Error when the
// draws file does not read, when it already holds the last draw a date line can
// number, and when the date list does not read or lacks the line of a draw, so that
// the two files never drift apart.
AddedDraw addDraw(std::string_view archive, std::string_view dateList, const DrawRecord& record,
                  const DateRow& date);

// The draws file with the record of draw `d` replaced; every other byte kept.
// Throws qv::Error when the file does not read or holds no draw `d`.
std::string replaceDraw(std::string_view archive, int d, const DrawRecord& record);

// The date list with line `d` replaced by `date`, numbered `d`; the other lines
// kept. Throws qv::Error when the list has no line `d`.
std::string replaceDateLine(std::string_view dateList, int d, const DateRow& date);

}  // namespace qv
