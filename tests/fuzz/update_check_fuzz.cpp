// The downloaded draws file and date list checked before an update replaces anything.
// Input: a line with the live archive's draw count, a line with the size of the
// downloaded draws file, then that file and the downloaded date list. The live files
// are the download's first draws and date lines, so that the check reaches its end.
#include "archive/archive.h"
#include "archive/dates.h"
#include "archive/draw_entry.h"
#include "archive/pair_repair.h"
#include "archive/update_check.h"
#include "fuzz.h"
#include "platform/errors.h"
#include "shared/text.h"

using qvfuzz::require;

namespace {

// The next line of `rest` as a number, consumed; nullopt when there is none.
std::optional<int> numberLine(std::string_view& rest) {
  const size_t end = rest.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  const auto value = qv::tryStrToInt(rest.substr(0, end));
  rest.remove_prefix(end + 1);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest = qvfuzz::text(data, size);
  const auto live = numberLine(rest);
  const auto archiveSize = numberLine(rest);
  if (!live || !archiveSize || *live < 0 || *live > qv::kMaxDraws || *archiveSize < 0 ||
      static_cast<size_t>(*archiveSize) > rest.size())
    return 0;
  const std::string_view archive = rest.substr(0, *archiveSize);
  const std::string_view dates = rest.substr(*archiveSize);
  const std::string liveArchive(archive.substr(0, qv::kHeaderSize + static_cast<size_t>(*live) * qv::kRecordSize));
  const int liveDraws = qv::wholeRecords(liveArchive);
  std::vector<std::string> liveLines = qv::splitLines(dates);
  liveLines.resize(std::min(liveLines.size(), static_cast<size_t>(liveDraws)));
  const qv::StoredPair liveFiles{liveArchive, qv::joinLinesCrlf(liveLines), std::nullopt};

  qv::DownloadCheck check;
  try {
    check = qv::checkDownload(liveFiles, archive, dates);
  } catch (const qv::ArchiveDisagreement&) {
    // A draw or a date line of the live files that does not read: they are repaired first.
    require(qv::pairFault(liveFiles).has_value(), "only live files that disagree are refused");
    return 0;
  }
  require((check.outcome == qv::DownloadCheck::NotNewer) ==
              (archive.size() <= qv::kHeaderSize + static_cast<size_t>(liveDraws) * qv::kRecordSize),
          "only a larger file is a candidate");
  require((check.outcome == qv::DownloadCheck::Invalid) == !check.problem.empty(), "a refusal says why");
  require(check.files.empty() == (check.outcome != qv::DownloadCheck::Newer), "only a newer download is put in place");
  if (check.outcome != qv::DownloadCheck::Newer) return 0;

  require(check.draws > liveDraws, "a newer archive has more draws");
  require(qvfuzz::writes(check.files, "arcena.sl1", archive) && qvfuzz::moves(check.files, "arcena.sl1", "arcena2.sl1"),
          "the download goes in place, the live file is kept");
  const qv::ArchiveFile file = qv::readShownArchive(archive);
  require(!file.warning && static_cast<int>(file.draws.size()) == check.draws, "a newer archive is whole");
  for (int d = 1; d <= check.draws; ++d) {
    if (d <= liveDraws)
      require(qv::recordBytes(archive, d) == qv::recordBytes(liveArchive, d) || !qv::recordReads(qv::recordBytes(liveArchive, d)),
              "a held draw stays, unless it does not read");
    else
      require(!qv::drawFault(file.draws[d - 1], d <= qv::kLastCalendarDraw),
              "a new draw is one the add would take (a wheel of the calendar's years may not have been drawn)");
  }
  const std::string installed = qvfuzz::written(check.files, "datelista.txt");
  const qv::DateList list = qv::parseDateList(installed);
  require(list.unread.empty() && list.count == check.draws, "a newer archive comes with a date for every draw");
  const qv::DateList held = qv::parseDateList(liveFiles.dateList.value());
  const std::vector<std::string> lines = qv::splitLines(installed);
  for (size_t i = 0; i < held.rows.size(); ++i)
    require(held.rows[i].day == 0 || lines[i] == liveLines[i], "a held date line stays");
  for (int d = static_cast<int>(held.rows.size()) + 1; d <= check.draws; ++d)
    require(list.rows[d - 1].number == d &&
                !qv::newDateFault(list.rows[d - 1], qv::previousDatedDraw(d, list.rows)),
            "a new date line is one the add would write");
  return 0;
}
