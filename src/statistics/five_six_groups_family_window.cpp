/*
 * Builds the ranking report for one family of five- and six-number groups, offering every
 * catalogued family name and sized for the widest ranking report.
 */
#include "statistics/five_six_groups_family_window.h"

#include "statistics/five_six_groups_window.h"

TForm65* Form65 = nullptr;

namespace {

// Family names in catalogue order, used as the report's choices.
QStringList nomiFamiglie() {
  QStringList names;
  for (const qv::SmallGroupFamily& family : qv::fiveSixGroupCatalogue()) names << family.name;
  return names;
}

}  // namespace

TForm65::TForm65()
    : qv::SmallGroupReport("Form65", "MOSTRA TUTTI GLI INTERVALLI", nomiFamiglie(),
                           "Ritardi e Frequenze su Cinquine e Sestine",
                           qv::widestSmallGroupRankingReport(qv::fiveSixGroupCatalogue())) {}

// Returns the global as it stands at call time, so it may be null.
qv::SmallGroupWindow* TForm65::gruppi() const { return Form64; }
