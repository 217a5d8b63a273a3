// The biorhythm window: "Calcola" and its refusals, the chart's marks, the signs and
// numbers, the calendar, "Pulisci", the saved birth dates and the export; the nine
// numbers on the real archive against the draws file read here.
#include "methods/biorhythm_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QTest>

#include "archive/archive_state.h"
#include "collectors/collectors_fixture.h"
#include "collectors/collectors_state.h"
#include "collectors/memorandum_window.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "support/painted.h"

namespace {

// The exact message expected when all nine numbers fit into the Memorandum.
const char* kSuccess =
    "Numeri Esportati con Successo! Clicca nel Menù Principale --> Sistemi --> Memorandum per consultarli.";
// The reference day set before each test. It is 365 days after 01/01/1970, so that birth date
// gives the cycle days 20, 1 and 2.
const QDate kToday(1971, 1, 1);

// Reads the nine number labels in the window's order, three per cycle.
QStringList texts(const std::array<qv::Label*, 9>& labels) {
  QStringList out;
  for (qv::Label* label : labels) out << label->text();
  return out;
}

// The signs shown in each row: c critical, + positive, - negative, u rising, d falling, $ money bag.
QString signs(int c) {
  // isVisibleTo(Form62) judges visibility within the window, so a sign counts as shown whenever
  // the window would show it.
  QString out;
  const std::pair<const std::array<qv::Label*, 3>*, char> kinds[] = {
      {&Form62->fulmine, 'c'},   {&Form62->felice, '+'},     {&Form62->triste, '-'},
      {&Form62->frecciasu, 'u'}, {&Form62->frecciagiu, 'd'}, {&Form62->sacchetti, '$'}};
  for (const auto& [set, mark] : kinds)
    if ((*set)[static_cast<size_t>(c)]->isVisibleTo(Form62)) out += mark;
  return out;
}

// The three numbers of a cycle day on the given bases, written out.
QStringList expectedNumbers(const std::array<int, 3>& bases, int f, int e, int i) {
  // Builds the nine in the window's order, cycle day outer and base inner, taking 90 off once
  // above 90 as biorhythmNumber does.
  QStringList out;
  for (int day : {f, e, i})
    for (int b : bases) out << QString::number(b + day > 90 ? b + day - 90 : b + day);
  return out;
}

class Biorhythm : public qvtest::CollectorsTest {
 protected:
  void SetUp() override {
    // The clock is set before the window is shown, so its calendar opens on kToday.
    qvtest::CollectorsTest::SetUp();
    qv::setToday(kToday);
    Form62->showWindow();
  }
  // Fills the birth date and wheel, then presses "Calcola" (BitBtn1).
  void calcola(const QString& birth, const QString& wheel = "Su Tutte le Ruote") {
    Form62->MaskEdit1->write(birth);
    Form62->ComboBox5->write(wheel);
    Form62->BitBtn1->click();
  }
  static std::array<int, 3> lastDraw(std::array<int, 3> positions) {
    // The window's bases come from the last draw of the loaded archive, read here cell by cell at
    // the same positions.
    const int d = archiveState.ultimaestrazione;
    return {archiveState.archivio.cell(positions[0], d), archiveState.archivio.cell(positions[1], d),
            archiveState.archivio.cell(positions[2], d)};
  }
  QImage chart() const { return Form62->PaintBox1->grab().toImage(); }
  QString datesFile() const { return inFiles("biorit.brt"); }
  // Read as raw text, so the \r\n line ends are checked too.
  std::string savedFile() const { return folder.read("files/biorit.brt"); }
  static QStringList items(QMenu* menu) {
    QStringList out;
    for (QAction* item : menu->actions()) out << item->text();
    return out;
  }
};

TEST_F(Biorhythm, CalcolaGivesDaysMarksSignsAndNumbers) {
  calcola("01/01/1970");  // 365 days: 20, 1, 2
  // A valid date must raise no message box of any kind.
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join('\n').toStdString();
  EXPECT_EQ(texts(Form62->numeri), expectedNumbers(lastDraw({1, 21, 46}), 20, 1, 2));
  for (qv::Label* label : Form62->numeri) EXPECT_TRUE(label->isVisibleTo(Form62));
  // Physical day 20 is negative and rising. Emotional day 1 and intellectual day 2 are positive
  // and rising, which also shows the money bag.
  EXPECT_EQ(signs(0), "-u");
  EXPECT_EQ(signs(1), "+u$");
  EXPECT_EQ(signs(2), "+u$");
  EXPECT_EQ(Form62->Label7->text(), "Il Bioritmo Calcolato sulla Data: 01/01/1970");
  EXPECT_EQ(Form62->Label8->text(), Form62->Label7->text());
  // Pulisci leaves these buttons disabled, so a computation must enable them.
  for (QWidget* b : {Form62->BitBtn3, Form62->BitBtn17, Form62->BitBtn4}) EXPECT_TRUE(b->isEnabled());
  EXPECT_TRUE(Form62->Image80->isVisibleTo(Form62));

  // Each mark: 8 by 8 from (x-4, y-4), a border in the cycle's colour, yellow inside.
  const QImage image = chart();
  const QColor yellow(255, 255, 0);
  const std::tuple<int, int, QColor> marks[] = {
      {484, 77, QColor(255, 0, 0)}, {30, 73, QColor(0, 255, 0)}, {45, 99, QColor(0, 0, 255)}};
  for (const auto& [x, y, colour] : marks) {
    // With a mark spanning x-4 to x+3, these four points lie on its border. The point x+4, y+4 is
    // one pixel past it, hence not yellow.
    for (const QPoint border : {QPoint(x - 4, y - 4), QPoint(x + 3, y + 3), QPoint(x - 4, y + 3), QPoint(x + 3, y)})
      EXPECT_EQ(image.pixelColor(border), colour) << x << "," << y;
    for (const QPoint inside : {QPoint(x - 3, y - 3), QPoint(x, y), QPoint(x + 2, y + 2)})
      EXPECT_EQ(image.pixelColor(inside), yellow) << x << "," << y;
    EXPECT_NE(image.pixelColor(x + 4, y + 4), yellow);
  }
  // The chart's background, outside the waves, is navy.
  EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 128));

  // "Stampa Schermata" prints the window's image; help and tips are plain messages.
  Form62->BitBtn4->click();
  EXPECT_EQ(platform.printedImages.size(), 1);
  Form62->BitBtn5->click();
  QTest::mouseClick(Form62->Image80, Qt::LeftButton);
  QTest::mouseClick(Form62->Image31, Qt::LeftButton);
  // Help from BitBtn5 and the tips of both images each add one message, in click order.
  ASSERT_EQ(platform.messages.size(), 3);
  EXPECT_TRUE(platform.messages[0].startsWith("Inserisci una data di nascita"));
  EXPECT_TRUE(platform.messages[1].startsWith("In alcune pagine del programma"));
  EXPECT_TRUE(platform.messages[2].startsWith("Clicca sull'icona (Gomma)"));
  platform.clearRecords();

  // One wheel: its first three extracts in drawn order; day 0 leaves 90 as 90.
  qv::setToday(QDate(1970, 1, 1));
  // Pressing SpeedButton3 after the clock moved makes the new today the reference day. A birth on
  // that same day then gives day 0 in every cycle.
  Form62->SpeedButton3->press();
  calcola("01/01/1970", "Su Napoli");
  EXPECT_EQ(texts(Form62->numeri), expectedNumbers(lastDraw({26, 27, 28}), 0, 0, 0));
  // Day 0 is critical and rising in every cycle.
  for (int c = 0; c < 3; ++c) EXPECT_EQ(signs(c), "cu");
}

TEST_F(Biorhythm, EachCycleStandsOutFromTheNavyOfItsChart) {
  calcola("01/01/1970");
  // The whole window is grabbed for the caption check, and the chart alone for the zero lines.
  const QImage window = Form62->grab().toImage(), image = chart();
  const auto* panel = Form62->findChild<QWidget*>("Panel3");
  // The y of each cycle's zero line on the chart, from top to bottom.
  const std::pair<QString, int> cycles[] = {{"Fisico:", 52}, {"Emotivo:", 84}, {"Intellettuale:", 116}};
  for (const auto& [caption, zeroLine] : cycles) {
    // The caption beside its signs, against the navy around it.
    const QLabel* label = nullptr;
    for (const QLabel* l : panel->findChildren<QLabel*>())
      if (l->text() == caption) label = l;
    ASSERT_NE(label, nullptr) << caption.toStdString();
    // The label's rectangle in window coordinates, where the grabbed window image holds it.
    const QRect place(label->mapTo(Form62, QPoint(0, 0)), label->size());
    EXPECT_GE(qvtest::around(window, place, label->palette().color(QPalette::WindowText)), 3) << caption.toStdString();
    // The zero line, before the waves begin, up to the navy: every change of colour at 3:1 or more.
    QColor previous = image.pixelColor(5, zeroLine);
    // Walks up from the zero line at x 5, left of where the waves start at x 10, until it meets
    // navy. The ASSERT stops the walk after four rows, so a missing navy fails instead of running
    // off the image.
    for (int y = zeroLine - 1; previous != QColor(0, 0, 128); --y) {
      ASSERT_GT(y, zeroLine - 5) << caption.toStdString();
      const QColor next = image.pixelColor(5, y);
      if (next != previous) EXPECT_GE(qv::look::contrast(previous, next), 3) << caption.toStdString() << " " << y;
      previous = next;
    }
  }
}

TEST_F(Biorhythm, CalcolaRefusesWhatItCannotCompute) {
  // A good result comes first, so each refusal below can be shown to leave it untouched.
  calcola("01/01/1970");
  const QStringList before = texts(Form62->numeri);
  const QImage chartBefore = chart();
  const std::tuple<QString, QString, QString> refused[] = {
      {"", "Su Tutte le Ruote", "Data non valida!"},                           // incomplete field
      {"31/02/2000", "Su Tutte le Ruote", "Data non valida!"},                 // no such day
      {"02/01/1971", "Su Tutte le Ruote", "La \"Data Odierna\" viene prima"},  // born after the reference day
      {"01/06/1969", "Su Nessuna", "Ruota non valida!"},                       // a wheel that is none of the list
  };
  for (const auto& [birth, wheel, message] : refused) {
    platform.clearRecords();
    // Each bad input must give exactly one message and keep the numbers, the date caption and the
    // chart as they were.
    calcola(birth, wheel);
    ASSERT_EQ(platform.messages.size(), 1) << birth.toStdString();
    EXPECT_TRUE(platform.messages[0].startsWith(message)) << platform.messages[0].toStdString();
    EXPECT_EQ(texts(Form62->numeri), before) << birth.toStdString();
    EXPECT_EQ(Form62->Label7->text(), "Il Bioritmo Calcolato sulla Data: 01/01/1970");
    EXPECT_EQ(chart(), chartBefore);
  }
}

TEST_F(Biorhythm, ExportsWhatCalcolaComputed) {
  // The export must carry this wheel and date, not the ones typed afterwards.
  calcola("12/05/1970", "Su Roma");
  const QStringList numbers = texts(Form62->numeri);
  // Changed afterwards without "Calcola": the export keeps the computed date and wheel.
  Form62->MaskEdit1->write("03/07/1985");
  Form62->ComboBox5->write("Su Bari");
  platform.clearRecords();
  Form62->BitBtn17->click();
  // The nine numbers take the first nine Memorandum slots in label order, and each tooltip names
  // the computed date.
  for (int k = 1; k <= 9; ++k) {
    EXPECT_EQ(Form49->Edit[k - 1]->text(), numbers[k - 1]);
    EXPECT_EQ(Form49->Edit[k - 1]->toolTip(), "Numero Importato da I Numeri del Bioritmo sulla data: 12/05/1970");
  }
  EXPECT_EQ(platform.messages, QStringList{kSuccess});
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Roma");
  // An export that fits leaves the Memorandum hidden.
  EXPECT_FALSE(Form49->isVisible());

  // Room for two: f1 and f2, then the message and the Memorandum shown.
  for (int k = 10; k <= 30; ++k) Form49->Edit[k - 1]->write("1");
  platform.clearRecords();
  Form62->BitBtn17->click();
  EXPECT_EQ(Form49->Edit[30]->text(), numbers[0]);
  EXPECT_EQ(Form49->Edit[31]->text(), numbers[1]);
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: spazio in Memorandum insufficiente"});
  EXPECT_TRUE(Form49->isVisible());

  // Full and closed: the message, then the Memorandum shown modally.
  Form49->hide();
  platform.clearRecords();
  Form62->BitBtn17->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: MemoranduM è pieno, impossibile aggiungere altri numeri"});
  EXPECT_EQ(platform.modalWindows, QList<QWidget*>{Form49});
}

TEST_F(Biorhythm, CalendarMonthsAzzeraAndPulisci) {
  // Label9 starts on the first of kToday's month; SpeedButton3 appears only once a day has been
  // picked.
  EXPECT_EQ(Form62->Label9->text(), "1 Gennaio 1971");
  EXPECT_FALSE(Form62->SpeedButton3->isVisibleTo(Form62));
  struct Step {
    QDate from;
    qv::Button* button;
    QDate to;
    const char* label;
  };
  // SpeedButton1 goes to the first of the next month and SpeedButton2 to the first of the previous
  // one, crossing year ends; Label9 and Label10 both show the result.
  const Step steps[] = {
      {QDate(2007, 1, 31), Form62->SpeedButton1, QDate(2007, 2, 1), "1 Febbraio 2007"},
      {QDate(2007, 12, 15), Form62->SpeedButton1, QDate(2008, 1, 1), "1 Gennaio 2008"},
      {QDate(2008, 1, 20), Form62->SpeedButton2, QDate(2007, 12, 1), "1 Dicembre 2007"},
  };
  for (const Step& step : steps) {
    Form62->Calendar1->setSelectedDate(step.from);  // as a click on a day
    EXPECT_TRUE(Form62->SpeedButton3->isVisibleTo(Form62));
    step.button->click();
    EXPECT_EQ(Form62->Calendar1->selectedDate(), step.to);
    EXPECT_EQ(Form62->Label9->text(), step.label);
    EXPECT_EQ(Form62->Label10->text(), step.label);
  }
  // The chosen day is the reference day.
  Form62->Calendar1->setSelectedDate(QDate(1970, 1, 6));
  // 01/01/1970 to 06/01/1970 is 5 days, read here on the physical row.
  calcola("01/01/1970");
  EXPECT_EQ(signs(0), "+u$");  // day 5

  // "Pulisci" (BitBtn3) returns the calendar to today and clears the results, but keeps the typed
  // birth date.
  Form62->BitBtn3->click();
  EXPECT_EQ(Form62->Calendar1->selectedDate(), kToday);
  EXPECT_FALSE(Form62->SpeedButton3->isVisibleTo(Form62));
  EXPECT_EQ(Form62->Label13->text(), "");
  EXPECT_EQ(Form62->Label7->text(), "Il Bioritmo Calcolato sulla Data:");
  EXPECT_EQ(Form62->ComboBox5->text(), "Su Tutte le Ruote");
  for (int c = 0; c < 3; ++c) EXPECT_EQ(signs(c), "");
  for (qv::Label* label : Form62->numeri) EXPECT_FALSE(label->isVisibleTo(Form62));
  for (QWidget* b : {Form62->BitBtn3, Form62->BitBtn17, Form62->BitBtn4}) EXPECT_FALSE(b->isEnabled());
  EXPECT_EQ(Form62->MaskEdit1->text(), "01/01/1970");
  const QImage image = chart();
  // After clearing, the chart has this olive colour at (4, 4) but not at (5, 5), and no yellow
  // mark is left at the earlier emotional point.
  EXPECT_EQ(image.pixelColor(4, 4), QColor(128, 128, 0));
  EXPECT_NE(image.pixelColor(5, 5), QColor(128, 128, 0));
  EXPECT_NE(image.pixelColor(30, 73), QColor(255, 255, 0));

  // Focus empties the birth date, and the labels follow it.
  QFocusEvent focus(QEvent::FocusIn);
  QApplication::sendEvent(Form62->MaskEdit1, &focus);
  // After the focus event the field no longer reads as a date.
  EXPECT_FALSE(qv::readDate(Form62->MaskEdit1->text().toStdString()));
  EXPECT_EQ(Form62->Label13->text(), Form62->MaskEdit1->text());
}

TEST_F(Biorhythm, SavedBirthDates) {
  // The program folder holds the files folder where biorit.brt is kept.
  EXPECT_TRUE(qv::fileExists(inFiles(".")) || QDir(folder.path()).exists("files"));
  EXPECT_FALSE(Form62->Image31->isVisibleTo(Form62));
  EXPECT_TRUE(items(Form62->PopupMenu1).isEmpty());

  // Typed as "1/1/1970", the date is saved padded as 01/01/1970, each line ending in \r\n.
  Form62->MaskEdit1->write("1/1/1970");
  QTest::mouseClick(Form62->Image27, Qt::LeftButton);
  Form62->MaskEdit1->write("12/05/1970");
  QTest::mouseClick(Form62->Image27, Qt::LeftButton);
  EXPECT_EQ(savedFile(), "01/01/1970\r\n12/05/1970\r\n");
  EXPECT_TRUE(platform.messages.last().startsWith("La data 12/05/1970 è stata salvata correttamente."));
  // Each saved date gets one "Seleziona" entry and one "Elimina" entry, in file order. The eraser
  // icon Image31 appears once any date exists.
  EXPECT_EQ(items(Form62->PopupMenu1), (QStringList{"Seleziona la Data: 01/01/1970", "Seleziona la Data: 12/05/1970"}));
  EXPECT_EQ(items(Form62->PopupMenu2), (QStringList{"Elimina la Data: 01/01/1970", "Elimina la Data: 12/05/1970"}));
  EXPECT_TRUE(Form62->Image31->isVisibleTo(Form62));
  EXPECT_EQ(Form62->Image47->toolTip(),
            "TIP: Passa con il mouse sopra le icone (Dischetto o Gomma) per vederne la spiegazione.");

  platform.clearRecords();
  QTest::mouseClick(Form62->Image27, Qt::LeftButton);  // again
  // A duplicate is refused, and so is an invalid date; the file stays as it was.
  EXPECT_EQ(platform.messages, QStringList{"Attenzione, data già presente tra le date salvate."});
  Form62->MaskEdit1->write("31/02/1970");
  QTest::mouseClick(Form62->Image27, Qt::LeftButton);
  EXPECT_EQ(platform.messages.last(), "Data non valida!");
  EXPECT_EQ(savedFile(), "01/01/1970\r\n12/05/1970\r\n");

  // Picking a date from the first menu writes it into the field and into Label13.
  Form62->PopupMenu1->actions()[1]->trigger();
  EXPECT_EQ(Form62->MaskEdit1->text(), "12/05/1970");
  EXPECT_EQ(Form62->Label13->text(), "12/05/1970");

  // A write that fails changes nothing and says so.
  Form62->MaskEdit1->write("02/02/2002");
  // The fault hook fails only the write step, with ENOSPC. It is cleared right after the click, so
  // later writes succeed.
  qv::setWriteFault([](qv::WriteStep step, const QString&) { return step == qv::WriteStep::Write ? ENOSPC : 0; });
  platform.clearRecords();
  QTest::mouseClick(Form62->Image27, Qt::LeftButton);
  qv::setWriteFault({});
  EXPECT_EQ(platform.errors.size(), 1);
  EXPECT_EQ(savedFile(), "01/01/1970\r\n12/05/1970\r\n");

  platform.clearRecords();
  // Deleting reports success and leaves the field's date in place.
  Form62->PopupMenu2->actions()[0]->trigger();
  EXPECT_EQ(savedFile(), "12/05/1970\r\n");
  EXPECT_EQ(platform.messages, QStringList{"Data 01/01/1970 Eliminata con Successo!"});
  EXPECT_EQ(Form62->MaskEdit1->text(), "12/05/1970");
  EXPECT_EQ(items(Form62->PopupMenu2), QStringList{"Elimina la Data: 12/05/1970"});

  // The file changed by hand: a date no longer there is not deleted; other lines are kept;
  // the menus list every valid date, and the first of them enters the field at the next show.
  QAction* stale = Form62->PopupMenu2->actions()[0];
  // The file is rewritten behind the window's back, while the held menu entry still names
  // 12/05/1970, which is no longer in the file.
  folder.write("files/biorit.brt", "nota\r\n\r\n31/02/2000\r\n03/07/1985\r\n05/05/1955\r\n");
  platform.clearRecords();
  stale->trigger();
  EXPECT_EQ(platform.messages.size(), 1);
  EXPECT_FALSE(platform.messages[0].contains("Eliminata"));
  EXPECT_EQ(savedFile(), "nota\r\n\r\n31/02/2000\r\n03/07/1985\r\n05/05/1955\r\n");
  // Showing the window again reloads the file. The field takes the first valid date, and the menus
  // list only valid ones.
  Form62->hide();
  Form62->showWindow();
  EXPECT_EQ(Form62->MaskEdit1->text(), "03/07/1985");
  EXPECT_EQ(items(Form62->PopupMenu1), (QStringList{"Seleziona la Data: 03/07/1985", "Seleziona la Data: 05/05/1955"}));
  // Removes 05/05/1955 and keeps every other line, the invalid ones included.
  Form62->PopupMenu2->actions()[1]->trigger();
  EXPECT_EQ(savedFile(), "nota\r\n\r\n31/02/2000\r\n03/07/1985\r\n");

  // The last date deleted: no menus, the eraser hidden, the first hint back.
  Form62->PopupMenu2->actions()[0]->trigger();
  EXPECT_TRUE(items(Form62->PopupMenu2).isEmpty());
  EXPECT_FALSE(Form62->Image31->isVisibleTo(Form62));
  EXPECT_EQ(Form62->Image47->toolTip(),
            "TIP: Passa con il mouse sopra l'icona (Dischetto) per vederne la spiegazione.");
}

class BiorhythmRealArchive : public qvtest::WindowsTest {
 protected:
  void SetUp() override {
    // The test is skipped when the real archive cannot be copied.
    if (!folder.copyRealArchive()) GTEST_SKIP() << "real archive not available";
    startProgram();
  }
};

TEST_F(BiorhythmRealArchive, NineNumbersOnTwoWheels) {
  // The last record of the draws file, read here: byte k of a record is position k+1.
  const std::string bytes = folder.read("arcena.sl1");
  // The file has a 2-byte header before its 50-byte records, so the record count is the size less
  // 2, divided by 50.
  const size_t records = (bytes.size() - 2) / 50;
  auto cell = [&](int position) {
    return static_cast<int>(static_cast<unsigned char>(bytes[2 + (records - 1) * 50 + position - 1]));
  };
  const QDate birth(1970, 5, 12), today(2024, 9, 30);
  // lived counts the days from birth to the reference day set on the clock below.
  const auto lived = birth.daysTo(today);
  qv::setToday(today);
  Form62->showWindow();
  const std::pair<const char*, std::array<int, 3>> wheels[] = {{"Su Tutte le Ruote", {1, 21, 46}},
                                                               {"Su Palermo", {31, 32, 33}}};
  for (const auto& [wheel, positions] : wheels) {
    Form62->MaskEdit1->write("12/05/1970");
    Form62->ComboBox5->write(wheel);
    Form62->BitBtn1->click();
    QStringList expected;
    // The cycle lengths 23, 28 and 33, with the same rule of taking off 90 once as
    // biorhythmNumber.
    for (const int length : {23, 28, 33})
      for (int position : positions) {
        const int sum = cell(position) + static_cast<int>(lived % length);
        expected << QString::number(sum > 90 ? sum - 90 : sum);
      }
    EXPECT_EQ(texts(Form62->numeri), expected) << wheel;
  }
  // Neither wheel may raise any message box.
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

}  // namespace
