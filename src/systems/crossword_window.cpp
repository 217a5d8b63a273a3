/*
 * Builds and drives the crossword window, a Qt form with the size combos, a 6 by 6 grid of
 * read-only cells with one row selector each, a 90-key keypad, the development list, the stake
 * boxes, and the cost and counter labels. Handlers keep no grid of their own: each one reads the
 * controls through griglia, puntate and dimensione, calls the qv crossword functions, and writes
 * the result back through scriviGriglia and the labels. Between keypad presses only cambioriga_
 * carries state. The memo's text decides whether saving, printing and exporting go ahead, and
 * riduzione's count decides how many memo lines are taken. Documents of kind 69 are registered
 * with the main form and loaded through apriDocumento.
 */
#include "systems/crossword_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <chrono>

#include "collectors/memorandum_window.h"
#include "platform/dialogs.h"
#include "play/hand_over.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/web.h"
#include "systems/build_your_own_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/sestine_systems_window.h"

TForm55* Form55 = nullptr;

namespace {

// The window title is this prefix plus the document name; nomeDocumento rewrites it.
const char* kCaption = "Cruciverba Quadrivento - Sistema Visualizzato: ";
const char* kNuovo = "Nuovo Cruciverba";
const char* kSpesaScheda = "Spesa x 1 Scheda: € ";
const char* kSpesaTotale = "Spesa Totale: € ";
// This is also the last entry of kWheels; consegna refuses to export while it is chosen.
const char* kNazionale = "sulla Ruota Nazionale";
// Appended to the stake messages of "Calcola" and to the not-a-number message of "Aggiorna Spese".
const char* kGestioneSpese = " Correggi le cifre nella sezione \"Gestione Spese\" per continuare.";
const char* kRangeMessage =
    "Attenzione: La giocata minima su una schedina del Lotto è di 1,00 euro, la massima 200,00 euro.";
const char* kStepMessage =
    "Attenzione: una schedina lotto può avere solo un valore multiplo di 0,50 centesimi di euro.";
// Red marks the selected row's number and repeated lines, blue the unselected row numbers, yellow
// the duplicate cells, and green the keypad panel.
const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kYellow(255, 255, 0), kGreen(0, 128, 0);
// Row letters of the cell object names: row index 2 with column index 4 is named "d5".
const char kRowLetters[] = "acdefg";
// The first entry is the default that both the constructor and the reset select.
const QStringList kWheels = {"Su Tutte le Ruote", "Su Bari",   "Su Cagliari", "Su Firenze",
                             "Su Genova",         "Su Milano", "Su Napoli",   "Su Palermo",
                             "Su Roma",           "Su Torino", "Su Venezia",  kNazionale};

QString q(const std::string& text) { return QString::fromStdString(text); }

// The colour of cells in play, and of cells whose marks are cleared.
QColor windowColour() { return QApplication::palette().color(QPalette::Base); }

// The style is a plain string, so callers may append to it, as the title does with its font size.
QLabel* titolo(const QString& text, QWidget* parent, const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet(QString("font-weight:bold; color:%1;").arg(colour.name()));
  return label;
}

// A caption drawn twice, coloured over its white shadow, in a box as wide as `widest`.
qv::look::ShadowedLabel ombra(QWidget* parent, const QString& coloured, const QString& white, const QString& text,
                              const QColor& colour, const QString& widest, QLayout* into) {
  auto* box = new QWidget(parent);
  QFont font = box->font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  // The box is sized by the widest text the caption can take, so it does not grow when the amount
  // changes; the slip box, for example, is measured on the "200,00" text.
  const QRect place(0, 0, metrics.horizontalAdvance(widest), metrics.height());
  const auto label = qv::look::shadowedLabel(box, coloured, white, text, colour, font, place);
  box->setFixedSize(place.size() + QSize(1, 1));
  into->addWidget(box);
  return label;
}

}  // namespace

TForm55::TForm55()
    : qv::Window("Form55", QString(kCaption) + kNuovo),
      rng_(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count())) {
  centreAtFirstShow();
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(4);

  auto* bar = new QMenuBar(this);
  QMenu* file = bar->addMenu("File");
  file->setObjectName("File1");
  Salva1 = qv::addMenuItem(file, "Salva1", "Salva");
  SalvaConNome1 = qv::addMenuItem(file, "SalvaConNome1", "SalvaConNome");
  Apri1 = qv::addMenuItem(file, "Apri1", "Apri");
  Stampa1 = qv::addMenuItem(file, "Stampa1", "Stampa su Carta");
  file->addSeparator();
  GeneraNumeriRandom1 = qv::addMenuItem(file, "GeneraNumeriRandom1", "Genera Numeri Random");
  Pulisci1 = qv::addMenuItem(file, "Pulisci1", "Pulisci");
  Chiudi1 = qv::addMenuItem(file, "Chiudi1", "Chiudi");
  QMenu* vai = bar->addMenu("Vai");
  vai->setObjectName("Vai1");
  VaiaCreailTuoSistemaRidotto1 =
      qv::addMenuItem(vai, "VaiaCreailTuoSistemaRidotto1", "Vai a \"Crea il Tuo Sistema Ridotto\"");
  VaiaSistemiRidotti1 = qv::addMenuItem(vai, "VaiaSistemiRidotti1", "Vai a \"Sistemi Ridotti\"");
  VaiaCruciverba1 = qv::addMenuItem(vai, "VaiaCruciverba1", "Vai a \"Sistemi in Sestine\"");
  vai->addSeparator();
  ApriMemoranduM1 = qv::addMenuItem(vai, "ApriMemoranduM1", "Apri \"MemoranduM\"");
  QMenu* esporta = bar->addMenu("Esporta");
  esporta->setObjectName("Esporta1");
  EsportaSchedeinControlloVinciteSistema1 = qv::addMenuItem(esporta, "EsportaSchedeinControlloVinciteSistema1",
                                                            "Esporta in \"Controllo Vincite Sistema\"");
  EsportainControlloVinciteSchede1 = qv::addMenuItem(esporta, "EsportainControlloVinciteSchede1",
                                                     "Esporta in \"Controllo Vincite Schede\"");
  layout->setMenuBar(bar);

  // The strip of counters along the top.
  auto* strip = qv::look::panel("Panel1", this, qv::look::kNavy);
  auto* stripLayout = new QHBoxLayout(strip);
  stripLayout->setContentsMargins(6, 2, 6, 2);
  // These three strip labels mirror spesai, riduzione and Label5 on the right-hand panel, and the
  // handlers write each pair together.
  spesa = new qv::Label("spesa", strip, "0");
  colonne = new qv::Label("colonne", strip, "0");
  numeri = new qv::Label("numeri", strip, "0");
  for (const auto& [caption, value] : {std::pair<const char*, qv::Label*>{"Spesa Totale €:", spesa},
                                       {"Totale Colonne:", colonne},
                                       {"Numeri Messi in Gioco: ", numeri}}) {
    stripLayout->addWidget(titolo(caption, strip, Qt::white));
    value->setStyleSheet("font-weight:bold; color:yellow;");
    stripLayout->addWidget(value);
    stripLayout->addStretch();
  }
  layout->addWidget(strip);

  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left, 1);
  columns->addLayout(right);
  layout->addLayout(columns);

  // Left: title and help, sizes, grid, the three buttons, the list, the exports, the draw.
  auto* head = new QHBoxLayout;
  auto* title = titolo("CRUCIVERBA", this, qv::look::kMaroon);
  title->setStyleSheet(title->styleSheet() + " font-size:16pt;");
  head->addWidget(title);
  head->addStretch();
  BitBtn7 = qv::helpButton("BitBtn7", this, qv::HelpLook::Plain);
  head->addWidget(BitBtn7);
  left->addLayout(head);

  auto* sizes = new QHBoxLayout;
  const QStringList sizeItems = {"4", "5", "6"};
  // ComboBox2 is the rows combo and ComboBox1 the columns combo; their change handlers keep them
  // equal, and dimensione reads ComboBox1.
  ComboBox2 = new qv::ComboBox("ComboBox2", this, sizeItems, "6", false);
  ComboBox1 = new qv::ComboBox("ComboBox1", this, sizeItems, "6", false);
  sizes->addWidget(new QLabel("Colonne Orizzontali:", this));
  sizes->addWidget(ComboBox2);
  sizes->addWidget(new QLabel("Colonne Verticali:", this));
  sizes->addWidget(ComboBox1);
  sizes->addStretch();
  left->addLayout(sizes);

  auto* gridPanel = qv::look::panel("Panel2", this, qv::look::kCream);
  auto* grid = new QGridLayout(gridPanel);
  grid->setSpacing(2);
  // Each row number is drawn twice: a coloured label, Label12 to Label17, over a white copy named
  // here. righe keeps only the coloured one, for adClick to recolour.
  const char* whiteCopies[] = {"Label19", "Label21", "Label23", "Label43", "Label51", "Label52"};
  for (int r = 0; r < qv::kCrosswordSide; ++r) {
    auto* holder = new QWidget(gridPanel);
    QFont bold = holder->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // Wide enough for a two-digit row number with a small margin.
    const QRect place(0, 0, metrics.horizontalAdvance("66") + 4, metrics.height() + 2);
    righe[r] = qv::look::shadowedLabel(holder, QString("Label%1").arg(12 + r), whiteCopies[r],
                                       QString::number(r + 1), kBlue, bold, place, Qt::AlignCenter)
                   .coloured;
    holder->setFixedSize(place.size() + QSize(1, 1));
    grid->addWidget(holder, r, 0);
    // Selectors are named a1d to a6d and sit in grid column 1; the six cells of the row take
    // columns 2 to 7.
    selettori[r] = new qv::CheckBox(QString("a%1d").arg(r + 1), gridPanel);
    grid->addWidget(selettori[r], r, 1);
    for (int c = 0; c < qv::kCrosswordSide; ++c) {
      auto* cell = new qv::EditBox(QString("%1%2").arg(kRowLetters[r]).arg(c + 1), gridPanel);
      // The user cannot type into a cell; text arrives through write() from the keypad, the random
      // fill, opened documents and the memorandum.
      cell->setReadOnly(true);
      cell->setAlignment(Qt::AlignCenter);
      cell->setFixedWidth(34);
      QFont cellFont = cell->font();
      cellFont.setBold(true);
      cell->setFont(cellFont);
      celle[r][c] = cell;
      grid->addWidget(cell, r, c + 2);
    }
  }
  left->addWidget(gridPanel);

  auto* actions = new QHBoxLayout;
  BitBtn2 = new qv::Button("BitBtn2", this, "Calcola");
  BitBtn1 = new qv::Button("BitBtn1", this, "Casuali");
  BitBtn1->setToolTip("Genera Numeri Casuali");
  BitBtn4 = new qv::Button("BitBtn4", this, "Pulisci Tutto");
  for (auto* b : {BitBtn2, BitBtn1, BitBtn4}) actions->addWidget(b);
  left->addLayout(actions);

  auto* development = qv::look::panel("Panel3", this, qv::look::kOlive);
  auto* developmentLayout = new QVBoxLayout(development);
  developmentLayout->addWidget(titolo("Sviluppo Sistema", development, Qt::white));
  Memo1 = new qv::Memo("Memo1", development);
  // Sized for the longest development: every line of a full grid of six, two digits a number.
  qv::CrosswordCells widest;
  for (auto& cells : widest) cells.fill("88");
  QStringList longest;
  for (const std::string& line : qv::developCrossword(widest, qv::kCrosswordSide).lines) longest << q(line);
  Memo1->fitLines(longest);
  developmentLayout->addWidget(Memo1);
  left->addWidget(development, 1);

  auto* exports = qv::look::panel("Panel4", this, qv::look::kOlive);
  auto* exportsLayout = new QVBoxLayout(exports);
  exportsLayout->addWidget(titolo("Esporta Schede", exports, Qt::white));
  BitBtn9 = new qv::Button("BitBtn9", exports, "in Controllo Vincite Sistema");
  BitBtn9->setToolTip("Esporta tutte le schede nella sezione Controllo Vincite del Sistema");
  BitBtn11 = new qv::Button("BitBtn11", exports, "in Controllo Vincite Schede");
  BitBtn11->setToolTip("Esporta tutte le schede nella sezione Controllo Vincite Schede");
  exportsLayout->addWidget(BitBtn9);
  exportsLayout->addWidget(BitBtn11);
  left->addWidget(exports);

  auto* drawRow = new QHBoxLayout;
  drawRow->addWidget(new QLabel("Numeri Calcolati all'Estrazione Numero:", this));
  Label50 = new qv::Label("Label50", this, "xx");
  Label50->setStyleSheet("font-weight:bold; color:red;");
  drawRow->addWidget(Label50);
  drawRow->addStretch();
  left->addLayout(drawRow);

  // Right: systems, keypad, counters, costs, print, wheel.
  auto* systems = qv::look::panel("Panel5", this, qv::look::kOlive);
  auto* systemsLayout = new QVBoxLayout(systems);
  systemsLayout->addWidget(titolo("Gestione Sistemi", systems, Qt::white));
  BitBtn6 = new qv::Button("BitBtn6", systems, "Salva il Tuo Sistema");
  BitBtn8 = new qv::Button("BitBtn8", systems, "Apri Sistemi Salvati");
  auto* systemButtons = new QHBoxLayout;
  systemButtons->addWidget(BitBtn6);
  systemButtons->addWidget(BitBtn8);
  systemsLayout->addLayout(systemButtons);
  right->addWidget(systems);

  auto* keypad = qv::look::panel("Panel6", this, kGreen);
  tasti = qv::makeNumberBoard(keypad);
  // The panel's layout is dereferenced here, so the board must have set one on the panel.
  keypad->layout()->setContentsMargins(4, 4, 4, 4);
  for (qv::Button* key : tasti) {
    key->setFlat(true);
    key->setFixedSize(26, 20);
    QFont bold = key->font();
    bold.setBold(true);
    key->setFont(bold);
    // White is the unmarked key colour, which segnaTasti restores before marking a row.
    qv::look::setColour(key, QPalette::ButtonText, Qt::white);
  }
  right->addWidget(keypad);

  auto* counters = qv::look::panel("Panel7", this, Qt::black);
  auto* countersLayout = new QGridLayout(counters);
  spesai = new qv::Label("spesai", counters, "0");
  riduzione = new qv::Label("riduzione", counters, "0");
  Label5 = new qv::Label("Label5", counters, "0");
  int row = 0;
  for (const auto& [caption, value] : {std::pair<const char*, qv::Label*>{"Spesa Totale €:", spesai},
                                       {"Totale Colonne:", riduzione},
                                       {"Numeri in Gioco:", Label5}}) {
    countersLayout->addWidget(titolo(caption, counters, Qt::white), row, 0);
    value->setStyleSheet("font-weight:bold; color:lime;");
    countersLayout->addWidget(value, row++, 1);
  }
  right->addWidget(counters);

  auto* costs = qv::look::panel("Panel8", this, qv::look::kOlive);
  auto* costsLayout = new QVBoxLayout(costs);
  costsLayout->addWidget(titolo("Gestione Spese", costs, Qt::white));
  auto* stakes = new QGridLayout;
  // The boxes follow puntate's order: ambo, terno, quaterna, cinquina. The box arrays in
  // BitBtn5Click and apriDocumento rely on this same order, and these defaults match the ones
  // BitBtn4Click restores.
  Edit15 = new qv::EditBox("Edit15", costs, "0,8");
  Edit21 = new qv::EditBox("Edit21", costs, "0,2");
  Edit19 = new qv::EditBox("Edit19", costs, "0");
  Edit20 = new qv::EditBox("Edit20", costs, "0");
  int column = 0;
  for (const auto& [caption, box] : {std::pair<const char*, qv::EditBox*>{"Ambo", Edit15},
                                     {"Terno", Edit21},
                                     {"Quat.", Edit19},
                                     {"Cinq.", Edit20}}) {
    stakes->addWidget(titolo(caption, costs, Qt::white), 0, column);
    box->setFixedWidth(44);
    stakes->addWidget(box, 1, column++);
  }
  costsLayout->addLayout(stakes);
  // The two costs with "Aggiorna Spese" beside them.
  auto* amounts = new QHBoxLayout;
  auto* amountLabels = new QVBoxLayout;
  // Each cost is a coloured label over a white shadow. scriviCosti writes the white label and
  // copies its text to the coloured one, and the report reads the white labels.
  const auto slip = ombra(costs, "Label42", "Label41", QString(kSpesaScheda) + "1", kRed,
                          QString(kSpesaScheda) + "200,00", amountLabels);
  Label42 = slip.coloured;
  Label41 = slip.white;
  const auto total = ombra(costs, "Label39", "Label40", QString(kSpesaTotale) + "0", kRed,
                           QString(kSpesaTotale) + "2800,00", amountLabels);
  Label39 = total.coloured;
  Label40 = total.white;
  amounts->addLayout(amountLabels);
  BitBtn5 = new qv::Button("BitBtn5", costs, "Aggiorna Spese");
  // EditChange enables it when a stake box changes; it is disabled again after a calculation or a
  // good update.
  BitBtn5->setEnabled(false);
  amounts->addWidget(BitBtn5);
  costsLayout->addLayout(amounts);
  right->addWidget(costs);

  auto* print = qv::look::panel("Panel9", this, qv::look::kOlive);
  auto* printLayout = new QVBoxLayout(print);
  printLayout->addWidget(titolo("Stampa", print, Qt::white));
  SpeedButton3 = new qv::Button("SpeedButton3", print, "Stampa su Carta");
  SpeedButton3->setIcon(qv::look::printerIcon());
  SpeedButton3->setToolTip("Stampa il Tuo Sistema Cruciverba");
  printLayout->addWidget(SpeedButton3);
  Label46 = new qv::Label("Label46", print, QString("Sistema: ") + kNuovo);
  Label46->setStyleSheet("font-weight:bold; color:yellow;");
  printLayout->addWidget(Label46);
  right->addWidget(print);

  ComboBox10 = new qv::ComboBox("ComboBox10", this, kWheels, kWheels[0], false);
  right->addWidget(ComboBox10);
  right->addStretch();

  // Saving waits for a development or a stake update; Memo1Change and BitBtn5Click enable it.
  BitBtn6->setEnabled(false);
  Salva1->setEnabled(false);

  qv::bind(ComboBox1, this, &TForm55::ComboBox1Change);
  qv::bind(ComboBox2, this, &TForm55::ComboBox2Change);
  for (int r = 0; r < qv::kCrosswordSide; ++r) qv::bind(selettori[r], this, &TForm55::adClick, r + 1);
  // Key n sits at index n - 1 of tasti and calls bClick(n).
  for (int n = 1; n <= 90; ++n) qv::bind(tasti[n - 1], this, &TForm55::bClick, n);
  qv::bind(BitBtn1, this, &TForm55::BitBtn1Click);
  qv::bind(BitBtn4, this, &TForm55::BitBtn4Click);
  qv::bind(BitBtn2, this, &TForm55::BitBtn2Click);
  qv::bind(BitBtn5, this, &TForm55::BitBtn5Click);
  for (auto* box : {Edit15, Edit21, Edit19, Edit20}) qv::bind(box, this, &TForm55::EditChange);
  // A change to the memo enables or disables saving; svuotaLista blocks this signal while it
  // clears the list.
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { qv::runGuarded(qv::handler(this, &TForm55::Memo1Change)); });
  qv::bind(BitBtn6, this, &TForm55::BitBtn6Click);
  qv::bind(BitBtn8, this, &TForm55::BitBtn8Click);
  qv::bind(SpeedButton3, this, &TForm55::SpeedButton3Click);
  qv::bind(BitBtn7, this, &TForm55::BitBtn7Click);
  qv::bind(BitBtn9, this, &TForm55::BitBtn9Click);
  qv::bind(BitBtn11, this, &TForm55::BitBtn11Click);
  // Menu items share the button handlers, so both paths behave the same.
  qv::bind(Salva1, this, &TForm55::BitBtn6Click);
  qv::bind(SalvaConNome1, this, &TForm55::SalvaConNome1Click);
  qv::bind(Apri1, this, &TForm55::BitBtn8Click);
  qv::bind(Stampa1, this, &TForm55::SpeedButton3Click);
  qv::bind(GeneraNumeriRandom1, this, &TForm55::BitBtn1Click);
  qv::bind(Pulisci1, this, &TForm55::BitBtn4Click);
  qv::bind(Chiudi1, this, &TForm55::close);
  qv::bind(VaiaCreailTuoSistemaRidotto1, this, &TForm55::VaiaCreailTuoSistemaRidotto1Click);
  qv::bind(VaiaSistemiRidotti1, this, &TForm55::VaiaSistemiRidotti1Click);
  qv::bind(VaiaCruciverba1, this, &TForm55::VaiaCruciverba1Click);
  qv::bind(ApriMemoranduM1, this, &TForm55::ApriMemoranduM1Click);
  qv::bind(EsportaSchedeinControlloVinciteSistema1, this, &TForm55::BitBtn9Click);
  qv::bind(EsportainControlloVinciteSchede1, this, &TForm55::BitBtn11Click);

  riceventiMemo.cruciverba = [this](const MemoExport& selection, const qv::CrosswordFill& fill) {
    daMemorandum(selection, fill);
  };
  // Registers kind 69 with the unsaved flag and three callbacks: one names the document and
  // disables saving, one enables saving, and one loads lines through apriDocumento.
  registraDocumento(69, {&cruciverbanonsalvato,
                         [this](const QString& name) {
                           nomeDocumento(name);
                           BitBtn6->setEnabled(false);
                           Salva1->setEnabled(false);
                         },
                         [this] {
                           BitBtn6->setEnabled(true);
                           Salva1->setEnabled(true);
                         },
                         [this](const std::vector<std::string>& lines, const QString& name) {
                           return apriDocumento(lines, name);
                         }});
}

// Sets the draw label before showing the window.
void TForm55::apri(const QString& estrazione) {
  Label50->setText(estrazione);
  showWindow();
}

// --- The grid -----------------------------------------------------------------------------

qv::CrosswordCells TForm55::griglia() const {
  // Reads all 36 cells, in play or not, because the qv functions take a full 6 by 6 snapshot.
  qv::CrosswordCells cells;
  for (int r = 0; r < qv::kCrosswordSide; ++r)
    for (int c = 0; c < qv::kCrosswordSide; ++c) cells[r][c] = celle[r][c]->text().toStdString();
  return cells;
}

void TForm55::scriviGriglia(const qv::CrosswordCells& cells) {
  for (int r = 0; r < qv::kCrosswordSide; ++r)
    for (int c = 0; c < qv::kCrosswordSide; ++c) celle[r][c]->write(q(cells[r][c]));
}

// Follows the columns combo; an unexpected text falls back to 6.
int TForm55::dimensione() const { return qv::crosswordSize(ComboBox1->text().toStdString()).value_or(6); }

int TForm55::rigaScelta() const {
  // Returns the 1-based number of the first ticked selector, or 0 when none is ticked.
  for (int r = 0; r < qv::kCrosswordSide; ++r)
    if (selettori[r]->isChecked()) return r + 1;
  return 0;
}

qv::CrosswordStakes TForm55::puntate() const {
  return {Edit15->text().toStdString(), Edit21->text().toStdString(), Edit19->text().toStdString(),
          Edit20->text().toStdString()};
}

void TForm55::colora(int row, int column, const QColor& colour) {
  qv::look::setColour(celle[row][column], QPalette::Base, colour);
}

void TForm55::segnaTasti(int row) {
  // Resets every key to white, then marks the numbers of the 1-based row; row 0 only resets.
  for (qv::Button* key : tasti) qv::look::setColour(key, QPalette::ButtonText, Qt::white);
  if (row == 0) return;
  for (const int n : qv::crosswordRowNumbers(griglia(), row - 1)) qv::segnaScelto(tasti, n);
}

void TForm55::applicaDimensione(int size, bool svuota) {
  for (int r = 0; r < qv::kCrosswordSide; ++r)
    for (int c = 0; c < qv::kCrosswordSide; ++c) {
      if (r < 4 && c < 4) continue;  // always in play
      qv::EditBox* cell = celle[r][c];
      const bool inGrid = qv::inCrosswordGrid(size, r, c);
      cell->setEnabled(inGrid);
      colora(r, c, inGrid ? windowColour() : qv::look::kSilver);
      // With svuota, out-of-play cells are emptied, and so is any "0", which is what
      // developCrossword writes there. Shrinking from 6 to 4 clears rows 5 and 6 and columns 5 and
      // 6.
      if (svuota && (!inGrid || cell->text() == "0")) cell->write("");
    }
  // Selectors 5 and 6 are enabled only for sizes that have those rows.
  selettori[4]->setEnabled(size >= 5);
  selettori[5]->setEnabled(size == 6);
}

void TForm55::cambiaDimensione() {
  const int size = dimensione();
  applicaDimensione(size, true);
  // A pending row change belongs to the old size, so it is dropped.
  cambioriga_ = false;
  // A ticked row beyond the new size is unticked.
  if (rigaScelta() > size) selettori[rigaScelta() - 1]->write(false);
}

void TForm55::ComboBox1Change() {
  // Mirrors the other combo so rows and columns stay equal, which readCrosswordDocument requires
  // of saved documents.
  ComboBox2->write(ComboBox1->text());
  cambiaDimensione();
}

void TForm55::ComboBox2Change() {
  ComboBox1->write(ComboBox2->text());
  cambiaDimensione();
}

void TForm55::adClick(int row) {
  // Ticking a row unticks the others and paints its number red; unticking paints it blue. Either
  // way, the keys then show this row's numbers.
  if (selettori[row - 1]->isChecked()) {
    for (int r = 0; r < qv::kCrosswordSide; ++r)
      if (r != row - 1) selettori[r]->write(false);
    qv::look::setColour(righe[row - 1], QPalette::WindowText, kRed);
  } else {
    qv::look::setColour(righe[row - 1], QPalette::WindowText, kBlue);
  }
  segnaTasti(row);
}

void TForm55::bClick(int number) {
  // With no row ticked, row 1 is ticked before the snapshot is taken, so the pad and the selectors
  // agree.
  if (rigaScelta() == 0) selettori[0]->write(true);
  // The press works on a copy of the grid and on the saved row-change flag; both are written back
  // below.
  qv::CrosswordKeypad pad{griglia(), dimensione(), rigaScelta(), cambioriga_};
  const int before = pad.selectedRow;
  const std::string message = qv::pressCrosswordKey(pad, number);
  scriviGriglia(pad.cells);
  cambioriga_ = pad.rowChange;
  if (!message.empty()) qv::showMessage(q(message));
  // When the press moved on, the new selector is ticked: for example, with size 5 and row 2 full,
  // the press gives the message and selects row 3. Otherwise the same row's keys are marked again
  // to show the number added or removed.
  if (pad.selectedRow != before) {
    selettori[pad.selectedRow - 1]->write(true);  // its handler marks the keys of the new row
  } else {
    segnaTasti(before);
  }
}

void TForm55::svuotaLista() {
  // Blocking the memo's signals keeps Memo1Change from disabling saving while the list is emptied.
  const QSignalBlocker quiet(Memo1);
  Memo1->clear();
}

void TForm55::BitBtn4Click() {
  // Returns every control to a new system at size 6; apriDocumento and daMemorandum run it before
  // loading.
  ComboBox1->write("6");
  ComboBox2->write("6");
  svuotaLista();
  for (int r = 0; r < qv::kCrosswordSide; ++r)
    for (int c = 0; c < qv::kCrosswordSide; ++c) colora(r, c, windowColour());
  for (qv::CheckBox* selector : selettori) selector->write(false);
  segnaTasti(0);
  // The grid is emptied before applicaDimensione(6, true), so every cell ends up enabled and
  // empty.
  scriviGriglia({});
  applicaDimensione(6, true);
  cambioriga_ = false;
  for (qv::Label* counter : {spesa, colonne, numeri, spesai, riduzione, Label5}) counter->setText("0");
  Edit15->write("0,8");
  Edit19->write("0");
  Edit20->write("0");
  Edit21->write("0,2");
  Label41->setText(QString(kSpesaScheda) + "1");
  Label42->setText(Label41->text());
  Label39->setText(QString(kSpesaTotale) + "0");
  Label40->setText(Label39->text());
  // Also restores the title and Label46 to the new-system name.
  nomeDocumento(kNuovo);
  ComboBox10->write(kWheels[0]);
}

void TForm55::BitBtn1Click() {
  svuotaLista();
  // Colours are reset by each cell's enabled state, which applicaDimensione set from the size, so
  // out-of-play cells stay silver.
  for (int r = 0; r < qv::kCrosswordSide; ++r)
    for (int c = 0; c < qv::kCrosswordSide; ++c)
      colora(r, c, celle[r][c]->isEnabled() ? windowColour() : qv::look::kSilver);
  for (qv::CheckBox* selector : selettori) selector->write(false);
  segnaTasti(0);
  // The random grid leaves out-of-play cells empty, so any earlier "0" or number there is cleared
  // too.
  scriviGriglia(qv::randomCrossword(dimensione(), rng_));
}

// --- "Calcola" and the costs -------------------------------------------------------------

void TForm55::scriviCosti(qv::Cents slip, const QString& cost) {
  // `slip` is formatted here while `cost` arrives as text, so callers can pass a kept label text
  // unchanged.
  Label41->setText(kSpesaScheda + q(qv::formatAmount(slip)));
  Label42->setText(Label41->text());
  spesa->setText(cost);
  spesai->setText(cost);
  Label39->setText(kSpesaTotale + cost);
  Label40->setText(Label39->text());
}

void TForm55::BitBtn2Click() {
  const std::string rows = ComboBox2->text().toStdString(), columns = ComboBox1->text().toStdString();
  // First check: an empty cell in rows 1 to 4 stops here, before anything is written.
  if (const auto refusal = qv::crosswordFirstTestRefusal(griglia(), rows, columns)) {
    qv::showMessage(q(*refusal));
    return;
  }
  const int size = dimensione();
  // The total is the slip times the line count: with size 5 there are 12 lines, so a slip of 100
  // cents gives 1200 cents, with 25 numbers in play.
  const int lineCount = qv::crosswordLineCount(size);
  const qv::CrosswordStake stake = qv::crosswordStake(puntate());
  using Problem = qv::CrosswordStake::Problem;
  if (stake.problem == Problem::NotANumber) {
    qv::showMessage("Attenzione: la puntata \"" + q(puntate()[stake.badBox]) + "\" non è una cifra valida." +
                    kGestioneSpese);
    return;
  }
  // OutOfRange and NotHalfMultiple each get their own message, and focus goes to the ambo box.
  if (stake.problem != Problem::None) {
    qv::showMessage(QString(stake.problem == Problem::OutOfRange ? kRangeMessage : kStepMessage) + kGestioneSpese);
    Edit15->setFocus();
    return;
  }
  // The counters are written before the full-grid check, so their old texts are kept to be put
  // back if the grid falls short.
  const QString kept[] = {spesa->text(), colonne->text(), numeri->text()};
  scriviCosti(stake.slip, q(qv::formatAmount(stake.slip * lineCount)));
  colonne->setText(QString::number(lineCount));
  riduzione->setText(colonne->text());
  numeri->setText(QString::number(size * size));
  Label5->setText(numeri->text());

  const qv::CrosswordCells cells = griglia();
  // Only the three counter pairs are put back here; the slip and total labels keep what
  // scriviCosti wrote.
  if (qv::crosswordNumbersInGrid(cells, size) < size * size) {
    qv::showMessage(q(qv::crosswordTooFewMessage(rows, columns)));
    spesa->setText(kept[0]);
    spesai->setText(kept[0]);
    colonne->setText(kept[1]);
    riduzione->setText(kept[1]);
    numeri->setText(kept[2]);
    Label5->setText(kept[2]);
    return;
  }
  const qv::CrosswordDevelopment developed = qv::developCrossword(cells, size);
  // The developed cells go back into the grid, so numbers gain their leading zero and out-of-play
  // cells show "0".
  scriviGriglia(developed.cells);
  svuotaLista();
  for (int r = 0; r < qv::kCrosswordSide; ++r)
    for (int c = 0; c < qv::kCrosswordSide; ++c) {
      const qv::CellMark mark = developed.marks[r][c];
      colora(r, c, mark == qv::CellMark::Red ? kRed : mark == qv::CellMark::Yellow ? kYellow : windowColour());
    }
  // Adding lines fires Memo1Change, which enables saving.
  for (const std::string& line : developed.lines) Memo1->addLine(q(line));
  // The development is still shown when a line repeats a number; the message points to the red and
  // yellow cells.
  if (developed.repeated) qv::showMessage(q(std::string(qv::kCrosswordRepeatedMessage)));
  // Marks the system as unsaved for the registered document.
  cruciverbanonsalvato = 1;
  BitBtn5->setEnabled(false);
}

void TForm55::EditChange() { BitBtn5->setEnabled(true); }

void TForm55::BitBtn5Click() {
  qv::EditBox* boxes[] = {Edit15, Edit21, Edit19, Edit20};
  const qv::StakeUpdate update = qv::updateCrosswordStakes(puntate());
  // The boxes are rewritten before any problem is reported, so a box holding a point shows "0" and
  // a refused slip shows the default stakes.
  for (int i = 0; i < 4; ++i) boxes[i]->write(q(update.stakes[i]));
  using Problem = qv::StakeUpdate::Problem;
  switch (update.problem) {
    case Problem::Point:
      boxes[update.box]->setFocus();
      qv::showMessage("Attenzione: Non sono ammessi Punti, utilizza la Virgola");
      return;
    case Problem::NotANumber:
      qv::showMessage("Attenzione: la puntata \"" + q(update.stakes[update.box]) + "\" non è una cifra valida." +
                      kGestioneSpese);
      return;
    case Problem::OutOfRange: qv::showMessage(kRangeMessage); return;
    case Problem::NotHalfMultiple: qv::showMessage(kStepMessage); return;
    case Problem::None: break;
  }
  // riduzione reads 0 before any calculation, and then the total keeps the strip's text.
  // Otherwise, a slip of 150 cents over 14 lines gives 2100 cents.
  const int lines = qv::toInt(riduzione->text());
  scriviCosti(update.slip, lines == 0 ? spesa->text() : q(qv::formatAmount(update.slip * lines)));
  // A good update enables saving and disables this button until a stake changes again.
  BitBtn6->setEnabled(true);
  Salva1->setEnabled(true);
  BitBtn5->setEnabled(false);
}

// --- Documents, print, help -----------------------------------------------------------------

void TForm55::Memo1Change() {
  // Saving follows the memo: any text enables it, and an empty list disables it.
  const bool any = !Memo1->toPlainText().isEmpty();
  BitBtn6->setEnabled(any);
  Salva1->setEnabled(any);
}

// The same name goes into the title and into Label46, which the report prints as the system name.
void TForm55::nomeDocumento(const QString& name) {
  setWindowTitle(kCaption + name);
  Label46->setText("Sistema: " + name);
}

QStringList TForm55::lineeSviluppate() const {
  // Takes the first memo lines, as many as riduzione counts; this is also the count recorded as
  // the document's lineCount.
  QStringList lines;
  const int count = qv::toInt(riduzione->text());
  for (int i = 0; i < count; ++i) lines << Memo1->line(i);
  return lines;
}

void TForm55::salva(bool conNome) {
  // Without a development there is nothing to save.
  if (Memo1->toPlainText().isEmpty()) {
    qv::showMessage("Attenzione: Prima di salvare devi calcolare dei numeri tramite il pulsante \"Calcola\".");
    return;
  }
  qv::CrosswordDocument document;
  document.cells = griglia();
  // Fields are filled in crosswordDocumentLines' order: rows come from ComboBox2, columns from
  // ComboBox1, and the counters from the right-hand panel.
  document.rows = ComboBox2->text().toStdString();
  document.columns = ComboBox1->text().toStdString();
  document.cost = spesai->text().toStdString();
  document.lineCount = riduzione->text().toStdString();
  document.numbersInPlay = Label5->text().toStdString();
  document.stakes = puntate();
  document.wheel = ComboBox10->text().toStdString();
  document.draw = Label50->text().toStdString();
  for (const QString& line : lineeSviluppate()) document.lines.push_back(line.toStdString());
  QStringList lines;
  for (const std::string& line : qv::crosswordDocumentLines(document)) lines << q(line);
  MainForm->salvaDocumento(69, lines, conNome);
}

void TForm55::BitBtn6Click() { salva(false); }

void TForm55::SalvaConNome1Click() { salva(true); }

void TForm55::BitBtn8Click() {
  // Asks before replacing a developed system; with an empty memo the document opens without
  // asking.
  if (!Memo1->toPlainText().isEmpty() &&
      !qv::askYesNo("Attenzione: aprendo un sistema salvato perderai i dati attualmente visualizzati. Vuoi Continuare?"))
    return;
  MainForm->apriDocumento(69);
}

DocumentOwner::Opened TForm55::apriDocumento(const std::vector<std::string>& lines, const QString& name) {
  const std::optional<qv::CrosswordDocument> document = qv::readCrosswordDocument(lines);
  // An invalid document is refused before any control changes.
  if (!document) return DocumentOwner::Opened::Invalid;
  // The window is cleared first so the saved values land on a known state; the reset leaves size
  // 6, which the combos below replace.
  BitBtn4Click();
  scriviGriglia(document->cells);
  ComboBox2->write(q(document->rows));
  ComboBox1->write(q(document->columns));
  for (qv::Label* label : {spesai, spesa}) label->setText(q(document->cost));
  for (qv::Label* label : {riduzione, colonne}) label->setText(q(document->lineCount));
  for (qv::Label* label : {Label5, numeri}) label->setText(q(document->numbersInPlay));
  qv::EditBox* boxes[] = {Edit15, Edit21, Edit19, Edit20};
  for (int i = 0; i < 4; ++i) boxes[i]->write(q(document->stakes[i]));
  ComboBox10->write(q(document->wheel));
  Label50->setText(q(document->draw));
  // The reset emptied the memo, so only the saved lines remain.
  for (const std::string& line : document->lines) Memo1->addLine(q(line));
  // Enables and colours cells for the loaded size without emptying them, so saved "0" cells stay.
  applicaDimensione(dimensione(), false);
  nomeDocumento(name);
  // This is done last because adding memo lines enabled saving through Memo1Change, and a freshly
  // opened document counts as saved.
  cruciverbanonsalvato = 0;
  BitBtn6->setEnabled(false);
  Salva1->setEnabled(false);
  return DocumentOwner::Opened::Loaded;
}

void TForm55::SpeedButton3Click() {
  // Printing also needs a development.
  if (Memo1->toPlainText().isEmpty()) {
    qv::showMessage("Attenzione: Prima di stampare devi calcolare dei numeri tramite il pulsante \"Calcola\".");
    return;
  }
  qv::CrosswordReport report;
  report.systemName = Label46->text().toStdString();
  report.rows = ComboBox2->text().toStdString();
  report.columns = ComboBox1->text().toStdString();
  // The report takes the strip's numeri and the white cost labels, Label41 and Label40.
  report.numbersInPlay = numeri->text().toStdString();
  report.cells = griglia();
  report.slipStake = Label41->text().toStdString();
  report.totalCost = Label40->text().toStdString();
  report.lineCount = riduzione->text().toStdString();
  for (const QString& line : lineeSviluppate()) report.lines.push_back(line.toStdString());
  QStringList lines;
  for (const std::string& line : qv::crosswordReportLines(report, qv::web::kProductAddress)) lines << q(line);
  qv::stampaanteprima(lines);
}

void TForm55::BitBtn7Click() {
  qv::showMessage(
      "Scegli quante colonne orizzontali e verticali dovranno comporre il tuo cruciverba, seleziona la prima riga e "
      "inserisci i numeri tramite la tastiera numerica. Puoi anche utilizzare la funzione \"Genera Numeri Casuali\" "
      "per compilare tutte le righe con dei numeri random. Seleziona poi la seconda riga, inserisci i numeri e così "
      "via fino a completare tutte le caselle bianche. Una volta compilate le righe clicca il pulsante \"Calcola\" "
      "per Sviluppare il sistema. Potrai quindi esportare le schede del sistema in \"Controllo Vincite Sistema\" o "
      "in \"Controllo Vincite Schede\", potrai stampare il sistem e anche salvarlo per poi riaprirlo in un secondo "
      "momento. Tramite la sezione \"Gestione Spese\" avrai sempre sott'occhio la situazione finanziaria del "
      "sistema che stai creando, e per aggiornare le spese, dopo aver cambiato le puntate per ambo, terno, etc. "
      "etc., ti basterà cliccare il pulsante \"Aggiorna Spese\".");
}

// --- Exports and menus ------------------------------------------------------------------------

std::optional<qv::SystemHandOver> TForm55::consegna(const QString& emptyMessage) const {
  // The national wheel is refused before the memo is checked.
  if (ComboBox10->text() == kNazionale) {
    qv::showMessage("Questa funzione non è ancora disponibile per la Ruota Nazionale");
    return std::nullopt;
  }
  if (Memo1->toPlainText().isEmpty()) {
    qv::showMessage(emptyMessage);
    return std::nullopt;
  }
  qv::SystemHandOver handOver;
  for (const QString& line : lineeSviluppate()) handOver.lines.push_back(line.toStdString());
  // Every developed line, whether row, column or diagonal, holds `size` numbers: for example, 5
  // for a 5 by 5 grid.
  handOver.numbersPerLine = dimensione();
  handOver.stakes = puntate();
  handOver.wheel = ComboBox10->text().toStdString();
  handOver.drawLabel = Label50->text().toStdString();
  handOver.title = Label46->text().toStdString();
  handOver.sender = qv::SystemSender::Crossword;
  return handOver;
}

void TForm55::BitBtn9Click() {
  // Sends to the system checker; BitBtn11Click sends the same hand-over to the slip checker.
  if (const auto handOver =
          consegna("Attenzione: devi prima calcolare dei numeri tramite il pulsante \"Calcola\"."))
    qv::systemChecker().esportaincontrollo(*handOver);
}

void TForm55::BitBtn11Click() {
  if (const auto handOver = consegna("Attenzione: devi prima calcolare dei numeri tramite il pulsante 'Calcola'."))
    qv::slipChecker().esportaincontrollo(*handOver);
}

void TForm55::VaiaCreailTuoSistemaRidotto1Click() {
  // Shows the other window, then closes this one.
  sistem->showWindow();
  close();
}

void TForm55::VaiaSistemiRidotti1Click() {
  Form31->showWindow();
  close();
}

void TForm55::VaiaCruciverba1Click() {
  Form60->showWindow();
  close();
}

void TForm55::ApriMemoranduM1Click() { Form49->showWindow(); }

void TForm55::daMemorandum(const MemoExport& selection, const qv::CrosswordFill& fill) {
  // Starts from a reset window; with fill.size 0 the grid stays empty, and only the draw and the
  // wheel are taken.
  BitBtn4Click();
  if (fill.size != 0) {
    qv::CrosswordCells cells;
    // Cells holding 0 are left empty; the others get their number without a leading zero.
    for (int r = 0; r < fill.size; ++r)
      for (int c = 0; c < fill.size; ++c)
        if (fill.cells[r][c] != 0) cells[r][c] = std::to_string(fill.cells[r][c]);
    scriviGriglia(cells);
    ComboBox1->write(QString::number(fill.size));
    ComboBox2->write(QString::number(fill.size));
    // applicaDimensione runs after the cells are written; because only cells inside fill.size were
    // filled, emptying the out-of-play cells loses nothing.
    applicaDimensione(fill.size, true);
    if (fill.tickedRow != 0) selettori[fill.tickedRow - 1]->write(true);
  }
  Label50->setText(selection.draw);
  // A wheel the combo does not list is ignored, which leaves the reset default.
  if (ComboBox10->findText(selection.wheel) >= 0) ComboBox10->write(selection.wheel);
  showWindow();
  // The message gives the grid's capacity as size times size, 16 for a 4 by 4 grid, along with how
  // many numbers were left out.
  if (fill.leftOut > 0) {
    qv::showMessage(QString("Attenzione: il cruciverba di %1 x %1 contiene al massimo %2 numeri, %3 dei numeri "
                            "selezionati non sono stati inseriti.")
                        .arg(fill.size)
                        .arg(fill.size * fill.size)
                        .arg(fill.leftOut));
  }
}
