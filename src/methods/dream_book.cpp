/*
 * Reads the Windows-1252 dream dictionary byte by byte: it finds a word's entry, turns stored
 * lines into shown text, pulls the quoted numbers out of the results, lays out the printed report
 * and checks a dictionary file. One pair of helpers, digitRuns and runValue, decides what a number
 * is. numbersInLine uses them to extract numbers and refusedDigitRuns uses them to validate, so
 * the dictionary check and the lookup agree. dreamDictionaryProblems also runs dreamShownText, so
 * the numbers it checks are those a lookup would show.
 */
#include "methods/dream_book.h"

#include <algorithm>
#include <set>

#include "shared/text.h"
#include "shared/web.h"

namespace qv {
namespace {

// Only ASCII 0..9 count as digits; no other byte starts or continues a run.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A letter of Windows-1252: a..z, A..Z and the accented letters.
bool isLetter(char ch) {
  // The cast makes bytes from 0x80 up compare as 128..255 rather than as negative char values.
  const auto c = static_cast<unsigned char>(ch);
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  // Every byte from 0xC0 up counts as a letter except the two excluded values.
  if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
  switch (c) {
    case 0x83:
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
    case 0xAA:
    case 0xBA:
      return true;
    default:
      return false;
  }
}

// The validator uses this only for the first character of a headword.
bool isCapital(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8A || c == 0x8C || c == 0x8E ||
         c == 0x9F;
}

bool isHeadwordLine(std::string_view line, std::string_view word) {
  // A line matches only if the word is followed at once by "|" or a blank. For example, "Casa"
  // matches "Casa| ..." but not "Casale| ...", where the character after the word is 'l'.
  return line.size() > word.size() && line.substr(0, word.size()) == word &&
         (line[word.size()] == '|' || line[word.size()] == ' ');
}

// The digit runs where a number may start (the line's start or after a blank), each
// with the character that ends it (0 at the line's end).
struct DigitRun {
  std::string_view digits;
  char after;
};
std::vector<DigitRun> digitRuns(std::string_view line) {
  std::vector<DigitRun> runs;
  for (size_t i = 0; i < line.size(); ++i) {
    // A digit run that starts inside a word, as in "a12", is skipped whole, because the inner loop
    // moves i past it.
    if (!isDigit(line[i]) || (i > 0 && line[i - 1] != ' ')) continue;
    size_t end = i;
    while (end < line.size() && isDigit(line[end])) ++end;
    // At the end of the line the character that ends the run is '\0', which isLetter rejects, so a
    // run at the very end can still be a number.
    runs.push_back({line.substr(i, end - i), end < line.size() ? line[end] : '\0'});
    i = end;
  }
  return runs;
}

// The number of a run, or 0 when the run is none.
int runValue(const DigitRun& run) {
  // Here "12," gives 12, "05" gives 5, "12a" gives 0 because a letter follows, and "123" gives 0
  // for its length. "0" and "91" fall outside 1..90 and give 0.
  if (run.digits.size() > 2 || isLetter(run.after)) return 0;
  const int value = run.digits.size() == 1 ? run.digits[0] - '0' : (run.digits[0] - '0') * 10 + (run.digits[1] - '0');
  return value <= 90 ? value : 0;
}

}  // namespace

// Only the blank ' ' splits words; a tab or other space character passes as one word.
DreamWordCheck checkDreamWord(std::string_view word) {
  if (word.empty()) return DreamWordCheck::Empty;
  if (word.find(' ') != std::string_view::npos) return DreamWordCheck::MoreThanOneWord;
  return DreamWordCheck::Ok;
}

std::string capitaliseFirst(std::string_view word) {
  std::string out(word);
  // Only ASCII a..z is raised; an accented first letter is left as it is.
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

std::string dreamShownText(std::string_view line, size_t from) {
  std::string out;
  for (size_t i = from; i < line.size(); ++i) {
    if (line[i] == '|') {
      // For example, in "x|_7" the character two after '|' is '7', so the '|' is dropped. In
      // "x|ab" it is 'b', so the '|' shows as ": ".
      if (!(i + 2 < line.size() && isDigit(line[i + 2]))) out += ": ";
    } else {
      out += line[i] == ',' ? ' ' : line[i];
    }
  }
  return out;
}

std::vector<std::string> lookUpDream(const std::vector<std::string>& dictionary, std::string_view word) {
  std::vector<std::string> result;
  const size_t count = dictionary.size();
  for (size_t i = 0; i < count; ++i) {
    // Each matching headword adds the word line, then the headword's text from word.size() + 2,
    // which skips the separator and the hidden character.
    if (!isHeadwordLine(dictionary[i], word)) continue;
    result.emplace_back(word);
    result.push_back(dreamShownText(dictionary[i], word.size() + 2));
    for (size_t k = 1; k <= kDreamMeanings; ++k) {
      const size_t j = i + k;
      // The first line that is not a meaning (or the end of the dictionary) ends the entry and the
      // whole lookup, so only an entry with all 50 meanings lets a later entry of the same word
      // follow.
      if (j >= count || dictionary[j].empty() || dictionary[j][0] != '-') return result;
      result.push_back(dreamShownText(dictionary[j], 3));
    }
    // Fifty meanings and nothing ended the entry: the scan goes on after the headword line.
  }
  return result;
}

std::vector<int> numbersInLine(std::string_view line) {
  std::vector<int> numbers;
  for (const DigitRun& run : digitRuns(line))
    if (const int value = runValue(run)) numbers.push_back(value);
  return numbers;
}

// Unlike digitRuns, this looks at every run, including those inside words. For example, "a12 7 0
// 123" refuses "12" (after a letter), "0" and "123", and accepts only "7".
std::vector<std::string> refusedDigitRuns(std::string_view line) {
  std::vector<std::string> refused;
  for (size_t i = 0; i < line.size(); ++i) {
    if (!isDigit(line[i])) continue;
    size_t end = i;
    while (end < line.size() && isDigit(line[end])) ++end;
    const DigitRun run{line.substr(i, end - i), end < line.size() ? line[end] : '\0'};
    if ((i > 0 && line[i - 1] != ' ') || !runValue(run)) refused.emplace_back(run.digits);
    i = end;
  }
  return refused;
}

DreamNumbers extractDreamNumbers(const std::vector<std::string>& resultLines) {
  std::vector<int> found;
  // The scan starts at r = 1 because the word's own line is never scanned.
  for (size_t r = 1; r <= kDreamScannedLines && r < resultLines.size(); ++r)
    for (int n : numbersInLine(resultLines[r])) found.push_back(n);
  // The first 50 numbers are kept before duplicates are removed, so the cut counts repeats too.
  if (found.size() > kDreamMeanings) found.resize(kDreamMeanings);
  DreamNumbers result;
  for (size_t i = 0; i < found.size(); ++i) {
    // A number is skipped when it occurs again later, so each value stays at its last place. For
    // example, {5, 7, 5} gives 7, 5.
    if (std::find(found.begin() + static_cast<long>(i) + 1, found.end(), found[i]) != found.end()) continue;
    if (result.numbers.size() < kDreamLabels)
      result.numbers.push_back(found[i]);
    else
      result.tooMany = true;
  }
  return result;
}

std::vector<size_t> keywordPlaces(std::u16string_view text, std::u16string_view keyword) {
  std::vector<size_t> places;
  // An empty keyword gives no places; it would otherwise be found at every position with a step of
  // zero.
  if (keyword.empty()) return places;
  for (size_t at = text.find(keyword); at != std::u16string_view::npos; at = text.find(keyword, at + keyword.size()))
    places.push_back(at);
  return places;
}

std::vector<std::string> dreamReportLines(std::string_view word, const std::vector<std::string>& resultLines,
                                          const std::array<std::string, kDreamLabels>& dreamLabels) {
  const std::string rule(180, '-');
  const std::string w(word);
  std::vector<std::string> lines = {
      rule, std::string(24, ' ') + "La Cabala dei Sogni: Il Significato e i Numeri per la Parola: " + w,
      rule, "",
      "",   "Parola: " + w,
      "",   "Il Suo Significato e i Suoi Numeri:"};
  lines.insert(lines.end(), resultLines.begin(), resultLines.end());
  lines.insert(lines.end(), {"", "", "I numeri del sogno:", ""});
  for (int row = 0; row < 4; ++row) {
    std::string line;
    // Row r holds labels r × 8 to r × 8 + 7, joined by single blanks, so the four rows cover all
    // 32. An empty label still leaves its blank.
    for (int k = 0; k < 8; ++k) line += (k ? " " : "") + dreamLabels[static_cast<size_t>(row * 8 + k)];
    lines.push_back(line);
  }
  lines.insert(lines.end(), {"", "", "", std::string("La Cabala dei Sogni - by ") + web::kProductAddress});
  return lines;
}

std::vector<std::string> dreamDictionaryProblems(std::string_view bytes) {
  std::vector<std::string> problems;
  auto problem = [&](size_t line, const std::string& what) {
    problems.push_back("riga " + std::to_string(line) + ": " + what);
  };
  // Each encoding test stops at its first hit, so a file reports each kind of fault at most once,
  // whatever its length.
  for (unsigned char b : bytes)
    if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D || (b < 0x20 && b != '\r' && b != '\n')) {
      problems.push_back("byte non ammesso in Windows-1252");
      break;
    }
  for (size_t i = 0; i + 1 < bytes.size(); ++i)
    if (static_cast<unsigned char>(bytes[i]) == 0xC3 && static_cast<unsigned char>(bytes[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(bytes[i + 1]) <= 0xBF) {
      problems.push_back("testo in UTF-8, non in Windows-1252");
      break;
    }
  if (bytes.empty() || bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n")
    problems.push_back("il file non finisce con CR LF");
  // A lone CR or a lone LF anywhere counts; for example, "a\n" fails because the LF has no CR
  // before it.
  for (size_t i = 0; i < bytes.size(); ++i)
    if ((bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) ||
        (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))) {
      problems.push_back("fine riga diversa da CR LF");
      break;
    }

  const std::vector<std::string> lines = splitLines(bytes);
  std::set<std::string> headwords;
  std::set<int> entryNumbers;
  std::string headword;
  size_t meanings = 0;
  // An entry is judged when the next headword starts or the file ends, using the numbers and
  // meanings gathered since its headword. With 50 meanings, lookUpDream would keep scanning past
  // the entry, so at most 49 are allowed.
  auto closeEntry = [&](size_t line) {
    if (headword.empty()) return;
    if (entryNumbers.size() > kDreamLabels) problem(line, "la voce " + headword + " ha piu' di 32 numeri");
    if (meanings < 1 || meanings >= kDreamMeanings)
      problem(line, "la voce " + headword + " non ha da 1 a 49 significati");
    entryNumbers.clear();
    meanings = 0;
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const size_t n = i + 1;
    // An empty line is reported and skipped; it neither counts as a meaning nor closes the entry.
    if (line.empty()) {
      problem(n, "riga vuota");
      continue;
    }
    if (line.size() > 400) problem(n, "piu' di 400 caratteri");
    std::string shown;
    if (line[0] == '-') {
      if (headword.empty()) problem(n, "significato senza voce");
      ++meanings;
      // A meaning is "-", exactly two blanks, then text that does not start with a blank.
      if (line.size() < 4 || line.substr(1, 2) != "  " || line[3] == ' ')
        problem(n, "un significato e' \"-\", due spazi e il testo");
      shown = dreamShownText(line, 3);
    } else {
      const size_t bar = line.find('|');
      // With no '|', substr takes the whole line as the word, and the bar test below reports it.
      const std::string word = line.substr(0, bar);
      if (bar == std::string::npos || word.empty() || !isCapital(word[0]) ||
          !std::all_of(word.begin(), word.end(), [](char c) { return isLetter(c) || c == '\''; }) ||
          line.size() < bar + 3 || line[bar + 1] != ' ' || line[bar + 2] == ' ')
        problem(n, "una voce e' la parola con la maiuscola, \"|\", uno spazio e il testo");
      // The previous entry is closed before headword is replaced, so its faults are reported
      // against the line of the headword that follows it.
      closeEntry(n);
      headword = word;
      // A headword seen before makes insert return false; it still becomes the current entry.
      if (!headwords.insert(word).second) problem(n, "voce ripetuta: " + word);
      shown = dreamShownText(line, word.size() + 2);
    }
    // The numbers are checked in shown text, so commas are already blanks: "5,7" shows as "5 7",
    // and both are numbers.
    for (const std::string& run : refusedDigitRuns(shown)) problem(n, "numero non valido: " + run);
    for (int number : numbersInLine(shown)) entryNumbers.insert(number);
  }
  closeEntry(lines.size());
  return problems;
}

}  // namespace qv
