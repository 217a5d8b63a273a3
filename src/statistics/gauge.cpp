/*
 * Paints a progress gauge. filled() turns the position into a share of the range, clamped to 0..1.
 * paintEvent fills that share of the frame in the gauge colour and the rest in white, and writes
 * the percentage over both parts. Each setter repaints.
 */
#include "statistics/gauge.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "shared/look.h"

namespace qv {

Gauge::Gauge(const QString& name, QWidget* parent, const QColor& colour) : QWidget(parent), colour_(colour) {
  setObjectName(name);
  setMinimumHeight(12);
}

void Gauge::setRange(int minimum, int maximum) {
  min_ = minimum;
  max_ = maximum;
  update();
}

void Gauge::setValue(int position) {
  position_ = position;
  update();
}

double Gauge::filled() const {
  if (max_ <= min_) return 0;
  // Range 0..200 with position 50 gives 0.25; position 250 gives 1.
  return std::clamp(static_cast<double>(position_ - min_) / (max_ - min_), 0.0, 1.0);
}

void Gauge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect frame = rect().adjusted(0, 0, -1, -1);
  const double share = filled();
  // The width rounds to the nearest pixel: a frame 119 wide at 0.25 gives 30.
  const QRect full(frame.left(), frame.top(), static_cast<int>(frame.width() * share + 0.5), frame.height());
  const QRect empty(full.right() + 1, frame.top(), frame.right() - full.right(), frame.height());
  // Truncates, so 0.999 shows 99%.
  const QString percent = QString("%1%").arg(static_cast<int>(share * 100));
  // The percentage in two colours, each standing out from the part it lies over.
  for (const auto& [part, colour] : {std::pair{full, colour_}, std::pair{empty, QColor(Qt::white)}}) {
    p.fillRect(part, colour);
    p.setClipRect(part);
    p.setPen(look::textOn(colour));
    p.drawText(frame, Qt::AlignCenter, percent);
  }
  // Clipping is turned off so the border spans the whole frame.
  p.setClipping(false);
  p.setPen(Qt::gray);
  p.drawRect(frame);
}

}  // namespace qv
