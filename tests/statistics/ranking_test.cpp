// The ranking exchange sort: its order, ties included, is what users see.
#include "statistics/ranking.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "statistics/ninety_reference.h"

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

// The skipping of blocks must give exactly the exchanges of the literal procedure,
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
