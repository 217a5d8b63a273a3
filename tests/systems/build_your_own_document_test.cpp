// The ".TSR" document of "Crea il Tuo Sistema Ridotto" and the body of its report.
#include <gtest/gtest.h>

#include <functional>

#include "shared/text.h"
#include "systems/build_your_own_document.h"

namespace {

// A file as the notepad writes and reads documents: Windows-1252, CR LF.
std::string fileBytes(const std::vector<std::string>& lines) { return qv::utf8ToCp1252(qv::joinLinesCrlf(lines)); }
// Undoes fileBytes: decodes Windows-1252 to UTF-8, then splits into lines.
std::vector<std::string> fileLines(const std::string& bytes) { return qv::splitLines(qv::cp1252ToUtf8(bytes)); }

// Renders each bet line with the same function the window's lines come from, so the document holds
// them exactly as the window shows them.
std::vector<std::string> lineTexts(const std::vector<qv::BetLine>& lines) {
  std::vector<std::string> t;
  for (const auto& line : lines) t.push_back(qv::betLineText(line));
  return t;
}

// Seven numbers developed and confirmed at the default stakes, then reduced twice.
qv::SystemDocument reducedTwice() {
  qv::SystemDocument d;
  // Seven of the ten slots are filled and the last three are empty, as the window keeps them.
  d.slotTexts = {"05", "12", "33", "48", "61", "77", "90", "", "", ""};
  d.initialSpend = "7";
  d.reduction = "4";
  d.finalSpend = "3";
  d.stakes = qv::kDefaultStakes;
  d.wheel = "Su Bari";
  d.drawNumber = "9123";
  // Each rule line is followed by its count of eliminated cards: four log lines for two
  // reductions.
  d.log = {"*** Non piu' di  2 Pari ***", "Schede Eliminate: 3", "*** Che il totale non superi 300 ***",
           "Schede Eliminate: 1"};
  // Three lines survive the two reductions.
  d.lines = {"05 12 33 61 77 90", "05 33 48 61 77 90", "12 33 48 61 77 90"};
  return d;
}

}  // namespace

TEST(SystemDocument, LineLayout) {
  qv::SystemDocument fresh = reducedTwice();
  fresh.log.clear();
  // Seven numbers develop into C(7,6) = 7 six-number lines, the first made of the lowest six.
  fresh.lines = lineTexts(qv::developSystem({5, 12, 33, 48, 61, 77, 90}));
  const auto lines = qv::systemDocumentLines(fresh);
  // Layout traced here: 0 kind word, 1 count of bet lines, 2–11 the ten slots, 12–14 the three
  // amounts, 15 count of log lines, 16–19 the four stakes, 20 wheel, 21 draw number, then the log,
  // then the lines; 22 + 0 log + 7 lines = 29.
  ASSERT_EQ(lines.size(), 29u);
  EXPECT_EQ(lines[0], "tuo sistema");
  EXPECT_EQ(lines[1], "7");
  EXPECT_EQ(lines[2], "05");
  EXPECT_EQ(lines[9], "");  // slots 8 to 10
  EXPECT_EQ(lines[11], "");
  EXPECT_EQ(lines[15], "0");
  // The default stake is written with a decimal comma.
  EXPECT_EQ(lines[16], "0,8");
  EXPECT_EQ(lines[20], "Su Bari");
  EXPECT_EQ(lines[21], "9123");
  EXPECT_EQ(lines[22], "05 12 33 48 61 77");

  const auto reduced = qv::systemDocumentLines(reducedTwice());
  // The reduced document also fills 29 lines: 22 fixed, 4 log and 3 bet lines, so its lines start
  // at 26.
  ASSERT_EQ(reduced.size(), 29u);
  EXPECT_EQ(reduced[15], "4");
  EXPECT_EQ(reduced[22], "*** Non piu' di  2 Pari ***");
  EXPECT_EQ(reduced[25], "Schede Eliminate: 1");
  EXPECT_EQ(reduced[26], "05 12 33 61 77 90");
}

TEST(SystemDocument, OpensAgainAsItWasSaved) {
  const auto saved = reducedTwice();
  const std::string bytes = fileBytes(qv::systemDocumentLines(saved));
  // "tuo sistema\r\n" is 13 bytes and "3\r\n" is 3 more, 16 in all.
  EXPECT_EQ(bytes.substr(0, 16), "tuo sistema\r\n3\r\n");
  // The last line is 17 characters plus CR LF, 19 bytes.
  EXPECT_EQ(bytes.substr(bytes.size() - 19), "12 33 48 61 77 90\r\n");
  // Reading back must give the whole saved document, every field equal.
  EXPECT_EQ(qv::readSystemDocument(fileLines(bytes)), saved);
}

TEST(SystemDocument, WindowsFileOpens) {
  // As the Windows program writes it: its own amount and slot texts, a one-digit
  // slot, an empty quaterna stake, a trailing note after the lines.
  const std::string bytes =
      "tuo sistema\r\n2\r\n7\r\n12\r\n33\r\n48\r\n61\r\n77\r\n90\r\n1\r\n\r\n\r\n"
      "10,5\r\n7,5\r\n3\r\n2\r\n1\r\n0,5\r\n\r\n0\r\nSu Tutte le Ruote\r\n8888\r\n"
      "*** Solo colonne con  3 Pari ***\r\nSchede Eliminate: 5\r\n"
      "07 12 33 48 61 77\r\n07 12 33 48 61 90\r\nnota\r\n";
  const auto d = qv::readSystemDocument(fileLines(bytes));
  ASSERT_TRUE(d);
  // Slot texts are kept as written: the Windows "7" stays "7", not "07".
  EXPECT_EQ(d->slotTexts[0], "7");
  EXPECT_EQ(d->slotTexts[7], "1");
  EXPECT_EQ(d->stakes, (qv::StakeTexts{"1", "0,5", "0", "0"}));
  EXPECT_EQ(d->log.size(), 2u);
  EXPECT_EQ(d->lines, (std::vector<std::string>{"07 12 33 48 61 77", "07 12 33 48 61 90"}));
  EXPECT_EQ(d->initialSpend, "10,5");
}

TEST(SystemDocument, DocumentIsCheckedWholeBeforeUse) {
  const auto good = qv::systemDocumentLines(reducedTwice());
  ASSERT_TRUE(qv::readSystemDocument(good));
  struct Case { const char* what; std::function<void(std::vector<std::string>&)> change; };
  const Case cases[] = {
      {"kind word", [](auto& l) { l[0] = "Tuo sistema"; }},
      {"no fixed lines", [](auto& l) { l.resize(21); }},
      {"lines past the end", [](auto& l) { l[1] = "4"; }},
      {"log past the end", [](auto& l) { l[15] = "6"; }},
      {"negative count", [](auto& l) { l[1] = "-1"; }},
      {"count not a number", [](auto& l) { l[1] = "tre"; }},
      {"empty count", [](auto& l) { l[15] = ""; }},
      {"slot 91", [](auto& l) { l[3] = "91"; }},
      {"slot 0", [](auto& l) { l[11] = "0"; }},
      {"slot text", [](auto& l) { l[4] = "x"; }},
      {"amount", [](auto& l) { l[12] = "7.5"; }},
      {"empty amount", [](auto& l) { l[14] = ""; }},
      {"stake with point", [](auto& l) { l[16] = "0.8"; }},
      {"negative stake", [](auto& l) { l[17] = "-1"; }},
      {"stake cents", [](auto& l) { l[18] = "0,125"; }},
      {"wheel", [](auto& l) { l[20] = "Su Marte"; }},
      {"bet line", [](auto& l) { l[27] = "05 33 48 61 77"; }},
      {"repeated number", [](auto& l) { l[28] = "12 33 48 61 77 12"; }},
  };
  for (const auto& c : cases) {
    // Each case changes its own copy of the good document, so each refusal comes from exactly one
    // change.
    auto lines = good;
    c.change(lines);
    EXPECT_FALSE(qv::readSystemDocument(lines)) << c.what;
  }
}

TEST(SystemDocument, NoLogAndShorterCounts) {
  auto lines = qv::systemDocumentLines(reducedTwice());
  lines[1] = "1";  // fewer lines than present: the rest is ignored
  const auto d = qv::readSystemDocument(lines);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->lines, (std::vector<std::string>{"05 12 33 61 77 90"}));

  auto unknownDraw = reducedTwice();
  unknownDraw.drawNumber = "xx";  // the window's caption before any draw was written
  // The draw number is not checked as a number: "xx" makes the round trip unchanged.
  EXPECT_EQ(qv::readSystemDocument(qv::systemDocumentLines(unknownDraw)), unknownDraw);

  auto noLog = reducedTwice();
  noLog.log.clear();
  // With an empty log the log count is 0 and the bet lines follow the draw number directly.
  const auto back = qv::readSystemDocument(qv::systemDocumentLines(noLog));
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->log.empty());
  // The first bet line comes back intact, so no log line was taken for a bet line.
  EXPECT_EQ(back->lines.front(), "05 12 33 61 77 90");
}

TEST(SystemReport, BodyWithABlankAfterEveryFifthLine) {
  qv::SystemReport r;
  r.systemName = "Sistema: prova.tsr";
  r.numbersCount = "8";
  r.slotTexts = {"05", "", "33", "48", "61", "77", "90", "01", "02", ""};
  r.initialSpend = "28";
  r.reduction = "16";
  r.finalSpend = "12";
  r.lineCount = "12";
  for (int i = 0; i < 12; ++i) r.lines.push_back("line " + std::to_string(i + 1));
  const auto body = qv::systemReportBody(r, "www.quadrivento.it");
  // Five slots to a row, each but the row's last followed by three spaces; an empty slot adds only
  // its spaces, so "05" then the empty slot 2 give six spaces before "33".
  const std::vector<std::string> head = {"Sistema: prova.tsr",
                                         " ",
                                         "NUMERI MESSI IN GIOCO: 8",
                                         " ",
                                         "05      33   48   61",
                                         "77   90   01   02   ",
                                         " ",
                                         " ",
                                         "SPESA INIZIALE €: 28",
                                         " ",
                                         "RIDUZIONE €: 16",
                                         " ",
                                         "SPESA TOTALE €: 12",
                                         " ",
                                         "NUMERO DI SCHEDE: 12",
                                         " ",
                                         " "};
  // Seventeen head lines, twelve bet lines, a blank after the fifth and tenth (none after the
  // twelfth, which is not a multiple of five), and four closing lines.
  ASSERT_EQ(body.size(), head.size() + 12 + 2 + 4);
  EXPECT_EQ(std::vector<std::string>(body.begin(), body.begin() + head.size()), head);
  const std::vector<std::string> tail(body.begin() + head.size(), body.end());
  EXPECT_EQ(tail[4], "line 5");
  EXPECT_EQ(tail[5], " ");
  EXPECT_EQ(tail[11], " ");
  EXPECT_EQ(tail[13], "line 12");
  // The closing lines are empty strings, unlike the single spaces used between blocks.
  EXPECT_EQ(tail[14], "");
  EXPECT_EQ(tail[16], "");
  EXPECT_EQ(tail[17], "Crea il tuo Sistema Ridotto - by www.quadrivento.it");
}
