// The national wheel file "ruotanazionale.dat" as read at start.
#include "archive/national.h"
#include "fuzz.h"
#include "platform/errors.h"

using qvfuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qv::NationalFile file;
  try {
    file = qv::parseNationalFile(qvfuzz::text(data, size));
  } catch (const qv::Error&) {
    return 0;
  }
  require(file.error ? file.draws.size() < static_cast<size_t>(file.count)
                     : file.draws.size() == static_cast<size_t>(file.count),
          "every counted line is read unless the parse ended early");
  // The draws read, written back as lines, read again the same.
  std::string lines;
  for (const qv::NationalDraw& draw : file.draws) {
    for (auto number : draw) require(number <= 90, "every number is one of the Lotto or 0");
    lines += qv::formatNationalLine(draw) + "\r\n";
  }
  const qv::NationalFile again = qv::parseNationalFile(lines);
  require(!again.error && again.draws == file.draws, "written lines read back the same draws");

  qv::Archive archive;
  archive.national = file.draws;
  const int last = qv::kNationalOffset + static_cast<int>(file.draws.size());
  for (int d : {qv::kNationalOffset, qv::kNationalOffset + 1, last, last + 1})
    if (const auto draw = archive.nationalOf(d)) require((*draw)[0] != 0, "a national draw starts with a number");
  return 0;
}
