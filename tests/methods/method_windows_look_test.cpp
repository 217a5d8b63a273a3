// The method windows as a user sees them: the minisystem of the companion methods whole,
// the best-cases list in columns, the state lines of the print panels and the grey
// captions read on what is painted behind them, and the largest windows within a laptop's
// work area.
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

// The contrast of a label's text with what is painted behind it, in the window's picture:
// the colour that fills most of the label's place against the drawn colour that stands out
// most from it (the solid strokes of the letters; their smoothed edges stand out less).
double paintedContrast(QWidget* window, const QLabel* label) {
  const QImage picture = window->grab().toImage();
  const QRect place = QRect(label->mapTo(window, QPoint(0, 0)), label->size()) & picture.rect();
  std::map<QRgb, int> counts;
  for (int y = place.top(); y <= place.bottom(); ++y)
    for (int x = place.left(); x <= place.right(); ++x) ++counts[picture.pixel(x, y)];
  std::pair<QRgb, int> ground{};
  for (const auto& [colour, count] : counts)
    if (count > ground.second) ground = {colour, count};
  double most = 1;
  for (const auto& [colour, count] : counts)
    if (count >= 3) most = std::max(most, qv::look::contrast(QColor(colour), QColor(ground.first)));
  return most;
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

TEST_F(MethodWindowsLook, TheStateLinesAndGreyCaptionsReadOnWhatIsPaintedBehindThem) {
  Form1->BitBtn32->press();
  Form35->ComboBox1->write("3890");
  Form35->Edit2->write("3");
  Form35->Edit3->write("4");
  Form35->Edit4->write("5");
  Form35->BitBtn11->press();  // "Parti": the running total in the results box
  ASSERT_TRUE(Form35->uscit->isVisibleTo(Form35));
  const std::pair<QWidget*, std::vector<const QLabel*>> captions[] = {
      {Form67, {Form67->Label53, Form67->Label19}},
      {Form57, {Form57->Label13, Form57->Label15, Form57->Label19, Form57->Label21, Form57->Label23}},
      {Form54, {Form54->Label21, Form54->Label23}},
      {Form58, {Form58->Label53, Form58->Label19}},
      {Form78, {Form78->ris1}},
      {Form35, {Form35->uscit}},
  };
  for (const auto& [window, labels] : captions) {
    window->show();
    QApplication::processEvents();
    for (const QLabel* label : labels)
      EXPECT_GE(paintedContrast(window, label), 3.0) << window->objectName().toStdString() << " \""
                                                     << label->text().toStdString() << "\"";
  }
}

TEST_F(MethodWindowsLook, TheAstralAndAmbologyWindowsFitALaptopsWorkAreaBeforeAndAfterTheirResults) {
  const auto fits = [](QWidget* window) {
    const QSize least = leastSize(window);
    return least.width() <= kWorkArea.width() && least.height() <= kWorkArea.height();
  };
  EXPECT_TRUE(fits(Form35)) << leastSize(Form35).height();
  EXPECT_TRUE(fits(Form57)) << leastSize(Form57).height();
  Form1->BitBtn32->press();
  Form35->Edit2->write("3");
  Form35->Edit3->write("4");
  Form35->Edit4->write("5");
  Form35->button1->press();
  Form35->Edit5->write("12");
  Form35->Edit6->write("5");
  Form35->Edit7->write("1970");
  Form35->BitBtn5->press();
  Form1->BitBtn59->press();
  Form57->button1->press();
  EXPECT_TRUE(fits(Form35)) << leastSize(Form35).height();
  EXPECT_TRUE(fits(Form57)) << leastSize(Form57).height();
}
