/*
 * Builds the windows that show a grid-method draw panel on the left and the method controls in a
 * right-hand column, and runs their numbers, their marking and their back-test. The constructor
 * creates the shared labels and the column, and the layout helpers then place those labels into
 * rows; SevenMethodsWindow calls the helpers in the order the rows appear. A method click reads
 * cells of the shown draw, records that draw as the computed one and writes its numbers into the
 * best labels. Each later Back, Forward or Search move recolours the labels and cells hit in the
 * new draw, and the back-test fills one row of delay and totals per method.
 */
#include "methods/grid_method_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "shared/draw_panel.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/web.h"
#include "statistics/ninety_numbers.h"

namespace {

// Background given to each panel cell whose number matches one of the computed numbers.
const QColor kYellow(0xFF, 0xFF, 0x00);
const QString kSpanHint = "In questo campo e' anche possibile scrivere un numero manualmente";
// Indexed by k - 1 for the columns k = 1..4 of a back-test row; the fourth is used only where a
// cinquine column exists.
const char* kFixedCaptions[] = {"Tot. Ambi:", "Tot.Terni:", "Tot.Quat:", "Tot.Cinq:"};
// The wheel combo's items; metodoClick and BitBtn12Click hand the chosen text to
// qv::gridWheelChoice.
const QStringList kRuote = {"Su Tutte le Ruote", "Su Bari",   "Su Cagliari", "Su Firenze", "Su Genova", "Su Milano",
                            "Su Napoli",         "Su Palermo", "Su Roma",     "Su Torino",  "Su Venezia"};

// Passes the explicit size, so the text need not be null-terminated.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Gives the thirteen steps 500, 1000 .. 6500; the first combo puts "Prima Estrazione" before them
// and the second puts "Ultima Estrazione" after them.
QStringList spanSteps() {
  QStringList items;
  for (int d = 500; d <= 6500; d += 500) items << QString::number(d);
  return items;
}

// Method-name and "Calcolato" band, fixed at the width that FormShow sets again.
qv::Label* navyBand(const QString& name, QWidget* parent, const QString& text) {
  auto* label = new qv::Label(name, parent, text);
  label->setAutoFillBackground(true);
  qv::look::setColour(label, QPalette::Window, qv::look::kNavy);
  qv::look::setColour(label, QPalette::WindowText, QColor(0x00, 0xFF, 0xFF));
  label->setStyleSheet("font-weight:bold; padding:2px;");
  label->setFixedWidth(319);
  return label;
}

// Counter label starting at "0"; callers widen it with fitText for the largest value it can show.
qv::Label* valore(const QString& name, QWidget* parent) {
  auto* label = new qv::Label(name, parent, "0");
  label->setStyleSheet("font-weight:bold; color:#800000;");
  label->setMinimumWidth(28);
  return label;
}

}  // namespace

// Only the left column is laid out here: colonna is saved for the helpers that fill the right one,
// so it must be set before any of them runs.
GridMethodWindow::GridMethodWindow(const QString& formName, const QString& caption, int labels, bool cinquine)
    : qv::PanelWindow(formName, caption, qv::BoxNames::Lower, {.searchBox = "Edit1", .refresh = "SpeedButton1"}) {
  const DueColonne columns = dueColonne();
  columns.left->addWidget(panel);
  columns.left->addStretch();
  colonna = columns.right;

  Label2 = new qv::Label("Label2", this, "xx");
  Label2->setStyleSheet("font: bold 19px; color: #0000ff;");
  // Sized for the widest number Label2 can ever show, since it holds the shown draw plus one.
  Label2->fitText(QString::number(qv::kMaxDraws + 1));  // the draw after the last one the archive holds
  Label3 = navyBand("Label3", this, "Metodo");
  Label11 = navyBand("Label11", this, "Calcolato");
  // One label per number a method can give, named best1, best2 and so on.
  for (int i = 1; i <= labels; ++i) {
    auto* label = new qv::Label(QString("best%1").arg(i), this, "0");
    label->setStyleSheet("font: bold 22px;");
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(34);
    best.push_back(label);
  }
  blu();
  totaleambi = valore("totaleambi", this);
  totaleterni = valore("totaleterni", this);
  totalequaterne = valore("totalequaterne", this);
  // Without cinquine this label is not created, and rigaTotali, pannelloAndamento and segnala each
  // test it before use.
  if (cinquine) totalecinquine = valore("totalecinquine", this);
  logo = qv::look::productLogo(panel, 16);
  // The logo goes above everything else in the panel's vertical layout.
  static_cast<QVBoxLayout*>(panel->layout())->insertWidget(0, logo, 0, Qt::AlignHCenter);
  logo->setCursor(Qt::PointingHandCursor);

  // Every move of the draw panel goes through rimarca.
  panel->segnala = [this](qv::Move move) { rimarca(move); };
  qv::bind(panel->aggiorna, this, &GridMethodWindow::SpeedButton1Click);
  qv::bind(logo, this, &GridMethodWindow::logoClick);
}

// --- Layout pieces ----------------------------------------------------------------------------

const char* const GridMethodWindow::kAiutoSegreti =
    "Riguardo i metodi: vengono elaborati sulla base di calcoli interamente ideati da noi. I suddetti calcoli sono e "
    "resteranno per sempre segreti.";
const char* const GridMethodWindow::kAiutoRuota =
    "Decidi se il calcolo per trovare i numeri del metodo debba essere eseguito in modo generico (quindi su tutte le "
    "ruote) o basato su una specifica ruota. I numeri ottenuti si possono ad ogni modo giocare su tutte le ruote o "
    "sulla ruota indicata.";

// The shared help text, ended by a window-specific sentence.
QString GridMethodWindow::aiutoMetodi(const QString& lastSentence) {
  return "Clicca i pulsanti dei metodi per ottenere i numeri per la prossima estrazione. Nota Bene: i numeri verranno "
         "calcolati in base all'estrazione visualizzata al momento del click. Per testare i vari metodi potrai "
         "calcolare i numeri su estrazioni passate e poi vedere i risultati ottenuti semplicemente spostandoti tra le "
         "varie estrazioni successive (verranno colorati i numeri usciti). Tramite il pulsante in basso potrai "
         "controllare l'andamento di tutti i metodi proposti in un arco di tempo da te specificato supponendo di "
         "giocare solo la prima estrazione successiva al pronostico. Ti verranno quindi presentati tutti i dati "
         "relativi ai metodi e avrai la possibilità di stampare i risultati. " +
         lastSentence;
}

// Builds the seven back-test rows: each row's first name belongs to its method caption and the
// other four to its "Tot." captions, in the same order as methods.
std::vector<GridMethodWindow::RigaAndamento> GridMethodWindow::righeMetodi(
    const std::array<qv::GridMethod, 7>& methods) {
  // Row r holds the object names of the caption and the four fixed captions of method r.
  const char* names[7][5] = {{"Label34", "Label36", "Label38", "Label40", "Label42"},
                             {"Label44", "Label46", "Label48", "Label50", "Label52"},
                             {"Label54", "Label56", "Label58", "Label60", "Label62"},
                             {"Label64", "Label66", "Label68", "Label70", "Label72"},
                             {"Label74", "Label76", "Label78", "Label80", "Label82"},
                             {"Label13", "Label16", "Label30", "Label32", "Label84"},
                             {"Label86", "Label88", "Label90", "Label92", "Label94"}};
  std::vector<RigaAndamento> rows;
  for (size_t r = 0; r < 7; ++r)
    rows.push_back({qs(methods[r].rowCaption), names[r][0], {names[r][1], names[r][2], names[r][3], names[r][4]}});
  return rows;
}

// Adds the wheel-choice row to the right column and returns its combo, which starts on "Su Tutte
// le Ruote".
qv::ComboBox* GridMethodWindow::rigaRuota(qv::Button* help) {
  auto* row = new QHBoxLayout;
  auto* caption = new QLabel("Esegui il calcolo basandoti", this);
  caption->setObjectName("Label1");
  row->addWidget(caption);
  auto* combo = new qv::ComboBox("ComboBox1", this, kRuote, "Su Tutte le Ruote");
  row->addWidget(combo);
  row->addWidget(help);
  row->addStretch();
  colonna->addLayout(row);
  return combo;
}

// Lays the seven buttons out in two columns: button m goes to row m / 2 and column m % 2, so m = 6
// lands alone in row 3, column 0.
std::array<qv::Button*, 7> GridMethodWindow::pulsantiMetodi(const std::array<qv::GridMethod, 7>& methods) {
  const char* names[] = {"button1", "BitBtn5", "BitBtn6", "BitBtn8", "BitBtn9", "BitBtn10", "BitBtn11"};
  std::array<qv::Button*, 7> buttons{};
  auto* grid = new QGridLayout;
  for (size_t m = 0; m < 7; ++m) {
    buttons[m] = new qv::Button(names[m], this, qs(methods[m].name));
    grid->addWidget(buttons[m], static_cast<int>(m / 2), static_cast<int>(m % 2));
  }
  colonna->addLayout(grid);
  return buttons;
}

qv::Button* GridMethodWindow::stampante(const QString& name, QWidget* parent, const QString& hint) {
  auto* button = new qv::Button(name, parent);
  button->setIcon(qv::look::printerIcon());
  button->setFlat(true);
  button->setToolTip(hint);
  return button;
}

// Label2 is moved into the Panel4 frame here, beside its caption, so titolo runs after the
// constructor has created it.
QHBoxLayout* GridMethodWindow::titolo(const QString& text, qv::Button* help) {
  auto* head = new QHBoxLayout;
  auto* title = new QLabel(text, this);
  title->setObjectName("Label8");
  title->setStyleSheet("font: bold 16px; color: #000080;");
  head->addWidget(title);
  head->addStretch();
  auto* target = new QFrame(this);
  target->setObjectName("Panel4");
  auto* row = new QHBoxLayout(target);
  row->setContentsMargins(4, 0, 4, 0);
  auto* caption = new QLabel("Calcola i numeri per l'estrazione numero:", target);
  caption->setObjectName("Label10");
  row->addWidget(caption);
  row->addWidget(Label2);
  head->addWidget(target);
  head->addWidget(help);
  colonna->addLayout(head);
  return head;
}

// Stacks the method band and the calculated band over one row of help (if any), heading, the best
// labels and the print button.
QWidget* GridMethodWindow::rigaRisultati(qv::Button* print, qv::Button* help) {
  auto* box = new QWidget(this);
  auto* rows = new QVBoxLayout(box);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->addWidget(Label3);
  rows->addWidget(Label11);
  auto* numbers = new QHBoxLayout;
  if (help) numbers->addWidget(help);
  auto* heading = new QLabel("I Numeri da Giocare", box);
  heading->setObjectName("Label23");
  heading->setStyleSheet("font-weight:bold;");
  numbers->addWidget(heading);
  for (qv::Label* label : best) numbers->addWidget(label);
  numbers->addWidget(print);
  numbers->addStretch();
  rows->addLayout(numbers);
  return box;
}

// Shows only the totals that exist, so the cinquine pair is skipped when that label was not
// created.
QWidget* GridMethodWindow::rigaTotali() {
  auto* box = new QWidget(this);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  const std::pair<const char*, qv::Label*> totals[] = {{"Ambi:", totaleambi},
                                                       {"Terni:", totaleterni},
                                                       {"Quaterne:", totalequaterne},
                                                       {"Cinquine:", totalecinquine}};
  for (const auto& [text, label] : totals) {
    if (!label) continue;
    row->addWidget(new QLabel(text, box));
    row->addWidget(label);
  }
  row->addStretch();
  return box;
}

// Creates the back-test controls dalla, alla, BitBtn12, ProgressBar1 and Label14, and one grid
// line per row, filling rit, amb, ter, qua, cin and righe_ in row order.
QWidget* GridMethodWindow::pannelloAndamento(const QString& button, const QString& title,
                                             const std::vector<RigaAndamento>& rows, const QString& firstName,
                                             const QString& lastName, qv::Button* print) {
  QFrame* box = qv::look::panel("Panel5", this, qv::look::kCream);
  auto* lines = new QVBoxLayout(box);
  auto* head = new QHBoxLayout;
  Label14 = new qv::Label("Label14", box, title);
  Label14->setStyleSheet("font-weight:bold; color:#000080;");
  head->addWidget(Label14);
  head->addStretch();
  if (print) head->addWidget(print);
  lines->addLayout(head);

  auto* span = new QHBoxLayout;
  span->addWidget(new QLabel("Effettua il calcolo dalla estrazione", box));
  dalla = new qv::ComboBox(firstName, box, QStringList{"Prima Estrazione"} + spanSteps(), "Prima Estrazione");
  span->addWidget(dalla);
  span->addWidget(new QLabel("alla estrazione", box));
  alla = new qv::ComboBox(lastName, box, spanSteps() << "Ultima Estrazione", "Ultima Estrazione");
  span->addWidget(alla);
  for (auto* combo : {dalla, alla}) combo->setToolTip(kSpanHint);
  span->addStretch();
  lines->addLayout(span);

  BitBtn12 = new qv::Button("BitBtn12", box, button);
  lines->addWidget(BitBtn12, 0, Qt::AlignLeft);
  ProgressBar1 = new QProgressBar(box);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setFixedHeight(8);
  ProgressBar1->setValue(0);
  lines->addWidget(ProgressBar1);

  auto* grid = new QGridLayout;
  // Column 0 holds the caption; value k sits in column 2k + 1 and, from k = 1, its fixed caption
  // in column 2k, so rit is in column 1, "Tot. Ambi:" and amb in 2 and 3, up to cin in column 9.
  for (size_t r = 0; r < rows.size(); ++r) {
    const int row = static_cast<int>(r);
    const QString digit = QString::number(r + 1);
    std::vector<qv::Label*> line;
    auto* caption = new qv::Label(rows[r].captionName, box, rows[r].caption);
    grid->addWidget(caption, row, 0);
    line.push_back(caption);
    rit.push_back(valore("rit" + digit, box));
    amb.push_back(valore("amb" + digit, box));
    ter.push_back(valore("ter" + digit, box));
    qua.push_back(valore("qua" + digit, box));
    std::vector<qv::Label*> values = {rit.back(), amb.back(), ter.back(), qua.back()};
    if (totalecinquine) {
      cin.push_back(valore("cin" + digit, box));
      values.push_back(cin.back());
    }
    for (size_t k = 0; k < values.size(); ++k) {
      // A delay counts draws, a total the hits on every wheel of every draw.
      values[k]->fitText(QString::number(k == 0 ? qv::kMaxDraws : qv::kMaxDraws * qv::kWheels));
      if (k > 0) {
        auto* fixed = new qv::Label(rows[r].fixedNames[k - 1], box, kFixedCaptions[k - 1]);
        grid->addWidget(fixed, row, static_cast<int>(2 * k));
        line.push_back(fixed);
      }
      grid->addWidget(values[k], row, static_cast<int>(2 * k + 1));
      line.push_back(values[k]);
    }
    // righe_ keeps every label of the line in screen order for the back-test print.
    righe_.push_back(line);
  }
  lines->addLayout(grid);
  return box;
}

// --- Showing and moving ---------------------------------------------------------------------

void GridMethodWindow::FormShow() {
  // Refreshes the target draw each time the window shows and fixes both bands to the width
  // navyBand set.
  scriviLabel2();
  Label3->setFixedWidth(319);
  Label11->setFixedWidth(319);
}

// The target draw is the shown one plus one; with draw 8000 on the panel Label2 reads 8001.
void GridMethodWindow::scriviLabel2() { Label2->setText(QString::number(qv::toInt(panel->tot->text()) + 1)); }

// Label2 follows every move, while the colours change only on Back, Forward and Search.
void GridMethodWindow::rimarca(qv::Move move) {
  scriviLabel2();
  if (move != qv::Move::Back && move != qv::Move::Forward && move != qv::Move::Search) return;
  blu();
  puliscigiallo();
  // On the draw the numbers were computed from, the labels stay blue and the cells stay clear.
  if (qv::toInt(panel->tot->text()) != estrazionecalcolata) segnala();
}

// Writes "1" and then the saved text back into the panel's search box, so the box passes through
// another value before returning to its own.
void GridMethodWindow::SpeedButton1Click() {
  const QString saved = panel->cerca->text();
  panel->cerca->write("1");
  panel->cerca->write(saved);
  if (saved != "1") return;
  // Neither write changed the box: draw 1 is shown all the same.
  qv::mainViewer().cerca("");
  panel->mostra("1", qv::Move::Search);
}

void GridMethodWindow::logoClick() { qv::web::lanciabrowser(); }

// --- Numbers and marking --------------------------------------------------------------------

void GridMethodWindow::blu() {
  for (qv::Label* label : best) qv::look::setColour(label, QPalette::WindowText, Qt::blue);
}

void GridMethodWindow::puliscigiallo() {
  // An empty palette removes the yellow that segnala gives a cell.
  for (qv::EditBox* cell : panel->caselle) cell->setPalette(QPalette());
}

// Reads the numbers back from the labels, including the "0" of unused ones.
std::vector<int> GridMethodWindow::numeri() const {
  std::vector<int> numbers;
  for (const qv::Label* label : best) numbers.push_back(qv::toInt(label->text()));
  return numbers;
}

// Positions are 1-based; only the listed cells are read, and the rest stay zero.
qv::GridCells GridMethodWindow::celle(const std::vector<int>& positions) const {
  qv::GridCells cells{};
  for (int p : positions) cells[static_cast<size_t>(p - 1)] = qv::toInt(panel->caselle[static_cast<size_t>(p - 1)]->text());
  return cells;
}

void GridMethodWindow::scriviNumeri(const std::vector<int>& numbers) {
  // Writes no more than there are labels or numbers.
  for (size_t i = 0; i < numbers.size() && i < best.size(); ++i) best[i]->setText(QString::number(numbers[i]));
}

// Records the shown draw as the computed one, which rimarca compares against, and clears the
// previous marking.
void GridMethodWindow::iniziaCalcolo() {
  estrazionecalcolata = qv::toInt(panel->tot->text());
  blu();
  puliscigiallo();
}

// Checks the numbers against all kPositions cells of the shown draw: matched labels turn red,
// matching cells yellow, and each existing total shows marking.totals.
void GridMethodWindow::segnala() {
  blu();
  puliscigiallo();
  const std::vector<int> labels = numeri();
  std::vector<int> all(qv::kPositions);
  std::iota(all.begin(), all.end(), 1);
  const qv::GridMarking marking = qv::markGridHits(labels, celle(all));
  for (size_t i = 0; i < best.size(); ++i)
    if (marking.red[i]) qv::look::setColour(best[i], QPalette::WindowText, Qt::red);
  for (size_t p = 0; p < marking.yellow.size(); ++p)
    if (marking.yellow[p]) qv::look::setColour(panel->caselle[p], QPalette::Base, kYellow);
  const std::array<qv::Label*, 4> totals = {totaleambi, totaleterni, totalequaterne, totalecinquine};
  for (size_t k = 0; k < totals.size(); ++k)
    if (totals[k]) totals[k]->setText(QString::number(marking.totals[k]));
}

// --- Back-test ------------------------------------------------------------------------------

void GridMethodWindow::mostraEstrazione(int draw) {
  // The main search box is emptied first, so that the search runs even when it already
  // holds this number.
  qv::mainViewer().cerca("");
  panel->mostra(QString::number(draw));
}

// Resolves the span of the two combos, asks for confirmation when the estimate question is not
// empty, runs the back-test over the methods and fills one result row per method; returns false
// and changes nothing when the span is not a number, is refused or is declined.
bool GridMethodWindow::andamento(bool ruleB, const std::vector<qv::GridMethodFunction>& methods,
                                 qv::Button* lastMethod) {
  const qv::GridSpan span =
      qv::gridSpan(dalla->text().toStdString(), alla->text().toStdString(), archiveState.ultimaestrazione);
  switch (span.problem) {
    case qv::GridSpan::Problem::NotANumber: (void)qv::toInt(QString::fromStdString(span.text)); return false;
    case qv::GridSpan::Problem::Refused: qv::showMessage(QString::fromStdString(span.text)); return false;
    case qv::GridSpan::Problem::None: break;
  }
  // The combos get the resolved texts, which BitBtn12Click then uses for the title.
  dalla->write(QString::fromStdString(span.firstText));
  alla->write(QString::fromStdString(span.lastText));
  const int draws = qv::spanLength({span.first, span.last});
  // An empty question means no confirmation is asked.
  const std::string question = ruleB ? qv::gridEstimateQuestionB(draws) : qv::gridEstimateQuestionA(draws);
  if (!question.empty() && !qv::askYesNo(QString::fromStdString(question))) return false;

  const std::vector<qv::GridBacktestRow> rows =
      qv::gridBacktest(archiveState.archivio, span.first, span.last, methods);
  // On a span of more than one draw, the panel shows draw last - 1, the last method's button
  // computes from it and the panel steps forward; with first 100 and last 200 it ends on draw 200
  // with that method's hits marked.
  if (span.last > span.first) {
    mostraEstrazione(span.last - 1);
    lastMethod->press();
    panel->avanti->press();
  } else {
    mostraEstrazione(std::min(span.first, archiveState.ultimaestrazione));
  }
  for (size_t m = 0; m < rows.size(); ++m) {
    rit[m]->setText(QString::number(rows[m].ritardo));
    amb[m]->setText(QString::number(rows[m].totals[0]));
    ter[m]->setText(QString::number(rows[m].totals[1]));
    qua[m]->setText(QString::number(rows[m].totals[2]));
    // The cinquine column is filled only where it was created.
    if (!cin.empty()) cin[m]->setText(QString::number(rows[m].totals[3]));
  }
  ProgressBar1->setValue(ProgressBar1->minimum());
  return true;
}

// --- Reports and exports ----------------------------------------------------------------------

QStringList GridMethodWindow::righeNumeri(bool wheelLine, const QString& wheel, const QString& lead) const {
  const QString rule(180, '-');
  QStringList lines = {rule, QString(14, ' ') + Label3->text() + QString(3, ' ') + Label11->text()};
  if (wheelLine) lines << QString(16, ' ') + "calcolato " + wheel;
  QStringList numbers;
  for (const qv::Label* label : best) numbers << label->text();
  lines << rule << "" << lead + numbers.join(' ') << "" << "" << "" << "";
  lines << QString("I Numeri dei Metodi di Quadrivento - ") + qv::web::kProductAddress;
  return lines;
}

// Print lines of the back-test: its title, then each row of righe_ joined by spaces and followed
// by a blank line.
QStringList GridMethodWindow::righeAndamento() const {
  const QString rule(180, '-');
  QStringList lines = {rule, QString(24, ' ') + Label14->text(), rule, ""};
  for (const auto& row : righe_) {
    QStringList texts;
    for (const qv::Label* label : row) texts << label->text();
    lines << texts.join(' ') << "";
  }
  lines << "" << "";
  lines << QString("I Metodi di Quadrivento - ") + qv::web::kProductAddress;
  return lines;
}

// Skips labels that are not numbers or fall outside 1..90, so the "0" of unused labels is never
// exported.
QStringList GridMethodWindow::numeriValidi() const {
  QStringList numbers;
  for (const qv::Label* label : best) {
    const std::optional<int> n = qv::tryStrToInt(label->text().toStdString());
    if (n && *n >= 1 && *n <= 90) numbers << QString::number(*n);
  }
  return numbers;
}

// Exports on all wheels whatever wheel the computation used, titled by the prefix and the shown
// method name.
void GridMethodWindow::esportaMemo(const QString& prefix) {
  esportainmemorandum(numeriValidi(), prefix + Label3->text(), "Su Tutte le Ruote");
}

// --- The seven-method windows ------------------------------------------------------------

SevenMethodsWindow::SevenMethodsWindow(const QString& formName, int labels, bool cinquine,
                                       const std::array<qv::GridMethod, 7>& methods, const Testi& testi)
    : GridMethodWindow(formName, testi.caption, labels, cinquine), methods_(methods), testi_(testi) {
  BitBtn7 = qv::helpButton("BitBtn7", this, qv::HelpLook::Flat);
  SpeedButton4 = qv::helpButton("SpeedButton4", this, qv::HelpLook::Flat);
  SpeedButton5 = qv::helpButton("SpeedButton5", this, qv::HelpLook::Flat);
  SpeedButton2 = stampante("SpeedButton2", this, "Stampa i Numeri del Metodo");
  SpeedButton3 = stampante("SpeedButton3", this, "Stampa i Risultati");
  SpeedButton3->hide();
  qv::keepRoomWhenHidden(SpeedButton3);  // it shows with the back-test's results

  titolo(testi.caption, BitBtn7);
  metodi = pulsantiMetodi(methods);
  ComboBox1 = rigaRuota(SpeedButton5);
  colonna->addWidget(rigaRisultati(SpeedButton2, SpeedButton4));
  colonna->addWidget(rigaTotali());
  esportazioni = new QHBoxLayout;
  BitBtn15 = new qv::Button("BitBtn15", this, "Esporta i Numeri a \"MemoranduM\"");
  BitBtn15->setEnabled(false);
  esportazioni->addWidget(BitBtn15);
  esportazioni->addStretch();
  colonna->addLayout(esportazioni);
  colonna->addWidget(pannelloAndamento(testi.andamento, "Andamento dei Metodi", righeMetodi(methods), "ComboBox2",
                                       "ComboBox3", SpeedButton3));
  colonna->addStretch();
  ComboBox2 = dalla;
  ComboBox3 = alla;
  const QString widestDraw = QString::number(qv::kMaxDraws);
  // Sizes Label14 for a title carrying the widest draw numbers at both ends.
  Label14->fitText(titoloAndamento(widestDraw, widestDraw));

  // Each method button calls metodoClick with its own index 0..6.
  for (int m = 0; m < 7; ++m) qv::bind(metodi[static_cast<size_t>(m)], this, &SevenMethodsWindow::metodoClick, m);
  qv::bind(BitBtn12, this, &SevenMethodsWindow::BitBtn12Click);
  qv::bind(SpeedButton2, this, &SevenMethodsWindow::SpeedButton2Click);
  qv::bind(SpeedButton3, this, &SevenMethodsWindow::SpeedButton3Click);
  qv::bind(BitBtn15, this, &SevenMethodsWindow::BitBtn15Click);
  qv::bind(BitBtn7, this, &SevenMethodsWindow::BitBtn7Click);
  qv::bind(SpeedButton4, this, &SevenMethodsWindow::SpeedButton4Click);
  qv::bind(SpeedButton5, this, &SevenMethodsWindow::SpeedButton5Click);
}

// Computes method m on the shown draw: a chosen wheel with a nonzero base position adds that
// wheel's cell to the method's own cells.
void SevenMethodsWindow::metodoClick(int m) {
  const qv::GridMethod& method = methods_[static_cast<size_t>(m)];
  const qv::GridWheelChoice wheel = qv::gridWheelChoice(ComboBox1->text().toStdString());
  std::vector<int> positions = method.cells;
  if (wheel.basePosition) positions.push_back(wheel.basePosition);
  // Every cell is read first: one that holds no number leaves the method shown as it was.
  const qv::GridCells cells = celle(positions);
  // A set numericalcolati lets SpeedButton2Click print, then pulsantiMetodo runs the subclass hook
  // before iniziaCalcolo records the draw.
  numericalcolati = 1;
  pulsantiMetodo(m);
  iniziaCalcolo();
  // A method of fewer numbers than labels leaves "0" in the others.
  for (size_t i = method.cells.size(); i < best.size(); ++i) best[i]->setText("0");
  Label3->setText(qs(method.name));
  SpeedButton2->setToolTip("Stampa i Numeri del " + Label3->text());
  Label11->setText(QString("Calcolato alla estrazione numero %1").arg(estrazionecalcolata));
  std::vector<int> numbers = numeriMetodo(m, cells, wheel);
  // Keeps one number per method cell: extra numbers are dropped and missing ones become 0; with
  // four cells and five labels, the fifth stays "0".
  numbers.resize(method.cells.size());
  scriviNumeri(numbers);
}

// The wheel is read once and captured in each method's function, so the whole back-test uses the
// same choice.
void SevenMethodsWindow::BitBtn12Click() {
  const qv::GridWheelChoice wheel = qv::gridWheelChoice(ComboBox1->text().toStdString());
  std::vector<qv::GridMethodFunction> methods;
  for (int m = 0; m < 7; ++m)
    methods.push_back([this, m, wheel](const qv::GridCells& cells) { return numeriMetodo(m, cells, wheel); });
  // The seventh button is the one andamento presses on the next-to-last draw of the span.
  if (!andamento(false, methods, metodi.back())) return;
  SpeedButton3->show();
  // Only a completed back-test shows its print button and retitles the panel with the resolved
  // span.
  Label14->setText(titoloAndamento(ComboBox2->text(), ComboBox3->text()));
  numericalcolati = 1;
}

QString SevenMethodsWindow::titoloAndamento(const QString& first, const QString& last) {
  return "Andamento dei Metodi dall'Estrazione N. " + first + " all'Estrazione N. " + last;
}

void SevenMethodsWindow::SpeedButton2Click() {
  // Set by metodoClick or BitBtn12Click; before either, nothing has been computed to print.
  if (numericalcolati != 1) {
    qv::showMessage("Attenzione: Per stampare devi prima calcolare dei numeri tramite uno dei metodi a disposizione.");
    return;
  }
  qv::stampaanteprima(righeNumeri(true, ComboBox1->text(), {}));
}

// Prints the back-test rows; the button shows only after a completed back-test.
void SevenMethodsWindow::SpeedButton3Click() { qv::stampaanteprima(righeAndamento()); }

void SevenMethodsWindow::BitBtn15Click() { esportaMemo(testi_.prefissoMemo); }

void SevenMethodsWindow::BitBtn7Click() { qv::showMessage(aiutoMetodi(testi_.aiutoFinale)); }
void SevenMethodsWindow::SpeedButton4Click() { qv::showMessage(kAiutoSegreti); }
void SevenMethodsWindow::SpeedButton5Click() { qv::showMessage(kAiutoRuota); }
