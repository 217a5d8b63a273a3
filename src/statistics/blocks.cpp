#include "statistics/blocks.h"

#include <algorithm>
#include <cmath>

namespace qv {

std::vector<BlockFigures> scanBlocks(const Archive& archive, std::span<const CellSet> blocks, int wheel, Span span) {
  // Per block and hit count 0..5: the wheel-draws with exactly that many hits, and the latest draw of them.
  struct Tally {
    std::array<int, 6> exactly{};
    std::array<int, 6> latest{};  // 0: none
  };
  std::vector<Tally> tallies(blocks.size());
  const WheelRange wheels = wheelsOf(wheel);
  forEachDraw(archive, span, [&](int d, const DrawRecord& record) {
    for (int w = wheels.first; w <= wheels.last; ++w) {
      const CellSet cells = wheelNumbers(record, w);
      for (size_t b = 0; b < blocks.size(); ++b) {
        const int hits = (cells & blocks[b]).size();
        ++tallies[b].exactly[hits];
        tallies[b].latest[hits] = d;
      }
    }
  });
  // A class of k numbers is reached by every wheel-draw with k or more hits.
  std::vector<BlockFigures> figures(blocks.size());
  for (size_t b = 0; b < blocks.size(); ++b) {
    int outings = 0, latest = 0;
    for (int h = 5; h >= 2; --h) {
      outings += tallies[b].exactly[h];
      latest = std::max(latest, tallies[b].latest[h]);
      figures[b].outings[h - 2] = outings;
      figures[b].delays[h - 2] = latest == 0 ? span.last : span.last - latest;
    }
  }
  return figures;
}

SheetBand sheetBand(int count, int delay, int span) {
  SheetBand band;
  if (count == 0) return band;
  band.mean = span / count;
  if (delay == 0 || span == 0) return band;
  band.ratio = delay / (static_cast<double>(span) / count);
  const long long gap = static_cast<long long>(delay) - *band.mean;
  if (gap == 0) return band;
  const double sum = *band.ratio + gap / 10;
  double rounded = std::round(sum);
  if (std::abs(sum - std::trunc(sum)) == 0.5) rounded = 2 * std::round(sum / 2);
  band.rating = static_cast<int>(rounded);
  return band;
}

}  // namespace qv
