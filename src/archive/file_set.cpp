#include "archive/file_set.h"

#include <optional>

#include "platform/files.h"
#include "shared/errors.h"

namespace qv {

void replaceFiles(const std::vector<NewFile>& files) {
  std::vector<std::optional<std::string>> before;
  for (const auto& file : files)
    before.push_back(fileExists(file.name) ? std::optional(readFile(file.name)) : std::nullopt);

  size_t done = 0;
  try {
    for (; done < files.size(); ++done) writeFileAtomically(files[done].name, files[done].bytes);
  } catch (const Error& e) {
    std::string outcome = " Nessun file è stato modificato.";
    for (size_t i = 0; i < done; ++i) {
      try {
        if (before[i]) writeFileAtomically(files[i].name, *before[i]);
        else removeFile(files[i].name);
      } catch (const Error&) {
        outcome = " Attenzione: non è stato possibile rimettere com'era il file \"" +
                  files[i].name.toStdString() + "\".";
      }
    }
    throw FileError(e.what() + outcome);
  }
}

}  // namespace qv
