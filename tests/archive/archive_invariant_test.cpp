// The archive's one invariant over a table of start states: whatever the files found at
// start, the repair at start (and each action it offers, when the user accepts it)
// followed by an add, an edit or an update leaves every draw and date that arcena.sl1,
// arcena2.sl1, datelista.txt or datelista.bak held before held by one of them after (or
// by a file a repair kept), and never replaces arcena2.sl1 by a file with fewer draws;
// and once the start has repaired what it can, or the user has taken an action it
// offered, an add goes through. The program folder is a map of file contents; the plans
// are the ones the program runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "archive/archive.h"
#include "archive/dates.h"
#include "archive/draw_entry.h"
#include "archive/pair_repair.h"
#include "archive/update_check.h"
#include "platform/errors.h"
#include "shared/text.h"
#include "archive/folder_map.h"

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
// its last draw (6/7/2023), then a draw a day from 2024.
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
  static const std::string text = [] {
    std::string all;
    const std::vector<qv::DrawDate> calendar = qv::calendarDates(qv::kLastCalendarDraw);
    for (int d = 1; d <= kHistory; ++d) {
      const int after = d - qv::kLastCalendarDraw;
      const qv::DrawDate& date = calendar[std::min(d, qv::kLastCalendarDraw) - 1];
      all += (after <= 0 ? qv::formatDateLine(d, 6, date.day, date.month, date.year)
                         : qv::formatDateLine(d, 6, 1 + after % 28, 1 + after / 28 % 12, 2024 + after / 336)) +
             "\r\n";
    }
    return all;
  }();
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

std::string damaged(std::string archive) {
  archive[2 + 50 * 20 + 7] = static_cast<char>(200);
  return archive;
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
      // A draw the built-in calendar dates takes its date.
      const int next = qv::wholeRecords(live.archive.value_or("")) + 1;
      const qv::DateRow date = next <= qv::kLastCalendarDraw ? qv::calendarRow(next) : qv::DateRow{0, 4, 1, 1, 2099};
      const auto plan = qv::planAdd(live, historyRecord(9000), date);
      if (plan.ok()) putInPlace(folder, plan.value);
    } else if (writer == Writer::Edit) {
      const int last = qv::wholeRecords(live.archive.value_or(""));
      putInPlace(folder, qv::planDrawEdit(live, last, historyRecord(9001)));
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
Items lines(const std::string& text) { return qv::splitLines(text); }

// What the repairs keep of a file: the files named from its stem ("arcena" for arcena.sl1
// and arcena2.sl1) and ".riparazione".
bool keptBy(const std::string& name, const std::string& stem) {
  return name.rfind(stem, 0) == 0 && name.find(".riparazione") != std::string::npos;
}

void expectHeld(const Folder& before, const Folder& after, const char* live, const char* generation,
                const std::string& stem, Items (*items)(const std::string&), const std::string& what) {
  std::vector<Items> holders, kept;
  for (const auto& [name, bytes] : after) {
    if (name == live || name == generation || keptBy(name, stem)) holders.push_back(items(bytes));
    if (keptBy(name, stem)) kept.push_back(items(bytes));
  }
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

void expectInvariant(const Folder& before, const Folder& after, const std::string& what) {
  expectHeld(before, after, qv::kArchiveName, qv::kArchiveBackupName, "arcena", draws, what);
  expectHeld(before, after, qv::kDateListName, qv::kDateListBackupName, "datelista", lines, what);
}

enum class Start { Nothing, Repair, Ask, Tell };

}  // namespace

TEST(ArchiveInvariant, HoldsFromEveryStartStateThroughEachWriter) {
  const std::string partial = std::string(10, '\x07');
  struct State {
    const char* what;
    std::optional<std::string> archive, dateList, generation, backup;
    Start start;
    bool add, edit, update;  // which writers go through after the start, no action taken
  };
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
      {"one draw without a date, generation equal to the dated", archiveOf(n + 1), datesOf(n), archiveOf(n), {},
       Start::Repair, true, true, true},
      {"one draw without a date, generation missing", archiveOf(n + 1), datesOf(n), {}, {}, Start::Repair, true, true,
       true},
      {"one draw without a date, generation different in one draw", archiveOf(n + 1), datesOf(n), archiveOf(n, 5000),
       {}, Start::Repair, true, true, true},
      {"draws of one change without dates, generation equal to the dated", archiveOf(n), datesOf(n - 5),
       archiveOf(n - 5), {}, Start::Repair, true, true, true},
      {"many draws without dates", archiveOf(n), datesOf(n - 40), archiveOf(n - 1), {}, Start::Tell, false, true, true},
      {"many draws without dates, the list before them kept", archiveOf(n), datesOf(n - 40), archiveOf(n - 1),
       datesOf(n), Start::Repair, true, true, true},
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
      {"cut to 100 draws, generation holds them", archiveOf(100), datesOf(n), archiveOf(n), {}, Start::Repair, true,
       true, true},
      {"cut to 100 draws after an add, generation one draw shorter than the dated", archiveOf(100), datesOf(n + 1),
       archiveOf(n), datesOf(n), Start::Repair, true, true, true},
      {"cut to 100 draws, generation missing", archiveOf(100), datesOf(n), {}, {}, Start::Ask, false, false, true},
      {"cut to 100 draws, generation different in a shared draw", archiveOf(100), datesOf(n), archiveOf(n, 50), {},
       Start::Repair, true, true, true},
      {"cut to 100 draws, generation newer", archiveOf(100), datesOf(n), archiveOf(n + 2), {}, Start::Ask, false,
       false, false},
      {"cut to 100 draws, generation older", archiveOf(100), datesOf(n), archiveOf(n - 1), {}, Start::Repair, true,
       true, true},
      {"cut to 100 draws, generation damaged", archiveOf(100), datesOf(n), damaged(archiveOf(n)), {}, Start::Repair,
       true, true, true},
      {"missing, generation whole", {}, datesOf(n), archiveOf(n), {}, Start::Repair, true, true, true},
      {"a draw that does not read, generation whole", damaged(archiveOf(n)), datesOf(n), archiveOf(n - 1), {},
       Start::Repair, true, true, true},
      {"a draw that does not read, no generation", damaged(archiveOf(n)), datesOf(n), {}, {}, Start::Ask, false, false,
       false},
      {"a partial record, agree", archiveOf(n) + partial, datesOf(n), archiveOf(n - 1), {}, Start::Nothing, true, true,
       true},
      {"a partial record after a cut, generation holds the dated", archiveOf(n - 40) + partial, datesOf(n),
       archiveOf(n), {}, Start::Repair, true, true, true},
      {"an empty draws file, generation holds the dated", "", datesOf(n), archiveOf(n), {}, Start::Repair, true, true,
       true},
      {"an empty draws file, generation missing", "", datesOf(n), {}, {}, Start::Ask, false, false, true},
      {"an empty date list", archiveOf(n), "", archiveOf(n - 1), {}, Start::Tell, false, true, true},
      {"a date line that does not read, the list before kept", archiveOf(n), unreadableLine(datesOf(n)),
       archiveOf(n - 1), datesOf(n - 1), Start::Repair, true, true, true},
      {"a date line that does not read", archiveOf(n), unreadableLine(datesOf(n)), archiveOf(n - 1), {}, Start::Ask,
       false, false, false},
  };
  for (const State& state : states) {
    const Folder start = qvtest::folderOf({state.archive, state.dateList, state.generation, state.backup});

    Folder started = start;
    const qv::PairRepair repair = qv::planPairRepair(storedOf(start), [&](const std::string& name) {
      return started.contains(name);
    });
    const Start outcome = !repair.options.empty() ? Start::Ask
                          : !repair.files.empty()  ? Start::Repair
                          : !repair.message.empty() ? Start::Tell
                                                    : Start::Nothing;
    EXPECT_EQ(outcome, state.start) << state.what << ": " << repair.message;
    putInPlace(started, repair.files);
    expectInvariant(start, started, std::string(state.what) + ", start");
    if (outcome == Start::Repair) {
      EXPECT_FALSE(qv::pairFault(storedOf(started))) << state.what << ": the repair leaves files that disagree";
      EXPECT_TRUE(qv::planPairRepair(storedOf(started), [&](const std::string& name) { return started.contains(name); })
                      .files.empty())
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
    }
    // Each action offered, once taken, leaves files that agree, from which an add goes through.
    for (const qv::RepairOption& option : repair.options) {
      const std::string what = std::string(state.what) + ", " + option.question.substr(0, 60);
      Folder folder = started;
      putInPlace(folder, option.files);
      expectInvariant(start, folder, what);
      EXPECT_FALSE(qv::pairFault(storedOf(folder))) << what;
      EXPECT_TRUE(write(folder, Writer::Add)) << what;
      expectInvariant(start, folder, what + ", add");
    }
  }
}
