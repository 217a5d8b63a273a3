// The play and systems windows as a user first meets them, measured on the painted image where
// the eye decides: each window fits a laptop's work area without a scroll, with its results
// too; the chosen option of every radio group shows; the slip checker's banner shows whole;
// the progressions show in a fixed-pitch face, each row on one line; the slip printer's
// printer set-up captions read on their panel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QFontInfo>
#include <QLayout>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextLayout>
#include <map>

#include "play/prize_calculator_window.h"
#include "play/progressions_window.h"
#include "play/slip_checker_window.h"
#include "play/slip_printer_window.h"
#include "shared/look.h"
#include "support/program_folder.h"
#include "systems/build_your_own_window.h"
#include "systems/crossword_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/sestine_systems_window.h"

namespace {

// A 1366x768 screen less a taskbar and a title bar.
constexpr QSize kWorkArea(1350, 696);

// The least size a window can take (its own minimum and its layout's), which it is given and
// laid out at, as the event loop would.
QSize layOutAtLeastSize(QWidget* window) {
  for (int round = 0; round < 12; ++round) QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const QSize least = window->minimumSize().expandedTo(window->layout()->totalMinimumSize());
  window->resize(least);
  window->grab();
  return least;
}

// The colour painted at `point` of `widget`, in its window's picture.
QColor paintedAt(QWidget* widget, QPoint point) {
  QWidget* window = widget->window();
  return window->grab().toImage().pixelColor(widget->mapTo(window, point));
}

// The two colours painted most often in `widget`: its ground, then its text's strokes.
std::pair<QColor, QColor> groundAndStrokes(QWidget* widget) {
  QWidget* window = widget->window();
  const QImage picture = window->grab().toImage();
  std::map<QRgb, int> counts;
  const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
  for (int y = place.top(); y <= place.bottom(); ++y)
    for (int x = place.left(); x <= place.right(); ++x) ++counts[picture.pixel(x, y)];
  std::vector<std::pair<int, QRgb>> ranked;
  for (const auto& [colour, count] : counts) ranked.emplace_back(count, colour);
  std::sort(ranked.rbegin(), ranked.rend());
  return {QColor(ranked.at(0).second), QColor(ranked.at(1).second)};
}

class PlayLook : public qvtest::SampleProgramTest {};

}  // namespace

TEST_F(PlayLook, EachWindowFitsALaptopsWorkAreaWithItsResults) {
  const auto fits = [](const char* state) {
    for (QWidget* window : std::initializer_list<QWidget*>{sistem, Form22, Form31, Form60, Form23, Form55, Form69,
                                                           Form81}) {
      const QSize least = layOutAtLeastSize(window);
      EXPECT_TRUE(least.width() <= kWorkArea.width() && least.height() <= kWorkArea.height())
          << window->objectName().toStdString() << " " << state << " needs " << least.width() << "x"
          << least.height();
    }
  };
  fits("at start");
  // Results in every window: a system chosen with its guarantee shown, systems developed, a
  // check, a prize, a plan.
  Form31->sistemi[10]->press();
  Form31->SpeedButton55->press();
  Form31->SpeedButton49->press();
  for (int n = 1; n <= 10; ++n) sistem->bClick(n);
  sistem->BitBtn1->press();
  Form55->BitBtn1->press();
  Form55->BitBtn2->press();
  for (int c = 0; c < 5; ++c) Form22->celle[0][c]->write(QString::number(c + 1));
  Form22->BitBtn5->press();
  Form23->Edit3->write("1");
  Form23->BitBtn1->press();
  Form81->BitBtn1->press();
  EXPECT_TRUE(platform.messages.isEmpty()) << platform.messages.join('\n').toStdString();
  fits("with its results");
}

TEST_F(PlayLook, TheChosenOptionOfEveryRadioGroupShows) {
  // The checked indicator against each unchecked one of its group, at the indicator's middle.
  const auto middle = [](QAbstractButton* radio) {
    QStyleOptionButton option;
    option.initFrom(radio);
    return paintedAt(radio, radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio).center());
  };
  for (QWidget* window : std::initializer_list<QWidget*>{Form23, Form81}) {
    const QList<QButtonGroup*> groups = window->findChildren<QButtonGroup*>();
    ASSERT_FALSE(groups.isEmpty());
    for (QButtonGroup* group : groups) {
      QAbstractButton* chosen = group->checkedButton();
      ASSERT_NE(chosen, nullptr);
      for (QAbstractButton* other : group->buttons())
        if (other != chosen)
          EXPECT_GE(qv::look::contrast(middle(chosen), middle(other)), 3.0)
              << chosen->objectName().toStdString() << " against " << other->objectName().toStdString();
    }
  }
  // The captions keep their white.
  EXPECT_EQ(Form23->RadioButton3->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST_F(PlayLook, TheSlipCheckersBannerShowsWholeOnItsGround) {
  layOutAtLeastSize(Form22);
  const QTextEdit* list = Form22->richedit1;
  EXPECT_EQ(list->verticalScrollBar()->maximum(), 0);
  EXPECT_LE(list->document()->size().height(), list->viewport()->height());
  EXPECT_EQ(list->toPlainText().remove('\n'), "CONTROLLOSISTEMA");
  // Its silver letters, and the red lines of a system's page, stand out from the list's ground.
  const QColor ground = list->palette().color(QPalette::Base);
  for (const QColor& text : {QColor(192, 192, 192), QColor(255, 0, 0)})
    EXPECT_GE(qv::look::contrast(text, ground), 3.0) << text.name().toStdString();
}

TEST_F(PlayLook, TheProgressionsShowInAFixedPitchFaceEachRowOnOneLine) {
  Form81->ComboBox1->write("500");
  Form81->ComboBox2->write("100");  // rows past the tenth draw, spends of three figures, up to the maximum
  Form81->BitBtn1->press();
  layOutAtLeastSize(Form81);
  const QTextDocument* report = Form81->RichEdit1->document();
  EXPECT_TRUE(QFontInfo(report->defaultFont()).fixedPitch());
  int rows = 0;
  for (QTextBlock block = report->begin(); block.isValid(); block = block.next()) {
    if (!block.text().contains("Spesa Bolletta")) continue;
    ++rows;
    EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
  }
  EXPECT_EQ(rows, 65);
}

TEST_F(PlayLook, ThePrinterSetUpCaptionsReadOnTheirPanel) {
  for (QLabel* caption : {Form69->Label50, Form69->Label51}) {
    // The strokes reach the caption's white (a thin face painted them grey) and stand out.
    const auto [ground, strokes] = groundAndStrokes(caption);
    EXPECT_EQ(strokes, QColor(Qt::white)) << caption->text().toStdString();
    EXPECT_GE(qv::look::contrast(strokes, ground), 3.0) << caption->text().toStdString();
  }
}
