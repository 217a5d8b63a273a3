#pragma once
// Block analysis: how the numbers of a block of consecutive numbers (1-30, 31-60,
// 61-90 or a block of the user's) come out together on a wheel, and the statistics
// sheet of one block. A wheel-draw reaches the classes ambo up to the class of its
// hit count; each class it reaches counts that wheel-draw once.
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "statistics/group_scan.h"

namespace qv {

struct BlockFigures {
  // By class (0 ambo .. 3 cinquina): the wheel-draws in which the block reached it.
  std::array<int, kGroupClasses> outings{};
  // By class: the span end less the latest draw that reached it; the span end when none did.
  std::array<int, kGroupClasses> delays{};
  bool operator==(const BlockFigures&) const = default;
};

// The fixed blocks, in their rows' order.
inline constexpr std::array<CellSet, 3> kFixedBlocks = {CellSet::between(1, 30), CellSet::between(31, 60),
                                                          CellSet::between(61, 90)};

// The figures of each block over the span on `wheel` (kAllWheels or 1..10). A cell
// holding 0 is never a hit.
std::vector<BlockFigures> scanBlocks(const Archive& archive, std::span<const CellSet> blocks, int wheel, Span span);

// One band of a statistics sheet: a class's figures against the span.
struct SheetBand {
  std::optional<int> mean;      // draws per outing, span div count; none for a count of 0
  std::optional<double> ratio;  // delay / (span / count); none when the count, the delay or the span is 0
  int rating = 0;               // the clover rating
  int clovers() const { return rating < 0 ? 0 : rating > 5 ? 5 : rating; }  // pictures shown
};

// The band of a class with `count` outings and `delay` over `span` draws. The
// rating is the ratio plus (delay - mean) div 10, rounded halves to even; it is 0
// when the delay equals the mean or no ratio exists.
SheetBand sheetBand(int count, int delay, int span);

}  // namespace qv
