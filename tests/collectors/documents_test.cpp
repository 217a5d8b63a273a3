// The kinds of saved documents and the Memorandum document, as files on disk.
#include <gtest/gtest.h>

#include <algorithm>

#include "collectors/documents.h"

namespace {

// One row per document kind: the number handed to documentKind, then the first-line word and the
// two filter strings the test expects back for it.
struct KindCase {
  int kind;
  const char* word;
  const char* saveFilter;
  const char* openFilter;
};

// A Memorandum as a Windows copy writes it: slot 5 "17", slot 7 "05", slot 8 "abc".
qv::MemoDocument sampleMemo() {
  // slotTexts and hints are zero-based, so index 4 is slot 5. hints[6] runs past 400 characters
  // and carries an accented letter, so the test below covers both a long line and the byte
  // conversion.
  qv::MemoDocument memo;
  memo.slotTexts[4] = "17";
  memo.slotTexts[6] = "05";
  memo.slotTexts[7] = "abc";
  memo.wheel = "Su Bari";
  memo.hints[4] = "Numero Importato da I Ritardi dei 90 Numeri Su Bari";
  memo.hints[6] = "Numero Importato da Città " + std::string(400, 'x');
  memo.hints[31] = "Numero Importato da Genera Numeri Casuali";
  return memo;
}

}  // namespace

TEST(DocumentKinds, FirstLinesAndFiltersOfTheEightKinds) {
  const KindCase cases[] = {
      {65, "tuo sistema", "File Tuo Sistema Ridotto (*.TSR)|*.tsr|Tutti i file|*.*",
       "File Tuo Sistema Ridotto (*.TSR)|*.tsr|Tutti i file|*.*"},
      {66, "", "", "File Metodi (*.MTD)|*.mtd|Tutti i file|*.*"},
      {67, "sistemi ridotti", "File Sistemi Rid (*.SIR)|*.sir|Tutti i file|*.*",
       "File Sistemi Rid (*.SIR)|*.sir|Tutti i file|*.*"},
      {68, "schedine", "", "File Schede (*.SCH)|*.sch|Tutti i file|*.*"},
      {69, "cruciverba", "File Cruciverba (*.CRU)|*.cru|Tutti i file|*.*", "File Schede (*.CRU)|*.cru|Tutti i file|*.*"},
      {70, "memorandum", "File MemoranduM (*.MEM)|*.mem|Tutti i file|*.*", "File Schede (*.MEM)|*.mem|Tutti i file|*.*"},
      {71, "sistemi in sestine", "File Sistemi in Sestine (*.SIS)|*.sis|Tutti i file|*.*",
       "File Sistemi in Sestine (*.SIS)|*.sis|Tutti i file|*.*"},
      {72, "tua schedina", "File Stampa Schedina (*.SSC)|*.ssc|Tutti i file|*.*",
       "File Stampa Schedine (*.SSC)|*.ssc|Tutti i file|*.*"},
  };
  // ASSERT_NE ends the test at the first kind that is not found, so the three comparisons never
  // dereference a null kind.
  for (const auto& c : cases) {
    const qv::DocumentKind* kind = qv::documentKind(c.kind);
    ASSERT_NE(kind, nullptr) << c.kind;
    EXPECT_EQ(kind->word, c.word) << c.kind;
    EXPECT_EQ(kind->saveFilter, c.saveFilter) << c.kind;
    EXPECT_EQ(kind->openFilter, c.openFilter) << c.kind;
  }
  // Kinds exist only from 65 to 72; the numbers just below and above that range, and 0, must give
  // nullptr.
  for (int none : {0, 64, 73}) EXPECT_EQ(qv::documentKind(none), nullptr) << none;
}

TEST(DocumentKinds, TheFirstLineMustBeTheKindWordExactly) {
  const qv::DocumentKind& memo = *qv::documentKind(70);
  // Only the first line is compared, and only as exact bytes. The following "1" is ignored, while
  // a capital letter or a single space refuses the file.
  EXPECT_TRUE(qv::firstLineMatches(memo, {"memorandum", "1"}));
  for (const char* other : {"Memorandum", "memorandum ", " memorandum", "tuo sistema", ""})
    EXPECT_FALSE(qv::firstLineMatches(memo, {other})) << other;
  EXPECT_FALSE(qv::firstLineMatches(memo, {}));
  // Kind 66 accepts any first line at all.
  EXPECT_TRUE(qv::firstLineMatches(*qv::documentKind(66), {"anything"}));  // methods are checked by their window
}

TEST(MemoDocument, RoundTripsLineForLineAsWindowsBytes) {
  const qv::MemoDocument memo = sampleMemo();
  const std::string bytes = qv::documentBytes(qv::memoDocumentLines(memo));
  // 66 lines, each ended by CR LF; "memorandum", four empty slots, then slot 5.
  std::string expectedStart = "memorandum\r\n\r\n\r\n\r\n\r\n17\r\n\r\n05\r\nabc\r\n";
  EXPECT_EQ(bytes.substr(0, expectedStart.size()), expectedStart);
  size_t ends = 0;
  // The search resumes at at + 2, past each CR LF it finds, so each pair is counted once. The
  // expected 66 is 1 kind line + 32 slots + 1 wheel line + 32 hints.
  for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2)) ++ends;
  EXPECT_EQ(ends, 66u);
  // Every line feed in the bytes must belong to one of those 66 CR LF pairs.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 66) << "no bare line feeds";
  // The accented letter of "Città" must come out as the single byte E0, not as its UTF-8 pair.
  EXPECT_NE(bytes.find("Citt\xE0 "), std::string::npos) << "Windows-1252";
  EXPECT_TRUE(bytes.ends_with("Numero Importato da Genera Numeri Casuali\r\n"));

  const auto read = qv::readMemoDocument(qv::documentLines(bytes));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->slotTexts, memo.slotTexts);
  EXPECT_EQ(read->wheel, memo.wheel);
  EXPECT_EQ(read->hints, memo.hints);
}

TEST(MemoDocument, ReadsLfOnlyFilesAndIgnoresLinesAfterTheLast) {
  std::string text = "memorandum\n7\n";
  for (int i = 2; i <= 32; ++i) text += "\n";
  text += "Su Roma\n";
  for (int i = 1; i <= 32; ++i) text += "hint " + std::to_string(i) + "\n";
  // A 67th line lies past the last hint and must not disturb the read.
  text += "extra line\n";
  const auto read = qv::readMemoDocument(qv::documentLines(text));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->slotTexts[0], "7");
  EXPECT_EQ(read->slotTexts[1], "");
  EXPECT_EQ(read->wheel, "Su Roma");
  EXPECT_EQ(read->hints[31], "hint 32");
}

TEST(MemoDocument, RefusesAnotherKindAndReadsMissingLinesAsEmpty) {
  const qv::MemoDocument memo = sampleMemo();
  std::vector<std::string> lines = qv::memoDocumentLines(memo);
  lines[0] = "Memorandum";
  EXPECT_FALSE(qv::readMemoDocument(lines).has_value());
  // An empty line list has no kind line, so it is refused as well.
  EXPECT_FALSE(qv::readMemoDocument({}).has_value());

  lines[0] = "memorandum";
  lines.resize(40);  // slots, wheel and the first six hints
  const auto cut = qv::readMemoDocument(lines);
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(cut->slotTexts, memo.slotTexts);
  EXPECT_EQ(cut->wheel, memo.wheel);
  EXPECT_EQ(cut->hints[4], memo.hints[4]);
  EXPECT_EQ(cut->hints[6], "");

  // A file holding only the kind line reads as a Memorandum whose slots, wheel and hints are all
  // empty.
  const auto bare = qv::readMemoDocument(qv::documentLines("memorandum\r\n"));
  ASSERT_TRUE(bare.has_value());
  EXPECT_EQ(bare->slotTexts, (std::array<std::string, qv::kMemoSlots>{}));
  EXPECT_EQ(bare->wheel, "");
  EXPECT_EQ(bare->hints, (std::array<std::string, qv::kMemoSlots>{}));
}
