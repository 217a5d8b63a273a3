#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "archive/dates.h"
#include "archive/draw_entry.h"
#include "archive/national.h"
#include "archive/folder_map.h"
#include "archive/pair_repair.h"
#include "shared/text.h"
#include "support/draw_evenings.h"

namespace {

constexpr int kDraws = 6740;  // past the calendar's last draw: the later ones take their dates from the list

// Record d of the test archives, each wheel five different numbers from (d + other) % 80 + 1
// on; `other` for an archive of another history.
std::string recordOf(int d, int other = 0) {
  std::string record;
  for (int k = 0; k < 50; ++k) record += static_cast<char>((d + other + k) % 90 + 1);
  return record;
}

std::string archiveOf(int draws, std::set<int> others = {}) {
  std::string bytes(2, '\0');
  for (int d = 1; d <= draws; ++d) bytes += recordOf(d, others.contains(d) ? 7 : 0);
  return bytes;
}

std::string damaged(std::string archive, int d) {
  archive[2 + 50 * static_cast<size_t>(d - 1) + 3] = static_cast<char>(200);
  return archive;
}

std::string datesOf(int count) {
  std::string text;
  for (int d = 1; d <= count; ++d) text += qv::formatDateLine(d, 3, 1, 1, 2020) + "\r\n";  // a Wednesday
  return text;
}

using Folder = qvtest::FolderMap;
using qvtest::after;

// The program folder as the repair names it, holding none of the names it gives.
const qv::RepairFolder kFolder{"/home/giocatore/Quadrivento", [](const std::string&) { return false; }};

std::vector<qv::RepairOption::Kind> kindsOf(const qv::PairRepair& repair) {
  std::vector<qv::RepairOption::Kind> kinds;
  for (const auto& option : repair.options) kinds.push_back(option.kind);
  return kinds;
}

}  // namespace

// Each start state: the files the repair changes alone (with the files found kept), the
// actions it offers when it cannot, and a part of what it says.
TEST(PairRepair, MendsFromTheGenerationsTakesOutWhatOneChangeLeavesAndOffersTheRest) {
  using K = qv::RepairOption::Kind;
  const int n = kDraws;
  const std::string whole = archiveOf(n), dates = datesOf(n);
  struct Case {
    const char* what;
    qv::StoredPair files;
    Folder changed;  // the files the repair writes or keeps, as they then are
    std::vector<K> options;
    std::string message;  // a part of the message; empty: no message
  };
  const Case cases[] = {
      {"agree", {whole, dates, archiveOf(n - 1), datesOf(n - 1)}, {}, {}, ""},
      {"no draw past the calendar, list empty", {archiveOf(30), "", std::nullopt},
       {{"datelista.txt", qvtest::dateListOf(30)}, {"datelista.riparazione", ""}}, {},
       "Il file arcena.sl1 contiene 30 estrazioni ma il file datelista.txt è vuoto. Le date delle estrazioni dalla n° 1 "
       "del 07/01/1939 alla n° 30 del 29/07/1939 sono state scritte dal calendario del programma. Sono le date che il "
       "programma mostra per quelle estrazioni."},
      {"no draw past the calendar, list missing, its copy kept",
       {archiveOf(206), std::nullopt, archiveOf(205), qvtest::dateListOf(200)}, {{"datelista.txt", qvtest::dateListOf(206)}},
       {},
       // The copy named once, and the count of the list once it is whole.
       "Il file arcena.sl1 contiene 206 estrazioni ma il file datelista.txt manca. Il file datelista.txt mancava: è "
       "stato rimesso dalla copia datelista.bak (di prima dell'ultima modifica delle date). Le date delle estrazioni "
       "dalla n° 201 del 07/11/1942 alla n° 206 del 12/12/1942 sono state scritte dal calendario del programma. Sono "
       "le date che il programma mostra per quelle estrazioni. Ora il file datelista.txt contiene 206 date."},
      // A draw never leaves the archive for want of its date: its line has its number alone.
      {"one draw without a date, the generation holds the dated", {archiveOf(n + 1), dates, whole},
       {{"datelista.txt", dates + "6741\r\n"}, {"datelista.riparazione", dates}}, {},
       "Il file arcena.sl1 contiene 6741 estrazioni ma il file datelista.txt solo 6740 date. Nessun file ha la data "
       "dell'estrazione n° 6741: la sua riga ha ora solo il numero. La finestra principale mostra \"data mancante\" su "
       "quell'estrazione: \"Aggiornamento Rapido\" porta le date che mancano, e se conosci una data puoi scriverla con "
       "\"Modifica Data Estr.\". Il file datelista.txt trovato, con le sue 6740 date, è stato conservato come "
       "datelista.riparazione. Il file conservato è nella cartella /home/giocatore/Quadrivento."},
      {"draws without dates back to the calendar", {whole, datesOf(6720), std::nullopt},
       {{"datelista.txt", datesOf(6720) + qvtest::dateLinesOf(6721, 6731) + qvtest::numberOnlyLines(6732, 6740)},
        {"datelista.riparazione", datesOf(6720)}},
       {},
       "Le date delle estrazioni dalla n° 6721 del 13/06/2023 alla n° 6731 del 06/07/2023 sono state scritte dal "
       "calendario del programma; nessun file ha le date delle estrazioni dalla n° 6732 alla n° 6740: le loro righe "
       "hanno ora solo il numero."},
      {"more draws without dates than one change leaves", {archiveOf(n + 26), dates, std::nullopt},
       {{"datelista.txt", dates + qvtest::numberOnlyLines(6741, 6766)}, {"datelista.riparazione", dates}}, {},
       "Nessun file ha le date delle estrazioni dalla n° 6741 alla n° 6766"},
      {"one date without a draw", {archiveOf(n - 1), dates, archiveOf(n - 1)},
       {{"datelista.txt", datesOf(n - 1)}, {"datelista.riparazione", dates}}, {},
       "La data dell'estrazione n° 6740 del 01/01/2020, che il file arcena.sl1 non contiene, è stata tolta dal file "
       "datelista.txt. Il file datelista.txt trovato, con tutte le sue 6740 date, è stato conservato come "
       "datelista.riparazione. Aggiungi di nuovo l'estrazione di quella data o usa \"Aggiornamento Rapido\"."},
      {"the dates of one update without their draws", {archiveOf(n - 25), dates + "\n\n", std::nullopt},
       {{"datelista.txt", datesOf(n - 25)}, {"datelista.riparazione", dates + "\n\n"}}, {},
       "Le date delle estrazioni dalla n° 6716 del 01/06/2023 alla n° 6740 del 01/01/2020, che il file arcena.sl1 non "
       "contiene, sono state tolte dal file datelista.txt."},
      {"30 dates ahead, the list before them kept", {whole, datesOf(n + 30), whole, dates},
       {{"datelista.txt", dates}, {"datelista.riparazione", datesOf(n + 30)}}, {},
       "Il file datelista.txt contiene 6770 date ma il file arcena.sl1 solo 6740 estrazioni. Le date delle "
       "estrazioni dalla n° 6741 del 01/01/2020 alla n° 6770 del 01/01/2020"},
      {"500 dates ahead, the list before them kept", {whole, datesOf(n + 500), std::nullopt, dates},
       {{"datelista.txt", dates}, {"datelista.riparazione", datesOf(n + 500)}}, {}, "Le date delle estrazioni dalla n° 6741"},
      {"30 dates ahead, nothing kept", {whole, datesOf(n + 30), std::nullopt}, {}, {K::CutBack},
       "il programma ti propone ora come rimediare. L'archivio non è stato modificato."},
      {"cut to 100 draws", {archiveOf(100), dates, whole},
       {{"arcena.sl1", whole}, {"arcena.riparazione", archiveOf(100)}}, {},
       "Il file datelista.txt contiene 6740 date ma il file arcena.sl1 solo 100 estrazioni, e il file "
       "arcena2.sl1 ne contiene 6740. Il file arcena.sl1 è stato completato con la copia arcena2.sl1 "
       "(dell'archivio di prima dell'ultima modifica), prendendo da essa le estrazioni dalla n° 101 del 07/12/1940 alla "
       "n° 6740 del 01/01/2020, che mancavano o non si leggevano: ora contiene 6740 estrazioni. Il file arcena.sl1 "
       "trovato, con le sue 100 estrazioni, è stato conservato come arcena.riparazione. Il file conservato è nella "
       "cartella /home/giocatore/Quadrivento."},
      {"emptied", {"", dates, whole}, {{"arcena.sl1", whole}, {"arcena.riparazione", ""}}, {},
       "Il file datelista.txt contiene 6740 date ma il file arcena.sl1 è vuoto, e il file arcena2.sl1 ne "
       "contiene 6740."},
      {"missing", {std::nullopt, dates, whole}, {{"arcena.sl1", whole}}, {},
       "Il file arcena.sl1 mancava: è stato rimesso dalla copia arcena2.sl1"},
      {"a draw that does not read", {damaged(archiveOf(n + 1), 10), datesOf(n + 1), whole},
       {{"arcena.sl1", archiveOf(n + 1)}, {"arcena.riparazione", damaged(archiveOf(n + 1), 10)}}, {},
       "L'estrazione n° 10 del file arcena.sl1 ha il numero 200 su Bari, che non si legge (i numeri vanno da 1 a 90), e "
       "i numeri di Bari si leggono solo nella copia arcena2.sl1. Il file arcena.sl1 è stato completato con la copia "
       "arcena2.sl1 (dell'archivio di prima dell'ultima modifica), prendendo da essa i numeri di Bari dell'estrazione "
       "n° 10 dell'11/03/1939, che nel file non si leggevano: ora contiene 6741 estrazioni."},
      // No file holds it whole: it costs its own numbers, told with what the user can do.
      {"the last draw does not read, the generation without it", {damaged(whole, n), dates, archiveOf(n - 1)}, {}, {},
       "Attenzione: nel file arcena.sl1 l'estrazione n° 6740 ha il numero 200 su Bari, che non si legge (i numeri "
       "vanno da 1 a 90). Nella finestra principale il numero è mostrato con \"?\" e contato come non estratto: "
       "nessun file ha quell'estrazione intera. Se conosci il numero giusto, mostra l'estrazione, scrivilo al posto "
       "del \"?\" e premi \"Modifica Estrazione\"."},
      {"cut after an add: the added draw's date goes", {archiveOf(100), datesOf(n + 1), whole, dates},
       {{"arcena.sl1", whole}, {"arcena.riparazione", archiveOf(100)}, {"datelista.txt", dates},
        {"datelista.riparazione", datesOf(n + 1)}},
       {}, "La data dell'estrazione n° 6741 del 01/01/2020, che il file arcena.sl1 non contiene, è stata tolta dal file "
       "datelista.txt. Il file datelista.txt trovato, con tutte le sue 6741 date, è stato conservato come "
       "datelista.riparazione. Aggiungi di nuovo l'estrazione di quella data o usa \"Aggiornamento Rapido\". I file "
       "conservati sono nella cartella /home/giocatore/Quadrivento."},
      {"cut, the generation different in a draw the file holds", {archiveOf(100, {50}), dates, whole},
       {{"arcena.sl1", archiveOf(n, {50})}, {"arcena.riparazione", archiveOf(100, {50})}}, {}, "ora contiene 6740"},
      {"cut, the generation of another history", {archiveOf(100, {50, 60}), dates, whole}, {},
       {K::MendDraws, K::PutBackDraws, K::CutBack}, "L'archivio non è stato modificato."},
      {"a generation longer than the pair", {whole, dates, archiveOf(n + 2)}, {},
       {K::PutBackDraws, K::SetAsideGeneration},
       "Attenzione: il file arcena2.sl1 (la copia dell'archivio di prima dell'ultima modifica) contiene 6742 "
       "estrazioni, più del file arcena.sl1, che ne contiene 6740: la prossima modifica sostituirebbe il file "
       "arcena2.sl1, e con esso le estrazioni che il file arcena.sl1 non contiene."},
      {"a date line that does not read, the list before it kept",
       {whole, datesOf(6734) + "6735 06 0x 01 2020\r\n" + datesOf(n).substr(20 * 6735), whole, datesOf(n - 1)},
       {{"datelista.txt", dates},
        {"datelista.riparazione", datesOf(6734) + "6735 06 0x 01 2020\r\n" + datesOf(n).substr(20 * 6735)}},
       {}, "prendendo da essa la data dell'estrazione n° 6735 del 01/01/2020, che mancava o non si leggeva. Il file "
       "datelista.txt trovato, con le sue 6739 date e una riga che non si legge, è stato conservato come "
       "datelista.riparazione. Ora il file datelista.txt contiene 6740 date."},
      // It costs draw 6735 its date alone: nothing to mend it from, nothing to ask.
      {"a date line that does not read", {whole, datesOf(6734) + "6735 06 0x 01 2020\r\n" + datesOf(n).substr(20 * 6735),
                                          std::nullopt},
       {}, {}, ""},
      {"a stored weekday not its date's", {whole, datesOf(6739) + "6740 01 01 01 2020\r\n", std::nullopt},
       {{"datelista.txt", dates}, {"datelista.riparazione", datesOf(6739) + "6740 01 01 01 2020\r\n"}}, {},
       "Nel file datelista.txt la data dell'estrazione n° 6740, il 01/01/2020, aveva come giorno della settimana "
       "lunedì, ma è mercoledì: il giorno è stato corretto, la data è rimasta la stessa. Il file datelista.txt trovato, "
       "con le sue 6740 date, è stato conservato come datelista.riparazione. Il file conservato è nella cartella "
       "/home/giocatore/Quadrivento."},
  };
  for (const Case& c : cases) {
    const qv::PairRepair repair = qv::planPairRepair(c.files, kFolder);
    const Folder before = after(c.files, {}), now = after(c.files, repair.files);
    Folder changed;
    for (const auto& [name, bytes] : now)
      if (!before.contains(name) || before.at(name) != bytes) changed[name] = bytes;
    EXPECT_TRUE(changed == c.changed) << c.what;
    EXPECT_EQ(kindsOf(repair), c.options) << c.what;
    if (c.message.empty()) EXPECT_EQ(repair.message, "") << c.what;
    else EXPECT_NE(repair.message.find(c.message), std::string::npos) << c.what << ": " << repair.message;
  }
}

// A number above 90, a 0 among the drawn numbers, a number twice: a draw that no file holds
// whole costs those numbers alone, named with their wheels, and nothing is asked; one that
// only arcena2.sl1 holds whole keeps the changes out until it is mended from it.
TEST(PairRepair, ADrawThatDoesNotReadCostsItsNumbersAloneUnlessACopyHoldsItWhole) {
  const auto withBytes = [](std::string archive, int d, std::initializer_list<std::pair<int, int>> bytes) {
    for (const auto& [k, value] : bytes) archive[2 + 50 * static_cast<size_t>(d - 1) + k] = static_cast<char>(value);
    return archive;
  };
  const std::string whole = archiveOf(kDraws);
  const int first = static_cast<unsigned char>(whole[2 + 50 * 6739 + 45]);  // Venezia's first number
  struct Case {
    std::string archive, text;
  };
  const Case cases[] = {
      {withBytes(whole, 6740, {{33, 91}}), "l'estrazione n° 6740 ha il numero 91 su Palermo, che non si legge (i "
                                           "numeri vanno da 1 a 90)."},
      {withBytes(whole, 6740, {{1, 0}}), "l'estrazione n° 6740 ha il numero 0 su Bari tra i numeri estratti, che non "
                                         "si legge (una ruota estratta ha cinque numeri diversi da 1 a 90)."},
      {withBytes(whole, 6740, {{46, first}}),
       "l'estrazione n° 6740 ha il numero " + std::to_string(first) +
           " su Venezia, che è ripetuto (i cinque numeri di una ruota sono diversi). Nella finestra principale il "
           "numero è mostrato com'è e contato come non estratto: nessun file ha quell'estrazione intera. Se conosci il "
           "numero giusto, mostra l'estrazione, scrivilo al posto di quello ripetuto che è sbagliato e premi "
           "\"Modifica Estrazione\"."},
      {withBytes(whole, 6740, {{5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}}), ""},  // Cagliari not drawn: it reads
  };
  for (const Case& c : cases) {
    const qv::PairRepair repair = qv::planPairRepair({c.archive, datesOf(kDraws), archiveOf(kDraws - 1)}, kFolder);
    EXPECT_TRUE(repair.files.empty() && repair.options.empty()) << c.text;
    EXPECT_EQ(!repair.damageLeft.empty(), !c.text.empty()) << c.text;
    EXPECT_NE(repair.message.find(c.text), std::string::npos) << repair.message;
    EXPECT_FALSE(qv::pairFault({c.archive, datesOf(kDraws), archiveOf(kDraws - 1)})) << c.text;
    // Held whole by the generation alone, the draw keeps the writers out until it is mended.
    const qv::StoredPair held{c.archive, datesOf(kDraws), whole};
    EXPECT_EQ(qv::pairFault(held).has_value(), !c.text.empty()) << c.text;
    if (!c.text.empty())
      EXPECT_EQ(qvtest::after(held, qv::planPairRepair(held, kFolder).files).at("arcena.sl1"), whole) << c.text;
  }
  // Two draws with a 0 on Bari, no copy: two numbers to write, in two draws.
  const std::string two = withBytes(withBytes(whole, 6739, {{1, 0}}), 6740, {{1, 0}});
  const std::string message = qv::planPairRepair({two, datesOf(kDraws)}, kFolder).message;
  EXPECT_NE(message.find("l'estrazione n° 6740 ha il numero 0 su Bari tra i numeri estratti, che non si legge (una "
                         "ruota estratta ha cinque numeri diversi da 1 a 90). Nella finestra principale sono mostrati "
                         "con \"?\" e contati come non estratti: nessun file ha quelle estrazioni intere. Se conosci i "
                         "numeri giusti, mostra ogni estrazione, scrivili al posto dei \"?\" e premi \"Modifica "
                         "Estrazione\"."),
            std::string::npos)
      << message;
}

// Both files read wheel by wheel: a draw that does not read in arcena.sl1 is mended at start
// with the wheels that read only in arcena2.sl1 where the two agree on the wheels both read;
// where they differ there, the user is asked, both shown, which to keep.
TEST(PairRepair, ADrawDamagedInBothFilesIsMendedFromTheTwoOrAskedWhereTheyDiffer) {
  const auto withBytes = [](std::string archive, int d, std::initializer_list<std::pair<int, int>> bytes) {
    for (const auto& [k, value] : bytes) archive[2 + 50 * static_cast<size_t>(d - 1) + k] = static_cast<char>(value);
    return archive;
  };
  const std::string whole = archiveOf(kDraws), found = withBytes(whole, 6740, {{1, 0}});  // a 0 on Bari
  // The copy has a 0 on Cagliari: the two together hold the draw.
  qv::StoredPair files{found, datesOf(kDraws), withBytes(whole, 6740, {{6, 0}})};
  qv::PairRepair repair = qv::planPairRepair(files, kFolder);
  EXPECT_TRUE(repair.options.empty());
  EXPECT_TRUE(repair.damageLeft.empty());
  EXPECT_EQ(after(files, repair.files).at("arcena.sl1"), whole);
  EXPECT_EQ(repair.message,
            "L'estrazione n° 6740 del file arcena.sl1 ha il numero 0 su Bari tra i numeri estratti, che non si legge (una "
            "ruota estratta ha cinque numeri diversi da 1 a 90), e i numeri di Bari si leggono solo nella copia "
            "arcena2.sl1. Il file arcena.sl1 è stato completato con la copia arcena2.sl1 (dell'archivio di prima "
            "dell'ultima modifica), prendendo da essa i numeri di Bari dell'estrazione n° 6740 del 01/01/2020, che nel "
            "file non si leggevano: ora contiene 6740 estrazioni. Il file arcena.sl1 trovato, con le sue 6740 estrazioni "
            "(una delle quali non si legge), è stato conservato come arcena.riparazione. Il file conservato è nella "
            "cartella /home/giocatore/Quadrivento.");

  // The copy reads Bari but has other numbers on Cagliari, which both read.
  files.backupArchive = withBytes(whole, 6740, {{5, 1}, {6, 2}, {7, 3}, {8, 4}, {9, 5}});
  repair = qv::planPairRepair(files, kFolder);
  EXPECT_TRUE(repair.files.empty());
  const std::string both = "l'estrazione n° 6740 del 01/01/2020 ha su Cagliari 86 87 88 89 90 nel file arcena.sl1 e 1 2 "
                           "3 4 5 nella copia arcena2.sl1";
  EXPECT_NE(repair.message.find("e i numeri di Bari si leggono solo nella copia arcena2.sl1. Ma " + both +
                                ": il programma non sa quali numeri sono quelli giusti."),
            std::string::npos)
      << repair.message;
  // Putting the copy back would do what taking its numbers does: offered once.
  ASSERT_EQ(kindsOf(repair),
            (std::vector{qv::RepairOption::MendDraws, qv::RepairOption::TakeCopyDraws, qv::RepairOption::CutBack}));
  EXPECT_NE(repair.options[0].question.find("tenendo tutte quelle che si leggono (" + both + ": terrà quelli del file)?"),
            std::string::npos)
      << repair.options[0].question;
  EXPECT_EQ(repair.options[1].question,
            "Vuoi che il programma prenda dalla copia arcena2.sl1 (dell'archivio di prima dell'ultima modifica) le "
            "estrazioni che nel file mancano o non si leggono e i numeri che vi si leggono anche dove il file "
            "arcena.sl1 ne ha altri (" + both + ": prenderà quelli della copia)? L'archivio avrà 6740 estrazioni e 6740 date. Non ci saranno "
            "più i numeri di Cagliari che il file arcena.sl1 ha ora per l'estrazione n° 6740 del 01/01/2020, che "
            "restano nei file che il programma conserva: conserverà arcena.sl1 come arcena.riparazione nella cartella "
            "/home/giocatore/Quadrivento. Poi usa \"Aggiornamento Rapido\" per riavere quello che manca.");
  // Keeping the file's numbers loses nothing: the copy, the only file with its Cagliari, is
  // kept aside, as the next change would replace it; taking the copy's loses the file's.
  EXPECT_NE(repair.options[0].question.find("conserverà arcena.sl1 come arcena.riparazione e arcena2.sl1 come "
                                            "arcena2.riparazione"),
            std::string::npos)
      << repair.options[0].question;
  EXPECT_FALSE(repair.options[0].loses);
  EXPECT_TRUE(repair.options[1].loses);
  EXPECT_EQ(after(files, repair.options[0].files).at("arcena.sl1"), whole);
  EXPECT_EQ(after(files, repair.options[0].files).at("arcena2.riparazione"), *files.backupArchive);
  EXPECT_EQ(after(files, repair.options[1].files).at("arcena.sl1"), *files.backupArchive);
  // Until the user answers, the changes wait: arcena2.sl1 holds the only Bari of the draw.
  EXPECT_TRUE(qv::pairFault(files));
}

// Every action offered says what it does, what the archive will lack and where the files
// it sets aside are kept, leads to files that agree, and tells whether it loses anything.
TEST(PairRepair, EachActionOfferedSaysWhatIsLostAndLeavesFilesThatAgree) {
  const qv::StoredPair files{archiveOf(100, {50, 60}), datesOf(kDraws), archiveOf(kDraws)};
  const qv::PairRepair repair = qv::planPairRepair(files, kFolder);
  ASSERT_EQ(repair.options.size(), 3u);
  EXPECT_EQ(repair.options[0].question,
            "Vuoi che il programma completi il file arcena.sl1 con le estrazioni della copia arcena2.sl1 "
            "(dell'archivio di prima dell'ultima modifica) che mancano o non si leggono, tenendo tutte quelle che si leggono? "
            "L'archivio avrà 6740 estrazioni e 6740 date. Il programma conserverà arcena.sl1 come arcena.riparazione nella cartella "
            "/home/giocatore/Quadrivento.");
  EXPECT_EQ(repair.options[2].question,
            "Vuoi che il programma riporti l'archivio alla parte in cui i file si leggono e vanno d'accordo, fino "
            "all'estrazione n° 100 del 30/11/1940? L'archivio avrà 100 estrazioni e 100 date. Non ci saranno più le "
            "estrazioni dalla n° 101 del 07/12/1940 alla n° 6740 del 01/01/2020, con le loro date, che restano nei file "
            "che il programma conserva: conserverà datelista.txt come datelista.riparazione e arcena2.sl1 come "
            "arcena2.riparazione nella cartella /home/giocatore/Quadrivento. Poi usa \"Aggiornamento Rapido\" per "
            "riavere quello che manca.");
  EXPECT_EQ(repair.options[2].done,
            "L'archivio è stato riportato alla parte in cui i file vanno d'accordo. Il programma ha conservato "
            "datelista.txt come datelista.riparazione e arcena2.sl1 come arcena2.riparazione nella cartella "
            "/home/giocatore/Quadrivento.");
  // Only the first keeps every draw that reads: the others put back or cut off draws 50 and 60, or draws 101 on.
  EXPECT_FALSE(repair.options[0].loses);
  EXPECT_TRUE(repair.options[1].loses && repair.options[2].loses);
  for (const qv::RepairOption& option : repair.options) {
    EXPECT_FALSE(qv::pairFault(qvtest::storedOf(after(files, option.files)))) << option.question;
  }
}

// An action that would change dates the main window shows names each, before and after, and
// has No as its default.
TEST(PairRepair, AnActionThatChangesDatesOnShowNamesThemBeforeAndAfter) {
  // The list holds the dates of more draws than one change brings; its copy dates draws
  // 6736 and 6737 otherwise.
  const std::string found = qvtest::dateListOf(kDraws + 30);
  std::vector<std::string> kept = qv::splitLines(qvtest::dateListOf(kDraws));
  kept[6735] = "6736 03 19 07 2023";
  kept[6736] = "6737 02 25 07 2023";
  const qv::PairRepair repair =
      qv::planPairRepair({archiveOf(kDraws), found, std::nullopt, qv::joinLinesCrlf(kept)}, kFolder);
  const auto putBack = std::find_if(repair.options.begin(), repair.options.end(),
                                    [](const auto& o) { return o.kind == qv::RepairOption::PutBackDates; });
  ASSERT_NE(putBack, repair.options.end());
  EXPECT_NE(putBack->question.find("Cambieranno le date delle estrazioni n° 6736 (dal 14/07/2023 al "
                                   "19/07/2023) e n° 6737 (dal 15/07/2023 al 25/07/2023)"),
            std::string::npos)
      << putBack->question;
  EXPECT_TRUE(putBack->loses);
}

TEST(PairRepair, ARepairThatCannotBeWrittenSaysItWasNeededAndWhatWasLeft) {
  const qv::PairRepair repair = qv::planPairRepair({archiveOf(6741), datesOf(6740), std::nullopt}, kFolder);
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
      {archiveOf(6739), datesOf(6740), std::nullopt}, {kFolder.path, [&](const std::string& n) { return folder.count(n) > 0; }});
  EXPECT_EQ(repair.files[0].name, "datelista.riparazione2");
  EXPECT_EQ(repair.files[0].movedFrom, "datelista.txt");
  EXPECT_NE(repair.message.find("conservato come datelista.riparazione2."), std::string::npos);
}

// A file that is there but cannot be read is set aside whole, never read nor replaced
// without the user's word.
TEST(PairRepair, AFileThatCannotBeReadIsOnlySetAsideWhenTheUserAgrees) {
  qv::StoredPair files{std::nullopt, datesOf(kDraws), archiveOf(kDraws), std::nullopt, {}};
  files.unreadable["arcena.sl1"] = "Attenzione: il file \"arcena.sl1\" è troppo grande.";
  const qv::PairRepair repair = qv::planPairRepair(files, kFolder);
  EXPECT_TRUE(repair.files.empty());
  EXPECT_EQ(kindsOf(repair), (std::vector{qv::RepairOption::PutBackDraws, qv::RepairOption::CutBack}));
  EXPECT_TRUE(repair.message.starts_with(
      "Attenzione: il file arcena.sl1 non si può leggere. Attenzione: il file \"arcena.sl1\" è troppo grande."))
      << repair.message;
  const Folder now = after({std::string("illeggibile"), files.dateList, files.backupArchive}, repair.options[0].files);
  EXPECT_EQ(now.at("arcena.riparazione"), "illeggibile");
  EXPECT_EQ(now.at("arcena.sl1"), archiveOf(kDraws));
  EXPECT_TRUE(repair.options[0].loses) << "what the file held is unknown";
}

TEST(NationalRepair, AFileShorterThanItsGenerationIsMendedOrTheActionsOffered) {
  const auto lines = [](int n, int other = 0) {
    std::string text;
    for (int k = 1; k <= n; ++k) text += qv::formatNationalLine({std::uint8_t(k % 80 + 1 + (k == other)), 2, 3, 4, 5}) + "\r\n";
    return text;
  };
  // National draw k is draw k + 3892: the draws' date list dates the later ones.
  const auto dateList = [] { return datesOf(7384); };
  qv::PairRepair repair = qv::planNationalRepair({lines(100), lines(3492), {}}, dateList, kFolder);
  ASSERT_EQ(repair.files.size(), 2u);
  EXPECT_EQ(repair.files[0].movedFrom, "ruotanazionale.dat");
  EXPECT_EQ(repair.files[0].name, "ruotanazionale.riparazione");
  EXPECT_EQ(repair.files[1].bytes, lines(3492));
  EXPECT_NE(repair.message.find("Il file ruotanazionale.dat è stato completato con la copia ruotanazionale2.dat (di "
                                "prima dell'ultima modifica), prendendo da essa le estrazioni dalla n° 3993 del "
                                "07/01/2006 alla n° 7384 del 01/01/2020, che mancavano o non si leggevano"),
            std::string::npos)
      << repair.message;

  // Different in two draws both hold: another history, only the user decides.
  std::string other = lines(100, 5);
  other.replace(16 * 9, 14, "90 80 70 60 50");
  repair = qv::planNationalRepair({other, lines(3492), {}}, dateList, kFolder);
  EXPECT_TRUE(repair.files.empty());
  EXPECT_EQ(kindsOf(repair), (std::vector{qv::RepairOption::PutBackDraws, qv::RepairOption::SetAsideGeneration}));
  EXPECT_NE(repair.options[0].question.find("Non ci saranno più le estrazioni n° 3897 del 18/05/2005 e n° 3902 del "
                                            "04/06/2005"),
            std::string::npos)
      << repair.options[0].question;
  EXPECT_TRUE(repair.options[0].loses && repair.options[1].loses);
  EXPECT_FALSE(qv::planNationalRepair({lines(100), lines(99), {}}, dateList, kFolder).message.size());
  EXPECT_TRUE(qv::nationalFault({lines(100), lines(3492), {}}));
}

// A date that breaks the order of the list is named on the draw whose date lies outside both
// its neighbours', or on both where that cannot be told; where the list's copy holds a date
// that fits, the notice names it and the action offered gives it, naming both dates.
TEST(OutOfOrderDates, NameTheDrawToBlameAndTheCopysDateThatFits) {
  const std::string dates = qvtest::dateListOf(kDraws);
  const auto redated = [&](std::initializer_list<std::tuple<int, int, int, int>> moved) {
    std::vector<std::string> lines = qv::splitLines(dates);
    for (const auto& [d, day, month, year] : moved)
      lines[static_cast<size_t>(d) - 1] = qv::formatDateLine(d, qv::weekdayOf(day, month, year), day, month, year);
    return qv::joinLinesCrlf(lines);
  };
  const qv::DateRow today{0, 2, 15, 12, 2026};
  struct Case {
    const char* what;
    std::string list;
    std::optional<std::string> copy;
    std::string notice;
  };
  const Case cases[] = {
      {"a year later", redated({{6735, 13, 7, 2024}}), std::nullopt,
       "Attenzione: nel file datelista.txt la data dell'estrazione n° 6735, sabato 13/07/2024, viene dopo quella "
       "dell'estrazione n° 6736 (venerdì 14/07/2023). Il programma la mostra com'è: se è sbagliata, mostra "
       "l'estrazione e correggila con \"Modifica Data Estr.\"."},
      // Not draw 6734, whose date is right.
      {"a year earlier", redated({{6735, 13, 7, 2022}}), std::nullopt,
       "Attenzione: nel file datelista.txt la data dell'estrazione n° 6735, mercoledì 13/07/2022, viene prima di "
       "quella dell'estrazione n° 6734 (martedì 11/07/2023). Il programma la mostra com'è: se è sbagliata, mostra "
       "l'estrazione e correggila con \"Modifica Data Estr.\"."},
      {"two in a row a year later", redated({{6735, 13, 7, 2024}, {6736, 14, 7, 2024}}), std::nullopt,
       "Attenzione: nel file datelista.txt la data dell'estrazione n° 6736, domenica 14/07/2024, viene dopo quella "
       "dell'estrazione n° 6737 (sabato 15/07/2023): una delle due è sbagliata, ma non si può dire quale. Il "
       "programma le mostra come sono: controllale entrambe, mostrando ogni estrazione, e correggi quella sbagliata "
       "con \"Modifica Data Estr.\"."},
      {"a year earlier, the copy holding the date", redated({{6735, 13, 7, 2022}}), dates,
       "Attenzione: nel file datelista.txt la data dell'estrazione n° 6735, mercoledì 13/07/2022, viene prima di "
       "quella dell'estrazione n° 6734 (martedì 11/07/2023), e la copia datelista.bak ha per l'estrazione n° 6735 "
       "giovedì 13/07/2023, che è in ordine. Il programma la mostra com'è: se è sbagliata, mostra l'estrazione e "
       "correggila con \"Modifica Data Estr.\". Il programma ti propone ora di prendere la data della copia."},
  };
  for (const Case& c : cases) {
    const qv::StoredPair files{archiveOf(kDraws), c.list, archiveOf(kDraws - 1), c.copy};
    EXPECT_EQ(qv::outOfOrderNotice(files, today), c.notice) << c.what;
    const std::vector<qv::RepairOption> offered = qv::datesFromCopy(files, today, kFolder);
    EXPECT_EQ(offered.size(), c.copy ? 1u : 0u) << c.what;
    // While the list's date breaks the order, a change of the dates keeps the copy.
    EXPECT_EQ(qv::keptDateList(files, qv::parseDateList(*files.dateList).rows).empty(), c.copy.has_value()) << c.what;
    if (offered.empty()) continue;
    EXPECT_EQ(offered[0].question,
              "Vuoi che il programma dia all'estrazione n° 6735 la data della copia datelista.bak (di prima "
              "dell'ultima modifica delle date), giovedì 13/07/2023, che è in ordine, al posto di mercoledì "
              "13/07/2022? L'archivio avrà 6740 estrazioni e 6740 date. La data dell'estrazione n° 6735 passerà dal "
              "13/07/2022 al 13/07/2023. Il programma conserverà datelista.txt come datelista.riparazione nella "
              "cartella /home/giocatore/Quadrivento.");
    EXPECT_TRUE(offered[0].loses) << "it changes a date on show";
    const qv::StoredPair taken = qvtest::storedOf(after(files, offered[0].files));
    EXPECT_EQ(taken.dateList, dates);
    EXPECT_FALSE(qv::outOfOrderNotice(taken, today));
    EXPECT_FALSE(qv::keptDateList(taken, qv::parseDateList(*taken.dateList).rows).empty());
  }
}

// A date later than the next draw's, or than today's, is named, kept as stored, and
// "Modifica Data Estr." corrects it; the next evening's add after a last draw dated ahead
// is refused, saying which date to correct, until it is.
TEST(OutOfOrderDates, AreNamedKeptAndCorrectedByTheDateEdit) {
  std::vector<std::string> lines = qv::splitLines(qvtest::dateListOf(kDraws));
  const auto redated = [&](int d, int day, int month, int year) {
    lines[static_cast<size_t>(d) - 1] = qv::formatDateLine(d, qv::weekdayOf(day, month, year), day, month, year);
  };
  redated(6735, 18, 10, 2030);
  redated(kDraws, 21, 7, 2027);
  Folder folder = after({archiveOf(kDraws), qv::joinLinesCrlf(lines), std::nullopt}, {});
  const qv::DateRow today{0, 2, 15, 12, 2026};
  EXPECT_EQ(qv::outOfOrderNotice(qvtest::storedOf(folder), today),
            "Attenzione: nel file datelista.txt la data dell'estrazione n° 6735, venerdì 18/10/2030, viene dopo quella "
            "dell'estrazione n° 6736 (venerdì 14/07/2023); la data dell'estrazione n° 6740, mercoledì 21/07/2027, viene "
            "dopo la data di oggi (15/12/2026). Il programma le mostra come sono: se una è sbagliata, mostra "
            "l'estrazione e correggila con \"Modifica Data Estr.\".");
  EXPECT_TRUE(qv::planPairRepair(qvtest::storedOf(folder), kFolder).files.empty()) << "kept as stored";

  const qv::DrawRecord next{};
  EXPECT_EQ(qv::planAdd(qvtest::storedOf(folder), next, qvtest::drawEvening(kDraws + 1)).refusal,
            "Attenzione: la data 22/07/2023 viene prima di quella dell'estrazione n° 6740 (21/07/2027): controlla il "
            "giorno, il mese e l'anno; se invece è sbagliata la data dell'estrazione n° 6740, correggila prima con "
            "\"Modifica Data Estr.\".");
  for (const int d : {6735, kDraws}) {
    const qv::StoredPair files = qvtest::storedOf(folder);
    const auto shown = qv::heldDate(qv::parseDateList(*files.dateList).rows, d);
    const auto edit = qv::planDateEdit(files, d, shown, qvtest::drawEvening(d));
    ASSERT_TRUE(edit.ok()) << edit.refusal;
    qvtest::putInPlace(folder, edit.value);
  }
  EXPECT_FALSE(qv::outOfOrderNotice(qvtest::storedOf(folder), today));
  EXPECT_TRUE(qv::planAdd(qvtest::storedOf(folder), next, qvtest::drawEvening(kDraws + 1)).ok());
}
