/*
 * Counts how often numbers come out at fixed extraction positions, and how long they wait between
 * outings, over a span of draws. It builds three results from those counts: the table of the 90
 * numbers at one position, the figures of one number, and the ranked list of every case. Each scan
 * walks the draws first..last in order and feeds one Tally per number and archive cell. The
 * figures are read only after the scan, because the running delay is measured to the span's last
 * draw. The table and the case list are then reordered by an exchange ranking whose swap callback
 * moves whole rows, and the case list is cut to the places asked for before it is turned into
 * report lines or an export list.
 */
#include "methods/fixed_extract.h"

#include <algorithm>
#include <utility>

#include "statistics/ranking.h"

namespace qv {

namespace {

// The running counters of one case. Keeping the draw of the last outing in place
// of a delay that every draw ages gives the same figures without touching every
// case at every draw: the delay at draw d is d - lastOut.
struct Tally {
  // Starting lastOut at first - 1 makes the first outing's delay count the draws from the span
  // start, the outing draw included: with first 1, an outing at draw 5 gives a delay of 5.
  int lastOut = 0;
  int outings = 0;
  int longest = 0;

  // A second outing in the same draw (on all wheels) measures draw - lastOut = 0, so it adds an
  // outing but cannot raise longest.
  void outing(int draw) {
    longest = std::max(longest, draw - lastOut);
    lastOut = draw;
    ++outings;
  }
  // An empty span (last < first) reads as all zeros. Otherwise the delay runs from the last outing
  // to the span end: last 200 and lastOut 190 give 10.
  PositionFigures figures(int first, int last) const {
    if (last < first) return {};
    return {last - lastOut, outings, longest};
  }
};

bool isNumber(int n) { return n >= 1 && n <= 90; }

// Wheel 0 stands for every wheel 1..kWheels; any other value is taken as that single wheel, as
// given.
std::pair<int, int> wheelsInScope(int wheel) { return wheel == 0 ? std::pair{1, kWheels} : std::pair{wheel, wheel}; }

// Integer division of the span length (last - first, not the count of draws) by the outings: first
// 1, last 201 and 10 outings give 20. No outings give 0 instead of a division by zero.
int frequencyOf(int first, int last, int outings) { return outings > 0 ? (last - first) / outings : 0; }

}  // namespace

// The 1-based position of a menu text, or nullopt for any text not in kPositionItems.
std::optional<int> positionOfItem(std::string_view text) {
  const auto it = std::find(kPositionItems.begin(), kPositionItems.end(), text);
  if (it == kPositionItems.end()) return std::nullopt;
  return static_cast<int>(it - kPositionItems.begin()) + 1;
}

PositionTable positionTable(const Archive& archive, int wheel, int position, int first, int last) {
  // Indexed by the number 1..90; element 0 stays unused.
  std::array<Tally, 91> tally;
  for (Tally& t : tally) t.lastOut = first - 1;
  const auto [fromWheel, toWheel] = wheelsInScope(wheel);
  for (int d = first; d <= last; ++d) {
    for (int w = fromWheel; w <= toWheel; ++w) {
      // Cells run five per wheel, so wheel 3, position 2 reads cell 12. Values outside 1..90, such
      // as the 0 of a draw without that wheel, are skipped.
      const int n = archive.cell(5 * (w - 1) + position, d);
      if (isNumber(n)) tally[n].outing(d);
    }
  }
  PositionTable table;
  for (int n = 1; n <= 90; ++n) {
    const PositionFigures f = tally[n].figures(first, last);
    table.ordine[n - 1] = n;
    table.ritardi[n - 1] = f.delay;
    table.sortite[n - 1] = f.outings;
    table.ritardimassimi[n - 1] = f.longestDelay;
  }
  return table;
}

std::array<PositionFigures, kExtracts> numberPositionFigures(const Archive& archive, int number, int wheel,
                                                              int first, int last) {
  std::array<PositionFigures, kExtracts> figures{};
  // An out-of-range number gets the figures of a case never drawn: delay last - first + 1, no
  // outings and longest 0, or all zeros for an empty span.
  if (!isNumber(number)) {
    for (PositionFigures& f : figures) f = Tally{first - 1}.figures(first, last);
    return figures;
  }
  // Each position builds its full 90-number table and keeps a single row, so this runs five
  // complete scans.
  for (int k = 1; k <= kExtracts; ++k) {
    const PositionTable table = positionTable(archive, wheel, k, first, last);
    figures[k - 1] = {table.ritardi[number - 1], table.sortite[number - 1], table.ritardimassimi[number - 1]};
  }
  return figures;
}

void sortPositionTable(PositionTable& table, PositionSort sort) {
  const auto keyOf = [&table, sort](std::size_t r) {
    switch (sort) {
      case PositionSort::Number: return table.ordine[r];
      case PositionSort::Delay: return table.ritardi[r];
      case PositionSort::Outings: return table.sortite[r];
      case PositionSort::LongestDelay: return table.ritardimassimi[r];
      // Delay minus longest delay is highest when the current delay is nearest to, or past, the
      // longest one recorded.
      case PositionSort::Probability: return table.ritardi[r] - table.ritardimassimi[r];
    }
    return 0;
  };
  // Only the number sort runs ascending. The swap keeps the four columns of a row together.
  ordinascambi(90, sort == PositionSort::Number ? Sense::Ascending : Sense::Descending, keyOf,
               [&table](std::size_t p, std::size_t q) {
                 std::swap(table.ordine[p], table.ordine[q]);
                 std::swap(table.ritardi[p], table.ritardi[q]);
                 std::swap(table.sortite[p], table.sortite[q]);
                 std::swap(table.ritardimassimi[p], table.ritardimassimi[q]);
               });
}

std::optional<CaseRanking> caseRankingOfItem(std::string_view text) {
  const auto it = std::find(kCaseRankingItems.begin(), kCaseRankingItems.end(), text);
  if (it == kCaseRankingItems.end()) return std::nullopt;
  // The index in kCaseRankingItems is used as the enum value, so that array and CaseRanking must
  // stay in the same order.
  return static_cast<CaseRanking>(it - kCaseRankingItems.begin());
}

std::vector<BestCase> bestCases(const Archive& archive, int first, int last, CaseRanking ranking, int count) {
  // One tally row per archive cell 1..kPositions; row 0 is unused.
  std::array<std::array<Tally, 91>, kPositions + 1> tally;
  for (auto& row : tally) {
    for (Tally& t : row) t.lastOut = first - 1;
  }
  for (int d = first; d <= last; ++d) {
    for (int p = 1; p <= kPositions; ++p) {
      const int n = archive.cell(p, d);
      if (isNumber(n)) tally[p][n].outing(d);
    }
  }

  std::vector<BestCase> cases;
  cases.reserve(kAllCases);
  for (int p = 1; p <= kPositions; ++p) {
    for (int n = 1; n <= 90; ++n) {
      const PositionFigures f = tally[p][n].figures(first, last);
      // Cell p splits into wheel (p-1)/5+1 and extract (p-1)%5+1, so cell 12 is wheel 3, extract
      // 2.
      cases.push_back({(p - 1) / kExtracts + 1, (p - 1) % kExtracts + 1, n, f.delay, f.longestDelay, f.outings,
                       frequencyOf(first, last, f.outings)});
    }
  }

  // A negative count gives an empty list; a count above 4,500 keeps every case.
  const std::size_t places = static_cast<std::size_t>(std::clamp(count, 0, kAllCases));
  const auto keyOf = [&cases, ranking](std::size_t c) {
    switch (ranking) {
      case CaseRanking::Delayed: return cases[c].delay;
      case CaseRanking::Frequent: return cases[c].outings;
      case CaseRanking::Probable: return cases[c].freqRit();
    }
    return 0;
  };
  // The Probable ranking puts the smallest frequency minus delay first; Delayed and Frequent put
  // the largest key first.
  ordinascambiPlaces(cases.size(), places, ranking == CaseRanking::Probable ? Sense::Ascending : Sense::Descending,
                     keyOf, [&cases](std::size_t p, std::size_t q) { std::swap(cases[p], cases[q]); });
  cases.resize(places);
  return cases;
}

std::string caseDescription(const BestCase& c) {
  // Indexed by wheel - 1, so c.wheel must lie in 1..10.
  static constexpr std::array<std::string_view, kWheels> wheelNames = {
      "Bari", "Cagliari", "Firenze", "Genova", "Milano", "Napoli", "Palermo", "Roma", "Torino", "Venezia"};
  return std::to_string(c.extract) + "° Pos.  Num. " + std::to_string(c.number) + " su " +
         std::string(wheelNames[c.wheel - 1]);
}

Paragraph caseLine(int place, const BestCase& c) {
  return {{std::to_string(place), Ink::Black, true},
          wordsPiece("- "),
          {caseDescription(c), Ink::Blue, true},
          wordsPiece(" | Ritardo: "),
          figurePiece(c.delay),
          wordsPiece(" Estr."),
          wordsPiece(" | Sortite: "),
          figurePiece(c.outings),
          wordsPiece(" | Frequenza: "),
          figurePiece(c.frequency),
          wordsPiece(" | Max Rit St: "),
          figurePiece(c.longestDelay),
          wordsPiece(" | Freq-Rit: "),
          differencePiece(c.freqRit())};
}

ExportList bestCasesExport(const std::vector<BestCase>& cases) {
  std::array<int, kExportPositions> numbers{};
  // Missing cases leave their slots at 0, and the array goes to dropRepeats as it stands.
  for (std::size_t k = 0; k < numbers.size() && k < cases.size(); ++k) numbers[k] = cases[k].number;
  return dropRepeats(numbers);
}

}  // namespace qv
