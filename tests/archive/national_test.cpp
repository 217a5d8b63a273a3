#include <gtest/gtest.h>

#include "archive/national.h"
#include "platform/errors.h"

TEST(NationalFile, ReadsFiveFieldsALine) {
  const qv::NationalFile f = qv::parseNationalFile("05 17 33 48 90\r\n01 02 03 04 05 extra\r\n");
  EXPECT_EQ(f.count, 2);
  ASSERT_EQ(f.draws.size(), 2u);
  EXPECT_EQ(f.draws[0], (qv::NationalDraw{5, 17, 33, 48, 90}));
  EXPECT_EQ(f.draws[1], (qv::NationalDraw{1, 2, 3, 4, 5}));
  EXPECT_FALSE(f.error);
  EXPECT_EQ(qv::formatNationalLine({5, 17, 33, 48, 90}), "05 17 33 48 90");
}

TEST(NationalFile, StopsAtALineThatDoesNotRead) {
  struct Case { const char* text; const char* inError; };
  const Case cases[] = {{"05 17 33 48 90\r\n05 17 33\r\n", "riga 2"},
                        {"05 17 33 48 90\r\n05 17 x3 48 90\r\n", "'x3' is not a valid integer value"},
                        {"05 17 33 48 90\r\n05 17 99 48 90\r\n", "numero 99"},
                        {"05 17 33 48 90\r\n\r\n05 17 33 48 90\r\n", "riga 2"}};
  for (const auto& c : cases) {
    const qv::NationalFile f = qv::parseNationalFile(c.text);
    EXPECT_EQ(f.draws.size(), 1u) << c.text;
    ASSERT_TRUE(f.error) << c.text;
    EXPECT_NE(f.error->find(c.inError), std::string::npos) << *f.error;
  }
}

TEST(NationalFile, RefusesMoreLinesThanTheArchiveHolds) {
  std::string text;
  for (int i = 0; i < 10001; ++i) text += "05 17 33 48 90\r\n";
  EXPECT_THROW(qv::parseNationalFile(text), qv::Error);
}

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
    EXPECT_EQ(e.error.empty(), c.draw.has_value()) << c.texts[0];
  }
}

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
  for (int i = 0; i < 10000; ++i) full += "05 17 33 48 90\r\n";
  EXPECT_EQ(qv::validNationalLineCount(full), 10000);
  EXPECT_EQ(qv::validNationalLineCount(full + "05 17 33 48 90\r\n"), std::nullopt);
}

TEST(NationalFile, WritesLinesAndFindsTheLastNationalDraw) {
  EXPECT_EQ(qv::nationalFileText({{5, 17, 33, 48, 90}, {0, 0, 0, 0, 0}}), "05 17 33 48 90\r\n00 00 00 00 00\r\n");
  EXPECT_EQ(qv::nationalFileText({}), "");
  EXPECT_EQ(qv::lastNationalDraw(7384, 3492), 7384);
  EXPECT_EQ(qv::lastNationalDraw(7384, 3000), 6892);
  EXPECT_EQ(qv::lastNationalDraw(7384, 4000), 7384);
  EXPECT_EQ(qv::lastNationalDraw(7384, 0), std::nullopt);
  EXPECT_EQ(qv::lastNationalDraw(3892, 10), std::nullopt);
}
