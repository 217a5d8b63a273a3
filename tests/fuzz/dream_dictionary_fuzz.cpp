// The dream dictionary "cabala.dat" (a file of the program folder that anyone may edit)
// and the saved birth dates "files\biorit.brt". The input's first line is the dream word,
// the rest the file.
#include <algorithm>
#include <set>

#include "fuzz.h"
#include "methods/biorhythm.h"
#include "methods/dream_book.h"
#include "shared/text.h"

using qvfuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = qvfuzz::text(data, size);
  const size_t end = std::min(input.find('\n'), input.size());
  const std::string word = qv::capitaliseFirst(input.substr(0, end));
  const std::vector<std::string> lines = qv::splitLines(input.substr(std::min(end + 1, input.size())));

  (void)qv::dreamDictionaryProblems(input);
  const std::vector<std::string> result = qv::lookUpDream(lines, word);
  if (!result.empty()) require(result.front() == word, "a result starts with the word looked up");
  const qv::DreamNumbers found = qv::extractDreamNumbers(result);
  require(found.numbers.size() <= qv::kDreamLabels, "at most 32 dream numbers");
  require(std::set<int>(found.numbers.begin(), found.numbers.end()).size() == found.numbers.size(),
          "no dream number twice");
  require(std::all_of(found.numbers.begin(), found.numbers.end(), [](int n) { return n >= 1 && n <= 90; }),
          "every dream number is 1..90");

  // The saved dates: every listed one reads as a date; a deletion keeps every other line.
  const std::vector<std::string> dates = qv::savedDates(lines);
  for (const std::string& date : dates) require(qv::readDate(date).has_value(), "a listed date reads as a date");
  if (!dates.empty()) {
    const auto rest = qv::withoutSavedDate(lines, dates.front());
    require(rest && rest->size() < lines.size(), "a listed date can be deleted");
    require(std::find(rest->begin(), rest->end(), dates.front()) == rest->end(), "the deleted date is gone");
    require(!qv::withSavedDate(lines, dates.front()), "a saved date is not saved twice");
  }
  return 0;
}
