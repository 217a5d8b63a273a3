/*
 * Computes and shows the biorhythm numbers in a window built entirely in the constructor. The user
 * types a birth date, picks a reference day on the calendar and presses "Calcola"; BitBtn1Click
 * checks the date and wheel, counts the days lived, and stores the cycle days and nine numbers in
 * calcolo_. Repainting, phase signs, numbers and money bags then all read from calcolo_.
 * segueOggi_ says whether the reference day follows today, and impostando_ tells the program's own
 * calendar changes apart from the user's clicks. Saved birth dates live in a text file: mettipop
 * rebuilds both popup menus from it, and every save or deletion rewrites the file and then calls
 * mettipop.
 */
#include "methods/biorhythm_window.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <functional>

#include "archive/archive_state.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "shared/look.h"
#include "shared/receivers.h"
#include "shared/report.h"
#include "shared/result_controls.h"
#include "shared/settings_files.h"
#include "shared/text.h"
#include "shared/tips.h"

TForm62* Form62 = nullptr;

namespace {

using qv::Cycle;

// Shown by BitBtn1Click and Image27Click when the edit's text does not read as a date.
const char* kDataNonValida = "Data non valida!";
// The chart caption before any calculation and after "Pulisci"; BitBtn1Click writes these same
// words followed by the birth date.
const char* kCaptionGrafico = "Il Bioritmo Calcolato sulla Data:";
// The help text that BitBtn5 shows.
const char* kAiuto =
    "Inserisci una data di nascita nell'apposita finestra e premi il pulsante \"Calcola\". Otterrai il bioritmo per "
    "la data inserita e i numeri lotto calcolati sul bioritmo. Potrai calcolare i numeri su Tutte le Ruote o su una "
    "determinata ruota impostando la ruota desiderata tramite l'apposita finestra in basso e ripremendo il pulsante "
    "\"Calcola\". Per tua comodità potrai salvare una data inserita cliccando l'icona a forma di Dischetto; per poi "
    "riprendere una data salvata ti basterà cliccare col tasto destro del mouse sul dischetto e scegliere la data da "
    "impostare. Potrai anche eliminare una data salvata cliccando col tasto destro sull'icona \"Gomma da Cancellare\" "
    "e selezionando la data da eliminare. Potrai anche cambiare \"Data Attuale\" (tramite le freccette rosse per "
    "cambiare mese e cliccando su un giorno per cambiare giorno) per calcolare i numeri del bioritmo in date "
    "precedenti o future. Passando con il mouse sulle icone del bioritmo otterrai le spiegazioni relative ad esse, e "
    "se accanto ai numeri del bioritmo apparirà un sacchetto di denaro vorrà dire che quel determinato ciclo si trova "
    "in una fase positiva e di crescita, momento ideale quindi per giocare i numeri suggeriti. Una volta calcolati i "
    "numeri potrai esportarli a Memorandum. Inoltre potrai stampare l'intera schermata del Bioritmo.";
// mettipop sets this tip when there is no saved date and the eraser icon is hidden, and the next
// one when both icons are visible.
const char* kHintUnaIcona = "TIP: Passa con il mouse sopra l'icona (Dischetto) per vederne la spiegazione.";
const char* kHintDueIcone = "TIP: Passa con il mouse sopra le icone (Dischetto o Gomma) per vederne la spiegazione.";
// Indexed by month minus one in dataodierna, so January (1) maps to index 0.
const char* kMesi[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                       "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};

// The colours of each cycle: its wave and zero line, its day mark.
const QColor kOnda[] = {QColor(255, 0, 0), QColor(59, 255, 0), QColor(0, 42, 255)};
// The outer colour of the square that marks each cycle's day; like kOnda, it is indexed in kCycles
// order.
const QColor kSegno[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
// The inner core of every day mark, whatever the cycle.
const QColor kGiallo(255, 255, 0);

// A cycle's colour where it hardly stands out from the chart's navy (the intellectual blue):
// a light shade of its hue, which carries the wave as a casing and writes the row's caption.
QColor chiaro(const QColor& onda) {
  // The result is also a flag: PaintBox1Paint compares it with the input and draws a wide casing
  // only when the two differ.
  return qv::look::contrast(onda, qv::look::kNavy) < 3 ? onda.lighter(160) : onda;
}

// The chart: the paint box hands its painting to the window.
class Grafico : public QWidget {
 public:
  // The fixed 545×180 size holds the chart's drawing coordinates, including zero lines drawn out
  // to x = 537.
  Grafico(QWidget* parent, std::function<void(QPainter&)> paint) : QWidget(parent), paint_(std::move(paint)) {
    setObjectName("PaintBox1");
    setFixedSize(545, 180);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Painting runs through qv::runGuarded, as the calendar's change handler does.
    qv::runGuarded([&] { paint_(painter); });
  }

 private:
  std::function<void(QPainter&)> paint_;
};

enum class Icona { Fulmine, Felice, Triste, Su, Giu, Sacchetto, Dischetto, Gomma };

// Draws one icon on a transparent 22×22 pixmap with antialiasing and a thin black outline; every
// case sets its own fill before drawing.
QPixmap disegna(Icona icona) {
  QPixmap pixmap(22, 22);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  switch (icona) {
    case Icona::Fulmine:
      painter.setBrush(QColor(255, 220, 0));
      painter.drawPolygon(QPolygon({{13, 1}, {4, 12}, {10, 12}, {7, 21}, {18, 8}, {12, 8}, {16, 1}}));
      break;
    case Icona::Felice:
    case Icona::Triste:
      painter.setBrush(icona == Icona::Felice ? QColor(255, 230, 0) : QColor(150, 190, 255));
      painter.drawEllipse(2, 2, 18, 18);
      painter.setBrush(Qt::black);
      painter.drawEllipse(7, 7, 2, 2);
      painter.drawEllipse(13, 7, 2, 2);
      painter.setBrush(Qt::NoBrush);
      // Qt arc angles are in sixteenths of a degree, counted from three o'clock. The smile runs
      // from 200° through 140° to 340°, the lower half of the face, while the frown runs from 20°
      // to 160°, the upper half.
      if (icona == Icona::Felice)
        painter.drawArc(6, 8, 10, 8, 200 * 16, 140 * 16);
      else
        painter.drawArc(6, 13, 10, 8, 20 * 16, 140 * 16);
      break;
    case Icona::Su:
      painter.setBrush(QColor(0, 170, 0));
      painter.drawPolygon(QPolygon({{11, 1}, {20, 11}, {15, 11}, {15, 20}, {7, 20}, {7, 11}, {2, 11}}));
      break;
    case Icona::Giu:
      painter.setBrush(QColor(220, 0, 0));
      painter.drawPolygon(QPolygon({{11, 20}, {20, 10}, {15, 10}, {15, 1}, {7, 1}, {7, 10}, {2, 10}}));
      break;
    case Icona::Sacchetto:
      painter.setBrush(QColor(190, 140, 60));
      painter.drawEllipse(2, 6, 18, 15);
      painter.drawRect(8, 2, 6, 5);
      // The pen is switched from the black outline to a light gold so the euro sign stands out on
      // the brown bag.
      painter.setPen(QColor(255, 240, 120));
      painter.setFont(QFont("Arial", 8, QFont::Bold));
      painter.drawText(QRect(2, 8, 18, 12), Qt::AlignCenter, "€");
      break;
    case Icona::Dischetto:
      painter.setBrush(QColor(30, 60, 160));
      painter.drawRect(2, 2, 18, 18);
      painter.setBrush(Qt::white);
      painter.drawRect(6, 3, 10, 7);
      painter.setBrush(QColor(200, 200, 200));
      painter.drawRect(6, 13, 10, 6);
      break;
    case Icona::Gomma:
      painter.setBrush(QColor(240, 130, 150));
      painter.drawRect(2, 7, 10, 9);
      painter.setBrush(QColor(60, 90, 200));
      painter.drawRect(11, 7, 9, 9);
      break;
  }
  return pixmap;
}

// Gives every sign, bag and date icon the same fixed 22×22 size, matching the pixmap, so rows keep
// their alignment; the name goes to qv::Label unchanged.
qv::Label* icona(const QString& name, QWidget* parent, Icona kind, const QString& hint) {
  auto* label = new qv::Label(name, parent);
  label->setPixmap(disegna(kind));
  label->setFixedSize(22, 22);
  label->setToolTip(hint);
  return label;
}

// A caption and its white shadow one pixel lower right, in a box of their own.
qv::look::ShadowedLabel ombreggiata(QWidget* parent, const QString& name, const QString& shadow, const QString& text,
                                    const QColor& colour, int size, QWidget** box) {
  *box = new QWidget(parent);
  (*box)->setFixedSize(size, 20);
  // The parent's font is made bold. The text rectangle is one pixel smaller than the box on each
  // axis, which leaves room for the shadow's one-pixel offset.
  QFont font = parent->font();
  font.setBold(true);
  return qv::look::shadowedLabel(*box, name, shadow, text, colour, font, QRect(0, 0, size - 1, 19));
}

// The saved birth dates file sits inside the files folder.
QString percorsoDate() { return QDir(qv::filesFolder()).filePath(qv::kBirthDatesFile); }

// A missing file reads as no lines. The read is capped at kMaxSettingsBytes.
std::vector<std::string> righeDate(const QString& path) {
  return qv::fileExists(path) ? qv::splitLines(qv::readFile(path, qv::kMaxSettingsBytes)) : std::vector<std::string>{};
}

}  // namespace

// Builds four areas from top to bottom: birth date, reference day, chart with signs, and the
// numbers with the command buttons. All result widgets start hidden, and the handlers are bound at
// the end.
TForm62::TForm62() : qv::Window("Form62", "I Numeri del Bioritmo - Quadrivento") {
  centreAtFirstShow();
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel("I Numeri del Bioritmo", this);
  title->setStyleSheet("font-size:16pt; font-weight:bold; color:navy;");
  title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);

  auto* top = new QHBoxLayout;
  layout->addLayout(top);

  // The birth date.
  auto* birth = qv::look::panel("Panel1", this, qv::look::kTeal);
  auto* birthLayout = new QVBoxLayout(birth);
  auto* birthHead = new QLabel("Scrivi la Tua Data di Nascita", birth);
  birthHead->setStyleSheet("font-weight:bold; color:white;");
  birthLayout->addWidget(birthHead);
  auto* format = new QLabel("Formato: gg/mm/aaaa", birth);
  format->setStyleSheet("color:yellow;");
  birthLayout->addWidget(format);
  auto* field = new QHBoxLayout;
  MaskEdit1 = new qv::EditBox("MaskEdit1", birth);
  // In the mask, 0 requires a digit and 9 only permits one, so the year can be left short;
  // readDate then refuses such text and no calculation happens.
  MaskEdit1->setInputMask("00/00/9999;_");
  MaskEdit1->setText("01/01/1970");
  MaskEdit1->setFixedWidth(96);
  field->addWidget(MaskEdit1);
  Image27 = icona("Image27", birth, Icona::Dischetto,
                  "Clicca col Tasto Sinistro per Salvare Questa Data (Clicca col tasto destro per vedere le date "
                  "salvate).");
  Image31 = icona("Image31", birth, Icona::Gomma,
                  "Elimina Una Data Salvata (clicca col tasto destro per scegliere una data da eliminare).");
  // Stays hidden until mettipop finds at least one saved date.
  Image31->hide();
  field->addWidget(Image27);
  field->addWidget(Image31);
  field->addStretch();
  // mettipop later replaces this tip with kHintUnaIcona or kHintDueIcone, depending on whether any
  // dates are saved.
  Image47 =
      qv::tipIcon("Image47", birth, "TIP: Passa con il mouse sopra l''icona (Dischetto) per vederne la spiegazione.");
  Image47->show();
  field->addWidget(Image47);
  birthLayout->addLayout(field);
  // The two menus start empty. mettipop fills them, and a right click on Image27 or Image31 pops
  // them up.
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName("PopupMenu2");
  auto* search = new QLabel("Cerca i Numeri del Bioritmo per la data", birth);
  search->setStyleSheet("color:white;");
  birthLayout->addWidget(search);
  QWidget* birthBox = nullptr;
  // The caption starts with the same text as the edit, and MaskEdit1Change keeps the two in step
  // from then on.
  const auto birthLabels = ombreggiata(birth, "Label13", "Label14", "01/01/1970", qv::look::kNavy, 120, &birthBox);
  Label13 = birthLabels.coloured;
  Label14 = birthLabels.white;
  birthLayout->addWidget(birthBox);
  BitBtn1 = new qv::Button("BitBtn1", birth, "Calcola");
  birthLayout->addWidget(BitBtn1);
  birthLayout->addStretch();
  top->addWidget(birth);

  // The reference day.
  auto* reference = qv::look::panel("Panel2", this, qv::look::kOlive);
  auto* referenceLayout = new QVBoxLayout(reference);
  auto* referenceHead = new QHBoxLayout;
  auto* odierna = new QLabel("Data Odierna", reference);
  odierna->setStyleSheet("font-weight:bold; color:white;");
  referenceHead->addWidget(odierna);
  QWidget* dateBox = nullptr;
  // A placeholder; dataodierna overwrites it with the calendar's day when the window is shown.
  const auto dateLabels =
      ombreggiata(reference, "Label9", "Label10", "23 Novembre 2006", qv::look::kMaroon, 150, &dateBox);
  Label9 = dateLabels.coloured;
  Label10 = dateLabels.white;
  referenceHead->addWidget(dateBox);
  referenceHead->addStretch();
  BitBtn5 = qv::helpButton("BitBtn5", reference, qv::HelpLook::Plain);
  referenceHead->addWidget(BitBtn5);
  referenceLayout->addLayout(referenceHead);
  auto* calendarRow = new QHBoxLayout;
  SpeedButton2 = new qv::Button("SpeedButton2", reference);
  SpeedButton2->setIcon(qv::look::arrowIcon(false));
  SpeedButton2->setToolTip("Spostati Indietro di 1 Mese");
  Calendar1 = new QCalendarWidget(reference);
  Calendar1->setObjectName("Calendar1");
  Calendar1->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
  Calendar1->setFirstDayOfWeek(Qt::Sunday);
  Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  // With the navigation bar hidden, the month changes only through SpeedButton1 and SpeedButton2.
  Calendar1->setNavigationBarVisible(false);
  Calendar1->setSelectedDate(qv::today());
  Calendar1->setToolTip("Clicca su un numero per cambiare la \"Data Odierna\"");
  Calendar1->setFixedSize(250, 150);
  SpeedButton1 = new qv::Button("SpeedButton1", reference);
  SpeedButton1->setIcon(qv::look::arrowIcon(true));
  SpeedButton1->setToolTip("Spostati in Avanti di 1 Mese");
  calendarRow->addWidget(SpeedButton2);
  calendarRow->addWidget(Calendar1);
  calendarRow->addWidget(SpeedButton1);
  referenceLayout->addLayout(calendarRow);
  // Shown by Calendar1Change only while the reference day no longer follows today.
  SpeedButton3 = new qv::Button("SpeedButton3", reference, "Azzera");
  SpeedButton3->setToolTip("Azzera");
  SpeedButton3->hide();
  referenceLayout->addWidget(SpeedButton3, 0, Qt::AlignRight);
  top->addWidget(reference, 1);

  // The chart and the phase signs.
  auto* chart = qv::look::panel("Panel3", this, qv::look::kNavy);
  auto* chartLayout = new QGridLayout(chart);
  QWidget* captionBox = nullptr;
  const auto chartLabels = ombreggiata(chart, "Label7", "Label8", kCaptionGrafico, qv::look::kMaroon, 360, &captionBox);
  Label7 = chartLabels.coloured;
  Label8 = chartLabels.white;
  chartLayout->addWidget(captionBox, 0, 0);
  Image80 =
      qv::tipIcon("Image80", chart, "TIP: Passa con il mouse sopra le icone del bioritmo per vederne la spiegazione.");
  Image80->hide();
  qv::keepRoomWhenHidden(Image80);
  chartLayout->addWidget(Image80, 0, 1, Qt::AlignRight);
  // The chart widget does no drawing of its own and hands every paint to PaintBox1Paint.
  PaintBox1 = new Grafico(chart, [this](QPainter& painter) { PaintBox1Paint(painter); });
  chartLayout->addWidget(PaintBox1, 1, 0);
  auto* signs = new QGridLayout;
  const char* righe[] = {"Fisico:", "Emotivo:", "Intellettuale:"};
  // One row per cycle, in kCycles order. The emotional and intellectual rows add "2" and "3" to
  // the icon names, so the physical row has "fulmine" and the others "fulmine2" and "fulmine3".
  for (int c = 0; c < 3; ++c) {
    auto* name = new QLabel(righe[c], chart);
    name->setStyleSheet(QString("font-weight:bold; color:%1;").arg(chiaro(kOnda[c]).name()));
    signs->addWidget(name, c, 0);
    const QString suffix = c ? QString::number(c + 1) : QString();
    // Captures c by reference; this is correct only because the lambda is called within the same
    // iteration that creates it.
    auto segno = [&](std::array<qv::Label*, 3>& set, const char* base, Icona kind, const char* hint, int column) {
      set[static_cast<size_t>(c)] = icona(base + suffix, chart, kind, hint);
      set[static_cast<size_t>(c)]->hide();
      qv::keepRoomWhenHidden(set[static_cast<size_t>(c)]);
      signs->addWidget(set[static_cast<size_t>(c)], c, column);
    };
    // The lightning, happy and sad icons share column 1, and the two arrows share column 2;
    // mettiscritte decides which of them are visible.
    segno(fulmine, "fulmine", Icona::Fulmine, "Giorno Critico (Cambio da Positivo a Negativo o Viceversa)", 1);
    segno(felice, "felice", Icona::Felice, "Fase Positiva", 1);
    segno(triste, "triste", Icona::Triste, "Fase Negativa", 1);
    segno(frecciasu, "frecciasu", Icona::Su, "In Fase di Crescita", 2);
    segno(frecciagiu, "frecciagiu", Icona::Giu, "In Fase di Calo", 2);
  }
  // The minimum widths keep the sign columns from collapsing while every icon in them is hidden.
  signs->setColumnMinimumWidth(1, 24);
  signs->setColumnMinimumWidth(2, 24);
  signs->setRowStretch(3, 1);
  chartLayout->addLayout(signs, 1, 1);
  layout->addWidget(chart);

  // The numbers.
  auto* bottom = new QHBoxLayout;
  auto* numbers = qv::look::panel("Panel4", this, qv::look::kTeal);
  auto* numbersLayout = new QGridLayout(numbers);
  auto* numbersHead = new QLabel("I Numeri Ricavati dal Tuo Bioritmo", numbers);
  numbersHead->setStyleSheet("font-weight:bold; color:white;");
  numbersLayout->addWidget(numbersHead, 0, 0, 1, 6);
  // The nine labels are named f1 to i3. Their slot c*3 + b follows the f1 f2 f3 e1 e2 e3 i1 i2 i3
  // order of the computed numbers; e2, for example, has c = 1 and b = 1, so it lands in slot 4.
  const char* nomi[] = {"f", "e", "i"};
  const char* stili[] = {"color:white; background:red;", "color:navy; background:lime;",
                         "color:yellow; background:blue;"};
  const char* sacco[] = {"Fisico", "Emotivo", "Intellettuale"};
  for (int c = 0; c < 3; ++c) {
    auto* name = new QLabel(righe[c], numbers);
    name->setStyleSheet("font-weight:bold; color:white;");
    numbersLayout->addWidget(name, c + 1, 0);
    for (int b = 0; b < 3; ++b) {
      auto* label = new qv::Label(QString("%1%2").arg(nomi[c]).arg(b + 1), numbers);
      label->setFixedSize(28, 22);
      label->setAlignment(Qt::AlignCenter);
      label->setStyleSheet(QString("font-weight:bold; %1").arg(stili[c]));
      label->hide();
      qv::keepRoomWhenHidden(label);
      numeri[static_cast<size_t>(c * 3 + b)] = label;
      numbersLayout->addWidget(label, c + 1, b + 1);
    }
    // The bag names are fs1, es1 and is1; trovabuoni shows a bag next to its cycle's row.
    auto* bag = icona(QString("%1s1").arg(nomi[c]), numbers, Icona::Sacchetto,
                      QString("Indica che il Ciclo %1 è in una fase Positiva e di Crescita, è quindi il momento più "
                              "giusto per giocare i numeri del Ciclo %1.")
                          .arg(sacco[c]));
    bag->hide();
    qv::keepRoomWhenHidden(bag);
    sacchetti[static_cast<size_t>(c)] = bag;
    numbersLayout->addWidget(bag, c + 1, 4);
  }
  numbersLayout->setColumnMinimumWidth(4, 24);
  auto* play = new QLabel("Da Giocare", numbers);
  play->setStyleSheet("font-weight:bold; color:white;");
  numbersLayout->addWidget(play, 1, 5);
  QStringList wheels;
  for (const std::string& wheel : qv::biorhythmWheels()) wheels << QString::fromStdString(wheel);
  // The wheel list comes from biorhythmWheels, and "Su Tutte le Ruote" is selected at start.
  ComboBox5 = new qv::ComboBox("ComboBox5", numbers, wheels, "Su Tutte le Ruote");
  numbersLayout->addWidget(ComboBox5, 2, 5);
  bottom->addWidget(numbers, 1);

  auto* buttons = new QVBoxLayout;
  BitBtn4 = new qv::Button("BitBtn4", this, "Stampa Schermata");
  BitBtn4->setIcon(qv::look::printerIcon());
  BitBtn17 = new qv::Button("BitBtn17", this, "Esporta a MemoranduM");
  BitBtn3 = new qv::Button("BitBtn3", this, "Pulisci");
  BitBtn2 = new qv::Button("BitBtn2", this, "Chiudi");
  // Print, export and clear stay disabled until a calculation exists. BitBtn1Click enables them
  // and BitBtn3Click disables them again.
  for (qv::Button* b : {BitBtn4, BitBtn17, BitBtn3}) b->setEnabled(false);
  for (qv::Button* b : {BitBtn4, BitBtn17, BitBtn3, BitBtn2}) {
    // Widens each button by 8 pixels beyond its size hint.
    b->setMinimumWidth(b->sizeHint().width() + 8);
    buttons->addWidget(b);
  }
  bottom->addLayout(buttons);
  layout->addLayout(bottom);
  setDefaultButton(BitBtn1);

  qv::bind(BitBtn1, this, &TForm62::BitBtn1Click);
  qv::bind(BitBtn2, this, &TForm62::BitBtn2Click);
  qv::bind(BitBtn3, this, &TForm62::BitBtn3Click);
  qv::bind(BitBtn4, this, &TForm62::BitBtn4Click);
  qv::bind(BitBtn5, this, &TForm62::BitBtn5Click);
  qv::bind(BitBtn17, this, &TForm62::BitBtn17Click);
  qv::bind(SpeedButton1, this, &TForm62::SpeedButton1Click);
  qv::bind(SpeedButton2, this, &TForm62::SpeedButton2Click);
  qv::bind(SpeedButton3, this, &TForm62::SpeedButton3Click);
  qv::bind(MaskEdit1, this, &TForm62::MaskEdit1Change);
  MaskEdit1->onEnter = qv::handler(this, &TForm62::MaskEdit1Enter);
  qv::bind(Image27, this, &TForm62::Image27Click);
  qv::bind(Image31, this, &TForm62::Image31Click);
  // The birth panel's tip icon and the chart's tip icon share one handler.
  qv::bind(Image47, this, &TForm62::Image80Click);
  qv::bind(Image80, this, &TForm62::Image80Click);
  for (qv::Label* image : {Image27, Image31}) image->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu opens where the right click happened, mapped from icon coordinates to screen
  // coordinates.
  connect(Image27, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(Image27->mapToGlobal(at)); });
  connect(Image31, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu2->popup(Image31->mapToGlobal(at)); });
  // selectionChanged also fires on the program's own changes. impostando_ is true only inside
  // impostaCalendario, so only a user's click stops the following of today. The flag is updated
  // before Calendar1Change runs, because that handler reads it to decide whether SpeedButton3 is
  // shown.
  connect(Calendar1, &QCalendarWidget::selectionChanged, this, [this] {
    if (!impostando_) segueOggi_ = false;
    qv::runGuarded(qv::handler(this, &TForm62::Calendar1Change));
  });
}

// --- Showing, reference day, commands ---------------------------------------------------

void TForm62::FormShow() {
  // Moves the calendar forward to the current day if it follows today; a window reopened on a
  // later day would otherwise show a stale day.
  if (segueOggi_) impostaCalendario(qv::today(), true);
  dataodierna();
  mettipop();
  // Overwrites the edit with the first saved date, if any, every time the window is shown.
  leggipop();
  BitBtn1->setFocus();
}

// While following today, this returns the current day even if the calendar's selection is older.
QDate TForm62::dataRiferimento() const { return segueOggi_ ? qv::today() : Calendar1->selectedDate(); }

// A date set by the program; a day clicked by the user stops the following of today.
void TForm62::impostaCalendario(const QDate& date, bool segueOggi) {
  // The flag is stored before the selection changes so that Calendar1Change, reached through the
  // signal, sees the new value.
  segueOggi_ = segueOggi;
  impostando_ = true;
  Calendar1->setSelectedDate(date);
  impostando_ = false;
}

void TForm62::dataodierna() {
  const QDate date = Calendar1->selectedDate();
  // The day is written without a leading zero, for example "5 Marzo 2024".
  const QString text = QString("%1 %2 %3").arg(date.day()).arg(kMesi[date.month() - 1]).arg(date.year());
  Label9->setText(text);
  Label10->setText(text);
}

void TForm62::Calendar1Change() {
  dataodierna();
  SpeedButton3->setVisible(!segueOggi_);
}

// Goes back to today in follow mode and refreshes the label directly, instead of relying on the
// change handler.
void TForm62::SpeedButton3Click() {
  impostaCalendario(qv::today(), true);
  SpeedButton3->hide();
  dataodierna();
}

void TForm62::SpeedButton1Click() {
  const QDate date = Calendar1->selectedDate();
  // Steps from the first of the month: with 31 March selected, the selection becomes 1 April.
  // Following today stops.
  impostaCalendario(QDate(date.year(), date.month(), 1).addMonths(1), false);
}

void TForm62::SpeedButton2Click() {
  const QDate date = Calendar1->selectedDate();
  impostaCalendario(QDate(date.year(), date.month(), 1).addMonths(-1), false);
}

// On entering the edit, its content is replaced with an empty value.
void TForm62::MaskEdit1Enter() { MaskEdit1->write({}); }

void TForm62::MaskEdit1Change() {
  Label13->setText(MaskEdit1->text());
  Label14->setText(MaskEdit1->text());
}

// Undoes a calculation. It returns the reference day to today, hides every result widget, resets
// the wheel and disables the result buttons. It then drops calcolo_ and flips the two flags, so
// the repaint shows the bare waves with the olive corner mark.
void TForm62::BitBtn3Click() {
  SpeedButton3Click();
  Label13->clear();
  Label14->clear();
  Label7->setText(kCaptionGrafico);
  Label8->setText(kCaptionGrafico);
  for (qv::Label* label : numeri) label->hide();
  for (const auto* set : {&felice, &triste, &fulmine, &frecciasu, &frecciagiu})
    for (qv::Label* sign : *set) sign->hide();
  ComboBox5->write("Su Tutte le Ruote");
  for (qv::Button* b : {BitBtn3, BitBtn17, BitBtn4}) b->setEnabled(false);
  for (qv::Label* bag : sacchetti) bag->hide();
  Image80->hide();
  // With calcolo_ empty, BitBtn17Click exports nothing and the painter draws no day marks.
  calcolo_.reset();
  bioritmocalcolato = false;
  bioritmoazzerato = true;
  PaintBox1->repaint();
}

void TForm62::BitBtn2Click() { close(); }

void TForm62::BitBtn4Click() { qv::stampaSchermata(this); }

void TForm62::BitBtn5Click() { qv::showMessage(kAiuto); }

// --- "Calcola" --------------------------------------------------------------------------

void TForm62::BitBtn1Click() {
  // Both checks return before any state changes, so a refused date or wheel leaves the previous
  // result on screen.
  const QString nascita = MaskEdit1->text();
  const auto birth = qv::readDate(nascita.toStdString());
  if (!birth) {
    qv::showMessage(kDataNonValida);
    return;
  }
  const QString ruota = ComboBox5->text();
  const auto positions = qv::basePositions(ruota.toStdString());
  if (!positions) {
    qv::showMessage("Ruota non valida! Scegli una delle ruote dell'elenco \"Da Giocare\".");
    return;
  }
  // Refreshes the reference day if it follows today, so the current day is used after midnight.
  if (segueOggi_) impostaCalendario(qv::today(), true);
  const QDate day = dataRiferimento();
  // The days lived are the difference of two day numbers. A birth on 01/01/1970 with a reference
  // day of 2 January 1970 gives 1; a reference day equal to the birth date gives 0.
  const int lived = qv::dayNumber({day.day(), day.month(), day.year()}) - qv::dayNumber(*birth);
  // Negative days are refused because cycleDays only guarantees days inside 0..L-1 for a count
  // that is not negative.
  if (lived < 0) {
    qv::showMessage("La \"Data Odierna\" viene prima della data di nascita: scegli un giorno dal " + nascita +
                    " in poi.");
    return;
  }
  const qv::CycleDays giorni = qv::cycleDays(lived);
  // The bases are the archive cells of the last draw at the wheel's three positions.
  const auto bases = qv::baseNumbers(archiveState.archivio, archiveState.ultimaestrazione, *positions);
  // Keeps the birth text and wheel as they were at calculation time; export and painting read
  // these, not the fields, which the user may change afterwards.
  calcolo_ = Calcolo{nascita, ruota, giorni, qv::biorhythmNumbers(bases, giorni)};
  bioritmocalcolato = true;
  bioritmoazzerato = false;
  PaintBox1->repaint();
  const QString caption = "Il Bioritmo Calcolato sulla Data: " + nascita;
  Label7->setText(caption);
  Label8->setText(caption);
  // trovabuoni reads the happy and up-arrow visibility that mettiscritte has just set, so it must
  // run after it.
  mettiscritte();
  calcolanumeri();
  for (qv::Button* b : {BitBtn3, BitBtn17, BitBtn4}) b->setEnabled(true);
  trovabuoni();
  Image80->show();
}

void TForm62::mettiscritte() {
  for (size_t c = 0; c < qv::kCycles.size(); ++c) {
    // Each cycle's icons are shown or hidden from the signs of its own day, so hidden icons from
    // the previous calculation never linger.
    const qv::PhaseSigns signs = qv::phaseSigns(qv::kCycles[c], calcolo_->giorni[qv::kCycles[c]]);
    fulmine[c]->setVisible(signs.critical);
    felice[c]->setVisible(signs.positive);
    triste[c]->setVisible(signs.negative);
    frecciasu[c]->setVisible(signs.rising);
    frecciagiu[c]->setVisible(signs.falling);
  }
}

void TForm62::calcolanumeri() {
  // Slot k of the labels matches slot k of the computed numbers.
  for (size_t k = 0; k < numeri.size(); ++k) {
    numeri[k]->setText(QString::number(calcolo_->numeri[k]));
    numeri[k]->show();
  }
}

void TForm62::trovabuoni() {
  // isVisibleTo(this) reflects mettiscritte's setVisible calls even while the window itself is not
  // visible. A bag appears only when the happy face and the rising arrow are both shown for that
  // cycle.
  for (size_t c = 0; c < sacchetti.size(); ++c)
    sacchetti[c]->setVisible(felice[c]->isVisibleTo(this) && frecciasu[c]->isVisibleTo(this));
}

void TForm62::PaintBox1Paint(QPainter& painter) {
  // The chart is redrawn in full on every paint: a navy background, then each cycle's zero line
  // and wave.
  painter.fillRect(PaintBox1->rect(), qv::look::kNavy);
  for (size_t c = 0; c < qv::kCycles.size(); ++c) {
    const Cycle cycle = qv::kCycles[c];
    QPolygon wave;
    // Days 0..L-1 all lie inside the range where chartPoint has a value, so the dereference below
    // always finds a point.
    for (int day = 0; day < qv::cycleLength(cycle); ++day) {
      const auto point = qv::chartPoint(cycle, day);
      wave << QPoint(point->x, point->y);
    }
    const auto draw = [&](const QPen& pen) {
      painter.setPen(pen);
      painter.drawLine(0, qv::zeroLine(cycle), 537, qv::zeroLine(cycle));
      painter.drawPolyline(wave);
    };
    // For a colour that chiaro lightens, a 3-pixel casing in the light shade is drawn first and
    // the 1-pixel wave in the cycle's colour on top of it.
    if (chiaro(kOnda[c]) != kOnda[c]) draw(QPen(chiaro(kOnda[c]), 3));
    draw(QPen(kOnda[c]));
  }
  // Day marks are drawn only after a calculation. Each is an 8×8 square in the cycle's colour with
  // a 6×6 yellow core, centred on that day's point.
  if (bioritmocalcolato && calcolo_)
    for (size_t c = 0; c < qv::kCycles.size(); ++c)
      if (const auto point = qv::chartPoint(qv::kCycles[c], calcolo_->giorni[qv::kCycles[c]])) {
        painter.fillRect(point->x - 4, point->y - 4, 8, 8, kSegno[c]);
        painter.fillRect(point->x - 3, point->y - 3, 6, 6, kGiallo);
      }
  // After "Pulisci" a small olive square appears in the top-left corner.
  if (bioritmoazzerato) painter.fillRect(0, 0, 5, 5, qv::look::kOlive);
}

// --- Saved birth dates ------------------------------------------------------------------

void TForm62::mettipop() {
  // Items are deleted later: a deletion rebuilds the menus from inside one item's click.
  for (QMenu* menu : {PopupMenu1, PopupMenu2})
    for (QAction* item : menu->actions()) {
      // Both menus are emptied before rebuilding. With no file, they stay empty and the function
      // returns before touching Image31 or the Image47 tip.
      menu->removeAction(item);
      item->deleteLater();
    }
  const QString path = percorsoDate();
  if (!qv::fileExists(path)) return;
  // Only lines that read as dates become menu items, in file order. Each date gets a pick action
  // in the first menu and a delete action in the second, both carrying the date text.
  const std::vector<std::string> dates = qv::savedDates(righeDate(path));
  for (const std::string& line : dates) {
    const QString date = QString::fromStdString(line);
    QAction* pick = PopupMenu1->addAction("Seleziona la Data: " + date);
    qv::bind(pick, this, &TForm62::PopupMenuItemsClick, date);
    QAction* remove = PopupMenu2->addAction("Elimina la Data: " + date);
    qv::bind(remove, this, &TForm62::PopupMenu2ItemsClick, date);
  }
  // The eraser icon is shown only when there is something to delete, and the tip names one or two
  // icons to match.
  Image31->setVisible(!dates.empty());
  Image47->setToolTip(dates.empty() ? kHintUnaIcona : kHintDueIcone);
}

void TForm62::leggipop() {
  const QString path = percorsoDate();
  const std::vector<std::string> dates = qv::savedDates(righeDate(path));
  // With no saved date, the edit keeps its current text.
  if (!dates.empty()) MaskEdit1->write(QString::fromStdString(dates.front()));
}

void TForm62::Image27Click() {
  const auto date = qv::readDate(MaskEdit1->text().toStdString());
  if (!date) {
    qv::showMessage(kDataNonValida);
    return;
  }
  // The date is normalised to two-digit day and month before the duplicate check and before being
  // written, so the file holds one spelling per date.
  const std::string text = qv::formatDate(*date);
  const QString path = percorsoDate();
  const auto lines = qv::withSavedDate(righeDate(path), text);
  if (!lines) {
    qv::showMessage("Attenzione, data già presente tra le date salvate.");
    return;
  }
  // The whole list is rewritten with CRLF line ends through an atomic write, then the menus are
  // rebuilt to show the new date.
  qv::writeFileAtomically(path, qv::joinLinesCrlf(*lines));
  mettipop();
  qv::showMessage("La data " + QString::fromStdString(text) +
                  " è stata salvata correttamente. Clicca col tasto destro sul \"Dischetto\" per vedere le date "
                  "salvate, e poi su una data salvata per inserirla nell'apposito spazio.");
}

// Picking a saved date writes it into the edit; the captions follow through MaskEdit1Change.
void TForm62::PopupMenuItemsClick(const QString& date) { MaskEdit1->write(date); }

void TForm62::PopupMenu2ItemsClick(const QString& date) {
  const QString path = percorsoDate();
  // The date may no longer be in the file if the file changed after the menu was built. In that
  // case nothing is written and the menus are rebuilt to match the file.
  const auto lines = qv::withoutSavedDate(righeDate(path), date.toStdString());
  if (!lines) {
    qv::showMessage("La data " + date + " non è tra le date salvate: nessuna data eliminata.");
    mettipop();
    return;
  }
  // This runs inside a menu item's click; mettipop frees the old items with deleteLater, which
  // keeps the item alive until the click returns.
  qv::writeFileAtomically(path, qv::joinLinesCrlf(*lines));
  mettipop();
  qv::showMessage("Data " + date + " Eliminata con Successo!");
  // After a deletion, the edit is loaded with the first remaining saved date, if any.
  leggipop();
}

void TForm62::Image31Click() {
  qv::showMessage(
      "Clicca sull'icona (Gomma) col tasto destro per visualizzare la lista di date inserite e poi con il sinistro su "
      "una data per eliminarla dalla lista");
}

void TForm62::Image80Click() { qv::showTipMessage(); }

// --- Export -----------------------------------------------------------------------------

void TForm62::BitBtn17Click() {
  // Does nothing without a calculation. The nine numbers go out in f1..i3 order, together with the
  // birth text and wheel saved at calculation time.
  if (!calcolo_) return;
  QStringList numbers;
  for (int n : calcolo_->numeri) numbers << QString::number(n);
  esportainmemorandum(numbers, "I Numeri del Bioritmo sulla data: " + calcolo_->nascita, calcolo_->ruota);
}
