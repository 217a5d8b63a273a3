// A write cut short by the end of the program (a kill, a power cut) leaves a change's new
// files in its folder, an update's downloads and the settings' new files: the next start
// removes those, and no other file.
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "archive/add_draw_window.h"
#include "archive/date_edit_window.h"
#include "archive/file_set.h"
#include "archive/national_add_window.h"
#include "archive/national_edit_window.h"
#include "archive/national_update_window.h"
#include "archive/update_window.h"
#include "main/finestre.h"
#include "main/main_window.h"
#include "methods/biorhythm_window.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/http.h"
#include "play/slip_printer_window.h"
#include "statistics/national_wheel_window.h"
#include "support/http_server.h"
#include "support/program_folder.h"

namespace {

constexpr int kDraws = 6740;

class LeftoverFiles : public qvtest::WindowsTest {
 protected:
  void SetUp() override {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    qv::setDownloadHost(server.base());
    qvtest::writeSampleArchive(folder, kDraws, 0);
    folder.write("ruotanazionale.dat", "01 81 82 83 84\r\n02 81 82 83 84\r\n");
    // A draw without its date: the repair at start gives it a line with its number alone.
    const qv::DrawRecord undated = qvtest::sampleRecord(5);
    folder.write("arcena.sl1", folder.read("arcena.sl1") + std::string(reinterpret_cast<const char*>(undated.data()), 50));
    // The draws added are dated 2034: none is after today.
    qv::setToday(QDate(2034, 12, 31));
  }
  void TearDown() override {
    qv::setWriteFault({});
    qvtest::WindowsTest::TearDown();
  }
  // Runs every writer of the archive and of the settings once.
  void writeEverything() {
    for (int k = 0; k < 50; ++k) Form7->Edit[k]->setText(QString::number(k + 1));
    Form7->ComboBox1->write("martedì");
    Form7->Edit51->setText("3");
    Form7->Edit52->setText("1");
    Form7->Edit53->setText("2034");
    platform.confirmAnswers = {false};
    Form7->BitBtn1->click();  // "Aggiungi"
    Form1->BitBtn26->click();  // "Modifica Estrazione"
    Form1->BitBtn35->click();  // the date of the shown draw
    Form87->ComboBox1->write("sabato");
    Form87->Edit51->setText("7");
    Form87->BitBtn1->click();

    const std::string draws = folder.read("arcena.sl1");
    // The host's list dates the draw without a date too.
    std::string dates = folder.read("datelista.txt");
    dates.replace(dates.find("6741\r\n"), 4, "6741 06 22 07 2023");
    const qv::DrawRecord next = qvtest::sampleRecord(11);
    server.replies["/arcena.sl1"] = {
        200, QByteArray::fromStdString(draws + std::string(reinterpret_cast<const char*>(next.data()), next.size()))};
    server.replies["/datelista.txt"] = {200, QByteArray::fromStdString(dates + "6743 02 10 01 2034\r\n")};
    Form70->BitBtn1->click();

    Form1->BitBtn74->click();  // the national wheel
    for (int i = 0; i < 5; ++i) Form73->rn[i]->setText(QString::number(11 * (i + 1)));
    platform.confirmAnswers = {false};
    Form73->BitBtn1->click();
    Form72->BitBtn26->click();
    for (int i = 0; i < 5; ++i) Form26->rn[i]->setText(QString::number(12 * (i + 1)));
    platform.confirmAnswers = {true, false};
    Form26->BitBtn1->click();
    server.replies["/ruotanazionale.dat"] = {
        200, QByteArray::fromStdString(folder.read("ruotanazionale.dat") + "13 26 39 52 65\r\n")};
    Form74->BitBtn1->click();

    Form69->Image27->click();  // the slip printer's calibration
    Form62->MaskEdit1->write("1/1/1970");
    Form62->Image27Click();  // a saved birth date
  }
  QTemporaryDir config;
  qvtest::HttpServer server;
};

}  // namespace

TEST_F(LeftoverFiles, TheWritersOwnFilesGoAtStartAndNoOtherFile) {
  // The files the writers write, each by its name in the program folder.
  QStringList written;
  qv::setWriteFault([&written](qv::WriteStep step, const QString& name) {
    const QString inFolder = QDir::current().relativeFilePath(name);
    if (step == qv::WriteStep::Create && !written.contains(inFolder)) written << inFolder;
    return 0;
  });
  startProgram();
  writeEverything();
  qv::setWriteFault({});
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join("\n").toStdString();
  EXPECT_EQ(platform.messages.count("Aggiornamento Riuscito!"), 2) << platform.messages.join("\n").toStdString();
  // The archive's files change only through a change's own folder; the downloads and the
  // settings are written where they stay.
  const QStringList direct = {"arcena3.sl1", "datelista2.txt", "ruotanazionale3.dat", "files/calibrazione.stp",
                              "files/biorit.brt"};
  for (const QString& name : written)
    EXPECT_TRUE(name == qv::kChangeFolder || name.startsWith(qv::kChangeFolder + "/") || direct.contains(name))
        << name.toStdString();
  for (const QString& name : direct) EXPECT_TRUE(written.contains(name)) << name.toStdString();
  distruggiFinestre();
  started_ = false;

  // Left by a kill inside each write: a change's new files and its journal cut short, the
  // downloads whole and their new files, the settings' new files, written a minute ago.
  QStringList leftovers = {qv::kChangeFolder + "/arcena.sl1", qv::kChangeFolder + "/giornale",
                           qv::kChangeFolder + "/arcena.riparazione2.aB3xYz.tmp"};
  for (const QString& name : direct.mid(0, 3)) leftovers << name << name + ".Qv7k2P.tmp";
  for (const QString& name : direct.mid(3)) leftovers << name + ".Qv7k2P.tmp";
  // A user's files of names alike, and the new file of a save still being written.
  const QStringList others = {"appunti.tmp",         "arcena.sl1.bak",        "arcena.sl1.tmp",
                              "copia arcena3.sl1",   "files/appunti.tmp",     "files/sistema.tsr.tmp",
                              "files/numeri.MEM.tmp", "files/arcena.sl1.tmp",  "ruotanazionale.dat.TMP",
                              "arcena3.sl1.Qv7k2.tmp", "files/biorit.brt.Qv7k2Pz.tmp"};
  QDir().mkdir(qv::kChangeFolder);
  for (const QString& name : leftovers + others) {
    folder.write(name, "parziale");
    folder.age(name);
  }
  const QString young = "files/calibrazione.stp.Ab12Cd.tmp";
  folder.write(young, "in scrittura");
  const std::string archive = folder.read("arcena.sl1");

  platform.clearRecords();
  startProgram();
  for (const QString& name : leftovers) EXPECT_FALSE(folder.exists(name)) << name.toStdString();
  for (const QString& name : others) EXPECT_TRUE(folder.exists(name)) << name.toStdString();
  EXPECT_TRUE(folder.exists(young)) << "a writer may not have locked it yet";
  EXPECT_EQ(folder.read("arcena.sl1"), archive) << "a change whose journal was cut short is undone";
  EXPECT_EQ(platform.messages,
            QStringList{"L'ultima modifica dell'archivio si era interrotta prima di essere salvata e non è stata "
                        "fatta: l'archivio è com'era prima di quella modifica. Se ti serve, falla di nuovo."})
      << platform.messages.join("\n").toStdString();
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join("\n").toStdString();
}

// Another copy of the program downloading an update holds the update's lock: a start
// leaves its downloads alone.
TEST_F(LeftoverFiles, ADownloadInProgressInAnotherCopyStays) {
  const qv::SystemLock downloading(qv::kUpdateLockName, qv::SystemLock::Exclusive, 0);
  ASSERT_TRUE(downloading.held());
  for (const char* name : {"arcena3.sl1", "datelista2.txt", "ruotanazionale3.dat"}) folder.write(name, "in arrivo");
  qv::setLockWait(50);
  startProgram();
  qv::setLockWait(5000);
  for (const char* name : {"arcena3.sl1", "datelista2.txt", "ruotanazionale3.dat"})
    EXPECT_EQ(folder.read(name), "in arrivo") << name;
}
