// A saved document opened from disk (the Memorandum's ".MEM", the build-your-own
// system's ".TSR", the slip checker's ".SCH", the reduced system's ".SIR", the sestine
// system's ".SIS", the slip's ".SSC" and the other kinds' first line, the slip printer's
// calibration file), and the text a save writes back.
#include <algorithm>

#include "collectors/documents.h"
#include "fuzz.h"
#include "play/bet_slip.h"
#include "play/slip_checker.h"
#include "systems/build_your_own_document.h"
#include "systems/reduced_document.h"
#include "systems/sestine_document.h"

using qvfuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = qvfuzz::text(data, size);
  const std::vector<std::string> lines = qv::documentLines(bytes);
  for (int kind = 65; kind <= 72; ++kind) qv::firstLineMatches(*qv::documentKind(kind), lines);

  if (const auto memo = qv::readMemoDocument(lines)) {
    const std::vector<std::string> saved = qv::memoDocumentLines(*memo);
    require(saved.size() == qv::kMemoDocumentLines, "a Memorandum document has its 66 lines");
    for (size_t i = 0; i < saved.size(); ++i)
      require(saved[i] == qv::documentLine(lines, i), "the Memorandum keeps every line it read");
  }

  if (const auto system = qv::readSystemDocument(lines)) {
    const std::vector<std::string> saved = qv::systemDocumentLines(*system);
    require(saved.size() <= lines.size(), "a system document writes no line it did not read");
    // Its two counts are read with the standard integer conversion ("+4", "\t4" and "04"
    // read 4) and written again as numbers: what the document holds survives, not its bytes.
    require(qv::readSystemDocument(saved) == system, "a saved system opens again as it was");
  }

  if (const auto slips = qv::readSlipsDocument(lines)) {
    const std::vector<std::string> saved = qv::slipsDocumentLines(*slips);
    require(saved.size() == qv::kSlipsDocumentLines, "a slips document has its 122 lines");
    for (size_t i = 0; i < saved.size(); ++i)
      require(saved[i] == qv::documentLine(lines, i), "the slips document keeps every line it read");
    require(std::holds_alternative<qv::SlipGrid>(qv::readSlipGrid(slips->grid)), "an opened grid can be checked");
  }

  if (const auto reduced = qv::readReducedDocument(lines)) {
    const std::vector<std::string> saved = qv::reducedDocumentLines(*reduced);
    require(saved.size() <= lines.size(), "a reduced system writes no line it did not read");
    for (size_t i = 0; i < saved.size(); ++i)
      require(saved[i] == lines[i] || (i >= 25 && i < 29 && lines[i].empty() && saved[i] == "0") ||
                  (i == 1 || i == 31),  // numbers are written again without leading zeros or blanks
              "a reduced system keeps every line it read");
    require(qv::readReducedDocument(saved) == reduced, "a saved reduced system opens again as it was");
  }

  if (const auto sestine = qv::readSestineDocument(lines)) {
    const std::vector<std::string> saved = qv::sestineDocumentLines(*sestine);
    require(saved.size() <= lines.size(), "a sestine system writes no line it did not read");
    for (size_t i = 0; i < saved.size(); ++i)
      require(saved[i] == lines[i] || i == 1 || i == 42,  // numbers are written again without leading zeros or blanks
              "a sestine system keeps every line it read");
    require(qv::readSestineDocument(saved) == sestine, "a saved sestine system opens again as it was");
  }

  if (const auto slip = qv::readSlipDocument(lines)) {
    const std::vector<std::string> saved = qv::slipDocumentLines(*slip);
    require(saved.size() == qv::kSlipDocumentLines, "a slip document has its 89 lines");
    require(qv::readSlipDocument(saved) == slip, "a saved slip opens again as it was");
    require(slip->count <= 10 && slip->tenLottoCount <= 10, "a slip holds at most ten numbers a grid");
  }

  if (const auto calibration = qv::readCalibration(lines)) {
    require(calibration->horizontal == lines[0] && calibration->vertical == lines[1],
            "the calibration is the file's first two lines");
  }

  // Every character Windows-1252 defines survives a save and a new reading.
  const bool defined = std::none_of(bytes.begin(), bytes.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
  });
  if (defined) require(qv::documentLines(qv::documentBytes(lines)) == lines, "a saved document reads back the same");
  // Any text a control hands over, valid UTF-8 or not, can be saved.
  qv::documentBytes({std::string(bytes)});
  return 0;
}
