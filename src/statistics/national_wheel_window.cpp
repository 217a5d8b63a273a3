/*
 * Shows the national draw of whatever draw the main viewer has on screen, and moves that viewer
 * through the national draws. It converts between main draw numbers and national draw numbers by
 * kNationalOffset. Every move goes through the main viewer, either vaiA or muovi, and then
 * copianazionale copies its national panel back here, so this window keeps no position of its own.
 * Before each national computation, intervallonazionale resolves the span combos; the tables then
 * go to Form2, Form3, Form75 and Form76. The handlers raise sharedFlags.risultatinazionale and
 * FormClose clears it; sorgentedecinenazionale decides whether a clamped span is reported.
 */
#include "statistics/national_wheel_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "archive/archive_state.h"
#include "archive/national.h"
#include "archive/national_add_window.h"
#include "archive/national_edit_window.h"
#include "archive/national_loader_window.h"
#include "archive/national_update_window.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "shared/draw_panel.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/result_controls.h"
#include "shared/span_combos.h"
#include "shared/state.h"
#include "statistics/delay_window.h"
#include "statistics/frequency_window.h"
#include "statistics/national_decades_window.h"
#include "statistics/national_pairs_window.h"

TForm72* Form72 = nullptr;

namespace {

// Numbers here are main draw numbers: national draw k is main draw kNationalOffset + k. Every
// backward move and the first-draw button use this value as their lower bound.
constexpr int kFirstNational = qv::kNationalOffset + 1;  // main draw of national draw 1
const char* kNoNationalDraw = "Attenzione: l'archivio non contiene estrazioni della Ruota Nazionale.";

// Keeps a control in the run of spaces of a button's caption, as wide as the run less two
// pixels each side, wherever the button's width puts the centred caption.
class InCaptionGap : public QObject {
 public:
  // Parented to the button, so it is deleted with it. It places the control only when the button
  // is resized or its font changes, never at construction.
  InCaptionGap(QPushButton* button, QWidget* control) : QObject(button), button_(button), control_(control) {
    button->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) place();
    // Returning false lets the button still handle its own resize and font change.
    return false;
  }

 private:
  // Worked example: a 200-pixel button with a 150-pixel caption starts the caption at (200-150)/2
  // = 25. If the text before the spaces measures 40 and the text through the spaces measures 110,
  // the gap runs from 65 to 135. The control then sits at x = 67 and is 66 pixels wide, centred
  // vertically at its hinted height.
  void place() {
    const QString caption = button_->text();
    const QFontMetrics metrics(button_->font());
    // The gap is the first run of two or more spaces; single spaces between words are not a gap.
    const qsizetype from = caption.indexOf("  ");
    qsizetype to = from;
    while (to < caption.size() && caption[to] == ' ') ++to;
    const int left = (button_->width() - metrics.horizontalAdvance(caption)) / 2;
    const int gapStart = left + metrics.horizontalAdvance(caption.left(from));
    const int gapEnd = left + metrics.horizontalAdvance(caption.left(to));
    const int height = control_->sizeHint().height();
    control_->setGeometry(gapStart + 2, (button_->height() - height) / 2, gapEnd - gapStart - 4, height);
  }
  QPushButton* button_;
  QWidget* control_;
};

// The main draw of the last national draw, or nullopt when there is none.
std::optional<int> ultimaNazionale() {
  // The size of the archive's national records is combined here with the archive's last main draw.
  return qv::lastNationalDraw(archiveState.ultimaestrazione,
                              static_cast<int>(archiveState.archivio.national.size()));
}

}  // namespace

TForm72::TForm72() : qv::Window("Form72", "Ruota Nazionale - Quadrivento") {
  // Registers this window in the national viewer role, whose overrides (ultimanazionale, cerca,
  // indietro, avanti, modificaMostrata) route to the same handlers as the controls.
  qv::Registered<qv::NationalViewer>::set(this);
  centreAtFirstShow();
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel("Ruota Nazionale", this);
  title->setAlignment(Qt::AlignCenter);
  title->setStyleSheet("background:#800000; color:white; font-weight:bold; font-size:20px; padding:4px;");
  layout->addWidget(title);

  auto* row = new QHBoxLayout;
  QFont big = font();
  big.setBold(true);
  big.setPixelSize(22);
  // The five national numbers are read-only and only copianazionale writes them.
  for (int i = 0; i < 5; ++i) {
    rn[i] = new qv::EditBox(QString("rn%1").arg(i + 1), this, "22");
    rn[i]->setReadOnly(true);
    rn[i]->setFont(big);
    rn[i]->setAlignment(Qt::AlignCenter);
    rn[i]->setFixedWidth(48);
    row->addWidget(rn[i]);
  }
  layout->addLayout(row);
  tot = new qv::Label("tot", this, "tot");
  giornoo = new qv::Label("giornoo", this, "_______");
  gg = new qv::Label("gg", this, "___");
  mm = new qv::Label("mm", this, "___");
  aa = new qv::Label("aa", this, "___");
  auto* number = new QHBoxLayout;
  number->addWidget(new QLabel("Estrazione Ruota Nazionale N°", this));
  number->addWidget(tot);
  number->addStretch();
  layout->addLayout(number);
  auto* date = new QHBoxLayout;
  date->addWidget(new QLabel("Di", this));
  for (QWidget* w : {giornoo, gg, mm, aa}) date->addWidget(w);
  date->addStretch();
  layout->addLayout(date);

  auto* moves = new QGridLayout;
  BitBtn1 = new qv::Button("BitBtn1", this, "Indietro");
  BitBtn2 = new qv::Button("BitBtn2", this, "Avanti");
  BitBtn3 = new qv::Button("BitBtn3", this, "1° Estrazione");
  BitBtn4 = new qv::Button("BitBtn4", this, "Ultima Estraz.");
  moves->addWidget(BitBtn1, 0, 0);
  moves->addWidget(BitBtn2, 0, 1);
  moves->addWidget(BitBtn3, 1, 0);
  moves->addWidget(BitBtn4, 1, 1);
  layout->addLayout(moves);

  auto* search = new QHBoxLayout;
  search->addWidget(new QLabel("Cerca Estrazione N:", this));
  Edit7 = new qv::EditBox("Edit7", this);
  Edit7->setFixedWidth(60);
  search->addWidget(Edit7);
  SpeedButton3 = new qv::Button("SpeedButton3", this);
  SpeedButton3->setIcon(qv::look::refreshIcon());
  SpeedButton3->setToolTip("Aggiorna");
  // Hidden until the search box holds a draw number; Edit7Change shows and hides it.
  SpeedButton3->hide();
  search->addWidget(SpeedButton3);
  search->addStretch();
  BitBtn27 = qv::helpButton("BitBtn27", this);
  BitBtn27->setCursor(Qt::WhatsThisCursor);
  search->addWidget(BitBtn27);
  layout->addLayout(search);
  auto* count = new QHBoxLayout;
  count->addWidget(new QLabel("Spostati di ", this));
  Edit8 = new qv::EditBox("Edit8", this);
  Edit8->setFixedWidth(60);
  count->addWidget(Edit8);
  count->addWidget(new QLabel("Estrazioni", this));
  BitBtn6 = new qv::Button("BitBtn6", this, "Indietro");
  BitBtn7 = new qv::Button("BitBtn7", this, "Avanti");
  count->addWidget(BitBtn6);
  count->addWidget(BitBtn7);
  layout->addLayout(count);

  BitBtn73 = new qv::Button("BitBtn73", this, "Aggiornam. Rapido");
  layout->addWidget(BitBtn73);
  auto* file = new QHBoxLayout;
  BitBtn12 = new qv::Button("BitBtn12", this, "Aggiungi Estrazione");
  BitBtn26 = new qv::Button("BitBtn26", this, "Modifica Estrazione");
  file->addWidget(BitBtn12);
  file->addWidget(BitBtn26);
  layout->addLayout(file);

  auto* span = new QHBoxLayout;
  ComboBox3 = new qv::ComboBox("ComboBox3", this, qv::spanStartItems(), "Prima Estrazione");
  ComboBox4 = new qv::ComboBox("ComboBox4", this, qv::spanEndItems(), "Ultima Estrazione");
  for (auto* combo : {ComboBox3, ComboBox4}) combo->setToolTip(qv::kSpanHint);
  span->addWidget(new qv::Label("Label1", this, "Il calcolo verra' effettuato dalla estrazione"));
  span->addWidget(ComboBox3, 1);
  span->addWidget(new qv::Label("Label2", this, "alla estrazione"));
  span->addWidget(ComboBox4, 1);
  layout->addLayout(span);
  BitBtn5 = new qv::Button("BitBtn5", this, "Ritardi dei 90 numeri");
  BitBtn8 = new qv::Button("BitBtn8", this, "Frequenze dei 90 numeri");
  layout->addWidget(BitBtn5);
  layout->addWidget(BitBtn8);
  auto* pairs = new QHBoxLayout;
  BitBtn21 = new qv::Button("BitBtn21", this, "Mostra i                     Ambi piu'");
  // Parented to BitBtn21 rather than to the window, so it is drawn inside the button over the wide
  // run of spaces in the caption.
  ComboBox7 = new qv::ComboBox("ComboBox7", BitBtn21,
                               {"5", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}, "100");
  // Owned by the button, and keeps ComboBox7 inside the caption's gap on every resize.
  new InCaptionGap(BitBtn21, ComboBox7);
  QStringList kinds;
  for (const std::string_view item : qv::kPairRankingItems) kinds << QString::fromUtf8(item.data(), item.size());
  ComboBox1 = new qv::ComboBox("ComboBox1", this, kinds, "Frequenti");
  // At least 200 pixels wide and 28 high, so the caption's gap leaves room for the combo.
  BitBtn21->setMinimumSize(std::max(200, BitBtn21->sizeHint().width()), 28);
  pairs->addWidget(BitBtn21, 1);
  pairs->addWidget(ComboBox1);
  layout->addLayout(pairs);
  auto* decades = new QHBoxLayout;
  BitBtn29 = new qv::Button("BitBtn29", this, "Calcola le Decine che Hanno Maggiore");
  ComboBox10 = new qv::ComboBox("ComboBox10", this, {"ritardo", "sortita", "frequenza"}, "ritardo");
  ComboBox9 = new qv::ComboBox("ComboBox9", this, {"ambo", "terno", "quaterna", "cinquina"}, "ambo");
  decades->addWidget(BitBtn29, 1);
  decades->addWidget(ComboBox10);
  decades->addWidget(new qv::Label("Label3", this, "di"));
  decades->addWidget(ComboBox9);
  layout->addLayout(decades);

  qv::bind(BitBtn1, this, &TForm72::BitBtn1Click);
  qv::bind(BitBtn2, this, &TForm72::BitBtn2Click);
  qv::bind(BitBtn3, this, &TForm72::BitBtn3Click);
  qv::bind(BitBtn4, this, &TForm72::BitBtn4Click);
  qv::bind(BitBtn6, this, &TForm72::BitBtn6Click);
  qv::bind(BitBtn7, this, &TForm72::BitBtn7Click);
  qv::bind(Edit7, this, &TForm72::Edit7Change);
  qv::bind(SpeedButton3, this, &TForm72::SpeedButton3Click);
  qv::bind(BitBtn73, this, &TForm72::BitBtn73Click);
  qv::bind(BitBtn12, this, &TForm72::BitBtn12Click);
  qv::bind(BitBtn26, this, &TForm72::BitBtn26Click);
  qv::bind(BitBtn5, this, &TForm72::BitBtn5Click);
  qv::bind(BitBtn8, this, &TForm72::BitBtn8Click);
  qv::bind(BitBtn21, this, &TForm72::BitBtn21Click);
  qv::bind(BitBtn29, this, &TForm72::BitBtn29Click);
  qv::bind(BitBtn27, this, &TForm72::BitBtn27Click);
}

// Focus is set only after the window is shown, on the button that jumps to the last national draw.
void TForm72::apri() {
  showWindow();
  BitBtn4->setFocus();
}

void TForm72::FormShow() { copianazionale(); }

// Mirrors the draw the main viewer shows and turns its number into national numbering. For
// example, main draw kNationalOffset + 7 is shown as 7.
void TForm72::copianazionale() {
  const qv::ShownDraw estrazione = qv::mainViewer().estrazioneMostrata();
  for (int i = 0; i < 5; ++i) rn[i]->setText(estrazione.nazionale[i]);
  tot->setText(QString::number(qv::toInt(estrazione.tot) - qv::kNationalOffset));
  giornoo->setText(estrazione.giornoo);
  gg->setText(estrazione.gg);
  mm->setText(estrazione.mm);
  aa->setText(estrazione.aa);
}

// Returns main numbering, unlike the tot label, which holds the national number.
int TForm72::mostrata() { return qv::toInt(qv::mainViewer().estrazioneMostrata().tot); }

// The search is cleared before `main` is written, so the number always replaces a different text,
// even when the viewer's search already holds it.
void TForm72::vaiA(int main) {
  qv::MainViewer& viewer = qv::mainViewer();
  viewer.cerca("");
  viewer.cerca(QString::number(main));
}

// The national file is checked first, so with no national draw the main viewer is not moved and
// the panel is not copied.
bool TForm72::ultimanazionale() {
  const std::optional<int> last = ultimaNazionale();
  if (!last) {
    qv::showMessage(kNoNationalDraw);
    return false;
  }
  vaiA(*last);
  copianazionale();
  return true;
}

// Refuses to step before national draw 1. The panel is copied either way, so after the message
// this window still matches the main viewer.
void TForm72::BitBtn1Click() {
  if (mostrata() - 1 < kFirstNational) {
    qv::showMessage("Nessuna Estrazione Precedente...");
  } else {
    qv::mainViewer().muovi(qv::Move::Back);
  }
  copianazionale();
}

void TForm72::BitBtn2Click() {
  const std::optional<int> last = ultimaNazionale();
  const int shown = mostrata();
  // Past the archive's last draw, the move is left to the main viewer. Otherwise the move is
  // refused once the shown draw reaches the last national draw, or when there is no national draw
  // at all.
  if (shown >= archiveState.ultimaestrazione) {
    qv::mainViewer().muovi(qv::Move::Forward);  // the main window says there is none
  } else if (!last || shown >= *last) {
    qv::showMessage("Ultima Estrazione già raggiunta!");
  } else {
    qv::mainViewer().muovi(qv::Move::Forward);
  }
  copianazionale();
}

// Only whether any national draw exists is checked; the jump always goes to kFirstNational.
void TForm72::BitBtn3Click() {
  if (!ultimaNazionale()) {
    qv::showMessage(kNoNationalDraw);
    return;
  }
  vaiA(kFirstNational);
  copianazionale();
}

void TForm72::BitBtn4Click() { ultimanazionale(); }

// Empty and "0" are silent no-moves. Any other value below 1, such as "-3", is refused with a
// message.
std::optional<int> TForm72::conteggio() const {
  if (Edit8->text().isEmpty() || Edit8->text() == "0") return std::nullopt;
  const int n = qv::toInt(Edit8->text());
  if (n < 1) {
    qv::showMessage("Attenzione: il numero di estrazioni di cui spostarsi deve essere maggiore di 0.");
    return std::nullopt;
  }
  return n;
}

void TForm72::BitBtn6Click() {
  const std::optional<int> n = conteggio();
  if (!n) return;
  // Set before the range check, so even a refused move leaves the national results flag raised.
  sharedFlags.risultatinazionale = 1;
  const int target = mostrata() - *n;
  // Example: with kFirstNational + 2 shown and a count of 5, the target is kFirstNational - 3.
  // That is before national draw 1, so after the message the window lands on national draw 1.
  if (target < kFirstNational) {
    qv::showMessage("Questa Estrazione Non Esiste!");
    BitBtn3Click();
    return;
  }
  vaiA(target);
  copianazionale();
}

void TForm72::BitBtn7Click() {
  const std::optional<int> n = conteggio();
  if (!n) return;
  sharedFlags.risultatinazionale = 1;
  // A huge count saturates instead of wrapping around, so it still lands past the last draw and
  // takes the branch below.
  const int target = qv::addSaturated(mostrata(), *n);
  // An overshoot lands on the archive's last main draw, not on the last national draw.
  if (target > archiveState.ultimaestrazione) {
    qv::showMessage("Questa estrazione non esiste");
    vaiA(archiveState.ultimaestrazione);
  } else {
    vaiA(target);
  }
  copianazionale();
}

void TForm72::Edit7Change() {
  const QString text = Edit7->text();
  // Empty and "0" leave the search idle and hide the refresh button.
  const bool search = !text.isEmpty() && text != "0";
  SpeedButton3->setVisible(search);
  if (!search) return;
  const int n = qv::toInt(text);
  if (n < 1) {
    qv::showMessage("Nessuna Estrazione Precedente...");
    return;
  }
  // The text is a national draw number, valid from 1 to the national draw count, ultimaestrazione
  // - kNationalOffset. For example, 12 moves the main viewer to kNationalOffset + 12.
  if (n > archiveState.ultimaestrazione - qv::kNationalOffset) {
    qv::showMessage("Estrazione non esistente");
    return;
  }
  sharedFlags.risultatinazionale = 1;
  vaiA(n + qv::kNationalOffset);
  copianazionale();
}

void TForm72::SpeedButton3Click() {
  // Writes a different text and then the saved one, so the search for a number already in the box
  // is applied again.
  const QString saved = Edit7->text();
  Edit7->write("1");
  Edit7->write(saved);
}

void TForm72::BitBtn27Click() { qv::aiutoRicerca(); }

void TForm72::BitBtn73Click() { Form74->showWindow(); }

void TForm72::BitBtn12Click() { Form73->apri(); }

void TForm72::BitBtn26Click() {
  std::array<QString, 5> numbers;
  for (int i = 0; i < 5; ++i) numbers[i] = rn[i]->text();
  // Hands the edit window the national draw as this window shows it: its five numbers, its
  // national number and its date fields.
  Form26->apri(numbers, tot->text(), {giornoo->text(), gg->text(), mm->text(), aa->text()});
}

// The national viewer role's entry points; each follows the same path as the matching control.
void TForm72::cerca(const QString& text) { Edit7->write(text); }

void TForm72::indietro() { BitBtn1Click(); }

void TForm72::avanti() { BitBtn2Click(); }

void TForm72::modificaMostrata() { BitBtn26Click(); }

qv::CountedSpan TForm72::intervallonazionale() {
  // The span is resolved in national draw numbers, against the count of national draws.
  const int count = archiveState.ultimaestrazione - qv::kNationalOffset;
  const qv::CountedSpan span =
      qv::resolveCountedSpan(ComboBox3->text().toStdString(), ComboBox4->text().toStdString(), count);
  // The resolved ends replace what was typed, so the combos show the span actually used.
  ComboBox3->write(QString::number(span.first));
  ComboBox4->write(QString::number(span.last));
  // A clamp is announced only once the decades have been ranked in this window.
  if (span.clamped && sorgentedecinenazionale == "super") {
    qv::showMessage("Non esistono estrazioni successive alla " + QString::number(count));
  }
  return span;
}

void TForm72::BitBtn5Click() {
  const qv::CountedSpan span = intervallonazionale();
  // ComboBox4 is read after intervallonazionale rewrote it, so its text is the resolved last draw.
  Form2->ritardiNazionali(span.first, span.last, ComboBox4->text());
  // The results flag is raised only while this window is on screen.
  if (isVisible()) sharedFlags.risultatinazionale = 1;
}

void TForm72::BitBtn8Click() {
  const qv::CountedSpan span = intervallonazionale();
  Form3->sortiteNazionali(span.first, span.last, ComboBox4->text());
  if (isVisible()) sharedFlags.risultatinazionale = 1;
}

void TForm72::BitBtn21Click() {
  const std::optional<qv::PairRanking> ranking = qv::pairRankingOfItem(ComboBox1->text().toStdString());
  if (!ranking) {
    qv::showMessage("Attenzione: scegli fra Frequenti e Ritardatari.");
    return;
  }
  // A count below 5, such as a typed "3", still computes five pairs but lists three.
  const int count = qv::toInt(ComboBox7->text());
  const qv::CountedSpan span = intervallonazionale();
  // The exports take the first five pairs, whatever the count listed.
  Form75->mostra(qv::nationalPairs(archiveState.archivio, span.first, span.last, *ranking, std::max(count, 5)),
                 count, ComboBox7->text(), ComboBox1->text(), span, tot->text());
  if (isVisible()) sharedFlags.risultatinazionale = 1;
}

void TForm72::BitBtn29Click() {
  const std::optional<qv::DecadeMeasure> measure = qv::decadeMeasureOfItem(ComboBox10->text().toStdString());
  // Unlike the pair ranking, a bad combo item here throws a qv::Error instead of showing a
  // message.
  if (!measure) throw qv::Error("Attenzione: scegli fra ritardo, sortita e frequenza.");
  const std::optional<int> threshold = qv::classThresholdOfItem(ComboBox9->text().toStdString());
  if (!threshold) throw qv::Error("Attenzione: scegli fra ambo, terno, quaterna e cinquina.");
  const qv::CountedSpan span = intervallonazionale();
  Form76->mostra(qv::nationalDecades(archiveState.archivio, span.first, span.last, *threshold, *measure), *measure,
                 ComboBox10->text(), ComboBox9->text(), ComboBox4->text(), tot->text());
  sorgentedecinenazionale = "super";
  if (isVisible()) sharedFlags.risultatinazionale = 1;
}

void TForm72::FormClose() {
  // Clears the flag that the move and computation handlers raise.
  sharedFlags.risultatinazionale = 0;
  // Numbers exported from the national results do not outlive the national window;
  // whatever else the system windows hold stays.
  qv::buildYourOwn().lasciaNazionale();
  qv::reducedSystems().lasciaNazionale();
  // The main window is shown again last, after the national exports are dropped.
  qv::mainViewer().mostra();
}
