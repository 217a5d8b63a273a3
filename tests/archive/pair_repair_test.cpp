#include <gtest/gtest.h>

#include <set>

#include "archive/dates.h"
#include "archive/pair_repair.h"

namespace {

// An archive of `draws` records, each byte `fill` (so two archives of one length can differ).
std::string archiveOf(int draws, char fill = '\x05') {
  return std::string(2, '\0') + std::string(static_cast<size_t>(draws) * 50, fill);
}

std::string datesOf(int count) {
  std::string text;
  for (int d = 1; d <= count; ++d) text += qv::formatDateLine(d, 6, 1, 1, 2020) + "\r\n";
  return text;
}

const std::string kFound = "Attenzione: il file arcena.sl1 contiene 6740 estrazioni ma il file datelista.txt solo ";
const std::string kDamaged =
    ": mancano troppe date perché sia un salvataggio non concluso, il file datelista.txt è danneggiato. L'archivio "
    "non è stato modificato.";
const std::string kKept = " Il file arcena.sl1 trovato, con tutte le sue 6740 estrazioni, è stato conservato come "
                          "arcena.riparazione.";

}  // namespace

// The archives are just past the calendar's last draw (6731): the later draws take
// their dates from the list.
TEST(PairRepair, OnlyTheDrawsOfOneChangeCutShortAreTakenOut) {
  const std::string found = archiveOf(6740, '\x06');
  struct Case {
    const char* what;
    qv::StoredPair files;
    std::optional<std::string> archive;  // put in place; nullopt: nothing changes
    std::string message;                 // a part of the message; empty: no message
  };
  const Case cases[] = {
      {"date list empty", {found, "", archiveOf(6739)}, std::nullopt, kFound + "0 date" + kDamaged},
      {"one line", {found, datesOf(1), archiveOf(6739)}, std::nullopt, kFound + "1 data" + kDamaged},
      {"a line more than one change can leave", {archiveOf(6760), datesOf(6760 - 26), std::nullopt}, std::nullopt,
       kDamaged},
      {"cut mid-line: the load reports the line", {found, datesOf(6739) + "6740 06 0", archiveOf(6739)},
       std::nullopt, ""},
      {"three dates short, the generation holds more",
       {found, datesOf(6737), archiveOf(6739)},
       archiveOf(6737, '\x06'),
       kFound + "6737 date: l'ultimo salvataggio non si è concluso. Le estrazioni dalla n° 6738 alla n° 6740, che "
                "non hanno una data, sono state tolte dall'archivio." + kKept +
           " Aggiungi di nuovo le estrazioni mancanti o usa \"Aggiornamento Rapido\"."},
      {"as many short as one change can leave", {archiveOf(6760), datesOf(6760 - 25), std::nullopt}, archiveOf(6735),
       "Le estrazioni dalla n° 6736 alla n° 6760"},
      {"one date short after a crash between the two renames",
       {found, datesOf(6739), archiveOf(6739)},
       archiveOf(6739),
       kFound + "6739 date: l'ultimo salvataggio non si è concluso. È stata rimessa la copia precedente "
                "dell'archivio (arcena2.sl1, 6739 estrazioni)." + kKept +
           " Controlla le ultime estrazioni e aggiungi quelle che mancano."},
      {"one date short, no generation", {found, datesOf(6739), std::nullopt}, archiveOf(6739, '\x06'),
       "L'estrazione n° 6740, che non ha una data, è stata tolta dall'archivio."},
      {"longer than the archive", {found, datesOf(6742), archiveOf(6739)}, std::nullopt, ""},
      {"as long as the archive", {found, datesOf(6740), archiveOf(6739)}, std::nullopt, ""},
      {"draws up to 6731 keep their calendar dates", {archiveOf(6733), datesOf(6729), archiveOf(6729)},
       archiveOf(6731), "Le estrazioni dalla n° 6732 alla n° 6733"},
      {"no draw past the calendar", {archiveOf(6731), datesOf(6729), std::nullopt}, std::nullopt, ""},
      {"no draw past the calendar, list empty", {archiveOf(30), "", std::nullopt}, std::nullopt, ""},
      {"draws file missing", {std::nullopt, datesOf(3), archiveOf(3)}, std::nullopt, ""},
      {"date list missing", {found, std::nullopt, archiveOf(6739)}, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const qv::PairRepair repair = qv::planPairRepair(c.files, "arcena.riparazione");
    EXPECT_TRUE(repair.archive == c.archive) << c.what << ": " << repair.archive.value_or("-").size();
    if (c.message.empty()) EXPECT_EQ(repair.message, "") << c.what;
    else EXPECT_NE(repair.message.find(c.message), std::string::npos) << c.what << ": " << repair.message;
  }
}

TEST(PairRepair, EachRepairKeepsWhatItTookOutUnderANameOfItsOwn) {
  std::set<std::string> folder;
  for (const char* expected : {"arcena.riparazione", "arcena.riparazione2", "arcena.riparazione3"}) {
    const std::string name = qv::repairFileName([&](const std::string& n) { return folder.count(n) > 0; });
    EXPECT_EQ(name, expected);
    folder.insert(name);
  }
}
