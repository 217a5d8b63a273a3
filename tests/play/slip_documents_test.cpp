/*
 * Exercises the slip helpers that need no window: paging system lines twenty slips at a time with
 * captions and ranges, writing a slips document as text lines and reading it back through the byte
 * encoding, rejecting documents with a wrong header, cell, scope or length, checking file names,
 * and laying out the lines of a printed report. Every input is built in memory.
 */
#include <gtest/gtest.h>

#include "collectors/documents.h"
#include "play/slip_checker.h"

namespace {

qv::SystemLines linesOf(int count, int size) {
  qv::SystemLines lines;
  for (int i = 0; i < count; ++i) {
    std::vector<int> line;
    for (int k = 0; k < size; ++k) line.push_back(1 + (i + 7 * k) % 90);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

TEST(SlipPages, TwentyLinesAPage) {
  struct Case { int lines; int page; bool next; int filled; };
  // Pages are counted from 0 and hold twenty slips each. 245 lines give pages 0 to 12: page 12
  // holds 245 - 240 = 5, and page 11 still has a next one. 21 lines put a single slip on page 1.
  const Case cases[] = {{20, 0, false, 20}, {21, 0, true, 20}, {21, 1, false, 1},  {40, 1, false, 20},
                        {41, 1, true, 20},  {245, 12, false, 5}, {245, 11, true, 20}, {7, 0, false, 7}};
  for (const auto& c : cases) {
    const qv::SystemLines lines = linesOf(c.lines, 6);
    EXPECT_EQ(qv::hasNextPage(c.lines, c.page), c.next) << c.lines << " lines, page " << c.page;
    const qv::GridTexts slips = qv::pageSlips(lines, c.page);
    int filled = 0;
    for (const auto& slip : slips) filled += qv::slipFilled(slip);
    EXPECT_EQ(filled, c.filled) << c.lines << " lines, page " << c.page;
  }
  // Captions number slips across pages as page * 20 + slot + 1, so 1 * 20 + 0 + 1 = 21 and 12 * 20
  // + 19 + 1 = 260.
  EXPECT_EQ(qv::pageSlipCaption(1, 0), "Sch. 21");
  EXPECT_EQ(qv::pageSlipCaption(12, 19), "Sch. 260");
  EXPECT_EQ(qv::pageRange(12), "241 - 260");
  // Numbers without a leading zero; a line of three numbers leaves three cells empty.
  const qv::GridTexts page = qv::pageSlips({{5, 17, 33, 48, 62, 90}, {5, 17, 33}}, 0);
  EXPECT_EQ(page[0], (qv::SlipTexts{"5", "17", "33", "48", "62", "90"}));
  EXPECT_EQ(page[1], (qv::SlipTexts{"5", "17", "33", "", "", ""}));
}

TEST(SlipsDocument, SavedAndOpenedAgain) {
  qv::SlipsDocument document;
  for (int s = 0; s < 20; ++s)
    for (int c = 0; c < 6; ++c) document.grid[s][c] = std::to_string(1 + (s * 6 + c) % 90);
  document.scope = "Su Napoli";
  const auto lines = qv::slipsDocumentLines(document);
  // One header line, 20 slips times 6 cells, and one scope line: 1 + 120 + 1 = 122.
  ASSERT_EQ(lines.size(), 122u);
  // Through the file: Windows-1252 with CR LF, read back the same.
  const auto again = qv::readSlipsDocument(qv::documentLines(qv::documentBytes(lines)));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->grid, document.grid);
  EXPECT_EQ(again->scope, "Su Napoli");

  // Only slip 3 filled: its numbers on lines 12 to 16 and 104 (counted from 1).
  qv::SlipsDocument third;
  third.grid[2] = {"1", "2", "3", "4", "5", "6"};
  third.scope = "Su Tutte le Ruote";
  const auto thirdLines = qv::slipsDocumentLines(third);
  EXPECT_EQ(thirdLines[0], "schedine");
  for (int line = 1; line <= 122; ++line) {
    const std::string& text = thirdLines[line - 1];
    if (line >= 12 && line <= 16) EXPECT_EQ(text, std::to_string(line - 11));
    else if (line == 104) EXPECT_EQ(text, "6");
    else if (line == 122) EXPECT_EQ(text, "Su Tutte le Ruote");
    else if (line > 1) EXPECT_EQ(text, "") << line;
  }
}

TEST(SlipsDocument, OnlyWholeDocumentsAreRead) {
  qv::SlipsDocument document;
  document.grid[0] = {"7", "12"};
  document.scope = "Su Bari";
  const auto good = qv::slipsDocumentLines(document);
  ASSERT_TRUE(qv::readSlipsDocument(good));
  // Copies the good lines, replaces the zero-based line with text, and reports whether the copy
  // still reads.
  const auto broken = [&](size_t line, const std::string& text) {
    auto lines = good;
    lines[line] = text;
    return qv::readSlipsDocument(lines).has_value();
  };
  // The header must match exactly, so a capital letter or a trailing blank makes it fail.
  EXPECT_FALSE(broken(0, "Schedine"));
  EXPECT_FALSE(broken(0, "schedine "));
  EXPECT_FALSE(broken(3, "tre"));
  // Index 110 is a sixth-number cell and index 121 is the scope; a decimal there, an unknown scope
  // and an empty scope are all refused.
  EXPECT_FALSE(broken(110, "1,5"));
  EXPECT_FALSE(broken(121, "Roma"));
  EXPECT_FALSE(broken(121, ""));
  EXPECT_TRUE(broken(5, "95"));  // a whole number the checker accepts
  auto shorter = good;
  shorter.pop_back();
  EXPECT_FALSE(qv::readSlipsDocument(shorter));
  auto longer = good;
  longer.push_back("extra");
  // Lines after the 122nd are ignored, while one missing line makes the whole document unreadable.
  EXPECT_TRUE(qv::readSlipsDocument(longer));
}

TEST(SlipsDocument, NamesStayInTheFolder) {
  struct Case { const char* name; bool valid; };
  // A single dot inside a name is allowed. Any slash or backslash, any run of two dots, and names
  // made only of blanks, dots or nothing are refused.
  const Case cases[] = {{"prova", true},     {"le mie schede", true}, {"v1.2", true}, {"a/b", false},
                        {"a\\b", false},     {"..", false},           {"x..y", false}, {"...", false},
                        {" . ", false},      {"   ", false},          {"", false}};
  for (const auto& c : cases) EXPECT_EQ(qv::validSlipsName(c.name), c.valid) << c.name;
}

TEST(SlipsReport, LinesOfThePrint) {
  qv::SlipsReport report;
  report.caption = "Quadrivento - Controllo Vincite Schede";
  report.scope = "Su Roma";
  report.filledCaption = "Schede Compilate: 2";
  report.grid[0] = {"3", "45"};
  report.grid[1] = {"", "", "", "", "", "9"};  // a sixth number alone: not filled, not printed
  report.grid[4] = {"1", "", "3", "", "", "6"};
  report.results = {"Risultati Ottenuti alla Estrazione 7000", " Su Roma", "", "Totale Ambi= 0"};
  const auto lines = qv::slipsReportLines(report);
  const std::string rule(166, '-');
  const std::vector<std::string> expected = {
      rule, std::string(24, ' ') + "Quadrivento - Controllo Vincite Schede - by www.quadrivento.it", rule, "", " ",
      "Ruota: Su Roma", "Schede Compilate: 2", " ", " ", "SCHEDA 1: ", "3   45            ", " ", "SCHEDA 5: ",
      "1      3         6", " ", " ", " ", "Risultati Ottenuti alla Estrazione 7000", " Su Roma", "", "Totale Ambi= 0",
      "", "", "Controllo Vincite Schede - by www.quadrivento.it"};
  EXPECT_EQ(lines, expected);
  report.results.clear();
  // The four result lines give way to a single empty one, so the report is three lines shorter.
  EXPECT_EQ(qv::slipsReportLines(report).size(), expected.size() - 3);  // one empty line for the empty results
}
