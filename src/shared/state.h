#pragma once
// The program-wide state that the windows share, one instance each for the run.
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "archive/dates.h"
#include "statistics/ninety_numbers.h"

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

// Notepad service and Memorandum.
extern int tipofile;          // kind of the document being saved or opened, 65 to 72
extern int memononsalvato;    // 1: the Memorandum changed since it was last saved or opened
extern QString provenienzamemo;  // description of the numbers being written into the Memorandum
extern int memopieno;         // 1: all 32 Memorandum slots are filled
extern int ruotagiapresente;  // 1: the wheel is among the items of the Memorandum's wheel combo
extern int numerisufficienti; // 1: the Memorandum holds enough numbers for an import
// The Memorandum's selection for export: entry i holds a selected number, 0 = free.
extern std::array<int, 32> numeriselezionati;
extern int quantiselezionati;
extern int numerodacolorare;  // the number to mark on a 90-number board

// Tables of the 90 numbers. The delay and frequency computations count into them,
// then rank them: element k-1 of each describes row k of their result window, and
// `ordine` (shared by both computations) holds the number shown in that row.
extern qv::NumberColumn ordine, ritardi, ritardimassimi, sortite;
// The span of the last of those computations.
extern int dallaestrazione, allaestrazione;
// Their twins for the national wheel, with the span in national draw numbers.
extern qv::NumberColumn ordinenazionale, ritardinazionale, ritardimassiminazionale, sortitenazionale;
extern int dallaestrazionenazionale, allaestrazionenazionale;
// The sort last chosen in the delay window ("numero", "ritardo", "ritardostorico",
// "probabilita") and in the frequency window ("numero", "sortite"); empty until then.
extern std::string ordinamentoritardi, ordinamentofrequenze;
// The bar chart: the window it was last drawn from ("rit" delays, "fre" frequencies)
// and the top and bottom given to its bars.
extern std::string modografico;
extern int massimografico, minimografico;

// Back to the state at program start, for the tests that start the windows anew.
void resetSharedState();
