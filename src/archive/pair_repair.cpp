#include "archive/pair_repair.h"

#include <algorithm>

#include "archive/archive.h"
#include "archive/dates.h"
#include "platform/errors.h"

namespace qv {
namespace {

// The draws of a draws file that reads, else nullopt.
std::optional<int> drawsOf(const std::optional<std::string>& bytes) {
  if (!bytes) return std::nullopt;
  try {
    return static_cast<int>(parseArchiveFile(*bytes).draws.size());
  } catch (const Error&) {
    return std::nullopt;
  }
}

// The dates of a date list that reads whole, else nullopt.
std::optional<int> datesOf(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  try {
    const DateList list = parseDateList(*text);
    return list.error ? std::nullopt : std::optional(list.count);
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace

PairRepair planPairRepair(const StoredPair& files, std::string_view keptAs) {
  PairRepair repair;
  const std::optional<int> draws = drawsOf(files.archive), dates = datesOf(files.dateList);
  if (!draws || !dates) return repair;
  // The draws that keep their date: every one up to the calendar's last, then one a line.
  const int dated = std::min(*draws, std::max(*dates, kLastCalendarDraw));
  if (dated == *draws) return repair;

  const std::string found = "Attenzione: il file arcena.sl1 contiene " + std::to_string(*draws) +
                            " estrazioni ma il file datelista.txt solo " + std::to_string(*dates) +
                            (*dates == 1 ? " data" : " date");
  if (*draws - *dates > kMostDrawsOfOneChange) {
    repair.message = found +
                     ": mancano troppe date perché sia un salvataggio non concluso, il file datelista.txt è "
                     "danneggiato. L'archivio non è stato modificato. Chiudi il programma e rimetti al suo posto "
                     "una copia integra del file datelista.txt (datelista.bak, se c'è, è quella di prima "
                     "dell'ultimo aggiornamento).";
    return repair;
  }

  std::string done, advice;
  if (drawsOf(files.backupArchive) == dated) {
    // The generation kept by the change that was cut short agrees with the date list.
    repair.archive = *files.backupArchive;
    done = "È stata rimessa la copia precedente dell'archivio (arcena2.sl1, " + std::to_string(dated) +
           " estrazioni).";
    advice = " Controlla le ultime estrazioni e aggiungi quelle che mancano.";
  } else {
    repair.archive = files.archive->substr(0, kHeaderSize + static_cast<size_t>(dated) * kRecordSize);
    done = *draws - dated == 1
               ? "L'estrazione n° " + std::to_string(*draws) + ", che non ha una data, è stata tolta dall'archivio."
               : "Le estrazioni dalla n° " + std::to_string(dated + 1) + " alla n° " + std::to_string(*draws) +
                     ", che non hanno una data, sono state tolte dall'archivio.";
    advice = " Aggiungi di nuovo le estrazioni mancanti o usa \"Aggiornamento Rapido\".";
  }
  repair.message = found + ": l'ultimo salvataggio non si è concluso. " + done +
                   " Il file arcena.sl1 trovato, con tutte le sue " + std::to_string(*draws) +
                   " estrazioni, è stato conservato come " + std::string(keptAs) + "." + advice;
  return repair;
}

std::string repairFileName(const std::function<bool(const std::string&)>& taken) {
  std::string name = "arcena.riparazione";
  for (int n = 2; taken(name); ++n) name = "arcena.riparazione" + std::to_string(n);
  return name;
}

}  // namespace qv
