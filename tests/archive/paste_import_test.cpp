/*
 * Checks how parsePastedDraw turns pasted text into boxes, for the two layouts (a results table of
 * named rows, or one value a line) and the two wheel sets (ten wheels give 50 boxes, the national
 * wheel gives 5). The table helper writes cells that can be predicted from the box index, so
 * expectedCell can check each box without a stored answer. An accepted paste fills boxes, and a
 * refused one leaves them empty and carries a message that depends on the layout and the wheel
 * set.
 */
#include <gtest/gtest.h>

#include "archive/paste_import.h"

namespace {

using qv::PasteLayout;
using qv::PasteWheels;
using Boxes = std::vector<std::optional<std::string>>;

// Row w of table() takes its name from this array, so table() must be called with at most 10 rows.
const char* kWheels[] = {"Bari", "Cagliari", "Firenze", "Genova", "Milano",
                         "Napoli", "Palermo", "Roma", "Torino", "Venezia"};
// Expected when an empty paste is refused in the results-table layout, for either wheel set.
const std::string kManualEntry =
    "In questo pannello puoi inserire manualmente una o più estrazioni. Dopo aver compilato tutti i campi "
    "clicca il pulsante \"Aggiungi\".";
// Differs from kManualEntry by a single letter, so the test can tell a refused malformed table
// apart from a refused empty paste.
const std::string kManualEntryRefusal =
    "In questo panello puoi inserire manualmente una o più estrazioni. Dopo aver compilato tutti i campi "
    "clicca il pulsante \"Aggiungi\".";
const std::string kCopyAndPaste =
    "Tramite questo pulsante puoi inserire le estrazioni sfruttando la funzione del copia e incolla, clicca "
    "nel pulsante sottostante per scoprire come.";

// A results table of `rows` rows: wheel w (from 0) has the cells 8w+11 .. 8w+15 ("11" .. "15" for Bari).
std::string table(int rows) {
  std::string text;
  for (int w = 0; w < rows; ++w) {
    text += kWheels[w];
    // Cell i of wheel w is 8w+10+i: Cagliari (w=1) gets 19..23, and Venezia (w=9) gets 83..87, so
    // every cell is two digits and within 1..90.
    for (int i = 1; i <= 5; ++i) text += "\t" + std::to_string(8 * w + 10 + i);
    // Rows end in CRLF, so the parser is tested on Windows line ends.
    text += "\r\n";
  }
  return text;
}

// Box k belongs to wheel k/5 at position k%5: k=7 gives 8*1+11+2 = 21, which is Cagliari's third
// cell in table().
std::optional<std::string> expectedCell(int box) { return std::to_string(8 * (box / 5) + 11 + box % 5); }

Boxes tableBoxes(const std::string& row) {
  return qv::parsePastedDraw(row, PasteLayout::ResultsTable, PasteWheels::TenWheels).boxes;
}

// Bari's five boxes; boxes must hold at least five entries.
Boxes firstFive(const Boxes& boxes) { return Boxes(boxes.begin(), boxes.begin() + 5); }

}  // namespace

TEST(PasteResultsTable, FillsTheTenWheelsRowByRow) {
  const qv::PastedDraw draw = qv::parsePastedDraw(table(10) + "Nazionale\t1\t2\t3\t4\t5\r\n",
                                                  PasteLayout::ResultsTable, PasteWheels::TenWheels);
  ASSERT_TRUE(draw.accepted);
  // Under TenWheels, the Nazionale row after the ten rows is not read.
  ASSERT_EQ(draw.boxes.size(), 50u) << "an eleventh row is not read";
  for (int k = 0; k < 50; ++k) EXPECT_EQ(draw.boxes[k], expectedCell(k)) << k;
}

TEST(PasteResultsTable, NormalisesEachRowToFiveTwoDigitCells) {
  const std::pair<std::string, Boxes> rows[] = {
      {"Bari\t5\t34\t6\t78\t9", {"05", "34", "06", "78", "09"}},
      {"Bari\t1\t2\t3\t4\t5", {"01", "02", "03", "04", "05"}},
      {"Bari \t 12 \t 34 \t 56 \t 78 \t 90 ", {"12", "34", "56", "78", "90"}},
      {"Bari 12\t34\t56\t78\t90", {"12", "34", "56", "78", "90"}},
      {"Bari\t12\t34", {"12", "34", "", "", ""}},
  };
  // One-digit cells are padded to two digits, blanks around cells go, a space can separate the
  // name, and cells missing from a present row come back as empty strings.
  for (const auto& [row, boxes] : rows) EXPECT_EQ(firstFive(tableBoxes(row)), boxes) << row;
}

TEST(PasteResultsTable, MissingAndBlankRowsLeaveTheirWheelsAlone) {
  const Boxes six = tableBoxes(table(6));
  EXPECT_EQ(six[29], "55");
  // Wheels with no row at all stay nullopt, unlike the empty strings of a short row; box 29 is
  // Palermo's last cell, 8*5+15 = 55.
  for (int k = 30; k < 50; ++k) EXPECT_FALSE(six[k]) << k;

  std::string gap = table(10);
  gap.insert(gap.find("Firenze"), "\r\n");  // Firenze's row now lands on Genova
  const Boxes shifted = tableBoxes(gap);
  // Rows go to wheels by position: the blank row takes wheel 2 (boxes 10..14), and Firenze's
  // cells, starting at 8*2+11 = 27, land in box 15.
  for (int k = 10; k < 15; ++k) EXPECT_FALSE(shifted[k]) << k;
  EXPECT_EQ(shifted[15], "27");
}

TEST(PasteResultsTable, TheNationalRow) {
  const qv::PastedDraw draw =
      qv::parsePastedDraw("Nazionale\t3\t45\t67\t8\t90\r\n", PasteLayout::ResultsTable, PasteWheels::National);
  ASSERT_TRUE(draw.accepted);
  EXPECT_EQ(draw.boxes, (Boxes{"03", "45", "67", "08", "90"}));
}

TEST(PasteOneValueALine, FillsEachBoxFromItsLine) {
  std::string text;
  for (int w = 0; w < 10; ++w) {
    // The lines are read in groups of six, a name and then five values, so only the first name
    // decides whether the text is accepted.
    text += w == 0 ? "Bari\r\n" : "12345\r\n";  // only the first name is read
    for (int i = 1; i <= 5; ++i) text += std::to_string(8 * w + 10 + i) + "\r\n";
  }
  const qv::PastedDraw draw = qv::parsePastedDraw(text, PasteLayout::OneValueALine, PasteWheels::TenWheels);
  ASSERT_TRUE(draw.accepted);
  for (int k = 0; k < 50; ++k) EXPECT_EQ(draw.boxes[k], expectedCell(k)) << k;
}

TEST(PasteOneValueALine, PadsOneDigitAndLeavesEmptyLinesEmpty) {
  const qv::PastedDraw draw =
      qv::parsePastedDraw("Bari\n7\n07\n\n0\n70\nCagliari\n12 \n", PasteLayout::OneValueALine, PasteWheels::TenWheels);
  ASSERT_TRUE(draw.accepted);
  // "0" is not padded, and an empty line gives "" and does not repeat the value before it.
  EXPECT_EQ(firstFive(draw.boxes), (Boxes{"07", "07", "", "0", "70"})) << "no repeat of the number before";
  EXPECT_EQ(draw.boxes[5], "12");
  // Once the paste is accepted in this layout, boxes past the end of the text are "" and not
  // nullopt.
  EXPECT_EQ(draw.boxes[6], "") << "a line after the end is empty";
  EXPECT_EQ(draw.boxes[49], "");

  const qv::PastedDraw national =
      qv::parsePastedDraw("Nazionale\n3\n45\n67\n8\n90\n", PasteLayout::OneValueALine, PasteWheels::National);
  EXPECT_EQ(national.boxes, (Boxes{"03", "45", "67", "08", "90"}));
}

TEST(PasteOneValueALine, BlanksAroundANumberGo) {
  // Spaces, tabs and the no-break spaces of a web page, before and after the number.
  const qv::PastedDraw draw = qv::parsePastedDraw("Bari\n12 \n 7\n\t45\t\n\xC2\xA0""8\xC2\xA0\n 3 4 \n",
                                                  PasteLayout::OneValueALine, PasteWheels::TenWheels);
  EXPECT_EQ(firstFive(draw.boxes), (Boxes{"12", "07", "45", "08", "3 4"})) << "blanks inside stay for the add to refuse";
  const qv::PastedDraw national =
      qv::parsePastedDraw("Nazionale\n 3\n45 \n67\n8\n90\n", PasteLayout::OneValueALine, PasteWheels::National);
  EXPECT_EQ(national.boxes, (Boxes{"03", "45", "67", "08", "90"}));
}

TEST(PastedDraw, RefusalsAndTheirMessages) {
  struct Case {
    std::string text;
    PasteLayout layout;
    PasteWheels wheels;
    std::string message;
  };
  const Case cases[] = {
      {"", PasteLayout::ResultsTable, PasteWheels::TenWheels, kManualEntry},
      {"", PasteLayout::ResultsTable, PasteWheels::National, kManualEntry},
      {"", PasteLayout::OneValueALine, PasteWheels::TenWheels, ""},
      {"", PasteLayout::OneValueALine, PasteWheels::National, kCopyAndPaste},
      {"BARI\t1\t2\t3\t4\t5", PasteLayout::ResultsTable, PasteWheels::TenWheels, kManualEntryRefusal},
      {"bari\t1\t2\t3\t4\t5", PasteLayout::ResultsTable, PasteWheels::TenWheels, kManualEntryRefusal},
      {"Ruota\tNumeri\r\n" + table(10), PasteLayout::ResultsTable, PasteWheels::TenWheels, kManualEntryRefusal},
      {"Bar", PasteLayout::ResultsTable, PasteWheels::TenWheels, kManualEntryRefusal},
      {"Bari\t1", PasteLayout::ResultsTable, PasteWheels::National, kManualEntryRefusal},
      {" Bari\n1\n2\n3\n4\n5", PasteLayout::OneValueALine, PasteWheels::TenWheels, kCopyAndPaste},
      {"nazionale\n1", PasteLayout::OneValueALine, PasteWheels::National, kCopyAndPaste},
  };
  for (const Case& c : cases) {
    const qv::PastedDraw draw = qv::parsePastedDraw(c.text, c.layout, c.wheels);
    EXPECT_FALSE(draw.accepted) << c.text;
    // A refusal never returns partial boxes.
    EXPECT_TRUE(draw.boxes.empty()) << c.text;
    EXPECT_EQ(draw.message, c.message) << c.text;
  }
}
