/*
 * Builds the rankings of a group catalogue and the rich-text reports that show them. rankFamily
 * scans each interval with contagruppo and turns the chosen class's figures into entries.
 * rankBestIntervals calls it for each family, keeps each family's front entry under a "family
 * interval" name and ranks those again. The report builders put each entry on a line of its rank,
 * name and figures, and the widest reports feed them the longest names and five-digit figures.
 */
#include "statistics/group_ranking.h"

#include <array>

#include "statistics/ranking.h"

namespace qv {
namespace {

constexpr std::array<std::string_view, kGroupClasses> kClassNames = {"Ambo", "Terno", "Quaterna", "Cinquina"};

// The widest figure of a group report, and the four criteria its windows offer.
constexpr int kWidestFigure = 99999;
// Delay then outs, each for ambo and terno, so the widest reports cover both figures of the two
// classes a report window offers.
constexpr std::array<RankCriterion, 4> kReportCriteria = {
    {{RankFigure::Delay, 0}, {RankFigure::Delay, 1}, {RankFigure::Outs, 0}, {RankFigure::Outs, 1}}};
const char* const kWidestWheel = " Su Tutte le Ruote";

// The criterion picks which figure ranks: with a delay criterion the key is the delay and the
// other figure the combinations; with outs the two swap.
RankedInterval entryOf(std::string name, const ClassFigures& figures, RankCriterion criterion) {
  const bool delay = criterion.figure == RankFigure::Delay;
  return {std::move(name), delay ? figures.delay : figures.combinations,
          delay ? figures.combinations : figures.delay};
}

// Ranks largest key first by exchanges through ordinascambi, reading keys and swapping whole
// entries by index.
void rank(std::vector<RankedInterval>& entries) {
  ordinascambi(
      entries.size(), Sense::Descending, [&](std::size_t p) { return entries[p].key; },
      [&](std::size_t p, std::size_t q) { std::swap(entries[p], entries[q]); });
}

}  // namespace

std::optional<RankCriterion> readRankCriterion(std::string_view figure, std::string_view cls, int classes) {
  RankCriterion criterion;
  if (figure == "Ritardo") {
    criterion.figure = RankFigure::Delay;
  } else if (figure == "Sortite") {
    criterion.figure = RankFigure::Outs;
  } else {
    return std::nullopt;
  }
  // The class must be among the first `classes` names, capped at the four known; with classes 2,
  // "Quaterna" gives none even though it is a class name.
  for (int c = 0; c < classes && c < kGroupClasses; ++c)
    if (cls == kClassNames[c]) {
      criterion.classIndex = c;
      return criterion;
    }
  return std::nullopt;
}

FamilyRanking rankFamily(const Archive& archive, const GroupFamily& family, const GroupScope& scope,
                         std::optional<RankCriterion> criterion) {
  FamilyRanking ranking;
  for (const CatalogueInterval& interval : family.intervals) {
    // Each interval's scan replaces the previous one, so after the loop lastScan holds the last
    // interval's figures; the scan runs even without a criterion.
    ranking.lastScan = contagruppo(archive, Group(interval.numbers), scope);
    if (criterion)
      ranking.entries.push_back(
          entryOf(std::string(interval.name), ranking.lastScan[criterion->classIndex], *criterion));
  }
  rank(ranking.entries);
  return ranking;
}

BestRanking rankBestIntervals(const Archive& archive, GroupCatalogue catalogue, const GroupScope& scope,
                              std::optional<RankCriterion> criterion) {
  BestRanking best;
  for (const GroupFamily& family : catalogue) {
    best.lastFamily = rankFamily(archive, family, scope, criterion);
    // A family with no intervals, or a run without a criterion, adds nothing to the best list.
    if (criterion && !best.lastFamily.entries.empty()) {
      RankedInterval first = best.lastFamily.entries.front();
      first.name = std::string(family.name) + " " + first.name;
      best.entries.push_back(std::move(first));
    }
  }
  rank(best.entries);
  return best;
}

RankLineTexts rankLineTexts(RankCriterion criterion) {
  const std::string cls(kClassNames[criterion.classIndex]);
  // For the delay of terno this gives " - Ritardo Terno: ", " - Sortito: ", " Volte"; for its outs
  // " - Terno Sortito: ", " Volte - Ritardo: " and no closing text.
  if (criterion.figure == RankFigure::Delay) return {" - Ritardo " + cls + ": ", " - Sortito: ", " Volte"};
  return {" - " + cls + " Sortito: ", " Volte - Ritardo: ", ""};
}

namespace {

// The pieces of a ranked line after its name: the fixed texts black, the figures red bold.
void appendFigures(Paragraph& line, const RankedInterval& entry, RankCriterion criterion) {
  const RankLineTexts texts = rankLineTexts(criterion);
  line.push_back(wordsPiece(texts.beforeKey));
  line.push_back(figurePiece(entry.key));
  line.push_back(wordsPiece(texts.beforeOther));
  line.push_back(figurePiece(entry.other));
  if (!texts.after.empty()) line.push_back(wordsPiece(texts.after));
}

Piece headingPiece(const std::string& text, bool large) { return {text, Ink::Green, true, large}; }

}  // namespace

std::vector<Paragraph> familyReport(const std::string& title, const std::vector<RankedInterval>& entries,
                                    RankCriterion criterion) {
  std::vector<Paragraph> report(3);
  report.push_back({headingPiece(title, true)});
  report.emplace_back();
  // Entry i is shown with rank i + 1, so the entries must already be in ranked order.
  for (size_t i = 0; i < entries.size(); ++i) {
    Paragraph line = {{std::to_string(i + 1), Ink::Black, true}, wordsPiece(std::string(12, ' ')),
                      {entries[i].name, Ink::Red, true}};
    appendFigures(line, entries[i], criterion);
    report.push_back(std::move(line));
  }
  return report;
}

std::vector<Paragraph> bestReport(const std::string& heading, const std::string& criterionLine,
                                  const std::vector<RankedInterval>& entries, std::optional<RankCriterion> criterion) {
  std::vector<Paragraph> report(3);
  report.push_back({headingPiece(heading, true)});
  report.push_back({headingPiece(criterionLine, false)});
  report.emplace_back();
  // Without a criterion the report stops after the headings, whatever entries are passed.
  if (!criterion) return report;
  for (size_t i = 0; i < entries.size(); ++i) {
    Paragraph line = {{std::to_string(i + 1), Ink::Black, true}, wordsPiece(" - "),
                      {entries[i].name, Ink::Blue, true}};
    appendFigures(line, entries[i], *criterion);
    report.push_back(std::move(line));
  }
  return report;
}

std::vector<Paragraph> widestFamilyReport(GroupCatalogue catalogue) {
  const LongestNames names = longestNames(catalogue);
  // As many copies of the longest interval name as names.intervals gives, each with 99999 for both
  // figures, stand for the longest family a report can list.
  const std::vector<RankedInterval> entries(names.intervals, {names.interval, kWidestFigure, kWidestFigure});
  std::vector<Paragraph> lines;
  for (const RankCriterion criterion : kReportCriteria) {
    const std::vector<Paragraph> report = familyReport(names.family + kWidestWheel, entries, criterion);
    lines.insert(lines.end(), report.begin(), report.end());
  }
  return lines;
}

std::vector<Paragraph> widestBestReport(GroupCatalogue catalogue) {
  const LongestNames names = longestNames(catalogue);
  // One entry for each family, as a best report holds at most one line for each family, each with
  // the longest family-and-interval name.
  const std::vector<RankedInterval> entries(catalogue.size(), {names.familyInterval, kWidestFigure, kWidestFigure});
  std::vector<Paragraph> lines;
  for (const RankCriterion criterion : kReportCriteria) {
    const std::vector<Paragraph> report = bestReport(
        "I Migliori Intervalli fra Tutti", std::string("Ritardo di Terno") + kWidestWheel, entries, criterion);
    lines.insert(lines.end(), report.begin(), report.end());
  }
  return lines;
}

}  // namespace qv
