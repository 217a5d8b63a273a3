#include <gtest/gtest.h>

#include "archive/dates.h"
#include "archive/update_check.h"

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

std::string datesOf(int count) {
  std::string text;
  for (int d = 1; d <= count; ++d) text += qv::formatDateLine(d, 6, 1, 1, 2020) + "\r\n";
  return text;
}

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
       "Attenzione: il file arcena.sl1 scaricato è incompleto (503 byte). L'archivio non è stato modificato."},
      {"<html>Not found</html>" + std::string(500, ' '), datesOf(11), qv::DownloadCheck::Invalid,
       "Attenzione: il file arcena.sl1 scaricato è incompleto (522 byte). L'archivio non è stato modificato."},
      {withBigNumber, datesOf(12), qv::DownloadCheck::Invalid,
       "Attenzione: il file arcena.sl1 scaricato non è valido: l'estrazione n° 12 contiene il numero 91 (i numeri "
       "vanno da 1 a 90). Il file non è stato caricato."},
      {archiveOf(12), datesOf(11), qv::DownloadCheck::Invalid,
       "Attenzione: il file datelista.txt scaricato contiene 11 date per 12 estrazioni. L'archivio non è stato "
       "modificato."},
      {archiveOf(12), datesOf(5) + "rotto\r\n" + datesOf(7), qv::DownloadCheck::Invalid,
       "Attenzione: il file datelista.txt scaricato non si legge alla riga 6. L'archivio non è stato modificato."},
      // Every draw passes the add's own check: five different numbers 1..90 a wheel, or five zeros.
      {withWheel(archiveOf(11), 11, 1, std::string(5, '\0')), datesOf(11), qv::DownloadCheck::Newer, ""},
      {archiveOf(10) + std::string(50, '\7'), datesOf(11), qv::DownloadCheck::Invalid,
       "Attenzione: il file arcena.sl1 scaricato non è valido: nell'estrazione n° 11 sulla ruota di Bari il numero 7 "
       "è ripetuto: i cinque numeri di una ruota devono essere diversi. L'archivio non è stato modificato."},
      {withWheel(archiveOf(11), 11, 3, std::string("\0\0\0\0\5", 5)), datesOf(11), qv::DownloadCheck::Invalid,
       "Attenzione: il file arcena.sl1 scaricato non è valido: nell'estrazione n° 11 sulla ruota di Firenze il "
       "numero 0 non è valido: i numeri vanno da 1 a 90 (tutti 0 per una ruota non estratta). L'archivio non è "
       "stato modificato."},
      {withWheel(archiveOf(11), 2, 10, "\1\2\3\2\5"), datesOf(11), qv::DownloadCheck::Invalid,
       "Attenzione: il file arcena.sl1 scaricato non è valido: nell'estrazione n° 2 sulla ruota di Venezia il numero "
       "2 è ripetuto: i cinque numeri di una ruota devono essere diversi. L'archivio non è stato modificato."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    const qv::DownloadCheck check = qv::checkDownload(c.archive, c.dates, 10);
    EXPECT_EQ(check.outcome, c.outcome) << c.archive.size();
    EXPECT_EQ(check.problem, c.problem) << c.archive.size();
  }
  EXPECT_EQ(qv::checkDownload(archiveOf(12), datesOf(12), 10).draws, 12);
  EXPECT_EQ(qv::checkDownload(archiveOf(1), datesOf(1), 0).outcome, qv::DownloadCheck::Newer)
      << "a missing live archive is restored";
}
