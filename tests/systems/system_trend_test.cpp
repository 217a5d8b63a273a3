// The trend check of a developed system: the engine against a literal run of the
// check draw by draw, the numbers of a line, the time estimate and the markers.
#include "systems/system_trend.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace {

// A small archive where lines often share numbers with the wheels: every wheel draws
// five of the numbers 1 to 12, and now and then a wheel is not drawn at all.
qv::Archive tieHeavyArchive(int draws, unsigned seed) {
  std::mt19937 rng(seed);
  qv::Archive archive;
  for (int d = 0; d < draws; ++d) {
    qv::DrawRecord record{};
    for (int w = 0; w < qv::kWheels; ++w) {
      if (rng() % 9 == 0) continue;
      std::vector<int> pool = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
      std::shuffle(pool.begin(), pool.end(), rng);
      for (int e = 0; e < 5; ++e) record[static_cast<size_t>(5 * w + e)] = static_cast<std::uint8_t>(pool[e]);
    }
    archive.draws.push_back(record);
  }
  return archive;
}

// The check as the window ran it, draw by draw: the labels start at 0; for each line
// its delays grow at every draw and go back to 0 at an outing of the wheels in scope;
// its averages overwrite the labels when it had outings; the smallest delays so far
// stay in the labels.
qv::TrendResult literalCheck(const qv::Archive& archive, const std::vector<std::vector<int>>& lines, int first,
                             int last, int wheel) {
  int label35 = 0, label33 = 0, label77 = 0, label75 = 0;
  int smallestAmbo = 0, smallestTerno = 0;
  const int n = last - first + 1;
  for (size_t i = 0; i < lines.size(); ++i) {
    int amboDelay = 0, ternoDelay = 0, ambi = 0, terni = 0;
    for (int d = first; d <= last; ++d) {
      ++amboDelay;
      ++ternoDelay;
      for (int w = 1; w <= qv::kWheels; ++w) {
        if (wheel != qv::kAllWheels && w != wheel) continue;
        int hits = 0;
        for (int number : lines[i])
          for (int e = 1; e <= 5; ++e)
            if (number == archive.number(d, w, e)) ++hits;
        if (hits >= 3) {
          ternoDelay = 0;
          amboDelay = 0;
          ++terni;
          ++ambi;
        } else if (hits == 2) {
          amboDelay = 0;
          ++ambi;
        }
      }
    }
    if (terni > 0) label75 = n / terni;
    if (ambi > 0) label33 = n / ambi;
    if (i == 0) {
      smallestAmbo = amboDelay;
      smallestTerno = ternoDelay;
    } else {
      if (amboDelay < smallestAmbo) smallestAmbo = amboDelay;
      if (ternoDelay < smallestTerno) smallestTerno = ternoDelay;
    }
    label35 = smallestAmbo;
    label77 = smallestTerno;
  }
  return {label35, label77, label33, label75};
}

}  // namespace

TEST(SystemTrend, EngineGivesTheValuesOfTheLiteralCheck) {
  const qv::Archive archive = tieHeavyArchive(60, 7);
  const std::vector<std::vector<std::vector<int>>> systems = {
      {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}},
      {{1, 2, 3, 4}, {1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {2, 4, 6, 8}},
      {{1, 3, 5, 7, 9}, {2, 4, 6, 8, 10}, {11, 12, 13, 14, 15}},
      {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}},
      {{1, 2, 3, 4, 5, 6, 7}, {20, 30, 40}, {6, 7, 8, 9, 10, 11, 12}},
      {{80, 81, 82}, {83, 84, 85}},  // never out: delays the length of the span, no average
  };
  const std::pair<int, int> spans[] = {{1, 60}, {1, 1}, {10, 10}, {5, 37}, {59, 60}};
  for (size_t s = 0; s < systems.size(); ++s)
    for (const auto& [first, last] : spans)
      for (int wheel = qv::kAllWheels; wheel <= qv::kWheels; ++wheel)
        EXPECT_EQ(qv::checkTrend(archive, systems[s], {first, last}, wheel),
                  literalCheck(archive, systems[s], first, last, wheel))
            << "system " << s << " draws " << first << "-" << last << " wheel " << wheel;
}

TEST(SystemTrend, DelaysAndAveragesOfAKnownArchive) {
  qv::Archive archive;
  archive.draws.resize(10);
  // Draw 3: 1 2 3 4 on Bari (a terno and an ambo, once); draw 7: 1 2 on Bari and on Roma.
  archive.draws[2] = {1, 2, 3, 4, 90};
  archive.draws[6][0] = 1;
  archive.draws[6][1] = 2;
  archive.draws[6][35] = 1;
  archive.draws[6][36] = 2;
  const std::vector<std::vector<int>> line = {{1, 2, 3, 4}};
  const qv::TrendResult all = qv::checkTrend(archive, line, {1, 10}, qv::kAllWheels);
  EXPECT_EQ(all, (qv::TrendResult{3, 7, 10 / 3, 10}));  // two ambi in draw 7 count twice
  EXPECT_EQ(qv::checkTrend(archive, line, {1, 10}, 8), (qv::TrendResult{3, 10, 10, 0}));  // Roma: no terno
  EXPECT_EQ(qv::checkTrend(archive, line, {1, 7}, 1).amboDelay, 0) << "an outing in the last draw";
  EXPECT_EQ(qv::checkTrend(archive, line, {2, INT_MIN}, 1), qv::TrendResult{}) << "ends typed far apart: empty";
}

TEST(SystemTrend, NumbersOfALineByTheirColumns) {
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"05 12 23", {5, 12, 23}},
      {"05 12 23 34", {5, 12, 23, 34}},
      {"05 12 23 34 45", {5, 12, 23, 34, 45}},
      {"05 12 23 34 45 56", {5, 12, 23, 34, 45, 56}},
      {"05 12 23 34 45 56 67", {5, 12, 23, 34, 45, 56, 67}},
      {"05 12 23 3", {5, 12, 23}},  // ten characters: the first three
  };
  for (const auto& [line, numbers] : cases) EXPECT_EQ(qv::trendLineNumbers(line), numbers) << line;
  for (const char* line : {"05 12", "05 xx 23", "05 12 91", "00 12 23", ""}) EXPECT_FALSE(qv::trendLineNumbers(line)) << line;
}

TEST(SystemTrend, TimeEstimateAndItsQuestion) {
  const struct {
    int draws, lines;
    bool all;
    int seconds;
  } cases[] = {{5000, 21, true, 100}, {5000, 21, false, 20}, {99, 67, true, 0},  {199, 21, true, 2},
               {1000, 49, true, 20},  {1000, 50, true, 40},  {1000, 99, true, 40}, {1000, 100, true, 60},
               {7384, 67, true, 292}, {7384, 67, false, 58}};
  for (const auto& c : cases) EXPECT_EQ(qv::trendEstimateSeconds(c.draws, c.lines, c.all), c.seconds) << c.draws << "/" << c.lines;
  EXPECT_EQ(qv::trendQuestion(5000, 100),
            "Il calcolo verrà eseguito su 5000 estrazioni e richiederà circa 100 secondi (circa 1 minuti e 40 "
            "secondi). Vuoi Continuare?");
}

TEST(SystemTrend, MarkersByBand) {
  const std::pair<int, int> bands[] = {{0, 1},   {1, 1},   {2, 2},   {5, 2},   {6, 3},   {24, 6},  {25, 7},
                                       {47, 11}, {48, 12}, {50, 12}, {52, 12}, {53, 13}, {58, 14}, {61, 14},
                                       {80, 18}, {95, 22}, {100, 22}, {101, 0}};
  for (const auto& [percent, band] : bands) EXPECT_EQ(qv::markerBand(percent), band) << percent;
  EXPECT_EQ(qv::delayMarker({10, 0, 10, 0}), 12) << "the delay at the average stands beside it";
  EXPECT_EQ(qv::averageMarker({10, 0, 10, 0}), 12);
  EXPECT_EQ(qv::delayMarker({30, 0, 10, 0}), 0) << "above twice the average";
  EXPECT_EQ(qv::delayMarker({0, 0, 10, 0}), 1);
  EXPECT_EQ(qv::delayMarker({5, 0, 0, 0}), 0) << "no average, no marker";
  EXPECT_EQ(qv::averageMarker({5, 0, 0, 0}), 0);
}
