#include <gtest/gtest.h>

#include <map>

#include "archive/draw_entry.h"
#include "archive/folder_map.h"
#include "archive/pair_repair.h"
#include "platform/errors.h"
#include "shared/text.h"
#include "support/draw_evenings.h"

namespace {

// Wheel w (from 0) holds 9w+1 .. 9w+5: Bari 1..5, Cagliari 10..14, Venezia 82..86.
qv::DrawTexts validTexts() {
  qv::DrawTexts t;
  for (int k = 0; k < 50; ++k) t[k] = std::to_string(9 * (k / 5) + k % 5 + 1);
  return t;
}

qv::DrawRecord record(int seed) {
  qv::DrawRecord r{};
  for (int k = 0; k < 50; ++k) r[k] = static_cast<std::uint8_t>((k + seed) % 90 + 1);
  return r;
}

std::string archiveOf(std::initializer_list<int> seeds, std::string header = std::string(2, '\0')) {
  for (int seed : seeds) {
    const qv::DrawRecord r = record(seed);
    header.append(reinterpret_cast<const char*>(r.data()), r.size());
  }
  return header;
}

// The files a plan writes, by name.
std::map<std::string, std::string> written(const qv::FileWrites& writes) {
  std::map<std::string, std::string> files;
  for (const auto& file : writes) files[file.name] = file.bytes;
  return files;
}

std::string datesOf(int count) {
  std::string text;
  for (int d = 1; d <= count; ++d) text += qv::formatDateLine(d, 6, d, 1, 2020) + "\r\n";
  return text;
}

// The date of draw d as the list holds it and a window shows it (nullopt: a line that does not read).
std::optional<qv::DateRow> heldDate(const qv::StoredPair& files, int d) {
  const std::vector<std::string> lines = qv::splitLines(files.dateList.value_or(""));
  return d <= static_cast<int>(lines.size()) ? qv::readDateLine(lines[d - 1]) : std::nullopt;
}

}  // namespace

TEST(TypedDraw, ReadsTheBoxesInPositionOrder) {
  qv::DrawTexts t = validTexts();
  t[0] = "07";
  t[49] = " 90";
  const auto draw = qv::readTypedDraw(t, false);
  ASSERT_TRUE(draw.ok()) << draw.refusal;
  EXPECT_EQ(draw.value[0], 7);
  EXPECT_EQ(draw.value[1], 2);
  EXPECT_EQ(draw.value[5], 10);
  EXPECT_EQ(draw.value[49], 90);
}

TEST(TypedDraw, RefusesNumbersOutOfRangeAndRepeatsNamingTheWheel) {
  struct Case {
    int box;
    const char* text;
    bool undrawn;
    const char* refusal;
  };
  const Case cases[] = {
      {0, "0", false, "Attenzione: sulla ruota di Bari il numero 0 non è valido: i numeri vanno da 1 a 90."},
      {12, "91", false, "Attenzione: sulla ruota di Firenze il numero 91 non è valido: i numeri vanno da 1 a 90."},
      {49, "-5", true,
       "Attenzione: sulla ruota di Venezia il numero -5 non è valido: i numeri vanno da 1 a 90 (tutti 0 per una "
       "ruota non estratta)."},
      {7, "10", false,
       "Attenzione: sulla ruota di Cagliari il numero 10 è ripetuto: i cinque numeri di una ruota devono essere "
       "diversi."},
      {9, "011", true,
       "Attenzione: sulla ruota di Cagliari il numero 11 è ripetuto: i cinque numeri di una ruota devono essere "
       "diversi."},
  };
  for (const Case& c : cases) {
    qv::DrawTexts t = validTexts();
    t[c.box] = c.text;
    EXPECT_EQ(qv::readTypedDraw(t, c.undrawn).refusal, c.refusal) << c.text;
  }
}

TEST(TypedDraw, AWheelAllZeroOnlyWhereAllowed) {
  qv::DrawTexts t = validTexts();
  for (int k = 15; k < 20; ++k) t[k] = "0";  // Genova not drawn
  EXPECT_FALSE(qv::readTypedDraw(t, false).ok());
  const auto edited = qv::readTypedDraw(t, true);
  ASSERT_TRUE(edited.ok()) << edited.refusal;
  EXPECT_EQ(edited.value[15], 0);
  t[19] = "5";  // a wheel part drawn is no wheel at all
  EXPECT_EQ(qv::readTypedDraw(t, true).refusal,
            "Attenzione: sulla ruota di Genova il numero 0 non è valido: i numeri vanno da 1 a 90 (tutti 0 per "
            "una ruota non estratta).");
}

TEST(TypedDraw, TextThatIsNotANumberIsAConversionErrorEvenAfterARefusal) {
  for (const char* text : {"x", "", "1 2"}) {
    qv::DrawTexts t = validTexts();
    t[0] = "95";  // refused, but every box is converted first
    t[40] = text;
    try {
      qv::readTypedDraw(t, false);
      ADD_FAILURE() << text;
    } catch (const qv::ConversionError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

TEST(TypedDate, AcceptsRealDatesAndWeekdaysInAnyCase) {
  const auto date = qv::readTypedDate("MARTEDÌ", "05", "3", "2024");
  ASSERT_TRUE(date.ok()) << date.refusal;
  EXPECT_EQ(date.value.weekday, 2);
  EXPECT_EQ(date.value.day, 5);
  EXPECT_EQ(date.value.month, 3);
  EXPECT_EQ(date.value.year, 2024);
  EXPECT_TRUE(qv::readTypedDate("Lunedì", "29", "02", "2024").ok());
  EXPECT_TRUE(qv::readTypedDate("domenica", "31", "12", "1999").ok());
  EXPECT_TRUE(qv::readTypedDate("sabato", "29", "02", "2000").ok());
}

TEST(TypedDate, RefusesUnknownWeekdaysAndDatesThatDoNotExist) {
  EXPECT_EQ(qv::readTypedDate("lunedi", "05", "03", "2024").refusal,
            "Attenzione: \"lunedi\" non è un giorno della settimana: scegli il giorno dall'elenco (da lunedì a "
            "domenica).");
  EXPECT_FALSE(qv::readTypedDate("", "05", "03", "2024").ok());
  EXPECT_EQ(qv::readTypedDate("giovedì", "31", "04", "2024").refusal,
            "Attenzione: la data 31/04/2024 non esiste: controlla il giorno, il mese e l'anno.");
  EXPECT_EQ(qv::readTypedDate("giovedì", "10", "05", "1900").refusal,
            "Attenzione: la data 10/05/1900 non è valida (gli anni vanno dal 1939 al 9999): controlla il giorno, il "
            "mese e l'anno.");
  const char* bad[][3] = {{"29", "02", "2023"}, {"29", "02", "2100"}, {"00", "05", "2024"}, {"10", "13", "2024"},
                          {"10", "00", "2024"}, {"10", "05", "1938"}, {"10", "05", "20123"}, {"", "05", "2024"},
                          {"1x", "05", "2024"}, {"10", "05", "2o24"}};
  for (const auto& d : bad) EXPECT_FALSE(qv::readTypedDate("sabato", d[0], d[1], d[2]).ok()) << d[0] << d[1] << d[2];
}

TEST(AddDraw, AppendsTheRecordAndTheDateLineNumberedByTheDrawCount) {
  const std::string archive = archiveOf({1, 2, 3});
  const std::string dates = datesOf(3);
  const qv::StoredPair live{archive, dates, archiveOf({1, 2}), datesOf(2)};
  const qv::DateRow fourth{0, 6, 28, 1, 1939};  // the calendar's date of draw 4
  const auto plan = qv::planAdd(live, record(40), fourth);
  ASSERT_TRUE(plan.ok()) << plan.refusal;
  EXPECT_EQ(qvtest::after(live, plan.value),
            (qvtest::FolderMap{{"arcena2.sl1", archive},
                               {"datelista.bak", dates},
                               {"arcena.sl1", archiveOf({1, 2, 3, 40})},
                               {"datelista.txt", dates + "0004 06 28 01 1939\r\n"}}))
      << "the files before it kept as their generations";
  // A longer history in datelista.bak stays until the list is as long.
  const qv::StoredPair longerBackup{archive, dates, std::nullopt, datesOf(5)};
  EXPECT_EQ(qvtest::after(longerBackup, qv::planAdd(longerBackup, record(40), fourth).value)
                .at("datelista.bak"),
            datesOf(5));
}

TEST(AddDraw, KeepsTheHeaderAndMendsTheFilesEnds) {
  // A partial last record is left behind (the load ignored it); empty lines after
  // the date list's last line go; a list with bare line feeds is written with CR LF.
  std::string archive = archiveOf({5, 6}, "\xFF\x01");
  archive += "abc";
  const auto added =
      qv::planAdd({archive, "0001 06 07 01 1939\n0002 06 14 01 1939\n\n\n", std::nullopt}, record(9), {0, 6, 21, 1, 1939});
  ASSERT_TRUE(added.ok()) << added.refusal;
  EXPECT_EQ(written(added.value).at("arcena.sl1"), archiveOf({5, 6, 9}, "\xFF\x01"));
  EXPECT_EQ(written(added.value).at("datelista.txt"),
            "0001 06 07 01 1939\r\n0002 06 14 01 1939\r\n0003 06 21 01 1939\r\n");

  const auto first = qv::planAdd({"", "", std::nullopt}, record(1), {0, 6, 7, 1, 1939});
  ASSERT_TRUE(first.ok()) << first.refusal;
  EXPECT_EQ(written(first.value).at("arcena.sl1"), archiveOf({1}));
  EXPECT_EQ(written(first.value).at("datelista.txt"), "0001 06 07 01 1939\r\n");
}

TEST(AddDraw, RefusesFilesThatDoNotMatch) {
  const qv::DateRow date{0, 2, 5, 3, 2024};
  auto message = [&](std::string_view archive, std::string_view dates) {
    try {
      qv::planAdd({std::string(archive), std::string(dates), std::nullopt}, record(1), date);
    } catch (const qv::Error& e) {
      return std::string(e.what());
    }
    return std::string("accepted");
  };
  EXPECT_NE(message(archiveOf({1, 2}), datesOf(1) + "\r\n" + datesOf(1)), "accepted") << "a blank line inside";

  // Draw 10000 would need a five-digit date line, which reads back as another draw's date.
  std::string full(2, '\0');
  full.append(static_cast<size_t>(qv::kLastNumberedDraw) * 50, '\1');
  EXPECT_EQ(message(full, ""),
            "Attenzione: l'archivio contiene già 9999 estrazioni: il file datelista.txt numera le estrazioni con "
            "quattro cifre e non può contenerne altre. L'estrazione non è stata aggiunta.");
  std::string dates;
  for (int d = 1; d < qv::kLastNumberedDraw; ++d) dates += qv::formatDateLine(d, 6, 1, 1, 2020) + "\r\n";
  const auto last = qv::planAdd({full.substr(0, full.size() - 50), dates, std::nullopt}, record(1), date);
  ASSERT_TRUE(last.ok()) << last.refusal;
  EXPECT_TRUE(written(last.value).at("datelista.txt").ends_with("\r\n9999 02 05 03 2024\r\n"));
}

// A list cut short costs no draw: the add writes the lines it lacks before its own, and a
// draw with a number that does not read, which no other file holds, keeps no add out.
TEST(AddDraw, AListCutShortOrADrawThatDoesNotReadKeepsNoAddOut) {
  std::string archive = archiveOf({});
  for (int d = 1; d <= 6733; ++d) archive += archiveOf({d}).substr(2);
  archive[2 + 50 * 6700 + 3] = static_cast<char>(91);
  const qv::StoredPair live{archive, qvtest::dateListOf(6730), std::nullopt};
  const auto added = qv::planAdd(live, record(1), qvtest::drawEvening(6734));
  ASSERT_TRUE(added.ok()) << added.refusal;
  EXPECT_EQ(written(added.value).at("datelista.txt"),
            qvtest::dateListOf(6731) + "6732\r\n6733\r\n" + qvtest::dateLineOf(6734) + "\r\n")
      << "the calendar's line, then the lines of draws without a date";
}

TEST(AddDraw, DatesBeyondTheArchiveAreRefusedNotCut) {
  // A longer date list holds the dates of draws the draws file lost: an add that cut
  // them would cost their history.
  try {
    qv::planAdd({archiveOf({1, 2}), datesOf(4), std::nullopt}, record(3), {0, 2, 5, 3, 2024});
    ADD_FAILURE() << "the add went through";
  } catch (const qv::Error& e) {
    EXPECT_STREQ(e.what(),
                 "Attenzione: il file datelista.txt contiene 4 date ma il file arcena.sl1 solo 2 estrazioni. "
                 "L'estrazione non è stata aggiunta.");
  }
}

// The viewer dates the draws up to 6731 by the built-in calendar, whatever the list says:
// an add of one of them stores the calendar's date and refuses any other, naming it.
TEST(AddDraw, ADrawOfTheCalendarTakesTheCalendarsDate) {
  const qv::StoredPair nine{archiveOf({1, 2, 3, 4, 5, 6, 7, 8, 9}), datesOf(9), std::nullopt};
  const std::string refusal =
      "Attenzione: l'estrazione n° 10 è di sabato 11/03/1939: le date delle estrazioni fino alla n° 6731 sono quelle "
      "del calendario del programma. Scrivi questa data.";
  EXPECT_EQ(qv::planAdd(nine, record(10), {0, 6, 22, 8, 2026}).refusal, refusal);
  EXPECT_EQ(qv::planAdd(nine, record(10), {0, 5, 11, 3, 1939}).refusal, refusal) << "another weekday";
  const auto added = qv::planAdd(nine, record(10), {0, 6, 11, 3, 1939});
  ASSERT_TRUE(added.ok()) << added.refusal;
  EXPECT_EQ(written(added.value).at("datelista.txt"), datesOf(9) + "0010 06 11 03 1939\r\n");
}

// One draw an evening, each on its own weekday: an add comes after the last draw's evening,
// a date edit between the evenings of the draws around it, and a weekday is its date's.
TEST(NewDates, OneDrawAnEveningEachWithItsOwnWeekday) {
  // Draw 6731 of Thursday 6/7/2023 (the calendar's last), 6732 of Friday 7/7, 6733 of Saturday 8/7.
  std::string archive = archiveOf({});
  for (int d = 1; d <= 6733; ++d) archive += archiveOf({d}).substr(2);
  const qv::StoredPair live{archive, qvtest::dateListOf(6733), std::nullopt};
  const std::string check = ": controlla il giorno, il mese e l'anno.";
  const std::string weekday = ": scegli il giorno della settimana giusto, o correggi la data.";
  struct Case {
    int d;  // 6734: the add; else the date edit of draw d
    qv::DateRow date;
    std::string refusal;
  };
  const Case cases[] = {
      {6734, {0, 6, 8, 7, 2023}, "Attenzione: c'è già l'estrazione n° 6733 dell'08/07/2023 (un'estrazione per sera)" + check},
      {6734, {0, 5, 7, 7, 2023}, "Attenzione: c'è già l'estrazione n° 6732 del 07/07/2023 (un'estrazione per sera)" + check},
      {6734, {0, 4, 6, 7, 2023}, "Attenzione: c'è già l'estrazione n° 6731 del 06/07/2023 (un'estrazione per sera)" + check},
      {6734, {0, 3, 5, 7, 2023},
       "Attenzione: la data 05/07/2023 viene prima di quella dell'estrazione n° 6733 (08/07/2023): controlla il "
       "giorno, il mese e l'anno; se invece è sbagliata la data dell'estrazione n° 6733, correggila prima con "
       "\"Modifica Data Estr.\"."},
      {6734, {0, 1, 9, 7, 2023}, "Attenzione: il 09/07/2023 è domenica, non lunedì" + weekday},
      {6734, {0, 3, 11, 7, 2023}, "Attenzione: l'11/07/2023 è martedì, non mercoledì" + weekday},
      {6734, {0, 7, 9, 7, 2023}, ""},
      {6732, {0, 4, 6, 7, 2023}, "Attenzione: c'è già l'estrazione n° 6731 del 06/07/2023 (un'estrazione per sera)" + check},
      {6732, {0, 6, 8, 7, 2023}, "Attenzione: c'è già l'estrazione n° 6733 dell'08/07/2023 (un'estrazione per sera)" + check},
      {6732, {0, 3, 5, 7, 2023},
       "Attenzione: la data 05/07/2023 viene prima di quella dell'estrazione n° 6731 (06/07/2023)" + check},
      {6732, {0, 7, 9, 7, 2023},
       "Attenzione: la data 09/07/2023 viene dopo quella dell'estrazione n° 6733 (08/07/2023)" + check},
      {6732, {0, 5, 8, 7, 2023}, "Attenzione: l'08/07/2023 è sabato, non venerdì" + weekday},
      {6733, {0, 1, 10, 7, 2023}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(qv::formatDate(c.date.day, c.date.month, c.date.year) + " for draw " + std::to_string(c.d));
    const auto plan = c.d == 6734 ? qv::planAdd(live, record(1), c.date) : qv::planDateEdit(live, c.d, heldDate(live, c.d), c.date);
    EXPECT_EQ(plan.refusal, c.refusal);
    EXPECT_EQ(plan.value.empty(), !c.refusal.empty()) << "nothing is written for a refusal";
    if (c.d != 6734) EXPECT_EQ(qv::dateEditRefusal(qv::parseDateList(*live.dateList).rows, c.d, c.date).value_or(""), c.refusal);
  }
}

TEST(EditPlans, RefuseWhileTheFilesDisagreeAndKeepTheDrawsFileBefore) {
  const std::string archive = archiveOf({1, 2, 3});
  const qv::StoredPair live{archive, datesOf(3), std::nullopt};
  EXPECT_EQ(qvtest::after(live, qv::planDrawEdit(live, 2, record(2), record(70)).value),
            (qvtest::FolderMap{{"arcena.sl1", archiveOf({1, 70, 3})}, {"arcena2.sl1", archive}, {"datelista.txt", datesOf(3)}}));
  const auto dateEdit = qv::planDateEdit(live, 3, heldDate(live, 3), {0, 3, 25, 1, 1939});
  ASSERT_TRUE(dateEdit.ok()) << dateEdit.refusal;
  EXPECT_EQ(qvtest::after(live, dateEdit.value),
            (qvtest::FolderMap{{"arcena.sl1", archive},
                               {"datelista.txt", datesOf(2) + "0003 03 25 01 1939\r\n"},
                               {"datelista.bak", datesOf(3)}}));
  EXPECT_EQ(qv::planDateEdit({archive, datesOf(3), std::nullopt}, 3, heldDate(live, 3), {0, 5, 13, 1, 1939}).refusal,
            "Attenzione: la data 13/01/1939 viene prima di quella dell'estrazione n° 2 (14/01/1939): controlla il "
            "giorno, il mese e l'anno.");

  const qv::StoredPair shortened{archiveOf({1, 2}), datesOf(3), std::nullopt};
  const qv::StoredPair longerGeneration{archiveOf({1, 2}), datesOf(2), archive};
  for (const auto& files : {shortened, longerGeneration}) {
    EXPECT_THROW(qv::planDrawEdit(files, 1, record(1), record(70)), qv::Error);
    EXPECT_THROW(qv::planDateEdit(files, 2, heldDate(files, 2), {0, 3, 25, 1, 1939}), qv::Error);
    EXPECT_THROW(qv::planAdd(files, record(70), {0, 3, 25, 1, 1939}), qv::Error);
  }
  try {
    qv::planDrawEdit(shortened, 1, record(1), record(70));
  } catch (const qv::Error& e) {
    EXPECT_TRUE(std::string(e.what()).ends_with(" L'estrazione non è stata modificata.")) << e.what();
  }
}

// An edit changes only what its window showed: a draw or a date that another copy of the
// program changed since is refused, and the other copy's change stays.
TEST(EditPlans, RefuseWhatAnotherCopyChangedSinceItWasShown) {
  const qv::StoredPair live{archiveOf({1, 2, 3}), datesOf(3), std::nullopt};
  const auto drawEdit = qv::planDrawEdit(live, 2, record(5), record(70));
  EXPECT_EQ(drawEdit.refusal,
            "Attenzione: i numeri dell'estrazione n° 2 sono stati modificati da un'altra copia di Quadrivento dopo che "
            "li hai visti: l'estrazione non è stata modificata. Ora sono mostrati i numeri salvati; se serve, ripeti la "
            "modifica.");
  EXPECT_TRUE(drawEdit.value.empty());
  const qv::DateRow otherDate{2, 6, 9, 1, 2020};
  for (const std::optional<qv::DateRow>& shown : {std::optional(otherDate), std::optional<qv::DateRow>()}) {
    const auto dateEdit = qv::planDateEdit(live, 2, shown, {0, 3, 3, 1, 2020});
    EXPECT_EQ(dateEdit.refusal,
              "Attenzione: la data dell'estrazione n° 2 è stata modificata da un'altra copia di Quadrivento dopo che "
              "l'hai vista: la data non è stata modificata. Ora è mostrata la data salvata; se serve, ripeti la "
              "modifica.");
    EXPECT_TRUE(dateEdit.value.empty());
  }
}

// A date edit keeps the draws in their order: the new date comes neither before the
// previous draw's nor after the next one's.
// A date edit keeps the list before it, and may mend a line that does not read; the date
// the draw already has writes nothing.
TEST(EditPlans, ADateEditKeepsTheListBeforeAndMendsALineThatDoesNotRead) {
  const qv::StoredPair live{archiveOf({1, 2, 3}), datesOf(3), std::nullopt};  // draws of 1, 2 and 3/1/2020
  const auto edit = qv::planDateEdit(live, 3, heldDate(live, 3), {0, 6, 4, 1, 2020});
  ASSERT_TRUE(edit.ok()) << edit.refusal;
  const qvtest::FolderMap after = qvtest::after(live, edit.value);
  EXPECT_EQ(after.at("datelista.bak"), datesOf(3));
  EXPECT_EQ(qv::splitLines(after.at("datelista.txt"))[2], "0003 06 04 01 2020");

  const auto same = qv::planDateEdit(live, 3, heldDate(live, 3), *heldDate(live, 3));
  EXPECT_TRUE(same.value.empty());
  EXPECT_EQ(same.refusal, "La data dell'estrazione n° 3 è già sabato 03/01/2020: non c'è nulla da modificare.");

  // A line that does not read costs its own draw's date alone: its date edit mends it, and
  // the other draws' date edits and the add go through, the add's line after the last.
  std::string unreadable = datesOf(3);
  unreadable[20 + 9] = 'x';
  const qv::StoredPair damaged{archiveOf({1, 2, 3}), unreadable, std::nullopt};
  EXPECT_FALSE(heldDate(damaged, 2));
  EXPECT_TRUE(qv::planDateEdit(damaged, 2, heldDate(damaged, 2), {0, 4, 2, 1, 2020}).ok());
  EXPECT_TRUE(qv::planDateEdit(damaged, 3, heldDate(damaged, 3), {0, 6, 4, 1, 2020}).ok());
  const qv::DateRow fourth = qv::calendarRow(4);
  const auto add = qv::planAdd(damaged, record(4), fourth);
  ASSERT_TRUE(add.ok()) << add.refusal;
  std::vector<std::string> added = qv::splitLines(unreadable);
  added.push_back(qv::formatDateLine(4, fourth.weekday, fourth.day, fourth.month, fourth.year));
  EXPECT_EQ(qv::splitLines(qvtest::after(damaged, add.value).at("datelista.txt")), added);
}

TEST(ReplaceDraw, RewritesOnlyThatRecord) {
  std::string archive = archiveOf({1, 2, 3}, "QV") + "xy";
  const std::string edited = qv::replaceDraw(archive, 2, record(70));
  EXPECT_EQ(edited, archiveOf({1, 70, 3}, "QV") + "xy");
  EXPECT_EQ(qv::replaceDraw(archive, 3, record(3)), archive);
  EXPECT_THROW(qv::replaceDraw(archive, 4, record(1)), qv::Error);
  EXPECT_THROW(qv::replaceDraw(archive, 0, record(1)), qv::Error);
}

TEST(ReplaceDateLine, RewritesThatLineNumberedByTheDraw) {
  const std::string dates = "0001 06 07 01 1939\r\n9999 06 14 01 1939\r\n0003 06 21 01 1939\r\n";
  EXPECT_EQ(qv::replaceDateLine(dates, 2, {0, 3, 15, 1, 1939}),
            "0001 06 07 01 1939\r\n0002 03 15 01 1939\r\n0003 06 21 01 1939\r\n");
  // A list cut short gets the lines it lacks before the one written.
  EXPECT_EQ(qv::replaceDateLine(dates, 5, {0, 3, 15, 1, 1939}),
            dates + "0004 06 28 01 1939\r\n0005 03 15 01 1939\r\n");
  EXPECT_THROW(qv::replaceDateLine(dates, qv::kLastNumberedDraw + 1, {0, 3, 15, 1, 1939}), qv::Error);
}
