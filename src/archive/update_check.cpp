#include "archive/update_check.h"

#include <algorithm>
#include <vector>

#include "archive/archive.h"
#include "archive/dates.h"
#include "archive/draw_entry.h"
#include "archive/pair_repair.h"
#include "platform/errors.h"
#include "shared/text.h"

namespace qv {
namespace {

const std::string kUnchanged = " L'archivio non è stato modificato.";

// A line of the date list's layout: "7384 05 21 08 2026", digits and single blanks.
bool inLayout(std::string_view line) {
  if (line.size() != 18) return false;
  for (size_t i = 0; i < line.size(); ++i) {
    const bool blank = i == 4 || i == 7 || i == 10 || i == 13;
    if (blank ? line[i] != ' ' : (line[i] < '0' || line[i] > '9')) return false;
  }
  return true;
}

int digits(std::string_view line, size_t from, size_t length) {
  int value = 0;
  for (char c : line.substr(from, length)) value = value * 10 + (c - '0');
  return value;
}

// A line that is not of the layout, as the message quotes it.
std::string layoutFault(std::string_view line) {
  if (std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
    return "contiene caratteri che non sono testo semplice (il file non è un elenco di date come quello del "
           "programma: è salvato, per esempio, in UTF-16)";
  const bool cut = line.size() > 30;
  return "\"" + cp1252ToUtf8(line.substr(0, 30)) + (cut ? "..." : "") +
         "\" non è nella forma \"NNNN GS GG MM AAAA\" (numero dell'estrazione, giorno della settimana da 01 a 07, "
         "giorno, mese e anno)";
}

// The fault of date line `line` of new draw d, of the layout already, given the nearest
// earlier draw with a date.
std::optional<std::string> newLineFault(int d, std::string_view line, const DatedDraw& previous) {
  if (digits(line, 0, 4) != d) return "il numero dell'estrazione è " + std::string(line.substr(0, 4));
  const DateRow row{d, digits(line, 5, 2), digits(line, 8, 2), digits(line, 11, 2), digits(line, 14, 4)};
  if (row.weekday < 1 || row.weekday > 7)
    return "il giorno della settimana " + std::string(line.substr(5, 2)) +
           " non è valido (da 01, lunedì, a 07, domenica)";
  return newDateFault(row, previous);
}

// A downloaded draw brings one the archive holds when it is the same, or when the
// archive's does not read, the download's does and the numbers of it that read are the
// download's.
bool bringsDraw(std::string_view downloaded, std::string_view held) {
  if (downloaded == held) return true;
  if (recordReads(held) || !recordReads(downloaded)) return false;
  DrawRecord shown = shownRecord(held);
  for (const UnreadNumber& n : unreadNumbers(held)) shown[n.position - 1] = downloaded[n.position - 1];
  return recordView(shown) == downloaded;
}

}  // namespace

DownloadCheck checkDownload(const StoredPair& live, std::string_view archive, std::string_view dateList) {
  // The download is compared with the whole live history: files that disagree are
  // repaired first, unless the download is to bring the draws of dates ahead of them.
  const std::string outcome = kUnchanged.substr(1);
  if (!onlyDatesAhead(live)) refuseDisagreement(live, outcome);
  DownloadCheck check;
  const std::string liveArchive = live.archive.value_or(std::string());
  const int liveDraws = wholeRecords(liveArchive);
  if (archive.size() <= kHeaderSize + static_cast<size_t>(liveDraws) * kRecordSize) {
    refuseDisagreement(live, outcome);
    return check;
  }

  check.outcome = DownloadCheck::Invalid;
  if ((archive.size() - kHeaderSize) % kRecordSize != 0) {
    check.problem = "Attenzione: il file arcena.sl1 scaricato è incompleto (" + std::to_string(archive.size()) +
                    " byte)." + kUnchanged;
    return check;
  }
  const int count = wholeRecords(archive);
  if (count > kMaxDraws) {
    check.problem = "Attenzione: il file arcena.sl1 scaricato contiene " + std::to_string(count) + " estrazioni, più delle " +
                    std::to_string(kMaxDraws) + " che l'archivio può contenere." + kUnchanged;
    return check;
  }
  check.draws = count;
  // The draws the archive holds stay as they are; one that does not read takes the download's.
  for (int d = 1; d <= liveDraws; ++d) {
    if (!bringsDraw(recordBytes(archive, d), recordBytes(liveArchive, d))) {
      const std::string n = std::to_string(d);
      check.problem = "Attenzione: il file arcena.sl1 scaricato cambia l'estrazione n° " + n +
                      ", che l'archivio contiene già con altri numeri: l'aggiornamento aggiunge estrazioni, ma non "
                      "cambia quelle che ci sono." + kUnchanged + " Se l'estrazione giusta è quella scaricata, "
                      "correggi l'estrazione n° " + n + " con \"Modifica Estrazione\" e ripeti l'aggiornamento.";
      return check;
    }
  }
  // The new ones pass the add's check. The draws of the built-in calendar's years are
  // history, some of them with wheels that were not drawn (the first draws, and the
  // spring of 2020): an archive that stops before them takes them as they were.
  for (int d = liveDraws + 1; d <= count; ++d) {
    DrawRecord record{};
    std::copy_n(recordBytes(archive, d).begin(), kRecordSize, record.begin());
    if (const auto fault = drawFault(record, d <= kLastCalendarDraw)) {
      check.problem = "Attenzione: il file arcena.sl1 scaricato non è valido: nell'estrazione n° " +
                      std::to_string(d) + " " + *fault + kUnchanged;
      return check;
    }
  }

  // The date lines the archive holds: every line of the live list, each in its place.
  std::vector<DateRow> rows;
  std::vector<std::string> liveLines;
  if (live.dateList) {
    std::string decoded;
    rows = parseDateList(*live.dateList).rows;
    liveLines = splitLines(dateListText(*live.dateList, decoded));
  }
  const int held = static_cast<int>(rows.size());
  // The live list kept as its generation, decided from its dates as they are.
  FileWrites keptList = keptDateList(live, rows);
  // The dates the lines of draws up to the calendar's last come after, in one walk.
  const std::vector<DrawDate> calendar = calendarDates(count);
  const std::vector<std::string_view> lines = leadingLines(dateList, static_cast<size_t>(count));
  std::vector<std::string> installed(liveLines.begin(), liveLines.begin() + held);
  for (int d = 1; d <= count; ++d) {
    const std::string n = std::to_string(d);
    if (d > static_cast<int>(lines.size()) || lines[d - 1].empty()) {
      check.problem = "Attenzione: il file datelista.txt scaricato contiene " + std::to_string(d - 1) + " date per " +
                      std::to_string(count) + " estrazioni." + kUnchanged;
      return check;
    }
    const std::string_view line = lines[d - 1];
    if (!inLayout(line)) {
      check.problem = "Attenzione: il file datelista.txt scaricato non si legge alla riga " + n + ": " +
                      layoutFault(line) + "." + kUnchanged;
      return check;
    }
    if (d <= held) {
      // The lines of the draws up to the calendar's last give no date the viewer shows:
      // the archive keeps its own. Past it, a line of another number is the download's fault.
      // A date the archive lacks (its line there but giving none) is the download's to bring.
      const bool missing = rows[d - 1].day == 0;
      if (!missing && (d <= kLastCalendarDraw || line == liveLines[d - 1])) continue;
      if (digits(line, 0, 4) == d && !missing) {
        check.problem = "Attenzione: il file datelista.txt scaricato cambia la data dell'estrazione n° " + n +
                        " (\"" + liveLines[d - 1] + "\" nell'archivio, \"" + std::string(line) +
                        "\" nel file scaricato): l'aggiornamento aggiunge date, ma non cambia quelle che ci sono." +
                        kUnchanged +
                        " Se la data giusta è quella scaricata, correggila con \"Modifica Data Estr.\" e ripeti "
                        "l'aggiornamento.";
        return check;
      }
    }
    const DatedDraw previous = d - 1 <= kLastCalendarDraw ? DatedDraw{d - 1, d > 1 ? calendar[d - 2] : DrawDate{}}
                                                          : previousDatedDraw(d, rows);
    if (const auto fault = newLineFault(d, line, previous)) {
      check.problem = "Attenzione: il file datelista.txt scaricato non è valido: nella riga dell'estrazione n° " + n +
                      " (\"" + std::string(line) + "\") " + *fault + "." + kUnchanged;
      return check;
    }
    const DateRow row{d, digits(line, 5, 2), digits(line, 8, 2), digits(line, 11, 2), digits(line, 14, 4)};
    if (d <= held) {
      rows[d - 1] = row;
      installed[d - 1] = line;
    } else {
      rows.push_back(row);
      installed.emplace_back(line);
    }
  }

  check.outcome = DownloadCheck::Newer;
  if (live.archive) check.files.push_back(keptAsGeneration(kArchiveName, kArchiveBackupName));
  for (FileWrite& kept : keptList) check.files.push_back(std::move(kept));
  check.files.push_back({kDateListName, joinLinesCrlf(installed), std::nullopt});
  check.files.push_back({kArchiveName, std::string(archive), std::nullopt});
  refuseDisagreement(live, outcome, [&] {
    StoredPair after = live;
    after.archive = std::string(archive);
    after.dateList = check.files[check.files.size() - 2].bytes;
    return after;
  });
  return check;
}

}  // namespace qv
