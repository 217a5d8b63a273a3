#pragma once
// The archive's files in the program folder, and the change that puts several of
// them in place as one, so that the draws file, its backup and the date list never
// disagree on disk.
#include <QString>
#include <string>
#include <vector>

namespace qv {

inline const QString kArchiveFile = "arcena.sl1";
inline const QString kArchiveBackup = "arcena2.sl1";     // the draws file before the last change
inline const QString kDateListFile = "datelista.txt";
inline const QString kDateListBackup = "datelista.bak";  // the date list before the last update
inline const QString kArchiveDownload = "arcena3.sl1";     // the update's downloads
inline const QString kDateListDownload = "datelista2.txt";

struct NewFile {
  QString name;
  std::string bytes;
};

// Writes the files in order, each to a new file that replaces the old one only when
// complete. When one fails, the files already replaced get their old contents back
// (a file that did not exist is removed again) and qv::FileError says so, naming
// every file that could not be put back: on failure the folder is as it was.
void replaceFiles(const std::vector<NewFile>& files);

}  // namespace qv
