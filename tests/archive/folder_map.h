#pragma once
// Test support: a program folder as a map of file names to contents, and the files a
// change puts in place applied to it as the change applies them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "archive/stored_files.h"

namespace qvtest {

using FolderMap = std::map<std::string, std::string>;

inline void putInPlace(FolderMap& folder, const qv::FileWrites& writes) {
  for (const qv::FileWrite& write : writes) {
    if (write.movedFrom) {
      ASSERT_TRUE(folder.contains(*write.movedFrom)) << "moves a file that is not there: " << *write.movedFrom;
      folder[write.name] = folder.at(*write.movedFrom);
      folder.erase(*write.movedFrom);
    } else {
      folder[write.name] = write.bytes;
    }
  }
}

// The folder holding the files of `files`.
inline FolderMap folderOf(const qv::StoredPair& files) {
  FolderMap folder;
  const std::pair<const char*, const std::optional<std::string>*> named[] = {
      {qv::kArchiveName, &files.archive}, {qv::kDateListName, &files.dateList},
      {qv::kArchiveBackupName, &files.backupArchive}, {qv::kDateListBackupName, &files.backupDateList}};
  for (const auto& [name, bytes] : named)
    if (*bytes) folder[name] = **bytes;
  return folder;
}

// The folder of `files` once `writes` are in place.
inline FolderMap after(const qv::StoredPair& files, const qv::FileWrites& writes) {
  FolderMap folder = folderOf(files);
  putInPlace(folder, writes);
  return folder;
}

inline qv::StoredPair storedOf(const FolderMap& folder) {
  const auto file = [&](const char* name) {
    const auto it = folder.find(name);
    return it == folder.end() ? std::nullopt : std::optional(it->second);
  };
  return {file(qv::kArchiveName), file(qv::kDateListName), file(qv::kArchiveBackupName), file(qv::kDateListBackupName)};
}

}  // namespace qvtest
