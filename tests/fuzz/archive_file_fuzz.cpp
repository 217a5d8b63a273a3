// The draws file "arcena.sl1" as read at start, after an add and before an edit.
#include "archive/archive.h"
#include "archive/dates.h"
#include "archive/draw_entry.h"
#include "fuzz.h"
#include "platform/errors.h"

using qvfuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = qvfuzz::text(data, size);
  qv::ArchiveFile file;
  try {
    file = qv::parseArchiveFile(bytes);
  } catch (const qv::Error&) {
    return 0;
  }
  const int n = static_cast<int>(file.draws.size());
  if (size < qv::kHeaderSize) {
    require(n == 0 && !file.warning, "a file shorter than its header holds no draw");
    return 0;
  }
  const size_t whole = qv::kHeaderSize + static_cast<size_t>(n) * qv::kRecordSize;
  require(qv::serializeArchiveFile(file) == bytes.substr(0, whole), "whole records come back byte for byte");
  require(file.warning.has_value() == (whole != size), "a partial last record, and only that, is warned of");

  qv::Archive archive;
  archive.draws = file.draws;
  for (int d : {-1, 0, 1, n, n + 1})
    for (int pos : {0, 1, qv::kPositions, qv::kPositions + 1, qv::kPositions + 6})
      require(archive.cell(pos, d) <= 90, "every cell reads a number of the Lotto or 0");
  if (n == 0) return 0;

  const std::string edited = qv::replaceDraw(bytes, n, file.draws.front());
  require(edited.size() == size, "an edit keeps the file's size");
  // An add after the draws of a date list as long as the archive, dated as the built-in
  // calendar dates it.
  if (n <= 200) {
    std::string dateList;
    for (int d = 1; d <= n; ++d) dateList += qv::formatDateLine(d, 6, 1, 1, 2000) + "\r\n";
    const auto added =
        qv::planAdd({std::string(bytes), dateList, std::nullopt}, file.draws.back(), qv::calendarRow(n + 1));
    require(added.ok() && added.value.back().name == qv::kArchiveName &&
                added.value.back().bytes.size() == whole + qv::kRecordSize,
            "the add appends one record");
  }
  return 0;
}
