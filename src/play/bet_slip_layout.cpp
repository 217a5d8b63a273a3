/*
 * Holds the fixed position of every case of the paper slip, in tenths of a millimetre, and turns a
 * case into a printer rectangle. buildCases fills kCases section by section at compile time.
 * slipCorner searches kCases by section and number, and slipMark converts the found corner to dots
 * at the printer's resolution, shifted by margin and calibration. Stake cases are numbered stake
 * code * 10 + row digit.
 */
#include "play/bet_slip_layout.h"

#include <algorithm>
#include <climits>

namespace qv {
namespace {

// Fifteen columns shared by both 90-number grids: number n lies in column (n - 1) % 15 and row (n
// - 1) / 15, so 47 lands at column 123, row 374 on the Lotto grid.
constexpr std::array<int, 15> kGridColumns = {62, 123, 184, 245, 306, 366, 427, 488, 549, 612, 670, 732, 792, 853, 913};
constexpr std::array<int, 6> kLottoRows = {240, 284, 329, 374, 420, 464};
constexpr std::array<int, 6> kTenLottoRows = {1499, 1544, 1588, 1629, 1677, 1725};

constexpr std::array<SlipCorner, 12> kWheels = {{{107, 558}, {245, 558}, {378, 558}, {515, 558},
                                                 {648, 558}, {780, 558}, {920, 558}, {107, 606},
                                                 {245, 606}, {378, 606}, {920, 606}, {515, 606}}};

// The code and the column of each amount of kSlipStakeAmounts, in the same order.
constexpr std::array<int, 18> kStakeCodes = {200, 100, 50, 40, 30, 20, 10, 5, 4, 3, 2, 1, 51, 41, 31, 21, 11, 501};
// Index k pairs kStakeCodes[k] with kStakeColumns[k]; slipStakeCode relies on kSlipStakeAmounts
// listing the amounts in this same order.
constexpr std::array<int, 18> kStakeColumns = {147, 194, 238, 283, 326, 373, 420, 462, 509,
                                               552, 597, 644, 691, 738, 781, 827, 872, 917};
constexpr std::array<int, 5> kKindRows = {825, 870, 915, 960, 1005};  // estratto .. cinquina
constexpr int kDeterminedStakeRow = 1050;

constexpr std::array<int, 5> kPositions = {326, 462, 597, 738, 872};
constexpr int kPositionsRow = 1095;
constexpr std::array<int, 5> kSubscriptions = {511, 598, 691, 779, 870};
constexpr int kSubscriptionRow = 1182;
constexpr std::array<int, 9> kSystems = {59, 103, 147, 194, 238, 283, 326, 373, 420};
constexpr std::array<int, 10> kMultiplePlays = {511, 552, 597, 644, 691, 738, 781, 827, 872, 917};
constexpr int kSystemsRow = 1276;  // the multiple plays lie on the same row
constexpr std::array<SlipCorner, 9> kTenLottoOptions = {
    {{57, 1828}, {57, 1875}, {644, 1876}, {691, 1876}, {736, 1876}, {782, 1876}, {827, 1876}, {872, 1876}, {917, 1876}}};

constexpr std::array<SlipCase, kSlipCases> buildCases() {
  std::array<SlipCase, kSlipCases> cases{};
  size_t i = 0;
  const auto add = [&](SlipSection section, int number, int x, int y) { cases[i++] = {section, number, {x, y}}; };
  for (int n = 1; n <= 90; ++n) add(SlipSection::LottoNumbers, n, kGridColumns[(n - 1) % 15], kLottoRows[(n - 1) / 15]);
  for (int k = 0; k < 12; ++k) add(SlipSection::Wheels, k + 1, kWheels[k].x, kWheels[k].y);
  // One row per bet kind, digit 1 for the estratto up to 5 for the cinquina, each with all
  // eighteen stake columns.
  for (int digit = 1; digit <= 5; ++digit)
    for (size_t k = 0; k < kStakeCodes.size(); ++k)
      add(SlipSection::KindStakes, kStakeCodes[k] * 10 + digit, kStakeColumns[k], kKindRows[digit - 1]);
  // The determined stake reuses digit 1, so its numbers equal the estratto's and differ only by
  // section.
  for (size_t k = 0; k < kStakeCodes.size(); ++k)
    add(SlipSection::DeterminedStake, kStakeCodes[k] * 10 + 1, kStakeColumns[k], kDeterminedStakeRow);
  for (int k = 0; k < 5; ++k) add(SlipSection::DeterminedPositions, k + 1, kPositions[k], kPositionsRow);
  for (int k = 0; k < 5; ++k) add(SlipSection::Subscription, k + 1, kSubscriptions[k], kSubscriptionRow);
  for (int k = 0; k < 9; ++k) add(SlipSection::Systems, k + 1, kSystems[k], kSystemsRow);
  for (int k = 0; k < 10; ++k) add(SlipSection::MultiplePlays, k + 1, kMultiplePlays[k], kSystemsRow);
  for (int k = 0; k < 9; ++k) add(SlipSection::TenLottoOptions, k + 1, kTenLottoOptions[k].x, kTenLottoOptions[k].y);
  for (int n = 1; n <= 90; ++n)
    add(SlipSection::TenLottoNumbers, n, kGridColumns[(n - 1) % 15], kTenLottoRows[(n - 1) / 15]);
  return cases;
}

constexpr std::array<SlipCase, kSlipCases> kCases = buildCases();

// Clamps a long long coordinate into int range instead of letting the cast wrap.
int toDots(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

}  // namespace

const std::array<SlipCase, kSlipCases>& slipCases() { return kCases; }

std::optional<SlipCorner> slipCorner(SlipSection section, int number) {
  // Linear search in which the first case with the pair wins; an unknown pair, such as a code
  // absent from kStakeCodes, gives nothing.
  const auto it = std::find_if(kCases.begin(), kCases.end(),
                               [&](const SlipCase& c) { return c.section == section && c.number == number; });
  if (it == kCases.end()) return std::nullopt;
  return it->corner;
}

std::optional<int> slipStakeCode(std::string_view amount) {
  const auto it = std::find(kSlipStakeAmounts.begin(), kSlipStakeAmounts.end(), amount);
  if (it == kSlipStakeAmounts.end()) return std::nullopt;
  return kStakeCodes[static_cast<size_t>(it - kSlipStakeAmounts.begin())];
}

// There are 254 tenths of a millimetre to the inch, and integer division truncates, so 62 at 600
// dpi gives 146 dots.
long long tenthsToDots(long long tenths, int dpi) { return dpi * tenths / 254; }

std::optional<MarkRect> slipMark(SlipSection section, int number, const SlipPlacement& p) {
  const std::optional<SlipCorner> corner = slipCorner(section, number);
  if (!corner) return std::nullopt;
  // The shift is added in dots after conversion: 5 dots, less the printer margin, plus the
  // calibration.
  const long long shiftX = 5LL - p.marginX + p.calibrationX;
  const long long shiftY = 5LL - p.marginY + p.calibrationY;
  // The mark is a square 15 tenths wide starting at the case's corner, with each side converted
  // separately.
  return MarkRect{toDots(tenthsToDots(corner->x, p.dpiX) + shiftX), toDots(tenthsToDots(corner->y, p.dpiY) + shiftY),
                  toDots(tenthsToDots(corner->x + 15, p.dpiX) + shiftX),
                  toDots(tenthsToDots(corner->y + 15, p.dpiY) + shiftY)};
}

}  // namespace qv
