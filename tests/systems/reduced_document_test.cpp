// The ".SIR" document of "Sistemi Ridotti": its lines written and read back, and the
// whole-document checks of the reader.
#include "systems/reduced_document.h"

#include <gtest/gtest.h>

#include "collectors/documents.h"

namespace {

qv::ReducedDocument example() {
  qv::ReducedDocument d;
  d.system = 49;
  d.slotTexts[0] = "03";
  d.slotTexts[1] = "17";
  d.slotTexts[2] = "28";
  d.slotTexts[3] = "45";
  d.slotTexts[4] = "62";
  d.slipCost = "1";
  d.totalCost = "4";
  d.stakes = {"0,8", "0,2", "0", "0"};
  d.drawNumber = "6543";
  d.wheel = "Su Bari";
  d.lines = {"03 17 28", "03 45 62", "17 28 45", "17 28 62"};
  return d;
}

}  // namespace

TEST(ReducedDocument, TheExampleIsWrittenByteForByteAndReadBack) {
  std::string expected = "sistemi ridotti\r\n49\r\n03\r\n17\r\n28\r\n45\r\n62\r\n";
  for (int i = 0; i < 16; ++i) expected += "\r\n";
  expected += "1\r\n4\r\n0,8\r\n0,2\r\n0\r\n0\r\n6543\r\nSu Bari\r\n4\r\n";
  expected += "03 17 28\r\n03 45 62\r\n17 28 45\r\n17 28 62\r\n";
  const std::vector<std::string> lines = qv::reducedDocumentLines(example());
  EXPECT_EQ(lines.size(), 36u);
  EXPECT_EQ(qv::documentBytes(lines), expected);

  EXPECT_EQ(qv::readReducedDocument(qv::documentLines(expected)), example());
  // The Windows copy may end its lines with LF alone, and write nothing after the last line end.
  std::string unix = expected;
  for (size_t at; (at = unix.find('\r')) != std::string::npos;) unix.erase(at, 1);
  EXPECT_EQ(qv::readReducedDocument(qv::documentLines(unix)), example());
  // Lines after the bet lines are ignored; a document without bet lines is read as such.
  std::vector<std::string> longer = lines;
  longer.push_back("altro");
  EXPECT_EQ(qv::readReducedDocument(longer), example());
  std::vector<std::string> none(lines.begin(), lines.begin() + 32);
  none[31] = "0";
  ASSERT_TRUE(qv::readReducedDocument(none));
  EXPECT_TRUE(qv::readReducedDocument(none)->lines.empty());
  // An empty stake reads as 0.
  std::vector<std::string> empty = lines;
  empty[28] = "";
  EXPECT_EQ(qv::readReducedDocument(empty)->stakes[3], "0");
}

TEST(ReducedDocument, TheReaderRefusesABrokenDocumentWhole) {
  const std::vector<std::string> good = qv::reducedDocumentLines(example());
  const std::pair<size_t, const char*> broken[] = {
      {0, "sistemi ridotti "},  // the kind word exactly
      {1, "0"},  {1, "54"},  {1, "x"},                   // the system
      {2, "91"}, {6, "6 2"}, {22, "x"},                 // slots empty or 1 to 90
      {23, "uno"}, {24, "4.5"},                         // costs
      {25, "0.8"}, {27, "-1"},                          // stakes
      {29, ""},  {29, "xx"}, {29, "0"},                 // the draw number
      {30, "Su Mare"}, {30, ""},                        // a wheel of the combo
      {31, "5"}, {31, "-1"}, {31, "x"}, {31, "3"},      // the count of bet lines
  };
  for (const auto& [line, text] : broken) {
    std::vector<std::string> lines = good;
    lines[line] = text;
    EXPECT_FALSE(qv::readReducedDocument(lines)) << line << ": " << text;
  }
  const std::pair<size_t, const char*> notBetLines[] = {{32, "3 17 28"}, {33, "03 45"}, {35, "17 28 17"}, {34, ""}};
  for (const auto& [line, text] : notBetLines) {
    std::vector<std::string> lines = good;
    lines[line] = text;
    EXPECT_FALSE(qv::readReducedDocument(lines)) << line << ": " << text;
  }
  std::vector<std::string> other = good;
  other[32] = "03 17 29";
  EXPECT_EQ(qv::readReducedDocument(other)->lines[0], "03 17 29") << "bet lines of the system are read as written";
  EXPECT_FALSE(qv::readReducedDocument(std::vector<std::string>(good.begin(), good.begin() + 35)))
      << "fewer bet lines than the count";
  EXPECT_FALSE(qv::readReducedDocument({}));
}
