/*
 * Tests the national wheel file: a text with one draw per line, five two-digit numbers each. It
 * covers how the file is read, checked and written, and how adds, edits, updates and repairs are
 * planned against its generation copy. The first tests go from the line format through the size
 * and line limits to whole-file validity. The planning tests pass StoredNational values (file,
 * generation) to the planners and check the NationalChange that comes back: its refusal text, the
 * new file and the new generation. The last test runs every planner over a table of start states
 * and checks that no draw is lost.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include "archive/national.h"
#include "archive/pair_repair.h"
#include "platform/errors.h"
#include "support/large_texts.h"

TEST(NationalFile, ReadsFiveFieldsALine) {
  const qv::NationalFile f = qv::parseNationalFile("05 17 33 48 90\r\n01 02 03 04 05 extra\r\n");
  EXPECT_EQ(f.count, 2);
  ASSERT_EQ(f.draws.size(), 2u);
  EXPECT_EQ(f.draws[0], (qv::NationalDraw{5, 17, 33, 48, 90}));
  EXPECT_EQ(f.draws[1], (qv::NationalDraw{1, 2, 3, 4, 5}));
  EXPECT_FALSE(f.error);
  // formatNationalLine pads each number to two digits, so 5 is written as "05".
  EXPECT_EQ(qv::formatNationalLine({5, 17, 33, 48, 90}), "05 17 33 48 90");
}

TEST(NationalFile, StopsAtALineThatDoesNotRead) {
  struct Case { const char* text; const char* inError; };
  const Case cases[] = {{"05 17 33 48 90\r\n05 17 33\r\n", "riga 2"},
                        {"05 17 33 48 90\r\n05 17 x3 48 90\r\n",
                         "la riga 2 del file ruotanazionale.dat, quella dell'estrazione n° 3894, non si legge: «x3» non è un numero."},
                        {"05 17 33 48 90\r\n05 17 99 48 90\r\n", "numero 99"},
                        {"05 17 33 48 90\r\n\r\n05 17 33 48 90\r\n", "riga 2"}};
  for (const auto& c : cases) {
    const qv::NationalFile f = qv::parseNationalFile(c.text);
    EXPECT_EQ(f.draws.size(), 1u) << c.text;
    ASSERT_TRUE(f.error) << c.text;
    EXPECT_NE(f.error->find(c.inError), std::string::npos) << *f.error;
  }
}

// 10001 lines is one more than the 10000 that validNationalLineCount accepts below. Too many lines
// throws qv::Error instead of filling the error field.
TEST(NationalFile, RefusesMoreLinesThanTheArchiveHolds) {
  std::string text;
  for (int i = 0; i < 10001; ++i) text += "05 17 33 48 90\r\n";
  EXPECT_THROW(qv::parseNationalFile(text), qv::Error);
}

// A text larger than any national file is refused from its size, before a line is split;
// the check of a download looks at no more lines than a file can have.
TEST(NationalFile, RefusesATextLargerThanAnyNationalFileFromItsSize) {
  const std::string draws = "05 17 33 48 90\r\n01 02 03 04 05\r\n";
  // Ties the limit to the test helper's one-megabyte constant, so the refusal text's "1 MB" stays
  // true.
  static_assert(qv::kMaxNationalBytes == qvtest::kOneMB);
  const std::string refusal = "Attenzione: il file \"ruotanazionale.dat\" è di %s byte, più di quanto un file di "
                              "questo tipo possa essere (al massimo 1 MB): non è stato letto.";
  // The message a read of the text throws; empty when it reads.
  const auto refusalOf = [](const std::function<void()>& read) -> std::string {
    // A read that returns normally gives an empty string, so a missing refusal shows up as a
    // mismatch against the expected text.
    try {
      read();
      return "";
    } catch (const qv::Error& e) {
      return e.what();
    }
  };
  // Each oversize text carries its text, its size as printed and a label. The parser and
  // heldNationalDraws throw the same message. validNationalLineCount answers nullopt instead of
  // throwing.
  for (const qvtest::OversizeText& c : qvtest::oversizeTexts(draws, "05 17 33 48 90\r\n")) {
    // Puts the size text in place of the two characters "%s".
    const std::string expected = std::string(refusal).replace(refusal.find("%s"), 2, c.size);
    EXPECT_EQ(refusalOf([&] { qv::parseNationalFile(c.text); }), expected) << c.what;
    EXPECT_EQ(refusalOf([&] { qv::heldNationalDraws(c.text); }), expected) << c.what;
    EXPECT_EQ(qv::validNationalLineCount(c.text), std::nullopt) << c.what;
  }
  // A text of exactly kMaxNationalBytes is still read. The filler after the two draws adds neither
  // a draw nor an error.
  const std::string atTheLimit = qvtest::filledText(draws, "\n", qv::kMaxNationalBytes);
  const qv::NationalFile file = qv::parseNationalFile(atTheLimit);
  EXPECT_EQ(file.count, 2);
  EXPECT_EQ(file.draws.size(), 2u);
  EXPECT_FALSE(file.error);
  EXPECT_EQ(qv::heldNationalDraws(atTheLimit),
            (std::map<int, qv::NationalDraw>{{1, {5, 17, 33, 48, 90}}, {2, {1, 2, 3, 4, 5}}}));
}

// readNationalEntry checks five typed fields. Five different numbers from 1 to 90 give a draw, and
// so do five zeros (a draw not held). Anything else gives an error text and no draw.
TEST(NationalEntry, AcceptsFiveDifferentNumbersOrFiveZeros) {
  struct Case { std::array<std::string, 5> texts; std::optional<qv::NationalDraw> draw; };
  const Case cases[] = {
      {{"5", "17", "33", "48", "90"}, qv::NationalDraw{5, 17, 33, 48, 90}},
      {{"05", "1", "09", "10", "9"}, std::nullopt},  // 09 and 9 repeat
      {{"00", "00", "0", "00", "00"}, qv::NationalDraw{0, 0, 0, 0, 0}},
      {{"0", "17", "33", "48", "90"}, std::nullopt},
      {{"91", "17", "33", "48", "90"}, std::nullopt},
      {{"123", "17", "33", "48", "90"}, std::nullopt},
      {{"a", "17", "33", "48", "90"}, std::nullopt},
      {{" 5", "17", "33", "48", "90"}, std::nullopt},
      {{"-5", "17", "33", "48", "90"}, std::nullopt},
      {{"", "17", "33", "48", "90"}, std::nullopt}};
  for (const Case& c : cases) {
    const qv::NationalEntry e = qv::readNationalEntry(c.texts);
    EXPECT_EQ(e.draw, c.draw) << c.texts[0] << " " << c.texts[1];
    // The error is empty exactly when a draw was read, so the two results never both say "valid"
    // or both say "invalid".
    EXPECT_EQ(e.error.empty(), c.draw.has_value()) << c.texts[0];
  }
}

// validNationalLineCount gives a line count only when every line reads. The last line may lack its
// newline, LF endings are accepted, and an empty text counts 0. A blank line, a partial line, a
// trailing space, a 91, a repeated number, other separators or an HTML page all give nullopt.
TEST(NationalFile, InstallsOnlyAWholeValidFile) {
  struct Case { std::string text; std::optional<int> lines; };
  const Case cases[] = {{"05 17 33 48 90\r\n01 02 03 04 05\r\n", 2},
                        {"05 17 33 48 90\r\n01 02 03 04 05", 2},
                        {"05 17 33 48 90\n00 00 00 00 00\n", 2},
                        {"", 0},
                        {"05 17 33 48 90\r\n\r\n01 02 03 04 05\r\n", std::nullopt},
                        {"05 17 33 48 90\r\n01 02 03 04 0", std::nullopt},
                        {"05 17 33 48 90\r\n01 02 03 04 05 \r\n", std::nullopt},
                        {"05 17 33 48 90\r\n01 02 03 04 91\r\n", std::nullopt},
                        {"05 17 33 48 05\r\n", std::nullopt},
                        {"05-17-33-48-90\r\n", std::nullopt},
                        {"<html>Not found</html>\r\n", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(qv::validNationalLineCount(c.text), c.lines) << c.text;
  std::string full;
  // 10000 lines is the largest count accepted; one more line gives nullopt, the same limit the
  // parser enforces.
  for (int i = 0; i < 10000; ++i) full += "05 17 33 48 90\r\n";
  EXPECT_EQ(qv::validNationalLineCount(full), 10000);
  EXPECT_EQ(qv::validNationalLineCount(full + "05 17 33 48 90\r\n"), std::nullopt);
}

TEST(NationalFile, WritesLinesAndFindsTheLastNationalDraw) {
  // Every line ends in CRLF, an all-zero draw is written "00 00 00 00 00", and no draws give an
  // empty text.
  EXPECT_EQ(qv::nationalFileText({{5, 17, 33, 48, 90}, {0, 0, 0, 0, 0}}), "05 17 33 48 90\r\n00 00 00 00 00\r\n");
  EXPECT_EQ(qv::nationalFileText({}), "");
  // Traced here: 3492 national draws plus 3892 is 7384, and 3000 gives 6892. 4000 would pass 7384,
  // so the result is capped at the first argument. No national draws, or a first argument of 3892
  // that leaves no room for national draw 1, give nullopt.
  EXPECT_EQ(qv::lastNationalDraw(7384, 3492), 7384);
  EXPECT_EQ(qv::lastNationalDraw(7384, 3000), 6892);
  EXPECT_EQ(qv::lastNationalDraw(7384, 4000), 7384);
  EXPECT_EQ(qv::lastNationalDraw(7384, 0), std::nullopt);
  EXPECT_EQ(qv::lastNationalDraw(3892, 10), std::nullopt);
}

namespace {

// National draw k of the test files: k 81 82 83 84.
qv::NationalDraw drawOf(int k) { return {static_cast<std::uint8_t>(k), 81, 82, 83, 84}; }

// A national file of draws 1..n, with `changes` put in at their numbers.
std::string nationalOf(int n, std::map<int, std::string> changes = {}) {
  std::string text;
  for (int k = 1; k <= n; ++k) text += (changes.contains(k) ? changes[k] : qv::formatNationalLine(drawOf(k))) + "\r\n";
  return text;
}

}  // namespace

TEST(NationalFile, HoldsEveryLineThatReadsAtItsNumber) {
  const auto held = qv::heldNationalDraws("01 81 82 83 84\r\nxx 81 82 83 84\r\n\r\n04 81 82 83 84 resto\n05 81 8");
  EXPECT_EQ(held, (std::map<int, qv::NationalDraw>{{1, drawOf(1)}, {4, drawOf(4)}}));
  // This reading is looser than readNationalEntry: a line of zeros and a line that repeats 1 are
  // both held. A 91 still drops its line.
  EXPECT_EQ(qv::heldNationalDraws("00 00 00 00 00\r\n91 01 02 03 04\r\n01 01 01 01 01"),
            (std::map<int, qv::NationalDraw>{{1, {0, 0, 0, 0, 0}}, {3, {1, 1, 1, 1, 1}}}))
      << "a draw not held, and one that an old edit stored with a number repeated, are held; 91 is not a number";
  // An empty text holds no draws and throws nothing.
  EXPECT_TRUE(qv::heldNationalDraws("").empty());
}

// The update installs a file that keeps every draw of the live one and adds to it;
// the live file becomes the generation.
TEST(NationalUpdate, InstallsOnlyAFileThatKeepsEveryDrawHeld) {
  // The live file holds draws 1 to 6.
  const std::string live = nationalOf(6);
  const std::string notNeeded = "Aggiornamento non necessario o non ancora disponibile";
  // The draw is named as the main window numbers it: national draw 4 is draw 3896.
  const auto differs = [](const std::string& number, const std::string& downloaded, const std::string& held) {
    // Names the first differing draw by its main-window number, with the downloaded and the held
    // numbers.
    return "Attenzione: nel file scaricato la Ruota Nazionale dell'estrazione n° " + number + " " + downloaded +
           ", nel file in uso è " + held + ". La Ruota Nazionale non è stata modificata: se il file scaricato è "
           "quello giusto, mostra l'estrazione n° " + number + ", correggi la sua Ruota Nazionale con \"Modifica "
           "Estrazione\" della finestra della Ruota Nazionale e ripeti l'aggiornamento.";
  };
  struct Case {
    const char* what;
    std::optional<std::string> file;
    std::string download;
    std::string refusal;                    // empty: installed ...
    std::optional<std::string> generation;  // ... with this new generation
  };
  // An update is installed only when the download keeps every live draw and adds to it. The live
  // file then becomes the generation, so with no live file there is no generation. The same or
  // fewer draws give the not-needed notice. A line that does not read refuses the whole download.
  const Case cases[] = {
      {"two draws more", live, nationalOf(8), "", live},
      {"no live file", std::nullopt, nationalOf(2), "", std::nullopt},
      {"an empty live file", "", nationalOf(2), "", ""},
      {"the same draws", live, nationalOf(6), notNeeded},
      {"fewer draws", live, nationalOf(5), notNeeded},
      {"a line the add refuses", live, nationalOf(6) + "07 81 82 83 07\r\n",
       "Attenzione: il file scaricato non è un archivio valido della Ruota Nazionale. La Ruota Nazionale non è "
       "stata modificata."},
      {"draws 4 and 5 changed", live, nationalOf(8, {{4, "04 81 82 83 85"}, {5, "05 81 82 83 85"}}),
       differs("3896", "è 04 81 82 83 85", "04 81 82 83 84")},
  };
  for (const Case& c : cases) {
    // The starting generation is left empty, so only the live file constrains the update.
    const qv::NationalChange change = qv::planNationalUpdate({c.file, std::nullopt, {}}, c.download);
    EXPECT_EQ(change.refusal, c.refusal) << c.what;
    // A refused change has no file or generation to check.
    if (!c.refusal.empty()) continue;
    EXPECT_EQ(change.file, c.download) << c.what;
    EXPECT_EQ(change.generation, c.generation) << c.what;
  }
  // A live file that does not read whole, or shorter than its generation, is repaired first.
  for (const qv::StoredNational& files :
       {qv::StoredNational{nationalOf(6, {{3, "03 81 8x 83 84"}}), std::nullopt, {}},
        qv::StoredNational{live, nationalOf(8), {}}, qv::StoredNational{"01 81 82 83 84\r\n\r\n04 81 82 83 84\r\n", std::nullopt, {}}})
    EXPECT_THROW(qv::planNationalUpdate(files, nationalOf(9)), qv::ArchiveDisagreement);
}

TEST(NationalChange, TheGenerationGivesWayOnlyToAFileHoldingEachOfItsDrawsButAnEditedOne) {
  const qv::NationalDraw added{50, 51, 52, 53, 54};
  // Plans an add of one draw over draws 1 to 6 with the given generation. It checks that only the
  // new line is appended, then returns the generation the change would write.
  const auto generationAfterAdd = [&](const std::optional<std::string>& generation) {
    const qv::NationalChange change = qv::planNationalAdd({nationalOf(6), generation, {}}, added);
    EXPECT_EQ(change.refusal, "");
    EXPECT_EQ(change.file, nationalOf(6) + "50 51 52 53 54\r\n");
    return change.generation;
  };
  // A generation the file holds, each draw equal but for one (the draw the last edit
  // changed), a shorter, damaged or empty one gives way to the file before the change.
  for (const std::optional<std::string> generation :
       {std::optional<std::string>(), std::optional<std::string>(""), std::optional(nationalOf(6)),
        std::optional(nationalOf(3)), std::optional(nationalOf(6, {{2, "02 71 72 73 74"}})),
        std::optional(nationalOf(6, {{2, "zz"}})), std::optional<std::string>("<html>")})
    EXPECT_EQ(generationAfterAdd(generation), nationalOf(6)) << generation.value_or("(none)");
  // One of another history, different in two draws, stays.
  EXPECT_EQ(generationAfterAdd(nationalOf(6, {{2, "02 71 72 73 74"}, {5, "05 71 72 73 74"}})), std::nullopt);

  // An edit gives the new draw; the generation keeps the one before it.
  const qv::NationalChange change = qv::planNationalEdit({nationalOf(6), nationalOf(6), {}}, 2, drawOf(2), added);
  EXPECT_EQ(change.file, nationalOf(6, {{2, "50 51 52 53 54"}}));
  EXPECT_EQ(change.generation, nationalOf(6));

  // What the add and the edit refuse.
  // Another copy's edit of the draw since it was shown stays.
  EXPECT_EQ(qv::planNationalEdit({nationalOf(6), nationalOf(6), {}}, 2, drawOf(3), added).refusal,
            "Attenzione: i numeri dell'estrazione n° 2 della Ruota Nazionale sono stati modificati da un'altra copia "
            "di Quadrivento dopo che li hai visti: l'estrazione non è stata modificata. Ora sono mostrati i numeri "
            "salvati; se serve, ripeti la modifica.");
  EXPECT_EQ(qv::planNationalEdit({nationalOf(6), std::nullopt, {}}, 7, drawOf(7), added).refusal,
            "Attenzione: l'Estrazione N° 7 non è ancora nel file della Ruota Nazionale: aggiungila con \"Aggiungi "
            "Estrazione\".");
  // A partial last line, or a generation longer than the file, throws ArchiveDisagreement. A
  // repair has to run before these files can change.
  EXPECT_THROW(qv::planNationalAdd({nationalOf(2) + "03 81", std::nullopt, {}}, added), qv::ArchiveDisagreement);
  EXPECT_THROW(qv::planNationalAdd({nationalOf(6), nationalOf(8), {}}, added), qv::ArchiveDisagreement);
  std::string full;
  // A file already holding kMaxDraws lines refuses the add with a message instead of throwing.
  for (int k = 0; k < qv::kMaxDraws; ++k) full += "01 02 03 04 05\r\n";
  EXPECT_EQ(qv::planNationalAdd({full, std::nullopt, {}}, added).refusal,
            "Attenzione: la Ruota Nazionale contiene già il numero massimo di estrazioni.");
}

// The national file and its generation over a table of start states, each followed by
// an add, an edit and updates from honest and hostile hosts: every draw the file held
// is held after by the file or the generation at its number, every number the
// generation held is still held by one of them, and the generation is never replaced
// by a file holding fewer draws. (An edit replaces its draw on purpose.)
TEST(NationalChange, NoChangeLosesADrawOfTheFileOrOfItsGeneration) {
  struct State {
    const char* what;
    std::optional<std::string> file, generation;
  };
  // Start states cover equal, older, newer and differing generations, damaged or short files, and
  // missing files.
  const State states[] = {
      {"equal", nationalOf(6), nationalOf(6)},
      {"generation older", nationalOf(6), nationalOf(4)},
      {"generation newer", nationalOf(6), nationalOf(8)},
      {"generation different in one draw", nationalOf(6), nationalOf(6, {{3, "03 71 72 73 74"}})},
      {"generation newer and different in one draw", nationalOf(6), nationalOf(8, {{3, "03 71 72 73 74"}})},
      {"generation different in two draws", nationalOf(6), nationalOf(6, {{3, "03 71 72 73 74"}, {5, "05 71 72 73 74"}})},
      {"generation damaged", nationalOf(6), nationalOf(7, {{2, "0x 81 82 83 84"}})},
      {"generation with a partial line", nationalOf(6), nationalOf(5) + "06 81 8"},
      {"generation empty", nationalOf(6), ""},
      {"generation missing", nationalOf(6), std::nullopt},
      {"file damaged", nationalOf(6, {{4, "04 81 82 8"}}), nationalOf(5)},
      {"file cut short", nationalOf(3), nationalOf(8)},
      {"file cut short, another history", nationalOf(3, {{1, "01 71 72 73 74"}, {2, "02 71 72 73 74"}}), nationalOf(8)},
      {"file with a partial line", nationalOf(6) + "07 81 8", nationalOf(6)},
      {"file empty", "", nationalOf(3)},
      {"file missing", std::nullopt, nationalOf(4)},
      {"both missing", std::nullopt, std::nullopt},
  };
  // The downloads are extensions, an extension with a changed draw, another history, a history
  // shifted by one line (line k holds draw k+1), a shorter file and an HTML page.
  const std::string downloads[] = {
      nationalOf(9),
      nationalOf(12),
      nationalOf(9, {{3, "03 71 72 73 74"}}),
      nationalOf(10, {{7, "07 71 72 73 74"}, {8, "08 71 72 73 74"}}),
      nationalOf(9).substr(16),  // the history shifted by one draw
      nationalOf(2),
      "<html>non trovato</html>",
  };
  for (const State& s : states) {
    // The start first: what it mends, it mends alone.
    qv::StoredNational files{s.file, s.generation, {}};
    // Repairs with an empty date list and a folder where no name exists yet, so no repair name
    // gets a suffix.
    const qv::PairRepair repair = qv::planNationalRepair(files, [] { return std::string(); }, {"/cartella", [](const std::string&) { return false; }});
    std::optional<std::string> kept;
    // A write moved from the file keeps the found file aside. Any other write becomes the new
    // file.
    for (const qv::FileWrite& write : repair.files) {
      if (write.movedFrom) kept = files.file;
      else files.file = write.bytes;
    }
    // Once a repair has written, the state it leaves must report no fault.
    if (!repair.files.empty()) EXPECT_FALSE(qv::nationalFault(files)) << s.what << ": mended";
    std::vector<std::pair<std::string, qv::NationalChange>> changes;
    // A plan that throws ArchiveDisagreement writes nothing, so it is left out of the checks.
    const auto plan = [&](const std::string& action, const std::function<qv::NationalChange()>& change) {
      try {
        changes.emplace_back(action, change());
      } catch (const qv::ArchiveDisagreement&) {  // nothing is written
      }
    };
    plan("add", [&] { return qv::planNationalAdd(files, {50, 51, 52, 53, 54}); });
    // Draw 7 is beyond most start files, so its edit shows an all-zero draw and tests the
    // not-yet-in-file path.
    for (int n : {1, 3, 7})
      plan("edit " + std::to_string(n), [&] {
        const auto held = qv::heldNationalDraws(files.file.value_or(""));
        const auto shown = held.find(n);
        return qv::planNationalEdit(files, n, shown == held.end() ? qv::NationalDraw{} : shown->second,
                                    {61, 62, 63, 64, 65});
      });
    for (const std::string& download : downloads)
      plan("update to " + download.substr(0, 20), [&] { return qv::planNationalUpdate(files, download); });

    // What the repair kept aside holds the file as found.
    const auto heldFile = qv::heldNationalDraws(repair.files.empty() ? s.file.value_or("") : files.file.value_or(""));
    // The kept copy is exactly the found file when the repair wrote, and nothing otherwise.
    EXPECT_EQ(kept, repair.files.empty() ? std::nullopt : s.file) << s.what;
    const auto heldGeneration = qv::heldNationalDraws(s.generation.value_or(""));
    for (const auto& [action, change] : changes) {
      const std::string where = std::string(s.what) + ", " + action;
      if (!change.refusal.empty()) continue;  // nothing is written
      const auto file = qv::heldNationalDraws(change.file);
      // A change with no generation leaves the stored one in place, so the original generation is
      // checked.
      const auto generation = qv::heldNationalDraws(change.generation ? *change.generation : s.generation.value_or(""));
      // With a null draw, only the number is checked; otherwise the numbers must match as well.
      const auto holds = [](const std::map<int, qv::NationalDraw>& draws, int n, const qv::NationalDraw* draw) {
        const auto found = draws.find(n);
        return found != draws.end() && (!draw || found->second == *draw);
      };
      // Each draw the file held must remain, with the same numbers, in the new file or the
      // generation. The edited draw is the only exception.
      for (const auto& [n, draw] : heldFile)
        EXPECT_TRUE(holds(file, n, &draw) || holds(generation, n, &draw) || action == "edit " + std::to_string(n))
            << where << ": draw " << n << " of the file";
      // Each number the generation held must still be held by one of the two files, whatever its
      // numbers.
      for (const auto& [n, draw] : heldGeneration)
        EXPECT_TRUE(holds(file, n, nullptr) || holds(generation, n, nullptr))
            << where << ": draw " << n << " of the generation";
      // A generation that is replaced must hold at least as many draws as the one it replaces.
      if (change.generation)
        EXPECT_GE(generation.size(), heldGeneration.size()) << where << ": the generation got shorter";
    }
  }
}
