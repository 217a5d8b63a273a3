// The toolkit semantics the windows rely on, tested once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/widgets.h"
#include "support/test_platform.h"

namespace {

// Fixture: a TestPlatform that records boxes and errors, and a parent window for each test's
// controls.
struct Widgets : ::testing::Test {
  qv::TestPlatform platform;
  QWidget window;
};

// True when size fits within room in both dimensions.
bool fits(QSize size, QSize room) { return size.width() <= room.width() && size.height() <= room.height(); }

// The primary screen's area without reserved panels such as taskbars.
QRect availableArea() { return QApplication::primaryScreen()->availableGeometry(); }

// Fills `window` with a grid of buttons, `cell` in size, in a grid layout or at fixed positions
// (the window then fixed at the grid's size), and one more button hidden; every button counts
// its clicks into `clicks`.
struct Grid {
  QList<qv::Button*> buttons;
  qv::Button* hidden;
};
// Cells are counted as columns by rows, so QSize(8, 24) makes 24 rows of 8 buttons named
// b<row>_<column>. At fixed positions button (r, c) sits at (c * width, r * height), and 8 by 190
// and 24 by 36 fix the window at 1520 by 864.
Grid fill(QWidget* window, QSize cells, QSize cell, bool fixedPositions, int* clicks) {
  Grid grid;
  auto* layout = fixedPositions ? nullptr : new QGridLayout(window);
  for (int r = 0; r < cells.height(); ++r) {
    for (int c = 0; c < cells.width(); ++c) {
      auto* button = new qv::Button(QString("b%1_%2").arg(r).arg(c), window, "Premi");
      // Captures the counter's address, so the counter must outlive the buttons.
      button->onClick = [clicks] { ++*clicks; };
      if (layout) {
        button->setMinimumSize(cell);
        layout->addWidget(button, r, c);
      } else {
        button->setGeometry(QRect(QPoint(c * cell.width(), r * cell.height()), cell));
      }
      grid.buttons << button;
    }
  }
  grid.hidden = new qv::Button("nascosto", window, "Nascosto");
  grid.hidden->hide();
  // In the layout case the hidden button takes the row below the grid.
  if (layout) layout->addWidget(grid.hidden, cells.height(), 0);
  else window->setFixedSize(cells.width() * cell.width(), cells.height() * cell.height());
  return grid;
}

// Builds its grid in the initializer list. `clicks` is declared before `grid`, so it is already
// zero when fill stores its address.
struct Sample : qv::Window {
  Sample(QSize cells, QSize cell, bool fixedPositions)
      : qv::Window("Form99", "Prova"), grid(fill(this, cells, cell, fixedPositions, &clicks)) {}
  int clicks = 0;
  Grid grid;
};

}  // namespace

// A 1520 by 864 grid, placed either way, is expected to go into a scroll area. The window must
// then fit kLeastWorkArea, stay on screen, and let every button be scrolled into view and clicked.
TEST_F(Widgets, AWindowTooBigForALaptopScrollsItsContentsWithEveryControlInReach) {
  for (const bool fixedPositions : {false, true}) {
    SCOPED_TRACE(fixedPositions ? "at fixed positions" : "in a layout");
    Sample window({8, 24}, {190, 36}, fixedPositions);
    window.showWindow();
    QScrollArea* scroll = qv::scrolledContents(&window);
    ASSERT_TRUE(scroll);
    EXPECT_TRUE(fits(qv::leastSize(&window), qv::kLeastWorkArea)) << qv::leastSize(&window).width();
    EXPECT_TRUE(availableArea().contains(window.frameGeometry()));
    for (int b = 0; b < window.grid.buttons.size(); ++b) {
      qv::Button* button = window.grid.buttons[b];
      // Scrolls the button into view, then checks that its whole rectangle lies inside the
      // viewport.
      scroll->ensureWidgetVisible(button);
      EXPECT_TRUE(scroll->viewport()->rect().contains(QRect(button->mapTo(scroll->viewport(), QPoint()), button->size())))
          << button->objectName().toStdString();
      QTest::mouseClick(button, Qt::LeftButton);
      // Button b sits at column b % 8 and row b / 8, so b = 9 is at (190, 36).
      if (fixedPositions) EXPECT_EQ(button->pos(), QPoint(b % 8 * 190, b / 8 * 36)) << "where the design puts it";
    }
    EXPECT_EQ(window.clicks, window.grid.buttons.size()) << "every control is reached by the mouse and runs its handler";
    // child finds a control by object name; b23_7 is the last of the 192 buttons.
    EXPECT_EQ(qv::child<qv::Button>(&window, "b23_7"), window.grid.buttons.back());
    EXPECT_TRUE(window.grid.hidden->isHidden());
  }
}

// A 4 by 15 grid of 150 by 42 cells (600 by 630) gets a scroll area with no visible bars, while 4
// by 5 (600 by 210) gets none. Either way the window matches a plain widget holding the same grid,
// in size and in button rectangles.
TEST_F(Widgets, AWindowThatFitsItsScreenLooksAsItWouldWithoutTheScrollArea) {
  // Taller than the least work area (its contents go into a scroll area), but within the
  // test's 1366x768 screen; and a window that fits the least work area.
  for (const QSize cells : {QSize(4, 15), QSize(4, 5)}) {
    int clicks = 0;
    Sample window(cells, {150, 42}, false);
    QWidget plain;
    // The same grid in a plain QWidget, shown for comparison.
    const Grid twin = fill(&plain, cells, {150, 42}, false, &clicks);
    window.showWindow();
    plain.show();
    const bool tall = cells.height() == 15;
    ASSERT_EQ(qv::scrolledContents(&window) != nullptr, tall);
    if (tall) {
      const QScrollArea* scroll = qv::scrolledContents(&window);
      EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
      EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    }
    // Same size as the plain twin: the scroll area adds neither frame nor bars.
    EXPECT_EQ(window.size(), plain.size());
    for (int b = 0; b < twin.buttons.size(); ++b)
      EXPECT_EQ(QRect(window.grid.buttons[b]->mapTo(&window, QPoint()), window.grid.buttons[b]->size()),
                QRect(twin.buttons[b]->mapTo(&plain, QPoint()), twin.buttons[b]->size()));
  }
}

// Centred or not, an oversized window (3000 by 2000) moved partly off screen to (-500, 900) is
// fitted inside the available area when shown.
TEST_F(Widgets, AWindowOpensInsideItsScreensAvailableArea) {
  for (const bool centred : {false, true}) {
    Sample window({2, 2}, {80, 30}, false);
    if (centred) window.centreAtFirstShow();
    window.resize(3000, 2000);
    window.move(-500, 900);
    window.showWindow();
    EXPECT_TRUE(availableArea().contains(window.frameGeometry())) << centred;
  }
}

// write runs onChange only when the text differs: "12" written twice counts once, clearing counts
// again, and typing two characters counts twice.
TEST_F(Widgets, EditBoxRunsItsChangeHandlerOnlyWhenTheTextChanges) {
  qv::EditBox box("Edit7", &window);
  int runs = 0;
  box.onChange = [&] { ++runs; };
  box.write("12");
  box.write("12");
  EXPECT_EQ(runs, 1);
  box.write("");
  EXPECT_EQ(runs, 2);
  QTest::keyClicks(&box, "34");  // the user types: once a keystroke
  EXPECT_EQ(runs, 4);
  EXPECT_EQ(box.objectName(), "Edit7");
}

// An exception from a handler triggered by code travels out through write, so the rest of the
// click handler never runs and the error is recorded once.
TEST_F(Widgets, AnErrorInAHandlerCalledFromCodeEndsTheCallerToo) {
  qv::EditBox search("Edit7", &window);
  // toInt throws on text that is not a number, such as "abc".
  search.onChange = [&] { qv::toInt(search.text()); };
  qv::Button button("BitBtn1", &window, "Vai");
  bool finished = false;
  button.onClick = [&] {
    search.write("abc");
    finished = true;
  };
  button.click();
  EXPECT_FALSE(finished);
  EXPECT_EQ(platform.errors, QStringList{"'abc' is not a valid integer value"});
}

// onChange runs for a pick from the list and for typing that completes an item's text, but not for
// write or for partial text.
TEST_F(Widgets, ComboBoxRunsItsHandlerOnTheUsersChoiceOnly) {
  qv::ComboBox combo("ComboBox1", &window, {"Su Tutte le Ruote", "Su Bari", "Su Roma"}, "Su Tutte le Ruote");
  int runs = 0;
  combo.onChange = [&] { ++runs; };
  combo.write("Su Bari");
  EXPECT_EQ(combo.text(), "Su Bari");
  EXPECT_EQ(runs, 0);
  // Emitting activated stands in for the user's pick.
  emit combo.activated(2);  // picked from the list
  EXPECT_EQ(runs, 1);
  combo.lineEdit()->clear();
  QTest::keyClicks(combo.lineEdit(), "Su Ro");  // partial texts are no wheel
  EXPECT_EQ(runs, 1);
  QTest::keyClicks(combo.lineEdit(), "ma");  // "Su Roma" is an item
  EXPECT_EQ(runs, 2);
}

// press runs the handler directly, even though the button is hidden and disabled.
TEST_F(Widgets, PressingAButtonFromCodeRunsItsHandlerEvenWhenHiddenOrDisabled) {
  qv::Button button("BitBtn4", &window, "Segnala");
  int runs = 0;
  button.onClick = [&] { ++runs; };
  button.hide();
  button.setEnabled(false);
  button.press();
  EXPECT_EQ(runs, 1);
}

// write(true) twice runs onClick once, because the state changes only once; click toggles the box
// off and runs it again.
TEST_F(Widgets, CheckBoxHandlerRunsWhenTheStateChanges) {
  qv::CheckBox box("CheckBox1", &window, "Non mostrare piu' questa finestra");
  int runs = 0;
  box.onClick = [&] { ++runs; };
  box.write(true);
  box.write(true);
  EXPECT_EQ(runs, 1);
  box.click();
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(box.isChecked());
}

// A failure shows the error icon, a refusal (nothing failed) the warning icon.
TEST_F(Widgets, GuardShowsAnyErrorOnceAndGoesOn) {
  qv::runGuarded([] { throw qv::FileError("Errore: impossibile aprire il file \"x\""); });
  qv::runGuarded([] { throw std::runtime_error("altro"); });
  qv::runGuarded([] { throw qv::Refusal("Attenzione: un'altra copia sta modificando l'archivio."); });
  EXPECT_EQ(platform.errors, (QStringList{"Errore: impossibile aprire il file \"x\"", "altro",
                                          "Attenzione: un'altra copia sta modificando l'archivio."}));
  EXPECT_EQ(platform.errorIcons, (QList{qv::BoxIcon::Error, qv::BoxIcon::Error, qv::BoxIcon::Warning}));
}

// The program's application object guards every event the loop hands out: an error that
// leaves a handler outside the controls' own guards (a key filter, a timer, a queued call, a
// close or paint event) shows the box of its kind and ends that event alone.
TEST_F(Widgets, TheEventLoopShowsTheErrorOfAnyHandlerAndGoesOn) {
  // A line edit that throws from its own key filter, from one paint when armed, and from every
  // close.
  struct Failing : QLineEdit {
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::KeyPress) throw qv::ConversionError("1e3");
      return false;
    }
    void paintEvent(QPaintEvent* event) override {
      if (!failPaint) return QLineEdit::paintEvent(event);
      // Cleared before throwing, so only one paint fails and later repaints succeed.
      failPaint = false;
      throw qv::Damage("Attenzione: il file \"x\" non si legge.");
    }
    void closeEvent(QCloseEvent*) override { throw qv::FileError("Errore: impossibile scrivere il file \"x\""); }
    bool failPaint = false;
  } box;
  // Filters its own events, so a posted key press reaches eventFilter first.
  box.installEventFilter(&box);
  box.show();
  // Lets the first show and paint happen before any failure is armed.
  QTest::qWait(1);
  // The guarding depends on the running application object being a qv::Application.
  ASSERT_TRUE(dynamic_cast<qv::Application*>(QCoreApplication::instance()));
  const std::function<void()> events[] = {
      [&] { QCoreApplication::postEvent(&box, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier)); },
      [] { QTimer::singleShot(0, [] { throw qv::Refusal("Attenzione: un'altra copia sta modificando l'archivio."); }); },
      [&] { QMetaObject::invokeMethod(&box, [] { throw std::runtime_error("altro"); }, Qt::QueuedConnection); },
      [&] {
        box.failPaint = true;
        box.update();
      },
      [&] { box.close(); },
  };
  for (const auto& event : events) {
    event();
    // A millisecond of event processing, so each event is delivered before the next one is armed.
    QTest::qWait(1);
  }
  EXPECT_EQ(platform.errors, (QStringList{"'1e3' is not a valid integer value",
                                          "Attenzione: un'altra copia sta modificando l'archivio.", "altro",
                                          "Attenzione: il file \"x\" non si legge.",
                                          "Errore: impossibile scrivere il file \"x\""}));
  // ConversionError shows with the error icon, and Damage and Refusal with the warning icon.
  EXPECT_EQ(platform.errorIcons, (QList{qv::BoxIcon::Error, qv::BoxIcon::Warning, qv::BoxIcon::Error,
                                        qv::BoxIcon::Warning, qv::BoxIcon::Error}));
  // A queued call after all the failures still runs: the loop survived them.
  bool answered = false;
  QMetaObject::invokeMethod(&box, [&] { answered = true; }, Qt::QueuedConnection);
  QTest::qWait(1);
  EXPECT_TRUE(answered);
}

// Reading a line past the end gives an empty string rather than an error, and an empty first line
// counts as a line.
TEST_F(Widgets, MemoKeepsLinesAsATextFileDoes) {
  qv::Memo memo("Memo1", &window);
  EXPECT_EQ(memo.lineCount(), 0);
  memo.addLine("");
  memo.addLine("riga");
  EXPECT_EQ(memo.lines(), (QStringList{"", "riga"}));
  EXPECT_EQ(memo.lineCount(), 2);
  EXPECT_EQ(memo.line(1), "riga");
  EXPECT_EQ(memo.line(5), "");
  memo.setLines({"a", "b"});
  EXPECT_EQ(memo.lines(), (QStringList{"a", "b"}));
  memo.clear();
  EXPECT_TRUE(memo.lines().isEmpty());
}

// fitLongestTexts reserves minimum width for each listed text but leaves the label's current text
// and size hint unchanged. Later setting either text then needs no more than that minimum.
TEST_F(Widgets, AContainerKeepsRoomForTheWidestTextsItsLabelsWillShow) {
  auto* row = new QHBoxLayout(&window);
  row->addWidget(new QLabel("Usciti", &window));
  auto* figure = new qv::Label("figure", &window, "xx");
  row->addWidget(figure);
  row->addWidget(new QLabel("volte", &window));
  const int shortWidth = figure->sizeHint().width();
  // Maps the label to the texts it may show: a long notice and a single digit.
  qv::fitLongestTexts(&window, {{figure, {"NON DISPONIBILE", "1"}}});

  EXPECT_EQ(figure->text(), "xx");
  EXPECT_EQ(figure->sizeHint().width(), shortWidth);  // no gap before "volte"
  for (const QString& text : {"1", "NON DISPONIBILE"}) {
    figure->setText(text);
    // With this text, the window's preferred width stays within its minimum, so no resize is
    // needed.
    EXPECT_LE(window.sizeHint().width(), window.minimumWidth()) << text.toStdString();
  }
}

// FormShow runs at each showWindow. close runs FormClose and only hides the window, so it can be
// shown again.
TEST_F(Widgets, WindowShowStepRunsAtEveryShowAndCloseOnlyHides) {
  struct Probe : qv::Window {
    Probe() : qv::Window("Form99", "Prova") {}
    int shows = 0, closes = 0;
    void FormShow() override { ++shows; }
    void FormClose() override { ++closes; }
  } probe;
  probe.showWindow();
  probe.close();
  probe.showWindow();
  EXPECT_EQ(probe.shows, 2);
  EXPECT_EQ(probe.closes, 1);
  EXPECT_EQ(probe.windowTitle(), "Prova");
  EXPECT_EQ(probe.objectName(), "Form99");
}

// bind ties each control kind's event to a window method, passing the extra argument along, and a
// menu action's handler is guarded like the controls'. child throws logic_error for an unknown
// name.
TEST_F(Widgets, TheBinderTiesEachKindOfControlToAHandlerOfItsWindow) {
  struct Probe : qv::Window {
    Probe() : qv::Window("Form99", "Prova") {
      qv::bind(button, this, &Probe::record, QString("BitBtn1"));
      qv::bind(box, this, &Probe::record, QString("Edit1"));
      qv::bind(combo, this, &Probe::record, QString("ComboBox1"));
      qv::bind(check, this, &Probe::record, QString("CheckBox1"));
      qv::bind(item, this, &Probe::failing);
    }
    void record(QString name) { runs << name; }
    void failing() { qv::toInt("x"); }
    qv::Button* button = new qv::Button("BitBtn1", this);
    qv::EditBox* box = new qv::EditBox("Edit1", this);
    qv::ComboBox* combo = new qv::ComboBox("ComboBox1", this, {"a", "b"}, "a");
    qv::CheckBox* check = new qv::CheckBox("CheckBox1", this);
    QAction* item = new QAction("Voce", this);
    QStringList runs;
  } probe;
  probe.button->click();
  // For the edit box, a write counts as its change event; for the combo box, the activated signal
  // does.
  probe.box->write("1");
  emit probe.combo->activated(1);
  probe.check->click();
  EXPECT_EQ(probe.runs, (QStringList{"BitBtn1", "Edit1", "ComboBox1", "CheckBox1"}));
  probe.item->trigger();
  EXPECT_EQ(platform.errors, QStringList{"'x' is not a valid integer value"}) << "a menu item's handler is guarded";
  EXPECT_EQ(qv::child<qv::EditBox>(&probe, "Edit1"), probe.box);
  EXPECT_THROW(qv::child<qv::EditBox>(&probe, "Edit2"), std::logic_error);
}
