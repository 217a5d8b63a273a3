/*
 * Builds and drives the cyclometry window around the shared draw panel. BitBtn6Click looks for a
 * figure on the chosen wheel of the shown draw and keeps it in ricerca_ with that draw's number,
 * date and wheel. It lights the ring of ninety and the panel cells, and calcolanumeri fills the
 * ambate, ambi and export labels. Print, export and result marking all read ricerca_ and do
 * nothing while it is empty. With "Cerca Risultati" ticked the viewer's arrows turn blue, and
 * segnala, the panel's move callback, then marks which derived numbers the newly shown draw holds.
 */
#include "methods/cyclometry_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/tips.h"
#include "shared/web.h"
#include "statistics/ninety_numbers.h"

TForm67* Form67 = nullptr;

namespace {

const char* kHelp =
    "Scegli una ruota delle 10 e clicca il pulsante \"Cerca Ciclometria\", se verranno incontrati due numeri formanti "
    "una figura Ciclometrica ti verranno segnali assieme al terzo numero che chiude la ciclometria. Inoltre ti verranno "
    "segnalate due ambate, ricavate dalla ciclometria riscontrata, e 4 ambi. I calcoli effettuati per ottenere le "
    "ambate e i 4 ambi si basano su un metodo sviluppato da vari studiosi lottologi nel corso degli anni. Una volta "
    "ottenuti i numeri potrai stamparli o anche esportarli a MemoranduM. Inoltre se selezionerai l'opzione \"Cerca "
    "Risultati\", spostandoti tra le estrazioni ti verranno segnalati i numeri colpiti ad ogni estrazione.";
const char* kWhatIs =
    "La Ciclometria è una metodologia di gioco basata sulla distanza geometrica e sulla suddivisione dei 90 numeri in "
    "gruppi, composto ciascuno da elementi equidistanti, che si possono iscrivere in una circonferenza detta cerchio "
    "ciclometrico. Immaginate un grande orologio formato da 90 ore, dove le ore sono appunto i numeri del lotto. La "
    "distanza ciclometrica più usata è la distanza 30, dato che si ottengono 3 numeri perfettamente equidistanti tra "
    "loro. Quindi per fare un'esempio pratico i numeri: 20 - 50 - 80 hanno una distanza ciclometrica perfetta.";

const QColor kGreen(0x00, 0x80, 0x00), kPurple(0x80, 0x00, 0x80), kRed(0xFF, 0x00, 0x00), kBlue(0x00, 0x00, 0xFF);
const QColor kAqua(0x00, 0xFF, 0xFF), kYellow(0xFF, 0xFF, 0x00), kGray(0x80, 0x80, 0x80);
const QColor kWhite(0xFF, 0xFF, 0xFF), kBlack(0x00, 0x00, 0x00);

// The colours of the export labels, those of the result labels they copy.
const std::array<QColor, 6> kExportBackgrounds = {kBlue, kRed, kPurple, kPurple, qv::look::kNavy, qv::look::kNavy};

// The application's normal text colour, which gives the viewer arrows back their plain look when
// "Cerca Risultati" is unticked.
QColor windowTextColour() { return QApplication::palette().color(QPalette::WindowText); }

// A number label on a coloured ground, caption "0".
qv::Label* numberLabel(const QString& name, QWidget* parent, const QColor& ground, const QColor& digits) {
  auto* label = new qv::Label(name, parent, "0");
  label->setAlignment(Qt::AlignCenter);
  label->setFont(qv::boldPixels(12));
  qv::look::paint(label, ground);
  qv::look::setColour(label, QPalette::WindowText, digits);
  return label;
}

// The yellow frame around a result label, hidden until a marking shows it.
QLabel* hitSquare(const QString& name, QWidget* parent, const QRect& around) {
  auto* frame = new QLabel(parent);
  frame->setObjectName(name);
  frame->setStyleSheet("border: 2px solid #FFFF00; background: transparent;");
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Two pixels larger on each side and three below, so the 2-pixel border rings the label instead
  // of covering its digits; mouse clicks pass through to whatever lies beneath.
  frame->setGeometry(around.adjusted(-2, -2, 2, 3));
  frame->hide();
  return frame;
}

QString number(int n) { return QString::number(n); }

// The tiles of the ring of ninety, r1 at the top and the numbers rising clockwise like the
// hours of a clock: each tile as small as its number, on the smallest circle from `radius`
// up on which no tile lies over the digits of the next number.
std::array<QRect, qv::kNumbers> ringTiles(const QFont& font, QPointF centre, double radius) {
  const QFontMetrics metrics(font);
  // One tile size for all ninety numbers, as wide as "88" and one line high.
  const QSize tile(metrics.horizontalAdvance("88"), metrics.height());
  // The ink box of n's digits when centred in tile `at`: the tight bounds are relative to the
  // baseline, so they are moved to the centred text's left edge and baseline.
  const auto digits = [&](int n, const QRect& at) {
    const QRect text = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                           {metrics.horizontalAdvance(number(n)), metrics.height()}, at);
    return metrics.tightBoundingRect(number(n)).translated(text.left(), text.top() + metrics.ascent());
  };
  // The radius grows one pixel at a time, and the first radius whose tiles pass the check is
  // returned.
  for (;; radius += 1) {
    std::array<QRect, qv::kNumbers> tiles{};
    for (int n = 1; n <= qv::kNumbers; ++n) {
      // Four degrees per number, so ninety numbers fill the circle; number 1 has angle 0 and, with
      // y growing downward, sits straight above the centre.
      const double angle = (n - 1) * 4.0 * std::numbers::pi / 180.0;
      const QPointF at = centre + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
      tiles[n - 1] = QRect(QPoint(qRound(at.x()) - tile.width() / 2, qRound(at.y()) - tile.height() / 2), tile);
    }
    bool clear = true;
    for (int n = 1; n <= qv::kNumbers; ++n) {
      // The ring wraps, so 90 is checked against 1.
      const int next = n % qv::kNumbers + 1;
      // Each tile must stay off the digits of its neighbour in both directions; tiles may overlap
      // each other as long as no digits are covered.
      clear = clear && !tiles[next - 1].intersects(digits(n, tiles[n - 1])) &&
              !tiles[n - 1].intersects(digits(next, tiles[next - 1]));
    }
    if (clear) return tiles;
  }
}

}  // namespace

// Builds the left column (logo, panel, "Cerca Risultati", print box) and the right column (ring,
// search row, export box), then clears the ring and binds the handlers; pulisciciclo must come
// after the ring labels exist.
TForm67::TForm67()
    : qv::PanelWindow("Form67", "Ciclometria - Quadrivento", qv::BoxNames::Lower,
                      {.searchBox = "Edit7", .refresh = "SpeedButton1"}) {
  centreAtFirstShow();
  celleSoloLettura();
  const auto [left, right] = dueColonne();

  Image15 = qv::look::productLogo(this, 16);
  Image15->setCursor(Qt::PointingHandCursor);
  left->addWidget(Image15);
  left->addWidget(panel);
  CheckBox3 = new qv::CheckBox("CheckBox3", this, "Cerca Risultati");
  left->addWidget(CheckBox3);

  // Print.
  const QFont headingFont = qv::boldPixels(13);
  Panel5 = qv::look::panel("Panel5", this, qv::look::kOlive);
  auto* printRows = new QVBoxLayout(Panel5);
  printRows->addWidget(
      qv::look::shadowedBox(Panel5, "Label56", "Label17", "Stampa i Numeri della Ciclometria", qv::look::kNavy,
                            headingFont, 280)
          .box);
  auto* printRow = new QHBoxLayout;
  SpeedButton3 = new qv::Button("SpeedButton3", Panel5, "Stampa");
  SpeedButton3->setIcon(qv::look::printerIcon());
  // Print, the export boxes and the export button start disabled; calcolanumeri enables them only
  // after a search has found a figure.
  SpeedButton3->setEnabled(false);
  printRow->addWidget(SpeedButton3);
  QFrame* printState = qv::look::well(Panel5, qv::look::kOlive);
  Label53 = new qv::Label("Label53", printState, "Stampa non");
  Label19 = new qv::Label("Label19", printState, "Disponibile al Momento");
  for (qv::Label* label : {Label53, Label19}) {
    label->setFont(qv::boldPixels(12));
    label->setMinimumWidth(170);
    qv::look::setColour(label, QPalette::WindowText, qv::look::kSilver);
    printState->layout()->addWidget(label);
  }
  printRow->addWidget(printState);
  printRow->addStretch();
  printRows->addLayout(printRow);
  left->addWidget(Panel5);
  left->addStretch();

  // The circle of ninety and the results.
  Panel8 = qv::look::panel("Panel8", this, kGreen);
  // A fixed size, because everything on this panel is placed by absolute geometry around the ring
  // centre (190, 215).
  Panel8->setFixedSize(380, 400);
  const auto title = qv::look::shadowedLabel(Panel8, "Label47", "Label12", "Ciclometria", kBlue, qv::boldPixels(15),
                                             QRect(34, 4, 312, 20), Qt::AlignCenter);
  Label47 = title.coloured;
  Label12 = title.white;
  BitBtn5 = qv::helpButton("BitBtn5", Panel8);
  BitBtn5->setFlat(true);
  BitBtn5->setCursor(Qt::WhatsThisCursor);
  BitBtn5->setGeometry(4, 4, 28, 24);
  Image1 = new qv::Label("Image1", Panel8, "?");
  Image1->setToolTip("Che cos'è la Ciclometria");
  Image1->setCursor(Qt::WhatsThisCursor);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setStyleSheet("font-weight:bold; color:white; background:#2060c0; border-radius:9px;");
  Image1->setGeometry(354, 6, 20, 20);
  const QFont tiny = qv::boldPixels(7);
  // Centred on the panel's middle column; 170 is only the smallest radius tried.
  const std::array<QRect, qv::kNumbers> tiles = ringTiles(tiny, QPointF(190, 215), 170);
  for (int n = 1; n <= qv::kNumbers; ++n) {
    auto* label = new qv::Label(QString("r%1").arg(n), Panel8, number(n));
    label->setFont(tiny);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(tiles[n - 1]);
    // r[n - 1] is the tile of number n, the indexing that metticiclo and pulisciciclo rely on.
    r[n - 1] = label;
  }
  const QFont smallHeading = qv::boldPixels(11);
  const auto heading = [&](const QString& colouredName, const QString& whiteName, const QString& text,
                           const QRect& place) {
    qv::look::shadowedLabel(Panel8, colouredName, whiteName, text, kBlue, smallHeading, place, Qt::AlignCenter);
  };
  heading("Label64", "Label60", "I Numeri della Ciclometria", QRect(70, 95, 240, 16));
  c1 = numberLabel("c1", Panel8, kPurple, kAqua);
  c2 = numberLabel("c2", Panel8, kPurple, kAqua);
  c3 = numberLabel("c3", Panel8, kRed, kAqua);
  c1->setGeometry(137, 114, 30, 20);
  c2->setGeometry(175, 114, 30, 20);
  c3->setGeometry(213, 114, 30, 20);
  heading("Label5", "Label7", "I Numeri Calcolati sulla Ciclometria", QRect(60, 148, 260, 16));
  heading("Label8", "Label9", "Ambate:", QRect(90, 172, 60, 16));
  ambata1 = numberLabel("ambata1", Panel8, kBlue, kAqua);
  ambata2 = numberLabel("ambata2", Panel8, kRed, kAqua);
  ambata1->setGeometry(160, 170, 30, 20);
  ambata2->setGeometry(200, 170, 30, 20);
  quadroambata1 = hitSquare("quadroambata1", Panel8, ambata1->geometry());
  quadroambata2 = hitSquare("quadroambata2", Panel8, ambata2->geometry());
  heading("Label11", "Label13", "Ambi:", QRect(90, 202, 60, 16));
  const std::array<QColor, 4> pairGrounds = {kBlue, kPurple, kRed, qv::look::kNavy};
  for (int k = 0; k < 8; ++k) {
    // k = 0 gives "1a", k = 1 gives "1b", and k = 7 gives "4b".
    const QString suffix = QString("%1%2").arg(k / 2 + 1).arg(k % 2 ? 'b' : 'a');
    ambo[k] = numberLabel("ambo" + suffix, Panel8, pairGrounds[k / 2], kWhite);
    // Ambi 1 and 3 sit at x 110 and ambi 2 and 4 at x 200, with the right number 34 pixels further
    // on; ambi 1 and 2 take the upper row, 3 and 4 the lower.
    const int x = (k / 2 % 2 ? 200 : 110) + (k % 2) * 34, y = k < 4 ? 226 : 258;
    ambo[k]->setGeometry(x, y, 30, 20);
    quadro[k] = hitSquare("quadro" + suffix, Panel8, ambo[k]->geometry());
  }
  // "Nessuna Ciclometria Riscontrata" in two lines, inside the ring.
  const QFont noneFont = qv::boldPixels(16);
  const QFontMetrics noneMetrics(noneFont);
  // As wide as "Nessuna Ciclometria" and two lines high, so wrapping puts "Riscontrata" on the
  // second line.
  const QSize noneSize(noneMetrics.horizontalAdvance("Nessuna Ciclometria"), 2 * noneMetrics.lineSpacing());
  const auto none = qv::look::shadowedLabel(Panel8, "nocic2", "nocic1", "Nessuna Ciclometria Riscontrata", kBlue,
                                            noneFont, QRect(QPoint(190 - noneSize.width() / 2, 292), noneSize),
                                            Qt::AlignCenter);
  nocic2 = none.coloured;
  nocic1 = none.white;
  for (qv::Label* line : {nocic1, nocic2}) line->setWordWrap(true);
  // Hidden until calcolanumeri shows it after a search that found no figure.
  nocic1->hide();
  nocic2->hide();
  right->addWidget(Panel8);

  auto* searchRow = new QHBoxLayout;
  BitBtn6 = new qv::Button("BitBtn6", this, "Cerca Ciclometria");
  searchRow->addWidget(BitBtn6);
  QStringList wheels;
  // Only the single wheels 1..kWheels are offered; BitBtn6Click refuses any other text.
  for (int w = 1; w <= qv::kWheels; ++w) wheels << QString::fromUtf8(qv::kWheelItems[w].data());
  ComboBox5 = new qv::ComboBox("ComboBox5", this, wheels, "Su Bari");
  ComboBox5->setMinimumWidth(130);
  searchRow->addWidget(ComboBox5);
  searchRow->addStretch();
  right->addLayout(searchRow);

  // Export.
  Panel3 = qv::look::panel("Panel3", this, qv::look::kMaroon);
  auto* exportRows = new QVBoxLayout(Panel3);
  auto* exportTitle = new QHBoxLayout;
  exportTitle->addWidget(qv::look::shadowedBox(Panel3, "Label1", "Label2", "Esporta i Numeri della Ciclometria",
                                               qv::look::kNavy, headingFont, 280)
                             .box);
  Image31 = qv::tipIcon("Image31", Panel3, "TIP: Scegli i Numeri da Esportare a MemoranduM Cliccandoci Sopra");
  exportTitle->addWidget(Image31);
  exportTitle->addStretch();
  exportRows->addLayout(exportTitle);
  auto* choice = new QHBoxLayout;
  for (int k = 0; k < 6; ++k) {
    Check[k] = new qv::CheckBox(QString("Check%1").arg(k + 1), Panel3);
    Check[k]->setEnabled(false);
    espo[k] = numberLabel(QString("espo%1").arg(k + 1), Panel3, kExportBackgrounds[k], kGray);
    espo[k]->setFixedSize(30, 20);
    choice->addWidget(Check[k]);
    choice->addWidget(espo[k]);
    choice->addSpacing(4);
  }
  choice->addStretch();
  exportRows->addLayout(choice);
  BitBtn10 = new qv::Button("BitBtn10", Panel3, "Esporta a MemoranduM");
  BitBtn10->setEnabled(false);
  exportRows->addWidget(BitBtn10, 0, Qt::AlignLeft);
  right->addWidget(Panel3);
  right->addStretch();

  pulisciciclo();
  // Each viewer move reaches segnala through the panel.
  panel->segnala = [this](qv::Move move) { segnala(move); };
  qv::bind(BitBtn6, this, &TForm67::BitBtn6Click);
  qv::bind(CheckBox3, this, &TForm67::CheckBox3Click);
  for (int k = 0; k < 6; ++k) {
    qv::bind(espo[k], this, &TForm67::espoClick, k);
    qv::bind(Check[k], this, &TForm67::CheckClick, k);
  }
  qv::bind(BitBtn10, this, &TForm67::BitBtn10Click);
  qv::bind(SpeedButton3, this, &TForm67::SpeedButton3Click);
  qv::bind(BitBtn5, this, &TForm67::BitBtn5Click);
  qv::bind(Image1, this, &TForm67::Image1Click);
  qv::bind(Image31, this, &TForm67::Image31Click);
  qv::bind(Image15, this, &TForm67::Image15Click);
}

// --- Search ---------------------------------------------------------------------------------

int TForm67::ruotaScelta() {
  // A combo text naming one wheel updates ruotaciclo_; any other text keeps the wheel last
  // remembered, and ruotaciclo_ is returned either way.
  const std::optional<int> wheel = qv::wheelOfItem(ComboBox5->text().toStdString());
  if (wheel && *wheel != qv::kAllWheels) ruotaciclo_ = *wheel;
  return ruotaciclo_;
}

void TForm67::BitBtn6Click() {
  const std::optional<int> wheel = qv::wheelOfItem(ComboBox5->text().toStdString());
  // A search needs a single wheel: an unknown text or the all-wheels item is refused with a
  // message.
  if (!wheel || *wheel == qv::kAllWheels) {
    qv::showMessage("Attenzione: scegli una ruota dall'elenco.");
    return;
  }
  // The draw now shown in the panel.
  const int d = qv::toInt(panel->tot->text());
  ruotaciclo_ = *wheel;
  const QString ruota = ComboBox5->text();
  const qv::CycloFigure figure = qv::cycloFigureOf(archiveState.archivio, d, ruotaciclo_);
  // Reset first, so a search that finds nothing leaves no older result for print, export or
  // marking.
  ricerca_.reset();
  if (figure.found())
    ricerca_ = Ricerca{panel->tot->text(), panel->gg->text(), panel->mm->text(), panel->aa->text(),
                       ruota,              figure,           qv::cycloNumbers(figure)};
  pulisciciclo();
  puliscinumeri();
  pulisciquadrati();
  // metticiclo indexes the ring by number - 1, so it runs only on a found figure and never on
  // zeros.
  if (ricerca_) metticiclo();
  // Without a figure the three labels read 0.
  c1->setText(number(figure.first));
  c2->setText(number(figure.second));
  c3->setText(number(figure.third));
  Label12->setText("Ciclometria calcolata su " + ruota);
  // Both layers of the shadowed title carry the same text.
  Label47->setText(Label12->text());
  calcolanumeri();
}

void TForm67::pulisciciclo() {
  for (qv::Label* label : r) {
    qv::look::paint(label, qv::look::kMaroon);
    qv::look::setColour(label, QPalette::WindowText, kWhite);
  }
}

void TForm67::puliscinumeri() {
  for (qv::EditBox* cell : panel->caselle) cell->setPalette(QPalette());
}

void TForm67::pulisciquadrati() {
  for (QLabel* square : quadro) square->hide();
  quadroambata1->hide();
  quadroambata2->hide();
  for (qv::Label* label : ambo) qv::look::setColour(label, QPalette::WindowText, kWhite);
}

void TForm67::metticiclo() {
  const qv::CycloFigure& figure = ricerca_->figure;
  // The three corners turn yellow with black digits on the ring.
  for (int n : {figure.first, figure.second, figure.third}) {
    qv::look::paint(r[n - 1], kYellow);
    qv::look::setColour(r[n - 1], QPalette::WindowText, kBlack);
  }
  // The corners drawn on the chosen wheel, lit in the panel (read from the archive).
  const int d = ricerca_->tot.toInt();
  // Each of the search draw's five numbers on the chosen wheel that is a corner lights its cell;
  // for example, wheel 3, position 2 is cell 5 * 2 + 1 = 11.
  for (int e = 1; e <= 5; ++e) {
    const int n = archiveState.archivio.number(d, ruotaciclo_, e);
    if (n == figure.first || n == figure.second || n == figure.third)
      qv::look::setColour(panel->caselle[5 * (ruotaciclo_ - 1) + e - 1], QPalette::Base, qv::look::kLime);
  }
}

void TForm67::calcolanumeri() {
  const bool found = ricerca_.has_value();
  // With no search result the numbers are all zero, so every label reads 0.
  const qv::CycloNumbers numbers = found ? ricerca_->numbers : qv::CycloNumbers{};
  ambata1->setText(number(numbers.ambata1));
  ambata2->setText(number(numbers.ambata2));
  const std::array<int, 8> pairs = qv::cycloPairLabels(numbers);
  for (int k = 0; k < 8; ++k) ambo[k]->setText(number(pairs[k]));
  nocic1->setVisible(!found);
  nocic2->setVisible(!found);
  for (int k = 0; k < 6; ++k) {
    espo[k]->setText(number(numbers.export_[k]));
    Check[k]->write(found);
  }
  for (int k = 0; k < 6; ++k) Check[k]->setEnabled(found);
  BitBtn10->setEnabled(found);
  for (qv::Label* label : espo) {
    // The pointing cursor is also the flag that espoClick tests, so the export labels toggle only
    // after a found search.
    label->setCursor(found ? Qt::PointingHandCursor : Qt::ArrowCursor);
    label->setToolTip(found ? "Clicca per NON esportare il numero " + label->text() : QString());
  }
  SpeedButton3->setEnabled(found);
  Label53->setText(found ? "Stampa la Ciclometria" : "Stampa non");
  Label19->setText(found ? "Calcolata " + ricerca_->ruota : "Disponibile al Momento");
  for (qv::Label* label : {Label53, Label19})
    qv::look::setColour(label, QPalette::WindowText, found ? kWhite : qv::look::kSilver);
  // The tip shows only when there are numbers to choose from.
  Image31->setVisible(found);
}

// --- Viewer and marking ---------------------------------------------------------------------

void TForm67::segnala(qv::Move move) {
  pulisciciclo();
  puliscinumeri();
  // Only the back and forward moves can lead to marking; any other move just clears.
  const qv::Button* pressed = move == qv::Move::Back      ? panel->indietro
                              : move == qv::Move::Forward ? panel->avanti
                                                          : nullptr;
  // Blue text on the pressed arrow is the flag that CheckBox3Click sets, so results are marked
  // only while "Cerca Risultati" is ticked.
  if (pressed && pressed->palette().color(QPalette::ButtonText) == kBlue) colorarisultati();
}

void TForm67::colorarisultati() {
  pulisciquadrati();
  // The combo's wheel if it names one, otherwise the wheel last remembered.
  const int wheel = ruotaScelta();
  puliscinumeri();
  // Only a search that found a figure has numbers to mark: its labels' "0"s are no numbers.
  if (!ricerca_ || wheel == 0) return;
  // The draw the viewer now shows, which may differ from the searched one.
  const int d = qv::toInt(panel->tot->text());
  std::array<int, 5> drawn{};
  for (int e = 1; e <= 5; ++e) drawn[e - 1] = archiveState.archivio.number(d, wheel, e);
  const std::array<bool, 8> hits = qv::cycloHits(ricerca_->numbers, drawn);
  for (int k = 0; k < 8; ++k) {
    qv::look::setColour(ambo[k], QPalette::WindowText, hits[k] ? kYellow : kWhite);
    quadro[k]->setVisible(hits[k]);
  }
  // Labels 0 and 4 hold ambata 1 and ambata 2 (the left sides of ambi 1 and 3), so the ambata
  // frames follow those two hits.
  quadroambata1->setVisible(hits[0]);
  quadroambata2->setVisible(hits[4]);
  // Every cell of the draw, on any wheel, that holds one of the derived numbers.
  const std::array<int, 8> derived = qv::cycloPairLabels(ricerca_->numbers);
  // Every position of the draw on every wheel is scanned; empty cells (0) are skipped, and cells
  // holding any pair label turn red.
  for (int p = 1; p <= qv::kPositions; ++p) {
    const int n = archiveState.archivio.cell(p, d);
    if (n != 0 && std::find(derived.begin(), derived.end(), n) != derived.end())
      qv::look::setColour(panel->caselle[p - 1], QPalette::Base, kRed);
  }
}

void TForm67::CheckBox3Click() {
  const bool on = CheckBox3->isChecked();
  // Ticking clears the search marks from the ring and the cells before the first move.
  if (on) {
    pulisciciclo();
    puliscinumeri();
  }
  // The arrows' text colour is the switch that segnala reads.
  for (qv::Button* button : {panel->indietro, panel->avanti})
    qv::look::setColour(button, QPalette::ButtonText, on ? kBlue : windowTextColour());
  // Unticking hides the hit frames and turns the ambi digits back to white.
  if (!on) pulisciquadrati();
}

// --- Export choice, export and print --------------------------------------------------------

void TForm67::espoClick(int k) {
  // calcolanumeri sets the pointing cursor only when a figure was found.
  if (espo[k]->cursor().shape() == Qt::PointingHandCursor) Check[k]->write(!Check[k]->isChecked());
}

void TForm67::CheckClick(int k) {
  const bool ticked = Check[k]->isChecked();
  // Ticked numbers show white and unticked ones gray, with the tooltip offering the opposite
  // action.
  qv::look::setColour(espo[k], QPalette::WindowText, ticked ? kWhite : kGray);
  espo[k]->setToolTip((ticked ? "Clicca per NON esportare il numero " : "Clicca per ESPORTARE il numero ") +
                      espo[k]->text());
}

void TForm67::BitBtn10Click() {
  if (!ricerca_) return;
  QStringList numeri;
  for (int k = 0; k < 6; ++k) {
    // Unticked slots become 0 in numeridaesportare and are left out of the list.
    numeridaesportare[k] = Check[k]->isChecked() ? ricerca_->numbers.export_[k] : 0;
    if (numeridaesportare[k] != 0) numeri << number(numeridaesportare[k]);
  }
  // When nothing is ticked, a warning is shown and nothing is exported.
  if (numeri.isEmpty()) {
    qv::showMessage("Attenzione: nessun numero selezionato da esportare a MemoranduM");
    return;
  }
  // The description names the searched wheel and draw, not the draw now shown.
  esportainmemorandum(numeri, "Ciclometria calcolata " + ricerca_->ruota + " alla Estrazione N° " + ricerca_->tot,
                      ricerca_->ruota);
}

void TForm67::SpeedButton3Click() {
  // Nothing is printed before a search has found a figure.
  if (!ricerca_) return;
  const Ricerca& s = *ricerca_;
  const auto pair = [](const std::array<int, 2>& ambo) { return number(ambo[0]) + " " + number(ambo[1]); };
  QStringList lines = qv::reportHeading(180, {"                        Ciclometria Calcolata " + s.ruota,
                                              "                        All' Estrazione Numero " + s.tot + " del " +
                                                  s.gg + "/" + s.mm + "/" + s.aa});
  lines << "";
  // The pair comes first, with the closing corner in parentheses.
  lines << "I Numeri della Ciclometria: " + number(s.figure.first) + " " + number(s.figure.second) + " (" +
               number(s.figure.third) + ")";
  lines << "Ruota: " + s.ruota << "";
  lines << "I Numeri Calcolati sulla Ciclometria:";
  lines << "Ambata 1: " + number(s.numbers.ambata1) << "Ambata 2: " + number(s.numbers.ambata2);
  for (int k = 0; k < 4; ++k) lines << QString("Ambo %1: ").arg(k + 1) + pair(s.numbers.ambi[k]);
  lines << "" << "" << "";
  lines << QString("Ciclometria - by ") + qv::web::kProductAddress;
  // The lines go to the print preview.
  qv::stampaanteprima(lines);
}

// The help text and the "what is" text are shown as plain messages.
void TForm67::BitBtn5Click() { qv::showMessage(kHelp); }
void TForm67::Image1Click() { qv::showMessage(kWhatIs); }
void TForm67::Image31Click() { qv::showTipMessage(); }
void TForm67::Image15Click() { qv::web::lanciabrowser(); }
