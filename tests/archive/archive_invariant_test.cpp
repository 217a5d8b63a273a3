// The archive's one invariant over a table of start states: whatever the files found at
// start, the repair at start followed by an add, an edit or an update leaves every draw
// and date that arcena.sl1, arcena2.sl1 or datelista.txt held before held by one of
// them after, and never replaces arcena2.sl1 by a file with fewer draws. The program
// folder is a map of file contents; the plans are the ones the windows run.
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

namespace {

using Folder = std::map<std::string, std::string>;

// The history the states are cut from: draws past the calendar's last, so that their
// dates come from the list, and three more for the update to bring.
constexpr int kDraws = 6740;
constexpr int kHistory = kDraws + 3;

qv::DrawRecord historyRecord(int d) {
  qv::DrawRecord r{};
  for (int w = 0; w < qv::kWheels; ++w)
    for (int i = 0; i < 5; ++i) r[5 * w + i] = static_cast<std::uint8_t>((d + 9 * w) % 86 + 1 + i);
  return r;
}

// The whole history: its draws file, and its date list with the calendar's dates up to
// its last draw (6/7/2023), then a draw every other day.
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
      const qv::DrawDate& date = calendar[std::min(d, qv::kLastCalendarDraw) - 1];
      const int after = std::max(0, d - qv::kLastCalendarDraw);
      all += qv::formatDateLine(d, 6, date.day + 2 * after, date.month, date.year) + "\r\n";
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

qv::StoredPair storedOf(const Folder& folder) {
  auto file = [&](const char* name) {
    const auto it = folder.find(name);
    return it == folder.end() ? std::nullopt : std::optional(it->second);
  };
  return {file(qv::kArchiveName), file(qv::kDateListName), file(qv::kArchiveBackupName)};
}

void putInPlace(Folder& folder, const qv::FileWrites& writes) {
  for (const auto& write : writes) folder[write.name] = write.bytes;
}

bool isRepairFile(const std::string& name, const std::string& base) { return name.rfind(base, 0) == 0; }

// What a file of the folder holds as draw d, or nothing.
std::optional<std::string> drawIn(const Folder& folder, const std::string& name, int d) {
  const auto it = folder.find(name);
  if (it == folder.end() || d > qv::wholeRecords(it->second)) return std::nullopt;
  return std::string(qv::recordBytes(it->second, d));
}

enum class Start { Nothing, Restore, Cut, Report };
enum class Writer { Add, Edit, Update };

// Runs the repair at start as the main window does, then one writer as its window does.
// Answers whether the writer changed the folder.
bool run(Folder& folder, Start expected, Writer writer, const std::string& state) {
  const qv::PairRepair repair =
      qv::planPairRepair(storedOf(folder), [&](const std::string& name) { return folder.count(name) > 0; });
  switch (expected) {
    case Start::Nothing: EXPECT_TRUE(repair.files.empty() && repair.message.empty()) << state << ": " << repair.message; break;
    case Start::Restore:
      EXPECT_TRUE(repair.files.size() == 2 && repair.files[1].bytes == folder.at(qv::kArchiveBackupName)) << state;
      break;
    case Start::Cut: EXPECT_EQ(repair.files.size(), 2u) << state; break;
    case Start::Report: EXPECT_TRUE(repair.files.empty() && !repair.message.empty()) << state; break;
  }
  putInPlace(folder, repair.files);

  const Folder before = folder;
  const qv::StoredPair live = storedOf(folder);
  try {
    if (writer == Writer::Add) {
      const auto plan = qv::planAdd(live, historyRecord(9000), {0, 4, 1, 1, 2099});
      if (plan.ok()) putInPlace(folder, plan.value);
    } else if (writer == Writer::Edit) {
      const int last = qv::wholeRecords(live.archive.value_or(""));
      putInPlace(folder, qv::planDrawEdit(live, last, historyRecord(9001)));
    } else {
      const auto check = qv::checkDownload(live, archiveOf(kHistory), datesOf(kHistory));
      putInPlace(folder, check.files);
    }
  } catch (const qv::Error&) {
  }
  return folder != before;
}

// The invariant, between the folder before the start and after the writer. The repair
// files count: a repair takes out only what the two files cannot hold together, keeps
// it whole under a name of its own that no later change touches, and tells the user
// the name. The generation is one change deep by design: the next change replaces it,
// and with it the numbers an edit had replaced. So its draws count by number (it never
// gets shorter), but those past the end of arcena.sl1, the longer history, by content;
// the draws of arcena.sl1 and the date lines count by content.
void expectInvariant(const Folder& before, const Folder& after, const std::string& what) {
  auto heldDraw = [&](int d, const std::string& record) {
    for (const auto& [name, bytes] : after)
      if ((name == qv::kArchiveName || name == qv::kArchiveBackupName || isRepairFile(name, "arcena.riparazione")) &&
          drawIn(after, name, d) == record)
        return true;
    return false;
  };
  const int live = before.count(qv::kArchiveName) ? qv::wholeRecords(before.at(qv::kArchiveName)) : 0;
  for (int d = 1; d <= live; ++d)
    ASSERT_TRUE(heldDraw(d, *drawIn(before, qv::kArchiveName, d))) << what << ": draw " << d << " of arcena.sl1";
  if (before.count(qv::kArchiveBackupName)) {
    const int generation = qv::wholeRecords(before.at(qv::kArchiveBackupName));
    ASSERT_GE(qv::wholeRecords(after.at(qv::kArchiveBackupName)), generation) << what << ": arcena2.sl1 got shorter";
    for (int d = live + 1; d <= generation; ++d)
      ASSERT_TRUE(heldDraw(d, *drawIn(before, qv::kArchiveBackupName, d))) << what << ": draw " << d << " of arcena2.sl1";
  }
  if (before.count(qv::kDateListName)) {
    std::vector<std::vector<std::string>> holders;
    for (const auto& [name, text] : after)
      if (name == qv::kDateListName || isRepairFile(name, "datelista.riparazione")) holders.push_back(qv::splitLines(text));
    const auto lines = qv::splitLines(before.at(qv::kDateListName));
    for (size_t l = 0; l < lines.size(); ++l) {
      const bool held = std::any_of(holders.begin(), holders.end(),
                                    [&](const auto& now) { return l < now.size() && now[l] == lines[l]; });
      ASSERT_TRUE(held) << what << ": line " << l + 1 << " of datelista.txt";
    }
  }
}

}  // namespace

TEST(ArchiveInvariant, HoldsFromEveryStartStateThroughEachWriter) {
  const std::string partial = std::string(10, '\x07');
  struct State {
    const char* what;
    std::optional<std::string> archive, dateList, generation;
    Start start;
    bool add, edit, update;  // which writers go through after the start
  };
  const int n = kDraws;
  const State states[] = {
      {"agree, generation older", archiveOf(n), datesOf(n), archiveOf(n - 1), Start::Nothing, true, true, true},
      {"agree, generation equal", archiveOf(n), datesOf(n), archiveOf(n), Start::Nothing, true, true, true},
      {"agree, generation missing", archiveOf(n), datesOf(n), std::nullopt, Start::Nothing, true, true, true},
      {"agree, generation newer", archiveOf(n), datesOf(n), archiveOf(n + 2), Start::Report, false, false, false},
      {"agree, generation different in one draw", archiveOf(n), datesOf(n), archiveOf(n, 5000), Start::Nothing, true,
       true, true},
      {"agree, generation damaged", archiveOf(n), datesOf(n), damaged(archiveOf(n - 1)), Start::Nothing, true, true,
       true},
      {"agree, generation an empty file", archiveOf(n), datesOf(n), "", Start::Nothing, true, true, true},
      {"one draw without a date, generation equal to the dated", archiveOf(n + 1), datesOf(n), archiveOf(n),
       Start::Restore, true, true, true},
      {"one draw without a date, generation missing", archiveOf(n + 1), datesOf(n), std::nullopt, Start::Cut, true,
       true, true},
      {"one draw without a date, generation different in one draw", archiveOf(n + 1), datesOf(n),
       archiveOf(n, 5000), Start::Cut, true, true, true},
      {"draws of one change without dates, generation equal to the dated", archiveOf(n), datesOf(n - 5),
       archiveOf(n - 5), Start::Restore, true, true, true},
      {"many draws without dates", archiveOf(n), datesOf(n - 40), archiveOf(n - 1), Start::Report, false, true,
       true},
      {"one date without a draw, generation equal", archiveOf(n), datesOf(n + 1), archiveOf(n), Start::Cut, true,
       true, true},
      {"one date without a draw, generation missing", archiveOf(n), datesOf(n + 1), std::nullopt, Start::Cut, true,
       true, true},
      {"dates of one change without draws, generation holds them", archiveOf(n - 20), datesOf(n), archiveOf(n),
       Start::Restore, true, true, true},
      {"many dates without draws, generation holds them", archiveOf(100), datesOf(n), archiveOf(n), Start::Restore,
       true, true, true},
      {"many dates without draws, generation missing", archiveOf(100), datesOf(n), std::nullopt, Start::Report, false,
       false, false},
      {"many dates without draws, generation different in a shared draw", archiveOf(100), datesOf(n),
       archiveOf(n, 50), Start::Report, false, false, false},
      {"many dates without draws, generation newer", archiveOf(100), datesOf(n), archiveOf(n + 2), Start::Report,
       false, false, false},
      {"many dates without draws, generation older", archiveOf(100), datesOf(n), archiveOf(n - 1), Start::Report,
       false, false, false},
      {"many dates without draws, generation damaged", archiveOf(100), datesOf(n), damaged(archiveOf(n)),
       Start::Report, false, false, false},
      {"a partial record, agree", archiveOf(n) + partial, datesOf(n), archiveOf(n - 1), Start::Nothing, true, true,
       true},
      {"a partial record after a cut, generation holds the dated", archiveOf(n - 40) + partial, datesOf(n),
       archiveOf(n), Start::Restore, true, true, true},
      {"an empty draws file, generation holds the dated", "", datesOf(n), archiveOf(n), Start::Restore, true, true,
       true},
      {"an empty draws file, generation missing", "", datesOf(n), std::nullopt, Start::Report, false, false, false},
      {"an empty date list", archiveOf(n), "", archiveOf(n - 1), Start::Report, false, true, true},
  };
  for (const State& state : states) {
    Folder start;
    if (state.archive) start[qv::kArchiveName] = *state.archive;
    if (state.dateList) start[qv::kDateListName] = *state.dateList;
    if (state.generation) start[qv::kArchiveBackupName] = *state.generation;
    const std::pair<Writer, bool> writers[] = {
        {Writer::Add, state.add}, {Writer::Edit, state.edit}, {Writer::Update, state.update}};
    for (const auto& [writer, goesThrough] : writers) {
      const std::string what = std::string(state.what) + (writer == Writer::Add    ? ", add"
                                                          : writer == Writer::Edit ? ", edit"
                                                                                   : ", update");
      Folder folder = start;
      const bool changed = run(folder, state.start, writer, what);
      EXPECT_EQ(changed, goesThrough) << what;
      expectInvariant(start, folder, what);
    }
  }
}
