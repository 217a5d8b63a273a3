/*
 * Builds the report window for the best interval of every family of three- and four-number groups.
 * It is sized for the widest best-interval row in that catalogue and answers to Form82.
 */
#include "statistics/three_four_groups_best_window.h"

#include "statistics/three_four_groups_window.h"

TForm84* Form84 = nullptr;

TForm84::TForm84()
    : qv::SmallGroupReport("Form84", "I MIGLIORI INTERVALLI TRA TUTTI I GRUPPI", {},
                           "I Migliori Intervalli fra Tutti i Gruppi di Terzine e Quartine",
                           qv::widestSmallGroupBestReport(qv::threeFourGroupCatalogue())) {}

qv::SmallGroupWindow* TForm84::gruppi() const { return Form82; }
