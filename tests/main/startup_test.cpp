// The whole program started on a copy of the real archive.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

#include "archive/archive_state.h"
#include "archive/national.h"
#include "main/finestre.h"
#include "main/main_window.h"
#include "shared/text.h"
#include "support/program_folder.h"

namespace {

class RealArchive : public qvtest::WindowsTest {
 protected:
  void SetUp() override {
    // The test is skipped, not failed, when the copy of the real archive cannot be made.
    if (!folder.copyRealArchive()) GTEST_SKIP() << "the real archive is not on this machine";
    startProgram();
    // Read independently of the program: the last record, the date lines, the national lines.
    const std::string bytes = folder.read("arcena.sl1");
    // Each record takes 50 bytes, plus 2 bytes that are not part of any record. A file of 350002
    // bytes gives (350002 - 2) / 50 = 7000 draws.
    draws = static_cast<int>((bytes.size() - 2) / 50);
    // The last 50 bytes are the last record. Byte p - 1 is box p, read as unsigned so that values
    // above 127 stay positive.
    lastRecord = bytes.substr(bytes.size() - 50);
    dateLines = qv::splitLines(folder.read("datelista.txt"));
    nationalLines = qv::splitLines(folder.read("ruotanazionale.dat"));
  }
  QString date() const {
    return Form1->giornoo->text() + " " + Form1->gg->text() + "/" + Form1->mm->text() + "/" + Form1->aa->text();
  }
  // "sabato 8/7/2023" from a date list line "6732 06 08 07 2023".
  static QString dateOfLine(const std::string& line) {
    // The weekday field counts from 1 for Monday, so "06" picks names[5], "sabato". std::stoi
    // drops leading zeros, turning "08" into 8.
    static const char* names[] = {"lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato", "domenica"};
    return QString("%1 %2/%3/%4")
        .arg(names[std::stoi(line.substr(5, 2)) - 1])
        .arg(std::stoi(line.substr(8, 2)))
        .arg(std::stoi(line.substr(11, 2)))
        .arg(std::stoi(line.substr(14, 4)));
  }
  int draws = 0;
  std::string lastRecord;
  std::vector<std::string> dateLines, nationalLines;
};

}  // namespace

// How long the start takes is measured by the benchmark BM_StartUp, not here.
TEST_F(RealArchive, StartsOnTheLastDraw) {
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("\n").toStdString();
  EXPECT_EQ(archiveState.ultimaestrazione, draws);
  EXPECT_EQ(Form1->tot->text(), QString::number(draws));
  for (int p = 1; p <= 50; ++p)
    EXPECT_EQ(Form1->caselle[p - 1]->text(), QString::number(static_cast<unsigned char>(lastRecord[p - 1])));
  // Date list line n - 1 belongs to draw n.
  EXPECT_EQ(date(), dateOfLine(dateLines[draws - 1]));
  // National draw k belongs to draw k + 3892: the last one here is the last line of the file.
  ASSERT_EQ(static_cast<int>(nationalLines.size()) + 3892, draws);
  // The fields are split on single spaces; toInt drops leading zeros, so "05" compares as "5".
  const QStringList last = QString::fromStdString(nationalLines.back()).split(' ');
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Form1->rn[i]->text(), QString::number(last[i].toInt()));
}

TEST_F(RealArchive, DatesOnBothSidesOfTheCalendarsEnd) {
  // Up to draw 6731 the expected texts are fixed. 1 and 3539 use accented day names, while 6730
  // and 6731 use the apostrophe spelling. From 6732 on, the expectation is built from
  // datelista.txt.
  const std::pair<int, QString> calendar[] = {
      {1, "sabato 7/1/1939"}, {3539, "lunedì 31/12/2001"}, {6730, "martedi' 4/7/2023"}, {6731, "giovedi' 6/7/2023"}};
  for (const auto& [n, expected] : calendar) {
    Form1->Edit7->write(QString::number(n));
    EXPECT_EQ(date(), expected) << n;
  }
  for (int n : {6732, 6733, 7000}) {
    Form1->Edit7->write(QString::number(n));
    EXPECT_EQ(date(), dateOfLine(dateLines[n - 1])) << n;
  }
}

TEST_F(RealArchive, NationalDrawsAndNavigation) {
  Form1->Edit7->write("3893");
  const QStringList first = QString::fromStdString(nationalLines.front()).split(' ');
  // Draw 3893 is the first with a national draw: the first line of the national file.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Form1->rn[i]->text(), QString::number(first[i].toInt()));
  Form1->BitBtn1->click();
  EXPECT_EQ(Form1->tot->text(), "3892");
  // One step back, at 3892, there is no national draw and all five national boxes show 0.
  for (auto* rn : Form1->rn) EXPECT_EQ(rn->text(), "0");
  Form1->BitBtn4->click();
  Form1->BitBtn1->click();
  // BitBtn4 goes to the last draw, and BitBtn1 then steps back one.
  EXPECT_EQ(Form1->tot->text(), QString::number(draws - 1));
  Form1->Edit8->setText("10");
  Form1->BitBtn6->click();
  // BitBtn6 steps back by the count in Edit8: draws - 1 - 10 = draws - 11.
  EXPECT_EQ(Form1->tot->text(), QString::number(draws - 11));
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

TEST_F(RealArchive, EveryWindowExistsInItsOrderAndOnlyTheMainWindowShows) {
  QStringList names;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isWindow() && !w->objectName().isEmpty() && w->windowType() == Qt::Window) names << w->objectName();
  for (const char* name : {"Form1", "Form2", "Form50", "Form71", "Form21", "Form28", "Form86", "Form87", "sistem",
                           "MainForm", "Form49", "Form72", "Form34"})
    EXPECT_TRUE(names.contains(name)) << name;
  // 86 windows in all, each created at start.
  EXPECT_EQ(names.size(), 86);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowType() == Qt::Window && w->objectName() != "Form1") EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_EQ(Form1->windowTitle(), "Quadrivento");
}
