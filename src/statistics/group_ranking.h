#pragma once
// The rankings of a catalogue of groups: every interval of one family scanned and
// ranked by one figure of one class ("Vai"), and the first of every family's ranking
// ranked again ("Il Migliore"). Each run returns its final state at once: the ranked
// entries and the scan of the last interval scanned.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/rich_text.h"
#include "statistics/group_catalogue.h"
#include "statistics/group_scan.h"

namespace qv {

// What an interval is ranked by: its current delay or its count of combinations
// ("Sortite") of one class (0 ambo, 1 terno...); the other figure goes beside it.
enum class RankFigure { Delay, Outs };
struct RankCriterion {
  RankFigure figure = RankFigure::Delay;
  int classIndex = 0;
  bool operator==(const RankCriterion&) const = default;
};

// The criterion of the two ranking combos ("Ritardo" or "Sortite"; "Ambo", "Terno"...,
// the first `classes` class names), exact texts; none for any other pair.
std::optional<RankCriterion> readRankCriterion(std::string_view figure, std::string_view cls, int classes);

struct RankedInterval {
  std::string name;
  int key = 0;    // the ranking figure
  int other = 0;  // the second figure
  bool operator==(const RankedInterval&) const = default;
};

struct FamilyRanking {
  // The intervals, best first; empty when there is no criterion.
  std::vector<RankedInterval> entries;
  // The scan of the family's last interval, as it stays on display.
  GroupResult lastScan;
};

// Scans every interval of the family, in list order, over the scope, and ranks them
// by the criterion, largest first (the exchange ranking, ties included).
FamilyRanking rankFamily(const Archive& archive, const GroupFamily& family, const GroupScope& scope,
                         std::optional<RankCriterion> criterion);

struct BestRanking {
  // "family interval" of each family's first-ranked interval, best first; empty when
  // there is no criterion.
  std::vector<RankedInterval> entries;
  // The ranking of the catalogue's last family, whose state stays on display.
  FamilyRanking lastFamily;
};

// Ranks every family of the catalogue in turn and ranks their first entries again.
BestRanking rankBestIntervals(const Archive& archive, GroupCatalogue catalogue, const GroupScope& scope,
                              std::optional<RankCriterion> criterion);

// The texts of a ranked line around its two figures, by criterion: for the delay of
// ambo " - Ritardo Ambo: ", " - Sortito: ", " Volte"; for its outs " - Ambo Sortito: ",
// " Volte - Ritardo: ", "".
struct RankLineTexts {
  std::string beforeKey, beforeOther, after;
};
RankLineTexts rankLineTexts(RankCriterion criterion);

// The report of a family ranking: three empty paragraphs, the title, an empty
// paragraph, one line an entry: the rank, twelve blanks, the interval and its figures.
std::vector<Paragraph> familyReport(const std::string& title, const std::vector<RankedInterval>& entries,
                                    RankCriterion criterion);
// The report of the best intervals: three empty paragraphs, the heading, the criterion
// line and an empty paragraph, then (with a criterion) one line a family.
std::vector<Paragraph> bestReport(const std::string& heading, const std::string& criterionLine,
                                  const std::vector<RankedInterval>& entries, std::optional<RankCriterion> criterion);

// The widest lines the two reports of a catalogue can hold, to size their lists: its longest
// names on all wheels, figures of five digits (a group's ambi over an archive of up to
// 10,000 draws), under each criterion of ambo and terno.
std::vector<Paragraph> widestFamilyReport(GroupCatalogue catalogue);
std::vector<Paragraph> widestBestReport(GroupCatalogue catalogue);

}  // namespace qv
