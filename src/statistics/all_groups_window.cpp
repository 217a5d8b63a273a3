/*
 * Shows the ranked delays, outings and frequencies of every decade or every cadence as one table
 * of gauges, and lets the user rerun or export from it. The source analysis window returned by the
 * subclass's sorgente does the computing. mostra receives its result and fills each row, while the
 * combo boxes and arrow buttons hand changes back through rilancia and passo. The ticked check box
 * chooses the group to export. When an export runs, gruppoEsportato parses that group back out of
 * the first export button's caption, and the source supplies the numbers, wheel and end draw.
 */
#include "statistics/all_groups_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "statistics/group_controls.h"

namespace {

const QColor kBlue(0x00, 0x00, 0xFF), kRed(0xFF, 0x00, 0x00), kTeal(0x00, 0x80, 0x80), kGreen(0x00, 0x80, 0x00);
// The subtitle's red, dark enough to read on the silver heading (pure red stands at 2.2:1).
const QColor kSubtitleRed(0xB0, 0x00, 0x00);
// Listed in the order of the three export buttons BitBtn13, BitBtn1 and BitBtn2, as didascalie
// pairs them.
const char* const kTargets[] = {"Crea il Tuo Sistema Ridotto", "Sistemi Ridotti", "MemoranduM"};
// The caption lead that a decade run writes into the buttons. gruppoEsportato recognises it
// alongside the ordinary "Esporta la Decina " lead.
const QString kLeadRun = "Esporta i Numeri della Decina ";

// A group label: white bold letters on olive, red while its row is chosen.
void coloraGruppo(qv::Label* label, bool chosen) {
  label->setStyleSheet(QString("background:%1; color:white; font-weight:bold; padding:1px 4px;")
                           .arg(chosen ? kRed.name() : qv::look::kOlive.name()));
}

qv::Label* numero(const QString& name, QWidget* parent, const QColor& colour) {
  auto* label = new qv::Label(name, parent, "0");
  label->setStyleSheet(QString("font-weight:bold; color:%1;").arg(colour.name()));
  label->setMinimumWidth(40);
  return label;
}

}  // namespace

AllGroupsWindow::AllGroupsWindow(GroupAnalysisWindow::Kind kind, const QString& form,
                                 const std::array<QString, 2>& subtitle, const std::array<QString, 2>& heading)
    : qv::Window(form, form), kind_(kind), rows_(kind == GroupAnalysisWindow::Kind::Decade ? qv::kDecades : qv::kCadences) {
  const bool decade = kind == GroupAnalysisWindow::Kind::Decade;
  auto* outer = new QVBoxLayout(this);

  auto* head = qv::look::panel("Panel4", this, qv::look::kSilver);
  auto* headLayout = new QVBoxLayout(head);
  QFont big = font();
  big.setPointSize(14);
  big.setBold(true);
  const qv::look::ShadowedBox title =
      qv::look::shadowedBox(head, heading[0], heading[1], "Ritardi e Frequenze", qv::look::kNavy, big, 360,
                            Qt::AlignCenter);
  headLayout->addWidget(title.box, 0, Qt::AlignHCenter);
  QFont bold = font();
  bold.setBold(true);
  const qv::look::ShadowedBox sub = qv::look::shadowedBox(
      head, subtitle[0], subtitle[1], decade ? "di Tutte le Decine" : "di Tutte le Cadenze", kSubtitleRed, bold, 620,
      Qt::AlignCenter);
  sottotitolo = sub.labels.coloured;
  sottotitoloOmbra = sub.labels.white;
  headLayout->addWidget(sub.box, 0, Qt::AlignHCenter);
  outer->addWidget(head);

  auto* table = new QGridLayout;
  auto* exportHead = qv::look::panel("Panel1", this, qv::look::kNavy);
  auto* exportHeadLayout = new QHBoxLayout(exportHead);
  exportHeadLayout->setContentsMargins(2, 0, 2, 0);
  auto* esporta = new qv::Label("Label26", exportHead, "Esporta");
  esporta->setStyleSheet("color:white; font-weight:bold;");
  exportHeadLayout->addWidget(esporta);
  // Grid row 0 holds the "Esporta" heading above the check-box column; group n takes grid row n.
  table->addWidget(exportHead, 0, 0);
  for (int r = 0; r < rows_; ++r) {
    const int n = r + 1;
    // Row 10 keeps its own control names; the others derive theirs from n. For n = 3 that gives
    // Label5, Label6, fre3, Gauge5, Gauge6 and Gauge21.
    const bool last = n == 10;
    CheckBox.push_back(new qv::CheckBox(QString("CheckBox%1").arg(n), this));
    ris.push_back(new qv::Label(QString("ris%1").arg(n), this, decade ? "10/19" : "0"));
    ris.back()->setCursor(Qt::PointingHandCursor);
    ris.back()->setAlignment(Qt::AlignCenter);
    ris.back()->setMinimumWidth(56);
    coloraGruppo(ris.back(), false);
    ritardo.push_back(numero(last ? "Label39" : QString("Label%1").arg(2 * n - 1), this, kBlue));
    sortite.push_back(numero(last ? "Label41" : QString("Label%1").arg(2 * n), this, kRed));
    frequenza.push_back(numero(last ? "Label51" : QString("fre%1").arg(n), this, kTeal));
    barraRitardo.push_back(new qv::Gauge(last ? "Gauge28" : QString("Gauge%1").arg(2 * n - 1), this, qv::look::kNavy));
    barraSortite.push_back(new qv::Gauge(last ? "Gauge29" : QString("Gauge%1").arg(2 * n), this, kRed));
    barraFrequenza.push_back(new qv::Gauge(last ? "Gauge30" : QString("Gauge%1").arg(18 + n), this, kGreen));
    table->addWidget(CheckBox.back(), n, 0, Qt::AlignCenter);
    table->addWidget(ris.back(), n, 1);
    const std::tuple<const char*, qv::Gauge*, qv::Label*> columns[] = {
        {"Ritardo", barraRitardo.back(), ritardo.back()},
        {"Sortite", barraSortite.back(), sortite.back()},
        {"Frequenza", barraFrequenza.back(), frequenza.back()}};
    // Columns 2 to 10 hold the caption, gauge and value for delay, outings and frequency in turn.
    int col = 2;
    for (const auto& [caption, gauge, value] : columns) {
      table->addWidget(new QLabel(caption, this), n, col++);
      gauge->setMinimumWidth(110);
      table->addWidget(gauge, n, col++);
      table->addWidget(value, n, col++);
    }
    // The handlers get the 1-based row n and subtract 1 to index the vectors.
    qv::bind(CheckBox.back(), this, &AllGroupsWindow::CheckBoxClick, n);
    qv::bind(ris.back(), this, &AllGroupsWindow::risClick, n);
  }
  outer->addLayout(table);

  auto* choices = new QHBoxLayout;
  choices->addWidget(new QLabel("Cerca X", this));
  ComboBox4 = new qv::ComboBox("ComboBox4", this, {"ambo", "terno", "quaterna", "cinquina"}, "ambo");
  choices->addWidget(ComboBox4);
  choices->addWidget(new QLabel("Ordina X", this));
  ComboBox6 = new qv::ComboBox("ComboBox6", this, {"ritardi", "sortite", "frequenze"}, "sortite");
  choices->addWidget(ComboBox6);
  choices->addWidget(new QLabel("Cerca", this));
  ComboBox5 = new qv::ComboBox("ComboBox5", this, qv::wheelComboItems(), "Su Tutte le Ruote");
  choices->addWidget(ComboBox5);
  auto* steps = qv::look::panel("Panel3", this, qv::look::kSilver);
  auto* stepsLayout = new QHBoxLayout(steps);
  SpeedButton2 = new qv::Button("SpeedButton2", steps);
  SpeedButton2->setIcon(qv::look::arrowIcon(false));
  SpeedButton2->setToolTip("Spostati alla Estrazione Precedente");
  SpeedButton1 = new qv::Button("SpeedButton1", steps);
  SpeedButton1->setIcon(qv::look::arrowIcon(true));
  SpeedButton1->setToolTip("Spostati alla Estrazione Successiva");
  stepsLayout->addWidget(SpeedButton2);
  stepsLayout->addWidget(new QLabel("Estrazione", steps));
  // Holds the end draw of the last run, which mostra writes. SpeedButton1Click compares it with
  // the archive's last draw.
  const qv::look::ShadowedBox end =
      qv::look::shadowedBox(steps, "Label113", "Label114", "4000", qv::look::kNavy, bold, 48);
  Label113 = end.labels.coloured;
  Label114 = end.labels.white;
  stepsLayout->addWidget(end.box);
  stepsLayout->addWidget(SpeedButton1);
  choices->addWidget(steps);
  choices->addStretch();
  outer->addLayout(choices);

  auto* exports = qv::look::panel("Panel2", this, kGreen);
  auto* exportsLayout = new QVBoxLayout(exports);
  BitBtn13 = new qv::Button("BitBtn13", exports);
  BitBtn1 = new qv::Button("BitBtn1", exports);
  BitBtn2 = new qv::Button("BitBtn2", exports);
  for (auto* button : {BitBtn13, BitBtn1, BitBtn2}) exportsLayout->addWidget(button);
  // Called before Edit1 exists. The first captions read "Esporta la Decina 10/19 a ..." or
  // "Esporta la Cadenza 0 a ...".
  didascalie("Esporta la " + parola() + " ", decade ? "10/19" : "0");
  Edit1 = new qv::EditBox("Edit1", exports);
  // Kept hidden: it only holds the group text cut from a caption, which gruppoEsportato's warning
  // shows.
  Edit1->hide();
  outer->addWidget(exports);

  qv::bind(ComboBox4, this, &AllGroupsWindow::ComboBox4Change);
  qv::bind(ComboBox5, this, &AllGroupsWindow::ComboBox5Change);
  qv::bind(ComboBox6, this, &AllGroupsWindow::ComboBox6Change);
  qv::bind(SpeedButton2, this, &AllGroupsWindow::SpeedButton2Click);
  qv::bind(SpeedButton1, this, &AllGroupsWindow::SpeedButton1Click);
  qv::bind(BitBtn13, this, &AllGroupsWindow::BitBtn13Click);
  qv::bind(BitBtn1, this, &AllGroupsWindow::BitBtn1Click);
  qv::bind(BitBtn2, this, &AllGroupsWindow::BitBtn2Click);
  centreAtFirstShow();
}

QString AllGroupsWindow::parola() const {
  return kind_ == GroupAnalysisWindow::Kind::Decade ? "Decina" : "Cadenza";
}

void AllGroupsWindow::didascalie(const QString& lead, const QString& group) {
  qv::Button* buttons[] = {BitBtn13, BitBtn1, BitBtn2};
  for (int t = 0; t < 3; ++t) buttons[t]->setText(lead + group + " a \"" + kTargets[t] + "\"");
}

void AllGroupsWindow::mostra(const qv::AllGroupsAnalysis& a, const QString& classe, const QString& ordine,
                             const QString& ruota, const QString& fine) {
  const bool decade = kind_ == GroupAnalysisWindow::Kind::Decade;
  for (int r = 0; r < rows_; ++r) {
    const qv::GroupRow& row = a.rows[r];
    // a.rows arrives in ranked order and row.group indexes the item list, so the group labels are
    // reordered to follow the ranking on every fill.
    const std::string_view name = decade ? qv::kDecadeItems[row.group] : qv::kCadenceItems[row.group];
    const QString label = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    ris[r]->setText(label);
    ris[r]->setToolTip(parola() + " " + label);
    const std::tuple<qv::Label*, qv::Gauge*, int, int> columns[] = {
        {ritardo[r], barraRitardo[r], row.delay, a.maxDelay},
        {sortite[r], barraSortite[r], row.outings, a.maxOutings},
        {frequenza[r], barraFrequenza[r], row.frequency, a.maxFrequency}};
    // Each gauge is scaled to a.maxDelay, a.maxOutings or a.maxFrequency, its column's figure from
    // the analysis.
    for (const auto& [value, gauge, number, scale] : columns) {
      value->setText(QString::number(number));
      gauge->setRange(0, scale);
      gauge->setValue(number);
    }
  }
  const QString words = decade ? " in tutte le decine ordinate per " : " in tutte le cadenze ordinate per ";
  // The cadence title has its own wording, while the subtitle below uses `words` for both kinds.
  setWindowTitle("Ritardi e frequenze di " + classe + (decade ? words : " di tutte le cadenze ordinate per ") +
                 ordine + " " + ruota);
  for (qv::Label* label : {sottotitolo, sottotitoloOmbra}) label->setText("di " + classe + words + ordine + " " + ruota);
  Label113->setText(fine);
  Label114->setText(fine);
  // The combos are set to the run's choices, so a later change starts from what is shown.
  ComboBox4->write(classe);
  ComboBox5->write(ruota);
  ComboBox6->write(ordine);
  // Row 1 becomes the export choice. The decades keep the run's captions when row 1
  // was already ticked; the cadences always take the choice's.
  if (decade) {
    didascalie(kLeadRun, ris[0]->text());
  } else {
    CheckBox[0]->write(false);
  }
  CheckBox[0]->write(true);
  showWindow();
  raise();
}

void AllGroupsWindow::CheckBoxClick(int row) {
  // Only ticking acts. Clearing a box leaves the other boxes, the captions and the colours as they
  // are, so no row is chosen afterwards.
  if (!CheckBox[row - 1]->isChecked()) return;
  for (int r = 0; r < rows_; ++r)
    if (r != row - 1) CheckBox[r]->write(false);
  // The chosen group's text goes into every export caption, where gruppoEsportato reads it back.
  didascalie("Esporta la " + parola() + " ", ris[row - 1]->text());
  for (int r = 0; r < rows_; ++r) coloraGruppo(ris[r], r == row - 1);
}

void AllGroupsWindow::risClick(int row) { CheckBox[row - 1]->write(true); }

// --- Running the source again -------------------------------------------------------------

void AllGroupsWindow::ComboBox4Change() {
  // This window computes nothing itself: the source reruns with the changed field.
  sorgente()->rilancia(GroupAnalysisWindow::Campo::Classe, ComboBox4->text());
}

void AllGroupsWindow::ComboBox5Change() { sorgente()->rilancia(GroupAnalysisWindow::Campo::Ruota, ComboBox5->text()); }

void AllGroupsWindow::ComboBox6Change() {
  sorgente()->rilancia(GroupAnalysisWindow::Campo::Ordine, ComboBox6->text());
}

void AllGroupsWindow::SpeedButton2Click() { sorgente()->passo(-1); }

void AllGroupsWindow::SpeedButton1Click() {
  // The shown end draw is the bound; once it equals the archive's last draw there is no later draw
  // to step to.
  if (qv::toInt(Label113->text()) == archiveState.ultimaestrazione) {
    qv::showMessage("Nessuna estrazione successiva");
    return;
  }
  sorgente()->passo(+1);
}

// --- Exports ------------------------------------------------------------------------------

std::optional<int> AllGroupsWindow::gruppoEsportato() {
  const std::string caption = BitBtn13->text().toStdString();
  const bool decade = kind_ == GroupAnalysisWindow::Kind::Decade;
  // A decade caption written by a run starts with kLeadRun. Any other caption, including every
  // cadence caption, starts with "Esporta la " and the group word.
  const QString lead = decade && BitBtn13->text().startsWith(kLeadRun) ? kLeadRun : "Esporta la " + parola() + " ";
  // Takes the text right after the lead, five characters for a decade such as "10/19" and one for
  // a cadence such as "0". It is used only in the warning below.
  Edit1->write(BitBtn13->text().mid(lead.size(), decade ? 5 : 1));
  const std::optional<int> group = decade ? qv::groupOfCaption(caption, lead.toStdString(), qv::kDecadeItems, 5)
                                          : qv::groupOfCaption(caption, lead.toStdString(), qv::kCadenceItems, 1);
  if (!group)
    qv::showMessage(QString("Attenzione: \"%1\" non è una %2 da esportare").arg(Edit1->text(), parola().toLower()));
  return group;
}

std::optional<EsportazioneSistema> AllGroupsWindow::esportazione() {
  const std::optional<int> group = gruppoEsportato();
  if (!group) return std::nullopt;
  // Each step can stop the export: a missing group, no wheel from the source or no end draw
  // returns nothing. The end draw is asked for only after the wheel.
  GroupAnalysisWindow* source = sorgente();
  const std::optional<QString> ruota = source->ruotaEsportazione();
  if (!ruota) return std::nullopt;
  EsportazioneSistema e;
  e.numeri = source->testiSistema(*group);
  e.titolo = source->titolo();
  // The caption names the source, then the ordering and class from this window's combos, such as
  // "maggiore sortite di ambo".
  e.didascalia =
      "Numeri Importati da '" + source->titolo() + "' maggiore " + ComboBox6->text() + " di " + ComboBox4->text();
  const std::optional<QString> fine = source->fineEsportazione();
  if (!fine) return std::nullopt;
  e.estrazione = *fine;
  e.ruota = *ruota;
  e.chiude = this;
  return e;
}

void AllGroupsWindow::BitBtn13Click() {
  // BitBtn13 and BitBtn1 build the same export and differ only in the receiving call.
  if (const auto e = esportazione()) qv::buildYourOwn().esportainsistema(*e);
}

void AllGroupsWindow::BitBtn1Click() {
  if (const auto e = esportazione()) qv::buildYourOwn().staffettaridotti(*e);
}

void AllGroupsWindow::BitBtn2Click() {
  const std::optional<int> group = gruppoEsportato();
  // The Memorandum export takes its wheel from this window's combo, checked by sceltaRuota, rather
  // than from the source.
  if (!group || !qv::sceltaRuota(ComboBox5)) return;
  const QString ruota = ComboBox5->text();
  esportainmemorandum(sorgente()->testiMemorandum(*group), sorgente()->titolo() + " " + ruota, ruota);
}
