#pragma once
// What a write cut short by the end of the program (a kill, a power cut) leaves in the
// program folder: an update's downloads and the new files of the settings' writers.
// A change of the archive leaves its new files in the change's folder, which the start
// empties once the change is completed or undone.
namespace qv {

// Removes, at start, with the archive's lock held: the downloads of an update that no
// copy of the program is making and its lock file, the new files no writer holds of the
// downloads and of the settings in the folder "files", and what a setting aside of the
// archive's lock file cut short left. No other file is touched: a user's, or a document's,
// stays as it is.
void removeLeftoverFiles();

}  // namespace qv
