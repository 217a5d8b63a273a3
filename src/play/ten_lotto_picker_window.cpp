/*
 * Runs the 10eLotto number picker, a pad of 90 keys and ten boxes whose state lives in the key
 * colours and the box texts. A white key is free and a lime key is held. A press on a white key
 * fills the first empty box through metti, and a press on a lime key empties the box holding that
 * number through togli. quantidiecielotto counts the filled boxes and decides whether "OK" is
 * enabled. apri loads the slip's numbers into the picker. BitBtn2Click hands the boxes back to
 * Form69, or keeps what the slip already holds.
 */
#include "play/ten_lotto_picker_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "play/slip_printer_window.h"
#include "shared/look.h"

TForm34* Form34 = nullptr;

namespace {

// The numbers of the box names in box order: Edit18, then Edit2 to Edit10.
constexpr std::array<int, 10> kBoxNames = {18, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const char* kTroppiNumeri =
    "Attenzione: Una Schedina non può contenere più di 10 Numeri, se vuoi cambiarli clicca su un numero verde per "
    "eliminare il suo corrispettivo.";

// The text colour is the only record of whether a key is held: white means free, anything else
// means held.
bool bianco(const qv::Button* key) { return key->palette().color(QPalette::ButtonText) == QColor(Qt::white); }
void colora(qv::Button* key, const QColor& colour) { qv::look::setColour(key, QPalette::ButtonText, colour); }

}  // namespace

TForm34::TForm34() : qv::Window("Form34", "Quadrivento - 10eLotto") {
  centreAtFirstShow();
  setWindowFlag(Qt::WindowStaysOnTopHint);
  qv::look::paint(this, qv::look::kNavy);
  auto* layout = new QVBoxLayout(this);
  for (const char* line : {"NUMERI PER", "10 e Lotto"}) {
    auto* title = new QLabel(line, this);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet("font-weight:bold; font-size:16px; color:white;");
    layout->addWidget(title);
  }

  auto* board = new QWidget(this);
  b = schedina::tastiera(board);
  // Key n sits at b[n - 1] and is bound with its own number n.
  for (int n = 1; n <= 90; ++n) qv::bind(b[n - 1], this, &TForm34::bClick, n);
  qv::look::paint(board, qv::look::kMaroon);
  layout->addWidget(board);

  auto* boxes = new QGridLayout;
  caselle = schedina::caselle(this, kBoxNames, boxes, 0);
  layout->addLayout(boxes);

  auto* countRow = new QHBoxLayout;
  auto* caption = new QLabel("Numeri Inseriti:", this);
  caption->setStyleSheet("font-weight:bold; color:white;");
  countRow->addWidget(caption);
  const auto pair = schedina::coppia(this, "numeri", "numeri2", "10", countRow);
  numeri = pair.white;
  numeri2 = pair.coloured;
  countRow->addStretch();
  BitBtn1 = new qv::Button("BitBtn1", this, "Ricomincia");
  BitBtn2 = new qv::Button("BitBtn2", this, "OK");
  countRow->addWidget(BitBtn1);
  countRow->addWidget(BitBtn2);
  layout->addLayout(countRow);

  setDefaultButton(BitBtn2);
  // Escape empties the picker without closing the window.
  connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, BitBtn1, &QPushButton::click);
  qv::bind(BitBtn1, this, &TForm34::BitBtn1Click);
  qv::bind(BitBtn2, this, &TForm34::BitBtn2Click);
}

void TForm34::apri(const QStringList& numeriSchedina) {
  // Starts from an empty picker, so keys left lime from an earlier pick are cleared.
  BitBtn1Click();
  // Slip position i goes into box i and empty slip cells are skipped. The count then equals the
  // number of non-empty cells among the first ten.
  for (int i = 0; i < static_cast<int>(caselle.size()) && i < numeriSchedina.size(); ++i) {
    if (numeriSchedina[i].isEmpty()) continue;
    ++quantidiecielotto;
    caselle[i]->write(numeriSchedina[i]);
    // coloranumeri marks only values 1..90, so text outside that range fills a box but lights no
    // key.
    coloradiecielotto = qv::toInt(numeriSchedina[i]);
    coloranumeri();
  }
  mostraConto();
  showWindow();
}

void TForm34::bClick(int n) {
  numerodiecielotto = n;
  // bClick colours the key lime before metti runs, so metti itself must undo that colour when
  // there is no room.
  if (bianco(b[n - 1])) {
    colora(b[n - 1], qv::look::kLime);
    metti();
  } else {
    togli();
    colora(b[n - 1], Qt::white);
  }
}

void TForm34::metti() {
  // Boxes are filled in order, so the first empty one may lie between filled boxes after a togli.
  const auto free = std::find_if(caselle.begin(), caselle.end(), [](qv::EditBox* box) { return box->text().isEmpty(); });
  if (free != caselle.end()) {
    (*free)->write(QString::number(numerodiecielotto));
    ++quantidiecielotto;
    mostraConto();
  } else {
    qv::showMessage(kTroppiNumeri);
    // All ten boxes are full: the key just turned lime goes back to white and the count stays at
    // 10.
    colora(b[numerodiecielotto - 1], Qt::white);
  }
  BitBtn2->setEnabled(quantidiecielotto > 0);
}

void TForm34::togli() {
  // Matches the box whose text reads as the key's number. If no box holds it, the count stays
  // unchanged.
  const auto held = std::find_if(caselle.begin(), caselle.end(), [this](qv::EditBox* box) {
    return qv::tryStrToInt(box->text().toStdString()) == numerodiecielotto;
  });
  if (held != caselle.end()) {
    (*held)->write({});
    --quantidiecielotto;
  }
  mostraConto();
  BitBtn2->setEnabled(quantidiecielotto > 0);
}

void TForm34::coloranumeri() {
  if (coloradiecielotto >= 1 && coloradiecielotto <= 90) colora(b[coloradiecielotto - 1], qv::look::kLime);
}

void TForm34::mostraConto() {
  numeri->setText(QString::number(quantidiecielotto));
  numeri2->setText(numeri->text());
}

void TForm34::BitBtn1Click() {
  for (qv::EditBox* box : caselle) box->write({});
  for (qv::Button* key : b) colora(key, Qt::white);
  quantidiecielotto = 0;
  mostraConto();
}

void TForm34::BitBtn2Click() {
  const auto filled = [](const QString& text) { return !text.isEmpty(); };
  QStringList picked;
  for (qv::EditBox* box : caselle) picked << box->text();
  const QStringList onSlip = Form69->numeriDieciLotto();
  // The slip is overwritten when the picker holds any number, when the slip holds none, or when
  // the user answers no. The else branch is reached only when the picker is empty and the user
  // keeps the slip's numbers.
  if (std::any_of(picked.begin(), picked.end(), filled) || std::none_of(onSlip.begin(), onSlip.end(), filled) ||
      !qv::askYesNo("Attenzione: non hai impostato nessun numero, ma, attualmente, nella griglia principale ci sono "
                    "dei numeri, continuando i numeri impostati in precedenza verranno cancellati. Vuoi mantenere i "
                    "numeri presenti nella schermata principale?")) {
    Form69->riceviDieciLotto(picked, numeri->text());
  } else {
    // Keeping the slip takes its count, so for example 3 numbers left on the slip gives
    // quantidiecielotto 3 and printing stays enabled.
    quantidiecielotto = qv::toInt(Form69->contoDieciLotto());
  }
  hide();
  Form69->abilitaStampa(quantidiecielotto > 0);
}
