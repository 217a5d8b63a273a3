/*
 * Builds the Italian sentences the repair shows: counts with the right singular or plural, draw
 * numbers grouped into runs, draw dates taken from date lists or from the calendar, and what a
 * repair keeps, loses or changes. The small helpers (counted, agreed, named, DrawDates::of) feed
 * the sentence builders keptSentence, bothShown, lossText and changedText, which read the Items of
 * the repair directly. Several return a fragment that starts with a space or ". " so it can be
 * appended straight after the caller's text.
 */
#include "archive/repair_texts.h"

#include "archive/dates.h"
#include "archive/draw_entry.h"
#include "shared/text.h"

namespace qv::repair {

std::string counted(int n, const char* one, const char* many) {
  // Only n == 1 takes the singular, so 0 is plural: "0 estrazioni".
  return std::to_string(n) + " " + (n == 1 ? one : many);
}
std::string draws(int n) { return counted(n, "estrazione", "estrazioni"); }
std::string dates(int n) { return counted(n, "data", "date"); }

const char* agreed(size_t n, const char* one, const char* many) { return n == 1 ? one : many; }

std::string capitalized(std::string text) {
  // Only an ASCII lowercase first letter changes; an accented one stays as it is.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

std::string numbersText(const std::vector<int>& numbers, const std::string& unit) {
  std::vector<std::string> parts;
  // Runs of consecutive numbers become one range, and runs of two become two numbers. Example: 3,
  // 4, 5, 9, 10, 12 with unit "n°" give "dalla n° 3 alla n° 5", "n° 9", "n° 10" and "n° 12".
  for (size_t i = 0; i < numbers.size();) {
    size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    // Two in a row are two numbers: "n° 7383 e n° 7384".
    if (j == i + 1) j = i;
    parts.push_back(j == i ? unit + " " + std::to_string(numbers[i])
                           : "dalla " + unit + " " + std::to_string(numbers[i]) + " alla " + unit + " " +
                                 std::to_string(numbers[j]));
    i = j + 1;
  }
  return listedInText(parts);
}

std::string DrawDates::of(int number) const {
  // The lists and the calendar are indexed by number + offset.
  const int n = number + offset;
  std::optional<DateRow> row;
  // The first list whose line at n reads gives the date. Within the calendar's range a list is
  // used only when listsFirst; otherwise calendarRow gives the date.
  for (const Items& list : lists)
    if (!row && n >= 1 && list.itemReads(n - 1) && (listsFirst || n > kLastCalendarDraw))
      row = readDateLine(list.items[n - 1]);
  if (!row && n >= 1 && n <= kLastCalendarDraw) row = calendarRow(n);
  const bool listed = std::any_of(lists.begin(), lists.end(), [&](const Items& list) { return n <= list.count(); });
  // With no date, " (data mancante)" is returned when some list reaches n; past every list the
  // draw is named with no date at all.
  if (!row) return listed ? " (data mancante)" : "";
  return " " + formatDate("del", row->day, row->month, row->year);
}

std::string named(const std::vector<int>& numbers, const DrawDates& dates, bool datesOf) {
  // National draw k is named as the viewer numbers it, k + offset.
  const auto one = [&](int n) { return "n° " + std::to_string(n + dates.offset) + dates.of(n); };
  // numbers must not be empty; its front and back serve as first and last.
  const int first = numbers.front(), last = numbers.back();
  if (numbers.size() == 1) return std::string(datesOf ? "la data dell'estrazione " : "l'estrazione ") + one(first);
  if (numbers.size() == 2)
    return std::string(datesOf ? "le date delle estrazioni " : "le estrazioni ") + one(first) + " e " + one(last);
  // A run with no gap, such as 5, 6, 7, is told as a range. Gaps give a count between the ends: 5,
  // 7, 9 give "3 estrazioni tra la n° 5 … e la n° 9".
  if (last - first + 1 == static_cast<int>(numbers.size()))
    return std::string(datesOf ? "le date delle estrazioni dalla " : "le estrazioni dalla ") + one(first) + " alla " +
           one(last);
  return std::string(datesOf ? "le date di " : "") + draws(static_cast<int>(numbers.size())) + " tra la " +
         one(first) + " e la " + one(last);
}

std::string lessIn(const Items& file, const std::string& holds) {
  // An absent file gives "manca" and an empty one "è vuoto"; otherwise the caller's own words.
  return !file.present ? "manca" : file.count() == 0 ? "è vuoto" : holds;
}

std::string keptSentence(const std::string& kept, const Items& found, bool all) {
  if (kept.empty()) return "";
  const std::string its = all ? "tutte le sue " : "le sue ";
  std::string held;
  // The date lists are recognised by name; every other kept file is told as draws.
  if (found.name == kDateListName || found.name == kDateListBackupName) {
    // Its dates are the lines that read, wherever they stand; the others are told as lines.
    int read = 0, unread = 0;
    for (const auto* lines : {&found.items, &found.rest})
      for (const std::string_view line : *lines)
        (readDateLine(line) ? read : unread) += !line.empty();
    held = its + dates(read) + (unread == 0 ? "" : unread == 1 ? " e una riga che non si legge"
                                                               : " e " + std::to_string(unread) + " righe che non si leggono");
  } else {
    // Unread items are counted wherever they stand, not only after the first.
    const auto unread = std::count(found.reads.begin(), found.reads.end(), false);
    held = its + draws(found.count()) + (unread == 0 ? "" : unread == 1 ? " (una delle quali non si legge)"
                                                                        : " (" + std::to_string(unread) + " delle quali non si leggono)");
  }
  return " Il file " + found.name + " trovato, " + (found.count() == 0 ? std::string("che è vuoto") : "con " + held) +
         ", è stato conservato come " + kept + ".";
}

std::string unreadText(std::string_view record) { return unreadNumbersText(unreadNumbers(record)); }

std::string wheelsNamed(const std::vector<int>& wheels) {
  std::vector<std::string> names;
  for (const int w : wheels) names.push_back("di " + wheelName(w));
  return listedInText(names);
}

std::string bothShown(const Items& file, const Items& copy, const std::vector<int>& apart, const DrawDates& dates) {
  const int d = apart.front();
  // Only the first conflicting draw is shown in full; apart must not be empty, and must name a
  // draw both files hold.
  const std::string_view mine = file.items[d - 1], theirs = copy.items[d - 1];
  const auto five = [](std::string_view record, int w) {
    std::string text;
    for (int i = 0; i < 5; ++i)
      text += (i == 0 ? "" : " ") + std::to_string(static_cast<unsigned char>(record[5 * (w - 1) + i]));
    return text;
  };
  std::vector<std::string> wheels;
  for (const int w : wheelsApart(mine, theirs))
    wheels.push_back("su " + wheelName(w) + " " + five(mine, w) + " nel file " + file.name + " e " + five(theirs, w) +
                     " nella copia " + copy.name);
  std::string text = "l'estrazione n° " + std::to_string(d) + dates.of(d) + " ha " + sentences(wheels, ", ");
  // The other conflicting draws are only counted: 2 in all give "e un'altra estrazione ha", and 4
  // give "e altre 3 estrazioni hanno".
  if (apart.size() > 1)
    text += (apart.size() == 2 ? ", e un'altra estrazione ha"
                               : ", e altre " + std::to_string(apart.size() - 1) + " estrazioni hanno") +
            std::string(" numeri diversi nei due file");
  return text;
}

std::string sentences(const std::vector<std::string>& parts, const char* between) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) text += (i == 0 ? "" : between) + parts[i];
  return text;
}

std::string lossText(const std::string& holds, const std::vector<std::string>& lost, const Plan& plan,
                     const std::string& update, bool missing) {
  std::string text = " " + holds + ".";
  if (!lost.empty()) {
    // One draw or one date ("l'estrazione n° 5 del ...", "la data ...") takes the singular.
    const bool one = lost.size() == 1 && (lost[0].starts_with("l'") || lost[0].starts_with("la "));
    text += std::string(one ? " Non ci sarà più " : " Non ci saranno più ") + lost[0];
    for (size_t i = 1; i < lost.size(); ++i) text += " e " + lost[i];
    text += one ? ", che resta nei file che il programma conserva" : ", che restano nei file che il programma conserva";
  }
  const std::string kept = plan.keptWhere();
  // When something is lost, the kept files end the loss sentence after a colon; otherwise they
  // make a sentence of their own.
  if (!kept.empty()) text += (lost.empty() ? " Il programma conserverà " : ": conserverà ") + kept;
  if (!lost.empty() || !kept.empty()) text += ".";
  // The hint to use `update` follows whenever something is lost or the caller reports files
  // missing.
  if (!lost.empty() || missing) text += " Poi usa \"" + update + "\" per riavere quello che manca.";
  return text;
}

std::string changedText(const std::vector<int>& changed, const Items& before, const Items& after) {
  // Each changed number must name a line that readDateLine reads in before and in after, since
  // both rows are dereferenced.
  if (changed.empty()) return "";
  const auto fromTo = [&](int n) {
    const auto was = readDateLine(before.items[n - 1]), now = readDateLine(after.items[n - 1]);
    return formatDate("dal", was->day, was->month, was->year) + " " + formatDate("al", now->day, now->month, now->year);
  };
  const int first = changed.front(), last = changed.back();
  // Starts with ". " to close the caller's sentence; one, two, a run or scattered numbers are
  // worded as in named.
  if (changed.size() == 1)
    return ". La data dell'estrazione n° " + std::to_string(first) + " passerà " + fromTo(first);
  if (changed.size() == 2)
    return ". Cambieranno le date delle estrazioni n° " + std::to_string(first) + " (" + fromTo(first) + ") e n° " +
           std::to_string(last) + " (" + fromTo(last) + ")";
  const bool run = last - first + 1 == static_cast<int>(changed.size());
  return ". Cambieranno le date di " + draws(static_cast<int>(changed.size())) + (run ? ", dalla n° " : ", tra la n° ") +
         std::to_string(first) + " (" + fromTo(first) + (run ? ") alla n° " : ") e la n° ") + std::to_string(last) + " (" +
         fromTo(last) + ")";
}

std::string informed(const std::string& finding) {
  constexpr std::string_view warning = "Attenzione: ";
  // A finding that opens with "Attenzione: " loses that prefix and is capitalized; any other
  // passes unchanged.
  return finding.starts_with(warning) ? capitalized(finding.substr(warning.size())) : finding;
}

std::string joined(const std::vector<std::string>& sentences) {
  std::string text;
  // A space precedes each sentence, so the result can follow text that is already ended.
  for (const std::string& s : sentences) text += " " + s;
  return text;
}

}  // namespace qv::repair
