// The ranking exchange sort: its order, ties included, is what users see.
#include "statistics/ranking.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "statistics/ninety_reference.h"
#include "statistics/ranking_reference.h"

namespace {

struct Entry {
  int id;
  int key;
  bool operator==(const Entry&) const = default;
};

// Ranks ids 1..n carrying the keys; returns the ids in row order.
std::vector<int> ranked(std::vector<int> keys, qv::Sense sense) {
  std::vector<int> ids(keys.size());
  for (size_t p = 0; p < ids.size(); ++p) ids[p] = static_cast<int>(p) + 1;
  qv::ordinascambi(sense, keys, ids);
  return ids;
}

// A table to rank: its keys and what it is.
struct Table {
  std::string name;
  std::vector<int> keys;
};

// Tables of n keys of every shape the rankings meet: few distinct keys (many ties),
// wide keys, all equal, sorted either way with and without ties (in one sense or the
// other: long chains of records), saw-tooths shorter and longer than a block.
std::vector<Table> shapes(size_t n, std::mt19937& random) {
  const auto table = [n](std::string name, auto keyAt) {
    Table t{std::move(name) + " of " + std::to_string(n), std::vector<int>(n)};
    for (size_t p = 0; p < n; ++p) t.keys[p] = keyAt(static_cast<int>(p));
    return t;
  };
  const auto randomKeys = [&](int spread) {
    return [&random, spread](int) { return std::uniform_int_distribution<int>(0, spread)(random); };
  };
  const int size = static_cast<int>(n);
  return {table("keys 0..2", randomKeys(2)),
          table("keys 0..12", randomKeys(12)),
          table("keys 0..100000", randomKeys(100000)),
          table("all equal", [](int) { return 3; }),
          table("rising", [](int p) { return p; }),
          table("rising in threes", [](int p) { return p / 3; }),
          table("falling", [size](int p) { return size - p; }),
          table("saw-tooth of 7", [](int p) { return p % 7; }),
          table("saw-tooth of 50", [](int p) { return p % 50; }),
          table("falling saw-tooth of 37", [size](int p) { return (size - p) % 37; }),
          table("extreme keys", [](int p) {
            return std::array{std::numeric_limits<int>::min(), -1, 0, std::numeric_limits<int>::max()}[p % 4];
          })};
}

// The whole ranking and its first places, against the literal procedure: every place
// of the key column and of the carried columns (numbers and texts), and at most one
// exchange a place. Pass i of the procedure settles place i, so the first places of
// its whole run are the first places asked.
void expectLiteralRanking(const Table& t, qv::Sense sense) {
  const size_t n = t.keys.size();
  const std::vector<size_t> literal = qvref::literalOrder(t.keys, sense, n);
  std::vector<int> keys = t.keys, ids(n);
  std::vector<std::string> names(n);
  for (size_t p = 0; p < n; ++p) {
    ids[p] = static_cast<int>(p);
    names[p] = std::to_string(p);
  }
  size_t exchanges = 0;
  qv::ordinascambi(
      n, sense, [&keys](size_t p) { return keys[p]; },
      [&](size_t p, size_t q) {
        ++exchanges;
        std::swap(keys[p], keys[q]);
        std::swap(ids[p], ids[q]);
        std::swap(names[p], names[q]);
      });
  for (size_t p = 0; p < n; ++p) {
    ASSERT_EQ(ids[p], static_cast<int>(literal[p])) << t.name << " place " << p;
    ASSERT_EQ(keys[p], t.keys[literal[p]]) << t.name << " place " << p;
    ASSERT_EQ(names[p], std::to_string(literal[p])) << t.name << " place " << p;
  }
  EXPECT_LT(exchanges, n) << t.name;
  for (const size_t places : {size_t{0}, size_t{1}, size_t{10}, n / 3, n - 1, n, n + 7}) {
    const std::vector<size_t> head(literal.begin(), literal.begin() + static_cast<std::ptrdiff_t>(std::min(places, n)));
    ASSERT_EQ(qv::ordinascambiPrimi(t.keys, sense, places), head) << t.name << " places " << places;
    // The rows of the first places whole, the others behind them in entry order.
    std::vector<Entry> rows;
    for (size_t p = 0; p < n; ++p) rows.push_back({static_cast<int>(p), t.keys[p]});
    qv::ordinascambiPlaces(
        n, places, sense, [&rows](size_t p) { return rows[p].key; },
        [&rows](size_t p, size_t q) { std::swap(rows[p], rows[q]); });
    std::vector<size_t> expected = head;
    std::vector<bool> ahead(n);
    for (const size_t e : head) ahead[e] = true;
    for (size_t e = 0; e < n; ++e)
      if (!ahead[e]) expected.push_back(e);
    for (size_t p = 0; p < n; ++p)
      ASSERT_EQ(rows[p], (Entry{static_cast<int>(expected[p]), t.keys[expected[p]]}))
          << t.name << " places " << places << " place " << p;
  }
}

}  // namespace

TEST(Ordinascambi, WorkedExamplesLeaveTiesInTheOrderTheExchangesGive) {
  EXPECT_EQ(ranked({4, 4, 6, 4}, qv::Sense::Descending), (std::vector<int>{3, 2, 1, 4}));
  EXPECT_EQ(ranked({2, 2, 3}, qv::Sense::Descending), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(ranked({3, 1, 2}, qv::Sense::Ascending), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(ranked(std::vector<int>(90, 0), qv::Sense::Descending), ranked(std::vector<int>(90, 7), qv::Sense::Ascending))
      << "equal keys never move";
  EXPECT_EQ(ranked({9, 5, 5, 1}, qv::Sense::Descending), (std::vector<int>{1, 2, 3, 4})) << "ordered rows stay";
  EXPECT_TRUE(ranked({}, qv::Sense::Descending).empty());
  EXPECT_EQ(ranked({5}, qv::Sense::Descending), std::vector<int>{1});
}

TEST(Ordinascambi, CarriesEveryColumnWholeIncludingTexts) {
  std::array<int, 4> key = {1, 3, 2, 3};
  std::array<int, 4> id = {10, 20, 30, 40};
  std::vector<std::string> name = {"a", "b", "c", "d"};
  qv::ordinascambi(qv::Sense::Descending, key, id, name);
  EXPECT_EQ(key, (std::array<int, 4>{3, 3, 2, 1}));
  EXPECT_EQ(id, (std::array<int, 4>{20, 40, 30, 10}));
  EXPECT_EQ(name, (std::vector<std::string>{"b", "d", "c", "a"}));
}

// The ranking must give exactly the arrangement of the literal procedure,
// for stored and computed keys, both senses, sizes around the block size, many ties.
TEST(Ordinascambi, MatchesTheLiteralProcedureOnRandomTables) {
  std::mt19937 random(4);
  for (const size_t n : {2u, 3u, 63u, 64u, 65u, 90u, 129u, 700u, 3000u}) {
    for (const int spread : {2, 10, 1000}) {
      for (const auto sense : {qv::Sense::Descending, qv::Sense::Ascending}) {
        std::vector<Entry> literal;
        std::uniform_int_distribution<int> value(0, spread);
        for (size_t p = 0; p < n; ++p) literal.push_back({static_cast<int>(p), value(random)});
        std::vector<int> keys, ids;
        for (const Entry& e : literal) {
          keys.push_back(e.key);
          ids.push_back(e.id);
        }
        qvref::exchangeSort<Entry>(literal, [](const Entry& e) { return e.key; }, sense == qv::Sense::Descending);
        qv::ordinascambi(sense, keys, ids);
        std::vector<Entry> ours;
        for (size_t p = 0; p < n; ++p) ours.push_back({ids[p], keys[p]});
        ASSERT_EQ(ours, literal) << "n " << n << " spread " << spread;
      }
    }
  }
}

TEST(Ordinascambi, ComputedKeysFollowTheirEntries) {
  std::mt19937 random(9);
  std::uniform_int_distribution<int> value(0, 6);
  for (const size_t n : {90u, 200u}) {
    std::vector<qvref::Row> literal;
    for (size_t p = 0; p < n; ++p) literal.push_back({static_cast<int>(p) + 1, value(random), value(random)});
    std::vector<qvref::Row> ours = literal;
    qvref::exchangeSort<qvref::Row>(literal, [](const qvref::Row& r) { return r.value - r.second; }, true);
    qv::ordinascambi(
        n, qv::Sense::Descending, [&](size_t p) { return ours[p].value - ours[p].second; },
        [&](size_t p, size_t q) { std::swap(ours[p], ours[q]); });
    EXPECT_EQ(ours, literal) << n;
  }
}

// The ranking gives the literal procedure's arrangement on tables of every shape, of
// sizes from 2 to 4005 (around the 32 places the passes compare at once), both senses,
// whole and for its first places, few or many.
TEST(Ordinascambi, GivesTheArrangementOfTheLiteralProcedureOnEveryShapeOfTable) {
  std::mt19937 random(37);
  std::uniform_int_distribution<int> few(0, 3);
  std::vector<Table> tables;
  for (size_t n = 2; n <= 70; ++n) {
    Table t{"keys 0..3 of " + std::to_string(n), std::vector<int>(n)};
    for (int& k : t.keys) k = few(random);
    tables.push_back(std::move(t));
  }
  for (const size_t n : {2u, 3u, 31u, 32u, 33u, 90u, 1025u, 4005u})
    for (Table& t : shapes(n, random)) tables.push_back(std::move(t));
  for (const Table& t : tables)
    for (const auto sense : {qv::Sense::Descending, qv::Sense::Ascending}) expectLiteralRanking(t, sense);
}

// The size of the pair rankings, with few distinct keys as their figures have (once:
// the literal procedure alone takes long on it, above all in the sanitizer build).
TEST(Ordinascambi, GivesTheArrangementOfTheLiteralProcedureOnTheLargestTable) {
  std::mt19937 random(40050);
  std::vector<int> keys(40050);
  for (int& k : keys) k = std::uniform_int_distribution<int>(0, 60)(random);
  expectLiteralRanking({"keys 0..60 of 40050", keys}, qv::Sense::Descending);
}
