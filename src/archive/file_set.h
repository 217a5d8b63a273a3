#pragma once
// Puts several files of the program folder in place as one change, so that the
// draws file, its backup and the date list never disagree on disk.
#include <QString>
#include <string>
#include <vector>

namespace qv {

struct NewFile {
  QString name;
  std::string bytes;
};

// Writes the files in order, each to a new file that replaces the old one only when
// complete. When one fails, the files already replaced get their old contents back
// (a file that did not exist is removed again) and qv::FileError says so: on
// failure the folder is as it was.
void replaceFiles(const std::vector<NewFile>& files);

}  // namespace qv
