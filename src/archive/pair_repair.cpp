#include "archive/pair_repair.h"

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

PairRepair planPairRepair(const StoredPair& files) {
  PairRepair repair;
  const std::optional<int> draws = drawsOf(files.archive), dates = datesOf(files.dateList);
  if (!draws || !dates || *dates >= *draws) return repair;

  repair.needed = true;
  const std::string found = "Attenzione: il file arcena.sl1 contiene " + std::to_string(*draws) +
                            " estrazioni ma il file datelista.txt solo " + std::to_string(*dates) +
                            " date: l'ultimo salvataggio non si è concluso.";
  const std::string kept = " Il file arcena.sl1 trovato è stato conservato come arcena2.sl1.";

  // The kept generation: an older state of the same archive, no shorter than the dated draws.
  const std::optional<int> older = drawsOf(files.backupArchive);
  if (older && *older >= *dates && *older <= *draws) {
    const bool withItsDates = *older > *dates;
    if (!withItsDates || datesOf(files.backupDateList).value_or(0) >= *older) {
      repair.archive = *files.backupArchive;
      if (withItsDates) repair.dateList = *files.backupDateList;
      repair.message = found + " È stata rimessa la copia precedente dell'archivio (arcena2.sl1, " +
                       std::to_string(*older) + " estrazioni" +
                       (withItsDates ? ") con le sue date (datelista.bak)." : ").") + kept +
                       " Controlla le ultime estrazioni e aggiungi quelle che mancano.";
      return repair;
    }
  }

  repair.archive = files.archive->substr(0, kHeaderSize + static_cast<size_t>(*dates) * kRecordSize);
  const std::string cut = *draws - *dates == 1
                              ? "L'estrazione n° " + std::to_string(*draws) + ", che non ha una data, è stata tolta"
                              : "Le estrazioni dalla n° " + std::to_string(*dates + 1) + " alla n° " +
                                    std::to_string(*draws) + ", che non hanno una data, sono state tolte";
  repair.message = found + " " + cut + " dall'archivio." + kept +
                   " Aggiungi di nuovo le estrazioni mancanti o usa \"Aggiornamento Rapido\".";
  return repair;
}

}  // namespace qv
