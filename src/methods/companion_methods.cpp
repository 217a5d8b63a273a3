/*
 * Computes the companion methods from an Archive in which number(draw, wheel, k) is 0 when the
 * wheel was not drawn. The readers turn combo texts into Checked values that carry an Italian
 * refusal. The distance method ranks the gaps between consecutive draws. WheelHistory gathers, per
 * wheel, the pairs drawn together and the turn of each number's last outing; the lamp and astral
 * forecasts and their back-tests feed it draw by draw through Walk, so each draw is added once
 * while the turns advance. The numerology part folds dates and names into single numbers.
 */
#include "methods/companion_methods.h"

#include <algorithm>
#include <bitset>
#include <utility>

#include "statistics/ninety_numbers.h"
#include "statistics/ranking.h"

namespace qv {

namespace {

constexpr std::string_view kFirstItem = "Prima Estrazione";
constexpr std::string_view kLastItem = "Ultima Estrazione";
// Index w - 1 holds wheel w, the same numbering readMethodWheel returns.
constexpr std::array<std::string_view, 10> kWheelNames = {"Bari",   "Cagliari", "Firenze", "Genova", "Milano",
                                                         "Napoli", "Palermo",  "Roma",    "Torino", "Venezia"};

std::string notANumber(std::string_view text) {
  return "Attenzione: \"" + std::string(text) + "\" non è un numero di estrazione valido";
}

// A zero first extract marks a wheel that was not drawn in that draw.
bool wheelDrawn(const Archive& archive, int draw, int wheel) { return archive.number(draw, wheel, 1) != 0; }

// A number brought into 1..90 after a distance was added.
int intoLotto(int n) {
  // One correction each way is enough for inputs from -89 to 180: 80 + 15 = 95 becomes 5, and 3 -
  // 10 = -7 becomes 83.
  if (n > 90) n -= 90;
  if (n <= 0) n += 90;
  return n;
}

// Key index i stands for number i + 1; if fewer than three indices come back, the remaining slots
// stay 0.
MethodNumbers firstThree(const std::vector<int>& keys) {
  const std::vector<std::size_t> top = ordinascambiPrimi(keys, Sense::Descending, 3);
  MethodNumbers numbers{};
  for (std::size_t i = 0; i < top.size() && i < 3; ++i) numbers[i] = static_cast<int>(top[i]) + 1;
  return numbers;
}

// Keeps the parts that are numbers from 1 to 90, in order and without repeats: parts 12, 12 and 95
// give {12}.
std::vector<int> distinctLotto(const std::array<int, 3>& date) {
  std::vector<int> chosen;
  for (int q : date)
    if (q >= 1 && q <= 90 && std::find(chosen.begin(), chosen.end(), q) == chosen.end()) chosen.push_back(q);
  return chosen;
}

// The three best numbers, plus the three most delayed when withDelayed is set; repeats are kept
// here, and forecastHits counts them once.
std::vector<int> sixOf(const MethodForecast& f, bool withDelayed) {
  std::vector<int> numbers(f.best.begin(), f.best.end());
  if (withDelayed) numbers.insert(numbers.end(), f.rit.begin(), f.rit.end());
  return numbers;
}

// Advances the histories to hold every draw up to `draw`.
struct Walk {
  const Archive& archive;
  int next = 1;
  void to(int draw, WheelHistory& history) {
    for (; next <= draw; ++next) history.add(archive, next);
  }
};

}  // namespace

// --- What the method windows read --------------------------------------------------------

Checked<int> readMethodWheel(std::string_view text) {
  for (int w = 1; w <= 10; ++w)
    if (text == "Su " + std::string(kWheelNames[w - 1])) return {w, ""};
  return {0, "Attenzione: \"" + std::string(text) + "\" non è una ruota: scegli una ruota da Bari a Venezia"};
}

Checked<int> readMethodStart(std::string_view text) {
  // There is no upper bound here; readMethodSpan checks the start against the last draw.
  if (text == kFirstItem) return {1, ""};
  const auto n = tryStrToInt(text);
  if (!n) return {0, notANumber(text)};
  if (*n < 1) return {0, "Attenzione: l'estrazione di partenza non può essere inferiore a 1"};
  return {*n, ""};
}

// The returned texts are rebuilt from the numbers: "Prima Estrazione" to "Ultima Estrazione" with
// last draw 7000 gives {1, 7000, "1", "7000"}.
Checked<MethodSpan> readMethodSpan(std::string_view first, std::string_view last, int lastDraw, PastLastDraw rule) {
  const Checked<int> start = readMethodStart(first);
  if (!start.ok()) return {{}, start.refusal};
  if (std::string past = spanStartRefusal(start.value, lastDraw); !past.empty()) return {{}, past};
  int end = lastDraw;
  if (last != kLastItem) {
    const auto n = tryStrToInt(last);
    if (!n) return {{}, notANumber(last)};
    // Whether a typed end past the last draw is kept or refused is left to spanEnd and `rule`.
    const Checked<int> typed = spanEnd(*n, lastDraw, rule);
    if (!typed.ok()) return {{}, typed.refusal};
    end = typed.value;
  }
  if (end < start.value)
    return {{}, "Attenzione: l'estrazione di arrivo non può precedere quella di partenza"};
  return {{start.value, end, std::to_string(start.value), std::to_string(end)}, ""};
}

Checked<int> readMethodExtract(std::string_view text) {
  const auto n = tryStrToInt(text);
  if (!n || *n < 1 || *n > 5) return {0, "Attenzione: l'estratto deve essere un numero da 1 a 5"};
  return {*n, ""};
}

Checked<int> readColpi(std::string_view text) {
  const auto n = tryStrToInt(text);
  if (!n || *n < 1 || *n > 5) return {0, "Attenzione: i colpi da giocare devono essere da 1 a 5"};
  return {*n, ""};
}

Checked<std::array<int, 3>> readAstralDate(std::string_view day, std::string_view month, std::string_view year) {
  // The date is returned even with a refusal; it is refused only when none of its three parts is a
  // number from 1 to 90, for example 95, 0 and 200.
  const std::array<int, 3> date = {strToInt(day), strToInt(month), strToInt(year)};
  if (distinctLotto(date).empty())
    return {date, "Attenzione: almeno uno dei tre numeri della data deve essere compreso fra 1 e 90"};
  return {date, ""};
}

// --- The minisystem ------------------------------------------------------------------------

std::vector<std::string> minisystemLines(const std::array<std::string, 6>& t) {
  // Builds 15 ambi, four to a line: the nine best×delayed pairs, the three pairs among the best,
  // then the three pairs among the delayed.
  const auto& [b1, b2, b3, r1, r2, r3] = t;
  const auto ambo = [](const std::string& a, const std::string& b) { return a + " " + b; };
  const auto line = [](std::initializer_list<std::string> ambi) {
    std::string text;
    for (const std::string& a : ambi) text += (text.empty() ? "" : " - ") + a;
    return text;
  };
  std::vector<std::string> lines = {
      line({ambo(b1, r1), ambo(b1, r2), ambo(b1, r3), ambo(b2, r1)}),
      line({ambo(b2, r2), ambo(b2, r3), ambo(b3, r1), ambo(b3, r2)}),
      line({ambo(b3, r3), ambo(b1, b2), ambo(b1, b3), ambo(b2, b3)}),
      line({ambo(r1, r2), ambo(r1, r3), ambo(r2, r3)}),
  };
  bool doubled = false;
  for (std::size_t i = 0; i < t.size(); ++i)
    for (std::size_t j = i + 1; j < t.size(); ++j) doubled = doubled || t[i] == t[j];
  if (doubled) lines.insert(lines.end(), {"", "Attenzione ci sono numeri doppi!"});
  return lines;
}

// --- Distance method -----------------------------------------------------------------------

DistanceResult distanceMethod(const Archive& archive, int wheel, int first, int last, int firstExtract) {
  DistanceResult r;
  // Each pair of consecutive draws that both include the wheel adds, for all five extracts of d,
  // the gap from the first extract of d - 1. For example, 40 and then 55 counts distance 15 in
  // slot 105.
  for (int d = first + 1; d <= last; ++d) {
    if (!wheelDrawn(archive, d - 1, wheel) || !wheelDrawn(archive, d, wheel)) continue;
    const int from = archive.number(d - 1, wheel, 1);
    for (int k = 1; k <= 5; ++k) ++r.counts[archive.number(d, wheel, k) - from + 90];
  }
  std::vector<int> counts, distances;
  for (int distance = -89; distance <= 89; ++distance) {
    distances.push_back(distance);
    counts.push_back(r.counts[distance + 90]);
  }
  ordinascambi(Sense::Descending, counts, distances);
  for (std::size_t i = 0; i < counts.size(); ++i) r.ranking.push_back({distances[i], counts[i]});
  // The three most frequent distances are added to the caller's firstExtract and folded: 80 with
  // distance 15 gives 5.
  for (int i = 0; i < 3; ++i) r.forecast.best[i] = intoLotto(firstExtract + distances[i]);

  // Every draw of the span counts: a number's delay is the draws since its last outing.
  std::vector<int> delays(90, last - first + 1);
  for (int d = first; d <= last; ++d)
    for (int k = 1; k <= 5; ++k)
      if (const int x = archive.number(d, wheel, k); x != 0) delays[x - 1] = last - d;
  r.forecast.rit = firstThree(delays);
  return r;
}

// --- Companions and delays -----------------------------------------------------------------

void WheelHistory::add(const Archive& archive, int draw) {
  // Non-zero extracts are packed to the front, so `drawn` counts the numbers actually present.
  std::array<int, 5> n{};
  int drawn = 0;
  for (int k = 1; k <= 5; ++k)
    if (const int x = archive.number(draw, wheel_, k); x != 0) n[drawn++] = x;
  // counted_ advances only on draws where the wheel was drawn, so delays are measured in that
  // wheel's turns.
  if (archive.number(draw, wheel_, 1) != 0) ++counted_;
  for (int i = 0; i < drawn; ++i) {
    lastOuting_[n[i]] = counted_;
    // Each ordered pair of different numbers counts once per draw, so together_ stays symmetric
    // and its diagonal is never raised.
    for (int j = 0; j < drawn; ++j)
      if (n[i] != n[j]) ++together_[n[i]][n[j]];
  }
}

// The counts are the co-occurrence rows of all chosen numbers summed; slot x - 1 holds number x.
std::array<int, 90> WheelHistory::companions(const std::vector<int>& chosen) const {
  std::array<int, 90> counts{};
  for (int q : chosen)
    for (int x = 1; x <= 90; ++x) counts[x - 1] += together_[q][x];
  return counts;
}

MethodNumbers WheelHistory::mostDelayed() const {
  std::vector<int> delays(90);
  // A number's delay is the wheel's drawn turns since the turn recorded for its last outing.
  for (int x = 1; x <= 90; ++x) delays[x - 1] = counted_ - lastOuting_[x];
  return firstThree(delays);
}

MethodNumbers bestThree(const std::array<int, 90>& counts) {
  return firstThree(std::vector<int>(counts.begin(), counts.end()));
}

// One pass feeds two histories: delays over 1..last, and companions only from `first` on.
MethodForecast lampForecast(const Archive& archive, int wheel, int chosen, int first, int last) {
  WheelHistory companions(wheel), delays(wheel);
  for (int d = 1; d <= last; ++d) {
    delays.add(archive, d);
    if (d >= first) companions.add(archive, d);
  }
  return {bestThree(companions.companions({chosen})), delays.mostDelayed()};
}

// Unlike the lamp, both the companions and the delays come from the span first..last alone.
MethodForecast astralForecast(const Archive& archive, int wheel, const std::array<int, 3>& date, int first, int last) {
  WheelHistory history(wheel);
  for (int d = first; d <= last; ++d) history.add(archive, d);
  return {bestThree(history.companions(distinctLotto(date))), history.mostDelayed()};
}

int forecastHits(const Archive& archive, int draw, int wheel, const std::vector<int>& numbers) {
  // A draw outside the archive scores 0, so turns near the end of the archive simply count no
  // hits.
  if (draw < 1 || draw > archive.count()) return 0;
  std::bitset<91> drawn, counted;
  for (int k = 1; k <= 5; ++k) drawn.set(archive.number(draw, wheel, k));
  // Bit 0 is cleared because missing extracts read as 0; `counted` makes a repeated forecast
  // number count once, so {5, 5, 12} against a draw holding 5 and 12 gives 2.
  drawn.reset(0);
  for (int n : numbers)
    if (n >= 1 && n <= 90 && drawn.test(n)) counted.set(n);
  return static_cast<int>(counted.count());
}

// --- Lamp back-tests -----------------------------------------------------------------------

LampSimulation lampSimulation(const Archive& archive, int wheel, int from, int to, int colpi) {
  LampSimulation s;
  WheelHistory history(wheel);
  Walk walk{archive};
  for (int d = from; d <= to; ++d) {
    // Companions use every draw from 1 up to d, including d itself.
    walk.to(d, history);
    for (int e = 1; e <= 5; ++e) {
      const int chosen = archive.number(d, wheel, e);
      if (chosen == 0) continue;  // the wheel was not drawn: nothing to forecast from
      const MethodNumbers best = bestThree(history.companions({chosen}));
      const std::vector<int> numbers(best.begin(), best.end());
      // Each of the next colpi draws with at least one hit adds 1, so one turn can add up to
      // colpi: with colpi 3 and hits in d+1 and d+3, it adds 2.
      for (int j = 1; j <= colpi; ++j)
        if (forecastHits(archive, d + j, wheel, numbers) >= 1) ++s.counts[e - 1];
    }
  }
  std::array<int, 5> counts = s.counts, ordine = {1, 2, 3, 4, 5};
  // `ordine` travels with the counts, so after sorting its first entry is the extract with the
  // most hits.
  ordinascambi(Sense::Descending, counts, ordine);
  s.best = ordine[0];
  return s;
}

std::optional<LampSearchMode> lampSearchMode(std::string_view text) {
  // Only these exact texts are accepted; anything else gives no mode.
  if (text == "Ambo e Terno") return LampSearchMode::AmboETerno;
  if (text == "Solo Ambo") return LampSearchMode::SoloAmbo;
  if (text == "Solo Terno") return LampSearchMode::SoloTerno;
  return std::nullopt;
}

namespace {

// The lamp forecast of every extract made on each draw of from..to-1, as the walking
// back-tests make it: companions over methodStart..d, delays over 1..d. `turn(d, e,
// forecast)` runs for each extract whose forecast can be made (the wheel drawn in d,
// and d not before the method's span start).
template <class Turn>
void walkLampForecasts(const Archive& archive, int wheel, int methodStart, int from, int to, Turn turn) {
  WheelHistory companions(wheel), delays(wheel);
  Walk delayWalk{archive}, companionWalk{archive, methodStart};
  for (int d = from; d < to; ++d) {
    delayWalk.to(d, delays);
    // Draws before methodStart still feed the delays, but they make no forecast. The end `to` is
    // excluded here, whereas the astral walk includes it.
    if (d < methodStart) continue;
    companionWalk.to(d, companions);
    const MethodNumbers rit = delays.mostDelayed();
    for (int e = 1; e <= 5; ++e) {
      const int chosen = archive.number(d, wheel, e);
      if (chosen != 0) turn(d, e, MethodForecast{bestThree(companions.companions({chosen})), rit});
    }
  }
}

}  // namespace

LampSearch lampSearch(const Archive& archive, int wheel, const std::vector<int>& extracts, int methodStart, int from,
                      int to, bool withDelayed, LampSearchMode mode) {
  // With more than one extract searched, a terno also counts its three ambi whatever the mode.
  const bool all = extracts.size() > 1;
  std::array<std::vector<LampSearchHit>, 5> passes;
  LampSearch s;
  walkLampForecasts(archive, wheel, methodStart, from, to, [&](int d, int e, const MethodForecast& f) {
    if (std::find(extracts.begin(), extracts.end(), e) == extracts.end()) return;
    const int h = forecastHits(archive, d + 1, wheel, sixOf(f, withDelayed));
    // Two hits are an ambo, and three or more a terno. In SoloTerno an ambo is dropped, and in
    // SoloAmbo a terno is dropped, because the else branch fails its own test. Each hit is logged
    // at d + 1, the draw that was hit.
    if (h == 2 && mode != LampSearchMode::SoloTerno) {
      ++s.ambi;
      passes[e - 1].push_back({d + 1, e, false});
    } else if (h >= 3 && mode != LampSearchMode::SoloAmbo) {
      ++s.terni;
      if (mode == LampSearchMode::AmboETerno || all) s.ambi += 3;
      passes[e - 1].push_back({d + 1, e, true});
    }
  });
  // Hits come out grouped by extract, in the order of `extracts`, and in draw order within each
  // group.
  for (int e : extracts) s.hits.insert(s.hits.end(), passes[e - 1].begin(), passes[e - 1].end());
  return s;
}

std::vector<std::string> lampSearchLog(const LampSearch& search, bool allExtracts, LampSearchMode mode,
                                       const std::string& wheelText, const MethodSpan& span,
                                       const std::function<std::string(int)>& dateOf) {
  std::vector<std::string> lines;
  for (const LampSearchHit& hit : search.hits) {
    std::string line = dateOf(hit.draw) + (hit.terno ? ": Terno " : ": Ambo ") + wheelText + " - Estrazione N. " +
                       std::to_string(hit.draw);
    // The extract number is named only when several extracts were searched.
    if (allExtracts) line += " con " + std::to_string(hit.extract) + "° Estratto";
    lines.push_back(line);
  }
  // Without any ambo or terno, only the hit lines are returned, with no summary.
  if (search.ambi < 1 && search.terni < 1) return lines;
  std::string summary = "Dalla estrazione N. " + span.firstText + " alla estrazione N. " + span.lastText + " " +
                        wheelText + " sono stati colpiti un totale di ";
  const std::string ambi = std::to_string(search.ambi) + " ambi";
  const std::string terni = std::to_string(search.terni) + " terni";
  switch (mode) {
    case LampSearchMode::AmboETerno: summary += ambi + " e " + terni + "."; break;
    case LampSearchMode::SoloAmbo: summary += ambi + "."; break;
    case LampSearchMode::SoloTerno: summary += terni + "."; break;
  }
  lines.insert(lines.end(), {"", "", summary});
  return lines;
}

namespace {

// Sorts any table in descending order of key(entry) by swapping whole entries through
// ordinascambi's index callbacks.
template <class Entry, class Key>
void rankEntries(std::vector<Entry>& table, Key key) {
  ordinascambi(
      table.size(), Sense::Descending, [&](std::size_t p) { return key(table[p]); },
      [&](std::size_t p, std::size_t q) { std::swap(table[p], table[q]); });
}

}  // namespace

LampAnalysis lampAnalysis(const Archive& archive, int methodStart, int from, int to, bool withDelayed) {
  // In list order: position 10 (e - 1) + (w - 1).
  std::vector<LampCombination> list(50);
  for (int w = 1; w <= 10; ++w) {
    for (int e = 1; e <= 5; ++e) {
      // For example, Roma (w = 8) with extract 2 sits at 10·1 + 7 = 17.
      LampCombination& c = list[10 * (e - 1) + (w - 1)];
      c.label = std::string(kWheelNames[w - 1]) + " - Estratto " + std::to_string(e);
      // A combination with no ambo in the walk keeps the whole span, to - from, as its delay.
      c.delay = std::max(0, to - from);
    }
    std::array<int, 5> since{};  // turns since the last ambo, per extract
    walkLampForecasts(archive, w, methodStart, from, to, [&](int d, int e, const MethodForecast& f) {
      LampCombination& c = list[10 * (e - 1) + (w - 1)];
      const int h = forecastHits(archive, d + 1, w, sixOf(f, withDelayed));
      // Here a terno always adds three ambi as well, whatever a search mode would do.
      if (h < 2) return;
      if (h == 2) ++c.ambi;
      else {
        ++c.terni;
        c.ambi += 3;
      }
      // `since` holds the draw of the latest hit, with 0 for none, so the delay below is `to`
      // minus that draw.
      since[e - 1] = d + 1;
    });
    for (int e = 1; e <= 5; ++e)
      if (since[e - 1] != 0) list[10 * (e - 1) + (w - 1)].delay = to - since[e - 1];
  }
  LampAnalysis a;
  for (int w = 1; w <= 10; ++w) {
    a.wheels[w - 1].wheel = std::string(kWheelNames[w - 1]);
    // A wheel's total is the sum of the ambi of its five extracts.
    for (int e = 1; e <= 5; ++e) a.wheels[w - 1].ambi += list[10 * (e - 1) + (w - 1)].ambi;
  }
  ordinascambi(
      a.wheels.size(), Sense::Descending, [&](std::size_t p) { return a.wheels[p].ambi; },
      [&](std::size_t p, std::size_t q) { std::swap(a.wheels[p], a.wheels[q]); });
  // The full list is copied twice so that each copy can be ranked on its own key.
  a.byAmbi = list;
  rankEntries(a.byAmbi, [](const LampCombination& c) { return c.ambi; });
  a.byTerni = list;
  rankEntries(a.byTerni, [](const LampCombination& c) { return c.terni; });
  return a;
}

void sortCombinationsByAmbi(std::vector<LampCombination>& table) {
  rankEntries(table, [](const LampCombination& c) { return c.ambi; });
}

// A pairwise exchange sort puts entries with ambi in descending order of delay; an entry without
// ambi can be pushed down but never moves up.
void sortCombinationsByDelay(std::vector<LampCombination>& table) {
  // Only an entry with at least one ambo moves up.
  for (std::size_t i = 0; i + 1 < table.size(); ++i)
    for (std::size_t j = i + 1; j < table.size(); ++j)
      if (table[j].ambi > 0 && table[i].delay < table[j].delay) std::swap(table[i], table[j]);
}

// --- Astral back-tests ---------------------------------------------------------------------

std::optional<int> astralClass(std::string_view text) {
  // The class is the size of the combination played: 1 for Ambate up to 5 for Cinquine.
  constexpr std::array<std::string_view, 5> kClasses = {"Ambate", "Ambi", "Terni", "Quaterne", "Cinquine"};
  for (int c = 1; c <= 5; ++c)
    if (text == kClasses[c - 1]) return c;
  return std::nullopt;
}

// Returns the number of class-sized combinations among the hits, C(hits, cls). Each step divides
// evenly: 4 hits in class 2 gives 4, then 4·3/2 = 6 ambi.
int astralPoints(int hits, int cls) {
  if (cls < 1 || hits < cls || hits > 5) return 0;
  int points = 1;
  for (int i = 0; i < cls; ++i) points = points * (hits - i) / (i + 1);
  return points;
}

namespace {

// The astral turns of from..to for several dates at once: `turn(d, date index, forecast)`
// for each forecast that can be made (d not before the method's span start).
template <class Turn>
void walkAstralForecasts(const Archive& archive, int wheel, const std::vector<std::array<int, 3>>& dates,
                         int methodStart, int from, int to, Turn turn) {
  // One history serves every date, so a whole month costs a single walk over the draws.
  WheelHistory history(wheel);
  Walk walk{archive, methodStart};
  std::vector<std::vector<int>> chosen;
  for (const auto& date : dates) chosen.push_back(distinctLotto(date));
  // Both companions and delays start at methodStart, and `to` is included.
  for (int d = std::max(from, methodStart); d <= to; ++d) {
    walk.to(d, history);
    const MethodNumbers rit = history.mostDelayed();
    for (std::size_t t = 0; t < dates.size(); ++t) turn(d, t, MethodForecast{bestThree(history.companions(chosen[t])), rit});
  }
}

int astralColpi(const Archive& archive, int wheel, int d, int colpi, int cls, const MethodForecast& f) {
  int points = 0;
  // The six numbers, best and delayed, are always played, and each of the next colpi draws adds
  // its points.
  for (int j = 1; j <= colpi; ++j) points += astralPoints(forecastHits(archive, d + j, wheel, sixOf(f, true)), cls);
  return points;
}

}  // namespace

AstralRun astralRun(const Archive& archive, int wheel, const std::array<int, 3>& date, int methodStart, int from,
                    int to, int colpi, int cls) {
  AstralRun r;
  walkAstralForecasts(archive, wheel, {date}, methodStart, from, to, [&](int d, std::size_t, const MethodForecast& f) {
    r.total += astralColpi(archive, wheel, d, colpi, cls, f);
    // `last` ends as the forecast made on the final turn; it stays default when no turn ran.
    r.last = f;
  });
  return r;
}

int daysInMonth(int month, int twoDigitYear) {
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The leap rule uses the two-digit year divisible by 4; month must be 1..12 to index the table.
  if (month == 2 && twoDigitYear % 4 == 0) return 29;
  return kDays[month - 1];
}

AstralMonth astralMonth(const Archive& archive, int wheel, int month, int twoDigitYear, int methodStart, int from,
                        int to, int colpi, int cls) {
  const int days = daysInMonth(month, twoDigitYear);
  std::vector<std::array<int, 3>> dates;
  // Slot t - 1 of `dates` and of `totals` holds day t.
  for (int t = 1; t <= days; ++t) dates.push_back({t, month, twoDigitYear});
  AstralMonth m;
  m.totals.assign(days, 0);
  walkAstralForecasts(archive, wheel, dates, methodStart, from, to, [&](int d, std::size_t t, const MethodForecast& f) {
    m.totals[t] += astralColpi(archive, wheel, d, colpi, cls, f);
  });
  std::vector<int> totals = m.totals, order(days);
  for (int t = 1; t <= days; ++t) order[t - 1] = t;
  // `order` carries the day numbers through the sort, so each ranking entry is (day, points),
  // highest first.
  ordinascambi(Sense::Descending, totals, order);
  for (int i = 0; i < days; ++i) m.ranking.push_back({order[i], totals[i]});
  return m;
}

// --- Numerology ----------------------------------------------------------------------------

int numerologyFold(int value) {
  const std::string text = std::to_string(value);
  // For example, 29 gives 2 + 9 = 11, and 123 gives 1 + 2 = 3.
  if (text.size() < 2) return value;
  // Only the first two characters take part; a minus sign is no digit.
  return strToInt(text.substr(0, 1)) + strToInt(text.substr(1, 1));
}

Checked<int> dateNumber(std::string_view dayText, std::string_view monthText, std::string_view yearText) {
  if (dayText.empty() || monthText.empty() || yearText.empty())
    return {0, "Uno o più campi della data sono vuoti, inserire una data prima di cominciare"};
  int day = strToInt(dayText);
  // Days 10..31 are folded twice (29 → 11 → 2), while days 1..9 stay as they are.
  if (day >= 10 && day <= 31) day = numerologyFold(numerologyFold(day));
  else if (day > 31) day = 0;
  int month = strToInt(monthText);
  if (month >= 10 && month <= 12) month -= 9;
  else if (month > 12) month = 0;
  if (yearText.size() != 4) return {0, "Attenzione il campo dell'anno deve essere compilato con 4 cifre"};
  int year = 0;
  // Each character is read as a number and summed: "2468" gives 20, then 2 after folding twice.
  for (char c : yearText) year += strToInt(std::string_view(&c, 1));
  year = numerologyFold(numerologyFold(year));
  // Only one fold is applied to the sum of three parts of at most 9, so the result can be 10, as
  // with 9 + 9 + 1 = 19.
  return {numerologyFold(saturated(static_cast<long long>(day) + month + year)), ""};
}

namespace {

// The letter's value 1..9 (a j s = 1 .. i r = 9), whatever its case; 0 for anything else.
int letterValue(char c) {
  if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (c < 'a' || c > 'z') return 0;
  // The value cycles every nine letters: 'k' gives 10 % 9 + 1 = 2.
  return (c - 'a') % 9 + 1;
}

// Non-letters add nothing; a text with no letter gives no value, so that case can be refused.
std::optional<int> lettersSum(std::string_view text) {
  int sum = 0;
  bool letter = false;
  for (char c : text) {
    sum += letterValue(c);
    letter = letter || letterValue(c) > 0;
  }
  if (!letter) return std::nullopt;
  return sum;
}

}  // namespace

Checked<int> nameNumber(std::string_view name, std::string_view surname) {
  if (name.empty() || surname.empty())
    return {0, "Attenzione il campo nome o il campo cognome risultano vuoti, compila i due campi e riprova"};
  const auto n = lettersSum(name), s = lettersSum(surname);
  if (!n || !s) return {0, "Attenzione: il nome e il cognome devono contenere almeno una lettera"};
  // Each sum is folded twice and their total once more: 47 → 11 → 2 and 38 → 11 → 2 give 4.
  return {numerologyFold(numerologyFold(numerologyFold(*n)) + numerologyFold(numerologyFold(*s))), ""};
}

}  // namespace qv
