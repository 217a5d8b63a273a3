// The windows as a whole: the order of their creation, where they open, and the state
// that goes with them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <cstdlib>
#include <functional>

#include "archive/add_draw_window.h"
#include "archive/archive_state.h"
#include "archive/date_edit_window.h"
#include "archive/update_window.h"
#include "collectors/collectors_state.h"
#include "collectors/memorandum_dialogs.h"
#include "collectors/memorandum_window.h"
#include "collectors/notepad_window.h"
#include "main/finestre.h"
#include "main/help_window.h"
#include "main/main_window.h"
#include "main/notices.h"
#include "methods/biorhythm_window.h"
#include "methods/lamp_method_window.h"
#include "methods/own_method_window.h"
#include "shared/state.h"
#include "statistics/bar_chart_window.h"
#include "statistics/delay_window.h"
#include "statistics/frequency_window.h"
#include "statistics/national_decades_window.h"
#include "statistics/national_wheel_window.h"
#include "statistics/statistics_state.h"
#include "statistics/ten_groups_window.h"
#include "support/program_folder.h"

namespace {

class Windows : public qvtest::SampleProgramTest {
 protected:
  static QRect screen() { return QApplication::primaryScreen()->availableGeometry(); }
  // Centred on `centre` along each side that fits the screen (give or take the rounding
  // of a pixel); along a side larger than the screen, at the screen's edge.
  static void expectCentredOn(const QWidget* window, QPoint centre) {
    const QRect frame = window->frameGeometry();
    const std::string name = window->objectName().toStdString();
    if (frame.width() <= screen().width()) EXPECT_LE(std::abs(frame.center().x() - centre.x()), 1) << name;
    else EXPECT_EQ(frame.left(), screen().left()) << name;
    if (frame.height() <= screen().height()) EXPECT_LE(std::abs(frame.center().y() - centre.y()), 1) << name;
    else EXPECT_EQ(frame.top(), screen().top()) << name;
  }
};

}  // namespace

TEST_F(Windows, AreCreatedInTheProgramsOrder) {
  const QStringList expected = {
      "Form1",  "Form2",  "Form3",  "Form4",  "Form5",  "Form6",  "Form7",  "Form9",    "Form10", "Form11",
      "Form12", "Form13", "Form14", "Form15", "Form17", "Form18", "Form19", "Form20",   "Form21", "Form22",
      "Form23", "Form29", "Form30", "Form31", "Form32", "Form33", "Form27", "Form35",   "Form36", "Form37",
      "MainForm", "Form38", "Form39", "Form40", "Form8", "Form16", "Form41", "Form42",  "Form43", "Form44",
      "Form45", "sistem", "Form46", "Form47", "Form48", "Form49", "Form28", "Form50",   "Form51", "Form53",
      "Form54", "Form55", "Form56", "Form57", "Form58", "Form59", "Form60", "Form52",   "Form61", "Form62",
      "Form63", "Form64", "Form65", "Form66", "Form67", "Form68", "Form69", "Form70",   "Form71", "Form72",
      "Form73", "Form74", "Form75", "Form76", "Form78", "Form79", "Form80", "Form81",   "Form82", "Form83",
      "Form84", "Form85", "Form26", "Form34", "Form86", "Form87"};
  EXPECT_EQ(ordineDiCreazione(), expected);
}

TEST_F(Windows, OpenCentredOnceWhereTheirLayoutSaysSo) {
  expectCentredOn(Form1, screen().center());
  for (qv::Window* window : std::initializer_list<qv::Window*>{Form7, Form70, Form29, Form36, Form48, Form2, Form3, Form50,
                                                                      MainForm, Form49, Form52, Form56}) {
    window->showWindow();
    expectCentredOn(window, screen().center());
  }
  Form1->move(Form1->pos() + QPoint(20, 30));
  Form87->showWindow();  // "Modifica Data" opens on the main window
  expectCentredOn(Form87, Form1->frameGeometry().center());

  // Moved by the user, a window opens again where it was left.
  Form7->move(10, 20);
  Form7->close();
  Form7->showWindow();
  EXPECT_EQ(Form7->pos(), QPoint(10, 20));
}

// On a laptop's screen (the tests' 1366x768) every window opens inside the screen, and its
// least size fits the least work area or its contents scroll with every control in reach.
TEST_F(Windows, EachOpensWholeOnALaptopScreenOrScrollsItsContents) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!qobject_cast<qv::Window*>(window) && window != Form1) continue;
    const std::string name = window->objectName().toStdString();
    window->show();
    const QSize least = qv::leastSize(window);
    EXPECT_TRUE(least.width() <= qv::kLeastWorkArea.width() && least.height() <= qv::kLeastWorkArea.height())
        << name << " " << least.width() << "x" << least.height();
    EXPECT_TRUE(screen().contains(window->frameGeometry())) << name;
    if (QScrollArea* scroll = qv::scrolledContents(window)) {
      for (QAbstractButton* button : scroll->widget()->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window)) continue;
        scroll->ensureWidgetVisible(button);
        EXPECT_TRUE(scroll->viewport()->rect().intersects(QRect(button->mapTo(scroll->viewport(), QPoint()), button->size())))
            << name << "/" << button->objectName().toStdString();
      }
    }
    if (window != Form1) window->hide();
  }
}

// The width a window's contents ask for, the layouts brought up to date.
int askedWidth(const QWidget* window) {
  for (int round = 0; round < 12; ++round) QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  if (const QScrollArea* scroll = qv::scrolledContents(window)) return scroll->widget()->minimumSizeHint().width();
  return qv::leastSize(window).width();
}

// Every control that shows a result is as wide from the start as the longest result it shows:
// a window keeps its width when it opens and when its results arrive.
TEST_F(Windows, KeepTheirWidthWhenTheirResultsArrive) {
  const std::pair<QWidget*, std::function<void()>> runs[] = {
      {Form27,
       [] {
         Form1->BitBtn31->press();
         Form27->button1->press();
         Form27->SpeedButton4->press();
         Form27->SpeedButton1->press();
         Form27->BitBtn5->press();
       }},
      {Form42,
       [] {
         Form1->BitBtn34->press();
         Form42->button1->press();
         Form42->BitBtn6->press();
         Form42->BitBtn8->press();
       }},
      {Form45,
       [] {
         Form1->BitBtn48->press();
         for (int n = 1; n <= 16; ++n) Form45->eClick(3 * n - 2);
         Form45->button1->press();
       }},
      {Form62,
       [] {
         Form1->BitBtn65->press();
         Form62->MaskEdit1->write("12/05/1970");
         Form62->BitBtn1->press();
       }},
      {Form76,
       [] {
         Form1->BitBtn74->press();
         Form72->BitBtn29->press();
         Form72->ComboBox10->write("frequenza");
         Form72->BitBtn29->press();
       }},
  };
  for (const auto& [window, opensWithResults] : runs) {
    const int atStart = askedWidth(window);
    qv::runGuarded(opensWithResults);
    EXPECT_TRUE(window->isVisible()) << window->objectName().toStdString();
    EXPECT_EQ(askedWidth(window), atStart) << window->objectName().toStdString();
  }
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join('\n').toStdString();
}

TEST_F(Windows, DestroyingThemPutsTheStateAndTheRegistriesBackToTheStart) {
  Form1->BitBtn5->click();
  Form2->BitBtn9->click();  // the chart raises the quiet flag
  Form49->SpeedButton23->click();
  ASSERT_EQ(sharedFlags.nonmostrare, 1);
  ASSERT_EQ(statisticsState.modografico, "rit");
  ASSERT_EQ(collectorsState.memononsalvato, 1);
  riceventiMemo.ridotti = [](const MemoExport&, int) {};

  distruggiFinestre();
  EXPECT_EQ(archiveState.ultimaestrazione, 0);
  EXPECT_TRUE(archiveState.archivio.draws.empty());
  EXPECT_EQ(sharedFlags.nonmostrare, 0);
  EXPECT_EQ(statisticsState.modografico, "");
  EXPECT_EQ(statisticsState.ordine.main, qv::NumberColumn{});
  EXPECT_EQ(collectorsState.memononsalvato, 0);
  EXPECT_FALSE(riceventiMemo.ridotti) << "no receiver may outlive its window";
  EXPECT_EQ(Form1, nullptr);
}
