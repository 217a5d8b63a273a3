/*
 * Builds and drives a window that takes one of five numbers from the shown draw on a chosen wheel,
 * runs qv::spySearch over a span of draws, and shows the ranked spied numbers with their counts,
 * the suggested ambi and terni, and the print and export captions. Control runs from the wheel
 * combo, the wheel buttons or the five number labels through combocambia, which reloads the five
 * numbers and recolours that wheel's cells. It then goes to spClicca, cerca and button1Click,
 * which stores the result in risultato_. The jump, results-marking, print and export handlers read
 * risultato_ and return early while it is empty. The viewer's mode lives in tinte_, one Tinta each
 * for the back, forward and last buttons, set together with the caption colour by tingi; segnala
 * dispatches each panel move on it.
 */
#include "methods/spy_numbers_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "archive/archive_state.h"
#include "methods/companion_methods.h"
#include "platform/dialogs.h"
#include "shared/draw_panel.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/span_combos.h"
#include "shared/tips.h"
#include "shared/web.h"

// Nothing in this file assigns it; it starts null.
TForm63* Form63 = nullptr;

namespace {

const char* kTitolo = "Numeri Spia";
// Passed by BitBtn9Click as the system to open, with a maximum of kSpyRanks numbers.
constexpr int kSistemaDieci = 51;  // SpeedButton52, "10 numeri in 17 terzine - garanzia Ambo con due estratti"
// The wheel text used whenever CheckBox1 is ticked, in titles and captions, and as the w == 0 case
// when the labels are sized.
const char* kTuttiLeRuote = "Su Tutte le Ruote";
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kAqua(0x00, 0xFF, 0xFF);
const QColor kGreenFrame(84, 255, 26);
const QColor kPanelBlue(0x00, 0x40, 0x80);

// Indexed by wheel - 1 for wheels 1..10, the same order ImpostaClick passes to wheelText and
// Imposta, so the three must stay aligned.
const char* kWheelButtons[] = {"ImpostaBa", "ImpostaCa", "ImpostaFi", "ImpostaGe", "ImpostaMi",
                               "ImpostaNa", "ImpostaPa", "ImpostaRo", "ImpostaTo", "ImpostaVe"};
// Captions of the wheel buttons, in the same order as kWheelButtons.
const char* kWheelCaptions[] = {"BARI", "CAGLIARI", "FIRENZE", "GENOVA", "MILANO",
                                "NAPOLI", "PALERMO", "ROMA", "TORINO", "VENEZIA"};

// Shown whole by BitBtn5Click.
const char* kHelp =
    "I \"Numeri Spia\" sono dei numeri che sono usciti con una particolare frequenza nell'estrazione precedente alla "
    "sortita di un determinato numero. In questa sezione vengono analizzati i numeri di una determinata ruota per "
    "scoprire quali numeri hanno spiato maggiormente nel tempo. Otterrete quindi per ogni numero i suoi \"Simpatici\" "
    "ovvero i numeri che quel determinato numero ha spiato nel tempo con il totale di volte in cui il suo "
    "\"Simpatico\" è stato spiato dall'estratto preso in considerazione. Potrete scegliere la ruota in cui cercare i "
    "numeri Spiati e per ogni ruota potrete scegliere su quale numero effettuare i calcoli semplicemente cliccandoci "
    "sopra. Una volta trovati i simpatici dell'estratto esaminato potrete vedere in che estrazione il numero "
    "Simpatico è stato spiato cliccando col mouse su uno dei 10 simpatici trovati. Per ogni calcolo eseguito vi "
    "verranno suggeriti 8 ambi e 4 terni, potrete inoltre stampare i 10 numeri spiati (Simpatici) o anche "
    "esportarli nei sistemi o in MemoranduM.";

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Called only with wheels 1..10; every wheel text in the window, combo items included, comes from
// here, so ruotaDellaCombo can read it back.
QString wheelText(int wheel) { return qs(qv::spyWheelText(wheel)); }

// The titles and the print and export captions, from the spying draw or number, the span and
// the wheel.
QString titoloSpia(const QString& draw, const QString& wheel) { return "Numeri Spia Estrazione " + draw + " " + wheel; }
QString titoloSpiati(const QString& spy, const QString& wheel) { return "I Più spiati dal Numero " + spy + " " + wheel; }
// The four print-panel captions, written to Label13, Label15, Label19 and Label21.
struct Didascalie {
  QString stampa, esporta, dalla, alla;
};
// Called once with the widest sample values to size the labels and again by riempiquadri with the
// search's values, so both go through the same wording.
Didascalie didascalie(const QString& spy, const QString& first, const QString& last) {
  return {"Stampa i 10 Spiati dal Numero " + spy, "Esporta i 10 Spiati dal Numero " + spy,
          "Calcolati dall'Estrazione " + first, "all'Estrazione " + last};
}

QLabel* caption(const QString& text, QWidget* parent, const QColor& colour = Qt::white) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet(QString("font-weight:bold; color:%1;").arg(colour.name()));
  return label;
}

// A frame laid over a label in the same grid cell: hidden until it marks the label.
QFrame* frameOver(const QString& name, QWidget* parent, const QColor& colour, int width) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  // The selector names this frame only, so the border does not cascade to any child widget.
  frame->setStyleSheet(QString("QFrame#%1 { border:%2px solid %3; background:transparent; }")
                           .arg(name)
                           .arg(width)
                           .arg(colour.name()));
  // The frame is added after its label in the same grid cell, so it stacks above it; without this
  // it would take the clicks meant for the label, such as spiatoClick.
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Hidden means unmarked: segnato tests isHidden, and scriviSuggerimenti and pulsciverde toggle
  // only visibility.
  frame->hide();
  return frame;
}

qv::Label* numberLabel(const QString& name, QWidget* parent, const QSize& size, int pixels) {
  // Every number label starts at "0" until a search or reload writes it.
  auto* label = new qv::Label(name, parent, "0");
  label->setAlignment(Qt::AlignCenter);
  label->setFixedSize(size);
  label->setFont(qv::boldPixels(pixels));
  qv::look::setColour(label, QPalette::WindowText, Qt::white);
  return label;
}

QColor tintaColour(int t) {
  // Maps Tinta by its underlying value: Normale 0 gives the palette's window text, Blu 1 blue, and
  // Rosso 2 red.
  if (t == 1) return kBlue;
  if (t == 2) return kRed;
  return QApplication::palette().color(QPalette::WindowText);
}

}  // namespace

TForm63::TForm63()
    : qv::PanelWindow("Form63", "Numeri Spia - Quadrivento", qv::BoxNames::Lower,
                      {.searchBox = "Edit7", .refresh = "SpeedButton1"}) {
  centreAtFirstShow();
  // These aliases must be set before any tingi or tinta call, because both pick a tinte_ slot by
  // comparing button pointers against BitBtn1 and BitBtn2.
  BitBtn1 = panel->indietro;
  BitBtn2 = panel->avanti;
  BitBtn3 = panel->prima;
  BitBtn4 = panel->ultima;
  Edit7 = panel->cerca;
  SpeedButton1 = panel->aggiorna;
  celleSoloLettura();
  const auto [left, right] = dueColonne();

  // The choice of the spying number.
  auto* choice = qv::look::panel("Panel8", this, kPanelBlue);
  auto* choiceGrid = new QGridLayout(choice);
  const QFont headingFont = qv::boldPixels(14);
  choiceGrid->addWidget(qv::look::shadowedBox(choice, "Label47", "Label12", "Scegli la Ruota in Cui Cercare i Numeri Spia",
                                              kRed, headingFont, 380)
                            .box,
                        0, 0, 1, 6);
  choiceGrid->addWidget(caption("CERCA NUMERI SPIA", choice), 1, 0, 1, 2);
  // The items come from wheelText, so ruotaDellaCombo can parse whichever one is chosen; "Su Bari"
  // matches the initial ruota_ of 1.
  ComboBox5 = new qv::ComboBox("ComboBox5", choice, {}, "Su Bari");
  for (int w = 1; w <= 10; ++w) ComboBox5->addItem(wheelText(w));
  ComboBox5->write("Su Bari");
  choiceGrid->addWidget(ComboBox5, 1, 2, 1, 3);
  const auto title = qv::look::shadowedBox(choice, "Label62", "Label63", "Numeri Spia Estrazione xxxx Su Cagliari", kRed,
                                           qv::boldPixels(13), 380);
  Label62 = title.labels.coloured;
  Label63 = title.labels.white;
  choiceGrid->addWidget(title.box, 2, 0, 1, 6);
  // Five spying labels, sp[k - 1] for k 1..5, each bound to spClick(k).
  for (int k = 1; k <= 5; ++k) {
    qv::Label* label = numberLabel(QString("sp%1").arg(k), choice, {54, 40}, 26);
    qv::look::setColour(label, QPalette::WindowText, kAqua);
    label->setAutoFillBackground(true);
    label->setCursor(Qt::PointingHandCursor);
    sp[k - 1] = label;
    choiceGrid->addWidget(label, 3, k - 1);
    qv::bind(label, this, &TForm63::spClick, k);
  }
  Image47 = qv::tipIcon("Image47", choice, "TIP: Clicca sui Numeri in Questa Finestra per Scoprire i Relativi Numeri Spiati");
  Image47->show();
  choiceGrid->addWidget(Image47, 3, 5, Qt::AlignCenter);
  CheckBox1 = new qv::CheckBox("CheckBox1", choice, "Cerca Su Tutte le Ruote");
  qv::look::setColour(CheckBox1, QPalette::WindowText, Qt::white);
  choiceGrid->addWidget(CheckBox1, 4, 0, 1, 4);
  CheckBox2 = new qv::CheckBox("CheckBox2", choice, "AutoCerca Spiati");
  CheckBox2->setChecked(true);
  // CheckBox2 stays hidden and ticked, so cerca always presses the hidden button1; nothing else
  // presses it.
  CheckBox2->hide();
  button1 = new qv::Button("button1", choice, "Cerca Spiati");
  button1->hide();
  left->addWidget(choice);

  // The draw panel, with a wheel button over each row's name.
  auto* rows = static_cast<QGridLayout*>(panel->layout()->itemAt(0)->layout());
  for (int w = 1; w <= 10; ++w) {
    QWidget* name = rows->itemAtPosition(w - 1, 0)->widget();
    // The name stays in the grid, hidden, while the wheel's button takes the same cell.
    name->hide();
    auto* button = new qv::Button(kWheelButtons[w - 1], panel, kWheelCaptions[w - 1]);
    button->setFlat(true);
    button->setFont(qv::boldPixels(11));
    button->setFixedHeight(20);
    // Bari starts red to match ComboBox5's "Su Bari" and ruota_ = 1.
    qv::look::setColour(button, QPalette::ButtonText, w == 1 ? kRed : Qt::black);
    rows->addWidget(button, w - 1, 0);
    Imposta[w - 1] = button;
    qv::bind(button, this, &TForm63::ImpostaClick, w);
  }
  auto* panelFoot = new QHBoxLayout;
  CheckBox3 = new qv::CheckBox("CheckBox3", panel, "Cerca Risultati");
  panelFoot->addWidget(CheckBox3);
  panelFoot->addStretch();
  Image15 = qv::look::productLogo(panel, 16);
  Image15->setObjectName("Image15");
  panelFoot->addWidget(Image15);
  static_cast<QVBoxLayout*>(panel->layout())->addLayout(panelFoot);
  left->addWidget(panel);

  auto* span = qv::look::panel("Panel2", this, kPanelBlue);
  auto* spanGrid = new QGridLayout(span);
  spanGrid->addWidget(caption("Effettua il calcolo dalla estrazione", span), 0, 0);
  ComboBox6 = new qv::ComboBox("ComboBox6", span, qv::spanStartItems(), "Prima Estrazione");
  spanGrid->addWidget(ComboBox6, 0, 1);
  spanGrid->addWidget(caption("alla estrazione", span), 1, 0);
  ComboBox7 = new qv::ComboBox("ComboBox7", span, qv::spanEndItems(), "Ultima Estrazione");
  ComboBox7->changeOnEveryEdit();
  spanGrid->addWidget(ComboBox7, 1, 1);
  for (qv::ComboBox* combo : {ComboBox6, ComboBox7}) combo->setToolTip(qv::kSpanHint);
  left->addWidget(span);
  left->addStretch();

  // The spied numbers.
  auto* results = qv::look::panel("Panel3", this, kPanelBlue);
  auto* resultGrid = new QGridLayout(results);
  resultGrid->setVerticalSpacing(2);
  const auto resultTitle =
      qv::look::shadowedBox(results, "Label34", "Label2", "I Più Spiati dal Numero", kBlue, headingFont, 420);
  Label34 = resultTitle.labels.coloured;
  Label2 = resultTitle.labels.white;
  resultGrid->addWidget(resultTitle.box, 0, 0, 1, 6);
  // Each rank k holds a caption, the spied number spiato, a green frame in the same cell, its
  // count r, the spying number n, and a binding to spiatoClick(k).
  for (int k = 1; k <= qv::kSpyRanks; ++k) {
    resultGrid->addWidget(caption("Il Numero", results), k, 0);
    spiato[k - 1] = numberLabel(QString("spiato%1").arg(k), results, {36, 22}, 14);
    qv::look::setColour(spiato[k - 1], QPalette::WindowText, kYellow);
    resultGrid->addWidget(spiato[k - 1], k, 1, Qt::AlignCenter);
    // At 38 by 24 against the label's 36 by 22, and centred in the same cell, the frame rings the
    // label.
    verde[k - 1] = frameOver(QString("verde%1").arg(k), results, kGreenFrame, 3);
    verde[k - 1]->setFixedSize(38, 24);
    resultGrid->addWidget(verde[k - 1], k, 1, Qt::AlignCenter);
    resultGrid->addWidget(caption("E' Stato Spiato un Totale di", results), k, 2);
    r[k - 1] = numberLabel(QString("r%1").arg(k), results, {36, 22}, 13);
    resultGrid->addWidget(r[k - 1], k, 3);
    resultGrid->addWidget(caption("Volte dal", results), k, 4);
    n[k - 1] = numberLabel(QString("n%1").arg(k), results, {36, 22}, 13);
    resultGrid->addWidget(n[k - 1], k, 5);
    qv::bind(spiato[k - 1], this, &TForm63::spiatoClick, k);
  }
  Image1 = qv::tipIcon("Image1", results,
                       "TIP: Clicca sui Numeri in Questa Finestra per Visualizzare l'Ultima Estrazione in cui il Numero "
                       "Cliccato è Stato Spiato");
  Image1->show();
  resultGrid->addWidget(Image1, qv::kSpyRanks + 1, 5);
  right->addWidget(results);

  // The suggestions: ambi and terni, each label with its square.
  auto* suggestions = new QHBoxLayout;
  // Each row s holds size labels at first + size * s + i. The ambi fill 0..15 (first 0, 8 rows of
  // 2) and the terni fill 16..27 (first 16, 4 rows of 3). For example, the terno at s = 2, i = 1
  // lands at 16 + 6 + 1 = 23 and is named "terno3b". Both arrays must therefore hold at least 28.
  const auto suggestionPanel = [&](const QString& name, const QString& heading, const QString& face,
                                   const QString& shadow, int first, int count, int size, const QString& labelStem,
                                   const QString& squareStem) {
    auto* frame = qv::look::panel(name, this, kPanelBlue);
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(2);
    grid->addWidget(qv::look::shadowedBox(frame, face, shadow, heading, kRed, qv::boldPixels(13), 190).box, 0, 0, 1, size);
    for (int s = 0; s < count; ++s)
      for (int i = 0; i < size; ++i) {
        const int label = first + size * s + i;
        // The suffix is the row number then a letter: s = 0, i = 1 gives "1b".
        const QString suffix = QString("%1%2").arg(s + 1).arg(QChar('a' + i));
        suggerimenti[label] = numberLabel(labelStem + suffix, frame, {36, 20}, 13);
        grid->addWidget(suggerimenti[label], s + 1, i, Qt::AlignCenter);
        quadri[label] = frameOver(squareStem + suffix, frame, kYellow, 2);
        quadri[label]->setFixedSize(40, 22);
        grid->addWidget(quadri[label], s + 1, i, Qt::AlignCenter);
      }
    suggestions->addWidget(frame);
  };
  suggestionPanel("Panel4", "Gli 8 Ambi Consigliati", "Label3", "Label61", 0, 8, 2, "ambo", "quadro");
  suggestionPanel("Panel7", "I 4 Terni Consigliati", "Label75", "Label76", 16, 4, 3, "terno", "quadre");
  right->addLayout(suggestions);

  // Print and exports.
  auto* outputs = new QHBoxLayout;
  auto* print = qv::look::panel("Panel5", this, kPanelBlue);
  auto* printColumn = new QVBoxLayout(print);
  printColumn->addWidget(caption("Stampa", print, kYellow));
  Label13 = new qv::Label("Label13", print, "Stampa i 10 Spiati dal Numero xx");
  Label23 = new qv::Label("Label23", print, "Su xxxxxxxxxxxx");
  Label19 = new qv::Label("Label19", print, "Calcolati dall'Estrazione xxxx");
  Label21 = new qv::Label("Label21", print, "all'Estrazione xxxx");
  for (qv::Label* label : {Label13, Label23, Label19, Label21}) {
    qv::look::setColour(label, QPalette::WindowText, Qt::white);
    printColumn->addWidget(label);
  }
  SpeedButton3 = new qv::Button("SpeedButton3", print, "Stampa");
  SpeedButton3->setIcon(qv::look::printerIcon());
  SpeedButton3->setToolTip("Stampa");
  printColumn->addWidget(SpeedButton3);
  outputs->addWidget(print);
  auto* exports = qv::look::panel("Panel6", this, kPanelBlue);
  auto* exportColumn = new QVBoxLayout(exports);
  exportColumn->addWidget(caption("Esporta", exports, kYellow));
  Label15 = new qv::Label("Label15", exports, "Esporta i 10 Spiati dal Numero xx");
  Label53 = new qv::Label("Label53", exports, "Su xxxxxxxxxxxx");
  for (qv::Label* label : {Label15, Label53}) {
    qv::look::setColour(label, QPalette::WindowText, Qt::white);
    exportColumn->addWidget(label);
  }
  BitBtn8 = new qv::Button("BitBtn8", exports, "Esporta a Crea Tuo Sistema");
  BitBtn9 = new qv::Button("BitBtn9", exports, "Esporta a Sistemi Ridotti");
  BitBtn10 = new qv::Button("BitBtn10", exports, "Esporta a MemoranduM");
  for (qv::Button* button : {BitBtn8, BitBtn9, BitBtn10}) exportColumn->addWidget(button);
  outputs->addWidget(exports);
  BitBtn5 = qv::helpButton("BitBtn5", this);
  outputs->addWidget(BitBtn5, 0, Qt::AlignBottom);
  right->addLayout(outputs);
  right->addStretch();

  // Sized for the longest texts a search writes: a number of two digits, a draw of the
  // archive's largest number, the longest wheel.
  const QString widestNumber = "88", widestDraw = QString::number(qv::kMaxDraws);
  const Didascalie widest = didascalie(widestNumber, widestDraw, widestDraw);
  const std::pair<qv::Label*, QString> fixed[] = {
      {Label13, widest.stampa}, {Label15, widest.esporta}, {Label19, widest.dalla}, {Label21, widest.alla}};
  for (const auto& [label, text] : fixed) label->fitText(text);
  // w = 0 stands for every wheel. Label62 and Label63 are sized only for w > 0, because
  // scriviTitolo writes them only with ruota_'s own wheel.
  for (int w = 0; w <= 10; ++w) {
    const QString wheel = w == 0 ? QString(kTuttiLeRuote) : wheelText(w);
    for (qv::Label* label : {Label34, Label2}) label->fitText(titoloSpiati(widestNumber, wheel));
    for (qv::Label* label : {Label23, Label53}) label->fitText(wheel);
    if (w > 0)
      for (qv::Label* label : {Label62, Label63}) label->fitText(titoloSpia(widestDraw, wheel));
  }

  // Same colouring as spClicca: scelto_ (1 at start) red, the others maroon.
  for (int k = 1; k <= 5; ++k) qv::look::paint(sp[k - 1], k == scelto_ ? kRed : qv::look::kMaroon);
  // Every viewer move of the panel reaches segnala.
  panel->segnala = [this](qv::Move move) { segnala(move); };
  qv::bind(ComboBox5, this, &TForm63::ComboBox5Change);
  qv::bind(CheckBox1, this, &TForm63::CheckBox1Click);
  qv::bind(Image47, this, &TForm63::Image47Click);
  // Both tip icons open the same tip message.
  qv::bind(Image1, this, &TForm63::Image47Click);
  qv::bind(button1, this, &TForm63::button1Click);
  qv::bind(ComboBox7, this, &TForm63::ComboBox7Change);
  qv::bind(CheckBox3, this, &TForm63::CheckBox3Click);
  qv::bind(BitBtn5, this, &TForm63::BitBtn5Click);
  qv::bind(Image15, this, &TForm63::Image15Click);
  qv::bind(SpeedButton3, this, &TForm63::SpeedButton3Click);
  qv::bind(BitBtn8, this, &TForm63::BitBtn8Click);
  qv::bind(BitBtn9, this, &TForm63::BitBtn9Click);
  qv::bind(BitBtn10, this, &TForm63::BitBtn10Click);
}

// --- Colours ------------------------------------------------------------------------------

void TForm63::tingi(qv::Button* button, Tinta t) {
  // BitBtn1 takes slot 0, BitBtn2 slot 1, and any other button slot 2. Only BitBtn4 is ever passed
  // besides those two, so slot 2 is the last button's.
  const int which = button == BitBtn1 ? 0 : button == BitBtn2 ? 1 : 2;
  tinte_[which] = t;
  qv::look::setColour(button, QPalette::ButtonText, tintaColour(static_cast<int>(t)));
}

TForm63::Tinta TForm63::tinta(const qv::Button* button) const {
  return tinte_[button == BitBtn1 ? 0 : button == BitBtn2 ? 1 : 2];
}

void TForm63::sfondo(int position, bool lime) {
  // Position is 1-based into panel->caselle; unmarking restores the application palette's base
  // colour.
  qv::look::setColour(panel->caselle[position - 1], QPalette::Base,
                      lime ? qv::look::kLime : QApplication::palette().color(QPalette::Base));
}

bool TForm63::marcata(int position) const {
  // A cell counts as marked only by its base colour being kLime.
  return panel->caselle[position - 1]->palette().color(QPalette::Base) == qv::look::kLime;
}

bool TForm63::segnato(int label) const {
  // scriviSuggerimenti always sets the caption and the square together, so either test alone gives
  // the same answer there.
  return !quadri[label]->isHidden() && suggerimenti[label]->palette().color(QPalette::WindowText) == kYellow;
}

void TForm63::nocolor() {
  // The green frames survive while Avanti is red (a jump pending), so the jumped-to rank stays
  // framed. The tint then returns to Normale.
  for (int p = 1; p <= qv::kPositions; ++p) sfondo(p, false);
  if (tinta(BitBtn2) != Tinta::Rosso) pulsciverde();
  tingi(BitBtn2, Tinta::Normale);
}

void TForm63::color() {
  // Marks the five cells of ruota_: wheel 3 gives positions 11..15.
  for (int p = 5 * ruota_ - 4; p <= 5 * ruota_; ++p) sfondo(p, true);
  CheckBox3->write(false);
}

void TForm63::pulsciverde() {
  for (QFrame* frame : verde) frame->hide();
}

void TForm63::pulisciNomiRuote() {
  for (qv::Button* button : Imposta) qv::look::setColour(button, QPalette::ButtonText, Qt::black);
}

// An empty braced array is value-initialised to all false, so every caption turns white and every
// square hides.
void TForm63::pulisciquadrati() { scriviSuggerimenti({}); }

void TForm63::scriviSuggerimenti(const std::array<bool, qv::kSpySuggestionLabels>& hits) {
  for (int i = 0; i < qv::kSpySuggestionLabels; ++i) {
    qv::look::setColour(suggerimenti[i], QPalette::WindowText, hits[i] ? kYellow : Qt::white);
    quadri[i]->setVisible(hits[i]);
  }
}

// --- Choice of the spying number and wheel ---------------------------------------------------

int TForm63::ruotaDellaCombo() const {
  // A refused reading gives 0, which callers use to keep the previous wheel.
  const qv::Checked<int> wheel = qv::readMethodWheel(ComboBox5->text().toStdString());
  return wheel.ok() ? wheel.value : 0;
}

// The draw number currently in the panel's tot field.
int TForm63::drawShown() const { return qv::toInt(panel->tot->text()); }

void TForm63::scriviTitolo() {
  const QString text = titoloSpia(estrazionespia_, wheelText(ruota_));
  Label62->setText(text);
  Label63->setText(text);
}

void TForm63::combocambia() {
  // A combo text naming no wheel keeps the previous ruota_.
  if (const int wheel = ruotaDellaCombo()) ruota_ = wheel;
  const int d = drawShown();
  for (int k = 1; k <= 5; ++k) {
    // The five numbers are positions 1..5 of ruota_ in the shown draw.
    const QString number = QString::number(archiveState.archivio.number(d, ruota_, k));
    sp[k - 1]->setText(number);
    sp[k - 1]->setToolTip("Clicca per trovare i numeri spiati dal " + number +
                          (CheckBox1->isChecked() ? QString(" Su tutte le Ruote ") : " " + wheelText(ruota_)));
  }
  // Kept so that spClicca2 can bring the viewer back to this draw after a jump has moved it.
  estrazionespia_ = panel->tot->text();
  scriviTitolo();
  // The span end follows the shown draw, so a search normally ends at the draw the spying numbers
  // came from.
  ComboBox7->write(panel->tot->text());
  nocolor();
  color();
  // Clearing the jump flag lets a Search move reload the numbers again.
  saltospiato_ = 0;
}

void TForm63::spClick(int k) { spClicca2(k); }

void TForm63::spClicca2(int k) {
  // In results mode the suggestion marks of the cells are left alone.
  if (!CheckBox3->isChecked()) {
    nocolor();
    color();
    pulsciverde();
  }
  pulisciquadrati();
  // Refreshing the viewer to estrazionespia_ undoes any jump before the search runs.
  Edit7->write(estrazionespia_);
  SpeedButton1->press();
  scriviTitolo();
  spClicca(k);
}

void TForm63::spClicca(int k) {
  scelto_ = k;
  for (int i = 1; i <= 5; ++i) qv::look::paint(sp[i - 1], i == k ? kRed : qv::look::kMaroon);
  cerca();
}

void TForm63::ImpostaClick(int w) {
  // The wheel's text goes into the combo first, so ruotaDellaCombo in combocambia reads this
  // wheel.
  ComboBox5->write(wheelText(w));
  pulisciNomiRuote();
  qv::look::setColour(Imposta[w - 1], QPalette::ButtonText, kRed);
  combocambia();
  spClicca(1);
}

void TForm63::ComboBox5Change() {
  // The combo acts only on the text of a wheel: a partial word changes nothing.
  const int wheel = ruotaDellaCombo();
  if (wheel == 0) return;
  pulisciNomiRuote();
  qv::look::setColour(Imposta[wheel - 1], QPalette::ButtonText, kRed);
  combocambia();
  spClicca(1);
}

void TForm63::CheckBox1Click() {
  // Only the tooltips depend on CheckBox1; the search itself reads it in button1Click, which
  // spClicca2 reaches.
  for (qv::Label* label : sp)
    label->setToolTip("Clicca per trovare i numeri spiati dal " + label->text() +
                      (CheckBox1->isChecked() ? QString(" Su tutte le Ruote ") : " " + wheelText(ruota_)));
  spClicca2(scelto_);
}

void TForm63::Image47Click() { qv::showTipMessage(); }

// --- Search --------------------------------------------------------------------------------

void TForm63::cerca() {
  // CheckBox2 is always ticked, so this always runs button1Click.
  if (CheckBox2->isChecked()) button1->press();
}

void TForm63::button1Click() {
  if (const int wheel = ruotaDellaCombo()) ruota_ = wheel;
  const int lastDraw = archiveState.ultimaestrazione;
  // The placeholder texts are replaced by real numbers: the first draw becomes "1" and the last
  // the archive's last draw.
  if (ComboBox6->text() == "Prima Estrazione") ComboBox6->write("1");
  if (ComboBox7->text() == "Ultima Estrazione") ComboBox7->write(QString::number(lastDraw));
  // The span is read and checked whole before anything of the last result changes.
  const qv::Checked<qv::SpySpan> span =
      qv::readSpySpan(ComboBox6->text().toStdString(), ComboBox7->text().toStdString(), lastDraw);
  // Returning here keeps the previous result and its labels intact.
  if (!span.ok()) return qv::showMessage(qs(span.refusal));
  // The end is written back as the span reader settled it.
  ComboBox7->write(QString::number(span.value.last));
  // The spying number is taken from the span's last draw, not from the shown one. For example,
  // with an end of 5000, wheel 1 and label 3, it is the third number of draw 5000 on wheel 1.
  const qv::SpySearch search{.wheel = ruota_,
                             .allWheels = CheckBox1->isChecked(),
                             .first = span.value.first,
                             .last = span.value.last,
                             .spy = archiveState.archivio.number(span.value.last, ruota_, scelto_)};
  risultato_ = qv::spySearch(archiveState.archivio, search);
  const qv::SpyResult& result = *risultato_;
  const QString x = QString::number(search.spy);
  for (int k = 0; k < qv::kSpyRanks; ++k) {
    const QString number = QString::number(result.numbers[k]);
    spiato[k]->setText(number);
    r[k]->setText(QString::number(result.counts[k]));
    // Every row's n shows the same spying number.
    n[k]->setText(x);
    // A number never spied has no draw to show: it is no link.
    const bool link = result.counts[k] > 0;
    spiato[k]->setCursor(link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    spiato[k]->setToolTip(link ? "Clicca per visualizzare l'ultima estrazione in cui il " + number +
                                     " è stato spiato dal " + x
                               : QString());
  }
  // The heading uses the search's own wheel choice, so it stays right if the combo changes later.
  const QString heading = titoloSpiati(x, ruotaDellaRicerca());
  Label2->setText(heading);
  Label34->setText(heading);
  const auto labels = qv::spySuggestions(result);
  for (int i = 0; i < qv::kSpySuggestionLabels; ++i) suggerimenti[i]->setText(QString::number(labels[i]));
  riempiquadri();
}

QString TForm63::ruotaDellaRicerca() const {
  // Callers must already hold a result, since risultato_ is read without a check.
  return risultato_->search.allWheels ? QString(kTuttiLeRuote) : wheelText(risultato_->search.wheel);
}

void TForm63::riempiquadri() {
  const qv::SpySearch& s = risultato_->search;
  // The captions come from the stored search, not from the current combos.
  const Didascalie texts = didascalie(QString::number(s.spy), QString::number(s.first), QString::number(s.last));
  Label13->setText(texts.stampa);
  Label15->setText(texts.esporta);
  Label19->setText(texts.dalla);
  Label21->setText(texts.alla);
  Label23->setText(ruotaDellaRicerca());
  Label53->setText(ruotaDellaRicerca());
}

// --- The jump to the last spied draw ---------------------------------------------------------

void TForm63::spiatoClick(int k) {
  // Ranks never spied have no last draw to jump to.
  if (!risultato_ || risultato_->counts[k - 1] == 0) return;
  // While this is 1, the Search case of segnala skips combocambia, so the jump does not reload the
  // spying numbers from the new draw.
  saltospiato_ = 1;
  Edit7->write(QString::number(risultato_->lastSpied[k - 1]));
  SpeedButton1->press();
  // The jumped-to draw is marked where the spying number stands.
  coloraspia();
  spiatocliccato_ = spiato[k - 1]->text();
  // A red Avanti makes the next Forward move mark the clicked number in the following draw.
  tingi(BitBtn2, Tinta::Rosso);
  pulsciverde();
  verde[k - 1]->show();
}

void TForm63::segnaNumero(int number, bool allWheels) {
  // Only lottery numbers 1..90 are marked.
  if (number < 1 || number > 90) return;
  const int d = drawShown();
  const int wheel = allWheels ? 0 : ruotaDellaCombo();
  // With one wheel wanted and no wheel in the combo, nothing is marked.
  if (!allWheels && wheel == 0) return;
  // One wheel covers five positions (wheel 4 gives 16..20); every wheel covers 1..kPositions.
  const int from = allWheels ? 1 : 5 * wheel - 4;
  const int to = allWheels ? qv::kPositions : 5 * wheel;
  for (int p = from; p <= to; ++p)
    if (archiveState.archivio.cell(p, d) == number) sfondo(p, true);
}

void TForm63::coloraspia() {
  CheckBox3->write(false);
  nocolor();
  // This uses CheckBox1 as it is now, which may differ from the stored search's allWheels.
  segnaNumero(risultato_->search.spy, CheckBox1->isChecked());
}

void TForm63::coloraspia2() {
  nocolor();
  // The clicked spied number, on the combo's wheel only.
  segnaNumero(spiatocliccato_.toInt(), false);
}

void TForm63::coloraspia3() {
  // The clicked spied number, on every wheel.
  nocolor();
  segnaNumero(spiatocliccato_.toInt(), true);
}

// --- Viewer, span end, results mode ------------------------------------------------------------

void TForm63::FormShow() {
  // Every showing reloads the numbers from the shown draw and searches again.
  combocambia();
  cerca();
}

void TForm63::segnala(qv::Move move) {
  const auto refreshAndSearch = [this] {
    combocambia();
    cerca();
  };
  switch (move) {
    case qv::Move::Back:
      // BitBtn1 is only ever Normale or Blu, so in results mode Back marks the suggestions instead
      // of searching.
      if (tinta(BitBtn1) == Tinta::Normale) refreshAndSearch();
      else if (tinta(BitBtn2) == Tinta::Blu) colorarisultati();
      break;
    case qv::Move::Forward:
      switch (tinta(BitBtn2)) {
        case Tinta::Normale: refreshAndSearch(); break;
        case Tinta::Rosso:
          // This marks the clicked number in the draw moved to, then clears the pending jump.
          CheckBox1->isChecked() ? coloraspia3() : coloraspia2();
          tingi(BitBtn2, Tinta::Normale);
          break;
        case Tinta::Blu: colorarisultati(); break;
      }
      break;
    case qv::Move::Last:
      if (tinta(BitBtn2) == Tinta::Blu) colorarisultati();
      else refreshAndSearch();
      break;
    case qv::Move::Search:
      // After a jump the numbers are kept until combocambia runs from elsewhere.
      if (saltospiato_ != 1) combocambia();
      break;
    case qv::Move::First:
    case qv::Move::Other: break;
  }
}

void TForm63::ComboBox7Change() {
  // The placeholder becomes the archive's last draw before the viewer is asked for it.
  if (ComboBox7->text() == "Ultima Estrazione") ComboBox7->write(QString::number(archiveState.ultimaestrazione));
  qv::mainViewer().cerca(ComboBox7->text());
  // The viewer's draw is copied into the panel before combocambia reads it.
  panel->copiaestrazione();
  combocambia();
}

void TForm63::CheckBox3Click() {
  if (CheckBox3->isChecked()) {
    nocolor();
    // Blue on all three buttons is results mode: Back, Forward and Last then mark the suggestions.
    for (qv::Button* button : {BitBtn1, BitBtn2, BitBtn4}) tingi(button, Tinta::Blu);
    return;
  }
  for (qv::Button* button : {BitBtn1, BitBtn2, BitBtn4}) tingi(button, Tinta::Normale);
  // Leaving results mode reloads the numbers and clears the suggestion marks.
  combocambia();
  pulisciquadrati();
}

void TForm63::colorarisultati() {
  // The suggestions are those of the last search; the wheel is the one chosen now.
  if (!risultato_) return;
  int wheel = 0;  // every wheel
  // This passes 0 for every wheel, the combo's wheel 1..10, or -1 when the combo names no wheel.
  if (!CheckBox1->isChecked()) wheel = ruotaDellaCombo() == 0 ? -1 : ruotaDellaCombo();
  scriviSuggerimenti(
      qv::spySuggestionHits(archiveState.archivio, drawShown(), wheel, qv::spySuggestions(*risultato_)));
}

void TForm63::BitBtn5Click() { qv::showMessage(kHelp); }

void TForm63::Image15Click() { qv::web::lanciabrowser(); }

// --- Print and exports -------------------------------------------------------------------------

void TForm63::SpeedButton3Click() {
  if (!risultato_) return;
  const qv::SpyReport report = qv::spyReport(*risultato_);
  QStringList titles, lines;
  for (const std::string& line : report.titles) titles << qs(line);
  // A heading 180 wide from the report's titles, then a blank line, the body and the product line.
  lines = qv::reportHeading(180, titles);
  lines << "";
  for (const std::string& line : report.body) lines << qs(line);
  lines << QString("Numeri Spia - by ") + qv::web::kProductAddress;
  qv::stampaanteprima(lines);
}

QStringList TForm63::spiati() const {
  QStringList numbers;
  // The ten spied numbers in rank order, as numbers are listed by the search.
  for (int k = 0; k < qv::kSpyRanks; ++k) numbers << QString::number(risultato_->numbers[k]);
  return numbers;
}

void TForm63::BitBtn8Click() {
  if (!risultato_) return;
  // The caption and draw come from the stored search; the wheel from ruotaDellaRicerca.
  qv::buildYourOwn().esportainsistema({.numeri = spiati(),
                            .titolo = kTitolo,
                            .didascalia = QString("Numeri Importati da \"") + kTitolo + "\"",
                            .estrazione = QString::number(risultato_->search.last),
                            .ruota = ruotaDellaRicerca()});
}

void TForm63::BitBtn9Click() {
  if (!risultato_) return;
  // At most kSpyRanks numbers, opened on system kSistemaDieci.
  qv::reducedSystems().esportainridotti({.numeri = spiati(),
                            .titolo = kTitolo,
                            .estrazione = QString::number(risultato_->search.last),
                            .ruota = ruotaDellaRicerca(),
                            .massimo = qv::kSpyRanks,
                            .sistema = kSistemaDieci});
}

void TForm63::BitBtn10Click() {
  if (!risultato_) return;
  const qv::SpySearch& s = risultato_->search;
  // The description names the spying number and the search's wheel, or every wheel.
  esportainmemorandum(spiati(),
                      "Numeri Spia: numero spiato dal " + QString::number(s.spy) +
                          (s.allWheels ? QString(" Su Tutte le Ruote") : " " + wheelText(s.wheel)),
                      ruotaDellaRicerca());
}
