/*
 * Builds the astral method window on qv::CompanionMethodWindow, whose design() names the shared
 * print, system and export buttons. The constructor places ComboBox5, button1 and the span and
 * result widgets in the left column, then adds date boxes, a simulation panel and two numerology
 * panels. Cerca checks the date, wheel and span and shows the forecast. "Parti" runs the method
 * over a span, and "Simulazione Multipla" runs it once per day of a month; both end in fineParti.
 * The flags calcoloincorso, meseincorso, risultatimese and esportazionesilenziosa are shared by
 * these handlers. They mark a search or month run in progress, and decide whether a notepad export
 * writes the month ranking or one result, and whether it announces itself.
 */
#include "methods/astral_method_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "archive/archive_state.h"
#include "methods/astral_preview_window.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/state.h"
#include "shared/web.h"

TForm35* Form35 = nullptr;

namespace {

// Tooltip for the simulation boxes that also accept a typed number.
const char* kSpanHint = "In questo campo e' anche possibile scrivere un numero manualmente";
// Reported after an export to Form37's notepad unless esportazionesilenziosa is 1.
const char* kExported = "Risultati esportati nel blocco notes, clicca \"Apri Blocco Notes\" per vedere l'anteprima";
// Month names in calendar order: SpeedButton4Click takes index + 1 as the month number, and
// aggiornaCaption reads index month() - 1.
const QStringList kMesi = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                           "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};

// Settings for the shared base window: the object names of the widgets it creates, the print and
// system titles, the refusal shown when printing comes before a search, and busyFlag.
qv::CompanionMethodDesign design() {
  return {.formName = "Form35",
          .caption = "Il Metodo Astrale",
          .refresh = "SpeedButton1",
          .logo = "Image22",
          .reportButton = "SpeedButton2",
          .systemButton = "SpeedButton3",
          .exportButton = "BitBtn17",
          .reportTitle = QString(24, ' ') + "Il Metodo Astrale ~ Quadrivento ~ by ",
          .systemTitle = "Il Sistema con i 6 Numeri del Metodo Astrale ~ Quadrivento ~ by ",
          .reportRefusal = "Attenzione: per poter stampare devi prima inserire una data e cercare dei numeri tramite "
                           "l'apposito pulsante 'Cerca'",
          .busyFlag = true};
}

QString q(const std::string& text) { return QString::fromStdString(text); }

// Four-character boxes, for the full year, are 56 pixels wide; every other length gets 36.
qv::EditBox* box(const QString& name, QWidget* parent, int length, const QString& hint) {
  auto* b = new qv::EditBox(name, parent);
  b->setMaxLength(length);
  b->setFixedWidth(length == 4 ? 56 : 36);
  b->setToolTip(hint);
  return b;
}

// A number of the numerology, "X" until computed; a click exports it to the method.
qv::Label* luckyNumber(const QString& name, QWidget* parent) {
  auto* label = new qv::Label(name, parent, "X");
  label->setToolTip("Clicca per esportare questo numero nel \"Metodo Astrale\"");
  label->setStyleSheet("font-weight:bold; font-size:14pt; color:red;");
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

// Words and values side by side on one line, from the left.
QHBoxLayout* line(std::initializer_list<QWidget*> parts) {
  auto* row = new QHBoxLayout;
  for (QWidget* part : parts) row->addWidget(part);
  row->addStretch();
  return row;
}

}  // namespace

// The base creates the print, system and export buttons; they are copied into the fields this form
// calls SpeedButton2, SpeedButton3 and BitBtn17.
TForm35::TForm35() : qv::CompanionMethodWindow(design()) {
  SpeedButton2 = stampaNumeri;
  SpeedButton3 = stampaSistema;
  BitBtn17 = esporta;
  auto* dateRow = new QHBoxLayout;
  dateRow->addWidget(new QLabel("Scrivi una Data", this));
  Edit2 = box("Edit2", this, 2, "Scrivi qui il giorno");
  Edit3 = box("Edit3", this, 2, "Scrivi qui il mese");
  Edit4 = box("Edit4", this, 2, "Scrivi qui l'anno con le sole ultime due cifre");
  for (auto [label, edit] : {std::pair{"gg", Edit2}, {"mm", Edit3}, {"aa", Edit4}}) {
    dateRow->addWidget(new QLabel(label, this));
    dateRow->addWidget(edit);
  }
  dateRow->addWidget(new QLabel("O Tre Numeri", this));
  dateRow->addWidget(new QLabel("Di Massimo 2 Cifre", this));
  dateRow->addStretch();
  BitBtn7 = qv::helpButton("BitBtn7", this, qv::HelpLook::Plain);
  dateRow->addWidget(BitBtn7);
  sinistra->addLayout(dateRow);
  auto* wheelRow = new QHBoxLayout;
  wheelRow->addWidget(new QLabel("Calcola i Numeri  Astrali:", this));
  wheelRow->addWidget(ComboBox5);
  wheelRow->addWidget(button1);
  wheelRow->addStretch();
  sinistra->addLayout(wheelRow);
  sinistra->addWidget(spanWidget());
  sinistra->addWidget(risultatiWidget("I Numeri Astrali"));

  // The simulation panel.
  auto* sim = qv::look::panel("Panel3", this, qv::look::kCream);
  auto* g = new QGridLayout(sim);
  Label47 = new qv::Label("Label47", sim, "Simulazione Metodo Astrale");
  // Label51 is only another name for the simulation title.
  Label51 = Label47;
  Label47->setStyleSheet("font-weight:bold; font-size:13pt; color:#000080;");
  Label47->setToolTip("Clicca per esportare questo numero nel \"Metodo Astrale\"");
  g->addWidget(Label47, 0, 0, 1, 4);
  ComboBox1 = new qv::ComboBox("ComboBox1", sim, qv::methodSpanItems(true), "Prima Estrazione");
  ComboBox4 = new qv::ComboBox("ComboBox4", sim, qv::methodSpanItems(false), "Ultima Estrazione");
  ComboBox7 = new qv::ComboBox("ComboBox7", sim, {"Ambate", "Ambi", "Terni", "Quaterne", "Cinquine"}, "Ambate");
  ComboBox6 = new qv::ComboBox("ComboBox6", sim, qv::methodNumberItems(1, 5), "1");
  // Each edit fires ComboBox6Change, which caps the number of draws played at 5.
  ComboBox6->changeOnEveryEdit();
  for (auto* c : {ComboBox1, ComboBox4, ComboBox6}) c->setToolTip(kSpanHint);
  g->addWidget(new QLabel("Parti dalla estrazione numero ", sim), 1, 0);
  g->addWidget(ComboBox1, 1, 1);
  g->addWidget(new QLabel("e temrina con l'estrazione numero", sim), 1, 2);
  g->addWidget(ComboBox4, 1, 3);
  g->addWidget(new QLabel("Calcola per ogni estrazione i numeri astrali e controlla il numero di", sim), 2, 0, 1, 3);
  g->addWidget(ComboBox7, 2, 3);
  auto* colpiRow = new QHBoxLayout;
  colpiRow->addWidget(new QLabel("usciti nelle ", sim));
  colpiRow->addWidget(ComboBox6);
  colpiRow->addWidget(new QLabel("estrazioni successive", sim));
  colpiRow->addStretch();
  BitBtn11 = new qv::Button("BitBtn11", sim, "Parti");
  BitBtn14 = qv::helpButton("BitBtn14", sim, qv::HelpLook::Plain);
  colpiRow->addWidget(BitBtn11);
  colpiRow->addWidget(BitBtn14);
  g->addLayout(colpiRow, 3, 0, 1, 4);
  auto* results = qv::look::panel("GroupBox1", sim, qv::look::kSilver);
  auto* r = new QHBoxLayout(results);
  r->addWidget(new QLabel("Risultati", results));
  dat = new qv::Label("dat", results, "Con la data xx/xx/xx si sono realizzati un totale di:");
  uscit = new qv::Label("uscit", results, "x");
  quant = new qv::Label("quant", results, "xxx");
  uscit->setStyleSheet("font-weight:bold; color:#b00000;");  // a dark red, to read on silver
  // The count and the class stay hidden until fineParti shows them after a run.
  uscit->hide();
  quant->hide();
  for (auto* l : {dat, uscit, quant}) r->addWidget(l);
  r->addStretch();
  g->addWidget(results, 4, 0, 1, 4);
  BitBtn12 = new qv::Button("BitBtn12", sim, "Esporta in Blocco Notes");
  BitBtn13 = new qv::Button("BitBtn13", sim, "Apri Blocco Notes");
  // fineParti enables BitBtn12; any export to the notepad enables BitBtn13.
  BitBtn12->setEnabled(false);
  BitBtn13->setEnabled(false);
  g->addWidget(BitBtn12, 5, 0, 1, 2);
  g->addWidget(BitBtn13, 5, 2, 1, 2);
  auto* month = qv::look::panel("Panel8", sim, qv::look::kSilver);
  auto* m = new QGridLayout(month);
  m->addWidget(new QLabel("Simulazione Multipla", month), 0, 0, 1, 4);
  SpeedButton4 = new qv::Button("SpeedButton4", month, "Esegui la Simulazione sul Mese di:");
  ComboBox8 = new qv::ComboBox("ComboBox8", month, kMesi, "Gennaio");
  Edit9 = box("Edit9", month, 2, "Scrivi qui l'anno con le sole ultime due cifre");
  Edit9->setText("00");
  BitBtn16 = new qv::Button("BitBtn16", month, "Stampa");
  // Printing the month needs the ranking that SpeedButton4Click writes into Memo2.
  BitBtn16->setEnabled(false);
  BitBtn15 = qv::helpButton("BitBtn15", month, qv::HelpLook::Plain);
  m->addWidget(SpeedButton4, 1, 0);
  m->addWidget(ComboBox8, 1, 1);
  m->addWidget(new QLabel("Dell' Anno:", month), 1, 2);
  m->addWidget(Edit9, 1, 3);
  m->addWidget(BitBtn16, 2, 0);
  m->addWidget(BitBtn15, 2, 3);
  g->addWidget(month, 6, 0, 1, 4);
  auto* simRow = new QHBoxLayout;
  simRow->addWidget(sim, 1);
  Memo2 = new qv::Memo("Memo2", this);
  Memo2->setFixedWidth(150);
  Memo2->setFrameShape(QFrame::NoFrame);
  simRow->addWidget(Memo2);
  sinistra->addLayout(simRow);

  // Numerology, under the panel: each caption and the values it names read as one line.
  auto* dateNum = qv::look::panel("Panel5", this, qv::look::kCream);
  auto* d = new QGridLayout(dateNum);
  d->addLayout(line({new QLabel("Calcola il numero della", dateNum), new QLabel("tua data di nascita", dateNum)}), 0, 0,
               1, 4);
  Edit5 = box("Edit5", dateNum, 2, "Scrivi qui il giorno");
  Edit6 = box("Edit6", dateNum, 2, "Scrivi qui il mese");
  Edit7 = box("Edit7", dateNum, 4, "Scrivi qui l'anno utilizzando 4 cifre");
  d->addWidget(Edit5, 1, 0);
  d->addWidget(Edit6, 1, 1);
  d->addWidget(Edit7, 1, 2);
  BitBtn5 = new qv::Button("BitBtn5", dateNum, "Calcola");
  d->addWidget(BitBtn5, 1, 3);
  data = new qv::Label("data", dateNum, "xx - xx - xxxx");
  Label35 = luckyNumber("Label35", dateNum);
  d->addLayout(line({new QLabel("Il numero della data", dateNum), data, new QLabel("è il", dateNum), Label35}), 2, 0, 1,
               4);
  // Captionless here; aggiornaCaption sets both texts before the constructor ends.
  BitBtn9 = new qv::Button("BitBtn9", dateNum);
  BitBtn10 = new qv::Button("BitBtn10", dateNum);
  d->addWidget(BitBtn9, 3, 0, 1, 4);
  d->addWidget(BitBtn10, 4, 0, 1, 4);
  destra->addWidget(dateNum);
  auto* nameNum = qv::look::panel("Panel6", this, qv::look::kCream);
  auto* n = new QVBoxLayout(nameNum);
  BitBtn8 = qv::helpButton("BitBtn8", nameNum, qv::HelpLook::Plain);
  QHBoxLayout* nameHeading =
      line({new QLabel("Calcola il numero del", nameNum), new QLabel("tuo nome e cognome", nameNum)});
  nameHeading->addWidget(BitBtn8);
  n->addLayout(nameHeading);
  Edit10 = new qv::EditBox("Edit10", nameNum);
  Edit12 = new qv::EditBox("Edit12", nameNum);
  BitBtn6 = new qv::Button("BitBtn6", nameNum, "Calcola");
  auto* names = new QHBoxLayout;  // the two boxes share the panel's width
  names->addWidget(new QLabel("nome", nameNum));
  names->addWidget(Edit10);
  names->addWidget(new QLabel("cognome", nameNum));
  names->addWidget(Edit12);
  names->addWidget(BitBtn6);
  n->addLayout(names);
  Label41 = new qv::Label("Label41", nameNum, "_");
  Label39 = luckyNumber("Label39", nameNum);
  n->addLayout(line({new QLabel("Il numero del nome", nameNum), Label41, new QLabel("è il", nameNum), Label39}));
  destra->addWidget(nameNum);
  destra->addStretch();
  aggiornaCaption();

  qv::bind(button1, this, &TForm35::button1Click);
  qv::bind(BitBtn7, this, &TForm35::BitBtn7Click);
  qv::bind(BitBtn5, this, &TForm35::BitBtn5Click);
  qv::bind(BitBtn6, this, &TForm35::BitBtn6Click);
  qv::bind(BitBtn8, this, &TForm35::BitBtn8Click);
  qv::bind(BitBtn9, this, &TForm35::BitBtn9Click);
  qv::bind(BitBtn10, this, &TForm35::BitBtn10Click);
  qv::bind(Label35, this, &TForm35::Label35Click);
  // Clicking the simulation title runs the same handler as the date's number, copying that number
  // into the day box.
  qv::bind(Label47, this, &TForm35::Label35Click);
  qv::bind(Label39, this, &TForm35::Label39Click);
  qv::bind(BitBtn11, this, &TForm35::BitBtn11Click);
  qv::bind(SpeedButton4, this, &TForm35::SpeedButton4Click);
  qv::bind(BitBtn12, this, &TForm35::BitBtn12Click);
  qv::bind(BitBtn13, this, &TForm35::BitBtn13Click);
  qv::bind(BitBtn16, this, &TForm35::BitBtn16Click);
  qv::bind(ComboBox6, this, &TForm35::ComboBox6Change);
  qv::bind(BitBtn14, this, &TForm35::BitBtn14Click);
  qv::bind(BitBtn15, this, &TForm35::BitBtn15Click);
}

// Names where the forecast came from, using the wheel text and the three date boxes as typed: day
// 12, month 5 and year 80 give "... tramite la data: 12/5/80".
QString TForm35::provenienza() const {
  return "Metodo Astrale calcolato " + ComboBox5->text() + " tramite la data: " + Edit2->text() + "/" + Edit3->text() +
         "/" + Edit4->text();
}

// A single extra line with the same date, as typed.
QStringList TForm35::righeExtra() const {
  return {"per la data: " + Edit2->text() + "/" + Edit3->text() + "/" + Edit4->text()};
}

// --- "Cerca" -----------------------------------------------------------------------------

void TForm35::button1Click() {
  // Empty boxes get their own message, and the focus moves to the day box before any parsing.
  if (Edit2->text().isEmpty() || Edit3->text().isEmpty() || Edit4->text().isEmpty()) {
    qv::showMessage("Uno o più campi della data sono vuoti, inserire una data prima di cominciare");
    Edit2->setFocus();
    return;
  }
  // Everything is read and checked before anything changes.
  const auto date = qv::readAstralDate(Edit2->text().toStdString(), Edit3->text().toStdString(),
                                       Edit4->text().toStdString());
  if (!date.ok()) return qv::showMessage(q(date.refusal));
  const auto wheel = qv::readMethodWheel(ComboBox5->text().toStdString());
  if (!wheel.ok()) return qv::showMessage(q(wheel.refusal));
  const auto span = qv::readMethodSpan(ComboBox2->text().toStdString(), ComboBox3->text().toStdString(),
                                       archiveState.ultimaestrazione, qv::PastLastDraw::AsTyped);
  if (!span.ok()) return qv::showMessage(q(span.refusal));

  // From here on the guard resets calcoloincorso to 0 on every exit, including an exception thrown
  // by the calculations, so the flag cannot stay set.
  struct Busy {
    int& flag;
    ~Busy() { flag = 0; }
  } busy{calcoloincorso};
  calcoloincorso = 1;
  // Marks from the previous forecast are cleared before the new one is written.
  azzeraSegni();
  const qv::MethodNumbers rit = qv::ritardiPrestati(ComboBox5->text(), q(span.value.firstText), q(span.value.lastText));
  const qv::MethodForecast f =
      qv::astralForecast(archiveState.archivio, wheel.value, date.value, span.value.first, span.value.last);
  // The span text goes back into the boxes only after the forecast has been computed from the
  // parsed numbers.
  ComboBox2->write(q(span.value.firstText));
  ComboBox3->write(q(span.value.lastText));
  scriviPrevisione({f.best, rit});
  // Cleared before the draw panel's search box is written, so whatever that write sets off runs
  // with the flag already at 0.
  calcoloincorso = 0;
  // Points the draw panel's search box at the span end.
  panel->cerca->write(ComboBox3->text());
}

// --- Simulations ------------------------------------------------------------------------------

int TForm35::percentuale() {
  // Draws-played counts 1 to 5 give 0, 21, 42, 63 or 84 per cent. Any other text keeps the
  // previous percentage, so the time estimates still get a value.
  if (const auto colpi = qv::tryStrToInt(ComboBox6->text().toStdString()); colpi && *colpi >= 1 && *colpi <= 5)
    percentuale_ = 21 * (*colpi - 1);
  return percentuale_;
}

// Reads every simulation box before judging any, then shows only the first refusal, in the order
// date, wheel, method start, span, draws played; the class of win is checked last. The method
// start comes from ComboBox2, the Cerca span, not from the simulation span. On success the checked
// span is written back into ComboBox1 and ComboBox4.
std::optional<TForm35::Simulazione> TForm35::leggiSimulazione() {
  const auto date = qv::readAstralDate(Edit2->text().toStdString(), Edit3->text().toStdString(),
                                       Edit4->text().toStdString());
  const auto wheel = qv::readMethodWheel(ComboBox5->text().toStdString());
  const auto methodStart = qv::readMethodStart(ComboBox2->text().toStdString());
  const auto span = qv::readMethodSpan(ComboBox1->text().toStdString(), ComboBox4->text().toStdString(),
                                       archiveState.ultimaestrazione, qv::PastLastDraw::AsTyped);
  const auto colpi = qv::readColpi(ComboBox6->text().toStdString());
  const auto cls = qv::astralClass(ComboBox7->text().toStdString());
  for (const std::string* refusal :
       {&date.refusal, &wheel.refusal, &methodStart.refusal, &span.refusal, &colpi.refusal})
    if (!refusal->empty()) {
      qv::showMessage(q(*refusal));
      return std::nullopt;
    }
  if (!cls) {
    qv::showMessage("Attenzione: scegli fra Ambate, Ambi, Terni, Quaterne e Cinquine");
    return std::nullopt;
  }
  ComboBox1->write(q(span.value.firstText));
  ComboBox4->write(q(span.value.lastText));
  return Simulazione{wheel.value, methodStart.value, span.value.first, span.value.last, colpi.value, *cls};
}

// Ends both single and month runs: it stores the total and shows it with the class and the date,
// then moves to the shown draw and repeats Cerca there.
void TForm35::fineParti(const Simulazione& s, int total) {
  totalesimulazione = total;
  uscit->show();
  quant->show();
  uscit->setText(QString::number(total));
  quant->setText(ComboBox7->text());
  dat->setText("Con la data " + Edit2->text() + "/" + Edit3->text() + "/" + Edit4->text() +
               " si sono realizzati un totale di:");
  // The last turn: its forecast made on the span end, shown in blue there; on the last draw
  // when the span ends past it (the draws after it add nothing).
  const int shown = std::min(s.to, archiveState.ultimaestrazione);
  posiziona(shown);
  // Cerca runs only when the method's start is not past that draw. It reads the date boxes, so
  // after a month run it uses the month's last day.
  if (s.methodStart <= shown) button1Click();
  // Marks go after that Cerca, and the Cerca span end takes the simulation span end.
  azzeraSegni();
  ComboBox3->write(ComboBox4->text());
  BitBtn12->setEnabled(true);
}

void TForm35::BitBtn11Click() {
  if (Edit2->text().isEmpty() || Edit3->text().isEmpty() || Edit4->text().isEmpty()) {
    qv::showMessage(
        "Attenzione uno o più campi della data risultano vuoti, inserire una data prima di cominciare");
    Edit2->setFocus();
    return;
  }
  const auto s = leggiSimulazione();
  if (!s) return;
  const int n = s->to - s->from + 1;
  // About 6 seconds per 10 draws, plus the draws-played percentage. 3000 draws with 3 draws played
  // give 1800 + 1800*42/100 = 2556 seconds, shown as 42 minutes.
  int secondi = (n / 10) * 6;
  secondi += secondi * percentuale() / 100;
  // Asked only outside a month run and only above 20 seconds; a No ends the click before anything
  // runs.
  if (meseincorso == 0 && secondi > 20 &&
      !qv::askYesNo(QString("Attenzione questa funzione richiede molte risorse al computer, il calcolo potrà "
                            "richiedere circa %1 secondi (%2 minuti). Vuoi Continuare?")
                        .arg(secondi)
                        .arg(secondi / 60)))
    return;
  // The date already passed leggiSimulazione, so its value is read again without testing ok().
  const auto date = qv::readAstralDate(Edit2->text().toStdString(), Edit3->text().toStdString(),
                                       Edit4->text().toStdString());
  const qv::AstralRun run =
      qv::astralRun(archiveState.archivio, s->wheel, date.value, s->methodStart, s->from, s->to, s->colpi, s->cls);
  fineParti(*s, run.total);
  // Back to single-result mode, so BitBtn12Click exports this result and esportaGiorno announces
  // it.
  risultatimese = 0;
  esportazionesilenziosa = 0;
}

void TForm35::SpeedButton4Click() {
  const auto year = qv::tryStrToInt(Edit9->text().toStdString());
  // Non-numeric and negative years are refused. The year is later reduced with % 100, so 2005 and
  // 5 give the same year.
  if (!year || *year < 0)
    return qv::showMessage("Attenzione: scrivi l'anno con le sole ultime due cifre nella casella \"Dell' Anno\"");
  // indexOf gives -1 for text that is not a month name, so month becomes 0 and is refused.
  const int month = static_cast<int>(kMesi.indexOf(ComboBox8->text())) + 1;
  if (month < 1) return qv::showMessage("Attenzione: scegli un mese da Gennaio a Dicembre");
  // The date boxes take the month's first day for the checks.
  const QString date[3] = {Edit2->text(), Edit3->text(), Edit4->text()};
  Edit2->setText("1");
  Edit3->setText(QString::number(month));
  Edit4->setText(Edit9->text());
  const auto s = leggiSimulazione();
  if (!s) {
    Edit2->setText(date[0]);
    Edit3->setText(date[1]);
    Edit4->setText(date[2]);
    return;
  }
  // meseincorso stays 1 for the rest of the click, including inside fineParti and its Cerca, and
  // goes back to 0 on every exit.
  struct Running {
    int& flag;
    ~Running() { flag = 0; }
  } running{meseincorso};
  meseincorso = 1;
  const int n = s->to - s->from + 1;
  // About 30 seconds per 2 draws, plus the percentage, and the question is always asked: 100 draws
  // with 1 draw played give 1500 seconds, 25 minutes.
  int secondi = (n / 2) * 30;
  secondi += secondi * percentuale() / 100;
  if (!qv::askYesNo(QString("Attenzione questa funzione richiede molte risorse al computer, il calcolo potrà "
                            "richiedere circa %1 secondi (%2 minuti). Vuoi Continuare?")
                        .arg(secondi)
                        .arg(secondi / 60)))
    return;
  // Month mode: esportaGiorno stays silent for each day, and BitBtn12Click later exports the
  // ranking instead of a single result.
  risultatimese = 1;
  esportazionesilenziosa = 1;
  Memo2->clear();
  const qv::AstralMonth result = qv::astralMonth(archiveState.archivio, s->wheel, month, *year % 100, s->methodStart,
                                                 s->from, s->to, s->colpi, s->cls);
  const int days = static_cast<int>(result.totals.size());
  // Each day in turn goes into the day box and its total into the result label before being
  // exported. esportaGiorno reads both, so they must be set before the call.
  for (int t = 1; t <= days; ++t) {
    Edit2->setText(QString::number(t));
    totalesimulazione = result.totals[t - 1];
    uscit->setText(QString::number(totalesimulazione));
    quant->setText(ComboBox7->text());
    esportaGiorno();
  }
  // The last day's total closes the run.
  fineParti(*s, result.totals[days - 1]);
  QStringList ranking;
  // Lines such as "GG 5 = 12 Ambate" for day 5 with 12 wins when Ambate is chosen, in the order
  // result.ranking gives.
  for (const qv::AstralDay& day : result.ranking)
    ranking << QString("GG %1 = %2 %3").arg(day.day).arg(day.total).arg(ComboBox7->text());
  Memo2->setLines(ranking);
  BitBtn16->setEnabled(true);
}

// Writes one notepad line from the current boxes and stores the shown total under the day in the
// day box, which must be 1 to 31: day 1 goes to punteggigiorni[0].
void TForm35::esportaGiorno() {
  BitBtn13->setEnabled(true);
  Form37->Memo1->addLine("Dalla estrazione " + ComboBox1->text() + " alla estrazione " + ComboBox4->text() +
                         " con la data " + Edit2->text() + "/" + Edit3->text() + "/" + Edit4->text() +
                         " e giocando i numeri per " + ComboBox6->text() +
                         " estrazioni successive, si sono realizzati un totale di: " + uscit->text() + " " +
                         quant->text() + " " + ComboBox5->text());
  Form37->Memo1->addLine("");
  punteggigiorni[qv::toInt(Edit2->text()) - 1] = qv::toInt(uscit->text());
  if (esportazionesilenziosa != 1) qv::showMessage(kExported);
}

void TForm35::BitBtn12Click() {
  // After a month run, the whole Memo2 ranking goes to the notepad instead of a single day.
  if (risultatimese == 1) {
    BitBtn13->setEnabled(true);
    Form37->Memo1->addLine("I risultati ottenuti con il mese di " + ComboBox8->text() + " dell'anno " + Edit9->text());
    for (int i = 0; i < Memo2->lineCount(); ++i) Form37->Memo1->addLine(Memo2->line(i));
    Form37->Memo1->addLine("");
    return qv::showMessage(kExported);
  }
  // A single result needs a run, and its day is one of the 31.
  if (!qv::tryStrToInt(uscit->text().toStdString()))
    return qv::showMessage("Attenzione: devi prima eseguire una simulazione con il pulsante \"Parti\"");
  const int day = qv::toInt(Edit2->text());
  if (day < 1 || day > 31) return qv::showMessage("Attenzione: il giorno della data deve essere compreso fra 1 e 31");
  esportaGiorno();
}

void TForm35::BitBtn13Click() { Form37->showWindow(); }

// Prints the month ranking from Memo2 under a heading with the month, the year and the simulation
// span.
void TForm35::BitBtn16Click() {
  QStringList lines = qv::reportHeading(
      180, {QString(24, ' ') + "Simulazione Multipla Metodo Astrale - Quadrivento by " + qv::web::kProductAddress});
  lines << "Simulazione effettuata con il mese di " + ComboBox8->text() + "/" + Edit9->text()
        << "Estrazione di Partenza: " + ComboBox1->text() << "Estrazione di Arrivo: " + ComboBox4->text() << "";
  for (int i = 0; i < Memo2->lineCount(); ++i) lines << Memo2->line(i);
  qv::stampaanteprima(lines);
}

void TForm35::ComboBox6Change() {
  // Only values above 5 are capped; percentuale ignores any other value outside 1 to 5.
  if (qv::toInt(ComboBox6->text()) > 5) ComboBox6->write("5");
}

// --- Numerology -------------------------------------------------------------------------------

void TForm35::aggiornaCaption() {
  // Refreshes both numerology buttons: one shows today's date with the month's name and a
  // four-digit year, the other the export caption from the three date boxes as typed.
  const QDate today = qv::today();
  BitBtn9->setText(QString("Il numero di oggi: %1/%2/%3").arg(today.day()).arg(kMesi[today.month() - 1]).arg(today.year()));
  BitBtn10->setText("Esporta il numero del: " + Edit5->text() + " " + Edit6->text() + " " + Edit7->text());
}

// A month run still marked is cleared when the window shows, and today's caption is refreshed.
void TForm35::FormShow() {
  meseincorso = 0;
  aggiornaCaption();
}

void TForm35::BitBtn5Click() {
  // The guard refreshes the export caption on every exit, refusals included.
  struct Caption {
    TForm35* window;
    ~Caption() { window->aggiornaCaption(); }
  } caption{this};
  const auto number = qv::dateNumber(Edit5->text().toStdString(), Edit6->text().toStdString(),
                                     Edit7->text().toStdString());
  if (!number.ok()) {
    qv::showMessage(q(number.refusal));
    (Edit5->text().isEmpty() || Edit6->text().isEmpty() || Edit7->text().isEmpty() ? Edit5 : Edit7)->setFocus();
    return;
  }
  Label35->setText(QString::number(number.value));
  data->setText(Edit5->text() + " - " + Edit6->text() + " - " + Edit7->text());
}

void TForm35::BitBtn6Click() {
  const auto number = qv::nameNumber(Edit10->text().toStdString(), Edit12->text().toStdString());
  if (!number.ok()) {
    qv::showMessage(q(number.refusal));
    Edit10->setFocus();
    return;
  }
  Label39->setText(QString::number(number.value));
  Label41->setText(Edit10->text() + " - " + Edit12->text());
}

// Fills the numerology date with today, the year in four digits, and computes its number through
// BitBtn5Click.
void TForm35::BitBtn9Click() {
  const QDate today = qv::today();
  Edit5->setText(QString::number(today.day()));
  Edit6->setText(QString::number(today.month()));
  Edit7->setText(QString::number(today.year()));
  BitBtn5Click();
}

void TForm35::Label35Click() {
  // "X" means no number has been computed yet; a computed number goes into the forecast's day box.
  if (Label35->text() != "X") Edit2->write(Label35->text());
}

void TForm35::Label39Click() {
  // Same rule for the name's number, which goes into the forecast's month box.
  if (Label39->text() != "X") Edit3->write(Label39->text());
}

void TForm35::BitBtn10Click() {
  // Refused until BitBtn5Click has set a number.
  if (Label35->text() == "X") {
    qv::showMessage("Attenzione: devi prima inserire una data nella sezione numerologia e calcolare un numero fortunato");
    Edit5->setFocus();
    return;
  }
  BitBtn13->setEnabled(true);
  Form37->Memo1->addLine("Il numero fortunato per la data " + Edit5->text() + " " + Edit6->text() + " " +
                         Edit7->text() + " è il " + Label35->text());
  qv::showMessage(kExported);
}

// --- Help --------------------------------------------------------------------------------------

void TForm35::BitBtn7Click() {
  qv::showMessage(
      "Il metodo astrale si basa sul calcolo dei numeri che sono usciti più di frequente con i numeri della data da "
      "voi indicata. Potrete inserire una data formata da tre numeri di due cifre o qualsiasi vostro numero "
      "fortunato, l'importante è che i numeri siano tutti composti da massimo due cifre.Imposterete quindi "
      "l'estrazione di partenza e quella di arrivo e la ruota su cui calcolare i numeri astrali.Vi verranno quindi "
      "segnalati i 3 numeri più \"affezionati\" ai numeri della data da voi segnalata, e vi verranno anche mostrati i "
      "3 maggiori ritardatari della ruota assieme ad un sistemino per giocare i sei numeri insieme.            Come "
      "al solito vi diamo la possibilità di testare il metodo, se provate a calcolare ad esempio dalla prima "
      "estrazione alla numero 3000, spostandovi poi nelle estrazioni successive ogni qualvolta uscirà un numero "
      "della previsione vi verrà segnalato in rosso.");
}

void TForm35::BitBtn8Click() {
  qv::showMessage(
      "Come ben saprete i numeri hanno sempre avuto un grande ruolo nella nostra vita, è per questo che abbiamo "
      "deciso di inserire questo piccolo spazio per calcolare i vostri numeri fortunati. Tramite la scienza della "
      "numerologia, infatti, è possibile calcolare il vostro numero fortunato in base alla vostra data di nascita o "
      "al vostro nome e cognome. Una volta scoperti i vostri numeri fortunati, o il numero fortunato di una "
      "determinata data, avrete modo di utilizzarli con il metodo astrale e scoprire i numeri da giocare alla "
      "prossima estrazione.... In Bocca al Lupo!");
}

// Help for the single simulation, shown by BitBtn14; BitBtn15 below covers the month run.
void TForm35::BitBtn14Click() {
  qv::showMessage(
      "Tramite la Simulazione del Metodo Astrale il programma, calcolerà i numeri astrali di ogni estrazione su un "
      "range di estrazioni da voi impostato. Ad ogni previsione si sposterà di una o più estrazioni in avanti e "
      "controllerà se il risultato cercato (Ambata - Ambo - Terno etc.) è stato azzeccato. Vi segnalerà quindi "
      "quanti risultati si sono ottenuti con una determinata data nell'arco di tot estrazioni.");
}

void TForm35::BitBtn15Click() {
  qv::showMessage(
      "Con la simulazione multipla puoi eseguire la simulazione su un intero mese, il programma ti segnalerà poi "
      "tutti i giorni del mese sulla colonna di destra, partendo da quelli che hanno totalizzato maggiori risultati. "
      "ATTENZIONE: Questa operazione richiede parecchie risorse al computer e potrà necessitare di un pò di tempo "
      "(Vi verrà segnalato di volta in volta il tempo stimato per il calcolo), ma per avere dei numeri buoni.... ne "
      "vale la pena...");
}
