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

}  // namespace qv
