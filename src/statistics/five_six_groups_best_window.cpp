/*
 * Builds the report of the best interval across all five- and six-number group families, sized for
 * the widest best report, with Form64 as its groups window.
 */
#include "statistics/five_six_groups_best_window.h"

#include "statistics/five_six_groups_window.h"

TForm66* Form66 = nullptr;

TForm66::TForm66()
    : qv::SmallGroupReport("Form66", "I MIGLIORI INTERVALLI TRA TUTTI I GRUPPI", {},
                           "I Migliori Intervalli fra Tutti i Gruppi di Cinquine e Sestine",
                           qv::widestSmallGroupBestReport(qv::fiveSixGroupCatalogue())) {}

// Returns the global as it stands at call time, so it may be null.
qv::SmallGroupWindow* TForm66::gruppi() const { return Form64; }
