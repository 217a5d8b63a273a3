/*
 * Converts a saved system to and from its plain text lines, and lays out the body of the printed
 * report. systemDocumentLines writes 22 fixed lines (word, bet-line count, ten slots, three
 * amounts, log count, four stakes, wheel, draw), then the log, then the bet lines.
 * readSystemDocument reads the same layout back and checks each field with the pad, money and
 * bet-line readers, so a document it returns can be loaded without checking again.
 * systemReportBody builds the report from the texts the window shows.
 */
#include "systems/build_your_own_document.h"

#include "platform/errors.h"

namespace qv {
namespace {

// A count of the document: a whole number, not negative.
std::optional<int> readCount(const std::string& text) {
  // tryStrToInt gives nothing for text that is not a number, and a negative count is refused too.
  // The size check in readSystemDocument therefore only adds counts of 0 or more.
  const auto n = tryStrToInt(text);
  if (!n || *n < 0) return std::nullopt;
  return n;
}

// Slots `first` .. `first` + 4 joined by three blanks, an empty slot adding nothing.
std::string slotRow(const SlotTexts& slotTexts, int first) {
  // Each of the next four slots gets three blanks before it even when it is empty. Slots "05", "",
  // "12", "", "" give "05" plus six blanks, "12", then six blanks.
  std::string row = slotTexts[first];
  for (int i = first + 1; i < first + 5; ++i) row += "   " + slotTexts[i];
  return row;
}

}  // namespace

std::vector<std::string> systemDocumentLines(const SystemDocument& d) {
  std::vector<std::string> lines;
  lines.reserve(kSystemDocumentFixedLines + d.log.size() + d.lines.size());
  lines.emplace_back(kSystemDocumentWord);
  // The bet-line count comes second and the log count fifteenth, so a reader can size both tails
  // before it reaches them.
  lines.push_back(std::to_string(d.lines.size()));
  lines.insert(lines.end(), d.slotTexts.begin(), d.slotTexts.end());
  lines.insert(lines.end(), {d.initialSpend, d.reduction, d.finalSpend, std::to_string(d.log.size())});
  lines.insert(lines.end(), d.stakes.begin(), d.stakes.end());
  lines.insert(lines.end(), {d.wheel, d.drawNumber});
  lines.insert(lines.end(), d.log.begin(), d.log.end());
  lines.insert(lines.end(), d.lines.begin(), d.lines.end());
  return lines;
}

std::optional<SystemDocument> readSystemDocument(const std::vector<std::string>& lines) {
  if (lines.size() < kSystemDocumentFixedLines || lines[0] != kSystemDocumentWord)
    return std::nullopt;
  const auto lineCount = readCount(lines[1]);
  const auto logCount = readCount(lines[15]);
  // Both tails must fit in the lines given. 3 log lines and 120 bet lines need at least 22 + 3 +
  // 120 = 145 lines; any lines beyond that are ignored.
  if (!lineCount || !logCount || kSystemDocumentFixedLines + *logCount + *lineCount > lines.size())
    return std::nullopt;

  SystemDocument d;
  for (int i = 0; i < kSystemSlots; ++i) {
    d.slotTexts[i] = lines[2 + i];
    // An empty slot is allowed, but a filled slot that does not read as 1 to 90 refuses the whole
    // document.
    if (!d.slotTexts[i].empty() && !readSlotNumber(d.slotTexts[i])) return std::nullopt;
  }
  d.initialSpend = lines[12];
  d.reduction = lines[13];
  d.finalSpend = lines[14];
  for (const std::string* amount : {&d.initialSpend, &d.reduction, &d.finalSpend})
    if (!parseAmount(*amount)) return std::nullopt;
  for (int i = 0; i < 4; ++i) d.stakes[i] = lines[16 + i].empty() ? "0" : lines[16 + i];
  // slipStake is used only as a check here. The caller later dereferences its result without
  // checking again, which relies on this line.
  if (!slipStake(d.stakes)) return std::nullopt;
  d.wheel = lines[20];
  d.drawNumber = lines[21];
  if (!isSystemWheel(d.wheel)) return std::nullopt;

  // The log starts right after the 22 fixed lines, and the bet lines start right after the log.
  const auto logBegin = lines.begin() + kSystemDocumentFixedLines;
  d.log.assign(logBegin, logBegin + *logCount);
  d.lines.assign(logBegin + *logCount, logBegin + *logCount + *lineCount);
  // Passing the full count makes readBetLines check every stored line. The parsed lines are
  // discarded here, and the caller reads them again.
  if (!readBetLines(d.lines, *lineCount)) return std::nullopt;
  return d;
}

std::vector<std::string> systemReportBody(const SystemReport& r, const std::string& address) {
  std::vector<std::string> body = {r.systemName,
                                   " ",
                                   "NUMERI MESSI IN GIOCO: " + r.numbersCount,
                                   " ",
                                   slotRow(r.slotTexts, 0),
                                   slotRow(r.slotTexts, 5),
                                   " ",
                                   " ",
                                   "SPESA INIZIALE €: " + r.initialSpend,
                                   " ",
                                   "RIDUZIONE €: " + r.reduction,
                                   " ",
                                   "SPESA TOTALE €: " + r.finalSpend,
                                   " ",
                                   "NUMERO DI SCHEDE: " + r.lineCount,
                                   " ",
                                   " "};
  for (size_t i = 0; i < r.lines.size(); ++i) {
    body.push_back(r.lines[i]);
    if ((i + 1) % 5 == 0) body.emplace_back(" ");
  }
  body.insert(body.end(), {"", "", "", "Crea il tuo Sistema Ridotto - by " + address});
  return body;
}

}  // namespace qv
