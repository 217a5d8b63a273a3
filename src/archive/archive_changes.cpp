#include "archive/archive_changes.h"

#include <QDir>
#include <array>
#include <cstdint>

#include "archive/draw_entry.h"
#include "archive/file_set.h"
#include "archive/leftover_files.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/registry.h"

namespace qv {
namespace {

// A change whose plan may refuse: its refusal, or nullopt once made. `what` names the
// change from the files it was planned from.
std::optional<std::string> change(std::string_view outcome,
                                  const std::function<Checked<FileWrites>(const StoredPair&)>& plan,
                                  const std::function<std::string(const StoredPair&)>& what) {
  std::optional<std::string> refusal;
  changeArchive(outcome, [&]() -> PlannedChange {
    const StoredPair files = readPair();
    Checked<FileWrites> planned = plan(files);
    if (!planned.ok()) refusal = planned.refusal;
    if (!planned.ok()) return {};
    return {std::move(planned.value), what(files)};
  });
  return refusal;
}

NationalChange changeNational(std::string_view outcome, const std::string& what,
                              const std::function<NationalChange(const StoredNational&)>& plan) {
  NationalChange planned;
  changeArchive(outcome, [&]() -> PlannedChange {
    planned = plan(readNationalPair());
    if (!planned.refusal.empty()) return {};
    return {nationalWrites(planned), what};
  });
  return planned;
}

// The draw an add makes: the one after the last draw the draws file holds.
int nextDraw(const StoredPair& files) { return (files.archive ? wholeRecords(*files.archive) : 0) + 1; }

const char* const kRepairName = "la riparazione dei file dell'archivio";

// The repair at start of one pair, made under the lock the caller holds: its message with
// the icon of its weight (a repair done, damage left, a repair that failed), and whether
// actions are left to propose.
struct StartRepair {
  std::string message;
  BoxIcon icon;
  bool choices;
};
StartRepair repairAtStart(const PairRepair& repair) {
  try {
    if (!repair.files.empty()) commitFiles(repair.files, kRepairName);
  } catch (const FileError& e) {
    return {failedRepairMessage(repair, e.what()), BoxIcon::Error, false};
  }
  const bool mended = !repair.files.empty() && repair.options.empty() && repair.damageLeft.empty();
  return {repair.message, mended ? BoxIcon::Information : BoxIcon::Warning, !repair.options.empty()};
}

// The program folder as the repair names it: the working directory, as the user opens it.
RepairFolder repairFolder() { return {QDir::toNativeSeparators(QDir::currentPath()).toStdString(), fileTaken}; }

PairRepair planned(bool national) {
  if (!national) return planPairRepair(readPair(), repairFolder());
  return planNationalRepair(readNationalPair(), [] { return readPair().dateList.value_or(""); }, repairFolder());
}

// Today's date, as the computer's clock gives it.
DateRow todayRow() {
  const QDate now = today();
  return {0, now.dayOfWeek(), now.day(), now.month(), now.year()};
}

// The damage the start leaves as it is (a date out of order, numbers that do not read, a
// last record cut short) is told once: the start keeps in the user's settings a mark of the
// folder and of what it told, one a kind, and tells it again only when that changes.
constexpr const char* kToldKey = "Software\\Quadrivento\\Archivio";
constexpr const char* kToldOutOfOrder = "dateFuoriOrdine";
constexpr const char* kToldDamage = "danniLasciati";

// `notice` when it is news for this folder (its mark written), else nullopt; no notice
// clears the mark, so the same damage found again is told again.
std::optional<std::string> toTellOnce(const char* kind, const std::optional<std::string>& notice) {
  const std::string told = QDir::currentPath().toStdString() + "\n" + notice.value_or("");
  // FNV-1a: the same mark from one run to the next.
  std::uint32_t mark = 2166136261u;
  for (const char c : told) mark = (mark ^ static_cast<unsigned char>(c)) * 16777619u;
  Registry& settings = registry();
  const int value = notice ? static_cast<int>(mark & 0x7FFFFFFF) : 0;
  if (settings.readInteger(kToldKey, kind).value_or(0) == value) return std::nullopt;
  settings.writeInteger(kToldKey, kind, value);
  return notice;
}

// Asks `options` in turn and makes the first the user accepts, planned again under the lock
// (`replan`: the options of the files as they are then), and tells what was done; whether
// one was made.
bool takeFirstAccepted(const std::vector<RepairOption>& options,
                       const std::function<std::vector<RepairOption>()>& replan, const Ask& ask, const Tell& tell) {
  for (const RepairOption& option : options) {
    if (!ask(option.question, option.loses)) continue;
    // Planned again under the lock: the files may have changed while the user read.
    std::optional<RepairOption> still;
    changeArchive("Il file non è stato riparato.", [&]() -> PlannedChange {
      for (const RepairOption& now : replan())
        if (now.kind == option.kind) still = now;
      if (!still) return {};
      return {still->files, kRepairName};
    });
    if (still) {
      tell(still->done, BoxIcon::Information);
    } else {
      tell("I file dell'archivio sono cambiati nel frattempo: la riparazione non è stata fatta. L'archivio non è "
           "stato modificato.",
           BoxIcon::Warning);
    }
    return still.has_value();
  }
  return false;
}

}  // namespace

std::optional<std::string> addDraw(const DrawRecord& record, const DateRow& date) {
  return change(
      "L'estrazione non è stata aggiunta.", [&](const StoredPair& files) { return planAdd(files, record, date); },
      [&](const StoredPair& files) {
        return "l'aggiunta dell'estrazione n° " + std::to_string(nextDraw(files)) + " " +
               formatDate("del", date.day, date.month, date.year);
      });
}

std::optional<std::string> editDraw(int d, const DrawRecord& shown, const DrawRecord& record) {
  return change(
      "L'estrazione non è stata modificata.",
      [&](const StoredPair& files) { return planDrawEdit(files, d, shown, record); },
      [&](const StoredPair&) { return "la modifica dei numeri dell'estrazione n° " + std::to_string(d); });
}

std::optional<std::string> editDate(int d, const std::optional<DateRow>& shown, const DateRow& date) {
  return change(
      "La data non è stata modificata.", [&](const StoredPair& files) { return planDateEdit(files, d, shown, date); },
      [&](const StoredPair&) {
        return "la modifica della data dell'estrazione n° " + std::to_string(d) + " in " +
               formatDate(date.day, date.month, date.year);
      });
}

DownloadCheck installUpdate(std::string_view archive, std::string_view dateList) {
  DownloadCheck check;
  changeArchive("L'archivio non è stato modificato.", [&]() -> PlannedChange {
    const StoredPair files = readPair();
    check = checkDownload(files, archive, dateList);
    if (check.outcome != DownloadCheck::Newer) return {};
    return {check.files, "l'aggiornamento dell'archivio dall'estrazione n° " + std::to_string(nextDraw(files)) +
                             " all'estrazione n° " + std::to_string(check.draws)};
  });
  return check;
}

void checkBeforeUpdate(bool national, std::string_view outcome) {
  ArchiveLock lock(outcome);
  finishUnfinishedChange();
  if (national) {
    refuseNationalDisagreement(readNationalPair(), outcome);
  } else if (const StoredPair files = readPair(); !onlyDatesAhead(files)) {
    refuseDisagreement(files, outcome);
  }
}

NationalChange addNationalDraw(const NationalDraw& draw) {
  return changeNational("L'estrazione non è stata aggiunta.", "l'aggiunta di un'estrazione della Ruota Nazionale",
                        [&](const StoredNational& files) { return planNationalAdd(files, draw); });
}

NationalChange editNationalDraw(int number, const NationalDraw& shown, const NationalDraw& draw) {
  return changeNational(
      "L'estrazione non è stata modificata.",
      "la modifica dell'estrazione n° " + std::to_string(number) + " della Ruota Nazionale",
      [&](const StoredNational& files) { return planNationalEdit(files, number, shown, draw); });
}

NationalChange installNationalUpdate(std::string_view download) {
  return changeNational("La Ruota Nazionale non è stata modificata.", "l'aggiornamento della Ruota Nazionale",
                        [&](const StoredNational& files) { return planNationalUpdate(files, download); });
}

StartLeft startArchive(const Ask& ask, const Tell& tell) {
  std::vector<std::pair<std::string, BoxIcon>> messages;
  bool choices = false, damage = false;
  std::vector<RepairOption> datesOffered;
  const char* const outcome = "I controlli dell'archivio all'avvio non sono stati fatti: saranno fatti al prossimo avvio.";
  try {
    removeLeftoverFiles();
    // The usual start finds nothing to complete or to mend alone, and only reads: on a
    // folder that cannot be written or locked it starts as on any other.
    std::array<PairRepair, 2> repairs;
    std::optional<std::string> outOfOrder;
    const auto readDates = [&] {
      const StoredPair files = readPair();
      outOfOrder = outOfOrderNotice(files, todayRow());
      datesOffered = outOfOrder ? datesFromCopy(files, todayRow(), repairFolder()) : std::vector<RepairOption>();
    };
    bool writes = false;
    {
      const ArchiveReadLock reading(true, outcome, false);
      writes = entryExists(kChangeFolder);
      for (const bool national : {false, true}) {
        repairs[national] = planned(national);
        writes = writes || !repairs[national].files.empty();
      }
      readDates();
    }
    std::optional<ArchiveLock> lock;
    if (writes) {
      lock.emplace(outcome, false);
      messages.emplace_back(finishUnfinishedChange(), BoxIcon::Information);
      for (const bool national : {false, true}) repairs[national] = planned(national);
    }
    for (const bool national : {false, true}) {
      const PairRepair& plan = repairs[national];
      const StartRepair repair = repairAtStart(plan);
      // Damage left as it is, with nothing made or asked, is told once.
      const std::string& left = plan.damageLeft;
      const bool news = national || toTellOnce(kToldDamage, left.empty() ? std::nullopt : std::optional(left));
      if (news || !plan.files.empty() || !plan.options.empty()) messages.emplace_back(repair.message, repair.icon);
      choices = choices || repair.choices;
      damage = damage || (!repair.message.empty() && repair.icon != BoxIcon::Information && !plan.onlyCutRecord);
    }
    // The dates as the repairs left them, read under the lock the start holds.
    if (lock) readDates();
    // A date the copy holds in order is offered after the notice, once.
    if (const auto notice = toTellOnce(kToldOutOfOrder, outOfOrder)) messages.emplace_back(*notice, BoxIcon::Warning);
    else datesOffered.clear();
  } catch (const Refusal& e) {
    messages.emplace_back(e.what(), BoxIcon::Warning);
  } catch (const Error& e) {
    // A change's folder that cannot be cleared: the start goes on with the archive as it
    // is, for reading.
    messages.emplace_back(e.what(), BoxIcon::Error);
  }
  for (const auto& [message, icon] : messages)
    if (!message.empty()) tell(message, icon);
  takeFirstAccepted(datesOffered, [] { return datesFromCopy(readPair(), todayRow(), repairFolder()); }, ask, tell);
  if (choices) return offerRepairs(ask, tell) ? StartLeft::Nothing : StartLeft::RepairDeclined;
  return damage ? StartLeft::DamageTold : StartLeft::Nothing;
}

bool offerRepairs(const Ask& ask, const Tell& tell) {
  bool made = false;
  for (const bool national : {false, true}) {
    std::vector<RepairOption> options;
    {
      ArchiveLock lock("Il file non è stato riparato.");
      finishUnfinishedChange();
      const PairRepair repair = planned(national);
      // What the start makes alone (damage from outside while the program ran) is made now.
      if (!repair.files.empty()) {
        const StartRepair done = repairAtStart(repair);
        tell(done.message, done.icon);
        made = made || done.icon != BoxIcon::Error;
      }
      options = repair.options;
    }
    made = takeFirstAccepted(options, [national] { return planned(national).options; }, ask, tell) || made;
  }
  return made;
}

}  // namespace qv
