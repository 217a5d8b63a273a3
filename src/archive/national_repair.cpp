// The repair of the national file and the checks of its writers (see pair_repair.h).
#include "archive/pair_repair.h"

#include "archive/archive.h"
#include "archive/dates.h"
#include "archive/national.h"
#include "archive/repair_choices.h"
#include "archive/repair_items.h"
#include "archive/repair_texts.h"

namespace qv {
namespace repair {
namespace {

// The national file and its generation as items, plus the date list, which is filled only once
// planNationalRepair has found a fault.
struct NationalState {
  Items file, generation;
  Items dateList;  // the draws' date list, which dates the national draws
};

// A file named in files.unreadable is marked present and given the reason, so it counts as there
// but unreadable rather than absent.
NationalState nationalOf(const StoredNational& files) {
  NationalState state{nationalItems(kNationalFileName, files.file),
                      nationalItems(kNationalGeneration, files.generation), {}};
  for (Items* file : {&state.file, &state.generation}) {
    if (const auto why = files.unreadable.find(file->name); why != files.unreadable.end()) {
      file->present = true;
      file->unreadable = why->second;
    }
  }
  return state;
}

std::optional<std::string> nationalFaultOf(const NationalState& n) {
  const Items& f = n.file;
  if (f.unreadable) return "Attenzione: il file ruotanazionale.dat non si può leggere. " + *f.unreadable;
  if (f.present && f.count() > kMaxDraws)
    return "Attenzione: il file ruotanazionale.dat contiene più di " + std::to_string(kMaxDraws) + " righe";
  if (!f.whole()) {
    return "Attenzione: la riga " + std::to_string(f.firstUnread()) + " del file ruotanazionale.dat, quella "
           "dell'estrazione n° " + std::to_string(f.firstUnread() + kNationalOffset) + ", non si legge";
  }
  if (n.generation.count() > f.count()) {
    return "Attenzione: il file ruotanazionale2.dat (la copia della Ruota Nazionale di prima dell'ultima modifica) "
           "contiene " + draws(n.generation.count()) + ", più del file ruotanazionale.dat, che " +
           lessIn(f, "ne contiene " + std::to_string(f.count())) +
           ": la prossima modifica sostituirebbe il file ruotanazionale2.dat, e con esso le estrazioni che il file "
           "ruotanazionale.dat non contiene";
  }
  return std::nullopt;
}

// National draw k is draw k + kNationalOffset: the date list dates it.
DrawDates datesOf(const NationalState& n) { return {{n.dateList}, kNationalOffset}; }

// Describes the national file and its generation to the shared generation helpers: the two
// members, the names they are kept under, linesText to write them, and the texts and options used
// in messages.
const WithGeneration<NationalState> kNationalPair{
    &NationalState::file, &NationalState::generation, kNationalKept, kNationalGenerationKept, linesText,
    "le estrazioni", false, false, draws, "di prima dell'ultima modifica", "la Ruota Nazionale",
    RepairOption::MendDraws, RepairOption::PutBackDraws};

// The repair done without asking. It does nothing when the file is unreadable or too long. It
// mends from the generation only when that is non-empty and differs from the file in at most one
// place.
void repairNationalAlone(NationalState& n, Plan& plan) {
  if (n.file.unreadable || n.file.count() > kMaxDraws) return;
  if ((!n.file.whole() || n.generation.count() > n.file.count()) && n.generation.count() > 0 &&
      disagreements(n.file, n.generation) <= 1) {
    const Mend mend = mended(n.file, n.generation);
    // The mend is used only if it changes the file without shortening it, so this step never drops
    // a line the file held.
    if (!sameItems(mend.file, n.file) && mend.file.count() >= n.file.count())
      mendFromGeneration(n, kNationalPair, plan, mend);
  }
}

// The choices put to the user: those from the generation, plus CutBack. Each is kept only if
// nationalFaultOf finds nothing afterwards.
std::vector<RepairOption> nationalOptionsFor(const NationalState& n, const RepairFolder& folder) {
  const Items& f = n.file;
  std::vector<Candidate<NationalState>> candidates;
  fromGeneration(n, kNationalPair, !f.whole(), n.generation.count() > f.count(), candidates);
  candidates.push_back({RepairOption::CutBack, "", "La Ruota Nazionale è stata riportata alla parte che si legge.",
                        [](NationalState& q, Plan& plan) {
                          // Keeps the file's readable start, or nothing when the whole file is
                          // unreadable.
                          const Items kept = first(q.file, q.file.unreadable ? 0 : q.file.readable());
                          if (!sameItems(kept, q.file)) plan.replace(q.file, kNationalKept, linesText(kept));
                          q.file = kept;
                          q.file.unreadable.reset();
                          // A generation longer than what is kept, or unreadable, would still be a
                          // fault, so it is set aside and replaced by fresh items.
                          if (q.generation.count() > kept.count() || q.generation.unreadable) {
                            plan.setAside(kNationalGeneration, kNationalGenerationKept);
                            q.generation = itemsOf(kNationalGeneration);
                          }
                        }});
  return proposed<NationalState>(
      n, std::move(candidates), folder, [](NationalState& q, Plan&) { return !nationalFaultOf(q); },
      [&n](const NationalState& q, const Plan& plan) {
        // Loss is measured from the original state n to the candidate q: the draws lost and
        // whether an unreadable file is set aside.
        const std::vector<int> numbers = lostDraws(n, q, &NationalState::file, &NationalState::generation);
        const bool unread = setsAsideUnread({{&n.file, &q.file}, {&n.generation, &q.generation}});
        return Loss{lossText(q.file.count() == 0 ? "La Ruota Nazionale sarà vuota"
                                                 : "La Ruota Nazionale avrà " + draws(q.file.count()),
                             numbers.empty() ? std::vector<std::string>()
                                             : std::vector{named(numbers, datesOf(n), false)},
                             plan, "Aggiornamento Rapido Ruota Nazionale", unread),
                    !numbers.empty() || unread};
      },
      [&f](const NationalState& q) {
        // For example, keeping 40 lines names the action as keeping up to draw 40 +
        // kNationalOffset.
        return f.unreadable || q.file.count() == 0
                   ? std::string("metta da parte il file ruotanazionale.dat e ne cominci uno vuoto")
                   : "tenga del file ruotanazionale.dat le prime " + draws(q.file.count()) +
                         ", quelle che si leggono, fino all'estrazione n° " +
                         std::to_string(q.file.count() + kNationalOffset);
      });
}

}  // namespace
}  // namespace repair

using namespace repair;

std::optional<std::string> nationalFault(const StoredNational& files) {
  const auto fault = nationalFaultOf(nationalOf(files));
  // Callers get the fault with its closing full stop.
  return fault ? std::optional(*fault + ".") : std::nullopt;
}

// Throws while the files disagree, so a writer stops before touching them; it returns normally
// when they agree.
void refuseNationalDisagreement(const StoredNational& files, std::string_view outcome) {
  if (const auto fault = nationalFaultOf(nationalOf(files))) throw ArchiveDisagreement(*fault + ". " + std::string(outcome));
}

PairRepair planNationalRepair(const StoredNational& files, const std::function<std::string()>& dateList,
                              const RepairFolder& folder) {
  PairRepair repair;
  NationalState n = nationalOf(files);
  const auto found = nationalFaultOf(n);
  if (!found) return repair;
  // The date list is requested only after a fault is found.
  const std::string dates = dateList();  // the items below are views of it
  n.dateList = dateItems(kDateListName, dates);
  Plan plan(folder);
  repairNationalAlone(n, plan);
  repair.files = plan.files;
  repair.finding = *found;
  // The fault is checked again on the state the automatic step left.
  const auto left = nationalFaultOf(n);
  // If no fault remains, informed turns the finding into a notice. What was done and where the
  // kept files went follow it.
  repair.message = (left ? *found : informed(*found)) + "." + joined(plan.said) + plan.keptFolder();
  if (left) {
    // Options are planned against the folder as it will be once the automatic step's files are
    // written.
    repair.options = nationalOptionsFor(n, plan.folderAfter());
    // A different fault left after an automatic step is added, so the message tells both.
    if (!plan.said.empty() && *left != *found) repair.message += " " + *left + ".";
    repair.message += repair.options.empty()
                          ? " Finché i file non vanno d'accordo la Ruota Nazionale non si può modificare né aggiornare."
                          : " Finché i file non vanno d'accordo la Ruota Nazionale non si può modificare né aggiornare: "
                            "il programma ti propone ora come rimediare.";
  }
  return repair;
}

}  // namespace qv
