// The three companion windows on the real archive, each search and a pair history
// checked against values computed here from the file's bytes with the literal reading
// of the windows' algorithms.
#include <gtest/gtest.h>

#include "statistics/companion_windows.h"

namespace {

// Runs the three companion windows on the real archive file copied into the test folder, and
// compares them with the reference scans run on the same file's draws. Each test is skipped where
// that file is absent.
class CompanionsOnRealArchive : public qvtest::CompanionWindows {
 protected:
  void SetUp() override {
    if (!folder.copyRealArchive()) GTEST_SKIP() << "the real archive is not on this machine";
    // The reference reads the same arcena.sl1 bytes the program loads, so both sides see identical
    // draws.
    draws = qvtest::archiveDraws(folder.read("arcena.sl1"));
    // The number of draws is the end of every span that runs to the last draw.
    last = static_cast<int>(draws.size());
    startProgram();
    platform.clearRecords();
  }
  int last = 0;
};

}  // namespace

TEST_F(CompanionsOnRealArchive, SixNumbersOnRomaFromDraw1000) {
  const QStringList chosen = {"7", "21", "63", "80", "2", "45"};
  for (int k = 0; k < 6; ++k) Form8->Edit[k]->write(chosen[k]);
  Form8->ComboBox5->write("Su Roma");
  Form8->ComboBox1->write("1000");
  Form8->BitBtn5->click();
  EXPECT_TRUE(platform.allBoxes().isEmpty());

  // Wheel 8 matches "Su Roma". The span runs from 1000 to the archive's last draw.
  const auto literal = qvref::contacompagni(draws, {7, 21, 63, 80, 2, 45}, 8, 1000, last);
  const auto ranking = qvref::ranked(literal.counts);
  EXPECT_EQ(texts(Form8->ris), rankTexts(ranking, 10));
  // The companion combo lists all 90 ranks except 7, the number in the first entry box.
  EXPECT_EQ(items(Form8->ComboBox3), rankTexts(ranking, 90, 7));
  const int best = ranking[0].number;
  EXPECT_EQ(Form8->volte->text(), QString::number(literal.counts[best]));
  EXPECT_EQ(Form8->ritardo->text(), QString::number(literal.delays[best]));
  // Integer division of the span's length by the top companion's count of outings.
  EXPECT_EQ(Form8->frequenza->text(), QString::number((last - 1000 + 1) / literal.counts[best]));
  // The last draw minus the delay is the draw of the top companion's latest outing.
  EXPECT_EQ(Form1->tot->text(), QString::number(last - literal.delays[best]));
}

TEST_F(CompanionsOnRealArchive, PairFrequenciesOfOneNumberOnAllWheelsAndItsFirstPair) {
  Form9->Edit7->write("33");
  Form9->button1->click();
  // Wheel 0 and a span starting at 1: the search runs on all wheels from the first draw, which is
  // what this window does when only the number is written.
  const auto counts = qvref::accoppiamenti(draws, 33, 0, 1, last);
  const auto ranking = qvref::ranked(counts.data());
  EXPECT_EQ(texts(Form9->ris), rankTexts(ranking, 10));
  EXPECT_EQ(Form9->ComboBox3->text(), QString::number(last));

  const int companion = ranking[0].number;
  const auto history = qvref::combocambia(draws, 33, companion, 0, 1, last);
  EXPECT_EQ(Form9->estraz->text(), QString::number(history.lastJoint));
  EXPECT_EQ(Form9->quante->text(), QString::number(counts[companion]));
  EXPECT_EQ(Form9->altre->text(), QString::number(history.lone));
  EXPECT_EQ(Form9->maxr->text(), QString::number(history.longest));
  // The current delay is the last draw minus the last joint draw.
  EXPECT_EQ(Form9->ritac->text(), QString::number(last - history.lastJoint));
  EXPECT_EQ(Form1->tot->text(), QString::number(history.lastJoint));
  const QStringList marks = marked(Form9->panel);
  EXPECT_TRUE(marks.contains("33") && marks.contains(QString::number(companion)));
}

TEST_F(CompanionsOnRealArchive, PairDelaysOfOneNumberOnNapoliOverASpanAndAPickedPair) {
  Form40->Edit7->write("90");
  Form40->ComboBox5->write("Su Napoli");
  Form40->ComboBox2->write("2000");
  Form40->ComboBox4->write("6000");
  Form40->button1->click();
  // Wheel 6 matches "Su Napoli".
  const auto delays = qvref::ritardicoppie(draws, 90, 6, 2000, 6000);
  const auto ranking = qvref::ranked(delays.data());
  // The chosen number 90 is left out of the ranking, and only nine result boxes are compared.
  EXPECT_EQ(texts(Form40->ris), rankTexts(ranking, 10, 90).mid(0, 9));

  choose(Form40->ComboBox1, "45");
  const auto history = qvref::combocambia(draws, 90, 45, 6, 2000, 6000);
  EXPECT_EQ(Form40->Label13->text(), QString::number(history.jointList.size()));
  QStringList joint;
  for (int d : history.jointList) joint << QString::number(d);
  EXPECT_EQ(items(Form40->combobox3), joint);
  EXPECT_EQ(Form40->ritardoattuale->text(), QString::number(6000 - history.lastJoint));
  EXPECT_EQ(Form40->quante->text(), QString::number(history.lone));
  ASSERT_FALSE(joint.isEmpty());
  choose(Form40->combobox3, joint.first());
  // Choosing a joint draw in the combo writes that draw into Form1's tot.
  EXPECT_EQ(Form1->tot->text(), joint.first());
}
