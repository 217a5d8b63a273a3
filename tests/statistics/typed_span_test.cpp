// Spans whose ends were typed at the two ends of the whole numbers, as the span readers give
// them: every computation over one finds it empty, and none of its sums wraps round (the
// sanitizer build fails on one that would).
#include <gtest/gtest.h>

#include <climits>

#include "statistics/absolute_rankings.h"
#include "statistics/blocks.h"
#include "statistics/decades.h"
#include "statistics/group_inputs.h"
#include "statistics/group_scan.h"
#include "statistics/wheel_pairs.h"

TEST(TypedSpans, ComputationsOverSpansTypedAtTheEndsOfTheWholeNumbersFindThemEmpty) {
  qv::Archive archive;
  qv::DrawRecord record{};
  for (int p = 0; p < qv::kPositions; ++p) record[static_cast<size_t>(p)] = static_cast<std::uint8_t>(p % 90 + 1);
  archive.draws.assign(20, record);
  const qv::Span spans[] = {
      qv::readGroupSpan("2", "-2147483648", 20, qv::PastLastDraw::AsTyped).value,
      qv::readGroupSpan("2147483647", "-5", 20, qv::PastLastDraw::Clipped).value,
      qv::resolveSpan("2147483647", "-2147483648", 20),
  };
  const qv::CellSet decade = qv::CellSet::between(1, 10);
  for (const qv::Span span : spans) {
    SCOPED_TRACE(std::to_string(span.first) + ".." + std::to_string(span.last));
    EXPECT_EQ(qv::spanLength(span), 0);
    for (const qv::ClassFigures& c : qv::contagruppo(archive, qv::Group(decade), {qv::kAllWheels, span}))
      EXPECT_FALSE(c.frequency);
    for (const qv::GroupRow& row :
         qv::analyseAllGroups(archive, {&decade, 1}, qv::kAllWheels, span, 2, qv::DelayRule::EveryDraw, {}).rows)
      EXPECT_EQ(row.frequency, 0);
    for (const qv::DecadePair& pair : qv::rankDecadeWheelPairs(archive, span, 2, qv::PairDelayRule::EveryDraw, {}))
      EXPECT_EQ(pair.frequency, 0);
    EXPECT_EQ(qv::rankNumbers(archive, span, {qv::RankingMode::Outings, true}, 5).interval(), 0);
    EXPECT_EQ(qv::pairFrequency(span, 0), 0);
    EXPECT_EQ(qv::scanBlocks(archive, {&decade, 1}, qv::kAllWheels, span)[0].outings[0], 0);
  }
  // A statistics sheet over the span its combos were typed to afterwards.
  EXPECT_EQ(qv::sheetBand(1, 5, INT_MIN).mean, INT_MIN);
  EXPECT_EQ(qv::sheetBand(1, 5, INT_MIN).clovers(), 5);
}
