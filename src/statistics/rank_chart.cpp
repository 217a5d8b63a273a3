#include "statistics/rank_chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsTextItem>
#include <QStackedBarSeries>
#include <QTextDocument>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "shared/look.h"

namespace {

constexpr int kMostBars = 10;
constexpr qreal kBarShare = 0.8;  // of each bar's slot; the rest parts it from its neighbours
constexpr int kGap = 4;           // between a value and its bar's top, and around a value

}  // namespace

RankChart::RankChart(const QString& name, QWidget* parent, const QString& title)
    : QChartView(parent),
      series_(new QStackedBarSeries),
      labels_(new QBarCategoryAxis),
      values_(new QValueAxis) {
  setObjectName(name);
  QChart* c = chart();
  c->setTitle(title);
  c->legend()->hide();
  c->setMargins(QMargins(2, 2, 2, 2));
  // One set for each colour: a bar has its value in the set of its colour and 0 in the
  // others, so that stacked each shows in its own colour. The values are written by
  // `placeValues`, not by the series, which could only put all of them inside their bars
  // or all above (where the tallest finds no room).
  series_->setObjectName("Series2");
  series_->setBarWidth(kBarShare);
  c->addSeries(series_);
  c->addAxis(labels_, Qt::AlignBottom);
  series_->attachAxis(labels_);
  values_->setTickType(QValueAxis::TicksDynamic);
  values_->setTickAnchor(0);
  values_->setLabelFormat("%d");
  c->addAxis(values_, Qt::AlignLeft);
  series_->attachAxis(values_);
  connect(c, &QChart::plotAreaChanged, this, &RankChart::placeValues);
  connect(series_, &QStackedBarSeries::hovered, this, [this](bool over, int index) {
    if (over && index >= 0 && index < static_cast<int>(bars_.size()))
      QToolTip::showText(QCursor::pos(), QString::number(bars_[static_cast<size_t>(index)].value), this);
    else
      QToolTip::hideText();
  });

  // Room for ten bars, each slot as wide as a four-digit value with a gap on both sides
  // above the bar and inside it, beside the value axis up to five digits.
  const QFontMetrics metrics(labels_->labelsFont());
  const int value = metrics.horizontalAdvance("9999");
  const int slot = static_cast<int>(std::ceil((value + 2 * kGap) / kBarShare));
  setMinimumSize(metrics.horizontalAdvance("10000") + 40 + kMostBars * slot, 200);
  setBars({});
}

QString RankChart::title() const { return chart()->title(); }

QBarSet* RankChart::setOf(const QColor& colour) {
  for (QBarSet* set : sets_)
    if (set->color() == colour) return set;
  auto* set = new QBarSet({});
  set->setColor(colour);
  set->setBorderColor(colour);
  series_->append(set);
  sets_.push_back(set);
  return set;
}

void RankChart::setBars(const std::vector<Bar>& bars) {
  bars_ = bars;
  for (const Bar& bar : bars) setOf(bar.colour);
  for (QBarSet* set : sets_) {
    QList<qreal> values;
    for (const Bar& bar : bars) values << (bar.colour == set->color() ? bar.value : 0);
    set->remove(0, set->count());
    set->append(values);
  }
  QStringList categories;
  for (const Bar& bar : bars) categories << bar.label;
  labels_->setCategories(categories);
  // Whole steps of 1, 2 or 5 times a power of ten, about five of them up to the tallest bar.
  int top = 1;
  for (const Bar& bar : bars) top = std::max(top, bar.value);
  int step = 1;
  for (int scale = 1; step * 5 < top; scale *= 10)
    for (int mantissa : {1, 2, 5})
      if (step = mantissa * scale; step * 5 >= top) break;
  // The axis lays out its ticks at each change: the larger step goes in first, so that
  // no intermediate range is cut into thousands of ticks.
  const auto setRange = [&] { values_->setRange(0, (top + step - 1) / step * step); };
  if (step > values_->tickInterval()) {
    values_->setTickInterval(step);
    setRange();
  } else {
    setRange();
    values_->setTickInterval(step);
  }

  while (valueTexts_.size() > bars.size()) {
    delete valueTexts_.back();
    valueTexts_.pop_back();
  }
  while (valueTexts_.size() < bars.size()) {
    auto* text = new QGraphicsTextItem(chart());
    text->document()->setDocumentMargin(0);
    text->setFont(labels_->labelsFont());
    text->setZValue(100);  // over the bars
    valueTexts_.push_back(text);
  }
  for (size_t i = 0; i < bars.size(); ++i) valueTexts_[i]->setPlainText(QString::number(bars[i].value));
  placeValues();
}

void RankChart::placeValues() {
  const QRectF plot = chart()->plotArea();
  const qreal slot = bars_.empty() ? 0 : plot.width() / static_cast<qreal>(bars_.size());
  for (size_t i = 0; i < bars_.size(); ++i) {
    QGraphicsTextItem* text = valueTexts_[i];
    const QSizeF size = text->boundingRect().size();
    const QPointF top = chart()->mapToPosition(QPointF(static_cast<qreal>(i), bars_[i].value), series_);
    // Above the bar in the chart's text colour, as the axes write; inside its top, standing
    // out from the bar, when the plot ends above it.
    const bool above = top.y() - kGap - size.height() >= plot.top();
    const bool fits = above ? size.width() + 2 * kGap <= slot
                            : size.width() + 2 * kGap <= slot * kBarShare &&
                                  plot.bottom() - top.y() >= size.height() + 2 * kGap;
    text->setDefaultTextColor(above ? labels_->labelsBrush().color() : qv::look::textOn(bars_[i].colour));
    text->setPos(top.x() - size.width() / 2, above ? top.y() - kGap - size.height() : top.y() + kGap);
    // A value with no room shows in the bar's tooltip only.
    text->setVisible(fits);
  }
}
