#include "main/main_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "archive/national.h"
#include "archive/national_loader_window.h"
#include "main/notices.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "shared/errors.h"
#include "shared/look.h"
#include "shared/state.h"
#include "shared/web.h"
#include "statistics/delay_window.h"
#include "statistics/frequency_window.h"

TForm1* Form1 = nullptr;

namespace {

const QStringList kWheelNames = {"Bari",   "Cagliari", "Firenze", "Genova", "Milano", "Napoli",
                                 "Palermo", "Roma",    "Torino",  "Venezia", "R. Naz."};
// Object names of the wheel name labels, Bari to the national wheel.
const QStringList kWheelLabels = {"Label3",  "Label4",  "Label5",  "Label12", "Label11", "Label10",
                                  "Label15", "Label14", "Label13", "Label16", "Label35"};

const QStringList kWheelItems = {"Su Tutte le Ruote", "Su Bari",    "Su Cagliari", "Su Firenze",
                                 "Su Genova",         "Su Milano",  "Su Napoli",   "Su Palermo",
                                 "Su Roma",           "Su Torino",  "Su Venezia"};
const QStringList kCountItems = {"5", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"};
const QStringList kSpanStartItems = {"Prima Estrazione", "500",  "1000", "1500", "2000",
                                     "2500",             "3000", "3500", "4000", "4500",
                                     "5000",             "5500", "6000", "6500"};
const QStringList kSpanEndItems = {"500",  "1000", "1500", "2000", "2500", "3000", "3500",
                                   "4000", "4500", "5000", "5500", "6000", "6500", "Ultima Estrazione"};
const char* kSpanHint = "In questo campo e' anche possibile scrivere un numero manualmente";

// The object name of the viewer box of archive position p (1..50).
QString boxName(int p) {
  if (p <= 5) return QString("Edit%1").arg(p);
  if (p <= 10) return QString("e%1").arg(p);
  return QString("Edit%1").arg(p + 2);
}

QString num(int value) { return QString::number(value); }

// Keeps a child control inside the blank stretch of a button's caption, after `prefix`.
class CaptionSlot : public QObject {
 public:
  CaptionSlot(QPushButton* button, QWidget* child, QString prefix)
      : QObject(button), button_(button), child_(child), prefix_(std::move(prefix)) {
    button->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) place();
    return false;
  }

 private:
  void place() {
    const QFontMetrics fm(button_->font());
    const int textWidth = fm.horizontalAdvance(button_->text());
    const int x = (button_->width() - textWidth) / 2 + fm.horizontalAdvance(prefix_);
    child_->setGeometry(x, (button_->height() - 22) / 2, 52, 22);
  }
  QPushButton* button_;
  QWidget* child_;
  QString prefix_;
};

QLabel* caption(const QString& text, QWidget* parent, const QString& style = {}) {
  auto* label = new QLabel(text, parent);
  if (!style.isEmpty()) label->setStyleSheet(style);
  return label;
}

}  // namespace

TForm1::TForm1() {
  setObjectName("Form1");
  setWindowTitle("Quadrivento");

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
  resize(764, 489 + menuBar()->sizeHint().height());

  BitBtn1->onClick = [this] { BitBtn1Click(); };
  BitBtn2->onClick = [this] { BitBtn2Click(); };
  BitBtn3->onClick = [this] { BitBtn3Click(); };
  BitBtn4->onClick = [this] { BitBtn4Click(); };
  BitBtn6->onClick = [this] { BitBtn6Click(); };
  BitBtn7->onClick = [this] { BitBtn7Click(); };
  SpeedButton3->onClick = [this] { SpeedButton3Click(); };
  Edit7->onChange = [this] { Edit7Change(); };
  wireOpeners();
  connectArchiveWriters();
  BitBtn5->onClick = [this] { BitBtn5Click(); };
  BitBtn8->onClick = [this] { BitBtn8Click(); };
}

qv::Button* TForm1::makeButton(const QString& name, const QString& caption, QWidget* parent) {
  return new qv::Button(name, parent, caption);
}

qv::Button* TForm1::button(const QString& name) const { return findChild<qv::Button*>(name); }

QFrame* TForm1::buildDrawPanel() {
  QFrame* panel = qv::look::panel("Panel1", nullptr, qv::look::kCream);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->setSpacing(4);

  auto* top = new QHBoxLayout;
  Image6 = new qv::Label("Image6", panel,
                         "<span style='font-size:22px; font-weight:bold; font-style:italic; color:#0b5d1e;'>"
                         "Quadri<span style='color:#b8860b;'>vento</span></span>");
  Image6->setCursor(Qt::PointingHandCursor);
  Image6->setToolTip(qv::web::kProductAddress);
  SpeedButton1 = makeButton("SpeedButton1", "", panel);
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
  for (int w = 0; w < 11; ++w) {
    auto* name = new qv::Label(kWheelLabels[w], panel, kWheelNames[w]);
    name->setStyleSheet(w < 10 ? "font-weight:bold; color:#000080;" : "font-weight:bold; color:#8b0000;");
    nomiRuote[w] = name;
    grid->addWidget(name, w, 0);
    for (int i = 0; i < 5; ++i) {
      auto* box = new qv::EditBox(w < 10 ? boxName(5 * w + i + 1) : QString("rn%1").arg(i + 1), panel, "22");
      box->setFont(boxFont);
      box->setAlignment(Qt::AlignCenter);
      box->setFixedWidth(38);
      if (w < 10) caselle[5 * w + i] = box;
      else rn[i] = box;
      grid->addWidget(box, w, i + 1);
    }
  }
  layout->addLayout(grid);

  auto* number = new QHBoxLayout;
  number->addWidget(caption("Estrazione Visualizzata N:", panel, "font-weight:bold;"));
  tot = new qv::Label("tot", panel, "tot");
  tot->setStyleSheet("font-weight:bold; color:#b00000; font-size:14px;");
  number->addWidget(tot);
  number->addStretch();
  layout->addLayout(number);

  auto* date = new QHBoxLayout;
  date->addWidget(caption("Di", panel, "font-weight:bold;"));
  giornoo = new qv::Label("giornoo", panel, "_______");
  gg = new qv::Label("gg", panel, "___");
  mm = new qv::Label("mm", panel, "___");
  aa = new qv::Label("aa", panel, "___");
  for (auto* label : {giornoo, gg, mm, aa}) label->setStyleSheet("font-weight:bold; color:#000080;");
  date->addWidget(giornoo);
  date->addSpacing(6);
  date->addWidget(gg);
  date->addWidget(caption("/", panel));
  date->addWidget(mm);
  date->addWidget(caption("/", panel));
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
  BitBtn1 = makeButton("BitBtn1", "Indietro", page);
  BitBtn1->setIcon(qv::look::arrowIcon(false));
  BitBtn2 = makeButton("BitBtn2", "Avanti", page);
  BitBtn2->setIcon(qv::look::arrowIcon(true));
  BitBtn2->setLayoutDirection(Qt::RightToLeft);
  BitBtn3 = makeButton("BitBtn3", "1° Estrazione", page);
  BitBtn4 = makeButton("BitBtn4", "Ultima Estraz.", page);
  nav1->addWidget(BitBtn1);
  nav1->addWidget(BitBtn2);
  nav2->addWidget(BitBtn3);
  nav2->addWidget(BitBtn4);
  left->addLayout(nav1);
  left->addLayout(nav2);
  left->addStretch();
  BitBtn35 = makeButton("BitBtn35", "Modifica Data Estr.", page);
  left->addWidget(BitBtn35);
  columns->addLayout(left);

  // Middle column: fifteen openers of equal width.
  auto* middle = new QVBoxLayout;
  middle->setSpacing(3);
  const QList<QPair<QString, QString>> middleButtons = {
      {"BitBtn74", "Ruota Nazionale"},
      {"BitBtn38", "Estratto Determinato"},
      {"BitBtn40", "Progressioni di Gioco"},
      {"BitBtn44", "Ambi Più Ritard. e Più Freq."},
      {"BitBtn45", "Numeri Più Ritard. e Più Freq."},
      {"BitBtn46", "Ritardi e Frequenze su Vari Gruppi"},
      {"BitBtn68", "Rit e Freq su Cinquine e Sestine"},
      {"BitBtn75", "Rit e Freq su Terzine e Quartine"},
      {"BitBtn50", "Trova Risultati Incrociati"},
      {"BitBtn59", "Ambologia"},
      {"BitBtn60", "Piramidazioni"},
      {"BitBtn66", "Numeri Spia"},
      {"BitBtn64", "La Cabala dei Sogni"},
      {"BitBtn65", "I Numeri del Bioritmo"},
      {"BitBtn70", "Ciclometria"}};
  for (const auto& [name, text] : middleButtons) {
    auto* b = makeButton(name, text, page);
    b->setMinimumWidth(200);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    middle->addWidget(b);
  }
  columns->addLayout(middle);

  // Right column: the maker's logo, the search panel and the feature buttons.
  auto* right = new QVBoxLayout;
  right->setSpacing(3);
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
  SpeedButton3 = makeButton("SpeedButton3", "", search);
  SpeedButton3->setIcon(qv::look::refreshIcon());
  SpeedButton3->setFlat(true);
  SpeedButton3->setToolTip("Aggiorna");
  SpeedButton3->setFixedSize(26, 24);
  SpeedButton3->hide();
  searchLayout->addWidget(SpeedButton3, 0, 2);
  BitBtn27 = makeButton("BitBtn27", "", search);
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
  BitBtn6 = makeButton("BitBtn6", "Indietro", search);
  BitBtn6->setIcon(qv::look::arrowIcon(false));
  BitBtn7 = makeButton("BitBtn7", "Avanti", search);
  BitBtn7->setIcon(qv::look::arrowIcon(true));
  BitBtn7->setLayoutDirection(Qt::RightToLeft);
  moveButtons->addWidget(BitBtn6);
  moveButtons->addWidget(BitBtn7);
  searchLayout->addLayout(moveButtons, 2, 0, 1, 4);
  right->addWidget(search);

  auto* addRow = new QHBoxLayout;
  BitBtn12 = makeButton("BitBtn12", "Aggiungi Estrazione", page);
  BitBtn28 = makeButton("BitBtn28", " ", page);
  BitBtn28->setIcon(qv::look::helpIcon());
  BitBtn28->setToolTip("Help");
  BitBtn28->setFixedWidth(30);
  BitBtn26 = makeButton("BitBtn26", "Modifica Estrazione", page);
  addRow->addWidget(BitBtn12);
  addRow->addWidget(BitBtn28);
  addRow->addWidget(BitBtn26);
  right->addLayout(addRow);
  right->addWidget(makeButton("BitBtn73", "Aggiornamento Rapido", page));
  const QList<QPair<QPair<QString, QString>, QPair<QString, QString>>> pairs = {
      {{"BitBtn24", "Controlla se Hai Vinto"}, {"BitBtn25", "Calcola Quanto Hai Vinto"}},
      {{"BitBtn30", "Metodo delle Distanze"}, {"BitBtn31", "Il metodo del Genio"}},
      {{"BitBtn23", "I Migliori della Settimana"}, {"BitBtn32", "Il Metodo Astrale"}},
      {{"BitBtn22", "7 Metodi Cabalistici"}, {"BitBtn19", "I Metodi della Fortuna"}},
      {{"BitBtn71", "Il Metodo delle Cifre"}, {"BitBtn48", "Crea il Tuo Metodo"}},
      {{"BitBtn47", "Sistemi Ridotti"}, {"BitBtn52", "Sistema Cruciverba"}},
      {{"BitBtn63", "Sistemi in Sestine"}, {"BitBtn49", "Crea il Tuo Sistema"}}};
  for (const auto& [a, b] : pairs) {
    auto* row = new QHBoxLayout;
    row->addWidget(makeButton(a.first, a.second, page));
    row->addWidget(makeButton(b.first, b.second, page));
    right->addLayout(row);
  }
  right->addStretch();
  columns->addLayout(right);

  // Banner along the bottom.
  QFrame* banner = qv::look::panel("Panel5", page, Qt::white);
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
  const QList<QPair<QString, QString>> buttons = {
      {"BitBtn9", "Ritardi e Frequenze di 12 numeri"},
      {"BitBtn14", "Frequenze di Coppie"},
      {"BitBtn10", "Analisi Decine"},
      {"BitBtn15", "Analisi Blocchi"},
      {"BitBtn11", "Analisi Cadenze"},
      {"BitBtn16", "Pari e Dispari"},
      {"BitBtn13", "Ritardi di Coppie"},
      {"BitBtn17", "Frequenze su Piu' Numeri"},
      {"BitBtn18", "Gli Ambi Più Ritardatari e Più Frequenti in Assoluto"},
      {"e", "I Numeri Più Ritardatari e Più Frequenti in Assoluto"},
      {"BitBtn34", "Ritardi e Frequenze su Vari Gruppi"},
      {"BitBtn69", "Ritardi e Frequenze su Cinquine e Sestine"},
      {"BitBtn51", "Ritardi e Frequenze su Terzine e Quartine"},
      {"BitBtn61", "Ambologia"},
      {"BitBtn62", "Piramidazioni"},
      {"BitBtn67", "Numeri Spia"}};
  for (const auto& [name, text] : buttons) {
    auto* b = makeButton(name, text, background);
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
  const QString upperButtons[3][2][2] = {
      {{"BitBtn39", "Analisi Blocchi"}, {"BitBtn41", "Pari e Dispari"}},
      {{"BitBtn36", "Ritardi e Frequenze di 12 numeri"}, {"BitBtn42", "Ritardi di Coppie"}},
      {{"BitBtn43", "Frequenze su Piu' Numeri"}, {"BitBtn37", "Frequenze di Coppie"}}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c)
      upperLayout->addWidget(makeButton(upperButtons[r][c][0], upperButtons[r][c][1], upper), r + 1, c);
  column->addWidget(upper);

  QFrame* lower = qv::look::panel("Panel4", background, qv::look::kOlive);
  auto* grid = new QGridLayout(lower);
  grid->setHorizontalSpacing(8);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 2);
  auto wheelCombo = [&](const QString& name) {
    return new qv::ComboBox(name, lower, kWheelItems, "Su Tutte le Ruote");
  };
  BitBtn5 = makeButton("BitBtn5", "Ritardi dei 90 numeri", lower);
  ComboBox1 = wheelCombo("ComboBox1");
  BitBtn8 = makeButton("BitBtn8", "Frequenze dei 90 numeri", lower);
  ComboBox2 = wheelCombo("ComboBox2");
  const QString blanks(24, ' ');
  BitBtn20 = makeButton("BitBtn20", "Mostra i" + blanks + "Ambi piu' Ritardatari", lower);
  ComboBox6 = new qv::ComboBox("ComboBox6", BitBtn20, kCountItems, "10");
  new CaptionSlot(BitBtn20, ComboBox6, "Mostra i ");
  ComboBox5 = wheelCombo("ComboBox5");
  BitBtn21 = makeButton("BitBtn21", "Mostra i" + blanks + "Ambi piu' Frequenti", lower);
  ComboBox7 = new qv::ComboBox("ComboBox7", BitBtn21, kCountItems, "10");
  new CaptionSlot(BitBtn21, ComboBox7, "Mostra i ");
  ComboBox8 = wheelCombo("ComboBox8");
  BitBtn29 = makeButton("BitBtn29", "Calcola le Decine che Hanno Maggiore", lower);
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
  auto menu = [&](const QString& name, const QString& title) {
    QMenu* m = bar->addMenu(title);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
  };
  QMenu* file = menu("File1", "File");
  qv::addMenuItem(file, "Chiudi1", "Chiudi");
  QMenu* sistemi = menu("Sistemi1", "Sistemi");
  qv::addMenuItem(sistemi, "SistemiRidotti1", "Sistemi Ridotti");
  qv::addMenuItem(sistemi, "SistemiinSestine1", "Sistemi in Sestine");
  qv::addMenuItem(sistemi, "CreailTuoSistemaRidotto1", "Crea il Tuo Sistema Ridotto");
  qv::addMenuItem(sistemi, "Cruciverba1", "Cruciverba");
  sistemi->addSeparator();
  qv::addMenuItem(sistemi, "Memorandum1", "Memorandum");
  QMenu* metodi = menu("Cabala1", "Metodi");
  qv::addMenuItem(metodi, "Metododelledistanze1", "Metodo delle Distanze");
  qv::addMenuItem(metodi, "Imiglioridellasettimana1", "I Migliori della Settimana");
  qv::addMenuItem(metodi, "IlMetododelGenio1", "Metodo del Genio");
  qv::addMenuItem(metodi, "MetodoAstrale1", "Metodo Astrale");
  qv::addMenuItem(metodi, "N7MetodiCabalistici1", "7 Metodi Cabalistici");
  qv::addMenuItem(metodi, "IMetodidellaFortuna1", "I Metodi della Fortuna");
  qv::addMenuItem(metodi, "MetododelleCifre1", "Metodo delle Cifre");
  metodi->addSeparator();
  qv::addMenuItem(metodi, "CreailTuoMetodo1", "Crea il Tuo Metodo");
  QMenu* utility = menu("Utility1", "Utility");
  qv::addMenuItem(utility, "LaCabaladeiSogni1", "La Cabala dei Sogni");
  qv::addMenuItem(utility, "INumeridelBioritmo1", "I Numeri del Bioritmo");
  qv::addMenuItem(utility, "ControllaseHaiVinto1", "Controlla se Hai Vinto");
  qv::addMenuItem(utility, "CalcolaQuantoHaiVinto1", "Calcola Quanto Hai Vinto");
  qv::addMenuItem(utility, "TrovaRisultatiIncrociati1", "Trova Risultati Incrociati");
  qv::addMenuItem(utility, "NumeriSpia1", "Numeri Spia");
  qv::addMenuItem(utility, "Ambologia1", "Ambologia");
  qv::addMenuItem(utility, "Piramidazioni1", "Piramidazioni");
  qv::addMenuItem(utility, "Ciclometria1", "Ciclometria");
  qv::addMenuItem(utility, "ProgressionidiGioco1", "Progressioni di Gioco");
  utility->addSeparator();
  qv::addMenuItem(utility, "Memorandum2", "Memorandum");
  QMenu* update = menu("AggiornamentoEstr1", "Aggiornamento Estr.");
  qv::addMenuItem(update, "AggiornamentoRapido1", "Aggiornamento Rapido Lotto");
  qv::addMenuItem(update, "AggiungiEstrazione1", "Aggiungi Estrazioni Lotto Manualmente");
  update->addSeparator();
  qv::addMenuItem(update, "AggiornamentoRapidoRuotaNazionale1", "Aggiornamento Rapido Ruota Nazionale");
  qv::addMenuItem(update, "AggiungiEstrtazioniRuotaNazManualmente1", "Aggiungi Estrtazioni Ruota Naz. Manualmente");
  QAction* help = bar->addAction("Aiuto");
  help->setObjectName("Aiuto1");
  QMenu* info = menu("Info1", "Info");
  qv::addMenuItem(info, "VisitailSito1", "Visita il Sito");
  qv::addMenuItem(info, "Regolamento1", "Regolamento");

  connect(findChild<QAction*>("Chiudi1"), &QAction::triggered, this, [] { qv::quitApplication(); });
}

void TForm1::FormCreate() {
  qv::runGuarded([this] { allineaArchivio(); });
  leggiArchivio();
  caricaData();
  data();
}

void TForm1::leggiArchivio() {
  qv::ArchiveFile file = qv::parseArchiveFile(qv::readFile("arcena.sl1"));
  archivio.draws = std::move(file.draws);
  estrazionecorrente = archivio.count();
  ultimaestrazione = estrazionecorrente;
  for (int p = 1; p <= qv::kPositions; ++p) caselle[p - 1]->setText(num(archivio.cell(p, estrazionecorrente)));
  tot->setText(num(ultimaestrazione));
  if (file.warning) qv::showMessage(QString::fromStdString(*file.warning));
}

void TForm1::carica() {
  estrazionecorrente = 0;
  leggiArchivio();
  mostraestrazione();
}

void TForm1::caricaData() {
  const qv::DateList list = qv::parseDateList(qv::readFile("datelista.txt"));
  quantedate = list.count;
  std::copy(list.rows.begin(), list.rows.end(), dateestrazioni.begin());
  if (list.error) throw qv::Error(*list.error);
}

void TForm1::ricaricaData() {
  caricaData();
  data();
}

void TForm1::data() {
  const int n = qv::toInt(tot->text());
  const qv::DrawDate date = qv::drawDate(n, dateestrazioni, walkWeekday_);
  if (date.weekday) giornoo->setText(QString::fromStdString(*date.weekday));
  gg->setText(num(date.day));
  mm->setText(num(date.month));
  aa->setText(num(date.year));
}

void TForm1::caricarn() {
  try {
    Form71->Button2Click();
  } catch (const qv::Error&) {
    // Without its file there is no national wheel: nothing of an earlier load stays on show.
    archivio.national.clear();
    archivio.nationalLoaded = false;
    mostraNazionale();
    throw;
  }
  const qv::NationalFile file = qv::parseNationalFile(Form71->testo());
  archivio.nationalLoaded = true;
  // A complete load replaces the national wheel, so a shorter file leaves no stale draws.
  if (!file.error) {
    archivio.national = file.draws;
  } else {
    if (archivio.national.size() < file.draws.size()) archivio.national.resize(file.draws.size());
    std::copy(file.draws.begin(), file.draws.end(), archivio.national.begin());
  }
  mostraNazionale();
  if (file.error) throw qv::Error(*file.error);
}

void TForm1::mostraNazionale() {
  // With no archive loaded `tot` keeps its design text and there is no draw to follow.
  const auto m = qv::tryStrToInt(tot->text().toStdString());
  for (int i = 1; i <= 5; ++i)
    rn[i - 1]->setText(archivio.nationalLoaded && m
                           ? num(archivio.cell(qv::kPositions + i, *m - qv::kNationalOffset))
                           : QString());
}

void TForm1::mostraestrazione() {
  const int d = estrazionecorrente;
  for (int p = 1; p <= qv::kPositions; ++p) caselle[p - 1]->setText(num(archivio.cell(p, d)));
  tot->setText(num(d));
  data();
  mostraNazionale();
}

void TForm1::BitBtn1Click() {
  if (estrazionecorrente - 1 >= 1) {
    --estrazionecorrente;
    mostraestrazione();
  } else if (simulazione != 1) {
    qv::showMessage("Nessuna estrazione precedente");
  }
}

void TForm1::BitBtn2Click() {
  if (estrazionecorrente + 1 <= ultimaestrazione) {
    ++estrazionecorrente;
    mostraestrazione();
  } else if (simulazione != 1) {
    qv::showMessage("Nessuna estrazione successiva");
  }
}

void TForm1::BitBtn3Click() {
  estrazionecorrente = 1;
  mostraestrazione();
}

void TForm1::BitBtn4Click() {
  estrazionecorrente = ultimaestrazione;
  mostraestrazione();
}

void TForm1::Edit7Change() {
  if (!Edit7->text().isEmpty()) {
    const int n = qv::toInt(Edit7->text());
    if (n < 1) {
      qv::showMessage("Estrazione non esistente");
    } else if (n > ultimaestrazione) {
      qv::showMessage("Estrazione non esistente");
      estrazionecorrente = ultimaestrazione;
      mostraestrazione();
    } else {
      estrazionecorrente = n;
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
  const int count = qv::toInt(Edit8->text());
  const int target = count + qv::toInt(tot->text());
  if (target > ultimaestrazione) {
    qv::showMessage("Questa estrazione non esiste");
    estrazionecorrente = ultimaestrazione;
  } else if (target < 1) {
    qv::showMessage("Questa estrazione non esiste");
    estrazionecorrente = 1;
  } else {
    estrazionecorrente = target;
  }
  mostraestrazione();
}

void TForm1::BitBtn6Click() {
  if (Edit8->text().isEmpty()) {
    qv::showMessage("Di quante estrazioni vuoi spostarti indietro? Scrivi il numero nell'apposita casella");
    Edit8->setFocus();
    return;
  }
  const int shown = qv::toInt(tot->text());
  const int target = shown - qv::toInt(Edit8->text());
  if (target < 1) {
    qv::showMessage("Questa estrazione non esiste");
    estrazionecorrente = 1;
  } else if (target > ultimaestrazione) {
    qv::showMessage("Questa estrazione non esiste");
    estrazionecorrente = ultimaestrazione;
  } else {
    estrazionecorrente = target;
  }
  mostraestrazione();
}

TForm1::NinetyChoice TForm1::sceltaNovanta(const qv::ComboBox* wheelCombo) {
  const qv::Span span =
      qv::resolveSpan(ComboBox3->text().toStdString(), ComboBox4->text().toStdString(), ultimaestrazione);
  const std::optional<int> wheel = qv::wheelOfItem(wheelCombo->text().toStdString());
  if (!wheel) throw qv::Error("Ruota non valida: scegli una delle ruote dell'elenco");
  ComboBox3->write(num(span.first));
  ComboBox4->write(num(span.last));
  return {*wheel, span};
}

void TForm1::BitBtn5Click() {
  const NinetyChoice choice = sceltaNovanta(ComboBox1);
  Form2->mostraRitardi(qv::computeDelays(archivio, choice.wheel, choice.span), choice.span, ComboBox1->text(),
                       ComboBox4->text(), false);
}

void TForm1::BitBtn8Click() {
  const NinetyChoice choice = sceltaNovanta(ComboBox2);
  Form3->mostraSortite(qv::computeOutings(archivio, choice.wheel, choice.span), choice.span, ComboBox2->text(),
                       ComboBox4->text(), false);
}

void TForm1::FormShow() {
  mostraAvvisi();
  caricarn();
}

void TForm1::showEvent(QShowEvent* event) {
  if (!centred_ && !event->spontaneous()) {
    centred_ = true;
    qv::centreWindow(this);
  }
  QMainWindow::showEvent(event);
  if (!event->spontaneous()) qv::runGuarded([this] { FormShow(); });
}

void TForm1::closeEvent(QCloseEvent* event) {
  event->accept();
  qv::quitApplication();
}
