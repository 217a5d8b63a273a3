#pragma once
// A horizontal bar drawn from a minimum to a maximum and filled up to its position, with
// its percentage written over it. A position above the maximum fills the bar, one below
// the minimum leaves it empty, and a range with no width (a column whose largest value
// is 0) shows an empty bar.
#include <QColor>
#include <QWidget>

namespace qv {

class Gauge : public QWidget {
  Q_OBJECT
 public:
  Gauge(const QString& name, QWidget* parent, const QColor& colour);
  void setRange(int minimum, int maximum);
  void setValue(int position);
  int minimum() const { return min_; }
  int maximum() const { return max_; }
  int value() const { return position_; }
  // The filled share, 0 to 1.
  double filled() const;
  QSize sizeHint() const override { return {120, 14}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
};

}  // namespace qv
