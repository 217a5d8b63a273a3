// Decades and cadences on small archives built in the test: one table of cases per
// counting rule, and the rankings against a literal reading of their passes on a
// tie-heavy archive.
#include "statistics/decades.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "statistics/decades_reference.h"
#include "statistics/group_reference.h"

namespace {

using qvref::archiveOf;
using qvref::drawOf;

// Five zeros fill a wheel that was not drawn.
constexpr std::array<int, 5> kNone = {0, 0, 0, 0, 0};

// Rows are ranked, so a group is found by its label, not its position. A missing group throws, so
// the test fails at once.
const qv::GroupRow& rowOf(const qv::AllGroupsAnalysis& a, int group) {
  for (const qv::GroupRow& r : a.rows)
    if (r.group == group) return r;
  throw std::logic_error("missing group");
}

// Pairs are looked up by decade and wheel for the same reason, because their order depends on the
// ranking.
const qv::DecadePair& pairOf(const std::vector<qv::DecadePair>& pairs, int decade, int wheel) {
  for (const qv::DecadePair& p : pairs)
    if (p.decade == decade && p.wheel == wheel) return p;
  throw std::logic_error("missing pair");
}

}  // namespace

TEST(Decades, GroupsTextsAndCaptions) {
  // Every number 1..90 in exactly one decade and one cadence.
  qv::CellSet decades, cadences;
  int decadeSizes = 0, cadenceSizes = 0;
  // The unions cover 1 to 90 while the sizes add up to 90, so no number sits in two groups.
  for (int d = 0; d < qv::kDecades; ++d) decades = decades | qv::decadeNumbers(d), decadeSizes += qv::decadeNumbers(d).size();
  for (int c = 0; c < qv::kCadences; ++c) cadences = cadences | qv::cadenceNumbers(c), cadenceSizes += qv::cadenceNumbers(c).size();
  EXPECT_EQ(decades, qv::CellSet::between(1, 90));
  EXPECT_EQ(cadences, qv::CellSet::between(1, 90));
  EXPECT_EQ(decadeSizes, 90);
  EXPECT_EQ(cadenceSizes, 90);

  using Texts = std::vector<std::string>;
  // Decade 0 holds 90 with 1 to 9. System texts drop the leading zero, and memo texts keep two
  // digits.
  EXPECT_EQ(qv::decadeSystemTexts(0), (Texts{"90", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  EXPECT_EQ(qv::decadeMemoTexts(0), (Texts{"90", "01", "02", "03", "04", "05", "06", "07", "08", "09"}));
  EXPECT_EQ(qv::decadeSystemTexts(4), (Texts{"40", "41", "42", "43", "44", "45", "46", "47", "48", "49"}));
  EXPECT_EQ(qv::decadeMemoTexts(8).front(), "80");
  EXPECT_EQ(qv::cadenceTexts(0), (Texts{"10", "20", "30", "40", "50", "60", "70", "80", "90"}));
  EXPECT_EQ(qv::cadenceTexts(1), (Texts{"1", "11", "21", "31", "41", "51", "61", "71", "81"}));

  EXPECT_EQ(qv::thresholdOfClass("quaterna"), 4);
  EXPECT_EQ(qv::thresholdOfClass("Ambo"), std::nullopt);
  // An item parses only in its two-digit form, so "90-9" is refused.
  EXPECT_EQ(qv::decadeOfItem("90-09"), 0);
  EXPECT_EQ(qv::decadeOfItem("90-9"), std::nullopt);

  // The group after the lead words of an export caption.
  const auto decade = [](std::string_view caption, std::string_view lead) {
    return qv::groupOfCaption(caption, lead, qv::kDecadeItems, 5);
  };
  // The group is read from the text after the lead words; a word that is no item, or an item cut
  // short, gives nothing.
  EXPECT_EQ(decade("Esporta la Decina 30-39 a \"MemoranduM\"", "Esporta la Decina "), 3);
  EXPECT_EQ(decade("Esporta i Numeri della Decina 20-29 CA a \"x\"", "Esporta i Numeri della Decina "), 2);
  EXPECT_EQ(decade("Esporta la Decina pippo a \"x\"", "Esporta la Decina "), std::nullopt);
  EXPECT_EQ(decade("Esporta la Decina 30-", "Esporta la Decina "), std::nullopt);
  // Two spaces after the lead leave an empty group text, which is refused.
  EXPECT_EQ(qv::groupOfCaption("Esporta la Cadenza  a \"x\"", "Esporta la Cadenza ", qv::kCadenceItems, 1),
            std::nullopt);
  EXPECT_EQ(qv::groupOfCaption("Esporta la Cadenza 7 a \"x\"", "Esporta la Cadenza ", qv::kCadenceItems, 1), 7);
}

// One decade or cadence: the delay grows at every draw of the span, the frequency
// divides the draws of the archive.
TEST(Decades, OneGroupRule) {
  // Draw 1: Bari 10 11; draw 2: Bari not drawn, Cagliari, Firenze and Roma 10 11 (Roma
  // also 90 5); draw 3: Bari 1 90 (decade "90-09"), nothing of "10-19"; draw 4 nothing.
  const qv::Archive a = archiveOf({
      drawOf({{1, {10, 11, 50, 60, 70}}, {2, {1, 2, 3, 4, 5}}}),
      drawOf({{1, kNone}, {2, {10, 11, 12, 60, 70}}, {3, {19, 18, 40, 41, 42}}, {8, {90, 5, 10, 11, 33}}}),
      drawOf({{1, {1, 90, 33, 44, 55}}, {2, {20, 30, 40, 50, 60}}}),
      drawOf({{1, {21, 31, 41, 51, 61}}, {2, {22, 32, 42, 52, 62}}}),
  });
  // The archive's draw count, passed to every analysis.
  const int draws = 4;
  struct Case {
    const char* what;
    int decade;
    int wheel;
    qv::Span span;
    int threshold;
    qv::GroupAnalysis expected;
  };
  // The five expected fields read as delay, outings, frequency, frequency minus delay and the
  // outing draws. In the first case, 10 and 11 on Bari in draw 1 give 1 outing, 3 later draws of
  // delay, and 4 draws / 1 = 4, so the difference is 4 - 3 = 1. Draw 2 raises the delay even
  // though Bari was not drawn.
  const Case cases[] = {
      {"one wheel, a draw with the wheel not drawn still counts", 1, 1, {1, 4}, 2, {3, 1, 4, 1, {1}}},
      {"three wheels reach the class in one draw", 1, qv::kAllWheels, {1, 4}, 2, {2, 4, 1, -1, {1, 2, 2, 2}}},
      {"terno: only the three-number wheels", 1, qv::kAllWheels, {1, 4}, 3, {2, 1, 4, 2, {2}}},
      {"90 and 5 make an ambo of 90-09", 0, 8, {1, 4}, 2, {2, 1, 4, 2, {2}}},
      {"90 and 1 on Bari", 0, 1, {1, 4}, 2, {1, 1, 4, 3, {3}}},
      {"no outing: the delay is the span", 4, 1, {2, 4}, 2, {3, 0, 0, -3, {}}},
      {"an empty span scans nothing", 1, qv::kAllWheels, {3, 2}, 2, {0, 0, 0, 0, {}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(qv::analyseGroup(a, qv::decadeNumbers(c.decade), c.wheel, c.span, c.threshold, draws), c.expected)
        << c.what;
  // Cadences go through the same rule: cadence "1" has 1, 11, 21 ...
  EXPECT_EQ(qv::analyseGroup(a, qv::cadenceNumbers(1), qv::kAllWheels, {1, 4}, 2, draws).draws, (std::vector<int>{4}));
}

// All groups at once: decades grow their delays only when the first Bari extract was
// drawn, cadences at every draw; the frequency divides end - start.
TEST(Decades, AllGroupsRules) {
  const qv::Archive a = archiveOf({
      drawOf({{1, {10, 11, 1, 2, 33}}, {8, {20, 21, 22, 23, 24}}}),
      drawOf({{1, kNone}, {8, {30, 31, 40, 41, 50}}}),
      drawOf({{1, {60, 61, 62, 70, 80}}, {8, kNone}}),
      drawOf({{1, {65, 66, 77, 88, 5}}, {8, {12, 34, 56, 78, 89}}}),
  });
  const auto decades = qv::allDecades();
  const auto cadences = qv::allCadences();
  struct Case {
    const char* what;
    bool cadence;
    int group;
    int wheel;
    qv::DelayRule rule;
    qv::GroupRow expected;  // group, delay, outings, frequency
  };
  using enum qv::DelayRule;
  // The first case: 10 and 11 on Bari in draw 1. Draw 2 is skipped because Bari was not drawn, so
  // the delay is 2 (draws 3 and 4) and the frequency is (4 - 1) / 1 = 3. Decade 6 comes out in
  // draws 3 and 4: (4 - 1) / 2 = 1.
  const Case cases[] = {
      {"decade, Bari not drawn in draw 2: not counted", false, 1, qv::kAllWheels, BariDrawn, {1, 2, 1, 3}},
      {"the same decade counting every draw", false, 1, qv::kAllWheels, EveryDraw, {1, 3, 1, 3}},
      {"an outing in draw 2, Bari not drawn", false, 3, qv::kAllWheels, BariDrawn, {3, 2, 1, 3}},
      {"one wheel: Bari's test holds on Roma too", false, 6, 8, BariDrawn, {6, 3, 0, 0}},
      {"an outing in the last draw", false, 6, qv::kAllWheels, BariDrawn, {6, 0, 2, 1}},
      {"cadence 0 on Roma in draw 2, on Bari in draw 3", true, 0, qv::kAllWheels, EveryDraw, {0, 1, 2, 1}},
      {"cadence 1 on Bari: 1 and 11 in draw 1", true, 1, 1, EveryDraw, {1, 3, 1, 3}},
  };
  for (const Case& c : cases) {
    const auto groups = c.cadence ? std::span<const qv::CellSet>(cadences) : std::span<const qv::CellSet>(decades);
    // Rows are ordered by delay, so each case finds its group with rowOf.
    EXPECT_EQ(rowOf(qv::analyseAllGroups(a, groups, c.wheel, {1, 4}, 2, c.rule, qv::GroupOrder::Delay), c.group),
              c.expected)
        << c.what;
  }
  // An empty span: all zero, in group order under every order, with empty scales.
  for (const auto order : {qv::GroupOrder::Delay, qv::GroupOrder::Outings, qv::GroupOrder::Frequency}) {
    const qv::AllGroupsAnalysis empty = qv::analyseAllGroups(a, decades, qv::kAllWheels, {4, 3}, 2, BariDrawn, order);
    for (int g = 0; g < qv::kDecades; ++g) EXPECT_EQ(empty.rows[g], (qv::GroupRow{g, 0, 0, 0}));
    EXPECT_EQ(empty.maxDelay + empty.maxOutings + empty.maxFrequency, 0);
  }
}

// The 90 pairs: the delay grows at every draw (decade window) or only when the pair's
// wheel was drawn (main window); the longest delay only at outings.
TEST(Decades, PairRules) {
  const qv::Archive a = archiveOf({
      drawOf({{1, {10, 11, 90, 1, 33}}, {2, {1, 2, 3, 4, 5}}}),
      drawOf({{1, kNone}, {2, {6, 7, 8, 9, 90}}}),
      drawOf({{1, kNone}, {2, {20, 30, 40, 50, 60}}}),
      drawOf({{1, {12, 13, 44, 55, 66}}, {2, {21, 22, 23, 24, 25}}}),
  });
  struct Case {
    const char* what;
    int decade;
    int wheel;
    qv::PairDelayRule rule;
    int outings, delay, frequency, longest;
  };
  using enum qv::PairDelayRule;
  // Decade 1 on Bari comes out in draws 1 and 4. Counting every draw, the delay reaches 3 before
  // the second outing, so the longest is 3. Counting only the draws Bari was drawn in, it reaches
  // 1.
  const Case cases[] = {
      {"every draw counts on Bari", 1, 1, EveryDraw, 2, 0, 1, 3},
      {"only the draws Bari was drawn in", 1, 1, WheelDrawn, 2, 0, 1, 1},
      {"90 is of 90-09", 0, 1, EveryDraw, 1, 3, 3, 1},
      {"no outing: the delay is left, the longest stays 0", 3, 1, EveryDraw, 0, 4, 0, 0},
      {"the same not counting Bari's empty draws", 3, 1, WheelDrawn, 0, 2, 0, 0},
      {"Cagliari in every draw", 0, 2, WheelDrawn, 2, 2, 1, 1},
  };
  for (const Case& c : cases) {
    // With no order, the pairs are returned unsorted.
    const auto pairs = qv::rankDecadeWheelPairs(a, {1, 4}, 2, c.rule, std::nullopt);
    const qv::DecadePair& p = pairOf(pairs, c.decade, c.wheel);
    EXPECT_EQ((std::array{p.outings, p.delay, p.frequency, p.longest}),
              (std::array{c.outings, c.delay, c.frequency, c.longest}))
        << c.what;
  }
  // Without an order and on an empty span the pairs stay in their natural order.
  const auto empty = qv::rankDecadeWheelPairs(a, {3, 2}, 2, EveryDraw, qv::GroupOrder::Outings);
  // On an empty span, the Outings order leaves wheel-major order: Bari's nine decades first,
  // Cagliari from index 9.
  EXPECT_EQ(empty[0].caption(), "90-09 BA");
  EXPECT_EQ(empty[9].caption(), "90-09 CA");
  EXPECT_EQ(empty[89].caption(), "80-89 VE");
  EXPECT_EQ((qv::pairBarRange(empty, qv::GroupOrder::Delay).max), 1);
}

namespace {

using qvref::literalAllGroups;
using qvref::literalPairs;
using qvref::LiteralRows;

// Draws whose wheels take five different numbers from a pool of ten, some wheels not
// drawn: many ties.
qv::Archive tieHeavyArchive(unsigned seed, int count) {
  // A fixed seed keeps the archive the same on every run.
  std::mt19937 rng(seed);
  // The pool covers only decades 0, 1, 2 and 8 and a few cadences, so most groups tie.
  std::array<int, 10> pool = {1, 2, 9, 10, 11, 20, 21, 81, 82, 90};
  std::vector<qv::DrawRecord> draws(count);
  for (qv::DrawRecord& r : draws)
    for (int w = 0; w < 10; ++w) {
      // About one wheel in seven is left at zero, which exercises both delay rules.
      if (rng() % 7 == 0) continue;  // wheel not drawn
      std::shuffle(pool.begin(), pool.end(), rng);
      // Wheel w takes slots 5w to 5w+4, the first five numbers of the shuffled pool.
      for (int i = 0; i < 5; ++i) r[5 * w + i] = static_cast<std::uint8_t>(pool[i]);
    }
  return archiveOf(std::move(draws));
}

}  // namespace

TEST(Decades, RankingsFollowTheirPassesOnTies) {
  const qv::Archive a = tieHeavyArchive(17, 60);
  const auto decadeSets = qv::allDecades();
  const auto cadenceSets = qv::allCadences();
  // The literal reading takes vectors, so the group arrays are copied into them.
  const std::vector<qv::CellSet> decades(decadeSets.begin(), decadeSets.end());
  const std::vector<qv::CellSet> cadences(cadenceSets.begin(), cadenceSets.end());
  const qv::GroupOrder orders[] = {qv::GroupOrder::Delay, qv::GroupOrder::Outings, qv::GroupOrder::Frequency};
  // Both wheel choices, both classes and three spans, including a single draw, are crossed with
  // the three orders plus no order (o = 3).
  for (const int wheel : {0, 3})
    for (const int threshold : {2, 3})
      for (const qv::Span span : {qv::Span{1, 60}, qv::Span{7, 31}, qv::Span{5, 5}})
        for (int o = 0; o < 4; ++o) {
          const std::optional<qv::GroupOrder> order = o < 3 ? std::optional(orders[o]) : std::nullopt;
          for (const bool cadence : {false, true}) {
            const auto& groups = cadence ? cadences : decades;
            // Decades follow the Bari rule and cadences count every draw, matching the literal's
            // bariTest = !cadence.
            const auto rule = cadence ? qv::DelayRule::EveryDraw : qv::DelayRule::BariDrawn;
            const qv::AllGroupsAnalysis got = qv::analyseAllGroups(a, groups, wheel, span, threshold, rule, order);
            const LiteralRows want = literalAllGroups(a, groups, wheel, span.first, span.last, threshold, !cadence, o);
            // The literal arrays start at 1, hence i + 1. ASSERT stops at the first row that
            // differs.
            for (std::size_t i = 0; i < groups.size(); ++i)
              ASSERT_EQ(got.rows[i], (qv::GroupRow{want.label[i + 1], want.delay[i + 1], want.outings[i + 1],
                                                   want.frequency[i + 1]}))
                  << "wheel " << wheel << " class " << threshold << " order " << o << " row " << i;
            // Each maximum is taken after its own exchange pass, before the final order is
            // applied.
            EXPECT_EQ((std::array{got.maxOutings, got.maxDelay, got.maxFrequency}),
                      (std::array{want.maxOut, want.maxDelay, want.maxFreq}));
          }
          // The pairs are compared only when an order is given.
          if (!order) continue;
          for (const bool wheelTest : {false, true}) {
            const auto rule = wheelTest ? qv::PairDelayRule::WheelDrawn : qv::PairDelayRule::EveryDraw;
            // Whole entries must match, including their order after the single exchange sort.
            ASSERT_EQ(qv::rankDecadeWheelPairs(a, span, threshold, rule, order),
                      literalPairs(a, span.first, span.last, threshold, wheelTest, o));
          }
        }
}
