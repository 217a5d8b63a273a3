#include "archive/update_check.h"

#include "archive/archive.h"
#include "archive/dates.h"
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
  try {
    check.draws = static_cast<int>(parseArchiveFile(archive, "arcena.sl1 scaricato").draws.size());
  } catch (const Error& e) {
    check.problem = e.what();
    return check;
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
