#pragma once
// Internal to the repair of the archive's files (pair_repair.cpp, date_list_repair.cpp,
// national_repair.cpp): the actions a repair offers on a file and its generation, and
// the questions that offer them, for the draws' pair and for the national file alike.
#include <functional>
#include <string>
#include <vector>

#include "archive/repair_items.h"
#include "archive/repair_texts.h"

namespace qv::repair {

// An action the repair proposes, made on a copy of the files as the repair sees them.
template <class State>
struct Candidate {
  RepairOption::Kind kind;
  std::string action, done;
  std::function<void(State&, Plan&)> make;
  // Whether the action still does what it says once the repair has done what it does
  // alone after it (`before`: the files as found); none: it always does.
  std::function<bool(const State& before, const State& after)> holds = {};
};

// A live file and its generation, as the actions name and change them.
template <class State>
struct WithGeneration {
  Items State::*live;
  Items State::*generation;
  const char* liveKept;        // where the live file is kept when replaced
  const char* generationKept;  // where the generation is kept when set aside
  std::string (*bytes)(const Items&);
  const char* items;            // what the files hold: "le estrazioni", "le date"
  bool ofDates;                 // the items are the dates of the draws of their numbers
  bool keepUnread;              // an item that does not read costs itself alone (qv::repair::mended)
  std::string (*counted)(int);  // so many of them: "6740 estrazioni", "6740 date"
  const char* generationIs;  // after "la copia ruotanazionale2.dat": "di prima dell'ultima modifica"
  const char* keptAsItIs;    // what stays as it is when the generation is set aside
  RepairOption::Kind mend, putBack;
};

// Mends a live file from its generation, as the repair does alone or as an action. The
// count of a date list is told once its repair is done (the lines it lacks are written after).
template <class State>
void mendFromGeneration(State& s, const WithGeneration<State>& w, Plan& plan, const Mend& mend) {
  Items& live = s.*w.live;
  const Items found = live;
  const DrawDates dated = datesOf(s);
  const std::string kept = plan.replace(found, w.liveKept, w.bytes(mend.file));
  live = mend.file;
  const std::string copy = "copia " + (s.*w.generation).name + " (" + w.generationIs + ")";
  const size_t filled = mend.filled.size(), dropped = mend.dropped.size();
  std::vector<std::string> taken;
  if (filled > 0)
    taken.push_back(named(mend.filled, dated, w.ofDates) + ", che " +
                    agreed(filled, "mancava o non si leggeva", "mancavano o non si leggevano"));
  if (const auto& wheels = mend.wheelsTaken; wheels.size() == 1) {
    taken.push_back("i numeri " + wheelsNamed(wheels[0].second) + " dell'estrazione n° " +
                    std::to_string(wheels[0].first) + dated.of(wheels[0].first) + ", che nel file non si leggevano");
  } else if (!wheels.empty()) {
    std::vector<int> numbers;
    for (const auto& [number, _] : wheels) numbers.push_back(number);
    taken.push_back("per " + named(numbers, dated, false) + ", i numeri che nel file non si leggevano");
  }
  std::string done = !found.present ? "Il file " + found.name + " mancava: è stato rimesso dalla " + copy
                     : taken.empty() ? "Il file " + found.name + " è stato riportato alla parte che si legge"
                                     : "Il file " + found.name + " è stato completato con la " + copy +
                                           ", prendendo da essa " + sentences(taken, ", e ");
  done += w.ofDates ? "." : ": ora contiene " + w.counted(mend.file.count()) + ".";
  if (dropped > 0)
    done += " Del file trovato non " + std::string(agreed(dropped, "è", "sono")) + " più nell'archivio " +
            named(mend.dropped, dated, w.ofDates) + ", che " + agreed(dropped, "viene", "vengono") +
            " dopo una che non si legge.";
  plan.said.push_back(done + keptSentence(kept, found));
}

// The draws of a live file, and of its generation past its end, that the two no longer
// hold once an action is taken.
template <class State>
std::vector<int> lostDraws(const State& before, const State& after, Items State::*live, Items State::*generation) {
  std::vector<int> lost = lostItems(before.*live, {&(after.*live)}, 0, true);
  for (const int n : lostItems(before.*generation, {&(after.*live), &(after.*generation)}, (before.*live).count()))
    lost.push_back(n);
  return lost;
}

// The actions on a file from its generation: complete it with what it lacks or cannot
// read (when `lacking`), put the generation in its place, set the generation aside
// (when `longer`).
template <class State>
void fromGeneration(const State& s, const WithGeneration<State>& w, bool lacking, bool longer,
                    std::vector<Candidate<State>>& out) {
  const Items& live = s.*w.live;
  const Items& generation = s.*w.generation;
  const std::string file = live.name, copy = generation.name;
  // Where the two differ on wheels both read of a draw that does not read in the file, the
  // user says which is right: the file's (completing) or the copy's (taking).
  const std::vector<int> apart = conflicts(live, generation);
  const std::string both = apart.empty() ? "" : bothShown(live, generation, apart, datesOf(s));
  // Completing keeps every item of the file: one that would leave some out is the cut back.
  if (!live.unreadable && generation.count() > 0 && lacking &&
      mended(live, generation, w.keepUnread).file.count() >= live.count())
    out.push_back({w.mend,
                   "completi il file " + file + " con " + w.items + " della copia " + copy + " (" + w.generationIs +
                       ") che mancano o non si leggono, tenendo tutte quelle che si leggono" +
                       (both.empty() ? "" : " (" + both + ": terrà quelli del file)"),
                   "Il file " + file + " è stato completato con la copia " + copy + ".",
                   [w, apart = !apart.empty()](State& q, Plan& plan) {
                     mendFromGeneration(q, w, plan, mended(q.*w.live, q.*w.generation, w.keepUnread));
                     // The copy's other numbers are held by no other file, and the next change
                     // replaces the copy: it is kept aside.
                     if (apart) {
                       plan.setAside((q.*w.generation).name, w.generationKept);
                       q.*w.generation = itemsOf((q.*w.generation).name);
                     }
                   }});
  if (!apart.empty())
    out.push_back({RepairOption::TakeCopyDraws,
                   "prenda dalla copia " + copy + " (" + w.generationIs + ") " + w.items +
                       " che nel file mancano o non si leggono e i numeri che vi si leggono anche dove il file " + file +
                       " ne ha altri (" + both + ": prenderà quelli della copia)",
                   "Il file " + file + " è stato completato con i numeri della copia " + copy + ".",
                   [w](State& q, Plan& plan) {
                     mendFromGeneration(q, w, plan, mended(q.*w.live, q.*w.generation, w.keepUnread, true));
                   }});
  if (generation.whole() && generation.count() > 0 && !sameItems(live, generation))
    out.push_back({w.putBack,
                   "rimetta al posto del file " + file + " la copia " + copy + " (" + w.generationIs + ", con " +
                       w.counted(generation.count()) + ")",
                   "Al posto del file " + file + " è stata rimessa la copia " + copy + ".", [w](State& q, Plan& plan) {
                     const std::string name = (q.*w.live).name;
                     plan.replace(q.*w.live, w.liveKept, w.bytes(q.*w.generation));
                     q.*w.live = q.*w.generation;
                     (q.*w.live).name = name;
                   }});
  if (longer || generation.unreadable)
    out.push_back({RepairOption::SetAsideGeneration,
                   "metta da parte la copia " + copy + ", che la prossima modifica sostituirebbe, e tenga " +
                       w.keptAsItIs + " com'è",
                   "La copia " + copy + " è stata messa da parte.", [w](State& q, Plan& plan) {
                     plan.setAside((q.*w.generation).name, w.generationKept);
                     q.*w.generation = itemsOf((q.*w.generation).name);
                   }});
}

// The candidates the user is asked about: those that leave files that agree once the
// repair has done what it does alone (`settle`, false while they disagree), none twice,
// each question saying what it does and what the files will lack (`loss`).
template <class State>
std::vector<RepairOption> proposed(const State& s, std::vector<Candidate<State>> candidates,
                                   const RepairFolder& folder, const std::function<bool(State&, Plan&)>& settle,
                                   const std::function<Loss(const State&, const Plan&)>& loss,
                                   const std::function<std::string(const State&)>& cutBack) {
  std::vector<RepairOption> options;
  for (Candidate<State>& candidate : candidates) {
    State q = s;
    Plan plan(folder);
    candidate.make(q, plan);
    if (!settle(q, plan) || plan.files.empty() || (candidate.holds && !candidate.holds(s, q))) continue;
    if (std::any_of(options.begin(), options.end(), [&](const RepairOption& offered) {
          return std::equal(offered.files.begin(), offered.files.end(), plan.files.begin(), plan.files.end(),
                            [](const FileWrite& x, const FileWrite& y) {
                              return x.bytes == y.bytes && x.movedFrom == y.movedFrom;
                            });
        }))
      continue;
    if (candidate.kind == RepairOption::CutBack) candidate.action = cutBack(q);
    const Loss left = loss(q, plan);
    const std::string kept = plan.keptWhere();
    options.push_back({candidate.kind, "Vuoi che il programma " + candidate.action + "?" + left.text,
                       candidate.done + (kept.empty() ? "" : " Il programma ha conservato " + kept + "."), plan.files,
                       left.loses});
  }
  return options;
}

}  // namespace qv::repair
