#include "archive/file_set.h"

#include <optional>

#include "platform/errors.h"
#include "platform/files.h"

namespace qv {

void replaceFiles(const std::vector<NewFile>& files) {
  std::vector<std::optional<std::string>> before;
  for (const auto& file : files)
    before.push_back(fileExists(file.name) ? std::optional(readFile(file.name)) : std::nullopt);

  size_t done = 0;
  try {
    for (; done < files.size(); ++done) writeFileAtomically(files[done].name, files[done].bytes);
  } catch (const Error& e) {
    std::vector<std::string> notRestored;
    for (size_t i = 0; i < done; ++i) {
      try {
        if (before[i]) writeFileAtomically(files[i].name, *before[i]);
        else removeFile(files[i].name);
      } catch (const Error&) {
        notRestored.push_back("\"" + files[i].name.toStdString() + "\"");
      }
    }
    std::string outcome = " Nessun file è stato modificato.";
    if (notRestored.size() == 1) {
      outcome = " Attenzione: non è stato possibile rimettere com'era il file " + notRestored[0] + ".";
    } else if (!notRestored.empty()) {
      outcome = " Attenzione: non è stato possibile rimettere com'erano i file " + notRestored[0];
      for (size_t i = 1; i < notRestored.size(); ++i) outcome += (i + 1 < notRestored.size() ? ", " : " e ") + notRestored[i];
      outcome += ".";
    }
    throw FileError(e.what() + outcome);
  }
}

std::vector<NewFile> newFiles(const FileWrites& writes) {
  std::vector<NewFile> files;
  for (const FileWrite& write : writes) files.push_back({QString::fromStdString(write.name), write.bytes});
  return files;
}

namespace {

std::optional<std::string> liveFile(const QString& name) {
  return fileExists(name) ? std::optional(readFile(name)) : std::nullopt;
}

std::optional<std::string> foundFile(const QString& name) {
  try {
    return liveFile(name);
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace

StoredPair liveFiles() { return {liveFile(kArchiveFile), liveFile(kDateListFile), liveFile(kArchiveBackup)}; }

StoredPair foundFiles() { return {foundFile(kArchiveFile), foundFile(kDateListFile), foundFile(kArchiveBackup)}; }

bool fileTaken(const std::string& name) { return fileExists(QString::fromStdString(name)); }

}  // namespace qv
