#include "archive/paste_import.h"

#include "shared/text.h"

namespace qv {
namespace {

const char* kManualEntry =
    "In questo pannello puoi inserire manualmente una o più estrazioni. Dopo aver compilato tutti i campi "
    "clicca il pulsante \"Aggiungi\".";
const char* kManualEntryRefusal =
    "In questo panello puoi inserire manualmente una o più estrazioni. Dopo aver compilato tutti i campi "
    "clicca il pulsante \"Aggiungi\".";
const char* kCopyAndPaste =
    "Tramite questo pulsante puoi inserire le estrazioni sfruttando la funzione del copia e incolla, clicca "
    "nel pulsante sottostante per scoprire come.";

// Line i (from 0) of the pasted text; a line after the last reads empty.
std::string lineAt(const std::vector<std::string>& lines, size_t i) { return i < lines.size() ? lines[i] : ""; }

// A results-table row as "nn nn nn nn nn": the digits and tabs of the row, each tab
// a blank, a one-digit cell that another tab follows given a leading "0", and a
// one-digit last cell too.
std::string normaliseRow(const std::string& row) {
  std::string s;
  for (char c : row)
    if ((c >= '0' && c <= '9') || c == '\t') s += c;
  auto tabAt = [&](size_t i) { return i < s.size() && s[i] == '\t'; };
  std::string t;
  for (size_t r = 0; r < s.size(); ++r) {
    if (s[r] != '\t') t += s[r];
    else if (r == 0) t += tabAt(2) ? "0" : "";
    else t += tabAt(r + 2) ? " 0" : " ";
  }
  if (t.size() == 13) t.insert(12, "0");
  return t;
}

void tableRow(const std::string& row, std::vector<std::optional<std::string>>& boxes, size_t first) {
  if (row.empty()) return;
  const std::string t = normaliseRow(row);
  for (size_t i = 0; i < 5; ++i) boxes[first + i] = 3 * i < t.size() ? t.substr(3 * i, 2) : "";
}

// The text without the blanks around it: spaces, tabs and the no-break spaces of a
// copied web page (UTF-8).
std::string_view trimBlanks(std::string_view text) {
  static constexpr std::string_view kBlanks[] = {" ", "\t", "\xC2\xA0"};
  for (bool again = true; again;) {
    again = false;
    for (std::string_view blank : kBlanks) {
      if (text.starts_with(blank)) {
        text.remove_prefix(blank.size());
        again = true;
      }
      if (text.ends_with(blank)) {
        text.remove_suffix(blank.size());
        again = true;
      }
    }
  }
  return text;
}

// A number line as the box takes it: the blanks around the number go, "1" .. "9" get
// a leading "0", anything else stays as it is (an empty line leaves the box empty).
std::string numberText(std::string_view line) {
  const std::string_view number = trimBlanks(line);
  return number.size() == 1 && number[0] >= '1' && number[0] <= '9' ? "0" + std::string(number)
                                                                     : std::string(number);
}

}  // namespace

PastedDraw parsePastedDraw(std::string_view text, PasteLayout layout, PasteWheels wheels) {
  const bool table = layout == PasteLayout::ResultsTable;
  const bool national = wheels == PasteWheels::National;
  PastedDraw result;
  if (text.empty()) {
    result.message = table ? kManualEntry : national ? kCopyAndPaste : "";
    return result;
  }
  const std::vector<std::string> lines = splitLines(text);
  if (lineAt(lines, 0).rfind(national ? "Nazi" : "Bari", 0) != 0) {
    result.message = table ? kManualEntryRefusal : kCopyAndPaste;
    return result;
  }

  const size_t wheelCount = national ? 1 : 10;
  result.accepted = true;
  result.boxes.resize(5 * wheelCount);
  for (size_t w = 0; w < wheelCount; ++w) {
    if (table) {
      tableRow(lineAt(lines, w), result.boxes, 5 * w);
    } else {
      // The wheel's name on line 6w, its numbers on the five lines after it.
      for (size_t i = 0; i < 5; ++i) result.boxes[5 * w + i] = numberText(lineAt(lines, 6 * w + 1 + i));
    }
  }
  return result;
}

}  // namespace qv
