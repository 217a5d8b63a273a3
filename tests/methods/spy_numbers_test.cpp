// The spy-number search against a literal transcription of its steps on a small
// tie-heavy archive, the span it reads, the suggestions, their hits and the report.
#include "methods/spy_numbers.h"

#include <gtest/gtest.h>

#include "methods/companion_reference.h"

namespace {

using qv::Archive;
using qv::SpyResult;
using qv::SpySearch;

// The steps as the window ran them, on 1-based tables: the count over the span, then
// the exchange sort with the last spying draw carried along. X = 0 spies nothing.
SpyResult literalSpy(const Archive& a, const SpySearch& s) {
  std::vector<int> volte(91, 0), ordine(91, 0), ultima(91, 0);
  const int x = s.spy;
  const std::array<int, 5> pos = {5 * s.wheel - 4, 5 * s.wheel - 3, 5 * s.wheel - 2, 5 * s.wheel - 1, 5 * s.wheel};
  for (int d = s.first; d <= s.last - 1 && x != 0; ++d) {
    if (!s.allWheels) {
      for (int p : pos) {
        if (a.cell(p, d) != x) continue;
        for (int q : pos) {
          const int n = a.cell(q, d + 1);
          if (n != 0) {
            ++volte[n];
            ultima[n] = d;
          }
        }
      }
    } else {
      bool spiatrovata = false;
      for (int p = 1; p <= 50; ++p) {
        if (a.cell(p, d) != x || spiatrovata) continue;
        std::vector<bool> giacontati(91, false);
        for (int q = 1; q <= 50; ++q) {
          const int n = a.cell(q, d + 1);
          if (n != 0 && !giacontati[n]) {
            ++volte[n];
            ultima[n] = d;
            giacontati[n] = true;
          }
        }
        spiatrovata = true;
      }
    }
  }
  for (int n = 1; n <= 90; ++n) ordine[n] = n;
  for (int i = 1; i <= 89; ++i)
    for (int j = i + 1; j <= 90; ++j)
      if (volte[i] < volte[j]) {
        std::swap(volte[i], volte[j]);
        std::swap(ordine[i], ordine[j]);
        std::swap(ultima[i], ultima[j]);
      }
  SpyResult r;
  r.search = s;
  for (int k = 1; k <= 90; ++k) {
    r.numbers[k - 1] = ordine[k];
    r.counts[k - 1] = volte[k];
    r.lastSpied[k - 1] = ultima[k];
  }
  return r;
}

qv::DrawRecord drawOf(std::initializer_list<std::pair<int, std::array<int, 5>>> wheels) {
  qv::DrawRecord r{};
  for (const auto& [w, numbers] : wheels)
    for (int k = 0; k < 5; ++k) r[5 * (w - 1) + k] = static_cast<std::uint8_t>(numbers[k]);
  return r;
}

TEST(SpySearch, EqualsTheLiteralStepsOnATieHeavyArchive) {
  Archive a = companionref::tieArchive(60, 11);
  // X = 7 on Bari and Roma of draw 61, 45 on Napoli and Torino of draw 62, and 7 again
  // in draw 63, which closes the longest span.
  a.draws.push_back(drawOf({{1, {7, 1, 2, 3, 4}}, {8, {9, 7, 10, 11, 12}}}));
  a.draws.push_back(drawOf({{6, {45, 1, 2, 3, 4}}, {9, {5, 6, 45, 8, 9}}}));
  a.draws.push_back(drawOf({{1, {7, 45, 2, 3, 4}}}));
  const struct {
    int first, last;
  } spans[] = {{1, 63}, {5, 40}, {62, 63}, {30, 30}, {1, 2}};
  for (const auto& span : spans)
    for (int wheel = 1; wheel <= 10; ++wheel)
      for (bool all : {false, true})
        for (int x : {0, 1, 4, 7, 12, 45, 90}) {
          const SpySearch s{.wheel = wheel, .allWheels = all, .first = span.first, .last = span.last, .spy = x};
          const SpyResult want = literalSpy(a, s);
          const SpyResult got = qv::spySearch(a, s);
          ASSERT_EQ(got.numbers, want.numbers) << span.first << ".." << span.last << " w" << wheel << all << " x" << x;
          ASSERT_EQ(got.counts, want.counts);
          ASSERT_EQ(got.lastSpied, want.lastSpied);
        }
}

TEST(SpySearch, CountsSpyingDrawsNotAppearances) {
  Archive a;
  a.draws.push_back(drawOf({{1, {17, 1, 2, 3, 4}}, {8, {17, 5, 6, 7, 8}}}));
  a.draws.push_back(drawOf({{1, {5, 44, 61, 70, 88}}, {6, {45, 1, 2, 3, 4}}, {9, {45, 5, 6, 7, 8}}}));
  a.draws.push_back(drawOf({{8, {17, 20, 21, 22, 23}}}));  // 17 only on Roma
  a.draws.push_back(drawOf({{1, {30, 31, 32, 33, 34}}, {8, {17, 44, 50, 51, 52}}}));
  a.draws.push_back(drawOf({}));  // nothing drawn after the last 17 on Roma

  const auto count = [&](const SpyResult& r, int n) {
    for (int k = 0; k < 90; ++k)
      if (r.numbers[k] == n) return std::pair{r.counts[k], r.lastSpied[k]};
    return std::pair{-1, -1};
  };
  // Bari: only draw 1 spies; its five numbers of draw 2 each gain 1 and record draw 1.
  const SpyResult bari = qv::spySearch(a, {.wheel = 1, .first = 1, .last = 5, .spy = 17});
  for (int n : {5, 44, 61, 70, 88}) EXPECT_EQ(count(bari, n), (std::pair{1, 1})) << n;
  EXPECT_EQ(count(bari, 45), (std::pair{0, 0}));
  // All wheels: draw 1 (17 twice) counts once, 45 on two wheels of draw 2 gains once;
  // draws 3 and 4 spy too, and draw 4's spy meets an undrawn draw 5.
  const SpyResult all = qv::spySearch(a, {.wheel = 1, .allWheels = true, .first = 1, .last = 5, .spy = 17});
  EXPECT_EQ(count(all, 45), (std::pair{1, 1}));
  EXPECT_EQ(count(all, 44), (std::pair{2, 3}));
  EXPECT_EQ(count(all, 30), (std::pair{1, 3}));
  // 17 in the span's last draw spies nothing: the draw after the span is never read.
  EXPECT_EQ(count(qv::spySearch(a, {.wheel = 8, .first = 3, .last = 4, .spy = 17}), 44), (std::pair{1, 3}));
  EXPECT_EQ(count(qv::spySearch(a, {.wheel = 8, .first = 4, .last = 4, .spy = 17}), 44), (std::pair{0, 0}));
  // A span past the archive: its draws after the last one hold nothing and spy nothing.
  EXPECT_EQ(count(qv::spySearch(a, {.wheel = 8, .first = 3, .last = 9000, .spy = 17}), 44), (std::pair{1, 3}));
  // A spying number 0 (its wheel not drawn) counts nothing, though undrawn wheels abound.
  const SpyResult zero = qv::spySearch(a, {.wheel = 2, .allWheels = true, .first = 1, .last = 5, .spy = 0});
  EXPECT_EQ(zero.counts[0], 0);
}

TEST(SpySearch, RanksTiesAsTheExchangeSortLeavesThem) {
  // 1 spied twice, 2 twice, 3 three times: 3, 2, 1, then 4 .. 90 in the sort's order.
  Archive a;
  a.draws.push_back(drawOf({{1, {50, 60, 61, 62, 63}}}));
  a.draws.push_back(drawOf({{1, {1, 2, 3, 50, 64}}}));
  a.draws.push_back(drawOf({{1, {1, 2, 3, 65, 66}}}));
  a.draws.push_back(drawOf({{1, {50, 67, 68, 69, 70}}}));
  a.draws.push_back(drawOf({{1, {3, 71, 72, 73, 74}}}));
  const SpyResult r = qv::spySearch(a, {.wheel = 1, .first = 1, .last = 5, .spy = 50});
  const SpyResult want = literalSpy(a, r.search);
  EXPECT_EQ(r.numbers, want.numbers);
  EXPECT_EQ(r.numbers[0], 3);
  EXPECT_EQ(r.counts[0], 3);

  // No spying draw: 1 .. 10 with counts 0, and the suggestions built from them.
  const SpyResult none = qv::spySearch(a, {.wheel = 1, .first = 3, .last = 3, .spy = 23});
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(none.numbers[k], k + 1);
    EXPECT_EQ(none.counts[k], 0);
    EXPECT_EQ(none.lastSpied[k], 0);
  }
  EXPECT_EQ(qv::spySuggestions(none),
            (std::array<int, 28>{1, 2, 1, 3, 1, 4, 1, 5, 1, 6, 1, 7, 1, 8, 23, 1, 1, 2, 3, 1, 3, 4, 1, 4, 5, 23, 1, 2}));
}

TEST(SpySearch, SpanIsChecked) {
  const struct {
    const char *first, *last;
    int from, to;
    bool refused;
  } cases[] = {
      {"Prima Estrazione", "Ultima Estrazione", 1, 100, false},
      {"500", "80", 0, 0, true},  // an end before the start
      {"0", "80", 0, 0, true},    // a start below 1
      {"20", "250", 20, 250, false},  // past the last draw: as typed
      {"20", "10000", 20, 10000, false},
      {"20", "10001", 0, 0, true},  // past the archive's capacity
      {"101", "250", 0, 0, true},   // a start past the last draw
      {"20", "20", 20, 20, false},
      {" 7", "+9", 7, 9, false},
  };
  for (const auto& c : cases) {
    const auto span = qv::readSpySpan(c.first, c.last, 100);
    EXPECT_EQ(!span.ok(), c.refused) << c.first << " " << c.last;
    if (!c.refused) EXPECT_EQ((std::pair{span.value.first, span.value.last}), (std::pair{c.from, c.to}));
  }
  for (const auto& [first, last] : {std::pair{"1x", "5"}, {"1", "Ultima"}, {"", "5"}, {"1", "99999999999"}})
    EXPECT_THROW(qv::readSpySpan(first, last, 100), qv::ConversionError) << first << " " << last;
}

TEST(SpySuggestions, HitsOnOneWheelAndOnAllWheels) {
  Archive a;
  a.draws.push_back(drawOf({{1, {10, 20, 30, 40, 50}}, {8, {11, 21, 31, 41, 51}}}));
  // Ambo 1 split over Bari and Roma, ambo 2 whole on Bari, ambo 8 is 10-10 (spy = S1),
  // terno 1 two on Bari, terno 2 whole on Roma; a "0" never matches the undrawn wheels.
  std::array<int, 28> labels{};
  const std::array<std::pair<int, int>, 8> ambi = {{{10, 11}, {10, 20}, {0, 5}, {60, 61}, {62, 63}, {64, 65},
                                                      {66, 67}, {10, 10}}};
  for (int k = 0; k < 8; ++k) labels[2 * k] = ambi[k].first, labels[2 * k + 1] = ambi[k].second;
  const std::array<int, 12> terni = {10, 20, 11, 21, 31, 41, 0, 70, 71, 72, 73, 74};
  for (int i = 0; i < 12; ++i) labels[16 + i] = terni[i];

  const auto marked = [](const std::array<bool, 28>& hits) {
    std::vector<int> out;
    for (int i = 0; i < 28; ++i)
      if (hits[i]) out.push_back(i);
    return out;
  };
  // All wheels: ambo 2 (2, 3) and terno 2 (19 .. 21); ambo 8 from one number is no hit.
  EXPECT_EQ(marked(qv::spySuggestionHits(a, 1, 0, labels)), (std::vector<int>{2, 3, 19, 20, 21}));
  // Bari: every label holding a Bari number, by itself.
  EXPECT_EQ(marked(qv::spySuggestionHits(a, 1, 1, labels)), (std::vector<int>{0, 2, 3, 14, 15, 16, 17}));
  // An undrawn wheel matches no "0"; no wheel marks nothing.
  EXPECT_EQ(marked(qv::spySuggestionHits(a, 1, 2, labels)), std::vector<int>{});
  EXPECT_EQ(marked(qv::spySuggestionHits(a, 1, -1, labels)), std::vector<int>{});
}

TEST(SpyReport, LinesOfOneSearch) {
  Archive a;
  a.draws.push_back(drawOf({{1, {23, 1, 2, 3, 4}}}));
  a.draws.push_back(drawOf({{1, {5, 6, 7, 8, 9}}}));
  SpyResult r = qv::spySearch(a, {.wheel = 1, .first = 1, .last = 2, .spy = 23});
  const qv::SpyReport one = qv::spyReport(r);
  const std::string blanks(31, ' ');
  EXPECT_EQ(one.titles, (std::vector<std::string>{
                            blanks + "Numeri Spia: I Più Spiati dal Numero 23 Su Bari",
                            blanks + "Calcolati dalla Estrazione Numero 1 alla Estrazione Numero 2"}));
  const std::vector<std::string> body = {
      "Numero Spia: 23", "", "I Numeri Spiati:", "1 - Numero: 5 (spiato 1 volte)", "2 - Numero: 6 (spiato 1 volte)",
      "3 - Numero: 7 (spiato 1 volte)", "4 - Numero: 8 (spiato 1 volte)", "5 - Numero: 9 (spiato 1 volte)",
      // The exchange sort leaves the numbers never spied in this order behind them.
      "6 - Numero: 2 (spiato 0 volte)", "7 - Numero: 3 (spiato 0 volte)", "8 - Numero: 4 (spiato 0 volte)",
      "9 - Numero: 1 (spiato 0 volte)", "10 - Numero: 10 (spiato 0 volte)", "", "", "Gli Ambi Consigliati:", "",
      "5 6", "23 5", "5 7", "5 8", "5 9", "5 2", "5 3", "5 4", "", "", "I Terni Consigliati:", "", "23 5 6",
      "5 6 7", "5 7 8", "5 8 9", "", ""};
  EXPECT_EQ(one.body, body);
  r.search.allWheels = true;
  EXPECT_EQ(qv::spyReport(r).titles[0], blanks + "Numeri Spia: I Più Spiati dal Numero 23 Su Tuttte le Ruote");
}

}  // namespace
