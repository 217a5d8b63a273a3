#pragma once
// The draws file and the date list agree when the list holds a date for every draw.
// A change cut short between writing the two files (a crash, or a second failure
// while the first file was being put back) can leave more draws than dates: the last
// draws show no date and no draw can be added. At start the last pair that agrees is
// put back.
#include <optional>
#include <string>

namespace qv {

// The files as found in the program folder; nullopt for a file that is missing or
// cannot be read.
struct StoredPair {
  std::optional<std::string> archive, dateList;              // arcena.sl1, datelista.txt
  std::optional<std::string> backupArchive, backupDateList;  // arcena2.sl1, datelista.bak
};

struct PairRepair {
  bool needed = false;
  std::string archive;                  // the draws file to put in place
  std::optional<std::string> dateList;  // the date list to put in place, when it changes
  std::string message;                  // what was done, for the user
};

// Nothing is needed when the files agree, or when the draws file or the date list is
// missing or does not read (the load reports that). When the draws file holds more
// draws than the list has dates, the kept generation is put back if it agrees with
// the date list (or with datelista.bak) and keeps at least every draw that has a
// date; otherwise the draws without a date are cut off. Either way the draws file
// found is to be kept as arcena2.sl1, so the repair can be undone by hand.
PairRepair planPairRepair(const StoredPair& files);

}  // namespace qv
