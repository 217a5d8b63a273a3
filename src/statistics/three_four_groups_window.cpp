/*
 * Sets up the shared small-group window for the catalogue of three- and four-number groups and
 * links it to its two reports. Form83 ranks one family's intervals and Form84 holds the best
 * intervals. Search, batches, marks, print and export all come from qv::SmallGroupWindow; the code
 * here only supplies the kind description and the two report getters.
 */
#include "statistics/three_four_groups_window.h"

#include "shared/look.h"
#include "statistics/three_four_groups_best_window.h"
#include "statistics/three_four_groups_family_window.h"

TForm82* Form82 = nullptr;

namespace {

// These are the settings the shared window reads: the catalogue, the label and class counts (4 and
// 3), the subtitle label names, the group words, the help text, five olive panels, spinnerSearches
// off, and the time estimates for the ranking and best-interval batches.
const qv::SmallGroupWindowKind kKind = {
    .catalogue = qv::threeFourGroupCatalogue(),
    .labels = 4,
    .classes = 3,
    .subtitle = {"Label10", "Label11"},
    .groups = "Terzine e Quartine",
    .groupWords = {"Terzina", "Quartina"},
    .help = "Scegli il Gruppo di Terzine o Quartine e l'intervallo da analizzare, imposta da che estrazione a "
        "che estrazione eseguire il calcolo, scegli la ruota e clicca \"Cerca\". Ti verranno mostrati i "
        "dati statistici riguardanti l'intervallo selezionato divisi per Ambo, Terno e Quaterna e tramite "
        "le finestre bianche a lato delle statistiche potrai visualizzare le estrazioni in cui è uscito "
        "ambo, terno etc. Sulla sinistra diventerà disponibile il pulsante per stampare i risultati "
        "ottenuti. Inoltre, tramite la sezione verde in basso, potrai vedere tutti gli intervalli del "
        "gruppo prescelto ordinati per ritardo o sortita di ambo o terno, dovrai semplicemente impostare i "
        "parametri di ricerca (ritardo/sortite ambo/terno) e cliccare il pulsante \"Vai\". Tramite il "
        "pulsante \"Il Migliore\", invece, potrai trovare il migliore intervallo tra tutti gli intervalli "
        "di tutti i gruppi disponibili. Potrai anche esportare un intero intervallo a Memorandum.",
    .panels = {qv::look::kOlive, qv::look::kOlive, qv::look::kOlive, qv::look::kOlive, qv::look::kOlive},
    .spinnerSearches = false,
    .rankingSeconds = qv::threeFourRankingSeconds,
    .bestSeconds = qv::threeFourBestSeconds,
};

}  // namespace

TForm82::TForm82() : qv::SmallGroupWindow("Form82", "Ritardi e Frequenze su Gruppi di Terzine e Quartine - Quadrivento", kKind) {}

// Both getters return the global pointers as they are at the time of the call, so they give
// nullptr until those globals are assigned.
qv::SmallGroupReport* TForm82::rapportoFamiglia() const { return Form83; }
qv::SmallGroupReport* TForm82::rapportoMigliori() const { return Form84; }
