#include "methods/best_of_week.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "play/real_archive.h"

namespace {

using qv::Archive;
using qv::BestOfWeekSix;

// A draw whose wheels hold the given numbers (a wheel left out was not drawn).
qv::DrawRecord draw(std::initializer_list<std::pair<int, std::array<int, 5>>> wheels) {
  qv::DrawRecord r{};
  for (const auto& [w, numbers] : wheels)
    for (int e = 0; e < 5; ++e) r[5 * (w - 1) + e] = static_cast<std::uint8_t>(numbers[e]);
  return r;
}

// Draws from a small pool, so that counts tie often, with wheels now and then not drawn.
Archive tieArchive(int draws, int pool, unsigned seed) {
  Archive a;
  std::mt19937 random(seed);
  for (int d = 0; d < draws; ++d) {
    qv::DrawRecord r{};
    for (int w = 0; w < 10; ++w) {
      if (random() % 7 == 0) continue;
      std::vector<int> numbers(pool);
      for (int k = 0; k < pool; ++k) numbers[k] = 1 + static_cast<int>((k * 89L) / pool);  // spread over 1..90
      std::shuffle(numbers.begin(), numbers.end(), random);
      for (int k = 0; k < 5; ++k) r[5 * w + k] = static_cast<std::uint8_t>(numbers[k]);
    }
    a.draws.push_back(r);
  }
  return a;
}

// The exchange sort written out: rows swapped whole when key[i] < key[j].
void exchange(std::vector<std::vector<int>*> columns) {
  std::vector<int>& key = *columns[0];
  for (size_t i = 0; i + 1 < key.size(); ++i)
    for (size_t j = i + 1; j < key.size(); ++j)
      if (key[i] < key[j])
        for (std::vector<int>* c : columns) std::swap((*c)[i], (*c)[j]);
}

// The decade pick computed another way: each decade's outings and the draw of its last
// event, the delay taken from that draw.
BestOfWeekSix referenceDecades(const Archive& a, int first, int last, int wheel, int k) {
  std::vector<int> outings(9, 0), delay(9, 0), row(9);
  for (int r = 0; r < 9; ++r) {
    int lastEvent = first - 1;
    for (int d = first; d <= last; ++d)
      for (int w = 1; w <= 10; ++w) {
        if (wheel != 0 && w != wheel) continue;
        int in = 0;
        for (int e = 1; e <= 5; ++e) {
          const int n = a.number(d, w, e);
          if (n >= std::max(1, 10 * r) && n <= 10 * r + 9 && n != 90) ++in;
        }
        if (in >= k) ++outings[r], lastEvent = d;
      }
    delay[r] = std::max(0, last - lastEvent);
    row[r] = r;
  }
  exchange({&outings, &delay, &row});
  const int most = row[0];
  exchange({&delay, &outings, &row});
  const int longest = row[0];
  const auto n = [](int r, int m) {
    static const int ends[6] = {1, 9, 3, 5, 6, 8};
    return r == 1 && m == 0 ? 10 : 10 * r + ends[m];
  };
  return {n(most, 0), n(most, 1), n(most, 2), n(longest, 3), n(longest, 4), n(longest, 5)};
}

// The pick among all ninety computed another way: the draws each number came out in,
// its gaps between them, its outings.
BestOfWeekSix referenceNinety(const Archive& a, int first, int last, int wheel) {
  std::vector<int> delay(90), longest(90), outings(90, 0), order(90);
  const int length = std::max(0, last - first + 1);
  for (int n = 1; n <= 90; ++n) {
    int previous = first - 1, gap = 0;
    for (int d = first; d <= last; ++d) {
      bool out = false;
      for (int w = 1; w <= 10; ++w)
        for (int e = 1; e <= 5; ++e)
          if ((wheel == 0 || w == wheel) && a.number(d, w, e) == n) out = true, ++outings[n - 1];
      if (out) gap = std::max(gap, d - previous), previous = d;
    }
    delay[n - 1] = previous >= first ? last - previous : length;
    longest[n - 1] = previous >= first ? gap : length;
  }
  BestOfWeekSix picks{};
  int taken = 0;
  const auto take = [&](int howMany) {
    for (int k = 0; k < 90 && howMany > 0; ++k)
      if (std::find(picks.begin(), picks.begin() + taken, order[k]) == picks.begin() + taken)
        picks[taken++] = order[k], --howMany;
  };
  for (int k = 0; k < 90; ++k) order[k] = k + 1;
  exchange({&delay, &longest, &order});
  take(2);
  std::vector<int> beyond(90);
  for (int k = 0; k < 90; ++k) beyond[k] = delay[k] - longest[k];
  exchange({&beyond, &order});
  take(2);
  for (int k = 0; k < 90; ++k) order[k] = k + 1;
  exchange({&outings, &order});
  take(2);
  return picks;
}

// --- The decade pick ------------------------------------------------------------------------

TEST(BestDecades, SmallArchives) {
  Archive a;
  a.draws = {
      draw({{1, {41, 42, 3, 4, 5}}, {8, {40, 49, 70, 71, 72}}, {10, {44, 45, 1, 2, 90}}}),
      draw({{1, {11, 12, 13, 14, 15}}}),  // only Bari drawn
      draw({{1, {70, 71, 90, 1, 2}}, {2, {11, 12, 50, 60, 80}}}),
  };
  struct Case {
    int first, last, wheel, k;
    BestOfWeekSix expected;
  };
  const Case cases[] = {
      // No draw: every count 0, both decades "1-9".
      {2, 1, 0, 2, {1, 9, 3, 5, 6, 8}},
      // One draw, all wheels, ambo: 40-49 comes out on three wheels, 1-9 on two and
      // 70-79 on one; of the six decades with delay 1, 30-39 stands first after the
      // ranking by outings.
      {1, 1, 0, 2, {41, 49, 43, 35, 36, 38}},
      // Cinquina on Bari: only draw 2 (all in 10-19); "10-19" gives 10, 19, 13.
      {1, 3, 1, 5, {10, 19, 13, 5, 6, 8}},
      // Roma, drawn only in draw 1: 40-49 and 70-79 tie on outings and the lower wins;
      // draws 2 and 3 still add to every delay.
      {1, 3, 8, 2, {41, 49, 43, 25, 26, 28}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(qv::bestDecadeNumbers(a, c.first, c.last, c.wheel, c.k), c.expected)
        << c.first << ".." << c.last << " wheel " << c.wheel << " k " << c.k;
}

TEST(BestDecades, TiesFollowTheExchangeSortOnTieHeavyArchives) {
  for (unsigned seed : {1u, 2u, 3u}) {
    const Archive a = tieArchive(40, 14, seed);
    for (int wheel = 0; wheel <= 10; ++wheel)
      for (int k = 2; k <= 5; ++k)
        // The last span ends past the archive: its draws after the last count as not drawn.
        for (auto [first, last] : {std::pair{1, 40}, {7, 9}, {20, 20}, {39, 40}, {30, 47}})
          EXPECT_EQ(qv::bestDecadeNumbers(a, first, last, wheel, k), referenceDecades(a, first, last, wheel, k))
              << seed << " wheel " << wheel << " k " << k << " " << first << ".." << last;
  }
}

// --- The pick among all ninety -------------------------------------------------------------

TEST(BestAmongNinety, SmallArchives) {
  Archive a;
  a.draws = {draw({{1, {1, 2, 3, 4, 5}}}), draw({{2, {7, 8, 9, 10, 11}}})};
  // No draw: every table 0, the picks in number order.
  EXPECT_EQ(qv::bestAmongNinety(a, 2, 1, 1), (BestOfWeekSix{1, 2, 3, 4, 5, 6}));
  // One draw on Bari holding 1..5: 6..9 lead the delays and the delay beyond the
  // longest, 1 and 2 the outings.
  EXPECT_EQ(qv::bestAmongNinety(a, 1, 1, 1), (BestOfWeekSix{6, 7, 8, 9, 1, 2}));
  // Bari not drawn in draw 2: its delays still grow.
  EXPECT_EQ(qv::bestAmongNinety(a, 1, 2, 1), referenceNinety(a, 1, 2, 1));
  // Draws past the archive are draws in which no wheel was drawn.
  Archive padded = a;
  padded.draws.resize(6);
  EXPECT_EQ(qv::bestAmongNinety(a, 1, 6, 1), qv::bestAmongNinety(padded, 1, 6, 1));
  EXPECT_NE(qv::bestAmongNinety(a, 1, 6, 1), qv::bestAmongNinety(a, 1, 2, 1));
}

TEST(BestAmongNinety, MatchesTheGapsComputedAnotherWayOnTieHeavyArchives) {
  for (unsigned seed : {4u, 5u}) {
    const Archive a = tieArchive(50, 12, seed);
    for (int wheel = 0; wheel <= 10; ++wheel)
      for (auto [first, last] : {std::pair{1, 50}, {5, 18}, {30, 30}, {40, 63}})
        EXPECT_EQ(qv::bestAmongNinety(a, first, last, wheel), referenceNinety(a, first, last, wheel))
            << seed << " wheel " << wheel << " " << first << ".." << last;
  }
}

TEST(BestOfWeekRealArchive, BothPicksMatchTheIndependentComputation) {
  const Archive& a = qvtest::realArchive();
  const int last = a.count();
  for (int wheel : {0, 1, 8})
    for (int first : {1, last - 200}) {
      EXPECT_EQ(qv::bestDecadeNumbers(a, first, last, wheel, 2), referenceDecades(a, first, last, wheel, 2));
      EXPECT_EQ(qv::bestAmongNinety(a, first, last, wheel), referenceNinety(a, first, last, wheel));
      EXPECT_EQ(qv::bestAmongNinety(a, first, last + 20, wheel), referenceNinety(a, first, last + 20, wheel));
    }
}

// --- What is shown -------------------------------------------------------------------------

TEST(BestOfWeekShown, CountTables) {
  const BestOfWeekSix six = {10, 19, 13, 35, 36, 38};
  struct Case {
    const char* count;
    std::vector<int> numbers;
    std::array<int, 6> labels;
    std::vector<std::vector<int>> lines;
  };
  const Case cases[] = {
      {"6", {10, 19, 13, 35, 36, 38}, {10, 19, 13, 35, 36, 38},
       {{10, 19, 35}, {19, 13, 36}, {13, 35, 38}, {35, 36, 10}, {36, 38, 19}, {38, 10, 13}}},
      {"5", {10, 19, 13, 35, 36}, {10, 19, 13, 35, 36, 0},
       {{10, 19, 35}, {19, 13, 36}, {13, 35, 36}, {35, 36, 10}, {36, 10, 19}, {19, 10, 13}}},
      // With four the fourth number is N5.
      {"4", {10, 19, 13, 36}, {10, 19, 13, 36, 0, 0}, {{10, 19, 36}, {19, 13, 36}, {10, 19, 13}, {10, 13, 36}}},
      {"3", {10, 19, 13}, {10, 19, 13, 0, 0, 0}, {{10, 19}, {19, 13}, {10, 13}}},
      {"2", {10, 13}, {10, 13, 0, 0, 0, 0}, {{10, 13}}},
  };
  for (const Case& c : cases) {
    const auto layout = qv::readBestOfWeekCount(c.count);
    ASSERT_TRUE(layout.ok()) << c.count;
    const qv::BestOfWeekPick pick = qv::bestOfWeekShown(six, layout.value);
    EXPECT_EQ(pick.numbers, c.numbers) << c.count;
    EXPECT_EQ(pick.labels, c.labels) << c.count;
    EXPECT_EQ(pick.lines, c.lines) << c.count;
    // The slips are the terzine; two and three numbers make none.
    EXPECT_EQ(qv::bestOfWeekSlips(pick).size(), c.numbers.size() >= 4 ? c.lines.size() : 0u) << c.count;
  }
}

TEST(BestOfWeekShown, ComboTextsOutsideTheItemsAreRefused) {
  for (const char* text : {"7", "1", "", " 6", "sei"}) EXPECT_FALSE(qv::readBestOfWeekCount(text).ok()) << text;
  for (const char* text : {"Ambo", "quintina", ""}) EXPECT_FALSE(qv::readBestOfWeekClass(text).ok()) << text;
  for (const char* text : {"Su bari", "Su Nazionale", "Tutte"}) EXPECT_FALSE(qv::readBestOfWeekWheel(text).ok());
  EXPECT_EQ(qv::readBestOfWeekClass("quaterna").value, 4);
  EXPECT_EQ(qv::readBestOfWeekWheel("Su Tutte le Ruote").value, 0);
  EXPECT_EQ(qv::readBestOfWeekWheel("Su Venezia").value, 10);
}

// --- Reports --------------------------------------------------------------------------------

TEST(BestOfWeekReport, LinesOfTheThreeReports) {
  qv::BestOfWeekPick d = qv::bestOfWeekShown({1, 9, 3, 5, 6, 8}, qv::readBestOfWeekCount("2").value);
  d.end = 7000;
  qv::BestOfWeekPick n = qv::bestOfWeekShown({6, 7, 8, 9, 1, 2}, qv::readBestOfWeekCount("3").value);
  n.end = 7000;
  const std::string rule(180, '-');
  const std::string header = std::string(46, ' ') + "I migliori della settimana  ~  Quadrivento ~ by www.q.it";
  const std::string span = "Numeri calcolati all'estrazione numero 7000, validi per l'estrazione numero 7001";
  using Lines = std::vector<std::string>;
  EXPECT_EQ(qv::bestOfWeekReport(&d, nullptr, "www.q.it"),
            (Lines{rule, header, rule, "", span, "I Migliori Numeri tra le Decine", "", "", "Numeri da giocare: 1 3", "",
                   "", "Colonne Sistema Ridotto", "", "1 3"}));
  EXPECT_EQ(qv::bestOfWeekReport(nullptr, &n, "www.q.it"),
            (Lines{rule, header, rule, "", span, "", "", "I Migliori Numeri tra Tutti i Numeri",
                   "Numeri da giocare: 6 7 8", "", "", "Colonne Sistema Ridotto", "", "6 7", "7 8", "6 8"}));
  const Lines both = {rule, header, rule, "", span, "", "", "I Migliori Numeri tra le Decine", "Numeri da giocare: 1 3",
                      "", "", "Colonne Sistema Ridotto", "", "1 3", "", "", "", "I Migliori Numeri tra Tutti i Numeri",
                      "Numeri da giocare: 6 7 8", "", "", "Colonne Sistema Ridotto", "", "6 7", "7 8", "6 8"};
  EXPECT_EQ(qv::bestOfWeekReport(&d, &n, "www.q.it"), both);
  // A second pick computed up to another draw names its own span.
  n.end = 6999;
  Lines other = both;
  other[16] = "Numeri calcolati all'estrazione numero 6999, validi per l'estrazione numero 7000";
  EXPECT_EQ(qv::bestOfWeekReport(&d, &n, "www.q.it"), other);
}

}  // namespace
