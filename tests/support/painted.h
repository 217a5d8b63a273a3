#pragma once
// How a painted picture shows a text or a mark: how strongly its pixels stand out from a
// colour, and how a colour stands out from everything painted around a rectangle.
#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>

#include "shared/look.h"

namespace qvtest {

// The highest contrast of a pixel of `place` against `colour`: 1 where nothing stands out.
inline double strongest(const QImage& image, const QRect& place, const QColor& colour) {
  double best = 1;
  const QRect inside = place & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      best = std::max(best, qv::look::contrast(image.pixelColor(x, y), colour));
  return best;
}

// The lowest contrast of `colour` against the pixels on a ring two pixels outside `place`,
// clear of the soft edges of glyphs: what a text of that colour in `place` is read against.
inline double around(const QImage& image, const QRect& place, const QColor& colour) {
  double worst = 21;
  const QRect ring = place.adjusted(-2, -2, 2, 2);
  for (int y = ring.top(); y <= ring.bottom(); ++y)
    for (int x = ring.left(); x <= ring.right(); ++x)
      if (!ring.adjusted(1, 1, -1, -1).contains(x, y) && image.rect().contains(x, y))
        worst = std::min(worst, qv::look::contrast(image.pixelColor(x, y), colour));
  return worst;
}

}  // namespace qvtest
