/*
 * Looks up small-group families and intervals by name and counts each interval's numbers over the
 * archive. It turns the ambo and terno delays and outings into places, ranked largest first on the
 * chosen key with ordinascambi. It also ranks the best interval of every family across the
 * catalogue. It builds the report paragraphs for those rankings, plus widest-case reports with the
 * longest names and five-digit figures. It estimates the running time and words the question put
 * to the user.
 */
#include "statistics/small_groups.h"

#include <cstdint>

#include "statistics/group_catalogue.h"
#include "statistics/ranking.h"

namespace qv {

// Linear search: the first family whose name matches, nullptr when none does.
const SmallGroupFamily* findSmallGroupFamily(SmallGroupCatalogue catalogue, std::string_view name) {
  for (const SmallGroupFamily& family : catalogue)
    if (name == family.name) return &family;
  return nullptr;
}

const SmallGroupInterval* findSmallGroupInterval(const SmallGroupFamily& family, std::string_view name) {
  for (const SmallGroupInterval& interval : family.intervals)
    if (name == interval.name) return &interval;
  return nullptr;
}

// The first `family.size` numbers of the interval; the interval must hold at least that many.
std::vector<int> smallGroupNumbers(const SmallGroupFamily& family, const SmallGroupInterval& interval) {
  return {interval.numbers.begin(), interval.numbers.begin() + family.size};
}

GroupResult searchSmallGroup(const Archive& archive, std::span<const int> numbers, int wheel, Span span) {
  return contagruppo(archive, Group(numbers), GroupScope{wheel, span, true});
}

// Only the exact spellings are accepted, anything else gives nullopt; byOutings is set for
// "Sortite", terno for "Terno".
std::optional<SmallGroupKey> readSmallGroupKey(std::string_view order, std::string_view kind) {
  if ((order != "Ritardo" && order != "Sortite") || (kind != "Ambo" && kind != "Terno")) return std::nullopt;
  return SmallGroupKey{order == "Sortite", kind == "Terno"};
}

// By delay a line reads, for example, " - Ritardo Ambo: 12 - Sortito: 3 Volte"; by outings the
// tail is empty.
SmallGroupLineWords smallGroupLineWords(SmallGroupKey key) {
  if (!key.byOutings)
    return {key.terno ? " - Ritardo Terno: " : " - Ritardo Ambo: ", " - Sortito: ", " Volte"};
  return {key.terno ? " - Terno Sortito: " : " - Ambo Sortito: ", " Volte - Ritardo: ", ""};
}

namespace {

// Ranks the places by their keys, largest first, with the exchange sort.
void rank(std::vector<SmallGroupPlace>& places) {
  // The exchange swaps whole places, so name and other figure travel with the key.
  ordinascambi(
      places.size(), Sense::Descending, [&](std::size_t p) { return places[p].key; },
      [&](std::size_t p, std::size_t q) { std::swap(places[p], places[q]); });
}

// The key is the ranked figure: outings when byOutings, delay otherwise, and the other figure
// takes the remaining one.
SmallGroupPlace place(std::string name, const SmallGroupFigures& f, SmallGroupKey key) {
  const int delay = key.terno ? f.delayTerno : f.delayAmbo;
  const int outings = key.terno ? f.terni : f.ambi;
  return key.byOutings ? SmallGroupPlace{std::move(name), outings, delay}
                       : SmallGroupPlace{std::move(name), delay, outings};
}

// A figure in the 16 bits the rankings and the estimates always kept it in.
int word(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

SmallGroupRanking rankSmallGroupFamily(const Archive& archive, const SmallGroupFamily& family, int wheel, Span span,
                                       SmallGroupKey key) {
  SmallGroupRanking ranking;
  for (const SmallGroupInterval& interval : family.intervals) {
    // `last` is overwritten for each interval, so afterwards it holds the search of the family's
    // last interval.
    ranking.last = searchSmallGroup(archive, smallGroupNumbers(family, interval), wheel, span);
    // Each figure passes through `word`, so 40000 becomes -25536.
    const SmallGroupFigures f{word(ranking.last[0].delay), word(ranking.last[1].delay),
                              word(ranking.last[0].combinations), word(ranking.last[1].combinations)};
    ranking.figures.push_back(f);
    ranking.places.push_back(place(interval.name, f, key));
  }
  // Only the places are ranked: `figures` stays in interval order, so figures[i] need not match
  // places[i].
  rank(ranking.places);
  return ranking;
}

SmallGroupBest bestSmallGroupOfEveryFamily(const Archive& archive, SmallGroupCatalogue catalogue, int wheel,
                                           Span span, SmallGroupKey key) {
  SmallGroupBest best;
  for (const SmallGroupFamily& family : catalogue) {
    best.lastFamily = rankSmallGroupFamily(archive, family, wheel, span, key);
    // Each family must have at least one interval for front() to exist.
    const SmallGroupPlace& first = best.lastFamily.places.front();
    best.places.push_back({std::string(family.name) + " " + first.name, first.key, first.other});
  }
  rank(best.places);
  return best;
}

namespace {

std::vector<Paragraph> placeLines(std::vector<Paragraph> report, const std::vector<SmallGroupPlace>& places,
                                  SmallGroupKey key, const char* gap, Ink nameInk) {
  const SmallGroupLineWords words = smallGroupLineWords(key);
  for (std::size_t r = 0; r < places.size(); ++r) {
    // Rank from 1, gap, name in nameInk, then label1, key, label2 and the other figure.
    Paragraph line = {{std::to_string(r + 1), Ink::Black, true}, wordsPiece(gap), {places[r].name, nameInk, true},
                      wordsPiece(words.label1), figurePiece(places[r].key), wordsPiece(words.label2),
                      figurePiece(places[r].other)};
    // The tail is empty when ranking by outings, and then no piece is added.
    if (*words.tail) line.push_back(wordsPiece(words.tail));
    report.push_back(std::move(line));
  }
  report.emplace_back();
  return report;
}

}  // namespace

std::vector<Paragraph> smallGroupRankingReport(const std::string& title, const std::vector<SmallGroupPlace>& places,
                                               SmallGroupKey key) {
  // Three blank paragraphs, the green title, one blank, then the place lines.
  return placeLines({{}, {}, {}, {{title, Ink::Green, true, true}}, {}}, places, key, "            ", Ink::Red);
}

std::vector<Paragraph> smallGroupBestReport(const std::string& orderLine, const std::vector<SmallGroupPlace>& places,
                                            std::optional<SmallGroupKey> key) {
  std::vector<Paragraph> heading = {
      {}, {}, {}, {{"I Migliori Intervalli fra Tutti", Ink::Green, true, true}}, {{orderLine, Ink::Green, true}}, {}};
  // With no key, only the heading is returned and `places` is ignored.
  if (!key) return heading;
  return placeLines(std::move(heading), places, *key, " - ", Ink::Blue);
}

namespace {

// The widest figure of a report, and the four keys its windows offer.
constexpr int kWidestFigure = 99999;
constexpr std::array<SmallGroupKey, 4> kReportKeys = {{{false, false}, {false, true}, {true, false}, {true, true}}};
const char* const kWidestWheel = " Su Tutte le Ruote";

template <typename Report>
std::vector<Paragraph> everyKey(Report report) {
  std::vector<Paragraph> lines;
  // The four reports are concatenated in kReportKeys order: delay ambo, delay terno, outings ambo,
  // outings terno.
  for (const SmallGroupKey key : kReportKeys) {
    const std::vector<Paragraph> one = report(key);
    lines.insert(lines.end(), one.begin(), one.end());
  }
  return lines;
}

}  // namespace

std::vector<Paragraph> widestSmallGroupRankingReport(SmallGroupCatalogue catalogue) {
  const LongestNames names = longestNames(catalogue);
  // Every row carries the longest interval name and 99999 for both figures, so the reports reach
  // their largest text.
  const std::vector<SmallGroupPlace> places(names.intervals, {names.interval, kWidestFigure, kWidestFigure});
  return everyKey([&](SmallGroupKey key) { return smallGroupRankingReport(names.family + kWidestWheel, places, key); });
}

std::vector<Paragraph> widestSmallGroupBestReport(SmallGroupCatalogue catalogue) {
  const LongestNames names = longestNames(catalogue);
  const std::vector<SmallGroupPlace> places(catalogue.size(), {names.familyInterval, kWidestFigure, kWidestFigure});
  return everyKey([&](SmallGroupKey key) {
    return smallGroupBestReport(std::string("Ritardo di Terno") + kWidestWheel, places, key);
  });
}

// Integer steps, each cut to 16 bits: 10000 draws give 10000/1000*8 = 80; 40000 draws wrap to
// -25536 and give -200.
int fiveSixRankingSeconds(int draws) { return word(word(draws) / 1000 * 8); }

// From 10000 draws (80 seconds): "Terzine Consecutive" gives 400, "Quartine a Cifra Zerata" 160,
// the five listed families 152, any other family 80.
int threeFourRankingSeconds(int draws, std::string_view family) {
  const int seconds = fiveSixRankingSeconds(draws);
  if (family == "Terzine Consecutive") return word(seconds * 5);
  if (family == "Quartine a Cifra Zerata") return word(seconds * 2);
  for (const std::string_view doubled : {"Terzine Simmetriche", "Quartine Consecutive", "Quartine a Cifra Composta",
                                         "Quartine Bicifriche", "Quartine a Numeretti Gemellati"})
    if (family == doubled) return word(seconds * 2 - 8);
  return seconds;
}

int fiveSixBestSeconds(int draws, bool allWheels) {
  // 10000 draws give 100 seconds, or 1000 on all wheels.
  const int seconds = word(draws) / 100;
  return word(allWheels ? seconds * 10 : seconds);
}

int threeFourBestSeconds(int draws, bool allWheels) {
  // 10000 draws give 10000/100*2 = 200 seconds, or 2000 on all wheels.
  const int seconds = word(word(draws) / 100 * 2);
  return word(allWheels ? seconds * 10 : seconds);
}

// The ranking asks only on all wheels above 10 seconds; the best search asks above 30 seconds on
// any wheel.
bool smallGroupRankingAsks(int seconds, bool allWheels) { return allWheels && seconds > 10; }
bool smallGroupBestAsks(int seconds) { return seconds > 30; }

std::string smallGroupRankingQuestion(int seconds) {
  return "Attenzione: il seguente calcolo su Tutte le Ruote richiede circa " + std::to_string(seconds) +
         " secondi. Vuoi Continuare?";
}

std::string smallGroupBestQuestion(int draws, int seconds) {
  int minutes = seconds / 60, rest = seconds % 60;
  // For 150 seconds this gives 2 minutes and 30; a quotient of zero or below (any count under 60,
  // negatives included) shows 0 minutes and the whole count.
  if (seconds / 60 <= 0) minutes = 0, rest = seconds;
  return "Il calcolo verrà eseguito su " + std::to_string(draws) + " estrazioni e richiederà circa " +
         std::to_string(seconds) + " secondi (circa " + std::to_string(minutes) + " minuti e " +
         std::to_string(rest) + " secondi). Vuoi Continuare?";
}

}  // namespace qv
