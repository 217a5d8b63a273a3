// The first ten rows of the delay and frequency windows exported to the Memorandum.
#include <gtest/gtest.h>

#include <QTest>

#include "collectors/memorandum_window.h"
#include "statistics/ninety_windows.h"

namespace {

class NinetyExports : public qvtest::NinetyWindows {
 protected:
  // Every test starts on 60 random draws from seed 5.
  void SetUp() override { start(qvref::randomDraws(60, 5)); }
  static QStringList firstTen(const NinetyWindow* window) {
    QStringList numbers;
    for (int row = 0; row < 10; ++row) numbers << window->numeri[row]->text();
    return numbers;
  }
  // Reads Memorandum slots from..to inclusive, counted from 1 while Edit is indexed from 0.
  static QStringList slotTexts(int from, int to) {
    QStringList texts;
    for (int k = from; k <= to; ++k) texts << Form49->Edit[k - 1]->text();
    return texts;
  }
};

}  // namespace

TEST_F(NinetyExports, DelayWindowFillsTheFirstFreeSlotsWithItsSource) {
  Form49->Edit[0]->write("7");  // a number typed before: slot 1 is taken
  delays("Su Bari");
  platform.clearRecords();
  Form2->BitBtn7->click();
  EXPECT_EQ(platform.messages, QStringList{"Numeri Esportati con Successo! Clicca nel Menù Principale --> Sistemi --> "
                                           "Memorandum per consultarli."});
  // With slot 1 taken, the ten numbers go to slots 2..11 in row order.
  EXPECT_EQ(slotTexts(2, 11), firstTen(Form2));
  EXPECT_EQ(Form49->Edit[1]->toolTip(), "Numero Importato da I Ritardi dei 90 Numeri Su Bari");
  EXPECT_EQ(Form49->Edit[10]->toolTip(), "Numero Importato da I Ritardi dei 90 Numeri Su Bari");
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Bari");
  // All ten fitted, so the Memorandum stays hidden.
  EXPECT_FALSE(Form49->isVisible());
}

TEST_F(NinetyExports, FrequencyWindowRunsOutOfSlotsAndShowsTheMemorandum) {
  for (int k = 1; k <= 25; ++k) Form49->Edit[k - 1]->write(QString::number(k));
  frequencies("Su Roma");
  Form3->BitBtn1->click();  // by number: the first ten rows are 1..10
  platform.clearRecords();
  Form3->BitBtn3->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: spazio in Memorandum insufficiente"});
  // Only slots 26..32 take numbers, so rows 1..7 are written and 8..10 are left out with the
  // warning. Running short also shows the Memorandum.
  EXPECT_EQ(slotTexts(26, 32), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
  EXPECT_EQ(Form49->Edit[31]->toolTip(), "Numero Importato da Le Frequenze dei 90 Numeri Su Roma");
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Roma");
  EXPECT_TRUE(Form49->isVisible());
}

namespace {

// The delay and the frequency window side by side: how each is computed, its export
// to the Memorandum, its chart button and the main window's wheel combo it drives.
struct NinetyCase {
  NinetyWindow* window;
  // Picks delays() or frequencies() to open and fill the window.
  bool delays;
  qv::Button* memorandum;
  qv::Button* chart;
  qv::ComboBox* mainWheel;
  // Start of the Memorandum tooltip, to which the wheel is appended.
  QString source;
  QString byNumberCaption;  // the caption after "Ordina x numeri" on Bari's rows
};

}  // namespace

TEST_F(NinetyExports, ATypedTextThatIsNoWheelIsNeverUsed) {
  const NinetyCase cases[] = {
      {Form2, true, Form2->BitBtn7, Form2->BitBtn9, Form1->ComboBox1, "I Ritardi dei 90 Numeri ",
       "I 90 numeri Su Bari ordinati per Numero"},
      {Form3, false, Form3->BitBtn3, Form3->BitBtn4, Form1->ComboBox2, "Le Frequenze dei 90 Numeri ",
       "Le Frequenze dei 90 numeri Su Bari"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window->objectName().toStdString());
    Form49->SpeedButton22->click();
    c.delays ? delays("Su Bari") : frequencies("Su Bari");
    QLineEdit* typing = c.window->ComboBox1->lineEdit();
    typing->clear();
    // Typing goes through the combo's line edit, so the half-typed "Su Ma" shows without being
    // chosen.
    QTest::keyClicks(typing, "Su Ma");
    ASSERT_EQ(c.window->ComboBox1->text(), "Su Ma") << "the user is still typing";

    // The by-number ranking, the chart, the export and the main window's combo all keep Bari. The
    // half-typed text is never taken as the wheel and is not added to the Memorandum's wheel list.
    c.window->findChild<qv::Button*>("BitBtn1")->click();  // by number
    EXPECT_EQ(c.window->windowTitle(), c.byNumberCaption);
    c.chart->click();
    EXPECT_EQ(Form50->Label101->text(), "Su Bari");
    EXPECT_EQ(Form50->Label102->text(), "Su Bari");
    Form50->close();
    c.memorandum->click();
    EXPECT_EQ(Form49->Edit[0]->toolTip(), "Numero Importato da " + c.source + "Su Bari");
    EXPECT_EQ(Form49->ComboBox5->text(), "Su Bari");
    EXPECT_EQ(Form49->ComboBox5->findText("Su Ma"), -1);
    EXPECT_EQ(c.mainWheel->text(), "Su Bari");

    // Return commits the text. "Su Ma" matches no item, so the combo goes back to Su Bari.
    QTest::keyClick(typing, Qt::Key_Return);  // the user leaves the combo
    EXPECT_EQ(c.window->ComboBox1->text(), "Su Bari");
  }
}

TEST_F(NinetyExports, AFailedWheelChangePutsBothCombosBack) {
  // Only the window, its kind and the main combo are used here, so the buttons and captions stay
  // empty.
  const NinetyCase cases[] = {{Form2, true, nullptr, nullptr, Form1->ComboBox1, {}, {}},
                              {Form3, false, nullptr, nullptr, Form1->ComboBox2, {}, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window->objectName().toStdString());
    c.delays ? delays("Su Bari") : frequencies("Su Bari");
    const auto rows = rowsOf(c.window, true);
    Form1->ComboBox3->write("dal primo");  // the span holds a text that is no number
    platform.clearRecords();
    c.window->ComboBox1->setCurrentIndex(c.window->ComboBox1->findText("Su Roma"));
    // setCurrentIndex alone does not emit activated, which Qt raises only on a user choice, so the
    // test emits it to run the wheel change.
    emit c.window->ComboBox1->activated(c.window->ComboBox1->currentIndex());
    // The span text fails to convert, so the change is abandoned: both combos, the window's
    // ruota() and its rows are as before.
    EXPECT_EQ(platform.errors, QStringList{"'dal primo' is not a valid integer value"});
    EXPECT_EQ(c.mainWheel->text(), "Su Bari");
    EXPECT_EQ(c.window->ComboBox1->text(), "Su Bari");
    EXPECT_EQ(c.window->ruota(), "Su Bari");
    EXPECT_EQ(rowsOf(c.window, true), rows);
  }
}
