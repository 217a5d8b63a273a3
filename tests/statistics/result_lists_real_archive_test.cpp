// The result lists that line up their values, filled on the real archive as long as the
// windows let them grow: every line in the fixed-pitch face and whole in its list's width
// (no line wraps), and what follows each rank in one column.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <functional>
#include <set>

#include "main/main_window.h"
#include "statistics/five_six_groups_best_window.h"
#include "statistics/five_six_groups_family_window.h"
#include "statistics/five_six_groups_window.h"
#include "statistics/national_pairs_window.h"
#include "statistics/national_wheel_window.h"
#include "statistics/number_ranking_window.h"
#include "statistics/pair_ranking_window.h"
#include "statistics/ten_groups_best_window.h"
#include "statistics/ten_groups_family_window.h"
#include "statistics/ten_groups_window.h"
#include "statistics/three_four_groups_best_window.h"
#include "statistics/three_four_groups_family_window.h"
#include "statistics/three_four_groups_window.h"
#include "statistics/wheel_pairs_window.h"
#include "support/program_folder.h"

namespace {

class ResultListsOnRealArchive : public qvtest::WindowsTest {
 protected:
  void SetUp() override {
    // The archive is copied before startProgram, so the program starts with the real archive
    // already in its folder; without the copy every test of this fixture is skipped, not failed.
    if (!folder.copyRealArchive()) GTEST_SKIP() << "the real archive is not on this machine";
    startProgram();
  }
};

// The digits of the rank that begins a line, 0 for none.
int rankDigits(const QString& line) {
  // Counts the digits at the start of the line. A line that is only digits, or is empty, returns
  // 0, because nothing follows a rank there. For example, "12 abc" gives 2, "12" gives 0 and "abc"
  // gives 0.
  int digits = 0;
  while (digits < line.size() && line[digits].isDigit()) ++digits;
  return digits < line.size() ? digits : 0;
}

// One list under test: the window name, used only for the trace, the steps that fill the list, and
// a getter for its text edit. The getter is called only after fill has run.
struct List {
  const char* window;
  std::function<void()> fill;
  std::function<QTextEdit*()> edit;
};

}  // namespace

TEST_F(ResultListsOnRealArchive, StandInColumnsOfTheFixedPitchFaceEveryLineWhole) {
  // The entries run in order in one program session, so later entries use windows that earlier
  // entries opened. The second Form16 entry does not press Form1's button again, and the Form47,
  // Form66 and Form84 entries press buttons of Form42, Form64 and Form82, which the entry just
  // before opened.
  const List lists[] = {
      {"Form16",
       [] {
         Form1->BitBtn18->press();
         Form16->ComboBox5->write("500");
         Form16->BitBtn5->press();
       },
       [] { return Form16->RichEdit1; }},
      {"Form16",
       [] {
         Form16->ComboBox2->write("Frequenti");
         Form16->ComboBox2Change();
         Form16->BitBtn5->press();
       },
       [] { return Form16->RichEdit1; }},
      {"Form44",
       [] {
         Form1->e->press();
         Form44->ComboBox5->write("500");
         Form44->BitBtn5->press();
       },
       [] { return Form44->RichEdit1; }},
      {"Form17",
       [] {
         Form1->BitBtn20->press();
         Form17->ComboBox6->write("100");
         // Form17's entries press no run button: writing the count and calling the change handler
         // is the whole filling step.
         Form17->ComboBox6Change();
       },
       [] { return Form17->RichEdit1; }},
      {"Form17",
       [] {
         Form1->BitBtn21->press();
         Form17->ComboBox6->write("100");
         Form17->ComboBox6Change();
       },
       [] { return Form17->RichEdit1; }},
      {"Form75",
       [] {
         Form1->BitBtn74->press();
         // The fill steps act on Form72, but the list is read from Form75.
         Form72->ComboBox7->write("100");
         Form72->BitBtn21->press();
       },
       [] { return Form75->RichEdit1; }},
      {"Form43",
       [] {
         Form1->BitBtn34->press();
         Form42->BitBtn6->press();
       },
       [] { return Form43->Memo1; }},
      {"Form47", [] { Form42->BitBtn8->press(); }, [] { return Form47->Memo1; }},
      {"Form65",
       [] {
         Form1->BitBtn68->press();
         Form64->BitBtn6->press();
       },
       [] { return Form65->Memo1; }},
      {"Form66", [] { Form64->BitBtn8->press(); }, [] { return Form66->Memo1; }},
      {"Form83",
       [] {
         Form1->BitBtn75->press();
         Form82->BitBtn6->press();
       },
       [] { return Form83->Memo1; }},
      {"Form84", [] { Form82->BitBtn8->press(); }, [] { return Form84->Memo1; }},
  };
  for (const List& list : lists) {
    SCOPED_TRACE(list.window);
    list.fill();
    // Any error the platform reports while filling fails this entry and prints every message.
    EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join('\n').toStdString();
    QTextEdit* edit = list.edit();
    edit->window()->grab();                              // the list in its window's size
    edit->document()->documentLayout()->documentSize();  // laid out whole
    EXPECT_TRUE(QFontInfo(edit->document()->defaultFont()).fixedPitch());
    // A set collapses equal x positions, so holding one element at the end means every ranked line
    // starts its text at the same x.
    std::set<qreal> columns;  // where what follows the ranks starts
    int ranked = 0;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
      const QTextLayout* layout = block.layout();
      // More than one line means the block wrapped in the list's width.
      EXPECT_EQ(layout->lineCount(), 1) << block.text().toStdString();
      // A block with no lines is already counted as a failure above; it is skipped because
      // lineAt(0) needs a line.
      if (layout->lineCount() == 0) continue;
      if (const int digits = rankDigits(block.text())) {
        // The x where the text after the rank begins: the block's own offset plus the cursor
        // position just past the rank digits.
        columns.insert(layout->position().x() + layout->lineAt(0).cursorToX(digits));
        ++ranked;
      }
    }
    // Needs at least eight ranked lines, so an empty or nearly empty list fails here. Such a list
    // would otherwise pass the column check trivially, because one ranked line always gives one
    // column.
    EXPECT_GE(ranked, 8);
    EXPECT_EQ(columns.size(), 1u);
  }
}
