// The ".SIS" document of "Sistemi in Sestine": its lines written and read back, and the
// whole-document checks of the reader.
#include "systems/sestine_document.h"

#include <gtest/gtest.h>

#include "collectors/documents.h"

namespace {

// "12 numeri in 15 sestine" developed on "Su Bari" with stakes 1 and 0,5.
qv::SestineDocument example() {
  qv::SestineDocument d;
  d.system = 3;
  for (int i = 0; i < 12; ++i) d.slotTexts[i] = std::to_string(10 + 5 * i);
  d.slipCost = "1,5";
  d.totalCost = "22,5";
  d.stakes = {"1", "0,5", "0", "0"};
  d.drawNumber = "4000";
  d.wheel = "Su Bari";
  d.lines = qv::developSystem(*qv::catalogosestine(3), d.slotTexts);
  return d;
}

}  // namespace

TEST(SestineDocument, WrittenInItsLayoutAndReadBack) {
  const qv::SestineDocument d = example();
  const std::vector<std::string> lines = qv::sestineDocumentLines(d);
  ASSERT_EQ(lines.size(), 58u);  // 43 + 15
  EXPECT_EQ(lines[0], "sistemi in sestine");
  EXPECT_EQ(lines[1], "3");
  EXPECT_EQ(lines[2], "10");
  EXPECT_EQ(lines[13], "65");
  EXPECT_EQ(lines[14], "");
  EXPECT_EQ(lines[33], "");
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 34, lines.begin() + 43),
            (std::vector<std::string>{"1,5", "22,5", "1", "0,5", "0", "0", "4000", "Su Bari", "15"}));
  EXPECT_EQ(lines[43], d.lines.front());
  EXPECT_EQ(qv::readSestineDocument(lines), d);
  // Through the file's bytes, with the blank line a file may end with.
  std::string bytes = qv::documentBytes(lines);
  EXPECT_EQ(bytes.substr(0, 23), "sistemi in sestine\r\n3\r\n");
  EXPECT_EQ(qv::readSestineDocument(qv::documentLines(bytes + "\r\n")), d);
  // The largest system keeps all its lines.
  qv::SestineDocument big = example();
  big.system = 72;
  big.lines = qv::developSystem(*qv::catalogosestine(72), big.slotTexts);
  big.slotTexts[12] = "99";
  EXPECT_FALSE(qv::readSestineDocument(qv::sestineDocumentLines(big)));
  big.slotTexts[12] = "75";
  big.lines = qv::developSystem(*qv::catalogosestine(72), big.slotTexts);
  const auto lines72 = qv::sestineDocumentLines(big);
  EXPECT_EQ(lines72[42], "245");
  EXPECT_EQ(qv::readSestineDocument(lines72), big);
}

TEST(SestineDocument, TheReaderRefusesABrokenDocumentWhole) {
  const std::vector<std::string> good = qv::sestineDocumentLines(example());
  const std::pair<size_t, const char*> broken[] = {
      {0, "tua schedina"}, {1, "0"},        {1, "78"},          {1, "tre"},   {2, "91"},
      {5, "ab"},           {34, "uno"},     {37, "0.5"},        {40, "x"},    {41, "Su Marte"},
      {42, "16"},          {42, "14"},      {42, "-1"},         {42, ""},     {43, "10 15 20 25 30 99"},
      {45, ""},
  };
  for (const auto& [line, text] : broken) {
    std::vector<std::string> lines = good;
    lines[line] = text;
    EXPECT_FALSE(qv::readSestineDocument(lines)) << line << ": " << text;
  }
  // The lines after the count must be the count: none missing, none left over.
  std::vector<std::string> longer = good;
  longer.push_back("10 15 20 25 30 35");
  EXPECT_FALSE(qv::readSestineDocument(longer));
  const std::vector<std::string> shorter(good.begin(), good.end() - 1);
  EXPECT_FALSE(qv::readSestineDocument(shorter));
  EXPECT_FALSE(qv::readSestineDocument(std::vector<std::string>(good.begin(), good.begin() + 40)));
  // No lines at all is a document without a development.
  std::vector<std::string> bare(good.begin(), good.begin() + 43);
  bare[42] = "0";
  ASSERT_TRUE(qv::readSestineDocument(bare));
  EXPECT_TRUE(qv::readSestineDocument(bare)->lines.empty());
}
