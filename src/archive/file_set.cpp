#include "archive/file_set.h"

#include <QDir>
#include <QLockFile>
#include <algorithm>

#include "archive/archive.h"
#include "archive/change_journal.h"
#include "archive/dates.h"
#include "archive/national.h"
#include "platform/files.h"

namespace qv {
namespace {

const QString kJournal = kChangeFolder + "/giornale";
int lockWait = 5000;

QString staged(const std::string& name) { return kChangeFolder + "/" + QString::fromStdString(name); }
QString named(const std::string& name) { return QString::fromStdString(name); }

std::string busy(const char* what, std::string_view outcome, bool retry = true) {
  return std::string("Attenzione: un'altra copia di Quadrivento aperta su questa cartella sta ") + what +
         " in questo momento. " + std::string(outcome) + (retry ? " Riprova tra qualche istante." : "");
}

// Empties the change's folder: everything in it belongs to a change that is over.
void clearChangeFolder() {
  QDir folder(kChangeFolder);
  if (!folder.exists()) return;
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (name != "giornale") removeFile(folder.filePath(name));
  removeFile(kJournal);  // last: while it is there, the change can still be completed
}

// Tells whether the new file of a step is whole beside the old one (a step that sets a
// file aside has none).
bool newFileWhole(const JournalStep& step) {
  return step.movedFrom || (fileExists(staged(step.name)) && holdsNewFile(step, readFile(staged(step.name))));
}

// Tells whether step i of a change has already taken effect. A file set aside is gone
// from its name, unless a later step of the change has put its new file there.
bool stepDone(const std::vector<JournalStep>& steps, size_t i) {
  const JournalStep& step = steps[i];
  if (!step.movedFrom)
    return !fileExists(staged(step.name)) && fileExists(named(step.name)) && holdsNewFile(step, readFile(named(step.name)));
  if (!fileExists(named(*step.movedFrom))) return true;
  for (size_t j = i + 1; j < steps.size(); ++j)
    if (!steps[j].movedFrom && steps[j].name == *step.movedFrom) return stepDone(steps, j);
  return false;
}

// Does the steps of a change that are not done yet, in their order; a step already
// done (by the change itself before a kill) is left. Returns the new files that could
// not be put in place (neither whole beside nor in place already).
std::vector<std::string> completeSteps(const std::vector<JournalStep>& steps) {
  std::vector<std::string> broken;
  for (size_t i = 0; i < steps.size(); ++i) {
    const JournalStep& step = steps[i];
    if (stepDone(steps, i)) continue;
    if (step.movedFrom) renameFile(named(*step.movedFrom), named(step.name));
    else if (newFileWhole(step)) renameFile(staged(step.name), named(step.name));
    else broken.push_back(step.name);
  }
  return broken;
}

// A message of the file layer naming the files by their names in the program folder.
std::string withoutChangeFolder(std::string message) {
  const std::string folder = kChangeFolder.toStdString() + "/";
  for (size_t at; (at = message.find(folder)) != std::string::npos;) message.erase(at, folder.size());
  return message;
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

}  // namespace

FolderLock::FolderLock(const QString& name, int wait) : lock_(std::make_unique<QLockFile>(name)) {
  // A lock is never stale while the copy that holds it runs; one whose copy is gone is.
  lock_->setStaleLockTime(0);
  held_ = lock_->tryLock(wait < 0 ? lockWait : wait);
}

FolderLock::~FolderLock() = default;

ArchiveLock::ArchiveLock(std::string_view outcome, bool retry) : lock_(kArchiveLockName) {
  if (!lock_.held()) throw ArchiveBusy(busy("modificando l'archivio", outcome, retry));
}

UpdateLock::UpdateLock(std::string_view outcome) : lock_(kUpdateLockName) {
  if (!lock_.held()) throw ArchiveBusy(busy("aggiornando l'archivio", outcome));
}

void setLockWait(int milliseconds) { lockWait = milliseconds; }

StoredPair readPair() {
  StoredPair pair;
  pair.archive = readIfThere(kArchiveFile, kMaxArchiveBytes, pair.unreadable);
  pair.dateList = readIfThere(kDateListFile, kMaxDateListBytes, pair.unreadable);
  pair.backupArchive = readIfThere(kArchiveBackup, kMaxArchiveBytes, pair.unreadable);
  pair.backupDateList = readIfThere(kDateListBackup, kMaxDateListBytes, pair.unreadable);
  return pair;
}

StoredNational readNationalPair() {
  StoredNational pair;
  pair.file = readIfThere(kNationalFileName, kMaxNationalBytes, pair.unreadable);
  pair.generation = readIfThere(kNationalGeneration, kMaxNationalBytes, pair.unreadable);
  return pair;
}

void commitFiles(const FileWrites& files) {
  try {
    clearChangeFolder();
    QDir().mkpath(kChangeFolder);
    for (const FileWrite& file : files) {
      if (!file.movedFrom) {
        writeFileUnflushed(staged(file.name), file.bytes);
      } else if (!fileExists(named(*file.movedFrom))) {
        throw FileError("Errore: impossibile spostare il file \"" + *file.movedFrom + "\" in \"" + file.name + "\".");
      }
    }
    // The journal is the change: once it is on the disk with the new files, the change
    // takes effect. One flush puts them all there; a power cut in the middle of it leaves
    // a journal whose new files do not match its hashes, which the next start undoes.
    writeFileUnflushed(kJournal, journalText(files));
    flushFileSystem(kChangeFolder);
  } catch (const Error& e) {
    try {
      clearChangeFolder();
    } catch (const Error&) {
    }
    throw FileError(withoutChangeFolder(e.what()) + " Nessun file è stato modificato.");
  }
  try {
    // The new files were just written whole: each takes its name, in order.
    for (const FileWrite& file : files)
      renameFile(file.movedFrom ? named(*file.movedFrom) : staged(file.name), named(file.name));
    removeFile(kJournal);
  } catch (const Error&) {
    // Completed now when the disk allows, else by the next change or start.
    try {
      finishUnfinishedChange();
    } catch (const Error& e) {
      throw FileError(withoutChangeFolder(e.what()) +
                      " La modifica dell'archivio è salvata ma non ancora completa: sarà completata alla prossima "
                      "modifica o al prossimo avvio del programma.");
    }
  }
}

std::string finishUnfinishedChange() {
  if (!QDir(kChangeFolder).exists()) return {};
  const bool started = !QDir(kChangeFolder).isEmpty(QDir::Files | QDir::Hidden | QDir::System);
  const auto steps = fileExists(kJournal) ? parseJournal(readFile(kJournal)) : std::nullopt;
  std::string outcome;
  const auto begun = [&] {
    for (size_t i = 0; i < steps->size(); ++i)
      if (stepDone(*steps, i)) return true;
    return false;
  };
  if (steps && (begun() || std::all_of(steps->begin(), steps->end(), newFileWhole))) {
    outcome = "L'ultima modifica dell'archivio si era interrotta (il programma si è chiuso prima della fine, o il "
              "disco era pieno): è stata completata.";
    for (const std::string& name : completeSteps(*steps))
      outcome += " Attenzione: il nuovo file " + name + " non era integro e non è stato messo al suo posto.";
  } else if (started) {
    outcome = "L'ultima modifica dell'archivio si era interrotta prima di essere salvata e non è stata fatta: "
              "l'archivio è com'era prima di quella modifica.";
  }
  clearChangeFolder();
  return outcome;
}

void changeArchive(std::string_view outcome, const std::function<FileWrites()>& plan) {
  ArchiveLock lock(outcome);
  finishUnfinishedChange();
  const FileWrites files = plan();
  if (!files.empty()) commitFiles(files);
}

bool fileTaken(const std::string& name) { return fileExists(QString::fromStdString(name)); }

}  // namespace qv
