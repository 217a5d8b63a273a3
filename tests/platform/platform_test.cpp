#include <gtest/gtest.h>

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/printer.h"
#include "platform/registry.h"
#include "support/disk_fault.h"
#include "support/http_server.h"
#include "support/program_folder.h"
#include "support/test_platform.h"

using qvtest::HttpReply;
using qvtest::HttpServer;

namespace {
constexpr qint64 kLimit = 1024 * 1024;
}  // namespace

TEST(Http, DownloadsIntoTheFileWithProgress) {
  qvtest::ProgramFolder folder;
  HttpServer server;
  const QByteArray body(200000, 'x');
  server.replies["/arcena.sl1"] = HttpReply{200, body};
  qint64 last = 0;
  qv::httpGet(server.base() + "/arcena.sl1", "arcena3.sl1", kLimit, [&](qint64 received, qint64) { last = received; });
  EXPECT_EQ(folder.read("arcena3.sl1").size(), 200000u);
  EXPECT_EQ(last, 200000);
}

TEST(Http, AnyFailureIsAnErrorAndLeavesNoFile) {
  qvtest::ProgramFolder folder;
  HttpServer server;
  server.replies["/dropped"] = HttpReply{200, QByteArray(100000, 'y'), true};
  server.replies["/moved"] = HttpReply{301, "", false, "Location: /elsewhere\r\n"};
  server.replies["/elsewhere"] = HttpReply{200, "ok"};
  server.replies["/packed"] = HttpReply{200, QByteArray(200, 'z'), false, "Content-Encoding: br\r\n"};
  struct Case {
    const char* path;
    std::string cause;
  };
  const Case cases[] = {{"/missing", "HTTP 404"},
                        {"/dropped", "trasferimento interrotto (50.000 byte ricevuti su 100.000)."},
                        {"/moved",
                         "il server rimanda a un altro indirizzo (HTTP 301), che il programma non segue: controlla "
                         "l'indirizzo del server degli aggiornamenti."},
                        {"/packed",
                         "il server ha inviato il file compresso, ma i dati compressi sono danneggiati e non si "
                         "possono leggere."}};
  for (const Case& c : cases) {
    try {
      qv::httpGet(server.base() + c.path, "copia.dat", kLimit);
      ADD_FAILURE() << c.path << " downloaded";
    } catch (const qv::DownloadError& e) {
      EXPECT_EQ(e.kind, qv::DownloadError::Network) << c.path;
      EXPECT_EQ(std::string(e.what()),
                "Errore nello scaricamento di " + server.base().toStdString() + c.path + ": " + c.cause);
    }
    EXPECT_FALSE(folder.exists("copia.dat")) << c.path;
  }
  EXPECT_FALSE(server.requested.contains("/elsewhere")) << "redirects are not followed";
  EXPECT_THROW(qv::httpGet("http://127.0.0.1:1/arcena.sl1", "copia.dat", kLimit), qv::Error);
}

TEST(Http, ASlowHostATooLargeBodyAndAFullDiskEndTheDownloadEachWithItsOwnCause) {
  qvtest::ProgramFolder folder;
  QTemporaryDir config;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
  EXPECT_EQ(qv::downloadDeadlineSeconds(), 60);
  qv::setDownloadDeadlineSeconds(1);
  HttpServer server;
  server.replies["/lento"] = HttpReply{200, QByteArray(1000, 'x'), false, {}, 200};  // a byte every 0.2 s
  server.replies["/grande"] = HttpReply{200, QByteArray(kLimit + 1, 'x')};
  server.replies["/senzalunghezza"] = HttpReply{200, QByteArray(kLimit + 1, 'x'), false, {}, 0, true};
  server.replies["/piccolo"] = HttpReply{200, QByteArray(300, 'x')};
  struct Case {
    const char* path;
    qv::DownloadError::Kind kind;
    std::string cause;
    qint64 limit = kLimit;
  };
  const Case cases[] = {
      {"/lento", qv::DownloadError::Deadline, "il server non ha completato l'invio entro 1 secondi."},
      {"/grande", qv::DownloadError::TooLarge, "il file supera il limite di 1 MB."},
      {"/senzalunghezza", qv::DownloadError::TooLarge, "il file supera il limite di 1 MB."},
      // A limit is named as it is, in the largest unit that holds it whole.
      {"/grande", qv::DownloadError::TooLarge, "il file supera il limite di 160.000 byte.", 160000},
      {"/senzalunghezza", qv::DownloadError::TooLarge, "il file supera il limite di 160.000 byte.", 160000},
      {"/grande", qv::DownloadError::TooLarge, "il file supera il limite di 512 KB.", 512 * 1024},
  };
  for (const Case& c : cases) {
    try {
      qv::httpGet(server.base() + c.path, "copia.dat", c.limit);
      ADD_FAILURE() << c.path << " downloaded";
    } catch (const qv::DownloadError& e) {
      EXPECT_EQ(e.kind, c.kind) << c.path;
      EXPECT_TRUE(std::string(e.what()).ends_with(c.cause)) << e.what();
    }
    EXPECT_FALSE(folder.exists("copia.dat")) << c.path;
  }

  folder.write("copia.dat", "vecchia");
  {
    qvtest::DiskFault full(qv::WriteStep::Flush, ENOSPC, "copia.dat");
    try {
      qv::httpGet(server.base() + "/piccolo", "copia.dat", kLimit);
      ADD_FAILURE() << "written on a full disk";
    } catch (const qv::FileError& e) {
      EXPECT_EQ(std::string(e.what()), "Errore: impossibile scrivere il file \"copia.dat\" (disco pieno).");
    }
  }
  EXPECT_EQ(folder.read("copia.dat"), "vecchia");
  qv::setDownloadDeadlineSeconds(0);
  EXPECT_EQ(qv::downloadDeadlineSeconds(), 60);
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

// Settings that cannot be written (a full disk) are told once a run, not once a write.
TEST(Registry, SettingsThatCannotBeSavedAreToldOnceARun) {
  qv::TestPlatform platform;
  qv::setRegistry(nullptr);  // the real registry, with the boxes recorded
  QTemporaryDir config;
  // The settings' folder would be inside a file: nothing can be written there.
  qvtest::ProgramFolder folder;
  folder.write("bloccata", "");
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QDir(folder.path()).filePath("bloccata"));
  qv::resetSettingsNotice();
  qv::Registry& r = qv::registry();
  r.createKey("Software\\Quadrivento\\Prova");
  r.writeInteger("Software\\Quadrivento\\Prova", "lgopen", 1);
  qv::setDownloadHost("http://127.0.0.1:8080");
  qv::setDownloadDeadlineSeconds(5);
  const QString told = QString("Attenzione: le impostazioni del programma non sono state salvate, perché il file "
                               "\"%1\" non si può scrivere (il disco è pieno o la cartella non è scrivibile). Le "
                               "scelte fatte ora non saranno ricordate alla prossima apertura del programma.")
                           .arg(QDir(folder.path()).filePath("bloccata/Quadrivento/registro.ini"));
  EXPECT_EQ(platform.messages, QStringList{told});

  // Saved settings tell nothing.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
  qv::resetSettingsNotice();
  platform.clearRecords();
  r.writeInteger("Software\\Quadrivento\\Prova", "lgopen", 2);
  qv::setDownloadHost("");
  qv::setDownloadDeadlineSeconds(0);
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  EXPECT_EQ(r.readInteger("Software\\Quadrivento\\Prova", "lgopen"), 2);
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

TEST(Files, AWriteTheDiskRefusesLeavesTheOldFileAndSaysWhyInItalian) {
  qvtest::ProgramFolder folder;
  struct Case {
    qv::WriteStep step;
    int error;
    const char* cause;
  };
  const Case cases[] = {
      {qv::WriteStep::Create, EACCES, "accesso negato"},
      {qv::WriteStep::Write, EIO, "errore del disco"},
      {qv::WriteStep::Flush, ENOSPC, "disco pieno"},  // a small file meets the full disk at its last flush
      {qv::WriteStep::Rename, EBUSY, "file in uso"},
  };
  for (const Case& c : cases) {
    folder.write("numeri.MEM", std::string(335, 'm'));
    qvtest::DiskFault fault(c.step, c.error);
    for (const char* name : {"numeri.MEM", "nuovo.MEM"}) {
      try {
        qv::writeFileAtomically(name, "altri numeri");
        ADD_FAILURE() << c.cause << ": reported as saved";
      } catch (const qv::FileError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("Errore: impossibile scrivere il file \"") + name + "\" (" +
                                             c.cause + ").");
      }
    }
    EXPECT_EQ(folder.read("numeri.MEM"), std::string(335, 'm')) << c.cause;
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"numeri.MEM"}) << c.cause << ": nothing left behind";
  }
  qv::writeFileAtomically("numeri.MEM", "altri numeri");
  EXPECT_EQ(folder.read("numeri.MEM"), "altri numeri") << "the seam is gone with the fault";
}

TEST(Files, AFileLargerThanItsKindCanBeIsRefusedUnread) {
  qvtest::ProgramFolder folder;
  constexpr qint64 kMost = 1024 * 1024;
  folder.write("datelista.txt", std::string(kMost, '\n'));
  EXPECT_EQ(qv::readFile("datelista.txt", kMost), std::string(kMost, '\n')) << "a file at the limit is read";
  const std::pair<qint64, const char*> cases[] = {{kMost + 1, "1.048.577"}, {100 * kMost, "104.857.600"}};
  for (const auto& [size, shown] : cases) {
    ASSERT_TRUE(QFile::resize(QDir(folder.path()).filePath("datelista.txt"), size));  // sparse: no disk used
    try {
      qv::readFile("datelista.txt", kMost);
      ADD_FAILURE() << shown << " read";
    } catch (const qv::FileError& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Attenzione: il file \"datelista.txt\" è di ") + shown +
                                           " byte, più di quanto un file di questo tipo possa essere (al massimo "
                                           "1 MB): non è stato letto.");
    }
  }
  EXPECT_THROW(qv::readFile("arcena.sl1", kMost), qv::FileError) << "a missing file as before";
}

TEST(Files, AFileThatCannotBeReadSaysWhy) {
  qvtest::ProgramFolder folder;
  QDir(folder.path()).mkdir("cartella");
  const std::pair<const char*, const char*> cases[] = {
      {"arcena.sl1", "Errore: impossibile aprire il file \"arcena.sl1\" (file non trovato)."},
      {"cartella", "Errore: impossibile leggere il file \"cartella\" (è una cartella)."},
  };
  for (const auto& [name, message] : cases) {
    try {
      qv::readFile(name);
      ADD_FAILURE() << name;
    } catch (const qv::FileError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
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

TEST(Printer, WithoutAPrinterADrawnJobGoesToAPdfFileTheUserNames) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
  qvtest::ProgramFolder folder;
  qv::TestPlatform platform;
  qv::setPrinter(nullptr);
  platform.saveFileAnswers = {folder.path() + "/schedina.pdf"};
  int dpiX = 0, dpiY = 0;
  QPoint offset;
  const bool printed = qv::printer().drawJob([&](qv::PrintSurface& surface) {
    dpiX = surface.dotsPerInchX();
    dpiY = surface.dotsPerInchY();
    offset = {surface.physicalOffsetX(), surface.physicalOffsetY()};
    surface.fillRect(QRect(151, 571, 35, 36));
  });
  EXPECT_TRUE(printed);
  EXPECT_TRUE(folder.read("schedina.pdf").starts_with("%PDF"));
  // The surface is the PDF page's: its resolution, and its margins as the unprintable strips.
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  const QMargins margins = pdf.pageLayout().marginsPixels(pdf.resolution());
  EXPECT_EQ(dpiX, pdf.resolution());
  EXPECT_EQ(dpiY, pdf.resolution());
  EXPECT_EQ(offset, QPoint(margins.left(), margins.top()));

  // The user declines the file: nothing is drawn, and the job says so.
  bool drawn = false;
  EXPECT_FALSE(qv::printer().drawJob([&](qv::PrintSurface&) { drawn = true; }));
  EXPECT_FALSE(drawn);
  EXPECT_EQ(platform.fileRequests.size(), 2);
}
