#include "archive/pair_repair.h"

#include <algorithm>

#include "archive/archive.h"
#include "archive/dates.h"
#include "platform/errors.h"

namespace qv {
namespace {

const std::string kBlocked =
    " Finché i file non vanno d'accordo non si possono aggiungere né modificare estrazioni o date, né aggiornare "
    "l'archivio. L'archivio non è stato modificato.";

std::string counted(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}
std::string draws(int n) { return counted(n, "estrazione", "estrazioni"); }
std::string dates(int n) { return counted(n, "data", "date"); }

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

// The lines of a date list that read, up to the first that does not; nullopt when the
// list is longer than an archive can be.
std::optional<int> linesRead(const std::string& text) {
  try {
    return static_cast<int>(parseDateList(text).rows.size());
  } catch (const Error&) {
    return std::nullopt;
  }
}

// The generation can be put in place of the draws file `found` when it reads whole,
// holds exactly `dated` draws and equals `found` on every draw the two share.
bool generationServes(const std::optional<std::string>& generation, const std::string& found, int dated) {
  if (!generation) return false;
  try {
    const ArchiveFile file = parseArchiveFile(*generation);
    if (file.warning || static_cast<int>(file.draws.size()) != dated) return false;
  } catch (const Error&) {
    return false;
  }
  const int shared = std::min(dated, wholeRecords(found));
  for (int d = 1; d <= shared; ++d)
    if (recordBytes(*generation, d) != recordBytes(found, d)) return false;
  return true;
}

// What the user can do once the repair is made: `usual` when the files then agree;
// else what keeps the writers from changing them.
std::string adviceAfter(const StoredPair& repaired, const std::string& usual) {
  if (const auto fault = pairFault(repaired)) return " " + *fault;
  if (*datesOf(repaired.dateList) < *drawsOf(repaired.archive)) {
    // Draws of the calendar without their line: the add cannot number a new line.
    return " Per completare il file datelista.txt usa \"Aggiornamento Rapido\": finché mancano date, le estrazioni "
           "non si possono aggiungere a mano.";
  }
  return usual;
}

// The draws file found holds draws after the last that has a date.
void repairDrawsWithoutDates(const StoredPair& files, int found, int listed, int dated, const TakenName& taken,
                             PairRepair& repair) {
  repair.finding = "Attenzione: il file arcena.sl1 contiene " + draws(found) + " ma il file datelista.txt solo " +
                   dates(listed);
  if (found - listed > kMostDrawsOfOneChange) {
    repair.message = repair.finding +
                     ": mancano troppe date perché sia un salvataggio non concluso, il file datelista.txt è "
                     "danneggiato. L'archivio non è stato modificato. Chiudi il programma e rimetti al suo posto "
                     "una copia integra del file datelista.txt (datelista.bak, se c'è, è quella di prima "
                     "dell'ultimo aggiornamento).";
    return;
  }
  const std::string keptAs = repairFileName("arcena.riparazione", taken);
  StoredPair repaired = files;
  std::string done, usual;
  if (generationServes(files.backupArchive, *files.archive, dated)) {
    // The generation kept by the change that was cut short agrees with the date list.
    repaired.archive = files.backupArchive;
    done = "È stata rimessa la copia precedente dell'archivio (arcena2.sl1, " + draws(dated) + ").";
    usual = " Controlla le ultime estrazioni e aggiungi quelle che mancano.";
  } else {
    repaired.archive = files.archive->substr(0, kHeaderSize + static_cast<size_t>(dated) * kRecordSize);
    done = found - dated == 1
               ? "L'estrazione n° " + std::to_string(found) + ", che non ha una data, è stata tolta dall'archivio."
               : "Le estrazioni dalla n° " + std::to_string(dated + 1) + " alla n° " + std::to_string(found) +
                     ", che non hanno una data, sono state tolte dall'archivio.";
    usual = " Aggiungi di nuovo le estrazioni mancanti o usa \"Aggiornamento Rapido\".";
  }
  repair.files = {{keptAs, *files.archive}, {kArchiveName, *repaired.archive}};
  repair.message = repair.finding + ": l'ultimo salvataggio non si è concluso. " + done +
                   " Il file arcena.sl1 trovato, con tutte le sue " + draws(found) + ", è stato conservato come " +
                   keptAs + "." + adviceAfter(repaired, usual);
}

// The date list found holds dates of draws after the last of the draws file.
void repairDatesWithoutDraws(const StoredPair& files, int found, int listed, const TakenName& taken,
                             PairRepair& repair) {
  repair.finding = "Attenzione: il file datelista.txt contiene " + dates(listed) + " ma il file arcena.sl1 solo " +
                   draws(found);
  StoredPair repaired = files;
  if (generationServes(files.backupArchive, *files.archive, listed)) {
    // The draws file lost draws that the generation and the date list still hold.
    const std::string keptAs = repairFileName("arcena.riparazione", taken);
    repaired.archive = files.backupArchive;
    repair.files = {{keptAs, *files.archive}, {kArchiveName, *repaired.archive}};
    repair.message = repair.finding + ". È stata rimessa la copia precedente dell'archivio (arcena2.sl1, " +
                     draws(listed) +
                     "), che ha un'estrazione per ogni data ed è uguale al file trovato in tutte le estrazioni che "
                     "hanno in comune. Il file arcena.sl1 trovato, con " +
                     (found == 0 ? std::string("nessuna estrazione") : "le sue " + draws(found)) +
                     ", è stato conservato come " + keptAs + "." +
                     adviceAfter(repaired, " Controlla le ultime estrazioni e aggiungi quelle che mancano.");
  } else if (listed - found <= kMostDrawsOfOneChange) {
    // An add or an update cut short after the date list was written: its dates wait for
    // draws that no longer come.
    const std::string keptAs = repairFileName("datelista.riparazione", taken);
    repaired.dateList = firstDateLines(*files.dateList, found);
    repair.files = {{keptAs, *files.dateList}, {kDateListName, *repaired.dateList}};
    const std::string done =
        listed - found == 1
            ? "La data della riga " + std::to_string(listed) +
                  ", di un'estrazione che il file arcena.sl1 non contiene, è stata tolta dal file datelista.txt."
            : "Le date dalla riga " + std::to_string(found + 1) + " alla riga " + std::to_string(listed) +
                  ", di estrazioni che il file arcena.sl1 non contiene, sono state tolte dal file datelista.txt.";
    repair.message = repair.finding + ": l'ultimo salvataggio non si è concluso. " + done +
                     " Il file datelista.txt trovato, con tutte le sue " + dates(listed) +
                     ", è stato conservato come " + keptAs + "." +
                     adviceAfter(repaired, " Aggiungi di nuovo le estrazioni di quelle date o usa \"Aggiornamento "
                                           "Rapido\".");
  } else {
    repair.message = *pairFault(files) + kBlocked;
  }
}

}  // namespace

std::optional<std::string> pairFault(const StoredPair& files) {
  const int found = files.archive ? wholeRecords(*files.archive) : 0;
  const int generation = files.backupArchive ? wholeRecords(*files.backupArchive) : 0;
  const std::optional<int> listed = files.dateList ? linesRead(*files.dateList) : 0;
  if (listed && *listed > found) {
    return "Attenzione: il file datelista.txt contiene " + dates(*listed) + " ma il file arcena.sl1 solo " +
           draws(found) + ": la storia più lunga è quella del file datelista.txt" +
           (generation > found ? ", e il file arcena2.sl1 contiene " + draws(generation) : std::string()) +
           ". Chiudi il programma e rimetti al suo posto una copia integra del file arcena.sl1, con tutte le "
           "estrazioni.";
  }
  if (generation > found) {
    return "Attenzione: il file arcena2.sl1 (la copia dell'archivio di prima dell'ultima modifica) contiene " +
           draws(generation) + ", più del file arcena.sl1, che ne contiene " + std::to_string(found) +
           ": la storia più lunga è quella del file arcena2.sl1, che ogni modifica sostituirebbe. Chiudi il "
           "programma e rimetti al loro posto le copie giuste dei file arcena.sl1 e datelista.txt, oppure, se "
           "l'archivio giusto è quello di adesso, sposta il file arcena2.sl1 in un'altra cartella.";
  }
  return std::nullopt;
}

void refuseDisagreement(const StoredPair& files, std::string_view outcome) {
  if (const auto fault = pairFault(files)) throw Error(*fault + " " + std::string(outcome));
}

PairRepair planPairRepair(const StoredPair& files, const TakenName& taken) {
  PairRepair repair;
  const std::optional<int> found = drawsOf(files.archive), listed = datesOf(files.dateList);
  if (!found || !listed) return repair;
  // The draws that keep their date: every one up to the calendar's last, then one a line.
  const int dated = std::min(*found, std::max(*listed, kLastCalendarDraw));
  if (dated < *found) {
    repairDrawsWithoutDates(files, *found, *listed, dated, taken, repair);
  } else if (*listed > *found) {
    repairDatesWithoutDraws(files, *found, *listed, taken, repair);
  } else if (const auto fault = pairFault(files)) {
    repair.message = *fault + kBlocked;
  }
  return repair;
}

std::string failedRepairMessage(const PairRepair& repair, std::string_view cause) {
  return repair.finding + ": serviva una riparazione, ma non è stato possibile farla. " + std::string(cause) +
         " Risolvi il problema (se il disco è pieno, libera spazio) e riavvia il programma: la riparazione sarà "
         "fatta all'avvio.";
}

std::string repairFileName(std::string_view base, const TakenName& taken) {
  std::string name(base);
  for (int n = 2; taken(name); ++n) name = std::string(base) + std::to_string(n);
  return name;
}

}  // namespace qv
