/*
 * Helpers shared by the companion windows. Some build the ranking as chart bars or as a list,
 * leaving out one number. Others build the coloured result boxes, the two-column layout with the
 * panel and logo, a print button that starts hidden, the progress bar, and the choice lists.
 * Marking a draw panel colours cells red, and isMarked reads the mark back from the palette, so
 * the colour itself holds the marked state.
 */
#include "statistics/companion_widgets.h"

#include <QLabel>
#include <algorithm>

#include "shared/look.h"
#include "shared/receivers.h"

namespace {

// Ranks 1–3 are red, 4–6 blue, and 7 and above green.
QColor rankColour(int rank) {
  if (rank <= 3) return kCompanionRed;
  if (rank <= 6) return kCompanionBlue;
  return kCompanionGreen;
}

}  // namespace

// Walks ranks 1 to 10 through ordine and keys at index rank − 1. Each number whose text equals
// leftOut is dropped, so one left-out number gives nine bars.
std::vector<RankChart::Bar> rankBars(const qv::CompanionRanking& ranking, const QString& leftOut) {
  std::vector<RankChart::Bar> bars;
  for (int rank = 1; rank <= 10; ++rank) {
    const QString text = QString::number(ranking.ordine[rank - 1]);
    if (text != leftOut) bars.push_back({ranking.keys[rank - 1], text, rankColour(rank)});
  }
  return bars;
}

// Unlike rankBars, this covers every entry of ordine, not only the first ten.
QStringList rankList(const qv::CompanionRanking& ranking, const QString& leftOut) {
  QStringList items;
  for (int n : ranking.ordine)
    if (QString::number(n) != leftOut) items << QString::number(n);
  return items;
}

qv::Label* resultBox(const QString& name, QWidget* parent) {
  auto* box = new qv::Label(name, parent, "00");
  box->setAlignment(Qt::AlignCenter);
  box->setFrameShape(QFrame::Box);
  box->setCursor(Qt::PointingHandCursor);
  box->setFixedSize(34, 26);
  QFont bold = box->font();
  bold.setBold(true);
  bold.setPixelSize(14);
  box->setFont(bold);
  qv::look::setColour(box, QPalette::WindowText, Qt::white);
  // Every box starts green with white bold text, showing "00" until it is set.
  paintBox(box, kCompanionGreen);
  return box;
}

void paintBox(qv::Label* box, const QColor& colour) { qv::look::paint(box, colour); }

QColor boxColour(const qv::Label* box) { return box->palette().color(QPalette::Window); }

CompanionColumns companionColumns(qv::PanelWindow* window) {
  const auto [left, right] = window->dueColonne(1, 0);
  right->addWidget(window->panel);
  qv::Label* logo = qv::look::productLogo(window, 18);
  right->addWidget(logo);
  return {left, right, logo};
}

qv::Button* printButton(const QString& name, QWidget* parent) {
  auto* button = new qv::Button(name, parent);
  button->setIcon(qv::look::printerIcon());
  button->setToolTip("Stampa l'estrazione visualizzata");
  button->hide();
  return button;
}

QProgressBar* progressBar(QWidget* parent) {
  auto* bar = new QProgressBar(parent);
  bar->setObjectName("ProgressBar1");
  bar->setTextVisible(false);
  bar->setValue(0);
  return bar;
}

void unmarkPanel(qv::DrawPanel* panel) {
  for (qv::EditBox* cell : panel->caselle) cell->setPalette(QPalette());
}

// Clears every cell first so that earlier marks do not linger. Cells reading "0" are never marked,
// even if texts contains "0".
void markPanel(qv::DrawPanel* panel, const QStringList& texts) {
  unmarkPanel(panel);
  for (qv::EditBox* cell : panel->caselle)
    if (cell->text() != "0" && texts.contains(cell->text())) qv::look::setColour(cell, QPalette::Base, kCompanionRed);
}

// A cell counts as marked only when its Base colour is exactly kCompanionRed, as markPanel sets
// it.
bool isMarked(const QLineEdit* cell) { return cell->palette().color(QPalette::Base) == kCompanionRed; }

QStringList numberTexts(const std::vector<int>& numbers) {
  QStringList texts;
  for (int n : numbers) texts << QString::number(n);
  return texts;
}

EsportazioneSistema esportazioneSistema(const CompanionHandOver& consegna) {
  return {.numeri = consegna.numbers,
          .titolo = consegna.title,
          .didascalia = consegna.caption,
          .estrazione = consegna.draw,
          .ruota = consegna.wheel};
}

QStringList wheelItems() {
  QStringList items;
  for (const auto item : qv::kWheelItems) items << QString::fromLatin1(item.data(), item.size());
  return items;
}

// The start list is the first-draw item, then 500 to 6500 in steps of 500 (13 numbers). The end
// list is the same numbers, then the last-draw item.
QStringList spanItems(bool start) {
  QStringList items;
  if (start) items << QString::fromLatin1(qv::kFirstDrawItem.data(), qv::kFirstDrawItem.size());
  for (int d = 500; d <= 6500; d += 500) items << QString::number(d);
  if (!start) items << QString::fromLatin1(qv::kLastDrawItem.data(), qv::kLastDrawItem.size());
  return items;
}

QLabel* captionLabel(const QString& text, QWidget* parent, const QString& style) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet(style);
  return label;
}

qv::Label* valueLabel(const QString& name, QWidget* parent, const QColor& colour) {
  auto* label = new qv::Label(name, parent, "xx");
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  qv::look::setColour(label, QPalette::WindowText, colour);
  return label;
}

void textColour(QWidget* widget, const QColor& colour) {
  qv::look::setColour(widget, QPalette::ButtonText, colour);
  qv::look::setColour(widget, QPalette::WindowText, colour);
}

// Each part becomes either a caption label or the given widget, in order. A stretch at the end
// keeps the parts packed to the left.
QHBoxLayout* sentence(QWidget* parent, const std::vector<std::variant<QString, QWidget*>>& parts) {
  auto* line = new QHBoxLayout;
  for (const auto& part : parts) {
    if (const auto* text = std::get_if<QString>(&part)) line->addWidget(captionLabel(*text, parent));
    else line->addWidget(std::get<QWidget*>(part));
  }
  line->addStretch();
  return line;
}
