// The internet update of the archive against a small HTTP server on 127.0.0.1.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QSettings>
#include <QTemporaryDir>

#include "archive/update_window.h"
#include "main/main_window.h"
#include "platform/http.h"
#include "shared/state.h"
#include "support/http_server.h"
#include "support/program_folder.h"

namespace {

constexpr int kDraws = 40;

std::string archiveOf(int count) {
  std::vector<qv::DrawRecord> draws;
  for (int d = 1; d <= count; ++d) draws.push_back(qvtest::sampleRecord(d));
  return qvtest::archiveBytes(draws);
}

class Update : public qvtest::WindowsTest {
 protected:
  void SetUp() override {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    qv::setDownloadHost(server.base());
    qvtest::writeSampleArchive(folder, kDraws, 1);
    archive = folder.read("arcena.sl1");
    dates = folder.read("datelista.txt");
    startProgram();
    platform.clearRecords();
    Form1->button("BitBtn73")->click();
  }
  void serve(const std::string& newArchive, const std::string& newDates) {
    server.replies["/arcena.sl1"] = {200, QByteArray::fromStdString(newArchive)};
    server.replies["/datelista.txt"] = {200, QByteArray::fromStdString(newDates)};
  }
  void expectLiveFilesUnchanged() const {
    EXPECT_EQ(folder.read("arcena.sl1"), archive);
    EXPECT_EQ(folder.read("datelista.txt"), dates);
    EXPECT_EQ(ultimaestrazione, kDraws);
    EXPECT_FALSE(folder.exists("arcena3.sl1"));
    EXPECT_FALSE(folder.exists("datelista2.txt"));
  }
  QString status() const { return Form70->StatusBar1->text(); }

  QTemporaryDir config;
  qvtest::HttpServer server;
  std::string archive, dates;
};

}  // namespace

TEST_F(Update, ALargerArchiveReplacesBothFilesAndIsShown) {
  const std::string newArchive = archiveOf(kDraws + 2);
  const std::string newDates = qvtest::dateListText(kDraws + 2);
  serve(newArchive, newDates);
  Form70->BitBtn1->click();

  EXPECT_EQ(server.requested, (QStringList{"/arcena.sl1", "/datelista.txt"}));
  EXPECT_EQ(platform.messages, QStringList{"Aggiornamento Riuscito!"});
  EXPECT_EQ(folder.read("arcena.sl1"), newArchive);
  EXPECT_EQ(folder.read("datelista.txt"), newDates);
  EXPECT_FALSE(folder.exists("arcena3.sl1"));
  EXPECT_FALSE(folder.exists("datelista2.txt"));
  EXPECT_EQ(ultimaestrazione, kDraws + 2);
  EXPECT_EQ(quantedate, kDraws + 2);
  EXPECT_EQ(Form1->tot->text(), "42");
  EXPECT_EQ(Form1->caselle[0]->text(), QString::number(qvtest::sampleRecord(kDraws + 2)[0]));
  EXPECT_EQ(status(), "Terminato");
  EXPECT_EQ(Form70->ProgressBar1->value(), 100);
  EXPECT_FALSE(Form70->isVisible());
}

TEST_F(Update, NothingIsReplacedByAnArchiveNoLonger) {
  for (int count : {kDraws, kDraws - 3}) {
    platform.clearRecords();
    Form70->showWindow();
    serve(archiveOf(count), qvtest::dateListText(count));
    Form70->BitBtn1->click();
    EXPECT_EQ(platform.messages, QStringList{"Aggiornamento non necessario o non ancora disponibile"}) << count;
    expectLiveFilesUnchanged();
    EXPECT_FALSE(Form70->isVisible());
  }
}

TEST_F(Update, AnUnsoundDownloadIsRefusedAndTheLiveFilesStay) {
  std::string bigNumber = archiveOf(kDraws + 1);
  bigNumber[bigNumber.size() - 1] = static_cast<char>(200);
  const std::pair<std::string, std::string> downloads[] = {
      {archiveOf(kDraws + 1) + "x", qvtest::dateListText(kDraws + 1)},
      {bigNumber, qvtest::dateListText(kDraws + 1)},
      {archiveOf(kDraws + 2), qvtest::dateListText(kDraws + 1)},
  };
  for (const auto& [newArchive, newDates] : downloads) {
    platform.clearRecords();
    Form70->showWindow();
    serve(newArchive, newDates);
    Form70->BitBtn1->click();
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages[0].startsWith("Attenzione: il file ")) << platform.messages[0].toStdString();
    EXPECT_TRUE(platform.errors.isEmpty());
    expectLiveFilesUnchanged();
  }
  EXPECT_EQ(platform.messages[0],
            "Attenzione: il file datelista.txt scaricato contiene 41 date per 42 estrazioni. L'archivio non è stato "
            "modificato.");
}

TEST_F(Update, AFailedTransferIsShownInTheStatusBar) {
  const qvtest::HttpReply failures[] = {{404, "non trovato"}, {200, QByteArray::fromStdString(archiveOf(kDraws + 1)), true}};
  for (const auto& failure : failures) {
    serve(archiveOf(kDraws + 1), qvtest::dateListText(kDraws + 1));
    server.replies["/datelista.txt"] = failure;
    Form70->BitBtn1->click();
    EXPECT_EQ(status(), "Non sei\nConnesso");
    EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("\n").toStdString();
    EXPECT_TRUE(Form70->isVisible());
    expectLiveFilesUnchanged();
  }
  qv::setDownloadHost("http://127.0.0.1:1");
  Form70->BitBtn1->click();
  EXPECT_EQ(status(), "Non sei\nConnesso");
  expectLiveFilesUnchanged();
}
