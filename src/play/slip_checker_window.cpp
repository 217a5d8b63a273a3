/*
 * Window for checking twenty slips of up to six numbers against the draws shown by its inherited
 * navigation panel. Editing a cell runs nChange, which recounts the filled slips and enables the
 * buttons. "Calcola", also run on every move of the panel through segnala, reads stakes, grid and
 * wheel through leggi, colours the cells from qv::checkSlips and qv::slipMarks, and keeps ultimo_
 * so that "Calcola Vincita" can price that same check through Form23 and show it in Form53. A
 * system handed over through esportaincontrollo is kept in sistema_ and shown twenty slips a page,
 * tracked by pagina_. The window also saves and opens the document of kind 68, prints a report,
 * and sends single rows to Form69.
 */
#include "play/slip_checker_window.h"

#include <QDir>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QtMath>

#include "archive/archive_state.h"
#include "collectors/documents.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "play/prize_calculator_window.h"
#include "play/prize_result_window.h"
#include "play/slip_printer_window.h"
#include "shared/look.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/web.h"
#include "statistics/ninety_numbers.h"

TForm22* Form22 = nullptr;

namespace {

const char* kCaption = "Quadrivento - Controllo Vincite Schede";
const char* kTutte = "Su Tutte le Ruote";
// The stakes at creation: ambo, terno, quaterna, cinquina.
const char* kPuntate[] = {"0,8", "0,2", "0", "0"};
// Indexed like the win classes of qv::ClassCounts: ambi, terni, quaterne, cinquine.
const char* kClassi[] = {"Ambi", "Terni", "Quaterne", "Cinquine"};
const QColor kSilver(192, 192, 192);

QString q(const std::string& s) { return QString::fromStdString(s); }

QString nomeCella(int slip, int cell) {
  // Slip 0 cell 0 is "n1", slip 1 cell 4 is "n10", and the sixth cell of slip 0 is "n5a". Cell
  // names n1 to n100 match the document's cell numbering.
  return cell < 5 ? QString("n%1").arg(5 * slip + cell + 1) : QString("n%1a").arg(5 * slip + 5);
}

QLabel* bianco(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet("font-weight:bold; color:white;");
  return label;
}

// The four totals of a result text, each on its line, green when above 0.
void scriviTotali(QTextCursor& cursor, const qv::ClassCounts& totals) {
  for (int c = 0; c < qv::kWinClasses; ++c) {
    play::append(cursor, "Totale ", play::kBlack, 10);
    play::append(cursor, kClassi[c], play::kBlue, 10);
    play::append(cursor, "= ", play::kBlack, 10);
    // Only the first three totals end in a newline, so the text has no trailing empty line. A zero
    // total is red.
    play::append(cursor, QString::number(totals[c]) + (c + 1 < qv::kWinClasses ? "\n" : ""),
                 totals[c] == 0 ? play::kRed : play::kGreen, 10);
  }
}

}  // namespace

TForm22::TForm22()
    : qv::PanelWindow("Form22", kCaption, qv::BoxNames::Lower, {.searchBox = "Edit7", .refresh = "SpeedButton3"}) {
  // Registers the window as the receiver of slip checks.
  qv::Registered<qv::SlipCheckReceiver>::set(this);
  auto* root = static_cast<QVBoxLayout*>(layout());
  // The panel is taken out of the root layout so it can be placed in the left column under the
  // logo.
  root->removeWidget(panel);

  auto* top = qv::look::panel("Panel1", this, qv::look::kOlive);
  auto* topRow = new QHBoxLayout(top);
  BitBtn7 = qv::helpButton("BitBtn7", top, qv::HelpLook::Plain);
  compilate = play::shadowed(top, "Label1", "Label2", "Schede Compilate: 0", qv::look::kNavy, 11,
                             "Schede Compilate: 20");
  QStringList wheels;
  for (const auto item : qv::kWheelItems) wheels << q(std::string(item));
  ComboBox1 = new qv::ComboBox("ComboBox1", top, wheels, kTutte);
  topRow->addWidget(BitBtn7);
  topRow->addWidget(compilate.box);
  topRow->addStretch();
  topRow->addWidget(bianco("Controlla i risultati delle 20 schede", top));
  topRow->addWidget(ComboBox1);
  root->addWidget(top);

  // The draw, the slips and the checks over a span on the left; the system's pages take the
  // whole height on the right, so that its banner shows whole.
  auto* work = new QVBoxLayout;
  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  Image6 = qv::look::productLogo(this, 18);
  left->addWidget(Image6, 0, Qt::AlignHCenter);
  left->addWidget(panel);
  auto* files = qv::look::panel("Panel5", this, qv::look::kOlive);
  auto* filesLayout = new QGridLayout(files);
  filesLayout->addWidget(bianco("Gestione delle Schede", files), 0, 0, 1, 2);
  BitBtn9 = new qv::Button("BitBtn9", files, "Apri Schede Salvate");
  BitBtn10 = new qv::Button("BitBtn10", files, "Salva Schede");
  Edit2 = new qv::EditBox("Edit2", files);
  stampa = play::shadowed(files, "Label52", "Label53", "Stampa le 0 Schede", qv::look::kNavy, 9, "Stampa le 20 Schede");
  BitBtn6 = new qv::Button("BitBtn6", files, "Stampa  su Carta");
  BitBtn6->setIcon(qv::look::printerIcon());
  // Opening and saving in the first column, printing in the second.
  filesLayout->addWidget(BitBtn9, 1, 0);
  filesLayout->addWidget(BitBtn10, 2, 0);
  filesLayout->addWidget(Edit2, 3, 0);
  filesLayout->addWidget(stampa.box, 1, 1, Qt::AlignHCenter);
  filesLayout->addWidget(BitBtn6, 2, 1);
  left->addWidget(files);
  left->addStretch();
  body->addLayout(left);

  auto* centre = new QVBoxLayout;
  auto* gridPanel = qv::look::panel("Panel2", this, qv::look::kOlive);
  auto* grid = new QGridLayout(gridPanel);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(2);
  for (int s = 0; s < qv::kSlips; ++s) {
    // Slips 1 to 10 fill the first block (columns 0 to 6) and slips 11 to 20 the second (columns 8
    // to 14). Slip 13 lands on row 2, column 8. Column 7 is the gap widened below.
    const int row = s % 10, column = (s / 10) * 8;
    etichette[s] = new qv::Label(QString("s%1a").arg(s + 1), gridPanel, QString("Sch. %1").arg(s + 1));
    etichette[s]->setMinimumWidth(56);
    etichette[s]->setStyleSheet("font-weight:bold;");
    qv::look::setColour(etichette[s], QPalette::WindowText, Qt::white);
    grid->addWidget(etichette[s], row, column);
    for (int c = 0; c < qv::kSlipCells; ++c) {
      auto* cell = new qv::EditBox(nomeCella(s, c), gridPanel);
      QFont bold = cell->font();
      bold.setBold(true);
      cell->setFont(bold);
      cell->setFixedWidth(32);
      cell->setAlignment(Qt::AlignCenter);
      celle[s][c] = cell;
      grid->addWidget(cell, row, column + 1 + c);
      // The slip index is bound with the handler so nChange can recolour that slip's caption.
      qv::bind(cell, this, &TForm22::nChange, s);
    }
  }
  grid->setColumnMinimumWidth(7, 12);
  centre->addWidget(gridPanel);

  auto* results = qv::look::panel("Panel3", this, qv::look::kOlive);
  auto* resultsLayout = new QGridLayout(results);
  BitBtn5 = new qv::Button("BitBtn5", results, "Calcola");
  BitBtn8 = new qv::Button("BitBtn8", results, "Pulisci Tutto");
  memo1 = play::resultBox("memo1", results);
  memo1->setMinimumHeight(120);
  spesa = play::shadowed(results, "Label42", "Label43", "Spesa x 1 Scheda: 1 €", QColor(255, 0, 0), 9,
                         "Spesa x 1 Scheda: 9999,99 €");
  // The four stakes two by two.
  auto* stakes = new QGridLayout;
  // Each stake box is created through its member pointer. Index i goes to row i / 2 and column
  // 2·(i % 2), with its caption in the next column: ambo and terno on the first row, quaterna and
  // cinquina on the second.
  const std::pair<qv::EditBox**, std::pair<const char*, const char*>> stakeBoxes[] = {
      {&Edit5, {"Edit5", "x Ambo"}}, {&Edit6, {"Edit6", "x Terno"}}, {&Edit8, {"Edit8", "x Quat"}},
      {&Edit9, {"Edit9", "x Cinq"}}};
  for (int i = 0; i < 4; ++i) {
    *stakeBoxes[i].first = new qv::EditBox(stakeBoxes[i].second.first, results, kPuntate[i]);
    (*stakeBoxes[i].first)->setFixedWidth(56);
    stakes->addWidget(*stakeBoxes[i].first, i / 2, 2 * (i % 2));
    stakes->addWidget(bianco("€ " + QString(stakeBoxes[i].second.second), results), i / 2, 2 * (i % 2) + 1);
  }
  BitBtn14 = new qv::Button("BitBtn14", results, "Calcola Vincita");
  resultsLayout->addWidget(BitBtn5, 0, 0);
  resultsLayout->addWidget(BitBtn8, 1, 0);
  resultsLayout->addWidget(memo1, 0, 1, 4, 1);
  resultsLayout->setRowStretch(3, 1);  // the buttons and stakes at the top, the result text as tall as the panel
  resultsLayout->addWidget(spesa.box, 0, 2, Qt::AlignHCenter);
  resultsLayout->addLayout(stakes, 1, 2);
  resultsLayout->addWidget(BitBtn14, 2, 2);
  centre->addWidget(results, 1);
  body->addLayout(centre, 1);
  work->addLayout(body, 1);

  auto* range = qv::look::panel("Panel4", this, qv::look::kNavy);
  auto* rangeLayout = new QGridLayout(range);
  rangeLayout->addWidget(bianco("Controlla in Più Estrazioni", range), 0, 0, 1, 2);
  rangeLayout->addWidget(bianco("Controlla i risultati ottenuti dalle 20 schede dalla Estrazione", range), 1, 0);
  Edit1 = new qv::EditBox("Edit1", range);
  Edit1->setToolTip("Scrivi l'estrazione di partenza per il controllo delle schede");
  UpDown1 = new QSpinBox(range);
  UpDown1->setObjectName("UpDown1");
  Edit3 = new qv::EditBox("Edit3", range);
  Edit3->setToolTip("Scrivi l'estrazione di arrivo per il controllo delle schede");
  UpDown2 = new QSpinBox(range);
  UpDown2->setObjectName("UpDown2");
  // The spin boxes are narrowed and their text made transparent so only the arrows show; the edit
  // beside each holds the number.
  for (QSpinBox* spin : {UpDown1, UpDown2}) {
    spin->setFixedWidth(20);
    spin->setStyleSheet("QSpinBox { color: transparent; }");
  }
  // Arrow steps write into the edit, but typing in the edit does not move the spin box.
  connect(UpDown1, &QSpinBox::valueChanged, Edit1, [this](int v) { Edit1->write(QString::number(v)); });
  connect(UpDown2, &QSpinBox::valueChanged, Edit3, [this](int v) { Edit3->write(QString::number(v)); });
  auto* span = new QHBoxLayout;
  span->addWidget(Edit1);
  span->addWidget(UpDown1);
  span->addWidget(bianco("alla Estrazione", range));
  span->addWidget(Edit3);
  span->addWidget(UpDown2);
  BitBtn11 = new qv::Button("BitBtn11", range, "Vai!");
  span->addWidget(BitBtn11);
  Gauge2 = new QProgressBar(range);
  Gauge2->setObjectName("Gauge2");
  Gauge2->setValue(0);
  span->addWidget(Gauge2, 1);
  rangeLayout->addLayout(span, 1, 1);
  auto* lists = new QHBoxLayout;
  const std::pair<qv::ComboBox**, std::pair<const char*, const char*>> listBoxes[] = {
      {&ComboBox2, {"ComboBox2", "Estr. con Ambi"}},
      {&ComboBox3, {"ComboBox3", "Estr. con Terni"}},
      {&ComboBox4, {"ComboBox4", "Estr. con Quaterne"}},
      {&ComboBox5, {"ComboBox5", "Estr. con Cinquine"}}};
  for (const auto& [box, names] : listBoxes) {
    lists->addWidget(bianco(names.second, range));
    *box = new qv::ComboBox(names.first, range, {}, "");
    (*box)->setMinimumWidth(70);
    lists->addWidget(*box);
  }
  rangeLayout->addLayout(lists, 2, 0, 1, 2);
  work->addWidget(range);

  auto* main = new QHBoxLayout;
  main->addLayout(work, 1);
  auto* pages = qv::look::panel("Panel6", this, qv::look::kNavy);
  auto* pagesLayout = new QVBoxLayout(pages);
  pagesLayout->addWidget(bianco("Tot Schede", pages));
  Edit14 = new qv::EditBox("Edit14", pages, "0");
  Edit14->setReadOnly(true);
  pagesLayout->addWidget(Edit14);
  pagesLayout->addWidget(bianco("Schede Visualizzate", pages));
  visualizzate = play::shadowed(pages, "Label30", "Label31", "~", QColor(0, 0, 255), 9, "241 - 260");
  pagesLayout->addWidget(visualizzate.box);
  richedit1 = play::resultBox("richedit1", pages);
  richedit1->setFixedWidth(150);
  // On the panel's navy the silver banner and lines, and the red page, stand out.
  qv::look::setColour(richedit1, QPalette::Base, qv::look::kNavy);
  pagesLayout->addWidget(richedit1, 1);
  pagesLayout->addWidget(bianco("Cambia Schede", pages));
  auto* arrows = new QHBoxLayout;
  BitBtn12 = new qv::Button("BitBtn12", pages);
  BitBtn12->setIcon(qv::look::arrowIcon(false));
  BitBtn13 = new qv::Button("BitBtn13", pages);
  BitBtn13->setIcon(qv::look::arrowIcon(true));
  arrows->addWidget(BitBtn12);
  arrows->addWidget(BitBtn13);
  pagesLayout->addLayout(arrows);
  main->addWidget(pages);
  root->addLayout(main, 1);

  // These stay disabled until nChange finds filled slips, a check has run ("Calcola Vincita"), or
  // a system has more than one page (the arrows).
  for (QWidget* w : std::initializer_list<QWidget*>{BitBtn5, BitBtn11, BitBtn10, Edit2, BitBtn6, BitBtn14, BitBtn12,
                                                    BitBtn13})
    w->setEnabled(false);
  // The banner is written before its height is taken, so the page list is tall enough for the
  // whole banner.
  banner();
  richedit1->setMinimumHeight(qCeil(richedit1->document()->size().height()) + 2 * richedit1->frameWidth());
  // "~" hides the range pair until a system is shown in pages.
  mostraVisualizzate("~");

  // Every move of the draw panel re-runs the check on the newly shown draw.
  panel->segnala = [this](qv::Move) { BitBtn5Click(); };
  qv::bind(BitBtn5, this, &TForm22::BitBtn5Click);
  qv::bind(BitBtn8, this, &TForm22::BitBtn8Click);
  qv::bind(BitBtn7, this, &TForm22::BitBtn7Click);
  qv::bind(BitBtn14, this, &TForm22::BitBtn14Click);
  qv::bind(BitBtn13, this, &TForm22::BitBtn13Click);
  qv::bind(BitBtn12, this, &TForm22::BitBtn12Click);
  qv::bind(BitBtn11, this, &TForm22::BitBtn11Click);
  qv::bind(ComboBox2, this, &TForm22::ComboBox2Change);
  qv::bind(ComboBox3, this, &TForm22::ComboBox3Change);
  qv::bind(ComboBox4, this, &TForm22::ComboBox4Change);
  qv::bind(ComboBox5, this, &TForm22::ComboBox5Change);
  qv::bind(BitBtn10, this, &TForm22::BitBtn10Click);
  qv::bind(BitBtn9, this, &TForm22::BitBtn9Click);
  qv::bind(BitBtn6, this, &TForm22::BitBtn6Click);
  qv::bind(Image6, this, &TForm22::Image6Click);

  // Only the opener is given for kind 68; apriDocumento decides whether the lines are a slip
  // document.
  registraDocumento(68, {nullptr, {}, {}, [this](const std::vector<std::string>& lines, const QString& name) {
                           return apriDocumento(lines, name);
                         }});
}

void TForm22::FormCreate() {
  const int last = archiveState.ultimaestrazione;
  // Setting the range can clamp the value and emit valueChanged, while a later setValue to the
  // same value emits nothing. The edits are therefore written explicitly at the end. With last
  // draw 500 the span starts at 490 and ends at 500; with last draw 5 it runs from 1 to 5.
  UpDown1->setRange(1, std::max(1, last));
  UpDown1->setValue(std::max(1, last - 10));
  UpDown2->setRange(2, std::max(2, last));
  UpDown2->setValue(std::max(2, last));
  Edit1->write(QString::number(UpDown1->value()));
  Edit3->write(QString::number(UpDown2->value()));
}

// --- The grid ----------------------------------------------------------------------------

qv::GridTexts TForm22::testi() const {
  qv::GridTexts texts;
  for (int s = 0; s < qv::kSlips; ++s)
    for (int c = 0; c < qv::kSlipCells; ++c) texts[s][c] = celle[s][c]->text().toStdString();
  return texts;
}

qv::SlipStakeTexts TForm22::puntate() const {
  return {Edit5->text().toStdString(), Edit6->text().toStdString(), Edit8->text().toStdString(),
          Edit9->text().toStdString()};
}

// Recounts the whole grid on every edit. A slip with any of its first five cells filled enables
// saving, the name box and printing. Checking, alone or over a span, is enabled by any filled
// cell, a sixth cell included. Only the edited slip's caption is recoloured.
void TForm22::nChange(int slip) {
  const qv::GridTexts texts = testi();
  bool firstFive = false, any = false;
  int filled = 0;
  for (const auto& s : texts) {
    const bool full = qv::slipFilled(s);
    firstFive = firstFive || full;
    any = any || full || !s[5].empty();
    filled += full;
  }
  for (QWidget* w : std::initializer_list<QWidget*>{BitBtn10, Edit2, BitBtn6}) w->setEnabled(firstFive);
  BitBtn5->setEnabled(any);
  BitBtn11->setEnabled(any);
  qv::look::setColour(etichette[slip], QPalette::WindowText, qv::slipFilled(texts[slip]) ? Qt::yellow : Qt::white);
  compilate.write("Schede Compilate: " + QString::number(filled));
  stampa.write("Stampa le " + QString::number(filled) + " Schede");
}

// Writes in the same grid order readSlipGrid reads.
void TForm22::scriviGriglia(const qv::GridTexts& texts) {
  // Grid order: the first five cells of every slip, then the sixth cells.
  for (int s = 0; s < qv::kSlips; ++s)
    for (int c = 0; c < 5; ++c) celle[s][c]->write(q(texts[s][c]));
  for (int s = 0; s < qv::kSlips; ++s) celle[s][5]->write(q(texts[s][5]));
}

void TForm22::puliscienne() {
  // A default GridTexts holds only empty strings, so all 120 cells are blanked.
  const qv::GridTexts empty;
  scriviGriglia(empty);
}

void TForm22::puliscigiallo() {
  for (const auto& slip : celle)
    for (qv::EditBox* cell : slip) play::mark(cell, qv::Mark::None);
  // Clears the marks on the slip cells and on the panel's draw cells alike.
  for (qv::EditBox* cell : panel->caselle) play::mark(cell, qv::Mark::None);
}

void TForm22::banner() {
  richedit1->clear();
  QTextCursor cursor(richedit1->document());
  const QFont font("Bauhaus 93", 17, QFont::Bold);
  // One capital a line: the lines stand a quarter of a capital apart, so the two words show whole.
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignCenter);
  // The line height is fixed at five quarters of a capital's height; a cap height of 16 px gives
  // 20 px lines.
  centred.setLineHeight(QFontMetrics(font).capHeight() * 5 / 4, QTextBlockFormat::FixedHeight);
  cursor.setBlockFormat(centred);
  QTextCharFormat format;
  format.setFont(font);
  format.setForeground(kSilver);
  const QString lines[] = {"", "C", "O", "N", "T", "R", "O", "L", "L", "O", "", "S", "I", "S", "T", "E", "M", "A"};
  // The last line gets no newline, so no empty block is left after the banner.
  for (int i = 0; i < 18; ++i) cursor.insertText(lines[i] + (i < 17 ? "\n" : ""), format);
  richedit1->moveCursor(QTextCursor::Start);  // the banner is read from its top
}

// Puts the window back to its state at creation: cells, result text, span lists, marks, wheel,
// stakes, page controls, captions, title, system pages and the last check.
void TForm22::BitBtn8Click() {
  puliscienne();
  memo1->clear();
  for (qv::ComboBox* list : {ComboBox2, ComboBox3, ComboBox4, ComboBox5}) {
    list->clear();
    list->write("");
  }
  puliscigiallo();
  ComboBox1->write(kTutte);
  qv::EditBox* stakes[] = {Edit5, Edit6, Edit8, Edit9};
  for (int i = 0; i < 4; ++i) stakes[i]->write(kPuntate[i]);
  for (qv::Button* b : {BitBtn14, BitBtn13, BitBtn12}) b->setEnabled(false);
  Edit14->setText("0");
  mostraVisualizzate("~");
  banner();
  for (int s = 0; s < qv::kSlips; ++s) etichette[s]->setText(QString("Sch. %1").arg(s + 1));
  setWindowTitle(kCaption);
  linee_.clear();
  sistema_.clear();
  pagina_ = 0;
  ultimo_ = {};
}

// --- The check ---------------------------------------------------------------------------

std::optional<TForm22::Letture> TForm22::leggi() {
  const auto stake = qv::slipStake(puntate(), false);
  if (const auto* refusal = std::get_if<qv::StakeRefusal>(&stake)) {
    qv::EditBox* boxes[] = {Edit5, Edit6, Edit8, Edit9};
    boxes[refusal->box]->setFocus();
    qv::showMessage(q(refusal->message));
    return std::nullopt;
  }
  const auto grid = qv::readSlipGrid(testi());
  if (const auto* bad = std::get_if<qv::CellRef>(&grid)) {
    qv::EditBox* cell = celle[bad->slip][bad->cell];
    cell->setFocus();
    qv::showMessage(q(qv::invalidCellMessage(etichette[bad->slip]->text().toStdString(), cell->text().toStdString())));
    return std::nullopt;
  }
  const auto wheel = play::ruotaScelta(ComboBox1);
  if (!wheel) return std::nullopt;
  return Letture{std::get<qv::SlipGrid>(grid), std::get<qv::Cents>(stake), *wheel};
}

void TForm22::BitBtn5Click() {
  const auto read = leggi();
  if (!read) return;
  spesa.write("Spesa x 1 Scheda: " + q(qv::formatAmount(read->spesa)) + " €");
  const qv::DrawCells draw = play::estrazioneDi(*panel);
  const qv::SlipCheck check = qv::checkSlips(read->grid, draw, read->ruota);
  const qv::SlipMarks marks = qv::slipMarks(read->grid, draw, read->ruota, check);
  // Every draw cell and slip cell receives a mark on each run, replacing the marks of the previous
  // check.
  for (int i = 0; i < qv::kDrawCells; ++i) play::mark(panel->caselle[i], marks.draw[i]);
  for (int s = 0; s < qv::kSlips; ++s)
    for (int c = 0; c < qv::kSlipCells; ++c) play::mark(celle[s][c], marks.slips[s][c]);

  // The check is saved so that "Calcola Vincita" prices this check even if the cells are edited
  // afterwards.
  ultimo_.perSlip.assign(check.perSlip.begin(), check.perSlip.end());
  ultimo_.sizes.clear();
  for (const auto& slip : read->grid) ultimo_.sizes.push_back(qv::slipSize(slip));
  ultimo_.ruota = ComboBox1->text();
  ultimo_.estrazione = "nella Estrazione " + panel->tot->text() + " del " + panel->gg->text() + "/" +
                       panel->mm->text() + "/" + panel->aa->text();
  mostraRisultati(check.totals);
  BitBtn14->setEnabled(true);
}

void TForm22::mostraRisultati(const qv::ClassCounts& totals) {
  memo1->clear();
  QTextCursor cursor(memo1->document());
  play::append(cursor, "Risultati Ottenuti alla Estrazione ", play::kBlack);
  play::append(cursor, panel->tot->text() + "\n", play::kRed);
  play::append(cursor, " " + ComboBox1->text() + "\n\n", play::kBlue);
  scriviTotali(cursor, totals);
}

void TForm22::BitBtn14Click() {
  const qv::SlipStakeTexts stakes = puntate();
  qv::EditBox* boxes[] = {Edit5, Edit6, Edit8, Edit9};
  // A stake typed with a point is put back to its starting text, and nothing is priced.
  if (const auto box = qv::firstSlipStakeWithPoint(stakes)) {
    boxes[*box]->write(kPuntate[*box]);
    boxes[*box]->setFocus();
    qv::showMessage(q(qv::pointResetMessage(*box)));
    return;
  }
  const auto stake = qv::slipStake(stakes, true);
  if (const auto* refusal = std::get_if<qv::StakeRefusal>(&stake)) {
    boxes[refusal->box]->setFocus();
    qv::showMessage(q(refusal->message));
    return;
  }
  // Each slip's combinations priced by the calculator at the slip's own count of numbers.
  const qv::Winnings winnings =
      qv::slipWinnings(ultimo_.perSlip, ultimo_.sizes, stakes, ultimo_.ruota == kTutte,
                       [](const qv::CalculatorInputs& inputs) { return Form23->pilota(inputs); });
  // With no system in pages the caption covers slips 1 to 20.
  const QString range = visualizzate.text() == "~" ? "1 - 20" : visualizzate.text();
  Form53->mostraVinciteSchede(winnings, "Le Vincite delle Schede " + range, ultimo_.ruota, ultimo_.estrazione);
}

// --- Pages of a system ------------------------------------------------------------------

void TForm22::scriviLista() {
  richedit1->clear();
  QTextCursor cursor(richedit1->document());
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignCenter);
  cursor.setBlockFormat(centred);
  const int first = pagina_ * qv::kPageSlips;
  for (int i = 0; i < linee_.size(); ++i) {
    QTextCharFormat format;
    format.setFont(QFont("MS Sans Serif", 8, QFont::Bold));
    format.setForeground(i >= first && i < first + qv::kPageSlips ? play::kRed : kSilver);
    cursor.insertText(linee_[i] + (i + 1 < linee_.size() ? "\n" : ""), format);
  }
  const QTextBlock block = richedit1->document()->findBlockByNumber(first);
  if (block.isValid()) {
    // Scrolling to the bottom first means ensureCursorVisible then moves up only as far as the
    // page's first line, which lands at the top of the view.
    richedit1->verticalScrollBar()->setValue(richedit1->verticalScrollBar()->maximum());
    richedit1->setTextCursor(QTextCursor(block));
    richedit1->ensureCursorVisible();
  }
}

void TForm22::mostraVisualizzate(const QString& range) {
  // "~" stands for no system in pages: the pair keeps it for "Calcola Vincita" and shows nothing.
  visualizzate.write(range);
  for (QLabel* label : {visualizzate.coloured, visualizzate.white}) label->setVisible(range != "~");
}

// The page is set before the list is written, because scriviLista colours and scrolls by pagina_.
void TForm22::mostraPagina(int page) {
  pagina_ = page;
  scriviGriglia(qv::pageSlips(sistema_, page));
  for (int s = 0; s < qv::kSlips; ++s) etichette[s]->setText(q(qv::pageSlipCaption(page, s)));
  mostraVisualizzate(q(qv::pageRange(page)));
  BitBtn12->setEnabled(page > 0);
  BitBtn13->setEnabled(qv::hasNextPage(static_cast<int>(sistema_.size()), page));
  scriviLista();
}

void TForm22::BitBtn13Click() {
  if (!qv::hasNextPage(static_cast<int>(sistema_.size()), pagina_)) return;
  mostraPagina(pagina_ + 1);
  // The marks and totals are re-checked against the new page's slips.
  BitBtn5Click();
}

void TForm22::BitBtn12Click() {
  if (pagina_ == 0) return;
  mostraPagina(pagina_ - 1);
  BitBtn5Click();
}

bool TForm22::esportaincontrollo(const qv::SystemHandOver& handOver) {
  const auto system = play::consegnaValida(handOver, linee_);
  // An invalid handover leaves the window unchanged and returns false.
  if (!system) return false;
  sistema_ = system->slips;
  Edit14->setText(QString::number(sistema_.size()));
  ComboBox1->write(q(handOver.wheel));
  qv::EditBox* stakes[] = {Edit5, Edit6, Edit8, Edit9};
  for (int i = 0; i < 4; ++i) stakes[i]->write(q(handOver.stakes[i]));
  mostraPagina(0);
  // The panel is moved to the system's starting draw by writing its search box and pressing its
  // refresh button.
  panel->cerca->write(QString::number(system->startDraw));
  panel->aggiorna->press();
  showWindow();
  return true;
}

// Only the first five cells of slips 1 to 10 are cleared and refilled, with at most ten lines of
// five numbers. The sixth cells and slips 11 to 20 keep their texts.
void TForm22::controllaSchede(const std::vector<QStringList>& linee, const QString& ruota) {
  panel->copiaestrazione();
  for (int s = 0; s < qv::kSlips / 2; ++s)
    for (int c = 0; c < 5; ++c) celle[s][c]->write("");
  memo1->clear();
  for (int s = 0; s < std::min<int>(linee.size(), qv::kSlips / 2); ++s)
    for (int c = 0; c < std::min<int>(linee[s].size(), 5); ++c) celle[s][c]->write(linee[s][c]);
  ComboBox1->write(ruota);
  showWindow();
  puliscigiallo();
  // When the panel is short of the last draw, it is moved one step forward.
  if (panel->tot->text().toInt() < archiveState.ultimaestrazione) panel->avanti->press();
}

// --- The check over a span --------------------------------------------------------------

void TForm22::BitBtn11Click() {
  const auto read = leggi();
  if (!read) return;
  const auto span = qv::checkSpan(Edit1->text().toStdString(), Edit3->text().toStdString(),
                                  archiveState.ultimaestrazione);
  if (const auto* refusal = std::get_if<std::string>(&span)) {
    qv::showMessage(q(*refusal));
    return;
  }
  // The cells, stakes and wheel have already passed leggi, so the span is the only input left to
  // check.
  const qv::Span checked = std::get<qv::Span>(span);
  const qv::SpanCheck result = qv::checkOverSpan(archiveState.archivio, read->grid, read->ruota, checked);
  qv::ComboBox* lists[] = {ComboBox2, ComboBox3, ComboBox4, ComboBox5};
  for (int c = 0; c < qv::kWinClasses; ++c) {
    QStringList draws;
    for (const int d : result.draws[c]) draws << QString::number(d);
    lists[c]->clear();
    lists[c]->addItems(draws);
    // Each list shows its latest draw, or nothing when the class never came out.
    lists[c]->write(draws.isEmpty() ? QString() : draws.last());
  }
  // The viewer ends on the draw after the span, checked and marked as the last step left it.
  panel->cerca->write(QString::number(result.shownDraw));
  panel->aggiorna->press();

  memo1->clear();
  QTextCursor cursor(memo1->document());
  play::append(cursor, "Risultati Ottenuti dalla Estr. ", play::kBlack);
  play::append(cursor, QString::number(checked.first) + "\n", play::kRed);
  play::append(cursor, "alla Estr. ", play::kBlack);
  play::append(cursor, QString::number(checked.last), play::kRed);
  play::append(cursor, " " + ComboBox1->text() + "\n\n", play::kBlue);
  scriviTotali(cursor, result.totals);
  Gauge2->setValue(0);
}

void TForm22::cercaLista(qv::ComboBox* list) {
  // The draw picked in a list is shown in the panel.
  panel->cerca->write(list->text());
  panel->aggiorna->press();
}

void TForm22::ComboBox2Change() { cercaLista(ComboBox2); }
void TForm22::ComboBox3Change() { cercaLista(ComboBox3); }
void TForm22::ComboBox4Change() { cercaLista(ComboBox4); }
void TForm22::ComboBox5Change() { cercaLista(ComboBox5); }

// --- Saved slips and print --------------------------------------------------------------

void TForm22::BitBtn10Click() {
  const QString name = Edit2->text();
  // An empty name and an invalid name get different messages.
  if (name.isEmpty() || !qv::validSlipsName(name.toStdString())) {
    Edit2->setFocus();
    qv::showMessage(name.isEmpty() ? "Attenzione: devi inserire un nome che identifichi le schede che vuoi salvare "
                                     "nella finestra bianca sotto il pulsante 'Salva'."
                                   : q(std::string(qv::kInvalidNameMessage)));
    return;
  }
  const auto grid = qv::readSlipGrid(testi());
  if (const auto* bad = std::get_if<qv::CellRef>(&grid)) {
    celle[bad->slip][bad->cell]->setFocus();
    qv::showMessage(q(qv::invalidCellMessage(etichette[bad->slip]->text().toStdString(),
                                             celle[bad->slip][bad->cell]->text().toStdString())));
    return;
  }
  if (!play::ruotaScelta(ComboBox1)) return;
  const QString folder = qv::filesFolder();
  const QString path = folder + "/" + name + ".sch";
  // Saving over an existing file needs a yes; a no leaves everything as it was.
  if (qv::fileExists(path) && !qv::askYesNo("Attenzione: hai già salvato altre schede con il nome: " + name +
                                            ", il file verrà sostituito. Vuoi Continuare?"))
    return;
  // The texts are saved as they stand, not the readings, and the write goes through
  // writeFileAtomically.
  qv::writeFileAtomically(path, qv::documentBytes(qv::slipsDocumentLines({testi(), ComboBox1->text().toStdString()})));
  // Saving and the name box stay disabled until the next cell edit runs nChange.
  BitBtn10->setEnabled(false);
  qv::showMessage("File \"" + name + "\" Salvato nella Cartella " + QDir::toNativeSeparators(folder));
  Edit2->write("");
  Edit2->setEnabled(false);
}

void TForm22::BitBtn9Click() {
  bool firstCells = false;
  // The confirmation is asked only when some slip's first cell holds text.
  for (const auto& slip : celle) firstCells = firstCells || !slip[0]->text().isEmpty();
  if (firstCells && !qv::askYesNo("Attenzione: aprendo delle schede salvate perderai i dati attualmente "
                                  "visualizzati. Vuoi Continuare?"))
    return;
  MainForm->apriDocumento(68);
}

DocumentOwner::Opened TForm22::apriDocumento(const std::vector<std::string>& lines, const QString& name) {
  const auto document = qv::readSlipsDocument(lines);
  // An invalid document leaves the window untouched.
  if (!document) return DocumentOwner::Opened::Invalid;
  // The window is reset first, system pages included, so nothing of the previous slips remains.
  BitBtn8Click();
  scriviGriglia(document->grid);
  ComboBox1->write(q(document->scope));
  setWindowTitle("Controlla se hai vinto - File Aperto: " + name);
  return DocumentOwner::Opened::Loaded;
}

void TForm22::BitBtn6Click() {
  qv::SlipsReport report{windowTitle().toStdString(), ComboBox1->text().toStdString(),
                         compilate.text().toStdString(), testi(), {}};
  const QString results = memo1->toPlainText();
  // An empty result box adds no lines, so slipsReportLines puts in its single blank line.
  if (!results.isEmpty())
    for (const QString& line : results.split('\n')) report.results.push_back(line.toStdString());
  QStringList lines;
  for (const auto& line : qv::slipsReportLines(report)) lines << q(line);
  qv::stampaanteprima(lines);
}

void TForm22::BitBtn7Click() {
  qv::showMessage(
      "Indica la ruota in cui hai giocato i numeri, compila da 1 a 20 schede con 2 o 3 o 4 o 5 o 6 numeri ognuna e "
      "clicca il pulsante 'Calcola'. I numeri sortiti verranno evidenziati in rosso a sinistra e in giallo a destra, "
      "mentre se otterrai degli ambi o risultati maggiori verranno mostrati in verde. Con i pulsanti sotto "
      "l'estrazione puoi spostarti tra le estrazioni e le schede verranno controllate di nuovo. Con 'Controlla in "
      "Più Estrazioni' controlli le schede in tutte le estrazioni comprese fra quelle che indichi, e con 'Calcola "
      "Vincita' vedi quanto hanno vinto le schede. Puoi salvare le schede e riaprirle in seguito; se hai importato "
      "un sistema, le frecce di 'Cambia Schede' ti mostrano le sue schede 20 alla volta.");
}

void TForm22::Image6Click() { qv::web::lanciabrowser(); }

// --- The rows on the slip printer ---------------------------------------------------------

void TForm22::stampaRiga(int riga) {
  // riga is the slip's number counted from 1; passadatistampa reads that slip's cells through
  // rigaDaStampare_.
  rigaDaStampare_ = riga;
  passadatistampa();
}

// SpeedButton27 sends the first slip, and SpeedButton1 to SpeedButton20, without SpeedButton3,
// send slips 2 to 20.
void TForm22::SpeedButton27Click() { stampaRiga(1); }
void TForm22::SpeedButton1Click() { stampaRiga(2); }
void TForm22::SpeedButton2Click() { stampaRiga(3); }
void TForm22::SpeedButton4Click() { stampaRiga(4); }
void TForm22::SpeedButton5Click() { stampaRiga(5); }
void TForm22::SpeedButton6Click() { stampaRiga(6); }
void TForm22::SpeedButton7Click() { stampaRiga(7); }
void TForm22::SpeedButton8Click() { stampaRiga(8); }
void TForm22::SpeedButton9Click() { stampaRiga(9); }
void TForm22::SpeedButton10Click() { stampaRiga(10); }
void TForm22::SpeedButton11Click() { stampaRiga(11); }
void TForm22::SpeedButton12Click() { stampaRiga(12); }
void TForm22::SpeedButton13Click() { stampaRiga(13); }
void TForm22::SpeedButton14Click() { stampaRiga(14); }
void TForm22::SpeedButton15Click() { stampaRiga(15); }
void TForm22::SpeedButton16Click() { stampaRiga(16); }
void TForm22::SpeedButton17Click() { stampaRiga(17); }
void TForm22::SpeedButton18Click() { stampaRiga(18); }
void TForm22::SpeedButton19Click() { stampaRiga(19); }
void TForm22::SpeedButton20Click() { stampaRiga(20); }

void TForm22::passadatistampa() {
  QStringList numeri;
  // All six cells are sent, empty ones included.
  for (const qv::EditBox* cell : celle[rigaDaStampare_ - 1]) numeri << cell->text();
  // From a cleared slip, so that nothing left on the slip printer is printed with the row.
  Form69->SpeedButton6Click();
  Form69->inviaschedina(numeri, {Edit5->text(), Edit6->text(), Edit8->text(), Edit9->text()}, ComboBox1->text());
}
