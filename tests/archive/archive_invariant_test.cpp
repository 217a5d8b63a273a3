// The archive's one invariant over a table of start states: whatever the files found at
// start, the repair at start (and each action it offers, when the user accepts it)
// followed by an add, an edit or an update leaves every draw and date that arcena.sl1,
// arcena2.sl1, datelista.txt or datelista.bak held before held by one of them after (or
// by a file a repair kept), and never replaces arcena2.sl1 by a file with fewer draws;
// and once the start has repaired what it can, or the user has taken an action it
// offered, an add goes through. What the user reads of each state is plain Italian that
// names every draw and date taken out by number and date and the folder of the files
// kept, and a question whose Yes loses any of them has No as its default. The program
// folder is a map of file contents; the plans are the ones the program runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

#include "archive/archive.h"
#include "archive/dates.h"
#include "archive/draw_entry.h"
#include "archive/pair_repair.h"
#include "archive/update_check.h"
#include "platform/errors.h"
#include "shared/text.h"
#include "archive/folder_map.h"
#include "support/draw_evenings.h"

namespace {

using Folder = qvtest::FolderMap;

// The history the states are cut from: draws past the calendar's last, so that their
// dates come from the list, and more for the dates ahead and for the update to bring.
constexpr int kDraws = 6740;
constexpr int kHistory = kDraws + 503;

qv::DrawRecord historyRecord(int d) {
  qv::DrawRecord r{};
  for (int w = 0; w < qv::kWheels; ++w)
    for (int i = 0; i < 5; ++i) r[5 * w + i] = static_cast<std::uint8_t>((d + 9 * w) % 86 + 1 + i);
  return r;
}

// The whole history: its draws file, and its date list with the calendar's dates up to
// its last draw (6/7/2023), then a draw every evening, each line with its own weekday.
const std::string& historyArchive() {
  static const std::string bytes = [] {
    std::string all(2, '\0');
    for (int d = 1; d <= kHistory; ++d) {
      const qv::DrawRecord r = historyRecord(d);
      all.append(reinterpret_cast<const char*>(r.data()), r.size());
    }
    return all;
  }();
  return bytes;
}

const std::string& historyDates() {
  static const std::string text = qvtest::dateListOf(kHistory);
  return text;
}

// The first n draws of the history; `changed` (when not 0) holds another draw.
std::string archiveOf(int n, int changed = 0) {
  std::string bytes = historyArchive().substr(0, 2 + 50 * static_cast<size_t>(n));
  if (changed) {
    const qv::DrawRecord other = historyRecord(changed + 500);
    bytes.replace(2 + 50 * static_cast<size_t>(changed - 1), 50, reinterpret_cast<const char*>(other.data()), 50);
  }
  return bytes;
}

std::string datesOf(int n) { return historyDates().substr(0, 20 * static_cast<size_t>(n)); }

// The archive with a number of draw `d` (21 unless said) out of range, or (`value`) a 0
// among the drawn numbers, or the number before it again: the third of Cagliari, or of
// `wheel`.
enum class Bad { Above90, Zero, Twice };
std::string damaged(std::string archive, int d = 21, Bad value = Bad::Above90, int wheel = 2) {
  char& number = archive[2 + 50 * static_cast<size_t>(d - 1) + 5 * static_cast<size_t>(wheel - 1) + 2];
  number = value == Bad::Above90 ? static_cast<char>(200) : value == Bad::Zero ? '\0' : (&number)[-1];
  return archive;
}

// The archive with the numbers of Bari in draw `d` another draw's.
std::string otherBari(std::string archive, int d) {
  const qv::DrawRecord other = historyRecord(d + 500);
  archive.replace(2 + 50 * static_cast<size_t>(d - 1), 5, reinterpret_cast<const char*>(other.data()), 5);
  return archive;
}

// The list with line `d` dated `day`/`month`/`year`, its weekday the date's own.
std::string redated(const std::string& dates, int d, int day, int month, int year) {
  std::vector<std::string> list = qv::splitLines(dates);
  list[static_cast<size_t>(d) - 1] = qv::formatDateLine(d, qv::weekdayOf(day, month, year), day, month, year);
  return qv::joinLinesCrlf(list);
}

// The list saved in UTF-16 with its byte-order mark, as an editor may save it.
std::string utf16(const std::string& text) {
  std::string out = "\xFF\xFE";
  for (const char c : text) (out += c) += '\0';
  return out;
}

// The list with the weekday of line `d` not its date's.
std::string wrongWeekday(std::string dates, int d) {
  char& code = dates[20 * static_cast<size_t>(d - 1) + 6];
  code = code == '1' ? '2' : '1';
  return dates;
}

// The list with line 6735 made unreadable.
std::string unreadableLine(std::string dates) {
  dates[20 * 6734 + 9] = 'x';
  return dates;
}

using qvtest::putInPlace;
using qvtest::storedOf;

enum class Writer { Add, Edit, Update };

// Runs one writer as its window does; tells whether it changed the folder.
bool write(Folder& folder, Writer writer) {
  const Folder before = folder;
  const qv::StoredPair live = storedOf(folder);
  try {
    if (writer == Writer::Add) {
      // The evening after the last draw's.
      const int next = qv::wholeRecords(live.archive.value_or("")) + 1;
      const auto plan = qv::planAdd(live, historyRecord(9000), qvtest::drawEvening(next));
      if (plan.ok()) putInPlace(folder, plan.value);
    } else if (writer == Writer::Edit) {
      const int last = qv::wholeRecords(live.archive.value_or(""));
      const std::vector<qv::DrawRecord> draws = qv::readShownArchive(live.archive.value_or("")).draws;
      const auto plan = qv::planDrawEdit(live, last, last > 0 ? draws[last - 1] : qv::DrawRecord{}, historyRecord(9001));
      if (plan.ok()) putInPlace(folder, plan.value);
    } else {
      const auto check = qv::checkDownload(live, archiveOf(kHistory), datesOf(kHistory));
      if (check.outcome == qv::DownloadCheck::Newer) putInPlace(folder, check.files);
    }
  } catch (const qv::Error&) {
  }
  return folder != before;
}

// Whether items of a file before are held after. The generations are one change deep by
// design: the next change replaces them, and with them what an edit had replaced. So
// their items count by number (they never get shorter), but those past the end of the
// live file, the longer history, by content; the live files' items count by content.
using Items = std::vector<std::string>;
Items draws(const std::string& bytes) {
  Items out;
  for (int d = 1; d <= qv::wholeRecords(bytes); ++d) out.emplace_back(qv::recordBytes(bytes, d));
  return out;
}
// A date list's lines as the program reads them (qv::dateListText).
Items lines(const std::string& text) {
  std::string decoded;
  return qv::splitLines(qv::dateListText(text, decoded));
}

// What the repairs keep of a file: the files named from its stem ("arcena" for arcena.sl1
// and arcena2.sl1) and ".riparazione".
bool keptBy(const std::string& name, const std::string& stem) {
  return name.rfind(stem, 0) == 0 && name.find(".riparazione") != std::string::npos;
}

std::string fileIn(const Folder& folder, const char* name) {
  return folder.contains(name) ? folder.at(name) : std::string();
}

std::string_view wheelOf(std::string_view record, int w) { return record.substr(5 * static_cast<size_t>(w - 1), 5); }

// Whether `now` holds every wheel of `was` that reads.
bool wheelsHeld(const std::string& was, const std::string& now) {
  for (int w = 1; w <= qv::kWheels; ++w)
    if (qv::wheelReads(was, w) && wheelOf(was, w) != wheelOf(now, w)) return false;
  return true;
}

// The files of `folder` named `live`, `generation` or kept by the repairs from `stem`, as items.
std::vector<Items> holdersIn(const Folder& folder, const char* live, const char* generation, const std::string& stem,
                             Items (*items)(const std::string&)) {
  std::vector<Items> holders;
  for (const auto& [name, bytes] : folder)
    if (name == live || name == generation || keptBy(name, stem)) holders.push_back(items(bytes));
  return holders;
}

void expectHeld(const Folder& before, const Folder& after, const char* live, const char* generation,
                const std::string& stem, Items (*items)(const std::string&), const std::string& what) {
  const std::vector<Items> holders = holdersIn(after, live, generation, stem, items);
  std::vector<Items> kept;
  for (const auto& [name, bytes] : after)
    if (keptBy(name, stem)) kept.push_back(items(bytes));
  const auto held = [&](size_t i, const std::string& item) {
    return std::any_of(holders.begin(), holders.end(), [&](const Items& h) { return i < h.size() && h[i] == item; });
  };
  const Items was = before.contains(live) ? items(before.at(live)) : Items();
  for (size_t i = 0; i < was.size(); ++i)
    ASSERT_TRUE(held(i, was[i])) << what << ": item " << i + 1 << " of " << live;
  if (!before.contains(generation)) return;
  const Items old = items(before.at(generation));
  // A generation is replaced only by a longer file, unless a repair set it aside whole.
  const bool setAside = std::find(kept.begin(), kept.end(), old) != kept.end();
  if (std::string(generation) == qv::kArchiveBackupName && !setAside)
    ASSERT_GE(after.contains(generation) ? items(after.at(generation)).size() : 0, old.size())
        << what << ": " << generation << " got shorter";
  for (size_t i = was.size(); i < old.size(); ++i)
    ASSERT_TRUE(held(i, old[i])) << what << ": item " << i + 1 << " of " << generation;
}

// The numbers of every wheel that read in arcena.sl1, or only in arcena2.sl1 (whose wheels
// one change replaces where arcena.sl1 reads them), are still in a file of the archive or one
// a repair kept, at their draw's place.
void expectWheelsHeld(const Folder& before, const Folder& after, const std::string& what) {
  const Items live = draws(fileIn(before, qv::kArchiveName)), kept = draws(fileIn(before, qv::kArchiveBackupName));
  const std::vector<Items> holders = holdersIn(after, qv::kArchiveName, qv::kArchiveBackupName, "arcena", draws);
  for (const Items* file : {&live, &kept}) {
    for (size_t i = 0; i < file->size(); ++i) {
      const std::string& record = (*file)[i];
      const auto held = [&](int w) {
        return std::any_of(holders.begin(), holders.end(), [&](const Items& h) {
          return i < h.size() && (h[i] == record || (w > 0 && wheelOf(h[i], w) == wheelOf(record, w)));
        });
      };
      if (held(0)) continue;
      for (int w = 1; w <= qv::kWheels; ++w) {
        if (!qv::wheelReads(record, w) || (file == &kept && i < live.size() && qv::wheelReads(live[i], w))) continue;
        ASSERT_TRUE(held(w)) << what << ": the numbers of " << qv::wheelName(w) << " of draw " << i + 1 << " of "
                             << (file == &live ? qv::kArchiveName : qv::kArchiveBackupName);
      }
    }
  }
}

// Every date of datelista.bak with its own weekday that the list does not give its draw in
// order (the list's line gives no date, or one out of order) is still in a file of the
// archive or one a repair kept: the list's copy is one change deep only where the list
// holds the draw's date in order.
void expectCopyDatesHeld(const Folder& before, const Folder& after, const std::string& what) {
  const Items listed = lines(fileIn(before, qv::kDateListName));
  const auto listRow = [&](int d) -> std::optional<qv::DateRow> {
    const auto row = static_cast<size_t>(d) <= listed.size() ? qv::readDateLine(listed[d - 1]) : std::nullopt;
    return row && row->number == d ? row : std::nullopt;
  };
  const auto day = [](const qv::DateRow& row) { return std::tie(row.year, row.month, row.day); };
  const auto inOrder = [&](int d, const qv::DateRow& row) {
    std::optional<qv::DateRow> previous, next;
    for (int k = d - 1; k >= 1 && !previous; --k)
      previous = k <= qv::kLastCalendarDraw ? qv::calendarRow(k) : listRow(k);
    for (int k = d + 1; k <= static_cast<int>(listed.size()) && !next; ++k) next = listRow(k);
    return (!previous || day(*previous) < day(row)) && (!next || day(row) < day(*next));
  };
  const std::vector<Items> holders = holdersIn(after, qv::kDateListName, qv::kDateListBackupName, "datelista", lines);
  for (const std::string& line : lines(fileIn(before, qv::kDateListBackupName))) {
    const auto row = qv::readDateLine(line);
    if (!row || row->number <= qv::kLastCalendarDraw || row->weekday != qv::weekdayOf(row->day, row->month, row->year))
      continue;
    const auto own = listRow(row->number);
    if (own && (day(*own) == day(*row) || inOrder(row->number, *own))) continue;
    const bool held = std::any_of(holders.begin(), holders.end(), [&](const Items& h) {
      return std::any_of(h.begin(), h.end(), [&](const std::string& other) {
        const auto kept = qv::readDateLine(other);
        return kept && kept->number == row->number && day(*kept) == day(*row);
      });
    });
    ASSERT_TRUE(held) << what << ": the date of draw " << row->number << " in " << qv::kDateListBackupName;
  }
}

void expectInvariant(const Folder& before, const Folder& after, const std::string& what) {
  expectHeld(before, after, qv::kArchiveName, qv::kArchiveBackupName, "arcena", draws, what);
  expectHeld(before, after, qv::kDateListName, qv::kDateListBackupName, "datelista", lines, what);
  expectWheelsHeld(before, after, what);
  expectCopyDatesHeld(before, after, what);
}

enum class Start { Nothing, Repair, Ask, Tell };

// The day the start runs on.
constexpr qv::DateRow kToday{0, 2, 15, 12, 2026};

// The program folder as the repair's messages name it.
constexpr const char* kProgramFolder = "/home/giocatore/Quadrivento";

// Texts a user of the program should never read: English words, the messages of the
// libraries, and the wordings the repair once used in their place.
void expectPlainItalian(const std::string& text, const std::string& what) {
  static const std::set<std::string> english = {"the",    "is",      "not",    "of",      "and",   "error",
                                                "failed", "cannot",  "invalid", "value",  "denied", "such",
                                                "found",  "unknown", "exception", "directory", "permission"};
  for (const char* phrase : {"is not a valid", "No such file", "Permission denied", "bad_alloc", "storia più lunga",
                             "solo 0 ", "N°", "dalla riga", "delle righe"})
    EXPECT_EQ(text.find(phrase), std::string::npos) << what << ": "" << phrase << "" in: " << text;
  std::string word;
  for (const char c : text + " ") {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      continue;
    }
    EXPECT_FALSE(english.contains(word)) << what << ": "" << word << "" in: " << text;
    word.clear();
  }
}

bool recordReads(const std::string& record) { return qv::recordReads(record); }
bool lineReads(const std::string& line) { return qv::readDateLine(line).has_value(); }

// What the archive's files held and read in `before` and no longer hold in `after`, by
// number: the draws of arcena.sl1 and those of arcena2.sl1 past its end, and the dates of
// datelista.txt (what only a kept file holds is lost to the archive).
struct Lost {
  std::vector<int> draws, dates;
  bool any() const { return !draws.empty() || !dates.empty(); }
};
Lost lostBetween(const Folder& before, const Folder& after) {
  const auto holds = [](const Items& file, size_t i, const std::string& item) { return i < file.size() && file[i] == item; };
  const Items was = draws(fileIn(before, qv::kArchiveName)), kept = draws(fileIn(before, qv::kArchiveBackupName));
  const Items now = draws(fileIn(after, qv::kArchiveName)), nowKept = draws(fileIn(after, qv::kArchiveBackupName));
  Lost lost;
  for (size_t i = 0; i < std::max(was.size(), kept.size()); ++i) {
    // A draw of the file is the archive's whether it reads or not: one that does not read
    // is lost when no draw takes its number, or when the numbers of a wheel of it that reads
    // go.
    const bool gone = i < was.size() ? (recordReads(was[i]) ? !holds(now, i, was[i])
                                                            : i >= now.size() || !wheelsHeld(was[i], now[i]))
                                     : recordReads(kept[i]) && !holds(now, i, kept[i]) && !holds(nowKept, i, kept[i]);
    if (gone) lost.draws.push_back(static_cast<int>(i) + 1);
  }
  // A date is its day, month and year at the place of its number wherever it was found.
  const Items listed = lines(fileIn(before, qv::kDateListName)), nowListed = lines(fileIn(after, qv::kDateListName));
  const auto dated = [&](const qv::DateRow& row) {
    const size_t i = static_cast<size_t>(row.number) - 1;
    const auto now = i < nowListed.size() ? qv::readDateLine(nowListed[i]) : std::nullopt;
    return now && std::tie(now->day, now->month, now->year) == std::tie(row.day, row.month, row.year);
  };
  for (const std::string& line : listed) {
    const auto row = qv::readDateLine(line);
    if (row && row->number >= 1 && !dated(*row)) lost.dates.push_back(row->number);
  }
  std::sort(lost.dates.begin(), lost.dates.end());
  return lost;
}

// Draw n as the messages name it: "n° 6741 del 02/01/2024", its date from the history
// when a file of `folders` dates it (the calendar, or a line of a date list that reads).
std::string drawNamed(int n, std::initializer_list<const Folder*> folders) {
  bool dated = n <= qv::kLastCalendarDraw;
  for (const Folder* folder : folders)
    for (const char* list : {qv::kDateListName, qv::kDateListBackupName}) {
      const Items listed = lines(fileIn(*folder, list));
      dated = dated || (n <= static_cast<int>(listed.size()) && lineReads(listed[n - 1]));
    }
  std::string text = "n° " + std::to_string(n);
  if (!dated) return text;
  const auto row = qv::readDateLine(lines(historyDates())[n - 1]);
  return text + " " + qv::formatDate("del", row->day, row->month, row->year);
}

// `text` names the first and the last of the draws and of the dates lost, each with its
// date when the files date it (a date changed into another, with both), and the folder
// where the repair keeps the files it sets aside (`keeps`).
void expectNamed(const std::string& text, const Lost& lost, bool keeps,
                 std::initializer_list<const Folder*> folders, const std::string& what) {
  for (const std::vector<int>* numbers : {&lost.draws, &lost.dates}) {
    for (const int n : numbers->empty() ? std::vector<int>() : std::vector{numbers->front(), numbers->back()}) {
      const std::string named = drawNamed(n, folders);
      const size_t at = text.find(named);
      const bool whole = at != std::string::npos && !std::isdigit(static_cast<unsigned char>(text[at + named.size()])) &&
                         (named.find(" del") != std::string::npos || text.compare(at + named.size(), 4, " del") != 0);
      const std::string number = "n° " + std::to_string(n);
      const bool changed = numbers == &lost.dates && (text.find(number + " passerà dal") != std::string::npos ||
                                                      text.find(number + " (dal") != std::string::npos);
      EXPECT_TRUE(whole || changed) << what << ": "" << named << "" not named in: " << text;
    }
  }
  EXPECT_EQ(text.find(kProgramFolder) != std::string::npos, keeps) << what << ": the folder, in: " << text;
}

// The list with line `d` (from 1) taken out, or emptied, or an empty line put before it, or
// swapped with the next.
enum class LineDamage { Lost, Emptied, EmptyBefore, Swapped };
std::string damagedLine(const std::string& dates, int d, LineDamage damage) {
  std::vector<std::string> list = qv::splitLines(dates);
  const size_t i = static_cast<size_t>(d - 1);
  switch (damage) {
    case LineDamage::Lost: list.erase(list.begin() + static_cast<std::ptrdiff_t>(i)); break;
    case LineDamage::Emptied: list[i].clear(); break;
    case LineDamage::EmptyBefore: list.insert(list.begin() + static_cast<std::ptrdiff_t>(i), ""); break;
    case LineDamage::Swapped: std::swap(list[i], list[i + 1]); break;
  }
  return qv::joinLinesCrlf(list);
}

// Every draw the main window shows keeps its own date or says it has none: the list read
// as the load reads it dates each draw past the calendar with a date a file of `start`
// held for it (a line of its number, in the list or in its copy) or not at all.
void expectOwnDates(const Folder& start, const Folder& folder, const std::string& what) {
  if (!folder.contains(qv::kDateListName)) return;
  std::map<int, std::set<std::tuple<int, int, int>>> held;
  for (const char* list : {qv::kDateListName, qv::kDateListBackupName})
    for (const std::string& line : lines(fileIn(start, list)))
      if (const auto row = qv::readDateLine(line)) held[row->number].insert({row->day, row->month, row->year});
  const qv::DateList list = qv::parseDateList(folder.at(qv::kDateListName));
  const int drawn = qv::wholeRecords(fileIn(folder, qv::kArchiveName));
  for (int d = qv::kLastCalendarDraw + 1; d <= std::min(drawn, static_cast<int>(list.rows.size())); ++d) {
    const qv::DateRow& row = list.rows[static_cast<size_t>(d) - 1];
    ASSERT_TRUE(row.day == 0 || held[d].contains({row.day, row.month, row.year}))
        << what << ": draw " << d << " shows " << qv::formatDate(row.day, row.month, row.year);
  }
}

// Every date a file of `before` gives a draw past the calendar the main window shows in
// `after`: the list's line of its number in its place, else a line of datelista.bak that
// carries its number and reads, wherever it is.
void expectDatesShown(const Folder& before, const Folder& after, const std::string& what) {
  const Items was = lines(fileIn(before, qv::kDateListName));
  std::map<int, qv::DateRow> copy;
  for (const std::string& line : lines(fileIn(before, qv::kDateListBackupName)))
    if (const auto row = qv::readDateLine(line)) copy.emplace(row->number, *row);
  const qv::DateList now = qv::parseDateList(fileIn(after, qv::kDateListName));
  const int drawn = qv::wholeRecords(fileIn(after, qv::kArchiveName));
  for (int d = qv::kLastCalendarDraw + 1; d <= drawn; ++d) {
    const size_t i = static_cast<size_t>(d) - 1;
    auto row = i < was.size() ? qv::readDateLine(was[i]) : std::nullopt;
    if (!row || row->number != d) row = copy.contains(d) ? std::optional(copy.at(d)) : std::nullopt;
    if (!row) continue;
    EXPECT_TRUE(i < now.rows.size() && std::tie(now.rows[i].day, now.rows[i].month, now.rows[i].year) ==
                                           std::tie(row->day, row->month, row->year))
        << what << ": the date of draw " << d << " is not shown";
  }
}

// A draw of arcena.sl1 that does not read is shown whole after the start where arcena2.sl1
// reads what it does not and the two agree on what both read.
void expectShownWhole(const Folder& start, const Folder& started, const std::string& what) {
  const Items live = draws(fileIn(start, qv::kArchiveName)), kept = draws(fileIn(start, qv::kArchiveBackupName));
  const Items now = draws(fileIn(started, qv::kArchiveName));
  for (size_t i = 0; i < std::min(live.size(), kept.size()); ++i) {
    if (recordReads(live[i])) continue;
    bool whole = true;
    for (int w = 1; w <= qv::kWheels; ++w) {
      const bool mine = qv::wheelReads(live[i], w), theirs = qv::wheelReads(kept[i], w);
      whole = whole && (mine || theirs) && (!mine || !theirs || wheelOf(live[i], w) == wheelOf(kept[i], w));
    }
    if (whole)
      EXPECT_TRUE(i < now.size() && recordReads(now[i])) << what << ": draw " << i + 1 << " is not shown whole";
  }
}

bool setsAside(const qv::FileWrites& files) {
  return std::any_of(files.begin(), files.end(), [](const qv::FileWrite& f) { return f.movedFrom.has_value(); });
}

// One start state: the files found, what the start does, which writers go through after it.
struct State {
  const char* what;
  std::optional<std::string> archive, dateList, generation, backup;
  Start start;
  bool add, edit, update;  // which writers go through after the start, no action taken
  // Damage to the date list alone: no draw that reads leaves the archive, and no date that
  // reads in its place, whatever the user answers.
  bool keepsDraws = false;
  // Only the user's Yes takes out a draw or a date: every question answered No keeps them.
  bool keepsOnNo = false;
};

// Checks the invariant from one start state: the start, each writer after it, and each
// action the start offers followed by an add.
void expectHoldsFrom(const State& state) {
  const Folder start = qvtest::folderOf({state.archive, state.dateList, state.generation, state.backup});

  Folder started = start;
  const qv::RepairFolder programFolder{kProgramFolder, [&](const std::string& name) { return started.contains(name); }};
  const qv::PairRepair repair = qv::planPairRepair(storedOf(start), programFolder);
  const Start outcome = !repair.options.empty() ? Start::Ask
                        : !repair.files.empty()  ? Start::Repair
                        : !repair.message.empty() ? Start::Tell
                                                  : Start::Nothing;
  EXPECT_EQ(outcome, state.start) << state.what << ": " << repair.message;
  putInPlace(started, repair.files);
  expectInvariant(start, started, std::string(state.what) + ", start");
  // Every question answered No: what the start made alone.
  expectOwnDates(start, started, std::string(state.what) + ", start");
  if (state.keepsDraws || state.keepsOnNo) {
    EXPECT_TRUE(lostBetween(start, started).draws.empty()) << state.what << ": draws removed";
    expectDatesShown(start, started, std::string(state.what) + ", start");
  }
  expectPlainItalian(repair.message, state.what);
  expectNamed(repair.message, lostBetween(start, started), setsAside(repair.files), {&start, &started}, state.what);
  if (outcome != Start::Ask) expectShownWhole(start, started, state.what);
  if (outcome == Start::Repair) {
    EXPECT_FALSE(qv::pairFault(storedOf(started))) << state.what << ": the repair leaves files that disagree";
    EXPECT_TRUE(qv::planPairRepair(storedOf(started), programFolder).files.empty())
        << state.what << ": a second start repairs again";
  }

  const std::pair<Writer, bool> writers[] = {
      {Writer::Add, state.add}, {Writer::Edit, state.edit}, {Writer::Update, state.update}};
  for (const auto& [writer, goesThrough] : writers) {
    const std::string what = std::string(state.what) + (writer == Writer::Add    ? ", add"
                                                        : writer == Writer::Edit ? ", edit"
                                                                                 : ", update");
    Folder folder = started;
    EXPECT_EQ(write(folder, writer), goesThrough) << what;
    expectInvariant(start, folder, what);
    // The next evening's add keeps every draw and every date the files held.
    if (writer == Writer::Add && goesThrough && (state.keepsDraws || state.keepsOnNo)) {
      EXPECT_TRUE(lostBetween(start, folder).draws.empty()) << what << ": draws removed";
      expectDatesShown(start, folder, what);
    }
  }
  // Each action offered, once taken, leaves files that agree, from which an add goes through:
  // the repair's, and after them the dates its copy holds in order where the list's are not.
  std::vector<qv::RepairOption> options = repair.options;
  for (qv::RepairOption& option : qv::datesFromCopy(storedOf(started), kToday, programFolder))
    options.push_back(std::move(option));
  for (const qv::RepairOption& option : options) {
    const std::string what = std::string(state.what) + ", " + option.question.substr(0, 60);
    Folder folder = started;
    putInPlace(folder, option.files);
    expectInvariant(start, folder, what);
    expectOwnDates(start, folder, what);
    // Every question answered Yes: the first action offered is made.
    if (state.keepsDraws && &option == &options.front()) {
      EXPECT_TRUE(lostBetween(start, folder).draws.empty()) << what << ": draws removed";
      expectDatesShown(start, folder, what);
    }
    const Lost lost = lostBetween(started, folder);
    EXPECT_EQ(option.loses, lost.any()) << what << ": No is the default exactly when Yes loses draws or dates";
    expectPlainItalian(option.question + " " + option.done, what);
    expectNamed(option.question, lost, setsAside(option.files), {&started}, what);
    if (setsAside(option.files)) EXPECT_NE(option.done.find(kProgramFolder), std::string::npos) << what;
    EXPECT_FALSE(qv::pairFault(storedOf(folder))) << what;
    if (option.kind == qv::RepairOption::DatesFromCopy)
      EXPECT_FALSE(qv::outOfOrderNotice(storedOf(folder), kToday)) << what;
    EXPECT_TRUE(write(folder, Writer::Add)) << what;
    expectInvariant(start, folder, what + ", add");
  }
}

}  // namespace

TEST(ArchiveInvariant, HoldsFromTheFilesInStepWhateverTheGenerations) {
  const int n = kDraws;
  const State states[] = {
      {"agree, generation older", archiveOf(n), datesOf(n), archiveOf(n - 1), datesOf(n - 1), Start::Nothing, true,
       true, true},
      {"agree, generation equal", archiveOf(n), datesOf(n), archiveOf(n), datesOf(n), Start::Nothing, true, true, true},
      {"agree, generations missing", archiveOf(n), datesOf(n), {}, {}, Start::Nothing, true, true, true},
      {"agree, generation newer", archiveOf(n), datesOf(n), archiveOf(n + 2), {}, Start::Ask, false, false, false},
      {"agree, backup of the dates longer", archiveOf(n), datesOf(n), {}, datesOf(n + 2), Start::Nothing, true, true,
       true},
      {"agree, generation different in one draw", archiveOf(n), datesOf(n), archiveOf(n, 5000), {}, Start::Nothing,
       true, true, true},
      {"agree, generation damaged", archiveOf(n), datesOf(n), damaged(archiveOf(n - 1)), {}, Start::Nothing, true,
       true, true},
      {"agree, generation an empty file", archiveOf(n), datesOf(n), "", {}, Start::Nothing, true, true, true},
  };
  for (const State& state : states) expectHoldsFrom(state);
}

TEST(ArchiveInvariant, HoldsFromDrawsAndDatesOutOfStep) {
  const int n = kDraws;
  const State states[] = {
      // A draw never leaves the archive for want of its date: its line has its number alone.
      {"one draw without a date, generation equal to the dated", archiveOf(n + 1), datesOf(n), archiveOf(n), {},
       Start::Repair, true, true, true, true},
      {"one draw without a date, generation missing", archiveOf(n + 1), datesOf(n), {}, {}, Start::Repair, true, true,
       true, true},
      {"one draw without a date, generation different in one draw", archiveOf(n + 1), datesOf(n), archiveOf(n, 5000),
       {}, Start::Repair, true, true, true, true},
      {"the list three lines short", archiveOf(n), datesOf(n - 3), archiveOf(n - 1), {}, Start::Repair, true, true,
       true, true},
      {"draws of one change without dates, generation equal to the dated", archiveOf(n), datesOf(n - 5),
       archiveOf(n - 5), {}, Start::Repair, true, true, true, true},
      {"many draws without dates", archiveOf(n), datesOf(n - 40), archiveOf(n - 1), {}, Start::Repair, true, true, true,
       true},
      {"many draws without dates, the list before them kept", archiveOf(n), datesOf(n - 40), archiveOf(n - 1),
       datesOf(n), Start::Repair, true, true, true, true},
      {"the list emptied, its copy one line short", archiveOf(n), "", archiveOf(n - 1), datesOf(n - 1), Start::Repair,
       true, true, true, true},
      {"one date without a draw, generation equal", archiveOf(n), datesOf(n + 1), archiveOf(n), {}, Start::Repair,
       true, true, true},
      {"one date without a draw, generation missing", archiveOf(n), datesOf(n + 1), {}, {}, Start::Repair, true, true,
       true},
      {"30 dates ahead, the list before them kept", archiveOf(n), datesOf(n + 30), archiveOf(n - 1), datesOf(n),
       Start::Repair, true, true, true},
      {"500 dates ahead, the list before them kept", archiveOf(n), datesOf(n + 500), archiveOf(n - 1), datesOf(n),
       Start::Repair, true, true, true},
      {"30 dates ahead, nothing kept", archiveOf(n), datesOf(n + 30), {}, {}, Start::Ask, false, false, true},
      {"dates of one change without draws, generation holds them", archiveOf(n - 20), datesOf(n), archiveOf(n), {},
       Start::Repair, true, true, true},
  };
  for (const State& state : states) expectHoldsFrom(state);
}

TEST(ArchiveInvariant, HoldsFromTheDrawsFileCutEmptiedOrMissing) {
  const std::string partial = std::string(10, '\x07');
  const int n = kDraws;
  const State states[] = {
      {"cut to 100 draws, generation holds them", archiveOf(100), datesOf(n), archiveOf(n), {}, Start::Repair, true,
       true, true},
      {"cut to 100 draws after an add, generation one draw shorter than the dated", archiveOf(100), datesOf(n + 1),
       archiveOf(n), datesOf(n), Start::Repair, true, true, true},
      {"cut to 100 draws, generation missing", archiveOf(100), datesOf(n), {}, {}, Start::Ask, false, false, true},
      {"cut to 100 draws, generation different in a shared draw", archiveOf(100), datesOf(n), archiveOf(n, 50), {},
       Start::Repair, true, true, true},
      // Every draw of the generation comes back, the two the list does not date with their number alone.
      {"cut to 100 draws, generation newer", archiveOf(100), datesOf(n), archiveOf(n + 2), {}, Start::Repair, true,
       true, true, true},
      {"cut to 100 draws, generation older", archiveOf(100), datesOf(n), archiveOf(n - 1), {}, Start::Repair, true,
       true, true},
      {"cut to 100 draws, generation damaged", archiveOf(100), datesOf(n), damaged(archiveOf(n)), {}, Start::Repair,
       true, true, true},
      {"missing, generation whole", {}, datesOf(n), archiveOf(n), {}, Start::Repair, true, true, true},
      {"a partial record, agree", archiveOf(n) + partial, datesOf(n), archiveOf(n - 1), {}, Start::Tell, true, true,
       true},
      {"a partial record after a cut, generation holds the dated", archiveOf(n - 40) + partial, datesOf(n),
       archiveOf(n), {}, Start::Repair, true, true, true},
      {"an empty draws file, generation holds the dated", "", datesOf(n), archiveOf(n), {}, Start::Repair, true, true,
       true},
      {"an empty draws file, generation missing", "", datesOf(n), {}, {}, Start::Ask, false, false, true},
  };
  for (const State& state : states) expectHoldsFrom(state);
}

TEST(ArchiveInvariant, HoldsFromDrawsThatDoNotRead) {
  const int n = kDraws;
  const State states[] = {
      {"a draw that does not read, generation whole", damaged(archiveOf(n)), datesOf(n), archiveOf(n - 1), {},
       Start::Repair, true, true, true},
      // No file holds it whole: it costs its own numbers, and every change goes through.
      {"a draw that does not read, no generation", damaged(archiveOf(n)), datesOf(n), {}, {}, Start::Tell, true, true,
       true, false, true},
      // A draw the file holds goes only at the user's word, readable or not.
      {"the last draw does not read, generation without it", damaged(archiveOf(n), n), datesOf(n), archiveOf(n - 1),
       {}, Start::Tell, true, true, true, false, true},
      {"the last draw does not read, no generation", damaged(archiveOf(n), n), datesOf(n), {}, {}, Start::Tell, true,
       true, true, false, true},
      {"a draw in the middle does not read, generation with it", damaged(archiveOf(n), 6735), datesOf(n),
       archiveOf(n - 1), {}, Start::Repair, true, true, true, true},
      {"a draw in the middle does not read, no generation", damaged(archiveOf(n), 6735), datesOf(n), {}, {},
       Start::Tell, true, true, true, false, true},
      {"a 0 in a drawn wheel, generation with it", damaged(archiveOf(n), 6735, Bad::Zero), datesOf(n), archiveOf(n - 1),
       {}, Start::Repair, true, true, true, true},
      {"a 0 in a drawn wheel, no generation", damaged(archiveOf(n), 6735, Bad::Zero), datesOf(n), {}, {}, Start::Tell,
       true, true, true, false, true},
      {"a number twice, generation with it", damaged(archiveOf(n), 6735, Bad::Twice), datesOf(n), archiveOf(n - 1), {},
       Start::Repair, true, true, true, true},
      {"a number twice, no generation", damaged(archiveOf(n), 6735, Bad::Twice), datesOf(n), {}, {}, Start::Tell, true,
       true, true, false, true},
      // Each file damaged in another wheel of the draw: together they hold it whole, and it is
      // mended from the two at start.
      {"a 0 in a drawn wheel, the generation's draw with a number twice on Bari",
       damaged(archiveOf(n), 6735, Bad::Zero), datesOf(n), damaged(archiveOf(n - 1), 6735, Bad::Twice, 1), {},
       Start::Repair, true, true, true, true},
      {"a number twice, the generation's draw with a number above 90 on Bari", damaged(archiveOf(n), 6735, Bad::Twice),
       datesOf(n), damaged(archiveOf(n - 1), 6735, Bad::Above90, 1), {}, Start::Repair, true, true, true, true},
      {"a number above 90, the generation's draw with a 0 on Bari", damaged(archiveOf(n), 6735), datesOf(n),
       damaged(archiveOf(n - 1), 6735, Bad::Zero, 1), {}, Start::Repair, true, true, true, true},
      // The two differ on Bari, which both read: only the user knows which numbers are right,
      // and the changes wait for the answer.
      {"a 0 in a drawn wheel, the generation's draw with other numbers on Bari", damaged(archiveOf(n), 6735, Bad::Zero),
       datesOf(n), otherBari(archiveOf(n - 1), 6735), {}, Start::Ask, false, false, false, false, true},
      // A generation of another history holding it whole: only the user's word replaces it.
      {"a 0 in a drawn wheel, generation of another history with it", damaged(archiveOf(n), 6735, Bad::Zero),
       datesOf(n), archiveOf(n, 100).replace(2 + 50 * 199, 50, qv::recordBytes(archiveOf(n, 200), 200)), {},
       Start::Ask, false, false, false, false, true},
  };
  for (const State& state : states) expectHoldsFrom(state);
}

TEST(ArchiveInvariant, HoldsFromDateListLinesDamaged) {
  const int n = kDraws;
  const State states[] = {
      {"an empty date list", archiveOf(n), "", archiveOf(n - 1), {}, Start::Repair, true, true, true, true},
      {"a date line that does not read, the list before kept", archiveOf(n), unreadableLine(datesOf(n)),
       archiveOf(n - 1), datesOf(n - 1), Start::Repair, true, true, true},
      // A date that does not read costs its draw's date alone: nothing to repair.
      {"a date line that does not read", archiveOf(n), unreadableLine(datesOf(n)), archiveOf(n - 1), {}, Start::Nothing,
       true, true, true, true},
      {"an empty line inserted in the middle of the date list", archiveOf(n),
       damagedLine(datesOf(n), 3693, LineDamage::EmptyBefore), archiveOf(n - 1), datesOf(n - 1), Start::Repair, true,
       true, true, true},
      {"an empty line inserted, no copy of the list", archiveOf(n), damagedLine(datesOf(n), 6735, LineDamage::EmptyBefore),
       {}, {}, Start::Repair, true, true, true, true},
      {"the line of a calendar draw emptied", archiveOf(n), damagedLine(datesOf(n), 3693, LineDamage::Emptied), {}, {},
       Start::Repair, true, true, true, true},
      {"the line of a calendar draw lost", archiveOf(n), damagedLine(datesOf(n), 3693, LineDamage::Lost), {}, {},
       Start::Repair, true, true, true, true},
      {"a line lost past the calendar, the list before kept", archiveOf(n),
       damagedLine(datesOf(n), 6735, LineDamage::Lost), archiveOf(n - 1), datesOf(n - 1), Start::Repair, true, true,
       true, true},
      // Nothing dates draw 6735: its line gets its number alone, for the user to write the date.
      {"a line lost past the calendar, no copy of the list", archiveOf(n),
       damagedLine(datesOf(n), 6735, LineDamage::Lost), archiveOf(n - 1), {}, Start::Repair, true, true, true, true},
      {"a stored weekday not its date's", archiveOf(n), wrongWeekday(datesOf(n), 6736), archiveOf(n - 1), {},
       Start::Repair, true, true, true, true},
      {"two lines swapped", archiveOf(n), damagedLine(datesOf(n), 6735, LineDamage::Swapped), {}, {}, Start::Repair,
       true, true, true, true},
      {"two lines of calendar draws swapped", archiveOf(n), damagedLine(datesOf(n), 100, LineDamage::Swapped), {}, {},
       Start::Repair, true, true, true, true},
      {"the date list missing, only calendar draws, its copy kept", archiveOf(206), {}, archiveOf(205), datesOf(205),
       Start::Repair, true, true, true, true},
      {"the date list missing, only calendar draws, the whole history in the copies", archiveOf(206), {},
       archiveOf(n), datesOf(n), Start::Ask, false, false, false, true},
      // Each line of the copy that carries its draw's number dates it, however garbled the rest.
      {"the line of draw 6735 lost, the copy garbled elsewhere", archiveOf(n),
       damagedLine(datesOf(n), 6735, LineDamage::Lost), archiveOf(n - 1),
       damagedLine(damagedLine(datesOf(n), 3000, LineDamage::Lost), 4000, LineDamage::EmptyBefore), Start::Repair,
       true, true, true, true},
      {"a list with a byte-order mark", archiveOf(n), "\xEF\xBB\xBF" + datesOf(n), archiveOf(n - 1), {},
       Start::Nothing, true, true, true, true},
      {"a list in UTF-16", archiveOf(n), utf16(datesOf(n)), archiveOf(n - 1), utf16(datesOf(n - 1)), Start::Nothing,
       true, true, true, true},
      // Dates out of order are kept as stored; the add refuses an evening before the last
      // draw's, which "Modifica Data Estr." corrects.
      {"a date of 2030 in the middle", archiveOf(n), redated(datesOf(n), 6735, 18, 10, 2030), archiveOf(n - 1), {},
       Start::Nothing, true, true, false, true},
      {"the last draw dated a year ahead", archiveOf(n), redated(datesOf(n), n, 21, 7, 2024), archiveOf(n - 1), {},
       Start::Nothing, false, true, false, true},
      // The copy holds the date that fits: offered from it; answered No, it outlives the next add.
      {"draw 6735 dated a year later, the copy holding its date", archiveOf(n), redated(datesOf(n), 6735, 13, 7, 2024),
       archiveOf(n - 1), datesOf(n), Start::Nothing, true, true, false, false, true},
      {"draw 6735 dated a year earlier, the copy holding its date", archiveOf(n),
       redated(datesOf(n), 6735, 13, 7, 2022), archiveOf(n - 1), datesOf(n), Start::Nothing, true, true, false, false,
       true},
  };
  for (const State& state : states) expectHoldsFrom(state);
}
