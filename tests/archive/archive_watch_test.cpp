// A shared folder that sends no notice of another computer's changes: the files shown are
// looked at every few seconds while the window is shown, and only a change is told.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QTest>
#include <QWidget>
#include <functional>

#include "archive/archive.h"
#include "archive/archive_changes.h"
#include "archive/archive_watch.h"
#include "archive/dates.h"
#include "archive/file_set.h"
#include "archive/national.h"
#include "main/main_window.h"
#include "support/draw_evenings.h"
#include "support/program_folder.h"

namespace {

constexpr int kDraws = 6740;

// The folder's notices of changes never come, as on a share.
void noFolderNotices(QObject* window) {
  auto* watcher = window->findChild<QFileSystemWatcher*>();
  ASSERT_NE(watcher, nullptr);
  watcher->blockSignals(true);
}

// Runs the events until `done`, `ms` at most; whether it came.
bool within(int ms, const std::function<bool()>& done) {
  const QDeadlineTimer deadline(ms);
  while (!done() && !deadline.hasExpired()) QTest::qWait(5);
  return done();
}

}  // namespace

// The watch of a window on its own, told to read the files again as the main window does.
TEST(ArchiveWatch, LooksWhileTheWindowIsShownAndTellsEachChangeOnce) {
  const qvtest::ProgramFolder folder;
  qvtest::writeSampleArchive(folder, 20, 1);
  const std::vector<std::pair<QString, std::size_t>> shown = {{qv::kArchiveFile, qv::kMaxArchiveBytes},
                                                              {qv::kDateListFile, qv::kMaxDateListBytes},
                                                              {qv::kNationalFileName, qv::kMaxNationalBytes}};
  qv::ShownFiles{shown};
  QWidget window;
  int told = 0;
  const auto readAgain = [&] {
    ++told;
    try {
      qv::ShownFiles{shown, false};
    } catch (const qv::ArchiveBusy&) {
    }
  };
  auto* watch = new qv::ArchiveWatch(readAgain, &window);  // the window owns it
  noFolderNotices(&window);
  watch->setCheckInterval(20);
  window.show();
  std::string draws = folder.read("arcena.sl1");
  const auto otherComputerAdds = [&] {
    draws += std::string(50, '\1');
    folder.write("arcena.sl1", draws);
  };

  QTest::qWait(150);
  EXPECT_EQ(told, 0) << "nothing changed, nothing is told";
  {
    const qv::SystemLock otherCopy(qv::kArchiveLockName, qv::SystemLock::Exclusive, 0);
    otherComputerAdds();
    EXPECT_TRUE(within(1000, [&] { return told == 1; }));
    QTest::qWait(150);
    EXPECT_EQ(told, 1) << "kept from reading, the same files are not told again";
  }
  otherComputerAdds();
  EXPECT_TRUE(within(1000, [&] { return told == 2; })) << "a further change is";
  QTest::qWait(150);
  EXPECT_EQ(told, 2) << "read, nothing more to tell";

  struct Away {
    const char* name;
    std::function<void()> leave, back;
  };
  const Away aways[] = {{"minimised", [&] { window.showMinimized(); }, [&] { window.showNormal(); }},
                        {"hidden", [&] { window.hide(); }, [&] { window.show(); }}};
  for (const Away& away : aways) {
    const int before = told;
    away.leave();
    otherComputerAdds();
    QTest::qWait(150);
    EXPECT_EQ(told, before) << away.name << ": no look while the window is not shown";
    away.back();
    EXPECT_EQ(told, before + 1) << away.name << ": shown again, it looks at once";
  }
}

class NoNotices : public qvtest::WindowsTest {
 protected:
  void SetUp() override {
    qvtest::writeSampleArchive(folder, kDraws, 1);
    startProgram();
    // The window's activation, which looks at the files too, is over before the change.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    QCoreApplication::processEvents();
    noFolderNotices(Form1);
  }
};

// The main window as it runs, at its own interval: another computer's add shows within
// five seconds with no notice and no activation.
TEST_F(NoNotices, TheMainWindowShowsAnotherComputersAddWithinSeconds) {
  ASSERT_EQ(Form1->tot->text(), QString::number(kDraws));
  ASSERT_EQ(qv::addDraw(qvtest::sampleRecord(1), qvtest::drawEvening(kDraws + 1)), std::nullopt);
  QElapsedTimer since;
  since.start();
  EXPECT_TRUE(within(5000, [] { return Form1->tot->text() == QString::number(kDraws + 1); }));
  EXPECT_LE(since.elapsed(), qv::ArchiveWatch::kCheckInterval + 500);
}
