/*
 * Builds the digits method screen and runs its steps on the draw the shared panel shows.
 * button1Click searches that draw, writes each wheel's ambo in cifra into its row and lights the
 * row's yellow lamp; clicking a yellow or red lamp copies that row's pair into primonumeroambo and
 * secondonumeroambo, calcolanumeri turns them into the three numbers on the televisions, and the
 * row's red lamp marks the choice. The remote control (Image11) saves those three numbers into the
 * sixteen slot labels, a click on a slot frees it, and esporta sends the used slots to the
 * Memorandum. The slot labels' texts are the only store of saved numbers: each save or export
 * rebuilds a DigitsSavedList from them.
 */
#include "methods/digits_method_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "archive/archive_state.h"
#include "collectors/collectors_state.h"
#include "methods/digits_method.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/result_controls.h"
#include "shared/tips.h"
#include "shared/web.h"

TForm68* Form68 = nullptr;

namespace {

// Object names for one wheel's row; pair is the stem of the two pair boxes, so "ba" names them ba1
// and ba2.
struct DigitsWheelRow {
  const char* wheel;
  const char* nameLabel;
  const char* pair;  // ba -> ba1, ba2
  const char* offLamp;
};
// Rows run Bari to Venezia, the order of searchAmbiInCifra's result, so the index w picks both the
// found pair and the grid row.
const std::array<DigitsWheelRow, 10> kDigitsRows = {{{"Bari", "r1a", "ba", "spenta1"},
                                                     {"Cagliari", "r2a", "ca", "Image1"},
                                                     {"Firenze", "Label12", "fi", "Image3"},
                                                     {"Genova", "Label31", "ge", "Image5"},
                                                     {"Milano", "Label3", "mi", "Image7"},
                                                     {"Napoli", "Label4", "na", "Image10"},
                                                     {"Palermo", "Label5", "pa", "Image12"},
                                                     {"Roma", "Label7", "ro", "Image14"},
                                                     {"Torino", "Label11", "to", "Image16"},
                                                     {"Venezia", "Label23", "ve", "Image18"}}};

// etichettaMouseEnter compares captions with this text verbatim to clear the tooltip, so both
// places must keep the same wording.
const char* const kNoAmbo = "Ambo in Cifra: x";
// A found pair's caption is this prefix plus the digit 1..9, the exact form etichettaMouseEnter
// matches to pick the digit group.
const char* const kAmboPrefix = "Ambo in Cifra: ";
const char* const kSlotHint = "Clicca per eliminare il numero ";
constexpr int kLampSize = 26;

// BitBtn7Click joins these sentences with single blanks into one message.
const char* kDigitsHelp[] = {
    "Questo metodo calcola i numeri da giocare sugli ambi in Cifra usciti nell'ultima estrazione.",
    "I numeri in Cifra sono un gruppo di numeri che come particolarità hanno quella di ospitare la stessa cifra.",
    "Ecco ad esempio il gruppo di numeri che compongono la cifra 3: 3-13-23-33-43-53-63-73-83-30-31-32-34-35-36-37-"
    "38-39.",
    "Per trovare i numeri da giocare avrete due passi da eseguire, il primo sarà quello di cliccare il pulsante "
    "\"Cerca Ambi in Cifra\", tramite il quale potrete, appunto, trovare tutti gli ambi in Cifra presenti nell'ultima "
    "estrazione (uno ogni ruota), mentre il secondo passo sarà quello di cliccare su una delle Lampadine diventate "
    "gialle, per calcolare i numeri sulla base dell'ambo in Cifra.",
    "Il calcolo che viene effettuato per elaborare i numeri da giocare è costituito dalla creazione di figure tramite "
    "i numeri dell'ambo in cifra.",
    "Quindi, ad esempio, se avremo un'ambo in cifra 31 35, da questi due numeri costruiremo delle figure per creare un "
    "nuovo numero: 3+1=4 e 3+5=8 ottenendo cosi' il numero 48.",
    "Il secondo numero lo otterremo calcolando il vertibile del primo numero calcolato, quindi in questo caso l'84.",
    "Da notare che con i numeri singoli tipo 3 o 5 etc. il vertibile sarà il numero zerato, quindi 30 o 50 etc.",
    "Il terzo numero sarà formato da un numero con una unità in più rispetto al vertibile appena calcolato, quindi nel "
    "nostro caso l'85.",
    "Una volta che avrete calcolato le tre ambate potrete salvare i numeri cliccando il Telecomando che apparirà a "
    "sinistra dei televisori contenenti le 3 ambate.",
    "I numeri salvati potranno poi venire esportati a MemoranduM.",
    "Se invece vorrete eliminare i numeri salvati vi basterà cliccarci sopra con il mouse.",
    "Infine vogliamo farvi notare che vi verranno segnalati soltanto gli Ambi in Cifra, e non terni o altro, visto "
    "che la validità del metodo è stata riscontrata solo con la presenza di ambi in cifra.",
};

// A lamp: a round bulb of one colour.
qv::Label* digitsLamp(const QString& name, QWidget* parent, const char* colour) {
  // A radius of half the side turns the square label into a round bulb.
  auto* lamp = new qv::Label(name, parent);
  lamp->setGeometry(0, 0, kLampSize, kLampSize);
  lamp->setStyleSheet(QString("background:%1; border:1px solid #505050; border-radius:%2px;")
                          .arg(colour)
                          .arg(kLampSize / 2));
  return lamp;
}

qv::Label* digitsBox(const QString& name, QWidget* parent, const QString& text, const char* style, int width) {
  auto* box = new qv::Label(name, parent, text);
  box->setAlignment(Qt::AlignCenter);
  box->setStyleSheet(style);
  box->setFixedWidth(width);
  return box;
}

}  // namespace

TForm68::TForm68()
    : qv::PanelWindow("Form68", "Il Metodo delle Cifre - Quadrivento", qv::BoxNames::Lower,
                      {.searchBox = "Edit1", .refresh = "SpeedButton1"}) {
  centreAtFirstShow();
  const auto [left, right] = dueColonne(0, 1);
  Image8 = qv::look::productLogo(this);
  Image8->setObjectName("Image8");
  left->addWidget(Image8);
  left->addWidget(panel);
  left->addStretch();

  auto* top = new QHBoxLayout;
  button1 = new qv::Button("button1", this, "Cerca Ambi in Cifra");
  Image13 = qv::tipIcon("Image13", this,
                        "TIP: Clicca sulle Lampadine per calcolare i Numeri del Metodo in base all'Ambo in Cifra "
                        "incontrato");
  BitBtn7 = qv::helpButton("BitBtn7", this, qv::HelpLook::Plain);
  top->addWidget(button1);
  top->addWidget(Image13);
  top->addStretch();
  top->addWidget(BitBtn7);
  right->addLayout(top);

  // The wheels: name, pair, result and the lamp place (off, lit and red bulbs stacked).
  QFrame* wheels = qv::look::panel("Panel4", this, qv::look::kCream);
  auto* grid = new QGridLayout(wheels);
  const char* pairStyle = "font-weight:bold; color:#000080; background:white; border:1px solid #808080;";
  for (size_t w = 0; w < kDigitsRows.size(); ++w) {
    const DigitsWheelRow& r = kDigitsRows[w];
    const int gridRow = static_cast<int>(w);
    ruota[w] = new qv::Label(r.nameLabel, wheels, r.wheel);
    ruota[w]->setStyleSheet("font-weight:bold;");
    ambo1[w] = digitsBox(QString(r.pair) + "1", wheels, "0", pairStyle, 34);
    ambo2[w] = digitsBox(QString(r.pair) + "2", wheels, "0", pairStyle, 34);
    etichetta[w] = new qv::Label(QString("etichetta%1").arg(w + 1), wheels, kNoAmbo);
    etichetta[w]->setMinimumWidth(130);
    etichetta[w]->installEventFilter(this);
    // The three lamps share this fixed-size place at its corner, so they lie on top of each other:
    // the grey one always shows underneath, the yellow covers it when shown, and the red, made
    // last, covers both.
    auto* place = new QWidget(wheels);
    place->setFixedSize(kLampSize, kLampSize);
    spenta[w] = digitsLamp(r.offLamp, place, "#c8c8c8");
    accesa[w] = digitsLamp(QString("accesa%1").arg(w + 1), place, "#ffe000");
    rossa[w] = digitsLamp(QString("rossa%1").arg(w + 1), place, "#e00000");
    // Only the yellow and red lamps take clicks and both start hidden, so a wheel is clickable
    // only after a search finds its pair.
    for (qv::Label* lamp : {accesa[w], rossa[w]}) {
      lamp->setCursor(Qt::PointingHandCursor);
      lamp->setToolTip(QString("Clicca qui per calcolare i numeri da giocare su ") + r.wheel);
      lamp->hide();
    }
    grid->addWidget(ruota[w], gridRow, 0);
    grid->addWidget(ambo1[w], gridRow, 1);
    grid->addWidget(ambo2[w], gridRow, 2);
    grid->addWidget(etichetta[w], gridRow, 3);
    grid->addWidget(place, gridRow, 4);
  }
  right->addWidget(wheels);

  // The method's three numbers, each on its television, and the remote control that saves them.
  Panel3 = qv::look::panel("Panel3", this, qv::look::kNavy);
  auto* method = new QVBoxLayout(Panel3);
  auto* methodTitle = new QLabel("I Numeri del Metodo", Panel3);
  methodTitle->setStyleSheet("font-weight:bold; color:white;");
  method->addWidget(methodTitle);
  auto* tvs = new QHBoxLayout;
  Image11 = new qv::Label("Image11", Panel3, "Salva");
  Image11->setStyleSheet("font-weight:bold; color:white; background:#404040; border-radius:6px; padding:4px;");
  Image11->setCursor(Qt::PointingHandCursor);
  Image11->setToolTip("Clicca per salvare i 3 numeri ricavati dal Metodo");
  Image11->hide();
  tvs->addWidget(Image11);
  const char* tvStyle =
      "font-size:20px; font-weight:bold; color:#00ff00; background:black; border:4px solid #707070; "
      "border-radius:6px;";
  p1 = digitsBox("p1", Panel3, "", tvStyle, 60);
  p2 = digitsBox("p2", Panel3, "", tvStyle, 60);
  p3 = digitsBox("p3", Panel3, "", tvStyle, 60);
  for (qv::Label* p : {p1, p2, p3}) {
    p->setFixedHeight(44);
    tvs->addWidget(p);
  }
  Image34 = qv::tipIcon("Image34", Panel3, "TIP: Clicca sul Telecomando per Salvare i numeri del metodo");
  tvs->addWidget(Image34);
  tvs->addStretch();
  method->addLayout(tvs);
  right->addWidget(Panel3);

  // The saved numbers.
  Panel2 = qv::look::panel("Panel2", this, qv::look::kTeal);
  auto* saved = new QVBoxLayout(Panel2);
  auto* savedTitle = new QLabel("I Numeri Salvati", Panel2);
  savedTitle->setStyleSheet("font-weight:bold; color:white;");
  saved->addWidget(savedTitle);
  auto* slotRow = new QHBoxLayout;
  slotRow->setSpacing(2);
  // Slots start hidden and empty; passanumero shows a slot when it fills and sClick hides it
  // again.
  for (size_t k = 0; k < s.size(); ++k) {
    s[k] = digitsBox(QString("s%1").arg(k + 1), Panel2, "",
                     "font-weight:bold; color:#800000; background:#fffbf0; border:1px solid #404040;", 26);
    s[k]->setFixedHeight(22);
    s[k]->hide();
    slotRow->addWidget(s[k]);
  }
  slotRow->addStretch();
  saved->addLayout(slotRow);
  Label13 = new qv::Label("Label13", Panel2, "* Impossibile salvare altri numeri, libera degli spazi.");
  Label13->setStyleSheet("color:yellow;");
  Label13->hide();
  saved->addWidget(Label13);
  auto* exportRow = new QHBoxLayout;
  esporta = new qv::Button("esporta", Panel2, "Esporta i Numeri Salvati a \"MemoranduM\"");
  esporta->setEnabled(false);
  Image81 = qv::tipIcon("Image81", Panel2, "TIP: Clicca con il mouse sui numeri salvati per rimuoverli.");
  exportRow->addWidget(esporta);
  exportRow->addWidget(Image81);
  exportRow->addStretch();
  saved->addLayout(exportRow);
  right->addWidget(Panel2);
  right->addStretch();

  qv::bind(Image8, this, &TForm68::Image8Click);
  qv::bind(button1, this, &TForm68::button1Click);
  qv::bind(BitBtn7, this, &TForm68::BitBtn7Click);
  // The yellow and red lamps of a wheel call the same handler with its number 1..10, so clicking
  // an already chosen red lamp computes again.
  for (int w = 1; w <= 10; ++w) {
    qv::bind(accesa[static_cast<size_t>(w - 1)], this, &TForm68::accesaClick, w);
    qv::bind(rossa[static_cast<size_t>(w - 1)], this, &TForm68::accesaClick, w);
  }
  qv::bind(Image11, this, &TForm68::Image11Click);
  for (int k = 1; k <= 16; ++k) qv::bind(s[static_cast<size_t>(k - 1)], this, &TForm68::sClick, k);
  for (qv::Label* tip : {Image13, Image34, Image81}) qv::bind(tip, this, &TForm68::tipClick);
  qv::bind(esporta, this, &TForm68::esportaClick);
}

// Every row is reset to "0", "0", the no-ambo caption and no yellow lamp before the search, so a
// wheel without a pair in this draw shows nothing left from a previous search.
void TForm68::button1Click() {
  for (size_t w = 0; w < 10; ++w) {
    ambo1[w]->setText("0");
    ambo2[w]->setText("0");
  }
  for (qv::Label* lamp : accesa) lamp->hide();
  for (qv::Label* label : etichetta) label->setText(kNoAmbo);
  const int draw = qv::toInt(panel->tot->text());
  const auto found = qv::searchAmbiInCifra(archiveState.archivio, draw);
  for (size_t w = 0; w < found.size(); ++w) {
    // Digit 0 is a wheel without an ambo in cifra: its row stays reset and its lamp stays off.
    if (found[w].digit == 0) continue;
    ambo1[w]->setText(QString::number(found[w].first));
    ambo2[w]->setText(QString::number(found[w].second));
    etichetta[w]->setText(kAmboPrefix + QString::number(found[w].digit));
    accesa[w]->show();
  }
  Image13->show();
  // The previous choice is cleared with the old numbers, since they belonged to another search.
  toglirosse();
  for (qv::Label* p : {p1, p2, p3}) p->setText("");
}

// The pair is read back from the row's boxes, that is from the last search, and must be stored
// before calcolanumeri, which reads it from the two fields.
void TForm68::accesaClick(int w) {
  const size_t i = static_cast<size_t>(w - 1);
  primonumeroambo = ambo1[i]->text();
  secondonumeroambo = ambo2[i]->text();
  calcolanumeri();
  toglirosse();
  rossa[i]->show();
}

// For the pair 31 35 the digit sums 4 and 8 give 48, its reversal 84 and one more 85; for 3 and 30
// both sums are 3, the reversal of 33 is itself, so the second is 39 and the third 40.
void TForm68::calcolanumeri() {
  const qv::DigitsNumbers numbers =
      qv::digitsMethodNumbers(qv::toInt(primonumeroambo), qv::toInt(secondonumeroambo));
  p1->setText(QString::fromStdString(numbers.p1));
  p2->setText(QString::fromStdString(numbers.p2));
  p3->setText(QString::fromStdString(numbers.p3));
  Image34->show();
  Image11->show();
}

void TForm68::toglirosse() {
  for (qv::Label* lamp : rossa) lamp->hide();
}

void TForm68::Image11Click() { passanumero(); }

// p1, p2 and p3 are saved in that order, each into the lowest free slot; the list is rebuilt from
// the labels on every pass, so each number sees the slot the one before it took. When no slot is
// free the warning shows and the remaining numbers are tried and fail too; an empty television
// changes nothing.
void TForm68::passanumero() {
  for (const qv::Label* p : {p1, p2, p3}) {
    qv::DigitsSavedList list;
    for (size_t k = 0; k < s.size(); ++k) list[k] = s[k]->text().toStdString();
    if (!qv::saveDigitsNumber(list, p->text().toStdString())) {
      Label13->show();
      continue;
    }
    for (size_t k = 0; k < s.size(); ++k) {
      const QString text = QString::fromStdString(list[k]);
      // Only the slot whose text has just changed, the one filled by this number, is shown and
      // given its hint.
      if (text.isEmpty() || text == s[k]->text()) continue;
      s[k]->setText(text);
      s[k]->show();
      s[k]->setCursor(Qt::PointingHandCursor);
      s[k]->setToolTip(kSlotHint + text);
    }
  }
  Image81->show();
  abilitapuls();
}

// A freed slot leaves a gap that the next save fills first; the other slots keep their places.
void TForm68::sClick(int k) {
  qv::Label* slot = s[static_cast<size_t>(k - 1)];
  if (slot->text().isEmpty()) return;
  slot->setText("");
  slot->hide();
  slot->unsetCursor();
  abilitapuls();
}

// The export button and the removal tip follow whether any slot holds a number.
void TForm68::abilitapuls() {
  const bool taken = std::any_of(s.begin(), s.end(), [](const qv::Label* slot) { return !slot->text().isEmpty(); });
  esporta->setEnabled(taken);
  Image81->setVisible(taken);
}

// Slots with 48 in the first and 84 in the fourth gather to 48, 84 and then fourteen zeros.
void TForm68::trovanumeridaesp() {
  qv::DigitsSavedList list;
  for (size_t k = 0; k < s.size(); ++k) list[k] = s[k]->text().toStdString();
  salvatidaesportare = qv::gatherDigitsSaved(list);
}

void TForm68::esportaClick() {
  // A full Memorandum takes nothing: the list is gathered only when there is room.
  qv::memorandum().contaquanti();
  QStringList numeri;
  if (collectorsState.memopieno != 1) {
    trovanumeridaesp();
    // Trailing zeros only fill the gathered array and are not exported.
    for (int n : salvatidaesportare)
      if (n != 0) numeri << QString::number(n);
  }
  // When the Memorandum is full this is still called, with an empty list.
  esportainmemorandum(numeri, "Il Metodo delle Cifre", "Su Tutte le Ruote");
}

// For "Ambo in Cifra: 3" the tooltip lists group 3: 3 13 23 up to 83, then 30 31 32 and 34 to 39.
// Any other caption leaves the tooltip as it was.
void TForm68::etichettaMouseEnter(int k) {
  qv::Label* label = etichetta[static_cast<size_t>(k - 1)];
  const QString caption = label->text();
  for (int d = 1; d <= 9; ++d)
    if (caption == kAmboPrefix + QString::number(d)) label->setToolTip(QString::fromStdString(qv::digitGroupText(d)));
  if (caption == kNoAmbo) label->setToolTip("");
}

// Only mouse entry on a wheel's caption is handled here, passed on as the wheel number 1..10;
// every event still goes on to the base filter.
bool TForm68::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter)
    for (size_t k = 0; k < etichetta.size(); ++k)
      if (watched == etichetta[k]) qv::runGuarded(qv::handler(this, &TForm68::etichettaMouseEnter, int(k) + 1));
  return qv::PanelWindow::eventFilter(watched, event);
}

void TForm68::tipClick() { qv::showTipMessage(); }

void TForm68::BitBtn7Click() {
  QStringList sentences;
  for (const char* sentence : kDigitsHelp) sentences << sentence;
  qv::showMessage(sentences.join(' '));
}

void TForm68::Image8Click() { qv::web::lanciabrowser(); }
