/*
 * Reads, checks and writes draws-file records, and builds the messages about numbers that do not
 * read. One check, faultOf, lies under all of it: wheelFault runs it on typed numbers, readsAt
 * runs it on stored bytes, and unreadNumbers lists the positions at fault in each wheel that fails
 * it. readArchive walks the records after the header. It either throws on the first draw with an
 * unread number, or stores each draw with those numbers zeroed by shownRecord and collects them.
 * unreadNumbersText, oneUnreadNumber and correctionText group the same list through namedNumbers.
 */
#include "archive/archive.h"

#include <algorithm>

#include "platform/errors.h"
#include "shared/text.h"

namespace qv {

// An index of 0 or below, a position of 0 or above 55, and any index past the loaded draws or
// national draws all read 0. Example: number(d, 3, 2) asks for position 12, which is byte 11 of
// draws[d - 1], and position 53 is the third number of national[index - 1].
int Archive::cell(int pos, int index) const {
  if (index < 1) return 0;
  if (pos >= 1 && pos <= kPositions) {
    return index <= count() ? draws[index - 1][pos - 1] : 0;
  }
  if (pos > kPositions && pos <= kPositions + 5) {
    return index <= static_cast<int>(national.size()) ? national[index - 1][pos - kPositions - 1] : 0;
  }
  return 0;
}

std::optional<NationalDraw> Archive::nationalOf(int d) const {
  // National draw k pairs with draw k + kNationalOffset, so draw kNationalOffset + 1 gets
  // national[0]. A stored entry whose first number is 0 counts as no national draw.
  const int k = d - kNationalOffset;
  if (k < 1 || k > static_cast<int>(national.size()) || national[k - 1][0] == 0) return std::nullopt;
  return national[k - 1];
}

namespace {

// The fault of five numbers, of a wheel typed (int) or stored (unsigned char). Every record
// of every reading passes here: plain loops over the five numbers, nothing copied.
template <class Number>
std::optional<WheelFault> faultOf(const Number* n) {
  // Five zeros OR to 0, which is a wheel not drawn and passes. Otherwise each number is checked
  // for range before it is compared with the numbers to its left, so {5, 5, 200, ...} reports
  // Repeated 5, and {0, 5, ...} reports OutOfRange 0.
  if ((n[0] | n[1] | n[2] | n[3] | n[4]) == 0) return std::nullopt;
  for (int i = 0; i < 5; ++i) {
    if (n[i] < 1 || n[i] > 90) return WheelFault{WheelFault::OutOfRange, n[i]};
    for (int j = 0; j < i; ++j)
      if (n[j] == n[i]) return WheelFault{WheelFault::Repeated, n[i]};
  }
  return std::nullopt;
}

// Whether wheel w (from 0) of a record reads: the check every stored wheel passes.
bool readsAt(const unsigned char* numbers, int w) { return !faultOf(numbers + 5 * w); }

}  // namespace

std::optional<WheelFault> wheelFault(std::span<const int, 5> numbers) { return faultOf(numbers.data()); }

std::array<int, 5> recordWheel(const DrawRecord& record, int wheel) {
  std::array<int, 5> five{};
  // The wheel must be 1..10; wheel 3 copies bytes 10 to 14.
  std::copy_n(record.begin() + 5 * (wheel - 1), 5, five.begin());
  return five;
}

const std::string& wheelName(int wheel) {
  static const std::string names[] = {"Bari",   "Cagliari", "Firenze", "Genova", "Milano",
                                      "Napoli", "Palermo",  "Roma",    "Torino", "Venezia"};
  // This indexes a fixed array of ten names, so the wheel must be 1..10.
  return names[wheel - 1];
}

std::vector<UnreadNumber> unreadNumbers(std::string_view record, int draw) {
  std::vector<UnreadNumber> found;
  const auto* numbers = reinterpret_cast<const unsigned char*>(record.data());
  for (int w = 0; w < kWheels; ++w) {
    // Only wheels that fail the check are examined, and the record must hold at least 50 bytes.
    if (readsAt(numbers, w)) continue;
    const unsigned char* wheel = numbers + 5 * w;
    const bool drawn = std::any_of(wheel, wheel + 5, [](unsigned char n) { return n >= 1 && n <= 90; });
    for (int i = 0; i < 5; ++i) {
      const int v = wheel[i];
      const bool twice = std::count(wheel, wheel + 5, wheel[i]) > 1;
      // A number above 90 is always listed. A 0 or a repeat is listed only when the wheel holds a
      // number from 1 to 90, and each copy is listed. Example: {0, 0, 0, 0, 200} lists only 200,
      // while {7, 7, 0, 0, 0} lists all five.
      if (v > 90 || (drawn && (v == 0 || twice))) found.push_back({draw, 5 * w + i + 1, v});
    }
  }
  return found;
}

bool recordReads(std::string_view record) {
  const auto* numbers = reinterpret_cast<const unsigned char*>(record.data());
  // This stops at the first wheel that fails.
  for (int w = 0; w < kWheels; ++w)
    if (!readsAt(numbers, w)) return false;
  return true;
}

bool wheelReads(std::string_view record, int wheel) {
  // Converts wheel 1..10 to the 0-based index that readsAt takes.
  return readsAt(reinterpret_cast<const unsigned char*>(record.data()), wheel - 1);
}

DrawRecord shownRecord(std::string_view record) {
  DrawRecord shown{};
  std::copy_n(record.begin(), kRecordSize, shown.begin());
  // Each listed position becomes 0, so a wheel {7, 7, 0, 0, 0} becomes five zeros, a wheel not
  // drawn, while a wheel with a 200 keeps its other four numbers.
  for (const UnreadNumber& n : unreadNumbers(record)) shown[n.position - 1] = 0;
  return shown;
}

namespace {

// Positions 1..5 are wheel 1, 6..10 are wheel 2, and so on.
int wheelOf(const UnreadNumber& n) { return (n.position - 1) / 5 + 1; }

// The numbers as the messages name them, each once with its wheel: a number found more
// than once in a wheel of a draw (a repeat, or more than one 0) is named once, with how many
// times when more than twice (`repeats`: the numbers from 1 to 90, else the others).
std::vector<std::string> namedNumbers(const std::vector<UnreadNumber>& numbers, bool repeats) {
  std::vector<std::string> parts;
  for (auto it = numbers.begin(); it != numbers.end(); ++it) {
    // With repeats false, only zeros and numbers above 90 are kept; with repeats true, only
    // repeated numbers from 1 to 90 are kept.
    if (unknownNumber(*it) == repeats) continue;
    const auto same = [&](const UnreadNumber& m) {
      return m.draw == it->draw && wheelOf(m) == wheelOf(*it) && m.value == it->value;
    };
    // A later copy of the same value on the same wheel of the same draw is skipped, so the value
    // is named once; values above 90 are never merged.
    if (it->value <= 90 && std::any_of(numbers.begin(), it, same)) continue;
    static const char* const kTimes[] = {"", "", " due volte", " tre volte", " quattro volte", " cinque volte"};
    const auto times = it->value > 90 ? 1 : std::count_if(numbers.begin(), numbers.end(), same);
    // Example: two zeros on Bari give "0 due volte su Bari tra i numeri estratti"; 17 twice on
    // Roma gives "17 su Roma", and three times gives "17 tre volte su Roma".
    parts.push_back(std::to_string(it->value) + (repeats && times == 2 ? "" : kTimes[times]) + " su " +
                    wheelName(wheelOf(*it)) + (it->value == 0 ? " tra i numeri estratti" : ""));
  }
  return parts;
}

}  // namespace

std::string unreadNumbersText(const std::vector<UnreadNumber>& numbers, bool why) {
  const std::vector<std::string> unknown = namedNumbers(numbers, false), repeated = namedNumbers(numbers, true);
  std::string text;
  if (!unknown.empty()) {
    // onlyAbove is true when no 0 is among the unknown numbers, and it picks the reason given: the
    // 1-to-90 range, or the rule for a drawn wheel.
    const bool onlyAbove = std::all_of(numbers.begin(), numbers.end(), [](const UnreadNumber& n) {
      return !unknownNumber(n) || n.value > 90;
    });
    text = (unknown.size() == 1 ? "il numero " : "i numeri ") + listedInText(unknown);
    if (why)
      text += std::string(unknown.size() == 1 ? ", che non si legge" : ", che non si leggono") +
              (onlyAbove ? " (i numeri vanno da 1 a 90)" : " (una ruota estratta ha cinque numeri diversi da 1 a 90)");
  }
  if (repeated.empty()) return text;
  // With why, the two parts are joined by ", e "; without it, by " e ".
  if (!text.empty()) text += why ? ", e " : " e ";
  const bool one = repeated.size() == 1;
  // Without why, one repeat reads "il numero 17 su Roma", and several read "i numeri ripetuti"
  // followed by the list.
  if (!why) return text + (one ? "il numero " + repeated[0] : "i numeri ripetuti " + listedInText(repeated));
  return text + (one ? "il numero " : "i numeri ") + listedInText(repeated) +
         (one ? ", che è ripetuto" : ", che sono ripetuti") + " (i cinque numeri di una ruota sono diversi)";
}

bool oneUnreadNumber(const std::vector<UnreadNumber>& numbers) {
  // A value repeated on one wheel is one name, so two 17s on Roma and nothing else give true.
  return namedNumbers(numbers, false).size() + namedNumbers(numbers, true).size() == 1;
}

std::string unreadNumberText(const UnreadNumber& number) {
  const std::string value = std::to_string(number.value);
  // The cases are tried in this order, so a value above 90 is never described as a repeat.
  if (number.value > 90) return "il numero " + value + ", che non si legge (i numeri vanno da 1 a 90)";
  if (number.value == 0) return "uno 0 tra i numeri estratti della ruota, che non si legge (una ruota estratta ha "
                                "cinque numeri da 1 a 90)";
  return "il numero " + value + ", che sulla ruota è ripetuto (i cinque numeri di una ruota sono diversi)";
}

std::string unreadShownText(const std::vector<UnreadNumber>& numbers) {
  // There are three wordings, chosen by whether all, none or only some of the numbers are 0 or
  // above 90.
  const auto unknown = std::count_if(numbers.begin(), numbers.end(), unknownNumber);
  if (unknown == static_cast<std::ptrdiff_t>(numbers.size()))
    return unknown == 1 ? "è mostrato con \"?\" e contato come non estratto"
                        : "sono mostrati con \"?\" e contati come non estratti";
  if (unknown == 0)
    return oneUnreadNumber(numbers) ? "è mostrato com'è e contato come non estratto"
                                    : "sono mostrati come sono e contati come non estratti";
  return "quelli che non si leggono sono mostrati con \"?\", quelli ripetuti come sono, e tutti sono contati come "
         "non estratti";
}

std::string correctionText(const std::vector<UnreadNumber>& numbers, int draws) {
  // A "?" is one number to write; of a number found k times in a wheel, k - 1 are wrong.
  const auto unknown = std::count_if(numbers.begin(), numbers.end(), unknownNumber);
  // Example: 17 three times on Roma plus a 200 on Bari gives 1 + 3 - 1 = 3 numbers to write, so
  // the plural wording is used.
  const auto toWrite = static_cast<size_t>(unknown) + (numbers.size() - static_cast<size_t>(unknown)) -
                       namedNumbers(numbers, true).size();
  const bool one = toWrite == 1;
  const std::string where =
      unknown == static_cast<std::ptrdiff_t>(numbers.size()) ? (one ? "del \"?\"" : "dei \"?\"")
      : unknown == 0 ? (one ? "di quello ripetuto che è sbagliato" : "di quelli ripetuti che sono sbagliati")
                     : "dei \"?\" e dei numeri ripetuti sbagliati";
  // A draws value of 0 adds nothing, 1 asks to show the draw, and more asks to show each one.
  const std::string show = draws == 0 ? "" : draws == 1 ? "mostra l'estrazione, " : "mostra ogni estrazione, ";
  return std::string(one ? "Se conosci il numero giusto, " : "Se conosci i numeri giusti, ") + show +
         (one ? "scrivilo" : "scrivili") + " al posto " + where + " e premi \"Modifica Estrazione\"";
}

namespace {

ArchiveFile readArchive(std::string_view bytes, std::string_view fileName, bool strict) {
  ArchiveFile file;
  const std::string name(fileName);
  // Bytes shorter than the header give an empty file: a zero header, no draws and no warning.
  if (bytes.size() < kHeaderSize) return file;
  file.header = {static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1])};
  const size_t body = bytes.size() - kHeaderSize;
  const size_t records = body / kRecordSize;
  // The count is checked before resize, so an oversize file throws before its records are
  // allocated.
  if (records > kMaxDraws) {
    throw Damage("Attenzione: il file " + name + " contiene " + std::to_string(records) +
                " estrazioni, più delle " + std::to_string(kMaxDraws) +
                " che l'archivio può contenere. Il file non è stato caricato.");
  }
  file.draws.resize(records);
  for (size_t d = 0; d < records; ++d) {
    const std::string_view record = bytes.substr(kHeaderSize + d * kRecordSize, kRecordSize);
    const std::vector<UnreadNumber> unread = unreadNumbers(record, static_cast<int>(d) + 1);
    // Strict reading stops at the first draw with an unread number and names it by its 1-based
    // number.
    if (strict && !unread.empty()) {
      throw Damage("Attenzione: il file " + name + " non è valido: l'estrazione n° " + std::to_string(d + 1) + " ha " +
                   unreadNumbersText(unread) + ". Il file non è stato caricato.");
    }
    // The stored draws hold 0 at every unread position, so serializing a file read this way writes
    // those positions as 0.
    file.draws[d] = shownRecord(record);
    file.unread.insert(file.unread.end(), unread.begin(), unread.end());
  }
  // Example: 172 bytes hold the header, three records and 20 more bytes, so three draws are kept
  // and the warning names draw 4 with 20 bytes out of 50.
  if (const size_t rest = body % kRecordSize; rest != 0) {
    file.warning = "Attenzione: l'ultima estrazione del file " + name + " (n° " +
                   std::to_string(records + 1) + ") è incompleta (" + std::to_string(rest) +
                   " byte su 50) ed è stata ignorata.";
  }
  return file;
}

}  // namespace

ArchiveFile parseArchiveFile(std::string_view bytes, std::string_view fileName) {
  return readArchive(bytes, fileName, true);
}

ArchiveFile readShownArchive(std::string_view bytes) { return readArchive(bytes, "arcena.sl1", false); }

// Only the header and the whole records are written; the unread list and an ignored partial tail
// are not written back.
std::string serializeArchiveFile(const ArchiveFile& file) {
  std::string out;
  out.reserve(kHeaderSize + file.draws.size() * kRecordSize);
  out += static_cast<char>(file.header[0]);
  out += static_cast<char>(file.header[1]);
  for (const auto& record : file.draws)
    for (auto b : record) out += static_cast<char>(b);
  return out;
}

int wholeRecords(std::string_view bytes) {
  // This is the same count as readArchive makes, with no number checked: 172 bytes give 3.
  return bytes.size() < kHeaderSize ? 0 : static_cast<int>((bytes.size() - kHeaderSize) / kRecordSize);
}

std::string_view recordBytes(std::string_view bytes, int d) {
  // d is 1-based, so record 1 starts at byte 2; d must be within 1..wholeRecords(bytes) to get a
  // full 50 bytes.
  return bytes.substr(kHeaderSize + static_cast<size_t>(d - 1) * kRecordSize, kRecordSize);
}

}  // namespace qv
