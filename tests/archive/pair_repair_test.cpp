#include <gtest/gtest.h>

#include <map>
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

// The files a repair puts in place, by name.
std::map<std::string, std::string> written(const qv::PairRepair& repair) {
  std::map<std::string, std::string> files;
  for (const auto& file : repair.files) files[file.name] = file.bytes;
  return files;
}

bool nothingTaken(const std::string&) { return false; }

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
      {"three dates short, the generation holds more, of other draws",
       {found, datesOf(6737), archiveOf(6739)},
       archiveOf(6737, '\x06'),
       kFound + "6737 date: l'ultimo salvataggio non si è concluso. Le estrazioni dalla n° 6738 alla n° 6740, che "
                "non hanno una data, sono state tolte dall'archivio." + kKept +
           " Attenzione: il file arcena2.sl1 (la copia dell'archivio di prima dell'ultima modifica) contiene 6739 "
           "estrazioni, più del file arcena.sl1, che ne contiene 6737"},
      {"as many short as one change can leave", {archiveOf(6760), datesOf(6760 - 25), std::nullopt}, archiveOf(6735),
       "Le estrazioni dalla n° 6736 alla n° 6760"},
      {"one date short after a crash between the two renames",
       {found, datesOf(6739), archiveOf(6739, '\x06')},
       archiveOf(6739, '\x06'),
       kFound + "6739 date: l'ultimo salvataggio non si è concluso. È stata rimessa la copia precedente "
                "dell'archivio (arcena2.sl1, 6739 estrazioni)." + kKept +
           " Controlla le ultime estrazioni e aggiungi quelle che mancano."},
      {"one date short, the generation of the dated count differs in a draw", {found, datesOf(6739), archiveOf(6739)},
       archiveOf(6739, '\x06'), "L'estrazione n° 6740, che non ha una data, è stata tolta dall'archivio."},
      {"one date short, no generation", {found, datesOf(6739), std::nullopt}, archiveOf(6739, '\x06'),
       "L'estrazione n° 6740, che non ha una data, è stata tolta dall'archivio."},
      {"as long as the archive", {found, datesOf(6740), archiveOf(6739)}, std::nullopt, ""},
      {"draws up to 6731 keep their calendar dates", {archiveOf(6733), datesOf(6729), archiveOf(6729)},
       archiveOf(6731), "Le estrazioni dalla n° 6732 alla n° 6733"},
      {"no draw past the calendar", {archiveOf(6731), datesOf(6729), std::nullopt}, std::nullopt, ""},
      {"no draw past the calendar, list empty", {archiveOf(30), "", std::nullopt}, std::nullopt, ""},
      {"draws file missing", {std::nullopt, datesOf(3), archiveOf(3)}, std::nullopt, ""},
      {"date list missing", {found, std::nullopt, archiveOf(6739)}, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const qv::PairRepair repair = qv::planPairRepair(c.files, nothingTaken);
    const auto files = written(repair);
    if (c.archive) {
      EXPECT_EQ(files.size(), 2u) << c.what;
      EXPECT_TRUE(files.count("arcena.sl1") && files.at("arcena.sl1") == *c.archive) << c.what;
      EXPECT_EQ(repair.files[0].name, "arcena.riparazione") << c.what << ": the file found is kept first";
      EXPECT_EQ(repair.files[0].bytes, *c.files.archive) << c.what;
    } else {
      EXPECT_TRUE(files.empty()) << c.what;
    }
    if (c.message.empty()) EXPECT_EQ(repair.message, "") << c.what;
    else EXPECT_NE(repair.message.find(c.message), std::string::npos) << c.what << ": " << repair.message;
  }
}

// More dates than draws: the draws file lost draws (cut, emptied, an old copy put back)
// or a change was cut short after writing the date list.
TEST(PairRepair, MoreDatesThanDrawsPutBackTheGenerationOrCutTheDatesOfOneChange) {
  const std::string whole = archiveOf(6740);
  std::string otherDraw50 = whole;
  otherDraw50[2 + 49 * 50] = '\x09';
  const std::string dates = datesOf(6740);
  const std::string restored =
      "È stata rimessa la copia precedente dell'archivio (arcena2.sl1, 6740 estrazioni), che ha un'estrazione per "
      "ogni data ed è uguale al file trovato in tutte le estrazioni che hanno in comune.";
  const std::string reported =
      " Chiudi il programma e rimetti al suo posto una copia integra del file arcena.sl1, con tutte le estrazioni. "
      "Finché i file non vanno d'accordo non si possono aggiungere né modificare estrazioni o date, né aggiornare "
      "l'archivio. L'archivio non è stato modificato.";
  struct Case {
    const char* what;
    qv::StoredPair files;
    std::map<std::string, std::string> written;
    std::string message;  // a part of the message
  };
  const Case cases[] = {
      {"cut to 100 draws", {archiveOf(100), dates, whole}, {{"arcena.riparazione", archiveOf(100)}, {"arcena.sl1", whole}},
       "Attenzione: il file datelista.txt contiene 6740 date ma il file arcena.sl1 solo 100 estrazioni. " + restored +
           " Il file arcena.sl1 trovato, con le sue 100 estrazioni, è stato conservato come arcena.riparazione. "
           "Controlla le ultime estrazioni e aggiungi quelle che mancano."},
      {"emptied", {"", dates, whole}, {{"arcena.riparazione", ""}, {"arcena.sl1", whole}},
       "solo 0 estrazioni. " + restored + " Il file arcena.sl1 trovato, con nessuna estrazione, è stato conservato"},
      {"cut with a partial record", {archiveOf(6000) + "abc", dates, whole},
       {{"arcena.riparazione", archiveOf(6000) + "abc"}, {"arcena.sl1", whole}}, restored},
      {"the generation differs in a draw the two share", {archiveOf(100), dates, otherDraw50}, {},
       "Attenzione: il file datelista.txt contiene 6740 date ma il file arcena.sl1 solo 100 estrazioni: la storia "
       "più lunga è quella del file datelista.txt, e il file arcena2.sl1 contiene 6740 estrazioni." + reported},
      {"the generation is damaged", {archiveOf(100), dates, whole.substr(0, whole.size() - 1)}, {}, reported},
      {"no generation", {archiveOf(100), dates, std::nullopt}, {},
       "la storia più lunga è quella del file datelista.txt." + reported},
      {"an add cut short after the date list", {archiveOf(6739), dates, archiveOf(6739)},
       {{"datelista.riparazione", dates}, {"datelista.txt", datesOf(6739)}},
       "Attenzione: il file datelista.txt contiene 6740 date ma il file arcena.sl1 solo 6739 estrazioni: l'ultimo "
       "salvataggio non si è concluso. La data della riga 6740, di un'estrazione che il file arcena.sl1 non "
       "contiene, è stata tolta dal file datelista.txt. Il file datelista.txt trovato, con tutte le sue 6740 date, è "
       "stato conservato come datelista.riparazione. Aggiungi di nuovo le estrazioni di quelle date o usa "
       "\"Aggiornamento Rapido\"."},
      {"an update cut short after the date list", {archiveOf(6740 - 25), dates + "\n\n", std::nullopt},
       {{"datelista.riparazione", dates + "\n\n"}, {"datelista.txt", datesOf(6715)}},
       "Le date dalla riga 6716 alla riga 6740, di estrazioni che il file arcena.sl1 non contiene, sono state tolte"},
      {"more dates than one change leaves", {archiveOf(6740 - 26), dates, std::nullopt}, {}, reported},
      {"small archive", {archiveOf(30), datesOf(40), std::nullopt},
       {{"datelista.riparazione", datesOf(40)}, {"datelista.txt", datesOf(30)}}, "Le date dalla riga 31 alla riga 40"},
  };
  for (const Case& c : cases) {
    const qv::PairRepair repair = qv::planPairRepair(c.files, nothingTaken);
    EXPECT_EQ(written(repair), c.written) << c.what;
    if (!repair.files.empty())
      EXPECT_NE(repair.files[0].name.find("riparazione"), std::string::npos) << c.what << ": the file found goes first";
    EXPECT_NE(repair.message.find(c.message), std::string::npos) << c.what << ": " << repair.message;
  }
}

TEST(PairRepair, AGenerationLongerThanTheDrawsFileIsReportedAndBlocksEveryWriter) {
  const qv::StoredPair files{archiveOf(6740), datesOf(6740), archiveOf(6745)};
  const std::string fault =
      "Attenzione: il file arcena2.sl1 (la copia dell'archivio di prima dell'ultima modifica) contiene 6745 "
      "estrazioni, più del file arcena.sl1, che ne contiene 6740: la storia più lunga è quella del file arcena2.sl1, "
      "che ogni modifica sostituirebbe. Chiudi il programma e rimetti al loro posto le copie giuste dei file "
      "arcena.sl1 e datelista.txt, oppure, se l'archivio giusto è quello di adesso, sposta il file arcena2.sl1 in "
      "un'altra cartella.";
  EXPECT_EQ(qv::pairFault(files), fault);
  const qv::PairRepair repair = qv::planPairRepair(files, nothingTaken);
  EXPECT_TRUE(repair.files.empty());
  EXPECT_EQ(repair.message.substr(0, fault.size()), fault);
  EXPECT_FALSE(qv::pairFault({archiveOf(6740), datesOf(6740), archiveOf(6740)}));
  EXPECT_FALSE(qv::pairFault({archiveOf(6740), datesOf(6700), std::nullopt})) << "the add refuses that on its own";
}

// A cut back to the calendar's end leaves lines of calendar draws missing: the add
// cannot number its line, the update can fill them.
TEST(PairRepair, TheMessageSaysWhatTheUserCanDoOnceRepaired) {
  const qv::PairRepair repair = qv::planPairRepair({archiveOf(6740), datesOf(6720), std::nullopt}, nothingTaken);
  EXPECT_EQ(written(repair).at("arcena.sl1"), archiveOf(6731));
  const std::string advice =
      " Per completare il file datelista.txt usa \"Aggiornamento Rapido\": finché mancano date, le estrazioni non "
      "si possono aggiungere a mano.";
  EXPECT_TRUE(repair.message.ends_with(advice)) << repair.message;
}

TEST(PairRepair, ARepairThatCannotBeWrittenSaysItWasNeededAndWhatWasLeft) {
  const qv::PairRepair repair = qv::planPairRepair({archiveOf(6741), datesOf(6740), std::nullopt}, nothingTaken);
  EXPECT_EQ(qv::failedRepairMessage(repair, "Errore: impossibile scrivere il file \"arcena.riparazione\" (disco "
                                            "pieno). Nessun file è stato modificato."),
            "Attenzione: il file arcena.sl1 contiene 6741 estrazioni ma il file datelista.txt solo 6740 date: serviva "
            "una riparazione, ma non è stato possibile farla. Errore: impossibile scrivere il file "
            "\"arcena.riparazione\" (disco pieno). Nessun file è stato modificato. Risolvi il problema (se il disco è "
            "pieno, libera spazio) e riavvia il programma: la riparazione sarà fatta all'avvio.");
}

TEST(PairRepair, EachRepairKeepsWhatItTookOutUnderANameOfItsOwn) {
  std::set<std::string> folder;
  for (const char* expected : {"arcena.riparazione", "arcena.riparazione2", "arcena.riparazione3"}) {
    const std::string name =
        qv::repairFileName("arcena.riparazione", [&](const std::string& n) { return folder.count(n) > 0; });
    EXPECT_EQ(name, expected);
    folder.insert(name);
  }
  folder.insert("datelista.riparazione");
  const qv::PairRepair repair = qv::planPairRepair(
      {archiveOf(6739), datesOf(6740), std::nullopt}, [&](const std::string& n) { return folder.count(n) > 0; });
  EXPECT_EQ(repair.files[0].name, "datelista.riparazione2");
  EXPECT_NE(repair.message.find("conservato come datelista.riparazione2."), std::string::npos);
}
