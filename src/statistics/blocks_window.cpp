/*
 * Builds the block analysis window: the span and wheel choices, one panel with the result areas of
 * the three fixed blocks, one with the area of the user's block, the print buttons and the help.
 * Each calculate button reads the wheel and span choices, runs scanBlocks, keeps each block's
 * figures in risultati_ and hands the row to scriviArea, which writes the labels and enables that
 * area's "Analisi Finale". Each "Analisi Finale" sends its row's kept figures, the span length as
 * the boxes read now, and the wheel text to its sheet window. The print buttons refuse while their
 * areas still show the "xx" placeholder, then build a report from the labels' text.
 */
#include "statistics/blocks_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "shared/look.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/web.h"
#include "statistics/block_1_30_sheet_window.h"
#include "statistics/block_31_60_sheet_window.h"
#include "statistics/block_61_90_sheet_window.h"
#include "statistics/chosen_block_sheet_window.h"
#include "statistics/group_controls.h"

TForm10* Form10 = nullptr;

namespace {

// Row 3 of aree and risultati_ is the user's block. Rows 0..2 follow the order of kFixedBlocks,
// which BitBtn1Click relies on when it copies figures[row].
constexpr int kUsersRow = 3;
const char* kCaption = "Analisi andamento blocchi di numeri";

// The names of the labels of each area, and of its "Analisi Finale" button.
struct AreaNames {
  const char *parti, *arriva;
  std::array<const char*, 4> sortite, ritardi;
  const char* analisi;
};
// Indexed by row, as aree is. The delay names run r6, r3, r4, r5 for ambi to cinquine, and the
// analysis buttons run BitBtn3, BitBtn5, BitBtn6, BitBtn4; the binds at the end of the constructor
// follow this order.
const AreaNames kNames[] = {
    {"parti", "arriva", {"seia", "trea", "quaa", "cina"}, {"r6", "r3", "r4", "r5"}, "BitBtn3"},
    {"parti2", "arriva2", {"seib", "treb", "quab", "cinb"}, {"r6b", "r3b", "r4b", "r5b"}, "BitBtn5"},
    {"parti3", "arriva3", {"seic", "trec", "quac", "cinc"}, {"r6c", "r3c", "r4c", "r5c"}, "BitBtn6"},
    {"parti4", "arriva4", {"seid", "tred", "quad", "cind"}, {"r6d", "r3d", "r4d", "r5d"}, "BitBtn4"},
};
const char* kClassWords[] = {"Ambi", "Terni", "Quaterne", "Cinquine"};
const char* kDelayCaptions[] = {"Il ritardo degli ambi e':", "Il ritardo dei Terni e':",
                                "Il ritardo delle Quaterne e':", "Il ritardo delle Cinquine e':"};
const char* kDelayReport[] = {"Il ritardo degli Ambi è di: ", "Il ritardo dei Terni è di: ",
                              "Il ritardo delle Quaterne è di: ", "Il ritardo delle Cinquine è di: "};

// Every value label starts as "xx". The print handlers test for that exact text to tell whether a
// scan has run, so this placeholder and those tests must change together.
qv::Label* valore(const char* name, QWidget* parent) {
  auto* label = new qv::Label(name, parent, "xx");
  label->setStyleSheet("font-weight:bold; color:#b00000;");
  return label;
}

// Numbers from `from` to `to` inclusive in steps of `by`; steps(10, 80, 10) gives 10, 20, … 80. It
// gives no items when from > to, and `by` must be positive for the loop to end.
QStringList steps(int from, int to, int by) {
  QStringList items;
  for (int n = from; n <= to; n += by) items << QString::number(n);
  return items;
}

}  // namespace

TForm10::TForm10() : qv::Window("Form10", kCaption) {
  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  auto* title = new QLabel("ANALISI BLOCCHI DI NUMERI", this);
  title->setStyleSheet("font: bold 16px; color: #0000ff;");
  auto* product = new QLabel("Quadrivento", this);
  product->setStyleSheet("font: bold italic 14px; color: #800000;");
  head->addWidget(title);
  head->addWidget(product);
  head->addStretch();
  BitBtn7 = qv::helpButton("BitBtn7", this, qv::HelpLook::Flat);
  head->addWidget(BitBtn7);
  layout->addLayout(head);

  auto* choices = new QGridLayout;
  choices->addWidget(new QLabel("Il calcolo verra' effettuato dalla estrazione", this), 0, 0);
  ComboBox1 = new qv::ComboBox("ComboBox1", this, qv::spanStartItems(), "Prima Estrazione");
  choices->addWidget(ComboBox1, 0, 1);
  choices->addWidget(new QLabel("alla estrazione", this), 0, 2);
  ComboBox2 = new qv::ComboBox("ComboBox2", this, qv::spanEndItems(), "Ultima Estrazione");
  choices->addWidget(ComboBox2, 0, 3);
  ComboBox5 = new qv::ComboBox("ComboBox5", this, qv::wheelComboItems(), "Su Tutte le Ruote");
  choices->addWidget(ComboBox5, 0, 4);
  layout->addLayout(choices);

  auto* fixed = qv::look::panel("Panel1", this, qv::look::kSilver);
  auto* fixedLayout = new QVBoxLayout(fixed);
  auto* fixedTitle = new QLabel("Calcola l'andamento dei numeri da 1 a 30 da 31 a 60 e da 61 a 90", fixed);
  fixedTitle->setStyleSheet("font-weight:bold; color:#000080;");
  fixedLayout->addWidget(fixedTitle);
  BitBtn1 = new qv::Button("BitBtn1", fixed, "Calcola i 3 Blocchi");
  fixedLayout->addWidget(BitBtn1, 0, Qt::AlignLeft);

  auto* users = qv::look::panel("Panel2", this, qv::look::kSilver);
  auto* usersLayout = new QVBoxLayout(users);
  auto* bounds = new QHBoxLayout;
  bounds->addWidget(new QLabel("Calcola l'andamento dei numeri da", users));
  // Lower bound choices are 1, 10, 20 … 80 with 1 preset; upper bound choices are 10 … 90 with 90
  // preset, so the preset block is 1 to 90.
  ComboBox3 = new qv::ComboBox("ComboBox3", users, QStringList{"1"} + steps(10, 80, 10), "1");
  bounds->addWidget(ComboBox3);
  bounds->addWidget(new QLabel("a", users));
  ComboBox4 = new qv::ComboBox("ComboBox4", users, steps(10, 90, 10), "90");
  bounds->addWidget(ComboBox4);
  BitBtn2 = new qv::Button("BitBtn2", users, "Calcola il Tuo Blocco");
  bounds->addWidget(BitBtn2);
  bounds->addStretch();
  usersLayout->addLayout(bounds);
  for (auto* combo : {ComboBox1, ComboBox2, ComboBox3, ComboBox4}) combo->setToolTip(qv::kSpanHint);

  const char* blockWords[] = {"1 a 30", "31 a 60", "61 a 90"};
  // Four boxes. Rows 0..2 go into the fixed panel and name their block in the opener. Row 3 goes
  // into the user's panel, and its opener holds the dan and an labels, which BitBtn2Click fills.
  for (int row = 0; row < 4; ++row) {
    auto* box = new QFrame(row == kUsersRow ? users : fixed);
    box->setFrameShape(QFrame::StyledPanel);
    const AreaNames& names = kNames[row];
    Area& area = aree[row];
    auto* lines = new QGridLayout(box);
    auto* opener = new QHBoxLayout;
    if (row == kUsersRow) {
      opener->addWidget(new QLabel("I numeri da ", box));
      dan = valore("dan", box);
      opener->addWidget(dan);
      opener->addWidget(new QLabel("a", box));
      an = valore("an", box);
      opener->addWidget(an);
    } else {
      opener->addWidget(new QLabel(QString("I numeri da ") + blockWords[row], box));
    }
    opener->addWidget(new QLabel("dall'estrazione", box));
    area.parti = valore(names.parti, box);
    opener->addWidget(area.parti);
    opener->addWidget(new QLabel("all'estrazione", box));
    area.arriva = valore(names.arriva, box);
    opener->addWidget(area.arriva);
    opener->addWidget(new QLabel("hanno formato:", box));
    opener->addStretch();
    lines->addLayout(opener, 0, 0, 1, 8);
    // Grid row 1 pairs each class's outing count and word in columns 2c and 2c+1. The delays take
    // grid rows 2 and 3, two per row: a caption over three columns at 4*(c%2), then its value. For
    // example, c = 3 (cinquine) goes to grid row 3, caption in columns 4..6, value in column 7.
    for (int c = 0; c < 4; ++c) {
      area.sortite[c] = valore(names.sortite[c], box);
      lines->addWidget(area.sortite[c], 1, 2 * c);
      lines->addWidget(new QLabel(kClassWords[c], box), 1, 2 * c + 1);
      lines->addWidget(new QLabel(kDelayCaptions[c], box), 2 + c / 2, 4 * (c % 2), 1, 3);
      area.ritardi[c] = valore(names.ritardi[c], box);
      lines->addWidget(area.ritardi[c], 2 + c / 2, 4 * (c % 2) + 3);
    }
    area.analisi = new qv::Button(names.analisi, box, "Analisi Finale");
    // Stays disabled until scriviArea has written this row, so a sheet cannot open on the zeroed
    // figures of a block that was never scanned.
    area.analisi->setEnabled(false);
    lines->addWidget(area.analisi, 0, 8, 4, 1);
    (row == kUsersRow ? usersLayout : fixedLayout)->addWidget(box);
  }
  layout->addWidget(fixed);
  layout->addWidget(users);

  auto* prints = new QHBoxLayout;
  SpeedButton1 = new qv::Button("SpeedButton1", this, "Stampa le Analisi dei 3 Blocchi");
  SpeedButton2 = new qv::Button("SpeedButton2", this, "Stampa le Analisi del Tuo Blocco");
  for (auto* button : {SpeedButton1, SpeedButton2}) {
    button->setIcon(qv::look::printerIcon());
    button->setToolTip("Stampa le Analisi");
    prints->addWidget(button);
  }
  prints->addStretch();
  layout->addLayout(prints);

  qv::bind(BitBtn1, this, &TForm10::BitBtn1Click);
  qv::bind(BitBtn2, this, &TForm10::BitBtn2Click);
  qv::bind(aree[0].analisi, this, &TForm10::BitBtn3Click);
  qv::bind(aree[1].analisi, this, &TForm10::BitBtn5Click);
  qv::bind(aree[2].analisi, this, &TForm10::BitBtn6Click);
  qv::bind(aree[3].analisi, this, &TForm10::BitBtn4Click);
  qv::bind(SpeedButton1, this, &TForm10::SpeedButton1Click);
  qv::bind(SpeedButton2, this, &TForm10::SpeedButton2Click);
  qv::bind(BitBtn7, this, &TForm10::BitBtn7Click);
}

// --- The scans ------------------------------------------------------------------------

void TForm10::scriviArea(int row, qv::Span span) {
  Area& area = aree[row];
  area.parti->setText(QString::number(span.first));
  area.arriva->setText(QString::number(span.last));
  for (int c = 0; c < 4; ++c) {
    area.sortite[c]->setText(QString::number(risultati_[row].outings[c]));
    area.ritardi[c]->setText(QString::number(risultati_[row].delays[c]));
  }
  area.analisi->setEnabled(true);
}

void TForm10::BitBtn1Click() {
  const std::optional<int> wheel = qv::sceltaRuota(ComboBox5);
  if (!wheel) return;
  // Either choice can fail. The handler then returns and leaves every area and risultati_ as they
  // were.
  const std::optional<qv::Span> span = qv::sceltaIntervallo(ComboBox1, ComboBox2, qv::PastLastDraw::AsTyped);
  if (!span) return;
  const std::vector<qv::BlockFigures> figures =
      qv::scanBlocks(archiveState.archivio, qv::kFixedBlocks, *wheel, *span);
  // scanBlocks returns one entry per block of kFixedBlocks, in the same order, so figures[row]
  // belongs to the area of that row.
  for (int row = 0; row < 3; ++row) {
    risultati_[row] = figures[row];
    scriviArea(row, *span);
  }
}

void TForm10::BitBtn2Click() {
  const int lo = qv::toInt(ComboBox3->text());
  const int hi = qv::toInt(ComboBox4->text());
  const std::optional<int> wheel = qv::sceltaRuota(ComboBox5);
  if (!wheel) return;
  const std::optional<qv::Span> span = qv::sceltaIntervallo(ComboBox1, ComboBox2, qv::PastLastDraw::AsTyped);
  if (!span) return;
  const qv::CellSet block = qv::CellSet::between(lo, hi);
  // Scans a one-element span built from the single block and keeps its only result in the user's
  // row.
  risultati_[kUsersRow] = qv::scanBlocks(archiveState.archivio, {&block, 1}, *wheel, *span)[0];
  scriviArea(kUsersRow, *span);
  // The bounds are copied only after a successful scan, so dan and an hold the block that was
  // actually scanned, even if the boxes change later. BitBtn4Click sends these bounds, and
  // SpeedButton2Click tests dan for "xx".
  dan->setText(ComboBox3->text());
  an->setText(ComboBox4->text());
}

// --- The statistics sheets ------------------------------------------------------------

int TForm10::estrazioniDelFoglio() const {
  // Reads the span boxes again instead of reusing the scanned span, so a sheet uses whatever the
  // boxes show when it opens. The start is widened to long long so that end − start + 1 cannot
  // overflow before saturated brings it back to int; for example, 1 to 500 gives 500.
  const long long start = qv::toInt(ComboBox1->text());
  return qv::saturated(qv::toInt(ComboBox2->text()) - start + 1);
}

// Each sheet receives the figures of its own row and the wheel box's current text.
void TForm10::BitBtn3Click() { Form11->mostraAnalisi(risultati_[0], estrazioniDelFoglio(), ComboBox5->text()); }
void TForm10::BitBtn5Click() { Form12->mostraAnalisi(risultati_[1], estrazioniDelFoglio(), ComboBox5->text()); }
void TForm10::BitBtn6Click() { Form13->mostraAnalisi(risultati_[2], estrazioniDelFoglio(), ComboBox5->text()); }
void TForm10::BitBtn4Click() {
  Form14->mostraAnalisi(risultati_[kUsersRow], estrazioniDelFoglio(), ComboBox5->text(), dan->text(), an->text());
}

// --- Reports and help -----------------------------------------------------------------

QStringList TForm10::intestazione(const QString& title) const {
  // Two heading lines, each indented by 24 spaces: the caption with the report's title, then the
  // span and wheel as the boxes read now. An empty line follows them.
  const QString indent(24, ' ');
  QStringList lines = qv::reportHeading(180, {indent + kCaption + title,
                                              indent + "Calcolati dalla Estrazione Numero " + ComboBox1->text() +
                                                  " alla Estrazione Numero " + ComboBox2->text() + " " +
                                                  ComboBox5->text()});
  return lines << "";
}

// Builds the report lines from the labels' text, so the report shows exactly what the area
// displays: the title, a line with the four outing counts, a blank line, four delay lines, then
// two blank lines.
QStringList TForm10::righeArea(int row, const QString& title) const {
  const Area& area = aree[row];
  QStringList lines{title};
  lines << area.sortite[0]->text() + " Ambi - " + area.sortite[1]->text() + " Terni - " + area.sortite[2]->text() +
               " Quaterne - " + area.sortite[3]->text() + " Cinquine"
        << "";
  for (int c = 0; c < 4; ++c) lines << kDelayReport[c] + area.ritardi[c]->text() + " estrazioni";
  return lines << "" << "";
}

void TForm10::SpeedButton1Click() {
  // BitBtn1Click fills all three fixed rows in one pass, so row 0 still reading "xx" means none of
  // them has been scanned.
  if (aree[0].parti->text() == "xx") {
    qv::showMessage(
        "Attenzione, prima di stampare devi calcolare l'andamento dei 3 blocchi di numeri tramite l'apposito "
        "pulsante");
    return;
  }
  QStringList lines = intestazione(" (1/30 - 31/60 - 61/90)");
  lines << righeArea(0, "I numeri da 1 a 30 hanno formato: ") << righeArea(1, "I numeri da 31 a 60 hanno formato: ")
        << righeArea(2, "I numeri da 61 a 90 hanno formato: ");
  qv::stampaanteprima(lines << QString("Analisi Gruppi di Numeri calcolati con Quadrivento - by ") +
                                   qv::web::kProductAddress);
}

void TForm10::SpeedButton2Click() {
  // Tests dan rather than the boxes because dan changes only after a scan of the user's block. The
  // report's title, however, reads the bounds from the boxes as they are now.
  if (dan->text() == "xx") {
    qv::showMessage(
        "Attenzione, prima di stampare devi calcolare l'andamento di un blocco di numeri impostando i limiti del "
        "blocco con le apposite finestre e quindi cliccando il pulsante 'Calcola Il Tuo Blocco'");
    return;
  }
  QStringList lines = intestazione(" (" + ComboBox3->text() + "/" + ComboBox4->text() + ")");
  lines << righeArea(kUsersRow, "I numeri da " + ComboBox3->text() + " a " + ComboBox4->text() + " hanno formato: ");
  qv::stampaanteprima(lines << QString("Analisi Gruppi di Numeri calcolati con Quadrivento - by ") +
                                   qv::web::kProductAddress);
}

void TForm10::BitBtn7Click() {
  qv::showMessage(
      "Indica la ruota, l'estrazione di partenza e quella di arrivo e clicca 'Calcola i 3 Blocchi', ti verra' "
      "mostrato l'andamento degli ambi, terni, quaterne e cinquine nei tre principali blocci 1/30 - 31/60 - 61/90. "
      "Cliccando invece il pulsante 'Calcola il Tuo Blocco' ti verra' mostrato l'andamento degli ambi, terni, "
      "quaterne e cinquine in un blocco di numeri da te impostato tramite le due apposite finestre. Potrai "
      "stampare i risultati ottenuti tramite i Pulsanti di Stampa. Inoltre cliccando i pulsanti 'Analisi Finale' "
      "ti verra' mostrata una finestra con un'analisi approfondita dei calcoli effetuati");
}
