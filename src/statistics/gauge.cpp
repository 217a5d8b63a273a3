#include "statistics/gauge.h"

#include <QPainter>
#include <algorithm>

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
  return std::clamp(static_cast<double>(position_ - min_) / (max_ - min_), 0.0, 1.0);
}

void Gauge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect frame = rect().adjusted(0, 0, -1, -1);
  p.fillRect(frame, Qt::white);
  const double share = filled();
  p.fillRect(QRect(frame.left(), frame.top(), static_cast<int>(frame.width() * share + 0.5), frame.height()),
             colour_);
  p.setPen(Qt::gray);
  p.drawRect(frame);
  const QString percent = QString("%1%").arg(static_cast<int>(share * 100));
  p.setPen(share >= 0.5 ? Qt::white : Qt::black);
  p.drawText(frame, Qt::AlignCenter, percent);
}

}  // namespace qv
