/*
 * The main window of the program: it builds three tabbed pages (the draw viewer with its
 * navigation and window openers, the analysis openers, and the delay and frequency calculations)
 * and the menus, then loads the draws file, the date list and, at its first show, the national
 * file. Every read goes through readShown, which takes the archive's read lock, checks that the
 * draws file and the date list agree, and notes which files another copy kept from it, so that a
 * timer can try again. leggiArchivio, caricaData and caricarn turn what was read into
 * archiveState. archiveState.estrazionecorrente drives mostraestrazione, which shows that draw's
 * numbers, its date and its national row. Changes made by another copy reach archivioCambiato,
 * which keeps any numbers the user has typed, and faults found at start are gathered in
 * startFaults_ and told once, at the first show.
 */
#include "main/main_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <utility>

#include "archive/archive_state.h"
#include "archive/archive_watch.h"
#include "archive/file_set.h"
#include "archive/national.h"
#include "archive/national_loader_window.h"
#include "archive/pair_repair.h"
#include "main/notices.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "shared/look.h"
#include "shared/state.h"
#include "shared/web.h"
#include "statistics/decade_ranking_window.h"
#include "statistics/delay_window.h"
#include "statistics/frequency_window.h"
#include "statistics/group_controls.h"
#include "statistics/national_wheel_window.h"
#include "statistics/ninety_numbers.h"
#include "statistics/wheel_pairs.h"
#include "statistics/wheel_pairs_window.h"

// Set by crea, the first window created; main() shows it once every window exists.
TForm1* Form1 = nullptr;

namespace {

// One name per row of the viewer, in row order; index 10 is the national wheel, whose label is
// drawn dark red.
const QStringList kWheelNames = {"Bari",   "Cagliari", "Firenze", "Genova", "Milano", "Napoli",
                                 "Palermo", "Roma",    "Torino",  "Venezia", "R. Naz."};
// Object names of the wheel name labels, Bari to the national wheel.
const QStringList kWheelLabels = {"Label3",  "Label4",  "Label5",  "Label12", "Label11", "Label10",
                                  "Label15", "Label14", "Label13", "Label16", "Label35"};

// Items of the wheel combos, where the first item means every wheel; sceltaNovanta and mostraAmbi
// refuse a text that wheelOfItem cannot map.
const QStringList kWheelItems = {"Su Tutte le Ruote", "Su Bari",    "Su Cagliari", "Su Firenze",
                                 "Su Genova",         "Su Milano",  "Su Napoli",   "Su Palermo",
                                 "Su Roma",           "Su Torino",  "Su Venezia"};
// Counts offered for the pair lists; mostraAmbi reads the chosen one through listCount against
// kPairs.
const QStringList kCountItems = {"5", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"};
// Span starts offered; the user may also type a number (kSpanHint), and the calculations resolve
// the text into a draw number.
const QStringList kSpanStartItems = {"Prima Estrazione", "500",  "1000", "1500", "2000",
                                     "2500",             "3000", "3500", "4000", "4500",
                                     "5000",             "5500", "6000", "6500"};
// Span ends offered, ending with the last draw; like the starts, a typed number is accepted.
const QStringList kSpanEndItems = {"500",  "1000", "1500", "2000", "2500", "3000", "3500",
                                   "4000", "4500", "5000", "5500", "6000", "6500", "Ultima Estrazione"};
const char* kSpanHint = "In questo campo e' anche possibile scrivere un numero manualmente";

// The object name of the viewer box of archive position p (1..50).
QString boxName(int p) {
  // Positions 1 to 5 map to Edit1 to Edit5, positions 6 to 10 to e6 to e10, and later positions
  // skip two numbers: position 11 is Edit13 and position 50 is Edit52.
  if (p <= 5) return QString("Edit%1").arg(p);
  if (p <= 10) return QString("e%1").arg(p);
  return QString("Edit%1").arg(p + 2);
}

QString num(int value) { return QString::number(value); }

// Keeps a child control inside the blank stretch of a button's caption, after `prefix`.
class CaptionSlot : public QObject {
 public:
  // Parented to the button, so it is deleted with it; it watches the button's events but never
  // takes them.
  CaptionSlot(QPushButton* button, QWidget* child, QString prefix)
      : QObject(button), button_(button), child_(child), prefix_(std::move(prefix)) {
    button->installEventFilter(this);
  }
  // Both a resize and a show can move the caption's text, so each places the child again;
  // returning false lets the button handle the event as usual.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) place();
    return false;
  }

 private:
  void place() {
    const QFontMetrics fm(button_->font());
    const int textWidth = fm.horizontalAdvance(button_->text());
    // The caption is centred, so its text starts at half the spare width; the child then goes past
    // the prefix. A 300-pixel button with a 200-pixel text gives x = 50 plus the width of "Mostra
    // i ".
    const int x = (button_->width() - textWidth) / 2 + fm.horizontalAdvance(prefix_);
    // A 52 by 22 child, centred in the button's height.
    child_->setGeometry(x, (button_->height() - 22) / 2, 52, 22);
  }
  QPushButton* button_;
  QWidget* child_;
  QString prefix_;
};

// A button that a table of the window builds: the member that holds it, its name, its caption.
struct ButtonRow {
  // A pointer to a member, so that one loop over a table can both create each button and store it
  // in its field.
  qv::Button* TForm1::*member;
  const char* name;
  QString caption;
};

// An empty style leaves the label on the look of the application.
QLabel* caption(const QString& text, QWidget* parent, const QString& style = {}) {
  auto* label = new QLabel(text, parent);
  if (!style.isEmpty()) label->setStyleSheet(style);
  return label;
}

// A line of the window that tells, while it is so, why something is not shown: hidden
// until then.
qv::Label* noticeLine(const char* name, QWidget* parent) {
  // Shown only by the code that sets its text: showArchiveState for archiveNotice,
  // mostraAvvisoNazionale for nationalNotice, readShown for archiveBusy.
  auto* line = new qv::Label(name, parent);
  line->setWordWrap(true);
  line->setStyleSheet("font-weight:bold; color:#8b0000;");
  line->hide();
  return line;
}

}  // namespace

TForm1::TForm1() {
  setObjectName("Form1");
  setWindowTitle("Quadrivento");

  // The three pages are built before the menus and before the bindings; every member that
  // collegaVisore, collegaAperture and collegaScrittori bind must already exist.
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setDocumentMode(true);
  auto* tab1 = new QWidget;
  tab1->setObjectName("TabSheet1");
  auto* tab2 = new QWidget;
  tab2->setObjectName("TabSheet2");
  auto* tab3 = new QWidget;
  tab3->setObjectName("TabSheet3");
  buildViewerPage(tab1);
  buildAnalysisPage(tab2);
  buildDelaysPage(tab3);
  PageControl1->addTab(tab1, "Estrazioni");
  PageControl1->addTab(tab2, "Analisi e Statistiche");
  PageControl1->addTab(tab3, "Ritardi e Frequenze");
  setCentralWidget(PageControl1);
  buildMenus();
  // The menu bar's height is added, so the pages themselves get 764 by 489.
  resize(764, 489 + menuBar()->sizeHint().height());

  collegaVisore();
  collegaAperture();
  collegaScrittori();
  // Retries a read that another copy's change held off: readShown starts it while any file is
  // still unread and stops it once all have been read.
  retry_ = new QTimer(this);
  retry_->setSingleShot(true);
  retry_->setInterval(500);
  connect(retry_, &QTimer::timeout, this, [this] {
    // While a wait for the lock is already running, the timer only starts again; otherwise the
    // read runs without waiting, and a lock that is still busy makes readShown start the timer
    // once more.
    if (qv::waitingForLock()) return retry_->start();
    qv::runGuarded([this] { archivioCambiato(false); });
  });
  // The window registers itself as the MainViewer, MainChoices and MainArchive that the Registered
  // template hands out to other code.
  qv::Registered<qv::MainViewer>::set(this);
  qv::Registered<qv::MainChoices>::set(this);
  qv::Registered<qv::MainArchive>::set(this);
}

TForm1::~TForm1() = default;

void TForm1::collegaVisore() {
  qv::bind(BitBtn1, this, &TForm1::BitBtn1Click);
  qv::bind(BitBtn2, this, &TForm1::BitBtn2Click);
  qv::bind(BitBtn3, this, &TForm1::BitBtn3Click);
  qv::bind(BitBtn4, this, &TForm1::BitBtn4Click);
  qv::bind(BitBtn6, this, &TForm1::BitBtn6Click);
  qv::bind(BitBtn7, this, &TForm1::BitBtn7Click);
  qv::bind(SpeedButton3, this, &TForm1::SpeedButton3Click);
  qv::bind(Edit7, this, &TForm1::Edit7Change);
  qv::bind(BitBtn5, this, &TForm1::BitBtn5Click);
  qv::bind(BitBtn8, this, &TForm1::BitBtn8Click);
  qv::bind(BitBtn29, this, &TForm1::BitBtn29Click);
  qv::bind(BitBtn20, this, &TForm1::BitBtn20Click);
  qv::bind(BitBtn21, this, &TForm1::BitBtn21Click);
}

// The viewer panel holds eleven rows of a name and five boxes: the ten wheels fill caselle in
// position order, and the national row fills rn.
QFrame* TForm1::buildDrawPanel() {
  QFrame* panel = qv::look::panel("Panel1", nullptr, qv::look::kCream);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->setSpacing(4);

  auto* top = new QHBoxLayout;
  Image6 = qv::look::productLogo(panel);
  SpeedButton1 = new qv::Button("SpeedButton1", panel, "");
  SpeedButton1->setIcon(qv::look::printerIcon());
  SpeedButton1->setIconSize(QSize(22, 22));
  SpeedButton1->setFlat(true);
  SpeedButton1->setToolTip("Stampa l'estrazione visualizzata");
  top->addWidget(Image6);
  top->addStretch();
  top->addWidget(SpeedButton1);
  layout->addLayout(top);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(2);
  QFont boxFont = font();
  boxFont.setBold(true);
  boxFont.setPixelSize(13);
  // Row w, column i holds position 5*w+i+1: wheel 2, column 3 is position 14, box "Edit16", held
  // in caselle[13].
  for (int w = 0; w < 11; ++w) {
    auto* name = new qv::Label(kWheelLabels[w], panel, kWheelNames[w]);
    name->setStyleSheet(w < 10 ? "font-weight:bold; color:#000080;" : "font-weight:bold; color:#8b0000;");
    nomiRuote[w] = name;
    grid->addWidget(name, w, 0);
    for (int i = 0; i < 5; ++i) {
      auto* box = new qv::EditBox(w < 10 ? boxName(5 * w + i + 1) : QString("rn%1").arg(i + 1), panel);
      box->setFont(boxFont);
      box->setAlignment(Qt::AlignCenter);
      box->setFixedWidth(38);
      if (w < 10) caselle[5 * w + i] = box;
      else rn[i] = box;
      grid->addWidget(box, w, i + 1);
    }
  }
  layout->addLayout(grid);
  // Sits under the grid, hidden, until caricarn or mostraNazionale tells why the national row is
  // empty or short.
  nationalNotice = noticeLine("nationalNotice", panel);
  layout->addWidget(nationalNotice);

  auto* number = new QHBoxLayout;
  number->addWidget(caption("Estrazione Visualizzata N:", panel, "font-weight:bold;"));
  tot = new qv::Label("tot", panel);
  tot->setStyleSheet("font-weight:bold; color:#b00000; font-size:14px;");
  number->addWidget(tot);
  number->addStretch();
  layout->addLayout(number);

  // Until a draw is shown the number and date labels are empty and the date's marks hidden.
  auto* date = new QHBoxLayout;
  // The "Di" and the two slashes of the date; data() shows them only when a dated draw is shown.
  dateMarks_ = {caption("Di", panel, "font-weight:bold;"), caption("/", panel), caption("/", panel)};
  for (QLabel* mark : dateMarks_) mark->hide();
  giornoo = new qv::Label("giornoo", panel);
  gg = new qv::Label("gg", panel);
  mm = new qv::Label("mm", panel);
  aa = new qv::Label("aa", panel);
  for (auto* label : {giornoo, gg, mm, aa}) label->setStyleSheet("font-weight:bold; color:#000080;");
  date->addWidget(dateMarks_[0]);
  date->addWidget(giornoo);
  date->addSpacing(6);
  date->addWidget(gg);
  date->addWidget(dateMarks_[1]);
  date->addWidget(mm);
  date->addWidget(dateMarks_[2]);
  date->addWidget(aa);
  date->addStretch();
  layout->addLayout(date);
  return panel;
}

void TForm1::buildViewerPage(QWidget* page) {
  auto* outer = new QVBoxLayout(page);
  outer->setContentsMargins(6, 6, 6, 0);
  outer->setSpacing(6);
  auto* columns = new QHBoxLayout;
  columns->setSpacing(8);
  outer->addLayout(columns, 1);

  // Left column: the draw viewer and its navigation.
  auto* left = new QVBoxLayout;
  left->setSpacing(4);
  left->addWidget(buildDrawPanel());
  auto* nav1 = new QHBoxLayout;
  auto* nav2 = new QHBoxLayout;
  // BitBtn2 and BitBtn7 are laid out right to left so that their arrow comes after the text.
  BitBtn1 = new qv::Button("BitBtn1", page, "Indietro");
  BitBtn1->setIcon(qv::look::arrowIcon(false));
  BitBtn2 = new qv::Button("BitBtn2", page, "Avanti");
  BitBtn2->setIcon(qv::look::arrowIcon(true));
  BitBtn2->setLayoutDirection(Qt::RightToLeft);
  BitBtn3 = new qv::Button("BitBtn3", page, "1° Estrazione");
  BitBtn4 = new qv::Button("BitBtn4", page, "Ultima Estraz.");
  nav1->addWidget(BitBtn1);
  nav1->addWidget(BitBtn2);
  nav2->addWidget(BitBtn3);
  nav2->addWidget(BitBtn4);
  left->addLayout(nav1);
  left->addLayout(nav2);
  left->addStretch();
  BitBtn35 = new qv::Button("BitBtn35", page, "Modifica Data Estr.");
  left->addWidget(BitBtn35);
  columns->addLayout(left);

  // Middle column: fifteen openers of equal width.
  auto* middle = new QVBoxLayout;
  middle->setSpacing(3);
  const ButtonRow middleButtons[] = {
      {&TForm1::BitBtn74, "BitBtn74", "Ruota Nazionale"},
      {&TForm1::BitBtn38, "BitBtn38", "Estratto Determinato"},
      {&TForm1::BitBtn40, "BitBtn40", "Progressioni di Gioco"},
      {&TForm1::BitBtn44, "BitBtn44", "Ambi Più Ritard. e Più Freq."},
      {&TForm1::BitBtn45, "BitBtn45", "Numeri Più Ritard. e Più Freq."},
      {&TForm1::BitBtn46, "BitBtn46", "Ritardi e Frequenze su Vari Gruppi"},
      {&TForm1::BitBtn68, "BitBtn68", "Rit e Freq su Cinquine e Sestine"},
      {&TForm1::BitBtn75, "BitBtn75", "Rit e Freq su Terzine e Quartine"},
      {&TForm1::BitBtn50, "BitBtn50", "Trova Risultati Incrociati"},
      {&TForm1::BitBtn59, "BitBtn59", "Ambologia"},
      {&TForm1::BitBtn60, "BitBtn60", "Piramidazioni"},
      {&TForm1::BitBtn66, "BitBtn66", "Numeri Spia"},
      {&TForm1::BitBtn64, "BitBtn64", "La Cabala dei Sogni"},
      {&TForm1::BitBtn65, "BitBtn65", "I Numeri del Bioritmo"},
      {&TForm1::BitBtn70, "BitBtn70", "Ciclometria"}};
  // Each opener is at least 200 pixels wide, or wider if its caption needs it; they expand so that
  // all fifteen share the column's height.
  for (const auto& [member, name, text] : middleButtons) {
    auto* b = this->*member = new qv::Button(name, page, text);
    b->setMinimumWidth(std::max(200, b->sizeHint().width()));
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    middle->addWidget(b);
  }
  columns->addLayout(middle);

  // Right column: the maker's logo, the search panel and the feature buttons.
  auto* right = new QVBoxLayout;
  right->setSpacing(3);
  // A label, not a picture: rich text naming the maker, with the maker's site in its tooltip.
  Image2 = new qv::Label("Image2", page,
                         QString("<div align='center'><span style='font-size:15px; font-weight:bold; color:#000080;'>%1</span>"
                                 "<br><span style='font-size:10px; color:#555;'>software per il Lotto</span></div>")
                             .arg(qv::web::kMakerName));
  Image2->setCursor(Qt::PointingHandCursor);
  Image2->setAlignment(Qt::AlignCenter);
  Image2->setToolTip(QString("Visita il sito %1").arg(qv::web::kMakerSite));
  right->addWidget(Image2);

  QFrame* search = qv::look::panel("Panel3", page, qv::look::kSilver);
  auto* searchLayout = new QGridLayout(search);
  searchLayout->setContentsMargins(6, 4, 6, 4);
  searchLayout->setVerticalSpacing(3);
  searchLayout->addWidget(caption("Cerca Estrazione N:", search, "font-weight:bold;"), 0, 0);
  Edit7 = new qv::EditBox("Edit7", search);
  Edit7->setFixedWidth(60);
  searchLayout->addWidget(Edit7, 0, 1);
  SpeedButton3 = new qv::Button("SpeedButton3", search, "");
  SpeedButton3->setIcon(qv::look::refreshIcon());
  SpeedButton3->setFlat(true);
  SpeedButton3->setToolTip("Aggiorna");
  SpeedButton3->setFixedSize(26, 24);
  // Hidden until Edit7 holds a text; Edit7Change shows and hides it.
  SpeedButton3->hide();
  searchLayout->addWidget(SpeedButton3, 0, 2);
  BitBtn27 = new qv::Button("BitBtn27", search, "");
  BitBtn27->setIcon(qv::look::helpIcon());
  BitBtn27->setFlat(true);
  BitBtn27->setToolTip("Help");
  BitBtn27->setCursor(Qt::WhatsThisCursor);
  BitBtn27->setFixedSize(26, 24);
  searchLayout->addWidget(BitBtn27, 0, 3);
  auto* move = new QHBoxLayout;
  move->addWidget(caption("Spostati di ", search, "font-weight:bold;"));
  Edit8 = new qv::EditBox("Edit8", search);
  Edit8->setFixedWidth(50);
  move->addWidget(Edit8);
  move->addWidget(caption("Estrazioni", search, "font-weight:bold;"));
  move->addStretch();
  searchLayout->addLayout(move, 1, 0, 1, 4);
  auto* moveButtons = new QHBoxLayout;
  BitBtn6 = new qv::Button("BitBtn6", search, "Indietro");
  BitBtn6->setIcon(qv::look::arrowIcon(false));
  BitBtn7 = new qv::Button("BitBtn7", search, "Avanti");
  BitBtn7->setIcon(qv::look::arrowIcon(true));
  BitBtn7->setLayoutDirection(Qt::RightToLeft);
  moveButtons->addWidget(BitBtn6);
  moveButtons->addWidget(BitBtn7);
  searchLayout->addLayout(moveButtons, 2, 0, 1, 4);
  right->addWidget(search);

  auto* addRow = new QHBoxLayout;
  BitBtn12 = new qv::Button("BitBtn12", page, "Aggiungi Estrazione");
  // Its caption is a single blank, so that it shows only its icon.
  BitBtn28 = new qv::Button("BitBtn28", page, " ");
  BitBtn28->setIcon(qv::look::helpIcon());
  BitBtn28->setToolTip("Help");
  BitBtn28->setFixedWidth(30);
  BitBtn26 = new qv::Button("BitBtn26", page, "Modifica Estrazione");
  addRow->addWidget(BitBtn12);
  addRow->addWidget(BitBtn28);
  addRow->addWidget(BitBtn26);
  right->addLayout(addRow);
  BitBtn73 = new qv::Button("BitBtn73", page, "Aggiornamento Rapido");
  right->addWidget(BitBtn73);
  // Seven rows of two openers each, filled into the right column under "Aggiornamento Rapido".
  const ButtonRow pairs[][2] = {
      {{&TForm1::BitBtn24, "BitBtn24", "Controlla se Hai Vinto"},
       {&TForm1::BitBtn25, "BitBtn25", "Calcola Quanto Hai Vinto"}},
      {{&TForm1::BitBtn30, "BitBtn30", "Metodo delle Distanze"},
       {&TForm1::BitBtn31, "BitBtn31", "Il metodo del Genio"}},
      {{&TForm1::BitBtn23, "BitBtn23", "I Migliori della Settimana"},
       {&TForm1::BitBtn32, "BitBtn32", "Il Metodo Astrale"}},
      {{&TForm1::BitBtn22, "BitBtn22", "7 Metodi Cabalistici"},
       {&TForm1::BitBtn19, "BitBtn19", "I Metodi della Fortuna"}},
      {{&TForm1::BitBtn71, "BitBtn71", "Il Metodo delle Cifre"},
       {&TForm1::BitBtn48, "BitBtn48", "Crea il Tuo Metodo"}},
      {{&TForm1::BitBtn47, "BitBtn47", "Sistemi Ridotti"},
       {&TForm1::BitBtn52, "BitBtn52", "Sistema Cruciverba"}},
      {{&TForm1::BitBtn63, "BitBtn63", "Sistemi in Sestine"},
       {&TForm1::BitBtn49, "BitBtn49", "Crea il Tuo Sistema"}}};
  for (const auto& pair : pairs) {
    auto* row = new QHBoxLayout;
    for (const auto& [member, name, text] : pair) row->addWidget(this->*member = new qv::Button(name, page, text));
    right->addLayout(row);
  }
  right->addStretch();
  columns->addLayout(right);

  // Both lines span the page under the columns; archiveBusy keeps a fixed text and is shown by
  // readShown while a file is still unread.
  archiveNotice = noticeLine("archiveNotice", page);
  archiveBusy = noticeLine("archiveBusy", page);
  archiveBusy->setText(QString::fromStdString("Un'altra copia di Quadrivento aperta sulla cartella \"" +
                                              qv::programFolder() +
                                              "\" sta modificando l'archivio: qui resta mostrato com'era, e sarà "
                                              "letto di nuovo appena l'altra copia avrà finito."));
  outer->addWidget(archiveNotice);
  outer->addWidget(archiveBusy);

  // Banner along the bottom.
  QFrame* banner = Panel5 = qv::look::panel("Panel5", page, Qt::white);
  banner->setFrameShape(QFrame::NoFrame);
  banner->setToolTip(QString("Visita il sito %1").arg(qv::web::kMakerSite));
  banner->setCursor(Qt::PointingHandCursor);
  auto* bannerLayout = new QHBoxLayout(banner);
  bannerLayout->setContentsMargins(10, 3, 10, 3);
  Label19 = new qv::Label("Label19", banner,
                          "<b style='color:#0b5d1e;'>Quadrivento</b> &mdash; statistiche, metodi e sistemi per il Lotto");
  Label21 = new qv::Label("Label21", banner, QString("realizzato da <b>%1</b>").arg(qv::web::kMakerName));
  for (auto* label : {Label19, Label21}) label->setCursor(Qt::PointingHandCursor);
  bannerLayout->addWidget(Label19);
  bannerLayout->addStretch();
  bannerLayout->addWidget(Label21);
  outer->addWidget(banner);
}

void TForm1::buildAnalysisPage(QWidget* page) {
  auto* outer = new QVBoxLayout(page);
  outer->setContentsMargins(0, 0, 0, 0);
  QFrame* background = qv::look::panel("Panel16", page, Qt::white);
  background->setFrameShape(QFrame::NoFrame);
  outer->addWidget(background);
  auto* column = new QVBoxLayout(background);
  column->setSpacing(3);
  column->setContentsMargins(0, 10, 0, 10);
  const ButtonRow buttons[] = {
      {&TForm1::BitBtn9, "BitBtn9", "Ritardi e Frequenze di 12 numeri"},
      {&TForm1::BitBtn14, "BitBtn14", "Frequenze di Coppie"},
      {&TForm1::BitBtn10, "BitBtn10", "Analisi Decine"},
      {&TForm1::BitBtn15, "BitBtn15", "Analisi Blocchi"},
      {&TForm1::BitBtn11, "BitBtn11", "Analisi Cadenze"},
      {&TForm1::BitBtn16, "BitBtn16", "Pari e Dispari"},
      {&TForm1::BitBtn13, "BitBtn13", "Ritardi di Coppie"},
      {&TForm1::BitBtn17, "BitBtn17", "Frequenze su Piu' Numeri"},
      {&TForm1::BitBtn18, "BitBtn18", "Gli Ambi Più Ritardatari e Più Frequenti in Assoluto"},
      {&TForm1::e, "e", "I Numeri Più Ritardatari e Più Frequenti in Assoluto"},
      {&TForm1::BitBtn34, "BitBtn34", "Ritardi e Frequenze su Vari Gruppi"},
      {&TForm1::BitBtn69, "BitBtn69", "Ritardi e Frequenze su Cinquine e Sestine"},
      {&TForm1::BitBtn51, "BitBtn51", "Ritardi e Frequenze su Terzine e Quartine"},
      {&TForm1::BitBtn61, "BitBtn61", "Ambologia"},
      {&TForm1::BitBtn62, "BitBtn62", "Piramidazioni"},
      {&TForm1::BitBtn67, "BitBtn67", "Numeri Spia"}};
  // Sixteen buttons, each 380 pixels wide, centred, and with a stretch of 1 so they share the
  // page's height evenly.
  for (const auto& [member, name, text] : buttons) {
    auto* b = this->*member = new qv::Button(name, background, text);
    b->setFixedWidth(380);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    column->addWidget(b, 1, Qt::AlignHCenter);
  }
}

void TForm1::buildDelaysPage(QWidget* page) {
  auto* outer = new QVBoxLayout(page);
  outer->setContentsMargins(0, 0, 0, 0);
  QFrame* background = qv::look::panel("Panel17", page, Qt::white);
  background->setFrameShape(QFrame::NoFrame);
  outer->addWidget(background);
  auto* column = new QVBoxLayout(background);
  column->setContentsMargins(20, 10, 20, 10);
  column->setSpacing(10);
  const QString titleStyle = "font-weight:bold; font-size:14px; color:white;";

  QFrame* upper = qv::look::panel("Panel11", background, qv::look::kOlive);
  auto* upperLayout = new QGridLayout(upper);
  upperLayout->addWidget(caption("Ritardi e Frequenze", upper, titleStyle), 0, 0, 1, 2, Qt::AlignHCenter);
  const ButtonRow upperButtons[3][2] = {
      {{&TForm1::BitBtn39, "BitBtn39", "Analisi Blocchi"}, {&TForm1::BitBtn41, "BitBtn41", "Pari e Dispari"}},
      {{&TForm1::BitBtn36, "BitBtn36", "Ritardi e Frequenze di 12 numeri"},
       {&TForm1::BitBtn42, "BitBtn42", "Ritardi di Coppie"}},
      {{&TForm1::BitBtn43, "BitBtn43", "Frequenze su Piu' Numeri"},
       {&TForm1::BitBtn37, "BitBtn37", "Frequenze di Coppie"}}};
  // Row 0 holds the title, so the buttons go in rows 1 to 3.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c) {
      const auto& [member, name, text] = upperButtons[r][c];
      upperLayout->addWidget(this->*member = new qv::Button(name, upper, text), r + 1, c);
    }
  column->addWidget(upper);

  QFrame* lower = qv::look::panel("Panel4", background, qv::look::kOlive);
  auto* grid = new QGridLayout(lower);
  grid->setHorizontalSpacing(8);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 2);
  // Every wheel combo starts on all wheels.
  auto wheelCombo = [&](const QString& name) {
    return new qv::ComboBox(name, lower, kWheelItems, "Su Tutte le Ruote");
  };
  BitBtn5 = new qv::Button("BitBtn5", lower, "Ritardi dei 90 numeri");
  ComboBox1 = wheelCombo("ComboBox1");
  BitBtn8 = new qv::Button("BitBtn8", lower, "Frequenze dei 90 numeri");
  ComboBox2 = wheelCombo("ComboBox2");
  // The 24 blanks leave room in the caption for the count combo; a CaptionSlot keeps that combo
  // just after "Mostra i ", whatever the button's size.
  const QString blanks(24, ' ');
  BitBtn20 = new qv::Button("BitBtn20", lower, "Mostra i" + blanks + "Ambi piu' Ritardatari");
  // A child of the button, not of the panel, so that it moves with the button and can sit on top
  // of it.
  ComboBox6 = new qv::ComboBox("ComboBox6", BitBtn20, kCountItems, "10");
  new CaptionSlot(BitBtn20, ComboBox6, "Mostra i ");
  ComboBox5 = wheelCombo("ComboBox5");
  BitBtn21 = new qv::Button("BitBtn21", lower, "Mostra i" + blanks + "Ambi piu' Frequenti");
  ComboBox7 = new qv::ComboBox("ComboBox7", BitBtn21, kCountItems, "10");
  new CaptionSlot(BitBtn21, ComboBox7, "Mostra i ");
  ComboBox8 = wheelCombo("ComboBox8");
  BitBtn29 = new qv::Button("BitBtn29", lower, "Calcola le Decine che Hanno Maggiore");
  // The order (ComboBox10) and the class (ComboBox9) are read by BitBtn29Click.
  ComboBox10 = new qv::ComboBox("ComboBox10", lower, {"ritardo", "sortita", "frequenza"}, "ritardo");
  ComboBox9 = new qv::ComboBox("ComboBox9", lower, {"ambo", "terno", "quaterna", "cinquina"}, "ambo");
  for (auto* b : {BitBtn5, BitBtn8, BitBtn20, BitBtn21, BitBtn29}) b->setMinimumHeight(30);
  grid->addWidget(BitBtn5, 0, 0);
  grid->addWidget(ComboBox1, 0, 1);
  grid->addWidget(BitBtn8, 1, 0);
  grid->addWidget(ComboBox2, 1, 1);
  grid->addWidget(BitBtn20, 2, 0);
  grid->addWidget(ComboBox5, 2, 1);
  grid->addWidget(BitBtn21, 3, 0);
  grid->addWidget(ComboBox8, 3, 1);
  grid->addWidget(BitBtn29, 4, 0);
  auto* decades = new QHBoxLayout;
  decades->addWidget(ComboBox10, 1);
  decades->addWidget(caption("di", lower, "font-weight:bold; color:white;"));
  decades->addWidget(ComboBox9, 1);
  grid->addLayout(decades, 4, 1);

  // A single span, in row 5 across both columns, that every calculation on this page reads from
  // ComboBox3 and ComboBox4.
  QFrame* span = qv::look::panel("Panel2", lower, qv::look::kSilver);
  auto* spanLayout = new QHBoxLayout(span);
  spanLayout->addWidget(caption("Il calcolo verra' effettuato dalla estrazione: ", span, "font-weight:bold;"));
  ComboBox3 = new qv::ComboBox("ComboBox3", span, kSpanStartItems, "Prima Estrazione");
  spanLayout->addWidget(ComboBox3, 1);
  spanLayout->addWidget(caption("alla estrazione", span, "font-weight:bold;"));
  ComboBox4 = new qv::ComboBox("ComboBox4", span, kSpanEndItems, "Ultima Estrazione");
  spanLayout->addWidget(ComboBox4, 1);
  for (auto* combo : {ComboBox3, ComboBox4}) combo->setToolTip(kSpanHint);
  grid->addWidget(span, 5, 0, 1, 2);
  column->addWidget(lower);
  column->addStretch();
}

void TForm1::buildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  // The menu and the action that opens it both carry `name`.
  auto menu = [&](const QString& name, const QString& title) {
    QMenu* m = bar->addMenu(title);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
  };
  QMenu* file = menu("File1", "File");
  Chiudi1 = qv::addMenuItem(file, "Chiudi1", "Chiudi");
  QMenu* sistemi = menu("Sistemi1", "Sistemi");
  SistemiRidotti1 = qv::addMenuItem(sistemi, "SistemiRidotti1", "Sistemi Ridotti");
  SistemiinSestine1 = qv::addMenuItem(sistemi, "SistemiinSestine1", "Sistemi in Sestine");
  CreailTuoSistemaRidotto1 = qv::addMenuItem(sistemi, "CreailTuoSistemaRidotto1", "Crea il Tuo Sistema Ridotto");
  Cruciverba1 = qv::addMenuItem(sistemi, "Cruciverba1", "Cruciverba");
  sistemi->addSeparator();
  Memorandum1 = qv::addMenuItem(sistemi, "Memorandum1", "Memorandum");
  QMenu* metodi = menu("Cabala1", "Metodi");
  Metododelledistanze1 = qv::addMenuItem(metodi, "Metododelledistanze1", "Metodo delle Distanze");
  Imiglioridellasettimana1 = qv::addMenuItem(metodi, "Imiglioridellasettimana1", "I Migliori della Settimana");
  IlMetododelGenio1 = qv::addMenuItem(metodi, "IlMetododelGenio1", "Metodo del Genio");
  MetodoAstrale1 = qv::addMenuItem(metodi, "MetodoAstrale1", "Metodo Astrale");
  N7MetodiCabalistici1 = qv::addMenuItem(metodi, "N7MetodiCabalistici1", "7 Metodi Cabalistici");
  IMetodidellaFortuna1 = qv::addMenuItem(metodi, "IMetodidellaFortuna1", "I Metodi della Fortuna");
  MetododelleCifre1 = qv::addMenuItem(metodi, "MetododelleCifre1", "Metodo delle Cifre");
  metodi->addSeparator();
  CreailTuoMetodo1 = qv::addMenuItem(metodi, "CreailTuoMetodo1", "Crea il Tuo Metodo");
  QMenu* utility = menu("Utility1", "Utility");
  LaCabaladeiSogni1 = qv::addMenuItem(utility, "LaCabaladeiSogni1", "La Cabala dei Sogni");
  INumeridelBioritmo1 = qv::addMenuItem(utility, "INumeridelBioritmo1", "I Numeri del Bioritmo");
  ControllaseHaiVinto1 = qv::addMenuItem(utility, "ControllaseHaiVinto1", "Controlla se Hai Vinto");
  CalcolaQuantoHaiVinto1 = qv::addMenuItem(utility, "CalcolaQuantoHaiVinto1", "Calcola Quanto Hai Vinto");
  TrovaRisultatiIncrociati1 = qv::addMenuItem(utility, "TrovaRisultatiIncrociati1", "Trova Risultati Incrociati");
  NumeriSpia1 = qv::addMenuItem(utility, "NumeriSpia1", "Numeri Spia");
  Ambologia1 = qv::addMenuItem(utility, "Ambologia1", "Ambologia");
  Piramidazioni1 = qv::addMenuItem(utility, "Piramidazioni1", "Piramidazioni");
  Ciclometria1 = qv::addMenuItem(utility, "Ciclometria1", "Ciclometria");
  ProgressionidiGioco1 = qv::addMenuItem(utility, "ProgressionidiGioco1", "Progressioni di Gioco");
  utility->addSeparator();
  Memorandum2 = qv::addMenuItem(utility, "Memorandum2", "Memorandum");
  QMenu* update = menu("AggiornamentoEstr1", "Aggiornamento Estr.");
  AggiornamentoRapido1 = qv::addMenuItem(update, "AggiornamentoRapido1", "Aggiornamento Rapido Lotto");
  AggiungiEstrazione1 = qv::addMenuItem(update, "AggiungiEstrazione1", "Aggiungi Estrazioni Lotto Manualmente");
  update->addSeparator();
  AggiornamentoRapidoRuotaNazionale1 =
      qv::addMenuItem(update, "AggiornamentoRapidoRuotaNazionale1", "Aggiornamento Rapido Ruota Nazionale");
  AggiungiEstrtazioniRuotaNazManualmente1 = qv::addMenuItem(update, "AggiungiEstrtazioniRuotaNazManualmente1",
                                                            "Aggiungi Estrtazioni Ruota Naz. Manualmente");
  // "Aiuto" is an action placed on the bar itself, not a menu.
  Aiuto1 = bar->addAction("Aiuto");
  Aiuto1->setObjectName("Aiuto1");
  QMenu* info = menu("Info1", "Info");
  VisitailSito1 = qv::addMenuItem(info, "VisitailSito1", "Visita il Sito");
  Regolamento1 = qv::addMenuItem(info, "Regolamento1", "Regolamento");
}

void TForm1::FormCreate() {
  // The start's checks of the archive run first, so that the loads below see the files as those
  // checks left them.
  qv::runGuarded([this] { startLeft_ = allineaArchivio(); });
  // Engaged from here until tellStartFaults at the first show. Meanwhile loadAtStart gathers each
  // load's fault into it, and leggiArchivio holds back the warning about a cut-short record.
  startFaults_.emplace();
  // Each file loaded on its own: what one of them cannot give leaves the other shown.
  std::optional<qv::ShownFiles> files;
  // When the lock is busy, files stays empty and neither load runs; readShown's timer reads them
  // later through archivioCambiato.
  loadAtStart([&] { files = readShown(kDrawsFile | kDateList); });
  if (files) {
    loadAtStart([&] { leggiArchivio(*files); });
    loadAtStart([&] { caricaData(*files); });
  }
  // Shows the date of the draw leggiArchivio put on show, or clears the labels when there is none.
  data();
  new qv::ArchiveWatch([this] { qv::runGuarded([this] { archivioCambiato(); }); }, this);
}

// Builds the list of files to read, each with its size limit, then reads them all under one read
// lock. Only ArchiveBusy is caught: it returns empty and marks the files in unread_, while any
// other error reaches the caller with unread_ unchanged.
std::optional<qv::ShownFiles> TForm1::readShown(int files, bool wait) {
  std::vector<std::pair<QString, std::size_t>> names;
  if (files & kDrawsFile) names.emplace_back(qv::kArchiveFile, qv::kMaxArchiveBytes);
  if (files & kDateList) names.emplace_back(qv::kDateListFile, qv::kMaxDateListBytes);
  if (files & kNationalFile) names.emplace_back(qv::kNationalFileName, qv::kMaxNationalBytes);
  std::optional<qv::ShownFiles> read;
  try {
    const qv::ArchiveReadLock reading(wait);
    // The agreement of the draws file and the date list is checked under the same lock as the
    // read, so both describe the same state of the files.
    if (files & (kDrawsFile | kDateList)) checkAgreement();
    read.emplace(names);
    // Only the bits read now are cleared. A busy read of draws and dates followed by a read of the
    // dates alone leaves the draws bit set, so the notice stays and the timer keeps running.
    unread_ &= ~files;
  } catch (const qv::ArchiveBusy&) {
    unread_ |= files;
  }
  archiveBusy->setVisible(unread_ != 0);
  if (unread_) retry_->start();
  else retry_->stop();
  // What the reading did on the way (a change another copy left cut short, completed, that
  // set a file aside).
  if (const std::string notice = qv::takeArchiveNotice(); !notice.empty())
    qv::showMessage(QString::fromStdString(notice), qv::BoxIcon::Warning);
  return read;
}

void TForm1::archivioCambiato(bool wait) {
  // The national file is read again only when it was loaded, or when an earlier busy read left it
  // unread.
  const bool national = archiveState.archivio.nationalLoaded || (unread_ & kNationalFile);
  const auto files = readShown(kDrawsFile | kDateList | (national ? kNationalFile : 0), wait);
  if (!files) return;
  const int d = archiveState.estrazionecorrente;
  std::array<QString, qv::kPositions> typed;
  bool written = false;
  // A box counts as written only while a draw is shown and its text differs from what the files
  // held for that draw. Typing 45 over 12 sets written, and an untouched box does not.
  for (int p = 1; p <= qv::kPositions; ++p) {
    typed[p - 1] = caselle[p - 1]->text();
    written = written || (!tot->text().isEmpty() && typed[p - 1] != numberText(p, d));
  }
  const qv::DrawRecord seen = shownRecord_;
  // Following the archive needs both being on its last draw and no edit in progress.
  const bool onLast = d >= 1 && d == archiveState.ultimaestrazione && !written;
  // leggiArchivio moves estrazionecorrente to the new last draw, and the lines below put it back.
  // With no draw shown before (d < 1), the viewer ends on the last draw. With draw 100 shown and a
  // file shrunk to 95 draws, it shows 95.
  leggiArchivio(*files);
  caricaData(*files);
  if (national) caricarn(*files);
  // On the last draw, the user follows the archive to its new last draw; on an earlier
  // one, or over numbers the user is editing, the copy stays.
  if (d >= 1)
    archiveState.estrazionecorrente = onLast ? archiveState.ultimaestrazione : std::min(d, archiveState.ultimaestrazione);
  mostraestrazione();
  if (written) {
    // An edit of these numbers is checked against the draw as it was shown.
    for (int p = 0; p < qv::kPositions; ++p) caselle[p]->setText(typed[p]);
    // mostraestrazione took the record the new files hold; the record seen before is put back so
    // the edit is checked against it.
    shownRecord_ = seen;
  }
  if (Form72->isVisible()) Form72->copianazionale();
}

// Runs one load and turns its qv errors into entries of startFaults_ for tellStartFaults;
// startFaults_ must be engaged. Errors of other types pass through.
void TForm1::loadAtStart(const std::function<void()>& load) {
  try {
    load();
  } catch (const qv::FileError& e) {
    // A file missing is damage; a file the system does not give is a failure.
    startFaults_->emplace_back(QString::fromStdString(e.what()),
                               e.code() == 0 || e.code() == ENOENT ? qv::BoxIcon::Warning : qv::BoxIcon::Error);
  } catch (const qv::Error& e) {
    startFaults_->emplace_back(QString::fromStdString(e.what()), qv::BoxIcon::Warning);
  }
}

void TForm1::tellStartFaults() {
  // Taking the value disengages startFaults_, so the faults are told once, and later loads report
  // as they go.
  const auto faults = std::exchange(startFaults_, std::nullopt);
  const bool loadFaults = faults && !faults->empty();
  // A declined repair that leaves the main window without something the files hold says
  // what it shows: the loads' faults, or numbers that do not read.
  if (startLeft_ == qv::StartLeft::RepairDeclined && (loadFaults || !unreadNumbers_.empty())) {
    return qv::showRefusal("Attenzione: i file dell'archivio non sono stati riparati, e la finestra principale mostra "
                           "solo quello che si legge: " + shownArchive() +
                           ". Quando aggiungerai, modificherai o aggiornerai le estrazioni, o al prossimo avvio, il "
                           "programma ti proporrà di nuovo come ripararli.");
  }
  // Damage the start told: the loads only repeat it.
  if (!loadFaults || startLeft_ != qv::StartLeft::Nothing) return;
  // Told together, with the icon of the weightiest.
  QStringList texts;
  // The box takes the heaviest icon: two warnings and one error give a single box with the error
  // icon, its texts split by blank lines.
  qv::BoxIcon icon = qv::BoxIcon::Warning;
  for (const auto& [text, weight] : *faults) {
    texts << text;
    if (weight == qv::BoxIcon::Error) icon = weight;
  }
  qv::showMessage(texts.join("\n\n"), icon);
}

// Used before a file is parsed: a missing file becomes a Damage whose text names the program
// folder and says what is lost.
void TForm1::refuseMissing(const QString& name, const QString& what) {
  if (qv::fileExists(name)) return;
  throw qv::Damage("Attenzione: nella cartella del programma \"" + qv::programFolder() + "\" manca il file " +
                   name.toStdString() + ": " + what.toStdString());
}

// unreadNumbers_ is keyed by (draw, position), so the list comes sorted by draw, then by position.
std::vector<qv::UnreadNumber> TForm1::unreadList() const {
  std::vector<qv::UnreadNumber> numbers;
  for (const auto& [at, value] : unreadNumbers_) numbers.push_back({at.first, at.second, value});
  return numbers;
}

QString TForm1::unreadDraws(bool why) const {
  std::map<int, std::vector<qv::UnreadNumber>> byDraw;
  for (const qv::UnreadNumber& n : unreadList()) byDraw[n.draw].push_back(n);
  if (byDraw.empty()) return {};
  // One draw is described with its numbers. Two draws are named both. More give the first, the
  // last and how many draws there are: draws 12, 40 and 77 read "dalla n° 12 alla n° 77 (3)".
  if (byDraw.size() == 1) {
    const auto& [d, numbers] = *byDraw.begin();
    return "l'estrazione n° " + num(d) + " ha " + QString::fromStdString(qv::unreadNumbersText(numbers, why));
  }
  return "le estrazioni " + (byDraw.size() == 2 ? "n° " + num(byDraw.begin()->first) + " e n° " + num(byDraw.rbegin()->first)
                                                : "dalla n° " + num(byDraw.begin()->first) + " alla n° " +
                                                      num(byDraw.rbegin()->first) + " (" +
                                                      num(static_cast<int>(byDraw.size())) + ")") +
         " hanno numeri che non si leggono";
}

// Describes what the viewer shows for the refusal after a declined repair: the draws, their unread
// numbers, the missing dates and how far the national wheel goes.
QString TForm1::shownArchive() const {
  const int drawn = archiveState.ultimaestrazione;
  QString text = drawn == 0 ? "nessuna estrazione" : "le estrazioni dalla n° 1 alla n° " + num(drawn);
  if (const QString unread = unreadDraws(false); !unread.isEmpty())
    text += " (" + unread +
            (qv::oneUnreadNumber(unreadList()) ? ", contato come non estratto)" : ", contati come non estratti)");
  // The draws past the calendar's last that the list does not date.
  std::vector<int> undated;
  // Only draws past the calendar's last can lack a date (missingDate), so the count starts there.
  for (int d = qv::kLastCalendarDraw + 1; d <= drawn; ++d)
    if (missingDate(d)) undated.push_back(d);
  if (undated.size() == 1) text += ", con le loro date tranne quella della n° " + num(undated[0]);
  else if (!undated.empty()) text += ", con le loro date tranne " + num(static_cast<int>(undated.size())) + " che mancano";
  const qv::Archive& archivio = archiveState.archivio;
  if (!archivio.nationalLoaded) return text + ", e nessuna estrazione della Ruota Nazionale";
  // An unread national line at index 1 means not a single national draw was read.
  if (nationalUnread_ && *nationalUnread_ == 1) return text + ", e nessuna estrazione della Ruota Nazionale";
  if (nationalUnread_)
    return text + ", e la Ruota Nazionale fino all'estrazione n° " + num(*nationalUnread_ - 1 + qv::kNationalOffset);
  return text + ", e la Ruota Nazionale";
}

void TForm1::leggiArchivio() {
  if (const auto files = readShown(kDrawsFile)) leggiArchivio(*files);
}

void TForm1::readDrawsAndDates() {
  if (const auto files = readShown(kDrawsFile | kDateList)) {
    leggiArchivio(*files);
    caricaData(*files);
  }
}

void TForm1::leggiArchivio(const qv::ShownFiles& files) {
  // Cleared first, and the guard runs showArchiveState even when a throw leaves the function, so
  // the notice tells of a draws file that did not load.
  drawsRead_ = false;
  const auto notice = qScopeGuard([this] { showArchiveState(); });
  refuseMissing(qv::kArchiveFile, "l'archivio è vuoto. Per avere le estrazioni usa \"Aggiornamento Rapido\".");
  // Every draw is shown: a number that does not read is taken as not drawn.
  qv::ArchiveFile file = qv::readShownArchive(files[qv::kArchiveFile]);
  unreadNumbers_.clear();
  for (const qv::UnreadNumber& n : file.unread) unreadNumbers_[{n.draw, n.position}] = n.value;
  ArchiveState& state = archiveState;
  state.archivio.draws = std::move(file.draws);
  // The current draw moves to the last one; callers that want another draw set it afterwards
  // (scrivi, BitBtn26Click, archivioCambiato).
  state.estrazionecorrente = state.archivio.count();
  state.ultimaestrazione = state.estrazionecorrente;
  // Only the numbers and tot change here; the date and the national row wait for data() or
  // mostraestrazione from the caller.
  showNumbers(state.ultimaestrazione);
  // Every draw is loaded: one with numbers that do not read costs those numbers alone.
  drawsRead_ = true;
  // A last record cut short: the start's check of the files tells it, before what it did.
  if (file.warning && !startFaults_) qv::showRefusal(QString::fromStdString(*file.warning));
}

void TForm1::carica() {
  const auto files = readShown(kDrawsFile);
  if (!files) return;
  // Zeroed first, so that a throw from leggiArchivio leaves no draw number of the earlier archive
  // current.
  archiveState.estrazionecorrente = 0;
  leggiArchivio(*files);
  mostraestrazione();
}

void TForm1::reloadArchive(bool national) {
  const auto files = readShown(kDrawsFile | kDateList | (national ? kNationalFile : 0));
  if (!files) return;
  archiveState.estrazionecorrente = 0;
  leggiArchivio(*files);
  mostraestrazione();
  // The dates are read after the draws are shown, and data() then shows the date of the draw now
  // current; the national row comes last.
  caricaData(*files);
  data();
  if (national) caricarn(*files);
}

void TForm1::caricaData() {
  if (const auto files = readShown(kDateList)) caricaData(*files);
}

void TForm1::caricaData(const qv::ShownFiles& files) {
  datesRead_ = false;
  const auto notice = qScopeGuard([this] { showArchiveState(); });
  auto& rows = archiveState.dateestrazioni;
  // Nothing of an earlier load stays: a row the list does not give reads as no date.
  std::fill(rows.begin(), rows.end(), qv::DateRow{});
  archiveState.quantedate = 0;
  refuseMissing(qv::kDateListFile, "le estrazioni dalla n° " + num(qv::kLastCalendarDraw + 1) +
                                       " in poi non hanno una data. Per averle usa \"Aggiornamento Rapido\".");
  const qv::DateList list = qv::parseDateList(files[qv::kDateListFile]);
  archiveState.quantedate = list.count;
  // A line that does not read costs its own draw's date alone: the viewer says so there.
  std::copy(list.rows.begin(), list.rows.end(), rows.begin());
  datesRead_ = true;
}

void TForm1::ricaricaData() {
  caricaData();
  data();
}

std::optional<QString> TForm1::missingDate(int n) const {
  // Draws up to kLastCalendarDraw always have a date; a later draw whose row has day 0 gets "data
  // mancante".
  if (n <= qv::kLastCalendarDraw || archiveState.dateestrazioni[n - 1].day != 0) return std::nullopt;
  return "data mancante";
}

void TForm1::data() {
  // Taken first, so that the record of the shown draw follows tot even when no date is shown.
  ricordaMostrata();
  const std::optional<int> n = qv::tryStrToInt(tot->text().toStdString());
  const std::optional<QString> missing = n ? missingDate(*n) : std::nullopt;
  const bool dated = n && !missing;
  for (QLabel* mark : dateMarks_) mark->setVisible(dated);
  // With no draw shown, all labels are blank; with a draw that lacks its date, giornoo says "data
  // mancante" and the marks stay hidden.
  if (!dated) {
    giornoo->setText(missing.value_or(QString()));
    for (auto* label : {gg, mm, aa}) label->clear();
    return;
  }
  std::string walk;
  const qv::DrawDate date = qv::drawDate(*n, archiveState.dateestrazioni, walk);
  giornoo->setText(QString::fromStdString(date.weekday.value_or("")));
  gg->setText(num(date.day));
  mm->setText(num(date.month));
  aa->setText(num(date.year));
}

void TForm1::ricordaMostrata() {
  const auto d = qv::tryStrToInt(tot->text().toStdString());
  const ArchiveState& state = archiveState;
  // The shown draw's record, or an empty one when tot is empty or outside the archive;
  // archivioCambiato puts back the earlier one over a draw the user is editing.
  shownRecord_ = d && *d >= 1 && *d <= state.archivio.count() ? state.archivio.draws[*d - 1] : qv::DrawRecord{};
}

QString TForm1::numberAndDate(int n) const {
  const QString draw = "n° " + num(n);
  // "n° 7000 (data mancante)" for an undated draw; otherwise the number followed by formatDate's
  // "del" date.
  if (const auto missing = missingDate(n)) return draw + " (" + *missing + ")";
  std::string walk;
  const qv::DrawDate date = qv::drawDate(n, archiveState.dateestrazioni, walk);
  return draw + " " + QString::fromStdString(qv::formatDate("del", date.day, date.month, date.year));
}

TForm1::ArchiveIdentities TForm1::archiveIdentities() {
  ArchiveIdentities files;
  // Both files and both of their backups, so that a change to any of the four makes checkAgreement
  // read the pair again.
  const QString names[] = {qv::kArchiveFile, qv::kDateListFile, qv::kArchiveBackup, qv::kDateListBackup};
  for (size_t i = 0; i < files.size(); ++i) files[i] = qv::fileIdentity(names[i]);
  return files;
}

// Called after a change this program made: the files as they now are count as agreeing, so the
// next readShown skips reading the pair.
void TForm1::fileConcordi() { checked_ = {archiveIdentities(), true}; }

void TForm1::checkAgreement() {
  const ArchiveIdentities files = archiveIdentities();
  // The pair is read again only when one of the four files has changed since the last check.
  if (checked_ && checked_->first == files) return;
  bool agree = false;
  try {
    // A pair that cannot be read counts as disagreeing, just like a pair with a fault.
    agree = !qv::pairFault(qv::readPair());
  } catch (const qv::Error&) {
  }
  checked_ = {files, agree};
}

void TForm1::showArchiveState() {
  bool& whole = archiveState.readWhole;
  // The archive counts as read whole only when the draws, the dates and the agreement check all
  // succeeded.
  whole = drawsRead_ && datesRead_ && checked_ && checked_->second;
  const QString unread = unreadDraws();
  const std::vector<qv::UnreadNumber> numbers = unreadList();
  const QString shown = ": " + QString::fromStdString(qv::unreadShownText(numbers)) + ".";
  // Numbers that do not read and that no file holds whole are the user's to correct.
  const QString remedy = whole ? " " + QString::fromStdString(qv::correctionText(numbers)) + "."
                               : QString(" Aggiungendo, modificando o aggiornando l'archivio il programma proporrà di "
                                         "nuovo come rimediare.");
  // The text is set even when the line stays hidden. A whole archive with draws and no unread
  // numbers gets "non contiene estrazioni", but it is not shown because there are draws.
  archiveNotice->setText(whole && unread.isEmpty() ? "L'archivio non contiene estrazioni."
                         : unread.isEmpty()        ? "Attenzione: l'archivio non si è potuto leggere per intero." + remedy
                                                   : "Attenzione: " + unread + shown + remedy);
  archiveNotice->setVisible(!whole || !unread.isEmpty() || archiveState.ultimaestrazione == 0);
}

void TForm1::caricarn() {
  if (const auto files = readShown(kNationalFile)) caricarn(*files);
}

void TForm1::caricarn(const qv::ShownFiles& files) {
  qv::Archive& archivio = archiveState.archivio;
  // Clears the national wheel and says why. The draws of an earlier load would otherwise stay on
  // show next to a notice saying there are none.
  const auto unread = [&](const QString& why) {
    // Without its file there is no national wheel: nothing of an earlier load stays on show.
    archivio.national.clear();
    archivio.nationalLoaded = false;
    mostraNazionale();
    mostraAvvisoNazionale(why);
  };
  const QString update = "usa \"Aggiornamento Rapido Ruota Nazionale\"";
  try {
    Form71->carica(files[qv::kNationalFileName]);
  } catch (const qv::Error&) {
    // A missing file makes refuseMissing throw its Damage; a file that is there but did not read
    // rethrows the original error.
    const bool missing = !qv::fileExists(qv::kNationalFileName);
    unread(missing ? "Manca il file ruotanazionale.dat: per avere la Ruota Nazionale " + update + "."
                   : "La Ruota Nazionale non si è potuta leggere: " + update + ".");
    refuseMissing(qv::kNationalFileName,
                  "la Ruota Nazionale non si può mostrare. Per averla usa \"Aggiornamento Rapido Ruota Nazionale\".");
    throw;
  }
  qv::NationalFile file;
  try {
    file = qv::parseNationalFile(Form71->testo());
  } catch (const qv::Error&) {
    unread("La Ruota Nazionale non si è potuta leggere: " + update + ".");
    throw;
  }
  archivio.nationalLoaded = true;
  // The first national draw that did not read, counting from 1: ten draws read and then an error
  // give 11.
  nationalUnread_ = file.error ? std::optional(static_cast<int>(file.draws.size()) + 1) : std::nullopt;
  // The national draws named by the viewer's numbers, as everywhere.
  const QString readUpTo = nationalUnread_ == 1 ? QString("La Ruota Nazionale non si legge dalla sua prima estrazione, la n° ") +
                                                      num(qv::kNationalOffset + 1)
                                                : "La Ruota Nazionale si legge solo fino all'estrazione n° " +
                                                      num(nationalUnread_.value_or(1) - 1 + qv::kNationalOffset);
  mostraAvvisoNazionale(nationalUnread_ ? std::optional(readUpTo + ": per riaverla intera " +
                                              update + ".")
                                        : std::nullopt);
  // A complete load replaces the national wheel, so a shorter file leaves no stale draws.
  if (!file.error) {
    archivio.national = file.draws;
  } else {
    if (archivio.national.size() < file.draws.size()) archivio.national.resize(file.draws.size());
    std::copy(file.draws.begin(), file.draws.end(), archivio.national.begin());
  }
  mostraNazionale();
  // Thrown only after the readable part is on show, so loadAtStart can gather it at start.
  if (file.error) throw qv::Damage(*file.error);
}

void TForm1::mostraAvvisoNazionale(const std::optional<QString>& why) {
  nationalNotice->setText(why.value_or(QString()));
  nationalNotice->setVisible(why.has_value());
}

void TForm1::mostraNazionale() {
  // With no draw shown `tot` is empty and there is no draw to follow; a national draw
  // from the line the load stopped at on is not known.
  const qv::Archive& archivio = archiveState.archivio;
  const auto m = qv::tryStrToInt(tot->text().toStdString());
  const int k = m.value_or(0) - qv::kNationalOffset;
  const int held = static_cast<int>(archivio.national.size());
  // A national draw the file does not hold is not shown as zeros: it is not known.
  nationalBeyond_ = archivio.nationalLoaded && m && !nationalUnread_ && k > held;
  // The row shows numbers only when the file is loaded, a draw is shown, and the draw is neither
  // at or past the first unread line nor past the file's end.
  const bool known = archivio.nationalLoaded && m && !(nationalUnread_ && k >= *nationalUnread_) && !nationalBeyond_;
  for (int i = 1; i <= 5; ++i) rn[i - 1]->setText(known ? num(archivio.cell(qv::kPositions + i, k)) : QString());
  // A file that holds fewer national draws than the archive's: the row says so.
  const int last = archiveState.ultimaestrazione - qv::kNationalOffset;
  // The short-file notice applies only to a file read whole; otherwise caricarn's notice about the
  // unread line stays.
  if (archivio.nationalLoaded && !nationalUnread_)
    mostraAvvisoNazionale(held >= last ? std::nullopt
                                       : std::optional((held == 0 ? QString("Il file ruotanazionale.dat non ha estrazioni")
                                                                  : "La Ruota Nazionale arriva solo all'estrazione n° " +
                                                                        num(held + qv::kNationalOffset)) +
                                                       ": per avere le successive usa \"Aggiornamento Rapido Ruota "
                                                       "Nazionale\"."));
}

QString TForm1::numberText(int p, int d) const {
  // A number repeated in its wheel is shown as it is; "?" where no number from 1 to 90 is.
  const auto unread = unreadNumbers_.find({d, p});
  // A position that read is shown from the archive's cell; an unread one shows its value when that
  // value is a number, else "?".
  if (unread == unreadNumbers_.end()) return num(archiveState.archivio.cell(p, d));
  return qv::unknownNumber({d, p, unread->second}) ? QString("?") : num(unread->second);
}

void TForm1::showNumbers(int d) {
  // A d outside the archive empties every box and tot, and tot being empty is how other methods
  // tell that no draw is shown.
  const bool held = d >= 1 && d <= archiveState.archivio.count();
  for (int p = 1; p <= qv::kPositions; ++p) {
    qv::EditBox* box = caselle[p - 1];
    box->setText(held ? numberText(p, d) : QString());
    const auto unread = unreadNumbers_.find({d, p});
    // Only positions that did not read get a tooltip, which tells what the file holds there.
    box->setToolTip(unread == unreadNumbers_.end()
                        ? QString()
                        : "Il file arcena.sl1 ha qui " +
                              QString::fromStdString(qv::unreadNumberText({d, p, unread->second})) +
                              ": le statistiche lo contano come non estratto.");
  }
  tot->setText(held ? num(d) : QString());
  ricordaMostrata();
}

void TForm1::mostraestrazione() {
  showNumbers(archiveState.estrazionecorrente);
  data();
  mostraNazionale();
}

qv::ShownDraw TForm1::estrazioneMostrata() const {
  qv::ShownDraw shown;
  // A number that does not read reaches the other windows as not drawn, unless typed over.
  const auto d = qv::tryStrToInt(tot->text().toStdString());
  for (int p = 0; p < qv::kPositions; ++p) {
    const QString text = caselle[p]->text();
    // An unread number that is still shown as the file gave it goes out as "0". With position 7
    // shown "?", the other windows get "0"; once the user types 33 there, they get "33".
    const bool unread = d && unreadNumbers_.contains({*d, p + 1}) && text == numberText(p + 1, *d);
    shown.caselle[p] = unread ? "0" : text;
  }
  shown.tot = tot->text();
  shown.giornoo = giornoo->text();
  shown.gg = gg->text();
  shown.mm = mm->text();
  shown.aa = aa->text();
  // The windows of the national wheel take a draw past the national file as one without a
  // national draw.
  for (int i = 0; i < 5; ++i) shown.nazionale[i] = nationalBeyond_ ? QString("0") : rn[i]->text();
  return shown;
}

void TForm1::muovi(qv::Move move) {
  switch (move) {
    case qv::Move::Back: BitBtn1Click(); break;
    case qv::Move::Forward: BitBtn2Click(); break;
    case qv::Move::First: BitBtn3Click(); break;
    case qv::Move::Last: BitBtn4Click(); break;
    // Moves other than these four do nothing.
    default: break;
  }
}

void TForm1::cerca(const QString& text) { Edit7->write(text); }

void TForm1::aggiorna() { SpeedButton3Click(); }

void TForm1::mostra() {
  show();
  raise();
}

void TForm1::BitBtn1Click() {
  // The messages are held back while sharedFlags.simulazione is 1, and the draw then stays put.
  if (archiveState.estrazionecorrente - 1 >= 1) {
    --archiveState.estrazionecorrente;
    mostraestrazione();
  } else if (sharedFlags.simulazione != 1) {
    qv::showMessage("Nessuna estrazione precedente");
  }
}

void TForm1::BitBtn2Click() {
  if (archiveState.estrazionecorrente + 1 <= archiveState.ultimaestrazione) {
    ++archiveState.estrazionecorrente;
    mostraestrazione();
  } else if (sharedFlags.simulazione != 1) {
    qv::showMessage("Nessuna estrazione successiva");
  }
}

void TForm1::BitBtn3Click() {
  archiveState.estrazionecorrente = 1;
  mostraestrazione();
}

void TForm1::BitBtn4Click() {
  archiveState.estrazionecorrente = archiveState.ultimaestrazione;
  mostraestrazione();
}

void TForm1::Edit7Change() {
  // An empty text leaves the draw as it is and only hides SpeedButton3.
  if (!Edit7->text().isEmpty()) {
    const int n = qv::toInt(Edit7->text());
    if (n < 1) {
      qv::showMessage("Estrazione non esistente");
    } else if (n > archiveState.ultimaestrazione) {
      qv::showMessage("Estrazione non esistente");
      archiveState.estrazionecorrente = archiveState.ultimaestrazione;
      mostraestrazione();
    } else {
      archiveState.estrazionecorrente = n;
      mostraestrazione();
    }
  }
  SpeedButton3->setVisible(!Edit7->text().isEmpty());
}

void TForm1::SpeedButton3Click() {
  const QString saved = Edit7->text();
  Edit7->write("1");
  Edit7->write(saved);
}

void TForm1::BitBtn7Click() {
  if (Edit8->text().isEmpty()) {
    qv::showMessage("Di quante estrazioni vuoi spostarti avanti? Scrivi il numero nell'apposita casella");
    Edit8->setFocus();
    return;
  }
  // The sum is taken as long long, so a large step is not cut before spostaA clamps it.
  const long long count = qv::toInt(Edit8->text());
  spostaA(count + qv::toInt(tot->text()));
}

void TForm1::BitBtn6Click() {
  if (Edit8->text().isEmpty()) {
    qv::showMessage("Di quante estrazioni vuoi spostarti indietro? Scrivi il numero nell'apposita casella");
    Edit8->setFocus();
    return;
  }
  const long long shown = qv::toInt(tot->text());
  // Going back 250 from draw 100 gives -150, which spostaA clamps to draw 1 after its message.
  spostaA(shown - qv::toInt(Edit8->text()));
}

void TForm1::spostaA(long long target) {
  // A target outside 1 to the last draw is clamped to the nearer end, with a message.
  if (target > archiveState.ultimaestrazione) {
    qv::showMessage("Questa estrazione non esiste");
    archiveState.estrazionecorrente = archiveState.ultimaestrazione;
  } else if (target < 1) {
    qv::showMessage("Questa estrazione non esiste");
    archiveState.estrazionecorrente = 1;
  } else {
    archiveState.estrazionecorrente = static_cast<int>(target);
  }
  mostraestrazione();
}

namespace {

// The wheel of `wheelCombo` and the span of the page "Ritardi e Frequenze", checked
// before anything changes (a span text that is no number throws the conversion
// error, a wheel that is none of the items is refused); the span combos then hold
// the resolved draw numbers.
struct NinetyChoice {
  int wheel;
  qv::Span span;
};
NinetyChoice sceltaNovanta(const qv::ComboBox* wheelCombo, qv::ComboBox* first, qv::ComboBox* last) {
  const qv::Span span =
      qv::resolveSpan(first->text().toStdString(), last->text().toStdString(), archiveState.ultimaestrazione);
  const std::optional<int> wheel = qv::wheelOfItem(wheelCombo->text().toStdString());
  if (!wheel) throw qv::Error("Ruota non valida: scegli una delle ruote dell'elenco");
  // The combos are written only once both checks have passed, so a refused choice leaves them as
  // the user typed them.
  first->write(num(span.first));
  last->write(num(span.last));
  return {*wheel, span};
}

}  // namespace

void TForm1::BitBtn5Click() {
  const NinetyChoice choice = sceltaNovanta(ComboBox1, ComboBox3, ComboBox4);
  Form2->mostraRitardi(qv::computeDelays(archiveState.archivio, choice.wheel, choice.span), choice.span,
                       ComboBox1->text(), ComboBox4->text(), false);
}

std::vector<std::pair<qv::ComboBox*, QString>> TForm1::scelte(const qv::SceltaCalcolo& scelta) const {
  // An empty field of the choice leaves its combo as it is.
  const std::pair<qv::ComboBox*, const QString&> choices[] = {{ComboBox1, scelta.ruotaRitardi},
                                                              {ComboBox2, scelta.ruotaFrequenze},
                                                              {ComboBox3, scelta.dalla},
                                                              {ComboBox4, scelta.alla},
                                                              {ComboBox9, scelta.classeDecine},
                                                              {ComboBox10, scelta.ordineDecine}};
  std::vector<std::pair<qv::ComboBox*, QString>> chosen;
  // The texts are copied here, so the result does not depend on `scelta` outliving the call.
  for (const auto& [combo, text] : choices)
    if (!text.isEmpty()) chosen.emplace_back(combo, text);
  return chosen;
}

void TForm1::scegliCalcolo(const qv::SceltaCalcolo& scelta) {
  for (const auto& [combo, text] : scelte(scelta)) combo->write(text);
}

QString TForm1::allaEstrazione() const { return ComboBox4->text(); }

// A value outside these three cases calculates nothing.
void TForm1::calcola(qv::MainCalc calcolo) {
  switch (calcolo) {
    case qv::MainCalc::Ritardi: return BitBtn5Click();
    case qv::MainCalc::Frequenze: return BitBtn8Click();
    case qv::MainCalc::Decine: return BitBtn29Click();
  }
}

void TForm1::ricalcola(qv::MainCalc calcolo, const qv::SceltaCalcolo& scelta) {
  const auto chosen = scelte(scelta);
  std::vector<QString> previous;
  // The earlier texts are kept so that a calculation that throws leaves the combos as they were
  // before. The error is then passed on.
  for (const auto& [combo, text] : chosen) previous.push_back(combo->text());
  scegliCalcolo(scelta);
  try {
    calcola(calcolo);
  } catch (...) {
    for (std::size_t i = 0; i < chosen.size(); ++i) chosen[i].first->write(previous[i]);
    throw;
  }
}

void TForm1::BitBtn8Click() {
  const NinetyChoice choice = sceltaNovanta(ComboBox2, ComboBox3, ComboBox4);
  Form3->mostraSortite(qv::computeOutings(archiveState.archivio, choice.wheel, choice.span), choice.span,
                       ComboBox2->text(), ComboBox4->text(), false);
}

void TForm1::BitBtn29Click() {
  // The class and the span are checked before anything changes; an order that is none
  // of the items ranks nothing.
  const std::optional<int> classe = qv::sceltaVoce(
      ComboBox9, qv::kClassItems, "Attenzione: scegli la classe dall'elenco (ambo, terno, quaterna o cinquina)");
  if (!classe) return;
  const int last = archiveState.ultimaestrazione;
  const std::optional<int> typedEnd = qv::tryStrToInt(ComboBox4->text().toStdString());
  const std::optional<qv::Span> span = qv::sceltaIntervallo(ComboBox3, ComboBox4, qv::PastLastDraw::Clipped);
  if (!span) return;
  // The message only tells; the span was already clipped to the last draw.
  if (typedEnd && *typedEnd > last && Form30->principale())
    qv::showMessage("Non esistono estrazioni successive alla " + num(last));
  // The main window counts a draw for a pair's delay when the pair's wheel was drawn.
  Form30->calcolaCoppie({.span = *span,
                         .threshold = *classe + 2,
                         .rule = qv::PairDelayRule::WheelDrawn,
                         .ordine = ComboBox10->text(),
                         .classe = ComboBox9->text(),
                         .fine = ComboBox4->text(),
                         .principale = true});
}

void TForm1::mostraAmbi(bool frequenti) {
  // Wheel, span and count are checked before anything changes.
  qv::ComboBox* wheelCombo = frequenti ? ComboBox8 : ComboBox5;
  qv::ComboBox* countCombo = frequenti ? ComboBox7 : ComboBox6;
  const std::optional<int> wheel = qv::wheelOfItem(wheelCombo->text().toStdString());
  if (!wheel) throw qv::Error("Ruota non valida: scegli una delle ruote dell'elenco");
  const qv::Span span = qv::checkRankingSpan(ComboBox3->text().toStdString(), ComboBox4->text().toStdString(),
                                             archiveState.ultimaestrazione, qv::PastLastDraw::AsTyped);
  // The combos are written only after the wheel, the span and the count have all been checked.
  const std::size_t count = qv::listCount(countCombo->text().toStdString(), qv::kPairs);
  ComboBox3->write(num(span.first));
  ComboBox4->write(num(span.last));
  const qv::RankingMode mode = frequenti ? qv::RankingMode::Outings : qv::RankingMode::Delays;
  // At least five pairs are computed even for a smaller count typed in, and Form17 gets `count` to
  // show.
  Form17->mostraAmbi(qv::computeWheelPairs(archiveState.archivio, mode, *wheel, span, std::max<std::size_t>(count, 5)),
                     count, wheelCombo->text(), countCombo->text());
}

void TForm1::BitBtn20Click() { mostraAmbi(false); }

void TForm1::BitBtn21Click() { mostraAmbi(true); }

void TForm1::ricalcolaAmbi(bool frequenti, const QString& ruota, const QString& quanti) {
  // An empty `ruota` means the count changes: ricalcolaAmbi(true, "", "20") writes 20 into
  // ComboBox7. A wheel goes into ComboBox8 or ComboBox5 instead.
  qv::ComboBox* combo = frequenti ? (ruota.isEmpty() ? ComboBox7 : ComboBox8) : (ruota.isEmpty() ? ComboBox6 : ComboBox5);
  qv::writeThenRun(combo, ruota.isEmpty() ? quanti : ruota, [this, frequenti] { mostraAmbi(frequenti); });
}

void TForm1::FormShow() {
  mostraAvvisi();
  // After the first show startFaults_ is empty, so the national file is loaded directly and its
  // errors reach showEvent's runGuarded.
  if (!startFaults_) return caricarn();
  // The first show loads the national file as part of the start, then tells every fault of the
  // start at once.
  loadAtStart([this] { caricarn(); });
  tellStartFaults();
}

void TForm1::showEvent(QShowEvent* event) {
  // The window is centred only on the first show asked for by the program, not on one the window
  // system makes itself.
  if (!centred_ && !event->spontaneous()) {
    centred_ = true;
    qv::centreWindow(this);
  }
  QMainWindow::showEvent(event);
  // FormShow runs on each show the program asks for; a show the window system makes itself does
  // not reload.
  if (!event->spontaneous()) qv::runGuarded([this] { FormShow(); });
}

void TForm1::closeEvent(QCloseEvent* event) {
  // Closing the main window quits the whole program, whatever other windows are open.
  event->accept();
  qv::quitApplication();
}
