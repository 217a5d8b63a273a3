/*
 * Builds and runs the slip-printing window: a 90-key pad fills ten Lotto boxes, a picker window
 * fills ten 10eLotto boxes, and numbered option boxes with paired stake combos describe the bet.
 * Option n is held at CheckBox[n - 1] with its caption at didascalie[n - 1], and schedina() copies
 * the whole form into a qv::Slip that the checking, totalling, saving and printing helpers work
 * from. Printing runs checkSlip, then fills one rectangle per mark on the printer page, shifted by
 * two calibration values loaded from and saved to a settings file. schedinavalida[0] is cleared
 * before each print attempt and set to 1 only when a page is drawn, which is how stampaNumeri and
 * inviaschedina report success. Saved slips travel through MainForm's document routines, and
 * apriDocumento resets the form before refilling it.
 */
#include "play/slip_printer_window.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "collectors/collectors_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "play/ten_lotto_picker_window.h"
#include "shared/look.h"
#include "shared/preview_window.h"
#include "shared/result_controls.h"
#include "shared/settings_files.h"
#include "shared/text.h"

// Global handle to the slip window, null until assigned.
TForm69* Form69 = nullptr;

namespace {

using namespace qv::slipbox;

// The window title is this prefix followed by the name of the slip on show, kNuovaSchedina for a
// new one.
const char* kCaptionPrefix = "Stampa Schedine - Quadrivento: ";
const char* kNuovaSchedina = "Nuova Schedina";
// Shown when all ten Lotto boxes are already filled and another key is pressed; metti then turns
// that key back to white.
const char* kTroppiNumeri =
    "Attenzione: Una Schedina non può contenere più di 10 Numeri, se vuoi cambiarli clicca su un numero verde per "
    "eliminare il suo corrispettivo.";
// Shown by stampa when drawJob returns false.
const char* kNonStampata =
    "Attenzione: la schedina non è stata stampata perché non è stato scelto dove stamparla.";
// Paint for ticked option captions, for the coloured half of each shadowed label and for non-zero
// calibration captions.
const QColor kRed(255, 0, 0);

// The Lotto boxes in slot order, and the 10eLotto boxes.
constexpr std::array<int, 10> kLottoNames = {18, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr std::array<int, 10> kTenLottoNames = {13, 14, 15, 16, 17, 19, 20, 21, 22, 23};

// The name and caption of the clickable caption of option box n.
std::pair<QString, QString> didascalia(int n) {
  // The checks run in ascending order of the option ranges, each test catching n below the next
  // range's first number, so their order matters; kBari and kNational are tested on their own
  // because their object names break the pattern.
  static const QStringList ruote = {"Bari",   "Cagliari", "Firenze", "Genova", "Milano",
                                    "Napoli", "Palermo",  "Roma",    "Torino", "Venezia"};
  static const QStringList giocate = {"ESTRATTO", "AMBO", "TERNO", "QUATERNA", "CINQUINA"};
  static const QStringList sistemi = {"Ge", "Ca", "De", "Fi", "Ra", "Co", "Si", "Di", "Ve"};
  static const QStringList multiple = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "20"};
  static const QStringList importi = {"10", "5", "4", "3", "2", "1", "0,5"};
  const auto name = [](int k) { return QString("StaticText%1").arg(k); };
  if (n == kBari) return {"ris1", ruote[0]};
  if (n < kAllWheels) return {name(n - 1), ruote[n - 1]};
  if (n == kAllWheels) return {name(10), "TUTTE"};
  if (n == kNational) return {name(45), "R. Naz."};
  // Kinds: kEstratto reads ESTRATTO and kEstratto + 4 reads CINQUINA.
  if (n < kSystems) return {name(n - 1), giocate[n - kEstratto]};
  if (n < kMultiple) return {name(n + 3), sistemi[n - kSystems]};
  if (n < kPositions) return {name(n + 3), multiple[n - kMultiple]};
  // Positions count from one: kPositions + 2 gives "3° POSIZIONE".
  if (n < kNational) return {name(n + 3), QString("%1° POSIZIONE").arg(n - kPositions + 1)};
  // The first two subscription options take their names in reverse order; from kSubscription + 2
  // on, the caption is n - kSubscription + 2, so kSubscription + 2 reads "4".
  if (n == kSubscription) return {name(17), "2"};
  if (n == kSubscription + 1) return {name(16), "3"};
  if (n < kLottoDraw) return {name(n + 2), QString::number(n - kSubscription + 2)};
  if (n == kLottoDraw) return {name(49), "ESTRAZIONE DEL LOTTO"};
  if (n == kImmediateDraw) return {name(50), "ESTRAZIONE IMMEDIATA"};
  // Any n not caught above is read as a 10eLotto amount: kTenLottoAmounts reads "10" and
  // kTenLottoAmounts + 6 reads "0,5".
  return {name(n + 2), importi[n - kTenLottoAmounts]};
}

// Bold white heading text, placed by the caller's layout.
QLabel* titolo(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet("font-weight:bold; color:white;");
  return label;
}

// Converts the memo lines to std::string for the CRLF join in Image27Click.
std::vector<std::string> toStd(const QStringList& texts) {
  std::vector<std::string> out;
  for (const QString& t : texts) out.push_back(t.toStdString());
  return out;
}

// Path of the calibration settings inside the program's files folder, read by FormShow and written
// by Image27Click.
QString calibrationFile() { return QDir(qv::filesFolder()).filePath(qv::kCalibrationFile); }

}  // namespace

namespace schedina {

// Each key is styled bold and flat with exactly Qt::white text, because bClick reads that colour
// to tell an unchosen key from a chosen one.
qv::NumberBoard tastiera(QWidget* holder) {
  qv::NumberBoard keys = qv::makeNumberBoard(holder);
  for (qv::Button* key : keys) {
    QFont bold = key->font();
    bold.setBold(true);
    key->setFont(bold);
    key->setFlat(true);
    key->setMinimumWidth(26);
    qv::look::setColour(key, QPalette::ButtonText, Qt::white);
  }
  return keys;
}

// Ten read-only boxes named Edit<names[i]>, laid out five to a row from firstRow: box 7 goes to
// row firstRow + 1, column 2. Being read-only, they change only through write calls.
std::array<qv::EditBox*, 10> caselle(QWidget* parent, const std::array<int, 10>& names, QGridLayout* grid,
                                     int firstRow) {
  std::array<qv::EditBox*, 10> boxes{};
  for (int i = 0; i < 10; ++i) {
    boxes[i] = new qv::EditBox(QString("Edit%1").arg(names[i]), parent);
    boxes[i]->setReadOnly(true);
    boxes[i]->setFixedWidth(34);
    boxes[i]->setAlignment(Qt::AlignCenter);
    grid->addWidget(boxes[i], firstRow + i / 5, i % 5);
  }
  return boxes;
}

// Sizes a fixed box to the bold 14-pixel text of longest plus a small margin, so the box keeps its
// size whatever is shown later; it returns the white and red labels of the shadowed pair, which
// callers keep in step by setting both.
qv::look::ShadowedLabel coppia(QWidget* parent, const QString& white, const QString& red, const QString& longest,
                               QBoxLayout* into) {
  auto* box = new QWidget(parent);
  QFont font = box->font();
  font.setBold(true);
  font.setPixelSize(14);
  const QFontMetrics metrics(font);
  // Four pixels wider and two taller than the sample text; the box itself is one more pixel on
  // each axis.
  const QRect place(0, 0, metrics.horizontalAdvance(longest) + 4, metrics.height() + 2);
  box->setFixedSize(place.width() + 1, place.height() + 1);
  const qv::look::ShadowedLabel pair = qv::look::shadowedLabel(box, red, white, "0", kRed, font, place);
  into->addWidget(box);
  return pair;
}

}  // namespace schedina

TForm69::TForm69() : qv::Window("Form69", QString(kCaptionPrefix) + kNuovaSchedina) {
  registraSchedina([this](int n) { segnaScelto(n); });
  centreAtFirstShow();
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  layout->addLayout(left);
  layout->addLayout(right, 1);

  // A row of option boxes, each before its clickable caption.
  const auto riga = [this](QWidget* parent, int first, int count, QGridLayout* grid, int row, int column) {
    // Option n takes grid column column + 2 * (n - first) and the one after it; its box and its
    // caption both call back with n, so handlers index CheckBox and didascalie by n - 1.
    for (int n = first; n < first + count; ++n) {
      const auto [name, caption] = didascalia(n);
      CheckBox[n - 1] = new qv::CheckBox(QString("CheckBox%1").arg(n), parent);
      auto* label = new qv::Label(name, parent, caption);
      label->setFrameShape(QFrame::Box);
      label->setAlignment(Qt::AlignCenter);
      label->setMargin(2);
      label->setCursor(Qt::PointingHandCursor);
      QFont bold = label->font();
      bold.setBold(true);
      label->setFont(bold);
      qv::look::setColour(label, QPalette::WindowText, Qt::white);
      qv::look::paint(label, qv::look::kMaroon);
      didascalie[n - 1] = label;
      grid->addWidget(CheckBox[n - 1], row, column + 2 * (n - first));
      grid->addWidget(label, row, column + 2 * (n - first) + 1);
      qv::bind(CheckBox[n - 1], this, &TForm69::CheckBoxClick, n);
      qv::bind(label, this, &TForm69::didascaliaClick, n);
    }
  };

  // A titled group of options in its own grid, its columns as wide as its captions.
  const auto gruppo = [](QWidget* parent, QVBoxLayout* into, const QString& title) {
    into->addWidget(titolo(title, parent));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(3);
    into->addLayout(grid);
    return grid;
  };

  // The pad and the Lotto numbers.
  auto* pad = qv::look::panel("Panel1", this, qv::look::kMaroon);
  auto* padLayout = new QVBoxLayout(pad);
  padLayout->addWidget(titolo("Scegli i Numeri da Giocare", pad));
  auto* board = new QWidget(pad);
  b = schedina::tastiera(board);
  // Key n is b[n - 1] and reports n to bClick.
  for (int n = 1; n <= 90; ++n) qv::bind(b[n - 1], this, &TForm69::bClick, n);
  padLayout->addWidget(board);
  auto* numbersRow = new QGridLayout;
  // The Lotto boxes share one grid, two rows of five.
  caselle = schedina::caselle(pad, kLottoNames, numbersRow, 0);
  padLayout->addLayout(numbersRow);
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(titolo("Numeri Inseriti:", pad));
  // Sized for "10", the largest count ten boxes can hold.
  const auto conto = schedina::coppia(pad, "numeri", "numeri2", "10", countRow);
  numeri = conto.white;
  numeri2 = conto.coloured;
  countRow->addStretch();
  padLayout->addLayout(countRow);
  left->addWidget(pad);

  // The 10eLotto panel.
  auto* dieci = qv::look::panel("Panel2", this, qv::look::kNavy);
  auto* dieciLayout = new QGridLayout(dieci);
  dieciLayout->addWidget(titolo("10 e LOTTO", dieci), 0, 0, 1, 5);
  // The 10eLotto boxes start at grid row 1, below the title, so they take rows 1 and 2 and the
  // count sits in row 3.
  caselleDieci = schedina::caselle(dieci, kTenLottoNames, dieciLayout, 1);
  auto* dieciCount = new QHBoxLayout;
  dieciCount->addWidget(titolo("Numeri Inseriti:", dieci));
  const auto contoDieci = schedina::coppia(dieci, "Label44", "Label42", "10", dieciCount);
  Label44 = contoDieci.white;
  Label42 = contoDieci.coloured;
  Label44->setToolTip("Totale dei Numeri Inseriti");
  dieciCount->addStretch();
  dieciLayout->addLayout(dieciCount, 3, 0, 1, 5);
  BitBtn2 = new qv::Button("BitBtn2", dieci, "Clicca Qui per Scegliere i Numeri");
  BitBtn2->setToolTip("Clicca questo pulsante per scegliere i numeri da giocare al 10 e Lotto");
  dieciLayout->addWidget(BitBtn2, 4, 0, 1, 5);
  auto* opzioniDieci = new QWidget(dieci);
  auto* opzioniLayout = new QVBoxLayout(opzioniDieci);
  opzioniLayout->setContentsMargins(0, 0, 0, 0);
  QGridLayout* estrazioni = gruppo(opzioniDieci, opzioniLayout, "SCEGLI L'ESTRAZIONE");
  // Two draw options take columns 0 to 3, so column 4 gets the stretch that packs them left; the
  // seven amounts below fill columns 0 to 13 and stretch column 14 the same way.
  riga(opzioniDieci, kLottoDraw, 2, estrazioni, 0, 0);
  estrazioni->setColumnStretch(4, 1);
  QGridLayout* importiDieci = gruppo(opzioniDieci, opzioniLayout, "SCEGLI L'IMPORTO €");
  riga(opzioniDieci, kTenLottoAmounts, 7, importiDieci, 0, 0);
  importiDieci->setColumnStretch(14, 1);
  dieciLayout->addWidget(opzioniDieci, 5, 0, 1, 5);
  left->addWidget(dieci);
  left->addStretch();

  // The Lotto options.
  auto* lotto = qv::look::panel("Panel3", this, qv::look::kTeal);
  auto* lottoLayout = new QVBoxLayout(lotto);
  QGridLayout* ruote = gruppo(lotto, lottoLayout, "Ruote");
  // Seven wheels fill row 0; row 1 holds the other three in columns 0 to 5, TUTTE in 6 and 7 and
  // the national wheel in 8 and 9, so both rows end before the stretched column 14.
  riga(lotto, kBari, 7, ruote, 0, 0);
  riga(lotto, kBari + 7, 3, ruote, 1, 0);
  riga(lotto, kAllWheels, 1, ruote, 1, 6);
  riga(lotto, kNational, 1, ruote, 1, 8);
  ruote->setColumnStretch(14, 1);

  QGridLayout* giocate = gruppo(lotto, lottoLayout, "Giocata e Importo");
  QStringList importi;
  // Every stake combo offers kSlipStakeAmounts plus "0", and starts at "0", the value
  // SpeedButton6Click writes back on reset.
  for (std::string_view amount : qv::kSlipStakeAmounts) importi << QString::fromUtf8(amount.data(), amount.size());
  importi << "0";
  // ComboBox[kind] is a kind's first stake and ComboBox[kind + kSlipKinds] its second, side by
  // side on the kind's row; ComboBox[qv::kDeterminedStake] goes to the determined-draw group.
  for (int n = 1; n <= 11; ++n) ComboBox[n - 1] = new qv::ComboBox(QString("ComboBox%1").arg(n), lotto, importi, "0");
  for (int kind = 0; kind < qv::kSlipKinds; ++kind) {
    riga(lotto, kEstratto + kind, 1, giocate, kind, 0);
    giocate->addWidget(ComboBox[kind], kind, 2);
    giocate->addWidget(ComboBox[kind + qv::kSlipKinds], kind, 3);
  }
  // The paired kind combos report every edit to ComboBoxChange with their 1-based number.
  for (int n = 1; n <= 2 * qv::kSlipKinds; ++n) {
    ComboBox[n - 1]->changeOnEveryEdit();
    qv::bind(ComboBox[n - 1], this, &TForm69::ComboBoxChange, n);
  }
  SpeedButton4 = qv::helpButton("SpeedButton4", lotto, qv::HelpLook::Plain);
  SpeedButton4->setCursor(Qt::WhatsThisCursor);
  giocate->addWidget(SpeedButton4, 0, 4);
  giocate->setColumnStretch(5, 1);

  QGridLayout* determinato = gruppo(lotto, lottoLayout, "Estratto Determinato");
  // Five positions fill columns 0 to 9, then the heading and the determined stake combo sit in 10
  // and 11.
  riga(lotto, kPositions, 5, determinato, 0, 0);
  determinato->addWidget(titolo("Importo €", lotto), 0, 10);
  determinato->addWidget(ComboBox[qv::kDeterminedStake], 0, 11);
  determinato->setColumnStretch(12, 1);

  QGridLayout* sistemi = gruppo(lotto, lottoLayout, "Sistemi");
  riga(lotto, kSystems, 9, sistemi, 0, 0);
  sistemi->setColumnStretch(18, 1);
  QGridLayout* multiple = gruppo(lotto, lottoLayout, "Giocate Multiple");
  riga(lotto, kMultiple, 10, multiple, 0, 0);
  multiple->setColumnStretch(20, 1);
  QGridLayout* abbonamento = gruppo(lotto, lottoLayout, "Abbonamento");
  abbonamento->addWidget(titolo("Giocata Valida Per", lotto), 0, 0);
  // Subscription options start at column 1, after the heading, and end at column 10 before the
  // closing heading in 11.
  riga(lotto, kSubscription, 5, abbonamento, 0, 1);
  abbonamento->addWidget(titolo("N. Concorsi", lotto), 0, 11);
  abbonamento->setColumnStretch(12, 1);
  right->addWidget(lotto);

  // The total, the print and the reset.
  auto* comandi = qv::look::panel("Panel4", this, qv::look::kOlive);
  auto* comandiLayout = new QGridLayout(comandi);
  auto* totalRow = new QHBoxLayout;
  totalRow->addWidget(titolo("Importo Totale della Schedina €:", comandi));
  const auto totale = schedina::coppia(comandi, "Label19", "Label18", "200,00", totalRow);
  Label19 = totale.white;
  Label18 = totale.coloured;
  Label19->setToolTip("Importo Totale della Schedina");
  SpeedButton1 = new qv::Button("SpeedButton1", comandi, "Aggiorna Importo Totale");
  SpeedButton1->setIcon(qv::look::refreshIcon());
  SpeedButton1->setToolTip("Aggiorna Importo Totale");
  totalRow->addWidget(SpeedButton1);
  totalRow->addStretch();
  comandiLayout->addLayout(totalRow, 0, 0, 1, 4);
  SpeedButton3 = new qv::Button("SpeedButton3", comandi, "Stampa Schedina");
  SpeedButton3->setIcon(qv::look::printerIcon());
  SpeedButton3->setToolTip("Stampa la Schedina");
  SpeedButton3->setEnabled(false);
  SpeedButton6 = new qv::Button("SpeedButton6", comandi, "Ricomincia");
  SpeedButton6->setToolTip("Clicca qui per azzerare tutti i moduli");
  comandiLayout->addWidget(SpeedButton3, 1, 0);
  comandiLayout->addWidget(SpeedButton6, 1, 1);
  // The print-setup box is built here rather than by riga; both captions below toggle it through
  // Label50Click.
  CheckBox[55] = new qv::CheckBox("CheckBox56", comandi);
  CheckBox[55]->setToolTip(
      "Seleziona questo riquadro per visualizzare la pagina di impostazione della stampante prima di lanciare la "
      "stampa");
  Label50 = new qv::Label("Label50", comandi, "Imposta Stampante");
  Label51 = new qv::Label("Label51", comandi, "Prima di Stampare");
  auto* setupRow = new QHBoxLayout;
  setupRow->addWidget(CheckBox[55]);
  auto* setupCaptions = new QVBoxLayout;
  for (qv::Label* label : {Label50, Label51}) {
    label->setCursor(Qt::PointingHandCursor);
    // Bold white, as the panel's other captions: a thin stroke reads grey on olive.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    qv::look::setColour(label, QPalette::WindowText, Qt::white);
    setupCaptions->addWidget(label);
    qv::bind(label, this, &TForm69::Label50Click);
  }
  setupRow->addLayout(setupCaptions);
  comandiLayout->addLayout(setupRow, 1, 2);
  comandiLayout->setColumnStretch(3, 1);
  right->addWidget(comandi);

  // The saved slip and the calibration.
  auto* lower = new QHBoxLayout;
  auto* salvate = qv::look::panel("Panel5", this, qv::look::kOlive);
  auto* salvateLayout = new QGridLayout(salvate);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(titolo("Schedina Visualizzata:", salvate));
  // Sized to a long sample name; mostraNome also puts the name in the tooltip, where it shows
  // whole.
  const auto nome = schedina::coppia(salvate, "Label26", "Label25", "Una Schedina con un Nome Lungo.ssc", nameRow);
  Label26 = nome.white;
  Label25 = nome.coloured;
  salvateLayout->addLayout(nameRow, 0, 0, 1, 4);
  BitBtn6 = new qv::Button("BitBtn6", salvate, "Salva Schedina");
  BitBtn1 = new qv::Button("BitBtn1", salvate, "Salva con Nome");
  BitBtn8 = new qv::Button("BitBtn8", salvate, "Apri Schedina");
  BitBtn7 = qv::helpButton("BitBtn7", salvate, qv::HelpLook::Plain);
  BitBtn7->setFixedWidth(32);
  int column = 0;
  for (qv::Button* button : {BitBtn6, BitBtn1, BitBtn8, BitBtn7}) salvateLayout->addWidget(button, 1, column++);
  lower->addWidget(salvate);

  auto* calibrazione = qv::look::panel("Panel6", this, qv::look::kOlive);
  auto* calibrazioneLayout = new QGridLayout(calibrazione);
  // Builds one calibration row: a maroon caption, an edit starting at "0" and an up/down pair
  // named spinnerName plus Su and Giu, with the up arrow at spinner[0].
  const auto cella = [&](qv::EditBox*& edit, const QString& editName, qv::Label*& caption, const QString& captionName,
                         const QString& text, std::array<qv::Button*, 2>& spinner, const QString& spinnerName,
                         int row) {
    caption = new qv::Label(captionName, calibrazione, text);
    caption->setStyleSheet("font-weight:bold;");
    caption->setMargin(2);
    qv::look::setColour(caption, QPalette::WindowText, Qt::white);
    qv::look::paint(caption, qv::look::kMaroon);
    edit = new qv::EditBox(editName, calibrazione, "0");
    edit->setFixedWidth(44);
    edit->setToolTip("In queste celle puoi mettere valori positivi o negativi");
    calibrazioneLayout->addWidget(caption, row, 0);
    calibrazioneLayout->addWidget(edit, row, 1);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    for (int k = 0; k < 2; ++k) {
      spinner[k] = new qv::Button(QString("%1%2").arg(spinnerName, k == 0 ? "Su" : "Giu"), calibrazione);
      spinner[k]->setIcon(style()->standardIcon(k == 0 ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown));
      spinner[k]->setFixedSize(20, 13);
      arrows->addWidget(spinner[k]);
    }
    calibrazioneLayout->addLayout(arrows, row, 2);
  };
  // Horizontal calibration goes in Edit11 and vertical in Edit1; FormShow and Image27Click keep
  // that pairing.
  cella(Edit11, "Edit11", StaticText58, "StaticText58", "Calibrazione Orizzontale:", UpDown1, "UpDown1", 0);
  cella(Edit1, "Edit1", StaticText59, "StaticText59", "Calibrazione Verticale:", UpDown2, "UpDown2", 1);
  Image27 = new qv::Button("Image27", calibrazione, "Salva Impostazioni");
  Image27->setToolTip("Clicca per salvare la Calibrazione Attualmente Impostata");
  SpeedButton2 = qv::helpButton("SpeedButton2", calibrazione, qv::HelpLook::Plain);
  SpeedButton2->setCursor(Qt::WhatsThisCursor);
  SpeedButton2->setFixedWidth(32);
  calibrazioneLayout->addWidget(Image27, 0, 3);
  calibrazioneLayout->addWidget(SpeedButton2, 1, 3, Qt::AlignLeft);
  lower->addWidget(calibrazione);
  right->addLayout(lower);
  right->addStretch();

  qv::bind(SpeedButton1, this, &TForm69::SpeedButton1Click);
  qv::bind(SpeedButton4, this, &TForm69::SpeedButton4Click);
  qv::bind(BitBtn2, this, &TForm69::BitBtn2Click);
  qv::bind(SpeedButton3, this, &TForm69::SpeedButton3Click);
  qv::bind(SpeedButton6, this, &TForm69::SpeedButton6Click);
  qv::bind(BitBtn6, this, &TForm69::BitBtn6Click);
  qv::bind(BitBtn1, this, &TForm69::BitBtn1Click);
  qv::bind(BitBtn8, this, &TForm69::BitBtn8Click);
  qv::bind(BitBtn7, this, &TForm69::BitBtn7Click);
  qv::bind(Image27, this, &TForm69::Image27Click);
  qv::bind(SpeedButton2, this, &TForm69::SpeedButton2Click);
  qv::bind(Edit11, this, &TForm69::Edit11Change);
  qv::bind(Edit1, this, &TForm69::Edit1Change);
  // The up arrow adds one and the down arrow subtracts one, through passo.
  qv::bind(UpDown1[0], this, &TForm69::UpDown1Click, 1);
  qv::bind(UpDown1[1], this, &TForm69::UpDown1Click, -1);
  qv::bind(UpDown2[0], this, &TForm69::UpDown2Click, 1);
  qv::bind(UpDown2[1], this, &TForm69::UpDown2Click, -1);
  mostraNome(kNuovaSchedina);

  // The document routines receive the unsaved flag and three callbacks: one shows a new name in
  // the title and name labels, one re-enables the save button, and one parses opened lines through
  // apriDocumento.
  registraDocumento(72, {&schedinanonsalvata,
                         [this](const QString& name) {
                           setWindowTitle(kCaptionPrefix + name);
                           mostraNome(name);
                         },
                         [this] { BitBtn6->setEnabled(true); },
                         [this](const std::vector<std::string>& lines, const QString& name) {
                           return apriDocumento(lines, name);
                         }});
}

// --- The pad ----------------------------------------------------------------------------

void TForm69::bClick(int n) {
  // numeroschedina carries the key to metti and togli. A white key is unchosen, so it turns lime
  // and its number is boxed; any other colour means chosen, so the number is removed and the key
  // goes white.
  numeroschedina = n;
  if (b[n - 1]->palette().color(QPalette::ButtonText) == QColor(Qt::white)) {
    qv::look::setColour(b[n - 1], QPalette::ButtonText, qv::look::kLime);
    metti();
  } else {
    togli();
    qv::look::setColour(b[n - 1], QPalette::ButtonText, Qt::white);
  }
}

void TForm69::metti() {
  // Fills the first empty box, so after removals numbers can sit out of order; with all ten full,
  // the key just turned lime is set back to white and nothing is boxed.
  const auto free = std::find_if(caselle.begin(), caselle.end(), [](qv::EditBox* box) { return box->text().isEmpty(); });
  if (free != caselle.end()) {
    (*free)->write(QString::number(numeroschedina));
  } else {
    qv::showMessage(kTroppiNumeri);
    qv::look::setColour(b[numeroschedina - 1], QPalette::ButtonText, Qt::white);
  }
  mostraConto();
  // Print stays enabled only while at least one Lotto number is boxed.
  SpeedButton3->setEnabled(numeriperschedina > 0);
}

void TForm69::togli() {
  for (qv::EditBox* box : caselle) {
    // Only the first box holding the number is cleared; a box whose text is not a number never
    // matches.
    if (qv::tryStrToInt(box->text().toStdString()) == numeroschedina) {
      box->write({});
      break;
    }
  }
  mostraConto();
  SpeedButton3->setEnabled(numeriperschedina > 0);
}

void TForm69::mostraConto() {
  // The count is recomputed from the boxes rather than adjusted, so it follows what is shown; both
  // halves of the shadowed label get it.
  numeriperschedina = static_cast<int>(
      std::count_if(caselle.begin(), caselle.end(), [](qv::EditBox* box) { return !box->text().isEmpty(); }));
  numeri->setText(QString::number(numeriperschedina));
  numeri2->setText(numeri->text());
}

void TForm69::segnaScelto(int n) { qv::segnaScelto(b, n); }

// Turns every key white, then for each boxed number sets collectorsState.numerodacolorare and
// calls MainForm->coloranumeri2, one number at a time, so the shared field is set before each
// call; boxes without a number are skipped.
void TForm69::ricoloraTastiera() {
  for (qv::Button* key : b) qv::look::setColour(key, QPalette::ButtonText, Qt::white);
  for (qv::EditBox* box : caselle) {
    if (const std::optional<int> n = qv::tryStrToInt(box->text().toStdString())) {
      collectorsState.numerodacolorare = *n;
      MainForm->coloranumeri2();
    }
  }
}

// --- Options and stakes -----------------------------------------------------------------

void TForm69::colora(qv::Label* caption, bool ticked) { qv::look::paint(caption, ticked ? kRed : qv::look::kMaroon); }

// Ticking a box paints its caption red and unticking paints it maroon. The five subscription
// options act as one choice: ticking one writes false to the other four, while unticking leaves
// the rest alone.
void TForm69::CheckBoxClick(int n) {
  const bool ticked = CheckBox[n - 1]->isChecked();
  colora(didascalie[n - 1], ticked);
  if (ticked && n >= kSubscription && n < kSubscription + 5)
    for (int other = kSubscription; other < kSubscription + 5; ++other)
      if (other != n) CheckBox[other - 1]->write(false);
}

// A caption click flips its option box by writing the opposite state.
void TForm69::didascaliaClick(int n) { CheckBox[n - 1]->write(!CheckBox[n - 1]->isChecked()); }

void TForm69::Label50Click() { CheckBox[55]->write(!CheckBox[55]->isChecked()); }

// Both combos of a kind drive the same kind box: were kSlipKinds 5, combo 2 would pair with combo
// 7 and both would map to CheckBox[kEstratto], option kEstratto + 1. kindBoxAfterChange decides
// from the two texts whether to tick, untick or keep it.
void TForm69::ComboBoxChange(int n) {
  const QString text = ComboBox[n - 1]->text();
  const int partner = n <= qv::kSlipKinds ? n + qv::kSlipKinds : n - qv::kSlipKinds;
  qv::CheckBox* kind = CheckBox[kEstratto + (n - 1) % qv::kSlipKinds - 1];
  switch (qv::kindBoxAfterChange(text.toStdString(), ComboBox[partner - 1]->text().toStdString())) {
    case qv::KindBox::Tick:
      kind->write(true);
      break;
    case qv::KindBox::Untick:
      kind->write(false);
      break;
    case qv::KindBox::Keep:
      break;
  }
  // The tidied text is written back only when it differs, so an already tidy entry is left as
  // typed.
  const QString tidy = QString::fromStdString(qv::tidyStakeText(text.toStdString()));
  if (tidy != text) ComboBox[n - 1]->write(tidy);
}

void TForm69::SpeedButton1Click() {
  // Nothing is totalled unless qv::hasKindStake accepts the current snapshot.
  if (!qv::hasKindStake(schedina())) {
    qv::showMessage("Non c'è nessun importo da aggiornare");
    return;
  }
  controllaimporto();
}

void TForm69::controllaimporto() {
  // Shows every message slipTotal returns, and any message clears schedinavalida[0]. The total
  // labels change only when a total came back; otherwise the old figure stays.
  const qv::SlipTotal total = qv::slipTotal(schedina());
  for (const std::string& message : total.messages) qv::showMessage(QString::fromStdString(message));
  if (!total.messages.empty()) schedinavalida[0] = 0;
  if (total.total) {
    Label19->setText(QString::fromStdString(qv::formatAmount(*total.total)));
    Label18->setText(Label19->text());
  }
}

void TForm69::SpeedButton4Click() {
  qv::showMessage(
      "Seleziona il tipo di giocata (Estratto, Ambo, Terno, Quaterna o Cinquina) e indica l'importo da giocare nelle "
      "finestre a discesa. Ogni tipo di giocata ha due finestre a discesa, così da poter giocare importi composti come "
      "0,60 o 0,70 euro: per giocare 0,80 euro, ad esempio, scegli \"0,50\" nella prima finestra e \"0,30\" nella "
      "seconda.");
}

// --- The print ----------------------------------------------------------------------------

qv::Slip TForm69::schedina() const {
  // Snapshot of the form: counts are read from the count labels rather than recounted, so those
  // labels must be current; ticked is indexed by option number 1 to kLast and stakes by combo
  // index.
  qv::Slip slip;
  for (size_t i = 0; i < caselle.size(); ++i) {
    slip.lotto[i] = caselle[i]->text().toStdString();
    slip.tenLotto[i] = caselleDieci[i]->text().toStdString();
  }
  slip.count = qv::toInt(numeri->text());
  slip.tenLottoCount = qv::toInt(Label44->text());
  for (int n = 1; n <= kLast; ++n) slip.ticked[n] = CheckBox[n - 1]->isChecked();
  for (size_t c = 0; c < ComboBox.size(); ++c) slip.stakes[c] = ComboBox[c]->text().toStdString();
  return slip;
}

void TForm69::SpeedButton3Click() {
  // Cleared first so that only a finished print in stampa sets it back to 1; stampaNumeri reads it
  // afterwards.
  schedinavalida[0] = 0;
  const qv::SlipVerdict verdict = qv::checkSlip(schedina());
  for (const std::string& message : verdict.messages) qv::showMessage(QString::fromStdString(message));
  if (verdict.total) {
    Label19->setText(QString::fromStdString(qv::formatAmount(*verdict.total)));
    Label18->setText(Label19->text());
  }
  // Entries from index 1 on receive the verdict's kinds; index 0 stays the print flag.
  if (verdict.kinds) std::copy(verdict.kinds->begin(), verdict.kinds->end(), schedinavalida.begin() + 1);
  // The verdict may ask for the 10eLotto picker, which then opens before any printing.
  if (verdict.openPicker) BitBtn2Click();
  if (verdict.valid) stampa(verdict);
}

void TForm69::stampa(const qv::SlipVerdict& verdict) {
  const int calibrazionex = qv::toInt(Edit1->text());
  const int calibrazioney = qv::toInt(Edit11->text());
  // With the setup box ticked, a cancelled or failed printer setup ends here and leaves the flag
  // at 0.
  if (CheckBox[55]->isChecked() && !qv::printer().setupPrinter()) return;
  // Placement uses the page's resolution and physical offsets, so marks adapt to each printer; a
  // mark that slipMark cannot place is skipped. Rects come as edges: left 100 and right 130 give a
  // width of 30 dots.
  const bool printed = qv::printer().drawJob([&](qv::PrintSurface& surface) {
    const qv::SlipPlacement placement{surface.dotsPerInchX(), surface.dotsPerInchY(), surface.physicalOffsetX(),
                                      surface.physicalOffsetY(), calibrazionex, calibrazioney};
    for (const qv::SlipVerdict::Mark& mark : verdict.marks)
      if (const std::optional<qv::MarkRect> r = qv::slipMark(mark.section, mark.number, placement))
        surface.fillRect(QRect(r->left, r->top, r->right - r->left, r->bottom - r->top));
  });
  if (!printed) {
    qv::showMessage(kNonStampata);
    return;
  }
  schedinavalida[0] = 1;
}

// --- Reset, saved slips -------------------------------------------------------------------

void TForm69::SpeedButton6Click() {
  // Returns the form to a new slip: empties both number sets, whitens the keys, zeroes counts,
  // combos and total, unticks the option boxes and marks the slip unsaved.
  for (size_t i = 0; i < caselle.size(); ++i) {
    caselle[i]->write({});
    caselleDieci[i]->write({});
  }
  for (qv::Button* key : b) qv::look::setColour(key, QPalette::ButtonText, Qt::white);
  for (qv::Label* label : {numeri, numeri2, Label44, Label42}) label->setText("0");
  // The option boxes are unticked in this order: wheels through TUTTE, the national wheel,
  // kEstratto up to just before kNational, then kSubscription to kLast.
  std::vector<int> order;
  for (int n = kBari; n <= kAllWheels; ++n) order.push_back(n);
  order.push_back(kNational);
  for (int n = kEstratto; n < kNational; ++n) order.push_back(n);
  for (int n = kSubscription; n <= kLast; ++n) order.push_back(n);
  for (int n : order) CheckBox[n - 1]->write(false);
  for (qv::ComboBox* combo : ComboBox) combo->write("0");
  SpeedButton3->setEnabled(false);
  numeriperschedina = 0;
  Label18->setText("0");
  Label19->setText("0");
  mostraNome(kNuovaSchedina);
  setWindowTitle(QString(kCaptionPrefix) + kNuovaSchedina);
  schedinanonsalvata = 1;
}

void TForm69::mostraNome(const QString& nome) {
  // Both halves of the label carry the name; the tooltip shows it whole when it does not fit the
  // fixed box.
  Label25->setText(nome);
  Label26->setText(nome);
  Label26->setToolTip(nome);
}

void TForm69::salva(bool conNome) {
  // Serialises the current snapshot with slipDocumentLines and hands it to MainForm; conNome is
  // true only from the "Salva con Nome" button.
  QStringList lines;
  for (const std::string& line : qv::slipDocumentLines(schedina())) lines << QString::fromStdString(line);
  MainForm->salvaDocumento(72, lines, conNome);
}

void TForm69::BitBtn6Click() { salva(false); }

void TForm69::BitBtn1Click() { salva(true); }

void TForm69::BitBtn8Click() {
  // Asks before replacing only when some Lotto or 10eLotto box holds a number; ticked options or
  // stakes alone open without asking.
  const auto filled = [](qv::EditBox* box) { return !box->text().isEmpty(); };
  const bool shown = std::any_of(caselle.begin(), caselle.end(), filled) ||
                     std::any_of(caselleDieci.begin(), caselleDieci.end(), filled);
  if (shown &&
      !qv::askYesNo("Attenzione: aprendo una schedina salvata perderai i dati attualmente visualizzati. Vuoi Continuare?"))
    return;
  MainForm->apriDocumento(72);
}

DocumentOwner::Opened TForm69::apriDocumento(const std::vector<std::string>& lines, const QString& name) {
  // A document that does not parse returns Invalid with the form untouched. Otherwise the form is
  // reset first so nothing from the previous slip survives, the Lotto boxes are filled before
  // ricoloraTastiera so the keys match them, and print is enabled whatever the loaded count.
  const std::optional<qv::Slip> slip = qv::readSlipDocument(lines);
  if (!slip) return DocumentOwner::Opened::Invalid;
  SpeedButton6Click();
  numeri->setText(QString::number(slip->count));
  numeri2->setText(numeri->text());
  numeriperschedina = slip->count;
  for (size_t i = 0; i < caselle.size(); ++i) caselle[i]->write(QString::fromStdString(slip->lotto[i]));
  ricoloraTastiera();
  for (int n = 1; n <= kLast; ++n) CheckBox[n - 1]->write(slip->ticked[n]);
  Label44->setText(QString::number(slip->tenLottoCount));
  Label42->setText(Label44->text());
  for (size_t c = 0; c < ComboBox.size(); ++c) ComboBox[c]->write(QString::fromStdString(slip->stakes[c]));
  for (size_t i = 0; i < caselleDieci.size(); ++i) caselleDieci[i]->write(QString::fromStdString(slip->tenLotto[i]));
  setWindowTitle(kCaptionPrefix + name);
  mostraNome(name);
  SpeedButton3->setEnabled(true);
  return DocumentOwner::Opened::Loaded;
}

void TForm69::BitBtn7Click() {
  qv::showMessage("Tramite questi pulsanti puoi salvare una schedina per poi riaprirla in un secondo momento.");
}

// --- Calibration ---------------------------------------------------------------------------

void TForm69::FormShow() {
  // A missing file, or content readCalibration rejects, leaves both edits as they are. The file is
  // read up to kMaxSettingsBytes and converted from CP1252 before parsing.
  const QString file = calibrationFile();
  if (!qv::fileExists(file)) return;
  const std::optional<qv::SlipCalibration> calibration =
      qv::readCalibration(qv::splitLines(qv::cp1252ToUtf8(qv::readFile(file, qv::kMaxSettingsBytes))));
  if (!calibration) return;
  Edit11->write(QString::fromStdString(calibration->horizontal));
  Edit1->write(QString::fromStdString(calibration->vertical));
}

void TForm69::Image27Click() {
  for (qv::EditBox* edit : {Edit11, Edit1}) qv::toInt(edit->text());  // whole numbers only
  // The two values go out through Form21's memo, horizontal first, then are joined with CRLF and
  // stored as CP1252 in one atomic write.
  Form21->Memo1->setLines({Edit11->text(), Edit1->text()});
  qv::writeFileAtomically(calibrationFile(), qv::utf8ToCp1252(qv::joinLinesCrlf(toStd(Form21->Memo1->lines()))));
  qv::showMessage("Le impostazioni per la calibrazione di stampa sono state salvate correttamente.");
}

// The caption turns red whenever the text is not exactly "0", so an empty box or "00" also counts
// as set.
void TForm69::Edit11Change() { colora(StaticText58, Edit11->text() != "0"); }

void TForm69::Edit1Change() { colora(StaticText59, Edit1->text() != "0"); }

namespace {

// Non-numeric text counts as 0. The sum saturates and is then clamped to -100..100: 100 plus 1
// stays 100, and "abc" plus 1 gives 1.
void passo(qv::EditBox* edit, int step) {
  const int value = qv::tryStrToInt(edit->text().toStdString()).value_or(0);
  edit->write(QString::number(std::clamp(qv::addSaturated(value, step), -100, 100)));
}

}  // namespace

void TForm69::UpDown1Click(int step) { passo(Edit11, step); }

void TForm69::UpDown2Click(int step) { passo(Edit1, step); }

void TForm69::SpeedButton2Click() {
  qv::showMessage(
      "Questi due campi servono a regolare la stampa delle schedine, perché ogni stampante e ogni risoluzione di stampa "
      "sono diverse. Se la stampa non è perfettamente precisa, aumenta o diminuisci la posizione di stampa, in "
      "orizzontale e in verticale, di un'unità alla volta, facendo una stampa di prova dopo ogni modifica, finché la "
      "stampa non risulta corretta. A quel punto puoi salvare le impostazioni con il dischetto blu, così non dovrai "
      "più modificarle.");
}

// --- The 10eLotto picker and the feeds ----------------------------------------------------------

void TForm69::BitBtn2Click() { Form34->apri(numeriDieciLotto()); }

// Returns all ten 10eLotto box texts in order, empty ones included, for the picker.
QStringList TForm69::numeriDieciLotto() const {
  QStringList out;
  for (qv::EditBox* box : caselleDieci) out << box->text();
  return out;
}

QString TForm69::contoDieciLotto() const { return Label44->text(); }

// Boxes past the end of the list are blanked, so a shorter list clears old entries; the count is
// taken as given, not recounted.
void TForm69::riceviDieciLotto(const QStringList& numeriDieci, const QString& conto) {
  for (size_t i = 0; i < caselleDieci.size(); ++i)
    caselleDieci[i]->write(static_cast<qsizetype>(i) < numeriDieci.size() ? numeriDieci[static_cast<qsizetype>(i)] : "");
  Label44->setText(conto);
  Label42->setText(conto);
}

void TForm69::abilitaStampa(bool enabled) { SpeedButton3->setEnabled(enabled); }

// Ticks the option box for kind tipo and writes the split stake; the second part is written only
// when the split has one, leaving the other combo as it was.
void TForm69::mettiPuntata(int tipo, const qv::StakeSplit& puntata) {
  CheckBox[kEstratto + tipo - 1]->write(true);
  ComboBox[tipo]->write(QString::fromStdString(puntata.first));
  if (puntata.second) ComboBox[tipo + qv::kSlipKinds]->write(QString::fromStdString(*puntata.second));
}

// A wheel name that wheelBox does not recognise ticks nothing.
void TForm69::mettiRuota(const QString& ruota) {
  if (const std::optional<int> box = qv::wheelBox(ruota.toStdString())) CheckBox[*box - 1]->write(true);
}

// Writes at most ten numbers into the first boxes and leaves later boxes as they were. It then
// recolours the pad, recounts, and runs the full print check, returning true only when stampa
// finished a page.
bool TForm69::stampaNumeri(const QStringList& numeriGiocati) {
  for (qsizetype i = 0; i < numeriGiocati.size() && i < static_cast<qsizetype>(caselle.size()); ++i)
    caselle[static_cast<size_t>(i)]->write(numeriGiocati[i]);
  ricoloraTastiera();
  mostraConto();
  SpeedButton3->setEnabled(true);
  SpeedButton3Click();
  return schedinavalida[0] == 1;
}

// Feed entry point: stakes for kinds 1 to 4 are applied first, each skipped when splitFeedStake
// rejects it, then the wheel, then the numbers, whose step also prints.
bool TForm69::inviaschedina(const QStringList& numeriGiocati, const std::array<QString, 4>& puntate,
                            const QString& ruota) {
  for (int k = 0; k < 4; ++k)
    if (const std::optional<qv::StakeSplit> split = qv::splitFeedStake(puntate[k].toStdString()))
      mettiPuntata(k + 1, *split);
  mettiRuota(ruota);
  return stampaNumeri(numeriGiocati);
}
