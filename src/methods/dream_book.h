#pragma once
// The dream book: the dream dictionary "cabala.dat", the lookup of one dream word in it,
// the numbers quoted in the entry found, and the printed report.
//
// The dictionary is Windows-1252 text, one record a line. A headword line is the
// headword, a separator ("|" or a blank), one character never shown, then the
// headword's text; each meaning line that follows it is "-", two characters never shown,
// then the meaning. In the shown texts a "|" whose second following character is a
// digit is dropped, any other "|" shows as ": ", and "," shows as a blank.
//
// The dictionary's texts are Windows-1252 bytes, as the file holds them.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr int kDreamLabels = 32;        // the dream-number and saved-number labels
inline constexpr int kDreamMeanings = 50;      // meaning lines read after a headword line
inline constexpr int kDreamScannedLines = 50;  // result lines scanned for numbers, after the word
// The result lines of an entry with its 50 meanings: a later entry's word line follows them.
inline constexpr size_t kDreamEntryLines = 2 + kDreamMeanings;

enum class DreamWordCheck { Ok, Empty, MoreThanOneWord };
DreamWordCheck checkDreamWord(std::string_view word);
// The word with its first character as a capital when it is a letter a..z.
std::string capitaliseFirst(std::string_view word);

// The shown text of `line` from its character `from` (counted from 0) to its end.
std::string dreamShownText(std::string_view line, size_t from);

// The lines of the result box for `word` (already capitalised): the word, the headword's
// text and the meanings of its first entry. An entry that runs to 50 meanings lets the
// scan go on, so a later entry of the same word follows with its own word line. Empty
// when the word has no entry.
std::vector<std::string> lookUpDream(const std::vector<std::string>& dictionary, std::string_view word);

// The numbers quoted in one shown line. A number is a run of one or two digits that
// starts the line or follows a blank, and ends at the line's end, a blank or a sign;
// its value is 1..90. A run followed by a letter, a run of three or more digits, 0 and
// values above 90 are no number.
std::vector<int> numbersInLine(std::string_view line);
// The digit runs of a line that are no number (wherever they stand): what a dictionary
// line must not hold.
std::vector<std::string> refusedDigitRuns(std::string_view line);

struct DreamNumbers {
  std::vector<int> numbers;  // at most 32, in the order of their last occurrence
  bool tooMany = false;      // more than 32 different numbers
};
// The dream numbers of a result: the numbers of lines 2 to 51 (the word's line is not
// scanned), the first 50 of them, each repeated number kept at its last occurrence.
DreamNumbers extractDreamNumbers(const std::vector<std::string>& resultLines);

// The places of `keyword` in `text`, left to right, exact case, never overlapping.
std::vector<size_t> keywordPlaces(std::u16string_view text, std::u16string_view keyword);

// The printed report (of any text: the lines are copied as given): its title, the word, the result lines and the
// captions of the 32 dream-number labels (empty for an empty label), four rows of eight.
std::vector<std::string> dreamReportLines(std::string_view word, const std::vector<std::string>& resultLines,
                                          const std::array<std::string, kDreamLabels>& dreamLabels);

// What is wrong with a dictionary file (empty when nothing is): encoding, line ends,
// line lengths, the layout of headword and meaning lines (separator "|" then a blank
// for headwords, "-" and two blanks for meanings), repeated headwords, and the numbers:
// no refused digit run, at most 32 different numbers an entry; 1 to 49 meanings an entry.
std::vector<std::string> dreamDictionaryProblems(std::string_view bytes);

}  // namespace qv
