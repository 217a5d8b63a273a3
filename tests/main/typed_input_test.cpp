// What a user may type where the program waits for a whole number: every edit box and every
// editable combo of every window given a text that is none, then Enter. No error leaves the
// event loop, each is told in its box, and the program answers after it. And the moves by a
// typed count, whose sums are taken whole: no count the box takes wraps round.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>

#include "main/main_window.h"
#include "methods/fixed_extract_table_window.h"
#include "methods/fixed_extract_window.h"
#include "platform/widgets.h"
#include "play/slip_printer_window.h"
#include "shared/draw_panel.h"
#include "statistics/decade_ranking_window.h"
#include "statistics/national_wheel_window.h"
#include "support/program_folder.h"

namespace {

class TypedInput : public qvtest::WindowsTest {
 protected:
  void SetUp() override {
    qvtest::writeSampleArchive(folder, 200, 0);
    startProgram();
    platform.clearRecords();
  }
  // The main window and every other window of the program.
  static QList<QWidget*> windows() {
    QList<QWidget*> all;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w == Form1 || qobject_cast<qv::Window*>(w)) all << w;
    std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->objectName() < b->objectName(); });
    return all;
  }
  // The boxes of a window the user types in. The 50 number cells of a draw panel have no handler
  // of their own and share the window's Enter: the first stands for them all.
  static QList<QLineEdit*> typedBoxes(const QWidget* window) {
    QSet<const QLineEdit*> sharing;
    for (const qv::DrawPanel* panel : window->findChildren<qv::DrawPanel*>())
      sharing.unite(QSet<const QLineEdit*>(panel->caselle.begin() + 1, panel->caselle.end()));
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
      if (!box->isReadOnly() && box->isEnabled() && box->isVisible() && !sharing.contains(box)) boxes << box;
    return boxes;
  }
  static void hideAllButTheMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != Form1 && w->isVisible()) w->hide();
  }
  // Types `text` over what `box` holds, as the user does, and presses Enter in it.
  static void typeThenEnter(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    box->insert(text);
    QTest::keyClick(box, Qt::Key_Return);
  }
  // The main window still moves its viewer when clicked.
  void expectTheProgramAnswers(const QString& after) {
    Form1->Edit7->write({});
    QTest::mouseClick(Form1->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(Form1->tot->text(), "1") << "after " << after.toStdString();
  }
};

TEST_F(TypedInput, TextsThatAreNoWholeNumberThenEnterInEveryBoxOfEveryWindow) {
  const QString texts[] = {"1e3", "1.5", "", QString(4000, '9')};
  int boxes = 0;
  for (QWidget* window : windows()) {
    platform.confirmAnswers.assign(10000, false);  // no long run, no change of the archive
    window->show();
    for (QLineEdit* box : typedBoxes(window)) {
      ++boxes;
      const QString held = box->text();
      for (const QString& text : texts) typeThenEnter(box, text);
      box->setText(held);
    }
    hideAllButTheMainWindow();
    expectTheProgramAnswers(window->objectName());
  }
  EXPECT_GT(boxes, 100);
}

TEST_F(TypedInput, EnterInFixedExtractTellsTheConversionErrorAndGoesOn) {
  Form1->BitBtn38->click();
  for (const QString text : {"1e3", "1.5"}) {
    platform.clearRecords();
    typeThenEnter(Form78->Edit1, text);
    EXPECT_EQ(platform.errors, QStringList{"'" + text + "' is not a valid integer value"});
  }
  typeThenEnter(Form78->Edit1, "7");
  EXPECT_EQ(Form78->Label4->text(), "7");
}

// Moves by a typed count from draw 7000 of 7100.
class TypedCount : public qvtest::WindowsTest {
 protected:
  static constexpr int kDraws = 7100;
  void SetUp() override {
    qvtest::writeSampleArchive(folder, kDraws, kDraws - qv::kNationalOffset);
    startProgram();
    Form1->Edit7->write("7000");
    platform.clearRecords();
  }
};

// A target outside the archive shows its nearer end, as the search does for a draw past the last.
TEST_F(TypedCount, MovesOfTheMainWindowByTheLargestCountsStopAtTheEnds) {
  struct Move {
    qv::Button* button;
    const char* count;
    const char* shown;
  };
  const Move moves[] = {{Form1->BitBtn7, "2147483647", "7100"},
                        {Form1->BitBtn7, "-2147483648", "1"},
                        {Form1->BitBtn6, "2147483647", "1"},
                        {Form1->BitBtn6, "-2147483648", "7100"}};
  for (const Move& move : moves) {
    Form1->Edit7->write("7000");
    platform.clearRecords();
    Form1->Edit8->setText(move.count);
    move.button->click();
    EXPECT_EQ(Form1->tot->text(), QString(move.shown)) << move.button->text().toStdString() << " " << move.count;
    EXPECT_EQ(platform.messages, QStringList{"Questa estrazione non esiste"});
  }
}

// The other steps by or from a typed number hold it at the largest whole number, which the
// step's own checks then bring back to the archive.
TEST_F(TypedCount, StepsFromTheLargestTypedNumbersDoNotWrapRound) {
  const QString last = QString::number(kDraws);
  // The national wheel's "Avanti" by a count: the last national draw.
  Form1->BitBtn74->click();
  Form72->Edit8->setText("2147483647");
  Form72->BitBtn7->click();
  EXPECT_EQ(Form72->tot->text(), QString::number(kDraws - qv::kNationalOffset));
  // A result window's step forward from an end typed in its source: the last draw.
  Form1->BitBtn38->click();
  Form78->Edit1->setText("7");
  Form78->ComboBox7->write("5000");
  Form78->BitBtn7->click();
  Form78->ComboBox7->write("2147483647");
  platform.clearRecords();
  Form79->SpeedButton1->click();
  EXPECT_EQ(Form78->ComboBox7->text(), last);
  EXPECT_EQ(Form79->Label113->text(), last);
  EXPECT_FALSE(platform.messages.contains("Nessuna estrazione precedente"));
  // The decade pairs' step forward from an end typed in the main window: the last draw.
  Form1->ComboBox4->write("5000");
  Form1->BitBtn29->click();
  Form1->ComboBox4->write("2147483647");
  Form30->SpeedButton1->click();
  EXPECT_EQ(Form1->ComboBox4->text(), last);
  // The print calibration's step up from the largest number: the largest calibration.
  Form69->Edit1->setText("2147483647");
  Form69->UpDown2[0]->click();
  EXPECT_EQ(Form69->Edit1->text(), QString("100"));
}

}  // namespace
