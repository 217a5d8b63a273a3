/*
 * Builds the "Calcolo Vincite" window and fills it in two ways. Three shadowed captions sit over a
 * grid of four count and win panels (Ambi to Cinquine) and a final-win panel, with a stacked bar
 * below that shows either the scope and class combos (Panel2) or the product link bar (Panel4).
 * `pilotacalcolo` prices one line through the calculator window Form23, fills the panels and
 * records the caller in `playState.chiamantevincite`; later combo changes are routed back to that
 * caller through `repricingSenders`. `mostraVinciteSchede` writes ready winnings and switches to
 * the link bar, and closing switches back to Panel2 and clears Form23.
 */
#include "play/prize_result_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "play/play_state.h"
#include "play/prize_calculator_window.h"
#include "shared/look.h"
#include "shared/result_controls.h"
#include "shared/web.h"

TForm53* Form53 = nullptr;

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

// A right-aligned bold panel in the given colour on black, so that each row's count and win share
// the class colour.
qv::Label* blackPanel(const QString& name, QWidget* parent, const QColor& colour) {
  auto* label = new qv::Label(name, parent, "0");
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMinimumWidth(90);
  label->setStyleSheet(QString("font-weight:bold; background:black; color:%1; padding:2px;").arg(colour.name()));
  return label;
}

QLabel* heading(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet("font-weight:bold; color:#000080;");
  return label;
}

}  // namespace

TForm53::TForm53() : qv::Window("Form53", "Calcolo Vincite") {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  centreAtFirstShow();
  auto* layout = new QVBoxLayout(this);
  titolo = play::shadowed(this, "Label23", "Label43", "La Vincita per 1 Scheda", qv::look::kNavy, 12,
                          "Le Vincite delle Schede 241 - 260");
  sottotitolo = play::shadowed(this, "Label3", "Label4", "formata da 3 Numeri", qv::look::kNavy, 9,
                               "formata da 10 Numeri e giocata sulla Ruota Nazionale");
  caso = play::shadowed(this, "Label8", "Label9", "nel caso esca un Ambo", qv::look::kNavy, 9,
                        "nella Estrazione 10000 del 31/12/2099");
  // The loop takes the address of each Shadowed member so the three caption boxes are laid out in
  // order without copying them.
  for (const auto* s : {&titolo, &sottotitolo, &caso}) layout->addWidget(s->box, 0, Qt::AlignHCenter);

  auto* grid = new QGridLayout;
  grid->addWidget(heading("I Risultati Ottenuti", this), 0, 0, 1, 2);
  grid->addWidget(heading("Le Varie Vincite", this), 0, 2, 1, 2);
  const QColor colours[] = {play::kAqua, play::kRed, play::kLime, play::kYellow};
  const char* countNames[] = {"totambi", "totterni", "totquaterne", "totcinquine"};
  const char* countCaptions[] = {"Tot Ambi:", "Tot Terni:", "Tot Quat:", "Tot Cinq:"};
  const char* winNames[] = {"guadagnoambi", "guadagnoterni", "guadagnoquat", "guadagnocinq"};
  const char* winCaptions[] = {"Ambi €:", "Terni €:", "Quat €:", "Cinq €:"};
  // Pointers to the member pointers let the loop below create each panel and store it into its own
  // field, for example `totterni` for row 2.
  qv::Label** counts[] = {&totambi, &totterni, &totquaterne, &totcinquine};
  qv::Label** wins[] = {&guadagnoambi, &guadagnoterni, &guadagnoquat, &guadagnocinq};
  for (int c = 0; c < 4; ++c) {
    grid->addWidget(new QLabel(countCaptions[c], this), c + 1, 0);
    *counts[c] = blackPanel(countNames[c], this, colours[c]);
    grid->addWidget(*counts[c], c + 1, 1);
    grid->addWidget(new QLabel(winCaptions[c], this), c + 1, 2);
    *wins[c] = blackPanel(winNames[c], this, colours[c]);
    grid->addWidget(*wins[c], c + 1, 3);
  }
  layout->addLayout(grid);
  layout->addWidget(heading("La Vincita Finale", this), 0, Qt::AlignHCenter);
  Label46 = blackPanel("Label46", this, play::kAqua);
  // The final panel reads "€: 0" rather than the bare "0" of the other panels, matching the "€: "
  // prefix that the final win always carries.
  Label46->setText("€: 0");
  Label46->setAlignment(Qt::AlignCenter);
  layout->addWidget(Label46);

  // Panel2 and Panel4 share one slot, so only one of the combo bar and the link bar is visible at
  // a time.
  barre_ = new QStackedWidget(this);
  Panel2 = qv::look::panel("Panel2", barre_, qv::look::kOlive);
  auto* bar = new QHBoxLayout(Panel2);
  auto* Label1 = new QLabel("Calcola Quanto Vinci Giocando su", Panel2);
  Label1->setObjectName("Label1");
  bar->addWidget(Label1);
  ComboBox3 = new qv::ComboBox("ComboBox3", Panel2, {"Ruota", "Tutte"}, "Tutte");
  bar->addWidget(ComboBox3);
  bar->addWidget(new QLabel("nel caso esca un", Panel2));
  ComboBox2 = new qv::ComboBox("ComboBox2", Panel2, {"Ambo", "Terno", "Quaterna", "Cinquina"}, "Ambo");
  bar->addWidget(ComboBox2);
  BitBtn7 = qv::helpButton("BitBtn7", Panel2, qv::HelpLook::Plain);
  BitBtn1 = new qv::Button("BitBtn1", Panel2, "Chiudi");
  bar->addWidget(BitBtn7);
  bar->addWidget(BitBtn1);
  Panel4 = qv::look::panel("Panel4", barre_, qv::look::kNavy);
  auto* links = new QHBoxLayout(Panel4);
  Image3 = new qv::Label("Image3", Panel4, "Quadrivento");
  Image3->setStyleSheet("font-weight:bold; font-size:12pt; color:yellow;");
  Label11 = new qv::Label("Label11", Panel4, qv::web::kProductAddress);
  Label11->setStyleSheet("font-weight:bold; color:white;");
  Label11->setCursor(Qt::PointingHandCursor);
  Image3->setCursor(Qt::PointingHandCursor);
  links->addWidget(Image3);
  links->addStretch();
  links->addWidget(Label11);
  barre_->addWidget(Panel2);
  barre_->addWidget(Panel4);
  layout->addWidget(barre_);

  qv::bind(ComboBox3, this, &TForm53::ComboBox3Change);
  qv::bind(ComboBox2, this, &TForm53::ComboBox2Change);
  qv::bind(BitBtn1, this, &TForm53::BitBtn1Click);
  qv::bind(BitBtn7, this, &TForm53::BitBtn7Click);
  qv::bind(Image3, this, &TForm53::Image3Click);
  qv::bind(Label11, this, &TForm53::Label11Click);
}

void TForm53::ComboBox3Change() {
  // The caller of the last priced line decides who reprices. If that caller has no entry, or its
  // entry has no scope callback, the change does nothing.
  const auto sender = repricingSenders.find(playState.chiamantevincite);
  if (sender != repricingSenders.end() && sender->second.scope) sender->second.scope(ComboBox3->text());
}

void TForm53::ComboBox2Change() {
  // An unrecognised class text leaves the previous `classerichiesta_` in place, so the check below
  // uses the last known class.
  if (const auto size = qv::classOfText(ComboBox2->text().toStdString())) classerichiesta_ = *size;
  // The class chosen must fit the numbers in the calculator. For example, with "3" in Form23's
  // count box, choosing "Quaterna" shows the warning and the caller is not asked to reprice.
  if (qv::toInt(Form23->edit2->text()) < classerichiesta_) {
    qv::showMessage("Attenzione: Numeri Insufficienti per formare una " + ComboBox2->text());
    return;
  }
  const auto sender = repricingSenders.find(playState.chiamantevincite);
  if (sender != repricingSenders.end() && sender->second.prizeClass) sender->second.prizeClass(ComboBox2->text());
}

void TForm53::BitBtn1Click() { close(); }

void TForm53::BitBtn7Click() {
  qv::showMessage(
      "Imposta il tipo di giocata (se su Ruota Singola o su Tutte le Ruote e che risultato vuoi analizzare (ambo, "
      "terno, ecc.) e ti verrà mostrata la vincita possibile.");
}

void TForm53::Image3Click() { qv::web::lanciabrowser(); }
void TForm53::Label11Click() { qv::web::lanciabrowser(); }

// Restores the combo bar for the next `pilotacalcolo`, since `mostraVinciteSchede` leaves the link
// bar showing, and resets the calculator with its "Azzera Tutto" step.
void TForm53::FormClose() {
  barre_->setCurrentWidget(Panel2);
  Form23->SpeedButton6Click();
}

void TForm53::scriviRisultati(const std::array<QString, 4>& counts, const std::array<QString, 4>& wins,
                              const QString& finalWin) {
  // The arrays follow the order Ambi, Terni, Quaterne, Cinquine, which is also the order of the
  // `counts` and `wins` arguments.
  qv::Label* countLabels[] = {totambi, totterni, totquaterne, totcinquine};
  qv::Label* winLabels[] = {guadagnoambi, guadagnoterni, guadagnoquat, guadagnocinq};
  for (int c = 0; c < 4; ++c) {
    countLabels[c]->setText(counts[c]);
    winLabels[c]->setText(wins[c]);
  }
  Label46->setText(finalWin);
}

bool TForm53::pilotacalcolo(const qv::LinePricing& pricing) {
  const auto inputs = qv::linePricingInputs(pricing);
  // A line refused before pricing is reported here, and the window is left untouched and hidden.
  if (const auto* refusal = std::get_if<std::string>(&inputs)) {
    qv::showMessage(text(*refusal));
    return false;
  }
  // Form23 shows its own message when it refuses. Even with a result, the shared play state must
  // record the calculation as "si" before anything here is written.
  const qv::CalculatorOutcome outcome = Form23->pilota(std::get<qv::CalculatorInputs>(inputs));
  if (!outcome.result || playState.esitocalcolo != "si") return false;
  const qv::ResultWindowTexts texts = qv::pricedLineTexts(pricing, *outcome.result);
  std::array<QString, 4> counts, wins;
  for (int c = 0; c < 4; ++c) {
    counts[c] = text(texts.counts[c]);
    wins[c] = text(texts.wins[c]);
  }
  scriviRisultati(counts, wins, text(texts.finalWin));
  ComboBox2->write(text(pricing.prizeClass));
  ComboBox3->write(text(pricing.scope));
  sottotitolo.write(text(texts.subtitle));
  caso.write(text(texts.caseText));
  // The caller is recorded only after a successful pricing, so later combo changes go to the
  // window whose line is shown.
  playState.chiamantevincite = pricing.caller;
  showWindow();
  return true;
}

void TForm53::mostraVinciteSchede(const qv::Winnings& winnings, const QString& title, const QString& wheel,
                                  const QString& draw) {
  std::array<QString, 4> counts, wins;
  for (int c = 0; c < 4; ++c) {
    // The slip counts are shown as plain numbers and the wins as formatted amounts. Only the total
    // gets the "€: " prefix, like the final panel.
    counts[c] = QString::number(winnings.counts[c]);
    wins[c] = text(qv::formatAmount(winnings.wins[c]));
  }
  scriviRisultati(counts, wins, "€: " + text(qv::formatAmount(winnings.total)));
  titolo.write(title);
  sottotitolo.write(wheel);
  caso.write(draw);
  // The slip results show the link bar instead of the combos, because they cannot be repriced from
  // here.
  barre_->setCurrentWidget(Panel4);
  showWindow();
}
