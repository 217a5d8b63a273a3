#pragma once
// The tables of the 90 numbers that the delay and frequency computations leave for
// the windows that read them. Each is kept for the ten wheels (`.main`: `ordine`,
// `ritardi`...) and for the national wheel (`.national`: `ordinenazionale`,
// `ritardinazionale`...), whose spans are in national draw numbers.
#include <string>

#include "shared/main_and_national.h"
#include "statistics/ninety_numbers.h"

struct StatisticsState {
  // Element k-1 describes row k of the result window; `ordine` (shared by both
  // computations) holds the number shown in that row.
  qv::MainAndNational<qv::NumberColumn> ordine, ritardi, ritardimassimi, sortite;
  // The span of the last of those computations.
  qv::MainAndNational<int> dallaestrazione, allaestrazione;
  // The sort last chosen in the delay window ("numero", "ritardo", "ritardostorico",
  // "probabilita") and in the frequency window ("numero", "sortite"); empty until then.
  std::string ordinamentoritardi, ordinamentofrequenze;
  // The bar chart: the window it was last drawn from ("rit" delays, "fre" frequencies)
  // and the top and bottom given to its bars.
  std::string modografico;
  int massimografico = 0, minimografico = 0;
  // The ten best decade-and-wheel pairs: "super" while their window shows the main
  // window's run, empty while it shows the decade window's; the wheel item of the pair
  // its exports last sent.
  std::string sorgentedecine, ruotadecina;
};
extern StatisticsState statisticsState;
