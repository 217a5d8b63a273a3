#include "archive/date_list_repair.h"

#include <chrono>
#include <tuple>

#include "archive/archive.h"
#include "archive/dates.h"
#include "archive/draw_entry.h"
#include "shared/text.h"

namespace qv::repair {
namespace {

// The draw number a line of the date list carries in its first four columns, read as the
// load reads it.
std::optional<int> lineNumber(std::string_view line) {
  return line.size() < 4 ? std::nullopt : tryStrToInt(line.substr(0, 4));
}

// Where the lines of a date list a repair writes come from: the line of datelista.bak that
// carries the draw's number and reads, else up to the calendar's last draw the calendar,
// past it the draw's number alone.
class LineSource {
 public:
  explicit LineSource(Pair& p) : p_(p) {}

  // The line of datelista.bak that dates draw d.
  std::optional<std::string_view> copied(int d) {
    if (!p_.backup.itemReads(d - 1)) return std::nullopt;
    fromCopy.push_back(d);
    return p_.backup.items[d - 1];
  }
  // The line of draw d up to the calendar's last: datelista.bak's, or the calendar's date.
  std::string_view dating(int d) {
    if (const auto kept = copied(d)) return *kept;
    fromCalendar.push_back(d);
    return p_.madeLine(missingDateLine(d));
  }
  // Any draw's line: up to the calendar's last dating(d), past it datelista.bak's or the
  // number alone.
  std::string_view line(int d) {
    if (d <= kLastCalendarDraw) return dating(d);
    if (const auto kept = copied(d)) return *kept;
    undated.push_back(d);
    return p_.madeLine(numberOnlyLine(d));
  }
  // What was written and where from: "la data dell'estrazione n° 3693 del 12/03/1994, che
  // mancava o non si leggeva, è stata scritta dal calendario del programma" (`why` after the
  // dates named).
  std::vector<std::string> told(const DrawDates& dated, const char* whyOne, const char* whyMany) const {
    std::vector<std::string> parts;
    const auto part = [&](const std::vector<int>& numbers, const DrawDates& dating, const char* one, const char* many) {
      if (!numbers.empty())
        parts.push_back(named(numbers, dating, true) + (numbers.size() == 1 ? whyOne : whyMany) +
                        (numbers.size() == 1 ? one : many));
    };
    part(fromCalendar, dated, " è stata scritta dal calendario del programma",
         " sono state scritte dal calendario del programma");
    // The date named is the one written: the copy's.
    part(fromCopy, DrawDates{{p_.backup}, 0, true}, " è stata presa dalla copia datelista.bak",
         " sono state prese dalla copia datelista.bak");
    if (!undated.empty())
      parts.push_back(undated.size() == 1
                          ? "nessun file ha la data dell'estrazione " + numbersText(undated, "n°") +
                                ": la sua riga ha ora solo il numero"
                          : "nessun file ha le date delle estrazioni " + numbersText(undated, "n°") +
                                ": le loro righe hanno ora solo il numero");
    return parts;
  }
  // What the user can do of the draws without a date.
  std::string undatedAdvice() const {
    if (undated.empty()) return "";
    return std::string(undated.size() == 1 ? " La finestra principale mostra \"data mancante\" su quell'estrazione"
                                           : " La finestra principale mostra \"data mancante\" su quelle estrazioni") +
           ": \"Aggiornamento Rapido\" porta le date che mancano, e se conosci una data puoi scriverla con \"Modifica "
           "Data Estr.\".";
  }

  std::vector<int> fromCopy, fromCalendar, undated;

 private:
  Pair& p_;
};

// The lines past the calendar (by number, from 1) that date their draw with a weekday that
// is not their date's own.
std::vector<int> wrongWeekdays(const Items& list) {
  std::vector<int> wrong;
  for (int i = kLastCalendarDraw; i < list.count(); ++i) {
    const auto row = list.reads[i] ? readDateLine(list.items[i]) : std::nullopt;
    if (!row) continue;
    const std::chrono::year_month_day date{std::chrono::year{row->year},
                                           std::chrono::month{static_cast<unsigned>(row->month)},
                                           std::chrono::day{static_cast<unsigned>(row->day)}};
    if (date.ok() && row->weekday != weekdayOf(row->day, row->month, row->year)) wrong.push_back(i + 1);
  }
  return wrong;
}

// The line of each draw number 1..most among `lines` (its index), by the number the line
// carries in its first four columns: of several, the one in its place, or the first of
// copies alike; none where they differ and none is in its place.
struct OwnLines {
  std::vector<std::optional<size_t>> of;  // by draw number
  int last = 0;                           // the largest number that has its line
  int taken = 0, repeated = 0;            // lines taken as their draw's, and copies of them left
};
OwnLines ownLines(const std::vector<std::string_view>& lines, int most) {
  std::vector<std::vector<size_t>> placesOf(static_cast<size_t>(most) + 1);
  for (size_t i = 0; i < lines.size(); ++i)
    if (const auto n = lineNumber(lines[i]); n && *n >= 1 && *n <= most) placesOf[static_cast<size_t>(*n)].push_back(i);
  OwnLines own{std::vector<std::optional<size_t>>(static_cast<size_t>(most) + 1)};
  for (int d = 1; d <= most; ++d) {
    const std::vector<size_t>& at = placesOf[static_cast<size_t>(d)];
    if (at.empty()) continue;
    const bool alike = std::all_of(at.begin(), at.end(), [&](size_t i) { return lines[i] == lines[at[0]]; });
    const auto home = std::find(at.begin(), at.end(), static_cast<size_t>(d - 1));
    if (home != at.end() || alike) {
      own.of[static_cast<size_t>(d)] = home != at.end() ? *home : at[0];
      own.last = d;
      ++own.taken;
      if (alike) own.repeated += static_cast<int>(at.size()) - 1;
    }
  }
  return own;
}

// The lines of a list's items and of what follows them.
std::vector<std::string_view> allLines(const Items& list) {
  std::vector<std::string_view> lines = list.items;
  lines.insert(lines.end(), list.rest.begin(), list.rest.end());
  return lines;
}

}  // namespace

Items placedByNumber(const Items& list) {
  // The usual copy: every line in its place.
  if (list.unreadable || !list.present || list.count() > kMaxDraws || (linesInPlace(list) && list.rest.empty()))
    return list;
  const std::vector<std::string_view> lines = allLines(list);
  const OwnLines own = ownLines(lines, kMaxDraws);
  Items placed = itemsOf(list.name, true);
  for (int d = 1; d <= own.last; ++d) {
    const auto i = own.of[static_cast<size_t>(d)];
    placed.items.push_back(i ? lines[*i] : std::string_view());
    placed.reads.push_back(i && datesDraw(lines[*i], static_cast<size_t>(d)));
  }
  return placed;
}

std::string lineFault(std::string_view text, int n) {
  const std::string line = "la riga " + std::to_string(n) + " del file datelista.txt";
  if (text.empty()) return line + " è vuota";
  if (text == numberOnlyLine(n)) return "l'estrazione n° " + std::to_string(n) + " non ha una data";
  if (const auto row = readDateLine(text))
    return line + " porta il numero " + std::to_string(row->number) + ": è la riga di un'altra estrazione, fuori posto";
  return line + " non si legge (\"" + cp1252ToUtf8(text.substr(0, 30)) + (text.size() > 30 ? "..." : "") + "\")";
}

int firstOutOfPlace(const Items& list) {
  for (int i = 0; i < list.count(); ++i)
    if (lineNumber(list.items[i]) != i + 1) return i + 1;
  return 0;
}
bool linesInPlace(const Items& list) { return !list.unreadable && !firstOutOfPlace(list); }
int placedLines(const Items& list) {
  if (list.unreadable) return 0;
  const int line = firstOutOfPlace(list);
  return line ? line - 1 : list.count();
}

void cutDatesWithoutDraws(Pair& p, Plan& plan) {
  const Items found = p.dates;
  const int drawn = p.archive.count();
  std::vector<int> cut;
  for (int n = drawn + 1; n <= found.count(); ++n) cut.push_back(n);
  const DrawDates dated = datesOf(p);
  p.dates = first(found, drawn);
  const std::string kept = plan.replace(found, kDatesKept, linesText(p.dates));
  const bool one = cut.size() == 1;
  plan.said.push_back(
      capitalized(named(cut, dated, true)) + ", che il file arcena.sl1 non contiene, " +
      (one ? "è stata tolta" : "sono state tolte") + " dal file datelista.txt." +
      keptSentence(kept, found, true) +
      (one ? " Aggiungi di nuovo l'estrazione di quella data" : " Aggiungi di nuovo le estrazioni di quelle date") +
      " o usa \"Aggiornamento Rapido\".");
}

void placeDateLines(Pair& p, Plan& plan) {
  const Items& list = p.dates;
  if (list.unreadable || !list.present || list.count() > kMaxDraws) return;
  // The usual list: every line where its number says, the calendar's draws dated.
  const int calendarDrawn = std::min(p.archive.count(), kLastCalendarDraw);
  bool inPlace = list.rest.empty();
  for (int i = 0; inPlace && i < list.count(); ++i)
    inPlace = lineNumber(list.items[i]) == i + 1 && (i >= calendarDrawn || list.reads[i]);
  if (inPlace) return;
  const Items found = list;
  const std::vector<std::string_view> lines = allLines(found);
  const int filled = static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [](std::string_view line) { return !line.empty(); }));
  const int most = std::min(kMaxDraws, filled + kMostDrawsOfOneChange);
  const OwnLines own = ownLines(lines, most);
  LineSource source(p);
  std::vector<std::string_view> placed;
  std::vector<int> moved;
  for (int d = 1; d <= own.last; ++d) {
    const auto i = own.of[static_cast<size_t>(d)];
    if (i && (datesDraw(lines[*i], static_cast<size_t>(d)) || d > calendarDrawn)) {
      placed.push_back(lines[*i]);
      if (*i != static_cast<size_t>(d - 1)) moved.push_back(d);
    } else {
      placed.push_back(source.line(d));
    }
  }
  if (placed == found.items) return;
  // An empty line where the lines after it are the draws' own, one place on: one too many.
  int inserted = 0;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].empty() && i + 1 < own.of.size() && own.of[i + 1] && *own.of[i + 1] != i) ++inserted;
  const int strays = filled - own.taken - own.repeated;
  const int repeated = own.repeated;

  p.dates = dateItemsOf(kDateListName, std::move(placed));
  const std::string kept = plan.replace(found, kDatesKept, linesText(p.dates));
  const DrawDates dated{{p.dates}};
  std::vector<std::string> parts;
  if (inserted > 0)
    parts.push_back(inserted == 1 ? "una riga vuota in più è stata tolta"
                                  : std::to_string(inserted) + " righe vuote in più sono state tolte");
  if (!moved.empty())
    parts.push_back(named(moved, dated, true) +
                    (moved.size() == 1 ? " era fuori posto ed è stata rimessa sulla riga della sua estrazione"
                                       : " erano fuori posto e sono state rimesse ognuna sulla riga della sua estrazione"));
  for (const std::string& part : source.told(dated, ", che mancava o non si leggeva,", ", che mancavano o non si leggevano,"))
    parts.push_back(part);
  if (repeated > 0)
    parts.push_back(repeated == 1 ? "una riga ripetuta è stata tolta"
                                  : std::to_string(repeated) + " righe ripetute sono state tolte");
  if (strays > 0)
    parts.push_back(strays == 1 ? "una riga che non è la data di nessuna estrazione è stata tolta"
                                : std::to_string(strays) + " righe che non sono la data di nessuna estrazione sono state tolte");
  const std::string done = capitalized(sentences(parts, "; ")) +
                           ". Ora ogni data è sulla riga della sua estrazione, e nessuna estrazione ha preso la data "
                           "di un'altra." + source.undatedAdvice();
  plan.said.push_back(done + keptSentence(kept, found));
}

void mendWeekdays(Pair& p, Plan& plan) {
  const std::vector<int> wrong = wrongWeekdays(p.dates);
  if (wrong.empty() || !p.dates.present || p.dates.unreadable) return;
  const Items found = p.dates;
  std::vector<std::string_view> lines = found.items;
  for (const int n : wrong) {
    const DateRow row = *readDateLine(lines[n - 1]);
    lines[n - 1] = p.madeLine(formatDateLine(n, weekdayOf(row.day, row.month, row.year), row.day, row.month, row.year));
  }
  p.dates = dateItemsOf(kDateListName, std::move(lines));
  const std::string kept = plan.replace(found, kDatesKept, linesText(p.dates));
  const auto day = [&](const Items& list, int n) {
    const DateRow row = *readDateLine(list.items[n - 1]);
    return row.weekday >= 1 && row.weekday <= 7 ? weekdayNames()[row.weekday - 1] : "un giorno che non esiste";
  };
  const int n = wrong.front();
  const DateRow row = *readDateLine(found.items[n - 1]);
  const std::string text =
      wrong.size() == 1
          ? "Nel file datelista.txt la data dell'estrazione n° " + std::to_string(n) + ", " +
                formatDate("il", row.day, row.month, row.year) + ", aveva come giorno della settimana " + day(found, n) +
                ", ma è " + day(p.dates, n) + ": il giorno è stato corretto, la data è rimasta la stessa."
          : "Nel file datelista.txt " + dates(static_cast<int>(wrong.size())) + " tra quella dell'estrazione " +
                "n° " + std::to_string(n) + " e quella della n° " + std::to_string(wrong.back()) +
                " avevano un giorno della settimana che non è il loro: il giorno è stato corretto, le date sono "
                "rimaste le stesse.";
  plan.said.push_back(text + keptSentence(kept, found));
}

void fillMissingLines(Pair& p, Plan& plan) {
  const Items found = p.dates;
  const int upTo = std::min(p.archive.count(), kLastNumberedDraw);
  if (!linesInPlace(found) || found.count() >= upTo || p.archive.unreadable) return;
  LineSource source(p);
  std::vector<std::string_view> lines = found.items;
  for (int d = found.count() + 1; d <= upTo; ++d) lines.push_back(source.line(d));
  p.dates = dateItemsOf(kDateListName, std::move(lines));
  const std::string kept = plan.replace(found, kDatesKept, linesText(p.dates));
  // What the list lacked, the finding has said.
  plan.said.push_back(capitalized(sentences(source.told(DrawDates{{p.dates}}, "", ""), "; ")) + "." +
                      (upTo <= kLastCalendarDraw ? " Sono le date che il programma mostra per quelle estrazioni." : "") +
                      source.undatedAdvice() + keptSentence(kept, found));
}

std::vector<int> changedDates(const Items& before, const Items& after) {
  std::vector<int> changed;
  for (int i = kLastCalendarDraw; i < std::min(before.count(), after.count()); ++i)
    if (before.reads[i] && after.reads[i] && before.items[i] != after.items[i]) changed.push_back(i + 1);
  return changed;
}

std::vector<DateRow> rowsByDraw(const Items& list) {
  std::vector<DateRow> rows(static_cast<size_t>(list.count()));
  for (int i = 0; i < list.count(); ++i)
    if (list.reads[i]) rows[i] = *readDateLine(list.items[i]);
  return rows;
}

namespace {

auto dayOf(const DateRow& row) { return std::tie(row.year, row.month, row.day); }

// The dated draws from the calendar's last to `drawn`: the calendar's date, then the rows.
std::vector<std::pair<int, DateRow>> datedDraws(const std::vector<DateRow>& rows, int drawn) {
  std::vector<std::pair<int, DateRow>> dated;
  if (drawn < kLastCalendarDraw) return dated;
  dated.emplace_back(kLastCalendarDraw, calendarRow(kLastCalendarDraw));
  for (int d = kLastCalendarDraw + 1; d <= drawn; ++d)
    if (const auto row = heldDate(rows, d)) dated.emplace_back(d, *row);
  return dated;
}

}  // namespace

std::vector<DateOutOfOrder> datesOutOfOrder(const std::vector<DateRow>& rows, int drawn,
                                            const std::optional<DateRow>& today) {
  const std::vector<std::pair<int, DateRow>> dated = datedDraws(rows, drawn);
  std::vector<DateOutOfOrder> found;
  const auto named = [&](int d) {
    return std::any_of(found.begin(), found.end(), [&](const DateOutOfOrder& o) {
      return o.draw == d || (o.either && o.neighbour == d);
    });
  };
  const auto day = [&](size_t k) { return dayOf(dated[k].second); };
  for (size_t k = 0; k + 1 < dated.size(); ++k) {
    if (day(k) <= day(k + 1)) continue;
    // Draw k's date is outside its neighbours' when theirs are in order, and so is k + 1's;
    // the calendar's last draw keeps its date.
    const bool left = k > 0 && day(k - 1) < day(k + 1);
    const bool right = k + 2 < dated.size() ? day(k) < day(k + 2) : !today || day(k) <= dayOf(*today);
    const int l = dated[k].first, r = dated[k + 1].first;
    if (named(l) || named(r)) continue;
    if (left != right) found.push_back(left ? DateOutOfOrder{l, r, true} : DateOutOfOrder{r, l, false});
    else found.push_back({l, r, true, true});
  }
  for (size_t k = 1; today && k < dated.size(); ++k)
    if (day(k) > dayOf(*today) && !named(dated[k].first)) found.push_back({dated[k].first, 0, true});
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.draw < b.draw; });
  return found;
}

std::map<int, DateRow> fittingCopyDates(const std::vector<DateRow>& rows, const std::vector<DateRow>& copy, int drawn,
                                        const std::vector<DateOutOfOrder>& found, const std::optional<DateRow>& today) {
  const std::vector<std::pair<int, DateRow>> dated = datedDraws(rows, drawn);
  std::map<int, DateRow> fitting;
  const auto fits = [&](int d) {
    const auto row = heldDate(copy, d);
    if (!row || row->weekday != weekdayOf(row->day, row->month, row->year)) return;
    const auto at = std::find_if(dated.begin(), dated.end(), [&](const auto& x) { return x.first == d; });
    if (at == dated.begin() || at == dated.end() || dayOf(at->second) == dayOf(*row)) return;
    const bool afterPrevious = dayOf(std::prev(at)->second) < dayOf(*row);
    const bool beforeNext = std::next(at) != dated.end() ? dayOf(*row) < dayOf(std::next(at)->second)
                                                          : !today || dayOf(*row) <= dayOf(*today);
    if (afterPrevious && beforeNext) fitting[d] = *row;
  };
  // A date that breaks the order of the draws' dates; one only later than today is no such.
  for (const DateOutOfOrder& o : found) {
    if (o.neighbour == 0) continue;
    fits(o.draw);
    if (o.either) fits(o.neighbour);
  }
  return fitting;
}

}  // namespace qv::repair
