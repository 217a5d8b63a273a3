#pragma once
// The program-wide state that the windows share, one instance each for the run.
#include <string>
#include <vector>

#include "archive/archive.h"
#include "archive/dates.h"

// The archive of draws (draws file and national wheel); only the archive's own
// windows write it.
extern qv::Archive archivio;
// Number of draws loaded, the number of the last draw.
extern int ultimaestrazione;
// The draw the main window shows.
extern int estrazionecorrente;
// The date list: row d-1 describes draw d; 10000 rows, rows never filled are 0.
extern std::vector<qv::DateRow> dateestrazioni;
// Lines of the date list at its last parse; an added draw's line is numbered quantedate + 1.
extern int quantedate;

// Flags between windows: 1 = set, 0 = clear.
extern int simulazione;          // back-tests run: "Indietro"/"Avanti" stay silent at the ends
extern int nonmostrare;          // delay and frequency results are refreshed without showing their windows
extern int risultatinazionale;   // the national-wheel window has results on display
extern int mostrasuggerimento;   // show the hint on picking numbers

// Back to the state at program start, for the tests that start the windows anew.
void resetSharedState();
