#include "archive/pair_repair.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "archive/archive.h"
#include "archive/date_list_repair.h"
#include "archive/dates.h"
#include "archive/draw_entry.h"
#include "archive/repair_choices.h"
#include "archive/repair_items.h"
#include "archive/repair_texts.h"
#include "platform/errors.h"

namespace qv {
namespace repair {
namespace {

// The files as the repair sees them, datelista.bak read by the numbers its lines carry;
// without `draws`, the date list and its copy alone.
Pair pairOf(const StoredPair& files, bool draws = true) {
  Pair pair;
  // The items are views of the files: of `files`' own strings, never of a copy, but for a
  // list that reads only decoded (qv::dateListText), kept with the pair.
  const auto list = [&](const char* name, const std::optional<std::string>& bytes) {
    if (!bytes) return dateItems(name, std::nullopt);
    std::string decoded;
    const std::string_view text = dateListText(*bytes, decoded);
    return dateItems(name, text.data() == decoded.data() ? pair.madeLine(std::move(decoded)) : text);
  };
  if (draws) {
    pair.archive = drawsItems(kArchiveName, files.archive);
    pair.generation = drawsItems(kArchiveBackupName, files.backupArchive);
  }
  pair.dates = list(kDateListName, files.dateList);
  pair.backup = placedByNumber(list(kDateListBackupName, files.backupDateList));
  for (Items* file : {&pair.archive, &pair.dates, &pair.generation, &pair.backup}) {
    if (const auto why = files.unreadable.find(file->name); why != files.unreadable.end()) {
      file->present = true;
      file->unreadable = why->second;
    }
  }
  return pair;
}

// The dates the pair holds: the calendar's up to its last draw, then the lines that date
// their draws; a line with its draw's number alone, or one that does not read, dates nothing.
int heldDates(const Pair& p) {
  int held = std::min(p.dates.count(), kLastCalendarDraw);
  for (int i = kLastCalendarDraw; i < p.dates.count(); ++i) held += p.dates.reads[i];
  return held;
}

// The wheels of draw i (from 0) of arcena.sl1 that read only in arcena2.sl1, which the next
// change replaces.
std::vector<int> wheelsOnlyInCopy(const Pair& p, int i) {
  if (i >= p.generation.count()) return {};
  return wheelsOnlyIn(p.generation.items[i], p.archive.items[i]);
}

// The first draw of arcena.sl1 (from 1) that does not read where that keeps the writers
// out: past the most the archive holds, or with wheels that read only in arcena2.sl1; 0
// when none. Any other costs its own numbers alone.
int firstUnreadHeld(const Pair& p) {
  const Items& a = p.archive;
  for (int i = 0; i < a.count(); ++i)
    if (!a.reads[i] && (i >= kMaxDraws || !wheelsOnlyInCopy(p, i).empty())) return i + 1;
  return 0;
}

// The first draw past the calendar (from 1) whose line in the list, in its place, gives no
// date that datelista.bak gives, which the next change of the dates replaces; 0 when none.
int firstDateOnlyInCopy(const Pair& p) {
  const Items& l = p.dates;
  for (int i = kLastCalendarDraw; i < l.count(); ++i)
    if (!l.reads[i] && p.backup.itemReads(i)) return i + 1;
  return 0;
}

std::optional<std::string> faultOf(const Pair& p) {
  const Items& a = p.archive;
  const Items& l = p.dates;
  for (const Items* file : {&a, &l})
    if (file->unreadable) return "Attenzione: il file " + file->name + " non si può leggere. " + *file->unreadable;
  if (const int d = firstUnreadHeld(p)) {
    if (d > kMaxDraws) return "Attenzione: il file arcena.sl1 contiene più di " + std::to_string(kMaxDraws) + " estrazioni";
    const std::vector<int> apart = conflicts(a, p.generation);
    return "Attenzione: l'estrazione n° " + std::to_string(d) + " del file arcena.sl1 ha " + unreadText(a.items[d - 1]) +
           ", e i numeri " + wheelsNamed(wheelsOnlyInCopy(p, d - 1)) + " si leggono solo nella copia arcena2.sl1" +
           (apart.empty() ? ""
                          : ". Ma " + bothShown(a, p.generation, apart, datesOf(p)) +
                                ": il programma non sa quali numeri sono quelli giusti");
  }
  if (l.present && l.count() > kMaxDraws)
    return "Attenzione: il file datelista.txt contiene più di " + std::to_string(kMaxDraws) + " righe";
  if (const int line = firstOutOfPlace(l)) return "Attenzione: " + lineFault(l.items[line - 1], line);
  if (const int d = firstDateOnlyInCopy(p))
    return "Attenzione: il file datelista.txt non ha la data dell'estrazione n° " + std::to_string(d) +
           DrawDates{{p.backup}}.of(d) + ", che ha solo la copia datelista.bak";
  if (l.count() > a.count()) {
    return "Attenzione: il file datelista.txt contiene " + dates(l.count()) + " ma il file arcena.sl1 " +
           lessIn(a, "solo " + draws(a.count())) +
           (p.generation.count() > a.count()
                ? ", e il file arcena2.sl1 ne contiene " + std::to_string(p.generation.count())
                : std::string());
  }
  if (p.generation.count() > a.count()) {
    return "Attenzione: il file arcena2.sl1 (la copia dell'archivio di prima dell'ultima modifica) contiene " +
           draws(p.generation.count()) + ", più del file arcena.sl1, che " +
           lessIn(a, "ne contiene " + std::to_string(a.count())) +
           ": la prossima modifica sostituirebbe il file arcena2.sl1, e con esso le estrazioni che il file "
           "arcena.sl1 non contiene";
  }
  return std::nullopt;
}

std::string shortList(const Pair& p) {
  return "Attenzione: il file arcena.sl1 contiene " + draws(p.archive.count()) + " ma il file datelista.txt " +
         lessIn(p.dates, "solo " + dates(p.dates.count()));
}

// Draws of arcena.sl1 that do not read and that no file holds whole: each costs its own
// numbers alone, counted as not drawn; the user is told what to do.
std::optional<std::string> unreadNotice(const Items& a) {
  std::vector<int> unread;
  std::vector<UnreadNumber> numbers;
  for (int i = 0; i < std::min(a.count(), kMaxDraws); ++i) {
    if (a.reads[i]) continue;
    unread.push_back(i + 1);
    for (const UnreadNumber& n : unreadNumbers(a.items[i], i + 1)) numbers.push_back(n);
  }
  if (unread.empty()) return std::nullopt;
  constexpr size_t kNamed = 3;
  std::vector<std::string> named;
  for (size_t i = 0; i < std::min(unread.size(), kNamed); ++i)
    named.push_back("l'estrazione n° " + std::to_string(unread[i]) + " ha " + unreadText(a.items[unread[i] - 1]));
  if (unread.size() > kNamed)
    named.push_back("altre " + std::to_string(unread.size() - kNamed) + " estrazioni, fino alla n° " +
                    std::to_string(unread.back()) + ", hanno numeri che non si leggono");
  const bool one = unread.size() == 1;
  return "Attenzione: nel file arcena.sl1 " + sentences(named, "; ") + ". Nella finestra principale " +
         (oneUnreadNumber(numbers) ? "il numero " : "") + unreadShownText(numbers) +
         (one ? ": nessun file ha quell'estrazione intera. " : ": nessun file ha quelle estrazioni intere. ") +
         correctionText(numbers, static_cast<int>(unread.size()));
}

// The draws file, the date list and the national file with their generations.
const WithGeneration<Pair> kDrawsPair{&Pair::archive, &Pair::generation, kArchiveKept, kGenerationKept, drawsBytes,
                                      "le estrazioni", false, true, draws,
                                      "dell'archivio di prima dell'ultima modifica", "l'archivio",
                                      RepairOption::MendDraws, RepairOption::PutBackDraws};
const WithGeneration<Pair> kDatesPair{&Pair::dates, &Pair::backup, kDatesKept, "", linesText, "le date", true, true,
                                      dates,
                                      "di prima dell'ultima modifica delle date", "",
                                      RepairOption::MendDates, RepairOption::PutBackDates};

// What the repair does alone: it mends from the generations, losing nothing the files
// read (but the items after one that does not read, of one change at most), takes out
// the dates one change left ahead of their draws, and writes the lines the list lacks.
void repairAlone(Pair& p, Plan& plan) {
  if (p.archive.unreadable || p.dates.unreadable) return;
  const bool datesAhead = p.dates.count() > p.archive.count();
  // Where the two files differ on a wheel both read of a draw to mend, the user says which is right.
  if ((firstUnreadHeld(p) || datesAhead || p.archive.count() == 0) && p.generation.count() > 0 &&
      disagreements(p.archive, p.generation) <= 1 && conflicts(p.archive, p.generation).empty()) {
    const Mend mend = mended(p.archive, p.generation, true);
    // Alone it only adds: a draw the file holds, readable or not, goes only at the user's word.
    if (!sameItems(mend.file, p.archive) && mend.file.count() >= p.archive.count())
      mendFromGeneration(p, kDrawsPair, plan, mend);
  }
  placeDateLines(p, plan);
  if (linesInPlace(p.dates)) mendWeekdays(p, plan);
  bool datesMended = false;
  // Every line of datelista.bak that dates its own draw fills a place the list gives no
  // date, up to the list's last line or the last draw.
  if (linesInPlace(p.dates) && p.backup.count() > 0 && p.dates.count() <= kMaxDraws) {
    const Items copy = first(p.backup, std::max(p.dates.count(), p.archive.count()));
    const Mend mend = mended(p.dates, copy, true);
    datesMended = !sameItems(mend.file, p.dates) && static_cast<int>(mend.dropped.size()) <= kMostDrawsOfOneChange;
    if (datesMended) mendFromGeneration(p, kDatesPair, plan, mend);
  }
  if (!firstUnreadHeld(p) && linesInPlace(p.dates) && p.dates.present) {
    const int drawn = p.archive.count(), listed = p.dates.count();
    const Items& b = p.backup;
    const bool backupAgrees = b.whole() && b.count() == drawn && sameItems(first(p.dates, drawn), first(b, drawn));
    if (listed > drawn && (listed - drawn <= kMostDrawsOfOneChange || backupAgrees)) cutDatesWithoutDraws(p, plan);
  }
  fillMissingLines(p, plan);
  // What the list holds once every step is made.
  if (datesMended) {
    const int lines = p.dates.count();
    const int dated = static_cast<int>(std::count(p.dates.reads.begin(), p.dates.reads.end(), true));
    const std::string held = dated == lines ? dates(lines)
                                            : counted(lines, "riga", "righe") + ", " + std::to_string(dated) +
                                                  " con la data e " + std::to_string(lines - dated) + " senza";
    plan.said.push_back("Ora il file datelista.txt contiene " + held + ".");
  }
}

Loss lossOf(const Pair& before, const Pair& after, const Plan& plan) {
  const DrawDates dated = datesOf(before);
  // A draw of arcena.sl1 that does not read and stays, losing numbers of it that read
  // (another file's taken in their place), is told by its wheels.
  std::vector<int> drawsLost, wheelsLost;
  for (const int n : lostDraws(before, after, &Pair::archive, &Pair::generation)) {
    const bool stays = n <= std::min(before.archive.count(), after.archive.count()) && !before.archive.reads[n - 1];
    (stays ? wheelsLost : drawsLost).push_back(n);
  }
  const std::vector<int> changed = changedDates(before.dates, after.dates);
  const std::vector<int> gone = lostItems(before.dates, {&after.dates});
  std::vector<int> datesLost;
  std::set_difference(gone.begin(), gone.end(), changed.begin(), changed.end(), std::back_inserter(datesLost));
  std::vector<std::string> lost;
  if (!drawsLost.empty())
    lost.push_back(named(drawsLost, dated, false) +
                   (drawsLost != datesLost ? "" : drawsLost.size() == 1 ? ", con la sua data" : ", con le loro date"));
  for (const int n : wheelsLost) {
    const std::string_view was = before.archive.items[n - 1], now = after.archive.items[n - 1];
    std::vector<int> wheels = wheelsOnlyIn(was, now);
    for (const int w : wheelsApart(was, now)) wheels.push_back(w);
    std::sort(wheels.begin(), wheels.end());
    lost.push_back("i numeri " + wheelsNamed(wheels) + " che il file arcena.sl1 ha ora per l'estrazione n° " +
                   std::to_string(n) + dated.of(n));
  }
  if (!datesLost.empty() && datesLost != drawsLost) lost.push_back(named(datesLost, dated, true));
  const bool unread = setsAsideUnread({{&before.archive, &after.archive}, {&before.dates, &after.dates},
                                       {&before.generation, &after.generation}});
  std::string holds = (after.archive.count() + after.dates.count() == 0
                           ? "L'archivio sarà vuoto"
                           : "L'archivio avrà " + draws(after.archive.count()) + " e " + dates(heldDates(after))) +
                      changedText(changed, before.dates, after.dates);
  for (const int n : drawsLost)
    if (n <= before.archive.count() && !before.archive.reads[n - 1])
      holds += ". L'estrazione n° " + std::to_string(n) + " ha " +
               unreadText(before.archive.items[n - 1]);
  return {lossText(holds, lost, plan, "Aggiornamento Rapido", heldDates(after) < after.archive.count() || unread),
          !lost.empty() || unread || !changed.empty()};
}

// The actions the repair takes only when the user agrees.
std::vector<RepairOption> optionsFor(const Pair& p, const RepairFolder& folder) {
  const Items& a = p.archive;
  const Items& l = p.dates;
  std::vector<Candidate<Pair>> candidates;
  fromGeneration(p, kDrawsPair, !a.whole() || l.count() > a.count(), p.generation.count() > a.count(), candidates);
  fromGeneration(p, kDatesPair, !l.whole(), false, candidates);
  // A list cut before a line out of its place (which the repair puts back where it can),
  // never before a date that is only missing.
  if (l.unreadable || firstOutOfPlace(l))
    candidates.push_back({RepairOption::CutDates,
                          l.unreadable ? "metta da parte il file datelista.txt e ne cominci uno nuovo, tenendo le "
                                         "estrazioni"
                                       : "tolga dal file datelista.txt la riga " + std::to_string(firstOutOfPlace(l)) +
                                             " e quelle dopo, tenendo le estrazioni",
                          "Il file datelista.txt è stato riportato alle righe che sono al loro posto.",
                          [](Pair& q, Plan& plan) {
                            const Items dates = first(q.dates, placedLines(q.dates));
                            plan.replace(q.dates, kDatesKept, linesText(dates));
                            q.dates = dates;
                            q.dates.unreadable.reset();
                          },
                          // The draws stay: when the repair would then take out those without a
                          // date, this is the cut of the archive, offered as such.
                          [](const Pair& before, const Pair& after) {
                            return after.archive.count() == before.archive.count();
                          }});
  candidates.push_back(
      {RepairOption::CutBack, "", "L'archivio è stato riportato alla parte in cui i file vanno d'accordo.",
       [](Pair& q, Plan& plan) {
         // The longest start that both files read and agree on.
         const int listed = placedLines(q.dates);
         const int kept = q.archive.unreadable ? 0 : std::min(q.archive.readable(), std::max(listed, kLastCalendarDraw));
         const Items archive = first(q.archive, kept), dates = first(q.dates, std::min(listed, kept));
         if (!sameItems(archive, q.archive)) plan.replace(q.archive, kArchiveKept, drawsBytes(archive));
         if (!sameItems(dates, q.dates)) plan.replace(q.dates, kDatesKept, linesText(dates));
         q.archive = archive;
         q.archive.unreadable.reset();
         q.dates = dates;
         q.dates.unreadable.reset();
         if (q.generation.count() > kept || q.generation.unreadable) {
           plan.setAside(kArchiveBackupName, kGenerationKept);
           q.generation = itemsOf(kArchiveBackupName);
         }
       }});
  return proposed<Pair>(
      p, std::move(candidates), folder,
      [](Pair& q, Plan& plan) {
        repairAlone(q, plan);
        return !faultOf(q);
      },
      [&p](const Pair& q, const Plan& plan) { return lossOf(p, q, plan); },
      [&p](const Pair& q) {
        if (p.archive.unreadable) return std::string("metta da parte il file arcena.sl1 e cominci un archivio vuoto");
        const int last = q.archive.count();
        if (last == 0) return std::string("metta da parte i file dell'archivio e cominci un archivio vuoto");
        return "riporti l'archivio alla parte in cui i file si leggono e vanno d'accordo, fino all'estrazione n° " +
               std::to_string(last) + datesOf(p).of(last);
      });
}

// What the user can do while the files disagree, before the actions offered.
std::string optionsIntro(const std::vector<RepairOption>& options) {
  const std::string text = " Finché i file non vanno d'accordo non si possono aggiungere né modificare estrazioni o "
                           "date, né aggiornare l'archivio";
  if (options.empty()) return text + ".";
  return text + ": il programma ti propone ora " +
         (options.size() == 1 ? "come rimediare." : "i modi di rimediare, uno alla volta.");
}

}  // namespace
}  // namespace repair

using namespace repair;

// The fault of the files as the writers' refusals tell it.
std::optional<std::string> faultText(const Pair& p) {
  const auto fault = faultOf(p);
  return fault ? std::optional(*fault + ".") : std::nullopt;
}

std::optional<std::string> pairFault(const StoredPair& files) { return faultText(pairOf(files)); }

namespace {

// The files disagree only in their dates: the draws file reads (but for draws that cost
// only themselves), holds at least as many draws as its generation, and the date list
// reads (maybe not all of it).
bool onlyDatesAmiss(const Pair& p) {
  return !p.archive.unreadable && !p.dates.unreadable && !firstUnreadHeld(p) &&
         p.generation.count() <= p.archive.count() && p.dates.count() <= kMaxDraws;
}

}  // namespace

bool onlyDatesAhead(const StoredPair& files) {
  const Pair p = pairOf(files);
  return onlyDatesAmiss(p) && linesInPlace(p.dates) && p.dates.count() > p.archive.count();
}

void refuseDisagreement(const StoredPair& files, std::string_view outcome, const std::function<StoredPair()>& mends) {
  const Pair before = pairOf(files);
  const auto fault = faultText(before);
  if (!fault) return;
  // A change that leaves the files agreeing may go on where they disagree only in their
  // dates: nothing of the draws or of the generation is at stake.
  if (mends && onlyDatesAmiss(before) && !faultOf(pairOf(mends()))) return;
  throw ArchiveDisagreement(*fault + " " + std::string(outcome));
}

namespace {

// A last record of the draws file cut short comes first in what the start says of the
// files, as the cause of what follows; nullopt when there is none.
std::optional<std::string> cutRecord(const Items& a) {
  if (!a.partialBytes) return std::nullopt;
  return "l'ultima estrazione del file arcena.sl1, la n° " + std::to_string(a.count() + 1) + ", è incompleta (" +
         std::to_string(a.partialBytes) + " byte su " + std::to_string(kRecordSize) + ") e non si legge";
}

// The message of the start with the cut record told first: a warning stays one.
std::string causeFirst(const std::string& cause, const std::string& message) {
  constexpr std::string_view warning = "Attenzione: ";
  if (message.empty())
    return std::string(warning) + cause +
           ": il programma la ignora. Aggiungi di nuovo quell'estrazione o usa \"Aggiornamento Rapido\".";
  if (message.starts_with(warning)) return std::string(warning) + cause + ". " + informed(message);
  return capitalized(cause) + ". " + message;
}

// The repair of the files as found.
PairRepair planRepairOf(const StoredPair& files, const RepairFolder& folder) {
  PairRepair repair;
  Pair p = pairOf(files);
  const auto fault = faultOf(p);
  const bool shortOnly = !fault && p.dates.count() < p.archive.count();
  Plan plan(folder);
  repairAlone(p, plan);
  repair.files = plan.files;
  const auto left = faultOf(p);
  // Draws that cost only themselves, told after what was done.
  const auto unread = left ? std::nullopt : unreadNotice(p.archive);
  repair.damageLeft = unread.value_or("");
  if (!fault && plan.said.empty()) {
    repair.finding = unread.value_or("");
    repair.message = unread ? *unread + "." : "";
    return repair;
  }
  if (fault || shortOnly) {
    repair.finding = fault.value_or(shortList(pairOf(files)));
    // What was found, then what was done: a warning only while the files still disagree.
    repair.message = (left ? repair.finding : informed(repair.finding)) + ".";
  } else {
    // Nothing kept the writers from the files: what was done says what was found.
    repair.finding = "Attenzione: il file datelista.txt andava corretto";
  }
  repair.message += joined(plan.said) + plan.keptFolder();
  if (repair.message.starts_with(" ")) repair.message.erase(0, 1);
  if (left) {
    repair.options = optionsFor(p, plan.folderAfter());
    if (!plan.said.empty() && *left != fault) repair.message += " " + *left + ".";
    repair.message += optionsIntro(repair.options);
    if (plan.files.empty()) repair.message += " L'archivio non è stato modificato.";
  } else if (unread) {
    repair.message += " " + *unread + ".";
  }
  return repair;
}

}  // namespace

PairRepair planPairRepair(const StoredPair& files, const RepairFolder& folder) {
  PairRepair repair = planRepairOf(files, folder);
  if (const auto cause = cutRecord(drawsItems(kArchiveName, files.archive))) {
    repair.onlyCutRecord = repair.message.empty();
    repair.message = causeFirst(*cause, repair.message);
    repair.damageLeft = *cause + ". " + repair.damageLeft;
  }
  return repair;
}

namespace {

// The dates of the list out of order, with the dates of its copy that fit where the list's
// do not (qv::repair::datesOutOfOrder, qv::repair::fittingCopyDates).
struct DateOrder {
  std::vector<DateOutOfOrder> found;
  std::map<int, DateRow> fromCopy;
};
// Of the draws of a draws file of `drawn` draws.
DateOrder dateOrderOf(const Pair& p, int drawn, const std::optional<DateRow>& today) {
  if (p.dates.unreadable || !linesInPlace(p.dates)) return {};
  const std::vector<DateRow> rows = rowsByDraw(p.dates);
  drawn = std::min(drawn, p.dates.count());
  DateOrder order{datesOutOfOrder(rows, drawn, today), {}};
  if (!order.found.empty()) order.fromCopy = fittingCopyDates(rows, rowsByDraw(p.backup), drawn, order.found, today);
  return order;
}

// "venerdì 18/10/2024": a date with the weekday of the date itself.
std::string dayNamed(const DateRow& row) {
  return weekdayNames()[weekdayOf(row.day, row.month, row.year) - 1] + " " + formatDate(row.day, row.month, row.year);
}

}  // namespace

std::optional<std::string> outOfOrderNotice(const StoredPair& files, const DateRow& today) {
  const Pair p = pairOf(files, false);
  const DateOrder order = dateOrderOf(p, wholeRecords(files.archive.value_or("")), today);
  if (order.found.empty()) return std::nullopt;
  const std::vector<DateRow> rows = rowsByDraw(p.dates);
  const auto date = [&](int d) {
    return "la data dell'estrazione n° " + std::to_string(d) + ", " + dayNamed(rows[d - 1]);
  };
  const auto copy = [&](int d) {
    const auto fits = order.fromCopy.find(d);
    return fits == order.fromCopy.end() ? std::string()
                                        : ", e la copia datelista.bak ha per l'estrazione n° " + std::to_string(d) +
                                              " " + dayNamed(fits->second) + ", che è in ordine";
  };
  std::vector<std::string> found;
  for (const DateOutOfOrder& o : order.found) {
    const std::string other =
        o.neighbour == 0
            ? "la data di oggi (" + formatDate(today.day, today.month, today.year) + ")"
            : "quella dell'estrazione n° " + std::to_string(o.neighbour) + " (" + dayNamed(rows[o.neighbour - 1]) + ")";
    found.push_back(date(o.draw) + (o.later ? ", viene dopo " : ", viene prima di ") + other +
                    (o.either ? ": una delle due è sbagliata, ma non si può dire quale" : "") + copy(o.draw) +
                    (o.either ? copy(o.neighbour) : ""));
  }
  constexpr size_t kNamed = 3;
  const size_t count = found.size();
  if (count > kNamed) {
    found.resize(kNamed);
    found.push_back("altre " + std::to_string(count - kNamed) + " date non sono in ordine");
  }
  const bool either = count == 1 && order.found[0].either;
  std::string text = "Attenzione: nel file datelista.txt " + sentences(found, "; ") +
                     (either      ? ". Il programma le mostra come sono: controllale entrambe, mostrando ogni "
                                    "estrazione, e correggi quella sbagliata con \"Modifica Data Estr.\"."
                      : count == 1 ? ". Il programma la mostra com'è: se è sbagliata, mostra l'estrazione e correggila "
                                     "con \"Modifica Data Estr.\"."
                                   : ". Il programma le mostra come sono: se una è sbagliata, mostra l'estrazione e "
                                     "correggila con \"Modifica Data Estr.\".");
  if (!order.fromCopy.empty())
    text += order.fromCopy.size() == 1 ? " Il programma ti propone ora di prendere la data della copia."
                                       : " Il programma ti propone ora di prendere le date della copia.";
  return text;
}

bool copyHoldsDatesInOrder(const StoredPair& files, const std::vector<DateRow>& rows) {
  if (!files.dateList || !files.backupDateList) return false;
  const int drawn = wholeRecords(files.archive.value_or(""));
  // Every change of the dates asks: a list in order is not read again, its copy not at all.
  if (datesOutOfOrder(rows, drawn, std::nullopt).empty()) return false;
  return !dateOrderOf(pairOf(files, false), drawn, std::nullopt).fromCopy.empty();
}

std::vector<RepairOption> datesFromCopy(const StoredPair& files, const DateRow& today, const RepairFolder& folder) {
  if (!files.backupDateList) return {};
  const Pair p = pairOf(files);
  const std::map<int, DateRow> fromCopy = dateOrderOf(p, p.archive.count(), today).fromCopy;
  if (fromCopy.empty()) return {};
  std::vector<int> numbers;
  for (const auto& [d, _] : fromCopy) numbers.push_back(d);
  const std::vector<DateRow> rows = rowsByDraw(p.dates);
  const int d = numbers.front();
  const bool one = numbers.size() == 1;
  const std::string copy = "copia datelista.bak (" + std::string(kDatesPair.generationIs) + ")";
  const std::string action =
      one ? "dia all'estrazione n° " + std::to_string(d) + " la data della " + copy + ", " + dayNamed(fromCopy.at(d)) +
                ", che è in ordine, al posto di " + dayNamed(rows[d - 1])
          : "dia alle estrazioni " + numbersText(numbers, "n°") + " le date della " + copy +
                ", che sono in ordine, al posto di quelle che non lo sono";
  Candidate<Pair> candidate{
      RepairOption::DatesFromCopy, action,
      one ? "L'estrazione n° " + std::to_string(d) + " ha ora la data della copia datelista.bak, " +
                dayNamed(fromCopy.at(d)) + "."
          : "Le estrazioni " + numbersText(numbers, "n°") + " hanno ora le date della copia datelista.bak.",
      [numbers](Pair& q, Plan& plan) {
        std::vector<std::string_view> lines = q.dates.items;
        for (const int n : numbers) lines[n - 1] = q.backup.items[n - 1];
        const Items found = q.dates;
        q.dates = dateItemsOf(kDateListName, std::move(lines));
        plan.replace(found, kDatesKept, linesText(q.dates));
      }};
  return proposed<Pair>(
      p, {std::move(candidate)}, folder,
      [](Pair& q, Plan& plan) {
        repairAlone(q, plan);
        return !faultOf(q);
      },
      [&p](const Pair& q, const Plan& plan) { return lossOf(p, q, plan); }, [](const Pair&) { return std::string(); });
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
