// The draw viewer of the main window on a small archive built in the test.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <deque>
#include <functional>

#include "archive/archive_state.h"
#include "archive/date_edit_window.h"
#include "archive/dates.h"
#include "archive/file_set.h"
#include "archive/national.h"
#include "main/finestre.h"
#include "main/main_window.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "shared/state.h"
#include "shared/text.h"
#include "statistics/national_wheel_window.h"
#include "support/large_texts.h"
#include "support/program_folder.h"

namespace {

class Viewer : public qvtest::SampleProgramTest {
 protected:
  QString box(int p) const { return Form1->caselle[p - 1]->text(); }
  QString shown() const { return Form1->tot->text(); }
  QString date() const {
    return Form1->giornoo->text() + " " + Form1->gg->text() + "/" + Form1->mm->text() + "/" + Form1->aa->text();
  }
  void type(const QString& text) { QTest::keyClicks(Form1->Edit7, text); }
};

}  // namespace

TEST_F(Viewer, StartsOnTheLastDrawWithItsDate) {
  EXPECT_EQ(archiveState.ultimaestrazione, kDraws);
  EXPECT_EQ(archiveState.estrazionecorrente, kDraws);
  EXPECT_EQ(shown(), "3900");
  const qv::DrawRecord last = qvtest::sampleRecord(kDraws);
  for (int p = 1; p <= 50; ++p) EXPECT_EQ(box(p), QString::number(last[p - 1])) << p;
  std::string walk;
  const qv::DrawDate expected = qv::drawDate(kDraws, {}, walk);
  EXPECT_EQ(date(), QString::fromStdString(*expected.weekday) + QString(" %1/%2/%3").arg(expected.day).arg(expected.month).arg(expected.year));
  EXPECT_EQ(archiveState.quantedate, kDraws);
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  EXPECT_FALSE(Form1->archiveNotice->isVisible());
}

TEST_F(Viewer, StepsAndStopsAtTheEndsWithTheirMessages) {
  Form1->BitBtn2->click();
  EXPECT_EQ(platform.messages, QStringList{"Nessuna estrazione successiva"});
  Form1->BitBtn1->click();
  EXPECT_EQ(shown(), "3899");
  Form1->BitBtn3->click();
  EXPECT_EQ(shown(), "1");
  EXPECT_EQ(date(), "sabato 7/1/1939");
  Form1->BitBtn1->click();
  EXPECT_EQ(shown(), "1");
  EXPECT_EQ(platform.messages.last(), "Nessuna estrazione precedente");
  sharedFlags.simulazione = 1;
  Form1->BitBtn1->click();
  EXPECT_EQ(platform.messages.size(), 2) << "back-tests keep the ends silent";
  sharedFlags.simulazione = 0;
  Form1->BitBtn4->click();
  EXPECT_EQ(shown(), "3900");
}

TEST_F(Viewer, AWheelNotDrawnShowsZeros) {
  Form1->Edit7->write("10");
  for (int p = 1; p <= 50; ++p) EXPECT_EQ(box(p), "0");
  EXPECT_EQ(Form1->rn[0]->text(), "0");
}

TEST_F(Viewer, SearchShowsEveryPrefixTyped) {
  type("125");
  EXPECT_EQ(shown(), "125");
  EXPECT_TRUE(Form1->SpeedButton3->isVisible());
  Form1->Edit7->clear();
  EXPECT_EQ(shown(), "125") << "deleting the whole text moves nothing";
  EXPECT_FALSE(Form1->SpeedButton3->isVisible());
  type("4000");
  EXPECT_EQ(platform.messages, QStringList{"Estrazione non esistente"});
  EXPECT_EQ(shown(), "3900");
  EXPECT_EQ(Form1->Edit7->text(), "4000");
}

TEST_F(Viewer, SearchRefusesNumbersBelowOneAndText) {
  Form1->Edit7->write("200");
  Form1->Edit7->write("0");
  EXPECT_EQ(platform.messages, QStringList{"Estrazione non esistente"});
  EXPECT_EQ(shown(), "200");
  Form1->Edit7->clear();
  type("-4");
  EXPECT_EQ(platform.errors, QStringList{"'-' is not a valid integer value"});
  EXPECT_EQ(platform.messages.size(), 2);
  EXPECT_EQ(shown(), "200");
  Form1->BitBtn2->click();
  EXPECT_EQ(shown(), "201");
}

TEST_F(Viewer, AggiornaShowsTheTypedDrawAgain) {
  Form1->Edit7->write("30");
  Form1->BitBtn3->click();
  Form1->SpeedButton3->click();
  EXPECT_EQ(shown(), "30");
  Form1->Edit7->write("1");
  Form1->BitBtn4->click();
  Form1->SpeedButton3->click();
  EXPECT_EQ(shown(), "3900") << "with \"1\" in the box nothing runs";
}

TEST_F(Viewer, MovesByACount) {
  Form1->BitBtn7->click();
  EXPECT_EQ(platform.messages.last(),
            "Di quante estrazioni vuoi spostarti avanti? Scrivi il numero nell'apposita casella");
  Form1->BitBtn6->click();
  EXPECT_EQ(platform.messages.last(),
            "Di quante estrazioni vuoi spostarti indietro? Scrivi il numero nell'apposita casella");
  platform.clearRecords();
  Form1->Edit8->setText("100");
  Form1->BitBtn6->click();
  EXPECT_EQ(shown(), "3800");
  Form1->BitBtn7->click();
  EXPECT_EQ(shown(), "3900");
  EXPECT_TRUE(platform.messages.isEmpty()) << "landing exactly on the last draw says nothing";
  Form1->Edit8->setText("3900");
  Form1->BitBtn6->click();
  EXPECT_EQ(platform.messages, QStringList{"Questa estrazione non esiste"});
  EXPECT_EQ(shown(), "1");
  Form1->Edit8->setText("-5");
  Form1->BitBtn7->click();
  EXPECT_EQ(shown(), "1");
  Form1->Edit8->setText("x");
  Form1->BitBtn7->click();
  EXPECT_EQ(platform.errors, QStringList{"'x' is not a valid integer value"});
}

TEST_F(Viewer, NationalWheelFollowsTheShownDraw) {
  Form1->Edit7->write("3893");
  EXPECT_EQ(Form1->rn[0]->text(), "1");
  EXPECT_EQ(Form1->rn[4]->text(), "5");
  Form1->BitBtn1->click();
  for (auto* rn : Form1->rn) EXPECT_EQ(rn->text(), "0");
  Form1->Edit7->write("3897");
  EXPECT_EQ(Form1->rn[0]->text(), "5");
  Form1->BitBtn2->click();
  for (auto* rn : Form1->rn) EXPECT_EQ(rn->text(), "") << "beyond the national file: no zeros of a draw not held";
  EXPECT_EQ(Form1->nationalNotice->text(), "La Ruota Nazionale arriva solo all'estrazione n° 3897: per avere le "
                                           "successive usa \"Aggiornamento Rapido Ruota Nazionale\".");
  EXPECT_EQ(Form1->estrazioneMostrata().nazionale[0], "0") << "the national windows take it as no national draw";
}

TEST_F(Viewer, AShorterNationalFileLeavesNoStaleDraws) {
  folder.write("ruotanazionale.dat", "09 08 07 06 05\r\n");
  Form1->Edit7->write("3894");
  EXPECT_EQ(Form1->rn[0]->text(), "2");
  Form1->caricarn();
  Form1->mostraestrazione();
  EXPECT_EQ(Form1->rn[0]->text(), "");
  Form1->BitBtn1->click();
  EXPECT_EQ(Form1->rn[0]->text(), "9");

  // From a line that does not read on, the national draws are not known: no "0" of a wheel not drawn.
  folder.write("ruotanazionale.dat", "09 08 07 06 05\r\n01 x2 03 04 05\r\n");
  EXPECT_THROW(Form1->caricarn(), qv::Error);
  EXPECT_EQ(Form1->rn[0]->text(), "9");
  Form1->BitBtn2->click();
  for (auto* rn : Form1->rn) EXPECT_EQ(rn->text(), "");
}

namespace {

class StartFaults : public qvtest::WindowsTest {};

}  // namespace

// A number above 90, or a number repeated in its wheel, that no other file holds whole: the
// start names it with its wheel once and asks nothing, every draw is shown, a number above 90
// as "?" and a repeated one as it is, both with the tooltip and the line under the viewer,
// the computations take them as not drawn; the edit checks the numbers before it asks, and
// with the right number typed in its box mends the draw.
TEST_F(StartFaults, ANumberThatDoesNotReadIsShownToldOnceAndMendedByTheEdit) {
  const qv::DrawRecord right = qvtest::sampleRecord(1);
  const QString twice = QString::number(right[11]);  // Firenze's second number, put in place of its third
  struct Case {
    const char* what;
    std::uint8_t stored;
    QString shown, told, notice, tip, leftAsIs;
  };
  const Case cases[] = {
      {"above 90", 200, "?",
       "Attenzione: nel file arcena.sl1 l'estrazione n° 4 ha il numero 200 su Firenze, che non si legge (i numeri vanno "
       "da 1 a 90).",
       "Attenzione: l'estrazione n° 4 ha il numero 200 su Firenze, che non si legge (i numeri vanno da 1 a 90): è "
       "mostrato con \"?\" e contato come non estratto. Se conosci il numero giusto, scrivilo al posto del \"?\" e "
       "premi \"Modifica Estrazione\".",
       "il numero 200, che non si legge",
       "Attenzione: sulla ruota di Firenze c'è ancora un \"?\", un numero che non si legge: scrivi al suo posto il "
       "numero giusto."},
      {"repeated", right[11], twice,
       "Attenzione: nel file arcena.sl1 l'estrazione n° 4 ha il numero " + twice +
           " su Firenze, che è ripetuto (i cinque numeri di una ruota sono diversi).",
       "Attenzione: l'estrazione n° 4 ha il numero " + twice +
           " su Firenze, che è ripetuto (i cinque numeri di una ruota sono diversi): è mostrato com'è e contato come "
           "non estratto. Se conosci il numero giusto, scrivilo al posto di quello ripetuto che è sbagliato e premi "
           "\"Modifica Estrazione\".",
       "il numero " + twice + ", che sulla ruota è ripetuto",
       "Attenzione: sulla ruota di Firenze il numero " + twice +
           " è ripetuto: i cinque numeri di una ruota devono essere diversi."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<qv::DrawRecord> draws(5, right);
    draws[3][12] = c.stored;
    folder.write("arcena.sl1", qvtest::archiveBytes(draws));
    folder.write("datelista.txt", qvtest::dateListText(5));
    folder.write("ruotanazionale.dat", "01 02 03 04 05\r\n");
    startProgram();
    EXPECT_TRUE(platform.questions.isEmpty()) << platform.questions.join("\n").toStdString();
    EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join("\n").toStdString();
    ASSERT_EQ(platform.messages.size(), 1);
    EXPECT_TRUE(platform.messages[0].startsWith(c.told)) << platform.messages[0].toStdString();
    EXPECT_EQ(platform.messageIcons, QList{qv::BoxIcon::Warning});
    // Told once: a second start on the same folder says nothing, and the line under the
    // viewer stays.
    distruggiFinestre();
    platform.clearRecords();
    startProgram();
    EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("\n").toStdString();
    EXPECT_EQ(archiveState.ultimaestrazione, 5);
    EXPECT_EQ(Form1->archiveNotice->text(), c.notice);
    EXPECT_TRUE(Form1->archiveNotice->isVisible());
    Form1->Edit7->write("4");
    EXPECT_EQ(Form1->caselle[12]->text(), c.shown);
    EXPECT_TRUE(Form1->caselle[12]->toolTip().contains(c.tip)) << Form1->caselle[12]->toolTip().toStdString();
    EXPECT_EQ(Form1->caselle[11]->text(), QString::number(right[11]));
    EXPECT_EQ(Form1->caselle[11]->toolTip().isEmpty(), c.shown == "?") << "both of a repeat are marked";
    EXPECT_EQ(archiveState.archivio.cell(13, 4), 0);
    EXPECT_EQ(Form1->estrazioneMostrata().caselle[12], "0") << "the other windows take it as not drawn";

    // The number left as it is, and a repeat typed, are refused before anything is asked.
    platform.clearRecords();
    platform.confirmAnswers = {true};
    Form1->BitBtn26->click();
    EXPECT_TRUE(platform.questions.isEmpty());
    EXPECT_EQ(platform.messages, QStringList{c.leftAsIs});
    platform.clearRecords();
    Form1->caselle[12]->setText(QString::number(right[10]));
    Form1->BitBtn26->click();
    EXPECT_TRUE(platform.questions.isEmpty());
    EXPECT_EQ(platform.messages,
              QStringList{"Attenzione: sulla ruota di Firenze il numero " + QString::number(right[10]) +
                          " è ripetuto: i cinque numeri di una ruota devono essere diversi."});
    // The right number in its own box mends the draw.
    const std::string before = folder.read("arcena.sl1");
    Form1->caselle[12]->setText(QString::number(right[12]));
    Form1->BitBtn26->click();
    EXPECT_EQ(folder.read("arcena.sl1"), qvtest::archiveBytes(std::vector<qv::DrawRecord>(5, right)))
        << "every draw kept, draw 4 mended";
    EXPECT_EQ(folder.read("arcena2.sl1"), before);
    EXPECT_EQ(Form1->caselle[12]->text(), QString::number(right[12]));
    EXPECT_TRUE(Form1->caselle[12]->toolTip().isEmpty());
    EXPECT_FALSE(Form1->archiveNotice->isVisible());
    distruggiFinestre();
    platform.clearRecords();
    started_ = false;
  }
}

namespace {

const QString kUnread =
    "Attenzione: l'archivio non si è potuto leggere per intero. Aggiungendo, modificando o aggiornando l'archivio il "
    "programma proporrà di nuovo come rimediare.";

// The sample archive of 6740 draws with its files changed by `damage`.
std::function<void(const qvtest::ProgramFolder&)> sampleWith(std::function<void(std::string&, std::string&)> damage) {
  return [damage](const qvtest::ProgramFolder& folder) {
    qvtest::writeSampleArchive(folder, 6740, 1);
    std::string archive = folder.read("arcena.sl1"), dates = folder.read("datelista.txt");
    damage(archive, dates);
    folder.write("arcena.sl1", archive);
    folder.write("datelista.txt", dates);
  };
}

}  // namespace

// Whatever the start found and the user declined to repair, the main window shows only
// draws and dates the files hold, says when the archive was not read whole or holds no
// draw, and its edit names the draw as shown or, with none shown, proposes the repair again.
TEST_F(StartFaults, TheMainWindowShowsOnlyWhatTheFilesHold) {
  struct Case {
    const char* what;
    std::function<void(const qvtest::ProgramFolder&)> write;
    QString tot, date, notice;
    QString onEdit;  // the first box of "Modifica Estrazione"
    bool asks;       // whether it then asks anything: the repair again, or the edit's question
  };
  const auto badDraw = [](std::string& archive, std::string&) { archive[2 + 50 * 3 + 12] = static_cast<char>(200); };
  const auto badDate = [](std::string&, std::string& dates) { dates.replace(20 * 6734 + 8, 2, "x7"); };
  const auto cut = [](std::string& archive, std::string&) { archive.resize(2 + 50 * 100); };
  const auto empty = [](const qvtest::ProgramFolder& folder) {
    folder.write("arcena.sl1", "");
    folder.write("datelista.txt", "");
  };
  const Case cases[] = {
      {"a draw that does not read", sampleWith(badDraw), "6740", "venerdì 21 7 2023",
       "Attenzione: l'estrazione n° 4 ha il numero 200 su Firenze, che non si legge (i numeri vanno da 1 a 90): è "
       "mostrato con \"?\" e contato come non estratto. Se conosci il numero giusto, scrivilo al posto del \"?\" e "
       "premi \"Modifica Estrazione\".",
       "Attenzione, si sta per modificare l'estrazione n° 6740 del 21/07/2023 con i numeri attualmente impostati. Continuare?",
       true},
      {"an archive of no draw", empty, "", "", "L'archivio non contiene estrazioni.",
       "Attenzione: l'archivio non contiene estrazioni: non c'è un'estrazione da modificare.", false},
      // It costs draw 6735 its date alone: the files agree, and the notice is not shown.
      {"a date line that does not read", sampleWith(badDate), "6740", "venerdì 21 7 2023", "",
       "Attenzione, si sta per modificare l'estrazione n° 6740 del 21/07/2023 con i numeri attualmente impostati. Continuare?",
       true},
      {"a draws file cut short", sampleWith(cut), "100", "sabato 30 11 1940", kUnread,
       "Attenzione, si sta per modificare l'estrazione n° 100 del 30/11/1940 con i numeri attualmente impostati. "
       "Continuare?",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.write(folder);
    platform.confirmAnswers = std::deque<bool>(10, false);  // every repair declined
    startProgram();
    for (const QString& box : platform.allBoxes()) EXPECT_FALSE(box.contains("is not a valid")) << box.toStdString();
    EXPECT_EQ(Form1->tot->text(), c.tot);
    for (auto* cell : Form1->caselle) EXPECT_EQ(cell->text().isEmpty(), c.tot.isEmpty());
    EXPECT_EQ(QStringList({Form1->giornoo->text(), Form1->gg->text(), Form1->mm->text(), Form1->aa->text()})
                  .join(' ')
                  .trimmed(),
              c.date);
    EXPECT_EQ(Form1->archiveNotice->isVisible(), !c.notice.isEmpty());
    if (!c.notice.isEmpty()) EXPECT_EQ(Form1->archiveNotice->text(), c.notice);

    platform.clearRecords();
    platform.confirmAnswers = std::deque<bool>(10, false);
    Form1->BitBtn26->click();
    ASSERT_FALSE(platform.allBoxes().isEmpty());
    EXPECT_EQ(platform.allBoxes()[0], c.onEdit);
    EXPECT_EQ(!platform.questions.isEmpty(), c.asks);
    distruggiFinestre();
    platform.clearRecords();
    started_ = false;
  }
}

// The windows that start from the shown draw's numbers say, with no draw shown, that
// there is none, in Italian.
TEST_F(StartFaults, WithNoDrawShownTheWindowsOfTheShownDrawSaySo) {
  folder.write("arcena.sl1", "");
  folder.write("datelista.txt", "");
  startProgram();
  for (qv::Button* opener : {Form1->BitBtn66, Form1->BitBtn23, Form1->BitBtn22, Form1->BitBtn19, Form1->BitBtn48,
                             Form1->BitBtn50, Form1->BitBtn74}) {
    platform.clearRecords();
    opener->click();
    EXPECT_EQ(platform.allBoxes(),
              QStringList{"Attenzione: l'archivio non contiene estrazioni: non c'è un'estrazione da mostrare."})
        << opener->objectName().toStdString();
  }
}

TEST_F(StartFaults, APartialLastRecordIsIgnoredWithAMessage) {
  std::string bytes = qvtest::archiveBytes(std::vector<qv::DrawRecord>(3, qvtest::sampleRecord(2)));
  folder.write("arcena.sl1", bytes + std::string(10, '\x01'));
  folder.write("datelista.txt", qvtest::dateListText(3));
  startProgram();
  EXPECT_EQ(archiveState.ultimaestrazione, 3);
  ASSERT_EQ(platform.messages.size(), 2) << "the draw cut short, then the national file missing";
  EXPECT_TRUE(platform.messages[0].contains("incompleta"));
  EXPECT_EQ(Form1->tot->text(), "3");
}

namespace {

// A file of the archive padded with empty lines far beyond the 1 MB it can be, and what
// the program holds once started on it with the sample archive's draws.
struct Oversize {
  const char* label;
  const char* name;
  int dates;
  bool national;
  friend void PrintTo(const Oversize& c, std::ostream* out) { *out << c.name; }
};

class OversizeAtStart : public qvtest::WindowsTest, public ::testing::WithParamInterface<Oversize> {};

QString refusal(const QString& name, const QString& most) {
  return QString("Attenzione: il file \"%1\" è di 104.857.600 byte, più di quanto un file di questo tipo possa "
                 "essere (al massimo %2): non è stato letto.")
      .arg(name, most);
}

}  // namespace

// The file is refused from its size, none of it read, and the program runs on with the others.
TEST_P(OversizeAtStart, TheFileIsRefusedUnreadAndTheProgramRunsOnWithTheOthers) {
  const Oversize& c = GetParam();
  qvtest::writeSampleArchive(folder, 3900, 5);
  folder.write(c.name, qvtest::filledText(folder.read(c.name), "\r\n", qvtest::kHundredMB));
  platform.confirmAnswers = {false, false};  // the file is not set aside
  startProgram();
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join("\n").toStdString();
  // The check at start tells why the file cannot be read and offers to set it aside; once
  // that is declined, one warning says what the main window shows.
  ASSERT_EQ(platform.messages.size(), 2);
  EXPECT_TRUE(platform.messages[0].startsWith("Attenzione: il file " + QString(c.name) + " non si può leggere. " +
                                              refusal(c.name, "1 MB")))
      << platform.messages[0].toStdString();
  EXPECT_TRUE(platform.messages[1].contains("mostra solo quello che si legge: le estrazioni dalla n° 1 alla n° 3900" +
                                            QString(c.national ? ", e la Ruota Nazionale." :
                                                                 ", e nessuna estrazione della Ruota Nazionale.")))
      << platform.messages[1].toStdString();
  EXPECT_FALSE(platform.questions.isEmpty());
  EXPECT_TRUE(platform.questions[0].contains("metta da parte il file " + QString(c.name)))
      << platform.questions[0].toStdString();
  EXPECT_EQ(archiveState.ultimaestrazione, 3900);
  EXPECT_EQ(archiveState.quantedate, c.dates);
  EXPECT_EQ(archiveState.archivio.nationalLoaded, c.national);
  EXPECT_TRUE(Form1->isVisible());
  Form1->Edit7->write("3894");
  EXPECT_EQ(Form1->tot->text(), "3894");
  EXPECT_EQ(Form1->rn[0]->text(), c.national ? "2" : "");
}

INSTANTIATE_TEST_SUITE_P(ArchiveFiles, OversizeAtStart,
                         ::testing::Values(Oversize{"DateList", "datelista.txt", 0, true},
                                           Oversize{"NationalFile", "ruotanazionale.dat", 3900, false}),
                         [](const ::testing::TestParamInfo<Oversize>& info) { return std::string(info.param.label); });

// The draws file too is read with the most it can be when the archive's windows load it
// again; the draws loaded before stay.
TEST_F(StartFaults, ADrawsFileFarLargerThanAnyIsRefusedUnreadWhenLoadedAgain) {
  qvtest::writeSampleArchive(folder, 3900, 5);
  startProgram();
  folder.write("arcena.sl1", qvtest::filledText(folder.read("arcena.sl1"), std::string(1, '\0'), qvtest::kHundredMB));
  try {
    Form1->carica();
    ADD_FAILURE() << "loaded";
  } catch (const qv::FileError& e) {
    EXPECT_EQ(QString::fromStdString(e.what()), refusal("arcena.sl1", "500.051 byte"));
  }
  EXPECT_EQ(archiveState.ultimaestrazione, 3900);
  EXPECT_EQ(archiveState.archivio.count(), 3900);
}

// A national file that reads only in part, its repair declined: the start told it, so the
// load adds one warning of what is shown, and the national row says why it stops.
TEST_F(StartFaults, ANationalFileReadInPartIsToldOnceAndTheNationalRowSaysWhy) {
  qvtest::writeSampleArchive(folder, 3900, 0);
  folder.write("ruotanazionale.dat", "01 02 03 04 05\r\n06 07 08 09 10\r\n11 12\r\n");
  platform.confirmAnswers = {false};
  startProgram();
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join("\n").toStdString();
  ASSERT_EQ(platform.messages.size(), 2) << platform.messages.join("\n").toStdString();
  // One numbering of the national wheel, the viewer's: national line 3 is draw 3895's.
  EXPECT_TRUE(platform.messages[0].startsWith(
      "Attenzione: la riga 3 del file ruotanazionale.dat, quella dell'estrazione n° 3895, non si legge."))
      << platform.messages[0].toStdString();
  EXPECT_EQ(platform.messages[1],
            "Attenzione: i file dell'archivio non sono stati riparati, e la finestra principale mostra solo quello che "
            "si legge: le estrazioni dalla n° 1 alla n° 3900, e la Ruota Nazionale fino all'estrazione n° 3894. Quando "
            "aggiungerai, modificherai o aggiornerai le estrazioni, o al prossimo avvio, il programma ti proporrà di "
            "nuovo come ripararli.");
  EXPECT_EQ(platform.messageIcons, QList<qv::BoxIcon>(2, qv::BoxIcon::Warning));
  EXPECT_TRUE(Form1->nationalNotice->isVisible());
  EXPECT_EQ(Form1->nationalNotice->text(), "La Ruota Nazionale si legge solo fino all'estrazione n° 3894: per "
                                           "riaverla intera usa \"Aggiornamento Rapido Ruota Nazionale\".");
  Form1->Edit7->write("3894");
  EXPECT_EQ(Form1->rn[0]->text(), "6");
  Form1->Edit7->write("3895");
  EXPECT_EQ(Form1->rn[0]->text(), "") << "no national draw past the line that does not read";
}

// A date list missing: the start writes it, the draws it cannot date with their number
// alone, and tells it once; the load says nothing more, nor does the next start.
TEST_F(StartFaults, WhatTheStartToldIsNotToldAgainByTheLoadNorByTheNextStart) {
  qvtest::writeSampleArchive(folder, 6740, 1);
  QFile::remove(QDir(folder.path()).filePath("datelista.txt"));
  startProgram();
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join("\n").toStdString();
  ASSERT_EQ(platform.messages.size(), 1) << platform.messages.join("\n").toStdString();
  EXPECT_TRUE(platform.messages[0].contains("nessun file ha le date delle estrazioni dalla n° 6732 alla n° 6740: le "
                                            "loro righe hanno ora solo il numero"))
      << platform.messages[0].toStdString();
  EXPECT_EQ(Form1->giornoo->text(), "data mancante");
  EXPECT_EQ(archiveState.ultimaestrazione, 6740) << "every draw kept";
  distruggiFinestre();
  platform.clearRecords();
  startProgram();
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("\n").toStdString();
  EXPECT_EQ(Form1->giornoo->text(), "data mancante");
}

// A date out of order is named at start once, kept as stored, and corrected with the date edit.
TEST_F(StartFaults, ADateOutOfOrderIsNamedOnceAndCorrectedWithTheDateEdit) {
  qvtest::writeSampleArchive(folder, 6740, 1);
  const std::string dates = folder.read("datelista.txt");
  std::vector<std::string> lines = qv::splitLines(dates);
  lines[6734] = "6735 05 18 10 2030";
  folder.write("datelista.txt", qv::joinLinesCrlf(lines));
  qv::setToday(QDate(2026, 12, 15));
  startProgram();
  ASSERT_EQ(platform.messages.size(), 1) << platform.allBoxes().join("\n").toStdString();
  EXPECT_EQ(platform.messages[0],
            "Attenzione: nel file datelista.txt la data dell'estrazione n° 6735, venerdì 18/10/2030, viene dopo quella "
            "dell'estrazione n° 6736 (venerdì 14/07/2023). Il programma la mostra com'è: se è sbagliata, mostra "
            "l'estrazione e correggila con \"Modifica Data Estr.\".");
  Form1->Edit7->write("6735");
  EXPECT_EQ(Form1->aa->text(), "2030") << "kept as stored";
  distruggiFinestre();
  platform.clearRecords();
  startProgram();
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << "told once: " << platform.allBoxes().join("\n").toStdString();

  Form1->Edit7->write("6735");
  Form1->BitBtn35->click();
  Form87->ComboBox1->write("giovedì");
  Form87->Edit51->setText("13");
  Form87->Edit52->setText("07");
  Form87->Edit53->setText("2023");
  platform.confirmAnswers = {true};
  Form87->BitBtn1->click();
  EXPECT_EQ(folder.read("datelista.txt"), dates);
}

TEST_F(StartFaults, WithoutTheNationalFileTheNationalCellsAreEmptyAndTheNationalWheelSaysSo) {
  qvtest::writeSampleArchive(folder, 3900, 0);
  QFile::remove(QDir(folder.path()).filePath("ruotanazionale.dat"));
  startProgram();
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join("\n").toStdString();
  EXPECT_EQ(platform.messages, QStringList{QString::fromStdString(
                                   "Attenzione: nella cartella del programma \"" + qv::programFolder() +
                                   "\" manca il file ruotanazionale.dat: la Ruota Nazionale non si può mostrare. Per "
                                   "averla usa \"Aggiornamento Rapido Ruota Nazionale\".")});
  EXPECT_EQ(platform.messageIcons, QList{qv::BoxIcon::Warning}) << "damage told";
  EXPECT_TRUE(Form1->nationalNotice->isVisible());
  EXPECT_EQ(Form1->nationalNotice->text(),
            "Manca il file ruotanazionale.dat: per avere la Ruota Nazionale usa \"Aggiornamento Rapido Ruota "
            "Nazionale\".");
  for (auto* rn : Form1->rn) EXPECT_EQ(rn->text(), "") << "no design text, no national draw";
  Form1->Edit7->write("3895");
  for (auto* rn : Form1->rn) EXPECT_EQ(rn->text(), "");

  platform.clearRecords();
  Form1->BitBtn74->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: il file ruotanazionale.dat manca o non si legge: non c'è "
                                           "nessuna estrazione della Ruota Nazionale da mostrare."});
  EXPECT_FALSE(Form72->isVisible());
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_EQ(Form1->tot->text(), "3895") << "the viewer stays where it was";

  // The file comes back (a national update): the next load shows it.
  folder.write("ruotanazionale.dat", "09 08 07 06 05\r\n01 02 03 04 05\r\n03 04 05 06 07\r\n");
  Form1->caricarn();
  EXPECT_EQ(Form1->rn[0]->text(), "3");
  EXPECT_EQ(Form1->nationalNotice->text(), "La Ruota Nazionale arriva solo all'estrazione n° 3895: per avere le "
                                           "successive usa \"Aggiornamento Rapido Ruota Nazionale\".");
  QFile::remove(QDir(folder.path()).filePath("ruotanazionale.dat"));
  EXPECT_THROW(Form1->caricarn(), qv::Damage);
  EXPECT_TRUE(Form1->nationalNotice->isVisible());
  EXPECT_EQ(Form1->rn[0]->text(), "") << "nothing of the earlier load stays on show";
  Form1->BitBtn1->click();
  EXPECT_EQ(Form1->rn[0]->text(), "");
}

TEST_F(StartFaults, MissingFilesAreReportedAndTheProgramRunsOn) {
  startProgram();
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join("\n").toStdString();
  // The files missing at start, told together once the national wheel is loaded too.
  ASSERT_EQ(platform.messages.size(), 1);
  const QString where = "Attenzione: nella cartella del programma \"" + QString::fromStdString(qv::programFolder());
  EXPECT_EQ(platform.messages[0],
            where + "\" manca il file arcena.sl1: l'archivio è vuoto. Per avere le estrazioni usa \"Aggiornamento "
                    "Rapido\".\n\n" +
                where + "\" manca il file datelista.txt: le estrazioni dalla n° " +
                    QString::number(qv::kLastCalendarDraw + 1) +
                    " in poi non hanno una data. Per averle usa \"Aggiornamento Rapido\".\n\n" +
                where + "\" manca il file ruotanazionale.dat: la Ruota Nazionale non si può mostrare. Per averla usa "
                        "\"Aggiornamento Rapido Ruota Nazionale\".");
  EXPECT_EQ(platform.messageIcons, QList{qv::BoxIcon::Warning}) << "files missing: damage, told";
  platform.clearRecords();
  EXPECT_EQ(archiveState.ultimaestrazione, 0);
  Form1->BitBtn2->click();
  EXPECT_EQ(platform.messages, QStringList{"Nessuna estrazione successiva"});
}
