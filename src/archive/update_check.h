#pragma once
// The check of a downloaded update before it replaces anything: the draws file and
// the date list fetched from the update host against the live files. An update only
// adds: the draws and dates the archive holds stay as they are, and every new draw and
// date passes the add's own checks.
#include <string>
#include <string_view>

#include "archive/stored_files.h"

namespace qv {

struct DownloadCheck {
  enum Outcome {
    Newer,     // sound and longer than the live archive: put `files` in place
    NotNewer,  // no more draws than the live archive: nothing to do
    Invalid,   // longer but refused: nothing is replaced
  };
  Outcome outcome = NotNewer;
  std::string problem;  // for Invalid, what is wrong ("Attenzione: ...")
  int draws = 0;        // draws in the downloaded archive, when it is whole
  FileWrites files;     // for Newer: the files to put in place, in order
};

// Checks a downloaded draws file and date list against the live files (a missing live
// file holds nothing). The download is newer when it is larger than the live draws
// file; it is taken when it is a file of 2 + 50n bytes that holds every draw of the live
// file unchanged (a live draw that does not read may take the download's, when the numbers
// of it that read are the download's), whose every further draw passes the add's check of a new draw
// (qv::drawFault: five different numbers 1..90 on every wheel, or five zeros for a
// wheel not drawn up to the calendar's last draw), and with a date list of
// at least n lines of the date list's layout, which holds every date line of the live
// list past the calendar unchanged and whose further lines, each numbered by its draw,
// pass the add's check of a new date (qv::newDateFault) after the nearest earlier dated
// draw. The files put in place: the
// live draws file kept as arcena2.sl1 and the live date list as datelista.bak, the date
// list (the live lines, then the downloaded lines of the new draws), the draws file.
// Throws qv::Error while the live files disagree (qv::pairFault).
DownloadCheck checkDownload(const StoredPair& live, std::string_view archive, std::string_view dateList);

}  // namespace qv
