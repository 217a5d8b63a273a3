/*
 * Checks the companion methods in two ways. The lamp, astral and distance forecasts and the
 * engines built on them are compared with the literal, step-by-step transcriptions from
 * companion_reference.h, run on tie-heavy archives. There, every wheel draws only 1..12 and is
 * sometimes not drawn at all. Worked examples cover the minisystem, numerology, points, month
 * lengths, the combination sorts and the reading of the window controls. Each test builds its own
 * archive and shares no state with the others.
 */
#include "methods/companion_methods.h"

#include <gtest/gtest.h>

#include <tuple>

#include "methods/companion_reference.h"

namespace {

using namespace companionref;
using qv::Archive;
using qv::MethodForecast;

// --- Forecasts -------------------------------------------------------------------------------

TEST(CompanionForecasts, LampAndAstralMatchTheirStepsOnEveryWheelAndSpan) {
  const Archive a = tieArchive(60);
  for (int wheel = 1; wheel <= 10; ++wheel)
    for (auto [first, last] : {std::pair{1, 60}, {10, 35}, {30, 30}, {59, 60}}) {
      // The archive only ever holds 1..12, so these chosen numbers cover every number that can
      // have companions.
      for (int chosen = 1; chosen <= 12; ++chosen)
        EXPECT_EQ(qv::lampForecast(a, wheel, chosen, first, last), literalLamp(a, wheel, chosen, first, last))
            << wheel << " " << first << ".." << last << " P " << chosen;
      // Dates holding 0 or numbers above 12 check that parts absent from the archive add no
      // companions.
      for (std::array<int, 3> date : {std::array{3, 7, 11}, {5, 5, 95}, {12, 0, 4}, {91, 99, 2}})
        EXPECT_EQ(qv::astralForecast(a, wheel, date, first, last), literalAstral(a, wheel, date, first, last));
    }
}

TEST(CompanionForecasts, DistanceMatchesItsStepsAndCountsOnlyPairsWithTheWheelDrawnInBoth) {
  const Archive a = tieArchive(50, 3);
  for (int wheel = 1; wheel <= 10; ++wheel)
    for (auto [first, last] : {std::pair{1, 50}, {5, 22}, {40, 40}}) {
      // Indexed by the later number minus the earlier first extract, plus 90: for example 3 after
      // 12 lands at 3-12+90=81.
      std::array<int, 181> counts{};
      for (int d = first + 1; d <= last; ++d) {
        // A pair is skipped when either draw left the wheel undrawn, which is the "drawn in both"
        // rule of the test name.
        if (a.number(d - 1, wheel, 1) == 0 || a.number(d, wheel, 1) == 0) continue;
        for (int k = 1; k <= 5; ++k) ++counts[a.number(d, wheel, k) - a.number(d - 1, wheel, 1) + 90];
      }
      std::vector<int> key, distance;
      // The ranking covers the distances -89..89, which is 179 entries; counts[0] and counts[180]
      // never enter it.
      for (int x = -89; x <= 89; ++x) {
        key.push_back(counts[x + 90]);
        distance.push_back(x);
      }
      // The exchange sort swaps only on a strictly smaller key, so the order of ties depends on
      // the sequence of swaps, and distanceMethod must reproduce it exactly.
      exchangeSort(key, distance);
      // Every draw ages all 90 delays, then resets those drawn; an undrawn wheel (cells of 0)
      // resets nothing.
      std::vector<int> delays(90, 0);
      for (int d = first; d <= last; ++d) {
        for (int& x : delays) ++x;
        for (int k = 1; k <= 5; ++k)
          if (a.number(d, wheel, k) != 0) delays[a.number(d, wheel, k) - 1] = 0;
      }
      // With a base of 1, 45 and 90, the forecast wraps both below 1 and above 90.
      for (int f : {1, 45, 90}) {
        const qv::DistanceResult r = qv::distanceMethod(a, wheel, first, last, f);
        EXPECT_EQ(r.counts, counts);
        ASSERT_EQ(r.ranking.size(), 179u);
        for (int i = 0; i < 179; ++i) EXPECT_EQ(r.ranking[i].distance, distance[i]);
        for (int i = 0; i < 3; ++i) {
          // For example, a base of 90 with distance 5 gives 95, which wraps to 5; a base of 1 with
          // distance -3 gives -2, which wraps to 88.
          int n = f + distance[i];
          if (n > 90) n -= 90;
          if (n <= 0) n += 90;
          EXPECT_EQ(r.forecast.best[i], n);
        }
        EXPECT_EQ(r.forecast.rit, topThree(delays));
      }
      // Draws holding only 1..12 make -11 the lowest reachable distance, so counts at -12 could
      // only come from a later 0 being counted.
      EXPECT_EQ(counts[90 - 12], 0) << "no pair with an undrawn later draw reaches 0 - F";
    }
}

TEST(CompanionForecasts, TieOrdersOfTheExchangeSort) {
  struct Case {
    std::vector<std::pair<int, int>> counts;  // number, count
    qv::MethodNumbers best;
  };
  // In the third case, 20 takes slot 0 with 7; then 40 displaces 10 from slot 1, so 30 reaches
  // slot 2 first and 10 is never swapped ahead. Empty counts give 1 2 3.
  for (const Case& c : {Case{{{10, 4}, {20, 4}, {30, 5}}, {30, 20, 10}}, {{{10, 4}, {20, 4}, {30, 4}}, {10, 20, 30}},
                        {{{20, 7}, {40, 7}, {10, 2}, {30, 2}}, {20, 40, 30}}, {{}, {1, 2, 3}}}) {
    std::array<int, 90> counts{};
    // The counts are 0-based: number n is at index n-1.
    for (auto [n, count] : c.counts) counts[n - 1] = count;
    EXPECT_EQ(qv::bestThree(counts), c.best);
  }
  // Companions: P never counts itself, and its position in earlier draws does not matter.
  Archive a;
  // All three draws go to Bari's cells: 7 is first in one draw, third in another and absent from
  // the last.
  for (std::array<int, 5> bari : {std::array{7, 10, 20, 30, 40}, {10, 20, 7, 30, 50}, {1, 2, 3, 4, 5}}) {
    qv::DrawRecord r{};
    for (int k = 0; k < 5; ++k) r[k] = static_cast<std::uint8_t>(bari[k]);
    a.draws.push_back(r);
  }
  // 10, 20 and 30 are each counted twice and 40 and 50 once, while 7 never counts itself; the tie
  // stays in number order.
  EXPECT_EQ(qv::lampForecast(a, 1, 7, 1, 3).best, (qv::MethodNumbers{10, 20, 30}));
}

// --- Engines against turn-by-turn transcriptions -------------------------------------------

TEST(CompanionEngines, LampSimulationCountsEveryForecastAndColpo) {
  const Archive a = tieArchive(45);
  for (int wheel : {1, 4, 10})
    for (int colpi : {1, 3, 5})
      for (auto [from, to] : {std::pair{1, 45}, {20, 44}, {40, 45}}) {
        std::array<int, 5> counts{};
        for (int e = 1; e <= 5; ++e)
          for (int d = from; d <= to; ++d) {
            // The number at extract position e becomes P for that draw; an undrawn wheel gives no
            // forecast.
            const int p = a.number(d, wheel, e);
            if (p == 0) continue;
            // The forecast uses draws 1..d, so it only sees draws up to the one it predicts from.
            const MethodForecast f = literalLamp(a, wheel, p, 1, d);
            // Colpo j plays draw d+j; it counts once if at least one of the three best is drawn
            // there. literalHits gives 0 past the archive.
            for (int j = 1; j <= colpi; ++j) counts[e - 1] += literalHits(a, d + j, wheel, six(f, false)) >= 1;
          }
        const qv::LampSimulation s = qv::lampSimulation(a, wheel, from, to, colpi);
        EXPECT_EQ(s.counts, counts);
        // Only a strictly higher count moves best, so ties keep the lower position.
        int best = 1;
        for (int e = 2; e <= 5; ++e)
          if (counts[e - 1] > counts[best - 1]) best = e;
        EXPECT_EQ(s.best, best);
      }
}

TEST(CompanionEngines, LampSearchCountsAmbiAndTerniByMode) {
  const Archive a = tieArchive(50, 11);
  using Mode = qv::LampSearchMode;
  for (Mode mode : {Mode::AmboETerno, Mode::SoloAmbo, Mode::SoloTerno})
    for (bool withDelayed : {false, true})
      for (std::vector<int> extracts : {std::vector<int>{2}, {1, 2, 3, 4, 5}})
        for (int methodStart : {1, 20}) {
          const bool all = extracts.size() > 1;
          int ambi = 0, terni = 0;
          std::vector<int> hitDraws;
          for (int e : extracts)
            for (int d = 10; d < 50; ++d) {
              const int p = a.number(d, 3, e);
              // Draws before the method's start give no forecast at all.
              if (p == 0 || d < methodStart) continue;
              // The next draw is scored against the three best, plus the three most delayed when
              // withDelayed is set.
              const int h = literalHits(a, d + 1, 3, six(literalLamp(a, 3, p, methodStart, d), withDelayed));
              if (h == 2 && mode != Mode::SoloTerno) {
                ++ambi;
                hitDraws.push_back(d + 1);
              }
              // In SoloAmbo a terno records neither a count nor a hit draw.
              if (h >= 3 && mode != Mode::SoloAmbo) {
                ++terni;
                // A terno holds three ambi: for example, SoloTerno over all five extracts still
                // adds 3 to ambi.
                if (mode == Mode::AmboETerno || all) ambi += 3;
                hitDraws.push_back(d + 1);
              }
            }
          const qv::LampSearch s = qv::lampSearch(a, 3, extracts, methodStart, 10, 50, withDelayed, mode);
          EXPECT_EQ(s.ambi, ambi);
          EXPECT_EQ(s.terni, terni);
          std::vector<int> draws;
          for (const auto& hit : s.hits) draws.push_back(hit.draw);
          // Hits are listed by extract first, then by draw.
          EXPECT_EQ(draws, hitDraws);
        }
}

TEST(CompanionEngines, LampAnalysisCountsRanksAndDelays) {
  const Archive a = tieArchive(40, 5);
  for (bool withDelayed : {false, true}) {
    const int from = 12, to = 40;
    // There are 50 combinations, found at 10*(e-1)+w-1: wheel 3, extract 2 is entry 12.
    std::vector<qv::LampCombination> list(50);
    std::vector<int> wheelTotals(10, 0);
    for (int w = 1; w <= 10; ++w)
      for (int e = 1; e <= 5; ++e) {
        qv::LampCombination& c = list[10 * (e - 1) + w - 1];
        // The label drops the wheel item's first three characters.
        c.label = std::string(qv::kWheelItems[w]).substr(3) + " - Estratto " + std::to_string(e);
        // Stopping before `to` keeps the next draw d+1 within the span.
        for (int d = from; d < to; ++d) {
          // The delay grows on every draw, undrawn ones included, and only an ambo or better
          // resets it.
          ++c.delay;
          const int p = a.number(d, w, e);
          if (p == 0) continue;
          const int h = literalHits(a, d + 1, w, six(literalLamp(a, w, p, 1, d), withDelayed));
          if (h == 2) ++c.ambi;
          if (h >= 3) {
            ++c.terni;
            c.ambi += 3;
          }
          if (h >= 2) c.delay = 0;
        }
        wheelTotals[w - 1] += c.ambi;
      }
    std::vector<qv::LampCombination> byAmbi = list, byTerni = list;
    // The same exchange sort runs over one field, descending, and swaps whole entries.
    const auto sortBy = [](std::vector<qv::LampCombination>& t, int qv::LampCombination::*key) {
      for (int i = 0; i < 49; ++i)
        for (int j = i + 1; j < 50; ++j)
          if (t[i].*key < t[j].*key) std::swap(t[i], t[j]);
    };
    sortBy(byAmbi, &qv::LampCombination::ambi);
    sortBy(byTerni, &qv::LampCombination::terni);
    const qv::LampAnalysis r = qv::lampAnalysis(a, 1, from, to, withDelayed);
    EXPECT_EQ(r.byAmbi, byAmbi);
    EXPECT_EQ(r.byTerni, byTerni);
    std::vector<int> wheels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The wheels are ranked by their summed ambi, with ties ordered by the exchange sort.
    exchangeSort(wheelTotals, wheels);
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(r.wheels[i].ambi, wheelTotals[i]);
      EXPECT_EQ(r.wheels[i].wheel, std::string(qv::kWheelItems[wheels[i]]).substr(3));
    }
  }
}

TEST(CompanionEngines, AstralRunAndMonthScoreEveryColpoByClass) {
  const Archive a = tieArchive(40, 9);
  for (int cls = 1; cls <= 5; ++cls)
    for (int colpi : {1, 4}) {
      // Astral runs always play the six numbers, delays included, and add the class points of
      // every colpo.
      const auto literalRun = [&](std::array<int, 3> date, int methodStart, int from, int to) {
        int total = 0;
        for (int d = from; d <= to; ++d) {
          if (d < methodStart) continue;
          const MethodForecast f = literalAstral(a, 6, date, methodStart, d);
          for (int j = 1; j <= colpi; ++j) total += qv::astralPoints(literalHits(a, d + j, 6, six(f, true)), cls);
        }
        return total;
      };
      // Draws 3 and 4 lie before the method start of 5 and score nothing.
      const qv::AstralRun run = qv::astralRun(a, 6, {4, 9, 0}, 5, 3, 40, colpi, cls);
      EXPECT_EQ(run.total, literalRun({4, 9, 0}, 5, 3, 40));
      // last is the forecast made on the span's final draw.
      EXPECT_EQ(run.last, literalAstral(a, 6, {4, 9, 0}, 5, 40));
      // Month 2 of year 12 has 29 days, so one total is made for each day used as the date {t, 2,
      // 12}.
      const qv::AstralMonth m = qv::astralMonth(a, 6, 2, 12, 1, 20, 40, colpi, cls);
      ASSERT_EQ(m.totals.size(), 29u);
      std::vector<int> totals, days;
      for (int t = 1; t <= 29; ++t) {
        EXPECT_EQ(m.totals[t - 1], literalRun({t, 2, 12}, 1, 20, 40)) << t;
        totals.push_back(m.totals[t - 1]);
        days.push_back(t);
      }
      exchangeSort(totals, days);
      // The ranking pairs each day with its total after the same exchange sort.
      for (int i = 0; i < 29; ++i) EXPECT_EQ(m.ranking[i], (qv::AstralDay{days[i], totals[i]}));
    }
}

TEST(CompanionEngines, DrawsPastTheArchiveCheckNothing) {
  const Archive a = tieArchive(20);
  // Draw 21 of a 20-draw archive has no numbers, so nothing hits.
  EXPECT_EQ(qv::forecastHits(a, 21, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), 0);
  // The last draw forecast with 5 colpi plays nothing at all.
  EXPECT_EQ(qv::lampSimulation(a, 1, 20, 20, 5).counts, (std::array<int, 5>{}));
  // The only forecast is made on draw 20, and all five of its colpi fall past the archive.
  EXPECT_EQ(qv::astralRun(a, 1, {1, 2, 3}, 1, 20, 20, 5, 1).total, 0);
  // A span typed past the archive: its draws after the last one were drawn on no wheel,
  // so they give no forecast and no hit, and the forecasts stay those of the last draw.
  EXPECT_EQ(qv::lampSimulation(a, 3, 8, 27, 2).counts, qv::lampSimulation(a, 3, 8, 20, 2).counts);
  const qv::LampSearch walked = qv::lampSearch(a, 3, {1, 2, 3, 4, 5}, 1, 8, 27, true, qv::LampSearchMode::AmboETerno);
  const qv::LampSearch toLast = qv::lampSearch(a, 3, {1, 2, 3, 4, 5}, 1, 8, 20, true, qv::LampSearchMode::AmboETerno);
  EXPECT_EQ(std::tuple(walked.ambi, walked.terni, walked.hits.size()), std::tuple(toLast.ambi, toLast.terni, toLast.hits.size()));
  const qv::AstralRun run = qv::astralRun(a, 3, {4, 9, 0}, 1, 8, 27, 3, 1);
  EXPECT_EQ(run.total, qv::astralRun(a, 3, {4, 9, 0}, 1, 8, 20, 3, 1).total);
  EXPECT_EQ(run.last, qv::astralForecast(a, 3, {4, 9, 0}, 1, 20));
  EXPECT_EQ(qv::distanceMethod(a, 3, 1, 27, 12).forecast, qv::distanceMethod(a, 3, 1, 20, 12).forecast);
}

// --- Worked examples -------------------------------------------------------------------------

TEST(CompanionTables, Minisystem) {
  // Six numbers give 15 pairs, four to a line: first the nine pairs across the two halves, then
  // the pairs within the first half, then within the second.
  EXPECT_EQ(qv::minisystemLines({"12", "45", "7", "33", "80", "2"}),
            (std::vector<std::string>{"12 33 - 12 80 - 12 2 - 45 33", "45 80 - 45 2 - 7 33 - 7 80",
                                      "7 2 - 12 45 - 12 7 - 45 7", "33 80 - 33 2 - 80 2"}));
  // With a repeated number the pairs come in another order, and an empty line plus a warning
  // follow.
  const auto doubled = qv::minisystemLines({"12", "33", "5", "45", "7", "33"});
  EXPECT_EQ(doubled.front(), "12 45 - 12 7 - 12 33 - 33 45");
  ASSERT_EQ(doubled.size(), 6u);
  EXPECT_EQ(doubled[4], "");
  EXPECT_EQ(doubled[5], "Attenzione ci sono numeri doppi!");
}

TEST(CompanionTables, Numerology) {
  struct DateCase {
    const char *day, *month, *year;
    int number;
  };
  // Out-of-range parts such as day 32 and month 13 are accepted, and leading zeros read the same
  // as without.
  for (const DateCase& c : {DateCase{"25", "12", "1980", 10}, {"1", "1", "2000", 4}, {"32", "13", "2000", 2},
                            {"7", "3", "2025", 10}, {"19", "1", "1999", 3}, {"07", "03", "2025", 10}})
    EXPECT_EQ(qv::dateNumber(c.day, c.month, c.year).value, c.number) << c.day << "/" << c.month << "/" << c.year;
  // Empty or short fields are refused with a message; text that is no number throws instead.
  EXPECT_EQ(qv::dateNumber("", "1", "2000").refusal,
            "Uno o più campi della data sono vuoti, inserire una data prima di cominciare");
  EXPECT_EQ(qv::dateNumber("1", "1", "200").refusal, "Attenzione il campo dell'anno deve essere compilato con 4 cifre");
  EXPECT_THROW(qv::dateNumber("1", "1", "20a0"), qv::ConversionError);
  EXPECT_THROW(qv::dateNumber("x", "1", "2000"), qv::ConversionError);
  // A negative sum folds to its minus sign, however far below 0 the typed day and month lie.
  EXPECT_THROW(qv::dateNumber("-2147483648", "-2147483648", "2000"), qv::ConversionError);

  struct NameCase {
    const char *name, *surname;
    int number;
  };
  // Letter case does not change the result.
  for (const NameCase& c : {NameCase{"mario", "rossi", 1}, {"Mario", "Rossi", 1}, {"MARIO", "ROSSI", 1},
                            {"ada", "re", 2}})
    EXPECT_EQ(qv::nameNumber(c.name, c.surname).value, c.number) << c.name;
  // Digits or an empty name are refused.
  EXPECT_FALSE(qv::nameNumber("123", "rossi").ok());
  EXPECT_FALSE(qv::nameNumber("", "rossi").ok());
  for (auto [value, folded] : {std::pair{104, 1}, {29, 11}, {6, 6}, {19, 10}, {123, 3}})
    EXPECT_EQ(qv::numerologyFold(value), folded);
  EXPECT_THROW(qv::numerologyFold(-5), qv::ConversionError);
}

TEST(CompanionTables, PointsDaysAndSorts) {
  // table[c-1][h-1] gives the points for h hits in class c; fewer hits than the class needs score
  // 0.
  const int table[5][5] = {{1, 2, 3, 4, 5}, {0, 1, 3, 6, 10}, {0, 0, 1, 4, 10}, {0, 0, 0, 1, 5}, {0, 0, 0, 0, 1}};
  for (int c = 1; c <= 5; ++c)
    for (int h = 1; h <= 5; ++h) EXPECT_EQ(qv::astralPoints(h, c), table[c - 1][h - 1]);
  EXPECT_EQ(qv::astralPoints(0, 1), 0);
  // daysInMonth(month, year): year 24 and year 0 give a 29-day February, year 23 does not.
  EXPECT_EQ(qv::daysInMonth(2, 23), 28);
  EXPECT_EQ(qv::daysInMonth(2, 24), 29);
  EXPECT_EQ(qv::daysInMonth(2, 0), 29);
  EXPECT_EQ(qv::daysInMonth(4, 24), 30);

  // Bari 1 and Cagliari 1 with 2 ambi, Firenze 1 with 3: Firenze, Cagliari, Bari, Genova.
  std::vector<qv::LampCombination> t(50);
  // Labels are the starting indices, so the resulting order can be read back.
  for (int i = 0; i < 50; ++i) t[i].label = std::to_string(i);
  t[0].ambi = t[1].ambi = 2;
  t[2].ambi = 3;
  // Label 2 (3 ambi) comes first; labels 0 and 1 tie at 2 and end up as 1 then 0 through the
  // exchange sort's swaps.
  qv::sortCombinationsByAmbi(t);
  EXPECT_EQ((std::vector<std::string>{t[0].label, t[1].label, t[2].label, t[3].label}),
            (std::vector<std::string>{"2", "1", "0", "3"}));
  // By delay only entries with an ambo move up.
  for (auto& c : t) c.delay = 100;
  // After the ambi sort these slots hold labels 2, 1 and 0, with delays 4, 9 and 1: ranked by
  // delay they become 1, 2, 0, while label 3 stays behind despite its delay of 100.
  t[0].delay = 4, t[1].delay = 9, t[2].delay = 1;
  qv::sortCombinationsByDelay(t);
  EXPECT_EQ((std::vector<std::string>{t[0].label, t[1].label, t[2].label, t[3].label}),
            (std::vector<std::string>{"1", "2", "0", "3"}));
}

TEST(CompanionTables, ReadingTheControls) {
  using R = qv::PastLastDraw;
  struct SpanCase {
    const char *first, *last;
    R rule;
    bool ok;
    int from, to;
  };
  // "Prima/Ultima Estrazione" read as 1 and the archive count of 100. Clipped cuts the end to 100;
  // AsTyped keeps ends up to 10000. A start past the archive, a zero, a start that is no number or
  // a start after the end is refused.
  for (const SpanCase& c :
       {SpanCase{"Prima Estrazione", "Ultima Estrazione", R::AsTyped, true, 1, 100},
        {"10", "99999", R::Clipped, true, 10, 100}, {"10", "130", R::AsTyped, true, 10, 130},
        {"10", "10000", R::AsTyped, true, 10, 10000}, {"10", "10001", R::AsTyped, false},
        {"101", "130", R::AsTyped, false}, {"0", "50", R::AsTyped, false}, {"abc", "50", R::AsTyped, false},
        {"60", "50", R::AsTyped, false}, {"5", "x", R::Clipped, false}, {"50", "50", R::Clipped, true, 50, 50}}) {
    const auto s = qv::readMethodSpan(c.first, c.last, 100, c.rule);
    EXPECT_EQ(s.ok(), c.ok) << c.first << " " << c.last;
    if (c.ok) EXPECT_EQ(std::pair(s.value.first, s.value.last), std::pair(c.from, c.to));
  }
  // The combo shows the end it was taken as.
  EXPECT_EQ(qv::readMethodSpan("Prima Estrazione", "99999", 100, R::Clipped).value.lastText, "100");
  EXPECT_EQ(qv::readMethodSpan("Prima Estrazione", "130", 100, R::AsTyped).value.lastText, "130");
  EXPECT_EQ(qv::readMethodSpan("1", "10001", 100, R::AsTyped).refusal,
            "Attenzione: l'estrazione di arrivo non può superare la 10000, il massimo dell'archivio");
  // Only the full item text is read: "Su Roma" is wheel 8, the bare name is refused, and the
  // all-wheels item is refused too.
  EXPECT_EQ(qv::readMethodWheel("Su Roma").value, 8);
  EXPECT_FALSE(qv::readMethodWheel("Roma").ok());
  EXPECT_FALSE(qv::readMethodWheel("Su Tutte le Ruote").ok());
  // 0 and 6 lie outside what the colpi and extract controls accept.
  for (const char* bad : {"0", "6", "x", ""}) {
    EXPECT_FALSE(qv::readColpi(bad).ok());
    EXPECT_FALSE(qv::readMethodExtract(bad).ok());
  }
  // Day 0 is refused while month 0 passes; a day that is no number throws.
  EXPECT_FALSE(qv::readAstralDate("0", "95", "91").ok());
  EXPECT_TRUE(qv::readAstralDate("7", "0", "91").ok());
  EXPECT_THROW(qv::readAstralDate("7a", "1", "1"), qv::ConversionError);
}

}  // namespace
