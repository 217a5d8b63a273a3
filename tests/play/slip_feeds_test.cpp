// What reaches the slip printer from elsewhere: the 10eLotto picker, the stake dialog
// of the method windows, the feeds of the slip checker and of "Crea il Tuo Sistema
// Ridotto", and a slip drawn on a real painter.
#include <gtest/gtest.h>

#include <QPainter>

#include "play/slip_checker_window.h"
#include "play/slip_fixture.h"
#include "play/slip_stakes_window.h"
#include "play/ten_lotto_picker_window.h"

namespace {

namespace box = qv::slipbox;
// Option boxes are numbered from 1, as tick and ticked take them; the ambo and terno boxes follow
// the estratto box.
constexpr int kAmbo = box::kEstratto + 1, kTerno = box::kEstratto + 2;
const QColor kWhite(255, 255, 255), kLime(0, 255, 0);
// Shown when an eleventh number is picked on the 10eLotto pad.
const char* kLimit =
    "Attenzione: Una Schedina non può contenere più di 10 Numeri, se vuoi cambiarli clicca su un numero verde per "
    "eliminare il suo corrispettivo.";
// Asked when the picker is confirmed empty while the slip still holds numbers; Yes keeps the
// numbers.
const char* kKeep =
    "Attenzione: non hai impostato nessun numero, ma, attualmente, nella griglia principale ci sono dei numeri, "
    "continuando i numeri impostati in precedenza verranno cancellati. Vuoi mantenere i numeri presenti nella "
    "schermata principale?";

// Drives the picker window, whose keys b hold numbers 1 to 90 at index n - 1.
class Picker : public qvtest::SlipTest {
 protected:
  static void pickOn(std::initializer_list<int> numbers) {
    for (int n : numbers) Form34->b[n - 1]->click();
  }
  static QColor pickerKey(int n) { return Form34->b[n - 1]->palette().color(QPalette::ButtonText); }
};

class Feeds : public qvtest::SlipTest {
 protected:
  void SetUp() override {
    SlipTest::SetUp();
    // mark computes at 600 dots per inch by default, so the recorded jobs must use the same
    // resolution.
    platform.dpiX = platform.dpiY = 600;
  }
  // The marks of a slip of six numbers with the ambo at "0,50" + "0,30" and the terno at "0,20" on Bari.
  static QList<QRect> sixNumbers(const std::vector<int>& numbers) {
    // The first mark is the wheel box at (107, 558), which the painter test below uses for Bari;
    // the other three are the stake boxes named above.
    QList<QRect> marks = {mark(107, 558), mark(691, 870), mark(827, 915), mark(781, 870)};
    // Number n lies in a grid of 15 columns and 6 rows. For example, 48 gives column 47 % 15 = 2
    // at 184 and row 47 / 15 = 3 at 374.
    constexpr std::array<int, 15> columns = {62, 123, 184, 245, 306, 366, 427, 488, 549, 612, 670, 732, 792, 853, 913};
    constexpr std::array<int, 6> rows = {240, 284, 329, 374, 420, 464};
    for (int n : numbers) marks << mark(columns[(n - 1) % 15], rows[(n - 1) / 15]);
    return marks;
  }
};

}  // namespace

TEST_F(Picker, PicksAndRemovesOnItsOwnPad) {
  // The slip window's BitBtn2 opens the picker. Picks fill the picker's boxes in order, and its
  // counter follows them.
  Form69->BitBtn2->click();
  EXPECT_TRUE(Form34->isVisible());
  pickOn({5, 12, 80});
  EXPECT_EQ(texts(Form34->caselle).mid(0, 3), (QStringList{"5", "12", "80"}));
  EXPECT_EQ(Form34->numeri->text(), "3");
  // Picking a number again removes it and empties its box; the next pick, 33, takes that first
  // empty box.
  pickOn({12});
  EXPECT_EQ(Form34->caselle[1]->text(), "");
  EXPECT_EQ(Form34->numeri2->text(), "2");
  pickOn({33});
  EXPECT_EQ(Form34->caselle[1]->text(), "33");
  pickOn({1, 2, 3, 4, 6, 7, 8});
  // With ten numbers picked, the eleventh is refused: the warning shows, key 90 stays white and
  // the count stays at 10.
  pickOn({90});
  EXPECT_EQ(platform.messages, QStringList{kLimit});
  EXPECT_EQ(pickerKey(90), kWhite);
  EXPECT_EQ(Form34->numeri->text(), "10");
  EXPECT_TRUE(texts(Form69->caselleDieci).join("").isEmpty()) << "nothing reaches the slip before the confirm";

  // Removing the last number disables the confirm; reopening does not enable it again.
  pickOn({5, 33, 80, 1, 2, 3, 4, 6, 7, 8});
  EXPECT_FALSE(Form34->BitBtn2->isEnabled());
  // A number written on the slip and a reopened picker still leave the confirm disabled; only a
  // new pick enables it.
  Form69->caselleDieci[0]->write("9");
  Form69->BitBtn2->click();
  EXPECT_FALSE(Form34->BitBtn2->isEnabled());
  pickOn({10});
  EXPECT_TRUE(Form34->BitBtn2->isEnabled());
}

TEST_F(Picker, OpensWithTheSlipsNumbersInTheirPlaces) {
  Form69->caselleDieci[0]->write("7");
  Form69->caselleDieci[2]->write("42");
  Form69->BitBtn2->click();
  // The slip's numbers keep their positions in the picker, gaps included, and only their keys turn
  // lime.
  EXPECT_EQ(texts(Form34->caselle).mid(0, 4), (QStringList{"7", "", "42", ""}));
  EXPECT_EQ(Form34->numeri->text(), "2");
  for (int n = 1; n <= 90; ++n) EXPECT_EQ(pickerKey(n), n == 7 || n == 42 ? kLime : kWhite) << n;
  pickOn({11});
  EXPECT_EQ(Form34->caselle[1]->text(), "11");

  // Confirming hides the picker, copies its boxes to the slip, sets both counts to 3 and enables
  // printing.
  Form34->BitBtn2->click();
  EXPECT_FALSE(Form34->isVisible());
  EXPECT_EQ(texts(Form69->caselleDieci).mid(0, 4), (QStringList{"7", "11", "42", ""}));
  EXPECT_EQ(Form69->Label44->text(), "3");
  EXPECT_EQ(Form69->Label42->text(), "3");
  EXPECT_TRUE(Form69->SpeedButton3->isEnabled());

  // Picks that are not confirmed are lost: the close box hands nothing over.
  Form69->BitBtn2->click();
  pickOn({7, 60});
  Form34->close();
  EXPECT_EQ(texts(Form69->caselleDieci).mid(0, 4), (QStringList{"7", "11", "42", ""}));
  Form69->BitBtn2->click();
  EXPECT_EQ(Form34->caselle[0]->text(), "7");
}

TEST_F(Picker, AnEmptyConfirm) {
  // Both empty: the slip's counts read "0" and the print is disabled, Lotto numbers or not.
  pick({5});
  Form69->BitBtn2->click();
  Form34->BitBtn2->click();
  EXPECT_TRUE(platform.questions.isEmpty());
  EXPECT_EQ(Form69->Label44->text(), "0");
  EXPECT_FALSE(Form69->SpeedButton3->isEnabled());

  // The slip shows numbers and the picker's "Ricomincia" emptied it: Yes keeps them, No empties them.
  Form69->riceviDieciLotto({"4", "8"}, "2");
  Form69->BitBtn2->click();
  Form34->BitBtn1->click();
  // The answers are used in order: true for this confirm and false for the one below.
  platform.confirmAnswers = {true, false};
  Form34->BitBtn2->click();
  EXPECT_EQ(platform.questions, QStringList{kKeep});
  EXPECT_EQ(texts(Form69->caselleDieci).mid(0, 2), (QStringList{"4", "8"}));
  EXPECT_TRUE(Form69->SpeedButton3->isEnabled());
  EXPECT_FALSE(Form34->isVisible());

  Form69->BitBtn2->click();
  Form34->BitBtn1->click();
  Form34->BitBtn2->click();
  EXPECT_EQ(texts(Form69->caselleDieci), QStringList(10, ""));
  EXPECT_EQ(Form69->Label42->text(), "0");
  EXPECT_FALSE(Form69->SpeedButton3->isEnabled());
}

TEST_F(Feeds, TheStakeDialogsBoxes) {
  // apri takes the scope, the name of the calling window, and whether Edit2 is enabled; the boxes
  // open at 0,8 and 0,2.
  Form85->apri("Su Napoli", "form20a", true);
  EXPECT_TRUE(Form85->isVisible());
  EXPECT_EQ(Form85->ComboBox5->text(), "Su Napoli");
  EXPECT_EQ(Form85->chiamanteschedine, "form20a");
  EXPECT_TRUE(Form85->Edit2->isEnabled());
  EXPECT_EQ(Form85->Edit1->text(), "0,8");
  EXPECT_EQ(Form85->Edit2->text(), "0,2");

  Form85->Edit1->setText("2");
  QTest::keyClicks(Form85->Edit1, ".");
  EXPECT_EQ(platform.messages, QStringList{"Attenzione, non sono ammessi Punti, utilizzare la Virgola"});
  EXPECT_EQ(Form85->Edit1->text(), "2.") << "the point stays typed";
  Form85->Edit1->clear();
  // An emptied box reads 0, and a second decimal is cut, so 1,25 becomes 1,2.
  EXPECT_EQ(Form85->Edit1->text(), "0");
  Form85->Edit1->setText("1,25");
  EXPECT_EQ(Form85->Edit1->text(), "1,2");
  platform.clearRecords();
  // More than 50 in Edit2 triggers a warning and is capped at 50.
  Form85->Edit2->setText("60");
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: con questa funzione la puntata massima per il terno è impostata a 50 euro."});
  EXPECT_EQ(Form85->Edit2->text(), "50");

  // Closing resets the boxes to 1 and 0 and disables Edit2 again.
  Form85->close();
  EXPECT_EQ(Form85->Edit1->text(), "1");
  EXPECT_EQ(Form85->Edit2->text(), "0");
  EXPECT_FALSE(Form85->Edit2->isEnabled());
}

TEST_F(Feeds, TheStakeDialogRefusesBeforeItChangesTheSlip) {
  pick({5});
  Form85->apri("Su Bari", "form33", false);
  // Both refusals, a zero ambo and 1,2, which is not a multiple of 0,5, leave the slip, its ambo
  // box and the open dialog as they were.
  Form85->Edit1->setText("0");
  Form85->BitBtn1->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: devi immettere un valore per la puntata sull'ambo."});
  Form85->Edit1->setText("1,2");
  Form85->BitBtn1->click();
  EXPECT_EQ(platform.messages.last(),
            "Attenzione: in questa finestra è possibile inserire solo multipli di 0,5 centesimi");
  EXPECT_EQ(Form69->caselle[0]->text(), "5");
  EXPECT_FALSE(ticked(kAmbo));
  EXPECT_TRUE(Form85->isVisible());
}

TEST_F(Feeds, TheStakeDialogPutsTheBetAndRunsItsWindowsRoutine) {
  // A method window's routine, as the companion methods print their ambi.
  registraStampaSchedine("form33", [&] {
    for (const QStringList& pair : {QStringList{"5", "80"}, QStringList{"5", "12"}}) {
      // Each stampaNumeri call leaves exactly the pair on the slip, so the count reads 2 every
      // time.
      Form69->stampaNumeri(pair);
      EXPECT_EQ(Form69->numeri->text(), "2");
    }
    Form69->SpeedButton6->click();
  });
  // Leftover numbers 40 to 42 and the estratto do not reach the jobs: the first job holds only all
  // wheels, the ambo stake, and 5 and 80.
  pick({40, 41, 42});
  tick(box::kEstratto);
  Form85->apri("Su Tutte le Ruote", "form33", false);
  Form85->Edit1->setText("1,5");
  Form85->BitBtn1->click();
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("\n").toStdString();
  ASSERT_EQ(platform.printedJobs.size(), 2);
  // 5 and 80 both sit in column 4 at 306, in rows 0 and 5.
  const QList<QRect> first = {mark(515, 606), mark(644, 870), mark(691, 870), mark(306, 240), mark(306, 464)};
  EXPECT_EQ(platform.printedJobs[0], first) << "all wheels, the ambo at 1 + 0,50, the numbers 5 and 80 only";
  EXPECT_FALSE(Form85->isVisible()) << "the slips were printed: the dialog closes";
  EXPECT_EQ(Form85->Edit1->text(), "1");

  // The best numbers of the week stop at a refused first slip and show the dialog again.
  registraStampaSchedine("form20a", [] {
    // A refused first slip makes stampaNumeri return false, so the routine shows the dialog again
    // and prints nothing.
    if (!Form69->stampaNumeri({"5", "12"})) {
      Form85->showWindow();
      return;
    }
    Form69->SpeedButton6->click();
  });
  platform.clearRecords();
  Form85->apri("Su Bari", "form20a", true);
  // With Edit2 enabled the terno stake needs a third number, so a play of two numbers is refused.
  Form85->BitBtn1->click();
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: hai impostato come giocata il \"Terno\" ma hai inserito solo 2 numeri, correggi "
                        "il problema"});
  EXPECT_TRUE(platform.printedJobs.isEmpty());
  EXPECT_TRUE(Form85->isVisible());
  EXPECT_EQ(Form85->Edit1->text(), "0,8") << "the dialog keeps its values";
  // The stakes were already on the slip when it was refused: 0,8 split into 0,50 in combo 2 and
  // 0,30 in combo 7, with 0,2 in combo 3 and Bari ticked.
  EXPECT_EQ(stake(2), "0,50");
  EXPECT_EQ(stake(7), "0,30");
  EXPECT_EQ(stake(3), "0,20");
  EXPECT_TRUE(ticked(box::kBari));
}

TEST_F(Feeds, SevenLinesOfCreaIlTuoSistemaRidottoGiveSevenSlips) {
  // Left over in the slip window: an estratto and numbers in boxes 7 to 10.
  pick({1, 2, 3, 4, 6, 7, 8, 9, 10, 11});
  tick(box::kEstratto);
  type(1, "5");
  tick(box::kBari + 8);

  const std::vector<std::vector<int>> lines = {{5, 12, 33, 48, 61, 77}, {5, 12, 33, 48, 61, 90}, {5, 12, 33, 48, 77, 90},
                                               {5, 12, 33, 61, 77, 90}, {5, 12, 48, 61, 77, 90}, {5, 33, 48, 61, 77, 90},
                                               {12, 33, 48, 61, 77, 90}};
  // Slips are fed between two calls of SpeedButton6Click; after the second call, seven jobs are
  // recorded.
  Form69->SpeedButton6Click();
  for (const auto& line : lines) {
    QStringList numbers;
    for (int n : line) numbers << QString::number(n);
    // Every line goes with the same stakes on Bari, 0,8 and 0,2, so each job must equal sixNumbers
    // for its line.
    ASSERT_TRUE(Form69->inviaschedina(numbers, {"0,8", "0,2", "0", ""}, "Su Bari"));
    EXPECT_EQ(Form69->numeri->text(), "6");
    EXPECT_EQ(Form69->numeriperschedina, 6);
  }
  Form69->SpeedButton6Click();
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("\n").toStdString();
  ASSERT_EQ(platform.printedJobs.size(), 7);
  for (size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(platform.printedJobs[k], sixNumbers(lines[k])) << k;
  EXPECT_EQ(Form69->numeri->text(), "0");
  EXPECT_EQ(texts(Form69->caselle), QStringList(10, ""));
  EXPECT_FALSE(ticked(kAmbo));
  EXPECT_FALSE(Form69->isVisible()) << "the feed does not show the window";
}

TEST_F(Feeds, AFeedLearnsOfARefusedSlip) {
  Form69->SpeedButton6Click();
  // An ambo of 0,25 is not in the combo's list, so inviaschedina returns false, warns and prints
  // nothing.
  EXPECT_FALSE(Form69->inviaschedina({"5", "12", "33", "48", "61", "77"}, {"0,25", "", "", ""}, "Su Bari"));
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: \"0,25\" non è un importo della schedina per l'ambo: scegli uno degli importi "
                        "dell'elenco e riprova."});
  EXPECT_TRUE(platform.printedJobs.isEmpty());
  EXPECT_EQ(Form69->schedinavalida[0], 0);
  EXPECT_EQ(Form69->schedinavalida[1], 1);
}

TEST_F(Feeds, TheSlipCheckersRowsPrintOneSlipEachFromAClearedSlip) {
  // Left over on the slip printer: an estratto, all wheels and numbers in boxes 7 to 10.
  pick({1, 2, 3, 4, 6, 7, 8, 9, 10, 11});
  tick(box::kEstratto);
  type(1, "5");
  tick(box::kAllWheels);
  // Row 3 of the checker: two numbers among its six cells; an ambo of 1 on Roma.
  Form22->celle[2][0]->write("05");
  Form22->celle[2][2]->write("80");
  for (auto [edit, text] : {std::pair{Form22->Edit5, "1"}, {Form22->Edit6, "0"}, {Form22->Edit8, ""},
                            {Form22->Edit9, "0"}})
    edit->write(text);
  Form22->ComboBox1->write("Su Roma");
  platform.clearRecords();
  // SpeedButton2Click prints row 3 alone. Its job holds the wheel mark, the ambo of 1 at (644,
  // 870) and the numbers 5 and 80, and none of the leftovers.
  Form22->SpeedButton2Click();
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("\n").toStdString();
  ASSERT_EQ(platform.printedJobs.size(), 1);
  EXPECT_EQ(platform.printedJobs[0],
            (QList<QRect>{mark(107, 606), mark(644, 870), mark(306, 240), mark(306, 464)}));
  EXPECT_EQ(texts(Form69->caselle), (QStringList{"05", "", "80", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Form69->numeri2->text(), "2");
  EXPECT_EQ(Form69->numeriperschedina, 2);
  EXPECT_EQ(keyColour(5), kLime);
  EXPECT_TRUE(Form69->SpeedButton3->isEnabled());

  // Each routine prints its own row, and only that row's numbers.
  const std::array<void (TForm22::*)(), 20> routines = {
      &TForm22::SpeedButton27Click, &TForm22::SpeedButton1Click,  &TForm22::SpeedButton2Click,
      &TForm22::SpeedButton4Click,  &TForm22::SpeedButton5Click,  &TForm22::SpeedButton6Click,
      &TForm22::SpeedButton7Click,  &TForm22::SpeedButton8Click,  &TForm22::SpeedButton9Click,
      &TForm22::SpeedButton10Click, &TForm22::SpeedButton11Click, &TForm22::SpeedButton12Click,
      &TForm22::SpeedButton13Click, &TForm22::SpeedButton14Click, &TForm22::SpeedButton15Click,
      &TForm22::SpeedButton16Click, &TForm22::SpeedButton17Click, &TForm22::SpeedButton18Click,
      &TForm22::SpeedButton19Click, &TForm22::SpeedButton20Click};
  // Every row gets row + 1 in its first cell and row + 41 in its sixth, so each print can be
  // traced to its row.
  for (int row = 0; row < 20; ++row) {
    for (qv::EditBox* cell : Form22->celle[row]) cell->write({});
    Form22->celle[row][0]->write(QString::number(row + 1));
    Form22->celle[row][5]->write(QString::number(row + 41));
  }
  platform.clearRecords();
  for (int row = 0; row < 20; ++row) {
    SCOPED_TRACE(row + 1);
    (Form22->*routines[row])();
    // The slip shows only the current row's two numbers, in boxes 1 and 6, matching their cells.
    EXPECT_EQ(texts(Form69->caselle),
              (QStringList{QString::number(row + 1), "", "", "", "", QString::number(row + 41), "", "", "", ""}));
  }
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("\n").toStdString();
  EXPECT_EQ(platform.printedJobs.size(), 20);
}

TEST_F(Feeds, ASlipDrawnOnAPainterShowsItsSquaresAtTheirPlaces) {
  // A printer that draws each job on a white A4 page at 300 dots per inch.
  class PagePrinter : public qv::Printer {
   public:
    QImage page;
    void printText(const QString&) override {}
    void printImage(const QImage&) override {}
    bool printDocument(QTextDocument&) override { return false; }
    bool setupPrinter() override { return true; }
    bool drawJob(const std::function<void(qv::PrintSurface&)>& draw) override {
      // 2480 by 3508 pixels is an A4 page at 300 dots per inch, and 11811 dots per metre is the
      // same resolution.
      page = QImage(2480, 3508, QImage::Format_RGB32);
      page.setDotsPerMeterX(11811);
      page.setDotsPerMeterY(11811);
      page.fill(Qt::white);
      QPainter painter(&page);
      // The surface is offset by (20, 30), which mark takes as the margins below.
      qv::PainterSurface surface(painter, QPoint(20, 30));
      draw(surface);
      return true;
    }
  } pagePrinter;
  // Installs the drawing printer for this print only, and restores the recording one before any
  // assert can stop the test.
  qv::setPrinter(&pagePrinter);
  pick({5, 80});
  tick(box::kBari);
  type(2, "1");
  print();
  qv::setPrinter(&platform);
  ASSERT_EQ(Form69->schedinavalida[0], 1);

  const QList<QRect> squares = {mark(107, 558, 300, 20, 30), mark(644, 870, 300, 20, 30), mark(306, 240, 300, 20, 30),
                                mark(306, 464, 300, 20, 30)};
  // The squares do not overlap, so the sum of their areas is the expected count of dark pixels.
  qint64 inside = 0;
  for (const QRect& square : squares) {
    inside += square.width() * square.height();
    for (int y = square.top(); y <= square.bottom(); ++y)
      for (int x = square.left(); x <= square.right(); ++x)
        ASSERT_EQ(pagePrinter.page.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
  }
  qint64 black = 0;
  for (int y = 0; y < pagePrinter.page.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(pagePrinter.page.constScanLine(y));
    for (int x = 0; x < pagePrinter.page.width(); ++x) black += qGray(line[x]) < 128;
  }
  EXPECT_EQ(black, inside) << "nothing else is drawn";
  // Before the offsets, the width is dots(122) + 5 - 131 = 144 + 5 - 131 = 18, so the right edge
  // of the QRect is 131 + 18 - 1 = 148.
  EXPECT_EQ(squares[0], QRect(QPoint(131 - 20, 664 - 30), QPoint(148 - 20, 680 - 30)))
      << "Bari at 300 dots per inch: from 300 * 107 / 254 + 5 to 300 * 122 / 254 + 5, less the offsets";
}
