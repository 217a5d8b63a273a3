// The dream book: word checks, the lookup over a small dictionary, the numbers of an
// entry, the keyword places, the report and the check of the dictionary file.
#include "methods/dream_book.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "shared/text.h"
#include "support/paths.h"

namespace {

using Lines = std::vector<std::string>;

// A small dictionary with the cases that matter: a longer word beginning with the
// same letters, a word alone on its line, two entries of one word, bars and commas.
const Lines kDictionary = {
    "Gattone| un gatto grande| 44",
    "Gatto",
    "Gatto| animale di casa| 3",
    "-  gatto nero| 17,33",
    "-  gatto|bianco",
    "Cane| amico fedele| 6",
    "-  cane che abbaia| 21",
    "Cane| seconda voce| 80",
    "-  mai mostrata| 81",
    "Volo|X",
    "Pane giallo e caldo",
    "-  pane fresco| 5",
    "",
    "-  dopo la riga vuota",
    "Mare| mare calmo| 9",
};

TEST(DreamWord, ChecksAndCapital) {
  EXPECT_EQ(qv::checkDreamWord(""), qv::DreamWordCheck::Empty);
  for (const char* word : {" gatto", "ga tto", "gatto ", "   "})
    EXPECT_EQ(qv::checkDreamWord(word), qv::DreamWordCheck::MoreThanOneWord) << word;
  EXPECT_EQ(qv::checkDreamWord("l'uovo"), qv::DreamWordCheck::Ok);

  const std::pair<const char*, const char*> capitals[] = {
      {"gatto", "Gatto"}, {"gATTO", "GATTO"}, {"GATTO", "GATTO"}, {"9gatti", "9gatti"}, {"\xE8lite", "\xE8lite"}};
  for (const auto& [typed, shown] : capitals) EXPECT_EQ(qv::capitaliseFirst(typed), shown) << typed;
}

TEST(DreamLookup, FindsTheFirstEntryOfTheWholeWord) {
  struct Case {
    const char* word;
    Lines shown;
  };
  const Case cases[] = {
      // "Gattone" and the bare "Gatto" line are no entry of Gatto; bars and commas shown.
      {"Gatto", {"Gatto", "animale di casa 3", "gatto nero 17 33", "gatto: bianco"}},
      // Only the first of two entries.
      {"Cane", {"Cane", "amico fedele 6", "cane che abbaia 21"}},
      // A headword line that ends after its never-shown character, at the file's end.
      {"Volo", {"Volo", ""}},
      // The blank after the first word is the separator; the next character is not shown.
      {"Pane", {"Pane", "iallo e caldo", "pane fresco 5"}},
      {"Mare", {"Mare", "mare calmo 9"}},
      {"GATTO", {}},
      {"Gat", {}},
      {"Leone", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::lookUpDream(kDictionary, c.word), c.shown) << c.word;
}

TEST(DreamLookup, LinesHaveNoLengthLimit) {
  const std::string meaning = std::string(600, 'x') + "| 42";
  const Lines shown = qv::lookUpDream({"Lungo| testo", "-  " + meaning}, "Lungo");
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[2], std::string(600, 'x') + " 42");
  EXPECT_EQ(qv::extractDreamNumbers(shown).numbers, std::vector<int>{42});
}

TEST(DreamLookup, FiftyMeaningsLetALaterEntryFollow) {
  Lines dictionary = {"Sole| primo| 1"};
  for (int k = 1; k <= 50; ++k) dictionary.push_back("-  significato " + std::to_string(k));
  dictionary.insert(dictionary.end(), {"Sole| secondo| 2", "-  ultimo", "Sole| terzo| 3"});
  const Lines shown = qv::lookUpDream(dictionary, "Sole");
  ASSERT_EQ(shown.size(), 2u + 50u + 3u);
  EXPECT_EQ(shown[51], "significato 50");
  EXPECT_EQ((Lines{shown.begin() + 52, shown.end()}), (Lines{"Sole", "secondo 2", "ultimo"}));

  // Forty-nine meanings end like any entry.
  dictionary.erase(dictionary.begin() + 50);
  EXPECT_EQ(qv::lookUpDream(dictionary, "Sole").size(), 2u + 49u);
}

TEST(DreamShownText, BarsAndCommas) {
  const std::pair<const char*, const char*> cases[] = {
      {"a| 12", "a 12"},  // bar, blank, number: the bar goes
      {"a|12", "a12"},    // bar then two digits: dropped, the number joins the letter
      {"a|bc", "a: bc"},  // a letter two places on
      {"ab|", "ab: "},    // last character
      {"ab|x", "ab: x"},  // second-to-last
      {"1,2,3", "1 2 3"},
  };
  for (const auto& [line, shown] : cases) EXPECT_EQ(qv::dreamShownText(line, 0), shown) << line;
  // The test reads the line itself: the text starts after the never-shown characters.
  EXPECT_EQ(qv::dreamShownText("-  ab| 7", 3), "ab 7");
}

TEST(DreamNumbers, PiecesOfALine) {
  struct Case {
    const char* line;
    std::vector<int> numbers;
  };
  const Case cases[] = {
      {"7", {7}},
      {"gatto 5 e 12", {5, 12}},
      {"07 00 0 10", {7, 10}},
      {"anno 1960 e 123", {}},        // three or more digits are no number
      {"91 95 99 90", {90}},          // above 90 is no number
      {"a5 -7 x12", {}},              // a digit after a letter or a sign
      {"5. 6: 7) 8;", {5, 6, 7, 8}},  // a sign ends a number
      {"5a 12b 3", {3}},              // a run followed by a letter is none
      {"12 34", {12, 34}},
      {"\xE8"
       "5 9\xE8",
       {}},  // accented letters count as letters
  };
  for (const Case& c : cases) EXPECT_EQ(qv::numbersInLine(c.line), c.numbers) << c.line;
}

TEST(DreamNumbers, RepeatsKeepTheirLastPlaceAndTheWordLineIsNotScanned) {
  EXPECT_EQ(qv::extractDreamNumbers({"5 6", "5 12", "5 30"}).numbers, (std::vector<int>{12, 5, 30}));

  // More than 32 different numbers: the first 32 and the flag; numbers after the 50th never.
  Lines lines = {"Parola"};
  for (int n = 1; n <= 60; ++n) lines.push_back(std::to_string(n));
  const qv::DreamNumbers many = qv::extractDreamNumbers(lines);
  EXPECT_TRUE(many.tooMany);
  ASSERT_EQ(many.numbers.size(), 32u);
  EXPECT_EQ(many.numbers.front(), 1);
  EXPECT_EQ(many.numbers.back(), 32);

  // Only lines 2..51 are scanned.
  Lines longEntry = {"Parola 1"};
  for (int k = 0; k < 50; ++k) longEntry.push_back("x");
  longEntry.push_back("88");
  longEntry[50] = "77";
  const qv::DreamNumbers tail = qv::extractDreamNumbers(longEntry);
  EXPECT_EQ(tail.numbers, std::vector<int>{77});
  EXPECT_FALSE(tail.tooMany);

  // Exactly 32 different numbers: no flag.
  Lines exact = {"Parola"};
  for (int n = 1; n <= 32; ++n) exact.push_back(std::to_string(n));
  EXPECT_FALSE(qv::extractDreamNumbers(exact).tooMany);
}

TEST(DreamKeyword, PlacesExactCaseWithoutOverlap) {
  struct Case {
    std::u16string text, keyword;
    std::vector<size_t> places;
  };
  const Case cases[] = {
      {u"Cane\nbel Cane\nCani", u"Can", {0, 9, 14}},
      {u"Cane", u"cane", {}},
      {u"AAA", u"AA", {0}},
      {u"AAAA", u"AA", {0, 2}},
      {u"testo", u"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::keywordPlaces(c.text, c.keyword), c.places);
}

TEST(DreamReport, LineForLine) {
  std::array<std::string, qv::kDreamLabels> labels{};
  labels[0] = "12", labels[1] = "34", labels[2] = "56";
  const Lines lines = qv::dreamReportLines("Gatto", {"Gatto", "animale 3"}, labels);
  const Lines expected = {
      std::string(180, '-'),
      std::string(24, ' ') + "La Cabala dei Sogni: Il Significato e i Numeri per la Parola: Gatto",
      std::string(180, '-'),
      "",
      "",
      "Parola: Gatto",
      "",
      "Il Suo Significato e i Suoi Numeri:",
      "Gatto",
      "animale 3",
      "",
      "",
      "I numeri del sogno:",
      "",
      "12 34 56     ",
      "       ",
      "       ",
      "       ",
      "",
      "",
      "",
      "La Cabala dei Sogni - by www.quadrivento.it",
  };
  EXPECT_EQ(lines, expected);
}

TEST(DreamDictionaryCheck, FindsEachKindOfFault) {
  const std::string good = "Gatto| animale| 3\r\n-  nero| 17\r\n";
  EXPECT_TRUE(qv::dreamDictionaryProblems(good).empty());
  const std::pair<std::string, const char*> bad[] = {
      {"Gatto| animale| 3\n-  nero| 17\n", "CR LF"},
      {"Gatto| animale| 3\r\n-  nero| 17", "CR LF"},
      {"Gatto| animale| 3\r\n\r\n-  nero| 17\r\n", "vuota"},
      {"Gatto| anim\xC3\xA0le\r\n-  nero\r\n", "UTF-8"},
      {"Gatto| animale\x81\r\n-  nero\r\n", "Windows-1252"},
      {"gatto| animale\r\n-  nero\r\n", "maiuscola"},
      {"Gatto animale\r\n-  nero\r\n", "maiuscola"},
      {"Gatto| animale\r\n- nero\r\n", "due spazi"},
      {"Gatto| animale\r\n-  nero\r\nGatto| ancora\r\n-  bianco\r\n", "ripetuta"},
      {"Gatto| animale\r\n", "significati"},
      {"Gatto| animale| 1960\r\n-  nero\r\n", "1960"},
      {"Gatto| animale| 95\r\n-  nero\r\n", "95"},
      {"Gatto| animale| 0\r\n-  nero\r\n", "0"},
      {"Gatto| animale 3a\r\n-  nero\r\n", "3"},
      {"Gatto| animale\r\n-  nero-4\r\n", "4"},
      {"Gatto| a\r\n-  " + std::string(400, 'x') + "\r\n", "400"},
  };
  for (const auto& [bytes, what] : bad) {
    const auto problems = qv::dreamDictionaryProblems(bytes);
    ASSERT_FALSE(problems.empty()) << bytes;
    bool named = false;
    for (const auto& p : problems) named = named || p.find(what) != std::string::npos;
    EXPECT_TRUE(named) << bytes << " -> " << problems.front();
  }
  std::string many = "Gatto| tanti\r\n";
  for (int n = 1; n <= 33; ++n) many += "-  numero| " + std::to_string(n) + "\r\n";
  EXPECT_FALSE(qv::dreamDictionaryProblems(many).empty());
}

std::string shippedDictionary() {
  std::ifstream in(qvtest::dataDir() + "/cabala.dat", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(DreamDictionaryCheck, TheShippedDictionaryIsSound) {
  const std::string bytes = shippedDictionary();
  ASSERT_FALSE(bytes.empty());
  const auto problems = qv::dreamDictionaryProblems(bytes);
  for (const auto& p : problems) ADD_FAILURE() << p;

  const Lines lines = qv::splitLines(bytes);
  int headwords = 0;
  for (const auto& line : lines) headwords += line[0] != '-';
  EXPECT_GE(headwords, 200);
  // The examples of the help: every entry of the two gives numbers.
  for (const char* word : {"Gatto", "Cane"}) {
    const Lines shown = qv::lookUpDream(lines, word);
    ASSERT_GT(shown.size(), 2u) << word;
    EXPECT_FALSE(qv::extractDreamNumbers(shown).numbers.empty()) << word;
  }
}

}  // namespace
