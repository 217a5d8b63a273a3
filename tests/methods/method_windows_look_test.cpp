// The method windows as a user sees them: the minisystem of the companion methods whole,
// the best-cases list in columns with every line whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <map>

#include "main/main_window.h"
#include "methods/ambology_window.h"
#include "methods/astral_method_window.h"
#include "methods/companion_methods.h"
#include "methods/crossed_results_window.h"
#include "methods/cyclometry_window.h"
#include "methods/distance_method_window.h"
#include "methods/fixed_extract.h"
#include "methods/fixed_extract_best_window.h"
#include "methods/fixed_extract_window.h"
#include "methods/lamp_method_window.h"
#include "methods/pyramids_window.h"
#include "shared/look.h"
#include "shared/rich_edit.h"
#include "support/program_folder.h"

namespace {

// A 1366x768 screen less a taskbar and a title bar.
const QSize kWorkArea(1350, 696);

class MethodWindowsLook : public qvtest::SampleProgramTest {
 protected:
  void SetUp() override {
    qv::look::applyApplicationLook();
    SampleProgramTest::SetUp();
  }
  void TearDown() override {
    SampleProgramTest::TearDown();
    QApplication::setFont(font_);
    QApplication::setStyle(style_);
  }
  // The window shown at its least size, laid out.
  static void atLeastSize(QWidget* window) {
    window->show();
    window->resize(leastSize(window));
    QApplication::processEvents();
  }
  static QSize leastSize(QWidget* window) { return window->minimumSize().expandedTo(window->minimumSizeHint()); }

 private:
  QFont font_ = QApplication::font();
  QString style_ = QApplication::style()->name();
};

// Every block of a document is laid out on one line.
QStringList brokenLines(const QTextDocument* document) {
  QStringList broken;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    if (block.layout()->lineCount() > 1) broken << block.text();
  return broken;
}

}  // namespace

TEST_F(MethodWindowsLook, TheMinisystemShowsItsLongestContentWholeInEachCompanionWindow) {
  // Six numbers of two digits, two of them equal: the four lines of pairs and the warning.
  std::array<std::string, 6> widest;
  widest.fill("88");
  QStringList longest;
  for (const std::string& line : qv::minisystemLines(widest)) longest << QString::fromStdString(line);
  ASSERT_EQ(longest.last(), "Attenzione ci sono numeri doppi!");
  Form27->SpeedButton1->press();  // the lamp's simulation panel uncovered
  for (qv::CompanionMethodWindow* w : {static_cast<qv::CompanionMethodWindow*>(Form27),
                                       static_cast<qv::CompanionMethodWindow*>(Form33),
                                       static_cast<qv::CompanionMethodWindow*>(Form35)}) {
    SCOPED_TRACE(w->objectName().toStdString());
    atLeastSize(w);
    w->Memo1->setLines(longest);
    QApplication::processEvents();
    EXPECT_EQ(w->Memo1->verticalScrollBar()->maximum(), 0) << "nothing to scroll";
    EXPECT_EQ(brokenLines(w->Memo1->document()), QStringList{}) << "no pair broken across lines";
    QTextCursor last(w->Memo1->document()->findBlockByNumber(int(longest.size()) - 1));
    const QRect viewport = w->Memo1->viewport()->rect();
    EXPECT_TRUE(viewport.contains(w->Memo1->cursorRect(last)));
    last.movePosition(QTextCursor::EndOfBlock);
    EXPECT_TRUE(viewport.contains(w->Memo1->cursorRect(last))) << "the warning's end is seen";
  }
}

TEST_F(MethodWindowsLook, TheBestCasesListStandsInColumnsWithEveryLineWhole) {
  Form1->BitBtn38->press();
  Form78->ComboBox2->write("100");
  Form78->BitBtn8->press();
  ASSERT_TRUE(Form80->isVisible());
  EXPECT_TRUE(QFontInfo(Form80->RichEdit1->font()).fixedPitch());
  atLeastSize(Form80);
  EXPECT_EQ(Form80->RichEdit1->document()->blockCount(), 100);
  EXPECT_EQ(brokenLines(Form80->RichEdit1->document()), QStringList{});
  // The longest line a list can hold: its last place, the longest wheel name, figures of five
  // digits and a Freq-Rit of six characters.
  const qv::BestCase longest{
      .wheel = 2, .extract = 5, .number = 90, .delay = 10000, .longestDelay = 10000, .outings = 10000, .frequency = 0};
  qv::scriviParagrafi(Form80->RichEdit1, {qv::caseLine(4500, longest)});
  QApplication::processEvents();
  EXPECT_EQ(brokenLines(Form80->RichEdit1->document()), QStringList{});
}
