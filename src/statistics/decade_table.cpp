/*
 * Builds the parts shared by the decade tables: shadowed headings, one row per rank, the
 * order-and-class search combos and the export panel with its three buttons. decadeHeaders and
 * decadeRow use the same grid columns: 0 check box under "ESPORTA", 1 rank number, 2 decade
 * caption, 3 bar, 4 value and 5 longest delay, with the headings in row 0. mostraMisura renames
 * the bar and value headings by measure. esportaDecina writes the button captions that the windows
 * parse back to find what to export.
 */
#include "statistics/decade_table.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <tuple>

#include "archive/archive.h"
#include "platform/widgets.h"
#include "shared/look.h"
#include "shared/result_controls.h"
#include "statistics/national_analysis.h"

namespace qv {

namespace {

// The red of the headings and of a chosen decade in coloraDecina.
const QColor kRed(0xFF, 0x00, 0x00);

// The headings of the bars and of the values, by measure (0 delay, 1 outings, 2 frequency).
const char* const kBars[] = {"GRAFICA RITARDO", "GRAFICA SORTITE", "GRAFICA FREQUENZA"};
const char* const kValues[] = {"RITARDO", "SORTITE", "FREQ."};

// Takes any list of items convertible to string_view, such as the measure and class items, and
// copies each into a QString through UTF-8 with its explicit size.
QStringList items(auto list) {
  QStringList texts;
  for (const std::string_view item : list) texts << QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
  return texts;
}

}  // namespace

DecadeHeaders decadeHeaders(QGridLayout* table, QWidget* parent, const char* decadeHeader, const QFont& font,
                            int width) {
  DecadeHeaders headers{};
  // Column 1 has no heading because it holds the row numbers of decadeRow. Only the column 3 and 4
  // headings are returned; they start at measure 0.
  const std::tuple<const char*, const char*, const char*, int> cells[] = {
      {"Label1", "Label2", "ESPORTA", 0},           {"Label3", "Label4", decadeHeader, 2},
      {"Label10", "Label16", "GRAFICA RITARDO", 3}, {"Label12", "Label18", "RITARDO", 4},
      {"Label5", "Label6", "MAX RIT ST.", 5}};
  for (const auto& [coloured, shadow, text, column] : cells) {
    const look::ShadowedBox h = look::shadowedBox(parent, coloured, shadow, text, kRed, font, width);
    // The white layer is recoloured black to serve as the shadow of the red text.
    look::setColour(h.labels.white, QPalette::WindowText, Qt::black);
    h.labels.coloured->raise();  // red over its black shadow
    table->addWidget(h.box, 0, column);
    if (column == 3) headers.Label10 = h.labels.coloured, headers.Label16 = h.labels.white;
    if (column == 4) headers.Label12 = h.labels.coloured, headers.Label18 = h.labels.white;
  }
  // Each heading of a measure as wide as its longest text: the table keeps its width when the measure changes.
  for (int measure = 0; measure < 3; ++measure) {
    for (Label* bars : {headers.Label10, headers.Label16}) bars->fitText(kBars[measure]);
    for (Label* values : {headers.Label12, headers.Label18}) values->fitText(kValues[measure]);
  }
  return headers;
}

// measure must be 0, 1 or 2, the index into kBars and kValues; for example, 2 shows "GRAFICA
// FREQUENZA" and "FREQ.".
void mostraMisura(Label* Label10, Label* Label16, Label* Label12, Label* Label18, int measure) {
  for (auto* label : {Label10, Label16}) label->setText(kBars[measure]);
  for (auto* label : {Label12, Label18}) label->setText(kValues[measure]);
}

// Row n goes to grid row n, under the headings in row 0, with its cells in the heading columns;
// the caller supplies the bar widget, and rr and mr start at "0".
DecadeRow decadeRow(QGridLayout* table, QWidget* parent, int n, const QString& decade, QWidget* gauge) {
  DecadeRow row{};
  row.check = new CheckBox(QString("CheckBox%1").arg(n), parent);
  auto* number = new QLabel(QString::number(n), parent);
  number->setStyleSheet("color:#0000ff; font-weight:bold;");
  row.ris = new Label(QString("ris%1").arg(n), parent, decade);
  row.ris->setCursor(Qt::PointingHandCursor);
  row.ris->setAlignment(Qt::AlignCenter);
  row.rr = new Label(QString("rr%1").arg(n), parent, "0");
  row.mr = new Label(QString("mr%1").arg(n), parent, "0");
  for (auto* value : {row.rr, row.mr}) value->setStyleSheet("font-weight:bold;");
  table->addWidget(row.check, n, 0, Qt::AlignCenter);
  table->addWidget(number, n, 1);
  table->addWidget(row.ris, n, 2);
  table->addWidget(gauge, n, 3);
  table->addWidget(row.rr, n, 4, Qt::AlignCenter);
  table->addWidget(row.mr, n, 5, Qt::AlignCenter);
  return row;
}

// A chosen decade is red and any other olive, always in white bold text; framed adds a black
// border.
void coloraDecina(Label* label, bool chosen, bool framed) {
  label->setStyleSheet(QString("background:%1; color:white; font-weight:bold;%2 padding:1px 4px;")
                           .arg(chosen ? kRed.name() : look::kOlive.name(), framed ? " border:1px solid black;" : ""));
}

// For row 1 showing "20-29 CA" under heading "RITARDO" with values 12 and 30, the line is "1=
// 20-29 CA - RITARDO= 12 - MAX RIT STORICO= 30".
QString rigaStampa(int n, const Label* ris, const Label* valueHeading, const Label* rr, const Label* mr) {
  return QString::number(n) + "= " + ris->text() + " - " + valueHeading->text() + "= " + rr->text() +
         " - MAX RIT STORICO= " + mr->text();
}

DecadeSearch decadeSearch(QWidget* parent) {
  DecadeSearch search{};
  search.frame = look::panel("Panel1", parent, look::kSilver);
  auto* layout = new QHBoxLayout(search.frame);
  layout->addWidget(new QLabel("Cerca X", search.frame));
  // The combos start on "ritardo" and "ambo", measure 0 and the lowest class.
  search.ComboBox10 = new ComboBox("ComboBox10", search.frame, items(kMeasureItems), "ritardo");
  layout->addWidget(search.ComboBox10);
  layout->addWidget(new QLabel("di", search.frame));
  search.ComboBox9 = new ComboBox("ComboBox9", search.frame, items(kClassItems), "ambo");
  layout->addWidget(search.ComboBox9);
  return search;
}

QFrame* decadeExports(QWidget* parent, DecadeExports& controls, const QColor& background, const QString& decade,
                      const QFont& font, int width) {
  QFrame* frame = look::panel("Panel3", parent, background);
  auto* layout = new QVBoxLayout(frame);
  const look::ShadowedBox title =
      look::shadowedBox(frame, "Label26", "Label27", kDecadeExportLead + decade, look::kNavy, font, width);
  controls.Label26 = title.labels.coloured;
  controls.Label27 = title.labels.white;
  layout->addWidget(title.box);
  // The buttons are created without text; esportaDecina captions them.
  controls.BitBtn13 = new Button("BitBtn13", frame);
  controls.BitBtn2 = new Button("BitBtn2", frame);
  controls.BitBtn3 = new Button("BitBtn3", frame);
  for (auto* b : {controls.BitBtn13, controls.BitBtn2, controls.BitBtn3}) layout->addWidget(b);
  // Edit1 is hidden; it only holds the wheel code that a window reads out of the export caption.
  controls.Edit1 = new EditBox("Edit1", frame);
  controls.Edit1->hide();
  return frame;
}

void esportaDecina(const QString& decade, const DecadeExports& controls) {
  Button* buttons[] = {controls.BitBtn13, controls.BitBtn2, controls.BitBtn3};
  // Target t belongs to button t, in the order BitBtn13, BitBtn2, BitBtn3. Decade "20-29 CA" gives
  // the lead, then "20-29 CA a \"", the target and a closing quote, which is the form the windows
  // parse for the decade and the wheel.
  for (int t = 0; t < 3; ++t) buttons[t]->setText(kDecadeExportLead + decade + " a \"" + kExportTargets[t] + "\"");
  controls.Label26->setText(kDecadeExportLead + decade);
  controls.Label27->setText(kDecadeExportLead + decade);
}

}  // namespace qv
