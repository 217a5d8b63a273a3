// The slip printer: composing a slip on its pad, options and stake combos; "Stampa
// Schedina" with its refusals and the squares it prints; "Ricomincia"; the saved slip
// through the notepad; the calibration file.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "collectors/collectors_state.h"
#include "collectors/memorandum_window.h"
#include "collectors/notepad_window.h"
#include "main/main_window.h"
#include "play/slip_fixture.h"
#include "play/ten_lotto_picker_window.h"

namespace {

namespace box = qv::slipbox;
// The option boxes are indexed so that Roma sits seven boxes after Bari, and the ambo and terno
// boxes follow the estratto box.
constexpr int kBari = box::kBari, kRoma = box::kBari + 7, kAmbo = box::kEstratto + 1, kTerno = box::kEstratto + 2;
// The tests expect white for an unplayed key and lime for a played one; a ticked box has a red
// caption and an unticked one a maroon caption.
const QColor kWhite(255, 255, 255), kLime(0, 255, 0), kRed(255, 0, 0), kMaroon(128, 0, 0);
// The title of an empty slip, checked after "Ricomincia" and when the window is opened.
const char* kNew = "Stampa Schedine - Quadrivento: Nuova Schedina";
// The message shown when a slip file is refused.
const char* kInvalid = "Attenzione: il file che stai cercando di aprire non è valido";

// The corner of number n on the slip's grids, in tenths of a millimetre.
constexpr std::array<int, 15> kColumns = {62, 123, 184, 245, 306, 366, 427, 488, 549, 612, 670, 732, 792, 853, 913};
// Number n sits in column (n - 1) % 15 and row (n - 1) / 15, so 1 to 90 fill a grid of 15 columns
// by 6 rows.
constexpr std::array<int, 6> kLottoRows = {240, 284, 329, 374, 420, 464};
// The 10eLotto grid uses the same columns as the Lotto grid, with rows further down the sheet.
constexpr std::array<int, 6> kTenLottoRows = {1499, 1544, 1588, 1629, 1677, 1725};

// Adds helpers that turn a number into the square printed for it, on top of the pad, tick and
// stake helpers of SlipTest.
class SlipPrinter : public qvtest::SlipTest {
 protected:
  // For example, 80 gives column 79 % 15 = 4 (306) and row 79 / 15 = 5 (464); the dpi is passed on
  // to mark so that the square scales with the printer.
  static QRect lotto(int n, int dpi = 600) { return mark(kColumns[(n - 1) % 15], kLottoRows[(n - 1) / 15], dpi); }
  // This helper always uses mark's default resolution, so it suits only the 600 dpi cases.
  static QRect tenLotto(int n) { return mark(kColumns[(n - 1) % 15], kTenLottoRows[(n - 1) / 15]); }
  // The ten 10eLotto numbers picked on the picker and confirmed.
  static void pickTenLotto(const std::vector<int>& numbers) {
    // The picker has to be opened before its keys are pressed, and it is confirmed last.
    Form69->BitBtn2->click();
    for (int n : numbers) Form34->b[n - 1]->click();
    Form34->BitBtn2->click();
  }
  // These numbers reach all six rows of the 10eLotto grid and its last column: 90 falls in column
  // 14, row 5.
  static std::vector<int> ten() { return {3, 14, 25, 36, 47, 58, 69, 70, 81, 90}; }
};

}  // namespace

TEST_F(SlipPrinter, ThePadFillsTheBoxesAndKeepsTheCount) {
  // Each pick fills the next empty box in order, and both count labels follow; the print button is
  // enabled once the slip has any number.
  pick({5, 12, 80});
  EXPECT_EQ(texts(Form69->caselle), (QStringList{"5", "12", "80", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Form69->numeri->text(), "3");
  EXPECT_EQ(Form69->numeri2->text(), "3");
  EXPECT_TRUE(Form69->SpeedButton3->isEnabled());
  EXPECT_EQ(keyColour(12), kLime);

  // Picking a played number again empties its own box without moving the other numbers, and turns
  // its key white.
  pick({12});
  EXPECT_EQ(texts(Form69->caselle).mid(0, 3), (QStringList{"5", "", "80"}));
  EXPECT_EQ(keyColour(12), kWhite);
  EXPECT_EQ(Form69->numeri->text(), "2");
  // The next pick fills the first empty box, the one just freed, instead of going after 80.
  pick({33});
  EXPECT_EQ(Form69->caselle[1]->text(), "33");

  // These seven bring the count to ten; the eleventh pick is refused with a message and neither
  // colours its key nor changes the count.
  pick({1, 2, 3, 4, 6, 7, 8});
  EXPECT_EQ(Form69->numeri->text(), "10");
  pick({90});
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: Una Schedina non può contenere più di 10 Numeri, se vuoi cambiarli clicca su un "
                        "numero verde per eliminare il suo corrispettivo."});
  EXPECT_EQ(keyColour(90), kWhite);
  EXPECT_EQ(Form69->numeri->text(), "10");

  // Taking away all ten numbers brings the count back to zero, and with no number left the print
  // button is disabled.
  pick({5, 33, 80, 1, 2, 3, 4, 6, 7, 8});
  EXPECT_EQ(Form69->numeri->text(), "0");
  EXPECT_FALSE(Form69->SpeedButton3->isEnabled());
}

TEST_F(SlipPrinter, ARemovedNumberIsFoundByValueAndTheCountFollowsTheBoxes) {
  // A feed wrote "05": the pad marks it, and its key takes it away again.
  Form69->stampaNumeri({"05", "80"});
  EXPECT_EQ(keyColour(5), kLime);
  // The key for 5 finds the box holding "05" because the boxes are matched by number value, not by
  // text.
  pick({5});
  EXPECT_EQ(texts(Form69->caselle).mid(0, 2), (QStringList{"", "80"}));
  EXPECT_EQ(Form69->numeri->text(), "1");
  // A key lime with nothing behind it lowers nothing.
  Form69->segnaScelto(44);
  // No box holds 44, so this press takes nothing away and neither count goes down.
  pick({44});
  EXPECT_EQ(Form69->numeri->text(), "1");
  EXPECT_EQ(Form69->numeriperschedina, 1);
}

TEST_F(SlipPrinter, OptionCaptionsTickTheirBoxes) {
  tick(kBari);
  EXPECT_TRUE(ticked(kBari));
  EXPECT_EQ(captionColour(kBari), kRed);
  // A second click on the same caption unticks the box and turns its caption back to maroon.
  tick(kBari);
  EXPECT_FALSE(ticked(kBari));
  EXPECT_EQ(captionColour(kBari), kMaroon);

  // The subscription boxes shut each other out: ticking "4" unticks "2".
  tick(box::kSubscription);      // "2"
  tick(box::kSubscription + 2);  // "4"
  EXPECT_FALSE(ticked(box::kSubscription));
  EXPECT_EQ(captionColour(box::kSubscription), kMaroon);
  EXPECT_TRUE(ticked(box::kSubscription + 2));
  EXPECT_EQ(captionColour(box::kSubscription + 2), kRed);

  // Ticking a box by program colours its caption too; a kind ticked sets no stake.
  Form69->CheckBox[kTerno - 1]->write(true);
  EXPECT_EQ(captionColour(kTerno), kRed);
  // Ticking a kind by hand leaves the stakes at "0"; only typing a stake ticks a kind.
  tick(kAmbo);
  EXPECT_EQ(stake(2), "0");
  EXPECT_EQ(stake(3), "0");

  // CheckBox[55] is the box that, when ticked, makes a print ask for the printer set-up first;
  // Label51 ticks it and Label50 unticks it.
  QTest::mouseClick(Form69->Label51, Qt::LeftButton);
  EXPECT_TRUE(Form69->CheckBox[55]->isChecked());
  QTest::mouseClick(Form69->Label50, Qt::LeftButton);
  EXPECT_FALSE(Form69->CheckBox[55]->isChecked());
}

TEST_F(SlipPrinter, StakeCombosTickTheirKindAndTidyTheText) {
  // Stake n and stake n + 5 belong to the same kind: 1 and 6 are the estratto, 2 and 7 the ambo, 3
  // and 8 the terno.
  type(2, "5");
  EXPECT_TRUE(ticked(kAmbo));
  // A typed amount is rewritten with two decimals, so "0,5" becomes "0,50".
  type(7, "0,5");
  EXPECT_EQ(stake(7), "0,50");
  // The ambo stays ticked while either of its two stakes is non-zero, and is unticked only when
  // both read "0".
  type(2, "0");
  EXPECT_TRUE(ticked(kAmbo)) << "the second stake still holds an amount";
  type(7, "0");
  EXPECT_FALSE(ticked(kAmbo));

  type(8, "0,3");
  EXPECT_EQ(stake(8), "0,30");
  EXPECT_TRUE(ticked(kTerno));
  type(4, "");
  EXPECT_EQ(stake(4), "0");
  EXPECT_TRUE(ticked(kTerno + 1)) << "emptying a combo ticks its kind";
  type(5, "7");
  EXPECT_EQ(stake(5), "7") << "other typed texts stay until the print";
}

TEST_F(SlipPrinter, TheTotalIsUpdatedOnRequest) {
  // With a determined stake and a position but no stake amount, the update refuses and the total
  // stays "0".
  Form69->ComboBox[qv::kDeterminedStake]->write("5");
  tick(box::kPositions);
  Form69->SpeedButton1->click();
  EXPECT_EQ(platform.messages, QStringList{"Non c'è nessun importo da aggiornare"});
  EXPECT_EQ(Form69->Label19->text(), "0");

  platform.clearRecords();
  // The total adds up every amount: 1 + 0,50 + the determined stake of 5 gives 6,5, and Label18
  // shows the same figure.
  type(2, "1");
  type(7, "0,5");
  Form69->SpeedButton1->click();
  EXPECT_TRUE(platform.messages.isEmpty());
  EXPECT_EQ(Form69->Label19->text(), "6,5");
  EXPECT_EQ(Form69->Label18->text(), "6,5");
  // Ticking the first 10eLotto amount adds 10 (16,5), and unticking it takes the 10 off again.
  tick(box::kTenLottoAmounts);
  Form69->SpeedButton1->click();
  EXPECT_EQ(Form69->Label19->text(), "16,5");
  tick(box::kTenLottoAmounts);
  Form69->SpeedButton1->click();
  EXPECT_EQ(Form69->Label19->text(), "6,5");

  // 200 + 0,50 + 5 = 205,5 is over the 200 euro limit. The total is still shown, but the warning
  // clears the flag that the slip is valid.
  type(2, "200");
  Form69->schedinavalida[0] = 1;
  Form69->SpeedButton1->click();
  EXPECT_EQ(platform.messages,
            (QStringList{"Attenzione: La giocata minima su una schedina del Lotto è di 1,00 euro, la massima 200,00 "
                         "euro."}));
  EXPECT_EQ(Form69->Label19->text(), "205,5");
  EXPECT_EQ(Form69->schedinavalida[0], 0);
}

TEST_F(SlipPrinter, EachSlipPrintsItsSquares) {
  // Each case builds a slip, then gives the total and the list of squares it must print. The list
  // is compared in order, so it also fixes the order of printing.
  struct Case {
    const char* what;
    std::function<void()> compose;
    QString total;
    QList<QRect> squares;
    int dpi = 600;
  };
  // On a 10eLotto-only sheet, two option squares come before the ten number squares.
  QList<QRect> tenLottoAlone = {mark(57, 1828), mark(644, 1876)};
  for (int n : ten()) tenLottoAlone << tenLotto(n);
  // On a shared sheet the Bari square comes first and the two Lotto numbers last, after the
  // 10eLotto numbers.
  QList<QRect> both = {mark(107, 558), mark(57, 1875), mark(872, 1876), mark(644, 870)};
  for (int n : ten()) both << tenLotto(n);
  both << lotto(5) << lotto(80);
  const Case cases[] = {
      {"the ambo 5-80 on Bari",
       [] {
         pick({5, 80});
         tick(kBari);
         type(2, "1");
       },
       "1",
       {mark(107, 558), mark(644, 870), lotto(5), lotto(80)}},
      {"an estratto of 1 and 0,50 at 300 dots per inch",
       [] {
         // A second estratto stake of 0,50 brings the total to 1,5 and prints a second amount
         // square next to the first (644 and 691 on the same row). Every square uses 300 dpi.
         pick({7});
         tick(kBari);
         type(1, "1");
         type(6, "0,5");
       },
       "1,5",
       {mark(107, 558, 300), mark(644, 825, 300), mark(691, 825, 300), lotto(7, 300)},
       300},
      {"estratto determinato on positions 1 and 3",
       [] {
         // A determined stake of 1 on two positions gives a total of 2.
         pick({33});
         tick(kRoma);
         tick(box::kPositions);
         tick(box::kPositions + 2);
         Form69->ComboBox[qv::kDeterminedStake]->write("1");
       },
       "2",
       {mark(107, 606), mark(644, 1050), mark(326, 1095), mark(597, 1095), lotto(33)}},
      {"a 10eLotto slip alone",
       [] {
         pickTenLotto(ten());
         tick(box::kLottoDraw);
         tick(box::kTenLottoAmounts);
       },
       "10", tenLottoAlone},
      {"a Lotto and a 10eLotto slip on one sheet",
       [] {
         pick({5, 80});
         tick(kBari);
         type(2, "1");
         pickTenLotto(ten());
         tick(box::kImmediateDraw);
         tick(box::kTenLottoAmounts + 5);
       },
       "2", both},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // "Ricomincia" empties the slip before each case, and the records are cleared after it so that
    // its effects are not counted.
    Form69->SpeedButton6->click();
    platform.clearRecords();
    // The resolution is set before the slip is built and printed, so every square of the case
    // scales with it.
    platform.dpiX = platform.dpiY = c.dpi;
    c.compose();
    print();
    EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("\n").toStdString();
    ASSERT_EQ(platform.printedJobs.size(), 1);
    EXPECT_EQ(platform.printedJobs[0], c.squares);
    EXPECT_EQ(Form69->Label19->text(), c.total);
    // After a successful print the slip's validity flag reads 1.
    EXPECT_EQ(Form69->schedinavalida[0], 1);
  }
}

TEST_F(SlipPrinter, TheMarginAndTheCalibrationShiftEverySquare) {
  platform.dpiX = platform.dpiY = 600;
  // The margin is removed and the calibration added; Edit1 moves squares across the page and
  // Edit11 moves them down.
  platform.offsetX = 100;
  platform.offsetY = 120;
  Form69->Edit1->write("3");    // "Calibrazione Verticale:": across the page
  Form69->Edit11->write("-2");  // "Calibrazione Orizzontale:": down the page
  pick({1});
  tick(box::kAllWheels);
  type(1, "1");
  print();
  ASSERT_EQ(platform.printedJobs.size(), 1);
  // The third square, for number 1, is given in pixels instead of through mark.
  EXPECT_EQ(platform.printedJobs[0],
            (QList<QRect>{mark(515, 606, 600, 100, 120, 3, -2), mark(644, 825, 600, 100, 120, 3, -2),
                          QRect(QPoint(54, 449), QPoint(88, 484))}));
}

TEST_F(SlipPrinter, RefusalsShowTheirMessagesAndPrintNothing) {
  struct Case {
    const char* what;
    std::function<void()> compose;
    QStringList messages;
  };
  // The 0,80 case gets two messages, one for the minimum of 1,00 and one for amounts not a
  // multiple of 0,50.
  const Case cases[] = {
      {"an ambo and a terno on two numbers",
       [] {
         pick({5, 80});
         tick(kBari);
         type(2, "1");
         type(3, "1");
       },
       {"Attenzione: hai impostato come giocata il \"Terno\" ma hai inserito solo 2 numeri, correggi il problema"}},
      {"a total of 0,80",
       [] {
         pick({5, 80});
         tick(kBari);
         type(2, "0,5");
         type(7, "0,3");
       },
       {"Attenzione: La giocata minima su una schedina del Lotto è di 1,00 euro, la massima 200,00 euro.",
        "Attenzione: una schedina lotto può avere solo un valore multiplo di 0,50 centesimi di euro"}},
      {"a typed 7",
       [] {
         pick({5});
         tick(kBari);
         type(1, "7");
       },
       {"Attenzione: \"7\" non è un importo della schedina per l'ambata: scegli uno degli importi dell'elenco e "
        "riprova."}},
      {"a 10eLotto amount without a draw",
       [] {
         pick({5});
         tick(kBari);
         tick(box::kTenLottoAmounts + 1);
       },
       {"Attenzione: hai indicato l'importo per il \"10 e lotto\" ma non \"Il tipo di estrazione\". Correggi il "
        "problema prima di continuare."}},
      {"no wheel",
       [] {
         pick({5, 80});
         type(2, "1");
       },
       {"Attenzione: Devi indicare su quale ruota vuoi effettuare la giocata, se invece stai giocando il \"10 e "
        "lotto\" devi scegliere il tipo di estrazione."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Form69->SpeedButton6->click();
    // The flag is set to 1 first, so that the test can see each refusal put it back to 0.
    Form69->schedinavalida[0] = 1;
    platform.clearRecords();
    c.compose();
    print();
    EXPECT_EQ(platform.allBoxes(), c.messages);
    EXPECT_TRUE(platform.printedJobs.isEmpty());
    EXPECT_EQ(Form69->schedinavalida[0], 0);
  }
  EXPECT_EQ(Form69->Label19->text(), "0") << "the last total could not be computed";
}

TEST_F(SlipPrinter, A10eLottoDrawWithoutItsNumbersOpensThePicker) {
  // A single number in the 10eLotto boxes is not enough. The print shows one message and opens the
  // picker with that number in the same box.
  Form69->caselleDieci[2]->write("40");
  tick(box::kLottoDraw);
  tick(box::kTenLottoAmounts);
  print();
  EXPECT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(Form34->isVisible());
  EXPECT_EQ(Form34->caselle[2]->text(), "40");
  EXPECT_TRUE(platform.printedJobs.isEmpty());
}

TEST_F(SlipPrinter, ThePrinterSetUpAndThePrintersFailures) {
  pick({5, 80});
  tick(kBari);
  type(2, "1");
  Form69->CheckBox[55]->write(true);
  // The first print gets a cancelled set-up and the second an accepted one; the set-up is counted
  // only once because the second print takes the other answer.
  platform.setupAnswers = {false, true};
  print();
  EXPECT_EQ(platform.printerSetups, 1);
  EXPECT_TRUE(platform.printedJobs.isEmpty());
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << "a cancelled set-up says nothing";
  EXPECT_EQ(Form69->schedinavalida[0], 0) << "and counts as not printed";
  print();
  EXPECT_EQ(platform.printedJobs.size(), 1);
  EXPECT_EQ(Form69->schedinavalida[0], 1);

  Form69->CheckBox[55]->write(false);
  platform.clearRecords();
  // A declined printer choice ends in a message box; a failing device, below, ends in an error
  // instead.
  platform.device = qv::TestPlatform::Device::Declined;
  print();
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: la schedina non è stata stampata perché non è stato scelto dove stamparla."});
  EXPECT_EQ(Form69->schedinavalida[0], 0);

  platform.clearRecords();
  platform.device = qv::TestPlatform::Device::Failing;
  Form69->SpeedButton3->click();
  EXPECT_EQ(platform.errors, QStringList{"Attenzione: impossibile avviare la stampa."});
  EXPECT_EQ(Form69->schedinavalida[0], 0);

  platform.device = qv::TestPlatform::Device::Ready;
  platform.clearRecords();
  // A calibration that is not a whole number stops the print with the integer conversion error
  // before anything is printed.
  Form69->Edit1->write("tre");
  Form69->SpeedButton3->click();
  EXPECT_EQ(platform.errors, QStringList{"'tre' is not a valid integer value"});
  EXPECT_TRUE(platform.printedJobs.isEmpty());
  EXPECT_EQ(Form69->schedinavalida[0], 0);
}

TEST_F(SlipPrinter, RicominciaClearsTheSlipButNotTheCalibration) {
  pick({5, 80});
  // Every kind of option is ticked, so the checks below can show that "Ricomincia" clears each one
  // of them.
  for (int n : {kBari, box::kAllWheels, kAmbo, box::kSystems, box::kMultiple, box::kPositions, box::kSubscription,
                box::kLottoDraw, box::kTenLottoAmounts})
    tick(n);
  type(2, "1");
  Form69->ComboBox[qv::kDeterminedStake]->write("2");
  Form69->caselleDieci[0]->write("9");
  Form69->Label44->setText("1");
  Form69->Label19->setText("3");
  Form69->Edit1->write("4");
  Form69->CheckBox[55]->write(true);
  Form69->setWindowTitle("Stampa Schedine - Quadrivento: vecchia.ssc");

  Form69->SpeedButton6->click();
  EXPECT_EQ(texts(Form69->caselle), QStringList(10, ""));
  EXPECT_EQ(texts(Form69->caselleDieci), QStringList(10, ""));
  for (int n = 1; n <= 90; ++n) EXPECT_EQ(keyColour(n), kWhite) << n;
  for (int n = 1; n <= box::kLast; ++n) {
    EXPECT_FALSE(ticked(n)) << n;
    EXPECT_EQ(captionColour(n), kMaroon) << n;
  }
  // All eleven stake combos go back to "0".
  for (int n = 1; n <= 11; ++n) EXPECT_EQ(stake(n), "0") << n;
  for (const qv::Label* label : {Form69->numeri, Form69->numeri2, Form69->Label44, Form69->Label42, Form69->Label19,
                                 Form69->Label18})
    EXPECT_EQ(label->text(), "0") << label->objectName().toStdString();
  EXPECT_FALSE(Form69->SpeedButton3->isEnabled());
  EXPECT_EQ(Form69->numeriperschedina, 0);
  EXPECT_EQ(Form69->Label26->text(), "Nuova Schedina");
  EXPECT_EQ(Form69->windowTitle(), kNew);
  // The cleared slip counts as unsaved, so the next "Salva Schedina" asks for a name.
  EXPECT_EQ(Form69->schedinanonsalvata, 1);
  // The calibration and the set-up box survive "Ricomincia".
  EXPECT_EQ(Form69->Edit1->text(), "4");
  EXPECT_TRUE(Form69->CheckBox[55]->isChecked());
}

TEST_F(SlipPrinter, ASlipIsSavedAndOpenedAgain) {
  Form69->showWindow();
  pick({5, 12});
  tick(kBari);
  type(2, "1");
  platform.saveFileAnswers = {inFiles("ambo.ssc")};
  Form69->BitBtn6->click();
  ASSERT_EQ(platform.fileRequests.size(), 1);
  EXPECT_EQ(platform.fileRequests[0].filter, "File Stampa Schedina (*.ssc);;Tutti i file (*)");
  const std::string saved = folder.read("files/ambo.ssc");
  // The file is read as Latin-1 and split on CR LF; because the last line also ends in CR LF, the
  // split gives 90 parts, the last one empty.
  QStringList lines = QString::fromLatin1(saved).split("\r\n");
  ASSERT_EQ(lines.size(), 90) << "89 lines, each ended by CR LF";
  // The file starts with a header, then the count of numbers, then the numbers themselves.
  EXPECT_EQ(lines.mid(0, 4), (QStringList{"tua schedina", "2", "5", "12"}));
  EXPECT_EQ(lines[12], "1");
  EXPECT_EQ(lines[45], "1");
  EXPECT_EQ(lines[50], "1");
  EXPECT_EQ(Form69->windowTitle(), "Stampa Schedine - Quadrivento: ambo.ssc");
  EXPECT_EQ(Form69->Label26->text(), "ambo.ssc");
  EXPECT_EQ(Form69->Label26->toolTip(), "ambo.ssc");
  EXPECT_EQ(Form69->schedinanonsalvata, 0);
  // Saving leaves the main window hidden.
  EXPECT_FALSE(MainForm->isVisible());

  // Another document saved through the notepad in between: a plain "Salva Schedina"
  // still writes the slip's own file, without a dialog.
  esportainmemorandum({"7"}, "prova", "Su Bari");
  platform.saveFileAnswers = {inFiles("numeri.mem")};
  Form49->BitBtn3->click();
  platform.fileRequests.clear();
  tick(box::kAllWheels);
  Form69->BitBtn6->click();
  EXPECT_TRUE(platform.fileRequests.isEmpty());
  // Ticking all wheels changed the slip, so the second save rewrote ambo.ssc.
  EXPECT_NE(folder.read("files/ambo.ssc"), saved);
  EXPECT_EQ(folder.read("files/numeri.mem").substr(0, 12), "memorandum\r\n");

  // Opened again: exactly the played keys lime, the boxes and options as saved.
  Form69->SpeedButton6->click();
  // Picking 40 gives the window data to lose, so opening the file asks first; the open then
  // replaces 40.
  pick({40});
  platform.openFileAnswers = {inFiles("ambo.ssc")};
  platform.confirmAnswers = {true};
  Form69->BitBtn8->click();
  EXPECT_EQ(platform.questions,
            QStringList{"Attenzione: aprendo una schedina salvata perderai i dati attualmente visualizzati. Vuoi "
                        "Continuare?"});
  EXPECT_EQ(texts(Form69->caselle).mid(0, 3), (QStringList{"5", "12", ""}));
  // After opening, exactly the saved numbers are lime: the earlier 40 is white again.
  for (int n = 1; n <= 90; ++n) EXPECT_EQ(keyColour(n), n == 5 || n == 12 ? kLime : kWhite) << n;
  EXPECT_TRUE(ticked(kBari) && ticked(box::kAllWheels) && ticked(kAmbo));
  EXPECT_EQ(captionColour(box::kAllWheels), kRed);
  EXPECT_EQ(stake(2), "1");
  EXPECT_EQ(Form69->numeri->text(), "2");
  EXPECT_EQ(Form69->numeriperschedina, 2);
  EXPECT_TRUE(Form69->SpeedButton3->isEnabled());
  EXPECT_EQ(Form69->windowTitle(), "Stampa Schedine - Quadrivento: ambo.ssc");
  EXPECT_EQ(Form69->schedinanonsalvata, 1) << "the next save asks for a name";
  EXPECT_FALSE(MainForm->isVisible());

  // Saved again under a new name: the same file.
  platform.saveFileAnswers = {inFiles("copia.ssc")};
  // "Salva con nome" writes the same bytes under the new name.
  Form69->BitBtn1->click();
  EXPECT_EQ(folder.read("files/copia.ssc"), folder.read("files/ambo.ssc"));
}

TEST_F(SlipPrinter, ARefusedOrCancelledDocumentChangesNothing) {
  pick({5, 12});
  tick(kBari);
  // rotta.ssc says three numbers but holds two, and altro.ssc has another header; both are
  // refused. The third open request is cancelled.
  folder.write("files/rotta.ssc", "tua schedina\r\n3\r\n5\r\n12\r\n");
  folder.write("files/altro.ssc", "tuo sistema\r\n");
  platform.openFileAnswers = {inFiles("rotta.ssc"), inFiles("altro.ssc"), {}};
  platform.confirmAnswers = {true, true, true, false};
  // The first three presses reach the file dialog; the fourth is answered No and reaches no
  // dialog.
  for (int press = 0; press < 4; ++press) Form69->BitBtn8->click();
  EXPECT_EQ(platform.messages, QStringList(2, kInvalid));
  EXPECT_EQ(platform.questions.size(), 4);
  EXPECT_EQ(platform.fileRequests.size(), 3) << "the fourth press was answered No";
  EXPECT_EQ(texts(Form69->caselle).mid(0, 3), (QStringList{"5", "12", ""}));
  EXPECT_TRUE(ticked(kBari));
  EXPECT_EQ(keyColour(5), kLime);

  // An empty slip opens without a question; a cancelled save of a new slip writes nothing.
  Form69->SpeedButton6->click();
  platform.clearRecords();
  platform.fileRequests.clear();
  // A cleared slip has nothing to lose, so it opens the dialog without asking; the dialog gets no
  // file.
  Form69->BitBtn8->click();
  EXPECT_TRUE(platform.questions.isEmpty());
  EXPECT_EQ(platform.fileRequests.size(), 1);
  // Saving a new slip asks for a name; with no answer left the dialog is cancelled, the title
  // stays, and only the two files written above exist.
  Form69->BitBtn6->click();
  EXPECT_EQ(Form69->windowTitle(), kNew);
  EXPECT_TRUE(Form69->BitBtn6->isEnabled());
  EXPECT_EQ(QDir(folder.path() + "/files").entryList(QDir::Files).size(), 2);
}

TEST_F(SlipPrinter, TheCalibrationIsSavedAndReadAtEveryShowing) {
  Form69->Edit11->write("-3");
  Form69->Edit1->write("7");
  // A non-zero calibration colours its label red, and zero colours it maroon.
  EXPECT_EQ(Form69->StaticText58->palette().color(QPalette::Window), kRed);
  // The file holds Edit11 first and Edit1 second, each line ending in CR LF.
  Form69->Image27->click();
  EXPECT_EQ(folder.read("files/calibrazione.stp"), "-3\r\n7\r\n");
  EXPECT_EQ(platform.messages,
            QStringList{"Le impostazioni per la calibrazione di stampa sono state salvate correttamente."});
  // UpDown1[0] raises Edit11 by one (-3 to -2), and UpDown2[1] lowers Edit1 by one (7 to 6).
  Form69->UpDown1[0]->click();
  Form69->UpDown2[1]->click();
  EXPECT_EQ(Form69->Edit11->text(), "-2");
  EXPECT_EQ(Form69->Edit1->text(), "6");
  Form69->Edit1->write("0");
  EXPECT_EQ(Form69->StaticText59->palette().color(QPalette::Window), kMaroon);

  // Showing the window reads the saved file again and throws away the unsaved changes.
  Form69->showWindow();
  EXPECT_EQ(Form69->Edit11->text(), "-3");
  EXPECT_EQ(Form69->Edit1->text(), "7");
  EXPECT_EQ(Form69->StaticText59->palette().color(QPalette::Window), kRed);

  // A file of one line, or with a text that is no whole number, leaves both boxes alone.
  for (const char* bad : {"5\r\n", "5\r\nsette\r\n", "\r\n4\r\n"}) {
    // The window is closed first so that each showWindow call is a new showing and reads the file.
    Form69->close();
    Form69->Edit11->write("1");
    Form69->Edit1->write("2");
    folder.write("files/calibrazione.stp", bad);
    Form69->showWindow();
    EXPECT_EQ(Form69->Edit11->text(), "1") << bad;
    EXPECT_EQ(Form69->Edit1->text(), "2") << bad;
  }

  platform.clearRecords();
  Form69->Edit11->write("uno");
  // A save that is not a whole number stops at the conversion error and leaves the last file
  // written by the loop as it was.
  Form69->Image27->click();
  EXPECT_EQ(platform.errors, QStringList{"'uno' is not a valid integer value"});
  EXPECT_EQ(folder.read("files/calibrazione.stp"), "\r\n4\r\n");
}

TEST_F(SlipPrinter, NoControlShowsTheWindowButItsOpenerDoes) {
  EXPECT_FALSE(Form69->isVisible());
  // Form1's opener shows the window with an empty slip's title.
  Form1->BitBtn72Click();
  EXPECT_TRUE(Form69->isVisible());
  EXPECT_EQ(Form69->windowTitle(), kNew);
}
