/*
 * Shows a developed system slip by slip against a draw and prices its winnings. esportaincontrollo
 * takes in the handed-over system, fills linee_ and sistema_, the stakes, the draw panel and the
 * wheel, then checks every slip. Moving by slip number, by the arrows or by the class lists all
 * ends in mostraScheda. That call updates schedacorrente, the list, the six boxes and the
 * single-slip check. BitBtn9Click checks all slips, fills the class lists and totals, and keeps
 * perScheda_, which BitBtn6Click prices through the Form23 calculator.
 */
#include "play/system_checker_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "play/play_state.h"
#include "play/prize_calculator_window.h"
#include "shared/look.h"
#include "shared/result_controls.h"
#include "shared/web.h"
#include "statistics/ninety_numbers.h"

TForm46* Form46 = nullptr;

namespace {

// Matches the ComboBox1 item for all wheels. BitBtn6Click compares the ruota label with it to
// price a check made on every wheel.
const char* kTutte = "Su Tutte le Ruote";
// Only a list holding slips shows this text; an empty list shows empty text.
const char* kSelezionaScheda = "Seleziona Scheda";  // what a filled list shows
const char* kClassi[] = {"Ambi", "Terni", "Quaterne", "Cinquine"};

QString q(const std::string& s) { return QString::fromStdString(s); }

QLabel* bianco(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet("font-weight:bold; color:white;");
  return label;
}

qv::Label* valore(const QString& name, QWidget* parent, const QString& text = "0") {
  auto* label = new qv::Label(name, parent, text);
  label->setMinimumWidth(70);
  label->setStyleSheet("font-weight:bold; background:black; color:#00ffff; padding:2px;");
  return label;
}

}  // namespace

TForm46::TForm46()
    : qv::PanelWindow("Form46", "Form46", qv::BoxNames::Lower, {.searchBox = "Edit7", .refresh = "SpeedButton3"}) {
  qv::Registered<qv::SystemCheckReceiver>::set(this);
  auto* root = static_cast<QVBoxLayout*>(layout());
  // The panel is lifted out of the root layout and placed again in the left column, under the
  // logo.
  root->removeWidget(panel);
  auto* body = new QHBoxLayout;

  auto* left = new QVBoxLayout;
  Image6 = qv::look::productLogo(this, 18);
  left->addWidget(Image6, 0, Qt::AlignHCenter);
  left->addWidget(panel);
  body->addLayout(left);

  auto* centre = qv::look::panel("Panel1", this, qv::look::kOlive);
  auto* c = new QGridLayout(centre);
  BitBtn7 = qv::helpButton("BitBtn7", centre, qv::HelpLook::Plain);
  c->addWidget(BitBtn7, 0, 0);
  c->addWidget(bianco("Totale Schede", centre), 0, 1);
  Edit14 = new qv::EditBox("Edit14", centre, "0");
  Edit14->setReadOnly(true);
  Edit14->setFixedWidth(50);
  c->addWidget(Edit14, 0, 2);
  c->addWidget(bianco("Visualizza Scheda", centre), 0, 3);
  Edit1 = new qv::EditBox("Edit1", centre, "1");
  Edit1->setFixedWidth(50);
  c->addWidget(Edit1, 0, 4);
  // Each shadowed label is sized for its longest text, such as "Scheda 9999", so the centre panel
  // does not resize as the slip number grows.
  scheda = play::shadowed(centre, "Label23", "Label43", "Scheda 1", QColor(255, 0, 0), 12, "Scheda 9999");
  c->addWidget(scheda.box, 1, 0, 1, 5, Qt::AlignHCenter);
  auto* numbers = new QHBoxLayout;
  SpeedButton2 = new qv::Button("SpeedButton2", centre);
  SpeedButton2->setIcon(qv::look::arrowIcon(false));
  SpeedButton2->setToolTip("Spostati alla Schedina Precedente");
  numbers->addWidget(SpeedButton2);
  for (int b = 0; b < 6; ++b) {
    n[b] = new qv::EditBox(QString("n%1").arg(b + 1), centre, "12");
    QFont bold = n[b]->font();
    bold.setBold(true);
    n[b]->setFont(bold);
    n[b]->setFixedWidth(34);
    n[b]->setAlignment(Qt::AlignCenter);
    numbers->addWidget(n[b]);
  }
  SpeedButton1 = new qv::Button("SpeedButton1", centre);
  SpeedButton1->setIcon(qv::look::arrowIcon(true));
  SpeedButton1->setToolTip("Spostati alla Schedina Successiva");
  numbers->addWidget(SpeedButton1);
  c->addLayout(numbers, 2, 0, 1, 5);
  BitBtn5 = new qv::Button("BitBtn5", centre, "Calcola");
  // BitBtn5 stays hidden. Its check runs from the draw panel, from slip moves and from
  // mostraScheda.
  BitBtn5->hide();
  risultati = play::shadowed(centre, "Label3", "Label4", "I Risultati Ottenuti dalla Scheda 1", qv::look::kNavy, 9,
                             "I Risultati Ottenuti dalla Scheda 9999");
  c->addWidget(risultati.box, 3, 0, 1, 5, Qt::AlignHCenter);
  memo1 = play::resultBox("memo1", centre);
  memo1->setMinimumHeight(90);
  c->addWidget(memo1, 4, 0, 1, 5);
  QStringList wheels;
  for (const auto item : qv::kWheelItems) wheels << q(std::string(item));
  ComboBox1 = new qv::ComboBox("ComboBox1", centre, wheels, kTutte);
  c->addWidget(ComboBox1, 5, 0, 1, 3);
  BitBtn9 = new qv::Button("BitBtn9", centre, "Controlla Tutte le Schede");
  c->addWidget(BitBtn9, 5, 3, 1, 2);
  const std::pair<qv::ComboBox**, std::pair<const char*, const char*>> lists[] = {
      {&ComboBox2, {"ComboBox2", "Schede con Ambi"}},
      {&ComboBox3, {"ComboBox3", "Schede con Terni"}},
      {&ComboBox4, {"ComboBox4", "Schede con Quat"}},
      {&ComboBox5, {"ComboBox5", "Schede con Cinq"}}};
  const std::pair<qv::Label**, std::pair<const char*, const char*>> totals[] = {
      {&totambi, {"totambi", "Tot Ambi:"}},
      {&totterni, {"totterni", "Tot Terni:"}},
      {&totquaterne, {"totquaterne", "Tot Quat:"}},
      {&totcinquine, {"totcinquine", "Tot Cinq:"}}};
  // Row k holds class k, from ambi to cinquine: a caption, a list of the slips that made the
  // class, and the class total.
  for (int k = 0; k < 4; ++k) {
    c->addWidget(bianco(lists[k].second.second, centre), 6 + k, 0, 1, 2);
    *lists[k].first = new qv::ComboBox(lists[k].second.first, centre, {}, "");
    (*lists[k].first)->fitText(kSelezionaScheda);
    c->addWidget(*lists[k].first, 6 + k, 2);
    c->addWidget(bianco(totals[k].second.second, centre), 6 + k, 3);
    *totals[k].first = valore(totals[k].second.first, centre);
    c->addWidget(*totals[k].first, 6 + k, 4);
  }
  body->addWidget(centre);

  auto* right = new QVBoxLayout;
  richedit1 = play::resultBox("richedit1", this);
  richedit1->setFixedWidth(170);
  right->addWidget(richedit1, 1);
  body->addLayout(right);
  root->addLayout(body, 1);

  auto* money = qv::look::panel("Panel2", this, qv::look::kNavy);
  auto* m = new QGridLayout(money);
  m->addWidget(bianco("Hai Giocato €", money), 0, 0);
  const std::pair<qv::EditBox**, std::pair<const char*, const char*>> stakes[] = {
      {&Edit2, {"Edit2", "x Ambo"}}, {&Edit3, {"Edit3", "x Terno"}}, {&Edit4, {"Edit4", "x Quat"}},
      {&Edit5, {"Edit5", "x Cinq"}}};
  for (int k = 0; k < 4; ++k) {
    *stakes[k].first = new qv::EditBox(stakes[k].second.first, money, "0");
    (*stakes[k].first)->setFixedWidth(56);
    m->addWidget(*stakes[k].first, 0, 1 + 2 * k);
    m->addWidget(bianco(stakes[k].second.second, money), 0, 2 + 2 * k);
  }
  spesa = play::shadowed(money, "Label47", "Label49", "Spesa x 1 Scheda: 1 €", QColor(255, 255, 0), 9,
                         "Spesa x 1 Scheda: 9999,99 €");
  spesaSistema = play::shadowed(money, "Label51", "Label53", "Spesa del Sistema: xxxx €", QColor(255, 255, 0), 9,
                                "Spesa del Sistema: 999999,99 €");
  m->addWidget(spesa.box, 1, 0, 1, 4);
  m->addWidget(spesaSistema.box, 1, 4, 1, 5);
  BitBtn6 = new qv::Button("BitBtn6", money, "Aggiorna Vincite");
  BitBtn6->setEnabled(false);
  m->addWidget(BitBtn6, 2, 0, 1, 2);
  ruota = play::shadowed(money, "Label37", "Label38", kTutte, QColor(255, 255, 0), 9, "Su Tutte le Ruote");
  m->addWidget(ruota.box, 2, 2, 1, 3);
  m->addWidget(bianco("Le Varie Vincite", money), 3, 0, 1, 2);
  const std::pair<qv::Label**, std::pair<const char*, const char*>> wins[] = {
      {&guadagnoambi, {"guadagnoambi", "Ambi €:"}},
      {&guadagnoterni, {"guadagnoterni", "Terni €:"}},
      {&guadagnoquat, {"guadagnoquat", "Quat €:"}},
      {&guadagnocinq, {"guadagnocinq", "Cinq €:"}}};
  for (int k = 0; k < 4; ++k) {
    m->addWidget(bianco(wins[k].second.second, money), 4, 2 * k);
    *wins[k].first = valore(wins[k].second.first, money);
    m->addWidget(*wins[k].first, 4, 2 * k + 1);
  }
  m->addWidget(bianco("La Vincita Finale", money), 5, 0, 1, 2);
  Label46 = valore("Label46", money, "€: 0");
  m->addWidget(Label46, 5, 2, 1, 2);
  root->addWidget(money);

  // Any move of the draw panel reruns the single-slip check, so the marks and the counts follow
  // the shown draw.
  panel->segnala = [this](qv::Move) { BitBtn5Click(); };
  qv::bind(Edit1, this, &TForm46::Edit1Change);
  qv::bind(SpeedButton1, this, &TForm46::SpeedButton1Click);
  qv::bind(SpeedButton2, this, &TForm46::SpeedButton2Click);
  qv::bind(ComboBox2, this, &TForm46::ComboBox2Change);
  qv::bind(ComboBox3, this, &TForm46::ComboBox3Change);
  qv::bind(ComboBox4, this, &TForm46::ComboBox4Change);
  qv::bind(ComboBox5, this, &TForm46::ComboBox5Change);
  qv::bind(BitBtn5, this, &TForm46::BitBtn5Click);
  qv::bind(BitBtn9, this, &TForm46::BitBtn9Click);
  qv::bind(BitBtn6, this, &TForm46::BitBtn6Click);
  qv::bind(BitBtn7, this, &TForm46::BitBtn7Click);
  qv::bind(Image6, this, &TForm46::Image6Click);
  // Editing a stake only enables "Aggiorna Vincite"; the winnings are recomputed when that button
  // is pressed.
  for (qv::EditBox* stake : puntate()) qv::bind(stake, this, &TForm46::puntataCambiata);
  for (qv::EditBox* cell : panel->caselle) cell->setText("22");
}

// The order ambo, terno, quaterna, cinquina matches the index of SlipStakeTexts and the box index
// of a stake refusal.
std::array<qv::EditBox*, 4> TForm46::puntate() const { return {Edit2, Edit3, Edit4, Edit5}; }

qv::SlipStakeTexts TForm46::testiPuntate() const {
  qv::SlipStakeTexts texts;
  const auto boxes = puntate();
  for (int k = 0; k < 4; ++k) texts[k] = boxes[k]->text().toStdString();
  return texts;
}

// Showing the window resets the index to the first slip and recomputes the costs, but does not
// rewrite the six boxes.
void TForm46::FormShow() {
  schedacorrente = 0;
  aggiornaspese();
}

// --- The slips --------------------------------------------------------------------------

void TForm46::scriviLista() {
  richedit1->clear();
  QTextCursor cursor(richedit1->document());
  // Entries are separated by a newline, so entry i becomes text block i and findBlockByNumber can
  // scroll to the shown slip.
  for (int i = 0; i < linee_.size(); ++i) {
    const bool shown = i == schedacorrente;
    play::append(cursor, linee_[i] + (i + 1 < linee_.size() ? "\n" : ""), shown ? play::kRed : play::kBlack, 9, shown);
  }
  const QTextBlock block = richedit1->document()->findBlockByNumber(schedacorrente);
  if (block.isValid()) {
    richedit1->setTextCursor(QTextCursor(block));
    richedit1->ensureCursorVisible();
  }
}

void TForm46::muovi() {
  // An index outside the system, for example with no system loaded, leaves everything as it was.
  if (schedacorrente >= static_cast<int>(sistema_.size())) return;
  scriviLista();
  const qv::SystemSlipTexts boxes = qv::lineBoxes(sistema_[schedacorrente]);
  for (int b = 0; b < 6; ++b) n[b]->write(q(boxes[b]));
  scheda.write("Scheda " + QString::number(schedacorrente + 1));
}

// The order matters: the index is set and the boxes are written before BitBtn5Click reads them.
void TForm46::mostraScheda(int index) {
  schedacorrente = index;
  muovi();
  BitBtn5Click();
  risultati.write("I Risultati Ottenuti dalla Scheda " + QString::number(index + 1));
}

void TForm46::Edit1Change() {
  // Empty text is ignored, so the user can clear the box while typing a new number.
  if (Edit1->text().isEmpty()) return;
  const auto number = qv::tryStrToInt(Edit1->text().toStdString());
  // With 5 slips, "6" or "abc" is refused and the box goes back to the shown slip's number.
  if (!number || *number < 1 || *number > static_cast<int>(sistema_.size())) {
    qv::showMessage("Questa Scheda Non Esiste");
    Edit1->write(QString::number(schedacorrente + 1));
    return;
  }
  mostraScheda(*number - 1);
}

void TForm46::SpeedButton1Click() {
  if (schedacorrente + 1 < static_cast<int>(sistema_.size())) mostraScheda(schedacorrente + 1);
  else qv::showMessage("Ultima Scheda Già Raggiunta");
}

void TForm46::SpeedButton2Click() {
  if (schedacorrente > 0) mostraScheda(schedacorrente - 1);
  else qv::showMessage("Prima Scheda Già Raggiunta");
}

// Choosing an entry in a class list writes its slip number into Edit1, whose change handler shows
// that slip.
void TForm46::ComboBox2Change() { Edit1->write(ComboBox2->text()); }
void TForm46::ComboBox3Change() { Edit1->write(ComboBox3->text()); }
void TForm46::ComboBox4Change() { Edit1->write(ComboBox4->text()); }
void TForm46::ComboBox5Change() { Edit1->write(ComboBox5->text()); }

// --- The checks -------------------------------------------------------------------------

void TForm46::BitBtn5Click() {
  // Empty boxes become "0" first, so they read as "no number" instead of failing the read.
  for (qv::EditBox* box : n)
    if (box->text().isEmpty()) box->write("0");
  qv::SystemSlipTexts texts;
  for (int b = 0; b < 6; ++b) texts[b] = n[b]->text().toStdString();
  const auto slip = qv::readSystemSlip(texts);
  // The first unreadable box takes the focus, and the message names the shown slip and the bad
  // text.
  if (const int* bad = std::get_if<int>(&slip)) {
    n[*bad]->setFocus();
    qv::showMessage(q(qv::invalidCellMessage(scheda.text().toStdString(), texts[*bad])));
    return;
  }
  const auto wheel = play::ruotaScelta(ComboBox1);
  if (!wheel) return;
  const qv::DrawCells draw = play::estrazioneDi(*panel);
  const qv::SystemSlip numbers = std::get<qv::SystemSlip>(slip);
  const qv::ClassCounts counts = qv::checkSystemSlip(numbers, draw, *wheel);

  memo1->clear();
  QTextCursor cursor(memo1->document());
  const QString name = "Scheda " + QString::number(schedacorrente + 1) + "  Totale ";
  // One memo line per class; the count is green when above zero and red otherwise.
  for (int k = 0; k < qv::kWinClasses; ++k) {
    play::append(cursor, name + kClassi[k] + "= ", play::kBlack, 8, false);
    play::append(cursor, QString::number(counts[k]) + (k + 1 < qv::kWinClasses ? "\n" : ""),
                 counts[k] > 0 ? play::kGreen : play::kRed, 8, true);
  }
  const qv::SystemSlipMarks marks = qv::systemSlipMarks(numbers, draw, *wheel);
  for (int i = 0; i < qv::kDrawCells; ++i) play::mark(panel->caselle[i], marks.draw[i]);
  for (int b = 0; b < 6; ++b) play::mark(n[b], marks.boxes[b]);
}

void TForm46::BitBtn9Click() {
  const auto wheel = play::ruotaScelta(ComboBox1);
  if (!wheel) return;
  // The check uses the draw now on the panel and the chosen wheel. perScheda_ keeps the per-slip
  // counts for the pricing in BitBtn6Click.
  const qv::SystemCheck check = qv::checkSystem(sistema_, play::estrazioneDi(*panel), *wheel);
  perScheda_ = check.perSlip;
  qv::ComboBox* lists[] = {ComboBox2, ComboBox3, ComboBox4, ComboBox5};
  qv::Label* totals[] = {totambi, totterni, totquaterne, totcinquine};
  for (int k = 0; k < qv::kWinClasses; ++k) {
    QStringList slips;
    for (const int s : check.slipsWith[k]) slips << QString::number(s);
    lists[k]->clear();
    lists[k]->addItems(slips);
    lists[k]->write(slips.isEmpty() ? QString() : kSelezionaScheda);
    totals[k]->setText(QString::number(check.totals[k]));
  }
  // When Edit1 already reads "1", writing the same text would not reach Edit1Change, so slip 1 is
  // shown directly.
  if (Edit1->text() != "1") Edit1->write("1");
  else mostraScheda(0);
  // The ruota label records the wheel of this check, so later pricing uses it even if ComboBox1 is
  // changed afterwards.
  ruota.write(ComboBox1->text());
  BitBtn6Click();
}

// --- Costs and winnings -----------------------------------------------------------------

void TForm46::puntataCambiata() { BitBtn6->setEnabled(true); }

void TForm46::aggiornaspese() {
  // The cost of one slip times the number of slips: 1,50 € on each of 10 slips gives a system cost
  // of 15,00 €.
  const auto stake = qv::slipStake(testiPuntate(), false);
  // On a refused stake the message is shown and both cost labels keep their earlier text.
  if (const auto* refusal = std::get_if<qv::StakeRefusal>(&stake)) {
    qv::showMessage(q(refusal->message));
    return;
  }
  const qv::Cents slip = std::get<qv::Cents>(stake);
  spesa.write("Spesa x 1 Scheda: " + q(qv::formatAmount(slip)) + " €");
  spesaSistema.write("Spesa del Sistema: " + q(qv::formatAmount(slip * static_cast<qv::Cents>(sistema_.size()))) +
                     " €");
}

void TForm46::BitBtn6Click() {
  const qv::SlipStakeTexts stakes = testiPuntate();
  const auto stake = qv::slipStake(stakes, true);
  if (const auto* refusal = std::get_if<qv::StakeRefusal>(&stake)) {
    // The refusal names the box index into puntate(), and that box takes the focus.
    puntate()[refusal->box]->setFocus();
    qv::showMessage(q(refusal->message));
    return;
  }
  // Each slip's combinations priced by the calculator at that slip's own count of numbers.
  std::vector<int> sizes;
  // Sizes are cut or padded to perScheda_, so before any full check both lists are empty.
  for (const auto& line : sistema_) sizes.push_back(static_cast<int>(line.size()));
  sizes.resize(perScheda_.size());
  const qv::Winnings winnings =
      qv::slipWinnings(perScheda_, sizes, stakes, ruota.text() == kTutte,
                       [](const qv::CalculatorInputs& inputs) { return Form23->pilota(inputs); });
  qv::Label* labels[] = {guadagnoambi, guadagnoterni, guadagnoquat, guadagnocinq};
  for (int k = 0; k < qv::kWinClasses; ++k) labels[k]->setText(q(qv::formatAmount(winnings.wins[k])));
  Label46->setText("€ " + q(qv::formatAmount(winnings.total)));
  // The costs are refreshed with the same stakes after the winnings.
  aggiornaspese();
}

// --- Hand-over, help --------------------------------------------------------------------

bool TForm46::esportaincontrollo(const qv::SystemHandOver& handOver) {
  // A hand-over refused by consegnaValida changes nothing in the window and returns false.
  const auto system = play::consegnaValida(handOver, linee_);
  if (!system) return false;
  playState.sistemadacontrollare = static_cast<int>(handOver.sender);
  sistema_ = system->slips;
  perScheda_.clear();
  schedacorrente = 0;
  Edit14->setText(QString::number(sistema_.size()));
  muovi();
  const auto stakes = puntate();
  for (int k = 0; k < 4; ++k) stakes[k]->write(q(handOver.stakes[k]));
  // The stakes just written come from the hand-over, so the button starts disabled. The full check
  // at the end prices them directly.
  BitBtn6->setEnabled(false);
  panel->copiaestrazione();
  setWindowTitle("Controllo Vincite " + q(handOver.title));
  ComboBox1->write(q(handOver.wheel));
  // The draw panel is moved to the system's starting draw before the check, so BitBtn9Click reads
  // that draw.
  panel->cerca->write(QString::number(system->startDraw));
  panel->aggiorna->press();
  showWindow();
  // The full check runs after the window is shown, so it opens with the lists, totals and winnings
  // filled.
  BitBtn9Click();
  return true;
}

void TForm46::BitBtn7Click() {
  qv::showMessage(
      "In questa pagina ti vengono mostrate tutte le schede del tuo sistema, potrai controllare i risultati di ogni "
      "scheda spostandoti con le frecce o scrivendo il numero della scheda, oppure controllarle tutte insieme con "
      "'Controlla Tutte le Schede': vedrai le schede vincenti, i totali e le vincite del sistema.");
}

void TForm46::Image6Click() { qv::web::lanciabrowser(); }
