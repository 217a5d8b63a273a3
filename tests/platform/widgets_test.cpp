// The toolkit semantics the windows rely on, tested once.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/errors.h"
#include "platform/widgets.h"
#include "support/test_platform.h"

namespace {

struct Widgets : ::testing::Test {
  qv::TestPlatform platform;
  QWidget window;
};

}  // namespace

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

TEST_F(Widgets, AnErrorInAHandlerCalledFromCodeEndsTheCallerToo) {
  qv::EditBox search("Edit7", &window);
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

TEST_F(Widgets, ComboBoxRunsItsHandlerOnTheUsersChoiceOnly) {
  qv::ComboBox combo("ComboBox1", &window, {"Su Tutte le Ruote", "Su Bari", "Su Roma"}, "Su Tutte le Ruote");
  int runs = 0;
  combo.onChange = [&] { ++runs; };
  combo.write("Su Bari");
  EXPECT_EQ(combo.text(), "Su Bari");
  EXPECT_EQ(runs, 0);
  emit combo.activated(2);  // picked from the list
  EXPECT_EQ(runs, 1);
  combo.lineEdit()->clear();
  QTest::keyClicks(combo.lineEdit(), "Su Ro");  // partial texts are no wheel
  EXPECT_EQ(runs, 1);
  QTest::keyClicks(combo.lineEdit(), "ma");  // "Su Roma" is an item
  EXPECT_EQ(runs, 2);
}

TEST_F(Widgets, PressingAButtonFromCodeRunsItsHandlerEvenWhenHiddenOrDisabled) {
  qv::Button button("BitBtn4", &window, "Segnala");
  int runs = 0;
  button.onClick = [&] { ++runs; };
  button.hide();
  button.setEnabled(false);
  button.press();
  EXPECT_EQ(runs, 1);
}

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

TEST_F(Widgets, GuardShowsAnyErrorOnceAndGoesOn) {
  qv::runGuarded([] { throw qv::FileError("Errore: impossibile aprire il file \"x\""); });
  qv::runGuarded([] { throw std::runtime_error("altro"); });
  EXPECT_EQ(platform.errors, (QStringList{"Errore: impossibile aprire il file \"x\"", "altro"}));
}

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
  probe.box->write("1");
  emit probe.combo->activated(1);
  probe.check->click();
  EXPECT_EQ(probe.runs, (QStringList{"BitBtn1", "Edit1", "ComboBox1", "CheckBox1"}));
  probe.item->trigger();
  EXPECT_EQ(platform.errors, QStringList{"'x' is not a valid integer value"}) << "a menu item's handler is guarded";
  EXPECT_EQ(qv::child<qv::EditBox>(&probe, "Edit1"), probe.box);
  EXPECT_THROW(qv::child<qv::EditBox>(&probe, "Edit2"), std::logic_error);
}
