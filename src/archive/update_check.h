#pragma once
// The check of a downloaded update before it replaces anything: the draws file and
// the date list fetched from the update host against the live archive.
#include <string>
#include <string_view>

namespace qv {

struct DownloadCheck {
  enum Outcome {
    Newer,     // valid and longer than the live archive: replace both files
    NotNewer,  // no more draws than the live archive: nothing to do
    Invalid,   // longer but not a sound archive: nothing is replaced
  };
  Outcome outcome = NotNewer;
  std::string problem;  // for Invalid, what is wrong ("Attenzione: ...")
  int draws = 0;        // draws in the downloaded archive, when it is whole
};

// Checks a downloaded draws file and date list against the live archive of
// `liveDraws` draws. The download is newer when it is larger than the live file;
// it is sound when it is a file of 2 + 50n bytes whose every draw passes the check
// of a typed draw (qv::wheelFault: five different numbers 1..90 a wheel, or five
// zeros for a wheel not drawn) and a date list that reads with at least n lines.
DownloadCheck checkDownload(std::string_view archive, std::string_view dateList, int liveDraws);

}  // namespace qv
