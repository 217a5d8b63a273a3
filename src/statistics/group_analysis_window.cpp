/*
 * Builds the shared decade or cadence analysis window, with wording and group lists chosen by
 * kind_. The single run (BitBtn5) checks class, group, wheel and span, analyses that group over
 * the shared archive and writes the results. It also remembers the numbers the draw panel marks
 * and enables the exports and the print. The all-groups run (BitBtn6) analyses every decade or
 * cadence and hands the result to the results window; rilancia and passo rewrite one of its combos
 * and run it again. The exports read their group back from the first export button's caption,
 * which each single run rewrites.
 */
#include "statistics/group_analysis_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/web.h"
#include "statistics/all_groups_window.h"
#include "statistics/group_controls.h"
#include "statistics/statistics_state.h"

namespace {

// Blue for the counts, red for the expected next outing and for the marked panel cells.
const QColor kBlue(0x00, 0x00, 0xFF), kRed(0xFF, 0x00, 0x00);

// The words of each class, ambo first: after "Il ritardo" and after the outings.
const char* const kRisultato[] = {"degli ambi", "dei terni", "delle quaterne", "delle cinquine"};
const char* const kRisultato2[] = {"ambi", "terni", "quaterne", "cinquine"};
// The export targets in button order BitBtn13, ridotti_, BitBtn10, as scriviDidascalie pairs them.
const char* const kTargets[] = {"Crea il Tuo Sistema Ridotto", "Sistemi Ridotti", "MemoranduM"};

// Converts a view list into combo items in the same order.
QStringList itemsOf(std::span<const std::string_view> items) {
  QStringList list;
  for (const std::string_view item : items) list << QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size()));
  return list;
}

// A result value in bold in the given colour; its placeholder text stays until the first run.
qv::Label* valore(const QString& name, QWidget* parent, const QString& text, const QColor& colour) {
  auto* label = new qv::Label(name, parent, text);
  label->setStyleSheet(QString("font-weight:bold; color:%1;").arg(colour.name()));
  return label;
}

qv::Label* parole(const QString& name, QWidget* parent, const QString& text) {
  return new qv::Label(name, parent, text);
}

// Shared by the class checks of the single run and of the all-groups run.
const QString kRifiutoClasse = "Attenzione: scegli la classe dall'elenco (ambo, terno, quaterna o cinquina)";

}  // namespace

// kind_ fixes the wording of every caption built here; the decade kind starts on group "90-09" and
// the cadence kind on "0".
GroupAnalysisWindow::GroupAnalysisWindow(Kind kind, const QString& form, const QString& caption,
                                         const QString& ridottiName)
    : qv::PanelWindow(form, caption, qv::BoxNames::Lower, {.searchBox = "Edit7", .refresh = "SpeedButton3"}),
      kind_(kind) {
  const bool decade = kind == Kind::Decade;
  BitBtn7 = qv::helpButton("BitBtn7", this, qv::HelpLook::Flat);
  const auto [left, right] = qv::colonne(this, caption.toUpper(), BitBtn7);
  sinistra_ = left;

  // The run of one group.
  auto* compute = qv::look::panel("Panel3", this, qv::look::kSilver);
  auto* computeGrid = new QGridLayout(compute);
  computeGrid->addWidget(new QLabel("Calcola il ritardo di un ", compute), 0, 0);
  ComboBox1 = new qv::ComboBox("ComboBox1", compute, itemsOf(qv::kClassItems), "ambo");
  computeGrid->addWidget(ComboBox1, 0, 1);
  computeGrid->addWidget(new QLabel(decade ? "Nella decina" : "Nella cadenza", compute), 0, 2);
  QStringList groupItems = decade ? itemsOf(qv::kDecadeItems) : itemsOf(qv::kCadenceItems);
  if (!decade) groupItems << "";
  // Starts on the first item, matching the literal group in BitBtn5's starting caption.
  ComboBox2 = new qv::ComboBox("ComboBox2", compute, groupItems, groupItems.front());
  computeGrid->addWidget(ComboBox2, 0, 3);
  // ComboBox2Change rewrites this caption on each change of group.
  BitBtn5 = new qv::Button("BitBtn5", compute, decade ? "Calcola la decina 90-09" : "Calcola la Cadenza 0");
  computeGrid->addWidget(BitBtn5, 0, 4);
  ProgressBar1 = new QProgressBar(compute);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setFixedHeight(6);
  qv::azzeraBarra(ProgressBar1, 0);
  computeGrid->addWidget(ProgressBar1, 1, 0, 1, 5);
  left->addWidget(compute);

  // The wheel and the span, shared by every run of the window.
  auto* span = new QGridLayout;
  span->addWidget(new QLabel("Il calcolo verra effettuato su", this), 0, 0);
  ComboBox5 = new qv::ComboBox("ComboBox5", this, qv::wheelComboItems(), "Su Tutte le Ruote");
  span->addWidget(ComboBox5, 0, 1);
  span->addWidget(new QLabel("Dalla Estrazione", this), 1, 0);
  ComboBox7 = new qv::ComboBox("ComboBox7", this, qv::spanStartItems(), "Prima Estrazione");
  span->addWidget(ComboBox7, 1, 1);
  span->addWidget(new QLabel("alla estrazione", this), 1, 2);
  ComboBox8 = new qv::ComboBox("ComboBox8", this, qv::spanEndItems(), "Ultima Estrazione");
  span->addWidget(ComboBox8, 1, 3);
  for (auto* combo : {ComboBox7, ComboBox8}) combo->setToolTip(qv::kSpanHint);
  left->addLayout(span);

  // The results.
  auto* results = qv::look::panel("Panel2", this, qv::look::kCream);
  auto* resultsLayout = new QVBoxLayout(results);
  auto* heading = new QLabel("Risultati:", results);
  heading->setStyleSheet("font-weight:bold;");
  resultsLayout->addWidget(heading);
  const auto line = [&](std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* w : widgets) row->addWidget(w);
    row->addStretch();
    resultsLayout->addLayout(row);
  };
  Label7 = parole("Label7", results, decade ? "Il ritardo" : "L'attuale ritardo");
  risultato = valore("risultato", results, "________", Qt::black);
  Label8 = parole("Label8", results, decade ? "nella decina " : "nella cadenza");
  decina = valore("decina", results, "_______", Qt::black);
  qualeRuota = valore("qualeRuota", results, "__________", Qt::black);
  line({Label7, risultato, Label8, decina, qualeRuota});
  Label9 = parole("Label9", results, "e' di:");
  Label4 = valore("Label4", results, "0", kBlue);
  Label40 = parole("Label40", results, "estrazioni");
  line({Label9, Label4, Label40});
  Label10 = parole("Label10", results, "In totale sono usciti");
  volte = valore("volte", results, "0", kBlue);
  risultato2 = valore("risultato2", results, "______", Qt::black);
  line({Label10, volte, risultato2});
  Label12 = parole("Label12", results, "nelle  estrazioni");
  ComboBox3 = new qv::ComboBox("ComboBox3", results, {}, "");
  ComboBox3->setMinimumWidth(110);
  line({Label12, ComboBox3});
  Label11 = parole("Label11", results, "La Frequenza e' ");
  freq = valore("freq", results, "0", kBlue);
  line({Label11, freq});
  Label13 = parole("Label13", results, "Prossima sortita prevista tra ");
  prossima = valore("prossima", results, "0", kRed);
  Label15 = parole("Label15", results, "estrazioni");
  line({Label13, prossima, Label15});
  left->addWidget(results);

  // All the groups.
  auto* all = qv::look::panel("Panel4", this, qv::look::kSilver);
  auto* allLayout = new QGridLayout(all);
  allLayout->addWidget(new QLabel("Mostra i ritardi e le frequenze degli", all), 0, 0);
  ComboBox4 = new qv::ComboBox("ComboBox4", all, itemsOf(qv::kClassItems), "ambo");
  allLayout->addWidget(ComboBox4, 0, 1);
  allLayout->addWidget(new QLabel(decade ? "di tutte le decine" : "di tutte le cadenze", all), 0, 2);
  allLayout->addWidget(new QLabel("e ordina per", all), 1, 0);
  ComboBox6 = new qv::ComboBox("ComboBox6", all, {"ritardi", "sortite", "frequenze"}, "ritardi");
  allLayout->addWidget(ComboBox6, 1, 1);
  BitBtn6 = new qv::Button("BitBtn6", all, decade ? "Calcola Tutte le Decine" : "Calcola Tutte le Cadenze");
  allLayout->addWidget(BitBtn6, 1, 2);
  left->addWidget(all);

  // Exports and print, in the right column under the draw panel.
  auto* exports = qv::look::panel("Panel5", this, qv::look::kTeal);
  auto* exportsLayout = new QVBoxLayout(exports);
  const QString first = decade ? "90-09" : "0";
  // Created without text; scriviDidascalie captions all three with the first group, and
  // gruppoEsportato later reads the group back from BitBtn13's caption.
  BitBtn13 = new qv::Button("BitBtn13", exports);
  ridotti_ = new qv::Button(ridottiName, exports);
  BitBtn10 = new qv::Button("BitBtn10", exports);
  // A hidden box that gruppoEsportato fills with the slice it read, so a refusal can quote it.
  Edit1 = new qv::EditBox("Edit1", exports);
  Edit1->hide();
  scriviDidascalie(first);
  // Exports start disabled; only a successful single run enables them.
  for (auto* button : {BitBtn13, ridotti_, BitBtn10}) {
    button->setEnabled(false);
    exportsLayout->addWidget(button);
  }
  right->addWidget(exports);

  auto* print = qv::look::panel("Panel7", this, qv::look::kNavy);
  auto* printLayout = new QHBoxLayout(print);
  SpeedButton1 = new qv::Button("SpeedButton1", print, "Stampa");
  SpeedButton1->setIcon(qv::look::printerIcon());
  SpeedButton1->setToolTip("Stampa");
  // Print starts disabled under a silver notice; a single run enables it and turns the notice
  // white.
  SpeedButton1->setEnabled(false);
  printLayout->addWidget(SpeedButton1);
  Label34 = new qv::Label("Label34", print, "Stampa non");
  Label35 = new qv::Label("Label35", print, "Disponibile al Momento");
  for (auto* label : {Label34, Label35}) {
    qv::look::setColour(label, QPalette::WindowText, qv::look::kSilver);
    printLayout->addWidget(label);
  }
  printLayout->addStretch();
  right->addWidget(print);
  Image6 = qv::look::productLogo(this, 16);
  right->addWidget(Image6, 0, Qt::AlignRight);
  right->addStretch();

  // The Move argument is ignored, so every call of the hook remarks the cells in the same way.
  panel->segnala = [this](qv::Move) { segnala(); };
  qv::bind(BitBtn5, this, &GroupAnalysisWindow::BitBtn5Click);
  qv::bind(ComboBox2, this, &GroupAnalysisWindow::ComboBox2Change);
  qv::bind(ComboBox3, this, &GroupAnalysisWindow::ComboBox3Change);
  qv::bind(BitBtn6, this, &GroupAnalysisWindow::BitBtn6Click);
  qv::bind(BitBtn13, this, &GroupAnalysisWindow::BitBtn13Click);
  qv::bind(BitBtn10, this, &GroupAnalysisWindow::BitBtn10Click);
  qv::bind(SpeedButton1, this, &GroupAnalysisWindow::SpeedButton1Click);
  qv::bind(BitBtn7, this, &GroupAnalysisWindow::BitBtn7Click);
  qv::bind(Image6, this, &GroupAnalysisWindow::Image6Click);
  setDefaultButton(BitBtn5);
}

QString GroupAnalysisWindow::parola() const { return kind_ == Kind::Decade ? "Decina" : "Cadenza"; }

QString GroupAnalysisWindow::titolo() const { return kind_ == Kind::Decade ? "Analisi Decine" : "Analisi Cadenze"; }

QStringList GroupAnalysisWindow::testiSistema(int g) const {
  // Decades have separate system and memorandum texts, while cadences use cadenceTexts for both.
  const auto texts = kind_ == Kind::Decade ? qv::decadeSystemTexts(g) : qv::cadenceTexts(g);
  QStringList list;
  for (const std::string& t : texts) list << QString::fromStdString(t);
  return list;
}

QStringList GroupAnalysisWindow::testiMemorandum(int g) const {
  const auto texts = kind_ == Kind::Decade ? qv::decadeMemoTexts(g) : qv::cadenceTexts(g);
  QStringList list;
  for (const std::string& t : texts) list << QString::fromStdString(t);
  return list;
}

void GroupAnalysisWindow::scriviDidascalie(const QString& group) {
  qv::Button* buttons[] = {BitBtn13, ridotti_, BitBtn10};
  // For a decade run on "90-09", BitBtn10 reads: Esporta la Decina 90-09 a "MemoranduM".
  for (int t = 0; t < 3; ++t) buttons[t]->setText(QString("Esporta la %1 %2 a \"%3\"").arg(parola(), group, kTargets[t]));
}

// --- One group ----------------------------------------------------------------------------

void GroupAnalysisWindow::BitBtn5Click() {
  // Every choice is checked before anything changes.
  const std::optional<int> classe = qv::sceltaVoce(ComboBox1, qv::kClassItems, kRifiutoClasse);
  // Class, group, wheel and span are checked in that order; the first refusal returns with nothing
  // changed.
  if (!classe) return;
  const std::optional<int> group =
      kind_ == Kind::Decade
          ? qv::sceltaVoce(ComboBox2, qv::kDecadeItems, "Attenzione: scegli la decina dall'elenco")
          : qv::sceltaVoce(ComboBox2, qv::kCadenceItems, "Attenzione: scegli la cadenza dall'elenco (da 0 a 9)");
  if (!group) return;
  const std::optional<int> wheel = qv::sceltaRuota(ComboBox5);
  if (!wheel) return;
  const std::optional<qv::Span> span = qv::sceltaIntervallo(ComboBox7, ComboBox8, qv::PastLastDraw::AsTyped);
  if (!span) return;

  const qv::CellSet numbers = kind_ == Kind::Decade ? qv::decadeNumbers(*group) : qv::cadenceNumbers(*group);
  // The class index plus 2 gives the size of the winning combination: ambo 2, terno 3, quaterna 4,
  // cinquina 5.
  const qv::GroupAnalysis a =
      qv::analyseGroup(archiveState.archivio, numbers, *wheel, *span, *classe + 2, archiveState.ultimaestrazione);
  // Only the main slot of the shared span is set.
  statisticsState.dallaestrazione.main = span->first;
  statisticsState.allaestrazione.main = span->last;
  // The decade "90-09" marks its 90 only while the combo reads it (see segnala).
  marcati_ = kind_ == Kind::Decade && *group == 0 ? qv::CellSet::between(1, 9) : numbers;

  qv::azzeraBarra(ProgressBar1, span->last);
  Label4->setText(QString::number(a.delay));
  risultato->setText(kRisultato[*classe]);
  decina->setText(ComboBox2->text());
  qualeRuota->setText(ComboBox5->text());
  risultato2->setText(kRisultato2[*classe]);
  volte->setText(QString::number(a.outings));
  freq->setText(QString::number(a.frequency));
  prossima->setText(QString::number(a.expected));
  qv::riempiLista(ComboBox3, a.draws, a.outings != 0);

  // Captions take decina's text, that is the group of this run, so changing ComboBox2 afterwards
  // does not change what the exports read.
  scriviDidascalie(decina->text());
  for (auto* button : {BitBtn13, ridotti_, BitBtn10}) button->setEnabled(true);
  Label34->setText("Stampa i Risultati per la " + parola());
  Label35->setText(decina->text());
  QFont bold = Label35->font();
  bold.setBold(true);
  Label35->setFont(bold);
  // Setting WindowText to white on both labels marks the print as available.
  for (auto* label : {Label34, Label35}) qv::look::setColour(label, QPalette::WindowText, Qt::white);
  SpeedButton1->setEnabled(true);
}

void GroupAnalysisWindow::ComboBox2Change() {
  // Only the run button's caption follows the combo; results, marks and export captions wait for
  // the next run.
  BitBtn5->setText((kind_ == Kind::Decade ? "Calcola la decina " : "Calcola la Cadenza ") + ComboBox2->text());
}

void GroupAnalysisWindow::ComboBox3Change() { panel->mostra(ComboBox3->text()); }

// A cell is marked red when its text parses to a number in marcati_; 90 is added only while
// ComboBox2 reads "90-09", whichever group was last run; any other cell goes back to the default
// palette.
void GroupAnalysisWindow::segnala() {
  const bool novanta = kind_ == Kind::Decade && ComboBox2->text() == "90-09";
  for (qv::EditBox* cell : panel->caselle) {
    const std::optional<int> n = qv::tryStrToInt(cell->text().toStdString());
    const bool marked = n && (marcati_.contains(*n) || (novanta && *n == 90));
    if (marked) {
      qv::look::setColour(cell, QPalette::Base, kRed);
    } else {
      cell->setPalette(QPalette());
    }
  }
}

// --- All the groups -----------------------------------------------------------------------

void GroupAnalysisWindow::BitBtn6Click() {
  // Reads the class from ComboBox4 rather than ComboBox1, and applies the Clipped span rule where
  // the single run applies AsTyped.
  const std::optional<int> classe = qv::sceltaVoce(ComboBox4, qv::kClassItems, kRifiutoClasse);
  if (!classe) return;
  const std::optional<int> wheel = qv::sceltaRuota(ComboBox5);
  if (!wheel) return;
  const std::optional<qv::Span> span = qv::sceltaIntervallo(ComboBox7, ComboBox8, qv::PastLastDraw::Clipped);
  if (!span) return;

  const bool decade = kind_ == Kind::Decade;
  // Both lists are built, though only one is used; the chosen one must outlive the call that views
  // it through a std::span.
  const auto decades = qv::allDecades();
  const auto cadences = qv::allCadences();
  // The decades count a draw for the delays when its first Bari extract was drawn, the
  // cadences every draw.
  const qv::AllGroupsAnalysis a = qv::analyseAllGroups(
      archiveState.archivio, decade ? std::span<const qv::CellSet>(decades) : std::span<const qv::CellSet>(cadences),
      *wheel, *span, *classe + 2, decade ? qv::DelayRule::BariDrawn : qv::DelayRule::EveryDraw,
      qv::allGroupsOrder(ComboBox6->text().toStdString()));
  // As in the single run, only the main slot of the shared span is set.
  statisticsState.dallaestrazione.main = span->first;
  statisticsState.allaestrazione.main = span->last;
  // The cadence run leaves cadence "0" as the one the panel marks.
  if (!decade) marcati_ = qv::cadenceNumbers(0);
  // The results window gets the texts of class, order, wheel and span end as the combos show them.
  risultati()->mostra(a, ComboBox4->text(), ComboBox6->text(), ComboBox5->text(), ComboBox8->text());
}

void GroupAnalysisWindow::rilancia(Campo campo, const QString& text) {
  // Classe picks ComboBox4, Ruota ComboBox5, and any other field ComboBox6, the order; the text is
  // written there and the all-groups run repeated.
  qv::ComboBox* combo = campo == Campo::Classe ? ComboBox4 : campo == Campo::Ruota ? ComboBox5 : ComboBox6;
  qv::writeThenRun(combo, text, [this] { BitBtn6Click(); });
}

void GroupAnalysisWindow::passo(int delta) {
  const QString text = ComboBox8->text();
  // "Ultima Estrazione" counts as the last draw's number: with last draw 5000 and delta -1 the end
  // becomes "4999".
  const int end = text == "Ultima Estrazione" ? archiveState.ultimaestrazione : qv::toInt(text);
  qv::writeThenRun(ComboBox8, QString::number(qv::addSaturated(end, delta)), [this] { BitBtn6Click(); });
}

// --- Exports ------------------------------------------------------------------------------

std::optional<QString> GroupAnalysisWindow::fineEsportazione() {
  // A refusal yields nullopt, which stops the export that asked for it.
  const std::optional<int> last = qv::sceltaFine(ComboBox8, qv::PastLastDraw::AsTyped);
  if (!last) return std::nullopt;
  return QString::number(*last);
}

std::optional<QString> GroupAnalysisWindow::ruotaEsportazione() const {
  // Only checks the wheel; the text exported is the combo's own.
  if (!qv::sceltaRuota(ComboBox5)) return std::nullopt;
  return ComboBox5->text();
}

std::optional<int> GroupAnalysisWindow::gruppoEsportato() {
  const bool decade = kind_ == Kind::Decade;
  const QString lead = "Esporta la " + parola() + " ";
  // The group's text follows the lead "Esporta la Decina ": 5 characters for a decade such as
  // "90-09", 1 for a cadence such as "7".
  const int width = decade ? 5 : 1;
  Edit1->write(BitBtn13->text().mid(lead.size(), width));
  const std::string caption = BitBtn13->text().toStdString();
  const std::optional<int> group = decade ? qv::groupOfCaption(caption, lead.toStdString(), qv::kDecadeItems, 5)
                                          : qv::groupOfCaption(caption, lead.toStdString(), qv::kCadenceItems, 1);
  if (!group)
    qv::showMessage(QString("Attenzione: \"%1\" non è una %2 da esportare: calcola prima una %2 dell'elenco")
                        .arg(Edit1->text(), parola().toLower()));
  return group;
}

std::optional<EsportazioneSistema> GroupAnalysisWindow::esportazione() {
  // Group, wheel, then span end; any refusal stops the export with nothing sent.
  const std::optional<int> group = gruppoEsportato();
  if (!group) return std::nullopt;
  const std::optional<QString> ruota = ruotaEsportazione();
  if (!ruota) return std::nullopt;
  EsportazioneSistema e;
  e.numeri = testiSistema(*group);
  e.titolo = titolo();
  // The caption names the group of the last run, whose numbers go out.
  e.didascalia = "Numeri Importati da '" + titolo() + "' " + parola().toLower() + " " + decina->text();
  const std::optional<QString> fine = fineEsportazione();
  if (!fine) return std::nullopt;
  e.estrazione = *fine;
  e.ruota = *ruota;
  return e;
}

void GroupAnalysisWindow::BitBtn13Click() {
  // Hands the export to the builder's esportainsistema.
  if (const auto e = esportazione()) qv::buildYourOwn().esportainsistema(*e);
}

void GroupAnalysisWindow::esportaRidotti() {
  // The same export as BitBtn13, handed to staffettaridotti instead.
  if (const auto e = esportazione()) qv::buildYourOwn().staffettaridotti(*e);
}

void GroupAnalysisWindow::BitBtn10Click() {
  // The memorandum export reads no span end; its title is the window's title followed by the
  // wheel.
  const std::optional<int> group = gruppoEsportato();
  if (!group) return;
  const std::optional<QString> ruota = ruotaEsportazione();
  if (!ruota) return;
  // One successful export a run.
  if (esportainmemorandum(testiMemorandum(*group), titolo() + " " + *ruota, *ruota)) BitBtn10->setEnabled(false);
}

// --- Report, help, logo -------------------------------------------------------------------

void GroupAnalysisWindow::SpeedButton1Click() {
  const QString indent(24, ' ');
  // The heading's two indented lines are rebuilt from the current labels and combos, so the print
  // shows what the panel and the choices read at that moment.
  QStringList lines = qv::reportHeading(
      180, {indent + "Il Ritardo " + risultato->text() + " nella " + parola() + " " + decina->text(),
            indent + "Calcolato dalla Estrazione Numero " + ComboBox7->text() + " alla Estrazione Numero " +
                ComboBox8->text() + " " + ComboBox5->text()});
  // The results sentence is joined from the labels' current texts, in the order the panel shows
  // them.
  lines << Label7->text() + " " + risultato->text() + " " + Label8->text() + " " + decina->text() + " " +
               Label9->text() + " " + Label4->text() + " " + Label40->text() + ". "
        << Label10->text() + " " + volte->text() + " " + risultato2->text() + ". " + Label11->text() + " " +
               freq->text() + ". "
        << Label13->text() + " " + prossima->text() + " " + Label15->text() + ". "
        << "" << "" << "" << titolo() + " by " + qv::web::kProductAddress;
  // Opens a print preview of the lines.
  qv::stampaanteprima(lines);
}

void GroupAnalysisWindow::BitBtn7Click() {
  // The help text depends on kind_ and quotes ComboBox2's current text.
  if (kind_ == Kind::Decade) {
    qv::showMessage(
        "Indica la ruota, l'estrazione di partenza e quella di arrivo e clicca \"Calcola tutte le decine\" per vedere "
        "l'andamento di tutte le decine. Ti verra' mostrata una finestra con i ritardi, le frequenze, e l'uscita media "
        "di tutte le decine per la ruota selezionata, e verranno ordinati per ritardo, frequenza o uscita media a "
        "seconda di ciò che selezionerai nell'apposita finestrella. Potrai poi spostarti tra le varie estrazioni e i "
        "grafici si aggiorneranno automaticamente. Potrai inoltre calcolare la migliore decina tra tutte le decine di "
        "tutte le 10 ruote cliccando il pulsante \"Calcola i Migliori\", ti verranno mostrate  le 10 migliori decine, "
        "organizzate a seconda dei parametri scelti (ritardo, sortita etc.), in una nuova finestra. Se invece "
        "cliccherai il pulsante \"Calcola la decina " +
        ComboBox2->text() + "\" ti verranno mostrati " +
        " i risultati di quella decina nello spazio sottostante. Potrai quindi esportare la decina calcolata ai "
        "sistemi o a MemoranduM, oltre che stampare i risultati ottenuti.");
    return;
  }
  qv::showMessage(
      "Indica la ruota, l'estrazione di partenza e quella di arrivo e clicca \"Calcola tutte le cadenze\" per vedere "
      "l'andamento di tutte le cadenze. Ti verra' mostrata una finestra con i ritardi, le frequenze, e l'uscita media "
      "di tutte le cadenze, e verranno ordinati per ritardo, frequenza o uscita media a seconda di ciò che "
      "selezionerai nell'apposita finestrella. Potrai poi muoverti tra le varie estrazioni e i grafici si "
      "aggiorneranno con i nuovi risultati. Se invece cliccherai il pulsante \"Calcola la cadenza " +
      ComboBox2->text() + "\" ti verranno mostrati " +
      " i risultati per quella cadenza nello spazio sottostante. Potrai quindi esportare la cadenza ai sistemi o a "
      "MemoranduM, oltre che stampare i risultati ottenuti.");
}

// The logo opens the browser through qv::web::lanciabrowser.
void GroupAnalysisWindow::Image6Click() { qv::web::lanciabrowser(); }
