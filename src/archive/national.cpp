/*
 * Reads, checks and writes the national wheel's file, whose lines each hold five two-digit
 * numbers, and plans its changes. parseNationalFile loads it as the main window does, stopping at
 * the first bad line with a message, while readLayoutLine and validNationalLineCount apply a
 * stricter layout to downloads and to draws compared across versions. Each plan (add, edit,
 * update) first calls refuseNationalDisagreement, builds the new text, and lets keepingGeneration
 * decide whether the current file also becomes the generation. nationalWrites then turns the
 * planned change into the files that are put in place.
 */
#include "archive/national.h"

#include <algorithm>
#include <limits>

#include "archive/pair_repair.h"
#include "platform/byte_sizes.h"
#include "platform/errors.h"
#include "shared/text.h"

namespace qv {

namespace {

// A national file is refused whole when it is larger than any the archive can take.
void refuseOversize(std::string_view text) {
  // Checked before any splitting, so an oversized text is refused whole; heldNationalDraws throws
  // the same Error.
  if (text.size() > kMaxNationalBytes) throw Error(oversizeRefusal(kNationalFileName, text.size(), kMaxNationalBytes));
}

}  // namespace

NationalFile parseNationalFile(std::string_view text) {
  refuseOversize(text);
  // Only this many leading lines are split and counted; planNationalUpdate counts the live file
  // with the same bound, so both agree on its length.
  constexpr size_t kLinesCounted = 20001;
  const std::vector<std::string_view> lines = leadingLines(text, kLinesCounted);
  NationalFile file;
  file.count = countFilledLines(lines, kLinesCounted);
  if (file.count > kMaxDraws) {
    throw Damage("Attenzione: il file ruotanazionale.dat contiene più di " +
                std::to_string(kMaxDraws) + " righe, più di quante l'archivio possa contenere. " +
                "Il file non è stato caricato.");
  }
  file.draws.reserve(file.count);
  for (int i = 0; i < file.count; ++i) {
    // A count reaching past the split lines reads an empty line, which fails the length check
    // below as incomplete.
    const std::string_view line = i < static_cast<int>(lines.size()) ? lines[i] : std::string_view();
    const std::string where = "Attenzione: la riga " + std::to_string(i + 1) + " del file ruotanazionale.dat, quella "
                              "dell'estrazione n° " + std::to_string(i + 1 + kNationalOffset) + ", ";
    // Fourteen characters are five two-digit numbers with one separator between each pair, as in
    // "01 23 45 67 90".
    if (line.size() < 14) {
      file.error = where + "è incompleta: \"" + cp1252ToUtf8(line) + "\"";
      return file;
    }
    NationalDraw draw{};
    for (int j = 0; j < 5; ++j) {
      // Number j starts at 3*j, so j = 2 reads characters 6 and 7; unlike readLayoutLine, the
      // separators are not checked here.
      const auto value = tryStrToInt(line.substr(3 * j, 2));
      if (!value) {
        file.error = where + "non si legge: «" + cp1252ToUtf8(line.substr(3 * j, 2)) + "» non è un numero.";
        return file;
      }
      // Zero is accepted, since five zeros stand for a draw that was not held.
      if (*value < 0 || *value > 90) {
        file.error = where + "contiene il numero " + std::to_string(*value) +
                     " (i numeri vanno da 1 a 90).";
        return file;
      }
      draw[j] = static_cast<std::uint8_t>(*value);
    }
    file.draws.push_back(draw);
  }
  return file;
}

// Same reading as one line of parseNationalFile, but it only says whether the line reads, with no
// message.
std::optional<NationalDraw> readNationalLine(std::string_view line) {
  if (line.size() < 14) return std::nullopt;
  NationalDraw draw{};
  for (int j = 0; j < 5; ++j) {
    const auto value = tryStrToInt(line.substr(3 * j, 2));
    if (!value || *value < 0 || *value > 90) return std::nullopt;
    draw[j] = static_cast<std::uint8_t>(*value);
  }
  return draw;
}

std::string formatNationalLine(const NationalDraw& draw) {
  std::string out;
  for (int j = 0; j < 5; ++j) {
    if (j) out += ' ';
    // Values are at most 90, so two digits always suffice: 7 is written as "07".
    out += static_cast<char>('0' + draw[j] / 10);
    out += static_cast<char>('0' + draw[j] % 10);
  }
  return out;
}

namespace {

// A national draw passes the check of every stored draw's wheel.
bool passesCheck(const NationalDraw& draw) {
  // Widened to int for wheelFault, the check every stored draw's wheel goes through.
  const std::array<int, 5> five{draw[0], draw[1], draw[2], draw[3], draw[4]};
  return !wheelFault(five);
}

// The draw of a line whose first 14 characters are in the file's layout, numbers 0..90.
std::optional<NationalDraw> readLayoutLine(std::string_view line) {
  if (line.size() < 14) return std::nullopt;
  NationalDraw draw{};
  for (int j = 0; j < 5; ++j) {
    const char hi = line[3 * j], lo = line[3 * j + 1];
    // Stricter than parseNationalFile: both characters must be digits and each of the first four
    // numbers must be followed by a space.
    if (hi < '0' || hi > '9' || lo < '0' || lo > '9' || (j < 4 && line[3 * j + 2] != ' ')) return std::nullopt;
    const int value = (hi - '0') * 10 + (lo - '0');
    if (value > 90) return std::nullopt;
    draw[j] = static_cast<std::uint8_t>(value);
  }
  return draw;
}

// A refusal carries only its reason: no file text and no generation, so nothing is written.
NationalChange refused(std::string why) { return {std::move(why), {}, std::nullopt}; }

// The change that puts `after` in place of the file, with the generation kept as the
// header says.
NationalChange keepingGeneration(const StoredNational& files, std::string after) {
  // Without a live file there is nothing to keep, so the change carries no generation.
  NationalChange change{{}, std::move(after), std::nullopt};
  if (!files.file) return change;
  const std::map<int, NationalDraw> held = heldNationalDraws(*files.file);
  int differ = 0;
  // Every draw of the generation must still be in the live file. One missing leaves the generation
  // as it is, and so do two or more that differ; with at most one differing, the live file becomes
  // the new generation.
  for (const auto& [n, draw] : heldNationalDraws(files.generation.value_or(""))) {
    const auto found = held.find(n);
    if (found == held.end()) return change;
    if (found->second != draw) ++differ;
  }
  if (differ <= 1) change.generation = *files.file;
  return change;
}

}  // namespace

NationalEntry readNationalEntry(const std::array<std::string, 5>& texts) {
  NationalDraw draw{};
  for (int i = 0; i < 5; ++i) {
    const std::string& text = texts[i];
    // One or two digits only, so std::stoi cannot throw here; "007" and "-1" are refused.
    const bool digits = (text.size() == 1 || text.size() == 2) &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    const int value = digits ? std::stoi(text) : -1;
    if (value < 0 || value > 90) {
      return {std::nullopt, "Attenzione: \"" + cp1252ToUtf8(text) +
                                "\" non è un numero valido. Scrivi cinque numeri diversi da 1 a 90 "
                                "(oppure cinque zeri per un'estrazione non disputata)."};
    }
    draw[i] = static_cast<std::uint8_t>(value);
  }
  if (!passesCheck(draw)) {
    return {std::nullopt,
            "Attenzione: i cinque numeri dell'estrazione devono essere diversi tra loro e compresi tra 1 e 90 "
            "(oppure cinque zeri per un'estrazione non disputata)."};
  }
  return {draw, {}};
}

std::optional<int> validNationalLineCount(std::string_view text) {
  // One line beyond kMaxDraws is asked for so that an overlong download is detected. Every line
  // must be exactly 14 characters and pass the wheel check.
  const std::vector<std::string_view> lines = leadingLines(text, kMaxDraws + 1);
  if (lines.size() > static_cast<std::size_t>(kMaxDraws)) return std::nullopt;
  for (const std::string_view line : lines) {
    const std::optional<NationalDraw> draw = line.size() == 14 ? readLayoutLine(line) : std::nullopt;
    if (!draw || !passesCheck(*draw)) return std::nullopt;
  }
  return static_cast<int>(lines.size());
}

std::map<int, NationalDraw> heldNationalDraws(std::string_view text) {
  refuseOversize(text);
  std::map<int, NationalDraw> held;
  // Draws are numbered from 1 by line position; lines that do not read are skipped and leave gaps
  // in the map. Keys grow in order, so the end hint holds.
  const std::vector<std::string_view> lines = leadingLines(text, std::numeric_limits<std::size_t>::max());
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (const auto draw = readLayoutLine(lines[i])) held.emplace_hint(held.end(), static_cast<int>(i) + 1, *draw);
  return held;
}

FileWrites nationalWrites(const NationalChange& change) {
  FileWrites files;
  // The generation entry goes before the file itself in the list of writes.
  if (change.generation) files.push_back(keptAsGeneration(kNationalFileName, kNationalGeneration));
  files.push_back({kNationalFileName, change.file, std::nullopt});
  return files;
}

NationalChange planNationalAdd(const StoredNational& files, const NationalDraw& draw) {
  refuseNationalDisagreement(files, "L'estrazione non è stata aggiunta.");
  // The file reads whole: else it would disagree with its generation.
  std::vector<NationalDraw> draws = parseNationalFile(files.file.value_or("")).draws;
  if (draws.size() >= static_cast<std::size_t>(kMaxDraws))
    return refused("Attenzione: la Ruota Nazionale contiene già il numero massimo di estrazioni.");
  draws.push_back(draw);
  return keepingGeneration(files, nationalFileText(draws));
}

NationalChange planNationalEdit(const StoredNational& files, int number, const NationalDraw& shown,
                                const NationalDraw& draw) {
  refuseNationalDisagreement(files, "L'estrazione non è stata modificata.");
  std::vector<NationalDraw> draws = parseNationalFile(files.file.value_or("")).draws;
  if (number < 1 || number > static_cast<int>(draws.size())) {
    return refused("Attenzione: l'Estrazione N° " + std::to_string(number) +
                   " non è ancora nel file della Ruota Nazionale: aggiungila con \"Aggiungi Estrazione\".");
  }
  // Comparing with the numbers the user saw detects an edit made by another copy in the meantime,
  // so it is not overwritten.
  if (draws[number - 1] != shown) {
    return refused("Attenzione: i numeri dell'estrazione n° " + std::to_string(number) +
                   " della Ruota Nazionale sono stati modificati da un'altra copia di Quadrivento dopo che li hai visti: "
                   "l'estrazione non è stata modificata. Ora sono mostrati i numeri salvati; se serve, ripeti la "
                   "modifica.");
  }
  draws[number - 1] = draw;
  return keepingGeneration(files, nationalFileText(draws));
}

NationalChange planNationalUpdate(const StoredNational& files, std::string_view download) {
  refuseNationalDisagreement(files, "La Ruota Nazionale non è stata modificata.");
  const std::optional<int> lines = validNationalLineCount(download);
  if (!lines) {
    return refused("Attenzione: il file scaricato non è un archivio valido della Ruota Nazionale. "
                   "La Ruota Nazionale non è stata modificata.");
  }
  // The live file counts its lines as the loader does.
  if (*lines <= (files.file ? countFilledLines(leadingLines(*files.file, 20001), 20001) : 0))
    return refused("Aggiornamento non necessario o non ancora disponibile");
  const std::map<int, NationalDraw> downloaded = heldNationalDraws(download);
  // Every draw the live file holds must appear unchanged in the download; the first one missing or
  // different refuses the update and names that draw.
  for (const auto& [n, draw] : heldNationalDraws(files.file.value_or(""))) {
    const auto found = downloaded.find(n);
    if (found != downloaded.end() && found->second == draw) continue;
    // Named as the main window numbers it.
    const std::string number = std::to_string(n + kNationalOffset);
    return refused("Attenzione: nel file scaricato la Ruota Nazionale dell'estrazione n° " + number + " " +
                   (found == downloaded.end() ? "manca" : "è " + formatNationalLine(found->second)) +
                   ", nel file in uso è " + formatNationalLine(draw) +
                   ". La Ruota Nazionale non è stata modificata: se il file scaricato è quello giusto, mostra "
                   "l'estrazione n° " + number + ", correggi la sua Ruota Nazionale con \"Modifica Estrazione\" "
                   "della finestra della Ruota Nazionale e ripeti l'aggiornamento.");
  }
  // The download is taken byte for byte as the new file, not rewritten.
  return keepingGeneration(files, std::string(download));
}

std::string nationalFileText(const std::vector<NationalDraw>& draws) {
  std::vector<std::string> lines;
  lines.reserve(draws.size());
  for (const NationalDraw& draw : draws) lines.push_back(formatNationalLine(draw));
  return joinLinesCrlf(lines);
}

std::optional<int> lastNationalDraw(int mainDraws, int nationalLines) {
  // There is no national draw when the file is empty or the main archive does not reach past the
  // offset. Otherwise the result is the lower of the two ends: with an offset of 10, 50 lines and
  // 40 main draws, it is 40.
  if (nationalLines <= 0 || mainDraws <= kNationalOffset) return std::nullopt;
  return std::min(mainDraws, kNationalOffset + nationalLines);
}

}  // namespace qv
