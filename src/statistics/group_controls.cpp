/*
 * Builds and reads the controls that the group windows share. The combos cover the wheel, the span
 * ends and the catalogue items, and the builders make the span grid, the thin progress bar, the
 * print panel and the two-column frame with its heading. Each reader either returns the accepted
 * value or shows the refusal as a message and returns none, so callers only test the optional. The
 * span readers also write the resolved draw numbers back into their combos. Labels are sized in
 * advance to the widest text they can later show, so they never need to resize.
 */
#include "statistics/group_controls.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <tuple>

#include "archive/archive.h"
#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/panel_window.h"
#include "shared/report.h"
#include "shared/rich_edit.h"
#include "statistics/group_inputs.h"

namespace qv {

namespace {

// Shows a refusal; true when there was none.
bool accettato(const std::string& refusal) {
  // The message shows only for a non-empty refusal, and the same emptiness test gives the result.
  if (!refusal.empty()) showMessage(QString::fromStdString(refusal));
  return refusal.empty();
}

// The widest of `texts` in the label's font (its style sheet's too).
QString widest(Label* label, const QStringList& texts) {
  // Polishing first applies the style sheet's font, so the measurements match the text as it is
  // drawn. On equal widths the earlier text is kept.
  label->ensurePolished();
  const QFontMetrics metrics(label->font());
  QString found;
  for (const QString& text : texts)
    if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(found)) found = text;
  return found;
}

}  // namespace

QStringList wheelComboItems() {
  QStringList items;
  for (const std::string_view item : kWheelItems) items << QString::fromUtf8(item.data(), item.size());
  return items;
}

void fitWidest(Label* label, const QStringList& texts) {
  label->fitText(label->text());
  label->fitText(widest(label, texts));
}

// A number with as many digits as ten numbers times every wheel times every draw, used only as a
// width sample.
QString widestCount() { return QString::number(10 * kWheels * kMaxDraws); }

// A width sample for delays and draw numbers: no draw number is above kMaxDraws.
QString widestDelay() { return QString::number(kMaxDraws); }

QString resultsSubtitle(const QString& interval, const QString& wheel) { return " " + interval + " " + wheel; }

void fitResultsSubtitle(Label* label, const CatalogueNames& names) {
  // Finds the widest interval first, then pairs only that interval with each wheel item, instead
  // of measuring every interval-and-wheel pair.
  const QString interval = widest(label, names.intervals);
  QStringList subtitles;
  for (const QString& wheel : wheelComboItems()) subtitles << resultsSubtitle(interval, wheel);
  fitWidest(label, subtitles);
}

std::optional<int> sceltaRuota(const ComboBox* combo) {
  // The combo's text is parsed by readWheelChoice. A refusal becomes a message and none.
  const Checked<int> wheel = readWheelChoice(combo->text().toStdString());
  if (!accettato(wheel.refusal)) return std::nullopt;
  return wheel.value;
}

std::optional<int> sceltaVoce(const ComboBox* combo, std::span<const std::string_view> items, const QString& refusal) {
  const std::string text = combo->text().toStdString();
  // Only an exact text match counts. The index follows the order of `items`, so callers must pass
  // the same list the combo was filled from.
  for (std::size_t k = 0; k < items.size(); ++k)
    if (items[k] == text) return static_cast<int>(k);
  showMessage(refusal);
  return std::nullopt;
}

std::optional<Span> sceltaIntervallo(ComboBox* start, ComboBox* end, PastLastDraw rule) {
  // The combos' texts are checked against the last archived draw under `rule`. On success the
  // resolved numbers replace the texts, so an item such as "Prima Estrazione" becomes a draw
  // number.
  const Checked<Span> span =
      readGroupSpan(start->text().toStdString(), end->text().toStdString(), archiveState.ultimaestrazione, rule);
  if (!accettato(span.refusal)) return std::nullopt;
  start->write(QString::number(span.value.first));
  end->write(QString::number(span.value.last));
  return span.value;
}

std::optional<int> sceltaFine(ComboBox* end, PastLastDraw rule) {
  const Checked<Span> span =
      readGroupSpan(kFirstDrawItem, end->text().toStdString(), archiveState.ultimaestrazione, rule);
  if (!accettato(span.refusal)) return std::nullopt;
  end->write(QString::number(span.value.last));
  return span.value.last;
}

void mostraFine(PanelWindow* window, const ComboBox* end) {
  // Writes "1" and then the end, clamped to the last draw. For example, with the end at 5000 and
  // the last draw at 4000, the search shows 4000.
  window->panel->cerca->write("1");
  window->panel->cerca->write(QString::number(std::min(toInt(end->text()), archiveState.ultimaestrazione)));
}

QString spanCaption(const QString& start, const QString& end) { return "DALLA ESTR.:  " + start + "  ALLA ESTR.:  " + end; }

Label* spanLabel(QWidget* parent, const QString& style) {
  // The placeholder text is shown until a run, but the width is fitted to a caption whose ends
  // carry the widest draw number.
  auto* label = new Label("Label2", parent, spanCaption("XXXX", "XXXX"));
  label->setStyleSheet(style);
  fitWidest(label, {spanCaption(widestDelay(), widestDelay())});
  return label;
}

// Any text other than "Ritardo" counts as "Sortite", just as any text other than "Ambo" counts as
// "Terno" below.
QString figuraScelta(const ComboBox* combo) { return combo->text() == "Ritardo" ? "Ritardo" : "Sortite"; }

QString classeScelta(const ComboBox* combo) { return combo->text() == "Ambo" ? "Ambo" : "Terno"; }

void stampaRapporto(const QString& caption, const QTextEdit* text, const QString& spanLine, const QString& footer) {
  // The report is a 180-dash rule, the caption indented by 28 spaces, another rule, the span line,
  // two blank lines, the text's lines, three blank lines and the footer.
  const QString rule(180, '-');
  QStringList lines = {rule, QString(28, ' ') + caption, rule, spanLine, "", ""};
  lines << righe(text) << "" << "" << "" << footer;
  stampaanteprima(lines);
}

Ambito ambito(QWidget* parent, const QString& end) {
  // The grid is returned unattached, so the caller places it. Row 0 holds the wheel, and row 1
  // holds the span start and end.
  Ambito a{};
  a.grid = new QGridLayout;
  a.grid->addWidget(new QLabel("Il calcolo verra effettuato", parent), 0, 0);
  a.ComboBox5 = new ComboBox("ComboBox5", parent, wheelComboItems(), "Su Tutte le Ruote");
  a.grid->addWidget(a.ComboBox5, 0, 1);
  a.grid->addWidget(new QLabel("Effettua il calcolo dalla estrazione", parent), 1, 0);
  a.ComboBox6 = new ComboBox("ComboBox6", parent, spanStartItems(), "Prima Estrazione");
  a.grid->addWidget(a.ComboBox6, 1, 1);
  a.grid->addWidget(new QLabel("alla estrazione", parent), 1, 2);
  a.ComboBox7 = new ComboBox("ComboBox7", parent, spanEndItems(), end);
  a.grid->addWidget(a.ComboBox7, 1, 3);
  for (auto* combo : {a.ComboBox6, a.ComboBox7}) combo->setToolTip(kSpanHint);
  return a;
}

QProgressBar* barra(const QString& name, QWidget* parent) {
  auto* bar = new QProgressBar(parent);
  bar->setObjectName(name);
  bar->setTextVisible(false);
  bar->setFixedHeight(6);
  // A maximum of 0 is raised to 1, because a QProgressBar whose range is 0 to 0 shows a busy
  // indicator instead of an empty bar.
  azzeraBarra(bar, 0);
  return bar;
}

void azzeraBarra(QProgressBar* bar, int maximum) {
  bar->setRange(0, std::max(maximum, 1));
  bar->setValue(0);
}

void riempiLista(ComboBox* list, const std::vector<int>& draws, bool label) {
  QStringList items;
  items.reserve(static_cast<qsizetype>(draws.size()));
  for (const int d : draws) items << QString::number(d);
  // The old items are dropped before the new draws go in. The edit text then shows "Estrazioni" or
  // stays blank, according to `label`.
  list->clear();
  list->addItems(items);
  list->write(label ? "Estrazioni" : "");
}

PannelloStampa pannelloStampa(const QString& name, QWidget* parent, const QColor& colour, const CatalogueNames& names) {
  PannelloStampa p{};
  p.frame = look::panel(name, parent, colour);
  auto* layout = new QVBoxLayout(p.frame);
  auto* title = new QLabel("Stampa i Dati Riguradanti:", p.frame);
  title->setStyleSheet("font-weight:bold; color:white;");
  layout->addWidget(title, 0, Qt::AlignHCenter);
  // Silver on the panel's olive or green stands under 3:1; in the panel's darker well it
  // stands at about 6:1, and the captions' white after a search at 10:1.
  QFrame* captions = look::well(p.frame, colour);
  // Each entry holds the slot to fill, its object name and its placeholder text.
  const std::tuple<Label**, const char*, const char*> texts[] = {
      {&p.Label13, "Label13", "Stampa non"},
      {&p.Label15, "Label15", "Disponibile al Momento"},
      {&p.Label19, "Label19", "Calcolati dall'Estrazione xxxx"},
      {&p.Label21, "Label21", "all'Estrazione xxxx"},
      {&p.Label23, "Label23", "Su xxxxxxxxxxxx"}};
  for (const auto& [label, labelName, text] : texts) {
    *label = new Label(labelName, captions, text);
    (*label)->setStyleSheet("font-weight:bold;");
    look::setColour(*label, QPalette::WindowText, look::kSilver);
    captions->layout()->addWidget(*label);
    captions->layout()->setAlignment(*label, Qt::AlignHCenter);
  }
  // What a search writes: its interval, family, span ends and wheel.
  QStringList intervals;
  // Each caption is widened to the longest text a search can write into it: intervals, families,
  // span ends or wheels.
  for (const QString& interval : names.intervals) intervals << "Intervallo " + interval;
  fitWidest(p.Label13, intervals);
  fitWidest(p.Label15, names.families);
  fitWidest(p.Label19, {"Calcolati dall'Estrazione " + widestDelay()});
  fitWidest(p.Label21, {"all'Estrazione: " + widestDelay()});
  fitWidest(p.Label23, wheelComboItems());
  layout->addWidget(captions);
  p.SpeedButton3 = new Button("SpeedButton3", p.frame, "Stampa");
  p.SpeedButton3->setIcon(look::printerIcon());
  p.SpeedButton3->setToolTip("Stampa");
  // Printing starts disabled.
  p.SpeedButton3->setEnabled(false);
  layout->addWidget(p.SpeedButton3, 0, Qt::AlignHCenter);
  return p;
}

Colonne colonne(PanelWindow* window, const QString& heading, Button* help) {
  // The heading row puts the help button at the right edge after a stretch, and the shared draw
  // panel fills the right column.
  const auto [left, right] = window->dueColonne();
  const Colonne c{left, right};

  auto* head = new QHBoxLayout;
  auto* title = new QLabel(heading, window);
  title->setStyleSheet("font: bold 14px; color: #000080;");
  head->addWidget(title);
  head->addStretch();
  head->addWidget(help);
  c.left->addLayout(head);
  c.right->addWidget(window->panel);
  return c;
}

}  // namespace qv
