/*
 * Tests the shared text helpers: parsing integers and the error message on bad input, converting
 * between UTF-8 and Windows-1252 both ways, splitting, counting and joining lines, and formatting
 * reals with a decimal comma.
 */
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "shared/text.h"

TEST(Conversion, StandardIntegerConversion) {
  struct Case { const char* text; std::optional<int> value; };
  // Leading spaces and a sign are accepted but trailing characters are not. The literal one past
  // the int maximum must be rejected as overflow, and the minimum is written as -2147483647 - 1
  // because 2147483648 does not fit in an int literal.
  const Case cases[] = {{"0", 0},      {"7", 7},       {"07", 7},   {"-4", -4},     {"+12", 12},
                        {"  5", 5},    {"5 ", {}},     {"", {}},    {"-", {}},      {"12a", {}},
                        {"2147483647", 2147483647},    {"2147483648", {}},          {"-2147483648", -2147483647 - 1},
                        {"Prima Estrazione", {}}};
  for (const auto& c : cases) EXPECT_EQ(qv::tryStrToInt(c.text), c.value) << c.text;
  // strToInt throws ConversionError instead of returning empty, so FAIL is reached only if it
  // returns.
  try {
    qv::strToInt("abc");
    FAIL();
  } catch (const qv::ConversionError& e) {
    EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
  }
}

TEST(Text, Windows1252RoundTrip) {
  const std::string utf8 = "lunedì € “virgolette” è";
  const std::string bytes = qv::utf8ToCp1252(utf8);
  EXPECT_EQ(bytes, "luned\xEC \x80 \x93virgolette\x94 \xE8");
  EXPECT_EQ(qv::cp1252ToUtf8(bytes), utf8);
  // A character with no Windows-1252 byte is written as a question mark.
  EXPECT_EQ(qv::utf8ToCp1252("日"), "?");
}

TEST(Text, LinesFollowTextControls) {
  EXPECT_EQ(qv::splitLines("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(qv::splitLines("a\nb"), (std::vector<std::string>{"a", "b"}));
  // A final line break ends the last line and adds no empty line after it, so an empty line shows
  // only where two breaks meet.
  EXPECT_EQ(qv::splitLines("a\r\n\r\nb\r\n\r\n"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_TRUE(qv::splitLines("").empty());
  EXPECT_EQ(qv::countFilledLines({"a", "", "b", ""}, 100), 2);
  // With a limit of 2, the three filled lines count as 2.
  EXPECT_EQ(qv::countFilledLines({"a", "b", "c"}, 2), 2);
  EXPECT_EQ(qv::joinLinesCrlf({"a", ""}), "a\r\n\r\n");
}

// The first lines of a text are those splitLines gives, and no more are split.
TEST(Text, LeadingLinesAreTheFirstOfTheSplitLines) {
  for (const char* text : {"a\r\n\r\nb\rc\n", "a\r\r\nb", "\n\n\n", "", "abc"}) {
    const std::vector<std::string> all = qv::splitLines(text);
    // The limit runs one past the number of lines, so asking for more lines than exist is checked
    // too.
    for (size_t limit = 0; limit <= all.size() + 1; ++limit) {
      const std::vector<std::string_view> first = qv::leadingLines(text, limit);
      EXPECT_EQ(std::vector<std::string>(first.begin(), first.end()),
                std::vector<std::string>(all.begin(), all.begin() + std::min(limit, all.size())))
          << text << " " << limit;
      EXPECT_EQ(qv::countFilledLines(first, limit), qv::countFilledLines(all, limit)) << text << " " << limit;
    }
  }
}

TEST(Text, EveryByteSurvivesAReadAndAWrite) {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  // All 256 bytes must come back unchanged, including the ones that Windows-1252 leaves undefined.
  EXPECT_EQ(qv::utf8ToCp1252(qv::cp1252ToUtf8(bytes)), bytes);
  EXPECT_EQ(qv::cp1252ToUtf8("\xA0\x81"), "\u00A0\u0081");
  EXPECT_EQ(qv::utf8ToCp1252("\u0080\u009F"), "??") << "C1 controls that are letters in Windows-1252";
}

TEST(Text, RealNumbersInTheGeneralFormat) {
  struct Case {
    double value;
    const char* text;
  };
  // Reals use a comma and at most fifteen significant digits. Very small and very large values
  // switch to an E exponent: 0.00001 stays plain but 0.0000015 does not, and a fifteen-digit
  // integer stays plain while 1e15 becomes 1E15. Rounding to fifteen digits turns 0.1 + 0.2 into
  // 0,3.
  const Case cases[] = {
      {2.5, "2,5"},           {1, "1"},          {0, "0"},
      {-0.5, "-0,5"},         {1.0 / 3, "0,333333333333333"},
      {2.0 / 3, "0,666666666666667"},            {40.0 / 7, "5,71428571428571"},
      {0.0001, "0,0001"},     {0.00001, "0,00001"},  {0.0000015, "1,5E-6"},
      {123456789012345.0, "123456789012345"},    {1e15, "1E15"},
      {2e20, "2E20"},         {1234.5, "1234,5"}, {0.1 + 0.2, "0,3"},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::formatReal(c.value), c.text) << c.text;
}
