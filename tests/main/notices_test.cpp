// Terms of use and hint notices with their registry values.
#include <gtest/gtest.h>

#include "archive/archive_state.h"
#include "main/main_window.h"
#include "main/notices.h"
#include "shared/state.h"
#include "support/program_folder.h"

namespace {

// kKey is the registry key under which the two notice values are stored. value() reads a value
// below it as kKey + '\\' + name.
const QString kKey = qv::kNoticesKey;

class Notices : public qvtest::WindowsTest {
 protected:
  void SetUp() override { qvtest::writeSampleArchive(folder, 3900, 5); }
  // Returns -1 when the registry map holds no entry for that name. This lets a test tell a value
  // that was never written from any value that was written.
  int value(const char* name) { return platform.registryValues.value(kKey + '\\' + name, -1); }
  // Hiding and showing the main window again runs whatever happens on show a second time, such as
  // the check that decides whether the terms reappear.
  void showMainAgain() {
    Form1->hide();
    Form1->show();
  }
};

}  // namespace

TEST_F(Notices, FirstStartWritesBothValuesAndShowsTheTerms) {
  // A key with no values under it stands for a first start: the key exists, but neither value does
  // yet.
  platform.registryKeys.insert(kKey);
  startProgram();
  EXPECT_EQ(value("lgopen"), qv::kShowNotice);
  EXPECT_EQ(value("mgsel"), qv::kShowNotice);
  EXPECT_TRUE(Form36->isVisible());
  EXPECT_EQ(sharedFlags.mostrasuggerimento, 1);
  EXPECT_TRUE(archiveState.archivio.nationalLoaded) << "the national wheel is loaded all the same";
}

TEST_F(Notices, NeverAgainIsPermanent) {
  platform.registryKeys.insert(kKey);
  startProgram();
  Form36->CheckBox1->click();
  Form36->BitBtn1->click();
  EXPECT_FALSE(Form36->isVisible());
  EXPECT_EQ(value("lgopen"), qv::kNeverAgain);
  showMainAgain();
  EXPECT_FALSE(Form36->isVisible());
  Form1->Regolamento1Click();
  EXPECT_TRUE(Form36->isVisible());
  // Reopened from the menu, the box is ticked again to match the stored choice. Unticking it and
  // accepting still leaves lgopen at kNeverAgain (checked below), so this dialog cannot undo the
  // choice.
  EXPECT_TRUE(Form36->CheckBox1->isChecked());
  Form36->CheckBox1->click();
  Form36->BitBtn1->click();
  EXPECT_FALSE(Form36->isVisible());
  EXPECT_EQ(value("lgopen"), qv::kNeverAgain);
  showMainAgain();
  EXPECT_FALSE(Form36->isVisible());
}

TEST_F(Notices, WithoutTheKeyNothingIsReadOrWritten) {
  startProgram();
  EXPECT_FALSE(Form36->isVisible());
  // Without the key, the registry map stays empty even after the terms are shown and accepted.
  EXPECT_TRUE(platform.registryValues.isEmpty());
  EXPECT_EQ(sharedFlags.mostrasuggerimento, 0);
  Form1->Edit7->write("3893");
  EXPECT_EQ(Form1->rn[0]->text(), "1");
  // The terms can always be left through "Accetto", also with the box ticked and no key.
  Form1->Regolamento1Click();
  Form36->CheckBox1->click();
  Form36->BitBtn1->click();
  EXPECT_FALSE(Form36->isVisible());
}

TEST_F(Notices, AMissingHintValueReadsAsShowAndTheHintCanBeTurnedOff) {
  platform.registryKeys.insert(kKey);
  // Only lgopen is present. The missing mgsel reads as "show", so the hint flag becomes 1, while
  // the terms stay hidden.
  platform.registryValues[kKey + "\\lgopen"] = qv::kNeverAgain;
  startProgram();
  EXPECT_EQ(sharedFlags.mostrasuggerimento, 1);
  EXPECT_FALSE(Form36->isVisible());
  Form48->RichEdit1->setPlainText("Clicca sui numeri in rosso per selezionare da 1 a 12 numeri");
  // onModal runs inside showModal and clicks the box and the button as a user would, so showModal
  // returns with the dialog already closed.
  platform.onModal = [](QWidget*) {
    Form48->CheckBox1->click();
    Form48->BitBtn1->click();
  };
  qv::dialogs().showModal(Form48);
  EXPECT_EQ(value("mgsel"), qv::kNeverAgain);
  EXPECT_EQ(sharedFlags.mostrasuggerimento, 0);
  // The text was replaced above; once the dialog closes it holds the 127-character default again.
  EXPECT_EQ(Form48->RichEdit1->toPlainText().size(), 127) << "the default hint is back";
  showMainAgain();
  EXPECT_EQ(sharedFlags.mostrasuggerimento, 0);
}

TEST_F(Notices, RefusingTheTermsEndsTheProgram) {
  platform.registryKeys.insert(kKey);
  startProgram();
  // BitBtn2 is the refusal button; it records exactly one quit request.
  Form36->BitBtn2->click();
  EXPECT_EQ(platform.quitRequests, 1);
}
