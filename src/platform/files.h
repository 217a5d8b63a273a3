#pragma once
// Whole-file operations in the program folder (the working directory). Every
// failure throws qv::FileError with a message naming the file; a rewrite goes to
// a new file that replaces the old one only when it is complete.
#include <QString>
#include <string>

namespace qv {

// The subfolder "files" of the program folder, created when missing.
QString filesFolder();

bool fileExists(const QString& name);
qint64 fileSize(const QString& name);  // throws when the file cannot be read
std::string readFile(const QString& name);
// Writes the bytes to a new file beside `name`, then puts it in place of `name`.
void writeFileAtomically(const QString& name, const std::string& bytes);
// Copies `from` to `to`, replacing `to` only once the copy is complete.
void copyFile(const QString& from, const QString& to);
// Removes the file; a file that is not there is not an error.
void removeFile(const QString& name);

}  // namespace qv
