#pragma once
// One official Lotto or 10eLotto play slip as the slip printer composes it: the checks
// that "Stampa Schedina" runs with their messages, the total amount, the cases it marks
// on the paper slip, its saved document (".SSC"), its calibration file, and the stake
// rules of the windows that feed it.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/bet_slip_layout.h"
#include "shared/money.h"

namespace qv {

// The option boxes of the slip, by their number n of CheckBoxn.
namespace slipbox {
inline constexpr int kBari = 1;           // .. 10 Venezia
inline constexpr int kAllWheels = 11;     // "TUTTE"
inline constexpr int kNational = 41;      // "R. Naz."
inline constexpr int kEstratto = 12;      // the bet kinds estratto, ambo, terno, quaterna, cinquina: 12 .. 16
inline constexpr int kSystems = 17;       // .. 25 "Ge" .. "Ve"
inline constexpr int kMultiple = 26;      // .. 35 "2" .. "10", "20"
inline constexpr int kPositions = 36;     // .. 40 estratto determinato positions 1 .. 5
inline constexpr int kSubscription = 42;  // .. 46 "Abbonamento" 2 .. 6 draws
inline constexpr int kLottoDraw = 47;     // "ESTRAZIONE DEL LOTTO"
inline constexpr int kImmediateDraw = 48; // "ESTRAZIONE IMMEDIATA"
inline constexpr int kTenLottoAmounts = 49;  // .. 55 the amounts 10, 5, 4, 3, 2, 1, 0,5
inline constexpr int kLast = 55;
}  // namespace slipbox

inline constexpr int kSlipKinds = 5;  // estratto, ambo, terno, quaterna, cinquina
inline constexpr int kDeterminedStake = 10;  // stakes[10]: the estratto determinato's

// The slip: the texts and ticks of the slip window's controls.
struct Slip {
  std::array<std::string, 10> lotto{};  // the Lotto numbers, Edit18, Edit2 .. Edit10
  int count = 0;                        // how many Lotto boxes are filled (`numeri`)
  std::array<bool, slipbox::kLast + 1> ticked{};  // ticked[n]: CheckBoxn; [0] unused
  // ComboBox1 .. ComboBox11 at [0..10]: the first stakes of estratto .. cinquina, their
  // second stakes, then the estratto determinato's.
  std::array<std::string, 11> stakes{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
  std::array<std::string, 10> tenLotto{};  // Edit13 .. Edit17, Edit19 .. Edit23
  int tenLottoCount = 0;                   // Label44
  bool operator==(const Slip&) const = default;
};

// The answer of "Stampa Schedina" for a slip.
struct SlipVerdict {
  std::vector<std::string> messages;  // shown in this order
  bool openPicker = false;            // the 10eLotto numbers are missing: the picker opens
  bool valid = false;                 // the slip passed every check: it is printed
  // Ambo .. cinquina ticked, as the count check saw them; nothing when an earlier check
  // refused the slip and the count check did not run.
  std::optional<std::array<int, 4>> kinds;
  std::optional<Cents> total;         // the total, when it was computed
  struct Mark {
    SlipSection section;
    int number;
    bool operator==(const Mark&) const = default;
  };
  std::vector<Mark> marks;  // of a valid slip, in marking order
};

// The checks of "Stampa Schedina" in their order, the total and the count of numbers,
// then the cases a valid slip marks. A number box holding text that is not a whole
// number throws the standard conversion error (only once every check has passed).
SlipVerdict checkSlip(const Slip& slip);

// The total amount of the slip ("Aggiorna Importo Totale" and the print): the stakes of
// the ticked bet kinds, the estratto determinato's stake once for each ticked position
// and the ticked 10eLotto amounts; the messages of the amount checks, in order.
struct SlipTotal {
  std::optional<Cents> total;  // nothing when a stake is not an amount of the slip
  std::vector<std::string> messages;
};
SlipTotal slipTotal(const Slip& slip);
// A bet-kind stake combo holds an amount ("Aggiorna Importo Totale" has something to update).
bool hasKindStake(const Slip& slip);

// A stake combo of a bet kind changed by the user: what happens to the kind's box, and
// the text the combo keeps ("0,5" becomes "0,50", an empty text "0").
enum class KindBox { Tick, Untick, Keep };
KindBox kindBoxAfterChange(std::string_view text, std::string_view partner);
std::string tidyStakeText(std::string_view text);

// A stake written onto a bet kind's two combos by a feeding window.
struct StakeSplit {
  std::string first;
  std::optional<std::string> second;  // nothing: the second combo is not written
  bool operator==(const StakeSplit&) const = default;
};
// The feeds' rule: nothing for an empty stake or "0"; "0,1" .. "0,5" on the first combo
// with two decimals; "0,6" .. "0,9" as "0,50" plus the rest; any other text unchanged.
std::optional<StakeSplit> splitFeedStake(std::string_view stake);
// The stake dialog's rule: texts beginning with "0" as the feeds'; P followed by ",5" as
// P plus "0,50"; P followed by a comma and another digit is refused; any other text
// unchanged. P is the first two characters, or the first when the second is a comma.
struct DialogStake {
  bool refused = false;
  std::optional<StakeSplit> split;
};
DialogStake splitDialogStake(std::string_view stake);

// A stake box of the stake dialog after a change: an empty text reads "0", a text of
// four or more characters whose second is a comma is cut to its first three ("1,25"
// becomes "1,2"), and an amount above 50 euro becomes "50" (overLimit).
struct DialogStakeText {
  std::string text;
  bool overLimit = false;
};
DialogStakeText tidyDialogStake(std::string_view typed);

// The box of a wheel text ("Su Bari" .. "Su Venezia", "Su Tutte le Ruote", "sulla Ruota
// Nazionale"), or nothing.
std::optional<int> wheelBox(std::string_view wheel);

// The saved slip (kind 72, ".ssc"): "tua schedina" and the slip's values, 89 lines.
inline constexpr size_t kSlipDocumentLines = 89;
std::vector<std::string> slipDocumentLines(const Slip& slip);
// The slip of a document, checked whole: the kind word, each count a whole number equal
// to its filled boxes (an empty 10eLotto count reads 0), the numbers of each grid 1 to
// 90 without repeats. Option lines
// tick their box when they read "1"; of several subscriptions the last one holds. The
// lines a shorter file lacks read as empty; lines after the 89th are ignored.
std::optional<Slip> readSlipDocument(const std::vector<std::string>& lines);

// The calibration file: the horizontal value (down the page), then the vertical one.
struct SlipCalibration {
  std::string horizontal, vertical;
};
// The two values of the file, or nothing when its first line is empty, a line is
// missing or either value is not a whole number.
std::optional<SlipCalibration> readCalibration(const std::vector<std::string>& lines);

}  // namespace qv
