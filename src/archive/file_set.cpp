#include "archive/file_set.h"

#include <QDeadlineTimer>
#include <QDir>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>

#include "archive/archive.h"
#include "archive/change_journal.h"
#include "archive/change_record.h"
#include "archive/dates.h"
#include "archive/national.h"

namespace qv {
namespace {

static_assert(kMaxArchiveBytes <= kMaxNewFileBytes && kMaxDateListBytes <= kMaxNewFileBytes &&
              kMaxNationalBytes <= kMaxNewFileBytes);

const QString kJournal = kChangeFolder + "/giornale";
// The file of the change's folder that the process making the change holds locked from
// the making of the folder to its removal: a folder whose lock is held is a live change,
// whatever became of the archive's lock meanwhile.
const QString kChangeLock = kChangeFolder + "/blocco";
// Where a change's folder that holds what no change made is set aside.
const std::string kChangeFolderAside = "modifica.riparazione";
// Where a change's folder is set aside whose files a share keeps under hidden names while
// another process has them open (a backup, an indexer): a later change or start removes it
// once nothing holds them.
const QString kHeldChangeFolder = ".modifica.trattenuta";
int lockWait = 5000;

QString staged(const std::string& name) { return kChangeFolder + "/" + QString::fromStdString(name); }
QString named(const std::string& name) { return QString::fromStdString(name); }
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The archive's files: what a change may put in place.
const std::array<QString, 6> kArchiveFiles = {kArchiveFile,  kArchiveBackup,    kDateListFile,
                                              kDateListBackup, kNationalFileName, kNationalGeneration};

// The archive's files, by their identity: another change gives each it puts in place a
// new one.
using ArchiveIdentities = std::array<FileIdentity, 6>;
ArchiveIdentities archiveIdentities() {
  ArchiveIdentities found;
  std::transform(kArchiveFiles.begin(), kArchiveFiles.end(), found.begin(), fileIdentity);
  return found;
}

// The archive's lock as this process holds it: once, however many of its changes and
// readings are inside one another.
struct HeldLock {
  std::unique_ptr<SystemLock> lock;  // none where a reading goes on without it
  SystemLock::Mode mode = SystemLock::Shared;
  int depth = 0;
  ArchiveIdentities files;  // the files as found once the lock was had
  // The files read under the lock, compared with the record of the last change.
  RecordedFiles recorded;
  // A change that files a share may still show late keep from being made for a moment (not
  // the start's repairs, which the record never keeps out).
  bool delayed = false;
};
HeldLock heldLock;
// A copy that makes changes one after the other lets the lock go between them for longer
// than another copy waits between two tries, so that it does not keep the other out.
constexpr auto kLetGo = std::chrono::milliseconds(2);
std::chrono::steady_clock::time_point letGoAt;
// Where the token of the lock's holder is written in the lock file: after the record.
constexpr std::size_t kTokenAt = kRecordBytes;

// What the user is told once, after the change in hand ("" when nothing).
std::string notice;

// The files of the change's folder that a live change holds locked, its lock first: its
// own lock, or, when that was taken away, its journal and new files, or the hidden name a
// share gives one of them removed while open.
QStringList changeFolderFiles() {
  QStringList files = QDir(kChangeFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  std::stable_partition(files.begin(), files.end(), [](const QString& name) { return name == "blocco"; });
  return files;
}

// A lock another process holds on a file of the change's folder, waited for `wait`
// milliseconds at most: a live change, whatever became of the archive's lock file and of
// its own lock meanwhile. Nothing when there is none. With `lockHeld`, this process holds
// the folder's own lock: the other files are looked at.
std::unique_ptr<SystemLock> liveChange(const QDeadlineTimer& wait, bool lockHeld = false) {
  if (!entryExists(kChangeFolder)) return nullptr;
  for (const QString& file : changeFolderFiles()) {
    if (lockHeld && file == "blocco") continue;
    auto held = std::make_unique<SystemLock>(kChangeFolder + "/" + file, SystemLock::Shared,
                                             static_cast<int>(wait.remainingTime()), true);
    if (held->busy()) return held;
  }
  return nullptr;
}

void completeCutShortChange(const QDeadlineTimer& wait);

// Takes the archive's lock in `mode`. When it is not had, the lock as the system refused
// it; a reading goes on without it unless another copy holds it (none can change the
// files where the lock file cannot be made or the file system keeps no locks). A reading
// inside a change is part of it. (No change starts inside a reading.) Once it is had, a
// live change's folder is waited for as the archive's lock: a copy that still holds a lock
// file someone removed or replaced is making its change there. A reading that `completes`
// first completes a change that a copy which ended left cut short, as the start does.
std::unique_ptr<SystemLock> takeArchiveLock(SystemLock::Mode mode, int wait, bool completes = false) {
  if (heldLock.depth > 0 && (heldLock.mode == SystemLock::Exclusive || mode == SystemLock::Shared)) {
    ++heldLock.depth;
    return nullptr;
  }
  const QDeadlineTimer deadline(wait);
  if (completes && entryExists(kChangeFolder)) completeCutShortChange(deadline);
  if (mode == SystemLock::Exclusive) std::this_thread::sleep_until(letGoAt + kLetGo);
  auto lock = std::make_unique<SystemLock>(kArchiveLockName, mode, static_cast<int>(deadline.remainingTime()));
  if (!lock->held() && (mode == SystemLock::Exclusive || lock->busy())) return lock;
  if (auto live = liveChange(deadline)) return live;
  heldLock = {};
  heldLock.lock = lock->held() ? std::move(lock) : nullptr;
  heldLock.mode = mode;
  heldLock.depth = 1;
  heldLock.files = archiveIdentities();
  if (heldLock.lock) {
    heldLock.recorded.begin(*heldLock.lock);
    if (mode == SystemLock::Exclusive) heldLock.lock->sign(kTokenAt);
  }
  return nullptr;
}

// Tells whether the change in hand still holds the archive's lock: the lock file it locked
// still has the name, or it has taken the file now named so, and no other change put a
// file in place since it first had the lock (another that held a lock file removed
// meanwhile).
bool archiveLockStillHeld() {
  if (!heldLock.lock || heldLock.lock->stillNamed()) return true;
  auto again = std::make_unique<SystemLock>(kArchiveLockName, SystemLock::Exclusive, 0);
  if (!again->held() || archiveIdentities() != heldLock.files) return false;
  again->sign(kTokenAt);
  heldLock.lock = std::move(again);
  return true;
}

void letArchiveLockGo() {
  if (--heldLock.depth > 0) return;
  if (heldLock.mode == SystemLock::Exclusive) letGoAt = std::chrono::steady_clock::now();
  heldLock.lock.reset();
}

std::string busy(bool reading, const char* what, std::string_view outcome, bool retry = true) {
  return "Attenzione: un'altra copia di Quadrivento aperta sulla cartella " + quoted(programFolder()) + " sta " +
         (reading ? "leggendo l'archivio" : what) + " in questo momento. " + std::string(outcome) +
         (retry ? " Riprova tra qualche istante." : "") +
         " Se il messaggio si ripete, l'altra copia si è bloccata: chiudila, o riavvia il computer su cui è aperta.";
}

std::string failureCause(const FileError& e, const FileWrites& files);

// A change that found, before its first file took its place, that it no longer held the
// archive's lock (its lock file removed or replaced, and another copy in): it took no
// effect, and is made again from the files as they are then.
class LockLost : public ArchiveBusy {
 public:
  using ArchiveBusy::ArchiveBusy;
};
std::string lockLost(std::string_view outcome = "Nessun file è stato modificato.") {
  return busy(false, "modificando l'archivio", outcome);
}

// Throws why a change cannot have the lock `name` (see SystemLock): another copy holds it
// (`what` it is doing), the lock file cannot be opened, the file system refuses the lock.
[[noreturn]] void refuseChange(const SystemLock& lock, const QString& name, const char* what,
                               std::string_view outcome, bool retry = true) {
  if (lock.busy()) throw ArchiveBusy(busy(lock.othersReading(), what, outcome, retry));
  const std::string after = " " + std::string(outcome);
  if (lock.unopened()) {
    const FileError cause("Errore: impossibile aprire il file " + quoted(name.toStdString()) + " (" +
                              fileErrorCause(lock.error()).toStdString() + ").",
                          lock.error());
    throw FileError(failureCause(cause, {{name.toStdString(), {}, std::nullopt}}) + after, lock.error());
  }
  throw Refusal("Attenzione: Quadrivento non può bloccare i file della cartella del programma " +
                quoted(programFolder()) + " (" + fileErrorCause(lock.error()).toStdString() +
                "), e senza il blocco un'altra copia aperta sulla stessa cartella, anche da un altro computer, "
                "potrebbe modificare l'archivio nello stesso momento: per questo qui l'archivio si può consultare ma "
                "non modificare. Copia la cartella del programma su un disco di questo computer, o chiedi a chi "
                "amministra la cartella condivisa di attivarvi il blocco dei file (lock), e riprova." +
                after);
}

// Tells whether `name` holds the file a step records: checked from its size before any of
// it is read.
bool holdsFileOf(const QString& name, const JournalStep& step) {
  return step.recorded && fileExists(name) && fileSize(name) == static_cast<qint64>(step.size) &&
         holdsFile(step, readFile(name, static_cast<qint64>(step.size)));
}

// Tells whether step i of a change has already taken effect. A file set aside is gone
// from its name, unless a later step of the change has put its new file there.
bool stepDone(const std::vector<JournalStep>& steps, size_t i) {
  const JournalStep& step = steps[i];
  if (!step.movedFrom) return holdsFileOf(named(step.name), step);
  if (!fileExists(named(*step.movedFrom))) return true;
  for (size_t j = i + 1; j < steps.size(); ++j)
    if (!steps[j].movedFrom && steps[j].name == *step.movedFrom) return stepDone(steps, j);
  return false;
}

// Tells whether every step of a change has taken effect, and whether any has.
std::pair<bool, bool> stepsDone(const std::vector<JournalStep>& steps) {
  bool all = true, any = false;
  for (size_t i = 0; i < steps.size(); ++i) {
    const bool done = stepDone(steps, i);
    all = all && done;
    any = any || done;
  }
  return {all, any};
}

// The first free name of the folder for what is set aside: base, base2, base3...
std::string freeName(const std::string& base) { return repairFileName(base, fileTaken); }

// Moves `name` to a free name of its own ("arcena.sl1.riparazione"); the sentence for the
// user tells what it was (`was`) and where it is.
std::string setAside(const std::string& name, const std::string& was) {
  const std::string aside = freeName(name + ".riparazione");
  renameFile(named(name), named(aside));
  return " " + was + ": è stato spostato in " + quoted(aside) + ".";
}

// Sets aside what holds a name a step puts a file at and is no file (a folder, a pipe).
// Returns the sentence for the user, or nothing.
std::string clearWay(const std::string& name) {
  if (!entryExists(named(name)) || fileExists(named(name))) return {};
  return setAside(name, "Al posto del file " + quoted(name) + " c'era qualcosa che non è un file");
}

// Does the steps of a change that are not done yet, in their order, and puts the names
// on the disk. A file is moved only when it is the one the change recorded (a journal of
// an earlier version records none: its moves are made as that version made them); another
// file at its name is set aside. A new file that cannot be moved out of the change's
// folder (a folder of another user) is written in its place. Returns the sentences for the
// user: what was set aside, and the new files that could not be put in place (neither
// whole beside nor in place already).
std::string completeSteps(const std::vector<JournalStep>& steps) {
  std::string told;
  for (size_t i = 0; i < steps.size(); ++i) {
    const JournalStep& step = steps[i];
    if (stepDone(steps, i)) continue;
    told += clearWay(step.name);
    if (step.movedFrom) {
      if (!step.recorded || holdsFileOf(named(*step.movedFrom), step)) {
        renameFile(named(*step.movedFrom), named(step.name));
      } else {
        told += setAside(*step.movedFrom, "Attenzione: il file " + quoted(*step.movedFrom) +
                                              " non era quello che la modifica doveva spostare in " +
                                              quoted(step.name) + " e non vi è stato spostato");
      }
    } else if (holdsFileOf(staged(step.name), step)) {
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

// Moves what is at the change folder's name to `kChangeFolderAside`, in place of what an
// earlier start set aside there (one is kept, the newest); the sentence for the user tells
// what was there (`found`) and that it was moved (`moved`: "è stata spostata").
std::string setChangeFolderAside(const std::string& found, const char* moved = "è stata spostata") {
  const std::string folder = quoted(programFolder());
  const QString aside = named(kChangeFolderAside);
  try {
    if (QFileInfo(aside).isDir() && !QFileInfo(aside).isSymLink()) QDir(aside).removeRecursively();
    else if (entryExists(aside)) removeFile(aside);
    renameFile(kChangeFolder, aside);
    syncFolder(".");
  } catch (const FileError& e) {
    throw FileError("Errore: nella cartella del programma " + folder + " " + found +
                        "; Quadrivento non riesce né a eliminare né a spostare \".modifica\" (" +
                        fileErrorCause(e.code()).toStdString() +
                        "): finché è lì l'archivio non può essere modificato. Elimina \".modifica\", o chiedi a chi "
                        "amministra il computer di farlo.",
                    e.code());
  }
  const std::string kept = quoted(kChangeFolderAside);
  const std::optional<std::string> owner = otherOwner(aside);
  return "Nella cartella del programma " + folder + " " + found + ": " + moved + " in " + kept +
         ". L'archivio non è cambiato per questo; " +
         (owner ? kept + " appartiene all'utente " + *owner + " e non puoi eliminarlo: chiedi a chi amministra il "
                                                             "computer di farlo."
                : "puoi eliminare " + kept + ".");
}

// Tells whether the entry is a file that a share hides under a name of its own while a
// process has it open (".fuse_hidden...", ".nfs..."): it goes once that process closes it.
bool hiddenByShare(const QFileInfo& entry) {
  return hiddenByTheShare(entry.fileName()) && entry.isFile() && !entry.isSymLink();
}

// Sets aside the change's folder that holds nothing but files a share hides while another
// process has them open: the next change makes a folder of its own.
void setHeldFolderAside() {
  renameFile(kChangeFolder, QString::fromStdString(repairFileName(kHeldChangeFolder.toStdString(), fileTaken)));
}

// Removes the change's folder with what a change puts there and what holds nothing: files,
// links and pipes (the journal, then the folder's lock, last: while the journal is there,
// the change can still be completed), empty folders. The lock `own` this process holds on
// it is let go before its file is removed, so that no share keeps the file, still open,
// under a hidden name. What else is there (a folder of any name holding something), or what
// cannot be removed, stays in the folder, which is set aside: the sentence for the user
// then. Files a share hides while another process has them open (the journal a backup is
// reading) go once it closes them: waited for a moment, then the folder is set aside whole
// for a later change or start to remove, and no change waits for them.
std::string removeChangeFolder(std::unique_ptr<SystemLock>* own = nullptr) {
  QDir folder(kChangeFolder);
  const auto filter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
  QStringList entries = folder.entryList(filter);
  std::stable_partition(entries.begin(), entries.end(), [](const QString& name) { return name != "giornale"; });
  std::stable_partition(entries.begin(), entries.end(), [](const QString& name) { return name != "blocco"; });
  try {
    for (const QString& name : entries) {
      const QFileInfo entry(folder.filePath(name));
      if (name == "blocco" && own) own->reset();
      try {
        if (entry.isDir() && !entry.isSymLink()) removeFolder(entry.filePath());
        else removeFile(entry.filePath());
      } catch (const FileError& e) {
        // An NFS client refuses to remove the name it hides an open file under.
        if (e.code() != EBUSY || !hiddenByShare(entry)) throw;
      }
    }
    if (own) own->reset();
    // Not flushed: a journal that comes back after a power cut finds its change complete,
    // or undone, and is removed again.
    Waiting pauses;
    for (int tries = 0;; ++tries) {
      try {
        removeFolder(kChangeFolder);
        return {};
      } catch (const FileError& e) {
        const QFileInfoList left = folder.entryInfoList(filter);
        if (e.code() != ENOTEMPTY || !std::all_of(left.begin(), left.end(), hiddenByShare)) throw;
        if (tries == 20) {
          // Unless another copy began a change there meanwhile (see below).
          if (!liveChange(QDeadlineTimer(0))) setHeldFolderAside();
          return {};
        }
        pauses.pause(5);
      }
    }
  } catch (const FileError& e) {
    // A change another copy began there meanwhile (one that had the archive's lock too, its
    // lock file removed or replaced) is its own: left to it.
    if (own) own->reset();
    if (liveChange(QDeadlineTimer(0))) return {};
    return setChangeFolderAside("la cartella \".modifica\", che Quadrivento usa durante una modifica dell'archivio, "
                                "conteneva elementi che il programma non ha creato o non può eliminare (" +
                                fileErrorCause(e.code()).toStdString() + ")");
  }
}

// How long a reading that finds a version a recent change replaced reads it again, and how
// long it pauses between two readings.
constexpr auto kLateView = std::chrono::milliseconds(2500);
constexpr qint64 kLateViewPauseMs = 25;

// Tells whether what was read under the lock may be torn: the lock file this process locked
// was removed or replaced meanwhile, and the files are no longer as they were when the lock
// was had, or a change is in progress: another copy that took the new lock file may have
// been changing them during the reading.
bool readingTorn() {
  return heldLock.lock && !heldLock.lock->stillNamed() &&
         (archiveIdentities() != heldLock.files || liveChange(QDeadlineTimer(0)));
}

// A file of the archive, read when it is there and no larger than its kind can be.
std::optional<std::string> readIfThere(const QString& name, std::size_t limit,
                                       std::map<std::string, std::string>& unreadable) {
  std::optional<std::string> bytes;
  if (fileExists(name)) {
    try {
      bytes = readFile(name, static_cast<qint64>(limit));
    } catch (const Error& e) {
      unreadable[name.toStdString()] = e.what();
      return std::nullopt;
    }
  }
  heldLock.recorded.noteRead(name, bytes);
  return bytes;
}

// Runs `read` until the files it reads are no version a recent change replaced that a share
// may still show, or for a short while, the windows kept alive: past it, a change is refused
// for now (a reading, and the start's repairs, go on with what they read). Such a version
// past the time a share may show it is taken as it is: the user is told once, and the record
// written again.
void readAsRecorded(const std::function<void()>& read) {
  const auto until = std::chrono::steady_clock::now() + kLateView;
  const QDeadlineTimer wait(lockWait);
  Waiting pauses;
  for (;;) {
    heldLock.recorded.newReading();
    read();
    if (readingTorn() && !wait.hasExpired()) {
      // A change is planned again under the lock; a reading waits for the other copy's
      // change to end and reads again.
      if (heldLock.mode == SystemLock::Exclusive) throw LockLost(lockLost());
      liveChange(wait);
      heldLock.files = archiveIdentities();
      continue;
    }
    if (!heldLock.recorded.late() || std::chrono::steady_clock::now() >= until) break;
    pauses.pause(kLateViewPauseMs);
  }
  if (heldLock.mode != SystemLock::Exclusive) return;
  if (heldLock.recorded.late() && heldLock.delayed) throw Refusal(heldLock.recorded.lateRefusal(programFolder()));
  if (std::string told = heldLock.recorded.takenLate(programFolder()); !told.empty() && heldLock.delayed)
    notice = std::move(told);
}

// Writes into the lock file what the change of `journal` (none: no change, the files read
// recorded again) left (see RecordedFiles::write).
void writeRecord(const std::string& journal) {
  if (!heldLock.lock) return;
  std::vector<std::string> order;
  for (const QString& name : kArchiveFiles) order.push_back(name.toStdString());
  heldLock.recorded.write(*heldLock.lock, journal, order);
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
      const auto owner = otherOwner(".");
      if (owner && !QFileInfo(".").isWritable()) {
        return "Errore: la cartella del programma " + folder + " appartiene all'utente " + *owner +
               " e non puoi modificarne i file. Avvia Quadrivento con l'utente " + *owner +
               ", o chiedi a chi amministra il computer di restituire la cartella al tuo utente.";
      }
      for (const FileWrite& file : files) {
        for (const std::string& name : {file.name, file.movedFrom.value_or(file.name)}) {
          if (const auto owner = otherOwner(named(name))) {
            return "Errore: il file " + quoted(name) + " della cartella del programma " + folder +
                   " appartiene all'utente " + *owner + " e Quadrivento non può modificarlo. Chiedi a chi amministra "
                   "il computer di restituirlo al tuo utente, o avvia Quadrivento con l'utente " + *owner + ".";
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

// Why a change folder that cannot be read stays where it is: the change in it, perhaps
// half made (by a run as another user), is that user's to complete.
std::string unreadableChange() {
  const std::optional<std::string> owner = otherOwner(kChangeFolder);
  return "Errore: nella cartella del programma " + quoted(programFolder()) +
         " la cartella \".modifica\", che Quadrivento usa durante una modifica dell'archivio, " +
         (owner ? "appartiene all'utente " + *owner + " e " : "") +
         "non si può leggere: una modifica dell'archivio può esservi rimasta a metà, e finché \".modifica\" è lì "
         "l'archivio non può essere modificato. " +
         (owner ? "Avvia Quadrivento con l'utente " + *owner +
                      ", che completerà la modifica, o chiedi a chi amministra il computer di restituire la cartella "
                      "al tuo utente."
                : "Chiedi a chi amministra il computer di darti il permesso di leggerla.");
}

// The user's own change folder, or its journal, that the user made unreadable: its
// permissions given back, as the user may.
void giveBackPermissions() {
  using P = QFileDevice::Permission;
  for (const auto& [name, mode] : {std::pair{kChangeFolder, P::ReadOwner | P::WriteOwner | P::ExeOwner},
                                   std::pair{kJournal, P::ReadOwner | P::WriteOwner}}) {
    const QFileInfo entry(name);
    if (entry.exists() && !entry.isSymLink() && !otherOwner(name) && (entry.permissions() & mode) != mode)
      QFile::setPermissions(name, entry.permissions() | mode);
  }
}

// After a rename of a change failed: what took effect is checked step by step, and the
// change is completed when a step did and the disk allows, or undone when none did. What
// the user is told then, after the cause: empty once the change is complete, else what
// the next change or start will do with it.
std::string afterFailedRename(const std::vector<JournalStep>& steps, std::unique_ptr<SystemLock>& own) {
  bool begun = false;
  try {
    const auto [all, any] = stepsDone(steps);
    begun = any;
    if (!entryExists(kChangeFolder)) {
      // Without its folder (removed by another hand) the change can be neither completed
      // nor undone: the next start checks the files as it finds them.
      if (all) return {};
      if (!any) return " Nessun file è stato modificato.";
      return " La modifica dell'archivio è stata fatta solo in parte: al prossimo avvio Quadrivento controllerà i "
             "file dell'archivio e li riparerà, o proporrà come farlo.";
    }
    if (!any) {
      const std::string aside = removeChangeFolder(&own);
      return " Nessun file è stato modificato." + (aside.empty() ? "" : " " + aside);
    }
    const std::string told = completeSteps(steps);
    if (const std::string aside = removeChangeFolder(&own); !aside.empty()) return told + " " + aside;
    return told;
  } catch (const Error&) {
    if (begun) {
      return " La modifica dell'archivio è salvata ma non ancora completa: sarà completata alla prossima modifica o "
             "al prossimo avvio del programma.";
    }
    return " La modifica dell'archivio non è stata fatta: l'archivio è com'era prima. Falla di nuovo quando il disco "
           "lo permetterà.";
  }
}

// Tells whether the change's folder holds nothing but its lock and files a share hides.
bool changeFolderEmpty() {
  const QFileInfoList entries =
      QDir(kChangeFolder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  return std::all_of(entries.begin(), entries.end(),
                     [](const QFileInfo& entry) { return entry.fileName() == "blocco" || hiddenByShare(entry); });
}

// Removes the folder of a change that did not take effect, when this process still holds
// its lock there: another's is not its to remove.
void removeOwnFolder(std::unique_ptr<SystemLock>& own, NewFiles& written) {
  written.close();
  try {
    if (own && own->held() && own->stillNamed()) removeChangeFolder(&own);
  } catch (const FileError&) {
  }
}

// Tells whether the change's folder that this change made was taken from it before it had
// locked it or since (removed or set aside by a copy that had the archive's lock too, its
// lock file removed or replaced meanwhile): its lock no longer has its name.
bool folderTaken(const std::unique_ptr<SystemLock>& own) {
  return own && (own->held() ? !own->stillNamed() : own->error() == ENOENT);
}

// Completes or undoes the change left in the change's folder (see finishUnfinishedChange):
// what was done, for the user, and whether a file of the folder was set aside, or a new
// file left out, on the way (`setAside`).
std::string finishChange(bool& setAside) {
  if (!entryExists(kChangeFolder)) return {};
  const QFileInfo found(kChangeFolder);
  if (found.isSymLink() || !(found.isDir() || found.isFile())) {
    // A link or a pipe holds nothing anyone can need.
    removeFile(kChangeFolder);
    return {};
  }
  if (!found.isDir()) {
    setAside = true;
    return setChangeFolderAside("c'era un file di nome \".modifica\", il nome della cartella che Quadrivento usa "
                                "durante una modifica dell'archivio",
                                "è stato spostato");
  }
  giveBackPermissions();
  if (const QFileInfo folder(kChangeFolder);
      !folder.isReadable() || !folder.isExecutable() || (entryExists(kJournal) && !QFileInfo(kJournal).isReadable()))
    throw FileError(unreadableChange(), EACCES);
  // Held until the folder is gone. Where no lock file can be made in it, no change can be
  // in the making there either.
  auto own = std::make_unique<SystemLock>(kChangeLock, SystemLock::Exclusive, lockWait);
  if (own->busy() || liveChange(QDeadlineTimer(0), true))
    throw ArchiveBusy(lockLost("L'archivio non è stato modificato."));
  std::string message;
  const std::optional<Journal> journal = wholeJournal();
  if (journal && stepsDone(journal->steps).second) {
    const std::string told = completeSteps(journal->steps);
    setAside = !told.empty();
    message = changeName(journal->what) +
              " si era interrotta (il programma si è chiuso prima della fine, o il disco era pieno): è stata "
              "completata." + told;
  } else if (!changeFolderEmpty()) {
    message = changeName(journal ? journal->what : std::string()) +
              " si era interrotta prima di essere salvata e non è stata fatta: l'archivio è com'era prima di quella "
              "modifica. Se ti serve, falla di nuovo.";
  }
  if (const std::string aside = removeChangeFolder(&own); !aside.empty()) {
    setAside = true;
    message += (message.empty() ? "" : " ") + aside;
  }
  return message;
}

// A change cut short between its renames by a copy that ended, completed under the lock as
// the start does, for a reading that finds it: silently, unless a file was set aside on the
// way, which the user is told as the start tells it. One that had not begun to take effect
// leaves the files as they were, and anything else at `.modifica` is the next change's or
// start's, which tells it. Where the lock cannot be had within the wait, the reading goes on
// as it can.
void completeCutShortChange(const QDeadlineTimer& wait) {
  if (takeArchiveLock(SystemLock::Exclusive, static_cast<int>(wait.remainingTime()))) return;
  try {
    const std::optional<Journal> journal = QFileInfo(kChangeFolder).isDir() ? wholeJournal() : std::nullopt;
    bool setAside = false;
    if (journal && stepsDone(journal->steps).second) {
      const std::string done = finishChange(setAside);
      if (setAside) notice = done;
    }
  } catch (const Error&) {
  }
  letArchiveLockGo();
}

// The bytes of a file a change moves, as the journal records them: nothing of a file that
// cannot be read or is larger than a change writes.
std::optional<std::string> movedBytes(const std::string& name) {
  try {
    if (fileSize(named(name)) <= static_cast<qint64>(kMaxNewFileBytes))
      return readFile(named(name), static_cast<qint64>(kMaxNewFileBytes));
  } catch (const FileError&) {
  }
  return std::nullopt;
}

}  // namespace

std::string programFolder() { return QDir::toNativeSeparators(QDir::currentPath()).toStdString(); }

ArchiveLock::ArchiveLock(std::string_view outcome, bool retry) {
  if (const auto refused = takeArchiveLock(SystemLock::Exclusive, lockWait))
    refuseChange(*refused, kArchiveLockName, "modificando l'archivio", outcome, retry);
}

ArchiveLock::~ArchiveLock() { letArchiveLockGo(); }

ArchiveReadLock::ArchiveReadLock(bool wait, std::string_view outcome, bool completes) {
  if (const auto refused = takeArchiveLock(SystemLock::Shared, wait ? lockWait : 0, completes))
    throw ArchiveBusy(busy(refused->othersReading(), "modificando l'archivio", outcome, false));
}

ArchiveReadLock::~ArchiveReadLock() { letArchiveLockGo(); }

UpdateLock::UpdateLock(std::string_view outcome) : lock_(kUpdateLockName, SystemLock::Exclusive, lockWait) {
  if (!lock_.held()) refuseChange(lock_, kUpdateLockName, "aggiornando l'archivio", outcome);
}

UpdateLock::~UpdateLock() { lock_.removeAndLetGo(); }

bool updateRunning() { return SystemLock(kUpdateLockName, SystemLock::Exclusive, 0, true).busy(); }

void removeUpdateLockLeft() {
  SystemLock left(kUpdateLockName, SystemLock::Exclusive, 0, true);
  if (left.held()) left.removeAndLetGo();
}

std::string takeArchiveNotice() { return std::exchange(notice, {}); }

void setLockWait(int milliseconds) { lockWait = milliseconds; }

StoredPair readPair() {
  const ArchiveReadLock reading;
  StoredPair pair;
  readAsRecorded([&] {
    pair = {};
    pair.archive = readIfThere(kArchiveFile, kMaxArchiveBytes, pair.unreadable);
    pair.dateList = readIfThere(kDateListFile, kMaxDateListBytes, pair.unreadable);
    pair.backupArchive = readIfThere(kArchiveBackup, kMaxArchiveBytes, pair.unreadable);
    pair.backupDateList = readIfThere(kDateListBackup, kMaxDateListBytes, pair.unreadable);
  });
  return pair;
}

StoredNational readNationalPair() {
  const ArchiveReadLock reading;
  StoredNational pair;
  readAsRecorded([&] {
    pair = {};
    pair.file = readIfThere(kNationalFileName, kMaxNationalBytes, pair.unreadable);
    pair.generation = readIfThere(kNationalGeneration, kMaxNationalBytes, pair.unreadable);
  });
  return pair;
}

void commitFiles(const FileWrites& files, std::string_view what) {
  std::string journal;
  std::unique_ptr<SystemLock> own;  // the change folder's lock, from its making to its removal
  NewFiles written;                 // held too, until the change's folder goes
  try {
    try {
      makeFolder(kChangeFolder);
    } catch (const FileError& e) {
      // Another change's folder, made since this one had the lock: it no longer holds it.
      if (e.code() == EEXIST) throw LockLost(lockLost());
      throw;
    }
    own = std::make_unique<SystemLock>(kChangeLock, SystemLock::Exclusive, 0);
    if (own->busy()) throw LockLost(lockLost());
    if (!own->held())
      throw FileError("Errore: impossibile bloccare il file \"" + kChangeLock.toStdString() + "\".", own->error());
    for (const FileWrite& file : files) {
      if (!file.movedFrom) {
        written.write(staged(file.name), file.bytes);
      } else if (!fileExists(named(*file.movedFrom))) {
        throw FileError("Errore: impossibile spostare il file \"" + *file.movedFrom + "\" in \"" + file.name + "\".");
      }
    }
    // The journal is the change: once it and the new files are on the disk under their
    // names, the first rename makes the change one that the next start completes. It
    // records the files the change moves as they are, so that only they are moved again.
    journal = journalText(files, what, movedBytes);
    written.write(kJournal, journal);
    written.flush();
    syncFolder(kChangeFolder);
    syncFolder(".");
    if (!archiveLockStillHeld()) throw LockLost(lockLost());
  } catch (const LockLost&) {
    removeOwnFolder(own, written);
    throw;
  } catch (const FileError& e) {
    if (folderTaken(own)) {
      written.close();
      throw LockLost(lockLost());
    }
    removeOwnFolder(own, written);
    throw FileError(failureCause(e, files) + " Nessun file è stato modificato.", e.code());
  }
  try {
    // The new files were just written whole: each takes its name, in order, and the names
    // are on the disk before the journal goes.
    for (const FileWrite& file : files)
      renameFile(file.movedFrom ? named(*file.movedFrom) : staged(file.name), named(file.name));
    syncFolder(".");
  } catch (const FileError& e) {
    written.close();
    if (const std::string told = afterFailedRename(parseJournal(journal)->steps, own); !told.empty())
      throw FileError(failureCause(e, files) + told, e.code());
    return;
  }
  writeRecord(journal);
  // The change is on the disk: a folder that cannot be removed now is the next start's.
  written.close();
  try {
    removeChangeFolder(&own);
  } catch (const FileError&) {
  }
}

std::string finishUnfinishedChange() {
  bool setAside = false;
  return finishChange(setAside);
}

void changeArchive(std::string_view outcome, const std::function<PlannedChange()>& plan) {
  const QDeadlineTimer deadline(lockWait);
  for (;;) {
    try {
      ArchiveLock lock(outcome);
      try {
        // Done silently, unless something was set aside on the way, which the user is told.
        bool setAside = false;
        if (std::string done = finishChange(setAside); setAside) notice = std::move(done);
      } catch (const FileError& e) {
        throw FileError(std::string(e.what()) + " " + std::string(outcome), e.code());
      }
      removeHeldChangeFolders();
      heldLock.files = archiveIdentities();
      heldLock.delayed = true;
      const PlannedChange change = plan();
      if (!change.files.empty()) commitFiles(change.files, change.what);
      else if (heldLock.recorded.recordAgain()) writeRecord({});
      return;
    } catch (const LockLost&) {
      // Planned again from the files as the copy that took the lock meanwhile leaves them.
      if (heldLock.depth > 0 || deadline.hasExpired()) throw ArchiveBusy(lockLost(outcome));
    }
  }
}

void removeHeldChangeFolders() {
  for (const QString& held : QDir().entryList({kHeldChangeFolder + "*"}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks)) {
    for (const QFileInfo& entry : QDir(held).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
      try {
        if (hiddenByShare(entry)) removeFile(entry.filePath());
      } catch (const FileError&) {
      }
    }
    QDir().rmdir(held);
  }
}

bool fileTaken(const std::string& name) { return entryExists(QString::fromStdString(name)); }

}  // namespace qv
