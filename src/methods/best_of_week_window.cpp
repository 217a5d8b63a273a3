#include "methods/best_of_week_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "archive/archive_state.h"
#include "methods/companion_methods.h"
#include "platform/dialogs.h"
#include "play/slip_printer_window.h"
#include "play/slip_stakes_window.h"
#include "shared/draw_panel.h"
#include "shared/hint_window.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/selection.h"
#include "shared/span_combos.h"
#include "shared/state.h"
#include "shared/web.h"

TForm20* Form20 = nullptr;

namespace {

// These colours carry state. kRed as a number label's background marks it selectable, and as
// BitBtn14's text colour marks selection mode on. kMaroon marks a selected number, and kPurple is
// the idle background.
const QColor kPurple(128, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kMaroon(128, 0, 0);
const QColor kAqua(0, 255, 255);

// The source title the system windows keep for their back-links.
constexpr const char* kTitolo = "I Migliori della Settimana";

// The two help texts, shown as they stand by BitBtn13 and BitBtn8.
const char* const kAiutoA =
    "In questa finestra verranno calcolati i migliori numeri della settimana, tra le decine e tra tutti i numeri. I "
    "numeri che verranno visualizzati sono quelli che a seguito di vari calcoli statistici appaiono essere i più "
    "probabili. I numeri calcolati verranno poi messi in 6 terzine (sistema ridotto) e potrai anche effettuare un "
    "controllo per vedere che risultati hanno dato. Inoltre potrai selezionare ed esportare i numeri ai sistemi o a "
    "Memorandum.";
const char* const kAiutoB =
    "Indica la ruota, l'estrazione di partenza, quella di arrivo e la quantita' di numeri che vuoi ottenere e clicca "
    "il pulsante a sinistra 'Calcola i migliori numeri tra le decine' per calcolare i migliori numeri elaborati tra le "
    "decine in base ai loro ritardi e frequenze.  Oppure clicca il pulsante a destra 'Calcola i migliori numeri su "
    "Tutti i Numeri' per calcolare i migliori numeri tra tutti i 90 in base ai loro ritardi e frequenze.  Con il "
    "pulsante 'Stampa' potrai stampare i risultati elaborati che ti verranno mostrati in 6 numeri e combinati tra loro "
    "in un mini sistema ridotto.  Inoltre con il pulsante 'Controlla se hai vinto' potrai passare direttamente le sei "
    "terzine del sistema alla pagina Controllo Vincite per vedere appunto quel sistema che risultati ha dato nelle "
    "estrazioni successive.  Se hai giocato il minisistema segnalatoti dal programma, per controllare facilmente se "
    "hai vinto dovrai: Inserire la nuova estrazione, venire in questa pagina e far calcolare il sistema IMPOSTANDO "
    "COME ULTIMA ESTRAZIONE QUELLA PRECEDENTE,  Passare alla schermata Controlla se hai vinto, e andare avanti di una "
    "estrazione per vedere appunto l'ultima estrazione e che risultati hai ottenuto.";

QString q(const std::string& text) { return QString::fromStdString(text); }

// Turns numbers into their decimal strings in the same order; used for checker slips, printed
// slips and exported numbers.
QStringList testi(const std::vector<int>& numbers) {
  QStringList out;
  for (const int n : numbers) out << QString::number(n);
  return out;
}

// One of the six result labels of a panel; the text "0" means no number yet, which numeroClick
// refuses to select. The purple background is the idle state that BitBtn14Click and numeroClick
// change.
qv::Label* numero(const QString& name, QWidget* parent) {
  auto* label = new qv::Label(name, parent, "0");
  label->setAlignment(Qt::AlignCenter);
  label->setFixedSize(34, 26);
  label->setStyleSheet("font-weight:bold; font-size:14px;");
  qv::look::paint(label, kPurple);
  qv::look::setColour(label, QPalette::WindowText, kAqua);
  return label;
}

// The background colour is the selection state of a number label; numeroClick tests it against
// kRed and kMaroon.
QColor sfondo(const qv::Label* label) { return label->palette().color(QPalette::Window); }

}  // namespace

TForm20::TForm20()
    : qv::PanelWindow("Form20", "I migliori della settimana", qv::BoxNames::Lower,
                      {.buttons = {"BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12"},
                       .searchBox = "Edit3",
                       .refresh = "SpeedButton3",
                       .resynchronise = true}) {
  centreAtFirstShow();
  // The computations on the left, the draw panel with the logo on the right.
  const auto [left, right] = dueColonne();

  auto* title = new QHBoxLayout;
  BitBtn13 = qv::helpButton("BitBtn13", this);
  BitBtn13->setCursor(Qt::WhatsThisCursor);
  BitBtn8 = qv::helpButton("BitBtn8", this);
  BitBtn8->setToolTip({});
  Label16 = new qv::Label("Label16", this, "xx");
  Label16->setStyleSheet("font-weight:bold; color:#0000ff;");
  title->addWidget(BitBtn13);
  title->addWidget(new QLabel("Calcola i numeri per l'estrazione numero:", this));
  title->addWidget(Label16);
  title->addStretch();
  title->addWidget(BitBtn8);
  left->addLayout(title);

  auto* choices = new QGridLayout;
  choices->addWidget(new QLabel("Il calcolo verra effettuato su", this), 0, 0);
  ComboBox5 = new qv::ComboBox("ComboBox5", this,
                               {"Su Tutte le Ruote", "Su Bari", "Su Cagliari", "Su Firenze", "Su Genova", "Su Milano",
                                "Su Napoli", "Su Palermo", "Su Roma", "Su Torino", "Su Venezia"},
                               "Su Tutte le Ruote");
  choices->addWidget(ComboBox5, 0, 1);
  choices->addWidget(new QLabel("Dalla Estrazione", this), 1, 0);
  ComboBox7 = new qv::ComboBox("ComboBox7", this, qv::spanStartItems(), "Prima Estrazione");
  choices->addWidget(ComboBox7, 1, 1);
  choices->addWidget(new QLabel("alla estrazione", this), 2, 0);
  ComboBox8 = new qv::ComboBox("ComboBox8", this, qv::spanEndItems(), "Ultima Estrazione");
  choices->addWidget(ComboBox8, 2, 1);
  for (auto* combo : {ComboBox7, ComboBox8}) combo->setToolTip(qv::kSpanHint);
  auto* count = new QHBoxLayout;
  count->addWidget(new QLabel("Come risultato", this));
  count->addWidget(new QLabel("Mostra", this));
  ComboBox1 = new qv::ComboBox("ComboBox1", this, {"4", "5", "6"}, "6");
  count->addWidget(ComboBox1);
  count->addWidget(new QLabel("numeri", this));
  count->addStretch();
  choices->addLayout(count, 3, 0, 1, 2);
  left->addLayout(choices);

  // One result panel: heading, the six labels, the button and the results.
  struct Results {
    QFrame* frame;
    QVBoxLayout* lines;
  };
  // Creates a cream panel with its heading and six labels named prefix1..prefix6, writing them
  // into the caller's array. It returns the frame and layout so the caller can add its own
  // controls before outcome appends the result section.
  const auto results = [this](const QString& name, std::array<qv::Label*, 6>& labels, const QString& prefix) {
    auto* frame = qv::look::panel(name, this, qv::look::kCream);
    auto* lines = new QVBoxLayout(frame);
    lines->addWidget(new QLabel("Esporta i Numeri", frame));
    auto* row = new QHBoxLayout;
    for (int k = 0; k < 6; ++k) {
      labels[k] = numero(prefix + QString::number(k + 1), frame);
      row->addWidget(labels[k]);
    }
    row->addStretch();
    lines->addLayout(row);
    return Results{frame, lines};
  };
  // Appends the result section under whatever the caller already added: the edit for the numbers,
  // the read-only 110-pixel memo for the terzine, and one row of the given buttons in the order
  // passed.
  const auto outcome = [](Results& r, qv::EditBox* edit, qv::Memo* memo, std::initializer_list<qv::Button*> buttons) {
    r.lines->addWidget(new QLabel("Risultato Elaborazione", r.frame));
    r.lines->addWidget(edit);
    r.lines->addWidget(new QLabel("Sviluppo Sitema", r.frame));
    memo->setReadOnly(true);
    memo->setFixedHeight(110);
    r.lines->addWidget(memo);
    auto* row = new QHBoxLayout;
    for (qv::Button* b : buttons) row->addWidget(b);
    r.lines->addLayout(row);
  };

  auto* picks = new QHBoxLayout;
  // The decade panel fills i with i1..i6 and is the only one with a class combo; its compute calls
  // leggi(true) so ComboBox4 is read.
  Results decades = results("Panel10", i, "i");
  auto* classRow = new QHBoxLayout;
  classRow->addWidget(new QLabel("Effettua il calcolo in base ai ritardi e frequenze", decades.frame));
  classRow->addWidget(new QLabel("degli", decades.frame));
  ComboBox4 = new qv::ComboBox("ComboBox4", decades.frame, {"ambo", "terno", "quaterna", "cinquina"}, "ambo");
  classRow->addWidget(ComboBox4);
  decades.lines->addLayout(classRow);
  BitBtn1 = new qv::Button("BitBtn1", decades.frame, "Calcola i migliori numeri tra le Decine");
  decades.lines->addWidget(BitBtn1);
  Edit1 = new qv::EditBox("Edit1", decades.frame);
  Memo1 = new qv::Memo("Memo1", decades.frame);
  BitBtn3 = new qv::Button("BitBtn3", decades.frame, "Stampa su Carta");
  BitBtn6 = new qv::Button("BitBtn6", decades.frame, "Controlla Se Hai Vinto");
  BitBtn18 = new qv::Button("BitBtn18", decades.frame, "Stampa Schedine");
  outcome(decades, Edit1, Memo1, {BitBtn3, BitBtn6, BitBtn18});
  picks->addWidget(decades.frame);

  // The all-ninety panel fills c with c1..c6 and has no class combo, so BitBtn2Click reads with
  // leggi(false).
  Results ninety = results("Panel11", c, "c");
  ninety.lines->addWidget(new QLabel("Effettua il calcolo in base ai ritardi e frequenze ", ninety.frame));
  ninety.lines->addWidget(new QLabel("di  tutti i numeri", ninety.frame));
  BitBtn2 = new qv::Button("BitBtn2", ninety.frame, "Calcola i migliori numeri su Tutti i Numeri");
  ninety.lines->addWidget(BitBtn2);
  Edit2 = new qv::EditBox("Edit2", ninety.frame);
  Memo2 = new qv::Memo("Memo2", ninety.frame);
  BitBtn4 = new qv::Button("BitBtn4", ninety.frame, "Stampa su Carta");
  BitBtn7 = new qv::Button("BitBtn7", ninety.frame, "Controlla Se Hai Vinto");
  BitBtn19 = new qv::Button("BitBtn19", ninety.frame, "Stampa Schedine");
  outcome(ninety, Edit2, Memo2, {BitBtn4, BitBtn7, BitBtn19});
  picks->addWidget(ninety.frame);
  left->addLayout(picks);

  auto* both = new QHBoxLayout;
  BitBtn5 = new qv::Button("BitBtn5", this, "Stampa Entrambi su Carta");
  BitBtn20 = new qv::Button("BitBtn20", this, "Stampa Entrambe le Schedine");
  both->addWidget(BitBtn5);
  both->addWidget(BitBtn20);
  both->addStretch();
  left->addLayout(both);

  auto* exports = qv::look::panel("Panel9", this, qv::look::kCream);
  auto* exportRow = new QHBoxLayout(exports);
  exportRow->addWidget(new QLabel("Esporta i Numeri", exports));
  Label46 = new qv::Label("Label46", exports, "Esporta 0 Numeri");
  exportRow->addWidget(Label46);
  BitBtn14 = new qv::Button("BitBtn14", exports, "Seleziona i Numeri");
  qv::look::setColour(BitBtn14, QPalette::ButtonText, Qt::black);
  BitBtn15 = new qv::Button("BitBtn15", exports, "Esporta a Crea Tuo Sistema");
  BitBtn16 = new qv::Button("BitBtn16", exports, "Esporta a Sistemi Ridotti");
  BitBtn17 = new qv::Button("BitBtn17", exports, "Esporta a MemoranduM");
  for (qv::Button* b : {BitBtn14, BitBtn15, BitBtn16, BitBtn17}) exportRow->addWidget(b);
  // The three exports start disabled; controllopulsanti enables them once the selection count
  // reaches each button's range.
  for (qv::Button* b : {BitBtn15, BitBtn16, BitBtn17}) b->setEnabled(false);
  left->addWidget(exports);

  Image6 = qv::look::productLogo(this, 16);
  Image6->setCursor(Qt::PointingHandCursor);
  right->addWidget(Image6, 0, Qt::AlignRight);
  right->addWidget(panel);
  right->addStretch();

  // Every move of the draw panel re-runs specchia, so the span end and Label16 follow the shown
  // draw.
  panel->segnala = [this](qv::Move) { specchia(); };
  qv::bind(BitBtn1, this, &TForm20::BitBtn1Click);
  qv::bind(BitBtn2, this, &TForm20::BitBtn2Click);
  qv::bind(ComboBox8, this, &TForm20::ComboBox8Change);
  qv::bind(BitBtn13, this, &TForm20::BitBtn13Click);
  qv::bind(BitBtn8, this, &TForm20::BitBtn8Click);
  qv::bind(Image6, this, &TForm20::Image6Click);
  qv::bind(BitBtn3, this, &TForm20::BitBtn3Click);
  qv::bind(BitBtn4, this, &TForm20::BitBtn4Click);
  qv::bind(BitBtn5, this, &TForm20::BitBtn5Click);
  qv::bind(BitBtn6, this, &TForm20::BitBtn6Click);
  qv::bind(BitBtn7, this, &TForm20::BitBtn7Click);
  qv::bind(BitBtn14, this, &TForm20::BitBtn14Click);
  // k runs 1..6 as the label number; the arrays are indexed k-1 here and again in numeroClick.
  for (int k = 1; k <= 6; ++k) {
    qv::bind(i[k - 1], this, &TForm20::iClick, k);
    qv::bind(c[k - 1], this, &TForm20::cClick, k);
  }
  qv::bind(BitBtn15, this, &TForm20::BitBtn15Click);
  qv::bind(BitBtn16, this, &TForm20::BitBtn16Click);
  qv::bind(BitBtn17, this, &TForm20::BitBtn17Click);
  qv::bind(BitBtn18, this, &TForm20::BitBtn18Click);
  qv::bind(BitBtn19, this, &TForm20::BitBtn19Click);
  qv::bind(BitBtn20, this, &TForm20::BitBtn20Click);
  setDefaultButton(BitBtn1);
  // The stake dialog runs these by tag; the tags must match those richiesta passes to Form85->apri
  // from BitBtn18, BitBtn19 and BitBtn20.
  registraStampaSchedine("form20a", [this] { stampaschedinea(); });
  registraStampaSchedine("form20b", [this] { stampaschedineb(); });
  registraStampaSchedine("form20ab", [this] { stampaschedineab(); });
}

void TForm20::apri() {
  // The draw is copied into the panel first so tot holds it when Label16 is set. A tot of "500"
  // shows 501, the draw the numbers are for.
  panel->copiaestrazione();
  Label16->setText(QString::number(qv::toInt(panel->tot->text()) + 1));
  showWindow();
}

void TForm20::FormShow() {
  // An existing pick keeps the export selection across shows; only when neither pick has been
  // computed are the list and its count cleared.
  if (risultati_[Decades] || risultati_[Ninety]) return;
  numeridaesportare = {};
  quantidaesportare = 0;
}

// --- The panel and the span ------------------------------------------------------------------

// After every move of the panel the span ends at the shown draw.
void TForm20::specchia() {
  Label16->setText(QString::number(qv::toInt(panel->tot->text()) + 1));
  ComboBox8->write(panel->tot->text());
}

void TForm20::ComboBox8Change() {
  // The placeholder text is replaced by the archive's last draw number so that Label16 can show
  // the draw after the span end; an end of 1200 shows 1201.
  if (ComboBox8->text() == "Ultima Estrazione") ComboBox8->write(QString::number(archiveState.ultimaestrazione));
  Label16->setText(QString::number(qv::toInt(ComboBox8->text()) + 1));
}

void TForm20::BitBtn13Click() { qv::showMessage(kAiutoA); }

void TForm20::BitBtn8Click() { qv::showMessage(kAiutoB); }

void TForm20::Image6Click() { qv::web::lanciabrowser(); }

// --- The picks --------------------------------------------------------------------------------

std::optional<TForm20::BestOfWeekInputs> TForm20::leggi(bool withClass) {
  // Each reader returns a value with a refusal text, and an empty refusal means accepted. Without
  // a class the threshold is fixed at 2 with no refusal.
  const qv::Checked<int> wheel = qv::readBestOfWeekWheel(ComboBox5->text().toStdString());
  const qv::Checked<int> threshold = withClass ? qv::readBestOfWeekClass(ComboBox4->text().toStdString())
                                               : qv::Checked<int>{2, ""};
  // An end past the last draw stands as typed: the draws after the last one count as draws
  // in which no wheel was drawn.
  const qv::Checked<qv::MethodSpan> span =
      qv::readMethodSpan(ComboBox7->text().toStdString(), ComboBox8->text().toStdString(),
                         archiveState.ultimaestrazione, qv::PastLastDraw::AsTyped);
  const qv::Checked<qv::BestOfWeekLayout> layout = qv::readBestOfWeekCount(ComboBox1->text().toStdString());
  // Refusals are checked in the order wheel, class, span, count. Only the first non-empty one is
  // shown, and nothing is computed.
  for (const std::string* refusal : {&wheel.refusal, &threshold.refusal, &span.refusal, &layout.refusal}) {
    if (refusal->empty()) continue;
    qv::showMessage(q(*refusal));
    return std::nullopt;
  }
  return BestOfWeekInputs{span.value.first, span.value.last, wheel.value, threshold.value, layout.value};
}

void TForm20::BitBtn1Click() {
  const std::optional<BestOfWeekInputs> in = leggi(true);
  if (!in) return;
  const qv::BestOfWeekSix six =
      qv::bestDecadeNumbers(archiveState.archivio, in->first, in->last, in->wheel, in->threshold);
  mostra(Decades, qv::bestOfWeekShown(six, in->layout), *in);
}

void TForm20::BitBtn2Click() {
  const std::optional<BestOfWeekInputs> in = leggi(false);
  if (!in) return;
  const qv::BestOfWeekSix six = qv::bestAmongNinety(archiveState.archivio, in->first, in->last, in->wheel);
  mostra(Ninety, qv::bestOfWeekShown(six, in->layout), *in);
}

void TForm20::mostra(Pick which, qv::BestOfWeekPick pick, const BestOfWeekInputs& in) {
  // An active selection is switched off first through BitBtn14. This clears the export list and
  // repaints all twelve labels purple before their numbers change.
  if (selezioneAttiva()) BitBtn14->press();
  // Placeholders in the span combos become concrete numbers, so the combos show the span that was
  // computed.
  if (ComboBox7->text() == "Prima Estrazione") ComboBox7->write("1");
  if (ComboBox8->text() == "Ultima Estrazione") ComboBox8->write(QString::number(archiveState.ultimaestrazione));
  // The pick records its end draw and the wheel and count texts; controlla, the exports and
  // richiesta read end and wheel from here.
  pick.end = in.last;
  pick.wheel = ComboBox5->text().toStdString();
  pick.count = ComboBox1->text().toStdString();
  qv::EditBox* edit = which == Decades ? Edit1 : Edit2;
  qv::Memo* memo = which == Decades ? Memo1 : Memo2;
  std::array<qv::Label*, 6>& labels = which == Decades ? i : c;
  std::array<QString, 6>& kept = which == Decades ? numeridecine : numeritutti;
  edit->setText(q(qv::joinNumbers(pick.numbers)));
  QStringList lines;
  for (const std::vector<int>& line : pick.lines) lines << q(qv::joinNumbers(line));
  memo->setLines(lines);
  for (int k = 0; k < 6; ++k) labels[k]->setText(QString::number(pick.labels[k]));
  // Slots are 1-based, and only the layout's shown slots are copied. With four numbers shown, the
  // two other kept strings hold whatever an earlier pick left there.
  for (const int slot : in.layout.shown) kept[slot - 1] = QString::number(pick.six[slot - 1]);
  // The new pick replaces any earlier one of the same kind; the reports, checks, slips and exports
  // use only this stored copy.
  risultati_[which] = std::move(pick);
}

// --- Reports ----------------------------------------------------------------------------------

void TForm20::stampa(const qv::BestOfWeekPick* decades, const qv::BestOfWeekPick* ninety) {
  QStringList lines;
  // Either pointer may be null; the library builds the report lines for the picks given, and they
  // go to the print preview.
  for (const std::string& line : qv::bestOfWeekReport(decades, ninety, qv::web::kProductAddress)) lines << q(line);
  qv::stampaanteprima(lines);
}

void TForm20::BitBtn3Click() {
  if (!risultati_[Decades]) return qv::showMessage("Non ci sono dati da stampare");
  stampa(&*risultati_[Decades], nullptr);
}

void TForm20::BitBtn4Click() {
  if (!risultati_[Ninety]) return qv::showMessage("Non ci sono dati da stampare");
  stampa(nullptr, &*risultati_[Ninety]);
}

void TForm20::BitBtn5Click() {
  // The joint report needs both picks; one missing refuses the whole print.
  if (!risultati_[Decades] || !risultati_[Ninety]) return qv::showMessage("Non ci sono dati sufficienti per stampare");
  stampa(&*risultati_[Decades], &*risultati_[Ninety]);
}

// --- The hand-off to the slip checker ---------------------------------------------------------

// The system goes into slips 1 to 10 of the checker, on the draw its pick ends at; the
// checker then steps to the draw after it and checks the slips.
void TForm20::controlla(Pick which) {
  // A checker run needs the stored pick; before any compute of that kind only the message is
  // shown.
  if (!risultati_[which]) return qv::showMessage("Devi prima calcolare i numeri");
  const qv::BestOfWeekPick& pick = *risultati_[which];
  qv::mainViewer().cerca({});
  // The main viewer is moved to the pick's end draw, the draw the checker starts from.
  qv::mainViewer().cerca(QString::number(pick.end));
  std::vector<QStringList> slips;
  // Each terzina line of the system becomes one slip; the wheel is passed as the combo text
  // recorded by mostra.
  for (const std::vector<int>& line : pick.lines) slips.push_back(testi(line));
  qv::slipChecker().controllaSchede(slips, q(pick.wheel));
}

void TForm20::BitBtn6Click() { controlla(Decades); }

void TForm20::BitBtn7Click() { controlla(Ninety); }

// --- The export selection ---------------------------------------------------------------------

bool TForm20::selezioneAttiva() const { return BitBtn14->palette().color(QPalette::ButtonText) == kRed; }

void TForm20::scriviConteggio() {
  controllopulsanti();
  Label46->setText("Esporta " + QString::number(quantidaesportare) + " Numeri");
}

void TForm20::controllopulsanti() {
  // The ranges differ per target. Sistemi Ridotti needs at least 5 numbers, Crea Tuo Sistema 7 to
  // 10, and MemoranduM at least 1. With 11 selected, BitBtn16 and BitBtn17 are on and BitBtn15 is
  // off.
  BitBtn16->setEnabled(quantidaesportare >= 5);
  BitBtn15->setEnabled(quantidaesportare >= 7 && quantidaesportare <= 10);
  BitBtn17->setEnabled(quantidaesportare >= 1);
}

void TForm20::BitBtn14Click() {
  // Selection needs at least one computed pick, since the labels would otherwise hold only zeros.
  if (!risultati_[Decades] && !risultati_[Ninety])
    return qv::showMessage(
        "Attenzione: prima di poter selezionare dei nueri da esportare devi  calcolare dei numeri tramite i pulsanti "
        "'Calcola...'.");
  const bool on = !selezioneAttiva();
  qv::look::setColour(BitBtn14, QPalette::ButtonText, on ? kRed : QColor(Qt::black));
  if (on && sharedFlags.mostrasuggerimento == 1)
    Form48->mostraSuggerimento(
        "Clicca sui numeri in rosso per selezionare da 1 a 12 numeri da esportare ai \"Sistemi Ridotti\", a \"Crea "
        "il Tuo Sistema Ridotto\" o a \"MemoranduM\"");
  // Turning selection off drops every selected number and resets the count and the label text, so
  // the next session starts empty.
  if (!on) {
    numeridaesportare = {};
    quantidaesportare = 0;
    scriviConteggio();
  }
  // All twelve labels are repainted. Turning on makes every number red and clickable; turning off
  // returns them to purple, which also clears any maroon marks.
  for (auto* labels : {&i, &c})
    for (qv::Label* label : *labels) {
      qv::look::paint(label, on ? kRed : kPurple);
      label->setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

void TForm20::iClick(int k) { numeroClick(Decades, k); }

void TForm20::cClick(int k) { numeroClick(Ninety, k); }

void TForm20::numeroClick(Pick which, int k) {
  // The label comes from i or c by the 1-based k; its text is the number to select.
  qv::Label* label = (which == Decades ? i : c)[k - 1];
  const int n = qv::toInt(label->text());
  if (sfondo(label) == kRed) {
    if (n == 0) return qv::showMessage("Nessun Numero da Selezionare");
    // A number already taken from either panel is refused, so each number appears at most once in
    // the list. Full returns without a change here.
    switch (qv::addToSelection(numeridaesportare, quantidaesportare, n)) {
      case qv::SelectOutcome::AlreadyPresent:
        return qv::showMessage("Attenzione: il numero " + label->text() + " è già presente nella selezione");
      case qv::SelectOutcome::Full: return;
      case qv::SelectOutcome::Added: break;
    }
    // The origin is recorded at the index where addToSelection placed n, so origine_ stays aligned
    // with numeridaesportare. The count is raised here, after Added.
    const auto entry = std::find(numeridaesportare.begin(), numeridaesportare.end(), n);
    origine_[static_cast<size_t>(entry - numeridaesportare.begin())] = which;
    qv::look::paint(label, kMaroon);
    ++quantidaesportare;
    scriviConteggio();
  } else if (sfondo(label) == kMaroon && qv::removeFromSelection(numeridaesportare, n)) {
    qv::look::paint(label, kRed);
    --quantidaesportare;
    scriviConteggio();
  }
}

// --- Exports ----------------------------------------------------------------------------------

const qv::BestOfWeekPick& TForm20::esportata() const {
  // The origin comes from the first non-zero entry in index order whose pick exists. If no entry
  // qualifies, it falls back to the decade pick, then the ninety pick; it dereferences one of
  // them, so a pick must exist.
  for (size_t e = 0; e < numeridaesportare.size(); ++e)
    if (numeridaesportare[e] != 0 && risultati_[origine_[e]]) return *risultati_[origine_[e]];
  return risultati_[Decades] ? *risultati_[Decades] : *risultati_[Ninety];
}

// The selected numbers as text, in the order the selection library gives for the list.
QStringList TForm20::numeriEsportati() const { return testi(qv::selectionInOrder(numeridaesportare)); }

void TForm20::BitBtn15Click() {
  const qv::BestOfWeekPick& pick = esportata();
  // The export takes its draw and wheel from the pick of the first selected number, even if the
  // selection mixes numbers from both picks.
  qv::buildYourOwn().esportainsistema({.numeri = numeriEsportati(),
                            .titolo = kTitolo,
                            .didascalia = "Numeri Importati da 'I Migliori della Settimana'",
                            .estrazione = QString::number(pick.end),
                            .ruota = q(pick.wheel)});
}

void TForm20::BitBtn16Click() {
  const qv::BestOfWeekPick& pick = esportata();
  // The cap of 12 matches the twelve entries of the export list.
  qv::reducedSystems().esportainridotti({.numeri = numeriEsportati(),
                            .titolo = kTitolo,
                            .estrazione = QString::number(pick.end),
                            .ruota = q(pick.wheel),
                            .massimo = 12});
}

void TForm20::BitBtn17Click() {
  const QString ruota = q(esportata().wheel);
  // After a successful Memorandum export the button stays off until controllopulsanti runs on the
  // next selection change.
  if (esportainmemorandum(numeriEsportati(), "Migliori della Settimana " + ruota, ruota)) BitBtn17->setEnabled(false);
}

// --- Slips ------------------------------------------------------------------------------------

void TForm20::richiesta(std::initializer_list<Pick> picks, const QString& refusal, const QString& tag) {
  // Every listed pick must exist, or the given refusal is shown. The wheel for the stake dialog is
  // that of the first listed pick, and the tag later selects the registered callback.
  for (const Pick which : picks)
    if (!risultati_[which]) return qv::showMessage(refusal);
  Form85->apri(q(risultati_[*picks.begin()]->wheel), tag, true);
}

void TForm20::BitBtn18Click() {
  richiesta({Decades},
            "Attenzione: per poter stampare le schede di un sistema devi prima calcolare dei numeri tramite "
            "l'apposito pulstane 'Calcola i migliori numeri tra le Decine'",
            "form20a");
}

void TForm20::BitBtn19Click() {
  richiesta({Ninety},
            "Attenzione: per poter stampare le schede di un sistema devi prima calcolare dei numeri tramite "
            "l'apposito pulstane 'Calcola i migliori numeri su Tutti i Numeri'",
            "form20b");
}

void TForm20::BitBtn20Click() {
  richiesta({Decades, Ninety},
            "Attenzione: per poter stampare entrambi i sistemi devi prima calcolare i numeri tramite i due appositi "
            "pulsanti.",
            "form20ab");
}

// One slip a terzina on the printer as the stake dialog set it up; the first slip the
// printer refuses ends the run with the dialog shown again and the printer as it is.
void TForm20::stampaschedine(std::initializer_list<Pick> picks) {
  for (const Pick which : picks) {
    if (!risultati_[which]) continue;
    // Slips come from bestOfWeekSlips of the stored pick, one per line. A missing pick is skipped
    // rather than refused, since richiesta already checked before the dialog opened.
    for (const std::vector<int>& line : qv::bestOfWeekSlips(*risultati_[which])) {
      Form69->schedinavalida[0] = 0;
      if (!Form69->stampaNumeri(testi(line))) {
        Form85->showWindow();
        return;
      }
    }
  }
  // The finishing step runs once, after every slip of every listed pick has printed.
  Form69->SpeedButton6Click();
}

void TForm20::stampaschedinea() { stampaschedine({Decades}); }

void TForm20::stampaschedineb() { stampaschedine({Ninety}); }

void TForm20::stampaschedineab() { stampaschedine({Decades, Ninety}); }
