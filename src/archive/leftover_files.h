#pragma once
// What a write cut short by the end of the program (a kill, a power cut) leaves in the
// program folder: the new file that was to replace the old one ("<name>.tmp", see
// qv::FileWriter) and an update's downloads.
namespace qv {

// Removes, at start, the files the writers of the archive and of the settings leave so:
// the ".tmp" files of the draws file, the date list, the national file, their kept
// generations, the repair's kept draws files and date lists and the downloads, in the program folder;
// the downloads themselves; the ".tmp" files of the settings in the folder "files".
// No other file is touched: a user's, or a document's, stays as it is.
void removeLeftoverFiles();

}  // namespace qv
