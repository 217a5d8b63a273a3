#pragma once
// Where the printer marks the operator's pre-printed Lotto and 10eLotto play slip.
// The slip has 338 printed cases in ten sections; each case is found by its section
// and its case number and lies at a corner given in tenths of a millimetre from the
// sheet's top-left corner. A mark is a filled square of 15 by 15 tenths, converted to
// printer dots, less the printer's unprintable margin, plus the user's calibration.
#include <array>
#include <optional>
#include <string_view>

namespace qv {

enum class SlipSection {
  LottoNumbers,         // the number 1..90
  Wheels,               // 1..10 Bari..Venezia, 11 national wheel, 12 all wheels
  KindStakes,           // stake code and kind digit 1..5 (estratto..cinquina)
  DeterminedStake,      // stake code and the digit 1
  DeterminedPositions,  // 1..5
  Subscription,         // 1..5: 2..6 draws
  Systems,              // 1..9
  MultiplePlays,        // 1..10
  TenLottoOptions,      // 1, 2 the draws; 3..9 the amounts 10, 5, 4, 3, 2, 1, 0,5
  TenLottoNumbers,      // the number 1..90
};

struct SlipCorner {
  int x = 0, y = 0;  // tenths of a millimetre
  bool operator==(const SlipCorner&) const = default;
};

struct SlipCase {
  SlipSection section;
  int number;
  SlipCorner corner;
};
inline constexpr int kSlipCases = 338;
// Every case of the slip, section by section.
const std::array<SlipCase, kSlipCases>& slipCases();

// The corner of a case, or nothing when its section has no case of that number.
std::optional<SlipCorner> slipCorner(SlipSection section, int number);

// The stake amounts the slip offers, from "200" down to "0,05".
inline constexpr std::array<std::string_view, 18> kSlipStakeAmounts = {
    "200", "100", "50", "40", "30", "20", "10", "5", "4", "3", "2", "1",
    "0,50", "0,40", "0,30", "0,20", "0,10", "0,05"};
// The stake code of an amount the slip offers: its whole euros, or 51, 41, 31, 21, 11,
// 501 for the amounts under one euro; nothing for any other text. The stake case of an
// amount on a row is its code followed by the row digit (code * 10 + digit).
std::optional<int> slipStakeCode(std::string_view amount);

// What a print needs to place a mark: the printer's resolution in dots per inch, its
// unprintable margins and the user's calibration, in dots.
struct SlipPlacement {
  int dpiX = 0, dpiY = 0;
  int marginX = 0, marginY = 0;
  int calibrationX = 0;  // "Calibrazione Verticale:", across the page
  int calibrationY = 0;  // "Calibrazione Orizzontale:", down the page
};

// A filled rectangle in printer dots, from (left, top) up to (right, bottom) excluded.
struct MarkRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const MarkRect&) const = default;
};

// Tenths of a millimetre in printer dots: dpi * tenths / 254, truncated toward zero.
long long tenthsToDots(long long tenths, int dpi);
// The mark of a case, each corner converted on its own, less the margin, plus the
// calibration and 5 dots; nothing for a case its section does not hold.
std::optional<MarkRect> slipMark(SlipSection section, int number, const SlipPlacement& placement);

}  // namespace qv
