#pragma once
// The archive's files in the program folder, and the change that puts several of
// them in place as one, so that the draws file, its backup and the date list never
// disagree on disk.
#include <QString>
#include <string>
#include <vector>

#include "archive/stored_files.h"

namespace qv {

inline const QString kArchiveFile = kArchiveName;
inline const QString kArchiveBackup = kArchiveBackupName;  // the draws file before the last change
inline const QString kDateListFile = kDateListName;
inline const QString kDateListBackup = kDateListBackupName;  // the date list before the last update
inline const QString kArchiveDownload = "arcena3.sl1";       // the update's downloads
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
// The files a plan of the core puts in place, named in the program folder.
std::vector<NewFile> newFiles(const FileWrites& writes);

// arcena.sl1, datelista.txt and arcena2.sl1 as a change finds them: a missing file is
// nullopt, one that cannot be read throws qv::FileError (a change does not replace
// what it cannot read).
StoredPair liveFiles();
// The same as the start-up repair finds them: a file that cannot be read is nullopt,
// like a missing one, and left to the load to report.
StoredPair foundFiles();
// Tells whether a file of the program folder exists.
bool fileTaken(const std::string& name);

}  // namespace qv
