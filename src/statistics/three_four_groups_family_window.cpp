/*
 * Builds the report window that ranks all intervals of one three- and four-number family, with the
 * catalogue's family names as its choices, and answers to Form82.
 */
#include "statistics/three_four_groups_family_window.h"

#include "statistics/three_four_groups_window.h"

TForm83* Form83 = nullptr;

namespace {

// Returns one name per catalogue family, in catalogue order; the report receives them as its
// family list.
QStringList nomiFamiglie() {
  QStringList names;
  for (const qv::SmallGroupFamily& family : qv::threeFourGroupCatalogue()) names << family.name;
  return names;
}

}  // namespace

TForm83::TForm83()
    : qv::SmallGroupReport("Form83", "MOSTRA TUTTI GLI INTERVALLI", nomiFamiglie(),
                           "Ritardi e Frequenze su Terzine e Quartine",
                           qv::widestSmallGroupRankingReport(qv::threeFourGroupCatalogue())) {}

qv::SmallGroupWindow* TForm83::gruppi() const { return Form82; }
