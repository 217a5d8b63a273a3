#include "archive/draw_entry.h"

#include <algorithm>
#include <vector>

#include "platform/errors.h"
#include "shared/text.h"

namespace qv {
namespace {

constexpr int kFirstYear = 1939;
constexpr int kLastYear = 9999;

bool leapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int daysInMonth(int month, int year) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leapYear(year) ? 29 : days[month - 1];
}

// The number of complete records of a draws file, after checking that it reads.
int recordCount(std::string_view archive) { return static_cast<int>(parseArchiveFile(archive).draws.size()); }

}  // namespace

const std::string& wheelName(int wheel) {
  static const std::string names[] = {"Bari",   "Cagliari", "Firenze", "Genova", "Milano",
                                      "Napoli", "Palermo",  "Roma",    "Torino", "Venezia"};
  return names[wheel - 1];
}

std::string wheelFaultText(int wheel, const WheelFault& fault, bool undrawnWheels) {
  const std::string number = "sulla ruota di " + wheelName(wheel) + " il numero " + std::to_string(fault.number);
  if (fault.kind == WheelFault::Repeated)
    return number + " è ripetuto: i cinque numeri di una ruota devono essere diversi.";
  return number + " non è valido: i numeri vanno da 1 a 90" +
         (undrawnWheels ? " (tutti 0 per una ruota non estratta)." : ".");
}

Checked<DrawRecord> readTypedDraw(const DrawTexts& boxes, bool undrawnWheels) {
  std::array<int, kPositions> numbers{};
  for (int k = 0; k < kPositions; ++k) numbers[k] = strToInt(boxes[k]);

  Checked<DrawRecord> result;
  for (int w = 1; w <= kWheels; ++w) {
    const std::span<const int, 5> wheel(numbers.data() + 5 * (w - 1), 5);
    std::optional<WheelFault> fault = wheelFault(wheel);
    // A new draw draws every wheel.
    if (!fault && !undrawnWheels && wheel[0] == 0) fault = WheelFault{WheelFault::OutOfRange, 0};
    if (fault) {
      result.refusal = "Attenzione: " + wheelFaultText(w, *fault, undrawnWheels);
      return result;
    }
  }
  for (int k = 0; k < kPositions; ++k) result.value[k] = static_cast<std::uint8_t>(numbers[k]);
  return result;
}

Checked<DateRow> readTypedDate(std::string_view weekday, std::string_view day, std::string_view month,
                               std::string_view year) {
  Checked<DateRow> result;
  const auto code = weekdayCode(weekday);
  if (!code) {
    result.refusal = "Attenzione: \"" + std::string(weekday) +
                     "\" non è un giorno della settimana: scegli il giorno dall'elenco (da lunedì a domenica).";
    return result;
  }
  const auto d = tryStrToInt(day), m = tryStrToInt(month), y = tryStrToInt(year);
  if (!d || !m || !y || *y < kFirstYear || *y > kLastYear || *m < 1 || *m > 12 || *d < 1 ||
      *d > daysInMonth(*m, *y)) {
    result.refusal = "Attenzione: la data " + std::string(day) + "/" + std::string(month) + "/" +
                     std::string(year) + " non esiste: controlla il giorno, il mese e l'anno.";
    return result;
  }
  result.value = {0, *code, *d, *m, *y};
  return result;
}

AddedDraw addDraw(std::string_view archive, std::string_view dateList, const DrawRecord& record,
                  const DateRow& date) {
  const int count = recordCount(archive);
  if (count >= kLastNumberedDraw) {
    throw Error("Attenzione: l'archivio contiene già " + std::to_string(count) +
                " estrazioni: il file datelista.txt numera le estrazioni con quattro cifre e non può contenerne "
                "altre. L'estrazione non è stata aggiunta.");
  }
  const DateList dates = parseDateList(dateList);
  if (dates.error) throw Error(*dates.error + " L'estrazione non è stata aggiunta.");
  // A list longer than the archive holds dates of draws still to come: they give way.
  if (dates.count < count) {
    throw Error("Attenzione: il file datelista.txt contiene " + std::to_string(dates.count) +
                " date ma l'archivio contiene " + std::to_string(count) +
                " estrazioni: l'estrazione non è stata aggiunta. Aggiorna l'archivio con "
                "\"Aggiornamento Rapido\" e riprova.");
  }

  AddedDraw added;
  added.number = count + 1;
  // The header as it is (two zero bytes for a file too short to have one), the
  // complete records, then the new one; a partial last record is left behind.
  added.archive = archive.size() >= kHeaderSize ? std::string(archive.substr(0, kHeaderSize))
                                                : std::string(kHeaderSize, '\0');
  if (count > 0) added.archive.append(archive.substr(kHeaderSize, static_cast<size_t>(count) * kRecordSize));
  added.archive.append(reinterpret_cast<const char*>(record.data()), record.size());

  added.dateList = firstDateLines(dateList, count) +
                   formatDateLine(added.number, date.weekday, date.day, date.month, date.year) + "\r\n";
  return added;
}

std::string replaceDraw(std::string_view archive, int d, const DrawRecord& record) {
  const int count = recordCount(archive);
  if (d < 1 || d > count) {
    throw Error("Attenzione: l'estrazione n° " + std::to_string(d) +
                " non è nel file arcena.sl1: l'estrazione non è stata modificata.");
  }
  std::string out(archive);
  std::copy(record.begin(), record.end(), out.begin() + kHeaderSize + static_cast<size_t>(d - 1) * kRecordSize);
  return out;
}

std::string replaceDateLine(std::string_view dateList, int d, const DateRow& date) {
  std::vector<std::string> lines = splitLines(dateList);
  if (d < 1 || d > static_cast<int>(lines.size())) {
    throw Error("Attenzione: il file datelista.txt non ha la riga dell'estrazione n° " + std::to_string(d) +
                ": la data non è stata modificata.");
  }
  lines[d - 1] = formatDateLine(d, date.weekday, date.day, date.month, date.year);
  return joinLinesCrlf(lines);
}

}  // namespace qv
