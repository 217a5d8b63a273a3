/*
 * Shows how a developed system has fared over a span of past draws, and lets the user go back to
 * the window it came from. apri stores the caller code in systemsState.chiamanteandamento, the
 * line count in righe_ and the lines in Memo1, then opens the window; FormShow reads that code to
 * choose the return button. "Calcola" turns the span and wheel combos into a qv::Span and a wheel,
 * parses each memo line into numbers, may ask before a long run, and hands qv::checkTrend's result
 * to mostra. mostra fills the widgets that buildBars laid out: four value label pairs, two
 * vertical bars, and one delay marker and one average marker.
 */
#include "systems/system_trend_window.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/web.h"
#include "systems/reduced_systems_window.h"
#include "systems/sestine_systems_window.h"
#include "systems/systems_state.h"

TForm32* Form32 = nullptr;

namespace {

// Caller codes that apri stores and FormShow compares: 67 shows BitBtn7, 71 shows BitBtn8, and any
// other value shows neither and leaves BitBtn7 the default.
constexpr int kFromReduced = 67, kFromSestine = 71;
// The bars and their markers: the foot of both bars, their height, the ambo bar's left edge.
constexpr int kBarsTop = 44, kBarsHeight = 210, kAmboLeft = 40, kTernoLeft = 300;
// The refusal of "Calcola" when the memo holds no lines, or holds a line that qv::trendLineNumbers
// cannot read.
const char* kNonElaborato = "Attenzione, prima devi 'Elaborare' il sistema prescelto";

// Items of the span combos: the thirteen numbers 500, 1000 ... 6500, after the first-draw item for
// the start combo (true) or before the last-draw item for the end combo (false).
QStringList spanItems(bool start) {
  QStringList items;
  if (start) items << QString(qv::kFirstDrawItem.data());
  for (int d = 500; d <= 6500; d += 500) items << QString::number(d);
  if (!start) items << QString(qv::kLastDrawItem.data());
  return items;
}

QStringList wheelItems() {
  QStringList items;
  // Built with the view's size, since a std::string_view need not end in a null character.
  for (std::string_view wheel : qv::kWheelItems) items << QString::fromUtf8(wheel.data(), wheel.size());
  return items;
}

// A white bold label at a fixed place, for buildBars, whose area has no layout.
QLabel* caption(const QString& text, QWidget* parent, const QRect& place) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet("color:white; font-weight:bold;");
  label->setGeometry(place);
  return label;
}

// A bar on a scale: a scale of 0 leaves it empty, a position past the scale fills it.
void scriviBarra(QProgressBar* bar, int scale, int position) {
  // Scale 0 gives the range 0..1 rather than 0..0, which QProgressBar would draw as a busy
  // indicator; e.g. scale 60 with position 75 sets 0..60 and the value 60, a full bar.
  bar->setRange(0, std::max(scale, 1));
  bar->setValue(scale > 0 ? std::min(position, scale) : 0);
}

// Starts at range 0..1 with value 0, so the bar shows empty until mostra fills it.
QProgressBar* barra(const QString& name, QWidget* parent, Qt::Orientation orientation) {
  auto* bar = new QProgressBar(parent);
  bar->setObjectName(name);
  bar->setOrientation(orientation);
  bar->setTextVisible(false);
  bar->setRange(0, 1);
  bar->setValue(0);
  return bar;
}

}  // namespace

// Lays out a row of three: the teal panel with the span, the wheel, "Calcola", the bars and the
// progress bar; the read-only memo of developed lines; and the logo above the inherited viewer
// panel.
TForm32::TForm32()
    : qv::PanelWindow("Form32", "", qv::BoxNames::Lower,
                      {.buttons = {"BitBtn2", "BitBtn3", "BitBtn4", "BitBtn6"}, .searchBox = "Edit7", .refresh = ""}) {
  centreAtFirstShow();
  setWindowFlag(Qt::WindowStaysOnTopHint);
  QHBoxLayout* row = riga();

  auto* left = qv::look::panel("Panel1", this, qv::look::kTeal);
  auto* leftLayout = new QVBoxLayout(left);
  auto* span = new QHBoxLayout;
  const auto white = [left](const QString& text) {
    auto* label = new QLabel(text, left);
    label->setStyleSheet("color:white; font-weight:bold;");
    return label;
  };
  // Each combo starts on its placeholder item, which BitBtn1Click turns into 1 or the last draw; a
  // typed number is read as well.
  ComboBox6 = new qv::ComboBox("ComboBox6", left, spanItems(true), QString(qv::kFirstDrawItem.data()));
  ComboBox7 = new qv::ComboBox("ComboBox7", left, spanItems(false), QString(qv::kLastDrawItem.data()));
  for (auto* combo : {ComboBox6, ComboBox7})
    combo->setToolTip("In questo campo e' anche possibile scrivere un numero manualmente");
  span->addWidget(white("Effettua il calcolo dalla estrazione"));
  span->addWidget(ComboBox6);
  span->addWidget(white("alla estrazione"));
  span->addWidget(ComboBox7);
  leftLayout->addLayout(span);
  auto* wheel = new QHBoxLayout;
  ComboBox5 = new qv::ComboBox("ComboBox5", left, wheelItems(), "Su Tutte le Ruote", false);
  BitBtn1 = new qv::Button("BitBtn1", left, "Calcola");
  BitBtn5 = new qv::Button("BitBtn5", left, "?");
  BitBtn5->setToolTip("Help");
  BitBtn5->setCursor(Qt::WhatsThisCursor);
  BitBtn5->setFixedWidth(28);
  wheel->addWidget(white("Il calcolo verra effettuato"));
  wheel->addWidget(ComboBox5);
  wheel->addWidget(BitBtn1);
  wheel->addWidget(BitBtn5);
  wheel->addStretch();
  leftLayout->addLayout(wheel);
  // buildBars sets Gauge1, Gauge3, the value labels and the markers that mostra later writes to.
  leftLayout->addWidget(buildBars(left));
  leftLayout->addWidget(white("Percentuale di estrazioni esaminate"));
  Gauge2 = barra("Gauge2", left, Qt::Horizontal);
  leftLayout->addWidget(Gauge2);
  // The two way backs share one place, kept while neither shows, so that the window keeps
  // its size whichever of them its caller shows.
  BitBtn7 = new qv::Button("BitBtn7", left, "Torna Alla Pagina dei Sistemi");
  BitBtn8 = new qv::Button("BitBtn8", left, "Torna Alla Pagina dei Sistemi");
  auto* back = new QGridLayout;
  for (auto* button : {BitBtn7, BitBtn8}) {
    button->hide();
    qv::keepRoomWhenHidden(button);
    back->addWidget(button, 0, 0);
  }
  leftLayout->addLayout(back);
  row->addWidget(left);

  auto* lines = new QVBoxLayout;
  lines->addWidget(new QLabel("<b>Sviluppo Sistema</b>", this));
  Memo1 = new qv::Memo("Memo1", this);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setFont(qv::look::fixedPitch(QFont(QString(), 9)));
  Memo1->setFixedWidth(190);
  lines->addWidget(Memo1);
  row->addLayout(lines);

  auto* viewer = new QVBoxLayout;
  Image6 = qv::look::productLogo(this, 16);
  viewer->addWidget(Image6);
  // panel is the inherited viewer, so the user can browse the draws beside the result.
  viewer->addWidget(panel);
  viewer->addStretch();
  row->addLayout(viewer);

  qv::bind(BitBtn1, this, &TForm32::BitBtn1Click);
  qv::bind(BitBtn5, this, &TForm32::BitBtn5Click);
  qv::bind(BitBtn7, this, &TForm32::BitBtn7Click);
  qv::bind(BitBtn8, this, &TForm32::BitBtn8Click);
  qv::bind(Image6, this, &TForm32::Image6Click);
}

// Places everything at fixed pixel positions: titles and value pairs along the top, the ambo and
// terno bars below them from y 44 to 254, and a column of delay and average markers beside the
// ambo bar.
QWidget* TForm32::buildBars(QWidget* parent) {
  auto* area = new QWidget(parent);
  QFont valueFont;
  valueFont.setPixelSize(14);
  valueFont.setBold(true);
  // The face and shadow object names, the title and the preferred left edge of each value, with
  // the ambo pair first.
  const struct {
    const char *face, *shadow, *title;
    int left;
  } values[] = {{"Label35", "Label10", "Ritardo Attuale", 0},
                {"Label33", "Label13", "Uscita Media", 100},
                {"Label77", "Label11", "Ritardo Attuale", 230},
                {"Label75", "Label15", "Uscita Media", 330}};
  // Each title as wide as its text, moved right of the one before when the text needs it.
  QFont titleFont = area->font();
  titleFont.setBold(true);
  const QFontMetrics titles(titleFont);
  std::array<qv::look::ShadowedLabel, 4> pairs{};
  int next = 0;
  for (int i = 0; i < 4; ++i) {
    // Pushes a title right when the one before is wider. If "Ritardo Attuale" measured 110 px,
    // next becomes 0 + 110 + 4 = 114 and the second title moves from 100 to 114; at 95 px next is
    // 99 and the second title stays at 100.
    const int left = std::max(values[i].left, next);
    const int width = titles.horizontalAdvance(values[i].title);
    caption(values[i].title, area, QRect(left, 0, width, titles.height()));
    pairs[i] = qv::look::shadowedLabel(area, values[i].shadow, values[i].face, "0", qv::look::kNavy, valueFont,
                                       QRect(left, 16, 80, 20));
    next = left + std::max(width, 80) + 4;
  }
  // At least 420 wide, or as wide as the titles and values need; 44 + 210 + 22 = 276 high, which
  // leaves room for the captions under the bars.
  area->setFixedSize(std::max(420, next), kBarsTop + kBarsHeight + 22);
  Label35 = pairs[0].white, Label10 = pairs[0].coloured;
  Label33 = pairs[1].white, Label13 = pairs[1].coloured;
  Label77 = pairs[2].white, Label11 = pairs[2].coloured;
  Label75 = pairs[3].white, Label15 = pairs[3].coloured;

  Gauge1 = barra("Gauge1", area, Qt::Vertical);
  Gauge3 = barra("Gauge3", area, Qt::Vertical);
  Gauge1->setGeometry(kAmboLeft, kBarsTop, 36, kBarsHeight);
  Gauge3->setGeometry(kTernoLeft, kBarsTop, 36, kBarsHeight);
  for (auto* bar : {Gauge1, Gauge3})
    bar->setStyleSheet("QProgressBar { background: #008000; border: 1px solid black; }"
                       "QProgressBar::chunk { background: #ffff00; }");
  // Under each bar's foot, at y 44 + 210 + 4 = 258.
  caption("Ambi", area, QRect(kAmboLeft, kBarsTop + kBarsHeight + 4, 60, 14));
  caption("Terni", area, QRect(kTernoLeft, kBarsTop + kBarsHeight + 4, 60, 14));

  const char* averageNames[qv::kMarkers] = {"m1",  "m2",  "m3",  "m4",  "m5",  "m6",   "m7",  "m8",
                                            "m9",  "m10", "m11", "m12", "m13", "m13b", "m14", "m15",
                                            "m16", "m16b", "m17", "m18", "m19", "m20"};
  for (int k = 1; k <= qv::kMarkers; ++k) {
    // Spaces the markers evenly up the ambo bar: k = 1 gives 247, the foot less 7 to centre a
    // 14-px label, and k = kMarkers gives 37, the top less the same 7.
    const int y = kBarsTop + kBarsHeight - (k - 1) * kBarsHeight / (qv::kMarkers - 1) - 7;
    // Delay markers sit at x 80 and average markers at x 140, both right of the ambo bar, which
    // ends at 76.
    s[k - 1] = new qv::Label(QString("s%1").arg(k), area, "<---RA");
    m[k - 1] = new qv::Label(averageNames[k - 1], area, "<---UM");
    s[k - 1]->setGeometry(kAmboLeft + 40, y, 60, 14);
    m[k - 1]->setGeometry(kAmboLeft + 100, y, 60, 14);
    for (auto* marker : {s[k - 1], m[k - 1]}) {
      marker->setStyleSheet("color:white; font-weight:bold;");
      // All markers start hidden; mostra shows at most one in each column.
      marker->hide();
    }
  }
  return area;
}

// The caller code is stored before PanelWindow::apri so that FormShow finds it; righe_ tells
// BitBtn1Click how many memo lines to read.
void TForm32::apri(int chiamante, const QStringList& righe, const QString& sistema, const QString& ruota) {
  systemsState.chiamanteandamento = chiamante;
  righe_ = static_cast<int>(righe.size());
  Memo1->setLines(righe);
  setWindowTitle("Calcola andamento " + sistema);
  ComboBox5->write(ruota);
  PanelWindow::apri();
}

void TForm32::FormShow() {
  // Only the button for the recorded caller shows; the other keeps its room through
  // keepRoomWhenHidden.
  BitBtn7->setVisible(systemsState.chiamanteandamento == kFromReduced);
  BitBtn8->setVisible(systemsState.chiamanteandamento == kFromSestine);
  setDefaultButton(systemsState.chiamanteandamento == kFromSestine ? BitBtn8 : BitBtn7);
}

void TForm32::BitBtn1Click() {
  const int last = archiveState.ultimaestrazione;
  // Placeholder items become real numbers before resolveSpan: the first-draw item reads as 1 and
  // the last-draw item as archiveState.ultimaestrazione.
  if (ComboBox6->text() == QString(qv::kFirstDrawItem.data())) ComboBox6->write("1");
  if (ComboBox7->text() == QString(qv::kLastDrawItem.data())) ComboBox7->write(QString::number(last));
  const qv::Span span = qv::resolveSpan(ComboBox6->text().toStdString(), ComboBox7->text().toStdString(), last);
  // A reversed span is refused before any line is read.
  if (span.last < span.first) {
    qv::showMessage("Attenzione: l'estrazione di arrivo viene prima di quella di partenza, correggi l'errore e "
                    "riprova.");
    return;
  }
  const std::optional<int> wheel = qv::wheelOfItem(ComboBox5->text().toStdString());
  // nullopt when the combo's text names no wheel of the list.
  if (!wheel) {
    qv::showMessage("Attenzione: scegli la ruota su cui effettuare il calcolo fra quelle dell'elenco.");
    return;
  }
  std::vector<std::vector<int>> lines;
  for (int i = 0; i < righe_; ++i) {
    // An index past the memo's lines yields nullopt, so a memo shorter than righe_ is refused as
    // not elaborated, and so is any line that trendLineNumbers cannot read.
    auto numbers = i < Memo1->lineCount() ? qv::trendLineNumbers(Memo1->line(i).toStdString()) : std::nullopt;
    if (!numbers) {
      qv::showMessage(kNonElaborato);
      return;
    }
    lines.push_back(std::move(*numbers));
  }
  // With righe_ at 0 the loop adds nothing, and this check refuses.
  if (lines.empty()) {
    qv::showMessage(kNonElaborato);
    return;
  }
  // The combos show the span as resolved, e.g. "1" and the last draw number in place of the
  // placeholders.
  ComboBox6->write(QString::number(span.first));
  ComboBox7->write(QString::number(span.last));
  // Both ends count: draws 101 to 600 make 500 draws.
  const int draws = span.last - span.first + 1;
  const int seconds = qv::trendEstimateSeconds(draws, righe_, *wheel == qv::kAllWheels);
  // Only an estimate above kTrendQuietSeconds asks first; "No" leaves the window as it was.
  if (seconds > qv::kTrendQuietSeconds && !qv::askYesNo(QString::fromStdString(qv::trendQuestion(draws, seconds))))
    return;
  mostra(qv::checkTrend(archiveState.archivio, lines, span, *wheel), righe_);
}

// Writes the four results into both the face and the shadow of each pair, fills the progress bar
// and the two bars, and shows the markers that qv::delayMarker and qv::averageMarker pick.
void TForm32::mostra(const qv::TrendResult& result, int lines) {
  const std::pair<qv::Label*, qv::Label*> labels[] = {
      {Label35, Label10}, {Label33, Label13}, {Label77, Label11}, {Label75, Label15}};
  const int values[] = {result.amboDelay, result.amboAverage, result.ternoDelay, result.ternoAverage};
  for (int i = 0; i < 4; ++i) {
    labels[i].first->setText(QString::number(values[i]));
    labels[i].second->setText(QString::number(values[i]));
  }
  // The range is at least 0..1, so a single line still gives a full bar; it is set full because
  // the check has ended.
  Gauge2->setRange(0, std::max(lines - 1, 1));
  Gauge2->setValue(Gauge2->maximum());
  // Each bar's scale is twice the average, so a delay equal to the average fills half. Average 30
  // with delay 45 sets 0..60 and 45, three quarters; an average of 0 leaves the bar empty.
  scriviBarra(Gauge1, 2 * result.amboAverage, result.amboDelay);
  scriviBarra(Gauge3, 2 * result.ternoAverage, result.ternoDelay);
  const int delay = qv::delayMarker(result), average = qv::averageMarker(result);
  // A marker index outside 1..kMarkers shows none of that column.
  for (int k = 1; k <= qv::kMarkers; ++k) {
    s[k - 1]->setVisible(k == delay);
    m[k - 1]->setVisible(k == average);
  }
}

void TForm32::BitBtn5Click() {
  qv::showMessage("Calcola il ritardo attuale e l'uscita media degli ambi e terni sul sistema da te impostato in "
                  "precedenza");
}

// BitBtn7 shows only for caller 67, so it closes this window and brings back Form31; BitBtn8 does
// the same with Form60 for caller 71.
void TForm32::BitBtn7Click() {
  close();
  Form31->showWindow();
}

void TForm32::BitBtn8Click() {
  close();
  Form60->showWindow();
}

void TForm32::Image6Click() { qv::web::lanciabrowser(); }
