#include "archive/file_set.h"

#include <QDir>
#include <algorithm>
#include <cerrno>
#include <memory>

#include "archive/archive.h"
#include "archive/change_journal.h"
#include "archive/dates.h"
#include "archive/national.h"

namespace qv {
namespace {

static_assert(kMaxArchiveBytes <= kMaxNewFileBytes && kMaxDateListBytes <= kMaxNewFileBytes &&
              kMaxNationalBytes <= kMaxNewFileBytes);

const QString kJournal = kChangeFolder + "/giornale";
// Where a change's folder that holds what no change made is set aside.
const std::string kChangeFolderAside = "modifica.riparazione";
int lockWait = 5000;

QString staged(const std::string& name) { return kChangeFolder + "/" + QString::fromStdString(name); }
QString named(const std::string& name) { return QString::fromStdString(name); }
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The archive's lock as this process holds it: once, however many of its changes and
// readings are inside one another.
struct HeldLock {
  std::unique_ptr<SystemLock> lock;  // none where the file system can lock nothing
  SystemLock::Mode mode = SystemLock::Shared;
  int depth = 0;
};
HeldLock heldLock;

// Takes the archive's lock in `mode`; false while another copy holds it after `wait`.
// A reading inside a change is part of it. (No change starts inside a reading.)
bool takeArchiveLock(SystemLock::Mode mode, int wait) {
  if (heldLock.depth > 0 && (heldLock.mode == SystemLock::Exclusive || mode == SystemLock::Shared)) {
    ++heldLock.depth;
    return true;
  }
  auto lock = std::make_unique<SystemLock>(".", mode, wait);
  // A file system that cannot lock a folder (a network share) locks the lock file.
  if (!lock->held() && !lock->busy()) lock = std::make_unique<SystemLock>(kArchiveLockName, mode, wait);
  if (lock->busy()) return false;
  heldLock = {lock->held() ? std::move(lock) : nullptr, mode, 1};
  return true;
}

void letArchiveLockGo() {
  if (--heldLock.depth == 0) heldLock.lock.reset();
}

std::string busy(const char* what, std::string_view outcome, bool retry = true) {
  return "Attenzione: un'altra copia di Quadrivento aperta sulla cartella " + quoted(programFolder()) + " sta " + what +
         " in questo momento. " + std::string(outcome) + (retry ? " Riprova tra qualche istante." : "") +
         " Se l'altra copia non sta facendo una modifica dell'archivio, chiudi l'altra finestra di Quadrivento.";
}

// Tells whether `name` holds the new file of a step: checked from its size before any
// of it is read.
bool holdsNewFileOf(const QString& name, const JournalStep& step) {
  return fileExists(name) && fileSize(name) == static_cast<qint64>(step.size) &&
         holdsNewFile(step, readFile(name, static_cast<qint64>(step.size)));
}

// Tells whether step i of a change has already taken effect. A file set aside is gone
// from its name, unless a later step of the change has put its new file there.
bool stepDone(const std::vector<JournalStep>& steps, size_t i) {
  const JournalStep& step = steps[i];
  if (!step.movedFrom) return holdsNewFileOf(named(step.name), step);
  if (!fileExists(named(*step.movedFrom))) return true;
  for (size_t j = i + 1; j < steps.size(); ++j)
    if (!steps[j].movedFrom && steps[j].name == *step.movedFrom) return stepDone(steps, j);
  return false;
}

// The first free name of the folder for what is set aside: base, base2, base3...
std::string freeName(const std::string& base) { return repairFileName(base, fileTaken); }

// Sets aside under a name of its own what holds a name a step puts a file at and is no
// file (a folder, a pipe). Returns the sentence for the user, or nothing.
std::string clearWay(const std::string& name) {
  if (!entryExists(named(name)) || fileExists(named(name))) return {};
  const std::string aside = freeName(name + ".riparazione");
  renameFile(named(name), named(aside));
  return " Al posto del file " + quoted(name) + " c'era qualcosa che non è un file: è stato spostato in " +
         quoted(aside) + ".";
}

// Does the steps of a change that are not done yet, in their order, and puts the names
// on the disk. A new file that cannot be moved out of the change's folder (a folder of
// another user) is written in its place. Returns the sentences for the user: what was
// set aside, and the new files that could not be put in place (neither whole beside nor
// in place already).
std::string completeSteps(const std::vector<JournalStep>& steps) {
  std::string told;
  for (size_t i = 0; i < steps.size(); ++i) {
    const JournalStep& step = steps[i];
    if (stepDone(steps, i)) continue;
    told += clearWay(step.name);
    if (step.movedFrom) {
      renameFile(named(*step.movedFrom), named(step.name));
    } else if (holdsNewFileOf(staged(step.name), step)) {
      try {
        renameFile(staged(step.name), named(step.name));
      } catch (const FileError& e) {
        if (e.code() != EACCES && e.code() != EPERM) throw;
        writeFileAtomically(named(step.name), readFile(staged(step.name), static_cast<qint64>(step.size)));
      }
    } else {
      told += " Attenzione: il nuovo file " + step.name + " non era integro e non è stato messo al suo posto.";
    }
  }
  syncFolder(".");
  return told;
}

// Moves what is at the change folder's name to a free name of its own; the sentence for
// the user tells what was there (`found`) and that it was moved (`moved`: "è stata spostata").
std::string setChangeFolderAside(const std::string& found, const char* moved = "è stata spostata") {
  const std::string folder = quoted(programFolder());
  const std::string aside = freeName(kChangeFolderAside);
  try {
    renameFile(kChangeFolder, named(aside));
    syncFolder(".");
  } catch (const FileError& e) {
    throw FileError("Errore: nella cartella del programma " + folder + " " + found +
                        "; Quadrivento non riesce né a eliminare né a spostare \".modifica\" (" +
                        fileErrorCause(e.code()).toStdString() +
                        "): finché è lì l'archivio non può essere modificato. Elimina \".modifica\", o chiedi a chi "
                        "amministra il computer di farlo.",
                    e.code());
  }
  return "Nella cartella del programma " + folder + " " + found + ": " + moved + " in " + quoted(aside) +
         ". L'archivio non è cambiato per questo; puoi eliminare " + quoted(aside) + ".";
}

// Removes the change's folder with what a change puts there; what else is there, or what
// cannot be removed, stays in the folder, which is set aside. Returns the sentence for
// the user then.
std::string removeChangeFolder() {
  QDir folder(kChangeFolder);
  QStringList entries = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  // The journal last: while it is there, the change can still be completed.
  std::stable_partition(entries.begin(), entries.end(), [](const QString& name) { return name != "giornale"; });
  try {
    for (const QString& name : entries)
      if (!QFileInfo(folder.filePath(name)).isDir() || QFileInfo(folder.filePath(name)).isSymLink())
        removeFile(folder.filePath(name));
    // Not flushed: a journal that comes back after a power cut finds its change complete,
    // or undone, and is removed again.
    removeFolder(kChangeFolder);
    return {};
  } catch (const FileError& e) {
    return setChangeFolderAside("la cartella \".modifica\", che Quadrivento usa durante una modifica dell'archivio, "
                                "conteneva elementi che il programma non ha creato o non può eliminare (" +
                                fileErrorCause(e.code()).toStdString() + ")");
  }
}

// A file of the archive, read when it is there and no larger than its kind can be.
std::optional<std::string> readIfThere(const QString& name, std::size_t limit,
                                       std::map<std::string, std::string>& unreadable) {
  if (!fileExists(name)) return std::nullopt;
  try {
    return readFile(name, static_cast<qint64>(limit));
  } catch (const Error& e) {
    unreadable[name.toStdString()] = e.what();
    return std::nullopt;
  }
}

// The change as the messages name it.
std::string changeName(const std::string& what) {
  return what.empty() ? "L'ultima modifica dell'archivio" : "L'ultima modifica dell'archivio (" + what + ")";
}

// The journal of the change's folder when it is a whole one; anything else there is no
// change that took effect.
std::optional<Journal> wholeJournal() {
  if (!fileExists(kJournal) || fileSize(kJournal) > static_cast<qint64>(kMaxJournalBytes)) return std::nullopt;
  return parseJournal(readFile(kJournal, static_cast<qint64>(kMaxJournalBytes)));
}

// A failed change's cause as the user can act on it: a full disk, a folder that cannot be
// written and a file of another user are told as such, naming the folder or the file.
std::string failureCause(const FileError& e, const FileWrites& files) {
  const std::string folder = quoted(programFolder());
  switch (e.code()) {
    case ENOSPC:
    case EDQUOT:
      return "Errore: il disco della cartella del programma " + folder + " è pieno: libera spazio sul disco e riprova.";
    case EROFS:
      return "Errore: la cartella del programma " + folder +
             " è su un disco in sola lettura: l'archivio si può consultare ma non modificare. Togli la protezione dalla "
             "scrittura del disco, o copia la cartella su un disco in cui si può scrivere, e riprova.";
    case EACCES:
    case EPERM: {
      if (const auto owner = otherOwner(".")) {
        return "Errore: la cartella del programma " + folder + " appartiene all'utente " + *owner +
               " e non puoi modificarne i file. Avvia Quadrivento con l'utente " + *owner +
               ", o chiedi a chi amministra il computer di restituire la cartella al tuo utente.";
      }
      for (const FileWrite& file : files) {
        for (const std::string& name : {file.name, file.movedFrom.value_or(file.name)}) {
          if (const auto owner = otherOwner(named(name))) {
            return "Errore: il file " + quoted(name) + " della cartella del programma " + folder +
                   " appartiene all'utente " + *owner + " e non può essere sostituito. Chiedi a chi amministra il "
                   "computer di restituirlo al tuo utente, o avvia Quadrivento con l'utente " + *owner + ".";
          }
        }
      }
      return "Errore: non hai il permesso di modificare i file della cartella del programma " + folder +
             ". Avvia Quadrivento con l'utente a cui appartiene la cartella, o chiedi a chi amministra il computer di "
             "dartene il permesso.";
    }
    default:
      // A fault of a file of the change's own folder is the program folder's.
      if (e.code() != 0 && std::string_view(e.what()).find(kChangeFolder.toStdString()) != std::string_view::npos) {
        return "Errore: impossibile preparare la modifica nella cartella del programma " + folder + " (" +
               fileErrorCause(e.code()).toStdString() + ").";
      }
      return e.what();
  }
}

// What the start or a change did with a change left unfinished.
struct Finished {
  std::string message;  // for the user; empty when nothing was left
  bool undone = false;  // the change had not begun to take effect and was undone
};

Finished finishChange() {
  if (!entryExists(kChangeFolder)) return {};
  if (!QFileInfo(kChangeFolder).isDir() || QFileInfo(kChangeFolder).isSymLink()) {
    return {setChangeFolderAside("c'era un file di nome \".modifica\", il nome della cartella che Quadrivento usa "
                                 "durante una modifica dell'archivio",
                                 "è stato spostato")};
  }
  Finished finished;
  const std::optional<Journal> journal = wholeJournal();
  const auto begun = [&] {
    for (size_t i = 0; i < journal->steps.size(); ++i)
      if (stepDone(journal->steps, i)) return true;
    return false;
  };
  if (journal && begun()) {
    finished.message = changeName(journal->what) +
                       " si era interrotta (il programma si è chiuso prima della fine, o il disco era pieno): è stata "
                       "completata." + completeSteps(journal->steps);
  } else if (!QDir(kChangeFolder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    finished.undone = true;
    finished.message = changeName(journal ? journal->what : std::string()) +
                       " si era interrotta prima di essere salvata e non è stata fatta: l'archivio è com'era prima di "
                       "quella modifica. Se ti serve, falla di nuovo.";
  }
  if (const std::string aside = removeChangeFolder(); !aside.empty())
    finished.message += (finished.message.empty() ? "" : " ") + aside;
  return finished;
}

}  // namespace

std::string programFolder() { return QDir::toNativeSeparators(QDir::currentPath()).toStdString(); }

ArchiveLock::ArchiveLock(std::string_view outcome, bool retry) {
  if (!takeArchiveLock(SystemLock::Exclusive, lockWait)) throw ArchiveBusy(busy("modificando l'archivio", outcome, retry));
}

ArchiveLock::~ArchiveLock() { letArchiveLockGo(); }

ArchiveReadLock::ArchiveReadLock() : held_(takeArchiveLock(SystemLock::Shared, lockWait)) {}

ArchiveReadLock::~ArchiveReadLock() {
  if (held_) letArchiveLockGo();
}

UpdateLock::UpdateLock(std::string_view outcome) : lock_(kUpdateLockName, SystemLock::Exclusive, lockWait) {
  if (lock_.busy()) throw ArchiveBusy(busy("aggiornando l'archivio", outcome));
}

bool updateRunning() { return SystemLock(kUpdateLockName, SystemLock::Exclusive, 0).busy(); }

void setLockWait(int milliseconds) { lockWait = milliseconds; }

StoredPair readPair() {
  const ArchiveReadLock reading;
  StoredPair pair;
  pair.archive = readIfThere(kArchiveFile, kMaxArchiveBytes, pair.unreadable);
  pair.dateList = readIfThere(kDateListFile, kMaxDateListBytes, pair.unreadable);
  pair.backupArchive = readIfThere(kArchiveBackup, kMaxArchiveBytes, pair.unreadable);
  pair.backupDateList = readIfThere(kDateListBackup, kMaxDateListBytes, pair.unreadable);
  return pair;
}

StoredNational readNationalPair() {
  const ArchiveReadLock reading;
  StoredNational pair;
  pair.file = readIfThere(kNationalFileName, kMaxNationalBytes, pair.unreadable);
  pair.generation = readIfThere(kNationalGeneration, kMaxNationalBytes, pair.unreadable);
  return pair;
}

void commitFiles(const FileWrites& files, std::string_view what) {
  try {
    makeFolder(kChangeFolder);
    NewFiles written;
    for (const FileWrite& file : files) {
      if (!file.movedFrom) {
        written.write(staged(file.name), file.bytes);
      } else if (!fileExists(named(*file.movedFrom))) {
        throw FileError("Errore: impossibile spostare il file \"" + *file.movedFrom + "\" in \"" + file.name + "\".");
      }
    }
    // The journal is the change: once it and the new files are on the disk under their
    // names, the first rename makes the change one that the next start completes.
    written.write(kJournal, journalText(files, what));
    written.flush();
    syncFolder(kChangeFolder);
    syncFolder(".");
  } catch (const FileError& e) {
    try {
      if (entryExists(kChangeFolder)) removeChangeFolder();
    } catch (const FileError&) {
    }
    throw FileError(failureCause(e, files) + " Nessun file è stato modificato.", e.code());
  }
  try {
    // The new files were just written whole: each takes its name, in order, and the names
    // are on the disk before the journal goes.
    for (const FileWrite& file : files)
      renameFile(file.movedFrom ? named(*file.movedFrom) : staged(file.name), named(file.name));
    syncFolder(".");
  } catch (const FileError& e) {
    // Completed now when the disk allows; undone when no step took effect.
    Finished finished;
    try {
      finished = finishChange();
    } catch (const FileError&) {
      throw FileError(failureCause(e, files) +
                          " La modifica dell'archivio è salvata ma non ancora completa: sarà completata alla prossima "
                          "modifica o al prossimo avvio del programma.",
                      e.code());
    }
    if (finished.undone)
      throw FileError(failureCause(e, files) + " Nessun file è stato modificato.", e.code());
    return;
  }
  // The change is on the disk: a folder that cannot be removed now is the next start's.
  try {
    removeChangeFolder();
  } catch (const FileError&) {
  }
}

std::string finishUnfinishedChange() { return finishChange().message; }

void changeArchive(std::string_view outcome, const std::function<PlannedChange()>& plan) {
  ArchiveLock lock(outcome);
  try {
    finishUnfinishedChange();
  } catch (const FileError& e) {
    throw FileError(std::string(e.what()) + " " + std::string(outcome), e.code());
  }
  const PlannedChange change = plan();
  if (!change.files.empty()) commitFiles(change.files, change.what);
}

bool fileTaken(const std::string& name) { return entryExists(QString::fromStdString(name)); }

}  // namespace qv
