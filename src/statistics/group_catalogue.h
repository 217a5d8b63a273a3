#pragma once
// A catalogue of named groups, as the catalogued-group windows offer them: families,
// each with its ordered intervals, each interval a display text and the numbers of its
// group in a fixed slot order (the order every reader of the group keeps). A slot
// holding 0 is an unused slot (the tenth slot of a nine-number group).
#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct CatalogueInterval {
  std::string_view name;   // "1-10": the number in slot 1, a hyphen, the last number
  std::vector<int> numbers;  // in slot order, 0 for an unused slot
};

struct GroupFamily {
  std::string_view name;
  std::vector<CatalogueInterval> intervals;  // in list order
};

using GroupCatalogue = std::span<const GroupFamily>;

// The family of that exact name, or none.
const GroupFamily* findFamily(GroupCatalogue catalogue, std::string_view family);
// The interval of that exact text within the family of that exact name, or none: the
// same text names different groups in different families.
const CatalogueInterval* findInterval(GroupCatalogue catalogue, std::string_view family, std::string_view interval);
// The numbers of the used slots, in slot order.
std::vector<int> usedSlots(const CatalogueInterval& interval);

// catalogogruppi: the twelve families of nine- and ten-number groups.
GroupCatalogue catalogogruppi();

// The longest names of a catalogue of families of intervals (each with a `name`), which its
// reports write: a family's, an interval's, and a family's with its longest interval after a
// blank; and the most intervals of a family.
struct LongestNames {
  std::string family, interval, familyInterval;
  std::size_t intervals = 0;
};
template <typename Catalogue>
LongestNames longestNames(const Catalogue& catalogue) {
  LongestNames longest;
  const auto keep = [](std::string& kept, const std::string& text) {
    if (text.size() > kept.size()) kept = text;
  };
  for (const auto& family : catalogue) {
    std::string interval;
    for (const auto& i : family.intervals) keep(interval, std::string(i.name));
    keep(longest.family, std::string(family.name));
    keep(longest.interval, interval);
    keep(longest.familyInterval, std::string(family.name) + " " + interval);
    longest.intervals = std::max(longest.intervals, family.intervals.size());
  }
  return longest;
}

}  // namespace qv
