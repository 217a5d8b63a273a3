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
