/*
 * Turns draw panel texts into numbers and per-wheel bit sets, and counts the combinations each
 * class gets from a number of hits. It also reads slip cells, adds up and validates a slip's four
 * stakes, and prices checked slips. slipWinnings asks the prize calculator for each slip size at
 * most once and reuses that answer for every slip of the same size.
 */
#include "play/win_check.h"

#include <map>

#include "platform/errors.h"

namespace qv {

DrawCells drawCellsFromTexts(const DrawCellTexts& texts) {
  DrawCells cells{};
  for (int i = 0; i < kDrawCells; ++i) {
    const auto number = tryStrToInt(texts[i]);
    // Only the exact decimal text of 1..90 is kept, so "07", "91" or "x" leave the cell at 0.
    if (number && *number >= 1 && *number <= 90 && std::to_string(*number) == texts[i]) cells[i] = *number;
  }
  return cells;
}

DrawCells drawCellsOf(const Archive& archive, int draw) {
  DrawCells cells{};
  for (int i = 0; i < kDrawCells; ++i) cells[i] = archive.cell(i + 1, draw);
  return cells;
}

NumberSet wheelNumbers(const DrawCells& draw, int wheel) {
  NumberSet set;
  // Wheel w, counted from 0, covers cells 5w..5w+4, so wheel 1 (Cagliari) reads cells 5..9.
  for (int p = 0; p < 5; ++p) set.add(draw[5 * wheel + p]);
  return set;
}

const ClassCounts& countsForHits(int k) {
  // Built once on first use: row k holds C(k,2)..C(k,5), so five hits give {10, 10, 5, 1}.
  static const std::array<ClassCounts, 6> kTable = [] {
    std::array<ClassCounts, 6> table{};
    for (int hits = 0; hits <= 5; ++hits)
      for (int c = 0; c < kWinClasses; ++c) table[hits][c] = combinations(hits, c + 2);
    return table;
  }();
  // Hit counts are clamped into 0..5, so a negative k reads row 0 and anything above 5 reads row
  // 5.
  return kTable[k < 0 ? 0 : (k > 5 ? 5 : k)];
}

void addCounts(ClassCounts& into, const ClassCounts& counts) {
  for (int c = 0; c < kWinClasses; ++c) into[c] += counts[c];
}

std::optional<SlipCell> readSlipCell(std::string_view text) {
  if (text.empty()) return SlipCell{};
  const auto number = tryStrToInt(text);
  if (!number) return std::nullopt;
  // Numbers below 1 play nothing. plain is set only when printing the number back reproduces the
  // text exactly.
  return SlipCell{*number > 0 ? *number : 0, std::to_string(*number) == text};
}

std::string invalidCellMessage(std::string_view slipCaption, std::string_view text) {
  return "Attenzione: nella " + std::string(slipCaption) + " il valore \"" + std::string(text) +
         "\" non è un numero, correggi l'errore e riprova.";
}

std::variant<Cents, StakeRefusal> slipStake(const SlipStakeTexts& stakes, bool stakeRule) {
  Cents total = 0;
  for (int box = 0; box < kWinClasses; ++box) {
    const auto amount = parseStake(stakes[box]);
    // Stops at the first unreadable stake. The refusal names that class and carries its box index
    // 0..3 for the focus.
    if (!amount) return StakeRefusal{invalidStakeMessage(static_cast<PrizeClass>(kClassAmbo + box)), box};
    total += *amount;
  }
  // The multiple-of-0,50 rule applies to the sum only, so its refusal always focuses the ambo box.
  if (stakeRule && !checkerStakeAllowed(total)) return StakeRefusal{std::string(kCheckerStakeMessage), 0};
  return total;
}

std::optional<int> firstSlipStakeWithPoint(const SlipStakeTexts& stakes) {
  for (int box = 0; box < kWinClasses; ++box)
    if (stakes[box].find('.') != std::string::npos) return box;
  return std::nullopt;
}

std::string pointResetMessage(int box) {
  return "Attenzione, non sono ammessi Punti, utilizzare la Virgola. Il campo con la spesa per " +
         std::string(classWithArticle(static_cast<PrizeClass>(kClassAmbo + box))) + " è stato resettato.";
}

Winnings slipWinnings(const std::vector<ClassCounts>& counts, const std::vector<int>& sizes,
                      const SlipStakeTexts& stakes, bool allWheels, const Calculator& calculator) {
  // The win of one combination of each class for slips of m numbers, asked of the
  // calculator once per class a slip of m numbers can make.
  std::map<int, std::array<Cents, kWinClasses>> unitWins;
  // Caches per slip size m. A slip of 3 numbers asks the calculator for drawn 2 and 3 only, so its
  // quaterna and cinquina stay 0. An outcome without a result also leaves that class at 0.
  const auto unitsFor = [&](int m) -> const std::array<Cents, kWinClasses>& {
    auto [it, added] = unitWins.try_emplace(m);
    if (!added) return it->second;
    CalculatorInputs inputs;
    inputs.played = std::to_string(m);
    for (int c = 0; c < kWinClasses; ++c) inputs.stakes[kClassAmbo + c] = stakes[c];
    inputs.allWheels = allWheels;
    for (int size = 2; size <= m && size <= 5; ++size) {
      inputs.drawn = size;
      const CalculatorOutcome outcome = calculator(inputs);
      if (outcome.result) it->second[size - 2] = outcome.result->wins[size].value_or(0);
    }
    return it->second;
  };

  Winnings result;
  // sizes must be at least as long as counts. Counts of slips under 2 numbers are still added to
  // the totals, but they earn no win.
  for (size_t s = 0; s < counts.size(); ++s) {
    addCounts(result.counts, counts[s]);
    if (sizes[s] < 2) continue;
    const auto& units = unitsFor(sizes[s]);
    for (int c = 0; c < kWinClasses; ++c) result.wins[c] += counts[s][c] * units[c];
  }
  for (const Cents win : result.wins) result.total += win;
  return result;
}

}  // namespace qv
