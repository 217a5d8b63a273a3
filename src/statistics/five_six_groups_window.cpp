/*
 * Configures the shared small-group window for the five- and six-number catalogue. It links that
 * window to its two reports: Form65 for one family's ranking and Form66 for the best interval of
 * all families.
 */
#include "statistics/five_six_groups_window.h"

#include "shared/look.h"
#include "statistics/five_six_groups_best_window.h"
#include "statistics/five_six_groups_family_window.h"

TForm64* Form64 = nullptr;

namespace {

const QColor kGreen(0x00, 0x80, 0x00);

// The kind fixes what the generic window shows: the catalogue, 6 labels and 4 classes, the
// Cinquina/Sestina wording, the help text, five panel colours with green twice, and the time
// estimates; rankingSeconds ignores its text and uses only the draw count.
const qv::SmallGroupWindowKind kKind = {
    .catalogue = qv::fiveSixGroupCatalogue(),
    .labels = 6,
    .classes = 4,
    .subtitle = {"Label71", "Label72"},
    .groups = "Cinquine e Sestine",
    .groupWords = {"Cinquina", "Sestina"},
    .help = "Scegli il Gruppo di Cinquine o Sestine e l'intervallo da analizzare, imposta da che estrazione a "
        "che estrazione eseguire il calcolo, scegli la ruota e clicca \"Cerca\". Ti verranno mostrati i "
        "dati statistici riguardanti l'intervallo selezionato divisi per Ambo, Terno etc. e tramite le "
        "finestre bianche a lato delle statistiche potrai visualizzare le estrazioni in cui è uscito ambo, "
        "terno etc. Sulla sinistra diventerà disponibile il pulsante per stampare i risultati ottenuti. "
        "Inoltre, tramite la sezione verde in basso, potrai vedere tutti gli intervalli del gruppo "
        "prescelto ordinati per ritardo o sortita di ambo o terno, dovrai semplicemente impostare i "
        "parametri di ricerca (ritardo/sortite ambo/terno) e cliccare il pulsante \"Vai\". Tramite il "
        "pulsante \"Il Migliore\", invece, potrai trovare il migliore intervallo tra tutti gli intervalli "
        "di tutti i gruppi disponibili. Potrai anche esportare un intero intervallo a Memorandum.",
    .panels = {qv::look::kOlive, kGreen, qv::look::kMaroon, qv::look::kNavy, kGreen},
    .spinnerSearches = true,
    .rankingSeconds = [](int draws, std::string_view) { return qv::fiveSixRankingSeconds(draws); },
    .bestSeconds = qv::fiveSixBestSeconds,
};

}  // namespace

TForm64::TForm64() : qv::SmallGroupWindow("Form64", "Ritardi e Frequenze su Gruppi di Cinquine e Sestine - Quadrivento", kKind) {}

// Both links return the globals as they stand at call time, so either may be null.
qv::SmallGroupReport* TForm64::rapportoFamiglia() const { return Form65; }
qv::SmallGroupReport* TForm64::rapportoMigliori() const { return Form66; }
