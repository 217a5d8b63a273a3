// Where the printer marks the paper slip: the 338 cases, the conversion to printer
// dots, the margin and the calibration.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "play/bet_slip_layout.h"

namespace {

using qv::SlipSection;

// Fetches a corner the test expects to exist. A missing one is reported with the section's integer
// value and the number, and it returns {-1, -1} so that the comparison which follows fails instead
// of reading an empty optional.
qv::SlipCorner corner(SlipSection section, int number) {
  const auto c = qv::slipCorner(section, number);
  EXPECT_TRUE(c.has_value()) << static_cast<int>(section) << " " << number;
  return c.value_or(qv::SlipCorner{-1, -1});
}

}  // namespace

// Walks every case slipCases returns. Each (section, number) pair may appear once, and its stored
// corner must equal what slipCorner computes, so the table and the lookup cannot drift apart.
TEST(SlipLayout, TenSectionsOfDistinctCases) {
  std::map<SlipSection, int> perSection;
  std::set<std::pair<SlipSection, int>> seen;
  for (const qv::SlipCase& c : qv::slipCases()) {
    ++perSection[c.section];
    EXPECT_TRUE(seen.insert({c.section, c.number}).second) << c.number;
    EXPECT_EQ(qv::slipCorner(c.section, c.number), c.corner);
  }
  // The per-section counts add up to 90+12+90+18+5+5+9+10+9+90 = 338 cases.
  const std::map<SlipSection, int> expected = {
      {SlipSection::LottoNumbers, 90},       {SlipSection::Wheels, 12},      {SlipSection::KindStakes, 90},
      {SlipSection::DeterminedStake, 18},    {SlipSection::DeterminedPositions, 5},
      {SlipSection::Subscription, 5},        {SlipSection::Systems, 9},      {SlipSection::MultiplePlays, 10},
      {SlipSection::TenLottoOptions, 9},     {SlipSection::TenLottoNumbers, 90}};
  EXPECT_EQ(perSection, expected);
}

TEST(SlipLayout, CornersOfTheSlip) {
  struct Case {
    SlipSection section;
    int number;
    qv::SlipCorner at;
  };
  // The KindStakes and DeterminedStake numbers are a stake code times ten plus a last digit. For
  // example, 2002 is code 200 with digit 2, and 511 is code 51 with digit 1.
  const Case cases[] = {
      {SlipSection::LottoNumbers, 1, {62, 240}},      {SlipSection::LottoNumbers, 15, {913, 240}},
      {SlipSection::LottoNumbers, 16, {62, 284}},     {SlipSection::LottoNumbers, 5, {306, 240}},
      {SlipSection::LottoNumbers, 80, {306, 464}},    {SlipSection::LottoNumbers, 70, {612, 420}},
      {SlipSection::TenLottoNumbers, 16, {62, 1544}}, {SlipSection::TenLottoNumbers, 90, {913, 1725}},
      {SlipSection::TenLottoNumbers, 58, {792, 1629}}, {SlipSection::Wheels, 1, {107, 558}},
      {SlipSection::Wheels, 7, {920, 558}},           {SlipSection::Wheels, 8, {107, 606}},
      {SlipSection::Wheels, 11, {920, 606}},          {SlipSection::Wheels, 12, {515, 606}},
      {SlipSection::KindStakes, 2002, {147, 870}},    {SlipSection::KindStakes, 5015, {917, 1005}},
      {SlipSection::KindStakes, 11, {644, 825}},      {SlipSection::KindStakes, 111, {872, 825}},
      {SlipSection::KindStakes, 511, {691, 825}},     {SlipSection::KindStakes, 414, {738, 960}},
      {SlipSection::DeterminedStake, 511, {691, 1050}}, {SlipSection::DeterminedStake, 11, {644, 1050}},
      {SlipSection::DeterminedPositions, 1, {326, 1095}}, {SlipSection::DeterminedPositions, 5, {872, 1095}},
      {SlipSection::Subscription, 2, {598, 1182}},    {SlipSection::Systems, 9, {420, 1276}},
      {SlipSection::MultiplePlays, 10, {917, 1276}},  {SlipSection::TenLottoOptions, 1, {57, 1828}},
      {SlipSection::TenLottoOptions, 2, {57, 1875}},  {SlipSection::TenLottoOptions, 3, {644, 1876}},
      {SlipSection::TenLottoOptions, 9, {917, 1876}},
  };
  for (const Case& c : cases) EXPECT_EQ(corner(c.section, c.number), c.at) << c.number;
}

TEST(SlipLayout, CasesTheSlipDoesNotHold) {
  // These are numbers outside a section's range, codes that are no stake (71 is code 7), and a
  // last digit past five (2006). For each of them both the corner lookup and the mark must come
  // back empty.
  const std::pair<SlipSection, int> missing[] = {
      {SlipSection::LottoNumbers, 0},  {SlipSection::LottoNumbers, 91}, {SlipSection::TenLottoNumbers, 0},
      {SlipSection::KindStakes, 71},   {SlipSection::KindStakes, 2006}, {SlipSection::DeterminedStake, 512},
      {SlipSection::Wheels, 13},       {SlipSection::Subscription, 6},  {SlipSection::TenLottoOptions, 0}};
  for (const auto& [section, number] : missing) {
    EXPECT_FALSE(qv::slipCorner(section, number)) << number;
    EXPECT_FALSE(qv::slipMark(section, number, {600, 600, 0, 0, 0, 0})) << number;
  }
}

// Whole euros keep their value, while "0,50" and "0,05" get the codes 51 and 501. An unpadded
// decimal, a leading zero, "0", an empty string and amounts not on the slip are refused.
TEST(SlipLayout, StakeCodes) {
  EXPECT_EQ(qv::slipStakeCode("200"), 200);
  EXPECT_EQ(qv::slipStakeCode("1"), 1);
  EXPECT_EQ(qv::slipStakeCode("0,50"), 51);
  EXPECT_EQ(qv::slipStakeCode("0,05"), 501);
  for (const char* other : {"7", "0,5", "1,5", "0", "", "01", "0,25"}) EXPECT_FALSE(qv::slipStakeCode(other)) << other;
  // Every listed amount must have both its digit-5 KindStakes case and its digit-1 DeterminedStake
  // case on the slip.
  for (std::string_view amount : qv::kSlipStakeAmounts) {
    const int code = *qv::slipStakeCode(amount);
    EXPECT_TRUE(qv::slipCorner(SlipSection::KindStakes, code * 10 + 5)) << amount;
    EXPECT_TRUE(qv::slipCorner(SlipSection::DeterminedStake, code * 10 + 1)) << amount;
  }
}

TEST(SlipLayout, MarksInPrinterDots) {
  struct Case {
    SlipSection section;
    int number;
    qv::SlipPlacement placement;
    qv::MarkRect rect;
  };
  // In the fourth case, margins of 100 and 120 dots are subtracted and the calibration adds 3 and
  // -2. So left goes 151 - 100 + 3 = 54 and top goes 571 - 120 - 2 = 449.
  const Case cases[] = {
      {SlipSection::LottoNumbers, 1, {600, 600, 0, 0, 0, 0}, {151, 571, 186, 607}},
      {SlipSection::TenLottoNumbers, 90, {600, 600, 0, 0, 0, 0}, {2161, 4079, 2197, 4115}},
      {SlipSection::LottoNumbers, 1, {300, 300, 0, 0, 0, 0}, {78, 288, 95, 306}},
      {SlipSection::LottoNumbers, 1, {600, 600, 100, 120, 3, -2}, {54, 449, 89, 485}},
      // The two resolutions are used each on its own axis.
      {SlipSection::LottoNumbers, 1, {300, 600, 0, 0, 0, 0}, {78, 571, 95, 607}},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::slipMark(c.section, c.number, c.placement), c.rect) << c.number;
}

// A step of 1 on the horizontal calibration shifts both x edges right by one dot. A step of -1 on
// the vertical calibration shifts both y edges up by one.
TEST(SlipLayout, CalibrationMovesEveryMarkOneDotAStep) {
  for (const qv::SlipCase& c : qv::slipCases()) {
    const qv::MarkRect base = *qv::slipMark(c.section, c.number, {600, 600, 40, 50, 0, 0});
    const qv::MarkRect right = *qv::slipMark(c.section, c.number, {600, 600, 40, 50, 1, 0});
    const qv::MarkRect up = *qv::slipMark(c.section, c.number, {600, 600, 40, 50, 0, -1});
    EXPECT_EQ(right, (qv::MarkRect{base.left + 1, base.top, base.right + 1, base.bottom}));
    EXPECT_EQ(up, (qv::MarkRect{base.left, base.top - 1, base.right, base.bottom - 1}));
  }
}

TEST(SlipLayout, MarksAreAboutOneAndAHalfMillimetres) {
  // Across the fifteen columns of the first Lotto row, the width must take exactly two values, 35
  // or 36 dots at 600 dpi and 17 or 18 at 300. Truncating each edge on its own makes neighbouring
  // columns differ by one dot.
  for (const auto& [dpi, small] : {std::pair{600, 35}, std::pair{300, 17}}) {
    std::set<int> widths;
    for (int n = 1; n <= 15; ++n) {
      const qv::MarkRect r = *qv::slipMark(SlipSection::LottoNumbers, n, {dpi, dpi, 0, 0, 0, 0});
      widths.insert(r.right - r.left);
    }
    EXPECT_EQ(widths, (std::set<int>{small, small + 1})) << dpi;
  }
}

TEST(SlipLayout, DotsTruncateTowardZero) {
  // The unit is a tenth of a millimetre, so 254 tenths are one inch. 62 tenths at 600 dpi give
  // 146.46, truncated to 146. The value -1 gives -2.36, which becomes -2, not the floor -3.
  EXPECT_EQ(qv::tenthsToDots(62, 600), 146);
  EXPECT_EQ(qv::tenthsToDots(254, 300), 300);
  EXPECT_EQ(qv::tenthsToDots(-1, 600), -2);
}
