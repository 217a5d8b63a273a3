#pragma once
// What the three companion windows ("Frequenze su più numeri", "Frequenze di Coppie",
// "Ritardi di Coppie") share of their look and of their hand-overs: the bar chart of
// the ten best numbers, the clickable result boxes, the marking of their numbers in the
// draw panel, and the values they hand to the system windows.
#include <QColor>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QStringList>
#include <variant>
#include <vector>

#include "platform/widgets.h"
#include "shared/draw_panel.h"
#include "shared/panel_window.h"
#include "statistics/companions.h"
#include "statistics/rank_chart.h"

struct EsportazioneSistema;

// The bars of ranks 1 to 10 whose number's text is not `leftOut`, valued by their keys,
// coloured by rank: 1 to 3 red, 4 to 6 blue, 7 to 10 green.
std::vector<RankChart::Bar> rankBars(const qv::CompanionRanking& ranking, const QString& leftOut);
// The texts of the ranked numbers without `leftOut`, in rank order.
QStringList rankList(const qv::CompanionRanking& ranking, const QString& leftOut);

// A result box: white bold number on green, framed, with the hand cursor; "00" until filled.
qv::Label* resultBox(const QString& name, QWidget* parent);
// The background of a result box.
void paintBox(qv::Label* box, const QColor& colour);
QColor boxColour(const qv::Label* box);

// The two columns of a companion window: the left one for its own controls, the right
// one holding its draw panel and under it the logo `Image6`, which opens the product's
// web site.
struct CompanionColumns {
  QVBoxLayout* left;
  QVBoxLayout* right;
  qv::Label* logo;
};
CompanionColumns companionColumns(qv::PanelWindow* window);
// The print button, hidden until there is something to print.
qv::Button* printButton(const QString& name, QWidget* parent);
// `ProgressBar1`, at 0 and without text.
QProgressBar* progressBar(QWidget* parent);

// Marks the panel's cells whose text equals one of `texts` red and leaves the others
// with the window colour; a cell reading "0" (a wheel not drawn) is never marked.
void markPanel(qv::DrawPanel* panel, const QStringList& texts);
// Every cell with the window colour.
void unmarkPanel(qv::DrawPanel* panel);
bool isMarked(const QLineEdit* cell);

// What a companion window hands to "Crea il Tuo Sistema Ridotto" or "Sistemi Ridotti".
struct CompanionHandOver {
  QStringList numbers;  // in plain decimal, in the order they go into the slots
  int count = 0;        // how many numbers go
  QString title;        // the source title, without quotes, for the back-links
  QString caption;      // the import caption of "Crea il Tuo Sistema Ridotto"
  QString draw;         // the span end the numbers were computed at
  QString endText;      // what the window's span-end combo reads afterwards
  QString wheel;        // the wheel to play
};

// The hand-over as "Crea il Tuo Sistema Ridotto" takes it, also for the relay to
// "Sistemi Ridotti".
EsportazioneSistema esportazioneSistema(const CompanionHandOver& consegna);

// Plain decimal texts of numbers.
QStringList numberTexts(const std::vector<int>& numbers);

// The items of the wheel combo, and of the span's start (true) or end combo.
QStringList wheelItems();
QStringList spanItems(bool start);
// A fixed caption, bold navy unless `style` says otherwise.
QLabel* captionLabel(const QString& text, QWidget* parent, const QString& style = "font-weight:bold; color:#000080;");
// A bold value label in `colour`, reading "xx" until filled.
qv::Label* valueLabel(const QString& name, QWidget* parent, const QColor& colour);
// The colour of a button's caption or a label's text.
void textColour(QWidget* widget, const QColor& colour);
// A line of fixed captions and value labels in reading order.
QHBoxLayout* sentence(QWidget* parent, const std::vector<std::variant<QString, QWidget*>>& parts);
