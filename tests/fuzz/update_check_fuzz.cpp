// The downloaded draws file and date list checked before an update replaces anything.
// Input: a line with the live archive's draw count, a line with the size of the
// downloaded draws file, then that file and the downloaded date list.
#include "archive/archive.h"
#include "archive/dates.h"
#include "archive/update_check.h"
#include "fuzz.h"
#include "platform/errors.h"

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

  const qv::DownloadCheck check = qv::checkDownload(archive, dates, *live);
  const size_t liveSize = qv::kHeaderSize + static_cast<size_t>(*live) * qv::kRecordSize;
  require((check.outcome == qv::DownloadCheck::NotNewer) == (archive.size() <= liveSize),
          "only a larger file is a candidate");
  require((check.outcome == qv::DownloadCheck::Invalid) == !check.problem.empty(), "a refusal says why");
  if (check.outcome == qv::DownloadCheck::Newer) {
    require(check.draws > *live, "a newer archive has more draws");
    const qv::ArchiveFile file = qv::parseArchiveFile(archive);
    require(!file.warning && static_cast<int>(file.draws.size()) == check.draws, "a newer archive is whole");
    for (const qv::DrawRecord& draw : file.draws)
      for (int w = 1; w <= qv::kWheels; ++w)
        require(!qv::wheelFault(qv::recordWheel(draw, w)), "a newer archive holds only draws the add would take");
    const qv::DateList list = qv::parseDateList(dates);
    require(!list.error && list.count >= check.draws, "a newer archive comes with a date for every draw");
  }
  return 0;
}
