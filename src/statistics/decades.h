#pragma once
// Decades and cadences: the nine decades ("90-09" .. "80-89", ten numbers each) and
// the ten cadences ("0" .. "9", the nine numbers that end in one digit), counted for
// a class (ambo .. cinquina) over a span of draws on the hit counts of the group scan.
//
// The runs keep their own counting rules, which differ on purpose:
// - one decade or one cadence (analyseGroup): the delay grows at every draw of the
//   span; the frequency divides the draws of the archive by the outings;
// - all decades / all cadences (analyseAllGroups): the delay grows at every draw
//   (cadences) or only at the draws whose first Bari extract was drawn (decades); the
//   frequency divides end - start by the outings;
// - the 90 decade-and-wheel pairs (rankDecadeWheelPairs): the delay grows at every
//   draw (decade window) or only at the draws in which the pair's wheel was drawn
//   (main window); the longest delay is taken only at outings.
#include <array>
#include <cstddef>
#include <span>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive.h"
#include "statistics/group_scan.h"
#include "statistics/ninety_numbers.h"

namespace qv {

inline constexpr int kDecades = 9;
inline constexpr int kCadences = 10;
inline constexpr int kDecadePairs = kDecades * kWheels;

// The items of the decade and cadence combos, in group order.
inline constexpr std::array<std::string_view, kDecades> kDecadeItems = {
    "90-09", "10-19", "20-29", "30-39", "40-49", "50-59", "60-69", "70-79", "80-89"};
inline constexpr std::array<std::string_view, kCadences> kCadenceItems = {"0", "1", "2", "3", "4",
                                                                           "5", "6", "7", "8", "9"};
// The wheel codes of the pair captions, Bari to Venezia.
inline constexpr std::array<std::string_view, kWheels> kWheelCodes = {"BA", "CA", "FI", "GE", "MI",
                                                                      "NA", "PA", "RO", "TO", "VE"};

// Decade d (0 "90-09" .. 8 "80-89") and cadence c (0 .. 9) as sets of numbers.
CellSet decadeNumbers(int d);
CellSet cadenceNumbers(int c);
std::array<CellSet, kDecades> allDecades();
std::array<CellSet, kCadences> allCadences();

// The index of an item text (exact match), or nullopt.
std::optional<int> decadeOfItem(std::string_view text);
std::optional<int> cadenceOfItem(std::string_view text);
// The threshold 2..5 of a class item, or nullopt.
std::optional<int> thresholdOfClass(std::string_view text);

// The texts an export sends: into the system windows without leading zeros ("90",
// "1" .. "9"), into the Memorandum the decades with two digits ("90", "01" .. "09");
// a cadence is the same in both ("1", "11" .. "81"; "10" .. "90").
std::vector<std::string> decadeSystemTexts(int d);
std::vector<std::string> decadeMemoTexts(int d);
std::vector<std::string> cadenceTexts(int c);

// The group named in an export caption right after its lead words: the text of
// `width` characters there, when it is one of `items` (nullopt otherwise).
template <std::size_t N>
std::optional<int> groupOfCaption(std::string_view caption, std::string_view lead,
                                  const std::array<std::string_view, N>& items, std::size_t width) {
  if (!caption.starts_with(lead) || caption.size() < lead.size() + width) return std::nullopt;
  const std::string_view name = caption.substr(lead.size(), width);
  for (std::size_t k = 0; k < N; ++k)
    if (items[k] == name) return static_cast<int>(k);
  return std::nullopt;
}

// --- One group ------------------------------------------------------------------------

struct GroupAnalysis {
  int delay = 0;      // draws since a wheel in scope last reached the class
  int outings = 0;    // wheel-draws that reached it
  int frequency = 0;  // the archive's draws div outings; 0 without outings
  int expected = 0;   // frequency - delay
  std::vector<int> draws;  // one entry a wheel-draw that reached it, in scan order
  bool operator==(const GroupAnalysis&) const = default;
};

// One decade or cadence on `wheel` (kAllWheels or 1..10) over `span` for the class of
// `threshold` numbers (2..5); `archiveDraws` is the number of draws loaded.
GroupAnalysis analyseGroup(const Archive& archive, CellSet group, int wheel, Span span, int threshold,
                           int archiveDraws);

// --- All groups at once ---------------------------------------------------------------

// When the delays of the all-groups run grow.
enum class DelayRule {
  EveryDraw,  // every draw of the span (cadences)
  BariDrawn,  // only the draws whose first Bari extract was drawn (decades)
};

// The orders of the result windows.
enum class GroupOrder { Delay, Outings, Frequency };
// "ritardi", "sortite", "frequenze" (all groups) and "ritardo", "sortita", "frequenza"
// (pairs); nullopt for any other text, which ranks nothing.
std::optional<GroupOrder> allGroupsOrder(std::string_view text);
std::optional<GroupOrder> pairOrder(std::string_view text);

struct GroupRow {
  int group = 0;  // index of the decade or cadence
  int delay = 0;
  int outings = 0;
  int frequency = 0;  // (end - start) div outings; 0 without outings
  bool operator==(const GroupRow&) const = default;
};

struct AllGroupsAnalysis {
  std::vector<GroupRow> rows;  // ranked
  // The scale of each column: its largest value.
  int maxDelay = 0;
  int maxOutings = 0;
  int maxFrequency = 0;
};

// Every group over one scan; the rows are ranked by the exchange sort in four passes:
// outings, delay, frequency (each largest first, each giving its column's scale), then
// the chosen order (frequency smallest first); no fourth pass without an order.
AllGroupsAnalysis analyseAllGroups(const Archive& archive, std::span<const CellSet> groups, int wheel, Span span,
                                   int threshold, DelayRule rule, std::optional<GroupOrder> order);

// --- The 90 decade-and-wheel pairs ----------------------------------------------------

enum class PairDelayRule {
  EveryDraw,   // every draw of the span, on every wheel (decade window)
  WheelDrawn,  // only the draws in which the pair's wheel was drawn (main window)
};

struct DecadePair {
  int decade = 0;  // 0..8
  int wheel = 1;   // 1..10
  int outings = 0;
  int delay = 0;
  int frequency = 0;  // (end - start) div outings; 0 without outings
  int longest = 0;    // the longest delay an outing ended
  std::string caption() const;  // "20-29 CA"
  bool operator==(const DecadePair&) const = default;
};

// The 90 pairs, decade by decade within each wheel, ranked by `order` with the
// exchange sort (delay and outings largest first, frequency smallest first); left in
// their natural order without an order.
std::vector<DecadePair> rankDecadeWheelPairs(const Archive& archive, Span span, int threshold, PairDelayRule rule,
                                             std::optional<GroupOrder> order);

// The value of a ranked pair in an order, and the shared range of the ten bars.
int pairValue(const DecadePair& pair, GroupOrder order);
struct BarRange {
  int min = 0;
  int max = 0;
};
BarRange pairBarRange(const std::vector<DecadePair>& ranked, GroupOrder order);

}  // namespace qv
