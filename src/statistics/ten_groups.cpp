/*
 * Builds the confirmation questions of the two batches of nine- and ten-number groups and the
 * printed report of a single scan.
 */
#include "statistics/ten_groups.h"

namespace qv {

std::optional<std::string> familyRankingQuestion(int spanDraws, bool allWheels) {
  // The division happens before the multiplication: 1999 draws give 1 × 8 = 8 seconds and 2500
  // give 16. A question comes only on all wheels and only above 10 seconds.
  const int estimate = spanDraws / 1000 * 8;
  if (!allWheels || estimate <= 10) return std::nullopt;
  return "Attenzione: il seguente calcolo su Tutte le Ruote richiede circa " + std::to_string(estimate) +
         " secondi. Vuoi Continuare?";
}

std::optional<std::string> bestIntervalsQuestion(int spanDraws, bool allWheels) {
  // For example, 3500 draws give 35 seconds on one wheel and 350 on all wheels, and both are asked
  // because they pass 30.
  const int estimate = spanDraws / 100 * (allWheels ? 10 : 1);
  if (estimate <= 30) return std::nullopt;
  // 350 seconds split into 5 minutes and 50 seconds. Below 60 the minutes are 0 and the seconds
  // are the whole estimate.
  const int minutes = estimate / 60 > 0 ? estimate / 60 : 0;
  const int seconds = estimate / 60 > 0 ? estimate % 60 : estimate;
  return "Il calcolo verrà eseguito su " + std::to_string(spanDraws) + " estrazioni e richiederà circa " +
         std::to_string(estimate) + " secondi (circa " + std::to_string(minutes) + " minuti e " +
         std::to_string(seconds) + " secondi). Vuoi Continuare?";
}

std::vector<std::string> tenGroupReport(const TenGroupScan& scan, const std::string& site) {
  // The rule is 180 dashes and the indent is 24 spaces.
  const std::string rule(180, '-'), indent(24, ' ');
  std::string numbers = "I " + std::to_string(scan.numbers.size()) + " Numeri:";
  for (const std::string& n : scan.numbers) numbers += " " + n;
  struct Line {
    const char* heading;
    const char* verb;
    const char* word;
  };
  static constexpr Line kLines[] = {{"AMBI: ", "Sono usciti ", " Ambi "},
                                    {"TERNI: ", "Sono usciti ", " Terni "},
                                    {"QUATERNE: ", "Sono uscite ", " Quaterne "},
                                    {"CINQUINE: ", "Sono uscite ", " Cinquine "}};
  // There are ten opening lines: a rule, the two indented headings, a rule, then the family,
  // interval and numbers lines with blank lines around them.
  std::vector<std::string> lines = {rule,
                                    indent + "I Dati dell'Intervallo " + scan.interval + " del Gruppo " + scan.family,
                                    indent + "Calcolati dall'Estrazione " + scan.start + " all'Estrazione: " +
                                        scan.end + " " + scan.wheel,
                                    rule,
                                    "",
                                    "Gruppo: " + scan.family,
                                    "Intervallo: " + scan.interval,
                                    numbers,
                                    "",
                                    ""};
  // Class c reads figures[c] and kLines[c], so the figures must run ambo, terno, quaterna,
  // cinquina.
  for (int c = 0; c < kGroupClasses; ++c) {
    const ClassFigures& f = scan.figures[c];
    // A frequency with no value is printed as 0.
    lines.push_back(std::string(kLines[c].heading) + kLines[c].verb + " " + std::to_string(f.combinations) +
                    kLines[c].word + "Il ritardo attuale e' " + " " + std::to_string(f.delay) + " " +
                    "la frequenza e' " + " " + std::to_string(f.frequency.value_or(0)));
    // One blank line follows each class and four follow the last, which set the footer apart.
    lines.insert(lines.end(), c < kGroupClasses - 1 ? 1 : 4, "");
  }
  lines.push_back("Ritardi e Frequenze su Vari Gruppi by " + site);
  return lines;
}

}  // namespace qv
