#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/files.h"
#include "platform/http.h"
#include "platform/printer.h"
#include "platform/registry.h"
#include "platform/test_platform.h"
#include "shared/errors.h"
#include "support/http_server.h"
#include "support/program_folder.h"

using qvtest::HttpReply;
using qvtest::HttpServer;

TEST(Http, DownloadsIntoTheFileWithProgress) {
  qvtest::ProgramFolder folder;
  HttpServer server;
  const QByteArray body(200000, 'x');
  server.replies["/arcena.sl1"] = HttpReply{200, body};
  qint64 last = 0;
  qv::httpGet(server.base() + "/arcena.sl1", "arcena3.sl1", [&](qint64 received, qint64) { last = received; });
  EXPECT_EQ(folder.read("arcena3.sl1").size(), 200000u);
  EXPECT_EQ(last, 200000);
}

TEST(Http, AnyFailureIsAnErrorAndLeavesNoFile) {
  qvtest::ProgramFolder folder;
  HttpServer server;
  server.replies["/dropped"] = HttpReply{200, QByteArray(100000, 'y'), true};
  server.replies["/moved"] = HttpReply{301, "", false, "Location: /elsewhere\r\n"};
  server.replies["/elsewhere"] = HttpReply{200, "ok"};
  for (const char* path : {"/missing", "/dropped", "/moved"}) {
    EXPECT_THROW(qv::httpGet(server.base() + path, "copia.dat"), qv::Error) << path;
    EXPECT_FALSE(folder.exists("copia.dat")) << path;
  }
  EXPECT_FALSE(server.requested.contains("/elsewhere")) << "redirects are not followed";
  EXPECT_THROW(qv::httpGet("http://127.0.0.1:1/arcena.sl1", "copia.dat"), qv::Error);
}

TEST(Http, DownloadHostIsASetting) {
  QTemporaryDir config;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
  EXPECT_TRUE(qv::downloadHost().startsWith("http://"));
  qv::setDownloadHost("http://127.0.0.1:8080/");
  EXPECT_EQ(qv::downloadHost(), "http://127.0.0.1:8080");
  qv::setDownloadHost("");
  EXPECT_NE(qv::downloadHost(), "http://127.0.0.1:8080");
}

TEST(Registry, StandardKeysExistAndValuesPersist) {
  QTemporaryDir config;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
  qv::Registry& r = qv::registry();
  const QString key = "Software\\Microsoft\\MediaPlayer";
  EXPECT_TRUE(r.keyExists(key)) << "present on every Windows machine";
  EXPECT_FALSE(r.readInteger(key, "lgopen"));
  r.writeInteger(key, "lgopen", 333333333);
  EXPECT_EQ(r.readInteger(key, "lgopen"), 333333333);
  EXPECT_FALSE(r.keyExists("Software\\Quadrivento\\Prova"));
  r.createKey("Software\\Quadrivento\\Prova");
  EXPECT_TRUE(r.keyExists("Software\\Quadrivento\\Prova"));
}

TEST(Files, RewritesAreWholeAndFailuresNameTheFile) {
  qvtest::ProgramFolder folder;
  qv::writeFileAtomically("datelista.txt", "uno\r\n");
  qv::writeFileAtomically("datelista.txt", "due\r\n");
  EXPECT_EQ(qv::readFile("datelista.txt"), "due\r\n");
  EXPECT_EQ(qv::fileSize("datelista.txt"), 5);
  qv::copyFile("datelista.txt", "datelista2.txt");
  EXPECT_EQ(folder.read("datelista2.txt"), "due\r\n");
  qv::removeFile("datelista2.txt");
  qv::removeFile("datelista2.txt");
  EXPECT_FALSE(folder.exists("datelista2.txt"));
  try {
    qv::readFile("arcena.sl1");
    FAIL();
  } catch (const qv::FileError& e) {
    EXPECT_NE(std::string(e.what()).find("arcena.sl1"), std::string::npos);
  }
  EXPECT_TRUE(qv::filesFolder().endsWith("/files"));
  EXPECT_TRUE(folder.exists("files"));
}

TEST(TestPlatformDouble, AnswersFromItsScripts) {
  qv::TestPlatform platform;
  platform.confirmAnswers = {false};
  EXPECT_FALSE(qv::askYesNo("Sicuro?"));
  EXPECT_TRUE(qv::askYesNo("Di nuovo?"));
  qv::showMessage("Fatto");
  EXPECT_EQ(platform.allBoxes(), (QStringList{"Sicuro?", "Di nuovo?", "Fatto"}));
  platform.saveFileAnswers = {"prova.MEM"};
  EXPECT_EQ(qv::dialogs().saveFile({"Salva", ".", "*.MEM", "MEM"}), "prova.MEM");
  EXPECT_EQ(qv::dialogs().saveFile({"Salva", ".", "*.MEM", "MEM"}), "");
}

TEST(Printer, WithoutAPrinterTheReportGoesToAPdfFileTheUserNames) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
  qvtest::ProgramFolder folder;
  qv::TestPlatform platform;
  qv::setPrinter(nullptr);  // the real printer, with the dialogs of the double
  platform.saveFileAnswers = {folder.path() + "/stampa.pdf"};
  qv::printer().printText("Estrazione N° 7384\nBari          1 2 3 4 5\n");
  EXPECT_EQ(platform.fileRequests.size(), 1);
  EXPECT_TRUE(folder.read("stampa.pdf").starts_with("%PDF"));
  qv::printer().printText("annullata");  // the user declines the file: nothing is printed
  EXPECT_EQ(platform.fileRequests.size(), 2);
}
