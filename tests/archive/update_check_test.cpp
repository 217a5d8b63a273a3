#include <gtest/gtest.h>

#include <map>

#include "archive/dates.h"
#include "archive/folder_map.h"
#include "archive/pair_repair.h"
#include "archive/update_check.h"
#include "platform/errors.h"
#include "support/draw_evenings.h"

namespace {

// Every draw reads 1..5 on Bari, 6..10 on Cagliari ... 46..50 on Venezia.
std::string archiveOf(int draws) {
  std::string archive(2, '\0');
  for (int d = 0; d < draws; ++d)
    for (char k = 1; k <= 50; ++k) archive += k;
  return archive;
}

// The archive with wheel 1..10 of draw d set to these five numbers.
std::string withWheel(std::string archive, int d, int wheel, const std::string& five) {
  archive.replace(2 + 50 * (d - 1) + 5 * (wheel - 1), 5, five);
  return archive;
}

// Each draw its own: wheel w of draw d reads d+w .. d+w+4 (within 1..90).
std::string variedOf(int from, int to) {
  std::string archive(2, '\0');
  for (int d = from; d <= to; ++d)
    for (int w = 0; w < 10; ++w)
      for (int i = 0; i < 5; ++i) archive += static_cast<char>((d + w) % 86 + 1 + i);
  return archive;
}

// The date lists of the archive's own files: the calendar's dates, then one draw an evening
// from 7 July 2023.
std::string datesOf(int count) { return qvtest::dateListOf(count); }

// The text with line d (from 1) replaced.
std::string withLine(const std::string& text, int d, const std::string& line) {
  return text.substr(0, 20 * (d - 1)) + line + "\r\n" + text.substr(20 * d);
}

qv::StoredPair liveOf(int draws) { return {archiveOf(draws), datesOf(draws), std::nullopt}; }

std::map<std::string, std::string> written(const qv::DownloadCheck& check) {
  std::map<std::string, std::string> files;
  for (const auto& file : check.files) files[file.name] = file.bytes;
  return files;
}

const std::string kUnchanged = " L'archivio non è stato modificato.";

}  // namespace

TEST(DownloadCheck, TakesOnlyASoundLongerArchive) {
  std::string withBigNumber = archiveOf(12);
  withBigNumber[2 + 50 * 11 + 3] = static_cast<char>(91);
  struct Case {
    std::string archive, dates;
    qv::DownloadCheck::Outcome outcome;
    std::string problem;
  };
  const Case cases[] = {
      {archiveOf(11), datesOf(11), qv::DownloadCheck::Newer, ""},
      {archiveOf(12), datesOf(14), qv::DownloadCheck::Newer, ""},
      {archiveOf(10), datesOf(10), qv::DownloadCheck::NotNewer, ""},
      {archiveOf(9), datesOf(9), qv::DownloadCheck::NotNewer, ""},
      {archiveOf(10) + "x", "", qv::DownloadCheck::Invalid,
       "Attenzione: il file arcena.sl1 scaricato è incompleto (503 byte)." + kUnchanged},
      {"<html>Not found</html>" + std::string(500, ' '), datesOf(11), qv::DownloadCheck::Invalid,
       "Attenzione: il file arcena.sl1 scaricato è incompleto (522 byte)." + kUnchanged},
      {withBigNumber, datesOf(12), qv::DownloadCheck::Invalid,
       "Attenzione: il file arcena.sl1 scaricato non è valido: nell'estrazione n° 12 sulla ruota di Bari il numero 91 "
       "non è valido: i numeri vanno da 1 a 90 (tutti 0 per una ruota non estratta)." + kUnchanged},
      {archiveOf(12), datesOf(11), qv::DownloadCheck::Invalid,
       "Attenzione: il file datelista.txt scaricato contiene 11 date per 12 estrazioni." + kUnchanged},
      {archiveOf(12), datesOf(5) + "rotto\r\n" + datesOf(7), qv::DownloadCheck::Invalid,
       "Attenzione: il file datelista.txt scaricato non si legge alla riga 6: \"rotto\" non è nella forma \"NNNN GS GG "
       "MM AAAA\" (numero dell'estrazione, giorno della settimana da 01 a 07, giorno, mese e anno)." + kUnchanged},
      // Every new draw passes the add's own check: five different numbers 1..90 on every wheel.
      {archiveOf(10) + std::string(50, '\7'), datesOf(11), qv::DownloadCheck::Invalid,
       "Attenzione: il file arcena.sl1 scaricato non è valido: nell'estrazione n° 11 sulla ruota di Bari il numero 7 "
       "è ripetuto: i cinque numeri di una ruota devono essere diversi." + kUnchanged},
      // Up to the calendar's last draw a wheel may not have been drawn, as in the archive's history.
      {withWheel(archiveOf(11), 11, 1, std::string(5, '\0')), datesOf(11), qv::DownloadCheck::Newer, ""},
      {withWheel(archiveOf(11), 11, 3, std::string("\0\0\0\0\5", 5)), datesOf(11), qv::DownloadCheck::Invalid,
       "Attenzione: il file arcena.sl1 scaricato non è valido: nell'estrazione n° 11 sulla ruota di Firenze il "
       "numero 0 non è valido: i numeri vanno da 1 a 90 (tutti 0 per una ruota non estratta)." + kUnchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    const qv::DownloadCheck check = qv::checkDownload(liveOf(10), c.archive, c.dates);
    EXPECT_EQ(check.outcome, c.outcome) << c.archive.size();
    EXPECT_EQ(check.problem, c.problem) << c.archive.size();
    EXPECT_EQ(check.files.empty(), c.outcome != qv::DownloadCheck::Newer);
  }
  EXPECT_EQ(qv::checkDownload(liveOf(10), archiveOf(12), datesOf(12)).draws, 12);
  // Past the calendar every wheel of a new draw is drawn, as the add requires.
  const int last = qv::kLastCalendarDraw + 9;
  const qv::StoredPair live{archiveOf(last), datesOf(last), std::nullopt};
  EXPECT_EQ(qv::checkDownload(live, withWheel(archiveOf(last + 1), last + 1, 1, std::string(5, '\0')),
                              datesOf(last + 1))
                .problem,
            "Attenzione: il file arcena.sl1 scaricato non è valido: nell'estrazione n° 6741 sulla ruota di Bari il "
            "numero 0 non è valido: i numeri vanno da 1 a 90." + kUnchanged);
  EXPECT_EQ(qv::checkDownload({}, archiveOf(1), datesOf(1)).outcome, qv::DownloadCheck::Newer)
      << "a missing live archive is restored";
}

TEST(DownloadCheck, KeepsTheLiveFilesAndAddsOnlyTheNewDrawsAndLines) {
  const qv::StoredPair live{archiveOf(10) + "xy", datesOf(10), archiveOf(9)};
  // The host's lines of the calendar's draws are not the archive's: the archive keeps its own.
  std::string hostDates;
  for (int d = 1; d <= 13; ++d) hostDates += qv::formatDateLine(d, qv::weekdayOf(d, 2, 2021), d, 2, 2021) + "\r\n";
  const qv::DownloadCheck check = qv::checkDownload(live, archiveOf(12), hostDates + "oltre\r\n");
  ASSERT_EQ(check.outcome, qv::DownloadCheck::Newer) << check.problem;
  EXPECT_EQ(qvtest::after(live, check.files),
            (qvtest::FolderMap{{"arcena2.sl1", *live.archive},
                               {"datelista.bak", *live.dateList},
                               {"datelista.txt", datesOf(10) + "0011 04 11 02 2021\r\n0012 05 12 02 2021\r\n"},
                               {"arcena.sl1", archiveOf(12)}}));
}

// A host that rewrites the history: the download holds draws or dates the archive holds, changed.
TEST(DownloadCheck, RefusesADownloadThatChangesWhatTheArchiveHolds) {
  const std::string live = withWheel(variedOf(1, 10), 4, 4, std::string(5, '\0'));  // Genova not drawn in draw 4
  const std::string changed = "Attenzione: il file arcena.sl1 scaricato cambia l'estrazione n° ";
  auto advice = [](int d) {
    return ", che l'archivio contiene già con altri numeri: l'aggiornamento aggiunge estrazioni, ma non cambia quelle "
           "che ci sono. L'archivio non è stato modificato. Se l'estrazione giusta è quella scaricata, correggi "
           "l'estrazione n° " + std::to_string(d) + " con \"Modifica Estrazione\" e ripeti l'aggiornamento.";
  };
  const std::pair<std::string, std::string> downloads[] = {
      {withWheel(withWheel(variedOf(1, 12), 4, 4, std::string(5, '\0')), 7, 2, "\1\2\3\4\5"), changed + "7" + advice(7)},
      {variedOf(1, 12), changed + "4" + advice(4)},  // Genova filled in
      {variedOf(101, 112), changed + "1" + advice(1)},  // the history shifted by 100 draws
  };
  for (const auto& [download, problem] : downloads) {
    const qv::DownloadCheck check = qv::checkDownload({live, datesOf(10), std::nullopt}, download, datesOf(12));
    EXPECT_EQ(check.outcome, qv::DownloadCheck::Invalid);
    EXPECT_EQ(check.problem, problem);
  }

  // Past the calendar's last draw the lines are the dates the viewer shows.
  const qv::StoredPair late{archiveOf(6740), datesOf(6740), std::nullopt};
  const std::string dates = datesOf(6742);
  const std::pair<std::string, std::string> hosts[] = {
      {withLine(dates, 6735, "6735 05 14 07 2023"),
       "Attenzione: il file datelista.txt scaricato cambia la data dell'estrazione n° 6735 (\"6735 04 13 07 2023\" "
       "nell'archivio, \"6735 05 14 07 2023\" nel file scaricato): l'aggiornamento aggiunge date, ma non cambia "
       "quelle che ci sono. L'archivio non è stato modificato. Se la data giusta è quella scaricata, correggila con "
       "\"Modifica Data Estr.\" e ripeti l'aggiornamento."},
      {withLine(dates, 6735, "0001 04 13 07 2023"),
       "Attenzione: il file datelista.txt scaricato non è valido: nella riga dell'estrazione n° 6735 (\"0001 04 13 07 "
       "2023\") il numero dell'estrazione è 0001." + kUnchanged},
  };
  for (const auto& [host, problem] : hosts) {
    const qv::DownloadCheck check = qv::checkDownload(late, archiveOf(6742), host);
    EXPECT_EQ(check.problem, problem);
  }
  EXPECT_EQ(qv::checkDownload(late, archiveOf(6742), dates).outcome, qv::DownloadCheck::Newer);
}

// Each new date line passes the add's own check of a new date, in its words.
TEST(DownloadCheck, RefusesNewDateLinesTheAddWouldRefuse) {
  const qv::StoredPair live{archiveOf(6740), datesOf(6740), std::nullopt};
  const std::string dates = datesOf(6741);
  const std::string invalid = "Attenzione: il file datelista.txt scaricato non è valido: nella riga dell'estrazione n° 6741 (\"";
  const std::string unreadable = "Attenzione: il file datelista.txt scaricato non si legge alla riga 6741: \"";
  const std::string form =
      "\" non è nella forma \"NNNN GS GG MM AAAA\" (numero dell'estrazione, giorno della settimana da 01 a 07, "
      "giorno, mese e anno)." + kUnchanged;
  const std::pair<std::string, std::string> lines[] = {
      {"6741 09 45 13 2030",
       invalid + "6741 09 45 13 2030\") il giorno della settimana 09 non è valido (da 01, lunedì, a 07, domenica)." +
           kUnchanged},
      {"6741 06 45 13 2030", invalid + "6741 06 45 13 2030\") la data 45/13/2030 non esiste." + kUnchanged},
      {"6741 06 01 01 1900",
       invalid + "6741 06 01 01 1900\") la data 01/01/1900 non è valida (gli anni vanno dal 1939 al 9999)." +
           kUnchanged},
      {"6741 03 19 07 2023",
       invalid + "6741 03 19 07 2023\") la data 19/07/2023 viene prima di quella dell'estrazione n° 6740 "
                 "(21/07/2023)." + kUnchanged},
      {"6741 05 21 07 2023",
       invalid + "6741 05 21 07 2023\") c'è già l'estrazione n° 6740 del 21/07/2023 (un'estrazione per sera)." +
           kUnchanged},
      {"6741 01 22 07 2023", invalid + "6741 01 22 07 2023\") il 22/07/2023 è sabato, non lunedì." + kUnchanged},
      {"0001 06 22 07 2023", invalid + "0001 06 22 07 2023\") il numero dell'estrazione è 0001." + kUnchanged},
      {"01 01 1900", unreadable + "01 01 1900" + form},
      {"-1 -5 -7 -200", unreadable + "-1 -5 -7 -200" + form},
      {"6741 06 22 07 2023 ", unreadable + "6741 06 22 07 2023 " + form},
  };
  for (const auto& [line, problem] : lines) {
    const qv::DownloadCheck check = qv::checkDownload(live, archiveOf(6741), withLine(dates, 6741, line));
    EXPECT_EQ(check.outcome, qv::DownloadCheck::Invalid) << line;
    EXPECT_EQ(check.problem, problem);
  }
  EXPECT_EQ(qv::checkDownload(live, archiveOf(6741), withLine(dates, 6741, "6741 06 22 07 2023")).outcome,
            qv::DownloadCheck::Newer)
      << "the evening after the draw before";
}

TEST(DownloadCheck, ADateListThatIsNotPlainTextIsTheDownloadsFault) {
  // The date list saved as UTF-16: a byte-order mark and a zero after every character.
  std::string utf16 = "\xFF\xFE";
  for (char c : datesOf(12)) utf16 += std::string{c, '\0'};
  const qv::DownloadCheck check = qv::checkDownload(liveOf(10), archiveOf(12), utf16);
  EXPECT_EQ(check.outcome, qv::DownloadCheck::Invalid);
  EXPECT_EQ(check.problem,
            "Attenzione: il file datelista.txt scaricato non si legge alla riga 1: contiene caratteri che non sono "
            "testo semplice (il file non è un elenco di date come quello del programma: è salvato, per esempio, in "
            "UTF-16)." + kUnchanged);
}

// The download is compared with the whole history the archive holds: files that
// disagree are repaired first, but dates ahead of the draws are the update's to complete.
TEST(DownloadCheck, NothingIsComparedWhileTheLiveFilesDisagree) {
  std::string unplaced = datesOf(10);
  unplaced[20 * 6] = 'x';  // line 7 of no draw's number: out of its place
  for (const qv::StoredPair& live : {qv::StoredPair{archiveOf(10), unplaced, std::nullopt},
                                     qv::StoredPair{archiveOf(10), datesOf(10), archiveOf(11)}}) {
    try {
      qv::checkDownload(live, archiveOf(12), datesOf(12));
      ADD_FAILURE() << "the update went on";
    } catch (const qv::ArchiveDisagreement& e) {
      EXPECT_TRUE(std::string(e.what()).ends_with(kUnchanged)) << e.what();
    }
  }
  const qv::StoredPair ahead{archiveOf(5), datesOf(10), std::nullopt};
  const qv::DownloadCheck check = qv::checkDownload(ahead, archiveOf(12), datesOf(12));
  EXPECT_EQ(check.outcome, qv::DownloadCheck::Newer) << check.problem;
  EXPECT_EQ(qvtest::after(ahead, check.files).at("datelista.txt"), datesOf(12));
  EXPECT_THROW(qv::checkDownload(ahead, archiveOf(8), datesOf(8)), qv::ArchiveDisagreement)
      << "a download that does not reach the dates leaves them ahead";
  EXPECT_THROW(qv::checkDownload(ahead, archiveOf(5), datesOf(5)), qv::ArchiveDisagreement);
}

// A date line that gives no date is the update's to bring, before the calendar's last draw
// and past it; every other line stays as it is.
TEST(DownloadCheck, TheUpdateBringsTheDatesTheListLacks) {
  for (const int d : {100, 6735}) {
    const std::string live = withLine(datesOf(6740), d, qv::formatDateLine(d, 0, 0, 0, 0).substr(0, 4));
    const qv::DownloadCheck check = qv::checkDownload({archiveOf(6740), live, std::nullopt}, archiveOf(6742), datesOf(6742));
    ASSERT_EQ(check.outcome, qv::DownloadCheck::Newer) << d << ": " << check.problem;
    EXPECT_EQ(written(check).at("datelista.txt"), datesOf(6742)) << d;
  }
}
