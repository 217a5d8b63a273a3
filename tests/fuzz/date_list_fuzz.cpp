// The date list "datelista.txt" as read at start and before an add or a date edit.
#include <algorithm>
#include <tuple>

#include "archive/archive.h"
#include "archive/dates.h"
#include "archive/draw_entry.h"
#include "archive/pair_repair.h"
#include "fuzz.h"
#include "platform/errors.h"
#include "shared/text.h"

using qvfuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = qvfuzz::text(data, size);
  qv::DateList list;
  try {
    list = qv::parseDateList(text);
  } catch (const qv::Error&) {
    return 0;
  }
  require(list.count >= 0 && list.count <= qv::kMaxDraws, "the count is that of an archive");
  require(list.rows.size() == static_cast<size_t>(list.count), "every counted line is read in its place");
  for (const int line : list.unread)
    require(line >= 1 && line <= list.count && list.rows[static_cast<size_t>(line) - 1].day == 0,
            "a line that does not read gives its draw no date");

  // The rows read as dates past the built-in calendar, one draw beyond them too.
  static std::vector<qv::DateRow> table;
  table.resize(qv::kLastCalendarDraw);
  table.insert(table.end(), list.rows.begin(), list.rows.end());
  std::string walk;
  for (size_t n = qv::kLastCalendarDraw + 1; n <= table.size() + 1; ++n) {
    const qv::DrawDate shown = qv::drawDate(static_cast<int>(n), table, walk);
    if (shown.weekday) require(qv::weekdayCode(*shown.weekday).has_value(), "a weekday shown is a known one");
  }

  // The repair at start, with as many draws as the list has lines: no line that dates its
  // draw in its place is changed or lost, and no draw takes another draw's date.
  {
    const std::string drawn = std::string(qv::kHeaderSize, '\0') +
                              std::string(static_cast<size_t>(list.count) * qv::kRecordSize, '\1');
    const qv::PairRepair repair = qv::planPairRepair(
        {drawn, std::string(text), std::nullopt}, {"/cartella", [](const std::string&) { return false; }});
    const auto rewritten = std::find_if(repair.files.begin(), repair.files.end(), [](const qv::FileWrite& f) {
      return f.name == "datelista.txt" && !f.movedFrom;
    });
    if (rewritten != repair.files.end()) {
      const std::vector<std::string_view> before = qv::leadingLines(text, static_cast<size_t>(list.count));
      const std::vector<std::string> after = qv::splitLines(rewritten->bytes);
      for (size_t i = 0; i < before.size(); ++i) {
        const auto row = qv::readDateLine(before[i]);
        if (row && row->number == static_cast<int>(i) + 1)
          require(i < after.size() && after[i] == before[i], "a line that dates its draw in its place stays");
      }
      for (size_t i = 0; i < after.size(); ++i) {
        const auto row = qv::readDateLine(after[i]);
        require(!row || row->number == static_cast<int>(i) + 1, "every line the repair writes dates its own draw");
      }
    }
  }

  const qv::DateRow date{0, qv::weekdayOf(31, 12, 9999), 31, 12, 9999};  // the last evening a list can date
  try {
    qv::replaceDateLine(text, 1, date);
  } catch (const qv::Error&) {
  }
  if (list.count >= qv::kLastNumberedDraw) return 0;
  const std::string archive = std::string(qv::kHeaderSize, '\0') +
                              std::string(static_cast<size_t>(list.count) * qv::kRecordSize, '\1');
  qv::DrawRecord record;
  record.fill(1);
  // A draw the built-in calendar dates takes its date.
  const int next = list.count + 1;
  const qv::DateRow dated = next <= qv::kLastCalendarDraw ? qv::calendarRow(next) : date;
  qv::Checked<qv::FileWrites> added;
  try {
    added = qv::planAdd({archive, std::string(text), std::nullopt}, record, dated);
  } catch (const qv::ArchiveDisagreement&) {
    // A line carrying another draw's number: the repair puts it back first.
    return 0;
  }
  const qv::DrawDate before = qv::previousDatedDraw(next, list.rows).date;
  require(added.ok() || (next > qv::kLastCalendarDraw && std::tie(before.year, before.month, before.day) >=
                                                               std::tie(dated.year, dated.month, dated.day)),
          "an add after the last draw's evening is taken");
  if (!added.ok()) return 0;
  require(qvfuzz::moves(added.value, "datelista.txt", "datelista.bak"), "the list before the add is kept");
  const qv::DateList after = qv::parseDateList(qvfuzz::written(added.value, "datelista.txt"));
  require(after.count == list.count + 1, "an add leaves a date list of one more line");
  const qv::DateRow& last = after.rows.back();
  require(last.number == next && last.weekday == dated.weekday && last.day == dated.day && last.month == dated.month &&
              last.year == dated.year,
          "the added line reads back as the new draw's date");
  return 0;
}
