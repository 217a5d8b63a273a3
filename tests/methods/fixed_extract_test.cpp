#include "methods/fixed_extract.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace {

// A small archive whose wheels draw from the numbers 1..12 only, so that the
// figures repeat and the rankings meet many ties; some draws hold no wheel, some
// no Bari.
qv::Archive tieHeavyArchive(int count, unsigned seed) {
  std::mt19937 random(seed);
  qv::Archive archive;
  for (int d = 0; d < count; ++d) {
    qv::DrawRecord r{};
    for (int w = 0; w < qv::kWheels; ++w) {
      std::vector<int> pool(12);
      for (int n = 0; n < 12; ++n) pool[n] = n + 1;
      std::shuffle(pool.begin(), pool.end(), random);
      for (int i = 0; i < 5; ++i) r[5 * w + i] = static_cast<std::uint8_t>(pool[i]);
    }
    if (d % 7 == 3) r.fill(0);
    if (d % 5 == 1) std::fill(r.begin(), r.begin() + 5, 0);
    archive.draws.push_back(r);
  }
  return archive;
}

// An archive of `count` empty draws with some numbers set: {draw, position, number}.
qv::Archive archiveWith(int count, std::initializer_list<std::array<int, 3>> cells) {
  qv::Archive archive;
  archive.draws.resize(count);
  for (const auto& [d, p, n] : cells) archive.draws[d - 1][p - 1] = static_cast<std::uint8_t>(n);
  return archive;
}

// The scan as the window counts: every draw ages every delay; at an outing the
// delay may raise the maximum, then restarts; the outings grow.
struct Counter {
  int delay = 0, longest = 0, outings = 0;
  void age() { ++delay; }
  void hit() {
    if (delay > longest) longest = delay;
    delay = 0;
    ++outings;
  }
};

template <class T>
void exchangeSort(std::vector<T>& rows, const std::function<long(const T&)>& key, bool descending) {
  for (size_t i = 0; i + 1 < rows.size(); ++i)
    for (size_t j = i + 1; j < rows.size(); ++j)
      if (descending ? key(rows[i]) < key(rows[j]) : key(rows[i]) > key(rows[j])) std::swap(rows[i], rows[j]);
}

std::vector<std::array<int, 4>> literalTable(const qv::Archive& a, int wheel, int position, int first, int last) {
  std::array<Counter, 91> c{};
  for (int d = first; d <= last; ++d) {
    for (int n = 1; n <= 90; ++n) c[n].age();
    for (int w = 1; w <= 10; ++w) {
      if (wheel != 0 && w != wheel) continue;
      const int n = a.cell(5 * (w - 1) + position, d);
      if (n != 0) c[n].hit();
    }
  }
  std::vector<std::array<int, 4>> rows;
  for (int n = 1; n <= 90; ++n) rows.push_back({n, c[n].delay, c[n].outings, c[n].longest});
  return rows;
}

std::vector<std::array<int, 4>> rowsOf(const qv::PositionTable& t) {
  std::vector<std::array<int, 4>> rows;
  for (int r = 0; r < 90; ++r) rows.push_back({t.ordine[r], t.ritardi[r], t.sortite[r], t.ritardimassimi[r]});
  return rows;
}

}  // namespace

TEST(FixedExtract, NumberFiguresFollowTheCountingRules) {
  // Span 1..100, the number 7 first extract of Bari in draws 10 and 11 only.
  const qv::Archive a = archiveWith(100, {{10, 1, 7}, {11, 1, 7}, {40, 3, 7}, {40, 38, 7}, {40, 13, 7}});
  const auto bari = qv::numberPositionFigures(a, 7, 1, 1, 100);
  EXPECT_EQ(bari[0], (qv::PositionFigures{89, 2, 10}));
  EXPECT_EQ(bari[2], (qv::PositionFigures{60, 1, 40}));
  EXPECT_EQ(bari[1], (qv::PositionFigures{100, 0, 0}));  // never out: the span length
  // Every wheel: third on Bari, Firenze and Roma in draw 40 is three outings, one gap.
  const auto all = qv::numberPositionFigures(a, 7, 0, 1, 100);
  EXPECT_EQ(all[2], (qv::PositionFigures{60, 3, 40}));
  // Out in the span's last draw; a one-draw span; an empty span.
  EXPECT_EQ(qv::numberPositionFigures(a, 7, 1, 1, 11)[0], (qv::PositionFigures{0, 2, 10}));
  EXPECT_EQ(qv::numberPositionFigures(a, 7, 1, 11, 11)[0], (qv::PositionFigures{0, 1, 1}));
  EXPECT_EQ(qv::numberPositionFigures(a, 7, 1, 50, 49)[0], (qv::PositionFigures{}));
  // A draw past the archive ages the delays and holds nothing.
  EXPECT_EQ(qv::numberPositionFigures(a, 7, 1, 95, 105)[0], (qv::PositionFigures{11, 0, 0}));
}

TEST(FixedExtract, TableMatchesTheLiteralScanOnATieHeavyArchive) {
  const qv::Archive a = tieHeavyArchive(120, 7);
  struct Case { int wheel, position, first, last; };
  for (const Case c : {Case{0, 1, 1, 120}, Case{1, 3, 5, 80}, Case{10, 5, 1, 1}, Case{4, 2, 30, 29}}) {
    qv::PositionTable table = qv::positionTable(a, c.wheel, c.position, c.first, c.last);
    std::vector<std::array<int, 4>> expected = literalTable(a, c.wheel, c.position, c.first, c.last);
    EXPECT_EQ(rowsOf(table), expected) << c.wheel << " " << c.position;
    for (int k = 1; k <= 5; ++k) {
      const auto one = qv::numberPositionFigures(a, 3, c.wheel, c.first, c.last)[k - 1];
      const auto row = literalTable(a, c.wheel, k, c.first, c.last)[2];
      EXPECT_EQ(one, (qv::PositionFigures{row[1], row[2], row[3]}));
    }
    // The five sorts, one after the other, each from the order the previous left.
    using S = qv::PositionSort;
    const std::pair<S, std::function<long(const std::array<int, 4>&)>> sorts[] = {
        {S::Delay, [](const auto& r) { return r[1]; }},
        {S::Outings, [](const auto& r) { return r[2]; }},
        {S::Probability, [](const auto& r) { return r[1] - r[3]; }},
        {S::LongestDelay, [](const auto& r) { return r[3]; }},
        {S::Number, [](const auto& r) { return -r[0]; }}};
    for (const auto& [sort, key] : sorts) {
      qv::sortPositionTable(table, sort);
      exchangeSort(expected, key, true);
      EXPECT_EQ(rowsOf(table), expected) << static_cast<int>(sort);
    }
  }
}

TEST(FixedExtract, BestCasesMatchTheLiteralScanAndExchangeRanking) {
  const qv::Archive a = tieHeavyArchive(90, 3);
  struct Case { int first, last; };
  for (const Case span : {Case{1, 90}, Case{20, 20}, Case{40, 39}}) {
    // The literal scan: 50 positions of 90 numbers, listed in scan order.
    std::vector<std::array<Counter, 91>> c(51);
    for (int d = span.first; d <= span.last; ++d) {
      for (auto& row : c)
        for (Counter& x : row) x.age();
      for (int p = 1; p <= 50; ++p)
        if (const int n = a.cell(p, d); n != 0) c[p][n].hit();
    }
    std::vector<qv::BestCase> listed;
    for (int p = 1; p <= 50; ++p) {
      for (int n = 1; n <= 90; ++n) {
        const Counter& x = c[p][n];
        listed.push_back({(p - 1) / 5 + 1, (p - 1) % 5 + 1, n, x.delay, x.longest, x.outings,
                          x.outings ? (span.last - span.first) / x.outings : 0});
      }
    }
    using R = qv::CaseRanking;
    const std::tuple<R, std::function<long(const qv::BestCase&)>, bool> rankings[] = {
        {R::Delayed, [](const qv::BestCase& b) { return b.delay; }, true},
        {R::Frequent, [](const qv::BestCase& b) { return b.outings; }, true},
        {R::Probable, [](const qv::BestCase& b) { return b.frequency - b.delay; }, false}};
    for (const auto& [ranking, key, descending] : rankings) {
      std::vector<qv::BestCase> expected = listed;
      exchangeSort(expected, key, descending);
      for (int count : {10, 100, 4500}) {
        const std::vector<qv::BestCase> got = qv::bestCases(a, span.first, span.last, ranking, count);
        ASSERT_EQ(got.size(), static_cast<size_t>(count));
        EXPECT_TRUE(std::equal(got.begin(), got.end(), expected.begin())) << static_cast<int>(ranking) << " " << count;
      }
    }
  }
  EXPECT_EQ(qv::bestCases(a, 1, 90, qv::CaseRanking::Delayed, 9000).size(), 4500u);
  EXPECT_TRUE(qv::bestCases(a, 1, 90, qv::CaseRanking::Delayed, -3).empty());
}

TEST(FixedExtract, ItemsAndDescriptions) {
  EXPECT_EQ(qv::positionOfItem("in Terza Posizione"), 3);
  EXPECT_EQ(qv::caseRankingOfItem("Probabili"), qv::CaseRanking::Probable);
  for (const char* bad : {"", "in terza posizione", "in Terza", "Ritardatar", "0"}) {
    EXPECT_FALSE(qv::positionOfItem(bad)) << bad;
    EXPECT_FALSE(qv::caseRankingOfItem(bad)) << bad;
  }
  EXPECT_EQ(qv::caseDescription({6, 3, 47}), "3° Pos.  Num. 47 su Napoli");
}
