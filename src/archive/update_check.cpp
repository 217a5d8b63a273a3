#include "archive/update_check.h"

#include "archive/archive.h"
#include "archive/dates.h"
#include "archive/draw_entry.h"
#include "platform/errors.h"

namespace qv {

DownloadCheck checkDownload(std::string_view archive, std::string_view dateList, int liveDraws) {
  DownloadCheck check;
  const size_t liveSize = kHeaderSize + static_cast<size_t>(liveDraws) * kRecordSize;
  if (archive.size() <= liveSize) return check;

  check.outcome = DownloadCheck::Invalid;
  const std::string unchanged = " L'archivio non è stato modificato.";
  if ((archive.size() - kHeaderSize) % kRecordSize != 0) {
    check.problem = "Attenzione: il file arcena.sl1 scaricato è incompleto (" + std::to_string(archive.size()) +
                    " byte)." + unchanged;
    return check;
  }
  std::vector<DrawRecord> draws;
  try {
    draws = parseArchiveFile(archive, "arcena.sl1 scaricato").draws;
  } catch (const Error& e) {
    check.problem = e.what();
    return check;
  }
  check.draws = static_cast<int>(draws.size());
  // Every draw, old and new, as the add and the edit would take it.
  for (int d = 1; d <= check.draws; ++d) {
    for (int w = 1; w <= kWheels; ++w) {
      if (const auto fault = wheelFault(recordWheel(draws[d - 1], w))) {
        check.problem = "Attenzione: il file arcena.sl1 scaricato non è valido: nell'estrazione n° " +
                        std::to_string(d) + " " + wheelFaultText(w, *fault, true) + unchanged;
        return check;
      }
    }
  }
  DateList dates;
  try {
    dates = parseDateList(dateList);
  } catch (const Error& e) {
    check.problem = e.what();
    return check;
  }
  if (dates.error) {
    check.problem = "Attenzione: il file datelista.txt scaricato non si legge alla riga " +
                    std::to_string(dates.rows.size() + 1) + "." + unchanged;
  } else if (dates.count < check.draws) {
    check.problem = "Attenzione: il file datelista.txt scaricato contiene " + std::to_string(dates.count) +
                    " date per " + std::to_string(check.draws) + " estrazioni." + unchanged;
  } else {
    check.outcome = DownloadCheck::Newer;
  }
  return check;
}

}  // namespace qv
