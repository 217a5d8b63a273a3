/*
 * Holds the shared base of the companion-method windows and the helpers their combos and delay
 * readings use. The constructor creates every control and puts only the logo and the draw panel
 * into the right column; a subclass places the rest through spanWidget and risultatiWidget. Label
 * colours double as state: red marks a hit, the cell background marks a matching cell, and the
 * "xx" text means nothing has been computed yet. Moves in the draw panel reach dopoMossa, which
 * may rewrite the span end and re-mark. The prints and the Memorandum export read the six labels'
 * current texts.
 */
#include "methods/companion_method_window.h"

#include <QGridLayout>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/main_choices.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/state.h"
#include "shared/web.h"
#include "statistics/delay_window.h"

namespace qv {

namespace {

// kRosso is also the hit state that colpito tests for, so marking and reading must keep using this
// exact colour.
const QColor kRosso(255, 0, 0);
const QColor kBlu(0, 0, 255);
const QColor kGiallo(255, 255, 0);
const char* kSpanHint = "In questo campo e' anche possibile scrivere un numero manualmente";

// Every result label starts as "xx", which segnala and stampaMetodo take to mean no forecast has
// been written yet.
Label* resultLabel(const QString& name, QWidget* parent) {
  auto* label = new Label(name, parent, "xx");
  QFont bold = label->font();
  bold.setBold(true);
  bold.setPixelSize(20);
  label->setFont(bold);
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumSize(36, QFontMetrics(bold).height() + 4);
  look::setColour(label, QPalette::WindowText, kBlu);
  return label;
}

// The minisystem's lines for the six numbers.
QStringList minisistema(const std::array<std::string, 6>& numbers) {
  QStringList lines;
  for (const std::string& line : minisystemLines(numbers)) lines << QString::fromStdString(line);
  return lines;
}

}  // namespace

// The order Bari..Venezia matches readMethodWheel, which turns these texts into wheels 1..10.
QStringList methodWheelItems() {
  return {"Su Bari", "Su Cagliari", "Su Firenze", "Su Genova", "Su Milano",
          "Su Napoli", "Su Palermo", "Su Roma", "Su Torino", "Su Venezia"};
}

// The numbers run 500, 1000, …, 6500 (13 items); the start combo has "Prima Estrazione" before
// them and the end combo has "Ultima Estrazione" after them.
QStringList methodSpanItems(bool start) {
  QStringList items;
  if (start) items << "Prima Estrazione";
  for (int n = 500; n <= 6500; n += 500) items << QString::number(n);
  if (!start) items << "Ultima Estrazione";
  return items;
}

// Inclusive at both ends; the list is empty when from is greater than to.
QStringList methodNumberItems(int from, int to) {
  QStringList items;
  for (int n = from; n <= to; ++n) items << QString::number(n);
  return items;
}

MethodNumbers ritardiPrestati(const QString& ruota, const QString& dalla, const QString& alla) {
  // The flag and the main window's combos are set back on every path, errors included.
  struct Restore {
    // Captures the flag before it is set to 1 below, so the destructor can put back the caller's
    // value.
    int nonmostrare = sharedFlags.nonmostrare;
    ~Restore() {
      sharedFlags.nonmostrare = nonmostrare;
      qv::mainChoices().scegliCalcolo({.ruotaRitardi = "Su Tutte le Ruote", .ruotaFrequenze = {}, .dalla = "Prima Estrazione",
                            .alla = "Ultima Estrazione"});
    }
  } restore;
  sharedFlags.nonmostrare = 1;
  qv::mainChoices().scegliCalcolo({.ruotaRitardi = ruota, .ruotaFrequenze = {}, .dalla = dalla, .alla = alla});
  qv::mainChoices().calcola(qv::MainCalc::Ritardi);
  // The return value is built from Form2's labels before `restore` is destroyed, so the three
  // numbers are read before the main combos are reset.
  return {toInt(Form2->numeri[0]->text()), toInt(Form2->numeri[1]->text()), toInt(Form2->numeri[2]->text())};
}

// The design is kept in design_, because dopoMossa and the prints read it long after construction.
CompanionMethodWindow::CompanionMethodWindow(const CompanionMethodDesign& design)
    : PanelWindow(design.formName, design.caption, BoxNames::Lower,
                  {.searchBox = "Edit1", .refresh = design.refresh}),
      design_(design) {
  const DueColonne columns = dueColonne(1, 0);
  sinistra = columns.left;
  destra = columns.right;
  logo = look::productLogo(this, 18);
  logo->setObjectName(design.logo);
  logo->setCursor(Qt::PointingHandCursor);
  destra->addWidget(logo);
  destra->addWidget(panel);

  ComboBox5 = new ComboBox("ComboBox5", this, methodWheelItems(), "Su Bari");
  ComboBox2 = new ComboBox("ComboBox2", this, methodSpanItems(true), "Prima Estrazione");
  ComboBox3 = new ComboBox("ComboBox3", this, methodSpanItems(false), "Ultima Estrazione");
  ComboBox2->setToolTip(kSpanHint);
  ComboBox3->setToolTip(kSpanHint);
  button1 = new Button("button1", this, "Cerca");
  best1 = resultLabel("best1", this);
  best2 = resultLabel("best2", this);
  best3 = resultLabel("best3", this);
  rit1 = resultLabel("rit1", this);
  rit2 = resultLabel("rit2", this);
  rit3 = resultLabel("rit3", this);
  Memo1 = new Memo("Memo1", this);
  // Sized for the longest minisystem: six numbers of two digits, one of them doubled.
  std::array<std::string, 6> widest;
  // With all six numbers equal, minisystemLines also appends its two warning lines, so the fitted
  // size covers the tallest output as well.
  widest.fill("88");
  Memo1->fitLines(minisistema(widest));
  QTextOption centred = Memo1->document()->defaultTextOption();  // the minisystem reads centred
  centred.setAlignment(Qt::AlignHCenter);
  Memo1->document()->setDefaultTextOption(centred);
  stampaNumeri = new Button(design.reportButton, this);
  stampaNumeri->setIcon(look::printerIcon());
  stampaNumeri->setFlat(true);
  stampaNumeri->setToolTip("Stampa i numeri del metodo");
  stampaSistema = new Button(design.systemButton, this, "Stampa su Carta");
  stampaSistema->setToolTip("Stampa su Carta i numeri del sistema");
  esporta = new Button(design.exportButton, this, "Esporta in MemoranduM");
  // scriviPrevisione enables the export, and a successful export disables it again, so one
  // forecast is exported at most once per "Cerca".
  esporta->setEnabled(false);

  // Each panel move is routed to dopoMossa, which decides whether the span end is rewritten and
  // whether the labels are re-marked.
  panel->segnala = [this](Move move) { dopoMossa(move); };
  bind(logo, this, &CompanionMethodWindow::apriSito);
  bind(stampaNumeri, this, &CompanionMethodWindow::stampaMetodo);
  bind(stampaSistema, this, &CompanionMethodWindow::stampaSistemaCarta);
  bind(esporta, this, &CompanionMethodWindow::esportaMemorandum);
}

// The caller owns the returned box; the two span combos are moved into its grid.
QWidget* CompanionMethodWindow::spanWidget() {
  auto* box = new QWidget(this);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(new QLabel("Effettua il calcolo dalla estrazione", box), 0, 0);
  grid->addWidget(ComboBox2, 0, 1);
  grid->addWidget(new QLabel("alla estrazione", box), 1, 0);
  grid->addWidget(ComboBox3, 1, 1);
  return box;
}

// The grid's rows are the caption, the method's three numbers, a second caption and the three
// delayed numbers. The memo fills column 3 across rows 1..3, the buttons take row 4, and only
// column 3 stretches.
QWidget* CompanionMethodWindow::risultatiWidget(const QString& bestCaption) {
  auto* box = look::panel("Panel3", this, look::kCream);
  auto* grid = new QGridLayout(box);
  grid->addWidget(new QLabel(bestCaption, box), 0, 0, 1, 3);
  grid->addWidget(best1, 1, 0);
  grid->addWidget(best2, 1, 1);
  grid->addWidget(best3, 1, 2);
  grid->addWidget(new QLabel("Attualmente  i numeri piu' ritardatari sono:", box), 2, 0, 1, 3);
  grid->addWidget(rit1, 3, 0);
  grid->addWidget(rit2, 3, 1);
  grid->addWidget(rit3, 3, 2);
  grid->addWidget(new QLabel("I Numeri In un Minisistema", box), 0, 3);
  grid->addWidget(Memo1, 1, 3, 3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(stampaNumeri);
  buttons->addWidget(stampaSistema);
  buttons->addWidget(esporta);
  buttons->addStretch();
  grid->addLayout(buttons, 4, 0, 1, 4);
  grid->setColumnStretch(3, 1);
  return box;
}

// --- Marking ------------------------------------------------------------------------------

bool CompanionMethodWindow::colpito(const QWidget* label) {
  // The test is an exact colour match, so a label is a hit only if segnala painted it with kRosso.
  return label->palette().color(QPalette::WindowText) == kRosso;
}

void CompanionMethodWindow::puliscigiallo() {
  // Resets each cell to a default palette, which drops the yellow Base that segnala sets.
  for (EditBox* cell : panel->caselle) cell->setPalette(QPalette());
}

void CompanionMethodWindow::azzeraSegni() {
  for (Label* label : risultati()) look::setColour(label, QPalette::WindowText, kBlu);
  puliscigiallo();
}

// The signs are cleared before the wheel is read, so an unreadable wheel text leaves every label
// blue and every cell plain.
void CompanionMethodWindow::segnala() {
  if (best1->text() == "xx") return;
  azzeraSegni();
  const Checked<int> wheel = readMethodWheel(ComboBox5->text().toStdString());
  if (!wheel.ok()) return;
  std::array<EditBox*, 5> cells{};
  // Each wheel owns five consecutive cells: for example, wheel 6 (Napoli) uses cells 25..29.
  for (int k = 0; k < 5; ++k) cells[k] = panel->caselle[5 * (wheel.value - 1) + k];
  for (Label* label : risultati())
    for (EditBox* cell : cells)
      if (toInt(label->text()) == toInt(cell->text())) {
        look::setColour(label, QPalette::WindowText, kRosso);
        break;
      }
  for (EditBox* cell : cells)
    for (Label* label : risultati())
      if (cell->text() == label->text()) {
        look::setColour(cell, QPalette::Base, kGiallo);
        break;
      }
}

void CompanionMethodWindow::dopoMossa(Move move) {
  // Only a busyFlag window counts as busy, and only while calcoloincorso is 1. While busy, only
  // Last rewrites the span end, and First never rewrites it.
  const bool busy = design_.busyFlag && calcoloincorso == 1;
  // The distance window's span end takes the search box's text as typed, also a draw past
  // the last one; the others take the shown draw.
  if (move == Move::Search && !design_.busyFlag) ComboBox3->write(panel->cerca->text());
  else if (move == Move::Last || (move != Move::First && !busy)) ComboBox3->write(panel->tot->text());
  // The distance window re-marks only after its navigation buttons.
  if (design_.busyFlag || move == Move::Back || move == Move::Forward || move == Move::First || move == Move::Last)
    segnala();
}

void CompanionMethodWindow::posiziona(int draw) {
  const QString text = QString::number(draw);
  // Clearing a box that already holds the number first means the write below is still a change of
  // text.
  if (panel->cerca->text() == text) panel->cerca->write({});
  panel->cerca->write(text);
}

void CompanionMethodWindow::scriviPrevisione(const MethodForecast& f) {
  // The order (best, then delayed) matches risultati(), so the labels and the minisystem agree on
  // positions.
  const std::array<int, 6> numbers = {f.best[0], f.best[1], f.best[2], f.rit[0], f.rit[1], f.rit[2]};
  std::array<std::string, 6> texts;
  for (int i = 0; i < 6; ++i) {
    texts[i] = std::to_string(numbers[i]);
    risultati()[i]->setText(QString::number(numbers[i]));
  }
  Memo1->setLines(minisistema(texts));
  esporta->setEnabled(true);
}

// --- Prints and export ---------------------------------------------------------------------

QString CompanionMethodWindow::impostazioni() const { return "Calcoli eseguiti: " + ComboBox5->text(); }

void CompanionMethodWindow::stampaMetodo() {
  // A label still at "xx" means nothing has been computed, so the design's own refusal is shown
  // instead of the report.
  if (best1->text() == "xx") return showMessage(design_.reportRefusal);
  QStringList lines = reportHeading(180, {design_.reportTitle + web::kProductAddress});
  lines << "I numeri sono stati calcolati all'estrazione numero " + panel->tot->text() + " del " +
               panel->gg->text() + " " + panel->mm->text() + " " + panel->aa->text() + " "
        << "Estrazione di Partenza: " + ComboBox2->text() << "Estrazione di Arrivo: " + ComboBox3->text()
        << impostazioni() << righeExtra() << ""
        << "I tre migliori: " + best1->text() + " - " + best2->text() + " - " + best3->text()
        << "I tre ritardatari: " + rit1->text() + " - " + rit2->text() + " - " + rit3->text();
  // Only the window whose formName is "Form33" gets the signed footer.
  if (design_.formName == "Form33") lines << "" << "" << "" << QString("Il Metodo delle Distanze - by ") + web::kProductAddress;
  stampaanteprima(lines);
}

void CompanionMethodWindow::stampaSistemaCarta() {
  // The guard is an empty memo rather than the "xx" marker, since the system print copies the
  // memo's lines.
  if (Memo1->toPlainText().isEmpty())
    return showMessage(
        "Attenzione: per poter stampare un sistema devi prima calcolare dei numeri tramite l'apposito pulstane "
        "'Cerca'");
  QStringList lines = reportHeading(180, {"      " + design_.systemTitle + web::kProductAddress});
  QStringList numbers;
  for (Label* label : risultati()) numbers << label->text();
  lines << "Numeri: " + numbers.join(' ') << "";
  // The memo's lines, including any double-number warning, are printed as they are shown.
  for (int i = 0; i < Memo1->lineCount(); ++i) lines << Memo1->line(i);
  if (design_.formName == "Form33") lines << "" << "" << "" << QString("Il Metodo delle Distanze - by ") + web::kProductAddress;
  stampaanteprima(lines);
}

void CompanionMethodWindow::esportaMemorandum() {
  QStringList numbers;
  for (Label* label : risultati()) numbers << label->text();
  // The button stays enabled when esportainmemorandum returns false, so a failed export can be
  // tried again.
  if (esportainmemorandum(numbers, provenienza(), ComboBox5->text())) esporta->setEnabled(false);
}

void CompanionMethodWindow::apriSito() { qv::web::lanciabrowser(); }

}  // namespace qv
