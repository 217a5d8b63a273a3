#pragma once
// The archive in memory and the cursor over it: the state that every analysis window
// reads and that only the archive's writers (and the main viewer, for the cursor) change.
#include <vector>

#include "archive/archive.h"
#include "archive/dates.h"

struct ArchiveState {
  // The archive of draws (draws file and national wheel).
  qv::Archive archivio;
  // Number of draws loaded, the number of the last draw.
  int ultimaestrazione = 0;
  // The draw the main window shows.
  int estrazionecorrente = 0;
  // The date list: row d-1 describes draw d; 10000 rows, rows never filled are 0.
  std::vector<qv::DateRow> dateestrazioni = std::vector<qv::DateRow>(qv::kMaxDraws);
  // Lines of the date list at its last parse; an added draw's line is numbered quantedate + 1.
  int quantedate = 0;
  // The last loads read the draws file (a number that does not read taken as not drawn)
  // and the date list, and the files agree: what is loaded is the archive the files hold.
  bool readWhole = false;
};
extern ArchiveState archiveState;
