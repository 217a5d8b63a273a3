#pragma once
// What the system windows hand to this subsystem: their bet lines to the win checkers
// (esportaincontrollo) and one line to price to the calculator (pilotacalcolo), each
// checked whole before anything is written into a checker or into "Calcolo Vincite".
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "play/prizes.h"
#include "play/slip_checker.h"
#include "play/win_check.h"

namespace qv {

// The numbers of a bet line: two-digit numbers "01" .. "90" joined by one blank,
// all different ("05 17 33"); nothing when the line is not of that form.
std::optional<std::vector<int>> parseBetLine(std::string_view line);

// The windows that hand over a system (`sistemadacontrollare`).
enum class SystemSender { BuildYourOwn = 1, Reduced = 2, Crossword = 3, Sestine = 4 };

struct SystemHandOver {
  std::vector<std::string> lines;   // the bet lines of the system, in order
  int numbersPerLine = 0;           // numbers of each line that make a slip; 0 for every number of each line
  SlipStakeTexts stakes;            // Ambo, Terno, Quaterna, Cinquina
  std::string wheel;                // "Su Tutte le Ruote", "Su Bari" .. "Su Venezia"
  std::string drawLabel;            // the draw at which the numbers were taken
  std::string title;                // the system's title, for the system checker's caption
  SystemSender sender = SystemSender::BuildYourOwn;
};

struct ValidHandOver {
  SystemLines slips;  // each line's numbers that make its slip
  int scope = 0;      // 0 all wheels, 1..10 one wheel
  int startDraw = 0;  // the draw after the reference draw, or the last draw
};
// The hand-over's slips, wheel and start draw, or the refusal's message: the
// national wheel, no lines, a line that is no bet line of enough numbers (3 to 6 in
// a slip), a stake that is no amount of at least 0, a draw label that is no draw of the archive.
std::variant<ValidHandOver, std::string> validateHandOver(const SystemHandOver& handOver, int lastDraw);

// One line of a system priced through the calculator and shown in "Calcolo Vincite".
struct LinePricing {
  int numbersPerLine = 0;
  SlipStakeTexts stakes;   // Ambo, Terno, Quaterna, Cinquina
  std::string scope;       // "Ruota" or "Tutte"
  std::string prizeClass;  // "Ambo", "Terno", "Quaterna" or "Cinquina"
  std::string wheel;       // the sender's wheel text, for the subtitle
  int caller = 0;          // `chiamantevincite`: 67 reduced systems, 71 sestine
};
inline constexpr int kCallerReduced = 67;
inline constexpr int kCallerSestine = 71;

// The class size of a class text ("Ambo" 2 .. "Cinquina" 5), or nothing.
std::optional<int> classOfText(std::string_view text);
// The scope text of the result window and the system windows: "Ruota" one wheel, "Tutte" all.
std::optional<bool> allWheelsOfScope(std::string_view text);

// The calculator's inputs for pricing the line (Estratto and Ambata are left to the
// caller, which keeps the calculator's own), or the refusal's message.
std::variant<CalculatorInputs, std::string> linePricingInputs(const LinePricing& pricing);

// The texts of "Calcolo Vincite" after a priced line.
struct ResultWindowTexts {
  std::array<std::string, kWinClasses> counts;  // totambi .. totcinquine
  std::array<std::string, kWinClasses> wins;    // guadagnoambi .. guadagnocinq
  std::string finalWin;                         // Label46
  std::string subtitle;                         // Label3, Label4
  std::string caseText;                         // Label8, Label9
};
ResultWindowTexts pricedLineTexts(const LinePricing& pricing, const PrizeResult& result);

}  // namespace qv
