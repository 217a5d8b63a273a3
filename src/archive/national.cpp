#include "archive/national.h"

#include <algorithm>

#include "platform/errors.h"
#include "shared/text.h"

namespace qv {

NationalFile parseNationalFile(std::string_view text) {
  const std::vector<std::string> lines = splitLines(text);
  NationalFile file;
  file.count = countFilledLines(lines, 20001);
  if (file.count > kMaxDraws) {
    throw Error("Attenzione: il file ruotanazionale.dat contiene più di " +
                std::to_string(kMaxDraws) + " righe, più di quante l'archivio possa contenere. " +
                "Il file non è stato caricato.");
  }
  file.draws.reserve(file.count);
  for (int i = 0; i < file.count; ++i) {
    const std::string line = i < static_cast<int>(lines.size()) ? lines[i] : std::string();
    const std::string where = "Attenzione: la riga " + std::to_string(i + 1) + " del file ruotanazionale.dat ";
    if (line.size() < 14) {
      file.error = where + "è incompleta: \"" + cp1252ToUtf8(line) + "\"";
      return file;
    }
    NationalDraw draw{};
    for (int j = 0; j < 5; ++j) {
      const auto value = tryStrToInt(std::string_view(line).substr(3 * j, 2));
      if (!value) {
        file.error = ConversionError(line.substr(3 * j, 2)).what();
        return file;
      }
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

std::string formatNationalLine(const NationalDraw& draw) {
  std::string out;
  for (int j = 0; j < 5; ++j) {
    if (j) out += ' ';
    out += static_cast<char>('0' + draw[j] / 10);
    out += static_cast<char>('0' + draw[j] % 10);
  }
  return out;
}

namespace {

// A national draw passes the check of every stored draw's wheel.
bool passesCheck(const NationalDraw& draw) {
  const std::array<int, 5> five{draw[0], draw[1], draw[2], draw[3], draw[4]};
  return !wheelFault(five);
}

}  // namespace

NationalEntry readNationalEntry(const std::array<std::string, 5>& texts) {
  NationalDraw draw{};
  for (int i = 0; i < 5; ++i) {
    const std::string& text = texts[i];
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
  const std::vector<std::string> lines = splitLines(text);
  if (lines.size() > static_cast<std::size_t>(kMaxDraws)) return std::nullopt;
  for (const std::string& line : lines) {
    if (line.size() != 14) return std::nullopt;
    NationalDraw draw{};
    for (int j = 0; j < 5; ++j) {
      const char hi = line[3 * j], lo = line[3 * j + 1];
      if (hi < '0' || hi > '9' || lo < '0' || lo > '9' || (j < 4 && line[3 * j + 2] != ' ')) return std::nullopt;
      draw[j] = static_cast<std::uint8_t>((hi - '0') * 10 + (lo - '0'));
    }
    if (!passesCheck(draw)) return std::nullopt;
  }
  return static_cast<int>(lines.size());
}

std::string nationalFileText(const std::vector<NationalDraw>& draws) {
  std::vector<std::string> lines;
  lines.reserve(draws.size());
  for (const NationalDraw& draw : draws) lines.push_back(formatNationalLine(draw));
  return joinLinesCrlf(lines);
}

std::optional<int> lastNationalDraw(int mainDraws, int nationalLines) {
  if (nationalLines <= 0 || mainDraws <= kNationalOffset) return std::nullopt;
  return std::min(mainDraws, kNationalOffset + nationalLines);
}

}  // namespace qv
